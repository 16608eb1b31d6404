#include "pricelist/Computer.h"

#include "common/Controls.h"
#include "common/Fields.h"
#include "common/Format.h"
#include "common/HelpTopics.h"
#include "common/Messages.h"
#include "common/WebSearch.h"
#include "platform/Artwork.h"
#include "platform/Services.h"
#include "pricelist/ComputerRecord.h"
#include "pricelist/Satellites.h"
#include "shell/AllegaCartella.h"
#include "shell/Guida.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace orb {
namespace {

// ---------------------------------------------------------------- design

const QColor kCaption(0x16, 0x3A, 0x78);        // field captions, dark blue
const QColor kFrameTop(0xFF, 0xFF, 0xFF);
const QColor kFrameBottom(0xF1, 0xF5, 0xFA);
const QColor kFrameBorder(0xB4, 0xC2, 0xD6);
const QColor kRule(0xD5, 0xDE, 0xEA);           // line between the sections of a frame
const QColor kStatusBar(0x4A, 0x5F, 0x8E);      // slate blue

// Inside the frames a caption stands above its field; rows are one pitch apart.
constexpr int kCaptionHeight = 16, kFieldTop = 18, kFieldHeight = 24, kRowPitch = 48;
constexpr int kMargin = 10, kGap = 8, kStatusHeight = 34;
constexpr int kLeftWidth = 1048;                 // the framed fields
constexpr int kRightX = kMargin + kLeftWidth + kMargin, kRightWidth = 170;
constexpr int kPanelWidth = kRightX + kRightWidth + kMargin;
// The large frame: an icon column, then twelve grid columns of fields; three sections
// starting at rows 0, 4 and 7, with a rule between them.
constexpr int kGridX = 92, kGridWidth = kLeftWidth - kGridX - 16, kGridGap = 12;
constexpr int kSectionFirstRow[] = {0, 4, 7};
constexpr int kSectionGap = 12;
constexpr int kRows = 9;

constexpr int sectionOf(int row) { return row >= kSectionFirstRow[2] ? 2 : row >= kSectionFirstRow[1] ? 1 : 0; }
constexpr int rowTop(int row) { return 10 + sectionOf(row) * kSectionGap + row * kRowPitch; }

constexpr int kBigHeight = rowTop(kRows - 1) + kFieldTop + kFieldHeight + 12;
constexpr int kRowFrameHeight = 10 + kFieldTop + kFieldHeight + 12; // the frames of one row
constexpr int kPeriTop = kMargin + kBigHeight + kGap;
constexpr int kNoteTop = kPeriTop + kRowFrameHeight + kGap;
constexpr int kLeftBottom = kNoteTop + kRowFrameHeight;
constexpr int kStatusTop = kLeftBottom + kGap;
constexpr int kPanelHeight = kStatusTop + kStatusHeight + kMargin;

const QStringList kTipologie{"Desktop", "Portatile", "Netbook", "Tablet", "Palmare", "Smartphone", "Console"};

// A field of the large frame: its row and its first column and span of the twelve.
struct GridField {
    const char *name;
    const char *caption;
    int row, column, span;
    Qt::Alignment align = Qt::AlignLeft;
};

const GridField kGrid[] = {
    {"txtTipologia", "Tipologia computer:", 0, 0, 5},
    {"txtCodice", "Codice articolo:", 0, 5, 4},
    {"txtPrezzo", "Prezzo:", 0, 9, 3, Qt::AlignRight},
    {"txtMarca", "Marca:", 1, 0, 5},
    {"txtModello", "Modello:", 1, 5, 4},
    {"txtAnno", "Anno produzione:", 1, 9, 3},
    {"txtOS", "Sistema operativo:", 2, 0, 5},
    {"txtSoftware", "Software preinstallati:", 2, 5, 7},
    {"txtProcessore", "Processore:", 3, 0, 3},
    {"txtRAM", "RAM:", 3, 3, 3},
    {"txtDisco", "Disco rigido:", 3, 6, 3},
    {"txtMadre", "Scheda madre:", 3, 9, 3},
    {"txtLettori", "Lettori multimediali / Masterizzatori:", 4, 0, 5},
    {"txtAudio", "Scheda audio:", 4, 5, 4},
    {"txtVideo", "Scheda video:", 4, 9, 3},
    {"txtRete", "Scheda di rete:", 5, 0, 5},
    {"txtModem", "Modem / Router:", 5, 5, 4},
    {"txtAlimentatore", "Alimentatore:", 5, 9, 3},
    {"txtMemoria", "Schede di memoria:", 6, 0, 5},
    {"txtSchede", "Altre schede:", 6, 5, 7},
    {"txtUSB", "N. porte USB:", 7, 0, 3, Qt::AlignHCenter},
    {"txtHDMI", "N. porte HDMI:", 7, 3, 3, Qt::AlignHCenter},
    {"txtFireWire", "N. porte FireWire:", 7, 6, 3, Qt::AlignHCenter},
    {"txtThunderbolt", "N. porte Thunderbolt:", 7, 9, 3, Qt::AlignHCenter},
    {"txtPorte", "Altre porte di comunicazione:", 8, 0, 5},
    {"txtAccessori", "Accessori:", 8, 5, 7},
};

struct Command {
    const char *name;
    IconKind icon;
    const char *caption;
    const char *hint;
    void (TfrmComputer::*click)();
};

const Command kCommands[] = {
    {"cmdNuovo", IconKind::New, "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda.",
     &TfrmComputer::cmdNuovoClick},
    {"cmdDuplica", IconKind::Duplicate, "Duplica",
     "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.",
     &TfrmComputer::cmdDuplicaClick},
    {"cmdAllega", IconKind::Attach, "Allega file", "Allega file alla scheda corrente.", &TfrmComputer::cmdAllegaClick},
    {"cmdSalva", IconKind::Save, "Salva", "Salva la scheda corrente in archivio.", &TfrmComputer::cmdSalvaClick},
    {"cmdTrova", IconKind::Find, "Trova", "Trova una scheda in archivio.", &TfrmComputer::cmdTrovaClick},
    {"cmdStampa", IconKind::Print, "Stampa", "Stampa la scheda corrente.", &TfrmComputer::cmdStampaClick},
    {"cmdEsporta", IconKind::Export, "Esporta archivio",
     "Esporta le schede in archivio in un file di Microsoft Excel.", &TfrmComputer::cmdEsportaClick},
    {"cmdDisponibili", IconKind::ListAvailable, "Disponibili ora",
     "Visualizza il riepilogo dei computer disponibili subito.", &TfrmComputer::cmdDisponibiliClick},
    {"cmdIndisponibili", IconKind::ListOrder, "Da ordinare",
     "Visualizza il riepilogo dei computer disponibili su ordinazione.", &TfrmComputer::cmdIndisponibiliClick},
    {"cmdWeb", IconKind::Web, "Cerca sul Web",
     "Cerca sul Web, tramite Google, informazioni relative alla marca e modello del computer corrente.",
     &TfrmComputer::cmdWebClick},
    {"cmdGuida", IconKind::Help, "Guida", "Visualizza la pagina della guida sensibile al contesto.",
     &TfrmComputer::cmdGuidaClick},
    {"cmdEsci", IconKind::Exit, "Esci", "Esci da questa schermata di lavoro.", &TfrmComputer::cmdEsciClick},
};

struct NavCommand {
    const char *name;
    NavArrow arrow;
    const char *hint;
    void (TfrmComputer::*click)();
};

const NavCommand kNavigation[] = {
    {"cmdPrimo", NavArrow::First, "Visualizza la prima scheda in archivio.", &TfrmComputer::cmdPrimoClick},
    {"cmdIndietro", NavArrow::Previous, "Visualizza la scheda precedente in archivio.",
     &TfrmComputer::cmdIndietroClick},
    {"cmdAvanti", NavArrow::Next, "Visualizza la scheda successiva in archivio.", &TfrmComputer::cmdAvantiClick},
    {"cmdUltimo", NavArrow::Last, "Visualizza l'ultima scheda in archivio.", &TfrmComputer::cmdUltimoClick},
};

const QString kHintDisponibile =
    QStringLiteral("Spunta questa casella per annotare che il computer è disponibile subito.");

const QString kWebNeedsBrand = QStringLiteral(
    "Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il campo relativo alla marca del "
    "computer.");
const QString kWebNeedsModel = QStringLiteral(
    "Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il campo relativo al modello del "
    "computer.");

// A command picture that lights up under the pointer and darkens while held down.
Shape *frame(FormBuilder &b, const QString &name, QRect r) {
    return b.gradient(name, r, kFrameTop, kFrameBottom, kFrameBorder);
}

// An icon on its white square.
void sectionIcon(FormBuilder &b, const QString &back, const QString &name, QRect square, IconKind icon) {
    b.shape(back, square, Qt::white, kRule);
    const int inset = square.width() / 10;
    b.picture(name, square.adjusted(inset, inset, -inset, -inset), IconArt(icon), false);
}

// The caption of a field, above it.
void caption(FormBuilder &b, const QString &field, const QString &text, QRect r) {
    b.label(QStringLiteral("lbl") + field.mid(3), QRect(r.x(), r.y() - kFieldTop, r.width(), kCaptionHeight), text,
            Verdana(12), kCaption);
}

QLineEdit *captionedEdit(FormBuilder &b, const QString &name, const QString &text, QRect r,
                         Qt::Alignment align = Qt::AlignLeft) {
    caption(b, name, text, r);
    QLineEdit *e = b.edit(name, r);
    e->setAlignment(align | Qt::AlignVCenter);
    return e;
}

QRect gridRect(int row, int column, int span) {
    const double col = (kGridWidth - 11.0 * kGridGap) / 12.0;
    const int left = kGridX + int(column * (col + kGridGap) + 0.5);
    const int right = kGridX + int((column + span) * (col + kGridGap) - kGridGap + 0.5);
    return QRect(left, rowTop(row) + kFieldTop, right - left, kFieldHeight);
}

} // namespace

