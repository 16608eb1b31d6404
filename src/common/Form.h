#pragma once
// Window frames and the form builder: one line per control, at the position and size the
// layout gives, with its design text, font and colour; objectName = the control's name.

#include "platform/Canvas.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QHash>
#include <QSet>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QPainter;

namespace orb {

// A screen font from a layout font (size in 1/96 inch).
QFont ScreenFont(const FontSpec &spec);
FontSpec Verdana(double size = 12, bool bold = false);

// Runs a handler; an exception is shown in a plain box and the program goes on.
void Guarded(const std::function<void()> &handler);

// Draws a picture into a rectangle (artwork is the program's own drawing code).
using Artwork = std::function<void(QPainter &, const QRectF &)>;

// A picture; when clickable it has the hand pointer and emits clicked(). It never takes the
// keyboard focus.
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(QWidget *parent, Artwork art, bool clickable);
    void setArtwork(Artwork art);
signals:
    void clicked();
    void pressed();
    void released();
protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
private:
    Artwork m_art;
    bool m_clickable;
    bool m_down = false;
};

// A rectangle: solid or vertical gradient fill, optional border.
class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget *parent, QColor top, QColor bottom, QColor border = QColor());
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

class FormBuilder {
public:
    explicit FormBuilder(QWidget *container) : m_c(container) {}
    QWidget *container() const { return m_c; }
    FormBuilder in(QWidget *container) const { return FormBuilder(container); }

    QLineEdit *edit(const QString &name, QRect r, const QString &text = {},
                    const FontSpec &font = Verdana(12, true));
    QLineEdit *password(const QString &name, QRect r, const FontSpec &font = Verdana(14, true));
    QPlainTextEdit *memo(const QString &name, QRect r, const QString &text = {},
                         const FontSpec &font = Verdana(12, true));
    // A label sized to its text at `pos`.
    QLabel *label(const QString &name, QPoint pos, const QString &text,
                  const FontSpec &font = Verdana(), QColor color = Qt::black);
    QLabel *label(const QString &name, QRect r, const QString &text,
                  const FontSpec &font = Verdana(), QColor color = Qt::black,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    QLabel *hidden(const QString &name, const QString &text = {});
    QCheckBox *check(const QString &name, QRect r, const QString &text,
                     const FontSpec &font = Verdana(12, true));
    // Editable combo: free text plus a list.
    QComboBox *combo(const QString &name, QRect r, const QStringList &items,
                     const FontSpec &font = Verdana(12, true));
    // Button with autoDefault off; Return or Space on it when focused clicks it.
    QPushButton *button(const QString &name, QRect r, const QString &caption,
                        const FontSpec &font = Verdana());
    Picture *picture(const QString &name, QRect r, Artwork art, bool clickable = true);
    QWidget *panel(const QString &name, QRect r);
    CentredPanel *centredPanel(const QString &name, QSize size);
    Shape *shape(const QString &name, QRect r, QColor fill, QColor border = QColor());
    Shape *gradient(const QString &name, QRect r, QColor top, QColor bottom);
    QListWidget *list(const QString &name, QRect r);
    QTableWidget *grid(const QString &name, QRect r, int rows, int columns);

private:
    QWidget *m_c;
};

// A long-lived main window: opens maximised with the usual title-bar buttons; closing it
// runs formClose() (ReturnToLauncher by default) and hides it.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow(const QString &reference, const QString &caption);
    // Paints a vertical gradient behind the controls.
    void setBackground(QColor top, QColor bottom);
protected:
    virtual void formShow() {}
    virtual void formClose();
    void showEvent(QShowEvent *) override;
    void closeEvent(QCloseEvent *) override;
    void paintEvent(QPaintEvent *) override;
private:
    QColor m_top, m_bottom;
};

// An on-demand window: fixed size, no title-bar buttons, centred on the screen or its
// owner; Escape does not close it. CloseCommand ends its modal display.
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    enum class Placement { Screen, Owner };
    FixedDialog(QWidget *owner, const QString &className, const QString &caption, QSize client,
                Placement placement = Placement::Screen);
    void setBackground(QColor top, QColor bottom);
    void closeCommand();
protected:
    virtual void formShow() {}
    virtual void formClose() {}
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;
    void paintEvent(QPaintEvent *) override;
    void reject() override;
private:
    QColor m_top, m_bottom;
    Placement m_placement;
};

// Shows `next` (maximised when it is a main window) and then hides `current`.
void HandOver(QWidget *current, QWidget *next);
// Main-window close: settings first (a failing write shows its error), then the launcher.
void ReturnToLauncher(QWidget *window, const std::function<void()> &storeSettings = {});

// Status-line hints: commands write their sentence into panInfo, the background clears it,
// anything else leaves it alone.
class HoverHints : public QObject {
    Q_OBJECT
public:
    HoverHints(QWidget *window, QLabel *panInfo);
    void hint(QWidget *control, const QString &sentence);
    void background(QWidget *control);
protected:
    bool eventFilter(QObject *, QEvent *) override;
private:
    QWidget *m_window;
    QLabel *m_panInfo;
    QHash<QWidget *, QString> m_hints;
    QSet<QWidget *> m_background;
};

} // namespace orb
