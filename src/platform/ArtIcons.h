#pragma once
// The program's icons: command buttons, navigation arrows and the stand-alone pictures.

#include "platform/ArtKit.h"

namespace orb {

// A blue rounded command button (designed at 148 x 32): white icon on the left, white
// caption in bold.
ArtFn CommandButtonArt(IconKind icon, const QString &caption, ArtState state = ArtState::Normal);
// A small navigation picture: a blue rounded square with a white arrow.
ArtFn NavArrowArt(NavArrow arrow, ArtState state = ArtState::Normal);
// A stand-alone coloured icon (info, help, padlock, key, paperclip, delete cross, ...).
// Kinds without a picture of their own are drawn as a coloured badge with the white icon.
ArtFn IconArt(IconKind icon);

} // namespace orb
