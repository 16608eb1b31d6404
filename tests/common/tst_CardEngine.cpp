/*
 * Drives CardEngine, whose save, first, last, next, previous and duplicate commands operate on a
 * card window, against a real archive file in the fake services' folder. Card builds a window of
 * named line edits, a check box and labels, and installs ProbeServices for its own lifetime. It
 * configures the engine with a layout whose control names match those widgets, writes sample
 * archives and reads stored records back by 1-based index. ProbeServices counts message boxes
 * shown while the archive was still open, and several tests require that count to stay zero.
 * Data-driven tests cover navigation from each position, required fields and access failures.
 */
#include "TestSupport.h"
#include "common/CardEngine.h"
#include "common/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <sys/stat.h>

using orb::MsgKind;
using orb::Record;
using orb::RecordLayout;

Q_DECLARE_METATYPE(orb::MsgKind)

namespace {

const RecordLayout &testLayout() {
    // The byte offsets used in savedBytesFollowTheFieldRule are 0, 21, 32, 35 and 76. Each field
    // is one byte longer than its width, matching sample(), which writes a length byte at 0 before
    // the name.
    static const RecordLayout l{
        {"Nome", 20, "txtNome"},     {"Codice", 10, "txtCodice"}, {"Flag", 2, "chkFlag"},
        {"File01", 40, "lblFile01"}, {"Desc01", 40, "lblDesc01"},
    };
    return l;
}

// Fake services that also note, for every box, whether the archive was still open then.
class ProbeServices : public orbtest::FakeServices {
public:
    QString archive;
    int boxesWithArchiveOpen = 0;
    void message(MsgKind kind, const QString &text, QWidget *parent) override {
        // The path is resolved at every box because the file may not exist yet. A missing file
        // gives an empty target, which matches no descriptor. Each open descriptor of this process
        // that links to the archive adds one.
        const QString target = QFileInfo(archive).canonicalFilePath();
        const QDir fds(QStringLiteral("/proc/self/fd"));
        for (const QString &fd : fds.entryList(QDir::Files | QDir::System))
            if (!target.isEmpty() && QFile::symLinkTarget(fds.filePath(fd)) == target)
                ++boxesWithArchiveOpen;
        FakeServices::message(kind, text, parent);
    }
};

// A small editor window over a test archive.
struct Card {
    // fake is declared before previousServices, so it is already constructed when the initializer
    // list installs it as the current services.
    ProbeServices fake;
    orb::Services *previousServices;
    QWidget window;
    QLineEdit *nome, *codice;
    QCheckBox *flag;
    QLabel *file, *desc, *pos;
    QString archive;
    int extraRuns = 0, prepareRuns = 0;
    bool prepareResult = true;
    // Declared last, so the engine is built after the window and controls it refers to and
    // destroyed before them.
    std::unique_ptr<orb::CardEngine> engine;

    explicit Card(std::function<void(orb::CardConfig &)> adjust = {})
        : previousServices(orb::installServices(&fake)) {
        archive = fake.file("Prova.pro");
        fake.archive = archive;
        auto edit = [this](const char *name) {
            auto *e = new QLineEdit(&window);
            e->setObjectName(name);
            return e;
        };
        auto label = [this](const char *name) {
            auto *l = new QLabel(&window);
            l->setObjectName(name);
            return l;
        };
        nome = edit("txtNome");
        codice = edit("txtCodice");
        codice->move(0, 30);
        flag = new QCheckBox(QStringLiteral("Disponibile"), &window);
        flag->setObjectName("chkFlag");
        flag->move(0, 60);
        file = label("lblFile01");
        desc = label("lblDesc01");
        pos = label("lblPosizione");

        orb::CardConfig c;
        c.window = &window;
        c.path = [this] { return archive; };
        c.layout = &testLayout();
        c.prepare = [this] { ++prepareRuns; return prepareResult; };
        // Checked in this order. With both fields empty the codice message is the one shown, as
        // requiredFields expects.
        c.required = {{"txtCodice", "manca il codice"}, {"txtNome", "manca il nome"}};
        // Each command gets its own box kind, so accessFailure can tell from the kind alone which
        // command showed the failure.
        c.boxes.save = MsgKind::Warning;
        c.boxes.first = MsgKind::Error;
        c.boxes.last = MsgKind::Information;
        c.boxes.next = MsgKind::Plain;
        c.boxes.previous = MsgKind::Warning;
        c.boxes.duplicate = MsgKind::Error;
        // Controls that duplicate() blanks. lblDesc01 is not listed, so its text survives the
        // copy.
        c.duplicateClears = {"lblFile01", "chkFlag"};
        c.duplicateExtra = [this] { ++extraRuns; };
        c.duplicateFocus = "txtNome";
        if (adjust)
            adjust(c);
        engine = std::make_unique<orb::CardEngine>(std::move(c));
    }
    // Puts back the services that were active before, so one test's fake does not outlive its
    // Card.
    ~Card() { orb::installServices(previousServices); }

