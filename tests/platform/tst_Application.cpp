/*
 * Tests how the Application object handles exceptions and whether Qt's built-in texts appear in
 * Italian. The test's own main creates an Application before running the slots, so whatever it
 * sets up is in force for all of them. Exceptions that escape a click handler, a timer or posted
 * work must end up as a plain message recorded by the test services while the event loop keeps
 * running. The last test opens Qt's line-edit menu, file dialog and print dialog and reads their
 * captions.
 */
#include "TestSupport.h"
#include "platform/Application.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace orb;

class TestApplication : public QObject {
    Q_OBJECT
private slots:
    // An exception thrown by a click handler is shown in a plain box, and the next click
    // is handled as usual.
    void handlerExceptionIsShown_data() {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QString>("shown");
        QTest::newRow("with a text") << true << QStringLiteral("Unable to write to /tmp/nessuna cartella/Orbisan.ini");
        // A throw that is not a std::exception carries no text, so a fixed Italian message is
        // shown instead.
        QTest::newRow("without a text") << false << QStringLiteral("Si è verificato un errore imprevisto.");
    }
    void handlerExceptionIsShown() {
        QFETCH(bool, standard);
        QFETCH(QString, shown);
        // The guard records shown messages in g->messages, which the test reads back instead of
        // seeing boxes.
        orbtest::ServicesGuard g;
        QPushButton button(QStringLiteral("Salva"));
        int clicks = 0;
        QObject::connect(&button, &QPushButton::clicked, [&] {
            ++clicks;
            if (standard)
                throw std::runtime_error(shown.toStdString());
            // Reached only when standard is false; an int has no what() text.
            throw 42;
        });
        orbtest::activate(&button);
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::mouseClick(&button, Qt::LeftButton);
        // Both clicks reached the handler, so the first throw did not stop later events, and each
        // throw produced its own message.
        QCOMPARE(clicks, 2);
        QCOMPARE(g->messages.size(), 2);
        QCOMPARE(g->messages[0].kind, MsgKind::Plain);
        QCOMPARE(g->messages[0].text, shown);
        // The button must not stay pressed after its handler threw between press and release.
        QVERIFY(!button.isDown());
    }

    // Exceptions from timers and posted work stop there too; the event loop keeps running.
    void loopGoesOn() {
        orbtest::ServicesGuard g;
        // The throw comes from the event loop with no test code on the stack; the 20 ms timer
        // shows the loop still runs afterwards.
        QTimer::singleShot(0, [] { throw std::runtime_error("primo"); });
        bool reached = false;
        QTimer::singleShot(20, [&] { reached = true; });
        // QTRY_VERIFY keeps processing events until the flag is set or its timeout passes.
        QTRY_VERIFY(reached);
        QCOMPARE(g->messages.size(), 1);
        QCOMPARE(g->messages[0].text, QStringLiteral("primo"));
    }

    // Qt's own windows speak Italian: the edit fields' menu, the file and the print dialogs,
    // and the file dialog's notice for a name that does not exist.
    void qtSpeaksItalian() {
        // A caption as read: no mnemonic, no shortcut.
        auto shown = [](QString text) { return text.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')); };
        // Collects the captions of a dialog's standard buttons, cleaned by shown.
        auto buttons = [&](QWidget *dialog) {
            QStringList out;
            for (QAbstractButton *b : dialog->findChild<QDialogButtonBox *>()->buttons())
                out << shown(b->text());
            return out;
        };
        QLineEdit edit;
        // createStandardContextMenu gives the caller a menu to own, hence the unique_ptr.
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList menuTexts;
        for (QAction *a : menu->actions())
            menuTexts << shown(a->text());
        QVERIFY2(menuTexts.contains(QStringLiteral("Copia")) && menuTexts.contains(QStringLiteral("Incolla")),
                 qPrintable(menuTexts.join(QLatin1Char(' '))));

        QFileDialog files;
        // The Qt-drawn dialog is required so its button box exists and its texts come from Qt's
        // catalogue.
        files.setOption(QFileDialog::DontUseNativeDialog);
        QVERIFY2(buttons(&files).contains(QStringLiteral("Apri")), qPrintable(buttons(&files).join(QLatin1Char(' '))));
        // Looked up in QFileDialog's translation context, the same context the dialog's own
        // not-found notice uses.
        const QString notFound = QFileDialog::tr("%1\nFile not found.\nPlease verify the correct file name was given.");
        QVERIFY2(notFound.contains(QStringLiteral("non trovato")), qPrintable(notFound));

        QPrinter printer;
        QPrintDialog print(&printer);
        QVERIFY2(buttons(&print).contains(QStringLiteral("Stampa")) && buttons(&print).contains(QStringLiteral("Annulla")),
                 qPrintable(buttons(&print).join(QLatin1Char(' '))));

        // Also where Qt's catalogue has no Italian: the page list and the double-sided options.
        QStringList printTexts;
        // Buttons, labels and group-box titles are gathered together so the checks below find a
        // caption whichever widget holds it.
        for (QAbstractButton *b : print.findChildren<QAbstractButton *>())
            printTexts << shown(b->text());
        for (QLabel *l : print.findChildren<QLabel *>())
            printTexts << l->text();
        for (QGroupBox *g : print.findChildren<QGroupBox *>())
            printTexts << g->title();
        // None of these English captions may remain anywhere in the print dialog.
        for (const char *english : {"Pages", "Double Sided Printing", "Off", "Long side binding", "Short side binding"})
            QVERIFY2(!printTexts.contains(QLatin1String(english)), english);
        QVERIFY2(printTexts.contains(QStringLiteral("Pagine")) && printTexts.contains(QStringLiteral("Stampa fronte/retro")) &&
                     printTexts.contains(QStringLiteral("Rilegatura sul lato lungo")),
                 qPrintable(printTexts.join(QLatin1Char('|'))));
    }
};

int main(int argc, char **argv) {
    // The Application must exist before qExec so that it covers every slot.
    Application app(argc, argv);
    TestApplication t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_Application.moc"
