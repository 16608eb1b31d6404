/*
 * A Qt Test suite for the fixed-size record archive. It covers the layout of named,
 * length-prefixed fields, the text encoding of a field, Sì/No flags, and ArchiveFile reading,
 * rewriting, appending, scanning and updating records in a file of whole records plus any partial
 * tail. The same executable also serves as its own worker: main checks the arguments first and, in
 * a worker mode, runs one of the worker functions instead of the tests. The concurrency tests
 * start two workers that wait for a go file in the temporary directory, so both begin together,
 * and then check the archive from the test process.
 */
#include "FakeServices.h"
#include "common/Archive.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <sys/mman.h>
#include <sys/stat.h>

using orb::ArchiveAccessError;
using orb::ArchiveFile;
using orb::Record;
using orb::RecordLayout;

namespace {

// There are seven fields, and each takes its capacity plus one length byte. The offsets therefore
// run 0, 11, 32, 41, 72, 75 and 81, and the record is 86 bytes.
const RecordLayout &smallLayout() {
    static const RecordLayout l{
        {"Nome", 10, "txtNome"},   {"Memo", 20, "txtMemo"},   {"Tipo", 8, "cboTipo"},
        {"File01", 30, "lblFile01"}, {"Flag", 2, "chkFlag"}, {"Assente", 5, "txtAssente"},
        {"Interno", 4, ""},
    };
    return l;
}

// A large record whose size does not divide the blocks of a scan (the computer card's).
constexpr int kRecordSize = 3954;

// Fills the record with `fill` and writes the decimal number and a '|' at its start, so
// recordOf(10, 'x', 42) is "42|xxxxxxx". The last byte stays `fill`, which the concurrency checks
// read back as the tag, and the workers parse the number as the text before '|'.
QByteArray recordOf(int size, char fill, int number) {
    QByteArray r(size, fill);
    const QByteArray n = QByteArray::number(number);
    std::memcpy(r.data(), n.constData(), size_t(n.size()));
    r[n.size()] = '|';
    return r;
}

// An archive of `total` records numbered from 1, each filled with `fill`.
void writeNumbered(const QString &path, int total, char fill) {
    QByteArray all;
    for (int i = 1; i <= total; ++i)
        all += recordOf(kRecordSize, fill, i);
    orbtest::writeFile(path, all);
}

// Worker mode of this executable: appends `n` records tagged `tag` once the go file exists;
// `numbered`, each numbered from the count it is appended at, as a new document is.
int appendWorker(const QString &path, const QString &go, int n, char tag, bool numbered = false) {
    // Polls every 200 µs, so both workers, started one after the other, begin only once the test
    // writes the go file.
    while (!QFile::exists(go))
        QThread::usleep(200);
    try {
        for (int i = 0; i < n; ++i) {
            // Each record gets a fresh open and close, as a workstation saving one document does,
            // so the appends of the two workers interleave.
            ArchiveFile f(path, kRecordSize);
            if (numbered)
                f.append([&](int count) {
                    QThread::usleep(50); // widens the gap an unlocked count would lose in
                    return recordOf(kRecordSize, tag, count + 1);
                });
            else
                f.append(recordOf(kRecordSize, tag, i));
            f.close();
        }
    } catch (const std::exception &e) {
        // Any failure gives exit code 1, which runWorkers reports as a failed test. The message
        // goes to stderr, which is forwarded to the test's output.
        fprintf(stderr, "worker: %s\n", e.what());
        return 1;
    }
    return 0;
}

// Worker mode: rewrites record 1 with alternating fillers until the stop file exists.
int rewriteWorker(const QString &path, const QString &stop) {
    try {
        ArchiveFile f(path, kRecordSize);
        const QByteArray fillers[] = {QByteArray(kRecordSize, 'A'),
                                      QByteArray(kRecordSize, 'B')};
        // The stop file is checked only when i is a multiple of 64, including at i = 0, so most
        // iterations make no file-system check. The loop therefore ends right after an odd i,
        // whose write is 'B'.
        for (int i = 0; (i % 64) != 0 || !QFile::exists(stop); ++i)
            f.rewrite(0, fillers[i % 2]);
        f.close();
    } catch (const std::exception &e) {
        fprintf(stderr, "worker: %s\n", e.what());
        return 1;
    }
    return 0;
}

// Worker mode: adds 1 to the counter at the start of record 1, `n` times, once the go file
// exists; each time a fresh open, one read-modify-write and a close, as a command does.
int updateWorker(const QString &path, const QString &go, int n) {
    while (!QFile::exists(go))
        QThread::usleep(200);
    try {
        for (int i = 0; i < n; ++i) {
            ArchiveFile f(path, kRecordSize);
            f.update(0, [](QByteArray &r) {
                // The counter is the decimal text before '|' in record 1, starting from the 0 the
                // test writes.
                const int value = r.left(r.indexOf('|')).toInt();
                QThread::usleep(50); // widens the gap an unlocked update would lose in
                // The new record keeps the 'u' fill, so the final file can be compared whole with
                // recordOf(kRecordSize, 'u', 2n).
                r = recordOf(kRecordSize, 'u', value + 1);
                // Returning true asks update to write the changed record back.
                return true;
            });
            f.close();
        }
    } catch (const std::exception &e) {
        fprintf(stderr, "worker: %s\n", e.what());
        return 1;
    }
    return 0;
}

// A record of one repeated filler byte, as the rewrite worker writes them.
bool whole(const char *data, int size) {
    // Returns false for an empty record as well as for one that mixes bytes.
    return size > 0 && std::all_of(data, data + size, [&](char c) { return c == data[0]; });
}

} // namespace

