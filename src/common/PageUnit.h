#pragma once
// The layout unit of the fixed one-page printouts (job sheet, quote, invoice, receipt).

namespace orb {

class Canvas;

// The printable width in device pixels divided by 200.5, so that the layouts' 200.5 units
// span the page whatever resolution the printer grants (about one millimetre on A4).
double PageUnit(const Canvas &canvas);

} // namespace orb
