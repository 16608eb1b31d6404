#include "DocumentHarness.h"
#include "TestSupport.h"
#include "common/Controls.h"
#include "common/Messages.h"
#include "documents/DocumentLoad.h"
#include "documents/DocumentRecord.h"
#include "documents/Fatture.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace orb;

namespace {

using Slot = orbtest::DocumentSlot;
using orbtest::DocumentSlots;

// Writes `text` (Latin-1) with its length byte; the rest of the field is left as it is.
void put(QByteArray &record, const Slot &s, const QString &text) {
    const QByteArray bytes = text.toLatin1();
    record[s.offset] = char(bytes.size());
    record.replace(s.offset + 1, bytes.size(), bytes);
}

// A record whose every text field holds a value of its own with blanks or a tab around it
// and junk after its length; flags "Sì", "No" or a text that is neither.
struct FullDocument {
    QByteArray bytes = QByteArray(orbtest::kDocumentSize, 'Z');
    QHash<QString, QString> texts;      // control -> text expected on screen
    QHash<QString, QString> flags;      // control -> stored flag text
    FullDocument() {
        int n = 0;
        for (const Slot &s : DocumentSlots()) {
            ++n;
            if (s.control.startsWith("chk")) {
                const QString flag = n % 3 == 0 ? "Sì" : n % 3 == 1 ? "No" : "SÌ";
                flags.insert(s.control, flag);
                put(bytes, s, flag);
                continue;
            }
            const QString value = QString::number(n) + (s.capacity >= 10 ? "x y" : "");
            texts.insert(s.control, value);
            put(bytes, s, s.capacity >= 10 ? "\t" + value + " " : value);
        }
    }
};

struct Env {
    orbtest::ServicesGuard s;
    TfrmFatture fatture;
    DocumentEditor &e = fatture;
    Env() {
        orbtest::activate(&e);
        e.txtAnno->setText("2026");
        e.btnApriClick();
    }
    QString archive() { return s->file("2026" + DocumentKindOf(DocumentKindId::Invoice).extension); }
    // An archive of `count` invoices numbered "1/2026", "2/2026", ...; -1: no archive file.
    void makeArchive(int count) {
        QFile::remove(archive());
        if (count < 0)
            return;
        QByteArray all;
        for (int n = 1; n <= count; ++n) {
            Record r(DocumentLayout());
            r.setText(DocumentField::NumFatt, QString("%1/2026").arg(n));
            r.setText(DocumentField::Cliente, QString("Cliente %1").arg(n));
            all += r.bytes();
        }
        orbtest::writeFile(archive(), all);
    }
};

enum Command { First, Previous, Next, Last };

} // namespace

