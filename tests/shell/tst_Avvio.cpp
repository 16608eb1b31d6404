/*
 * Tests the launcher window reached after the password window. Its tiles and icons open their
 * windows, closing those brings the launcher back, and its end commands end the program. Program
 * hands over to the launcher and activates it, visibleWindows lists which registered windows are
 * shown after each step, and the fake services record shell opens, modal dialogs and questions.
 * The statistics menu keeps a tag in lblMemory that decides what is shown when it closes.
 */
#include "TestSupport.h"
#include "common/Contacts.h"
#include "common/Controls.h"
#include "common/Crypt.h"
#include "common/Form.h"
#include "shell/AvvioHelp.h"
#include "common/Registry.h"
#include "common/Text.h"
#include "shell/Avvio.h"
#include "reports/MenuStats.h"
#include "shell/Guida.h"
#include "shell/StartUp.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace orb;

namespace {

// The start-up windows with the launcher shown.
struct Program : orbtest::Program {
    Program() {
        HandOver(frmPassword(), frmAvvio());
        orbtest::activate(frmAvvio());
    }
};

using orbtest::visibleWindows;

// control finds a launcher child by object name, and the tile test treats a null result as a
// missing tile.
QWidget *launcherControl(const QString &name) { return control(frmAvvio(), name); }

// The statistics menu as its concrete type, so its buttons and lblMemory can be reached.
TfrmMenuStats *menu() { return qobject_cast<TfrmMenuStats *>(frmMenuStats()); }

} // namespace

