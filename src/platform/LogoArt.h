#pragma once
// The company logo the program ships with, and the small pictures of the logo window.
// All drawn by our own code from paths (no fonts), so every run gives the same pixels.

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <functional>

namespace orb {

// The area of a logo that the one-page printouts use, in pixels of the picture.
inline constexpr QSize kLogoSize{297, 184};

// The built-in logo: a blue euro sign on white, exactly 297 x 184, opaque.
QImage BuiltInLogo();

// Small command pictures of the logo window (designed at 22 x 22): the euro sign that
// brings the built-in logo back, and the eraser that blanks the logo.
std::function<void(QPainter &, const QRectF &)> EuroIconArt();
std::function<void(QPainter &, const QRectF &)> EraserIconArt();

} // namespace orb
