#include "TestSupport.h"
#include "common/Contacts.h"
#include "common/Controls.h"
#include "common/Form.h"
#include "common/HelpTopics.h"
#include "common/Registry.h"
#include "shell/Avvio.h"
#include "reports/MenuStats.h"
#include "shell/Placeholders.h"
#include "shell/StartUp.h"

#include <QApplication>
#include <QLabel>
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

QWidget *launcherControl(const QString &name) { return control(frmAvvio(), name); }

TfrmMenuStats *menu() { return qobject_cast<TfrmMenuStats *>(frmMenuStats()); }

} // namespace

class TestAvvio : public QObject {
    Q_OBJECT

private slots:
    void tilesOpenTheirWindowAndComeBack_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("window");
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

    void placeholdersLeaveByTheirExit() {
        orbtest::ServicesGuard s;
        Program p;
        orbtest::clickWidget(launcherControl("imgLavoro"));
        auto *w = qobject_cast<PlaceholderWindow *>(frmLavoro());
        QVERIFY(w);
        orbtest::clickWidget(w->cmdEsci);
        QCOMPARE(visibleWindows(), QStringList{"frmAvvio"});
        QCOMPARE(p.ends, 0);
    }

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
        QCOMPARE(pan->size(), QSize(995, 692));
        QVERIFY((pan->geometry().center() - frmAvvio()->rect().center()).manhattanLength() <= 2);
        const QList<Picture *> pictures = pan->findChildren<Picture *>();
        QCOMPARE(pictures.size(), 28);
        for (Picture *pic : pictures) {
            QVERIFY2(pan->rect().contains(pic->geometry()), qPrintable(pic->objectName()));
            QCOMPARE(pic->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(launcherControl("btnClienti")->size(), QSize(180, 36));
        QCOMPARE(launcherControl("imgEsci")->geometry(), QRect(960, 662, 17, 18));
    }

    void helpTopicParagraphs() {
        const HelpTopic &t = LauncherHelpTopic();
        QCOMPARE(t.title, QString("Uno sguardo a Orbisan."));
        const QStringList openings{
            "Orbisan è un software facile e intuitivo",
            "Il software si compone di diversi applicativi",
            "L'applicazione Anagrafica Clienti è utile",
            "Nell'archivio anagrafico è possibile annotare",
            "La scheda del Cliente consente, inoltre,",
            "Se esistono importanti questioni in sospeso",
            "La casella Sì pubblicità va spuntata",
            "Il pulsante Duplica è utile se si ha bisogno di registrare due o più schede relative allo stesso Cliente",
            "Per trovare le schede dei Clienti in archivio",
            "La funzione Allega file consente di abbinare alla scheda di ciascun Cliente",
            "Appositi pulsanti consentono di controllare la validità",
            "L'applicazione Listino Computer è studiata",
            "Le informazioni da registrare nel listino",
            "La casella Disponibile subito va contrassegnata",
            "Il pulsante Duplica è utile se si ha bisogno di registrare due o più schede relative alla stessa marca "
            "di computer",
            "Il pulsante Trova permette di richiamare le schede dei computer",
            "L'applicazione Contratti di Assistenza consente",
            "Trattandosi di un contratto di assistenza tecnica di tipo assicurativo",
            "Le informazioni riguardanti il Cliente possono essere richiamate",
            "Nell'ambiente per la stesura dei contratti di assistenza",
            "Se il contratto è scaduto ed è in attesa di rinnovo",
            "Secondo le clausole contrattuali, l'assistenza hardware comprende",
            "L'assistenza software comprende",
            "E' responsabilità del Cliente effettuare",
            "Le richieste di assistenza dovranno pervenire",
            "Una volta portata presso i laboratori della Ditta",
            "L'efficacia del contratto cesserà",
            "La funzione Allega file consente di abbinare a ciascun contratto",
            "L'applicazione Magazzino Articoli prevede",
            "La catalogazione della merce si effettua",
            "Il campo Giacenza deve essere utilizzato",
            "Il pulsante Calcola va usato",
            "Il campo Avviso sottoscorta permette",
            "Il campo Tipologia è molto importante",
            "Per ogni ricerca si può utilizzare",
            "L'utente del software ha la possibilità di allegare",
            "Per visualizzare l'inventario di tutti i prodotti",
            "La finestra dell'inventario mostra in apertura",
            "L'applicazione Schede di Lavoro permette",
            "Il software permette di creare riepiloghi degli interventi tecnici",
            "La Scheda di Lavoro va stampata in duplice copia",
            "Le applicazioni per l'emissione dei preventivi, delle ricevute e delle fatture",
            "E' possibile utilizzare il logo personalizzato",
            "Dal 01/01/2013 è inoltre obbligatorio",
            "Il calcolo del totale del documento",
            "La funzione Trova permette di ottenere riepiloghi",
            "L'applicazione Statistiche Incassi consente",
            "La prima operazione da eseguire per visualizzare i grafici statistici",
            "Il grafico che appare è costituito da dodici barre tridimensionali",
            "Tutti gli archivi di Orbisan possono essere esportati",
            "Il software può essere utilizzato anche in una rete locale",
            "L'accesso al software è protetto da una password",
            "Orbisan può essere utilizzato anche su chiavetta USB",
            "Orbisan è quindi lo strumento ideale",
        };
        QCOMPARE(t.paragraphs.size(), 54);
        for (int i = 0; i < 54; ++i)
            QVERIFY2(t.paragraphs.at(i).startsWith(openings.at(i)), qPrintable(QString::number(i + 1)));
        QCOMPARE(t.paragraphs.at(50), QString("Il software può essere utilizzato anche in una rete locale se si ha "
                                              "necessità di condividere gli archivi fra più postazioni di lavoro."));
        QVERIFY(t.paragraphs.at(51).contains("bromfelquintar"));
        QVERIFY(t.text().contains("postazioni di lavoro.\r\n\r\nL'accesso al software"));
        for (const QString &para : t.paragraphs)
            QVERIFY(!para.contains('\n') && para.size() > 60);
    }
};

QTEST_MAIN(TestAvvio)
#include "tst_Avvio.moc"
