#include "jobs/SospeseLav.h"

#include "common/Controls.h"
#include "common/Registry.h"
#include "jobs/JobSheetListLine.h"
#include "jobs/JobSheetRecord.h"
#include "jobs/Lavoro.h"

namespace orb {

TfrmSospeseLav::TfrmSospeseLav(QWidget *owner)
    : ListWindow(owner, [] {
          ListWindowOptions s;
          s.name = QStringLiteral("frmSospeseLav");
          s.caption = QStringLiteral("Riepilogo Schede di Lavoro non saldate");
          s.sorted = false;
          s.printQuestion = msg::PrintElenco;
          s.printTitle = QStringLiteral("Riepilogo Schede di Lavoro non saldate");
          return s;
      }()) {}

QString TfrmSospeseLav::archivePath() const { return TrimmedText(frmLavoro(), QStringLiteral("lblFile")); }

const RecordLayout &TfrmSospeseLav::layout() const { return JobSheetLayout(); }

const RecordText &TfrmSospeseLav::lineText() const { return JobSheetLineText(); }

// Exactly "No": a blank or any other flag is not listed.
bool TfrmSospeseLav::listed(const RecordView &record) const {
    return record.equals(JobSheetField::Saldato, kAnsiNo);
}

// Whatever its flag: the chosen line is looked up among all the sheets.
void TfrmSospeseLav::writeBack(const RecordView &record, int number) { LoadJobSheetIntoForm(record, number); }

} // namespace orb
