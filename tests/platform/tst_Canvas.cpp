/*
 * Tests the drawing canvas three ways: a RecordingCanvas that logs each drawing call as an item, a
 * PainterCanvas painting into a 1200 dpi PDF printer, and a PainterCanvas painting into a QImage.
 * The recording test checks the order of the items, and that every item captures the font, colour
 * and page current when it was drawn. The PDF test reads the text back through pdftotext. The
 * metrics test requires text sizes on all three canvases to agree within a pixel or two, so
 * layouts measured while recording still fit when printed. The image test samples pixels to check
 * filling, clipping and wrapping.
 */
#include "TestSupport.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"

#include <QPageSize>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace orb;

namespace {

// Fixes the resolution at 1200 dpi after choosing HighResolution, because the tests compare dpi()
// and page sizes against that exact figure. The caller owns the printer and must keep it alive for
// as long as any PainterCanvas built on it.
std::unique_ptr<QPrinter> pdfPrinter(const QString &path, QPageLayout::Orientation orientation) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setResolution(1200);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(orientation);
    printer->setOutputFileName(path);
    return printer;
}

// Both bounds are inclusive, following QRect's right() and bottom(). For example, QRect(100, 10,
// 60, 30) visits x 100..159 and y 10..39, which is 1800 pixels. The comparison is exact, so
// antialiased grey edges do not count as the colour.
int countColour(const QImage &img, const QRect &area, QRgb colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixel(x, y) == colour)
                ++n;
    return n;
}

