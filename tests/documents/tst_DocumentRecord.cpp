/*
 * Tests the fixed-width document record layout: its field count and total size, the byte offset,
 * capacity and form control name of sample fields, the even spacing of each row array across its
 * rows, and the bytes that setting a flag writes. Every check reads the shared layout returned by
 * DocumentLayout(), looking fields up by name or by index. Row fields are addressed through
 * DocumentRowField(array, row), with rows numbered from 1.
 */
#include "documents/DocumentRecord.h"

#include <QTest>

using namespace orb;

class TestDocumentRecord : public QObject {
    Q_OBJECT
private slots:
    void size() {
        const RecordLayout &l = DocumentLayout();
        QCOMPARE(l.fieldCount(), 246);
        QCOMPARE(int(DocumentField::Count), 246);
        QCOMPARE(l.size(), kDocumentRecordSize);
        // Saldata sits at 4903 with capacity 2, so 4903 + 1 + 2 = 4906. This is the same
        // capacity-plus-one spacing the row strides show.
        QCOMPARE(l.offset(DocumentField::Saldata) + 1 + 2, 4906);
    }

    // Offsets of the archive format, first and last rows of every array included.
    void offsets_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QString>("control");
        using namespace DocumentField;
        // Each field starts one byte past the end of its capacity: NumFatt at 0 with capacity 30
        // puts Data at 0 + 30 + 1 = 31.
        QTest::newRow("NumFatt") << "NumFatt" << int(NumFatt) << 0 << 30 << "txtNumFatt";
        QTest::newRow("Data") << "Data" << int(Data) << 31 << 20 << "txtData";
        QTest::newRow("ProvDitta") << "ProvDitta" << int(ProvDitta) << 218 << 2 << "txtProvDitta";
        QTest::newRow("Libero02") << "Libero02" << int(Libero02) << 334 << 50 << "txtLibero02";
        QTest::newRow("CodFiscCliente") << "CodFiscCliente" << int(CodFiscCliente) << 585 << 30 << "txtCodFiscCliente";
        QTest::newRow("Iban") << "Iban" << int(Iban) << 769 << 50 << "txtIban";
        QTest::newRow("CompCodice") << "CompCodice" << int(CompCodice) << 820 << 30 << "memCodice";
        QTest::newRow("CompDisco") << "CompDisco" << int(CompDisco) << 1055 << 50 << "memDisco";
        QTest::newRow("Quant01") << "Quant01" << DocumentRowField(Quant, 1) << 1106 << 6 << "txtQuant01";
        // Row 30 lies 29 strides after row 1: 1106 + 7 × 29 = 1309.
        QTest::newRow("Quant30") << "Quant30" << DocumentRowField(Quant, 30) << 1309 << 6 << "txtQuant30";
        QTest::newRow("Codice01") << "Codice01" << DocumentRowField(Codice, 1) << 1316 << 20 << "txtCodice01";
        QTest::newRow("Codice30") << "Codice30" << DocumentRowField(Codice, 30) << 1925 << 20 << "txtCodice30";
        QTest::newRow("Desc01") << "Desc01" << DocumentRowField(Desc, 1) << 1946 << 55 << "txtDesc01";
        // 1946 + 56 × 16 = 2842, the seventeenth description row.
        QTest::newRow("Desc17") << "Desc17" << DocumentRowField(Desc, 17) << 2842 << 55 << "txtDesc17";
        QTest::newRow("Prezzo01") << "Prezzo01" << DocumentRowField(Prezzo, 1) << 3626 << 10 << "txtPrezzo01";
        QTest::newRow("PercSconto01") << "PercSconto01" << DocumentRowField(PercSconto, 1) << 3956 << 6 << "txtPercSconto01";
        QTest::newRow("PercSconto30") << "PercSconto30" << DocumentRowField(PercSconto, 30) << 4159 << 6 << "txtPercSconto30";
        QTest::newRow("Importo01") << "Importo01" << DocumentRowField(Importo, 1) << 4166 << 10 << "txtImporto01";
        QTest::newRow("Importo30") << "Importo30" << DocumentRowField(Importo, 30) << 4485 << 10 << "txtImporto30";
        QTest::newRow("Esente01") << "Esente01" << DocumentRowField(Esente, 1) << 4496 << 2 << "chkEs01";
        QTest::newRow("Esente30") << "Esente30" << DocumentRowField(Esente, 30) << 4583 << 2 << "chkEs30";
        QTest::newRow("TotImponibile") << "TotImponibile" << int(TotImponibile) << 4586 << 10 << "txtTotImponibile";
        QTest::newRow("PercIva") << "PercIva" << int(PercIva) << 4597 << 10 << "txtPercIva";
        QTest::newRow("TotFattura") << "TotFattura" << int(TotFattura) << 4641 << 10 << "txtTotFattura";
        QTest::newRow("Note") << "Note" << int(Note) << 4652 << 250 << "txtNote";
        QTest::newRow("Saldata") << "Saldata" << int(Saldata) << 4903 << 2 << "chkSaldata";
    }
    // Each row looks up the name first, then checks that index, offset, capacity and control agree
    // for the index found.
    void offsets() {
        QFETCH(QString, field);
        QFETCH(int, index);
        QFETCH(int, offset);
        QFETCH(int, capacity);
        QFETCH(QString, control);
        const RecordLayout &l = DocumentLayout();
        // Comparing the index found by name with the enum value catches a name or position
        // mismatch in the layout table.
        QCOMPARE(l.index(field), index);
        QCOMPARE(l.offset(index), offset);
        QCOMPARE(l.field(index).capacity, capacity);
        QCOMPARE(l.field(index).control, control);
    }

    // Every row field of every array: name, control and the stride of its column.
    void rowFields_data() {
        QTest::addColumn<int>("array");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("stride");
        using namespace DocumentField;
        QTest::newRow("Quant") << int(Quant) << "Quant" << "txtQuant" << 1106 << 7;
        QTest::newRow("Codice") << int(Codice) << "Codice" << "txtCodice" << 1316 << 21;
        QTest::newRow("Desc") << int(Desc) << "Desc" << "txtDesc" << 1946 << 56;
        QTest::newRow("Prezzo") << int(Prezzo) << "Prezzo" << "txtPrezzo" << 3626 << 11;
        QTest::newRow("PercSconto") << int(PercSconto) << "PercSconto" << "txtPercSconto" << 3956 << 7;
        QTest::newRow("Importo") << int(Importo) << "Importo" << "txtImporto" << 4166 << 11;
        QTest::newRow("Esente") << int(Esente) << "Esente" << "chkEs" << 4496 << 3;
    }
    void rowFields() {
        QFETCH(int, array);
        QFETCH(QString, field);
        QFETCH(QString, control);
        QFETCH(int, first);
        QFETCH(int, stride);
        const RecordLayout &l = DocumentLayout();
        // Walks rows 1 to kDocumentRows. The name and control gain a two-digit row suffix, and the
        // offset grows by one stride per row: Codice row 3 is at 1316 + 21 × 2 = 1358.
        for (int r = 1; r <= kDocumentRows; ++r) {
            const int i = DocumentRowField(array, r);
            const QString nn = QString::asprintf("%02d", r);
            QCOMPARE(l.field(i).name, field + nn);
            QCOMPARE(l.field(i).control, control + nn);
            QCOMPARE(l.offset(i), first + stride * (r - 1));
        }
        // DocumentRowName zero-pads a single-digit row, so 7 becomes "07".
        QCOMPARE(DocumentRowName(control, 7), control + "07");
    }

    // A checked exemption on row 30 and a paid flag land on their bytes.
    void flagsOnTheirBytes() {
        // A fresh Record sized by the layout; the flags are written by field name.
        Record rec(DocumentLayout());
        rec.setFlag(QStringLiteral("Esente30"), true);
        rec.setFlag(QStringLiteral("Saldata"), false);
        // Reads three bytes from Esente30's offset, its capacity of 2 plus one, and compares them
        // with the fixed expected bytes for a set flag.
        QCOMPARE(rec.bytes().mid(4583, 3), QByteArray("\x02\x53\xEC", 3));
        QCOMPARE(rec.bytes().mid(4903, 3), QByteArray("\x02\x4E\x6F", 3));
        // Writing the flags must leave the record exactly kDocumentRecordSize bytes long.
        QCOMPARE(rec.bytes().size(), kDocumentRecordSize);
    }
};

// Runs without a QApplication, since these checks create no widgets.
QTEST_APPLESS_MAIN(TestDocumentRecord)
#include "tst_DocumentRecord.moc"
