#pragma once
// Window frames and the form builder: one line per control, at the position and size the
// layout gives, with its design text, font and colour; objectName = the control's name.

#include "common/Controls.h"
#include "common/Registry.h"
#include "platform/Artwork.h"
#include "platform/Canvas.h"
#include "platform/Services.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QHash>
#include <QLabel>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QPainter;

namespace orb {

// A screen font from a layout font (size in 1/96 inch, so points = size * 0.75).
QFont ScreenFont(const FontStyle &style);
FontStyle Verdana(double size = 12, bool bold = false);
FontStyle Tahoma(double size = 12, bool bold = false);

// Runs a handler; an exception is shown in a plain box and the program goes on.
void Guarded(const std::function<void()> &handler);

// Connects a signal to a handler that runs under Guarded. The connection lives as long as
// the sender; the signal's arguments are not passed on.
template <class Sender, class Signal>
QMetaObject::Connection OnEvent(Sender *sender, Signal signal, std::function<void()> handler) {
    return QObject::connect(sender, signal, sender, [h = std::move(handler)] { Guarded(h); });
}

// Click of a button, a picture or any other control (a caption label, a panel): the
// handler runs under Guarded.
void OnClick(QWidget *control, std::function<void()> handler);
// Mouse button going down on a control (the wait notices of the search windows).
void OnPress(QWidget *control, std::function<void()> handler);

// Draws a picture into a rectangle (artwork is the program's own drawing code).
using Artwork = std::function<void(QPainter &, const QRectF &)>;

// A picture; when clickable it has the hand pointer. It emits pressed/released/clicked for
// the left button. It never takes the keyboard focus, so a field being edited stays focused.
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(QWidget *parent, Artwork art, bool clickable);
    void setArtwork(Artwork art);
    // A command picture that lights up under the pointer and darkens while held down.
    void setStates(std::function<Artwork(ArtState)> art);
    bool isClickable() const { return m_clickable; }
signals:
    void clicked();
    void pressed();
    void released();
protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
private:
    void showState(ArtState state);
    Artwork m_art;
    std::function<Artwork(ArtState)> m_states;
    bool m_clickable;
    bool m_down = false;
};

// A rectangle: solid (top == bottom) or vertical gradient fill, optional border.
class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget *parent, QColor top, QColor bottom, QColor border = QColor());
    void setFill(QColor top, QColor bottom);
    QColor fillTop() const { return m_top; }
    QColor fillBottom() const { return m_bottom; }
protected:
    void paintEvent(QPaintEvent *) override;
private:
    QColor m_top, m_bottom, m_border;
};

// A panel that keeps itself centred in its parent.
class CentredPanel : public QWidget {
    Q_OBJECT
public:
    CentredPanel(QWidget *parent, QSize size);
protected:
    bool eventFilter(QObject *, QEvent *) override;
private:
    void recentre();
};

// Builds controls into a container. Every control gets objectName = name and the geometry
// given (relative to the container). Edits get no maxLength: the field conventions hold the
// limits (see Fields.h).
class FormBuilder {
public:
    explicit FormBuilder(QWidget *container) : m_c(container) {}
    QWidget *container() const { return m_c; }
    FormBuilder in(QWidget *container) const { return FormBuilder(container); }

    QLineEdit *edit(const QString &name, QRect r, const QString &text = {},
                    const FontStyle &font = Verdana(12, true));
    QLineEdit *password(const QString &name, QRect r, const FontStyle &font = Verdana(14, true));
    // Multi-line; Tab moves the focus.
    QPlainTextEdit *memo(const QString &name, QRect r, const QString &text = {},
                         const FontStyle &font = Verdana(12, true));
    // Labels show plain text (data labels hold paths). This one is sized to its text.
    QLabel *label(const QString &name, QPoint pos, const QString &text,
                  const FontStyle &font = Verdana(), QColor color = Qt::black);
    QLabel *label(const QString &name, QRect r, const QString &text,
                  const FontStyle &font = Verdana(), QColor color = Qt::black,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    // A hidden label that keeps state (lblMemory, lblFile, memCodice, ...).
    QLabel *hidden(const QString &name, const QString &text = {});
    // Return and Enter toggle it as Space does.
    QCheckBox *check(const QString &name, QRect r, const QString &text,
                     const FontStyle &font = Verdana(12, true));
    // Editable combo: free text plus a list, no item selected, no completion, nothing
    // inserted on Return.
    QComboBox *combo(const QString &name, QRect r, const QStringList &items,
                     const FontStyle &font = Verdana(12, true));
    // Button with autoDefault and default off; Return, Enter or Space on it when focused
    // clicks it.
    QPushButton *button(const QString &name, QRect r, const QString &caption,
                        const FontStyle &font = Verdana());
    Picture *picture(const QString &name, QRect r, Artwork art, bool clickable = true);
    // A blue command button picture (148 x 32) with its icon and caption, lit under the pointer.
    Picture *command(const QString &name, QRect r, IconKind icon, const QString &caption);
    // A plain container; filled with `fill` when it is valid.
    QWidget *panel(const QString &name, QRect r, QColor fill = QColor());
    CentredPanel *centredPanel(const QString &name, QSize size);
    Shape *shape(const QString &name, QRect r, QColor fill, QColor border = QColor());
    Shape *gradient(const QString &name, QRect r, QColor top, QColor bottom, QColor border = QColor());
    QListWidget *list(const QString &name, QRect r, const FontStyle &font = Verdana());
    // Read-only string grid.
    QTableWidget *grid(const QString &name, QRect r, int rows, int columns,
                       const FontStyle &font = Verdana());

private:
    template <class W>
    W *place(W *w, const QString &name, QRect r);
    QWidget *m_c;
};

// The background of a window frame: a vertical gradient behind the controls (none until set).
class FrameBackground {
public:
    void set(QWidget *window, QColor top, QColor bottom);
    void paint(QWidget *window) const;
private:
    QColor m_top, m_bottom;
};

// A long-lived main window: a top-level widget registered under its reference name
// ("frmComputer", also its objectName), shown maximised with the usual title-bar buttons.
// Closing it runs formClose() (ReturnToLauncher by default) and leaves it hidden, never
// destroyed. Every show from code runs formShow().
class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow(const QString &reference, const QString &caption);
    void setBackground(QColor top, QColor bottom) { m_background.set(this, top, bottom); }
    // CloseCommand: closes the window as its title-bar close box does.
    void closeCommand() { close(); }
protected:
    virtual void formShow() {}
    virtual void formClose();
    void showEvent(QShowEvent *) override;
    void closeEvent(QCloseEvent *) override;
    void paintEvent(QPaintEvent *) override { m_background.paint(this); }
private:
    WindowRegistration m_registration;
    FrameBackground m_background;
};

