/*
 * Tests the income chart window against a stub scan that records each call as "path|year" and
 * returns preset monthly sums or throws. Each test builds the window with an income kind and a
 * scan, shows it at a fixed size, then drives it through the year field, the Apri button and the
 * command buttons. The checks read the window's labels, panels, chart model and view, and the
 * messages, questions and print jobs the services guard collects. Only the last test uses the real
 * archive scan, so a file is actually created.
 */
#include "TestSupport.h"
#include "common/Archive.h"
#include "platform/Fonts.h"
#include "reports/ChartStats.h"
#include "reports/IncomeChartWindow.h"
#include "shell/Guida.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

using namespace orb;

namespace {

// A scan that records its calls and gives the sums it is told, or fails.
struct ScanStub {
    // One entry per scan call, in call order, each formed as the path, a bar and the year.
    QStringList calls;
    // Twelve monthly totals, January at index 0, all zero until a test sets them.
    MonthlySums sums{};
    // When set, the next call throws instead of returning the sums, which lets a test flip it
    // between two Apri clicks.
    bool fail = false;
    MonthlyIncomeScan fn() {
        // The lambda reads calls, fail and sums through this pointer at call time, so changes made
        // after the window is built still take effect.
        return [this](const QString &path, const QString &year) {
            calls << path + "|" + year;
            if (fail)
                throw std::runtime_error("archivio illeggibile");
            return sums;
        };
    }
};

// The offscreen screen is small: the window gets its design's client area instead of maximised.
void showWindow(IncomeChartWindow &w) {
    // Clears any maximised state first, because resize has no effect on a maximised window.
    w.setWindowState(Qt::WindowNoState);
    w.resize(1016, 713);
    orbtest::activate(&w);
}

// Any name other than "fatture" gives the receipt kind, so the data rows must spell the invoice
// name exactly.
IncomeChartKind kindOf(const QString &name) { return name == "fatture" ? InvoiceIncomeChart() : ReceiptIncomeChart(); }

} // namespace

class TestIncomeChartWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    // Each row pairs an income kind with its window caption, archive file name for 2014, and the
    // title shown once that year is opened.
    void openYear_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::newRow("invoices") << "fatture" << " Orbisan - Statistiche fatture emesse" << "2014.fat"
                                  << "Rappresentazione grafica delle fatture emesse nell'anno 2014.";
        QTest::newRow("receipts") << "ricevute" << " Orbisan - Statistiche ricevute emesse" << "2014.ric"
                                  << "Rappresentazione grafica delle ricevute emesse nell'anno 2014.";
    }
    void openYear() {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QString, file);
        QFETCH(QString, title);
        orbtest::ServicesGuard s;
        ScanStub scan;
        // The values check rounding to whole units: 1234.50 and 0.5 round up to 1235 and 1, while
        // 1234.49 goes down to 1234.
        scan.sums[0] = 1234.50;
        scan.sums[2] = 1234.49;
        scan.sums[11] = 0.5;
        scan.sums[5] = 880.2;
        scan.sums[6] = 312;
        // The generic title and description are filled from the kind as soon as the window is
        // built, before it is shown.
        IncomeChartWindow w(kindOf(kind), scan.fn());
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(w.lblTitolo->text(), "Rappresentazione grafica delle " + kind + " emesse nell'anno solare.");
        QCOMPARE(w.lblRigo04->text(), "Il presente grafico statistico mostra gli incassi al lordo dell'IVA relativi "
                                      "a ciascun mese dell'anno in base alle " + kind + " emesse.");
        showWindow(w);
        QCOMPARE(w.txtAnno->text(), QString("2026"));
        // Before any year is opened only the year panel shows and the chart container stays
        // hidden.
        QVERIFY(w.panAvvio->isVisible() && !w.panContainer->isVisible());
        QVERIFY(w.txtAnno->hasFocus());
        w.grab().save(QStringLiteral(ORB_BINARY_DIR "/income-year-") + kind + ".png");

        w.txtAnno->setText("2014");
        orbtest::clickWidget(w.btnApri);
        // One click gives exactly one scan, of the kind's file for the typed year, for example the
        // services file "2014.fat" for invoices.
        QCOMPARE(scan.calls, QStringList{s->file(file) + "|2014"});
        QCOMPARE(w.lblFile->text(), s->file(file));
        QCOMPARE(w.lblTitolo->text(), title);
        // Month labels show the rounded totals; February was never set, so it shows 0.
        QCOMPARE(w.findChild<QLabel *>("memGennaio")->text(), QString("1235"));
        QCOMPARE(w.findChild<QLabel *>("memMarzo")->text(), QString("1234"));
        QCOMPARE(w.findChild<QLabel *>("memFebbraio")->text(), QString("0"));
        QCOMPARE(w.findChild<QLabel *>("memDicembre")->text(), QString("1"));
        QCOMPARE(w.chart->model().points.size(), 12);
        // Chart points carry the rounded value too, 1235 rather than 1234.5.
        QCOMPARE(w.chart->model().points[0].value, 1235.0);
        QVERIFY(!w.panAvvio->isVisible() && w.panContainer->isVisible());
        // A successful open raises no message at all.
        QVERIFY(s->messages.isEmpty());
        QCOMPARE(w.panInfo->text(), QString("Grafico statistico delle vendite annuali."));
        w.grab().save(QStringLiteral(ORB_BINARY_DIR "/income-window-") + kind + ".png");
    }

    // setText bypasses the key filtering tested in yearFieldKeys, so these values reach the check
    // that Apri makes itself.
    void wrongYear_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("three digits") << "201";
        QTest::newRow("empty") << "";
        QTest::newRow("five digits") << "20145";
        QTest::newRow("a letter pasted") << "20a4";
        QTest::newRow("a blank") << " 201";
    }
    void wrongYear() {
        QFETCH(QString, typed);
        orbtest::ServicesGuard s;
        ScanStub scan;
        IncomeChartWindow w(InvoiceIncomeChart(), scan.fn());
        showWindow(w);
        // Focus is put elsewhere first, so the final check proves that the warning sends focus
        // back to the year field.
        orbtest::focusTo(w.btnApri);
        w.txtAnno->setText(typed);
        w.btnApriClick();
        QCOMPARE(s->messages.size(), 1);
        QCOMPARE(s->lastKind(), MsgKind::Warning);
        QCOMPARE(s->lastMessage(), QString("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        QVERIFY(scan.calls.isEmpty());
        // The file label still holds its design text, showing nothing was opened.
        QCOMPARE(w.lblFile->text(), QString("FilePath"));
        QVERIFY(w.panAvvio->isVisible());
        // Lets queued events run so a deferred focus change has happened before it is checked.
        QApplication::processEvents();
        QVERIFY(w.txtAnno->hasFocus());
    }

    // Any failure of the scan ends Apri without a word, on the year panel, ready for another try.
    void failingScanStaysOnTheYearPanel() {
        orbtest::ServicesGuard s;
        ScanStub scan;
        scan.fail = true;
        IncomeChartWindow w(InvoiceIncomeChart(), scan.fn());
        showWindow(w);
        w.txtAnno->setText("2013");
        w.btnApriClick();
        QCOMPARE(scan.calls.size(), 1);
        QVERIFY(s->messages.isEmpty());
        QVERIFY(w.panAvvio->isVisible() && !w.panContainer->isVisible());
        // The title already names 2013, so it is set before the scan runs and stays set when the
        // scan throws.
        QCOMPARE(w.lblTitolo->text(), QString("Rappresentazione grafica delle fatture emesse nell'anno 2013."));
        QVERIFY(w.chart->model().points.isEmpty());

        // The same year now succeeds on a second click, with no reset needed in between.
        scan.fail = false;
        w.btnApriClick();
        QVERIFY(w.panContainer->isVisible());
    }

    // With the archive scan: a year without archive gets an empty one and twelve zero points.
    void yearWithoutArchive() {
        orbtest::ServicesGuard s;
        // A minimal layout with only the date and total fields the income scan reads.
        static const RecordLayout layout{{"Data", 20, ""}, {"TotFattura", 10, ""}};
        IncomeChartWindow w(ReceiptIncomeChart(), ArchiveIncomeScan(layout));
        showWindow(w);
        // Four zeros pass the four-digit check, and no archive exists for that year.
        w.txtAnno->setText("0000");
        w.btnApriClick();
        // The real scan creates the missing archive file before reading it.
        QVERIFY(QFile::exists(s->file("0000.ric")));
        QVERIFY(w.panContainer->isVisible());
        QCOMPARE(w.chart->model().points.size(), 12);
        for (const ChartPoint &p : w.chart->model().points)
            QCOMPARE(p.value, 0.0);
    }

    void yearFieldKeys() {
        orbtest::ServicesGuard s;
        IncomeChartWindow w(InvoiceIncomeChart(), ScanStub().fn());
        showWindow(w);
        w.txtAnno->clear();
        // Letters, the minus sign and the blank are rejected as keys; only digits are kept.
        orbtest::typeInto(w.txtAnno, "2a0b1-4 5");
        QCOMPARE(w.txtAnno->text(), QString("2014")); // letters swallowed, the fifth digit cut on release
        // Return in the year field moves focus on to Apri rather than opening the year.
        orbtest::pressKey(w.txtAnno, Qt::Key_Return);
        QVERIFY(w.btnApri->hasFocus());
    }

    // The view chosen last comes back at the next showing; the chart starts empty each time.
    void viewKeptForTheRun() {
        orbtest::ServicesGuard s;
        ScanStub scan;
        // Ten in every month, so every one of the twelve points exists with a value.
        scan.sums.fill(10);
        IncomeChartWindow w(ReceiptIncomeChart(), scan.fn());
        showWindow(w);
        w.btnApriClick();
        // A new window starts with the bar view.
        QCOMPARE(w.chart->view().kind, ChartKind::Bar);
        orbtest::clickWidget(w.btnTorta);
        // A second click on Torta keeps the pie view; the button does not toggle back.
        orbtest::clickWidget(w.btnTorta);
        QCOMPARE(w.chart->view().kind, ChartKind::Pie);
        QCOMPARE(w.chart->model().points.size(), 12);
        // Esci only hides the window, so the same object can be shown again below.
        orbtest::clickWidget(w.btnEsci);
        QVERIFY(!w.isVisible());

        showWindow(w);
        // Showing again returns to the year panel with an empty chart, but the view is not reset.
        QVERIFY(w.panAvvio->isVisible() && w.chart->model().points.isEmpty());
        w.btnApriClick();
        QCOMPARE(w.chart->view().kind, ChartKind::Pie);
        orbtest::clickWidget(w.btnBarre);
        // Choosing Barre restores the whole default view, not only its kind.
        QCOMPARE(w.chart->view(), ChartView());
    }

    void printAndHelp() {
        orbtest::ServicesGuard s;
        ScanStub scan;
        scan.sums.fill(100);
        IncomeChartWindow w(InvoiceIncomeChart(), scan.fn());
        showWindow(w);
        w.btnApriClick();
        // A scripted answer queued before printing, consumed when the print dialog asks.
        s->inputs.push(QString("2"));
        orbtest::clickWidget(w.btnStampa);
        QCOMPARE(s->questions, QStringList{"Si vuole stampare il presente grafico statistico?"});
        // With that answer, two print jobs are recorded, the first one laid out in landscape.
        QCOMPARE(s->jobs.size(), 2);
        QCOMPARE(s->jobOrientations.first(), PageOrientation::Landscape);

        QString title, text;
        // Runs when the help dialog opens modally, copying its title and text before it closes.
        s->modalScripts["TfrmGuida"] = [&](QDialog *d) {
            auto *g = static_cast<TfrmGuida *>(d);
            title = g->lblTitolo->text();
            text = g->txtGuida->toPlainText();
        };
        orbtest::clickWidget(w.cmdGuida);
        QCOMPARE(title, QString("Applicazione Statistiche Incassi."));
        // The help topic has four paragraphs, and the dialog text starts with the first one.
        QCOMPARE(IncomeChartHelpTopic().paragraphs.size(), 4);
        QVERIFY(text.startsWith("L'applicazione Statistiche Incassi consente"));
    }

    void hoverHints_data() {
        QTest::addColumn<QString>("kind");
        // The invoice window's picture gives no hint, the receipt window's repeats the print hint.
        QTest::addColumn<QString>("picture"); // status text after moving over imgFattura
        QTest::newRow("invoices") << "fatture" << "";
        QTest::newRow("receipts") << "ricevute" << "Stampa il grafico corrente.";
    }
    void hoverHints() {
        QFETCH(QString, kind);
        QFETCH(QString, picture);
        orbtest::ServicesGuard s;
        IncomeChartWindow w(kindOf(kind), ScanStub().fn());
        showWindow(w);
        w.btnApriClick();
        auto moveTo = [&](QWidget *t) {
            // Point (5, 5) inside the target is mapped into window coordinates, so the pointer
            // lands on the target and not on its parent.
            QTest::mouseMove(w.windowHandle(), t->mapTo(&w, QPoint(5, 5)));
            QApplication::processEvents();
            return w.panInfo->text();
        };
        QCOMPARE(moveTo(w.btnBarre),
                 QString("Visualizza le statistiche degli incassi sotto forma di grafico a barre tridimensionali."));
        // The chart itself clears the status text.
        QCOMPARE(moveTo(w.chart), QString());
        QCOMPARE(moveTo(w.btnTorta),
                 QString("Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale."));
        QCOMPARE(moveTo(w.btnEsci), QString("Esci da questo ambiente di lavoro."));
        QCOMPARE(moveTo(w.cmdGuida), QString("Visualizza la pagina della guida sensibile al contesto."));
        QCOMPARE(moveTo(w.btnStampa), QString("Stampa il grafico corrente."));
        QCOMPARE(moveTo(w.imgFattura), picture);
    }
};

QTEST_MAIN(TestIncomeChartWindow)
#include "tst_IncomeChartWindow.moc"
