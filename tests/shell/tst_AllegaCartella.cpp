/*
 * Tests the attachment dialog, which edits up to three file paths with descriptions for a card
 * editor and writes them back into the caller named by a text tag. Editor stands for a caller with
 * six hidden labels, and Callers builds four of them with the same starting values. Each test
 * either goes through OpenAttachmentDialog with a modal script, or shows the dialog directly with
 * shownDialog and clicks its buttons. File choices come from a queue on the fake services, which
 * also records shell opens, file dialog titles and messages.
 */
#include "TestSupport.h"
#include "common/WriteBack.h"
#include "common/Controls.h"
#include "common/Form.h"
#include "platform/QtServices.h"
#include "shell/AllegaCartella.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>
#include <stdexcept>

using namespace orb;

namespace {

// Path and description labels alternate slot by slot. fill and values use this order, so index 2
// is the second path and index 5 the third description.
const QStringList Labels{"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"};

// A long-lived card editor with its six hidden attachment labels.
class Editor : public MainWindow {
public:
    explicit Editor(const QString &reference) : MainWindow(reference, " Prova") {
        FormBuilder b(this);
        for (const QString &n : Labels)
            b.hidden(n);
    }
    // values.value(i) gives an empty string past the end of the list, so a short list clears the
    // remaining labels.
    void fill(const QStringList &values) {
        for (int i = 0; i < Labels.size(); ++i)
            SetControlText(this, Labels[i], values.value(i));
    }
    QStringList values() {
        QStringList v;
        for (const QString &n : Labels)
            v << ControlText(this, n);
        return v;
    }
};

// The four callers, registered under their reference names; the editors still to come
// register their tags as the price list does.
struct Callers {
    // Keyed by reference name. at throws for a name that was never created, so a mistyped
    // reference stops the test.
    std::map<QString, std::unique_ptr<Editor>> byRef;
    // There are write-back routes here for three of the four tags. computer has none, yet its data
    // row still expects the write-back to land in frmComputer.
    WriteBackEntry magazzino{"frmAllegaCartella", "magazzino", "frmMagazzino"};
    WriteBackEntry anagrafica{"frmAllegaCartella", "anagrafica", "frmAnagrafica"};
    WriteBackEntry contratti{"frmAllegaCartella", "contratti", "frmContratti"};
    Callers() {
        for (const char *r : {"frmComputer", "frmMagazzino", "frmAnagrafica", "frmContratti"}) {
            byRef[r] = std::make_unique<Editor>(r);
            // Path 1 and description 1 have blanks around them, slot 2 is empty and slot 3 is
            // plain. This exercises both the dialog's trimming and its empty-slot handling.
            byRef[r]->fill({"  /vecchio/a.pdf ", " A ", "", "", "/vecchio/c.txt", "C"});
        }
    }
    Editor &operator[](const QString &r) { return *byRef.at(r); }
};

// Must equal what Callers fills in, since every untouched editor is compared against it.
const QStringList Before{"  /vecchio/a.pdf ", " A ", "", "", "/vecchio/c.txt", "C"};

class FailingFileDialog : public orbtest::FakeServices {
public:
    // Throws instead of returning a path or nothing, to check how the dialog copes when the file
    // dialog itself fails.
    std::optional<QString> openFile(const QString &, const QString &, QWidget *) override {
        throw std::runtime_error("dialog failed");
    }
};

// A dialog as the caller makes it, shown for the length of the test.
std::unique_ptr<TfrmAllegaCartella> shownDialog(const QString &tag, const QStringList &fields) {
    // The dialog has no parent, and the tag goes into lblMemory as a caller would place it. Fields
    // missing from the list are set empty through value(i).
    auto d = std::make_unique<TfrmAllegaCartella>(nullptr);
    d->lblMemory->setText(tag);
    QLineEdit *edits[] = {d->txtFile01, d->txtDesc01, d->txtFile02, d->txtDesc02, d->txtFile03, d->txtDesc03};
    for (int i = 0; i < 6; ++i)
        edits[i]->setText(fields.value(i));
    // Activating shows the dialog without entering a modal loop, so the test can click its buttons
    // directly.
    orbtest::activate(d.get());
    return d;
}

} // namespace

