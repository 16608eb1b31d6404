/*
 * Tests the start-numbering window TfrmNumerazione. The tests cover its design and opening through
 * OpenNumerazione, how the lblMemory tag picks the settings section that is read and written, the
 * start field's key filtering, Return and Annulla, and a settings file that cannot be written.
 * Each test runs under orbtest::ServicesGuard. Its fake services hold the program folder with
 * Orbisan.ini, the scripted modal dialogs and the recorded messages, so what a window wrote is
 * checked by reading the file back. Windows open either modally through modalScripts or directly
 * through shown(), which sets the tag before activating.
 */
#include "TestSupport.h"
#include "common/Controls.h"
#include "common/Fields.h"
#include "common/SettingsFile.h"
#include "documents/Numerazione.h"
#include "jobs/NumerazioneLavoro.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace orb;

namespace {

// Three Orbisan.ini sections with CRLF line ends, in the order the expectations rebuild them. The
// year flags are "No", a capitalised accented yes and a lower-case one. Ricevute has an empty
// Inizio. The tag tests can therefore check that only the capitalised yes checks chkTipo and that
// a blank start shows as 1. The accented bytes are single-byte, matching the fromLatin1 decoding
// in settingsText.
const QByteArray ThreeSections = "[Numerazione Preventivi]\r\nInizio=10\r\nIndicazione Anno Solare=No\r\n"
                                 "[Numerazione Fatture]\r\nInizio=50\r\nIndicazione Anno Solare=S\xEC\r\n"
                                 "[Numerazione Ricevute]\r\nInizio=\r\nIndicazione Anno Solare=s\xEC\r\n";

// The window as its editor makes it, shown for the length of the test.
std::unique_ptr<TfrmNumerazione> shown(const QString &tag) {
    // No parent, so the unique_ptr alone owns the window and deletes it when the test returns.
    auto w = std::make_unique<TfrmNumerazione>(nullptr);
    // The tag goes in before activate, and callers read txtInizio and chkTipo right after, so the
    // tagged section must already be loaded once the window is shown.
    w->lblMemory->setText(tag);
    orbtest::activate(w.get());
    return w;
}

// Latin-1 decoding makes the file's single-byte accented yes compare equal to the "Sì" in the
// expected QString literals.
QString settingsText(orbtest::FakeServices &s) { return QString::fromLatin1(orbtest::readFile(s.file("Orbisan.ini"))); }

} // namespace