// All slots take their files from m_dir, one temporary directory removed when the test object is
// destroyed. Files persist from slot to slot, which is why each concurrency test uses its own go
// file name.
class TestArchive : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Workstations at once: this executable in worker mode, once per argument list, started
    // together by the go file; each must end well.
    void runWorkers(const QList<QStringList> &arguments, const QString &go) {
        QList<QProcess *> workers;
        for (const QStringList &a : arguments) {
            // The processes are parented to the test object, so they are deleted with it. Their
            // stderr is forwarded, so a worker's failure message appears in the test log.
            auto *w = new QProcess(this);
            w->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // applicationFilePath restarts this very executable, and main routes the arguments to
            // the worker.
            w->start(QCoreApplication::applicationFilePath(), a);
            QVERIFY(w->waitForStarted());
            workers << w;
        }
        // The go file is written only after every worker has started, so all begin together rather
        // than the first finishing before the second starts.
        orbtest::writeFile(go, "go");
        for (QProcess *w : workers) {
            // Each worker gets up to two minutes. A QVERIFY failing here returns only from
            // runWorkers, which is why callers check currentTestFailed before reading the archive.
            QVERIFY(w->waitForFinished(120000));
            QCOMPARE(w->exitStatus(), QProcess::NormalExit);
            QCOMPARE(w->exitCode(), 0);
        }
    }

