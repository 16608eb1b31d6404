/*
 * Tests the dialog that sets the number job sheets start counting from. Each test seeds the
 * settings file with a start of 100 for job sheets and 50 for invoices, then shows the dialog,
 * types into its start field and checks what is shown and what is written back. The first test
 * opens it through OpenNumerazioneLavoro; the test services run a script keyed on the class name
 * while it is shown, so the checks happen with the dialog up. The other two tests build the window
 * directly and set lblMemory by hand, since the tag in that label decides whether the stored value
 * is read and written.
 */
#include "TestSupport.h"
#include "common/Controls.h"
#include "common/Fields.h"
#include "common/SettingsFile.h"
#include "jobs/NumerazioneLavoro.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace orb;

namespace {

// Two sections with CRLF line ends; the invoice section lets each test check that writing the
// job-sheet start leaves every other section as it was.
const QByteArray Stored = "[Numerazione Schede Lavoro]\r\nInizio=100\r\n"
                          "[Numerazione Fatture]\r\nInizio=50\r\n";

} // namespace

class TestNumerazioneLavoro : public QObject {
    Q_OBJECT
private slots:
    void designAndOpening() {
        orbtest::ServicesGuard s;
        orbtest::writeFile(s->file("Orbisan.ini"), Stored);
        QWidget editor;
        // The script runs while the dialog is shown, so every check and keystroke happens inside
        // it; the file is read back only after OpenNumerazioneLavoro has returned.
        s->modalScripts["TfrmNumerazioneLavoro"] = [&](QDialog *dlg) {
            auto *w = static_cast<TfrmNumerazioneLavoro *>(dlg);
            QCOMPARE(w->parentWidget(), &editor);
            QCOMPARE(w->windowTitle(), QString("Impostazione inizio numerazione Schede di Lavoro"));
            QCOMPARE(ControlText(w->lblMemory), QString("Lavoro"));
            // Here the numbering-type check box does not exist at all, neither as the member
            // pointer nor as a named child widget.
            QCOMPARE(w->chkTipo, nullptr);
            QVERIFY(!w->findChild<QWidget *>("chkTipo"));
            QCOMPARE(w->grpNumerazione->title(), QString(" Inizia numerazione da: "));
            const QStringList lines{"Utilizzare la presente funzione se si vuole",
                                    "far partire la numerazione automatica delle",
                                    "Schede di Lavoro da un numero superiore",
                                    "a 1.",
                                    "Attenzione: per sfruttare la numerazione automatica bisogna",
                                    "premere il pulsante Nuovo prima di compilare il documento."};
            // The six labels must run top to bottom in text order; the first four are the
            // explanation and the last two, the warning, are drawn in a colour other than black.
            int lastY = -1;
            for (int i = 0; i < lines.size(); ++i) {
                auto *l = w->findChild<QLabel *>(QString("lblRigo0%1").arg(i + 1));
                QVERIFY(l);
                QCOMPARE(l->text(), lines[i]);
                QVERIFY(l->y() > lastY);
                lastY = l->y();
                QCOMPARE(l->palette().color(QPalette::WindowText) != QColor(Qt::black), i >= 4);
                // No label may run past the right edge of its parent.
                QVERIFY(l->width() <= l->parentWidget()->width() - l->x());
            }
            QCOMPARE(w->txtInizio->text(), QString("100"));
            QVERIFY(w->txtInizio->hasFocus());
            QVERIFY(GlowOf(w->txtInizio));
            QCOMPARE(w->txtInizio->nextInFocusChain(), w->btnAnnulla);
            QCOMPARE(w->btnAnnulla->nextInFocusChain(), w->btnApplica);
            // The typed 0250 reads 250 once Return has moved focus on to Applica.
            orbtest::typeInto(w->txtInizio, "0250");
            orbtest::pressKey(w->txtInizio, Qt::Key_Return);
            QVERIFY(w->btnApplica->hasFocus());
            QCOMPARE(w->txtInizio->text(), QString("250"));
            orbtest::clickWidget(w->btnApplica);
            QVERIFY(!w->isVisible());
        };
        OpenNumerazioneLavoro(&editor);
        QCOMPARE(s->modalShown, QStringList{"TfrmNumerazioneLavoro"});
        // Only the job-sheet Inizio value changes; the section order, the CRLF ends and the
        // invoice section are untouched.
        QCOMPARE(orbtest::readFile(s->file("Orbisan.ini")),
                 QByteArray("[Numerazione Schede Lavoro]\r\nInizio=250\r\n[Numerazione Fatture]\r\nInizio=50\r\n"));
        // No message box was raised along the way.
        QVERIFY(s->messages.isEmpty());
    }

    // Only "Lavoro" with a capital L reads and writes; any other tag shows "1" and writes
    // nothing, though the window closes.
    void onlyItsTagReadsAndWrites_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("served");
        QTest::newRow("Lavoro") << "Lavoro" << true;
        // Surrounding spaces and a tab are ignored but case is not, so lowercase lavoro falls back
        // like any other tag.
        QTest::newRow("trimmed") << " Lavoro\t" << true;
        QTest::newRow("the pickers' lavoro") << "lavoro" << false;
        QTest::newRow("a document tag") << "fatture" << false;
        QTest::newRow("none") << "" << false;
    }
    void onlyItsTagReadsAndWrites() {
        QFETCH(QString, tag);
        QFETCH(bool, served);
        orbtest::ServicesGuard s;
        orbtest::writeFile(s->file("Orbisan.ini"), Stored);
        TfrmNumerazioneLavoro w(nullptr);
        w.lblMemory->setText(tag);
        orbtest::activate(&w);
        // A served tag shows the stored 100; any other shows the default 1.
        QCOMPARE(w.txtInizio->text(), served ? QString("100") : QString("1"));
        orbtest::typeInto(w.txtInizio, "7");
        orbtest::clickWidget(w.btnApplica);
        QVERIFY(!w.isVisible());
        // Applica stores 7 only for a served tag; otherwise the stored 100 stays, and the invoice
        // start is never touched.
        QCOMPARE(SettingsRead("Numerazione Schede Lavoro", "Inizio"), served ? QString("7") : QString("100"));
        QCOMPARE(SettingsRead("Numerazione Fatture", "Inizio"), QString("50"));
    }

    void blankStoredStartShowsOneAndAnnullaWritesNothing() {
        orbtest::ServicesGuard s;
        // A start made only of spaces is treated as blank and shown as 1.
        orbtest::writeFile(s->file("Orbisan.ini"), "[Numerazione Schede Lavoro]\r\nInizio=   \r\n");
        TfrmNumerazioneLavoro w(nullptr);
        w.lblMemory->setText("Lavoro");
        orbtest::activate(&w);
        QCOMPARE(w.txtInizio->text(), QString("1"));
        orbtest::typeInto(w.txtInizio, "9");
        // Annulla closes without writing, so even the blank value stays byte for byte.
        orbtest::clickWidget(w.btnAnnulla);
        QVERIFY(!w.isVisible());
        QCOMPARE(orbtest::readFile(s->file("Orbisan.ini")),
                 QByteArray("[Numerazione Schede Lavoro]\r\nInizio=   \r\n"));
    }
};

QTEST_MAIN(TestNumerazioneLavoro)
#include "tst_NumerazioneLavoro.moc"
