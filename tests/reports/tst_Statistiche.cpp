/*
 * Checks the income chart windows reached from the statistics menu. A year entered in the start
 * panel is read from the archive of the window's own kind and shown as twelve monthly values.
 * MenuOpen puts the program in the state each test starts from, with the menu opened from the
 * launcher tile. Values reads the chart's points in order so whole months can be compared at once.
 */
#include "DocumentArchives.h"
#include "common/Controls.h"
#include "reports/ChartStats.h"
#include "reports/MenuStats.h"
#include "reports/Statistiche.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace orb;
using orbtest::TotalledDocument;
using orbtest::visibleWindows;

namespace {

// The program with the launcher shown and the statistics menu opened from its tile.
struct MenuOpen : orbtest::Program {
    // HandOver moves from the password window to the launcher before the tile is clicked, so the
    // menu opens from the launcher just as in normal use.
    MenuOpen() {
        HandOver(frmPassword(), frmAvvio());
        orbtest::activate(frmAvvio());
        orbtest::clickWidget(control(frmAvvio(), "imgStatistiche"));
    }
};

QList<double> Values(IncomeChartWindow *w) {
    QList<double> out;
    // Points are read in model order, so index 0 is January and index 2 is March, as the expected
    // lists assume.
    for (const ChartPoint &p : w->chart->model().points)
        out << p.value;
    return out;
}

} // namespace

class TestStatistiche : public QObject {
    Q_OBJECT

private slots:
    // From the menu to the chart of a year archive of the window's own kind, and back to
    // the launcher.
    void menuToChartOfTheYear_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("other");
        // The other archive holds one January document of 77. January staying 0 shows that the
        // window reads only the file of its own kind.
        QTest::newRow("invoices") << "btnStatsFatture" << "frmStatistiche" << "2014.fat" << "2014.ric";
        QTest::newRow("receipts") << "btnStatsRicevute" << "frmStatisticheRic" << "2014.ric" << "2014.fat";
    }
    void menuToChartOfTheYear() {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(QString, own);
        QFETCH(QString, other);
        orbtest::ServicesGuard s;
        orbtest::WriteDocuments(s->file(own), {
            TotalledDocument({{"Data", "05/03/2014"}, {"TotFattura", "1234,25"}}),
            TotalledDocument({{"Data", "06.03.2014"}, {"TotFattura", "0,25"}, {"Saldata", "No"}}),
            TotalledDocument({{"Data", "05/03/2013"}, {"TotFattura", "500"}}),
            TotalledDocument({{"Data", "5/3/2014"}, {"TotFattura", "500"}}),
            TotalledDocument({{"Data", "10/12/2014"}, {"TotFattura", "0,49"}}),
        });
        orbtest::WriteDocuments(s->file(other), {TotalledDocument({{"Data", "01/01/2014"}, {"TotFattura", "77"}})});
        MenuOpen p;
        orbtest::clickWidget(control(frmMenuStats(), button));
        QCOMPARE(visibleWindows(), QStringList{window});
        auto *w = qobject_cast<IncomeChartWindow *>(registeredWindow(window));
        QVERIFY(w);
        QVERIFY(w->panAvvio->isVisible());
        QCOMPARE(w->txtAnno->text(), QString("2026"));

        w->txtAnno->setText("2014");
        orbtest::clickWidget(w->btnApri);
        QVERIFY(w->panContainer->isVisible());
        // The expected values fit sums rounded to whole units. March is 1234,25 + 0,25 = 1234,5,
        // shown as 1235, so the dotted date and the unpaid document count, while the other year
        // and the date without leading zeros do not. December's 0,49 rounds to 0.
        QCOMPARE(Values(w), QList<double>({0, 0, 1235, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        // The memo box for the third month shows the same rounded sum as text.
        QCOMPARE(w->mem[2]->text(), QString("1235"));
        QVERIFY(s->messages.isEmpty());

        // Closing the chart returns to the launcher rather than the menu, and it ends nothing.
        w->close();
        QCOMPARE(visibleWindows(), QStringList{"frmAvvio"});
        QCOMPARE(p.ends, 0);
    }

    // A counted document whose total is no number keeps the year panel, without a word.
    void badTotalKeepsTheYearPanel() {
        // The only document's total uses a dot and does not convert. Opening stops with the start
        // panel still in front, the chart panel hidden and no message given.
        orbtest::ServicesGuard s;
        orbtest::WriteDocuments(s->file("2014.fat"), {TotalledDocument({{"Data", "05/03/2014"}, {"TotFattura", "12.50"}})});
        MenuOpen p;
        orbtest::clickWidget(control(frmMenuStats(), "btnStatsFatture"));
        auto *w = qobject_cast<IncomeChartWindow *>(frmStatistiche());
        w->txtAnno->setText("2014");
        orbtest::clickWidget(w->btnApri);
        QVERIFY(w->panAvvio->isVisible());
        QVERIFY(!w->panContainer->isVisible());
        QVERIFY(s->messages.isEmpty());
    }
};

QTEST_MAIN(TestStatistiche)
#include "tst_Statistiche.moc"
