#pragma once
// The one design of the two income chart windows (invoices and receipts): a year panel
// that opens the year's archive, then the chart panel with the twelve months as 3-D bars or
// pie and its printout. The scan of the archive is handed in, so this window knows nothing
// of the document record.

#include "common/Form.h"
#include "reports/IncomeChartHelp.h"
#include "reports/ChartModel.h"
#include "reports/MonthlyIncome.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orb {

class ChartStats;

// What differs between the invoice and the receipt window.
struct IncomeChartKind {
    QString reference;   // "frmStatistiche"
    QString caption;     // " Orbisan - Statistiche fatture emesse"
    QString extension;   // ".fat"
    QString documents;   // "fatture", in the titles and the explanation line
    TileKind picture;    // the picture beside the title
    bool pictureIsBackground; // moving over that picture clears the status text
};
IncomeChartKind InvoiceIncomeChart();
IncomeChartKind ReceiptIncomeChart();

class IncomeChartWindow : public MainWindow {
    Q_OBJECT
public:
    IncomeChartWindow(const IncomeChartKind &kind, MonthlyIncomeScan scan);
    void setScan(MonthlyIncomeScan scan) { m_scan = std::move(scan); }

    // Year panel.
    QWidget *panAvvio;
    QLabel *lblApri;
    QLineEdit *txtAnno;
    QPushButton *btnApri;
    Picture *imgGuida;
    Picture *imgEsci;
    QLabel *lblFile;
    QLabel *mem[12]; // memGennaio ... memDicembre
    // Chart panel.
    QWidget *panContainer;
    Picture *imgFattura;
    QLabel *lblTitolo;
    QLabel *lblRigo04;
    QLabel *lblRigo05;
    Picture *cmdGuida;
    ChartStats *chart;
    QPushButton *btnTorta;
    QPushButton *btnBarre;
    QPushButton *btnStampa;
    QPushButton *btnEsci;
    QLabel *panInfo;

    void btnApriClick();
    void btnBarreClick();
    void btnTortaClick();
    void btnStampaClick();
    void guidaClick();

protected:
    void formShow() override;

private:
    void buildYearPanel();
    void buildChartPanel();
    IncomeChartKind m_kind;
    MonthlyIncomeScan m_scan;
};

} // namespace orb
