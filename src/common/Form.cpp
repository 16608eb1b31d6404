/*
 * Builds the program's windows and their shared conventions. FormBuilder makes each control as a
 * named child of m_c: it sets the geometry, shows it, gives it a screen font, and adds key or
 * wheel filters. Picture, Shape and CentredPanel are small painted widgets. MainWindow,
 * FormDialog, FixedDialog and MaximisedDialog turn show, hide and close into formShow and
 * formClose calls. Every handler runs through Guarded, so an exception is shown instead of leaving
 * the event loop. HandOver and ReturnToLauncher switch between windows. HoverHints watches mouse
 * moves and writes the hint of the control under the pointer into one label.
 */
#include "common/Form.h"

#include "common/Registry.h"
#include "platform/IniFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QWindow>
#include <exception>
#include <optional>

#include "platform/Application.h"

namespace orb {
namespace {

// An invalid top colour paints nothing, so the widget's own background stays; an invalid bottom
// gives a flat fill of the top colour down the full height.
void paintBackground(QWidget *w, const QColor &top, const QColor &bottom) {
    if (!top.isValid())
        return;
    QPainter p(w);
    QLinearGradient g(0, 0, 0, w->height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom.isValid() ? bottom : top);
    p.fillRect(w->rect(), g);
}

// A click (left button) on a control that has no signal of its own, or any mouse button
// going down on a control.
class MouseHandler : public QObject {
public:
    // Parented to the control, so it is deleted with it; each instance serves one handler on one
    // control.
    MouseHandler(QWidget *control, bool onPress, std::function<void()> handler)
        : QObject(control), m_onPress(onPress), m_handler(std::move(handler)) {
        control->installEventFilter(this);
    }
protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::MouseButtonPress) {
            auto *m = static_cast<QMouseEvent *>(e);
            // Press mode fires on any button at once. Click mode only records a left press and
            // waits for the release, so a press that is dragged off the control and released
            // outside runs nothing.
            if (m_onPress)
                Guarded(m_handler);
            else if (m->button() == Qt::LeftButton)
                m_down = true;
        } else if (e->type() == QEvent::MouseButtonRelease) {
            auto *m = static_cast<QMouseEvent *>(e);
            if (m->button() == Qt::LeftButton && m_down) {
                m_down = false;
                auto *w = static_cast<QWidget *>(o);
                // The release position is in the control's own coordinates, because the filter is
                // installed only on that control.
                if (!m_onPress && w->rect().contains(m->position().toPoint()))
                    Guarded(m_handler);
            }
        }
        // Never consumes the event, so the control still reacts to the mouse as usual.
        return false;
    }
private:
    bool m_onPress;
    bool m_down = false;
    std::function<void()> m_handler;
};

// Return and Enter on a focused button or check box click it, as Space does.
class ReturnClicks : public QObject {
public:
    explicit ReturnClicks(QAbstractButton *b) : QObject(b), m_button(b) { b->installEventFilter(this); }
protected:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // Return is consumed even on a disabled button, so it never reaches the window behind it.
        if (m_button->isEnabled())
            m_button->click();
        return true;
    }
private:
    QAbstractButton *m_button;
};

// A wheel turned over a combo that is not being edited goes to what lies behind it: it
// neither enters the combo nor swaps its text for a list item.
class WheelWhenFocused : public QObject {
public:
    explicit WheelWhenFocused(QComboBox *c) : QObject(c) {
        // Turning the focus policy down to StrongFocus keeps a wheel turn from entering the combo.
        c->setFocusPolicy(Qt::StrongFocus);
        c->installEventFilter(this);
    }
protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() != QEvent::Wheel || static_cast<QWidget *>(o)->hasFocus())
            return false;
        // Returning true keeps the combo from seeing the wheel. Ignoring the event lets the
        // application pass it on to the parents, so a scrolling area behind still scrolls.
        e->ignore();
        return true;
    }
};

// A designed control has a name; the inner parts of Qt's composite widgets have none (or a
// "qt_" one).
bool isNamedControl(const QWidget *w) {
    const QString n = w->objectName();
    // Both conditions are needed: an empty name and a "qt_" name each mark an inner part of a
    // composite widget.
    return !n.isEmpty() && !n.startsWith(QLatin1String("qt_"));
}

} // namespace