    // Record k: its name stored with blanks around it, flag "Sì" for odd k.
    static QByteArray sample(int k) {
        Record r(testLayout());
        QByteArray b = r.bytes();
        const QByteArray name = "  Rec " + QByteArray::number(k) + "  ";
        // The name goes into the raw bytes, its length at 0 and the text from 1. Its surrounding
        // blanks are therefore stored as they are, and navigation can check that loading trims
        // them.
        b[0] = char(name.size());
        b.replace(1, name.size(), name);
        r.setBytes(b);
        r.setText("Codice", "C" + QString::number(k));
        r.setFlag("Flag", k % 2 == 1);
        r.setText("File01", "/f/" + QString::number(k));
        r.setText("Desc01", "desc " + QString::number(k));
        return r.bytes();
    }
    void makeArchive(int records) {
        QByteArray all;
        for (int k = 1; k <= records; ++k)
            all += sample(k);
        orbtest::writeFile(archive, all);
    }
    QByteArray stored(int k) const {
        // k is 1-based like lblPosizione. A slice past the end of the file comes back empty.
        return orbtest::readFile(archive).mid((k - 1) * testLayout().size(), testLayout().size());
    }
    // Counts whole records only; a partial tail would be dropped by the integer division.
    int storedCount() const { return int(QFileInfo(archive).size() / testLayout().size()); }
    void fill(const QString &n, const QString &c) {
        nome->setText(n);
        codice->setText(c);
    }
    void run(const QString &command) {
        if (command == "save")
            engine->save();
        else if (command == "first")
            engine->first();
        else if (command == "last")
            engine->last();
        else if (command == "next")
            engine->next();
        else if (command == "previous")
            engine->previous();
        else if (command == "duplicate")
            engine->duplicate();
        else
            QTest::qFail("unknown command", __FILE__, __LINE__);
    }
};

} // namespace

class TestCardEngine : public QObject {
    Q_OBJECT
private slots:
    void missingArchiveThenFirstSave() {
        Card c;
        QVERIFY(!QFile::exists(c.archive));
        // first() on a missing archive creates it empty, shows EmptyArchive and leaves the
        // position blank. The save that follows then appends record 1.
        c.engine->first();
        QVERIFY(QFile::exists(c.archive));
        QCOMPARE(QFileInfo(c.archive).size(), 0);
        QCOMPARE(c.fake.messages.size(), 1);
        QCOMPARE(c.fake.lastKind(), MsgKind::Information);
        QCOMPARE(c.fake.lastMessage(), orb::msg::EmptyArchive);
        QCOMPARE(c.pos->text(), QString());

        c.fill("Mario", "X1");
        c.engine->save();
        QCOMPARE(c.pos->text(), QString("1"));
        QCOMPARE(c.storedCount(), 1);
        // The file grows by exactly one record, and no box appeared while it was open.
        QCOMPARE(QFileInfo(c.archive).size(), testLayout().size());
        QCOMPARE(c.fake.lastKind(), MsgKind::Information);
        QCOMPARE(c.fake.lastMessage(), orb::msg::CardInserted);
        QCOMPARE(c.fake.boxesWithArchiveOpen, 0);
    }

