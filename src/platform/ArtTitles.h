#pragma once
// Title pictures: the program's mark, titles, dialog titles, bars, the copyright poster and
// the default company logo.

#include "platform/ArtKit.h"

#include <QStringList>

namespace orb {

// The program's mark: a monitor inside an orbit.
ArtFn ProgramLogoArt();
// A title: the mark (when there is room beside the text), the title text and an optional
// smaller subtitle below it.
ArtFn TitleArt(const QString &text, const QString &subtitle = QString());
// A dialog's title picture: its icon and its title.
ArtFn DialogTitleArt(IconKind icon, const QString &text);
// A thin bar with a centred text (the launcher's subtitle and web-site bars).
ArtFn BarArt(const QString &text, const QColor &color = QColor(0x1F, 0x5B, 0xB5));
// A banner across a panel: a blue band with `emblem` on a white plate at its left and the
// text in white capitals beside it (designed at 833 x 44).
ArtFn BannerArt(const ArtFn &emblem, const QString &text);
// A picture for the copyright window: mark, title and lines of text on a soft background.
ArtFn PosterArt(const QString &title, const QStringList &lines);
// The logo printed when the company has not chosen its own (designed at 297 x 184).
ArtFn CompanyLogoArt();

} // namespace orb