// ---------------------------------------------------------------- fonts, guard, handlers

QFont ScreenFont(const FontStyle &style) { return qfontFor(style, 96); }

FontStyle Verdana(double size, bool bold) {
    FontStyle f;
    f.family = QStringLiteral("Verdana");
    f.size = size;
    f.bold = bold;
    return f;
}

FontStyle Tahoma(double size, bool bold) {
    // Built on Verdana so that size and boldness are set in one place.
    FontStyle f = Verdana(size, bold);
    f.family = QStringLiteral("Tahoma");
    return f;
}

// An empty function does nothing. An exception of any type stops here and is passed to
// ShowException, so it never unwinds through Qt's event dispatch.
void Guarded(const std::function<void()> &handler) {
    try {
        if (handler)
            handler();
    } catch (...) {
        ShowException(std::current_exception());
    }
}

// Buttons use clicked, so keyboard activation counts too. Pictures use their own clicked signal.
// Any other widget gets a left-click MouseHandler, and a null control is ignored.
void OnClick(QWidget *control, std::function<void()> handler) {
    if (auto *b = qobject_cast<QAbstractButton *>(control))
        OnEvent(b, &QAbstractButton::clicked, std::move(handler));
    else if (auto *p = qobject_cast<Picture *>(control))
        OnEvent(p, &Picture::clicked, std::move(handler));
    else if (control)
        new MouseHandler(control, false, std::move(handler));
}

void OnPress(QWidget *control, std::function<void()> handler) {
    // The mouse only: a button pressed from the keyboard goes down too, and that is no mouse-down.
    if (control)
        new MouseHandler(control, true, std::move(handler));
}

// ---------------------------------------------------------------- Picture, Shape, CentredPanel

Picture::Picture(QWidget *parent, Artwork art, bool clickable)
    : QWidget(parent), m_art(std::move(art)), m_clickable(clickable) {
    // Pictures never take focus, so Tab and Return chains pass over them.
    setFocusPolicy(Qt::NoFocus);
    if (clickable)
        setCursor(Qt::PointingHandCursor);
}

void Picture::setArtwork(Artwork art) {
    m_art = std::move(art);
    update();
}

void Picture::setStates(std::function<Artwork(ArtState)> art) {
    m_states = std::move(art);
    // Shows the Normal state at once, replacing any fixed artwork given at construction.
    showState(ArtState::Normal);
}

void Picture::showState(ArtState state) {
    // Without a state function the fixed artwork stays whatever the state.
    if (m_states)
        setArtwork(m_states(state));
}

// A pointer coming back while the left button is still held shows Pressed again, as a real button
// does.
void Picture::enterEvent(QEnterEvent *) { showState(m_down ? ArtState::Pressed : ArtState::Hover); }

void Picture::leaveEvent(QEvent *) { showState(ArtState::Normal); }

void Picture::paintEvent(QPaintEvent *) {
    if (!m_art)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    m_art(p, QRectF(rect()));
}

void Picture::mousePressEvent(QMouseEvent *e) {
    if (e->button() != Qt::LeftButton) {
        // Other buttons are ignored so they propagate to the parent.
        e->ignore();
        return;
    }
    m_down = true;
    showState(ArtState::Pressed);
    emit pressed();
}

void Picture::mouseReleaseEvent(QMouseEvent *e) {
    if (e->button() != Qt::LeftButton || !m_down) {
        e->ignore();
        return;
    }
    m_down = false;
    // released is emitted for every left release that followed a press. clicked is emitted only
    // when the release falls inside the picture, so dragging off cancels the click.
    showState(underMouse() ? ArtState::Hover : ArtState::Normal);
    emit released();
    if (rect().contains(e->position().toPoint()))
        emit clicked();
}

Shape::Shape(QWidget *parent, QColor top, QColor bottom, QColor border)
    : QWidget(parent), m_top(top), m_bottom(bottom), m_border(border) {}

void Shape::setFill(QColor top, QColor bottom) {
    m_top = top;
    m_bottom = bottom;
    update();
}