class TestAvvio : public QObject {
    Q_OBJECT

private slots:
    void tilesOpenTheirWindowAndComeBack_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("window");
        // Each row names a tile's picture and caption and the window both must open. The inventory
        // tile opens frmMenuRiepilogo, and the statistics tile opens its menu.
        QTest::newRow("clienti") << "imgClienti" << "btnClienti" << "frmAnagrafica";
        QTest::newRow("computer") << "imgComputer" << "btnComputer" << "frmComputer";
        QTest::newRow("contratti") << "imgContratti" << "btnContratti" << "frmContratti";
        QTest::newRow("magazzino") << "imgMagazzino" << "btnMagazzino" << "frmMagazzino";
        QTest::newRow("inventario") << "imgInventario" << "btnInventario" << "frmMenuRiepilogo";
        QTest::newRow("lavoro") << "imgLavoro" << "btnLavoro" << "frmLavoro";
        QTest::newRow("preventivi") << "imgPreventivi" << "btnPreventivi" << "frmPreventivi";
        QTest::newRow("ricevute") << "imgRicevute" << "btnRicevute" << "frmRicevute";
        QTest::newRow("fatture") << "imgFatture" << "btnFatture" << "frmFatture";
        QTest::newRow("statistiche") << "imgStatistiche" << "btnStatistiche" << "frmMenuStats";
    }
    void tilesOpenTheirWindowAndComeBack() {
        QFETCH(QString, picture);
        QFETCH(QString, caption);
        QFETCH(QString, window);
        orbtest::ServicesGuard s;
        Program p;
        // Picture and caption are both tried in one run. The second click therefore also proves
        // the launcher works again after a window has been closed.
        for (const QString &name : {picture, caption}) {
            QWidget *tile = launcherControl(name);
            QVERIFY2(tile, qPrintable(name));
            QCOMPARE(tile->cursor().shape(), Qt::PointingHandCursor);
            orbtest::clickWidget(tile);
            QCOMPARE(visibleWindows(), QStringList{window});
            QWidget *w = registeredWindow(window);
            QVERIFY(w->isMaximized());
            // The main window's own close box takes the user back.
            w->close();
            QApplication::processEvents();
            QCOMPARE(visibleWindows(), QStringList{"frmAvvio"});
        }
        QCOMPARE(p.ends, 0);
        QVERIFY(s->messages.isEmpty());
    }

    // Each visit from the launcher sets the menu's tag to avvio. Choosing invoice statistics sets
    // it to fatture, and the tag keeps that value after the chart closes.
    void statisticsTileAlwaysStartsFromTheLauncherTag() {
        orbtest::ServicesGuard s;
        Program p;
        orbtest::clickWidget(launcherControl("imgStatistiche"));
        QCOMPARE(menu()->lblMemory->text(), QString("avvio"));
        orbtest::clickWidget(menu()->btnStatsFatture);
        QCOMPARE(visibleWindows(), QStringList{"frmStatistiche"});
        frmStatistiche()->close();
        QCOMPARE(visibleWindows(), QStringList{"frmAvvio"});
        QCOMPARE(menu()->lblMemory->text(), QString("fatture"));
        // A new visit closed without a choice comes back here, not to the charts.
        orbtest::clickWidget(launcherControl("btnStatistiche"));
        QCOMPARE(menu()->lblMemory->text(), QString("avvio"));
        // The menu's exit picture, with the tag set to avvio, returns to the launcher.
        orbtest::clickWidget(menu()->imgEsci);
        QCOMPARE(visibleWindows(), QStringList{"frmAvvio"});
        orbtest::clickWidget(launcherControl("imgStatistiche"));
        orbtest::clickWidget(menu()->btnStatsRicevute);
        QCOMPARE(visibleWindows(), QStringList{"frmStatisticheRic"});
        frmStatisticheRic()->close();
        QCOMPARE(visibleWindows(), QStringList{"frmAvvio"});
    }

    void menuClosingFollowsItsTag_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("shown");
        // The tag is trimmed but matched by case. An unknown or empty tag leaves the menu itself
        // shown after close, and the program is never ended.
        QTest::newRow("avvio") << "avvio" << "frmAvvio";
        QTest::newRow("fatture, blanks around") << "  fatture " << "frmStatistiche";
        QTest::newRow("ricevute") << "ricevute" << "frmStatisticheRic";
        QTest::newRow("other case") << "Fatture" << "frmMenuStats";
        QTest::newRow("empty") << "" << "frmMenuStats";
    }
    void menuClosingFollowsItsTag() {
        QFETCH(QString, tag);
        QFETCH(QString, shown);
        orbtest::ServicesGuard s;
        Program p;
        orbtest::clickWidget(launcherControl("imgStatistiche"));
        menu()->lblMemory->setText(tag);
        menu()->close();
        QCOMPARE(visibleWindows(), QStringList{shown});
        QCOMPARE(p.ends, 0);
    }

    void endCommands_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("close box") << 0;
        QTest::newRow("exit picture") << 1;
    }
    void endCommands() {
        QFETCH(int, how);
        orbtest::ServicesGuard s;
        Program p;
        // Both the close box and the exit picture end the program exactly once and ask nothing
        // first.
        if (how == 0)
            frmAvvio()->close();
        else
            orbtest::clickWidget(launcherControl("imgEsci"));
        QCOMPARE(p.ends, 1);
        QVERIFY(s->questions.isEmpty());
    }

    void siteBarOpensTheWebSite() {
        orbtest::ServicesGuard s;
        Program p;
        orbtest::clickWidget(launcherControl("imgSito"));
        // The web site goes to the shell, and the launcher stays the only window shown.
        QCOMPARE(s->shellOpens, QStringList{kWebSite});
        QCOMPARE(visibleWindows(), QStringList{"frmAvvio"});
    }

    // The three icons open their windows over the launcher, which stays the window shown.
    void iconsOpenTheirWindows_data() {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("window");
        QTest::newRow("info") << "imgInfo" << "TfrmInfo";
        QTest::newRow("help") << "imgGuida" << "TfrmGuida";
        QTest::newRow("copyright") << "imgCopyright" << "TfrmSplash";
    }
    void iconsOpenTheirWindows() {
        QFETCH(QString, icon);
        QFETCH(QString, window);
        orbtest::ServicesGuard s;
        Program p;
        QString title;
        // Only the help dialog has a script, which reads its title. Info and splash are merely
        // recorded in modalShown.
        s->modalScripts.insert(QStringLiteral("TfrmGuida"),
                               [&](QDialog *d) { title = ControlText(d, QStringLiteral("lblTitolo")); });
        orbtest::clickWidget(launcherControl(icon));
        QCOMPARE(s->modalShown, QStringList{window});
        if (window == QLatin1String("TfrmGuida"))
            QCOMPARE(title, LauncherHelpTopic().title);
        QCOMPARE(visibleWindows(), QStringList{"frmAvvio"});
    }

    void everyPictureFitsThePanel() {
        orbtest::ServicesGuard s;
        Program p;
        QWidget *pan = launcherControl("panContainer");
        // The panel has a fixed size and sits centred in the launcher within 2 pixels, counted as
        // the sum of the horizontal and vertical offsets.
        QCOMPARE(pan->size(), QSize(995, 692));
        QVERIFY((pan->geometry().center() - frmAvvio()->rect().center()).manhattanLength() <= 2);
        const QList<Picture *> pictures = pan->findChildren<Picture *>();
        // All 28 pictures must lie inside the panel and take no focus, so keyboard navigation
        // never lands on them.
        QCOMPARE(pictures.size(), 28);
        for (Picture *pic : pictures) {
            QVERIFY2(pan->rect().contains(pic->geometry()), qPrintable(pic->objectName()));
            QCOMPARE(pic->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(launcherControl("btnClienti")->size(), QSize(180, 36));
        // The exit picture sits near the bottom-right corner. Its right edge at 960 + 17 = 977 and
        // bottom at 662 + 18 = 680 leave 18 and 12 pixels to the panel's 995 by 692.
        QCOMPARE(launcherControl("imgEsci")->geometry(), QRect(960, 662, 17, 18));
    }

    // The launcher's topic: 54 paragraphs, none empty, blank-edged or broken over lines, shown
    // in the help window one after another with an empty line between them.
    void helpTopicParagraphs() {
        const HelpTopic &t = LauncherHelpTopic();
        QCOMPARE(t.title, QString("Uno sguardo a Orbisan."));
        QCOMPARE(t.paragraphs.size(), 54);
        for (int i = 0; i < t.paragraphs.size(); ++i) {
            const QString &para = t.paragraphs.at(i);
            QVERIFY2(!para.isEmpty() && Trim(para) == para && !para.contains('\n') && !para.contains('\r'),
                     qPrintable(QString::number(i + 1)));
        }
        // The topic text must contain the first-access password constant.
        QVERIFY(t.text().contains(kFirstAccessPassword)); // the first access is explained
        orbtest::ServicesGuard s;
        QString shown;
        s->modalScripts.insert("TfrmGuida",
                               [&](QDialog *d) { shown = static_cast<TfrmGuida *>(d)->txtGuida->toPlainText(); });
        ShowHelpTopic(nullptr, t);
        // Paragraphs are joined by one empty line, so splitting on two newlines gives them back.
        // This holds only because the loop above checked that no paragraph contains a line break.
        QCOMPARE(shown.split("\n\n"), t.paragraphs);
    }
};

QTEST_MAIN(TestAvvio)
#include "tst_Avvio.moc"
