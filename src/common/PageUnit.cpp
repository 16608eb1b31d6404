/*
 * Scales the canvas's printable width so 200.5 units span it.
 */
#include "common/PageUnit.h"

#include "platform/Canvas.h"

namespace orb {

double PageUnit(const Canvas &canvas) { return canvas.pageWidth() / double(200.5f); }

} // namespace orb