class TestDocumentNavigation : public QObject {
    Q_OBJECT
private slots:
    // Each arrow from a position over an archive of some records: the record shown (0: the
    // screen untouched), the position left, the message and its box.
    void arrows_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("records"); // -1: no archive file yet
        QTest::addColumn<QString>("position");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("box");
        const QString empty = msg::EmptyArchive, access = msg::AccessFailure;
        const int info = int(MsgKind::Information), err = int(MsgKind::Error);
        auto row = [](const char *name, Command c, int records, const char *position) -> QTestData & {
            return QTest::newRow(name) << int(c) << records << QString(position);
        };
        row("first, missing archive", First, -1, "3") << 0 << "3" << empty << info;
        row("last, empty archive", Last, 0, "") << 0 << "" << empty << info;
        row("next, empty archive empties the position", Next, 0, "4") << 0 << "" << empty << info;
        row("previous, empty archive", Previous, 0, "4") << 0 << "4" << empty << info;
        row("previous at 1, missing archive: nothing", Previous, -1, "1") << 0 << "1" << "" << 0;
        row("first", First, 5, "3") << 1 << "1" << "" << 0;
        row("last", Last, 5, "") << 5 << "5" << "" << 0;
        row("next from a new document", Next, 5, "") << 1 << "1" << "" << 0;
        row("next", Next, 5, "2") << 3 << "3" << "" << 0;
        row("next at the last: nothing", Next, 5, "5") << 0 << "5" << "" << 0;
        row("next past the end: nothing", Next, 5, "7") << 0 << "7" << "" << 0;
        row("next from 0", Next, 5, "0") << 1 << "1" << "" << 0;
        row("previous from a new document", Previous, 5, "") << 1 << "1" << "" << 0;
        row("previous", Previous, 5, "3") << 2 << "2" << "" << 0;
        row("previous at 1: nothing", Previous, 5, "1") << 0 << "1" << "" << 0;
        row("previous from just past the end", Previous, 5, "6") << 5 << "5" << "" << 0;
        row("previous from further past the end", Previous, 5, "7") << 0 << "7" << access << err;
        row("previous from 0", Previous, 5, "0") << 0 << "0" << access << err;
        row("previous from a word", Previous, 5, "x") << 0 << "x" << access << err;
        row("previous from a word, empty archive", Previous, 0, "x") << 0 << "x" << empty << info;
        row("next from a word", Next, 5, "x") << 0 << "x" << access << err;
        row("next from a word, empty archive", Next, 0, "x") << 0 << "x" << access << err;
        row("first ignores a word", First, 5, "x") << 1 << "1" << "" << 0;
        row("last, short tail not a record", Last, 2, "") << 2 << "2" << "" << 0; // tail added below
    }
    void arrows() {
        QFETCH(int, command);
        QFETCH(int, records);
        QFETCH(QString, position);
        QFETCH(int, shown);
        QFETCH(QString, after);
        QFETCH(QString, message);
        QFETCH(int, box);
        Env env;
        env.makeArchive(records);
        if (QByteArray(QTest::currentDataTag()).contains("tail"))
            orbtest::writeFile(env.archive(), orbtest::readFile(env.archive()) + QByteArray(4905, 'Q'));
        env.e.lblPosizione->setText(position);
        env.e.txtNumFatt->setText("sullo schermo");
        env.s->messages.clear();
        switch (Command(command)) {
        case First: env.e.cmdPrimoClick(); break;
        case Previous: env.e.cmdIndietroClick(); break;
        case Next: env.e.cmdAvantiClick(); break;
        case Last: env.e.cmdUltimoClick(); break;
        }
        QCOMPARE(env.e.txtNumFatt->text(), shown ? QString("%1/2026").arg(shown) : QString("sullo schermo"));
        QCOMPARE(env.e.lblPosizione->text(), after);
        if (message.isEmpty()) {
            QVERIFY(env.s->messages.isEmpty());
        } else {
            QCOMPARE(env.s->messages.size(), 1);
            QCOMPARE(env.s->lastMessage(), message);
            QCOMPARE(int(env.s->lastKind()), box);
        }
        // A missing archive is created empty by any arrow.
        QVERIFY(QFile::exists(env.archive()));
    }

    // An archive that cannot be opened: a warning from "first", an error from the others.
    void unreadableArchive_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("box");
        QTest::newRow("first") << int(First) << int(MsgKind::Warning);
        QTest::newRow("previous") << int(Previous) << int(MsgKind::Error);
        QTest::newRow("next") << int(Next) << int(MsgKind::Error);
        QTest::newRow("last") << int(Last) << int(MsgKind::Error);
    }
    void unreadableArchive() {
        QFETCH(int, command);
        QFETCH(int, box);
        Env env;
        env.e.lblFile->setText(env.s->folder() + "manca/2026.fat");
        env.e.lblPosizione->setText("");
        env.s->messages.clear();
        switch (Command(command)) {
        case First: env.e.cmdPrimoClick(); break;
        case Previous: env.e.cmdIndietroClick(); break;
        case Next: env.e.cmdAvantiClick(); break;
        case Last: env.e.cmdUltimoClick(); break;
        }
        QCOMPARE(env.s->lastMessage(), msg::AccessFailure);
        QCOMPARE(int(env.s->lastKind()), box);
        QCOMPARE(env.e.lblPosizione->text(), QString()); // never "0"
    }

    // Every field of a record written from the archive format reaches its control, trimmed,
    // without the bytes after its length; a flag that is neither "Sì" nor "No" leaves its box.
    // The row page on show stays.
    void loadsEveryControl() {
        Env env;
        DocumentEditor &e = env.e;
        const FullDocument doc;
        for (int r = 1; r <= 30; ++r)
            e.row(r).chkEs->setChecked(r % 2 == 0);
        e.chkSaldata->setChecked(true);
        e.showPage(3);
        LoadDocumentIntoForm(&e, Record(DocumentLayout(), doc.bytes));
        for (auto it = doc.texts.cbegin(); it != doc.texts.cend(); ++it)
            QCOMPARE(ControlText(&e, it.key()), it.value());
        for (auto it = doc.flags.cbegin(); it != doc.flags.cend(); ++it) {
            const bool before = it.key() == "chkSaldata" || it.key().right(2).toInt() % 2 == 0;
            const bool expected = it.value() == "Sì" ? true : it.value() == "No" ? false : before;
            QVERIFY2(IsChecked(&e, it.key()) == expected, qPrintable(it.key()));
        }
        QCOMPARE(doc.texts.size() + doc.flags.size(), 246);
        QVERIFY(e.page(3)->isVisible());
        QVERIFY(!e.page(1)->isVisible());
        QCOMPARE(e.txtAnno->text(), QString("2026"));
        QCOMPARE(e.lblPosizione->text(), QString());
    }

    // An empty record empties every text control, amounts and totals too, and leaves the boxes.
    void emptyRecordEmptiesTexts() {
        Env env;
        DocumentEditor &e = env.e;
        e.txtCliente->setText("Rossi");
        e.row(7).txtDesc->setText("Cavo");
        e.row(7).chkEs->setChecked(true);
        LoadDocumentIntoForm(&e, Record(DocumentLayout()));
        QCOMPARE(e.txtCliente->text(), QString());
        QCOMPARE(e.row(7).txtDesc->text(), QString());
        QCOMPARE(e.row(1).txtImporto->text(), QString());
        QCOMPARE(ControlText(&e, "txtTotFattura"), QString());
        QVERIFY(e.row(7).chkEs->isChecked());
    }
};

QTEST_MAIN(TestDocumentNavigation)
#include "tst_DocumentNavigation.moc"