void Shape::paintEvent(QPaintEvent *) {
    paintBackground(this, m_top, m_bottom);
    if (m_border.isValid()) {
        QPainter p(this);
        p.setPen(m_border);
        // The rectangle is shrunk by one pixel because a one-pixel pen draws one pixel past the
        // right and bottom edges of the given rectangle.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

CentredPanel::CentredPanel(QWidget *parent, QSize size) : QWidget(parent) {
    resize(size);
    // Watching the parent keeps the panel centred whenever the parent is resized or shown.
    if (parent)
        parent->installEventFilter(this);
    recentre();
}

bool CentredPanel::eventFilter(QObject *o, QEvent *e) {
    if (o == parentWidget() && (e->type() == QEvent::Resize || e->type() == QEvent::Show))
        recentre();
    return false;
}

void CentredPanel::recentre() {
    if (QWidget *p = parentWidget())
        move((p->width() - width()) / 2, (p->height() - height()) / 2);
}

// ---------------------------------------------------------------- FormBuilder

template <class W>
W *FormBuilder::place(W *w, const QString &name, QRect r) {
    w->setObjectName(name);
    w->setGeometry(r);
    // Children created after their parent is already visible stay hidden until shown, so each
    // placed control is shown here.
    w->show();
    return w;
}

QLineEdit *FormBuilder::edit(const QString &name, QRect r, const QString &text, const FontStyle &font) {
    auto *e = place(new QLineEdit(m_c), name, r);
    e->setFont(ScreenFont(font));
    e->setText(text);
    // Puts the cursor at the start, so a long initial text shows its beginning rather than its
    // end.
    e->setCursorPosition(0);
    return e;
}

QLineEdit *FormBuilder::password(const QString &name, QRect r, const FontStyle &font) {
    QLineEdit *e = edit(name, r, {}, font);
    e->setEchoMode(QLineEdit::Password);
    return e;
}

QPlainTextEdit *FormBuilder::memo(const QString &name, QRect r, const QString &text, const FontStyle &font) {
    auto *m = place(new QPlainTextEdit(m_c), name, r);
    m->setFont(ScreenFont(font));
    // Tab moves to the next control instead of typing a tab character.
    m->setTabChangesFocus(true);
    m->setPlainText(text);
    return m;
}

QLabel *FormBuilder::label(const QString &name, QPoint pos, const QString &text, const FontStyle &font,
                           QColor color) {
    QLabel *l = label(name, QRect(pos, QSize(1, 1)), text, font, color);
    // The 1x1 geometry is only a start; adjustSize then fits the label to its text and font at the
    // given position.
    l->adjustSize();
    return l;
}

QLabel *FormBuilder::label(const QString &name, QRect r, const QString &text, const FontStyle &font, QColor color,
                           Qt::Alignment align) {
    auto *l = place(new QLabel(m_c), name, r);
    // Plain text means text that looks like markup is shown as written, never rendered.
    l->setTextFormat(Qt::PlainText);
    l->setFont(ScreenFont(font));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    l->setAlignment(align);
    l->setText(text);
    return l;
}

QLabel *FormBuilder::hidden(const QString &name, const QString &text) {
    // Not placed or shown: a hidden label only carries a value under its name for other code to
    // read.
    auto *l = new QLabel(m_c);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->hide();
    return l;
}

QCheckBox *FormBuilder::check(const QString &name, QRect r, const QString &text, const FontStyle &font) {
    auto *c = place(new QCheckBox(text, m_c), name, r);
    c->setFont(ScreenFont(font));
    new ReturnClicks(c);
    return c;
}

QComboBox *FormBuilder::combo(const QString &name, QRect r, const QStringList &items, const FontStyle &font) {
    auto *c = place(new QComboBox(m_c), name, r);
    c->setFont(ScreenFont(font));
    c->setEditable(true);
    // NoInsert keeps typed text out of the list. With no completer, typing never swaps in an item.
    // Index -1 plus an empty edit text make the combo start blank.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    c->setMaxVisibleItems(12);
    c->addItems(items);
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    new WheelWhenFocused(c);
    return c;
}

QPushButton *FormBuilder::button(const QString &name, QRect r, const QString &caption, const FontStyle &font) {
    auto *b = place(new QPushButton(caption, m_c), name, r);
    b->setFont(ScreenFont(font));
    // Without auto-default, Return in a dialog never presses some unfocused button. ReturnClicks
    // makes Return act only on the focused one.
    b->setAutoDefault(false);
    b->setDefault(false);
    new ReturnClicks(b);
    return b;
}

Picture *FormBuilder::picture(const QString &name, QRect r, Artwork art, bool clickable) {
    return place(new Picture(m_c, std::move(art), clickable), name, r);
}

Picture *FormBuilder::command(const QString &name, QRect r, IconKind icon, const QString &caption) {
    Picture *pic = picture(name, r, {});
    // The lambda captures the icon and caption by value, so the artwork for each state can be
    // rebuilt whenever the state changes.
    pic->setStates([icon, caption](ArtState s) { return CommandButtonArt(icon, caption, s); });
    return pic;
}

QWidget *FormBuilder::panel(const QString &name, QRect r, QColor fill) {
    auto *p = place(new QWidget(m_c), name, r);
    if (fill.isValid()) {
        QPalette pal = p->palette();
        pal.setColor(QPalette::Window, fill);
        p->setPalette(pal);
        // The palette colour is painted only when the background is auto-filled; an invalid fill
        // leaves the panel transparent.
        p->setAutoFillBackground(true);
    }
    return p;
}

CentredPanel *FormBuilder::centredPanel(const QString &name, QSize size) {
    // Not placed, because CentredPanel sets its own position from its parent.
    auto *p = new CentredPanel(m_c, size);
    p->setObjectName(name);
    p->show();
    return p;
}

Shape *FormBuilder::shape(const QString &name, QRect r, QColor fill, QColor border) {
    // Top and bottom are the same colour, so the fill is flat.
    return place(new Shape(m_c, fill, fill, border), name, r);
}

Shape *FormBuilder::gradient(const QString &name, QRect r, QColor top, QColor bottom, QColor border) {
    return place(new Shape(m_c, top, bottom, border), name, r);
}

QListWidget *FormBuilder::list(const QString &name, QRect r, const FontStyle &font) {
    auto *l = place(new QListWidget(m_c), name, r);
    l->setFont(ScreenFont(font));
    return l;
}

QTableWidget *FormBuilder::grid(const QString &name, QRect r, int rows, int columns, const FontStyle &font) {
    auto *g = place(new QTableWidget(rows, columns, m_c), name, r);
    g->setFont(ScreenFont(font));
    // Cells cannot be edited by the user; content is set only by code.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

// ---------------------------------------------------------------- frames

void FrameBackground::set(QWidget *window, QColor top, QColor bottom) {
    m_top = top;
    m_bottom = bottom;
    // The new colours appear at the next repaint of the window.
    window->update();
}

void FrameBackground::paint(QWidget *window) const { paintBackground(window, m_top, m_bottom); }

MainWindow::MainWindow(const QString &reference, const QString &caption)
    : QWidget(nullptr, Qt::Window), m_registration(reference, this) {
    setObjectName(reference);
    setWindowTitle(caption);
    // Full size also where the window manager ignores the maximised state (or there is none).
    if (QScreen *s = QGuiApplication::primaryScreen())
        setGeometry(s->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

// By default closing a main window hands control back to the launcher.
void MainWindow::formClose() { ReturnToLauncher(this); }

void MainWindow::showEvent(QShowEvent *e) {
    QWidget::showEvent(e);
    // Spontaneous shows, such as restoring a minimised window, come from the window system;
    // formShow runs only for shows made by code.
    if (!e->spontaneous())
        Guarded([this] { formShow(); });
}

void MainWindow::closeEvent(QCloseEvent *e) {
    // The window decides where to go; it is never destroyed, only hidden.
    e->ignore();
    Guarded([this] { formClose(); });
    if (isVisible())
        hide();
}

FormDialog::FormDialog(QWidget *owner, Qt::WindowFlags flags, const QString &name, const QString &caption)
    : QDialog(owner, flags) {
    setObjectName(name);
    setWindowTitle(caption);
}

// Rejecting ends a modal exec with Rejected and hides the dialog, and that hide runs formClose.
void FormDialog::closeCommand() { done(QDialog::Rejected); }

void FormDialog::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    if (!e->spontaneous())
        Guarded([this] { formShow(); });
}

void FormDialog::hideEvent(QHideEvent *e) {
    QDialog::hideEvent(e);
    // Every hide made by code, done() included, runs formClose exactly once per hide.
    if (!e->spontaneous())
        Guarded([this] { formClose(); });
}

namespace {
// The single border of a window that the window manager leaves without a frame: a line along
// its edges, above its controls and transparent to the mouse.
class BorderLine : public QWidget {
public:
    explicit BorderLine(QWidget *window) : QWidget(window) {
        // Transparent to the mouse, so clicks go to the controls beneath the line.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setPen(QColor(0x4B, 0x56, 0x68));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// The caption of a window without a title bar: the window's title on a strip that moves the
// window when dragged (through the window manager where there is one).
class CaptionStrip : public QWidget {
public:
    explicit CaptionStrip(QWidget *window) : QWidget(window) {
        setObjectName(QStringLiteral("shpCaption"));
        setFocusPolicy(Qt::NoFocus);
        // Hidden until FixedDialog::setVisible sizes it on the first show.
        hide(); // until the window is first shown
    }
protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(0x7A, 0x9C, 0xD3));
        g.setColorAt(1, QColor(0x46, 0x6B, 0xAE));
        p.fillRect(rect(), g);
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(rect().adjusted(10, 0, -10, 0), Qt::AlignCenter, window()->windowTitle());
    }
    void mousePressEvent(QMouseEvent *e) override {
        if (e->button() != Qt::LeftButton)
            return;
        // When the window manager takes over the move, nothing else is needed. Otherwise the
        // offset from the window to the pointer is kept for a manual drag.
        if (QWindow *w = window()->windowHandle(); w && w->startSystemMove())
            return;
        m_grab = e->globalPosition().toPoint() - window()->pos();
    }
    void mouseMoveEvent(QMouseEvent *e) override {
        if (m_grab && (e->buttons() & Qt::LeftButton))
            window()->move(e->globalPosition().toPoint() - *m_grab);
    }
    // Dropping the offset stops the manual drag until the next press.
    void mouseReleaseEvent(QMouseEvent *) override { m_grab.reset(); }
private:
    std::optional<QPoint> m_grab;
};
} // namespace

FixedDialog::FixedDialog(QWidget *owner, const QString &name, const QString &caption, QSize client,
                         Placement placement)
    : FormDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint, name, caption), m_placement(placement) {
    setFixedSize(client);
    setSizeGripEnabled(false);
    m_border = new BorderLine(this);
    m_caption = new CaptionStrip(this);
}

QRect FixedDialog::clientRect() const {
    // After the first show the client area starts below the caption strip.
    return m_captioned ? rect().adjusted(0, CaptionHeight, 0, 0) : rect();
}

void FixedDialog::setVisible(bool visible) {
    // Runs once. Every direct child control made before the first show moves down by
    // CaptionHeight, and the dialog grows by the same amount. Controls made later are not moved.
    if (visible && !m_captioned) {
        // The controls, placed in client coordinates, go under the caption strip.
        m_captioned = true;
        for (QObject *o : children()) {
            auto *w = qobject_cast<QWidget *>(o);
            // Child windows, the caption and the border are left where they are.
            if (w && !w->isWindow() && w != m_caption && w != m_border)
                w->move(w->pos() + QPoint(0, CaptionHeight));
        }
        setFixedSize(width(), height() + CaptionHeight);
        m_caption->setGeometry(0, 0, width(), CaptionHeight);
        m_caption->show();
    }
    // Only when becoming visible: the dialog is centred each time it is shown, not while it stays
    // open.
    if (visible && !isVisible()) {
        QRect area;
        QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        // The owner's frame is used only for Owner placement. Otherwise the owner's screen is
        // used, or the primary screen when there is no owner.
        if (m_placement == Placement::Owner && owner)
            area = owner->frameGeometry();
        else if (QScreen *s = owner ? owner->screen() : QGuiApplication::primaryScreen())
            area = s->availableGeometry();
        if (area.isValid())
            move(area.center() - QPoint(width() / 2, height() / 2));
        // Round the window as it now is, above every control made after it.
        m_border->setGeometry(rect());
        m_border->raise();
    }
    QDialog::setVisible(visible);
}

MaximisedDialog::MaximisedDialog(QWidget *owner, const QString &name, const QString &caption)
    : FormDialog(owner,
                 Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                     Qt::WindowCloseButtonHint,
                 name, caption) {
    setWindowState(Qt::WindowMaximized);
}

void MaximisedDialog::closeEvent(QCloseEvent *e) {
    // Accepting and then done() ends a modal exec with Rejected. The resulting hide runs formClose
    // through FormDialog::hideEvent.
    e->accept();
    if (isVisible())
        done(QDialog::Rejected);
}

// ---------------------------------------------------------------- window conventions

void CloseCommand(QWidget *window) {
    if (!window)
        return;
    // Dialogs are rejected rather than closed, so exec sees Rejected. Other windows get a close
    // event, which a MainWindow turns into formClose.
    if (auto *d = qobject_cast<QDialog *>(window))
        d->done(QDialog::Rejected);
    else
        window->close();
}

void HandOver(QWidget *current, QWidget *next) {
    // The next window is shown and activated before the current one hides, so the application
    // never has no visible window in between.
    if (next) {
        if (qobject_cast<MainWindow *>(next))
            next->showMaximized();
        else
            next->show();
        next->activateWindow();
    }
    // Passing the same window for both leaves it shown.
    if (current && current != next)
        current->hide();
}

void ReturnToLauncher(QWidget *window, const std::function<void()> &storeSettings) {
    if (storeSettings) {
        // A settings file that cannot be written must not keep the user in this window.
        try {
            // Settings are written before leaving. A failure is shown, and the window switch still
            // goes ahead.
            storeSettings();
        } catch (...) {
            ShowException(std::current_exception());
        }
    }
    QWidget *launcher = frmAvvio();
    // With no launcher, or when this window is the launcher, the window is only hidden.
    if (launcher && launcher != window)
        HandOver(window, launcher);
    else if (window)
        window->hide();
}

// ---------------------------------------------------------------- HoverHints

HoverHints::HoverHints(QWidget *window, QLabel *panInfo) : QObject(window), m_window(window), m_panInfo(panInfo) {
    // Mouse tracking delivers moves without a button held, so hints follow the pointer.
    window->setMouseTracking(true);
    window->installEventFilter(this);
}

void HoverHints::hint(QWidget *control, const QString &sentence) {
    // A control hinted twice keeps only the last sentence.
    m_hints.insert(control, sentence);
    watch(control);
}

void HoverHints::background(QWidget *control) {
    // Background controls clear the label when the pointer is over them.
    m_background.insert(control);
    watch(control);
}

void HoverHints::watch(QWidget *control) {
    QList<QWidget *> parts{control};
    // Inner parts of composite controls (a combo's edit, a list's viewport) count as the
    // control; named controls inside a panel keep their own behaviour.
    for (QWidget *c : control->findChildren<QWidget *>())
        if (!isNamedControl(c))
            parts.append(c);
    for (QWidget *p : parts) {
        p->setMouseTracking(true);
        p->installEventFilter(this);
    }
    // Entries are removed when the control is destroyed, so a stale pointer is never looked up or
    // shown.
    connect(control, &QObject::destroyed, this, [this, control] {
        m_hints.remove(control);
        m_background.remove(control);
    });
}

// Handles only mouse moves. With no label to write into, it does nothing.
bool HoverHints::eventFilter(QObject *o, QEvent *e) {
    if (e->type() != QEvent::MouseMove)
        return false;
    const QPointF pos = static_cast<QMouseEvent *>(e)->position();
    auto *receiver = qobject_cast<QWidget *>(o);
    if (!receiver || !m_panInfo)
        return false;
    // The deepest visible control under the pointer decides.
    QWidget *w = receiver->childAt(pos.toPoint());
    // Walks from the deepest child under the pointer up through its parents. The first hinted
    // control shows its sentence, and the watched window or a background control clears it. A
    // named control without a hint, or another window, stops the walk and leaves the text as it
    // was. For example, the inner edit of a hinted combo has no name, so the walk goes on to the
    // combo and shows its hint.
    for (w = w ? w : receiver; w; w = w->parentWidget()) {
        if (auto it = m_hints.constFind(w); it != m_hints.constEnd()) {
            m_panInfo->setText(it.value());
            break;
        }
        if (w == m_window || m_background.contains(w)) {
            m_panInfo->setText(QString());
            break;
        }
        if (isNamedControl(w) || w->isWindow())
            break;
    }
    // Never consumes the move, so the controls still see it.
    return false;
}

} // namespace orb
