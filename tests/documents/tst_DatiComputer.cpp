/*
 * Tests the computer-details dialog against three Editor windows, one per reference, each holding
 * six hidden labels filled from Before. The dialog is reached in two ways. OpenDatiComputer with a
 * caller and a tag runs the modal script registered on the services guard, which inspects and
 * drives it. shown() builds it directly, with the tag written into lblMemory. Apply writes the
 * trimmed field texts only into the editor whose reference matches the tag, so every other editor
 * must still read Before. Separate tests cover unmatched tags, Annulla, field length caps and the
 * Return focus order.
 */
#include "TestSupport.h"
#include "common/Controls.h"
#include "common/Fields.h"
#include "common/Form.h"
#include "documents/DatiComputer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>

using namespace orb;

namespace {

// Object names of the six hidden labels; their order matches fields(), so index i of values()
// pairs with dialog field i.
const QStringList Labels{"memCodice", "memMarca", "memOS", "memProcessore", "memRAM", "memDisco"};
// Some starting texts carry blanks at either end and the fourth is empty, so tests can see the
// dialog trims what it shows, while an untouched editor still reads exactly this list.
const QStringList Before{" PC-01 ", "Acme Tower", "Windows 11 ", "", "16 GB", "SSD 1 TB"};

// A document editor with its six hidden computer labels, registered under its name.
class Editor : public MainWindow {
public:
    explicit Editor(const QString &reference) : MainWindow(reference, " Prova") {
        FormBuilder b(this);
        // Each label gets the Before text at the same index.
        for (int i = 0; i < Labels.size(); ++i)
            b.hidden(Labels[i], Before[i]);
    }
    // Reads the labels back in Labels order through ControlText, so one comparison checks all six.
    QStringList values() {
        QStringList v;
        for (const QString &n : Labels)
            v << ControlText(this, n);
        return v;
    }
};

// Holds one Editor per reference the dialog can target; unique_ptr keeps each window at a fixed
// address, so an Editor& taken from it stays valid while the map lives.
struct Editors {
    std::map<QString, std::unique_ptr<Editor>> byRef;
    Editors() {
        for (const char *r : {"frmPreventivi", "frmFatture", "frmRicevute"})
            byRef[r] = std::make_unique<Editor>(r);
    }
    // at() throws for an unknown reference instead of inserting an empty entry.
    Editor &operator[](const QString &r) { return *byRef.at(r); }
};

// Same order as Labels, so fields(w)[i] edits what values()[i] reads.
QList<QLineEdit *> fields(TfrmDatiComputer &w) {
    return {w.txtCodice, w.txtMarca, w.txtOS, w.txtProcessore, w.txtRAM, w.txtDisco};
}

// Builds the dialog with no caller and puts the tag straight into lblMemory, bypassing
// OpenDatiComputer, then hands it to orbtest::activate before returning it.
std::unique_ptr<TfrmDatiComputer> shown(const QString &tag) {
    auto w = std::make_unique<TfrmDatiComputer>(nullptr);
    w->lblMemory->setText(tag);
    orbtest::activate(w.get());
    return w;
}

} // namespace

