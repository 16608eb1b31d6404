#pragma once
// The program's own pictures, drawn by code into any rectangle: command buttons, icons,
// navigation arrows, title pictures, caption bars and the launcher's tiles. Each function
// returns a drawing that scales cleanly to the rectangle it is given. The drawings live by
// kind in ArtIcons, ArtTiles and ArtTitles; this header brings them all.

#include "platform/ArtIcons.h"
#include "platform/ArtKit.h"
#include "platform/ArtTiles.h"
#include "platform/ArtTitles.h"

#include <QImage>
#include <QList>
#include <QSize>

namespace orb {

// The drawing rendered into a transparent image of `size` logical pixels.
QImage ArtImage(const ArtFn &art, const QSize &size, qreal devicePixelRatio = 1.0);

// Every icon and every tile, in declaration order: what the art sheet and its test draw.
const QList<IconKind> &AllIconKinds();
const QList<TileKind> &AllTileKinds();

} // namespace orb
