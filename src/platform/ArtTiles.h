#pragma once
// The launcher's tiles and their caption bars.

#include "platform/ArtKit.h"

namespace orb {

// The launcher's tile captions (designed at 180 x 36): white text on a blue bar.
ArtFn CaptionBarArt(const QString &text, ArtState state = ArtState::Normal);
// A launcher tile: a drawing of the area on a light rounded card.
ArtFn TileArt(TileKind tile, ArtState state = ArtState::Normal);
// A tile's drawing alone, without its card: a small picture of the area on any background
// (the kind of document beside a search's criteria, the emblem of a banner).
ArtFn TileDrawingArt(TileKind tile);

} // namespace orb
