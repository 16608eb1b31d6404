#pragma once
// Pieces shared by the help and about windows: their text links, dark blue at rest and
// orange while the mouse button is held down on the link or on its picture.

#include "common/Form.h"
#include "platform/Canvas.h"

#include <QColor>
#include <functional>

class QLabel;
class QPushButton;
class QWidget;

namespace orb {

class Picture;

inline const QColor LinkRest = QColor(0x00, 0x00, 0x8B);
inline const QColor LinkHeld = QColor(0xFF, 0xA5, 0x00);

// The link's text colour (its palette's WindowText).
QColor LinkColour(const QLabel *link);
void SetLinkColour(QLabel *link, const QColor &colour);

// Gives the label the link look (hand pointer, dark blue) and binds the left mouse button on
// the label and on its picture: orange while it is held down, dark blue again when it comes
// up, and `click` when it comes up over the control it went down on. It runs guarded.
void BindLink(QLabel *link, Picture *picture, std::function<void()> click);

// Tahoma 14 underlined.
FontStyle LinkFont();

// The help, information and copyright windows: a link beside its picture and a "Chiudi"
// button that ends the display.
class LinkDialog : public FixedDialog {
    Q_OBJECT
public:
    QLabel *lnkWeb = nullptr;
    QPushButton *btnChiudi = nullptr;

protected:
    using FixedDialog::FixedDialog;
    // The link at `at` beside `picture` (which it binds too), and the close button.
    void makeLink(FormBuilder &b, QPoint at, const QString &text, Picture *picture);
    void makeClose(FormBuilder &b, QRect r);
    virtual void lnkWebClick() = 0;
    void btnChiudiClick() { closeCommand(); }
};

} // namespace orb
