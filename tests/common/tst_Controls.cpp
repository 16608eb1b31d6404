/*
 * Round-trips a record through real widgets, looking up each table field's control by name in the
 * window. FillRecordFromControls reads those controls into a Record, LoadRecordIntoControls writes
 * the record back, ClearFields resets them for a new card, and FieldValue gives a field's
 * printable text. The seven-field table covers a line edit, a memo, an editable combo with a blank
 * default, a hidden label and a check box. It also has one field whose control the window lacks
 * and one with no control at all.
 */
#include "TestSupport.h"
#include "common/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using orb::FieldDecl;
using orb::FieldTable;
using orb::Record;
using orb::RecordLayout;

namespace {

// A small table: an edit, a memo, a combo, an attachment, a flag, a field whose control the
// window lacks and one without a control.
const FieldTable &smallTable() {
    // Tipo is renamed cboTipo and given two choices and a blank value, which ClearFields restores.
    // Interno is named "" so it has no control, and Assente's txtAssente is never created.
    static const FieldTable t{
        FieldDecl::text("Nome", 10, "Nome:"),
        FieldDecl::text("Memo", 20, "Memo:").memo(),
        FieldDecl::text("Tipo", 8, "Tipo:").named("cboTipo").combo({"Desktop", "Portatile"}).blank("Desktop"),
        FieldDecl::hidden("File01", 30),
        FieldDecl::flag("Flag", 2, "Disponibile"),
        FieldDecl::text("Assente", 5, "Assente:"),
        FieldDecl::text("Interno", 4, "").named(""),
    };
    return t;
}

const RecordLayout &smallLayout() { return smallTable().layout(); }

} // namespace

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void controlsRoundTrip() {
        const RecordLayout &l = smallLayout();
        QWidget w;
        auto *nome = new QLineEdit(&w);
        nome->setObjectName("txtNome");
        auto *memo = new QPlainTextEdit(&w);
        memo->setObjectName("txtMemo");
        auto *tipo = new QComboBox(&w);
        tipo->setObjectName("cboTipo");
        tipo->setEditable(true);
        tipo->addItems({"Desktop", "Portatile"});
        auto *file = new QLabel(&w);
        file->setObjectName("lblFile01");
        auto *flag = new QCheckBox(QStringLiteral("Disponibile"), &w);
        flag->setObjectName("chkFlag");
        // txtAssente is missing from the window.

        nome->setText("  Anna  ");
        memo->setPlainText(QString::fromUtf8("riga uno\nriga due è"));
        // The combo is editable, so a text outside its list is what Fill reads.
        tipo->setEditText("Server");
        file->setText("/tmp/a b.pdf");
        flag->setChecked(true);

        Record r(l);
        r.setText("Assente", "old");
        r.setText("Interno", "keep");
        orb::FillRecordFromControls(r, &w);
        QCOMPARE(r.text("Nome"), QString("Anna"));
        // The field's first byte holds the length of the trimmed text, four characters here.
        QCOMPARE(r.bytes().at(0), char(4));
        QCOMPARE(r.text("Memo"), QString::fromUtf8("riga uno\nriga due è"));
        QCOMPARE(r.text("Tipo"), QString("Server"));
        QCOMPARE(r.text("File01"), QString("/tmp/a b.pdf"));
        QCOMPARE(r.bytes().mid(l.offset("Flag"), 3), QByteArray("\x02\x53\xEC"));
        QCOMPARE(r.text("Assente"), QString());      // missing control: stored empty
        // A field with no control keeps what the record held, while Assente above was blanked
        // because its control is missing.
        QCOMPARE(r.text("Interno"), QString("keep")); // no control: left alone
        QCOMPARE(flag->text(), QString("Disponibile"));

        // Loading: every field trimmed into its control; a check box only for Sì / No.
        QByteArray bytes = r.bytes();
        // Overwrites the first 9 bytes, the whole Nome field of 10 plus one, with length 8
        // followed by an untrimmed name, so loading has to trim it.
        bytes.replace(0, 9, QByteArray("\x08  Bruno "));
        Record loaded(l, bytes);
        nome->clear();
        memo->clear();
        tipo->setEditText("x");
        file->clear();
        flag->setChecked(false);
        orb::LoadRecordIntoControls(loaded, &w);
        QCOMPARE(nome->text(), QString("Bruno"));
        QCOMPARE(memo->toPlainText(), QString::fromUtf8("riga uno\nriga due è"));
        QCOMPARE(tipo->currentText(), QString("Server"));
        QCOMPARE(file->text(), QString("/tmp/a b.pdf"));
        QVERIFY(flag->isChecked());
        QCOMPARE(flag->text(), QString("Disponibile"));

        // A false flag unticks the box.
        loaded.setFlag("Flag", false);
        orb::LoadRecordIntoControls(loaded, &w);
        QVERIFY(!flag->isChecked());
        // An empty text and a lower-case "si" are neither value, so the box keeps whatever state
        // it had, checked both ways.
        for (bool before : {false, true}) {
            flag->setChecked(before);
            loaded.setText("Flag", "");
            orb::LoadRecordIntoControls(loaded, &w);
            QCOMPARE(flag->isChecked(), before);
            loaded.setText("Flag", "si");
            orb::LoadRecordIntoControls(loaded, &w);
            QCOMPARE(flag->isChecked(), before);
        }

        // The new-card reset and the values a printed card shows.
        flag->setChecked(true);
        // ClearFields sets the combo to its blank value "Desktop", not to empty text, and leaves
        // the check box caption alone.
        orb::ClearFields(&w, smallTable());
        QCOMPARE(nome->text(), QString());
        QCOMPARE(memo->toPlainText(), QString());
        QCOMPARE(tipo->currentText(), QString("Desktop"));
        QCOMPARE(file->text(), QString());
        QVERIFY(!flag->isChecked());
        QCOMPARE(flag->text(), QString("Disponibile"));
        nome->setText("  Carla ");
        // FieldValue trims text fields and gives "No" or "Sì" for a flag from the box's state.
        QCOMPARE(orb::FieldValue(&w, smallTable().byName("Nome")), QString("Carla"));
        QCOMPARE(orb::FieldValue(&w, smallTable().byName("Flag")), QString("No"));
        flag->setChecked(true);
        QCOMPARE(orb::FieldValue(&w, smallTable().byName("Flag")), QString("Sì"));
    }

};

QTEST_MAIN(TestControls)
#include "tst_Controls.moc"
