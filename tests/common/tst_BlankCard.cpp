/*
 * Checks BlankCard, which overwrites the stored card at the window's position with configured
 * blank values after a question, then reloads the window. Editor builds a bare window whose line
 * edits stand for the controls BlankCard finds by object name. Its config() ties the archive name,
 * layout, blank values, messages and the load and reset callbacks to that window. Each test writes
 * a ten-card archive through the fake services and sets the position label. It then compares the
 * file bytes, the questions asked and the messages shown.
 */
#include "TestSupport.h"
#include "common/BlankCard.h"
#include "common/Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace orb;

namespace {

const RecordLayout &layout() {
    // Three fields of widths 30, 50 and 20. Flag has an empty control name, so the load callback
    // below never touches it and the tests read it only from the file.
    static const RecordLayout l{{"Codice", 30, "txtCodice"}, {"Note", 50, "txtNote"}, {"Flag", 20, ""}};
    return l;
}

struct Editor {
    QWidget window;
    Editor() {
        // lblPosizione holds the card's 1-based position and lblFile01 an attachment path. Both
        // are plain line edits because the tests only set and read their text.
        for (const char *n : {"txtCodice", "txtNote", "lblPosizione", "lblFile01"})
            (new QLineEdit(&window))->setObjectName(QLatin1String(n));
    }
    BlankCardConfig config() {
        BlankCardConfig c;
        c.window = &window;
        c.archive = QStringLiteral("Prova.pro");
        c.layout = &layout();
        c.values = {{"Codice", "SCHEDA VUOTA"}, {"Note", "Scheda disponibile."}, {"Flag", "No"}};
        c.notStored = QStringLiteral("non registrata");
        c.done = QStringLiteral("fatto");
        // Refills the two text fields from the record passed in, so after blanking the window
        // shows the blank values.
        c.load = [this](const Record &r) {
            SetControlText(&window, "txtCodice", r.text("Codice"));
            SetControlText(&window, "txtNote", r.text("Note"));
        };
        // Clears the attachment label, which is not part of the layout and so is not reset by
        // load.
        c.resetExtra = [this] { SetControlText(&window, "lblFile01", QString()); };
        c.focus = QStringLiteral("txtCodice");
        return c;
    }
};

// Builds cards C1 to C10 the same way on every call, so a fresh call serves as the expected bytes
// of an unchanged archive.
QByteArray tenCards() {
    QByteArray all;
    for (int i = 0; i < 10; ++i) {
        Record r(layout());
        r.setText("Codice", QString("C%1").arg(i + 1));
        r.setText("Note", "nota");
        r.setText("Flag", QString::fromUtf8("Sì"));
        all += r.bytes();
    }
    return all;
}

} // namespace

class TestBlankCard : public QObject {
    Q_OBJECT
private slots:
    void blanksOnlyThatCard() {
        orbtest::ServicesGuard services;
        const QByteArray before = tenCards();
        orbtest::writeFile(services->file("Prova.pro"), before);
        Editor e;
        SetControlText(&e.window, "lblPosizione", "4");
        SetControlText(&e.window, "lblFile01", "C:/a.txt");
        BlankCard(e.config());

        const QByteArray after = orbtest::readFile(services->file("Prova.pro"));
        const int size = layout().size();
        QCOMPARE(after.size(), before.size());
        // Position 4 is the fourth card. Bytes before 3 * size and from 4 * size on must match the
        // original, and only the slice starting at 3 * size is replaced.
        QCOMPARE(after.left(3 * size), before.left(3 * size));
        QCOMPARE(after.mid(4 * size), before.mid(4 * size));
        const Record blank(layout(), after.mid(3 * size, size));
        QCOMPARE(blank.text("Codice"), QString("SCHEDA VUOTA"));
        // The blank value "No" must read back as a set flag that is false, not as an empty
        // optional.
        QCOMPARE(blank.flag("Flag"), std::optional<bool>(false));

        QCOMPARE(services->questions, QStringList{msg::DeleteQuestion});
        QCOMPARE(services->lastMessage(), QString("fatto"));
        QCOMPARE(services->lastKind(), MsgKind::Information);
        QCOMPARE(ControlText(&e.window, "txtCodice"), QString("SCHEDA VUOTA"));
        QCOMPARE(ControlText(&e.window, "lblFile01"), QString());
        QCOMPARE(ControlText(&e.window, "lblPosizione"), QString("4"));
    }

    void newCardOnlyWarns() {
        orbtest::ServicesGuard services;
        Editor e;
        // Blanks alone count as no position. The card was never stored, so the warning appears
        // without a question and the archive is not even created.
        SetControlText(&e.window, "lblPosizione", "  ");
        BlankCard(e.config());
        QVERIFY(services->questions.isEmpty());
        QCOMPARE(services->lastMessage(), QString("non registrata"));
        QCOMPARE(services->lastKind(), MsgKind::Warning);
        QVERIFY(!QFile::exists(services->file("Prova.pro")));
    }

    void noLeavesEverything() {
        orbtest::ServicesGuard services;
        orbtest::writeFile(services->file("Prova.pro"), tenCards());
        Editor e;
        SetControlText(&e.window, "lblPosizione", "2");
        SetControlText(&e.window, "txtCodice", "C2");
        // The queued false answers the delete question, so the file and the window stay as they
        // were and no message box follows.
        services->answers.push(false);
        BlankCard(e.config());
        QCOMPARE(orbtest::readFile(services->file("Prova.pro")), tenCards());
        QCOMPARE(ControlText(&e.window, "txtCodice"), QString("C2"));
        QVERIFY(services->messages.isEmpty());
    }

    void cardPastTheEndAddsNothing() {
        orbtest::ServicesGuard services;
        orbtest::writeFile(services->file("Prova.pro"), tenCards());
        Editor e;
        // Position 11 lies past the ten stored cards. The archive keeps its bytes, the window
        // keeps its text and no message box is shown.
        SetControlText(&e.window, "lblPosizione", "11");
        SetControlText(&e.window, "txtCodice", "C11");
        BlankCard(e.config());
        QCOMPARE(orbtest::readFile(services->file("Prova.pro")), tenCards());
        QCOMPARE(ControlText(&e.window, "txtCodice"), QString("C11"));
        QVERIFY(services->messages.isEmpty());
    }
};

QTEST_MAIN(TestBlankCard)
#include "tst_BlankCard.moc"
