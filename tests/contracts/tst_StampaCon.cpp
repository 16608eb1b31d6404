#include "TestSupport.h"
#include "common/Controls.h"
#include "common/Form.h"
#include "contracts/ContractText.h"
#include "contracts/StampaCon.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace orb;

namespace {

// The contract editor as the window reads it: every control the document takes, under the
// editor's long-lived name; the province is a combo edit.
class Contratti : public MainWindow {
public:
    // Each field of ContractTextValues gets an edit named "txt" plus the field, placed 26 pixels
    // apart; the province instead gets a combo with two items. Every text gets two leading blanks
    // and a trailing one, so any trimming shows in the document.
    Contratti() : MainWindow("frmContratti", " Orbisan - Contratti di Assistenza") {
        FormBuilder b(this);
        int y = 0;
        for (const QString &field : ContractTextValues::fieldNames()) {
            const QString name = "txt" + field;
            if (field == "Prov")
                b.combo(name, {0, y, 60, 24}, {"MI", "TO"});
            else
                b.edit(name, {0, y, 200, 24});
            SetControlText(this, name, "  " + field + " valore ");
            y += 26;
        }
        // The client name carries an ampersand and braces, which RTF treats specially, and the
        // province is set in lower case, matching neither combo item.
        SetControlText(this, "txtCliente", " Società Rossi & C. {sede} ");
        SetControlText(this, "txtProv", "mi");
    }
};

// What the document should hold: the editor's texts as they stand.
ContractTextValues onScreen(Contratti &editor) {
    // Reads the controls back at call time, so the expected document uses whatever the editor
    // shows once the export has run.
    return ContractTextValues::from([&](const QString &f) { return ControlText(&editor, "txt" + f); });
}

} // namespace

class TestStampaCon : public QObject {
    Q_OBJECT
private slots:
    void design() {
        orbtest::ServicesGuard s;
        Contratti editor;
        QPointer<QDialog> seen;
        // QCOMPARE and QVERIFY inside this lambda return from the lambda, not from design(); the
        // failure is still recorded.
        s->modalScripts["TfrmStampaCon"] = [&](QDialog *dlg) {
            seen = dlg;
            auto *w = static_cast<TfrmStampaCon *>(dlg);
            QCOMPARE(w->parentWidget(), &editor);
            QCOMPARE(w->windowTitle(), QString("Esporta e stampa Contratto di Assistenza"));
            QCOMPARE(w->clientRect().size(), QSize(377, 292));
            const QStringList lines{"Fare clic sul pulsante in calce", "per esportare il documento",
                                    "in formato RTF.", "Il testo del documento potrà quindi",
                                    "essere personalizzato prima di", "procedere alla stampa su carta."};
            int lastY = -1;
            for (int i = 0; i < lines.size(); ++i) {
                // Labels are looked up as lblRigo01 to lblRigo06. Each must sit lower than the one
                // before and end within its parent's width, so the six lines read top to bottom
                // without being cut.
                auto *l = w->findChild<QLabel *>(QString("lblRigo0%1").arg(i + 1));
                QVERIFY(l);
                QCOMPARE(l->text(), lines[i]);
                QVERIFY(l->y() > lastY);
                lastY = l->y();
                QVERIFY(l->x() + l->width() <= l->parentWidget()->width());
            }
            QCOMPARE(w->btnAnnulla->text(), QString("Annulla"));
            QCOMPARE(w->btnStampa->text(), QString("Esporta e stampa"));
            QVERIFY(w->btnAnnulla->x() < w->btnStampa->x());
            orbtest::clickWidget(w->btnAnnulla);
            QVERIFY(!w->isVisible());
        };
        OpenStampaCon(&editor);
        QCOMPARE(s->modalShown, QStringList{"TfrmStampaCon"});
        // The QPointer has gone null, so the dialog was deleted by the time OpenStampaCon
        // returned, not merely hidden.
        QVERIFY(seen.isNull());
        QVERIFY(s->questions.isEmpty());
        QVERIFY(!QFile::exists(s->file("Contratto_Assistenza_Tecnica.rtf")));
    }

    // The document holds the editor's controls as they stand; the window closes only once
    // the document has been opened.
    void exportsTheEditorsContract_data() {
        QTest::addColumn<bool>("create");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("closes");
        QTest::newRow("created and opened") << true << true << true << true;
        QTest::newRow("created, not opened") << true << false << true << false;
        QTest::newRow("not created") << false << true << false << false;
    }
    void exportsTheEditorsContract() {
        QFETCH(bool, create);
        QFETCH(bool, open);
        QFETCH(bool, written);
        QFETCH(bool, closes);
        orbtest::ServicesGuard s;
        Contratti editor;
        // Answers are queued in the order the questions come: create the document, then open it.
        // When the first answer is No, the second stays unused.
        s->answers.push(create);
        s->answers.push(open);
        TfrmStampaCon w(&editor);
        orbtest::activate(&w);
        orbtest::clickWidget(w.btnStampa);
        const QString path = s->file("Contratto_Assistenza_Tecnica.rtf");
        // The count follows the first answer: false gives one question and true gives two.
        QCOMPARE(s->questions.size(), create ? 2 : 1);
        QCOMPARE(s->questions.first(), ContractTextConfirm);
        QCOMPARE(QFile::exists(path), written);
        if (written) {
            const QByteArray rtf = orbtest::readFile(path);
            QCOMPARE(rtf, ContractRtf(onScreen(editor)));
            // The client name comes out trimmed, with its braces escaped and the bold-off marker
            // after it. The province stays in lower case between bold markers, and the
            // controller's padded text appears trimmed and in bold.
            QVERIFY(rtf.contains("Societ\xE0 Rossi & C. \\{sede\\}\\b0\\f0  (denominato"));
            QVERIFY(rtf.contains("\\b0  (\\b mi\\b0 )"));
            QVERIFY(rtf.contains("\\b Titolare valore\\b0 ."));
        }
        // Only the row that both creates and opens the document expects the quoted path in the
        // shell log and the window hidden.
        QCOMPARE(s->shellOpens, closes ? QStringList{"\"" + path + "\""} : QStringList());
        QCOMPARE(w.isVisible(), !closes);
        QVERIFY(s->messages.isEmpty());
    }

    void failedExportKeepsTheWindowOpen() {
        orbtest::ServicesGuard s;
        Contratti editor;
        // A directory at the document's path makes the file impossible to write, so the click
        // reaches the failure message.
        QVERIFY(QDir().mkpath(s->file("Contratto_Assistenza_Tecnica.rtf"))); // a folder in its place
        TfrmStampaCon w(&editor);
        orbtest::activate(&w);
        orbtest::clickWidget(w.btnStampa);
        QCOMPARE(s->messages.size(), 1);
        // The failure gives a single plain message and no shell open, and the window stays up for
        // another try.
        QCOMPARE(s->lastKind(), MsgKind::Plain);
        QCOMPARE(s->lastMessage(), ContractTextFailed);
        QVERIFY(w.isVisible());
        QVERIFY(s->shellOpens.isEmpty());
    }
};

QTEST_MAIN(TestStampaCon)
#include "tst_StampaCon.moc"
