/*
 * Builds the warehouse article card on top of CardWindow and adds its own commands, stock buttons,
 * price calculators and save checks. Design() describes the archive, field table, printout and
 * help, and is passed to the base constructor. The constructor then adds the command bar, the
 * stock and price buttons, and the Return chain. The calculators copy three field texts into a
 * struct, run a conversion function on it and write the results back. prepareSave runs the checks
 * and calculators in order before a save. Write-back entries keyed by window name and the
 * "magazzino" tag let the search windows load their choice into this card.
 */
#include "warehouse/Magazzino.h"

#include "common/BlankCard.h"
#include "common/Controls.h"
#include "common/Fields.h"
#include "common/Registry.h"
#include "common/Text.h"
#include "common/WebSearch.h"
#include "common/WriteBack.h"
#include "platform/Services.h"
#include "pricelist/ComputerRecord.h"
#include "pricelist/Satellites.h"
#include "warehouse/ArticleMath.h"
#include "warehouse/ArticleRecord.h"
#include "warehouse/Giacenza.h"
#include "warehouse/Satellites.h"
#include "warehouse/WarehouseHelp.h"

#include <QLabel>
#include <QPushButton>

namespace orb {
namespace {

// The same tag names the card in Design and keys the three write-back entries at the end, so a
// search opened with tag() routes its choice back here.
const QString kTag = QStringLiteral("magazzino");

// The Return chain runs by the screen, not by the record.
const char *const kChain[] = {
    "txtCodice", "txtTipologia", "txtMarca", "txtModello", "txtDescrizione", "txtAccessori", "txtFornitore",
    "txtRecapiti", "txtData", "txtDocumento", "txtOrdine", "txtGiacenza", "txtSottoscorta", "txtCosto",
    "txtValore", "txtPrezzo", "txtPercIva", "txtPrezzo_con_Iva", "txtCollocazione", "txtNote",
};

// A free function because it runs in the base-class initializer, before any member of
// TfrmMagazzino exists.
CardDesign Design() {
    CardDesign d;
    d.reference = QStringLiteral("frmMagazzino");
    d.caption = QStringLiteral(" Orbisan - Magazzino Articoli");
    d.archive = QLatin1String(kArticleFile);
    d.table = &ArticleTable();
    d.sections = {IconKind::Import, IconKind::Customer, IconKind::Calculate, IconKind::Attachment};
    d.tag = kTag;
    d.printTitle = QStringLiteral("SCHEDA ARTICOLO");
    // Each pair is a printed label and a placeholder whose braces name a record field; the order
    // here is the order on the printout.
    d.printed = {
        {"Codice articolo:", "{Codice}"},
        {"Tipologia:", "{Tipologia}"},
        {"Marca:", "{Marca}"},
        {"Modello:", "{Modello}"},
        {"Descrizione:", "{Descrizione}"},
        {"Accessori:", "{Accessori}"},
        {"Fornitore:", "{Fornitore}"},
        {"Recapiti:", "{Recapiti}"},
        {"Data acquisto:", "{Data}"},
        {"Documento acquisto:", "{Documento}"},
        {QStringLiteral("Modalità ordine merce:"), "{Ordine}"},
        {"Giacenza:", "{Giacenza}"},
        {"Costo:", "{Costo}"},
        {"Valore (costo x giacenza):", "{Valore}"},
        {"Prezzo senza IVA:", "{Prezzo}"},
        {"Perc. IVA:", "{PercIva}"},
        {"Prezzo con IVA:", "{Prezzo_con_Iva}"},
        {"Collocazione in magazzino:", "{Collocazione}"},
        {"Note:", "{Note}"},
    };
    d.help = &MagazzinoHelpTopic();
    const MsgKind w = MsgKind::Warning;
    d.boxes = CardBoxes{w, w, w, w, w, w};
    d.duplicateDropsHidden = true; // attachments and folder
    d.rowPitch = 46;
    return d;
}

} // namespace

// The base is built from Design() first. The extra buttons and the computer picker go into the
// section frame next, and setChain comes last to wire each field's rules and tab order.
TfrmMagazzino::TfrmMagazzino() : CardWindow(Design()) {
    // Find and Export get handlers of this class, Attach is given the control name cmdFile, and
    // the three entries written out in full add commands that have no CardAction.
    setCommands({
        command(CardAction::New),
        command(CardAction::Duplicate),
        command(CardAction::Save),
        command(CardAction::Find, [this] { cmdTrovaClick(); }),
        command(CardAction::Print),
        command(CardAction::Export, [this] { cmdEsportaClick(); }),
        command(CardAction::Attach, {}, QStringLiteral("cmdFile")),
        {"cmdWeb", IconKind::Web, "Cerca sul Web",
         "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente.", [this] { cmdWebClick(); }},
        {"cmdSottoscorta", IconKind::ListOrder, "Sottoscorta", "Visualizza l'elenco dei materiali in esaurimento.",
         [this] { cmdSottoscortaClick(); }},
        {"cmdElimina", IconKind::Delete, "Cancella", "Cancella i dati della scheda corrente.",
         [this] { cmdEliminaClick(); }},
        command(CardAction::Help),
        command(CardAction::Exit),
    });
    buildStockControls();
    setChain();
}

// The buttons and labels beside the fields of stock and prices, and the computer picker.
void TfrmMagazzino::buildStockControls() {
    FormBuilder b = builder(sectionFrame());
    // Each extra button is created, connected to its handler and given its hint in one step; the
    // returned pointer is not kept by any caller below.
    auto button = [&](const char *name, QRect r, const QString &caption, const QString &hint,
                      std::function<void()> click) {
        QPushButton *p = b.button(QLatin1String(name), r, caption, Verdana(12, true));
        QObject::connect(p, &QPushButton::clicked, this, std::move(click));
        hints()->hint(p, hint);
        return p;
    };
    // The + and - buttons sit to the right of the stock field, 32 px wide and as tall as it. The
    // first starts 8 px past the field, and the second starts 44 px past it, which leaves a 4 px
    // gap (8 + 32 + 4).
    const QRect stock = gridRect(2, 0, 0, 2);
    button("btnAggiungi", QRect(stock.right() + 8, stock.y(), 32, stock.height()), QStringLiteral("+"),
           QStringLiteral("Aggiorna la giacenza aggiungendo una certa quantità."), [this] { btnAggiungiClick(); });
    button("btnSottrai", QRect(stock.right() + 44, stock.y(), 32, stock.height()), QStringLiteral("-"),
           QStringLiteral("Aggiorna la giacenza sottraendo una certa quantità."), [this] { btnSottraiClick(); });
    const QRect threshold = gridRect(2, 0, 4, 2);
    hints()->background(b.label(QStringLiteral("lblPezzi"),
                                QRect(threshold.right() + 8, threshold.y(), 160, threshold.height()),
                                QStringLiteral("pezzi rimasti."), Verdana(12)));

    button("btnValore", gridRect(2, 1, 6, 3), QStringLiteral("Calcola valore"),
           QStringLiteral("Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."),
           [this] { btnValoreClick(); });

    const QRect rate = gridRect(2, 2, 3, 1);
    hints()->background(b.label(QStringLiteral("lblPercento"), QRect(rate.right() + 6, rate.y(), 20, rate.height()),
                                QStringLiteral("%"), Verdana(12)));
    button("btnCalcola", gridRect(2, 2, 7, 2), QStringLiteral("Calcola"),
           QStringLiteral("Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata."),
           [this] { btnCalcolaClick(); });
    button("btnScorpora", gridRect(2, 2, 9, 2), QStringLiteral("Scorpora"),
           QStringLiteral("Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base "
                          "all'aliquota IVA indicata."),
           [this] { btnScorporaClick(); });

    // The picker is a square whose side is the field height plus 12, raised 6 px, so it overhangs
    // the field by 6 px above and below. For example, a 30 px field gives a 42 px square from y-6
    // to y+36.
    const QRect type = gridRect(0, 0, 11, 1);
    Picture *pick = b.picture(QStringLiteral("impComputer"),
                              QRect(type.x(), type.y() - 6, type.height() + 12, type.height() + 12),
                              IconArt(IconKind::Computer));
    OnClick(pick, [this] { impComputerClick(); });
    hints()->hint(pick, QStringLiteral("Importa i dati dal Listino Computer."));
}

// Each control named in kChain takes its rules from the table declaration for that control name.
// Return moves to the next name, and the last name wraps to the first. With 20 names, i = 19 gives
// (19 + 1) % 20 = 0, so txtNote leads back to txtCodice. Tab order is set only between neighbours
// and does not wrap.
void TfrmMagazzino::setChain() {
    const int n = int(std::size(kChain));
    for (int i = 0; i < n; ++i) {
        const FieldDecl &f = table().byControl(QLatin1String(kChain[i]));
        FieldRules rules;
        rules.limit = f.limit();
        rules.keyUp = f.keyUpRule();
        rules.keyDown = f.keyDownRule();
        rules.exit = f.exitRule();
        rules.fallback = f.fallback;
        if (f.kind == FieldKind::Integer)
            rules.guardLimit = 15; // the rate is cut at 2 but emptied only past 15, as the stock
        rules.next = control(this, QLatin1String(kChain[(i + 1) % n]));
        DeclareField(control(this, QLatin1String(kChain[i])), rules);
        if (i + 1 < n)
            QWidget::setTabOrder(control(this, QLatin1String(kChain[i])), control(this, QLatin1String(kChain[i + 1])));
    }
}

// ---------------------------------------------------------------- calculators

// Price, rate and gross price go through the calculator and back, converted or reset; a
// failure is told and the gross price takes the focus.
bool TfrmMagazzino::priceCalculator(bool (*calculate)(PriceTexts &), const QString &failure) {
    PriceTexts t{ControlText(this, "txtPrezzo"), ControlText(this, "txtPercIva"), ControlText(this, "txtPrezzo_con_Iva")};
    // calculate edits the three texts in place and reports whether they converted.
    const bool ok = calculate(t);
    if (!ok)
        services().message(MsgKind::Warning, failure, this);
    // All three texts are written back whether or not the conversion succeeded, so a failure shows
    // whatever calculate left in the struct.
    SetControlText(this, QStringLiteral("txtPrezzo"), t.price);
    SetControlText(this, QStringLiteral("txtPercIva"), t.rate);
    SetControlText(this, QStringLiteral("txtPrezzo_con_Iva"), t.gross);
    if (!ok)
        FocusControl(this, QStringLiteral("txtPrezzo_con_Iva"));
    return ok;
}

// Works forward from price and rate to the gross price.
bool TfrmMagazzino::btnCalcolaClick() { return priceCalculator(CalculateGross, msg::GrossInvalid); }

// Works backward from the gross price to the net price.
bool TfrmMagazzino::btnScorporaClick() { return priceCalculator(CalculateNet, msg::NetInvalid); }

// Cost and stock give the value, with the same in-place conversion as the price calculators. A
// failure here shows no message and moves no focus, and the caller only sees the false result.
bool TfrmMagazzino::btnValoreClick() {
    ValueTexts t{ControlText(this, "txtCosto"), ControlText(this, "txtGiacenza"), ControlText(this, "txtValore")};
    const bool ok = CalculateValue(t);
    SetControlText(this, QStringLiteral("txtCosto"), t.cost);
    SetControlText(this, QStringLiteral("txtGiacenza"), t.stock);
    SetControlText(this, QStringLiteral("txtValore"), t.value);
    return ok;
}

// ---------------------------------------------------------------- save

bool TfrmMagazzino::prepareSave() {
    // A card with no code is never saved; the check looks at the trimmed text, so spaces alone
    // count as empty.
    if (TrimmedText(this, QStringLiteral("txtCodice")).isEmpty()) {
        services().message(MsgKind::Warning, msg::ArticleCodeNeeded, this);
        FocusControl(this, QStringLiteral("txtCodice"));
        return false;
    }
    // Empty numeric fields become zero before the checks below, so a field the operator left blank
    // passes instead of being refused. Whole-number fields get "0" and amounts get "0,00".
    static const std::pair<const char *, const char *> blanks[] = {
        {"txtGiacenza", "0"}, {"txtSottoscorta", "0"}, {"txtPercIva", "0"}, {"txtCosto", "0,00"},
        {"txtValore", "0,00"}, {"txtPrezzo", "0,00"}, {"txtPrezzo_con_Iva", "0,00"},
    };
    for (const auto &[name, blank] : blanks)
        if (TrimmedText(this, QLatin1String(name)).isEmpty())
            SetControlText(this, QLatin1String(name), QLatin1String(blank));

    // A text that does not convert stops the save where it stands: the calculators would
    // reset it to zero and the card would be stored without its stock or prices.
    auto refuse = [this](const QString &name, const QString &message) {
        services().message(MsgKind::Warning, message, this);
        FocusControl(this, name);
        return false;
    };
    // RoundWholeText rewrites the text in place, and the rounded text goes back into the field
    // before the next name is checked.
    for (const char *name : {"txtGiacenza", "txtSottoscorta"}) {
        QString text = ControlText(this, QLatin1String(name));
        if (!RoundWholeText(text))
            return refuse(name, msg::SaveStockInvalid);
        SetControlText(this, QLatin1String(name), text);
    }
    for (const char *name : {"txtPrezzo", "txtPercIva"})
        if (!IsNumberText(ControlText(this, QLatin1String(name))))
            return refuse(name, msg::SavePriceInvalid);
    if (!IsNumberText(ControlText(this, QStringLiteral("txtCosto"))))
        return refuse("txtCosto", msg::SaveCostInvalid);
    // The price and value calculators run in this order and short-circuit. If the gross price
    // fails, its own warning is shown and the value is not recomputed; if the value fails, the
    // save stops with no message from this method.
    if (!btnCalcolaClick() || !btnValoreClick())
        return false;
    // Nor a price or a value that its field would cut to another number.
    if (const FieldDecl *f = FitNumberFields(this, table()))
        return refuse(f->control, ArticleNumberTooLong(*f));
    return true;
}

// ---------------------------------------------------------------- other commands

void TfrmMagazzino::cmdEliminaClick() {
    BlankCardConfig c;
    c.window = this;
    c.archive = QLatin1String(kArticleFile);
    c.layout = &ArticleLayout();
    c.values = {
        {"Codice", "SCHEDA VUOTA"}, {"Costo", "0,00"}, {"Valore", "0,00"}, {"Prezzo", "0,00"},
        {"Prezzo_con_Iva", "0,00"}, {"PercIva", "0"}, {"Giacenza", "0"}, {"Sottoscorta", "0"},
        {"Note", "Scheda disponibile per registrare nuovi dati."},
    };
    c.notStored = msg::ArticleNotStored;
    c.done = msg::ArticleBlanked;
    c.load = [this](const Record &r) { loadRecord(r); };
    c.focus = QStringLiteral("txtCodice");
    BlankCard(c);
}

// The brand is required and the model is not; an empty model is passed on as it is.
void TfrmMagazzino::cmdWebClick() {
    const QString brand = TrimmedText(this, QStringLiteral("txtMarca"));
    if (brand.isEmpty()) {
        services().message(MsgKind::Warning, msg::ArticleWebNeedsBrand, this);
        FocusControl(this, QStringLiteral("txtMarca"));
        return;
    }
    OpenWebSearch(this, brand, TrimmedText(this, QStringLiteral("txtModello")));
}

// The quantity is asked for in the Giacenza window, and the operation only tells it whether to add
// or subtract.
void TfrmMagazzino::btnAggiungiClick() { OpenGiacenza(this, StockOperation::Add); }
void TfrmMagazzino::btnSottraiClick() { OpenGiacenza(this, StockOperation::Subtract); }
// The card's tag travels with the search so that its write-back finds the kFound entry below.
void TfrmMagazzino::cmdTrovaClick() { ShowTrovaMagazzino(this, tag()); }
void TfrmMagazzino::cmdEsportaClick() { ShowExpMagazzino(this); }
void TfrmMagazzino::cmdSottoscortaClick() { ShowSottoscorta(this); }
// The price-list computer search gets the same tag, which selects the kComputer entry below.
void TfrmMagazzino::impComputerClick() { ShowTrovaComputer(this, tag()); }

// ---------------------------------------------------------------- write-backs

void LoadArticleIntoForm(QWidget *editor, const RecordView &record) {
    // A null editor is ignored, so loading into a card that is not open does nothing.
    if (editor)
        LoadRecordIntoControls(record.record(), editor);
}

// The number is written after the record is loaded because loading does not set lblPosizione.
// Writing it here gives the loaded card the number that the next save rewrites.
void LoadChosenArticle(const RecordView &record, int number) {
    // frmMagazzino() can be null when the editor is not open, and then the choice is dropped.
    QWidget *editor = frmMagazzino();
    if (!editor)
        return;
    LoadArticleIntoForm(editor, record);
    SetControlText(editor, QStringLiteral("lblPosizione"), QString::number(number));
}

namespace {

// A computer of the price list gives the card its code, type, brand, model, accessories and
// price; the card keeps its number.
void TakeComputer(const RecordView &r, int) {
    QWidget *editor = frmMagazzino();
    if (!editor)
        return;
    using namespace ComputerField;
    SetControlText(editor, QStringLiteral("txtCodice"), r.text(Codice));
    SetControlText(editor, QStringLiteral("txtTipologia"), r.text(Tipologia));
    SetControlText(editor, QStringLiteral("txtMarca"), r.text(Marca));
    SetControlText(editor, QStringLiteral("txtModello"), r.text(Modello));
    SetControlText(editor, QStringLiteral("txtAccessori"), r.text(Accessori));
    SetControlText(editor, QStringLiteral("txtPrezzo"), r.text(Prezzo));
}

// Each entry pairs the window that makes the choice with this card's tag. The attachment folder's
// entry names the editor window instead of a function.
const WriteBackEntry kFound(QStringLiteral("frmTrovaMagazzino"), kTag, LoadChosenArticle);
const WriteBackEntry kComputer(QStringLiteral("frmTrovaComputer"), kTag, TakeComputer);
const WriteBackEntry kAttached(QStringLiteral("frmAllegaCartella"), kTag, QStringLiteral("frmMagazzino"));

} // namespace

} // namespace orb