private slots:
    void layoutOffsetsFollowCapacities() {
        const RecordLayout &l = smallLayout();
        QCOMPARE(l.fieldCount(), 7);
        QCOMPARE(l.offset(0), 0);
        // The offset is 11, not 10, because the first field occupies its length byte plus 10
        // bytes.
        QCOMPARE(l.offset(1), 11);
        // 32 is 11 plus the 20 bytes of Memo plus its length byte.
        QCOMPARE(l.offset("Tipo"), 32);
        QCOMPARE(l.offset("Flag"), 72);
        QCOMPARE(l.offset("Interno"), 81);
        // The last offset, 81, plus a length byte and a capacity of 4 gives 86.
        QCOMPARE(l.size(), 86);
        QCOMPARE(l.index("Assente"), 5);
        QCOMPARE(l.index("nome"), -1); // names are exact
        // An unknown name throws from offset, while index reports it as -1.
        QVERIFY_THROWS_EXCEPTION(std::exception, l.offset("Mancante"));
    }

    void encodeField_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QByteArray>("stored"); // length byte and text; zeros follow
        QTest::addColumn<QString>("loaded");
        // The stored bytes are a length byte and then the text; 0x0B is the 11 bytes of "Mario
        // Rossi" left after trimming.
        QTest::newRow("blanks trimmed") << "  Mario Rossi  " << 20 << QByteArray("\x0BMario Rossi") << "Mario Rossi";
        QTest::newRow("controls trimmed") << "\t\r\n x y\x01 " << 10 << QByteArray("\x03x y") << "x y";
        // U+00A0 is not trimmed and is stored as the single byte 0xA0.
        QTest::newRow("nbsp kept") << QString::fromUtf16(u"\u00A0a\u00A0") << 5 << QByteArray("\x03\xA0" "a\xA0")
                                   << QString::fromUtf16(u"\u00A0a\u00A0");
        QTest::newRow("empty") << "" << 4 << QByteArray(1, '\0') << "";
        QTest::newRow("only blanks") << "     " << 4 << QByteArray(1, '\0') << "";
        QTest::newRow("exact capacity") << "abcde" << 5 << QByteArray("\x05" "abcde") << "abcde";
        QTest::newRow("cut to capacity") << "abcdefghij" << 5 << QByteArray("\x05" "abcde") << "abcde";
        // Cutting happens after trimming, so a blank left at the cut is stored, and only the
        // loaded text drops it.
        QTest::newRow("cut keeps inner blank") << "abcd efgh" << 5 << QByteArray("\x05" "abcd ") << "abcd";
        // As the rows show, € is stored as 0x80, ì as 0xEC and è as 0xE8, one byte per character.
        QTest::newRow("euro and i grave one byte") << QString::fromUtf8("€ì è") << 10
                                                   << QByteArray("\x04\x80\xEC \xE8") << QString::fromUtf8("€ì è");
        // The capacity counts stored bytes, so five à are cut to three.
        QTest::newRow("cut counts bytes") << QString::fromUtf8("ààààà") << 3 << QByteArray("\x03\xE0\xE0\xE0")
                                          << QString::fromUtf8("ààà");
        // A character with no byte in the encoding becomes '?', and a surrogate pair, as the next
        // row shows, becomes a single '?'.
        QTest::newRow("unencodable") << QString::fromUtf8("Жx") << 5 << QByteArray("\x02?x") << "?x";
        QTest::newRow("surrogate pair one ?") << QString::fromUtf8("a😀b") << 5 << QByteArray("\x03" "a?b") << "a?b";
        QTest::newRow("case kept") << "AbC" << 3 << QByteArray("\x03" "AbC") << "AbC";
        // The length byte itself holds 250, and a 300-character text is cut to fill the field.
        QTest::newRow("full 250") << QString(300, 'z') << 250 << (QByteArray(1, char(250)) + QByteArray(250, 'z'))
                                  << QString(250, 'z');
    }
    void encodeField() {
        QFETCH(QString, text);
        QFETCH(int, capacity);
        QFETCH(QByteArray, stored);
        QFETCH(QString, loaded);
        // One 0xFF guard byte sits on each side of the capacity + 1 bytes of the field, so a write
        // outside the field changes a guard and the hex comparison fails.
        QByteArray buf(capacity + 3, '\xFF'); // guard bytes around the field
        orb::EncodeField(buf.data() + 1, capacity, text);
        // The field is the stored bytes followed by zeros up to capacity + 1. For "empty" with
        // capacity 4 that is one zero length byte and four zeros, seven bytes in all with the
        // guards.
        QByteArray expected = '\xFF' + stored + QByteArray(capacity + 1 - stored.size(), '\0') + '\xFF';
        QCOMPARE(buf.toHex(' '), expected.toHex(' '));
        QCOMPARE(orb::DecodeField(buf.constData() + 1, capacity), loaded);
    }

    void decodeField_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QString>("text");
        // The length byte limits what is read, and the bytes past it are ignored.
        QTest::newRow("tail ignored") << QByteArray("\x02" "abXYZ") << 5 << "ab";
        // A length larger than the capacity is read as the capacity. A length of 9 with capacity 3
        // gives "abc", and 255 with capacity 4 reads four bytes whose trailing blanks are then
        // trimmed.
        QTest::newRow("length over capacity") << QByteArray("\x09" "abc") << 3 << "abc";
        QTest::newRow("length 255") << QByteArray("\xFF" "ab  ") << 4 << "ab";
        QTest::newRow("stored blanks trimmed") << QByteArray("\x05  x  ") << 5 << "x";
        QTest::newRow("zero length") << QByteArray("\x00" "abc", 4) << 3 << "";
        // 0x80 decodes to € and 0x9F to Ÿ, while 0x81 comes back as U+0081.
        QTest::newRow("high bytes") << QByteArray("\x04\x80\x81\x9F\xFF") << 4 << QString::fromUtf16(u"\u20AC\u0081\u0178\u00FF");
    }
    void decodeField() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, capacity);
        QFETCH(QString, text);
        QCOMPARE(orb::DecodeField(bytes.constData(), capacity), text);
    }

    void flags_data() {
        QTest::addColumn<QByteArray>("field"); // three bytes of a capacity-2 field
        QTest::addColumn<int>("value");        // 1 true, 0 false, -1 none
        // Only the exact bytes 02 53 EC read as true and 02 4E 6F as false; case, length and
        // blanks must all match.
        QTest::newRow("Sì") << QByteArray("\x02\x53\xEC") << 1;
        QTest::newRow("No") << QByteArray("\x02\x4E\x6F") << 0;
        QTest::newRow("empty") << QByteArray("\x00\x53\xEC", 3) << -1;
        QTest::newRow("si") << QByteArray("\x02si") << -1;
        QTest::newRow("SI") << QByteArray("\x02SI") << -1;
        QTest::newRow("NO") << QByteArray("\x02NO") << -1;
        QTest::newRow("S") << QByteArray("\x01S\xEC") << -1;
        QTest::newRow("blank No") << QByteArray("\x02 N") << -1;
        // A length of 7 is read as the capacity 2, which leaves exactly "No".
        QTest::newRow("No over length") << QByteArray("\x07No") << 0;
    }
    void flags() {
        QFETCH(QByteArray, field);
        QFETCH(int, value);
        Record r(smallLayout());
        QByteArray bytes = r.bytes();
        // The three bytes replace the length byte and the two text bytes of Flag, at offset 72.
        bytes.replace(smallLayout().offset("Flag"), 3, field);
        r.setBytes(bytes);
        const std::optional<bool> f = r.flag("Flag");
        QCOMPARE(f.has_value() ? int(*f) : -1, value);
    }

    void setFlagWritesConstants() {
        const RecordLayout &l = smallLayout();
        Record r(l);
        const int at = l.offset("Flag");
        // Starting from other text shows that setFlag overwrites both the length byte and the
        // text.
        r.setText("Flag", "xy");
        r.setFlag("Flag", true);
        QCOMPARE(r.bytes().mid(at, 3), QByteArray("\x02\x53\xEC"));
        // text decodes 0xEC back to ì.
        QCOMPARE(r.text("Flag"), QString::fromUtf8("Sì"));
        r.setFlag("Flag", false);
        QCOMPARE(r.bytes().mid(at, 3), QByteArray("\x02\x4E\x6F"));
        // Neighbours untouched.
        QCOMPARE(r.bytes().left(at), Record(l).bytes().left(at));
        QCOMPARE(r.bytes().mid(at + 3), Record(l).bytes().mid(at + 3));
    }

    void recordByName() {
        const RecordLayout &l = smallLayout();
        Record r(l);
        // A new record is all zeros, so every field is empty.
        QCOMPARE(r.bytes(), QByteArray(86, '\0'));
        r.setText("Tipo", "Desktop ");
        // The trailing blank is trimmed, giving length 7, the text, and the zero left in the
        // eighth byte of the capacity.
        QCOMPARE(r.bytes().mid(32, 9), QByteArray("\x07" "Desktop\0", 9));
        QCOMPARE(r.text(2), QString("Desktop"));
        QVERIFY_THROWS_EXCEPTION(std::exception, r.text("Mancante"));
        QVERIFY_THROWS_EXCEPTION(std::exception, r.setText("Mancante", "x"));
        // Byte arrays one byte short of or one byte past the 86-byte layout are refused, by
        // setBytes and by the constructor alike.
        QVERIFY_THROWS_EXCEPTION(std::exception, r.setBytes(QByteArray(85, '\0')));
        QVERIFY_THROWS_EXCEPTION(std::exception, Record(l, QByteArray(87, '\0')));
    }

    void missingFileCreatedEmpty() {
        const QString p = path("nuovo.pro");
        QVERIFY(!QFile::exists(p));
        // Opening a path that does not exist creates it, and count is 0 because an empty file
        // holds no record.
        ArchiveFile f(p, 10);
        QCOMPARE(f.count(), 0);
        f.close();
        QVERIFY(QFile::exists(p));
        QCOMPARE(QFileInfo(p).size(), 0);
        f.close(); // a second close is harmless
    }

    void unopenablePathsFail_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("folder in place of the file") << "cartella.pro";
        QTest::newRow("missing folder") << "manca/archivio.pro";
        QTest::newRow("empty path") << "";
        QTest::newRow("device") << "/dev/null";
        QTest::newRow("link to a device") << "null.pro";
        QTest::newRow("link to an endless device") << "zero.pro";
        QTest::newRow("pipe") << "pipe.pro";
    }
    void unopenablePathsFail() {
        QFETCH(QString, name);
        // This setup runs for every row in the same directory, and the folder, links and pipe
        // persist between rows.
        QVERIFY(QDir(m_dir.path()).mkpath("cartella.pro"));
        QFile::link("/dev/null", path("null.pro"));
        QFile::link("/dev/zero", path("zero.pro"));
        ::mkfifo(QFile::encodeName(path("pipe.pro")).constData(), 0666);
        // An empty name gives a null path, an absolute name is used as it stands, and any other
        // name is placed in the temporary directory.
        const QString p = name.isEmpty() ? QString() : name.startsWith('/') ? name : path(name);
        QVERIFY_THROWS_EXCEPTION(ArchiveAccessError, ArchiveFile(p, 10));
        // A failed open leaves the folder as a folder and creates no missing folder.
        QVERIFY(QFileInfo(path("cartella.pro")).isDir());
        QVERIFY(!QFileInfo::exists(path("manca")));
    }

    void readAndRewrite() {
        const QString p = path("rw.pro");
        // 33 bytes with records of 10 give a count of 3, and the last 3 bytes, "xyz", are a
        // partial record.
        orbtest::writeFile(p, QByteArray("0123456789abcdefghijKLMNOPQRSTxyz")); // 3 records and a partial one
        ArchiveFile f(p, 10);
        QCOMPARE(f.count(), 3);
        QCOMPARE(f.record(0), QByteArray("0123456789"));
        QCOMPARE(f.record(2), QByteArray("KLMNOPQRST"));
        QCOMPARE(f.record(1), QByteArray("abcdefghij"));
        // At the end: a read fails, a rewrite overwrites the partial record and appends.
        QVERIFY_THROWS_EXCEPTION(ArchiveAccessError, f.record(3));
        // Index 3 equals the count, so the rewrite writes at byte 30, over "xyz", and the file
        // grows to 40 bytes.
        f.rewrite(3, QByteArray("4444444444"));
        QCOMPARE(f.count(), 4);
        QCOMPARE(QFileInfo(p).size(), 40);
        f.rewrite(1, QByteArray("BBBBBBBBBB"));
        QCOMPARE(f.count(), 4);
        f.close();
        QCOMPARE(orbtest::readFile(p), QByteArray("0123456789BBBBBBBBBBKLMNOPQRST4444444444"));
    }

    void outsideTheArchiveFails_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("negative") << -1;
        QTest::newRow("past the end") << 3;
        QTest::newRow("far past the end") << 1000000;
    }
    void outsideTheArchiveFails() {
        QFETCH(int, index);
        const QString p = path("seek.pro");
        // 25 bytes with records of 10 give a count of 2, plus a partial record at index 2 that is
        // as unreadable as any index outside.
        orbtest::writeFile(p, QByteArray(25, 'a'));
        ArchiveFile f(p, 10);
        QVERIFY_THROWS_EXCEPTION(ArchiveAccessError, f.record(index));
        // Indexes past the count are refused by rewrite too, rather than extending the file.
        QVERIFY_THROWS_EXCEPTION(ArchiveAccessError, f.rewrite(index, QByteArray(10, 'b')));
        QVERIFY_THROWS_EXCEPTION(ArchiveAccessError, f.record(2)); // the partial record
        f.close();
        QCOMPARE(QFileInfo(p).size(), 25); // never silently extended
    }

    void appendAndRewrite() {
        const QString p = path("app.pro");
        // 12 bytes with records of 5 hold two records and then "cc", which the first append
        // overwrites.
        orbtest::writeFile(p, QByteArray("aaaaabbbbbcc")); // 2 records and 2 bytes
        ArchiveFile f(p, 5);
        // append returns 3 and then 4, the number of records once each has been added.
        QCOMPARE(f.append(QByteArray("CCCCC")), 3);
        QCOMPARE(f.append(QByteArray("DDDDD")), 4);
        f.rewrite(1, QByteArray("BBBBB"));
        f.rewrite(4, QByteArray("EEEEE")); // at the count: appended
        QCOMPARE(f.count(), 5);
        // A record of the wrong size throws; the test only requires some std::exception.
        QVERIFY_THROWS_EXCEPTION(std::exception, f.append(QByteArray("short")+"!"));
        QVERIFY_THROWS_EXCEPTION(std::exception, f.rewrite(0, QByteArray("abc")));
        f.close();
        // After close, every access throws ArchiveAccessError.
        QVERIFY_THROWS_EXCEPTION(ArchiveAccessError, f.count());
        QVERIFY_THROWS_EXCEPTION(ArchiveAccessError, f.record(0));
        QCOMPARE(orbtest::readFile(p), QByteArray("aaaaaBBBBBCCCCCDDDDDEEEEE"));
    }

    // A full disk in the middle of a record: the file goes back to its size before.
    void failedAppendLeavesTheOldSize_data() {
        QTest::addColumn<bool>("byRewrite");
        QTest::newRow("append") << false;
        QTest::newRow("rewrite at the count") << true;
    }
    void failedAppendLeavesTheOldSize() {
        QFETCH(bool, byRewrite);
        const int size = kRecordSize;
        const QString p = path("pieno.pro");
        // Two records and 7 partial bytes make 7,915 bytes.
        const QByteArray before = recordOf(size, 'a', 1) + recordOf(size, 'b', 2) + "partial";
        orbtest::writeFile(p, before);
        ArchiveFile f(p, size);
        {
            // The limit is 9,892 bytes, the old size plus half a record, so the third record,
            // written from byte 7,908, cannot fit.
            orbtest::FileSizeLimit full(before.size() + size / 2);
            if (byRewrite)
                QVERIFY_THROWS_EXCEPTION(ArchiveAccessError, f.rewrite(2, recordOf(size, 'c', 3)));
            else
                QVERIFY_THROWS_EXCEPTION(ArchiveAccessError, f.append(recordOf(size, 'c', 3)));
        }
        // The count stays 2 and the size returns to 7,915; only the two whole records are compared
        // byte for byte.
        QCOMPARE(f.count(), 2);
        f.close();
        QCOMPARE(QFileInfo(p).size(), before.size());
        QCOMPARE(orbtest::readFile(p).left(2 * size), before.left(2 * size));
    }

    void scanReadsEveryRecordInOrder() {
        // A record size that does not divide the block size: each block holds whole records and
        // ends short of a mebibyte, the last block is partial, and the bytes of a record cut
        // short at the end are left out.
        const int size = kRecordSize, total = 1200;
        const QString p = path("scan.pro");
        {
            QByteArray all;
            for (int i = 1; i <= total; ++i)
                all += recordOf(size, char('a' + i % 26), i);
            all += "partial";
            orbtest::writeFile(p, all);
        }
        ArchiveFile f(p, size);
        int expected = 1;
        bool intact = true;
        // At 265 records per block, 1,200 records fill four blocks and part of a fifth, and the 7
        // trailing bytes are not a record.
        f.scan([&](int number, const char *data) {
            intact = intact && number == expected
                     && QByteArray(data, size) == recordOf(size, char('a' + number % 26), number);
            ++expected;
            return true;
        });
        QVERIFY(intact);
        QCOMPARE(expected, total + 1);

        int seen = 0;
        f.scan([&](int number, const char *) {
            seen = number;
            // Returning false stops the scan after record 300.
            return number < 300;
        });
        QCOMPARE(seen, 300);

        ArchiveFile empty(path("scan-empty.pro"), size);
        int calls = 0;
        // The file does not exist, so it is created empty and the callback is not called.
        empty.scan([&](int, const char *) { return ++calls > 0; });
        QCOMPARE(calls, 0);
    }

    // Without memory for the blocks read ahead (an address-space limit in a child process),
    // a scan reads its blocks in turn and gives every record all the same.
    void scanWithoutRoomToReadAhead() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer reserves more than any address-space limit lets through");