    // before and after are the position label around the command. With an empty archive, next from
    // a position clears it and previous keeps it. Previous at 1 does nothing at all, not even the
    // empty-archive box.
    void navigation_data() {
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("before");   // lblPosizione
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("shown");        // record loaded, 0 = none
        QTest::addColumn<bool>("emptyBox");

        // From a new card, with an empty position, both next and previous load record 1.
        QTest::newRow("new card next") << 3 << "" << "next" << "1" << 1 << false;
        QTest::newRow("new card previous") << 3 << "" << "previous" << "1" << 1 << false;
        QTest::newRow("first") << 3 << "2" << "first" << "1" << 1 << false;
        QTest::newRow("last") << 3 << "" << "last" << "3" << 3 << false;
        QTest::newRow("next") << 3 << "1" << "next" << "2" << 2 << false;
        QTest::newRow("previous") << 3 << "3" << "previous" << "2" << 2 << false;
        QTest::newRow("previous at 1") << 3 << "1" << "previous" << "1" << 0 << false;
        QTest::newRow("next at the end") << 3 << "3" << "next" << "3" << 0 << false;
        // Position 7 in a three-card archive: next leaves the label and the screen as they were.
        QTest::newRow("next past the end") << 3 << "7" << "next" << "7" << 0 << false;
        QTest::newRow("empty next new card") << 0 << "" << "next" << "" << 0 << true;
        QTest::newRow("empty next empties") << 0 << "4" << "next" << "" << 0 << true;
        QTest::newRow("empty previous new card") << 0 << "" << "previous" << "" << 0 << true;
        QTest::newRow("empty previous keeps") << 0 << "4" << "previous" << "4" << 0 << true;
        QTest::newRow("empty previous at 1") << 0 << "1" << "previous" << "1" << 0 << false;
        QTest::newRow("empty first") << 0 << "2" << "first" << "2" << 0 << true;
        QTest::newRow("empty last") << 0 << "" << "last" << "" << 0 << true;
    }
    void navigation() {
        QFETCH(int, records);
        QFETCH(QString, before);
        QFETCH(QString, command);
        QFETCH(QString, after);
        QFETCH(int, shown);
        QFETCH(bool, emptyBox);
        Card c;
        c.makeArchive(records);
        c.pos->setText(before);
        // Sentinel values show whether anything was loaded; rows with shown 0 must find them
        // untouched.
        c.fill("sentinella", "S");
        c.flag->setChecked(shown == 2); // so loading has to change it
        c.file->setText("/vecchio");

        c.run(command);

        QCOMPARE(c.pos->text(), after);
        if (shown) {
            QCOMPARE(c.nome->text(), QString("Rec %1").arg(shown)); // trimmed on loading
            QCOMPARE(c.codice->text(), QString("C%1").arg(shown));
            QCOMPARE(c.flag->isChecked(), shown % 2 == 1);
            QCOMPARE(c.file->text(), QString("/f/%1").arg(shown));
            QCOMPARE(c.desc->text(), QString("desc %1").arg(shown));
        } else {
            QCOMPARE(c.nome->text(), QString("sentinella"));
            QCOMPARE(c.file->text(), QString("/vecchio"));
        }
        if (emptyBox) {
            QCOMPARE(c.fake.messages.size(), 1);
            QCOMPARE(c.fake.lastKind(), MsgKind::Information);
            QCOMPARE(c.fake.lastMessage(), orb::msg::EmptyArchive);
        } else {
            QCOMPARE(c.fake.messages.size(), 0);
        }
        // Navigation never writes, so the archive keeps exactly the records made for the row.
        QCOMPARE(c.storedCount(), records);
        QCOMPARE(c.fake.boxesWithArchiveOpen, 0);
    }

