/*
 * Tests IniFile reading and writing. Section and key lookup ignore ASCII case, text is stored as
 * Windows-1252 with CRLF line ends, and lines the write does not touch are kept byte for byte.
 * Values are cleaned and cut to 2047 characters. A file's permissions survive a rewrite, and
 * failures throw IniWriteError with the text "Unable to write to " plus the path, leaving the old
 * file intact. The executable doubles as a worker: main sends "--write-worker" arguments to
 * writeWorker before Qt's test runner starts, so the concurrency test can launch two copies of
 * itself that write to one file at once.
 */
#include "FakeServices.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstring>
#include <sys/stat.h>

using namespace orb;
using orbtest::readFile;
using orbtest::writeFile;

namespace {

// Worker mode of this executable: writes keys prefix0..prefix(n-1) once the go file exists.
int writeWorker(const QString &path, const QString &go, const QString &prefix, int n) {
    // Polls every 200 µs until the go file appears, so both workers begin at nearly the same
    // moment and their writes overlap as much as possible.
    while (!QFile::exists(go))
        QThread::usleep(200);
    // Stops at the first failed write, printing its text to stderr (forwarded to the test's
    // output) and exiting with 1, which the parent checks.
    try {
        for (int i = 0; i < n; ++i)
            IniFile(path).write(QStringLiteral("Chiavi"), prefix + QString::number(i), QString::number(i));
    } catch (const IniWriteError &e) {
        fprintf(stderr, "worker: %s\n", qPrintable(e.text()));
        return 1;
    }
    return 0;
}

} // namespace

class TestIniFile : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Every test shares this one directory, so each test uses its own file name. The only
    // exception is the rows of writtenValuesReadBack, which rewrite the same key in values.ini.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Runs `write` and returns the text of the IniWriteError it throws ("" when none).
    static QString writeError(const IniFile &ini, const QString &value = QStringLiteral("v")) {
        try {
            ini.write(QStringLiteral("S"), QStringLiteral("k"), value);
        } catch (const IniWriteError &e) {
            return e.text();
        }
        // Returns a null string when write throws nothing, so a comparison against the expected
        // error text fails.
        return {};
    }

