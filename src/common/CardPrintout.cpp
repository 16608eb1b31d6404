/*
 * Prints the card on screen. After a confirmation and a copies prompt, each copy is its own print
 * job, painted by PaintCard. PaintCard lays out the title, one label and value row per field, and
 * a printed-on footer in Courier New. Margins and line step come from measured text heights,
 * rounded half to even.
 */
#include "common/CardPrintout.h"

#include "common/Printing.h"
#include "platform/Canvas.h"
#include "platform/Services.h"

#include <QRectF>
#include <cmath>

namespace orb {
namespace {

const QString kQuestion = QStringLiteral("Si vuole stampare la presente scheda?");

} // namespace

int RoundHalfEven(double x) {
    const double below = std::floor(x);
    const double rest = x - below;
    if (rest > 0.5)
        return int(below) + 1;
    if (rest < 0.5)
        return int(below);
    // Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. For -0.5, floor is -1
    // and the rest is 0.5; -1 is odd, so the result is 0.
    return std::fmod(below, 2.0) == 0 ? int(below) : int(below) + 1;
}

void PaintCard(Canvas &canvas, const QString &title, const QList<CardRow> &rows) {
    canvas.setFillColor(Qt::black);
    canvas.setFont(CourierNew(14, true, true));
    const int m = RoundHalfEven(canvas.textHeight(QStringLiteral("X")));
    const int l = RoundHalfEven(canvas.textHeight(QStringLiteral("Y")));
    const double right = canvas.pageWidth() - m;
    const double bottom = canvas.pageHeight() - 200;
    // Every text box ends at the same right margin and stops 200 units above the page bottom; only
    // its left and top change.
    auto box = [&](double left, double top) { return QRectF(QPointF(left, top), QPointF(right, bottom)); };

    double y = l;
    canvas.drawText(box(m, y), title, TextAlign::Leading, true);

    y += 2 * l;
    const FontStyle normal = CourierNew(12, false, false);
    const FontStyle bold = CourierNew(12, true, false);
    for (const CardRow &row : rows) {
        canvas.setFont(normal);
        canvas.drawText(box(m, y), row.label, TextAlign::Leading, false);
        canvas.setFont(bold);
        // Values start at 15 m, so with m = 100 labels begin at 100 and values at 1500.
        canvas.drawText(box(15.0 * m, y), row.value, TextAlign::Leading, false);
        y += 2 * l;
    }
    canvas.setFont(normal);

    canvas.setFont(CourierNew(12, true, true));
    canvas.drawText(box(m, y), PrintedOnText(), TextAlign::Leading, false);
    canvas.endDocument();
}

void CardPrintout(QWidget *window, const QString &title, const QList<CardRow> &rows) {
    if (!services().question(kQuestion, window))
        return;
    const std::optional<int> copies = CopiesPrompt(window);
    if (!copies)
        return;
    for (int copy = 0; copy < *copies; ++copy) {
        // Each copy opens a new job, so the copies reach the printer as separate documents.
        std::unique_ptr<Canvas> canvas = services().beginPrintJob(PageOrientation::PrinterDefault);
        PaintCard(*canvas, title, rows);
    }
}

} // namespace orb
