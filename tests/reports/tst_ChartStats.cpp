/*
 * Checks the yearly receipts chart from model to paper. ChartModel::FromMonthlySums turns twelve
 * month sums into labelled, coloured points rounded to whole euros. LayoutChart places them as a
 * ChartScene of shapes tagged by role and month index, which the tests query with find.
 * RenderChart draws the same layout into an image, whose pixels are sampled against the shapes.
 * The ChartStats widget holds points and a view, switches between bars and pie, paints and prints
 * through the recorded services, and PrintChartPage puts the rendered picture on a page canvas.
 */
#include "TestSupport.h"
#include "platform/Fonts.h"
#include "reports/ChartDrawing.h"
#include "reports/ChartStats.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

using namespace orb;
using Op = RecordingCanvas::Op;

namespace {

// Strictly rising sums, from 100,4 in January to 1200,4 in December. The ,4 rounds down, so marks
// read 100 to 1200 and each bar is taller than the one before.
MonthlySums rising() {
    MonthlySums s{};
    for (int i = 0; i < 12; ++i)
        s[i] = 100.0 * (i + 1) + 0.4;
    return s;
}

// The pixel at the middle of a shape's bounding box.
QRgb pixelAt(const QImage &image, const QRectF &box) { return image.pixel(box.center().toPoint()); }

// True when any pixel in the box, clipped to the image, differs from white in its colour bits. The
// mask drops alpha, so a transparent white does not count. An empty clip returns false.
bool hasNonWhite(const QImage &image, const QRectF &box) {
    const QRect r = box.toAlignedRect().intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                return true;
    return false;
}

// Kept in the build folder for a look by eye.
void keep(const QImage &image, const QString &name) {
    // ORB_BINARY_DIR must expand to a string literal for the concatenation. The result of save is
    // not checked, so a failed write never fails a test.
    image.save(QStringLiteral(ORB_BINARY_DIR "/") + name + QStringLiteral(".png"));
}

// The layout area, in pixels, used as the screen size for the scenes and images below.
const QSizeF kScreen(945, 486);

} // namespace

