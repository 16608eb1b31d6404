/*
 * Builds and runs the one document editor used by every document kind; its captions, hints,
 * satellite classes, tag and file extension all come from m_kind. The constructor only sets the
 * background. ensureBuilt makes the year panel, the main panel, the header, the six row pages, the
 * totals, the field rules and the tab order on first show or first outside use, and then gives
 * saving and navigation to a CardEngine. The year panel (panAvvio) is shown first; btnApriClick
 * opens a year archive and replaces it with panContainer. A save runs checkBeforeSave, which
 * recomputes the totals before accepting or refusing.
 */
#include "documents/DocumentEditor.h"

#include "common/CommandBar.h"
#include "common/CompanyBlock.h"
#include "common/Controls.h"
#include "common/Fields.h"
#include "common/RecordText.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/ProvinceCodes.h"
#include "common/Registry.h"
#include "common/SettingsFile.h"
#include "common/SettingsKeys.h"
#include "common/SharedDialogs.h"
#include "common/Text.h"
#include "common/YearArchive.h"
#include "customers/CustomerPick.h"
#include "customers/CustomerWindows.h"
#include "documents/DatiComputer.h"
#include "documents/DocumentHelp.h"
#include "documents/DocumentLoad.h"
#include "documents/DocumentRecord.h"
#include "documents/DocumentRows.h"
#include "documents/DocumentRules.h"
#include "documents/DocumentSatellites.h"
#include "documents/Numerazione.h"
#include "jobs/Logo.h"
#include "platform/Artwork.h"
#include "platform/Services.h"
#include "shell/CheckDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orb {
namespace {

// The palette: a light blue back, dark blue for captions, white-to-pale gradients with a grey-blue
// border for the frames, a slate status bar and a tint for the page strips.
const QColor kBackTop(0xDD, 0xE5, 0xF0);
const QColor kCaption(0x16, 0x3A, 0x78);
const QColor kFrameTop(0xFF, 0xFF, 0xFF);
const QColor kFrameBottom(0xF1, 0xF5, 0xFA);
const QColor kFrameBorder(0xB4, 0xC2, 0xD6);
const QColor kStatusBar(0x4A, 0x5F, 0x8E);
const QColor kStripTint(0xE1, 0xE8, 0xF2);
// The background of each row's amount cell.
const QColor kAmountCell(253, 241, 218); // light cream

// The main and the year panel: as wide as the other main windows' panels, so that a maximised
// editor shows it whole on a 1280 x 800 or a 1366 x 768 screen, and just high enough for the
// row pages at their place with the totals, the note and the status line under them.
constexpr int kWidth = 995, kHeight = 720;
// The margins and gaps between the stacked blocks: command bar, header, rows frame, totals and
// status line.
constexpr int kMargin = 10, kGap = 6;
constexpr int kBarTop = 8;
// The header starts under the command bar, at 8 + CommandBar::kHeight + 6.
constexpr int kHeaderTop = kBarTop + CommandBar::kHeight + kGap, kHeaderHeight = 268;
// The three header panels side by side; the company and the customer panel are the wider.
constexpr int kPartyWidth = 340, kNumberWidth = kWidth - 2 * kMargin - 2 * kPartyWidth - 2 * kGap;
// Inside a header panel a caption stands above its field, one row every kHeaderPitch.
constexpr int kInset = 10, kHeaderFirst = 10, kHeaderPitch = 50, kCaptionHeight = 16, kFieldTop = 18;
constexpr int kEdit = 24, kButton = 24, kButtonGap = 4;
// The row pages, 945 x 230, at (24, 350) of the panel inside the rows frame.
constexpr int kRowsPerPage = 5, kPages = 6;
// Given in panContainer's coordinates; buildRows translates it into the rows frame's coordinates.
constexpr QRect kPageRect(24, 350, 945, 230);
// The rows frame starts 4 pixels below the header panels, at kHeaderTop + 268 + 4.
constexpr int kRowsTop = kHeaderTop + kHeaderHeight + 4;
// The height is chosen so that the frame ends 4 pixels below the page: the page's bottom is 350 +
// 230 - 1 = 579, so the frame's last line is 583 in panel coordinates.
constexpr int kRowsHeight = kPageRect.bottom() + 1 + 4 - kRowsTop;
// On a page: column titles at 48, row k (0..4) at 66 + 32k, its fields 22 high.
constexpr int kCaptionsTop = 48, kFirstRowTop = 66, kRowPitch = 32, kRowField = 22;
const QColor kColumnTitle(0, 0, 139);
// The totals strip opens kGap below the rows frame and the status bar opens kGap below the strip,
// so changing any height above moves everything beneath it.
constexpr int kTotalsTop = kRowsTop + kRowsHeight + kGap, kTotalsHeight = 88;
constexpr int kStatusTop = kTotalsTop + kTotalsHeight + kGap, kStatusHeight = 30;
// Stops the build if the stack grows past the 720-pixel panel; at least 6 pixels must stay below
// the status bar.
static_assert(kStatusTop + kStatusHeight + 6 <= kHeight, "the editor's panel holds its status line");

// Shown when a satellite window or the article picker cannot be opened.
const QString kNotYet = QStringLiteral(
    "Questa funzione sarà disponibile in una prossima versione del programma.");
// %1 receives the number actually stored; cmdNuovoClick hands this text to the card engine
// together with the proposed number.
const QString kRenumbered = QStringLiteral("Il numero proposto era già stato assegnato da un'altra postazione: il "
                                           "documento è stato registrato con il numero %1.");

// Zero-padded to two digits, so 7 gives "07" and 12 gives "12"; it builds row and page control
// names such as txtQuant07.
QString two(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

// A label that looks like a read-only field: the totals.
QLabel *valueLabel(FormBuilder &b, const QString &name, QRect r, const FontStyle &font = Verdana(12, true),
                   const char *color = "#000000") {
    // The label starts at "0,00" and is right-aligned; the style sheet gives it the look of a
    // read-only field, and `color` sets only the text colour.
    QLabel *l = b.label(name, r, QStringLiteral("0,00"), font, Qt::black, Qt::AlignRight | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("QLabel { color: %1; background: #F4F7FB; border: 1px solid #B4C2D6; "
                                    "padding-right: 4px; }")
                         .arg(QLatin1String(color)));
    return l;
}

QLabel *caption(FormBuilder &b, const QString &name, QRect r, const QString &text) {
    return b.label(name, r, text, Verdana(12), kCaption);
}

// The rectangle of a header field: row `row` of its panel, from x over `width`.
QRect headerField(int row, int x, int width) {
    // Row 2, for example, puts its field at y = 10 + 2 * 50 + 18 = 128, with its caption starting
    // at 110.
    return {x, kHeaderFirst + row * kHeaderPitch + kFieldTop, width, kEdit};
}

// A caption over a field, as wide as the field; the caption's name is the field's with "lbl".
QLabel *captionOver(FormBuilder &p, const QString &field, QRect r, const QString &text) {
    // Drops the first three characters of the field name, so "txtViaDitta" gets the caption
    // "lblViaDitta".
    return caption(p, QStringLiteral("lbl") + field.mid(3), {r.x(), r.y() - kFieldTop, r.width(), kCaptionHeight},
                   text);
}

// A caption and its edit.
QLineEdit *headerEdit(FormBuilder &p, const QString &name, QRect r, const QString &text) {
    captionOver(p, name, r, text);
    return p.edit(name, r);
}

// The small picture right of a field.
QRect besideField(QRect field) { return {field.right() + 1 + kButtonGap, field.y(), kButton, kButton}; }

} // namespace

// m_kind holds DocumentKindOf(id), and MainWindow receives the same entry's reference and caption;
// no controls are made here, only in ensureBuilt.
DocumentEditor::DocumentEditor(DocumentKindId id)
    : MainWindow(DocumentKindOf(id).reference, DocumentKindOf(id).caption), m_kind(DocumentKindOf(id)) {
    setBackground(kBackTop, Qt::white);
}

// The three editors hold about a thousand controls; made at start-up they would slow the
// program's start noticeably, so each is built just before its first show (or its first use
// by another window).
void DocumentEditor::ensureBuilt() {
    // The flag is set before building, so any call that reaches ensureBuilt while the controls are
    // being made returns at once instead of building a second time.
    if (m_built)
        return;
    m_built = true;
    // Created first, because every build step below registers its backgrounds and hints with it.
    m_hints = new HoverHints(this, nullptr);
    buildYearPanel();
    FormBuilder w(this);
    panContainer = w.centredPanel(QStringLiteral("panContainer"), QSize(kWidth, kHeight));
    // Stays hidden until a year is opened; formShow and btnApriClick switch between it and
    // panAvvio.
    panContainer->hide();
    m_hints->background(panContainer);
    buildCommandBar();
    buildCompanyPanel();
    buildCustomerPanel();
    buildNumberPanel();
    buildRows();
    buildTotals();
    // Fields are declared only once every panel exists, because declareFields finds controls by
    // name and links each one to the next.
    declareFields();
    // The tab order comes last, because it names controls from every panel, including the year
    // panel.
    buildTabOrder();

    CardConfig c;
    c.window = this;
    // The path is read from the hidden lblFile at each use, so a year opened later takes effect
    // without rebuilding the configuration.
    c.path = [this] { return Trim(lblFile->text()); };
    c.layout = &DocumentLayout();
    c.prepare = [this] { return checkBeforeSave(); };
    c.load = [this](const Record &record) { LoadDocumentIntoForm(this, record); };
    c.boxes.save = MsgKind::Warning;
    c.boxes.first = MsgKind::Warning;
    // m_card stays null until this point; clearDocument, like the other methods that use it, calls
    // ensureBuilt first.
    m_card = std::make_unique<CardEngine>(std::move(c));
}

void DocumentEditor::setVisible(bool visible) {
    // Showing builds the window first, so callers never need to build before show(); hiding never
    // builds.
    if (visible)
        ensureBuilt();
    MainWindow::setVisible(visible);
}

DocumentEditor::~DocumentEditor() = default;

// ---------------------------------------------------------------- building

void DocumentEditor::buildYearPanel() {
    FormBuilder w(this);
    panAvvio = w.centredPanel(QStringLiteral("panAvvio"), QSize(kWidth, kHeight));
    m_hints->background(panAvvio);
    FormBuilder b(panAvvio);
    // The 660 x 330 frame is centred in the panel: x = (995 - 660) / 2 = 167 and y = (720 - 330) /
    // 2 = 195.
    Shape *frame = b.gradient(QStringLiteral("shpAvvio"), {(kWidth - 660) / 2, (kHeight - 330) / 2, 660, 330},
                              kFrameTop, kFrameBottom, kFrameBorder);
    m_hints->background(frame);
    FormBuilder f(frame);
    // The title art uses the kind's caption without its first eleven characters, trimmed.
    f.picture(QStringLiteral("imgTitolo"), {30, 20, 600, 60}, TitleArt(Trim(m_kind.caption.mid(11))), false);
    f.label(QStringLiteral("lblApri"), QRect(30, 110, 600, 24), QStringLiteral("Indicare l'anno solare e premere Apri."),
            Verdana(14), kCaption, Qt::AlignCenter);
    txtAnno = f.edit(QStringLiteral("txtAnno"), {220, 160, 120, 44}, {}, Verdana(26, true));
    txtAnno->setAlignment(Qt::AlignCenter);
    btnApri = f.button(QStringLiteral("btnApri"), {352, 166, 100, 32}, QStringLiteral("Apri"), Verdana(13, true));
    OnClick(btnApri, [this] { btnApriClick(); });
    Picture *guida = f.picture(QStringLiteral("imgGuida"), {268, 240, 48, 48}, IconArt(IconKind::Help));
    Picture *esci = f.picture(QStringLiteral("imgEsci"), {344, 240, 48, 48}, IconArt(IconKind::Exit));
    OnClick(guida, [this] { cmdGuidaClick(); });
    OnClick(esci, [this] { cmdEsciClick(); });
    // Holds the path of the open archive; the card engine and cmdNuovoClick read it, and it starts
    // with the text "FilePath".
    lblFile = b.hidden(QStringLiteral("lblFile"), QStringLiteral("FilePath"));
    // Digits only, four at most; Return goes to Apri without pressing it.
    FieldRules year = DigitsField(4, btnApri);
    DeclareField(txtAnno, year);
}

void DocumentEditor::buildCommandBar() {
    FormBuilder b(panContainer);
    Shape *shape = b.gradient(QStringLiteral("shpComandi"),
                              {kMargin, kBarTop, kWidth - 2 * kMargin, CommandBar::kHeight}, kFrameTop, kFrameBottom,
                              kFrameBorder);
    m_hints->background(shape);
    const DocumentKind &k = m_kind;
    // The commands appear left to right in this order; Importa and the three summaries are added
    // only for kinds with hasImportAndSummaries.
    QList<CardCommand> cmds{
        {"cmdNuovo", IconKind::New, "Nuovo", k.hintNuovo, [this] { cmdNuovoClick(); }},
        {"cmdSalva", IconKind::Save, "Salva", k.hintSalva, [this] { cmdSalvaClick(); }},
        {"cmdTrova", IconKind::Find, "Trova", k.hintTrova, [this] { openSatellite(m_kind.winTrova); }},
        {"cmdSospese", IconKind::ListOrder, "Sospese", k.hintSospese, [this] { openSatellite(m_kind.winSospese); }},
    };
    if (k.hasImportAndSummaries)
        cmds.append({"cmdImporta", IconKind::Import, "Importa", k.hintImporta,
                     [this] { openSatellite(m_kind.winImporta); }});
    cmds.append({"cmdStampa", IconKind::Print, "Stampa", k.hintStampa, [this] { openSatellite(m_kind.winStampa); }});
    // A blank command with navigation set, placed between Stampa and Esporta: the slot where the
    // arrows passed to spread go.
    CardCommand record{};
    record.navigation = true;
    cmds.append(record);
    cmds.append(
        {"cmdEsporta", IconKind::Export, "Esporta", k.hintEsporta, [this] { openSatellite(m_kind.winEsporta); }});
    cmds.append({"cmdNumerazione", IconKind::Numbering, "Numeraz.", k.hintNumerazione,
                 [this] { cmdNumerazioneClick(); }});
    if (k.hasImportAndSummaries) {
        cmds.append({"cmdRiepMensile", IconKind::ListAvailable, "Mensile", k.hintRiepMensile,
                     [this] { openSatellite(m_kind.winRiepMensile); }});
        cmds.append({"cmdRiepTrimestrale", IconKind::ListAvailable, "Trimestrale", k.hintRiepTrimestrale,
                     [this] { openSatellite(m_kind.winRiepTrimestrale); }});
        cmds.append({"cmdRiepAnnuale", IconKind::ListAvailable, "Annuale", k.hintRiepAnnuale,
                     [this] { openSatellite(m_kind.winRiepAnnuale); }});
    }
    cmds.append({"cmdGuida", IconKind::Help, "Guida", "Visualizza la pagina della guida sensibile al contesto.",
                 [this] { cmdGuidaClick(); }});
    cmds.append({"cmdEsci", IconKind::Exit, "Esci", "Esci da questa schermata di lavoro.", [this] { cmdEsciClick(); }});
    // spread returns the label that shows the card position; clearDocument empties it and
    // showDocument writes the record number into it.
    lblPosizione = CommandBar(shape, m_hints, kCaption)
                       .spread(cmds, {
                                         {"cmdPrimo", NavArrow::First, k.hintPrimo, [this] { cmdPrimoClick(); }},
                                         {"cmdIndietro", NavArrow::Previous, k.hintIndietro,
                                          [this] { cmdIndietroClick(); }},
                                         {"cmdAvanti", NavArrow::Next, k.hintAvanti, [this] { cmdAvantiClick(); }},
                                         {"cmdUltimo", NavArrow::Last, k.hintUltimo, [this] { cmdUltimoClick(); }},
                                     });
}

// A header panel at `x`, `width` wide, in the frame style; it clears the hint.
Shape *DocumentEditor::headerPanel(const QString &name, int x, int width) {
    Shape *pan = FormBuilder(panContainer)
                     .gradient(name, {x, kHeaderTop, width, kHeaderHeight}, kFrameTop, kFrameBottom, kFrameBorder);
    m_hints->background(pan);
    return pan;
}

void DocumentEditor::buildCompanyPanel() {
    Shape *pan = headerPanel(QStringLiteral("panDitta"), kMargin, kPartyWidth);
    FormBuilder p(pan);
    // Fields stop kInset short of the panel's right edge, at right = 340 - 10 = 330.
    const int right = kPartyWidth - kInset;
    // The name with the clear and the logo picture at its right.
    const QRect name = headerField(0, kInset, right - kInset - 2 * (kButton + kButtonGap));
    headerEdit(p, QStringLiteral("txtDitta"), name, QStringLiteral("Ditta emittente:"));
    const QRect cancRect = besideField(name);
    Picture *canc = p.picture(QStringLiteral("btnCancDitta"), cancRect, IconArt(IconKind::Delete));
    // The logo picture sits to the right of the clear picture, each 4 pixels past what precedes
    // it.
    Picture *logo = p.picture(QStringLiteral("btnLogo"), besideField(cancRect), IconArt(IconKind::Logo));
    buildPartyRows(p, QStringLiteral("Ditta"));
    // Two free fields share row 4 with an 8-pixel gap: half = (330 - 10 - 8) / 2 = 156, so the
    // first runs from 10 and the second from 330 - 156 = 174.
    const int half = (right - kInset - 8) / 2;
    headerEdit(p, QStringLiteral("txtLibero01"), headerField(4, kInset, half), QStringLiteral("Campo libero 1:"));
    headerEdit(p, QStringLiteral("txtLibero02"), headerField(4, right - half, half), QStringLiteral("Campo libero 2:"));

    OnClick(logo, [this] { btnLogoClick(); });
    OnClick(canc, [this] { btnCancDittaClick(); });
    m_hints->hint(logo, QStringLiteral("Carica il logo della Ditta emittente."));
    m_hints->hint(canc, QStringLiteral("Cancella i dati della Ditta emittente."));
}

// Street, postcode, town, province, VAT number and tax code with their check buttons, in rows
// 1 to 3: the same block in the company and the customer panel, told apart by the suffix of
// every name.
void DocumentEditor::buildPartyRows(FormBuilder &p, const QString &party) {
    const int right = kPartyWidth - kInset;
    headerEdit(p, QStringLiteral("txtVia") + party, headerField(1, kInset, right - kInset),
               QStringLiteral("Via e numero civico:"));
    // Row 2 puts the 70-pixel postcode at the left and the 64-pixel province ending at the right
    // edge, with the town filling the space between them at 8-pixel gaps: postcode 10 to 79, town
    // from 88 over 170, province from 266 to 329.
    const QRect cap = headerField(2, kInset, 70), prov = headerField(2, right - 64, 64);
    const QRect town(cap.right() + 1 + 8, cap.y(), prov.left() - 8 - (cap.right() + 1 + 8), kEdit);
    headerEdit(p, QStringLiteral("txtCap") + party, cap, QStringLiteral("CAP:"));
    headerEdit(p, QStringLiteral("txtCitta") + party, town, QStringLiteral("Città:"));
    // The province is a combo, not an edit, so captionOver makes its caption separately; its items
    // are ProvinceCodes().
    captionOver(p, QStringLiteral("txtProv") + party, prov, QStringLiteral("Prov."));
    p.combo(QStringLiteral("txtProv") + party, prov, ProvinceCodes());
    // Eleven digits need less room than sixteen letters and digits.
    const QString ivaName = QStringLiteral("txtIva") + party, cfName = QStringLiteral("txtCodFisc") + party;
    // In row 3 the VAT number is 104 wide and its check picture follows it; the tax code runs from
    // 150 over 152, and its picture sits at 306, ending at the edge, 329.
    const QRect iva = headerField(3, kInset, 104);
    const int cfLeft = besideField(iva).right() + 1 + 8;
    const QRect cfField(cfLeft, iva.y(), right - kButton - kButtonGap - cfLeft, kEdit);
    headerEdit(p, ivaName, iva, QStringLiteral("Partita IVA:"));
    Picture *ivaButton = p.picture(QStringLiteral("btnIva") + party, besideField(iva), IconArt(IconKind::VatNumber));
    headerEdit(p, cfName, cfField, QStringLiteral("Codice fiscale:"));
    Picture *cfButton =
        p.picture(QStringLiteral("btnCodFisc") + party, besideField(cfField), IconArt(IconKind::TaxCode));

    // The lambdas capture the field names, not the edits; each click reads the current text by
    // name, and the party suffix keeps the company and customer buttons on their own fields.
    OnClick(ivaButton,
            [this, ivaName] { OpenCheckDialog(this, CheckKind::VatNumber, TrimmedText(this, ivaName)); });
    OnClick(cfButton, [this, cfName] { TaxCodeButton(this, TrimmedText(this, cfName)); });
    m_hints->hint(ivaButton, QStringLiteral("Controlla il numero di partita IVA."));
    m_hints->hint(cfButton, QStringLiteral("Controlla il codice fiscale."));
}

void DocumentEditor::buildCustomerPanel() {
    // The customer panel follows the company panel, at x = 10 + 340 + 6 = 356.
    Shape *pan = headerPanel(QStringLiteral("panCliente"), kMargin + kPartyWidth + kGap, kPartyWidth);
    FormBuilder p(pan);
    const int right = kPartyWidth - kInset;
    const QRect name = headerField(0, kInset, right - kInset - kButton - kButtonGap);
    txtCliente = headerEdit(p, QStringLiteral("txtCliente"), name,
                            QStringLiteral("Cognome e nome o ragione sociale Cliente:"));
    Picture *imp = p.picture(QStringLiteral("impCliente"), besideField(name), IconArt(IconKind::Customer));
    buildPartyRows(p, QStringLiteral("Cliente"));
    // The references and, at their right, the computer's data.
    const int button = 134;
    // The references field leaves 134 pixels for the button plus an 8-pixel gap, so its width is
    // 330 - 10 - 134 - 8 = 178.
    const QRect refs = headerField(4, kInset, right - kInset - button - 8);
    headerEdit(p, QStringLiteral("txtRiferimenti"), refs, QStringLiteral("Riferimenti:"));
    // The button is 30 high and starts 3 pixels above the 24-pixel field, so the two share a
    // centre line.
    cmdDatiComputer = p.button(QStringLiteral("cmdDatiComputer"), {right - button, refs.y() - 3, button, 30},
                               QStringLiteral("Dati computer"));
    // Six hidden labels keep the customer's computer data; OpenDatiComputer copies them into its
    // window, and that window's Applica writes them back here.
    for (const char *name : {"memCodice", "memMarca", "memOS", "memProcessore", "memRAM", "memDisco"})
        p.hidden(QLatin1String(name));
    // These starting texts last only until the first clearDocument, which empties all six labels.
    SetControlText(this, "memCodice", "02");
    SetControlText(this, "memMarca", "04");
    SetControlText(this, "memOS", "01");
    SetControlText(this, "memProcessore", "03");
    SetControlText(this, "memRAM", "05");
    SetControlText(this, "memDisco", "06");

    OnClick(imp, [this] { impClienteClick(); });
    OnClick(cmdDatiComputer, [this] { cmdDatiComputerClick(); });
    m_hints->hint(imp, QStringLiteral("Importa i dati del Cliente dall'archivio anagrafico."));
    m_hints->hint(cmdDatiComputer, QStringLiteral("Apri la finestra per l'inserimento dei dati del computer."));
}

void DocumentEditor::buildNumberPanel() {
    // The width is what remains of 995 after the margins, the two party panels and two gaps: 995 -
    // 20 - 680 - 12 = 283. The panel starts at 702 and ends at the right margin.
    Shape *pan = headerPanel(QStringLiteral("panNumFattura"), kWidth - kMargin - kNumberWidth, kNumberWidth);
    FormBuilder p(pan);
    const int width = kNumberWidth - 2 * kInset;
    // The kind's number label over the number, both centred, on the first row.
    const QRect number = headerField(0, (kNumberWidth - 180) / 2, 180).adjusted(0, -2, 0, 2);
    // The kind's label sits 22 pixels above the number and spans the panel's inner width, 283 - 20
    // = 263.
    titNumFatt = p.label(QStringLiteral("titNumFatt"), QRect(kInset, number.y() - 22, width, 20), m_kind.numberLabel,
                         Verdana(14, true), kCaption, Qt::AlignCenter);
    txtNumFatt = p.edit(QStringLiteral("txtNumFatt"), number, {}, Verdana(15, true));
    txtNumFatt->setAlignment(Qt::AlignCenter);
    const QRect date = headerField(1, kInset, 130);
    txtData = headerEdit(p, QStringLiteral("txtData"), date, QStringLiteral("Data emissione:"));
    Picture *oggi = p.picture(QStringLiteral("impOggi"), besideField(date), IconArt(IconKind::Today));
    headerEdit(p, QStringLiteral("txtPagamento"), headerField(2, kInset, width), QStringLiteral("Pagamento:"));
    headerEdit(p, QStringLiteral("txtBanca"), headerField(3, kInset, width), QStringLiteral("Banca d'appoggio:"));
    headerEdit(p, QStringLiteral("txtIban"), headerField(4, kInset, width), QStringLiteral("IBAN:"));
    OnClick(oggi, [this] { impOggiClick(); });
    m_hints->hint(oggi, QStringLiteral("Inserisci la data corrente."));
}

void DocumentEditor::buildRows() {
    FormBuilder b(panContainer);
    Shape *area = b.gradient(QStringLiteral("shpRighe"), {kMargin, kRowsTop, kWidth - 2 * kMargin, kRowsHeight},
                             kFrameTop, kFrameBottom, kFrameBorder);
    m_hints->background(area);
    FormBuilder a(area);
    // Columns: number, quantity, code, description, price, discount, amount, exemption, import.
    struct Col {
        int x, w;
        const char *heading;
    };
    // Column positions are in page coordinates; num and imp have no heading, and the heading loop
    // below leaves them out.
    const Col num{6, 30, ""}, quant{44, 54, "Quant."}, code{108, 142, "Codice articolo:"},
        desc{260, 300, "Descrizione:"}, price{570, 108, "Prezzo:"}, disc{688, 54, "% Sc."},
        amount{752, 108, "Importo tot."}, ex{871, 26, "Es."}, imp{910, 22, ""};
    // The header strip: the back arrow on its white tile, the banner, the forward arrow on its
    // tile; each arrow is placed in its tile.
    const QRect backTile{8, 8, 50, 30}, forwardTile{887, 8, 50, 30}, banner{64, 8, 817, 30};
    const QRect backArrow{12, 8, 22, 15}, forwardArrow{15, 8, 22, 15};
    // Subtracting the frame's position from the panel rectangle puts the page at (14, 350 -
    // kRowsTop) inside the frame.
    const QRect page = kPageRect.translated(-area->pos());

    // Six pages of five rows each: page pg holds rows 5(pg - 1) + 1 to 5pg, so page 3 holds rows
    // 11 to 15.
    for (int pg = 1; pg <= kPages; ++pg) {
        QWidget *panel = a.panel(QStringLiteral("grpPage") + two(pg), page);
        m_pages[pg - 1] = panel;
        m_hints->background(panel);
        FormBuilder g(panel);
        // Pages are lettered A to F; the letter names each page's strip, tiles, arrows and column
        // titles, since these repeat on every page.
        const QChar letter(QLatin1Char(char('A' + pg - 1)));
        // Green arrows turn a page: forward on pages 1 to 5 (A..E), back on pages 2 to 6 (B..F);
        // the grey ones at the ends do nothing and show no hint. The strip is tinted so that
        // the white tiles show.
        m_hints->background(g.shape(QStringLiteral("shpTestata_") + letter,
                                    {2, backTile.top() - 4, page.width() - 4, backTile.height() + 8}, kStripTint));
        Shape *backBox = g.shape(QStringLiteral("shpIndietro_") + letter, backTile, Qt::white, Qt::white);
        m_hints->background(g.picture(QStringLiteral("titProdotti_") + letter, banner, ProductsBannerArt(), false));
        Shape *fwdBox = g.shape(QStringLiteral("shpAvanti_") + letter, forwardTile, Qt::white, Qt::white);
        m_hints->background(backBox);
        m_hints->background(fwdBox);
        // The back arrow is active only when pg > 1, and the same flag selects its art and goes to
        // the picture.
        Picture *back = FormBuilder(backBox).picture(QStringLiteral("imgIndietro_") + letter, backArrow,
                                                     PageArrowArt(false, pg > 1), pg > 1);
        // The forward arrow is active only when pg < 6.
        Picture *fwd = FormBuilder(fwdBox).picture(QStringLiteral("imgAvanti_") + letter, forwardArrow,
                                                   PageArrowArt(true, pg < kPages), pg < kPages);
        if (pg > 1) {
            // pg is captured by value, so each page's arrows turn to that page's own neighbours.
            OnClick(back, [this, pg] { turnPage(pg - 1); });
            m_hints->hint(back, rowhint::Indietro);
        }
        if (pg < kPages) {
            OnClick(fwd, [this, pg] { turnPage(pg + 1); });
            m_hints->hint(fwd, rowhint::Avanti);
        }
        // The column titles, sized to their text.
        int h = 0;
        // h counts the headings from 1 to 7 in column order, naming them lblColonna1_A and onward.
        for (const Col &c : {quant, code, desc, price, disc, amount, ex})
            g.label(QStringLiteral("lblColonna%1_%2").arg(++h).arg(letter), QPoint(c.x, kCaptionsTop),
                    QString::fromUtf8(c.heading), Verdana(11), kColumnTitle);

        for (int i = 0; i < kRowsPerPage; ++i) {
            // r is the row's number across all pages and y its top; for page 3 and i = 1, r = 2 *
            // 5 + 1 + 1 = 12 and y = 66 + 32 = 98.
            const int r = (pg - 1) * kRowsPerPage + i + 1, y = kFirstRowTop + i * kRowPitch;
            const QString n = two(r);
            DocumentRowControls &rc = m_rows[r - 1];
            rc.lblNum = g.label(QStringLiteral("lblNum") + n, QRect(num.x, y, num.w, kRowField),
                                QString::number(r) + ".", Verdana(12, true), QColor(128, 0, 0),
                                Qt::AlignRight | Qt::AlignVCenter);
            rc.txtQuant = g.edit(QStringLiteral("txtQuant") + n, {quant.x, y, quant.w, kRowField});
            rc.txtQuant->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            rc.txtCodice = g.edit(QStringLiteral("txtCodice") + n, {code.x, y, code.w, kRowField});
            rc.txtDesc = g.edit(QStringLiteral("txtDesc") + n, {desc.x, y, desc.w, kRowField});
            rc.txtPrezzo = g.edit(QStringLiteral("txtPrezzo") + n, {price.x, y, price.w, kRowField});
            rc.txtPrezzo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            rc.txtPercSconto = g.edit(QStringLiteral("txtPercSconto") + n, {disc.x, y, disc.w, kRowField});
            rc.txtPercSconto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The amount is drawn on a cream cell of its own, which clears the hint like the page does.
            Shape *cell =
                g.shape(QStringLiteral("shpImporto") + n, {amount.x, y, amount.w, kRowField}, kAmountCell);
            m_hints->background(cell);
            // The amount label is inset 4 pixels from each side of its cell and 2 from its top, so
            // the cream shows all around it.
            rc.txtImporto = g.label(QStringLiteral("txtImporto") + n, {amount.x + 4, y + 2, amount.w - 8, 18},
                                    QStringLiteral("0,00"), Verdana(11, true), Qt::black,
                                    Qt::AlignRight | Qt::AlignVCenter);
            rc.chkEs = g.check(QStringLiteral("chkEs") + n, {ex.x, y - 1, ex.w, 25}, QString());
            rc.chkEs->setCursor(Qt::PointingHandCursor);
            rc.impMag = g.picture(QStringLiteral("impMag") + n, {imp.x, y, imp.w, 22}, IconArt(IconKind::Import));
            // The number and the amount are drawn on what lies beneath: the pointer over them
            // counts as over the page or the amount cell.
            rc.lblNum->setAttribute(Qt::WA_TransparentForMouseEvents);
            rc.txtImporto->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_hints->hint(rc.chkEs, rowhint::Esente);
            m_hints->hint(rc.impMag, rowhint::Magazzino);
            // r is captured so that impMagClick knows which row asked for the article picker.
            OnClick(rc.impMag, [this, r] { impMagClick(r); });
        }
        // After building, only page 1 is visible; showPage and turnPage switch pages from then on.
        if (pg > 1)
            panel->hide();
    }
}

void DocumentEditor::buildTotals() {
    FormBuilder b(panContainer);
    Shape *strip = b.gradient(QStringLiteral("shpTotali"), {kMargin, kTotalsTop, kWidth - 2 * kMargin, kTotalsHeight},
                              kFrameTop, kFrameBottom, kFrameBorder);
    m_hints->background(strip);
    FormBuilder s(strip);
    // Each total under its caption; the document total at the right, larger.
    const int fy = kHeaderFirst + kFieldTop - 4, value = 120, step = value + 12;
    auto total = [&](const char *text, const char *title, int x) {
        caption(s, QString::fromLatin1(title), {x, fy - kFieldTop, value, kCaptionHeight}, QString::fromUtf8(text));
        return QRect(x, fy, value, kEdit);
    };
    valueLabel(s, QStringLiteral("txtTotImponibile"), total("Tot. imponibile:", "titTotImponibile", kInset));
    // The 56-pixel VAT rate takes the second slot, at x = 10 + 132 = 142, with the percent sign 3
    // pixels past its last column.
    const QRect vat(kInset + step, fy, 56, kEdit);
    caption(s, QStringLiteral("titPercIva"), {vat.x(), fy - kFieldTop, vat.width(), kCaptionHeight},
            QStringLiteral("IVA:"));
    txtPercIva = s.edit(QStringLiteral("txtPercIva"), vat);
    txtPercIva->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    s.label(QStringLiteral("lblPercento"), QRect(vat.right() + 3, fy, 14, kEdit), QStringLiteral("%"),
            Verdana(12, true));
    // The remaining totals start 28 pixels past the rate: x = 142 + 56 + 28 = 226, then 358 and
    // 490.
    const int x = vat.right() + 1 + 28;
    valueLabel(s, QStringLiteral("txtTotImposta"), total("Tot. imposta:", "titTotImposta", x));
    valueLabel(s, QStringLiteral("txtTotIva"), total("Tot. IVA inclusa:", "titTotIva", x + step));
    valueLabel(s, QStringLiteral("txtTotEsente"), total("Tot. esente:", "titTotEsente", x + 2 * step));
    // Calcola follows the fourth slot, at x = 226 + 396 + 2 = 624, and stands 3 pixels higher than
    // the fields.
    const QRect calcola(x + 3 * step + 2, fy - 3, 100, 30);
    cmdCalcola = s.button(QStringLiteral("cmdCalcola"), calcola, QStringLiteral("Calcola"), Verdana(12, true));
    // The document total runs from 16 pixels past Calcola, at 624 + 100 + 16 = 740, to kInset
    // short of the strip's right edge.
    const int right = strip->width() - kInset, left = calcola.right() + 1 + 16;
    titTotFattura = s.label(QStringLiteral("titTotFattura"), QRect(left, fy - 22, right - left, 20), m_kind.totalLabel,
                            Verdana(14, true), kCaption, Qt::AlignRight | Qt::AlignVCenter);
    valueLabel(s, QStringLiteral("txtTotFattura"), {left, fy - 2, right - left, 28}, Verdana(15, true),
               "#800000"); // maroon
    // The note and the flag on the line below.
    const int ny = fy + kEdit + 8;
    // The second line is at y = 24 + 24 + 8 = 56; the note edit runs from 60 to 16 pixels short of
    // 740, and the paid flag takes the total's width below it.
    caption(s, QStringLiteral("lblNote"), {kInset, ny + 3, 48, 18}, QStringLiteral("NOTE:"));
    txtNote = s.edit(QStringLiteral("txtNote"), {kInset + 50, ny, left - 16 - (kInset + 50), kEdit});
    chkSaldata = s.check(QStringLiteral("chkSaldata"), {left, ny, right - left, kEdit}, m_kind.flagCaption);
    OnClick(cmdCalcola, [this] { cmdCalcolaClick(); });
    m_hints->hint(chkSaldata, m_kind.hintSaldata);
    m_hints->hint(cmdCalcola, QStringLiteral("Effettua il calcolo dei totali."));

    Shape *bar = b.shape(QStringLiteral("shpStato"), {kMargin, kStatusTop, kWidth - 2 * kMargin, kStatusHeight},
                         kStatusBar);
    // The status text starts at msg::IdleCard; setInfoLabel hands it to the hint handler.
    panInfo = FormBuilder(bar).label(QStringLiteral("panInfo"), QRect(14, 0, bar->width() - 28, kStatusHeight),
                                     msg::IdleCard, Tahoma(12), Qt::white);
    m_hints->setInfoLabel(panInfo);
    // They hold the numbering start and the calendar-year option that cmdNuovoClick reads; their
    // starting texts last until the first new document.
    lblInizio = b.hidden(QStringLiteral("lblInizio"), QStringLiteral("1"));
    lblSolare = b.hidden(QStringLiteral("lblSolare"), QStringLiteral("ANNO"));
}

// The header fields along their Return chain, which closes from txtNote back to txtDitta;
// the VAT rate joins it at txtNote.
void DocumentEditor::declareFields() {
    // Controls are looked up by object name across the whole window, so every name in the table
    // has to match a control made in the build steps.
    auto w = [this](const char *name) { return control(this, QLatin1String(name)); };
    struct Decl {
        const char *name;
        FieldRules (*rules)(int, QWidget *);
        int limit;
        const char *next;
    };
    auto upper = [](int limit, QWidget *next) { return UpperField(limit, next); };
    auto plain = [](int limit, QWidget *next) { return PlainField(limit, next); };
    auto digits = [](int limit, QWidget *next) { return DigitsField(limit, next); };
    // The province rule takes no limit, so the 2 in its row is not used.
    auto province = [](int, QWidget *next) { return ProvinceField(next); };
    // Return in each field goes to the field named next in its row, and txtNote's goes back to
    // txtDitta, closing the loop. Most limits are 50; postcodes are 12, VAT numbers 11 digits, tax
    // codes 16 upper-case characters, number 30, date 20 and the note 250.
    const Decl decls[] = {
        {"txtDitta", plain, 50, "txtViaDitta"},          {"txtViaDitta", plain, 50, "txtCapDitta"},
        {"txtCapDitta", plain, 12, "txtCittaDitta"},     {"txtCittaDitta", plain, 50, "txtProvDitta"},
        {"txtProvDitta", province, 2, "txtIvaDitta"},    {"txtIvaDitta", digits, 11, "txtCodFiscDitta"},
        {"txtCodFiscDitta", upper, 16, "txtLibero01"},   {"txtLibero01", plain, 50, "txtLibero02"},
        {"txtLibero02", plain, 50, "txtCliente"},        {"txtCliente", plain, 50, "txtViaCliente"},
        {"txtViaCliente", plain, 50, "txtCapCliente"},   {"txtCapCliente", plain, 12, "txtCittaCliente"},
        {"txtCittaCliente", plain, 50, "txtProvCliente"}, {"txtProvCliente", province, 2, "txtIvaCliente"},
        {"txtIvaCliente", digits, 11, "txtCodFiscCliente"}, {"txtCodFiscCliente", upper, 16, "txtRiferimenti"},
        {"txtRiferimenti", plain, 50, "txtNumFatt"},     {"txtNumFatt", plain, 30, "txtData"},
        {"txtData", plain, 20, "txtPagamento"},          {"txtPagamento", plain, 50, "txtBanca"},
        {"txtBanca", plain, 50, "txtIban"},              {"txtIban", upper, 50, "txtNote"},
        {"txtNote", plain, 250, "txtDitta"},
    };
    for (const Decl &d : decls)
        DeclareField(w(d.name), d.rules(d.limit, w(d.next)));

    // The rate's Return target is txtNote, passed as the last argument like the other rules.
    FieldRules vat = DecimalField(10, QString(), txtNote);
    vat.keyDown = KeyDownRule::DocVatRate;
    // The five total labels go into blanks, and every row receives the same list through
    // DeclareDocumentRow.
    for (const char *t : {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"})
        vat.blanks.append(control<QLabel>(this, QLatin1String(t)));
    DeclareField(txtPercIva, vat);

    for (const DocumentRowControls &r : m_rows)
        DeclareDocumentRow(r, vat.blanks);
}

void DocumentEditor::buildTabOrder() {
    // Tab runs through the header in reading order, and cmdDatiComputer falls between the
    // references and the number; the Return chain goes straight from txtRiferimenti to txtNumFatt
    // instead.
    QStringList order{"txtAnno", "btnApri"};
    order << "txtDitta" << "txtViaDitta" << "txtCapDitta" << "txtCittaDitta" << "txtProvDitta" << "txtIvaDitta"
          << "txtCodFiscDitta" << "txtLibero01" << "txtLibero02" << "txtCliente" << "txtViaCliente"
          << "txtCapCliente" << "txtCittaCliente" << "txtProvCliente" << "txtIvaCliente" << "txtCodFiscCliente"
          << "txtRiferimenti" << "cmdDatiComputer" << "txtNumFatt" << "txtData" << "txtPagamento" << "txtBanca"
          << "txtIban";
    QList<QWidget *> chain;
    for (const QString &n : order)
        chain << control(this, n);
    // Page 1 before the VAT rate, the totals button, the note and the flag; pages 2 to 6 after.
    auto rows = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            const DocumentRowControls &r = m_rows[i];
            chain << r.txtQuant << r.txtCodice << r.txtDesc << r.txtPrezzo << r.txtPercSconto << r.chkEs;
        }
    };
    // Rows 1 to 5 come before the totals and the remaining rows after them, so Tab from page 1's
    // last row reaches the VAT rate.
    rows(0, kRowsPerPage);
    chain << txtPercIva << cmdCalcola << txtNote << chkSaldata;
    rows(kRowsPerPage, kDocumentRows);
    // setTabOrder(a, b) puts b right after a, and chaining every pair makes the list one sequence.
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// ---------------------------------------------------------------- show and close

void DocumentEditor::formShow() {
    // Every show starts again at the year panel, with the current year and a cleared document,
    // whatever was open before.
    setWindowTitle(m_kind.caption);
    panContainer->hide();
    panAvvio->show();
    txtAnno->setText(QString::number(services().today().year()).rightJustified(4, QLatin1Char('0')));
    txtAnno->setFocus(Qt::OtherFocusReason);
    // The company block is loaded here; clearDocument does not touch the company fields, so they
    // keep what was loaded.
    LoadCompanyBlock(this, CompanyBlockKind::Document);
    clearDocument();
}

void DocumentEditor::formClose() {
    // The company block is stored on close, so LoadCompanyBlock restores it on the next show.
    ReturnToLauncher(this, [this] { StoreCompanyBlock(this, CompanyBlockKind::Document); });
}

// ---------------------------------------------------------------- year and new document

void DocumentEditor::btnApriClick() {
    // When OpenYearArchive returns no year, nothing changes and the year panel stays.
    const std::optional<QString> year = OpenYearArchive(this, m_kind.extension);
    if (!year)
        return;
    setWindowTitle(m_kind.yearCaption + Trim(*year));
    panAvvio->hide();
    panContainer->show();
    // Cleared after the main panel is shown, so that clearDocument moves the focus to txtCliente.
    clearDocument();
}

void DocumentEditor::clearDocument() {
    // Callers may get here before the window was ever built; building first keeps every control
    // used below valid.
    ensureBuilt();
    // Only the customer, number, date, references, note and computer labels are emptied; the
    // company block, free fields, payment, bank, IBAN and VAT rate keep their texts.
    for (const char *name : {"txtNumFatt", "txtData", "txtCliente", "txtViaCliente", "txtCapCliente",
                             "txtCittaCliente", "txtProvCliente", "txtIvaCliente", "txtCodFiscCliente",
                             "txtRiferimenti", "txtNote", "memCodice", "memMarca", "memOS", "memProcessore",
                             "memRAM", "memDisco"})
        SetControlText(this, QLatin1String(name), QString());
    for (const DocumentRowControls &r : m_rows)
        for (QWidget *w : {static_cast<QWidget *>(r.txtQuant), static_cast<QWidget *>(r.txtCodice),
                           static_cast<QWidget *>(r.txtDesc), static_cast<QWidget *>(r.txtPrezzo),
                           static_cast<QWidget *>(r.txtPercSconto), static_cast<QWidget *>(r.txtImporto)})
            SetControlText(w, QString());
    for (const DocumentRowControls &r : m_rows)
        r.chkEs->setChecked(false);
    // The totals are emptied, not set back to "0,00".
    for (const char *name : {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"})
        SetControlText(this, QLatin1String(name), QString());
    showPage(1);
    chkSaldata->setChecked(false);
    lblPosizione->clear();
    // Forgets the number proposed by the last Nuovo.
    m_card->forgetProposal();
    // On the year panel the focus stays in the year.
    if (panContainer->isVisible())
        txtCliente->setFocus(Qt::OtherFocusReason);
}

void DocumentEditor::cmdNuovoClick() {
    // The numbering start and calendar-year option are read again from the kind's settings section
    // on each Nuovo, and an empty start becomes 1.
    lblInizio->setText(SettingsRead(m_kind.numberingSection, ini::Inizio));
    lblSolare->setText(SettingsRead(m_kind.numberingSection, ini::AnnoSolare));
    if (Trim(lblInizio->text()).isEmpty())
        lblInizio->setText(QStringLiteral("1"));
    int count = 0;
    // The archive is opened only to count its records and is then closed; an exception here
    // reports an access failure and leaves the form untouched.
    try {
        ArchiveFile file(Trim(lblFile->text()), kDocumentRecordSize);
        count = file.count();
        file.close();
    } catch (const std::exception &) {
        services().message(MsgKind::Error, msg::AccessFailure, this);
        return;
    }
    clearDocument();
    // numberFor keeps copies of the start and the option, so the card engine can turn a different
    // stored count into a new proposal; kRenumbered is the message for that case.
    auto numberFor = [start = lblInizio->text(), option = lblSolare->text()](int stored) {
        return ProposedDocumentNumber(start, stored, option, services().today());
    };
    const std::optional<QString> number = numberFor(count);
    // No number is also reported as an access failure, but by this point the form has already been
    // cleared.
    if (!number) {
        services().message(MsgKind::Error, msg::AccessFailure, this);
        return;
    }
    txtNumFatt->setText(*number);
    // The proposal is recorded with the count it was made from and the field that shows it.
    m_card->proposeNumber({QStringLiteral("txtNumFatt"), count, *number, numberFor, kRenumbered});
    txtData->setText(DateToText(services().today()));
    txtCliente->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- save and totals

DocumentTotalsTexts DocumentEditor::totalsTexts() const {
    DocumentTotalsTexts t;
    // Entry i of the texts matches m_rows[i], which is row i + 1 on screen.
    for (int i = 0; i < kDocumentRows; ++i) {
        const DocumentRowControls &r = m_rows[i];
        t.rows[i] = {r.txtQuant->text(), r.txtPrezzo->text(), r.txtPercSconto->text(), r.txtImporto->text(),
                     r.chkEs->isChecked()};
    }
    // The total labels are read through ControlText, which takes a non-const window; nothing is
    // changed here.
    auto *self = const_cast<DocumentEditor *>(this);
    t.vatRate = txtPercIva->text();
    t.taxable = ControlText(self, QStringLiteral("txtTotImponibile"));
    t.vat = ControlText(self, QStringLiteral("txtTotImposta"));
    t.withVat = ControlText(self, QStringLiteral("txtTotIva"));
    t.exempt = ControlText(self, QStringLiteral("txtTotEsente"));
    t.total = ControlText(self, QStringLiteral("txtTotFattura"));
    return t;
}

void DocumentEditor::setTotalsTexts(const DocumentTotalsTexts &t) {
    for (int i = 0; i < kDocumentRows; ++i) {
        const DocumentRowControls &r = m_rows[i];
        r.txtQuant->setText(t.rows[i].quantity);
        r.txtPrezzo->setText(t.rows[i].price);
        if (r.txtPercSconto->text() != t.rows[i].discount) // the totals never change it; a save may cut it
            r.txtPercSconto->setText(t.rows[i].discount);
        r.txtImporto->setText(t.rows[i].amount);
    }
    txtPercIva->setText(t.vatRate);
    SetControlText(this, QStringLiteral("txtTotImponibile"), t.taxable);
    SetControlText(this, QStringLiteral("txtTotImposta"), t.vat);
    SetControlText(this, QStringLiteral("txtTotIva"), t.withVat);
    SetControlText(this, QStringLiteral("txtTotEsente"), t.exempt);
    SetControlText(this, QStringLiteral("txtTotFattura"), t.total);
}

// Recomputes from the texts on screen and writes the results back; the returned result also says
// whether every value could be used, which checkBeforeSave tests.
DocumentTotalsResult DocumentEditor::cmdCalcolaClick() {
    ensureBuilt();
    const DocumentTotalsResult result = ComputeDocumentTotals(totalsTexts());
    setTotalsTexts(result.texts);
    return result;
}

// The checks of a save, in their order; false when one refused (it has warned and focused).
bool DocumentEditor::checkBeforeSave() {
    // The totals are recomputed first, so every save stores freshly calculated amounts.
    const DocumentTotalsResult totals = cmdCalcolaClick();
    // refuse always returns false, so each check can return it directly.
    auto refuse = [this](const QString &text, const QString &focus) {
        services().message(MsgKind::Warning, text, this);
        // A focus name such as txtQuant12 ends in "12" and is found on page (12 - 1) / 5 + 1 = 3,
        // which is shown before the focus moves.
        const QString target = focus;
        // A row field lies on a page that may be hidden: show it first.
        for (int r = 1; r <= kDocumentRows; ++r)
            if (target.endsWith(two(r)) && target.startsWith(QStringLiteral("txt")) &&
                control(m_pages[(r - 1) / kRowsPerPage], target))
                showPage((r - 1) / kRowsPerPage + 1);
        FocusControl(this, target);
        return false;
    };
    // The checks run in this order: totals, customer name, number, date present, date valid; the
    // first that fails warns and stops the rest.
    if (!totals.ok())
        return refuse(TotalsFailureText(totals), TotalsFailureFocus(totals.control));
    if (Trim(txtCliente->text()).isEmpty())
        return refuse(QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o la ragione "
                                     "sociale del cliente."),
                      QStringLiteral("txtCliente"));
    if (Trim(txtNumFatt->text()).isEmpty())
        return refuse(m_kind.numberMissing, QStringLiteral("txtNumFatt"));
    if (Trim(txtData->text()).isEmpty())
        return refuse(m_kind.dateMissing, QStringLiteral("txtData"));
    if (!IsValidDate(txtData->text()))
        return refuse(QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
                                     "necessario indicare una data valida nel formato gg/mm/anno."),
                      QStringLiteral("txtData"));
    // What is stored is on screen: numbers as their fields keep them (the totals have checked
    // that each fits).
    DocumentTotalsTexts stored = totals.texts;
    FitDocumentNumbers(stored);
    setTotalsTexts(stored);
    return true;
}

void DocumentEditor::cmdSalvaClick() { card().save(); }

// Loads a record into the form and shows its number as the card position; it builds first, since
// it may be called before the editor was ever shown.
void DocumentEditor::showDocument(const Record &record, int number) {
    ensureBuilt();
    LoadDocumentIntoForm(this, record);
    lblPosizione->setText(QString::number(number));
}

void DocumentEditor::cmdPrimoClick() { card().first(); }

void DocumentEditor::cmdIndietroClick() { card().previous(); }

void DocumentEditor::cmdAvantiClick() {
    // A position that is not a number is an access failure even in an empty archive; the
    // archive is opened (created when missing) all the same. The position is left as it was.
    if (card().position() < 0) {
        card().access(MsgKind::Error, [](ArchiveFile &) { throw ArchiveAccessError(QStringLiteral("position")); });
        return;
    }
    card().next();
}

void DocumentEditor::cmdUltimoClick() { card().last(); }

// The target page is shown before the focus moves so that the field can take it, and the old
// page is hidden after, so that hiding it does not pass the focus through another field.
void DocumentEditor::turnPage(int page) {
    ensureBuilt();
    // Out-of-range pages are ignored; the arrows only ask for 1 to 6, since page 1 has no back
    // arrow and page 6 no forward arrow.
    if (page < 1 || page > kPages)
        return;
    m_pages[page - 1]->show();
    // FirstRowOfPage returns a row counted from 1, so 1 is subtracted for the index.
    m_rows[FirstRowOfPage(page) - 1].txtQuant->setFocus(Qt::OtherFocusReason);
    // showPage then hides every other page, the old one included.
    showPage(page);
}

void DocumentEditor::impMagClick(int row) {
    ensureBuilt();
    // The tag carries the kind and the row; when the article picker class cannot be opened, the
    // user sees kNotYet.
    if (!OpenDocumentSatellite(kArticlePickerClass, this, DocumentRowTag(m_kind, row)))
        services().message(MsgKind::Plain, kNotYet, this);
}

void DocumentEditor::showPage(int page) {
    ensureBuilt();
    // Exactly one page is visible afterwards for a page from 1 to 6; any other value hides them
    // all.
    for (int p = 1; p <= kPages; ++p)
        m_pages[p - 1]->setVisible(p == page);
}

// ---------------------------------------------------------------- header commands

void DocumentEditor::btnCancDittaClick() { ClearCompanyBlock(this); }

// The kind's tag goes to the search window and decides where a chosen customer is written.
void DocumentEditor::impClienteClick() { ShowTrovaClienti(this, m_kind.tag); }

void DocumentEditor::cmdDatiComputerClick() { OpenDatiComputer(this, m_kind.tag); }

void DocumentEditor::btnLogoClick() { ShowLogoWindow(this); }

void DocumentEditor::impOggiClick() { InsertToday(this); }

void DocumentEditor::cmdNumerazioneClick() { OpenNumerazione(this, m_kind.tag, m_kind.numberingCaption); }

void DocumentEditor::cmdGuidaClick() { OpenHelp(this, DocumentHelpTopic()); }

void DocumentEditor::openSatellite(const QString &windowClass) {
    // OpenDocumentSatellite reports whether the window class could be opened; if not, the user
    // sees kNotYet.
    if (!OpenDocumentSatellite(windowClass, this, m_kind.tag))
        services().message(MsgKind::Plain, kNotYet, this);
}

// ---------------------------------------------------------------- write-backs

void LoadPickedCustomer(QWidget *editor, const RecordView &customer) {
    // Any window that is not a DocumentEditor is ignored.
    auto *e = qobject_cast<DocumentEditor *>(editor);
    if (!e)
        return;
    // The editor is built before its fields are written, since a customer may be picked for it
    // before it was ever shown.
    e->ensureBuilt();
    // The kind's tag decides which set of customer fields is copied into the editor.
    ApplyCustomerFieldSet(e->kind().tag, customer, e);
}

DocumentEditor *DocumentEditorOf(DocumentKindId kind) {
    // Finds the kind's editor by its registered reference and builds it, so callers get usable
    // controls; the result is null when the registered window is not a DocumentEditor.
    auto *e = qobject_cast<DocumentEditor *>(registeredWindow(DocumentKindOf(kind).reference));
    if (e)
        e->ensureBuilt();
    return e;
}

} // namespace orb