class TestNumerazione : public QObject {
    Q_OBJECT
private slots:
    // The window opens as a modal over a plain editor widget. The script checks parent, caption,
    // hidden tag, texts, label layout, defaults and focus chain, then applies over an empty
    // folder.
    void designAndOpening() {
        orbtest::ServicesGuard s;
        QWidget editor;
        QPointer<QDialog> seen;
        // The script runs while the dialog is shown. seen is a QPointer, so after OpenNumerazione
        // returns it becomes null once the dialog has been deleted.
        s->modalScripts["TfrmNumerazione"] = [&](QDialog *dlg) {
            seen = dlg;
            auto *w = static_cast<TfrmNumerazione *>(dlg);
            QCOMPARE(w->parentWidget(), &editor);
            QCOMPARE(w->windowTitle(), QString("Impostazione inizio numerazione fatture"));
            QCOMPARE(ControlText(w->lblMemory), QString("fatture"));
            QVERIFY(!w->lblMemory->isVisible());
            QCOMPARE(w->grpNumerazione->title(), QString(" Inizia numerazione da: "));
            QCOMPARE(w->txtInizio->parentWidget(), w->grpNumerazione);
            QCOMPARE(w->chkTipo->text(), QString("Indica l'anno solare dopo il numero progressivo del documento"));
            QCOMPARE(w->btnAnnulla->text(), QString("Annulla"));
            QCOMPARE(w->btnApplica->text(), QString("Applica e chiudi"));
            // Explanation lines top to bottom, the last three in dark red.
            const QStringList lines{"Utilizzare la presente funzione se si vuole",
                                    "far partire la numerazione automatica dei",
                                    "documenti da un numero superiore a 1.",
                                    "Attenzione: per sfruttare la numerazione",
                                    "automatica bisogna premere il pulsante",
                                    "Nuovo prima di compilare il documento."};
            // Starts below any real y so the first label always passes; each later label must sit
            // lower than the one before.
            int lastY = -1;
            for (int i = 0; i < lines.size(); ++i) {
                auto *l = w->findChild<QLabel *>(QString("lblRigo0%1").arg(i + 1));
                QVERIFY(l);
                QCOMPARE(l->text(), lines[i]);
                QVERIFY(l->y() > lastY);
                lastY = l->y();
                // Index 3 and up are the three "Attenzione" lines. The comparison forces the first
                // three to be black and the last three not.
                QCOMPARE(l->palette().color(QPalette::WindowText) != QColor(Qt::black), i >= 3);
                // Each label must end within its parent, counting from its own x to the parent's
                // right edge.
                QVERIFY(l->width() <= l->parentWidget()->width() - l->x());
            }
            // No section yet: the design values, the start focused and glowing.
            QCOMPARE(w->txtInizio->text(), QString("1"));
            QVERIFY(!w->chkTipo->isChecked());
            QVERIFY(w->txtInizio->hasFocus());
            QVERIFY(GlowOf(w->txtInizio)->isOn());
            // The chain runs start field, checkbox, Annulla, Applica, and back from none of them
            // to the labels.
            QCOMPARE(w->txtInizio->nextInFocusChain(), w->chkTipo);
            QCOMPARE(w->chkTipo->nextInFocusChain(), w->btnAnnulla);
            QCOMPARE(w->btnAnnulla->nextInFocusChain(), w->btnApplica);
            orbtest::clickWidget(w->btnApplica);
            QVERIFY(!w->isVisible());
        };
        // NumerazioneCaptionFatture is expected to yield the caption checked in the script, and
        // "fatture" becomes the lblMemory tag.
        OpenNumerazione(&editor, "fatture", NumerazioneCaptionFatture);
        QCOMPARE(s->modalShown, QStringList{"TfrmNumerazione"});
        QVERIFY(seen.isNull());
        // Applying over no section creates it with the defaults.
        QCOMPARE(settingsText(s.fake()),
                 QString("[Numerazione Fatture]\r\nInizio=1\r\nIndicazione Anno Solare=No\r\n"));
        // A successful apply raises no message box.
        QVERIFY(s->messages.isEmpty());
    }