class TestChartStats : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    void monthRounding_data() {
        QTest::addColumn<double>("sum");
        QTest::addColumn<QString>("text");
        // Halves go up, also at 2,5, where rounding to even would give 2. Below zero they go away
        // from zero: -0,5 gives -1.
        QTest::newRow("half up") << 1234.50 << "1235";
        QTest::newRow("below half") << 1234.49 << "1234";
        QTest::newRow("small half") << 0.50 << "1";
        QTest::newRow("half not to even") << 2.5 << "3";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative half away from zero") << -0.5 << "-1";
        // As the month label holds it, 15 significant digits: the sum reads as 0,5.
        QTest::newRow("through the label text") << 0.49999999999999994 << "1";
    }
    void monthRounding() {
        QFETCH(double, sum);
        QFETCH(QString, text);
        QCOMPARE(RoundedMonthText(sum), text);
    }

    void twelveDocumentsMakeAWholeEuro() {
        // Eleven times 83,33 is 916,63. Adding 83,36 brings the month to 999,99 in floating point,
        // and the point's value is the whole euro 1000.
        double march = 0;
        for (int i = 0; i < 11; ++i)
            march += 83.33;
        march += 83.36; // 999,99 in all
        MonthlySums sums{};
        sums[2] = march;
        QCOMPARE(ChartModel::FromMonthlySums(sums).points[2].value, 1000.0);
    }

    void points_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("label");
        QTest::addColumn<uint>("color");
        QTest::addColumn<bool>("outlined");
        // The two outlined months are the white March and the near-white September. Every other
        // month has a solid colour and no outline.
        QTest::newRow("1") << 1 << "Gennaio" << 0xFFFF0000u << false;
        QTest::newRow("2") << 2 << "Febbraio" << 0xFF0000FFu << false;
        QTest::newRow("3") << 3 << "Marzo" << 0xFFFFFFFFu << true;
        QTest::newRow("4") << 4 << "Aprile" << 0xFFFF00FFu << false;
        QTest::newRow("5") << 5 << "Maggio" << 0xFFC0DCC0u << false;
        QTest::newRow("6") << 6 << "Giugno" << 0xFFFFFF00u << false;
        QTest::newRow("7") << 7 << "Luglio" << 0xFF00FF00u << false;
        QTest::newRow("8") << 8 << "Agosto" << 0xFFC0C0C0u << false;
        QTest::newRow("9") << 9 << "Settembre" << 0xFFF0FBFFu << true;
        QTest::newRow("10") << 10 << "Ottobre" << 0xFF87CEEBu << false;
        QTest::newRow("11") << 11 << "Novembre" << 0xFF800000u << false;
        QTest::newRow("12") << 12 << "Dicembre" << 0xFF008000u << false;
    }
    void points() {
        QFETCH(int, month);
        QFETCH(QString, label);
        QFETCH(uint, color);
        QFETCH(bool, outlined);
        MonthlySums sums{};
        for (int i = 0; i < 12; ++i)
            sums[i] = 10.0 * (i + 1) + 0.5; // each month its own value, halves rounded up
        const ChartModel m = ChartModel::FromMonthlySums(sums);
        QCOMPARE(m.points.size(), 12);
        const ChartPoint &p = m.points[month - 1];
        QCOMPARE(p.label, label);
        QCOMPARE(p.color.rgba(), QRgb(color));
        QCOMPARE(p.outlined, outlined);
        // March's 30,5 becomes 31, so each month m is expected at 10 × m + 1.
        QCOMPARE(p.value, 10.0 * month + 1);
    }

    void fixedTexts() {
        // An empty model still carries the fixed title, foot and legend caption, so a chart
        // without data keeps its frame.
        const ChartModel m = ChartModel::Empty();
        QVERIFY(m.points.isEmpty());
        QCOMPARE(m.title.text, QString("Statistiche incassi annuali"));
        QCOMPARE(m.title.font.family, QString("Verdana"));
        QCOMPARE(m.title.font.size, 20.08);
        QVERIFY(m.title.font.bold);
        QCOMPARE(m.title.color.rgba(), 0xFFD04498u);
        QCOMPARE(m.foot.text, QString("Tutti gli importi sono arrotondati all'euro"));
        QCOMPARE(m.foot.font.size, 10.93);
        QVERIFY(m.foot.font.bold);
        QCOMPARE(m.foot.color.rgba(), 0xFF7294F9u);
        QCOMPARE(m.legendTitle, QString("Incassi:"));
    }

    // Each bar stands in its own column in its colour, in month order, with its mark.
    void barsRendered() {
        const ChartModel m = ChartModel::FromMonthlySums(rising());
        const ChartView bars;
        const ChartScene scene = LayoutChart(m, bars, QRectF(QPointF(), kScreen));
        const QImage image = RenderChart(m, bars, kScreen, 1);
        keep(image, "chart-bars");

        // value(0) returns a default shape when none is found, so a missing role fails the
        // comparison instead of indexing out of range.
        QCOMPARE(scene.find(ChartRole::Title).value(0).text, m.title.text);
        QCOMPARE(scene.find(ChartRole::Foot).value(0).text, m.foot.text);
        QCOMPARE(scene.find(ChartRole::LegendTitle).value(0).text, QString("Incassi:"));
        // Each bar's left edge must lie right of the previous bar's right edge, so bars neither
        // overlap nor leave month order.
        double lastX = -1;
        for (int i = 0; i < 12; ++i) {
            const QVector<ChartShape> front = scene.find(ChartRole::BarFront, i);
            QCOMPARE(front.size(), 1);
            const QRectF box = front[0].polygon.boundingRect();
            QVERIFY2(box.left() > lastX, qPrintable(m.points[i].label));
            lastX = box.right();
            QVERIFY(box.height() > 10);
            // The centre of each front face is sampled from the image, tying the scene to what
            // RenderChart actually drew.
            QCOMPARE(pixelAt(image, box), m.points[i].color.rgb());
            QVERIFY(!scene.find(ChartRole::BarTop, i).isEmpty());
            QStringList markTexts;
            for (const ChartShape &s : scene.find(ChartRole::Mark, i))
                markTexts << s.text;
            // A month can have several mark shapes, and one of them must carry the rounded text,
            // for example '100' for January.
            QVERIFY(markTexts.contains(RoundedMonthText(rising()[i])));
        }
        // Taller value, taller bar.
        QVERIFY(scene.find(ChartRole::BarFront, 11)[0].polygon.boundingRect().height() >
                scene.find(ChartRole::BarFront, 0)[0].polygon.boundingRect().height());
        // The title is drawn in its colour.
        bool titleInk = false;
        const QRectF title = scene.find(ChartRole::Title)[0].rect;
        // Scans the title's box until one pixel in the exact title colour turns up, so at least
        // one fully inked pixel is needed.
        for (int x = int(title.left()); x < int(title.right()) && !titleInk; ++x)
            for (int y = int(title.top()); y < int(title.bottom()) && !titleInk; ++y)
                titleInk = image.pixel(x, y) == m.title.color.rgb();
        QVERIFY(titleInk);
    }

    void pieRendered() {
        MonthlySums sums = rising();
        sums[4] = 0; // May has no slice
        const ChartModel m = ChartModel::FromMonthlySums(sums);
        ChartView pie;
        pie.kind = ChartKind::Pie;
        const ChartScene scene = LayoutChart(m, pie, QRectF(QPointF(), kScreen));
        const QImage image = RenderChart(m, pie, kScreen, 1);
        keep(image, "chart-pie");

        QCOMPARE(scene.find(ChartRole::Title).value(0).text, m.title.text);
        // The pie has no bar shapes, and the zero May has neither slice nor mark. Each of the
        // other eleven months must have exactly one top.
        QVERIFY(scene.find(ChartRole::BarFront).isEmpty());
        QVERIFY(scene.find(ChartRole::SliceTop, 4).isEmpty());
        QVERIFY(scene.find(ChartRole::Mark, 4).isEmpty());
        for (int i = 0; i < 12; ++i) {
            if (i == 4)
                continue;
            const QVector<ChartShape> top = scene.find(ChartRole::SliceTop, i);
            QCOMPARE(top.size(), 1);
            // Between the centre and the middle of the arc lies the slice's own colour.
            const QPolygonF &poly = top[0].polygon;
            // poly[0] serves as the centre. The sample lies three quarters of the way from it to
            // the vertex at size / 2, found by integer division.
            const QPointF inside = (poly[0] + poly[poly.size() / 2] * 3) / 4;
            QCOMPARE(QColor(image.pixel(inside.toPoint())).rgb(), m.points[i].color.rgb());
        }
        // The front wall of the pie shows under the slices facing the viewer.
        QVERIFY(!scene.find(ChartRole::SliceSide).isEmpty());
    }

    void allZeroYear_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("bars") << int(ChartKind::Bar);
        QTest::newRow("pie") << int(ChartKind::Pie);
    }
    void allZeroYear() {
        QFETCH(int, kind);
        const ChartModel m = ChartModel::FromMonthlySums(MonthlySums{});
        ChartView v;
        v.kind = ChartKind(kind);
        const ChartScene scene = LayoutChart(m, v, QRectF(QPointF(), kScreen));
        const QImage image = RenderChart(m, v, kScreen, 1);
        keep(image, QString("chart-zero-%1").arg(kind));
        // All twelve legend entries are laid out even when every month is 0.
        QCOMPARE(scene.find(ChartRole::LegendText).size(), 12);
        // Every vertex of every shape must be finite. A share computed against a zero total would
        // give NaN or infinity here.
        for (const ChartShape &s : scene.shapes)
            for (const QPointF &pt : s.polygon)
                QVERIFY2(std::isfinite(pt.x()) && std::isfinite(pt.y()), "no division by an empty total");
        if (v.kind == ChartKind::Pie) {
            QVERIFY(scene.find(ChartRole::SliceTop).isEmpty());
            QVERIFY(!scene.find(ChartRole::EmptyPie).isEmpty());
        } else {
            QCOMPARE(scene.find(ChartRole::BarFront).size(), 12);
            // The second mark shape of January carries the text '0'.
            QCOMPARE(scene.find(ChartRole::Mark, 0).value(1).text, QString("0"));
        }
        QVERIFY(hasNonWhite(image, scene.find(ChartRole::Title)[0].rect));
    }

    // A month below zero (credit notes) hangs under the zero line; the pie takes its size.
    void negativeMonth() {
        MonthlySums sums = rising();
        // February below zero and August far above the rest test both the zero line and the scale.
        sums[1] = -450;
        sums[7] = 2500000;
        const ChartModel m = ChartModel::FromMonthlySums(sums);
        const ChartScene bars = LayoutChart(m, ChartView(), QRectF(QPointF(), kScreen));
        keep(RenderChart(m, ChartView(), kScreen, 1), "chart-negative-bars");
        const QRectF down = bars.find(ChartRole::BarFront, 1)[0].polygon.boundingRect();
        const QRectF up = bars.find(ChartRole::BarFront, 0)[0].polygon.boundingRect();
        QCOMPARE(down.top(), up.bottom()); // both start at the zero line
        QVERIFY(down.height() > 0);
        ChartView pie;
        pie.kind = ChartKind::Pie;
        const ChartScene slices = LayoutChart(m, pie, QRectF(QPointF(), kScreen));
        keep(RenderChart(m, pie, kScreen, 1), "chart-negative-pie");
        // Every month gets a slice, negative February included. The legend shows February's signed
        // value '-450', and August's mark is the plain '2500000', without separators.
        QCOMPARE(slices.find(ChartRole::SliceTop).size(), 12);
        QCOMPARE(slices.find(ChartRole::LegendValue, 1).value(0).text, QString("-450"));
        QCOMPARE(slices.find(ChartRole::Mark, 7).value(1).text, QString("2500000"));
        // The thin slices' marks do not pile up on each other.
        const QVector<ChartShape> marks = slices.find(ChartRole::Mark);
        // Only pairs where both marks are polygons are compared; text shapes are left out.
        for (int a = 0; a < marks.size(); ++a)
            for (int b = a + 1; b < marks.size(); ++b)
                if (marks[a].kind == ChartShape::Kind::Polygon && marks[b].kind == ChartShape::Kind::Polygon)
                    QVERIFY(!marks[a].polygon.boundingRect().intersects(marks[b].polygon.boundingRect()));
    }

    // Degenerate input draws the frame and no plot rather than failing.
    void degenerateInput() {
        ChartModel m = ChartModel::FromMonthlySums(rising());
        ChartModel endless = m;
        // An infinite April value cannot be scaled, so the layout drops the plot but keeps the
        // single title.
        endless.points[3].value = std::numeric_limits<double>::infinity();
        for (ChartKind k : {ChartKind::Bar, ChartKind::Pie}) {
            ChartView v;
            v.kind = k;
            // A 60 by 40 area is too small for a plot: no bar fronts or slice tops are placed, and
            // rendering it must simply return.
            const ChartScene tiny = LayoutChart(m, v, QRectF(0, 0, 60, 40));
            QVERIFY(tiny.find(ChartRole::BarFront).isEmpty() && tiny.find(ChartRole::SliceTop).isEmpty());
            RenderChart(m, v, QSizeF(60, 40), 1);
            const ChartScene odd = LayoutChart(endless, v, QRectF(QPointF(), kScreen));
            QVERIFY(odd.find(ChartRole::BarFront).isEmpty() && odd.find(ChartRole::SliceTop).isEmpty());
            QCOMPARE(odd.find(ChartRole::Title).size(), 1);
        }
    }

    // The view buttons: the pie goes through the bars; the projection is only set by the bars.
    void viewSwitches() {
        // A fresh widget has the default view. showPie switches to a 3D pie, calling it again
        // changes nothing, and showBars restores the whole default view.
        ChartStats chart;
        QCOMPARE(chart.view(), ChartView());
        chart.showPie();
        QCOMPARE(chart.view().kind, ChartKind::Pie);
        QVERIFY(chart.view().threeD);
        chart.showPie();
        QCOMPARE(chart.view().kind, ChartKind::Pie);
        chart.showBars();
        QCOMPARE(chart.view(), ChartView());
    }

    void widgetPaints() {
        ChartStats chart;
        chart.resize(kScreen.toSize());
        chart.setPoints(ChartModel::FromMonthlySums(rising()).points);
        chart.showPie();
        // grab paints the widget offscreen, and scene() is then checked against that picture, here
        // through December's slice.
        const QImage grab = chart.grab().toImage();
        keep(grab, "chart-widget-pie");
        const ChartScene scene = chart.scene();
        QVERIFY(hasNonWhite(grab, scene.find(ChartRole::SliceTop, 11)[0].polygon.boundingRect()));
        // clearPoints empties the data but keeps the model's fixed texts.
        chart.clearPoints();
        QVERIFY(chart.model().points.isEmpty());
        QCOMPARE(chart.model().title.text, QString("Statistiche incassi annuali"));
    }

    void print_data() {
        // Each row scripts the answer to the print question, the copies text typed (none when
        // cancelled) and the printer dialog's choice (none when cancelled), then gives the number
        // of jobs expected.
        QTest::addColumn<bool>("yes");
        QTest::addColumn<std::optional<QString>>("copiesText");
        QTest::addColumn<std::optional<int>>("dialog");
        QTest::addColumn<int>("jobs");
        QTest::newRow("two copies, two jobs") << true << std::optional<QString>("2") << std::optional<int>(2) << 2;
        // A non-digit copies text, a no, a cancelled copies box or a cancelled dialog each end
        // with no job. The question is still asked once.
        QTest::newRow("copies text not digits") << true << std::optional<QString>("0a") << std::optional<int>() << 0;
        QTest::newRow("no to the question") << false << std::optional<QString>("2") << std::optional<int>(2) << 0;
        QTest::newRow("copies cancelled") << true << std::optional<QString>() << std::optional<int>(2) << 0;
        QTest::newRow("dialog cancelled") << true << std::optional<QString>("3") << std::optional<int>() << 0;
    }
    void print() {
        QFETCH(bool, yes);
        QFETCH(std::optional<QString>, copiesText);
        QFETCH(std::optional<int>, dialog);
        QFETCH(int, jobs);
        orbtest::ServicesGuard s;
        // Set before print, since print consults these while it runs.
        s->answers.push(yes);
        s->inputs.push(copiesText);
        s->printChoices.push(dialog);
        ChartStats chart;
        chart.resize(kScreen.toSize());
        chart.setPoints(ChartModel::FromMonthlySums(rising()).points);
        chart.print(nullptr);

        QCOMPARE(s->questions, QStringList{"Si vuole stampare il presente grafico statistico?"});
        QCOMPARE(s->jobs.size(), jobs);
        for (const auto &job : s->jobs) {
            QVERIFY(job->ended());
            QCOMPARE(job->pages(), 1);
            const QVector<RecordingCanvas::Item> &items = job->items();
            QCOMPARE(items.first().op, Op::Image);
            const QRectF page(0, 0, job->pageWidth(), job->pageHeight());
            QVERIFY(page.contains(items.first().rect));
            QVERIFY(items.first().rect.width() > page.width() * 0.8);
            // The picture is drawn at a lower resolution than the page and scaled up onto it, so
            // its pixel width is below the target width in page dots.
            QVERIFY(items.first().imageSize.width() < items.first().rect.width()); // not drawn at 1200 dpi
        }
        for (orb::PageOrientation o : s->jobOrientations)
            QCOMPARE(o, PageOrientation::Landscape);
        // When the typed copies text is not digits, the dialog is proposed with one copy.
        if (copiesText == QString("0a"))
            QCOMPARE(s->printDialogProposals, QList<int>{1});
    }

    // Once through a real printer: a landscape PDF page holding the picture.
    void printsToPdf() {
        orbtest::ServicesGuard s;
        QTemporaryDir out;
        // With a PDF folder set, the job goes to a real PDF printer, and the file is recorded in
        // pdfFiles.
        s->pdfFolder = out.path();
        ChartStats chart;
        chart.setPoints(ChartModel::FromMonthlySums(rising()).points);
        chart.print(nullptr);
        QCOMPARE(s->pdfFiles.size(), 1);
        const QByteArray pdf = orbtest::readFile(s->pdfFiles[0]);
        QVERIFY(pdf.startsWith("%PDF"));
        QVERIFY(pdf.contains("/Image"));
        // MediaBox gives the page width, then the height, in points; a box wider than it is tall
        // means landscape.
        const QRegularExpressionMatch box =
            QRegularExpression(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])").match(QString::fromLatin1(pdf));
        QVERIFY(box.hasMatch());
        QVERIFY(box.captured(1).toDouble() > box.captured(2).toDouble()); // landscape
    }

    // The printed picture is the chart as shown, laid out on the page at paper resolution.
    void printedPicture_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("bars") << int(ChartKind::Bar);
        QTest::newRow("pie") << int(ChartKind::Pie);
    }
    void printedPicture() {
        QFETCH(int, kind);
        // 14031 by 9921 dots at 1200 dpi is an A4 page in landscape.
        RecordingCanvas page(14031, 9921, 1200);
        const ChartModel m = ChartModel::FromMonthlySums(rising());
        ChartView v;
        v.kind = ChartKind(kind);
        PrintChartPage(page, m, v);
        QVERIFY(page.ended());
        QCOMPARE(page.items().size(), 2); // the picture, then the end
        const QRectF target = page.items()[0].rect;
        // Repeats the render PrintChartPage is expected to make: the target size converted from
        // 1200-dpi dots to 96-dpi screen units and scaled by kChartPrintDpi / 96. The two image
        // sizes must therefore agree.
        const QImage image = RenderChart(m, v, target.size() * (96.0 / 1200), kChartPrintDpi / 96.0);
        QCOMPARE(image.size(), page.items()[0].imageSize);
        // Each image pixel spans about 1200 / kChartPrintDpi page dots, within 1 %.
        QVERIFY(std::abs(target.width() / image.width() - 1200.0 / kChartPrintDpi) < 0.01);
        keep(image, QString("chart-print-%1").arg(kind));
    }
};

QTEST_MAIN(TestChartStats)
#include "tst_ChartStats.moc"
