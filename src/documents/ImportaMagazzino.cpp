/*
 * Picks an article from the warehouse archive for a document row. The window is a search over the
 * article archive that shows the selected line's article in labels. Its two buttons look the line
 * up again and either only read the record or lower its stock under the archive's lock. Either way
 * they then fill the code, description and price of the editor row named by the caller's tag, and
 * the window closes. The free functions do the archive and editor work without the window.
 * OpenArticlePicker, registered as a satellite, opens the picker for a row tag and preloads that
 * row's quantity.
 */
#include "documents/ImportaMagazzino.h"

#include "common/Controls.h"
#include "common/Fields.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "documents/DocumentEditor.h"
#include "documents/DocumentKind.h"
#include "documents/DocumentRows.h"
#include "documents/DocumentSatellites.h"
#include "platform/Artwork.h"
#include "warehouse/ArticleLines.h"
#include "warehouse/ArticleMath.h"
#include "warehouse/ArticleRecord.h"
#include "warehouse/TrovaMagazzino.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orb {
namespace {

// The results start 6 pixels below the banner, and the constructor draws the banner at this
// height.
constexpr int kBannerHeight = 40;

ListWindowOptions Design() {
    ListWindowOptions s;
    s.name = QStringLiteral("frmImportaMagazzino");
    s.caption = QStringLiteral(" Importa articoli da magazzino");
    s.lookup = false; // a single click chooses; the imports do the rest
    s.printQuestion = msg::PrintElenco;
    s.printTitle = QStringLiteral("Articoli in magazzino");
    s.orientation = PageOrientation::PrinterDefault;
    s.shaded = true;
    s.resultsTop = kBannerHeight + 6; // the banner over the find box
    return s;
}

// Copies the six article texts the picker shows or imports. The record number comes from the
// caller, because the record view does not carry it.
PickedArticle Picked(const RecordView &r, int number) {
    PickedArticle a;
    a.number = number;
    a.codice = r.text(ArticleField::Codice);
    a.descrizione = r.text(ArticleField::Descrizione);
    a.prezzo = r.text(ArticleField::Prezzo);
    a.giacenza = r.text(ArticleField::Giacenza);
    a.costo = r.text(ArticleField::Costo);
    a.valore = r.text(ArticleField::Valore);
    return a;
}

const QColor Title(0x1F, 0x3A, 0x68);

} // namespace

// ---------------------------------------------------------------- without a window

PickedArticle FindPickedArticle(const QString &path, const QString &line) {
    // Stays at number 0 when no line matches. When several lines match, each callback overwrites
    // the previous one, so the last record wins.
    PickedArticle found;
    LookupLine(path, ArticleLayout(), ArticlePickText(), line,
               [&](const RecordView &r, int number) { found = Picked(r, number); });
    return found;
}

UnloadResult UnloadArticleStock(const QString &path, const QString &line, const QString &quantity) {
    UnloadResult result;
    // The quantity is checked first, so an invalid quantity returns without opening the archive.
    const auto q = TextToNumber(quantity);
    if (!q) {
        result.outcome = UnloadOutcome::QuantityInvalid;
        return result;
    }
    const PickedArticle listed = FindPickedArticle(path, line);
    // The result's default outcome is Changed, so returning here reports the line as gone.
    if (listed.number == 0)
        return result; // Changed: the line is no longer in the archive

    ArchiveFile file(path, kArticleRecordSize);
    const QString wanted = Trim(line);
    // The position is 0-based, one less than the 1-based record number. Returning false from the
    // callback leaves the record unwritten; returning true writes the replaced bytes.
    file.update(listed.number - 1, [&](QByteArray &bytes) {
        Record record(ArticleLayout(), bytes);
        const RecordView fresh(record);
        // Another workstation may have changed the article since the search: its line, which
        // holds the stock, tells.
        if (Trim(ArticlePickLine(fresh)) != wanted)
            return false;
        const auto stock = TextToNumber(fresh.text(ArticleField::Giacenza));
        if (!stock) {
            result.outcome = UnloadOutcome::StockInvalid;
            return false;
        }
        // A quantity equal to the stock is allowed and leaves a stock of zero; one unit more gives
        // OverStock.
        if (*q > *stock) {
            result.outcome = UnloadOutcome::OverStock;
            return false;
        }
        // Cut to 15 characters, the width the field keeps. For example, stock 10 and quantity 2,5
        // leave 7,5 as NumberToText writes it.
        const QString left = TextLeft(NumberToText(*stock - *q), 15);
        // The cost and the new stock go in; CalculateValue replaces the old value text.
        ValueTexts value{fresh.text(ArticleField::Costo), left, fresh.text(ArticleField::Valore)};
        CalculateValue(value); // a cost that is not a number gives "0,00"
        record.setText(ArticleField::Giacenza, left);
        record.setText(ArticleField::Valore, TextLeft(value.value, 15));
        // The edited record replaces the bytes read, so only Giacenza and Valore differ from the
        // stored record.
        bytes = record.bytes();
        result.outcome = UnloadOutcome::Done;
        // Read back from the written record, so the caller sees the new stock and value.
        result.article = Picked(RecordView(record), listed.number);
        return true;
    });
    file.close();
    return result;
}