#endif
        const int size = kRecordSize, total = 2000; // eight blocks
        const QString p = path("stretta.pro");
        writeNumbered(p, total, 'z');
        ArchiveFile f(p, size);
        // Room for a block read in turn (a mebibyte), not for four ahead.
        const int status = orbtest::runWithLittleMemory(3 << 20, [&] {
            // The limit must stop four blocks.
            void *ahead = ::mmap(nullptr, 4 << 20, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (ahead != MAP_FAILED)
                return 4;
            int seen = 0;
            bool inOrder = true;
            try {
                f.scan([&](int number, const char *data) {
                    inOrder = inOrder && number == ++seen && QByteArray(data, size) == recordOf(size, 'z', number);
                    return true;
                });
            } catch (...) {
                return 2;
            }
            return inOrder && seen == total ? 0 : 1;
        });
        QCOMPARE(status, 0);
    }

    // An archive cut short during a scan gives the records before the cut, in order, then an
    // access failure. (Cut here without the lock another workstation would take, so a
    // record being read at that moment may come cut: only the numbers are checked.)
    void scanOfAnArchiveCutShortFails() {
        const int size = kRecordSize, total = 1200;
        const QString p = path("tagliato.pro");
        writeNumbered(p, total, 'k');
        ArchiveFile f(p, size);
        int expected = 1;
        bool inOrder = true, cut = false;
        QVERIFY_THROWS_EXCEPTION(ArchiveAccessError, f.scan([&](int number, const char *data) {
            // At record 1 the file is cut to a single record. The records already read keep
            // arriving until the scan needs bytes past the cut.
            if (number == 1) {
                cut = QByteArray(data, size) == recordOf(size, 'k', 1) &&
                      ::truncate(QFile::encodeName(p).constData(), size) == 0;
            }
            inOrder = inOrder && number == expected++;
            return true;
        }));
        QVERIFY(cut);
        QVERIFY(inOrder);
        // expected > 2 shows that record 2 still arrived after the cut, and expected <= total
        // shows that the scan stopped before the end.
        QVERIFY(expected > 2 && expected <= total);
    }

    void twoProcessesAppendingGetEveryRecord() {
        const QString p = path("concorrenza.pro"), go = path("go");
        const int n = 300;
        // Each worker appends 300 records, so the archive must hold exactly 600 and no partial
        // bytes.
        runWorkers({{"--append-worker", p, go, QString::number(n), "A"},
                    {"--append-worker", p, go, QString::number(n), "B"}},
                   go);
        if (QTest::currentTestFailed())
            return;
        ArchiveFile f(p, kRecordSize);
        QCOMPARE(f.count(), 2 * n);
        QCOMPARE(QFileInfo(p).size(), qint64(2 * n) * kRecordSize);
        QSet<QByteArray> seen;
        int broken = 0;
        f.scan([&](int, const char *data) {
            const QByteArray r(data, kRecordSize);
            // The last byte is the worker's tag and the text before '|' is its index, 0 to 299.
            // recordOf rebuilds the record from these two values to detect a mixed record.
            const char tag = r.back();
            const int number = r.left(r.indexOf('|')).toInt();
            if (r != recordOf(kRecordSize, tag, number))
                ++broken;
            seen.insert(tag + QByteArray::number(number));
            return true;
        });
        QCOMPARE(broken, 0);
        // 600 distinct tag-and-index pairs show that no record was lost or written twice.
        QCOMPARE(seen.size(), 2 * n);
    }

    // Two workstations numbering new records from the count: counting, numbering and
    // appending are one step, so each record holds its own number and none is given twice.
    void twoProcessesNumberingFromTheCount() {
        const QString p = path("numerati.pro"), go = path("go-number");
        const int n = 200;
        runWorkers({{"--number-worker", p, go, QString::number(n), "A"},
                    {"--number-worker", p, go, QString::number(n), "B"}},
                   go);
        if (QTest::currentTestFailed())
            return;
        ArchiveFile f(p, kRecordSize);
        QCOMPARE(f.count(), 2 * n);
        int misnumbered = 0;
        f.scan([&](int number, const char *data) {
            const QByteArray r(data, kRecordSize);
            // Record number k must equal recordOf with k and its own tag, so a number given twice,
            // or a count read before the other worker's append, leaves a record that does not
            // match.
            if (r != recordOf(kRecordSize, r.back(), number))
                ++misnumbered;
            return true;
        });
        QCOMPARE(misnumbered, 0);
    }

    void updateWritesBackOnlyWhatItIsAsked() {
        const int size = 64;
        const QString p = path("aggiorna.pro");
        const QByteArray a(size, 'a'), b(size, 'b'), c(size, 'c');
        orbtest::writeFile(p, a + b + c);
        ArchiveFile f(p, size);
        QByteArray seen;
        // update hands the callback a copy of record 1 and, when the callback returns true, writes
        // the changed copy back in place.
        QVERIFY(f.update(1, [&](QByteArray &r) {
            seen = r;
            r[3] = 'X';
            return true;
        }));
        QCOMPARE(seen, b);
        QByteArray changed = b;
        changed[3] = 'X';
        QCOMPARE(orbtest::readFile(p), a + changed + c);

        // Returning false leaves the file as it was, even though the copy was filled with 'Z', and
        // update itself returns false.
        QVERIFY(!f.update(0, [](QByteArray &r) {
            r.fill('Z');
            return false;
        }));
        QCOMPARE(orbtest::readFile(p), a + changed + c);

        bool called = false;
        // -1 and 3, the count, are both outside the archive, so update throws before calling the
        // callback and writes nothing.
        for (int index : {-1, 3})
            QVERIFY_THROWS_EXCEPTION(ArchiveAccessError, f.update(index, [&](QByteArray &) { return called = true; }));
        QVERIFY(!called);
        QCOMPARE(orbtest::readFile(p), a + changed + c);
    }

    // Two workstations adding to the same record at once: every addition counts.
    void twoProcessesUpdatingLoseNoChange() {
        const QString p = path("contatore.pro"), go = path("go-update");
        const int n = 150;
        // The file starts as one record holding the counter 0.
        orbtest::writeFile(p, recordOf(kRecordSize, 'u', 0));
        const QStringList worker{"--update-worker", p, go, QString::number(n)};
        runWorkers({worker, worker}, go);
        if (QTest::currentTestFailed())
            return;
        // Two workers of 150 additions each must bring the counter to 300, with the record
        // otherwise exactly as recordOf builds it.
        QCOMPARE(orbtest::readFile(p), recordOf(kRecordSize, 'u', 2 * n));
    }

    // A card read while another workstation rewrites it is the old one or the new one, never
    // half of each: card reads and list scans wait for the writer.
    void readsDuringRewritesAreWhole() {
        const int size = kRecordSize;
        const QString p = path("riscritto.pro"), stop = path("stop");
        // Record 1 starts as 'A', the filler the writer begins with, and the 'Z' record after it
        // is not rewritten by the worker.
        orbtest::writeFile(p, QByteArray(size, 'A') + QByteArray(size, 'Z'));
        QProcess writer;
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(QCoreApplication::applicationFilePath(), {"--rewrite-worker", p, stop});
        QVERIFY(writer.waitForStarted());

        ArchiveFile f(p, size);
        QElapsedTimer clock;
        clock.start();
        // Spins until record 1 is first seen as other than 'A', or for at most 10 s.
        while (f.record(0).at(0) == 'A' && clock.elapsed() < 10000) // the reads count once the writer is at work
            ;
        int torn = 0, changes = 0;
        char last = 'A';
        for (int i = 0; i < 20000; ++i) {
            QByteArray card;
            // Even passes read the card directly; odd passes take it as the first record of a
            // scan, stopped at once by returning false.
            if (i % 2 == 0) {
                card = f.record(0);
            } else {
                f.scan([&](int, const char *data) {
                    card = QByteArray(data, size);
                    return false;
                });
            }
            if (!whole(card.constData(), size))
                ++torn;
            else if (card[0] != last)
                ++changes, last = card[0];
        }
        f.close();
        // The stop file is written after close, and the writer sees it at its next multiple of 64
        // and exits.
        orbtest::writeFile(stop, "stop");
        QVERIFY(writer.waitForFinished(10000));
        QCOMPARE(writer.exitCode(), 0);
        QCOMPARE(torn, 0);
        QVERIFY(changes > 0);
    }
};

int main(int argc, char **argv) {
    // Worker modes are recognised by exact argument counts before QCoreApplication exists, so a
    // worker returns without running the test slots. argv[5][0] is the one-character tag.
    if (argc == 4 && std::strcmp(argv[1], "--rewrite-worker") == 0)
        return rewriteWorker(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 6 && std::strcmp(argv[1], "--append-worker") == 0)
        return appendWorker(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]),
                            argv[5][0]);
    if (argc == 6 && std::strcmp(argv[1], "--number-worker") == 0)
        return appendWorker(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]),
                            argv[5][0], true);
    if (argc == 5 && std::strcmp(argv[1], "--update-worker") == 0)
        return updateWorker(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
    QCoreApplication app(argc, argv);
    TestArchive t;
    // Any other arguments go to QTest, which runs the slots of TestArchive.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_Archive.moc"