    void savingShownCardRewritesInPlace() {
        Card c;
        c.makeArchive(3);
        const QByteArray one = c.stored(1), three = c.stored(3);
        c.engine->first();
        c.engine->next();
        QCOMPARE(c.pos->text(), QString("2"));
        // Two saves in a row at position 2 each overwrite record 2 in place. The archive stays at
        // three records, and records 1 and 3 keep their bytes.
        for (const char *name : {"Rec 2 bis", "Rec 2 ter"}) {
            c.nome->setText(name);
            c.engine->save();
            QCOMPARE(c.pos->text(), QString("2"));
            QCOMPARE(c.storedCount(), 3);
            QCOMPARE(QFileInfo(c.archive).size(), 3 * testLayout().size());
            QCOMPARE(Record(testLayout(), c.stored(2)).text("Nome"), QString(name));
            QCOMPARE(c.fake.lastKind(), MsgKind::Information);
            QCOMPARE(c.fake.lastMessage(), orb::msg::ChangesSaved);
        }
        QCOMPARE(c.stored(1), one);
        QCOMPARE(c.stored(3), three);
        QCOMPARE(c.fake.boxesWithArchiveOpen, 0);
    }

    void savedBytesFollowTheFieldRule() {
        Card c;
        c.makeArchive(2);
        // Blanks around the screen values and a description longer than its field test how values
        // are trimmed and cut when stored.
        c.fill(QString::fromUtf8("  Niccolò €uro  "), "  AB  ");
        c.flag->setChecked(true);
        c.file->setText(" /tmp/a b.pdf ");
        c.desc->setText(QString(60, 'd'));
        c.engine->save();
        QCOMPARE(c.pos->text(), QString("3"));
        QCOMPARE(c.fake.lastMessage(), orb::msg::CardInserted);

        // Bytes not covered by a field must be zero, and each field sits at the offset the layout
        // gives it.
        QByteArray expected(testLayout().size(), '\0');
        auto put = [&](int at, const QByteArray &field) { expected.replace(at, field.size(), field); };
        put(0, "\x0CNiccol\xF2 \x80uro");
        put(21, "\x02" "AB");
        put(32, "\x02\x53\xEC");
        put(35, "\x0C/tmp/a b.pdf");
        // The 60-character description is stored cut to its 40-byte width.
        put(76, "\x28" + QByteArray(40, 'd'));
        // Compared as spaced hex, so a failure prints the differing bytes readably.
        QCOMPARE(c.stored(3).toHex(' '), expected.toHex(' '));

        // The same screen saved over the shown card writes the same bytes; unchecked is "No".
        c.engine->save();
        QCOMPARE(c.storedCount(), 3);
        QCOMPARE(c.stored(3), expected);
        c.flag->setChecked(false);
        c.engine->save();
        QCOMPARE(c.stored(3).mid(32, 3), QByteArray("\x02\x4E\x6F"));
    }

