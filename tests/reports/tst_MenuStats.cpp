/*
 * Tests the statistics menu, reached from the launcher's statistics tile after handing over from
 * the password form. One test checks the pure routing function from a tag to the name of the next
 * form; the others open the real program and click its commands. Each command writes its tag into
 * a hidden memory label and leaves exactly one visible window, without ending the program or
 * raising messages. The help command opens the same topic as the chart windows.
 */
#include "TestSupport.h"
#include "common/Form.h"
#include "common/HelpTopics.h"
#include "common/Registry.h"
#include "reports/IncomeChartHelp.h"
#include "reports/MenuStats.h"
#include "shell/Guida.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace orb;
using orbtest::visibleWindows;

namespace {

TfrmMenuStats *menu() { return qobject_cast<TfrmMenuStats *>(frmMenuStats()); }

// The program with the menu opened from the launcher's statistics tile.
struct MenuOpen : orbtest::Program {
    MenuOpen() {
        // The password form hands over to the launcher before the tile can be clicked, and the
        // launcher is activated so the click lands.
        HandOver(frmPassword(), frmAvvio());
        orbtest::activate(frmAvvio());
        orbtest::clickWidget(control(frmAvvio(), "imgStatistiche"));
    }
};

} // namespace

class TestMenuStats : public QObject {
    Q_OBJECT

private slots:
    void routingTable_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("next");
        QTest::newRow("avvio") << "avvio" << "frmAvvio";
        QTest::newRow("ricevute") << "ricevute" << "frmStatisticheRic";
        QTest::newRow("fatture") << "fatture" << "frmStatistiche";
        // Surrounding blanks, tabs and line ends are trimmed before matching.
        QTest::newRow("blanks and controls trimmed") << "\t fatture \r\n" << "frmStatistiche";
        // Matching is case sensitive, so a capitalised tag finds no form and gives an empty name.
        QTest::newRow("case counts") << "Avvio" << "";
        // Only the ends are trimmed; a blank inside the tag makes it unknown.
        QTest::newRow("inner blank") << "ricev ute" << "";
        QTest::newRow("empty") << "" << "";
    }
    void routingTable() {
        QFETCH(QString, tag);
        QFETCH(QString, next);
        QCOMPARE(MenuStatsNext(tag), next);
    }

    void commandsLeadWhereTheyName_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("shown");
        QTest::newRow("invoices") << "btnStatsFatture" << "fatture" << "frmStatistiche";
        QTest::newRow("receipts") << "btnStatsRicevute" << "ricevute" << "frmStatisticheRic";
        QTest::newRow("exit picture") << "imgEsci" << "avvio" << "frmAvvio";
        // An empty command stands for closing the menu with its close box, which routes like the
        // exit picture.
        QTest::newRow("close box") << "" << "avvio" << "frmAvvio";
    }
    void commandsLeadWhereTheyName() {
        QFETCH(QString, command);
        QFETCH(QString, tag);
        QFETCH(QString, shown);
        orbtest::ServicesGuard s;
        MenuOpen p;
        QCOMPARE(visibleWindows(), QStringList{"frmMenuStats"});
        QVERIFY(menu()->isMaximized());
        QCOMPARE(menu()->windowTitle(), QString(" Orbisan - Statistiche incassi annuali"));
        // close goes through the same routing as a click on the exit picture, ending at the
        // launcher.
        if (command.isEmpty())
            menu()->close();
        else
            orbtest::clickWidget(control(menu(), command));
        // Lets the hand-over to the next window finish before the visible windows are listed.
        QApplication::processEvents();
        QCOMPARE(menu()->lblMemory->text(), tag);
        QCOMPARE(visibleWindows(), QStringList{shown});
        // No route ends the program, the close box included.
        QCOMPARE(p.ends, 0);
        QVERIFY(s->messages.isEmpty());
    }

    void design() {
        orbtest::ServicesGuard s;
        MenuOpen p;
        TfrmMenuStats *m = menu();
        QCOMPARE(m->btnStatsRicevute->text(), QString("Statistiche ricevute emesse"));
        QCOMPARE(m->btnStatsFatture->text(), QString("Statistiche fatture emesse"));
        // Tab moves from the receipts command to the invoices command.
        QCOMPARE(m->btnStatsRicevute->nextInFocusChain(), m->btnStatsFatture);
        // The memory label is kept hidden even though every command writes into it.
        QVERIFY(!m->lblMemory->isVisible());
        for (QWidget *w : {static_cast<QWidget *>(m->btnStatsRicevute), static_cast<QWidget *>(m->btnStatsFatture),
                           static_cast<QWidget *>(m->imgGuida), static_cast<QWidget *>(m->imgEsci)})
            QCOMPARE(w->cursor().shape(), Qt::PointingHandCursor);
    }

    void helpIsTheChartsTopic() {
        orbtest::ServicesGuard s;
        MenuOpen p;
        QString title, text;
        s->modalScripts["TfrmGuida"] = [&](QDialog *d) {
            auto *g = static_cast<TfrmGuida *>(d);
            title = g->lblTitolo->text();
            text = g->txtGuida->toPlainText();
        };
        orbtest::clickWidget(menu()->imgGuida);
        QCOMPARE(title, QString("Applicazione Statistiche Incassi."));
        // The same topic as the chart windows (the memo shows its line breaks its own way).
        QVERIFY(text.startsWith(IncomeChartHelpTopic().paragraphs.first()));
        QVERIFY(text.endsWith(IncomeChartHelpTopic().paragraphs.last()));
        // The help is modal and closes again, leaving the menu as the only window.
        QCOMPARE(visibleWindows(), QStringList{"frmMenuStats"});
    }
};

QTEST_MAIN(TestMenuStats)
#include "tst_MenuStats.moc"