// What the on-demand windows share: every show from code runs formShow(), every hide
// formClose(); closeCommand() (CloseCommand) ends the display; Escape does not. `name` is the
// design name, used as objectName ("frmCodFisc").
class FormDialog : public QDialog {
    Q_OBJECT
public:
    void setBackground(QColor top, QColor bottom) { m_background.set(this, top, bottom); }
    void closeCommand();
protected:
    FormDialog(QWidget *owner, Qt::WindowFlags flags, const QString &name, const QString &caption);
    virtual void formShow() {}
    virtual void formClose() {}
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;
    void paintEvent(QPaintEvent *) override { m_background.paint(this); }
    void reject() override {}
private:
    FrameBackground m_background;
};

// An on-demand window (or a long-lived small one such as the log-in) of a fixed client size
// in a single border, with no title-bar buttons, centred on the screen or on its owner when
// shown. A window manager that draws a title bar puts its buttons on it whatever the hints
// say, so the window draws its own: a caption strip above the client area, which moves the
// window when dragged. Controls are placed in client coordinates while the window is built;
// they move under the strip when it is first shown.
class FixedDialog : public FormDialog {
    Q_OBJECT
public:
    enum class Placement { Screen, Owner };
    static constexpr int CaptionHeight = 24;
    FixedDialog(QWidget *owner, const QString &name, const QString &caption, QSize client,
                Placement placement = Placement::Screen);
    void setVisible(bool visible) override;
    // The client area, under the caption strip once shown.
    QRect clientRect() const;
private:
    Placement m_placement;
    QWidget *m_border;
    QWidget *m_caption;
    bool m_captioned = false;
};

// An on-demand window that opens maximised with the usual title-bar buttons (inventory list,
// summaries). Its close box ends its display too.
class MaximisedDialog : public FormDialog {
    Q_OBJECT
public:
    MaximisedDialog(QWidget *owner, const QString &name, const QString &caption);
protected:
    void closeEvent(QCloseEvent *) override;
};

// CloseCommand for any window: ends a dialog's display, closes anything else.
void CloseCommand(QWidget *window);

// ModalSatellite: a new instance of W owned by `owner`, prepared, shown modally through the
// services, destroyed when it has closed. W's constructor takes the owner.
template <class W>
void ModalSatellite(QWidget *owner, const std::function<void(W &)> &prepare = {}) {
    std::unique_ptr<W> w(new W(owner));
    if (prepare)
        prepare(*w);
    services().showModal(w.get());
}

// CallerTag: as ModalSatellite, with `tag` written into the new window's lblMemory first.
template <class W>
void TaggedSatellite(QWidget *owner, const QString &tag, const std::function<void(W &)> &prepare = {}) {
    ModalSatellite<W>(owner, [&](W &w) {
        SetControlText(&w, QStringLiteral("lblMemory"), tag);
        if (prepare)
            prepare(w);
    });
}

// Shows `next` (maximised when it is a main window) and then hides `current`.
void HandOver(QWidget *current, QWidget *next);
// Main-window close: storeSettings first (a failing write shows its error in a plain box and
// the window still returns), then show the launcher and hide `window`. Without a registered
// launcher the window is just hidden.
void ReturnToLauncher(QWidget *window, const std::function<void()> &storeSettings = {});

// Status-line hints: commands write their sentence into panInfo, the background (the window
// itself and what is declared background) clears it, anything else leaves it alone.
class HoverHints : public QObject {
    Q_OBJECT
public:
    HoverHints(QWidget *window, QLabel *panInfo);
    void setInfoLabel(QLabel *panInfo) { m_panInfo = panInfo; }
    void hint(QWidget *control, const QString &sentence);
    void background(QWidget *control);
protected:
    bool eventFilter(QObject *, QEvent *) override;
private:
    void watch(QWidget *control);
    QWidget *m_window;
    QLabel *m_panInfo;
    QHash<QWidget *, QString> m_hints;
    QSet<QWidget *> m_background;
};

} // namespace orb
