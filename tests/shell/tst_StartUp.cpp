/*
 * Checks what StartUp and CloseDown do to the program's top-level windows. StartUp shows only the
 * log-in window, other long-lived windows are made on their first request and registered under
 * their names, and CloseDown destroys them. A data-driven case checks each registered window's
 * class, caption, maximised state and close button, and another checks that StartUp sets the
 * number format for the run. The cleanup slot runs CloseDown after every case, so each case starts
 * with no windows.
 */
#include "TestSupport.h"
#include "common/Registry.h"
#include "app/WindowTable.h"
#include "shell/StartUp.h"

#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QTest>

using namespace orb;

class TestStartUp : public QObject {
    Q_OBJECT

private slots:
    // Also after a failed check: no window may outlive the application object.
    void cleanup() { CloseDown(); }

    void onlyTheLogInWindowIsShown() {
        orbtest::ServicesGuard s;
        StartUp();
        // Only visible top-level widgets count; windows that were made but are hidden are left
        // out.
        QStringList visible;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                visible << w->objectName();
        QCOMPARE(visible, QStringList{"frmPassword"});
        QVERIFY(s->messages.isEmpty());
        CloseDown();
        // After CloseDown the window accessors return null.
        QVERIFY(!frmPassword());
        QVERIFY(!frmAvvio());
    }

    // Start-up makes the log-in window only. A long-lived window is made when it is first
    // asked for, once, and goes at CloseDown; without start-up nothing is made.
    void windowsAreMadeOnTheirFirstAsk() {
        orbtest::ServicesGuard s;
        // Lists every top-level widget whose name starts with frm, visible or not, sorted so the
        // comparisons do not depend on creation order.
        auto windows = [] {
            QStringList names;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName().startsWith(QLatin1String("frm")))
                    names << w->objectName();
            names.sort();
            return names;
        };
        // Asking before StartUp gives null and makes nothing.
        QVERIFY(!frmAnagrafica());
        QVERIFY(windows().isEmpty());
        StartUp();
        QCOMPARE(windows(), QStringList{"frmPassword"});
        // The first request makes the window, hidden; a second request returns the same object, as
        // does the registry lookup by name.
        QWidget *customers = frmAnagrafica();
        QVERIFY(customers);
        QCOMPARE(customers->objectName(), QString("frmAnagrafica"));
        QVERIFY(!customers->isVisible());
        QCOMPARE(frmAnagrafica(), customers);
        QCOMPARE(registeredWindow("frmAnagrafica"), customers);
        QCOMPARE(windows(), (QStringList{"frmAnagrafica", "frmPassword"}));
        // QPointer turns null when its widget is destroyed, which shows that CloseDown deleted the
        // window rather than only hiding it.
        QPointer<QWidget> made(customers);
        CloseDown();
        QVERIFY(!made);
        QVERIFY(windows().isEmpty());
        // After CloseDown, requests give null again and make nothing, as before StartUp.
        QVERIFY(!frmAnagrafica());
        QVERIFY(!frmContratti());
        QVERIFY(windows().isEmpty());
    }

    // Each row names a registered window, its class without the orb:: namespace, its caption with
    // the leading space, and whether it opens maximised.
    void longLivedWindows_data() {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("1") << "frmPassword" << "TfrmPassword" << " Orbisan - Accesso" << false;
        QTest::newRow("2") << "frmAvvio" << "TfrmAvvio" << " Orbisan" << true;
        QTest::newRow("3") << "frmCambiaPassword" << "TfrmCambiaPassword" << " Modifica Password" << false;
        QTest::newRow("11") << "frmComputer" << "TfrmComputer" << " Orbisan - Listino Computer" << true;
        QTest::newRow("17") << "frmMagazzino" << "TfrmMagazzino" << " Orbisan - Magazzino Articoli" << true;
        QTest::newRow("22") << "frmMenuRiepilogo" << "TfrmMenuRiepilogo" << " Orbisan - Inventario Merce" << true;
        QTest::newRow("24") << "frmAnagrafica" << "TfrmAnagrafica" << " Orbisan - Anagrafica Clienti" << true;
        QTest::newRow("30") << "frmPreventivi" << "TfrmPreventivi" << " Orbisan - Emissione Preventivi" << true;
        QTest::newRow("38") << "frmFatture" << "TfrmFatture" << " Orbisan - Emissione Fatture" << true;
        QTest::newRow("47") << "frmRicevute" << "TfrmRicevute" << " Orbisan - Emissione Ricevute" << true;
        QTest::newRow("55") << "frmMenuStats" << "TfrmMenuStats" << " Orbisan - Statistiche incassi annuali" << true;
        QTest::newRow("56") << "frmStatistiche" << "TfrmStatistiche" << " Orbisan - Statistiche fatture emesse"
                            << true;
        QTest::newRow("57") << "frmStatisticheRic" << "TfrmStatisticheRic"
                            << " Orbisan - Statistiche ricevute emesse" << true;
        QTest::newRow("58") << "frmLavoro" << "TfrmLavoro" << " Orbisan - Emissione Schede di Lavoro" << true;
        QTest::newRow("65") << "frmContratti" << "TfrmContratti" << " Orbisan - Contratti di Assistenza" << true;
    }
    void longLivedWindows() {
        QFETCH(QString, reference);
        QFETCH(QString, className);
        QFETCH(QString, caption);
        QFETCH(bool, maximised);
        orbtest::ServicesGuard s;
        StartUp();
        QWidget *w = registeredWindow(reference);
        QVERIFY(w);
        // metaObject()->className() includes the namespace, hence the orb:: prefix.
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), "orb::" + className);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(bool(w->windowState() & Qt::WindowMaximized), maximised);
        // The close button goes with maximising: maximised windows have the hint, the others do
        // not.
        QCOMPARE(bool(w->windowFlags() & Qt::WindowCloseButtonHint), maximised);
        CloseDown();
    }

    void formatsAreSetForTheRun() {
        orbtest::ServicesGuard s;
        // Setting the C locale first means the comma below can only come from StartUp, not from
        // the machine's locale.
        QLocale::setDefault(QLocale::c());
        StartUp();
        // The default locale after StartUp writes 12.5 with a comma as the decimal separator.
        QCOMPARE(QLocale().toString(12.5), QString("12,5"));
        CloseDown();
    }
};

QTEST_MAIN(TestStartUp)
#include "tst_StartUp.moc"
