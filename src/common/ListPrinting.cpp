/*
 * Prints a list on a Canvas and runs its print command. PrintListDocument draws the title, the
 * lines with page breaks, the totals and the footer, all on rows one title-line height apart.
 * ListPrintout checks that the list has lines, asks the question and the number of copies, then
 * starts one print job per copy and fills each one with PrintListDocument.
 */
#include "common/ListPrinting.h"

#include "common/Printing.h"

namespace orb {

FontStyle ListLineFont() { return CourierNew(11, false, false); }

void PrintListDocument(Canvas &canvas, const QString &title, const LineStore &lines, const QStringList &totals) {
    const int pw = canvas.pageWidth(), ph = canvas.pageHeight();
    // Each text box starts 200 units from the left at height y and reaches to 200 units from the
    // right and bottom edges.
    auto at = [&](int y) { return QRectF(QPointF(200, y), QPointF(pw - 200, ph - 200)); };

    canvas.setFillColor(Qt::black);
    canvas.setFont(CourierNew(14, true, true));
    // l is the height of a title line and serves as the row step for every font below. For
    // example, with l = 50 the title sits at 50 and the first line at 150.
    const int l = qRound(canvas.textHeight(QStringLiteral("X")));
    canvas.drawText(at(l), title);

    canvas.setFont(CourierNew(10, false, false));
    int y = 3 * l;
    for (int row = 0; row < lines.count(); ++row) {
        // A page breaks once a row would fall within three rows of the bottom; the next page
        // starts at row two and has no title.
        if (y >= ph - 3 * l) {
            canvas.newPage();
            y = 2 * l;
        }
        canvas.drawText(at(y), lines.line(row));
        y += l;
    }
    canvas.setFont(CourierNew(12, true, false));
    for (const QString &total : totals) {
        // Each total is drawn one row down and takes two rows.
        canvas.drawText(at(y + l), total);
        y += 2 * l;
    }
    canvas.setFont(CourierNew(12, true, true));
    canvas.drawText(at(y + l), PrintedOnText());
    canvas.endDocument();
}

void ListPrintout(QWidget *parent, const LineStore &lines, const ListPrintOptions &options) {
    if (lines.isEmpty()) {
        services().message(options.emptyNotice, msg::EmptyListPrint, parent);
        return;
    }
    if (!services().question(options.question, parent))
        return;
    // An empty optional means the prompt was cancelled; zero copies starts no job.
    const std::optional<int> copies = CopiesPrompt(parent);
    if (!copies)
        return;
    for (int copy = 0; copy < *copies; ++copy) {
        std::unique_ptr<Canvas> canvas = services().beginPrintJob(options.orientation);
        PrintListDocument(*canvas, options.title, lines, options.totals);
    }
}

} // namespace orb