class TestDatiComputer : public QObject {
    Q_OBJECT
private slots:
    void editsTheComputerOfItsOwnEditor_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("reference");
        QTest::newRow("preventivi") << "preventivi" << "frmPreventivi";
        QTest::newRow("fatture") << "fatture" << "frmFatture";
        QTest::newRow("ricevute") << "ricevute" << "frmRicevute";
    }
    void editsTheComputerOfItsOwnEditor() {
        QFETCH(QString, tag);
        QFETCH(QString, reference);
        orbtest::ServicesGuard s;
        Editors editors;
        Editor &caller = editors[reference];
        // A QPointer becomes null once the dialog is destroyed, which lets the check after
        // OpenDatiComputer show the dialog does not outlive the call.
        QPointer<QDialog> seen;
        // Runs when a TfrmDatiComputer is shown modally: it checks the layout first, then types
        // and presses Apply as an operator would.
        s->modalScripts["TfrmDatiComputer"] = [&](QDialog *dlg) {
            seen = dlg;
            auto *w = static_cast<TfrmDatiComputer *>(dlg);
            QCOMPARE(w->parentWidget(), &caller);
            QCOMPARE(w->windowTitle(), QString(" Dati computer"));
            QCOMPARE(ControlText(w->lblMemory), tag);
            QCOMPARE(w->btnApplica->text(), QString("Applica e chiudi"));
            QCOMPARE(w->btnAnnulla->text(), QString("Annulla"));
            const QStringList captions{"Codice articolo:", "Marca e modello:", "Sistema operativo:",
                                       "Processore:", "RAM:", "Disco rigido:"};
            for (int i = 0; i < 6; ++i)
                QCOMPARE(ControlText(w, QString("lblCampo0%1").arg(i + 1)), captions[i]);
            // The labels, trimmed; the first field focused and glowing.
            QStringList shownTexts;
            for (QLineEdit *f : fields(*w))
                shownTexts << f->text();
            // Trimmed forms of Before: " PC-01 " becomes "PC-01" and "Windows 11 " becomes
            // "Windows 11".
            QCOMPARE(shownTexts, (QStringList{"PC-01", "Acme Tower", "Windows 11", "", "16 GB", "SSD 1 TB"}));
            QVERIFY(w->txtCodice->hasFocus());
            QVERIFY(GlowOf(w->txtCodice)->isOn());
            QVERIFY(w->findChild<GlowEffect *>("effDisco"));

            // The blanks around "Intel i7" must be gone in the caller's label, and the OS text is
            // replaced outright.
            orbtest::typeInto(w->txtProcessore, "  Intel i7 ");
            orbtest::typeInto(w->txtOS, "Linux");
            orbtest::clickWidget(w->btnApplica);
            QVERIFY(!w->isVisible());
        };
        OpenDatiComputer(&caller, tag);
        // Exactly one modal window was shown, and it was this dialog.
        QCOMPARE(s->modalShown, QStringList{"TfrmDatiComputer"});
        QVERIFY(seen.isNull());
        // Only the processor and OS changed; the other four labels keep their trimmed Before
        // texts.
        QCOMPARE(caller.values(), (QStringList{"PC-01", "Acme Tower", "Linux", "Intel i7", "16 GB", "SSD 1 TB"}));
        // Every editor other than the caller must be left exactly as built.
        for (auto &[ref, editor] : editors.byRef)
            if (ref != reference)
                QCOMPARE(editor->values(), Before);
    }

    void otherTagsWriteNothingAndClose_data() {
        QTest::addColumn<QString>("tag");
        // Tag matching is case-sensitive: "Fatture" reaches no editor, though "fatture" does.
        QTest::newRow("capital") << "Fatture";
        QTest::newRow("job sheets") << "lavoro";
        QTest::newRow("none") << "";
    }
    void otherTagsWriteNothingAndClose() {
        QFETCH(QString, tag);
        orbtest::ServicesGuard s;
        Editors editors;
        // No editor is the caller here, so Apply has nowhere to write; it must still close the
        // dialog.
        auto w = shown(tag);
        orbtest::typeInto(w->txtCodice, "NUOVO");
        orbtest::clickWidget(w->btnApplica);
        QVERIFY(!w->isVisible());
        for (auto &[ref, editor] : editors.byRef)
            QCOMPARE(editor->values(), Before);
    }

    void annullaKeepsTheLabels() {
        orbtest::ServicesGuard s;
        Editors editors;
        // Even a tag that could match an editor must not lead to any write when Annulla is
        // pressed.
        auto w = shown(" fatture ");
        orbtest::typeInto(w->txtMarca, "Altro");
        orbtest::clickWidget(w->btnAnnulla);
        QVERIFY(!w->isVisible());
        QCOMPARE(editors["frmFatture"].values(), Before);
    }

    // Any character may be typed; a field never holds more than its record field after a key.
    void fieldsAreCutToTheRecordCapacity_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("limit");
        QTest::newRow("code") << 0 << 30;
        QTest::newRow("brand") << 1 << 50;
        QTest::newRow("disk") << 5 << 50;
    }
    void fieldsAreCutToTheRecordCapacity() {
        QFETCH(int, index);
        QFETCH(int, limit);
        orbtest::ServicesGuard s;
        auto w = shown("preventivi");
        QLineEdit *f = fields(*w)[index];
        // Exactly limit characters: seven symbols plus limit-7 x's, e.g. 7 + 23 = 30 for the code;
        // the extra "Z" must be refused.
        const QString typed = "-+/#?* " + QString(limit - 7, 'x');
        orbtest::typeInto(f, typed + "Z");
        QCOMPARE(f->text(), typed);
        // A longer text written by code is cut when the field is left.
        f->setText(QString(limit + 10, 'y'));
        // The disk field is last, so focus is moved back to the first field instead of to a next
        // one.
        orbtest::focusTo(index == 5 ? w->txtCodice : fields(*w)[index + 1]);
        QCOMPARE(f->text(), QString(limit, 'y'));
    }

    void returnWalksTheFieldsToApplica() {
        orbtest::ServicesGuard s;
        Editors editors;
        auto w = shown("ricevute");
        const QList<QLineEdit *> f = fields(*w);
        for (int i = 0; i < f.size(); ++i) {
            QVERIFY(f[i]->hasFocus());
            // Return moves focus to the next field, and from the sixth to btnApplica.
            orbtest::pressKey(f[i], Qt::Key_Return);
        }
        QVERIFY(w->btnApplica->hasFocus());
        QVERIFY(w->isVisible()); // moved to, not pressed
        // Tab order continues from Apply to Annulla.
        QCOMPARE(w->btnApplica->nextInFocusChain(), w->btnAnnulla);
        QCOMPARE(editors["frmRicevute"].values(), Before);
    }
};

QTEST_MAIN(TestDatiComputer)
#include "tst_DatiComputer.moc"
