#pragma once
// The company logo "Logo.bmp" in the program folder: read by every one-page printout and by
// the logo window, written by the logo window only.

#include <QImage>
#include <QRectF>
#include <QString>

namespace orb {

class Canvas;

// Program folder + "Logo.bmp".
QString CompanyLogoPath();

// The picture of "Logo.bmp"; the built-in logo when the file is missing or cannot be decoded.
// Never shows a message.
QImage LoadCompanyLogo();

// Writes `logo` as a Windows bitmap at its own size into "Logo.bmp", through a temporary
// file renamed over the old one: a failed write leaves the old file as it was. False when
// it failed.
bool SaveCompanyLogo(const QImage &logo);

// The blank logo: 2 x 2 opaque white pixels.
QImage BlankLogo();

// The logo rectangle of the one-page printouts, (12, 12)-(90, 60) in page units.
QRectF CompanyLogoRect();

// Draws the logo's top-left 297 x 184 pixels scaled into the logo rectangle (`unit` device
// pixels per page unit). A smaller picture is read only within its own bounds and keeps the
// same scale, standing in the rectangle's top-left part.
void PaintCompanyLogo(Canvas &canvas, double unit, const QImage &logo);

} // namespace orb
