/*
 * Tests QtItalianSupplement, a translator installed after Qt's own Italian catalogue. Qt asks the
 * most recently installed translator first, so the supplement is asked before Qt's catalogue. It
 * must answer only the exact context, source text and disambiguation combinations that Qt's
 * catalogue leaves in English. For everything else it must return a null string, so the lookup
 * falls through to Qt's catalogue and, failing that, to the source text itself. The data rows fix
 * the expected Italian strings, a placeholder must survive translation, and every other
 * combination must come out exactly as if the supplement were absent.
 */
#include "platform/QtItalian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTest>

using namespace orb;

// Qt's catalogue first, ours after it, as the application installs them.
class TestQtItalian : public QObject {
    Q_OBJECT
    QTranslator m_qt;
    // A member, so it lives as long as the installed translator registration that points at it.
    QtItalianSupplement m_ours;

private slots:
    // Loading fails if Qt's Italian catalogue is missing from Qt's translations path, and the
    // whole test stops here rather than giving misleading results later.
    void initTestCase() {
        QVERIFY(m_qt.load(QLocale(QLocale::Italian, QLocale::Italy), "qt", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QVERIFY(QCoreApplication::installTranslator(&m_qt));
        QVERIFY(QCoreApplication::installTranslator(&m_ours));
    }

    // What Qt's catalogue leaves in English in the print and file dialogs comes out in Italian.
    void missingTextsInItalian_data() {
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("disambiguation");
        QTest::addColumn<QString>("italian");
        QTest::newRow("page list") << QByteArray("QPrintSettingsOutput") << QByteArray("Pages") << QByteArray()
                                   << "Pagine";
        QTest::newRow("duplex group") << QByteArray("QPrintSettingsOutput") << QByteArray("Double Sided Printing")
                                      << QByteArray() << "Stampa fronte/retro";
        QTest::newRow("duplex off") << QByteArray("QPrintSettingsOutput") << QByteArray("Off") << QByteArray()
                                    << "Disattivata";
        QTest::newRow("long side") << QByteArray("QPrintSettingsOutput") << QByteArray("Long side binding")
                                   << QByteArray() << "Rilegatura sul lato lungo";
        QTest::newRow("short side") << QByteArray("QPrintSettingsOutput") << QByteArray("Short side binding")
                                    << QByteArray() << "Rilegatura sul lato corto";
        QTest::newRow("bad page list title") << QByteArray("QPrintDialog") << QByteArray("Invalid Pages Definition")
                                             << QByteArray() << "Pagine indicate non valide";
        QTest::newRow("advanced tab") << QByteArray("QPrintPropertiesWidget") << QByteArray("Advanced")
                                      << QByteArray() << "Avanzate";
        QTest::newRow("conflicts title") << QByteArray("QPrintPropertiesDialog")
                                         << QByteArray("Advanced Option Conflicts") << QByteArray()
                                         << "Conflitto tra le opzioni avanzate";
        // Matches only with this exact disambiguation; the same text with "macOS Finder" must fall
        // through, as the last test's data shows.
        QTest::newRow("file type of a folder") << QByteArray("QAbstractFileIconProvider") << QByteArray("Folder")
                                               << QByteArray("All other platforms") << "Cartella";
        QTest::newRow("file type of a drive") << QByteArray("QAbstractFileIconProvider") << QByteArray("Drive")
                                              << QByteArray() << "Unità";
    }
    void missingTextsInItalian() {
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, disambiguation);
        QFETCH(QString, italian);
        // An empty column means no disambiguation and is passed as a null pointer.
        const char *d = disambiguation.isEmpty() ? nullptr : disambiguation.constData();
        QCOMPARE(QCoreApplication::translate(context, source, d), italian);
    }

    // A message with a place holder keeps it.
    void placeHolderKept() {
        const QString text = QCoreApplication::translate(
            "QPrintDialog", "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, "
                            "'-' to define ranges and make sure ranges do not intersect with each other.");
        // Filling %1 with "5-3" must put it at the start of the Italian sentence, proving the
        // placeholder was kept.
        QVERIFY2(text.startsWith("%1 non rispetta") && text.arg("5-3").startsWith("5-3 "), qPrintable(text));
    }

    // Anything else is Qt's catalogue's, as if ours were not there: a text it translates, one of
    // our texts in another context or with another disambiguation, a text nobody knows.
    void everythingElseIsQts_data() {
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("disambiguation");
        QTest::newRow("translated by Qt") << QByteArray("QPrintSettingsOutput") << QByteArray("Copies:")
                                          << QByteArray();
        QTest::newRow("print button") << QByteArray("QPrintDialog") << QByteArray("&Print") << QByteArray();
        QTest::newRow("same text, other context") << QByteArray("QCupsJobWidget") << QByteArray("Off")
                                                  << QByteArray();
        QTest::newRow("same text, other disambiguation") << QByteArray("QAbstractFileIconProvider")
                                                         << QByteArray("Folder") << QByteArray("macOS Finder");
        QTest::newRow("unknown") << QByteArray("Orbisan") << QByteArray("Nessuna traduzione") << QByteArray();
    }
    void everythingElseIsQts() {
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, disambiguation);
        const char *d = disambiguation.isEmpty() ? nullptr : disambiguation.constData();
        // A null result from the supplement is what lets the lookup go on to Qt's catalogue.
        QVERIFY(m_ours.translate(context, source, d).isNull());
        const QString qts = m_qt.translate(context, source, d);
        // When Qt's catalogue has nothing either, translate returns the source text itself.
        // "Nessuna traduzione", for example, comes back unchanged.
        QCOMPARE(QCoreApplication::translate(context, source, d), qts.isNull() ? QString::fromUtf8(source) : qts);
    }
};

QTEST_GUILESS_MAIN(TestQtItalian)
#include "tst_QtItalian.moc"