// ---------------------------------------------------------------- window

TfrmComputer::TfrmComputer() : MainWindow(QStringLiteral("frmComputer"), QStringLiteral(" Orbisan - Listino Computer")) {
    FormatSetup();
    FormBuilder b(this);
    CentredPanel *panel = b.centredPanel(QStringLiteral("panSfondo"), QSize(kPanelWidth, kPanelHeight));
    setBackground(QColor(0xE4, 0xE6, 0xEA), Qt::white);

    buildFields(panel);
    buildCommands(panel);
    buildStatusBar(panel);
    declareFields();
    declareHints();

    CardConfig c;
    c.window = this;
    c.path = [] { return programFile(QString::fromLatin1(kComputerFile)); };
    c.layout = &ComputerLayout();
    c.load = [this](const Record &r) { LoadComputerIntoForm(r, this); };
    c.required = {
        {QStringLiteral("txtCodice"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice articolo.")},
        {QStringLiteral("txtPrezzo"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il prezzo del computer IVA esclusa.")},
        {QStringLiteral("txtMarca"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la marca del computer.")},
        {QStringLiteral("txtModello"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il modello del computer.")},
    };
    // Every access failure of this window is an error box (CardBoxes' default).
    c.duplicateFocus = QStringLiteral("txtTipologia"); // the attachments stay with the copy
    m_card = std::make_unique<CardEngine>(std::move(c));
}

TfrmComputer::~TfrmComputer() = default;

void TfrmComputer::buildFields(QWidget *panel) {
    FormBuilder p(panel);

    // The large frame: three sections, each beside its icon.
    Shape *big = frame(p, QStringLiteral("shpScheda"), QRect(kMargin, kMargin, kLeftWidth, kBigHeight));
    FormBuilder f(big);
    const IconKind sectionIcons[] = {IconKind::Computer, IconKind::Chip, IconKind::Plug};
    for (int s = 0; s < 3; ++s) {
        const int top = rowTop(kSectionFirstRow[s]) + 4;
        const QString n = QStringLiteral("%1").arg(s + 1, 2, 10, QLatin1Char('0'));
        sectionIcon(f, QStringLiteral("shpIcona") + n, QStringLiteral("imgSezione") + n, QRect(16, top, 60, 60),
                    sectionIcons[s]);
        if (s > 0) // halfway between the last field above and the first caption below
            f.shape(QStringLiteral("shpRiga") + n,
                    QRect(12, rowTop(kSectionFirstRow[s]) - (kRowPitch - kFieldTop - kFieldHeight + kSectionGap) / 2,
                          kLeftWidth - 24, 1),
                    kRule);
    }
    for (const GridField &g : kGrid) {
        const QString name = QLatin1String(g.name);
        const QRect r = gridRect(g.row, g.column, g.span);
        if (name == QLatin1String("txtTipologia")) {
            caption(f, name, QString::fromUtf8(g.caption), r);
            f.combo(name, r, kTipologie);
        } else {
            captionedEdit(f, name, QString::fromUtf8(g.caption), r, g.align);
        }
    }

    // Monitor, keyboard and mouse.
    const int rowHeight = kRowFrameHeight;
    Shape *peri = frame(p, QStringLiteral("shpPeriferiche"), QRect(kMargin, kPeriTop, kLeftWidth, rowHeight));
    FormBuilder pf(peri);
    // Keyboard and mouse line up with the model and year columns above.
    const QRect marca = gridRect(0, 0, 5), tastiera = gridRect(0, 5, 4), anno = gridRect(0, 9, 3);
    const int fieldY = 10 + kFieldTop, iconSide = 44;
    captionedEdit(pf, QStringLiteral("txtMonitor"), QStringLiteral("Monitor:"),
                  QRect(16, fieldY, marca.right() + 1 - 16, kFieldHeight));
    captionedEdit(pf, QStringLiteral("txtTastiera"), QStringLiteral("Tastiera:"),
                  QRect(tastiera.x(), fieldY, tastiera.width(), kFieldHeight));
    sectionIcon(pf, QStringLiteral("shpIcona04"), QStringLiteral("imgSezione04"),
                QRect(anno.x(), (rowHeight - iconSide) / 2, iconSide, iconSide), IconKind::Keyboard);
    const int mouseX = anno.x() + iconSide + kGridGap;
    captionedEdit(pf, QStringLiteral("txtMouse"), QStringLiteral("Mouse:"),
                  QRect(mouseX, fieldY, anno.right() + 1 - mouseX, kFieldHeight));

    // Notes, and beside them the availability box, its icon below the keyboard icon.
    const int noteTop = kNoteTop, availWidth = kLeftWidth - anno.x() + 16;
    Shape *notes = frame(p, QStringLiteral("shpNote"),
                         QRect(kMargin, noteTop, kLeftWidth - availWidth - kGap, rowHeight));
    FormBuilder nf(notes);
    captionedEdit(nf, QStringLiteral("txtNote"), QStringLiteral("Note:"),
                  QRect(16, fieldY, notes->width() - 32, kFieldHeight));
    Shape *avail = frame(p, QStringLiteral("shpDisponibile"),
                         QRect(kMargin + kLeftWidth - availWidth, noteTop, availWidth, rowHeight));
    FormBuilder af(avail);
    af.picture(QStringLiteral("imgDisponibile"), QRect(16, (rowHeight - iconSide) / 2, iconSide, iconSide),
               IconArt(IconKind::Check), false);
    af.check(QStringLiteral("chkDisponibile"), QRect(16 + iconSide + kGridGap, (rowHeight - 26) / 2, 200, 26),
             QStringLiteral("Disponibile subito"));
}

void TfrmComputer::buildCommands(QWidget *panel) {
    FormBuilder p(panel);
    const int height = kLeftBottom - kMargin;
    Shape *column = frame(p, QStringLiteral("shpComandi"), QRect(kRightX, kMargin, kRightWidth, height));
    FormBuilder c(column);
    const int x = (kRightWidth - 148) / 2;
    int y = 12;
    for (const Command &cmd : kCommands) {
        Picture *pic = c.command(QLatin1String(cmd.name), QRect(x, y, 148, 32), cmd.icon, QString::fromUtf8(cmd.caption));
        OnClick(pic, [this, click = cmd.click] { (this->*click)(); });
        y += 38;
    }
    y += 8;
    c.picture(QStringLiteral("imgDecorazione"), QRect(x, y, 148, height - y - 12), ProgramLogoArt(), false);

    FormBuilder hidden(column);
    for (const char *name : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
        hidden.hidden(QLatin1String(name));
}

void TfrmComputer::buildStatusBar(QWidget *panel) {
    FormBuilder p(panel);
    const int top = kStatusTop, navWidth = 250;
    const int barWidth = kPanelWidth - 2 * kMargin - navWidth - kGap;
    Shape *bar = p.shape(QStringLiteral("shpStato"), QRect(kMargin, top, barWidth, kStatusHeight), kStatusBar);
    FormBuilder(bar).label(QStringLiteral("panInfo"), QRect(14, 0, barWidth - 28, kStatusHeight), msg::IdleCard,
                           Tahoma(12), Qt::white);

    Shape *nav = frame(p, QStringLiteral("shpNavigazione"),
                       QRect(kPanelWidth - kMargin - navWidth, top, navWidth, kStatusHeight));
    FormBuilder n(nav);
    const int side = 26, navY = (kStatusHeight - side) / 2, posWidth = 74;
    int x = (navWidth - (4 * side + posWidth + 4 * 6)) / 2;
    for (const NavCommand &cmd : kNavigation) {
        if (QLatin1String(cmd.name) == QLatin1String("cmdAvanti")) {
            n.label(QStringLiteral("lblPosizione"), QRect(x, navY, posWidth, side), QString(), Verdana(12, true),
                    kCaption, Qt::AlignCenter);
            x += posWidth + 6;
        }
        Picture *pic = n.picture(QLatin1String(cmd.name), QRect(x, navY, side, side), {});
        const NavArrow arrow = cmd.arrow;
        pic->setStates([arrow](ArtState s) { return NavArrowArt(arrow, s); });
        OnClick(pic, [this, click = cmd.click] { (this->*click)(); });
        x += side + 6;
    }
}

void TfrmComputer::declareHints() {
    auto *hints = new HoverHints(this, control<QLabel>(this, QStringLiteral("panInfo")));
    for (const Command &cmd : kCommands)
        hints->hint(control(this, QLatin1String(cmd.name)), QString::fromUtf8(cmd.hint));
    for (const NavCommand &cmd : kNavigation)
        hints->hint(control(this, QLatin1String(cmd.name)), QString::fromUtf8(cmd.hint));
    hints->hint(control(this, QStringLiteral("chkDisponibile")), kHintDisponibile);
    // The background, the frames and the pictures on them clear the hint; captions, the
    // availability icon and the status bar leave it.
    for (const char *name : {"panSfondo", "shpScheda", "shpRiga02", "shpRiga03", "shpPeriferiche", "shpNote",
                             "shpDisponibile", "shpComandi", "shpNavigazione", "lblPosizione", "imgDecorazione",
                             "shpIcona01", "shpIcona02", "shpIcona03", "shpIcona04", "imgSezione01", "imgSezione02",
                             "imgSezione03", "imgSezione04"})
        hints->background(control(this, QLatin1String(name)));
}

void TfrmComputer::declareFields() {
    // The Return chain and the tab order follow the record, from the type to the notes and
    // round again; each field is cut to its record field's capacity.
    const RecordLayout &layout = ComputerLayout();
    QList<QWidget *> chain;
    for (const FieldDef &f : layout.fields())
        if (f.control.startsWith(QLatin1String("txt")))
            chain.append(control(this, f.control));
    for (int i = 0; i < chain.size(); ++i) {
        QWidget *field = chain[i];
        QWidget *next = chain[(i + 1) % chain.size()];
        if (field->objectName() == QLatin1String("txtPrezzo"))
            DeclareField(field, AmountField(next));
        else
            DeclareField(field, PlainField(layout.field(layout.index(field->objectName().mid(3))).capacity, next));
    }
    chain.append(control(this, QStringLiteral("chkDisponibile")));
    for (int i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain[i], chain[i + 1]);
}

void TfrmComputer::formShow() { ClearComputer(this); }

// ---------------------------------------------------------------- commands

void TfrmComputer::cmdNuovoClick() { ClearComputer(this); }
void TfrmComputer::cmdDuplicaClick() { m_card->duplicate(); }
void TfrmComputer::cmdAllegaClick() { OpenAttachmentDialog(this, QStringLiteral("computer")); }
void TfrmComputer::cmdSalvaClick() { m_card->save(); }
void TfrmComputer::cmdTrovaClick() { ShowTrovaComputer(this, QStringLiteral("computer")); }
void TfrmComputer::cmdStampaClick() { CardPrintout(this, QStringLiteral("SCHEDA COMPUTER"), ComputerCardRows(this)); }
void TfrmComputer::cmdEsportaClick() { ShowExpComputer(this); }
void TfrmComputer::cmdDisponibiliClick() { ShowDisponibili(this); }
void TfrmComputer::cmdIndisponibiliClick() { ShowDaOrdinare(this); }
void TfrmComputer::cmdGuidaClick() { ShowHelpTopic(this, ComputerHelpTopic()); }
void TfrmComputer::cmdEsciClick() { CloseCommand(this); }
void TfrmComputer::cmdPrimoClick() { m_card->first(); }
void TfrmComputer::cmdIndietroClick() { m_card->previous(); }
void TfrmComputer::cmdAvantiClick() { m_card->next(); }
void TfrmComputer::cmdUltimoClick() { m_card->last(); }

void TfrmComputer::cmdWebClick() {
    const QString brand = TrimmedText(this, QStringLiteral("txtMarca"));
    const QString model = TrimmedText(this, QStringLiteral("txtModello"));
    if (brand.isEmpty()) {
        services().message(MsgKind::Warning, kWebNeedsBrand, this);
        FocusControl(this, QStringLiteral("txtMarca"));
        return;
    }
    if (model.isEmpty()) {
        services().message(MsgKind::Warning, kWebNeedsModel, this);
        FocusControl(this, QStringLiteral("txtModello"));
        return;
    }
    OpenWebSearch(this, brand, model);
}

QList<CardRow> ComputerCardRows(QWidget *w) {
    auto t = [w](const char *name) { return TrimmedText(w, QLatin1String(name)); };
    return {
        {QStringLiteral("Tipologia computer:"), t("txtTipologia")},
        {QStringLiteral("Codice articolo:"), t("txtCodice")},
        {QStringLiteral("Prezzo:"), QStringLiteral("€ ") + t("txtPrezzo")},
        {QStringLiteral("Marca e modello:"), t("txtMarca") + QStringLiteral(" ") + t("txtModello")},
        {QStringLiteral("Anno produzione:"), t("txtAnno")},
        {QStringLiteral("Sistema operativo:"), t("txtOS")},
        {QStringLiteral("Software preinstallati:"), t("txtSoftware")},
        {QStringLiteral("Processore:"), t("txtProcessore")},
        {QStringLiteral("RAM:"), t("txtRAM")},
        {QStringLiteral("Disco rigido:"), t("txtDisco")},
        {QStringLiteral("Scheda madre:"), t("txtMadre")},
        {QStringLiteral("Lettori/Masterizzatori:"), t("txtLettori")},
        {QStringLiteral("Scheda audio:"), t("txtAudio")},
        {QStringLiteral("Scheda video:"), t("txtVideo")},
        {QStringLiteral("Scheda di rete:"), t("txtRete")},
        {QStringLiteral("Modem/Router:"), t("txtModem")},
        {QStringLiteral("Schede di memoria:"), t("txtMemoria")},
        {QStringLiteral("Accessori:"), t("txtAccessori")},
        {QStringLiteral("Note:"), t("txtNote")},
        {QStringLiteral("Disponibile subito:"),
         IsChecked(w, QStringLiteral("chkDisponibile")) ? QStringLiteral("Sì") : QStringLiteral("No")},
    };
}

} // namespace orb
