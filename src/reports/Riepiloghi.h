#pragma once
// The six periodic summary windows of the invoice and receipt editors: one design, by
// document kind and by period (month, quarter, year). A summary lists the documents of the
// period with four sums, finds in the list and prints it with its sums.

#include "common/Form.h"
#include "reports/SummaryHelp.h"
#include "reports/PeriodSummary.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orb::msg {
// The summary stops at a document whose stored total is not a number; its sums would be
// partial, so none is shown.
QString SummaryIncomplete(const QString &number, const QString &date);
} // namespace orb::msg

namespace orb {

class RecordList;

class PeriodSummaryWindow : public MaximisedDialog {
    Q_OBJECT
public:
    SummaryKind kind() const { return m_kind; }
    SummaryPeriod period() const { return m_period; }

    // Selection panel (month and quarter windows only; nullptr in the annual ones).
    QWidget *panSelezione = nullptr;
    QComboBox *cboSelezione = nullptr;
    QLabel *lblAnno = nullptr;
    QLabel *lblApri = nullptr;
    QPushButton *btnVisualizza = nullptr;
    Picture *icoGuida = nullptr;
    Picture *icoEsci = nullptr;
    // Result panel.
    QWidget *panContainer;
    QLabel *lblTipologia;
    QLabel *titTipologia;
    Picture *imgGuida;
    QLineEdit *txtTrova;
    QPushButton *btnTrova;
    RecordList *lstRecords;
    QLabel *lblTotImponibile;
    QLabel *lblTotImposta;
    QLabel *lblTotEsente;
    QLabel *lblTotale;
    QLabel *panInfo;
    QPushButton *btnStampa;
    QPushButton *btnEsci;

    // Handlers.
    void btnVisualizzaClick();  // the scan of the chosen month or quarter
    void btnTrovaClick();
    void btnStampaClick();
    void guidaClick();
    void btnEsciClick() { closeCommand(); }

    // The scan: reads the editor's year archive and fills list, title, totals and count.
    void scan();
    // The totals block of the printout, one line per sum.
    QStringList totalLines() const;

protected:
    PeriodSummaryWindow(QWidget *owner, SummaryKind kind, SummaryPeriod period, const QString &name);
    void formShow() override;
    void formClose() override;

private:
    void buildSelection();
    void buildResult();
    QWidget *editor() const;
    QLabel *totalLabel(int total) const;

    SummaryKind m_kind;
    SummaryPeriod m_period;
    QString m_lastFind;
};

class TfrmRiepMensile : public PeriodSummaryWindow {
    Q_OBJECT
public:
    explicit TfrmRiepMensile(QWidget *owner);
};
class TfrmRiepTrimestrale : public PeriodSummaryWindow {
    Q_OBJECT
public:
    explicit TfrmRiepTrimestrale(QWidget *owner);
};
class TfrmRiepAnnuale : public PeriodSummaryWindow {
    Q_OBJECT
public:
    explicit TfrmRiepAnnuale(QWidget *owner);
};
class TfrmRiepMensileRic : public PeriodSummaryWindow {
    Q_OBJECT
public:
    explicit TfrmRiepMensileRic(QWidget *owner);
};
class TfrmRiepTrimestraleRic : public PeriodSummaryWindow {
    Q_OBJECT
public:
    explicit TfrmRiepTrimestraleRic(QWidget *owner);
};
class TfrmRiepAnnualeRic : public PeriodSummaryWindow {
    Q_OBJECT
public:
    explicit TfrmRiepAnnualeRic(QWidget *owner);
};

// What the editors' M, T and A commands do: the summary window of their kind and period,
// owned by the editor, with the editor's year (trimmed txtAnno) in its lblAnno, shown
// modally and destroyed after.
void ShowPeriodSummary(QWidget *editor, SummaryKind kind, SummaryPeriod period);

} // namespace orb