    void requiredFields_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("both empty: first in order") << "" << "" << "manca il codice" << "txtCodice";
        QTest::newRow("blanks only") << "Mario" << " \t " << "manca il codice" << "txtCodice";
        // Blanks alone count as empty, so with codice filled in, the nome message follows.
        QTest::newRow("second") << "  " << "X1" << "manca il nome" << "txtNome";
    }
    void requiredFields() {
        QFETCH(QString, nome);
        QFETCH(QString, codice);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Card c;
        // The window is activated and focus put on the check box first, so the move to the missing
        // field can be observed.
        orbtest::activate(&c.window);
        c.flag->setFocus();
        c.pos->setText("2");
        c.fill(nome, codice);
        c.engine->save();
        // prepare runs once even though the required check then stops the save.
        QCOMPARE(c.prepareRuns, 1);
        QCOMPARE(c.fake.messages.size(), 1);
        QCOMPARE(c.fake.lastKind(), MsgKind::Warning);
        QCOMPARE(c.fake.lastMessage(), message);
        // QTRY_COMPARE keeps processing events until the focus widget's name matches or the wait
        // times out.
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
        // The save stops before the archive is touched, so no file is created and the position
        // stays 2.
        QVERIFY(!QFile::exists(c.archive)); // nothing opened
        QCOMPARE(c.pos->text(), QString("2"));
    }

    void failedPreparationEndsTheSave() {
        Card c;
        // With prepare failing, the empty required fields raise no warning, because the save ends
        // before they are checked.
        c.prepareResult = false;
        c.fill("", "");
        c.engine->save();
        QCOMPARE(c.prepareRuns, 1);
        QVERIFY(c.fake.messages.isEmpty()); // the preparation warns for itself
        QVERIFY(!QFile::exists(c.archive));
        QCOMPARE(c.pos->text(), QString());
    }

    void duplicateThenSaveAppends() {
        Card c;
        c.makeArchive(3);
        const QByteArray two = c.stored(2);
        c.engine->last();
        c.engine->previous(); // card 2: flag "No", a file attached
        // Checked by hand, so the test can see duplicate() clear it.
        c.flag->setChecked(true);
        orbtest::activate(&c.window);
        c.codice->setFocus();
        // Drops the records of earlier boxes, so the counts below cover duplicate() alone.
        c.fake.clearRecords();

        c.engine->duplicate();
        // Duplicate turns the shown card into a new one. The position goes blank and the listed
        // controls are cleared. The other controls keep card 2's text, the extra callback runs
        // once and focus goes to txtNome.
        QCOMPARE(c.pos->text(), QString());
        QCOMPARE(c.file->text(), QString());        // cleared by the window's list
        QVERIFY(!c.flag->isChecked());
        // Clearing a check box unchecks it but keeps its caption.
        QCOMPARE(c.flag->text(), QString("Disponibile"));
        QCOMPARE(c.desc->text(), QString("desc 2")); // kept
        QCOMPARE(c.nome->text(), QString("Rec 2"));
        QCOMPARE(c.extraRuns, 1);
        QTRY_VERIFY(c.nome->hasFocus());
        QCOMPARE(c.fake.messages.size(), 1);
        QCOMPARE(c.fake.lastKind(), MsgKind::Information);
        QCOMPARE(c.fake.lastMessage(), orb::msg::DuplicateReady);
        QCOMPARE(c.fake.lastMessage().count(QStringLiteral("\n\r\n\r")), 1);

        c.nome->setText("Copia");
        c.engine->save();
        // With the position blank, the save appends, so the copy becomes record 4 and record 2 is
        // left byte for byte.
        QCOMPARE(c.pos->text(), QString("4"));
        QCOMPARE(c.fake.lastMessage(), orb::msg::CardInserted);
        QCOMPARE(c.storedCount(), 4);
        QCOMPARE(c.stored(2), two);
        const Record copy(testLayout(), c.stored(4));
        QCOMPARE(copy.text("Nome"), QString("Copia"));
        QCOMPARE(copy.text("Codice"), QString("C2"));
        QCOMPARE(copy.text("File01"), QString());
        QCOMPARE(copy.text("Desc01"), QString("desc 2"));
        QCOMPARE(c.fake.boxesWithArchiveOpen, 0);
    }

    void duplicateOfNewCardWarns() {
        Card c;
        c.makeArchive(2);
        c.file->setText("/f/x");
        // Duplicating a card that was never saved only warns: nothing is cleared and the extra
        // callback does not run.
        c.engine->duplicate();
        QCOMPARE(c.fake.messages.size(), 1);
        QCOMPARE(c.fake.lastKind(), MsgKind::Warning);
        QCOMPARE(c.fake.lastMessage(), orb::msg::DuplicateNeedsSaved);
        QCOMPARE(c.pos->text(), QString());
        QCOMPARE(c.file->text(), QString("/f/x"));
        QCOMPARE(c.extraRuns, 0);
    }

    // kind is the box Card configures for each command. after is the position label afterwards; it
    // is blank for duplicate because its clears happen even when the archive cannot be opened.
    void accessFailure_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("before");
        QTest::addColumn<MsgKind>("kind");
        QTest::addColumn<QString>("after");
        QTest::newRow("save shown") << "save" << "2" << MsgKind::Warning << "2";
        QTest::newRow("save new") << "save" << "" << MsgKind::Warning << "";
        QTest::newRow("first") << "first" << "2" << MsgKind::Error << "2";
        QTest::newRow("last") << "last" << "" << MsgKind::Information << "";
        QTest::newRow("next from new card") << "next" << "" << MsgKind::Plain << "";
        QTest::newRow("next") << "next" << "2" << MsgKind::Plain << "2";
        QTest::newRow("previous") << "previous" << "3" << MsgKind::Warning << "3";
        // Previous from position 1 still opens the archive, so the failure box appears here.
        QTest::newRow("previous at 1 still opens") << "previous" << "1" << MsgKind::Warning << "1";
        QTest::newRow("duplicate keeps its clears") << "duplicate" << "2" << MsgKind::Error << "";
    }
    void accessFailure() {
        QFETCH(QString, command);
        QFETCH(QString, before);
        QFETCH(MsgKind, kind);
        QFETCH(QString, after);
        // A folder, a device (a save to /dev/null would vanish and report success; /dev/zero
        // reads endless empty cards) or a pipe in place of the file.
        for (const QString place : {"folder", "/dev/null", "/dev/zero", "pipe"}) {
            Card c;
            if (place == "folder")
                QVERIFY(QDir().mkpath(c.archive));
            else if (place == "pipe")
                QCOMPARE(::mkfifo(QFile::encodeName(c.archive).constData(), 0666), 0);
            else
                QVERIFY(QFile::link(place, c.archive));
            c.pos->setText(before);
            c.fill("Mario", "X1");
            c.file->setText("/f/1");
            c.run(command);
            QCOMPARE(c.fake.messages.size(), 1);
            QCOMPARE(c.fake.lastKind(), kind);
            QCOMPARE(c.fake.lastMessage(), orb::msg::AccessFailure);
            QCOMPARE(c.pos->text(), after);
            QCOMPARE(c.nome->text(), QString("Mario"));
            QCOMPARE(c.file->text(), command == "duplicate" ? QString() : QString("/f/1"));
            struct stat st {};
            // lstat does not follow links, so this checks that the folder, link or pipe itself is
            // still in place and was not replaced by a regular file.
            QCOMPARE(::lstat(QFile::encodeName(c.archive).constData(), &st), 0);
            QVERIFY(place == "folder" ? S_ISDIR(st.st_mode)
                                      : place == "pipe" ? S_ISFIFO(st.st_mode) : S_ISLNK(st.st_mode));
        }
    }

    void archiveInMissingFolderIsNotCreated() {
        Card c([](orb::CardConfig &cfg) {
            // A path inside a folder that does not exist. The save reports AccessFailure and first
            // then shows a box of its Error kind; neither creates the folder.
            cfg.path = [] { return orb::services().programFolder() + "manca/2026.lav"; };
        });
        c.fill("Mario", "X1");
        c.engine->save();
        c.engine->first();
        QCOMPARE(c.fake.messages.size(), 2);
        QCOMPARE(c.fake.messages[0].text, orb::msg::AccessFailure);
        QCOMPARE(c.fake.messages[1].kind, MsgKind::Error);
        QCOMPARE(c.pos->text(), QString());
        QVERIFY(!QFileInfo::exists(c.fake.file("manca")));
    }

    void windowLoaderAndFillerReplaceTheDefaults() {
        QStringList loaded;
        Card c([&](orb::CardConfig &cfg) {
            // With load replaced, the engine hands the record to this callback instead of filling
            // the controls.
            cfg.load = [&](const Record &r) { loaded << r.text("Nome"); };
            cfg.fill = [](Record &r) { r.setText("Nome", "dal filler"); };
        });
        c.makeArchive(2);
        c.nome->setText("a schermo");
        c.codice->setText("X");
        c.engine->last();
        QCOMPARE(loaded, QStringList{"Rec 2"});
        QCOMPARE(c.nome->text(), QString("a schermo")); // the window's loader did not set it
        QCOMPARE(c.pos->text(), QString("2"));
        c.engine->save();
        QCOMPARE(Record(testLayout(), c.stored(2)).text("Nome"), QString("dal filler"));
        // The stored record holds only what the filler set, so Codice is blank although the screen
        // shows X.
        QCOMPARE(Record(testLayout(), c.stored(2)).text("Codice"), QString()); // only what it filled
    }
};

QTEST_MAIN(TestCardEngine)
#include "tst_CardEngine.moc"