// Searches every row of the three kinds for an exact tag match. The first match ends the search,
// and returns false if that kind's editor does not exist.
bool FillDocumentRow(const QString &tag, const QString &code, const QString &description, const QString &price) {
    for (DocumentKindId id : {DocumentKindId::Quote, DocumentKindId::Invoice, DocumentKindId::Receipt}) {
        const DocumentKind &kind = DocumentKindOf(id);
        for (int r = 1; r <= kDocumentRows; ++r) {
            if (DocumentRowTag(kind, r) != tag)
                continue;
            DocumentEditor *editor = DocumentEditorOf(id);
            if (!editor)
                return false;
            // Only code, description and price are set; the row's quantity and the other fields
            // keep what they held.
            const DocumentRowControls &row = editor->row(r);
            row.txtCodice->setText(code);
            row.txtDesc->setText(description);
            row.txtPrezzo->setText(price);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- the window

TfrmImportaMagazzino::TfrmImportaMagazzino(QWidget *owner) : SearchWindow(owner, Design(), ArticleCriteria()) {
    // Everything below is placed from the panel width W.
    const int W = PanelSize.width();
    FormBuilder p(panContainer);
    p.picture(QStringLiteral("imgBanner"), QRect(0, 0, W, kBannerHeight),
              BannerArt(TileDrawingArt(TileKind::Magazzino), QStringLiteral("ARTICOLI IN MAGAZZINO")), false);

    // The list makes room for the chosen article between it and the commands at the bottom.
    const int listTop = lstRecords->y() + 16;
    p.label(QStringLiteral("lblIntestazione"), QPoint(2, listTop - 22),
            QStringLiteral("Richiamare i dati di una scheda selezionandola con un clic."), Verdana(12, false),
            Qt::white);
    // With W = 600, half = 276, so the left button spans 16 to 292 and the right one 308 to 584.
    // That leaves 16 pixels at each edge and between them.
    const int box = 332, left = 16, right = 300, half = (W - 48) / 2;
    // The list ends 8 pixels above the article panel that starts at `box`.
    lstRecords->setGeometry(0, listTop, W, box - 8 - listTop);

    p.shape(QStringLiteral("shpArticolo"), QRect(0, box, W, 150), QColor(0xF4, 0xF7, 0xFC), QColor(0xA9, 0xBC, 0xD9));
    p.label(QStringLiteral("titCodice"), QPoint(left, box + 8), QStringLiteral("Codice articolo:"), Verdana(12, true),
            Title);
    lblCodice =
        p.label(QStringLiteral("lblCodice"), QRect(left, box + 26, right - left - 16, 24), {}, Verdana(12, false));
    p.label(QStringLiteral("titDescrizione"), QPoint(right, box + 8), QStringLiteral("Descrizione:"), Verdana(12, true),
            Title);
    lblDescrizione = p.label(QStringLiteral("lblDescrizione"), QRect(right, box + 26, W - right - left, 24), {},
                             Verdana(12, false));
    p.label(QStringLiteral("titGiacenza"), QPoint(left, box + 56), QStringLiteral("Giacenza attuale:"),
            Verdana(12, true), Title);
    lblGiacenza =
        p.label(QStringLiteral("lblGiacenza"), QRect(left, box + 74, right - left - 16, 28), {}, Verdana(12, false));
    p.label(QStringLiteral("titQuant"), QPoint(right, box + 56), QStringLiteral("Quantità da scaricare:"),
            Verdana(12, true), Title);
    txtQuant = p.edit(QStringLiteral("txtQuant"), QRect(right, box + 74, 120, 28), QStringLiteral("0"));
    btnNonAggiornare = p.button(QStringLiteral("btnNonAggiornare"), QRect(left, box + 110, half, 32),
                                QStringLiteral("Importa articolo senza aggiornare giacenza"));
    btnAggiorna = p.button(QStringLiteral("btnAggiorna"), QRect(W - left - half, box + 110, half, 32),
                           QStringLiteral("Importa articolo e aggiorna giacenza"));
    // Hidden labels that showArticle fills with the cost, value and record number of the shown
    // article.
    lblCosto = p.hidden(QStringLiteral("lblCosto"), QStringLiteral("0"));
    lblValore = p.hidden(QStringLiteral("lblValore"), QStringLiteral("0"));
    lblPosizione = p.hidden(QStringLiteral("lblPosizione"), QStringLiteral("0"));

    DeclareField(txtQuant, DecimalField(6, QStringLiteral("0"), btnAggiorna));
    // Tab order: find box, quantity, update, no-update, print, close, list, find button.
    setTabOrder(txtTrova, txtQuant);
    setTabOrder(txtQuant, btnAggiorna);
    setTabOrder(btnAggiorna, btnNonAggiornare);
    setTabOrder(btnNonAggiornare, btnStampa);
    setTabOrder(btnStampa, btnChiudi);
    setTabOrder(btnChiudi, lstRecords);
    setTabOrder(lstRecords, btnTrova);

    // Every change of the selected line (a click, the keys, the find command) shows its article.
    OnEvent(lstRecords->selectionModel(), &QItemSelectionModel::selectionChanged, [this] { lstRecordsClick(); });
    OnClick(btnNonAggiornare, [this] { btnNonAggiornareClick(); });
    OnClick(btnAggiorna, [this] { btnAggiornaClick(); });
}

// The warehouse archive in the program's folder. FindPickedArticle and UnloadArticleStock get this
// path too.
QString TfrmImportaMagazzino::archivePath() const { return programFile(QLatin1String(kArticleFile)); }

const RecordLayout &TfrmImportaMagazzino::layout() const { return ArticleLayout(); }

const RecordText &TfrmImportaMagazzino::lineText() const { return ArticlePickText(); }

void TfrmImportaMagazzino::showArticle(const PickedArticle &a) {
    lblCodice->setText(a.codice);
    lblDescrizione->setText(a.descrizione);
    lblGiacenza->setText(a.giacenza);
    lblCosto->setText(a.costo);
    lblValore->setText(a.valore);
    lblPosizione->setText(QString::number(a.number));
}

void TfrmImportaMagazzino::lstRecordsClick() {
    // With no selected line the labels are left as they are.
    const int row = lstRecords->selectedRow();
    if (row < 0)
        return;
    try {
        const PickedArticle a = FindPickedArticle(archivePath(), lstRecords->line(row));
        // A line with no matching record also leaves the labels unchanged.
        if (a.number > 0)
            showArticle(a);
    } catch (const std::exception &) {
        // The labels keep what they held.
    }
}

void TfrmImportaMagazzino::importArticle(const PickedArticle &a) {
    // The result of FillDocumentRow is not checked; the window closes whether or not a row was
    // filled.
    FillDocumentRow(CallerTag(this), a.codice, a.descrizione, a.prezzo);
    closeCommand();
}

void TfrmImportaMagazzino::btnNonAggiornareClick() {
    const int row = lstRecords->selectedRow();
    if (row < 0) {
        services().message(MsgKind::Warning, msg::PickNoSelection, this);
        return;
    }
    PickedArticle a;
    try {
        // The line is looked up again because the archive may have changed since the search filled
        // the list.
        a = FindPickedArticle(archivePath(), lstRecords->line(row));
    } catch (const std::exception &) {
        services().message(MsgKind::Warning, msg::AccessFailure, this);
        return;
    }
    if (a.number == 0) {
        services().message(MsgKind::Warning, msg::PickChanged, this);
        return;
    }
    importArticle(a);
}

void TfrmImportaMagazzino::btnAggiornaClick() {
    const int row = lstRecords->selectedRow();
    if (row < 0) {
        services().message(MsgKind::Warning, msg::PickNoSelection, this);
        return;
    }
    UnloadResult r;
    try {
        // An archive error, thrown by UnloadArticleStock, gives the access message and leaves the
        // window open.
        r = UnloadArticleStock(archivePath(), lstRecords->line(row), txtQuant->text());
    } catch (const std::exception &) {
        services().message(MsgKind::Warning, msg::AccessFailure, this);
        return;
    }
    switch (r.outcome) {
    case UnloadOutcome::Done:
        // The labels show the lowered stock before the row is filled and the window closes.
        showArticle(r.article);
        importArticle(r.article);
        return;
    case UnloadOutcome::QuantityInvalid:
        services().message(MsgKind::Warning, msg::PickQuantityInvalid, this);
        return;
    case UnloadOutcome::StockInvalid:
        services().message(MsgKind::Warning, msg::PickStockInvalid, this);
        return;
    case UnloadOutcome::OverStock:
        services().message(MsgKind::Warning, msg::PickOverStock, this);
        return;
    case UnloadOutcome::Changed:
        services().message(MsgKind::Warning, msg::PickChanged, this);
        return;
    }
}

// ---------------------------------------------------------------- opening

void OpenArticlePicker(QWidget *editor, const QString &rowTag) {
    // The callback runs on the new picker before it is shown. An editor that is not a
    // DocumentEditor leaves txtQuant at its default "0", and so does a blank row quantity.
    TaggedSatellite<TfrmImportaMagazzino>(editor, rowTag, [&](TfrmImportaMagazzino &w) {
        auto *e = qobject_cast<DocumentEditor *>(editor);
        if (!e)
            return;
        for (int r = 1; r <= kDocumentRows; ++r)
            if (DocumentRowTag(e->kind(), r) == rowTag) {
                const QString quantity = RowQuantityForPicker(e->row(r));
                if (!quantity.isEmpty())
                    w.txtQuant->setText(quantity);
            }
    });
}

namespace {
// The row import pictures of the three editors open the picker with their row tag.
const DocumentSatelliteEntry kPicker(kArticlePickerClass, OpenArticlePicker);
} // namespace

} // namespace orb
