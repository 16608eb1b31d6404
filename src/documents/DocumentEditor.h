#pragma once
// The one editor of quotes, invoices and receipts. Each kind is a long-lived window
// (TfrmPreventivi, TfrmFatture, TfrmRicevute) over this class; everything that differs is in
// its DocumentKind. The year panel panAvvio opens a year archive (its path kept in lblFile),
// then the main panel panContainer shows one document: company, customer, number panel,
// thirty rows on six pages (grpPage01..grpPage06, five rows each), the VAT rate, the five
// totals, the note and the flag. Other windows reach it through the registry
// (frmPreventivi(), frmFatture(), frmRicevute()) and its controls by name.

#include "common/Archive.h"
#include "common/CardEngine.h"
#include "common/Form.h"
#include "documents/DocumentKind.h"
#include "documents/DocumentTotals.h"

#include <QString>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orb {

class RecordView;

// The controls of one document row (row 1..30); the names end in the row's two digits.
struct DocumentRowControls {
    QLabel *lblNum;
    QLineEdit *txtQuant, *txtCodice, *txtDesc, *txtPrezzo, *txtPercSconto;
    QLabel *txtImporto;   // design "0,00", right-aligned
    QCheckBox *chkEs;
    Picture *impMag;      // the article picker of the row
};

class DocumentEditor : public MainWindow {
    Q_OBJECT
public:
    explicit DocumentEditor(DocumentKindId kind);
    ~DocumentEditor() override;

    const DocumentKind &kind() const { return m_kind; }

    // The controls are made before the first show; a window that uses the editor before it
    // was ever shown calls this first (DocumentEditorOf does). The pointers below and the
    // controls found by name exist from then on.
    void ensureBuilt();
    void setVisible(bool visible) override;

    CardEngine &card() { ensureBuilt(); return *m_card; }
    // Rows and pages: row 1..30, page 1..6 (rows 5p-4 .. 5p).
    const DocumentRowControls &row(int row) { ensureBuilt(); return m_rows[row - 1]; }
    QWidget *page(int page) { ensureBuilt(); return m_pages[page - 1]; }
    // Shows page `page` and hides the others.
    void showPage(int page);
    // A page arrow: shows `page` and puts the focus in its first quantity.
    void turnPage(int page);
    // A row's import picture: the article picker for row `row`, through the satellites.
    void impMagClick(int row);

    // A stored document into the controls (LoadDocumentIntoForm): every field trimmed, the
    // computer into the hidden labels, a flag "Sì"/"No" into its box (other texts leave it);
    // then lblPosizione := number. The row page shown and the totals stay as they are.
    void showDocument(const Record &record, int number);

    // The four arrows over the year archive in lblFile. lblPosizione changes only when a
    // record is shown (or "next" finds the archive empty).
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();

    // Handlers.
    void btnApriClick();
    void cmdNuovoClick();
    void cmdSalvaClick();
    // The totals command on the controls: writes what ComputeDocumentTotals gives back,
    // failure included (the five totals "0,00"), and returns its result.
    DocumentTotalsResult cmdCalcolaClick();
    void clearDocument();
    void btnCancDittaClick();
    void impClienteClick();
    void cmdDatiComputerClick();
    void btnLogoClick();
    void impOggiClick();
    void cmdNumerazioneClick();
    void cmdGuidaClick();
    void cmdEsciClick() { closeCommand(); }
    // The commands whose windows other units provide (DocumentSatellites.h).
    void openSatellite(const QString &windowClass);

    // Widgets other units use by pointer, once built (everything is reachable by name too).
    QWidget *panAvvio = nullptr, *panContainer = nullptr;
    QLineEdit *txtAnno = nullptr;
    QPushButton *btnApri = nullptr;
    QLabel *lblFile = nullptr, *lblPosizione = nullptr, *lblInizio = nullptr, *lblSolare = nullptr,
           *panInfo = nullptr;
    QLabel *titNumFatt = nullptr, *titTotFattura = nullptr;
    QLineEdit *txtCliente = nullptr, *txtNumFatt = nullptr, *txtData = nullptr, *txtPercIva = nullptr,
              *txtNote = nullptr;
    QCheckBox *chkSaldata = nullptr;
    QPushButton *cmdCalcola = nullptr, *cmdDatiComputer = nullptr;
    HoverHints *hints() const { return m_hints; }

protected:
    void formShow() override;
    void formClose() override;

private:
    void buildYearPanel();
    void buildCommandBar();
    void buildCompanyPanel();
    void buildCustomerPanel();
    Shape *headerPanel(const QString &name, int x, int width);
    void buildPartyRows(FormBuilder &p, const QString &party);
    void buildNumberPanel();
    void buildRows();
    void buildTotals();
    void declareFields();
    void buildTabOrder();
    bool checkBeforeSave();
    DocumentTotalsTexts totalsTexts() const;
    void setTotalsTexts(const DocumentTotalsTexts &texts);

    const DocumentKind &m_kind;
    bool m_built = false;
    std::unique_ptr<CardEngine> m_card;
    HoverHints *m_hints = nullptr;
    std::array<DocumentRowControls, kDocumentRows> m_rows{};
    std::array<QWidget *, 6> m_pages{};
};

// The chosen customer of the customer picker into an editor: name, street, postcode, town,
// province, tax code and VAT number into the customer block and the six computer fields into
// the hidden labels, each trimmed (an empty field empties its control). Nothing else changes.
void LoadPickedCustomer(QWidget *editor, const RecordView &customer);

// The long-lived editor of a kind, or nullptr before it exists.
DocumentEditor *DocumentEditorOf(DocumentKindId kind);

} // namespace orb
