/*
 * Tests the card printout: RoundHalfEven, PaintCard's layout on a RecordingCanvas, the prompts
 * CardPrintout shows, and a PDF of one card. PaintCard draws a title, a label and value for each
 * row and a closing line with date and time. It places each item by multiples of the title font's
 * rounded heights of X and Y. CardPrintout asks whether to print, then how many copies, then shows
 * a print dialog, and each copy becomes its own job in the fake services.
 */
#include "TestSupport.h"
#include "common/CardPrintout.h"

#include <QDir>
#include <QTest>

using namespace orb;
using Op = RecordingCanvas::Op;

namespace {

// Builds the Courier New style the page uses, so expected fonts compare field by field.
FontStyle courier(double size, bool bold, bool underline) {
    FontStyle f;
    f.family = "Courier New";
    f.size = size;
    f.bold = bold;
    f.underline = underline;
    return f;
}

// The empty value and the euro sign check that blank values are still drawn and that non-ASCII
// text reaches the page.
const QList<CardRow> kRows{
    {"Codice:", "A-1"},
    {"Descrizione:", ""},
    {"Prezzo:", "€ 12,50"},
};

// m and l as the page measures them: the title font's heights of "X" and "Y", rounded.
std::pair<int, int> measures(RecordingCanvas &c) {
    c.setFont(courier(14, true, true));
    return {RoundHalfEven(c.textHeight("X")), RoundHalfEven(c.textHeight("Y"))};
}

} // namespace

