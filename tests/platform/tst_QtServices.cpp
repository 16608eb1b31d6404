/*
 * Tests the Qt side of the services layer: the helpers that turn shell targets into URLs, rewrite
 * file-dialog filters and normalise line breaks, and the dialogs that QtServices shows. Before
 * each blocking dialog call, a test schedules a timer. The timer's callback looks for the active
 * modal widget, inspects it and closes it, so the call returns and its result can be compared.
 * Print tests point the shared QPrinter at PDF files in a temporary folder. One test swaps the
 * globally installed services and restores them with a scope guard.
 */
#include "TestSupport.h"
#include "common/Printing.h"
#include "platform/QtServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include "platform/Canvas.h"
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

using namespace orb;

namespace {

// Runs `act` on the message box once it is shown.
void onMessageBox(std::function<void(QMessageBox *)> act) {
    // The callback sits in a shared pointer that the lambda also captures, so every retry can
    // reschedule the same function object.
    auto attempt = std::make_shared<std::function<void()>>();
    *attempt = [act, attempt]() {
        // Timers only fire once an event loop runs, which here is the box's own loop. If no
        // QMessageBox is the active modal widget yet, the callback tries again 10 ms later.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            act(box);
            return;
        }
        QTimer::singleShot(10, *attempt);
    };
    QTimer::singleShot(0, *attempt);
}

// The texts are sorted so the comparison does not depend on the order the style lays out the
// buttons. For example, OK and Annulla always come back as Annulla, OK.
QStringList buttonTexts(QMessageBox *box) {
    QStringList out;
    for (QAbstractButton *b : box->buttons())
        out << b->text();
    out.sort();
    return out;
}

