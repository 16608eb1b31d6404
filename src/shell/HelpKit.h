#pragma once
// Pieces shared by the help and about windows: their text links, dark blue at rest and
// orange while the mouse button is held down on the link or on its picture, and their size
// once shown.

#include "platform/Canvas.h"

#include <QColor>
#include <QSize>
#include <functional>

class QLabel;
class QWidget;

namespace orb {

class Picture;

inline const QColor LinkRest = QColor(0x00, 0x00, 0x8B);
inline const QColor LinkHeld = QColor(0xFF, 0xA5, 0x00);

// The link's text colour (its palette's WindowText).
QColor LinkColour(const QLabel *link);
void SetLinkColour(QLabel *link, const QColor &colour);

// Gives the label the link look (hand pointer, dark blue) and binds the left mouse button
// on the label and on its picture: `down` when it goes down, `up` when it comes up, `click`
// after `up` when it comes up over the control it went down on. Handlers run guarded.
void BindLink(QLabel *link, Picture *picture, std::function<void()> down, std::function<void()> up,
              std::function<void()> click);

// Tahoma 14 underlined.
FontStyle LinkFont();

// Resizes a shown window so that its frame, as far as the window system has told it, has
// the outer size given; the window keeps its centre.
void SetOuterSize(QWidget *window, QSize outer);

} // namespace orb