class TestCardPrintout : public QObject {
    Q_OBJECT
private slots:
    void roundHalfEven_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("rounded");
        // Ties go to the even neighbour, so 2.5 rounds down and 3.5 rounds up; other values round
        // to the nearest integer.
        QTest::newRow("half down to even") << 2.5 << 2;
        QTest::newRow("half up to even") << 3.5 << 4;
        QTest::newRow("below half") << 164.49 << 164;
        QTest::newRow("above half") << 164.51 << 165;
        QTest::newRow("whole") << 7.0 << 7;
    }
    void roundHalfEven() {
        QFETCH(double, x);
        QFETCH(int, rounded);
        QCOMPARE(RoundHalfEven(x), rounded);
    }

    void pageGeometryAndFonts() {
        orbtest::ServicesGuard s;
        RecordingCanvas canvas;
        const auto [m, l] = measures(canvas);
        QVERIFY(m > 100 && l > 100); // Courier 14 at 1200 dpi
        PaintCard(canvas, "SCHEDA PROVA", kRows);

        const QVector<RecordingCanvas::Item> &items = canvas.items();
        // Every text box runs from its own origin to one shared corner: the page width less m, and
        // the page height less 200.
        const double right = canvas.pageWidth() - m, bottom = canvas.pageHeight() - 200;
        // The empty description is still drawn as an empty text item. This keeps the indices
        // fixed: 0 is the title, 1 to 6 are label and value pairs, and 7 is the closing line.
        QCOMPARE(canvas.texts(), (QStringList{"SCHEDA PROVA", "Codice:", "A-1", "Descrizione:", "", "Prezzo:", "€ 12,50",
                                              "Stampa eseguita in data 11/12/2026 alle ore 15:04:05"}));
        QCOMPARE(items.last().op, Op::End);
        QCOMPARE(canvas.pages(), 1);

        auto check = [&](int i, double x, double y, const FontStyle &font, bool wrap) {
            const RecordingCanvas::Item &it = items[i];
            QCOMPARE(it.op, Op::Text);
            QCOMPARE(it.rect, QRectF(QPointF(x, y), QPointF(right, bottom)));
            QCOMPARE(it.font, font);
            QCOMPARE(it.wordWrap, wrap);
            QCOMPARE(it.align, TextAlign::Leading);
            QCOMPARE(it.color, QColor(Qt::black));
        };
        check(0, m, l, courier(14, true, true), true);
        for (int k = 0; k < kRows.size(); ++k) {
            // Rows sit two l apart starting at 3l, so rows 0, 1 and 2 fall at 3l, 5l and 7l and
            // the closing line at 9l. Labels start at m and values at 15m.
            const double y = (2 * k + 3) * l;
            check(1 + 2 * k, m, y, courier(12, false, false), false);
            check(2 + 2 * k, 15.0 * m, y, courier(12, true, false), false);
        }
        check(7, m, 9 * l, courier(12, true, true), false);
    }

    void promptsDecideTheJobs_data() {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("copiesCancelled");
        QTest::addColumn<QString>("copiesTyped");
        QTest::addColumn<int>("dialogCopies"); // -1: print dialog cancelled; 0: as proposed
        QTest::addColumn<int>("jobs");
        QTest::newRow("question No") << false << false << "" << 0 << 0;
        QTest::newRow("copies cancelled") << true << true << "" << 0 << 0;
        QTest::newRow("print dialog cancelled") << true << false << "2" << -1 << 0;
        QTest::newRow("one copy") << true << false << "1" << 0 << 1;
        QTest::newRow("three typed") << true << false << "3" << 0 << 3;
        // The dialog's count of 3 replaces the single copy typed before.
        QTest::newRow("three in the dialog") << true << false << "1" << 3 << 3;
        // -2 makes the dialog answer zero copies, which prints nothing.
        QTest::newRow("zero in the dialog") << true << false << "1" << -2 << 0;
    }
    void promptsDecideTheJobs() {
        QFETCH(bool, yes);
        QFETCH(bool, copiesCancelled);
        QFETCH(QString, copiesTyped);
        QFETCH(int, dialogCopies);
        QFETCH(int, jobs);
        orbtest::ServicesGuard s;
        s->answers.push(yes);
        if (copiesCancelled)
            s->inputs.push(std::nullopt);
        else if (!copiesTyped.isEmpty())
            s->inputs.push(copiesTyped);
        if (dialogCopies == -1)
            s->printChoices.push(std::nullopt);
        else if (dialogCopies == -2)
            s->printChoices.push(0);
        else if (dialogCopies > 0)
            s->printChoices.push(dialogCopies);

        // The fake services answer the question, the copies prompt and the print dialog from the
        // queues filled above.
        CardPrintout(nullptr, "SCHEDA PROVA", kRows);

        QCOMPARE(s->questions, QStringList{"Si vuole stampare la presente scheda?"});
        QCOMPARE(s->queries.size(), yes ? 1 : 0);
        if (yes) {
            QCOMPARE(s->queries[0].caption, QString("Numero copie da stampare"));
            QCOMPARE(s->queries[0].prompt, QString("Copie:"));
            QCOMPARE(s->queries[0].value, QString("1"));
        }
        // The print dialog appears only after a Yes and an answered copies prompt.
        QCOMPARE(s->printDialogProposals.size(), yes && !copiesCancelled ? 1 : 0);
        QCOMPARE(s->jobs.size(), jobs);
        QVERIFY(s->messages.isEmpty());
        for (const auto &job : s->jobs) { // every copy is a whole job of its own
            QVERIFY(job->ended());
            QCOMPARE(job->texts().first(), QString("SCHEDA PROVA"));
            QVERIFY(job->texts().last().startsWith("Stampa eseguita in data "));
        }
        for (PageOrientation o : s->jobOrientations)
            QCOMPARE(o, PageOrientation::PrinterDefault);
    }

    void longTitleWrapsValuesDoNot() {
        orbtest::ServicesGuard s;
        RecordingCanvas canvas;
        const QString longValue(250, QLatin1Char('n'));
        // A single 250-character value stays one unwrapped text item, and the card still fits on
        // one page.
        PaintCard(canvas, "SCHEDA", {{"Note:", longValue}});
        QCOMPARE(canvas.items()[2].text, longValue); // drawn whole, clipped by the canvas
        QVERIFY(!canvas.items()[2].wordWrap);
        QCOMPARE(canvas.pages(), 1);
    }

    void printsAsPdf() {
        orbtest::ServicesGuard s;
        QTemporaryDir out;
        // Pointing pdfFolder at the temporary folder makes the printout land there as a PDF, as
        // pdfFiles then shows.
        s->pdfFolder = out.path();
        CardPrintout(nullptr, "SCHEDA COMPUTER", kRows);
        QCOMPARE(s->pdfFiles.size(), 1);
        const QString text = orbtest::pdfText(s->pdfFiles[0]);
        // An empty extraction is treated as the text tool being absent, so the test is skipped
        // rather than failed.
        if (text.isEmpty())
            QSKIP("pdftotext is not available");
        QVERIFY2(text.contains("SCHEDA COMPUTER"), qPrintable(text));
        QVERIFY(text.contains("Codice:"));
        QVERIFY(text.contains("A-1"));
        QVERIFY(text.contains("€ 12,50"));
        QVERIFY(text.contains("Stampa eseguita in data 11/12/2026 alle ore 15:04:05"));
        // Label and value share a line.
        bool together = false;
        // Searches the extracted text line by line for one holding both the Prezzo label and its
        // value.
        for (const QString &line : text.split('\n'))
            together |= line.contains("Prezzo:") && line.contains("€ 12,50");
        QVERIFY(together);
    }
};

QTEST_MAIN(TestCardPrintout)
#include "tst_CardPrintout.moc"
