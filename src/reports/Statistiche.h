#pragma once
// The two long-lived income chart windows: the invoices and the receipts of a year, read
// from their year archives of document records.

#include "reports/IncomeChartWindow.h"

namespace orb {

class TfrmStatistiche : public IncomeChartWindow {
    Q_OBJECT
public:
    TfrmStatistiche();
};

class TfrmStatisticheRic : public IncomeChartWindow {
    Q_OBJECT
public:
    TfrmStatisticheRic();
};

} // namespace orb