// The match is exact on the displayed text, so a label such as Sì must be given character for
// character. Gives null when no button matches.
QAbstractButton *buttonNamed(QMessageBox *box, const QString &text) {
    for (QAbstractButton *b : box->buttons())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

// Qt Test suite: each private slot is a test, and a slot ending in _data supplies the rows for the
// slot of the same name.
class TestQtServices : public QObject {
    Q_OBJECT
private slots:
    // Blanks, '#', '%' and '?' must stay part of a local path instead of starting a fragment or
    // query. Only one pair of enclosing quotes is removed, so the doubled quotes in the last row
    // keep an inner pair.
    void fileTargets_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("path");
        QTest::newRow("quoted path with blanks")
            << QStringLiteral("\"/home/negozio/Orbisan prova/Guida.pdf\"") << QStringLiteral("/home/negozio/Orbisan prova/Guida.pdf");
        QTest::newRow("characters that mean something in addresses")
            << QStringLiteral("\"/tmp/fattura #3 100%20 sconto?.pdf\"") << QStringLiteral("/tmp/fattura #3 100%20 sconto?.pdf");
        QTest::newRow("unquoted path") << QStringLiteral("/tmp/Computer.xls") << QStringLiteral("/tmp/Computer.xls");
        QTest::newRow("only the outer quotes go") << QStringLiteral("\"\"/tmp/x.pdf\"\"") << QStringLiteral("\"/tmp/x.pdf\"");
    }
    void fileTargets() {
        QFETCH(QString, target);
        QFETCH(QString, path);
        // With the quotes removed and no scheme found, the target becomes a file URL whose local
        // path is the unquoted text.
        const QUrl url = ShellTarget(target);
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), path);
    }

    // "C:" is a drive, not an address scheme: such a target stays a file.
    void driveLetterIsNoScheme() {
        // A single letter before a colon would parse as a URL scheme; here it must stay a file
        // path. Only the end of the local path is compared, so any prefix the platform adds before
        // the drive is tolerated.
        const QUrl url = ShellTarget(QStringLiteral("\"C:/Documenti/a b.pdf\""));
        QVERIFY(url.isLocalFile());
        QVERIFY(url.toLocalFile().endsWith(QStringLiteral("C:/Documenti/a b.pdf")));
    }

    void mailtoKeepsItsText() {
        // The body holds commas, a colon and blanks, and must come back whole from the query
        // rather than being cut or split.
        const QString body = QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:");
        const QUrl url = ShellTarget(QStringLiteral("\"mailto:assistenza@orbisan.it?subject=Software Orbisan&body=") + body +
                                     QStringLiteral("\""));
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(), QStringLiteral("assistenza@orbisan.it"));
        const QUrlQuery query(url);
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Software Orbisan"));
        QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), body);
        // In the encoded form blanks become %20 and the comma stays literal, and no raw space is
        // left anywhere.
        const QByteArray encoded = url.toEncoded();
        QVERIFY2(encoded.contains("subject=Software%20Orbisan&body=Salve,%20desidererei"), encoded.constData());
        QVERIFY(!encoded.contains(' '));
    }

    void mailtoAccents() {
        // Non-ASCII letters in the address and the query are accepted; the encoded subject carries
        // è as its UTF-8 percent escapes.
        const QUrl url = ShellTarget(QStringLiteral("\"mailto:perù@esempio.it?subject=Caffè\""));
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Caffè"));
        QVERIFY(url.toEncoded().contains("Caff%C3%A8"));
    }

    // A quoted search keeps its blanks inside the q value. The unquoted site has no q item, so
    // queryItemValue yields an empty string.
    void webAddresses_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("q");
        QTest::newRow("quoted search") << QStringLiteral("\"https://www.google.it/search?q=Acer Aspire 5\"")
                                       << QStringLiteral("https") << QStringLiteral("www.google.it") << QStringLiteral("Acer Aspire 5");
        QTest::newRow("unquoted site") << QStringLiteral("http://www.orbisan.it") << QStringLiteral("http")
                                       << QStringLiteral("www.orbisan.it") << QString();
    }
    void webAddresses() {
        QFETCH(QString, target);
        QFETCH(QString, scheme);
        QFETCH(QString, host);
        QFETCH(QString, q);
        const QUrl url = ShellTarget(target);
        QVERIFY(url.isValid());
        QVERIFY(!url.isLocalFile());
        QCOMPARE(url.scheme(), scheme);
        QCOMPARE(url.host(), host);
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), q);
    }

    // Filters are rewritten into Qt's ';;'-separated form. '*.*' becomes '*', a description with
    // no pattern gets '(*)', '; ' inside parentheses becomes a blank, and each
    // description-and-pattern pair yields one entry.
    void fileDialogFilter_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("filter");
        QTest::newRow("every file") << QStringLiteral("Tutti i file (*.*)") << QStringLiteral("Tutti i file (*)");
        QTest::newRow("no pattern") << QStringLiteral("Documenti") << QStringLiteral("Documenti (*)");
        QTest::newRow("pairs") << QStringLiteral("Immagine JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg|Immagine Bitmap (*.bmp)|*.bmp")
                               << QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)");
    }
    void fileDialogFilter() {
        QFETCH(QString, description);
        QFETCH(QString, filter);
        QCOMPARE(FileDialogFilter(description), filter);
    }

    // A CR-LF or LF-CR pair counts as one break, and so does a lone CR or LF. For example,
    // "\n\r\n\r" is two pairs and becomes "\n\n", while "\r\r" is two lone CRs and also gives
    // "\n\n".
    void lineBreaks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("LF CR LF CR") << QStringLiteral("Attenzione.\n\r\n\rAccertarsi.") << QStringLiteral("Attenzione.\n\nAccertarsi.");
        QTest::newRow("CR LF CR LF") << QStringLiteral("a\r\n\r\nb") << QStringLiteral("a\n\nb");
        QTest::newRow("lone CR") << QStringLiteral("a\rb") << QStringLiteral("a\nb");
        QTest::newRow("LF LF") << QStringLiteral("a\n\nb") << QStringLiteral("a\n\nb");
        QTest::newRow("CR CR") << QStringLiteral("a\r\rb") << QStringLiteral("a\n\nb");
        QTest::newRow("break at the end") << QStringLiteral("a\n\r") << QStringLiteral("a\n");
    }
    void lineBreaks() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(DisplayLineBreaks(text), shown);
    }

    // Each MsgKind maps to a QMessageBox icon. The three kinds with an icon offer OK and Annulla;
    // the plain kind offers OK alone.
    void messageBoxes_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QStringList>("buttons");
        const QStringList okCancel = {QStringLiteral("Annulla"), QStringLiteral("OK")};
        QTest::newRow("warning") << int(MsgKind::Warning) << int(QMessageBox::Warning) << okCancel;
        QTest::newRow("error") << int(MsgKind::Error) << int(QMessageBox::Critical) << okCancel;
        QTest::newRow("information") << int(MsgKind::Information) << int(QMessageBox::Information) << okCancel;
        QTest::newRow("plain") << int(MsgKind::Plain) << int(QMessageBox::NoIcon) << QStringList{QStringLiteral("OK")};
    }
    void messageBoxes() {
        QFETCH(int, kind);
        QFETCH(int, icon);
        QFETCH(QStringList, buttons);
        // The object is driven through its Services reference, so the virtual interface the
        // application calls is what gets tested.
        QtServices qs;
        Services &s = qs;
        QStringList seenButtons;
        QString seenText;
        int seenIcon = -1;
        // The callback must be registered before message(), which blocks in the box's loop. It
        // records what the box shows, then clicks OK to end the loop.
        onMessageBox([&](QMessageBox *box) {
            seenButtons = buttonTexts(box);
            seenText = box->text();
            seenIcon = box->icon();
            buttonNamed(box, QStringLiteral("OK"))->click();
        });
        s.message(MsgKind(kind), QStringLiteral("Prima riga.\n\r\n\rSeconda riga."));
        QCOMPARE(seenButtons, buttons);
        QCOMPARE(seenIcon, icon);
        // The text went through the line-break rule first, so the LF-CR pairs reach the box as
        // plain newlines.
        QCOMPARE(seenText, QStringLiteral("Prima riga.\n\nSeconda riga."));
    }

    void question_data() {
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("answer");
        // The yes button is labelled Sì. question() returns true only when that button closes the
        // box.
        QTest::newRow("yes") << QStringLiteral("Sì") << true;
        QTest::newRow("no") << QStringLiteral("No") << false;
    }
    void question() {
        QFETCH(QString, press);
        QFETCH(bool, answer);
        QtServices qs;
        Services &s = qs;
        QStringList seen;
        onMessageBox([&](QMessageBox *box) {
            seen = buttonTexts(box);
            buttonNamed(box, press)->click();
        });
        QCOMPARE(s.question(QStringLiteral("Proseguire?")), answer);
        QCOMPARE(seen, QStringList({QStringLiteral("No"), QStringLiteral("Sì")}));
    }

    // The dialog proposes the copies; the count chosen comes back and the printer itself
    // is left at one copy, since every copy is a job of its own.
    void printDialogCopies() {
        QtServices qs;
        Services &s = qs;
        int proposed = -1;
        // This uses the same polling as onMessageBox, but for a QPrintDialog. Capturing locals by
        // reference holds because printDialog does not return until the dialog is accepted.
        auto attempt = std::make_shared<std::function<void()>>();
        *attempt = [&, attempt]() {
            auto *dlg = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            if (!dlg) {
                QTimer::singleShot(10, *attempt);
                return;
            }
            // The copies box is found by object name. A dialog without one leaves proposed at -1,
            // and the test skips once printDialog has returned.
            auto *spin = dlg->findChild<QSpinBox *>(QStringLiteral("copies"));
            if (spin) {
                proposed = spin->value();
                spin->setValue(3);
            }
            dlg->accept();
        };
        QTimer::singleShot(0, *attempt);
        // copies is both the count the dialog proposes (2) and the out-parameter that receives the
        // count chosen (3).
        int copies = 2;
        QVERIFY(s.printDialog(copies, nullptr));
        if (proposed < 0)
            QSKIP("this print dialog has no copies box");
        QCOMPARE(proposed, 2);
        QCOMPARE(copies, 3);
        QCOMPARE(qs.printer().copyCount(), 1);
    }

    // A landscape job does not change the orientation later jobs get by default.
    void jobOrientation() {
        QtServices qs;
        Services &s = qs;
        QTemporaryDir dir;
        QPrinter &printer = qs.printer();
        // PDF output with a new file per job lets beginPrintJob run with no physical printer. A4
        // makes a portrait page taller than it is wide.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        int n = 0;
        // Each job writes to its own numbered file and reports whether the canvas is wider than
        // tall at the expected resolution. The canvas is ended before the next job starts.
        auto job = [&](PageOrientation o) {
            printer.setOutputFileName(dir.filePath(QStringLiteral("job%1.pdf").arg(++n)));
            auto canvas = s.beginPrintJob(o);
            const bool wide = canvas->pageWidth() > canvas->pageHeight() && canvas->dpi() == 1200;
            canvas->endDocument();
            return wide;
        };
        // Default, landscape, default: the third job shows the landscape setting did not stay on
        // the shared printer.
        QVERIFY(!job(PageOrientation::PrinterDefault));
        QVERIFY(job(PageOrientation::Landscape));
        QVERIFY(!job(PageOrientation::PrinterDefault));
    }

    // Through the copies prompt and the print dialog as the printouts go: a list printed
    // landscape leaves the next card printout on the printer's own orientation.
    void dialogCarriesNoOrientation() {
        QtServices qs;
        // The global services are swapped so that CopiesPrompt and services() inside the printouts
        // reach this QtServices. The guard restores the previous services even when a check
        // returns early.
        Services *previous = installServices(&qs);
        const auto restore = qScopeGuard([previous] { installServices(previous); });
        QTemporaryDir dir;
        QPrinter &printer = qs.printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(dir.filePath(QStringLiteral("stampa.pdf")));
        // A repeating 10 ms timer accepts whatever input or print dialog is up. It answers the
        // copies prompt with its default and confirms the print dialog, for every printout.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [] {
            QWidget *modal = QApplication::activeModalWidget();
            if (qobject_cast<QInputDialog *>(modal) || qobject_cast<QPrintDialog *>(modal))
                static_cast<QDialog *>(modal)->accept();
        });
        answer.start(10);
        auto printout = [&](PageOrientation o) {
            // A result other than 1 (a cancelled prompt or another count) makes the lambda return
            // -1, so the comparison fails instead of printing.
            const std::optional<int> copies = CopiesPrompt(nullptr);
            if (copies != 1)
                return -1;
            auto canvas = services().beginPrintJob(o);
            const bool wide = canvas->pageWidth() > canvas->pageHeight();
            canvas->endDocument();
            return int(wide);
        };
        // Two default printouts follow the landscape one, so the orientation is checked twice
        // after passing through the prompt and the dialog.
        QCOMPARE(printout(PageOrientation::PrinterDefault), 0);
        QCOMPARE(printout(PageOrientation::Landscape), 1);
        QCOMPARE(printout(PageOrientation::PrinterDefault), 0);
        QCOMPARE(printout(PageOrientation::PrinterDefault), 0);
    }

    // The copies prompt is wide enough for its caption: in a bold title font, beside the
    // title bar's icon and buttons.
    void promptFitsItsCaption() {
        QtServices qs;
        Services &s = qs;
        const QString caption = QStringLiteral("Numero copie da stampare");
        int width = 0;
        // Runs once, from the input dialog's own loop. It reads the dialog's width and rejects it,
        // which makes inputQuery return false.
        QTimer::singleShot(0, [&] {
            if (auto *dlg = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
                width = dlg->width();
                dlg->reject();
            }
        });
        QVERIFY(!s.inputQuery(caption, QStringLiteral("Copie:"), QStringLiteral("1"), nullptr));
        // On failure, the measured width is printed to show how short it fell.
        QFont title = QApplication::font();
        title.setBold(true);
        QVERIFY2(width >= QFontMetrics(title).horizontalAdvance(caption) + 100, qPrintable(QString::number(width)));
    }

    // The program folder is the executable's folder with a trailing '/', so a file name can be
    // appended directly.
    void programFolderEndsWithSeparator() {
        QtServices qs;
        Services &s = qs;
        QCOMPARE(s.programFolder(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    }
};

// Creates the QApplication that the dialog tests need and runs every slot in turn.
QTEST_MAIN(TestQtServices)
#include "tst_QtServices.moc"