    // Rows give the tag put on lblMemory and the start text and box state expected from
    // ThreeSections. The tag is trimmed, so "  preventivi " finds its section, but letter case
    // counts. "Fatture", a tag of another caller and an empty tag all show the defaults 1 and
    // unchecked.
    void showsTheTaggedSection_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("year");
        QTest::newRow("fatture") << "fatture" << "50" << true;
        QTest::newRow("preventivi trimmed") << "  preventivi " << "10" << false;
        // The Ricevute section exists, but its empty Inizio shows as 1 and its lower-case yes
        // leaves the box unchecked.
        QTest::newRow("ricevute: blank start, sì is not Sì") << "ricevute" << "1" << false;
        QTest::newRow("capital letter") << "Fatture" << "1" << false;
        QTest::newRow("another caller's tag") << "Lavoro" << "1" << false;
        QTest::newRow("no tag") << "" << "1" << false;
    }
    void showsTheTaggedSection() {
        QFETCH(QString, tag);
        QFETCH(QString, start);
        QFETCH(bool, year);
        orbtest::ServicesGuard s;
        // The fixture is written before the window opens, because loading happens on show.
        orbtest::writeFile(s->file("Orbisan.ini"), ThreeSections);
        auto w = shown(tag);
        QCOMPARE(w->txtInizio->text(), start);
        QCOMPARE(w->chkTipo->isChecked(), year);
    }

    // Applying writes the tagged section only, start first; other tags write nothing but
    // the window closes all the same.
    void applyWritesTheTaggedSectionOnly_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("after");
        // p, f and r repeat ThreeSections as text. Each expected file keeps the untouched sections
        // as they were and in their original order, while the tagged one is rewritten with Inizio
        // first.
        const QString p = "[Numerazione Preventivi]\r\nInizio=10\r\nIndicazione Anno Solare=No\r\n";
        const QString f = "[Numerazione Fatture]\r\nInizio=50\r\nIndicazione Anno Solare=Sì\r\n";
        const QString r = "[Numerazione Ricevute]\r\nInizio=\r\nIndicazione Anno Solare=sì\r\n";
        // Preventivi showed unchecked, so the click turns it on and the capitalised yes is
        // written; the typed "007" is stored as 7.
        QTest::newRow("preventivi") << "preventivi"
                                    << "[Numerazione Preventivi]\r\nInizio=7\r\nIndicazione Anno Solare=Sì\r\n" + f + r;
        // Fatture showed checked, so the click turns it off and "No" is written.
        QTest::newRow("fatture") << "fatture"
                                 << p + "[Numerazione Fatture]\r\nInizio=7\r\nIndicazione Anno Solare=No\r\n" + r;
        // The lower-case yes of Ricevute showed unchecked, so the click writes the capitalised
        // yes.
        QTest::newRow("ricevute") << "ricevute" << p + f + "[Numerazione Ricevute]\r\nInizio=7\r\nIndicazione Anno Solare=Sì\r\n";
        // A capital R matches no section, so the file stays exactly as written.
        QTest::newRow("unknown tag") << "Ricevute" << p + f + r;
    }
    void applyWritesTheTaggedSectionOnly() {
        QFETCH(QString, tag);
        QFETCH(QString, after);
        orbtest::ServicesGuard s;
        orbtest::writeFile(s->file("Orbisan.ini"), ThreeSections);
        auto w = shown(tag);
        orbtest::typeInto(w->txtInizio, "007");
        orbtest::clickWidget(w->chkTipo); // toggles whatever was shown
        orbtest::clickWidget(w->btnApplica);
        // The window hides after Applica even when its tag matched no section.
        QVERIFY(!w->isVisible());
        QCOMPARE(settingsText(s.fake()), after);
        QVERIFY(s->messages.isEmpty());
    }

    void annullaWritesNothing() {
        orbtest::ServicesGuard s;
        auto w = shown("fatture");
        orbtest::typeInto(w->txtInizio, "42");
        orbtest::clickWidget(w->chkTipo);
        orbtest::clickWidget(w->btnAnnulla);
        QVERIFY(!w->isVisible());
        // Annulla discards the typed 42 and the toggled box; the settings file is not even
        // created.
        QVERIFY(!QFile::exists(s->file("Orbisan.ini")));
    }

    // The start field: digits only, five at most, read back as a whole number when left.
    void startField_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("beforeLeaving");
        QTest::addColumn<QString>("left");
        // Leading zeros stay while typing and go when the field loses focus.
        QTest::newRow("leading zeros") << "007" << "007" << "7";
        // The sixth digit is removed on its key release, so the field shows at most five digits.
        QTest::newRow("sixth digit cut on release") << "123456" << "12345" << "12345";
        // Signs, letters and the dot are rejected, leaving "12".
        QTest::newRow("letters and signs swallowed") << "-1a2.b" << "12" << "12";
        // An emptied field becomes 1 on leaving, the same default as a blank Inizio.
        QTest::newRow("emptied") << QString() << "" << "1";
        // Zero stays zero; only an empty field is raised to 1.
        QTest::newRow("zero accepted") << "0" << "0" << "0";
    }
    void startField() {
        QFETCH(QString, typed);
        QFETCH(QString, beforeLeaving);
        QFETCH(QString, left);
        orbtest::ServicesGuard s;
        auto w = shown("preventivi");
        orbtest::typeInto(w->txtInizio, typed);
        // Nothing is typed in the emptied row, so a key must clear the field instead.
        if (typed.isEmpty())
            orbtest::pressKey(w->txtInizio, Qt::Key_Delete); // the shown "1" is selected
        QCOMPARE(w->txtInizio->text(), beforeLeaving);
        // Moving focus to chkTipo triggers the whole-number readback and turns the field's glow
        // off.
        orbtest::focusTo(w->chkTipo);
        QCOMPARE(w->txtInizio->text(), left);
        QVERIFY(!GlowOf(w->txtInizio)->isOn());
    }

    // A pasted start: the next key empties it only past 15 characters; otherwise the release
    // cuts it to five. The same in the job sheets' window.
    void pastedStart_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        // Past 15 characters the next key starts the field over: a digit stays alone.
        QTest::newRow("sixteen digits, a digit") << "1234567890123456" << int(Qt::Key_7) << "7";
        // Past 15 characters the next key starts the field over: a letter is still rejected, so
        // the field is left empty.
        QTest::newRow("sixteen digits, a letter") << "1234567890123456" << int(Qt::Key_X) << "";
        // At exactly 15 characters the key does not empty the field; the release trims it to the
        // first five digits whether the key was a digit or a letter.
        QTest::newRow("fifteen digits, a digit") << "123456789012345" << int(Qt::Key_7) << "12345";
        QTest::newRow("fifteen digits, a letter") << "123456789012345" << int(Qt::Key_X) << "12345";
        // A key that types nothing, such as Left, still trims to five on release, whatever the
        // pasted length.
        QTest::newRow("ten digits, Left") << "1234567890" << int(Qt::Key_Left) << "12345";
        QTest::newRow("sixteen digits, Left") << "1234567890123456" << int(Qt::Key_Left) << "12345";
    }
    void pastedStart() {
        QFETCH(QString, pasted);
        QFETCH(int, key);
        QFETCH(QString, text);
        orbtest::ServicesGuard s;
        auto documents = shown("fatture");
        // The job sheets' numbering window is checked alongside. Both are used through the
        // NumberingWindow base, whose txtInizio must behave the same way.
        auto jobs = std::make_unique<TfrmNumerazioneLavoro>(nullptr);
        orbtest::activate(jobs.get());
        // Each window is activated in turn so the key reaches its own field.
        for (NumberingWindow *w : {static_cast<NumberingWindow *>(documents.get()),
                                   static_cast<NumberingWindow *>(jobs.get())}) {
            orbtest::activate(w);
            // setText stands in for a paste. It goes around the typed-key filter, so the field can
            // hold more than five digits until the next key.
            w->txtInizio->setText(pasted);
            orbtest::pressKey(w->txtInizio, Qt::Key(key));
            QCOMPARE(w->txtInizio->text(), text);
        }
    }

    void returnMovesToApplicaWithoutApplying() {
        orbtest::ServicesGuard s;
        auto w = shown("fatture");
        orbtest::typeInto(w->txtInizio, "5");
        // Return in the start field only moves focus to Applica. The file still does not exist, so
        // nothing was written.
        orbtest::pressKey(w->txtInizio, Qt::Key_Return);
        QVERIFY(w->btnApplica->hasFocus());
        QVERIFY(w->isVisible());
        QVERIFY(!QFile::exists(s->file("Orbisan.ini")));
        // Return on the focused button then applies.
        orbtest::pressKey(w->btnApplica, Qt::Key_Return);
        QVERIFY(!w->isVisible());
        // SettingsRead goes through the fake services, so the value stored by Applica is visible
        // here.
        QCOMPARE(SettingsRead("Numerazione Fatture", "Inizio"), QString("5"));
    }

    void unwritableSettingsKeepTheWindowOpen() {
        orbtest::ServicesGuard s;
        // With a directory at the settings path, the write on Applica must fail.
        QVERIFY(QDir().mkpath(s->file("Orbisan.ini"))); // a folder in place of the file
        auto w = shown("ricevute");
        orbtest::clickWidget(w->btnApplica);
        // A failed write keeps the window open and raises exactly one plain message naming the
        // file's path.
        QVERIFY(w->isVisible());
        QCOMPARE(s->messages.size(), 1);
        QCOMPARE(s->lastKind(), MsgKind::Plain);
        QCOMPARE(s->lastMessage(), "Unable to write to " + s->file("Orbisan.ini"));
    }
};

QTEST_MAIN(TestNumerazione)
#include "tst_Numerazione.moc"
