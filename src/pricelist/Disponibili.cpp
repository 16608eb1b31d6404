/*
 * Turns the computer archive into availability lists. The shared base points the list window at
 * the price-list file, its layout and its line text, and keeps only records whose Disponibile
 * field matches the stored flag. A double-clicked line goes to the price-list editor.
 * TfrmDisponibili supplies the flag "Sì".
 */
#include "pricelist/Disponibili.h"

#include "platform/Ansi.h"
#include "platform/Services.h"
#include "pricelist/Computer.h"
#include "pricelist/ComputerListLine.h"
#include "pricelist/ComputerRecord.h"

namespace orb {

// The options are made in an immediately invoked lambda because the ListWindow base must receive
// them in the initializer list, before any constructor body runs.
ComputerAvailabilityList::ComputerAvailabilityList(QWidget *owner, const QString &name, const QString &caption,
                                                   const QString &printTitle, const QString &flag)
    : ListWindow(owner,
                 [&] {
                     ListWindowOptions s;
                     s.name = name;
                     s.caption = caption;
                     s.printTitle = printTitle;
                     return s;
                 }()),
      m_flag(AnsiEncode(flag)) {}

QString ComputerAvailabilityList::archivePath() const { return programFile(QLatin1String(kComputerFile)); }

const RecordLayout &ComputerAvailabilityList::layout() const { return ComputerLayout(); }

const RecordText &ComputerAvailabilityList::lineText() const { return ComputerLineText(); }

bool ComputerAvailabilityList::listed(const RecordView &record) const {
    // m_flag already holds the flag as AnsiEncode produced it, so the comparison is made against
    // the record's stored bytes rather than decoded text.
    return record.equals(ComputerField::Disponibile, m_flag);
}

// Whatever its flag: the chosen line is looked up among all the computers.
void ComputerAvailabilityList::writeBack(const RecordView &record, int number) { LoadChosenComputer(record, number); }

// The available-now list: the same filter with the flag "Sì".
TfrmDisponibili::TfrmDisponibili(QWidget *owner)
    : ComputerAvailabilityList(owner, QStringLiteral("frmDisponibili"),
                               QStringLiteral(" Riepilogo computer disponibili subito"),
                               QStringLiteral("Riepilogo computer disponibili subito"), QStringLiteral("Sì")) {}

} // namespace orb