// Subtracts the white pixels from the area's total. For QRect(161, 0, 239, 95) that total is
// 22705. The images are Format_RGB32, so pixel() returns opaque values that compare equal to qRgb.
int countNotWhite(const QImage &img, const QRect &area) {
    return area.width() * area.height() - countColour(img, area, qRgb(255, 255, 255));
}

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    // Installs the substitutions once, before any test draws or measures, so every canvas resolves
    // the named fonts the same way.
    void initTestCase() { InstallFontSubstitutions(); }

    // Only drawing calls, newPage and endDocument add items; setFont and setFillColor change state
    // without adding one, which is why there are 7 items. The colour is black until it is set. The
    // red set before the rectangle carries over the page break into the second text. Page numbers
    // start at 0, and the single newPage makes pages() equal 2.
    void recordsDrawingInOrder() {
        RecordingCanvas c;
        const FontStyle courier{QStringLiteral("Courier New"), 14, true, false, false};
        const FontStyle arial{QStringLiteral("Arial"), 10, false, true, true};
        c.setFont(courier);
        c.drawText(QRectF(10, 20, 300, 40), QStringLiteral("Prima"), TextAlign::Center, false);
        c.setFillColor(Qt::red);
        c.drawRect(QRectF(1, 2, 3, 4), true);
        c.newPage();
        c.setFont(arial);
        c.drawText(QRectF(5, 6, 7, 8), QStringLiteral("Seconda"), TextAlign::Trailing, true);
        c.drawLine(QPointF(1, 1), QPointF(9, 9));
        // The image is never filled. Only its size and the source rectangle are recorded and
        // checked.
        c.drawImage(QRectF(0, 0, 297, 184), QImage(400, 300, QImage::Format_RGB32), QRectF(0, 0, 297, 184));
        c.endDocument();

        const auto &items = c.items();
        using Op = RecordingCanvas::Op;
        QCOMPARE(items.size(), 7);
        const QList<Op> ops = {Op::Text, Op::Rect, Op::NewPage, Op::Text, Op::Line, Op::Image, Op::End};
        for (int i = 0; i < ops.size(); ++i)
            QCOMPARE(items[i].op, ops[i]);
        QCOMPARE(items[0].font, courier);
        QCOMPARE(items[0].color, QColor(Qt::black));
        QCOMPARE(items[0].align, TextAlign::Center);
        QCOMPARE(items[0].page, 0);
        QCOMPARE(items[1].color, QColor(Qt::red));
        QVERIFY(items[1].filled);
        QCOMPARE(items[3].font, arial);
        QCOMPARE(items[3].color, QColor(Qt::red));
        QVERIFY(items[3].wordWrap);
        QCOMPARE(items[3].page, 1);
        QCOMPARE(items[5].imageSize, QSize(400, 300));
        QCOMPARE(items[5].source, QRectF(0, 0, 297, 184));
        QCOMPARE(c.texts(), QStringList({QStringLiteral("Prima"), QStringLiteral("Seconda")}));
        QCOMPARE(c.pages(), 2);
        QVERIFY(c.ended());
    }

    void printsToPdf_data() {
        QTest::addColumn<bool>("landscape");
        QTest::newRow("portrait") << false;
        QTest::newRow("landscape") << true;
    }
    // The canvas lives in an inner scope so it is destroyed before pdftotext reads the file.
    void printsToPdf() {
        QFETCH(bool, landscape);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prova.pdf"));
        auto printer = pdfPrinter(path, landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        {
            PainterCanvas c(printer.get());
            QCOMPARE(c.dpi(), 1200);
            // A4 at 1200 dpi is 9921 x 14031 pixels; the printable part is a little smaller.
            const int shortSide = landscape ? c.pageHeight() : c.pageWidth();
            const int longSide = landscape ? c.pageWidth() : c.pageHeight();
            QVERIFY2(shortSide > 9300 && shortSide <= 9921, qPrintable(QString::number(shortSide)));
            QVERIFY2(longSide > 13400 && longSide <= 14031, qPrintable(QString::number(longSide)));
            c.setFont(FontStyle{QStringLiteral("Courier New"), 14});
            c.drawText(QRectF(0, 0, c.pageWidth(), 400), QStringLiteral("Scheda computer n. 12"), TextAlign::Leading, false);
            c.setFont(FontStyle{QStringLiteral("Arial"), 12, true});
            // The euro sign and, on page two, the accented è check that non-ASCII text reaches the
            // PDF as text.
            c.drawText(QRectF(0, 1000, c.pageWidth(), 400), QStringLiteral("Totale € 1.250,50"), TextAlign::Trailing, false);
            c.newPage();
            c.drawText(QRectF(0, 0, c.pageWidth(), 400), QStringLiteral("Pagina due: caffè"), TextAlign::Center, false);
            c.endDocument();
        }
        // The skip comes after drawing, so the PDF is still produced on machines without
        // pdftotext.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        const QString text = orbtest::pdfText(path);
        // pdftotext ends each page with a form feed. SkipEmptyParts drops the empty piece after
        // the last one.
        const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QVERIFY2(pages.size() >= 2, qPrintable(text));
        QVERIFY(pages[0].contains(QStringLiteral("Scheda computer n. 12")));
        QVERIFY(pages[0].contains(QStringLiteral("Totale € 1.250,50")));
        QVERIFY(pages[1].contains(QStringLiteral("Pagina due: caffè")));
    }

    // Layouts measured on the recording canvas must hold on the printer.
    void metricsAgreeWithPrinter() {
        QTemporaryDir dir;
        auto printer = pdfPrinter(dir.filePath(QStringLiteral("m.pdf")), QPageLayout::Portrait);
        PainterCanvas onPrinter(printer.get());
        QImage page(100, 100, QImage::Format_RGB32);
        // The image is only 100 pixels square, but the canvas is given 1200 dpi, so its text
        // metrics match the printer's.
        PainterCanvas onImage(&page, 1200);
        // Given the A4 pixel size at 1200 dpi, the same figures the printer canvas reports.
        RecordingCanvas recording(9921, 14031, 1200);
        // before any font is set, every canvas uses the same default
        QVERIFY(qAbs(recording.textHeight(QStringLiteral("X")) - onPrinter.textHeight(QStringLiteral("X"))) <= 1);
        const FontStyle courier{QStringLiteral("Courier New"), 14};
        for (Canvas *c : {static_cast<Canvas *>(&onPrinter), static_cast<Canvas *>(&onImage),
                          static_cast<Canvas *>(&recording)})
            c->setFont(courier);
        // The accented capital and the descender make the measured height span the whole line.
        const double h = recording.textHeight(QStringLiteral("Àg"));
        // 14/96 inch = 10.5 points: about 175 pixels of em at 1200 dpi, a line a bit more
        QVERIFY2(h > 175 && h < 260, qPrintable(QString::number(h)));
        QVERIFY(qAbs(onPrinter.textHeight(QStringLiteral("Àg")) - h) <= 1);
        QVERIFY(qAbs(onImage.textHeight(QStringLiteral("Àg")) - h) <= 1);
        const QString sample = QStringLiteral("Orbisan 0123456789");
        // Widths accumulate per-glyph rounding over 18 characters, so they are allowed 2 pixels
        // where heights get 1.
        QVERIFY(qAbs(onPrinter.textWidth(sample) - recording.textWidth(sample)) <= 2);
        onPrinter.endDocument();
        onImage.endDocument();
    }

    void paintsOnImage() {
        QImage img(400, 200, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            // At 96 dpi the page is the image itself: 400 by 200 pixels.
            PainterCanvas c(&img, 96);
            QCOMPARE(c.pageWidth(), 400);
            QCOMPARE(c.pageHeight(), 200);
            c.setFillColor(QColor(255, 0, 0));
            c.drawRect(QRectF(10, 10, 50, 50), true);
            c.setFillColor(Qt::black);
            c.setFont(FontStyle{QStringLiteral("Arial"), 16, true});
            // a line longer than its rectangle is cut at the rectangle's edge
            c.drawText(QRectF(100, 10, 60, 30), QStringLiteral("MMMMMMMMMMMMMMMMMMMM"), TextAlign::Leading, false);
            // with wrapping the words go on the next lines
            c.drawText(QRectF(100, 100, 80, 100), QStringLiteral("uno due tre quattro"), TextAlign::Leading, true);
            c.endDocument();
        }
        // The point (30, 30) lies inside the filled square (x and y 10..59), which is painted
        // exactly red.
        QCOMPARE(img.pixel(30, 30), qRgb(255, 0, 0));
        QVERIFY(countNotWhite(img, QRect(100, 10, 60, 30)) > 100);
        // This area covers x 161..399 and y 0..94: everything right of the 60-pixel text box and
        // above the wrapped box at y 100. It stays white only if the long line of Ms is cut at x
        // 159.
        QCOMPARE(countNotWhite(img, QRect(161, 0, 239, 95)), 0);
        // Rows 125..184 lie below the first wrapped line, so ink there shows that the words moved
        // down.
        QVERIFY(countNotWhite(img, QRect(100, 125, 80, 60)) > 50); // second line and below
    }
};

QTEST_MAIN(TestCanvas)
#include "tst_Canvas.moc"
