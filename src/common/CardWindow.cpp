/*
 * Builds a card editor window from a CardDesign and its field table. It sizes the panel and draws
 * a framed section per table section, with an icon and dividing rules. Each field goes on a
 * twelve-column grid with its caption above, followed by the status strip and either a command
 * column or a command bar. The constructor fills m_sectionFirstRow before any geometry, since
 * rowTop and every builder depend on it. Then it hands a CardEngine the window's load, fill and
 * prepare hooks, so the record commands act on the controls built here.
 */
#include "common/CardWindow.h"

#include "common/Controls.h"
#include "common/Fields.h"
#include "common/Messages.h"
#include "common/SharedDialogs.h"
#include "platform/Services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace orb {
namespace {

// The frame colours feed the gradient in frame(), and kRule also borders the section icon squares
// and draws the section dividers.
const QColor kCaption(0x16, 0x3A, 0x78);        // field captions, dark blue
const QColor kFrameTop(0xFF, 0xFF, 0xFF);
const QColor kFrameBottom(0xF1, 0xF5, 0xFA);
const QColor kFrameBorder(0xB4, 0xC2, 0xD6);
const QColor kRule(0xD5, 0xDE, 0xEA);           // line between the sections of a frame
const QColor kStatusBar(0x6A, 0x5A, 0xCD);      // slate blue

// Inside the frames a caption stands above its field.
constexpr int kCaptionHeight = 16, kFieldTop = 18, kFieldHeight = 24;
// Outer margin, the gap above the status strip, and the strip's height; all three enter both the
// fixed-panel height check and the computed panel size.
constexpr int kMargin = 10, kGap = 8, kStatusHeight = 34;
// Command column and button sizes; a pitch of 38 over a button height of 32 leaves 6 pixels
// between buttons.
constexpr int kCommandWidth = 170, kButtonWidth = 148, kButtonHeight = 32, kButtonPitch = 38;
// The large frame: an icon column, then twelve grid columns of fields.
constexpr int kGridX = 92, kGridGap = 12, kSectionGap = 12;

// One entry per CardAction, in enum order, since command() indexes the table with the action's
// value.
struct Standard {
    const char *name;
    IconKind icon;
    const char *caption;
    const char *hint;
};

const Standard kStandard[] = {
    {"cmdNuovo", IconKind::New, "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
    {"cmdDuplica", IconKind::Duplicate, "Duplica",
     "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
    {"cmdAllega", IconKind::Attach, "Allega file", "Allega file alla scheda corrente."},
    {"cmdSalva", IconKind::Save, "Salva", "Salva la scheda corrente in archivio."},
    {"cmdTrova", IconKind::Find, "Trova", "Trova una scheda in archivio."},
    {"cmdStampa", IconKind::Print, "Stampa", "Stampa la scheda corrente."},
    {"cmdEsporta", IconKind::Export, "Esporta archivio", "Esporta le schede in archivio in un file di Microsoft Excel."},
    {"cmdGuida", IconKind::Help, "Guida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", IconKind::Exit, "Esci", "Esci da questa schermata di lavoro."},
};

// Keeps the table as long as the enum, so kStandard[int(action)] stays in range for every action.
static_assert(std::size(kStandard) == size_t(CardAction::Exit) + 1, "one standard command per CardAction");

struct NavigationArrow {
    const char *name;
    NavArrow arrow;
    const char *hint;
    // A member-function pointer, which navigationCommands binds to this window.
    void (CardWindow::*click)();
};

const NavigationArrow kNavigation[] = {
    {"cmdPrimo", NavArrow::First, "Visualizza la prima scheda in archivio.", &CardWindow::cmdPrimoClick},
    {"cmdIndietro", NavArrow::Previous, "Visualizza la scheda precedente in archivio.", &CardWindow::cmdIndietroClick},
    {"cmdAvanti", NavArrow::Next, "Visualizza la scheda successiva in archivio.", &CardWindow::cmdAvantiClick},
    {"cmdUltimo", NavArrow::Last, "Visualizza l'ultima scheda in archivio.", &CardWindow::cmdUltimoClick},
};

// Zero-padded to two digits: 3 becomes "03" and 12 stays "12".
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

CardWindow::CardWindow(const CardDesign &design) : MainWindow(design.reference, design.caption), m_design(design) {
    if (!m_design.table)
        throw std::invalid_argument("card window without a field table");
    // A fixed panel decides the field width: its width, less both margins, less the column and its
    // margin when there is no command bar. Example: 900 wide without a bar gives 900 - 20 - 180 =
    // 700.
    if (m_design.panelSize.isValid())
        m_design.fieldsWidth =
            m_design.panelSize.width() - 2 * kMargin - (commandBar() ? 0 : kMargin + kCommandWidth);
    // The first row of each section, counted across the sections.
    int rows = 0;
    // An empty section still takes one row, so sections never overlap: row counts 3, 0 and 2 give
    // first rows 0, 3 and 4.
    for (int s = 0; s < table().sectionCount(); ++s) {
        m_sectionFirstRow.append(rows);
        rows += qMax(1, table().rowCount(s));
    }
    const int sections = m_sectionFirstRow.size();
    // The large frame's height runs to the top of the last section's last row, plus the field
    // offset, the field height and 12 pixels of padding.
    m_bigHeight = sections ? rowTop(sections - 1, table().rowCount(sections - 1) - 1) + kFieldTop + kFieldHeight + 12
                           : 0;
    if (m_design.panelSize.isValid()) {
        // With a fixed panel the frame takes all the height left above the lower area, the gap,
        // the status strip and the bottom margin. Too little room throws logic_error during
        // construction.
        const int room = m_design.panelSize.height() - fieldsTop() - m_design.lowerHeight - kGap - kStatusHeight -
                         kMargin;
        if (room < m_bigHeight)
            throw std::logic_error("the fields of " + m_design.reference.toStdString() + " do not fit the panel");
        m_bigHeight = room;
    }
    // The order matters: layoutPanel creates m_panel, m_hints and m_commands, which the later
    // builders use as parents.
    layoutPanel();
    buildSections();
    buildFields();
    buildStatusBar();
    DeclareFields(this, table());

    CardConfig c;
    c.window = this;
    c.path = [this] { return archivePath(); };
    c.layout = &table().layout();
    c.load = [this](const Record &r) { loadRecord(r); };
    c.fill = [this](Record &r) { fillRecord(r); };
    c.prepare = [this] { return prepareSave(); };
    // A design's own required list replaces the table's list; the two are not merged.
    c.required = m_design.required.isEmpty() ? table().required() : m_design.required;
    c.boxes = m_design.boxes;
    c.duplicateClears = m_design.duplicateClears;
    // Hidden fields with a control name are added to the list of controls to clear, so a
    // duplicated card does not carry them over.
    if (m_design.duplicateDropsHidden)
        for (const FieldDecl &f : table().fields())
            if (f.kind == FieldKind::Hidden && !f.control.isEmpty())
                c.duplicateClears.append(f.control);
    c.duplicateExtra = [this] { duplicateExtra(); };
    // The first control of the table's chain takes the focus after Duplicate; an empty chain
    // yields an empty name, and duplicate() then skips the focus.
    c.duplicateFocus = table().chain().value(0);
    m_card = std::make_unique<CardEngine>(std::move(c));
}

CardWindow::~CardWindow() = default;

// ---------------------------------------------------------------- geometry

int CardWindow::rowTop(int section, int row) const {
    // Example: section 2 whose first row is 5, row 1, pitch 50 gives 10 + 2 * 12 + 6 * 50 = 334.
    return 10 + section * kSectionGap + (m_sectionFirstRow.value(section) + row) * m_design.rowPitch;
}

QRect CardWindow::gridRect(int section, int row, int column, int span) const {
    const int gridWidth = m_design.fieldsWidth - kGridX - 16;
    // Twelve columns share the grid width less eleven gaps, and each edge is rounded on its own so
    // neighbouring spans meet. Example: fieldsWidth 700 gives gridWidth 592 and col = 460 / 12 ≈
    // 38.33. Column 0 with span 3 then runs from 92, 139 pixels wide.
    const double col = (gridWidth - 11.0 * kGridGap) / 12.0;
    const int left = kGridX + int(column * (col + kGridGap) + 0.5);
    const int right = kGridX + int((column + span) * (col + kGridGap) - kGridGap + 0.5);
    return QRect(left, rowTop(section, row) + kFieldTop, right - left, kFieldHeight);
}

// The large frame starts under the command bar, when there is one.
int CardWindow::fieldsTop() const { return kMargin + (commandBar() ? CommandBar::kHeight + kGap : 0); }

// The lower area sits directly under the large frame, with the same width and the design's
// lowerHeight.
QRect CardWindow::lowerArea() const {
    return QRect(kMargin, fieldsTop() + m_bigHeight, m_design.fieldsWidth, m_design.lowerHeight);
}

void CardWindow::layoutPanel() {
    const int leftBottom = fieldsTop() + m_bigHeight + m_design.lowerHeight;
    const int commandsWidth = commandBar() ? 0 : kCommandWidth + kMargin;
    // Without a fixed size the panel wraps its content: the fields, the margins, the command
    // column when there is one, and the status strip below.
    const QSize size = m_design.panelSize.isValid() ? m_design.panelSize
                                                    : QSize(kMargin + m_design.fieldsWidth + kMargin + commandsWidth,
                                                            leftBottom + kGap + kStatusHeight + kMargin);
    m_panel = FormBuilder(this).centredPanel(QStringLiteral("panContainer"), size);
    setBackground(QColor(0xE4, 0xE6, 0xEA), Qt::white);
    m_hints = new HoverHints(this, nullptr);
    m_hints->background(m_panel);
    // With a command bar the commands frame spans the top of the panel. Otherwise it is a column
    // to the right of the fields, reaching down to the lower area's bottom.
    m_commands = frame(commandBar() ? QStringLiteral("shpComandi") : QStringLiteral("panControlli"),
                       commandBar() ? QRect(kMargin, kMargin, size.width() - 2 * kMargin, CommandBar::kHeight)
                                    : QRect(kMargin + m_design.fieldsWidth + kMargin, kMargin, kCommandWidth,
                                            leftBottom - kMargin));
}

// ---------------------------------------------------------------- building

Shape *CardWindow::frame(const QString &name, QRect r, QWidget *parent) {
    Shape *s = FormBuilder(parent ? parent : m_panel).gradient(name, r, kFrameTop, kFrameBottom, kFrameBorder);
    m_hints->background(s);
    return s;
}

void CardWindow::sectionIcon(QWidget *parent, int number, QRect square, IconKind icon) {
    FormBuilder b(parent);
    m_hints->background(b.shape(QStringLiteral("shpIcona") + two(number), square, Qt::white, kRule));
    // The icon is inset by a tenth of the square on each side, so a 60-pixel square leaves 6
    // pixels.
    const int inset = square.width() / 10;
    m_hints->background(b.picture(QStringLiteral("imgSezione") + two(number),
                                  square.adjusted(inset, inset, -inset, -inset), IconArt(icon), false));
}

void CardWindow::buildSections() {
    if (m_sectionFirstRow.isEmpty())
        return;
    m_sections = frame(QStringLiteral("shpScheda"), QRect(kMargin, fieldsTop(), m_design.fieldsWidth, m_bigHeight));
    for (int s = 0; s < m_sectionFirstRow.size(); ++s) {
        const int top = rowTop(s, 0);
        sectionIcon(m_sections, s + 1, QRect(16, top + 4, 60, 60), m_design.sections.value(s, IconKind::Computer));
        if (s > 0) // halfway between the last field above and the first caption below
            m_hints->background(FormBuilder(m_sections).shape(
                QStringLiteral("shpRiga") + two(s + 1),
                QRect(12, top - (m_design.rowPitch - kFieldTop - kFieldHeight + kSectionGap) / 2,
                      m_design.fieldsWidth - 24, 1),
                kRule));
    }
}

QLabel *CardWindow::makeCaption(QWidget *parent, const FieldDecl &f, QRect field) {
    // The caption's name replaces the first three characters of the control's name with "lbl":
    // "txtNome" gives "lblNome". The caption fills the 16 pixels above the field.
    return FormBuilder(parent).label(QStringLiteral("lbl") + f.control.mid(3),
                                     QRect(field.x(), field.y() - kFieldTop, field.width(), kCaptionHeight), f.caption,
                                     Verdana(12), kCaption);
}

void CardWindow::buildFields() {
    for (const FieldDecl &f : table().fields()) {
        if (f.control.isEmpty())
            continue;
        // Hidden fields become hidden controls in the commands frame, so they hold values without
        // taking any grid space.
        if (f.kind == FieldKind::Hidden) {
            FormBuilder(m_commands).hidden(f.control);
            continue;
        }
        const bool placed = f.place.placed();
        QWidget *parent = placed ? static_cast<QWidget *>(m_sections) : m_panel;
        QRect r = placed ? gridRect(f.place.section, f.place.row, f.place.column, f.place.span) : QRect();
        if (placed)
            r.setHeight(r.height() + (f.place.rows - 1) * m_design.rowPitch);
        FormBuilder b(parent);
        QWidget *w;
        // A flag carries its caption beside the box, so no separate caption label is made for it.
        if (f.kind == FieldKind::Flag) {
            w = b.check(f.control, r, f.caption);
        } else {
            if (placed && !f.caption.isEmpty())
                makeCaption(parent, f, r);
            if (!f.items.isEmpty()) {
                w = b.combo(f.control, r, f.items);
            } else if (f.multiline) {
                w = b.memo(f.control, r);
            } else {
                QLineEdit *e = b.edit(f.control, r);
                // The field's horizontal alignment is kept, and vertical centring is always added.
                e->setAlignment(f.align | Qt::AlignVCenter);
                w = e;
            }
        }
        if (!placed)
            w->hide(); // until the editor puts it in its place
    }
}

QWidget *CardWindow::placeField(const QString &name, QWidget *parent, QRect r) {
    // The declaration supplies the caption. The control itself must already exist, built by
    // buildFields, or the call throws.
    const FieldDecl &f = table().byControl(name);
    QWidget *w = control(this, name);
    if (!w)
        throw std::invalid_argument("the window has no control " + name.toStdString());
    // Reparenting moves the control from the panel into the container the editor chose, and show()
    // undoes the hide from buildFields.
    w->setParent(parent);
    w->setGeometry(r);
    w->show();
    if (f.kind != FieldKind::Flag && !f.caption.isEmpty())
        makeCaption(parent, f, r);
    return w;
}

QList<NavCommand> CardWindow::navigationCommands() {
    QList<NavCommand> out;
    for (const NavigationArrow &a : kNavigation)
        out.append({QLatin1String(a.name), a.arrow, QString::fromUtf8(a.hint),
                    [this, click = a.click] { (this->*click)(); }});
    return out;
}

// The status strip; with the commands in a column the record arrows stand at its right.
void CardWindow::buildStatusBar() {
    FormBuilder p(m_panel);
    // Without a command bar, 250 pixels at the right are kept for the arrows, separated from the
    // strip by kGap.
    const int top = m_panel->height() - kMargin - kStatusHeight, navWidth = commandBar() ? 0 : 250;
    const int barWidth = m_panel->width() - 2 * kMargin - (commandBar() ? 0 : navWidth + kGap);
    Shape *bar = p.shape(QStringLiteral("shpStato"), QRect(kMargin, top, barWidth, kStatusHeight), kStatusBar);
    QLabel *panInfo = FormBuilder(bar).label(QStringLiteral("panInfo"), QRect(14, 0, barWidth - 28, kStatusHeight),
                                             m_design.idleText.isEmpty() ? msg::IdleCard : m_design.idleText,
                                             Tahoma(12), Qt::white);
    m_hints->setInfoLabel(panInfo);
    if (commandBar())
        return;

    Shape *nav = frame(QStringLiteral("shpNavigazione"),
                       QRect(m_panel->width() - kMargin - navWidth, top, navWidth, kStatusHeight));
    FormBuilder n(nav);
    const int side = 26, navY = (kStatusHeight - side) / 2, posWidth = 74;
    // Centres four 26-pixel arrows, the 74-pixel position label and four 6-pixel gaps in 250
    // pixels: x starts at (250 - 202) / 2 = 24.
    int x = (navWidth - (4 * side + posWidth + 4 * 6)) / 2;
    for (const NavCommand &cmd : navigationCommands()) {
        // The position label is inserted just before Next, so it stands between Previous and Next.
        if (cmd.arrow == NavArrow::Next) {
            m_hints->background(n.label(QStringLiteral("lblPosizione"), QRect(x, navY, posWidth, side), QString(),
                                        Verdana(12, true), kCaption, Qt::AlignCenter));
            x += posWidth + 6;
        }
        Picture *pic = n.picture(cmd.name, QRect(x, navY, side, side), {});
        // Each arrow's art is drawn per state from its NavArrow, captured by value.
        pic->setStates([arrow = cmd.arrow](ArtState s) { return NavArrowArt(arrow, s); });
        OnClick(pic, cmd.handler);
        m_hints->hint(pic, cmd.hint);
        x += side + 6;
    }
}

CardCommand CardWindow::command(CardAction action, std::function<void()> handler, const QString &name) {
    const Standard &s = kStandard[int(action)];
    // A handler given by the editor is kept; only a missing one is replaced by the window's own
    // click method.
    if (!handler) {
        switch (action) {
        case CardAction::New: handler = [this] { cmdNuovoClick(); }; break;
        case CardAction::Duplicate: handler = [this] { cmdDuplicaClick(); }; break;
        case CardAction::Attach: handler = [this] { cmdAllegaClick(); }; break;
        case CardAction::Save: handler = [this] { cmdSalvaClick(); }; break;
        case CardAction::Print: handler = [this] { cmdStampaClick(); }; break;
        case CardAction::Help: handler = [this] { cmdGuidaClick(); }; break;
        case CardAction::Exit: handler = [this] { cmdEsciClick(); }; break;
        case CardAction::Find:
        case CardAction::Export: break; // the editor's own windows
        }
    }
    // A name passed in overrides the table's control name; the icon, caption and hint always come
    // from kStandard.
    return {name.isEmpty() ? QLatin1String(s.name) : name, s.icon, QString::fromUtf8(s.caption),
            QString::fromUtf8(s.hint), std::move(handler)};
}

CardCommand CardWindow::navigation() {
    // A placeholder with no name or handler; only its navigation flag matters, marking where the
    // record strip goes.
    CardCommand c{{}, IconKind::New, {}, {}, {}};
    c.navigation = true;
    return c;
}

void CardWindow::setCommands(const QList<CardCommand> &commands) {
    // With a command bar, placement goes to placeCommandBar; the vertical column below is used
    // otherwise.
    if (commandBar()) {
        placeCommandBar(commands);
        return;
    }
    FormBuilder c(m_commands);
    const int x = (kCommandWidth - kButtonWidth) / 2;
    int y = 12;
    for (const CardCommand &cmd : commands) {
        if (cmd.navigation)
            continue; // the column leaves the arrows in the status strip
        Picture *pic = c.command(cmd.name, QRect(x, y, kButtonWidth, kButtonHeight), cmd.icon, cmd.caption);
        OnClick(pic, cmd.handler);
        m_hints->hint(pic, cmd.hint);
        y += kButtonPitch;
    }
    // The rest of the column below the last button, less 12 pixels at the bottom, holds the logo
    // picture.
    y += 8;
    m_hints->background(c.picture(QStringLiteral("imgDecorazione"),
                                  QRect(x, y, kButtonWidth, m_commands->height() - y - 12), ProgramLogoArt(), false));
}

// Left to right with equal gaps, the record strip where the editor put it.
void CardWindow::placeCommandBar(QList<CardCommand> commands) {
    // When the editor has not placed the record strip, it goes at the end of the bar.
    if (std::none_of(commands.cbegin(), commands.cend(), [](const CardCommand &c) { return c.navigation; }))
        commands.append(navigation());
    CommandBar(m_commands, m_hints, kCaption).spread(commands, navigationCommands());
}

// ---------------------------------------------------------------- handlers and hooks

QString CardWindow::archivePath() const { return programFile(m_design.archive); }

// Empties every field and the position label, so the next save appends a new card, then focuses
// the first control of the chain.
void CardWindow::clearCard() {
    ClearFields(this, table());
    SetControlText(this, m_card->config().positionLabel, QString());
    FocusControl(this, table().chain().value(0));
}

void CardWindow::loadRecord(const Record &record) { LoadRecordIntoControls(record, this); }

void CardWindow::fillRecord(Record &record) { FillRecordFromControls(record, this); }

QList<CardRow> CardWindow::cardRows() {
    return CardRows(table(), m_design.printed, [this](const FieldDecl &f) { return FieldValue(this, f); });
}

void CardWindow::cmdAllegaClick() { OpenAttachments(this, m_design.tag); }

// The rows are read from the controls at the moment of printing, so unsaved edits are printed as
// shown.
void CardWindow::cmdStampaClick() { CardPrintout(this, m_design.printTitle, cardRows()); }

void CardWindow::cmdGuidaClick() {
    // An editor without a help reference does nothing on Help.
    if (m_design.help)
        OpenHelp(this, *m_design.help);
}

} // namespace orb