class TestAllegaCartella : public QObject {
    Q_OBJECT
private slots:
    void writesBackIntoTheTaggedWindowOnly_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("reference");
        QTest::newRow("computer") << "computer" << "frmComputer";
        QTest::newRow("magazzino") << "magazzino" << "frmMagazzino";
        QTest::newRow("anagrafica") << "anagrafica" << "frmAnagrafica";
        QTest::newRow("contratti") << " contratti " << "frmContratti";
    }
    void writesBackIntoTheTaggedWindowOnly() {
        QFETCH(QString, tag);
        QFETCH(QString, reference);
        orbtest::ServicesGuard s;
        Callers callers;
        Editor &caller = callers[reference];
        QPointer<QDialog> seen;
        s->files.push("/home/utente/Documenti/scheda nuova.pdf");
        s->modalScripts["TfrmAllegaCartella"] = [&](QDialog *dlg) {
            seen = dlg;
            auto *d = static_cast<TfrmAllegaCartella *>(dlg);
            // The dialog is parented on the caller and opens with the caller's values trimmed.
            // Apri is enabled only for slots that hold a path.
            QCOMPARE(d->parentWidget(), &caller);
            QCOMPARE(d->windowTitle(), QString(" Allega file"));
            QCOMPARE(ControlText(d->lblMemory), tag);
            QCOMPARE(d->txtFile01->text(), QString("/vecchio/a.pdf"));
            QCOMPARE(d->txtDesc01->text(), QString("A"));
            QCOMPARE(d->txtFile02->text(), QString());
            QCOMPARE(d->txtFile03->text(), QString("/vecchio/c.txt"));
            QVERIFY(d->btnApri01->isEnabled());
            QVERIFY(!d->btnApri02->isEnabled());
            QVERIFY(d->btnApri03->isEnabled());

            // Browse takes the queued path for slot 2 and enables its Apri. The description is
            // then typed with blanks, and the third slot's path is cleared while its description
            // stays.
            orbtest::clickWidget(d->btnSfoglia02);
            QVERIFY(d->btnApri02->isEnabled());
            orbtest::typeInto(d->txtDesc02, "  Scheda nuova  ");
            orbtest::clickWidget(d->imgCancella03);
            QCOMPARE(d->txtDesc03->text(), QString("C"));
            QVERIFY(!d->btnApri03->isEnabled());
            // Applying hides the dialog. The modal run then ends and the dialog is destroyed,
            // which the QPointer check after the call confirms.
            orbtest::clickWidget(d->btnApplica);
            QVERIFY(!d->isVisible());
        };
        OpenAttachmentDialog(&caller, tag);
        QCOMPARE(s->modalShown, QStringList{"TfrmAllegaCartella"});
        QVERIFY(seen.isNull());
        QCOMPARE(s->fileTitles, QStringList{"Selezionare il file da allegare:"});
        // Only the tagged caller changes: slot 1 trimmed, the new path with its trimmed
        // description in slot 2, and an empty path beside the kept description C in slot 3. The
        // contratti row's tag has blanks around it and still reaches its caller, so the tag is
        // trimmed before matching.
        QCOMPARE(caller.values(), (QStringList{"/vecchio/a.pdf", "A", "/home/utente/Documenti/scheda nuova.pdf",
                                               "Scheda nuova", "", "C"}));
        // Every other editor keeps exactly its starting values.
        for (auto &[ref, editor] : callers.byRef)
            if (ref != reference)
                QCOMPARE(editor->values(), Before);
    }

    void unknownTagWritesNothingAndStaysOpen_data() {
        QTest::addColumn<QString>("tag");
        // The capitalised row shows that tag matching is case-sensitive.
        QTest::newRow("capital") << "Computer";
        QTest::newRow("other caller") << "lavoro";
        QTest::newRow("empty") << "";
    }
    void unknownTagWritesNothingAndStaysOpen() {
        QFETCH(QString, tag);
        orbtest::ServicesGuard s;
        Callers callers;
        auto d = shownDialog(tag, {"/nuovo/x", "X"});
        // With no matching caller, Apply neither writes nor closes and shows no message. Only
        // Annulla closes the dialog.
        orbtest::clickWidget(d->btnApplica);
        QVERIFY(d->isVisible());
        for (auto &[ref, editor] : callers.byRef)
            QCOMPARE(editor->values(), Before);
        orbtest::clickWidget(d->btnAnnulla);
        QVERIFY(!d->isVisible());
        QVERIFY(s->messages.isEmpty());
    }

    void annullaKeepsTheCaller() {
        orbtest::ServicesGuard s;
        Callers callers;
        // Clearing slot 1 and then cancelling must leave the caller untouched.
        auto d = shownDialog("computer", {"/nuovo/x", "X"});
        orbtest::clickWidget(d->imgCancella01);
        orbtest::clickWidget(d->btnAnnulla);
        QVERIFY(!d->isVisible());
        QCOMPARE(callers["frmComputer"].values(), Before);
    }

    void emptiedSlotsClearTheCaller() {
        orbtest::ServicesGuard s;
        Callers callers;
        // Clearing every path and applying empties all six labels. The descriptions were given
        // empty, so they come back empty too.
        auto d = shownDialog("magazzino", {"/a", "", "/b", "", "/c", ""});
        for (Picture *p : {d->imgCancella01, d->imgCancella02, d->imgCancella03})
            orbtest::clickWidget(p);
        orbtest::clickWidget(d->btnApplica);
        QCOMPARE(callers["frmMagazzino"].values(), QStringList(6, QString()));
    }

    // The trimmed path goes to the desktop always as a local file, whatever its text: a
    // stored address must not be opened as one.
    void apriOpensTheTrimmedPathAsAFile_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("file");
        QTest::newRow("blanks in the path") << "  /dati/Il mio file.pdf " << "/dati/Il mio file.pdf";
        QTest::newRow("signs") << "/dati/100% #1?&.pdf" << "/dati/100% #1?&.pdf";
        QTest::newRow("letters") << "/Società/Prezzi € 2026.xls" << "/Società/Prezzi € 2026.xls";
        QTest::newRow("web address") << "https://esempio.it/setup.exe" << "https://esempio.it/setup.exe";
        QTest::newRow("share address") << "smb://server/condivisa/x.exe" << "smb://server/condivisa/x.exe";
        QTest::newRow("script") << "javascript:alert(1)" << "javascript:alert(1)";
        QTest::newRow("quoted") << "\"mailto:a@b.it\"" << "\"mailto:a@b.it\"";
    }
    void apriOpensTheTrimmedPathAsAFile() {
        QFETCH(QString, stored);
        QFETCH(QString, file);
        orbtest::ServicesGuard s;
        auto d = shownDialog("computer", {stored, "", "   "});
        QVERIFY(d->btnApri01->isEnabled());
        QVERIFY(!d->btnApri02->isEnabled()); // blanks only
        orbtest::clickWidget(d->btnApri01);
        orbtest::clickWidget(d->btnApri02);
        // Only slot 1 opened something; clicking the disabled slot 2 button did nothing.
        // ShellTarget turns the recorded target back into a URL, which must be a local file whose
        // path is the trimmed text, even where that text looks like a web, share or script
        // address.
        QCOMPARE(s->shellOpens.size(), 1);
        const QUrl url = ShellTarget(s->shellOpens.first());
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), file);
        QVERIFY(d->isVisible());
    }

    void chosenPathsThatCannotBeStoredAreRefused_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("warning");
        const QString tooLong = "Attenzione: il percorso del file scelto è troppo lungo (più di 250 caratteri) e "
                                "non può essere memorizzato nella scheda.";
        const QString notStorable = "Attenzione: il percorso del file scelto contiene caratteri che non possono "
                                    "essere memorizzati nella scheda. Rinominare il file o spostarlo in una "
                                    "cartella con un nome più semplice.";
        // 250 characters is the longest path accepted: 1 slash + 245 letters + 4 for .pdf = 250.
        // One more letter gives 251 and the warning.
        QTest::newRow("250 characters") << "/" + QString(245, 'a') + ".pdf" << QString();
        QTest::newRow("251 characters") << "/" + QString(246, 'a') + ".pdf" << tooLong;
        // Letters and signs within Windows-1252 pass, while CJK and Greek paths are refused with
        // the same warning.
        QTest::newRow("Windows-1252 letters") << "/Società/Prezzi € 2026.xls" << QString();
        QTest::newRow("CJK") << "/文件/a.pdf" << notStorable;
        QTest::newRow("Greek") << "/Αθήνα.pdf" << notStorable;
    }
    void chosenPathsThatCannotBeStoredAreRefused() {
        QFETCH(QString, chosen);
        QFETCH(QString, warning);
        orbtest::ServicesGuard s;
        auto d = shownDialog("computer", {"/vecchio/a.pdf"});
        s->files.push(chosen);
        orbtest::clickWidget(d->btnSfoglia01);
        // An accepted path replaces slot 1 silently. A refused one gives one warning and leaves
        // the old path in place.
        if (warning.isEmpty()) {
            QVERIFY(s->messages.isEmpty());
            QCOMPARE(d->txtFile01->text(), chosen);
        } else {
            QCOMPARE(s->messages.size(), 1);
            QCOMPARE(s->lastKind(), MsgKind::Warning);
            QCOMPARE(s->lastMessage(), warning);
            QCOMPARE(d->txtFile01->text(), QString("/vecchio/a.pdf"));
        }
        // Cancelling the file dialog changes nothing.
        orbtest::clickWidget(d->btnSfoglia01);
        QCOMPARE(d->txtFile01->text(), warning.isEmpty() ? chosen : QString("/vecchio/a.pdf"));
    }

    void failingFileDialogEmptiesTheSlotSilently() {
        // Installed by hand rather than through ServicesGuard, because this fake must throw from
        // openFile.
        FailingFileDialog fake;
        Services *previous = installServices(&fake);
        auto d = shownDialog("computer", {"/vecchio/a.pdf", "A"});
        // The dialog catches the thrown error. The path slot is emptied, its description kept,
        // Apri disabled, and no message is shown.
        orbtest::clickWidget(d->btnSfoglia01);
        QCOMPARE(d->txtFile01->text(), QString());
        QCOMPARE(d->txtDesc01->text(), QString("A"));
        QVERIFY(!d->btnApri01->isEnabled());
        QVERIFY(fake.messages.isEmpty());
        // The dialog is destroyed while the failing fake is still installed, and only then is the
        // previous services object put back.
        d.reset();
        installServices(previous);
    }

    void pathFieldsAreReadOnlyAndDescriptionsTakeAnyLength() {
        orbtest::ServicesGuard s;
        Callers callers;
        auto d = shownDialog("anagrafica", {});
        // Path fields take text only from the file dialog, so typing into them changes nothing.
        QVERIFY(d->txtFile01->isReadOnly() && d->txtFile02->isReadOnly() && d->txtFile03->isReadOnly());
        orbtest::typeInto(d->txtFile01, "abc");
        QCOMPARE(d->txtFile01->text(), QString());
        // This is 300 characters, more than the 250 allowed for a path, to show that descriptions
        // have no such limit. The full text reaches the caller's label on Apply.
        const QString longText(300, 'd');
        orbtest::typeInto(d->txtDesc01, longText);
        orbtest::focusTo(d->txtDesc02);
        QCOMPARE(d->txtDesc01->text(), longText);
        orbtest::clickWidget(d->btnApplica);
        QCOMPARE(ControlText(&callers["frmAnagrafica"], "lblDesc01"), longText);
    }
};

QTEST_MAIN(TestAllegaCartella)
#include "tst_AllegaCartella.moc"