private slots:
    void read_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // The content covers several edge cases. A key before any section header must not be
        // found. A repeated key resolves to its first occurrence ("Acme Srl", not "second").
        // Blanks around the value are trimmed. A value is split only at its first equals sign.
        // Byte \xEC decodes as Windows-1252, as the "Windows-1252" row expects.
        const QByteArray file = "Nome=outside\r\n"
                                "[Ditta Emittente]\r\n"
                                "Nome = Acme Srl  \r\n"
                                "CAP=\r\n"
                                "Comune=Forl\xEC\r\n"
                                "Nota=a=b\r\n"
                                "Nome=second\r\n"
                                "\r\n"
                                "[S\xEC]\r\n"
                                "Iban=IT60\r\n";
        QTest::newRow("plain") << file << "Ditta Emittente" << "Nome" << "Acme Srl";
        QTest::newRow("odd case") << file << "dITTA emittente" << "NOME" << "Acme Srl";
        QTest::newRow("empty value") << file << "Ditta Emittente" << "CAP" << "";
        QTest::newRow("Windows-1252") << file << "Ditta Emittente" << "Comune" << QString::fromUtf8("Forlì");
        QTest::newRow("equals sign in value") << file << "Ditta Emittente" << "Nota" << "a=b";
        QTest::newRow("accented section") << file << QString::fromUtf8("Sì") << "Iban" << "IT60";
        // Only ASCII letters match without case.
        QTest::newRow("accented case differs") << file << QString::fromUtf8("SÌ") << "Iban" << "<def>";
        // Iban exists only under the next section, so the lookup must stop at the end of its own
        // section.
        QTest::newRow("key of another section") << file << "Ditta Emittente" << "Iban" << "<def>";
        QTest::newRow("missing section") << file << "Contratti Assistenza" << "Nome" << "<def>";
        QTest::newRow("missing key") << file << "Ditta Emittente" << "Pagamento" << "<def>";
        QTest::newRow("LF lines") << QByteArray("[A]\nx=1\ny=2\n") << "A" << "y" << "2";
        QTest::newRow("no final line end") << QByteArray("[A]\r\nx=1") << "A" << "x" << "1";
    }
    void read() {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        writeFile(path("r.ini"), content);
        // Each row overwrites r.ini with its own content before reading.
        QCOMPARE(IniFile(path("r.ini")).read(section, key, QStringLiteral("<def>")), value);
    }

    // A missing file, and a directory bearing the file's name, both give the default. With no
    // default given, the result is a null QString.
    void readWithoutFile() {
        QCOMPARE(IniFile(path("none.ini")).read("A", "k", "def"), QStringLiteral("def"));
        QCOMPARE(IniFile(path("none.ini")).read("A", "k"), QString());
        QVERIFY(QDir().mkpath(path("adir.ini")));
        QCOMPARE(IniFile(path("adir.ini")).read("A", "k", "def"), QStringLiteral("def"));
    }

    void longValueIsCut() {
        // Of 3000 characters only the first 2047 come back.
        writeFile(path("long.ini"), "[A]\r\nk=" + QByteArray(3000, 'x') + "\r\n");
        QCOMPARE(IniFile(path("long.ini")).read("A", "k"), QString(2047, u'x'));
    }

    // A new file starts with the section header. A new key goes at the end of its section (CAP
    // after Nome) and a new section at the end of the file. Writing "ditta emittente"/"nome" finds
    // the existing entries regardless of case: the header keeps its spelling, but the key line
    // takes the new one, and a later read with the original case still finds it.
    void writeCreatesFileAndSection() {
        const IniFile ini(path("new.ini"));
        ini.write(QStringLiteral("Ditta Emittente"), QStringLiteral("Nome"), QString::fromUtf8("Sì"));
        QCOMPARE(readFile(ini.path()), QByteArray("[Ditta Emittente]\r\nNome=S\xEC\r\n"));
        ini.write(QStringLiteral("Ditta Emittente"), QStringLiteral("CAP"), QStringLiteral("20100"));
        ini.write(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio"), QStringLiteral("1"));
        ini.write(QStringLiteral("ditta emittente"), QStringLiteral("nome"), QStringLiteral("Acme"));
        QCOMPARE(readFile(ini.path()), QByteArray("[Ditta Emittente]\r\n"
                                                  "nome=Acme\r\n"
                                                  "CAP=20100\r\n"
                                                  "[Numerazione Fatture]\r\n"
                                                  "Inizio=1\r\n"));
        QCOMPARE(ini.read("Ditta Emittente", "Nome"), QStringLiteral("Acme"));
    }

    // Comments, the spacing in "x = 1 ", lines without an equals sign, raw bytes and blank lines
    // must all survive. The new key z lands after y, before the blank line closing [A], and the
    // missing section C is appended at the end.
    void writeKeepsOtherLines() {
        const QByteArray before = "; hand-written note\r\n"
                                  "[A]\r\n"
                                  "x = 1 \r\n"
                                  "Nome=old\r\n"
                                  "odd line without equals\r\n"
                                  "y=\xE8\r\n"
                                  "\r\n"
                                  "[B]\r\n"
                                  "Nome=b\r\n";
        writeFile(path("keep.ini"), before);
        const IniFile ini(path("keep.ini"));
        ini.write(QStringLiteral("a"), QStringLiteral("NOME"), QStringLiteral("new"));
        ini.write(QStringLiteral("A"), QStringLiteral("z"), QStringLiteral("3"));
        ini.write(QStringLiteral("B"), QStringLiteral("Nome"), QStringLiteral("b2"));
        ini.write(QStringLiteral("C"), QStringLiteral("k"), QStringLiteral("v"));
        QCOMPARE(readFile(ini.path()), QByteArray("; hand-written note\r\n"
                                                  "[A]\r\n"
                                                  "x = 1 \r\n"
                                                  "NOME=new\r\n"
                                                  "odd line without equals\r\n"
                                                  "y=\xE8\r\n"
                                                  "z=3\r\n"
                                                  "\r\n"
                                                  "[B]\r\n"
                                                  "Nome=b2\r\n"
                                                  "[C]\r\n"
                                                  "k=v\r\n"));
    }

    void writeTurnsLfLinesIntoCrLf() {
        // The last line has no terminator, and every line comes back ending in CRLF.
        writeFile(path("lf.ini"), "[A]\nk=1\nm=2");
        IniFile(path("lf.ini")).write(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("9"));
        QCOMPARE(readFile(path("lf.ini")), QByteArray("[A]\r\nk=9\r\nm=2\r\n"));
    }

    void writtenValuesReadBack_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("readBack");
        // CR, LF and NUL are dropped rather than replaced, so "a\r\nb", NUL, "c", "\n" reads back
        // as "abc".
        QTest::newRow("line breaks and NUL dropped")
            << QString::fromUtf8("a\r\nb") + QChar(u'\0') + u'c' + u'\n' << "abc";
        QTest::newRow("accented") << QString::fromUtf8("Cantù €") << QString::fromUtf8("Cantù €");
        // A character that Windows-1252 cannot hold is stored as a question mark.
        QTest::newRow("not in the code page") << QString::fromUtf8("Ж") << "?";
        QTest::newRow("blanks around removed") << "  x y  " << "x y";
        QTest::newRow("brackets and equals") << "[a]=b" << "[a]=b";
        QTest::newRow("over 2047 cut") << QString(2100, u'z') << QString(2047, u'z');
    }
    void writtenValuesReadBack() {
        QFETCH(QString, value);
        QFETCH(QString, readBack);
        const IniFile ini(path("values.ini"));
        ini.write(QStringLiteral("S"), QStringLiteral("k"), value);
        QCOMPARE(ini.read("S", "k"), readBack);
        // Checks the raw bytes, so a NUL that reading happened to hide would still fail the test.
        QVERIFY(!readFile(ini.path()).contains('\0'));
    }

    // The 0640 mode of an existing file must survive a rewrite. A new file created under umask 022
    // gets 0644, ordinary creation with 0666 minus the mask. The umask is restored immediately so
    // later tests are unaffected.
    void writeKeepsFileMode() {
        const QString file = path("mode.ini");
        writeFile(file, "[S]\r\nk=1\r\n");
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0640) == 0);
        IniFile(file).write(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"));
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(file).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0640));

        const mode_t mask = ::umask(022);
        IniFile(path("fresh.ini")).write(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("1"));
        ::umask(mask);
        QVERIFY(::stat(QFile::encodeName(path("fresh.ini")).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0644));
    }

    // A missing parent folder and a directory occupying the path fail with the same text.
    // Afterwards no file has been created, and the directory is still a directory.
    void unwritablePathThrows() {
        const QString noFolder = path("missing/Orbisan.ini");
        QCOMPARE(writeError(IniFile(noFolder)), QStringLiteral("Unable to write to ") + noFolder);
        QVERIFY(!QFileInfo::exists(noFolder));

        const QString folderInstead = path("folder.ini");
        QVERIFY(QDir().mkpath(folderInstead));
        QCOMPARE(writeError(IniFile(folderInstead)), QStringLiteral("Unable to write to ") + folderInstead);
        QVERIFY(QFileInfo(folderInstead).isDir());
    }

    // A write cut short by the file-size limit (which binds root too) must leave the old file.
    void failedWriteKeepsOldFile() {
        // Uses its own directory so the final listing can only contain what this write left
        // behind.
        QTemporaryDir dir;
        const QString file = dir.filePath("Orbisan.ini");
        const QByteArray before = "[S]\r\nk=old\r\nother=1\r\n";
        writeFile(file, before);

        QString error;
        {
            // The 64-byte limit is far below the roughly 4000 bytes needed. The limit lives in a
            // scope so it is lifted before the file is checked.
            orbtest::FileSizeLimit small(64);
            error = writeError(IniFile(file), QString(4000, u'n'));
        }

        QCOMPARE(error, QStringLiteral("Unable to write to ") + file);
        QCOMPARE(readFile(file), before);
        // The listing includes hidden files, so any file left over by the failed write would make
        // it differ.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Orbisan.ini"});
    }

    // Two workstations writing their keys at the same moment keep every key of both.
    void twoProcessesWritingKeepEveryKey() {
        // Each worker is this same executable with 200 keys under its own prefix. They are started
        // first, and the go file is written only once both are running.
        QTemporaryDir dir;
        const QString file = dir.filePath("Orbisan.ini"), go = dir.filePath("go");
        const int n = 200;
        QList<QProcess *> workers;
        for (const char *prefix : {"a", "b"}) {
            auto *w = new QProcess(this);
            w->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            w->start(QCoreApplication::applicationFilePath(),
                     {"--write-worker", file, go, QString::fromLatin1(prefix), QString::number(n)});
            QVERIFY(w->waitForStarted());
            workers << w;
        }
        writeFile(go, "go");
        for (QProcess *w : workers) {
            QVERIFY(w->waitForFinished(60000));
            QCOMPARE(w->exitCode(), 0);
        }
        const IniFile ini(file);
        QStringList lost;
        for (const QString prefix : {"a", "b"})
            for (int i = 0; i < n; ++i)
                if (ini.read("Chiavi", prefix + QString::number(i), "-") != QString::number(i))
                    lost << prefix + QString::number(i);
        QCOMPARE(lost, QStringList());
        // The pattern also catches side files named after the ini file; none may remain once both
        // workers finish.
        QCOMPARE(QDir(dir.path()).entryList({"Orbisan.ini*"}, QDir::Files | QDir::Hidden), QStringList{"Orbisan.ini"});
    }
};

// argc 6 means program, flag, ini path, go path, prefix and count. The worker check runs before
// any Qt object is created, so these arguments never reach QTest's own parser.
int main(int argc, char **argv) {
    if (argc == 6 && std::strcmp(argv[1], "--write-worker") == 0)
        return writeWorker(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                           QString::fromLocal8Bit(argv[4]), std::atoi(argv[5]));
    QCoreApplication app(argc, argv);
    TestIniFile t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_IniFile.moc"
