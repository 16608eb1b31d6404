/*
 * Implements the customer flag lists. CustomerFlagList reads the customer archive and keeps the
 * records whose flag field matches kAnsiYes. It shows each one with the shared customer line. When
 * a line is chosen, it hands the record and its number to LoadChosenCustomer. TfrmRicontatta is
 * the list over the Ricontatta field.
 */
#include "customers/Ricontatta.h"

#include "customers/Anagrafica.h"
#include "customers/CustomerListLine.h"
#include "customers/CustomerRecord.h"
#include "platform/Services.h"

namespace orb {

CustomerFlagList::CustomerFlagList(QWidget *owner, const QString &name, const QString &caption,
                                   const QString &printTitle, int field)
    : ListWindow(owner,
                 [&] {
                     // The lambda runs inside the initialiser list, so ListWindow receives
                     // complete options; the references it captures are the constructor's
                     // arguments and are still alive while it runs.
                     ListWindowOptions s;
                     s.name = name;
                     s.caption = caption;
                     s.printTitle = printTitle;
                     // The page orientation is left to the printer's default.
                     s.orientation = PageOrientation::PrinterDefault;
                     return s;
                 }()),
      m_field(field) {}

QString CustomerFlagList::archivePath() const { return programFile(QLatin1String(kCustomerFile)); }

const RecordLayout &CustomerFlagList::layout() const { return CustomerLayout(); }

const RecordText &CustomerFlagList::lineText() const { return CustomerLineText(); }

// The base class calls this once for each record, and only the records that pass are listed.
bool CustomerFlagList::listed(const RecordView &record) const { return record.equals(m_field, kAnsiYes); }

// The flag is not tested again: the chosen line is looked up among all the customers.
void CustomerFlagList::writeBack(const RecordView &record, int number) { LoadChosenCustomer(record, number); }

TfrmRicontatta::TfrmRicontatta(QWidget *owner)
    : CustomerFlagList(owner, QStringLiteral("frmRicontatta"), QStringLiteral(" Clienti da ricontattare"),
                       QStringLiteral("Clienti da ricontattare"), CustomerField::Ricontatta) {}

} // namespace orb
