/*
 * Builds the two income chart windows, invoices and receipts, each from its chart and an archive
 * scan over document records.
 */
#include "reports/Statistiche.h"

#include "documents/DocumentRecord.h"

namespace orb {

TfrmStatistiche::TfrmStatistiche() : IncomeChartWindow(InvoiceIncomeChart(), ArchiveIncomeScan(DocumentLayout())) {}

TfrmStatisticheRic::TfrmStatisticheRic()
    : IncomeChartWindow(ReceiptIncomeChart(), ArchiveIncomeScan(DocumentLayout())) {}

} // namespace orb
