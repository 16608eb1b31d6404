/*
 * Tests the write-back registry. A WriteBackEntry registers, under a window name and a tag and for
 * as long as the object lives, either a callback that takes a record view and a number or a window
 * name. ApplyWriteBack and WriteBackWindow match the tag exactly, and when entries share a key the
 * newest living one answers.
 */
#include "common/WriteBack.h"

#include <QTest>
#include <memory>

using namespace orb;

class TestWriteBack : public QObject {
    Q_OBJECT
private slots:
    void theExactTagFindsItsTarget() {
        const RecordLayout layout{{"Nome", 5, "txtNome"}};
        const Record record(layout);
        QString hit;
        WriteBackEntry a("frmPicker", "anagrafica", [&](const RecordView &, int n) { hit = "anagrafica " + QString::number(n); });
        WriteBackEntry w("frmDialog", "lavoro", QString("frmLavoro"));
        QVERIFY(ApplyWriteBack("frmPicker", "anagrafica", RecordView(record), 7));
        QCOMPARE(hit, QString("anagrafica 7"));
        // Tag matching is exact: case, a leading blank, a shorter prefix and an empty tag all
        // miss.
        for (const char *tag : {"Anagrafica", " anagrafica", "anagrafic", ""})
            QVERIFY2(!ApplyWriteBack("frmPicker", tag, RecordView(record), 1), tag);
        QVERIFY(!ApplyWriteBack("frmAltro", "anagrafica", RecordView(record), 1));
        QCOMPARE(WriteBackWindow("frmDialog", "lavoro"), QString("frmLavoro"));
        QCOMPARE(WriteBackWindow("frmDialog", "Lavoro"), QString());
        QVERIFY(!ApplyWriteBack("frmDialog", "lavoro", RecordView(record), 1)); // a window, not a record target
    }

    void theLatestEntryWinsWhileItLives() {
        WriteBackEntry first("frmDialog", "x", QString("frmUno"));
        {
            WriteBackEntry second("frmDialog", "x", QString("frmDue"));
            QCOMPARE(WriteBackWindow("frmDialog", "x"), QString("frmDue"));
        }
        QCOMPARE(WriteBackWindow("frmDialog", "x"), QString("frmUno"));
        auto third = std::make_unique<WriteBackEntry>("frmDialog", "y", QString("frmTre"));
        // Destroying the only entry for a key removes it, so the lookup then returns an empty
        // string.
        third.reset();
        QCOMPARE(WriteBackWindow("frmDialog", "y"), QString());
    }
};

QTEST_GUILESS_MAIN(TestWriteBack)
#include "tst_WriteBack.moc"
