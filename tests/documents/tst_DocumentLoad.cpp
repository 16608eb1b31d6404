#include "DocumentArchives.h"
#include "documents/DocumentLoad.h"

#include <QTest>

using namespace orb;
using orbtest::DocumentEditorStandIn;

namespace {

// Every text field a text of its own (within its capacity, with blanks around it to be
// trimmed); exemptions 1 "Sì", 2 "No", 3 something else; the flag "Sì".
Record FullDocument() {
    // Field i stores " i " cut to its capacity, so field 12 with capacity 2 stores " 1".
    Record r(DocumentLayout());
    const RecordLayout &layout = DocumentLayout();
    for (int i = 0; i < layout.fieldCount(); ++i)
        r.setText(i, QStringLiteral(" %1 ").arg(i).left(layout.field(i).capacity));
    r.setText(DocumentRowField(DocumentField::Esente, 1), QStringLiteral("Sì"));
    r.setText(DocumentRowField(DocumentField::Esente, 2), QStringLiteral("No"));
    // "Si" without the accent is neither flag, so the row 3 box must keep its earlier state.
    r.setText(DocumentRowField(DocumentField::Esente, 3), QStringLiteral("Si"));
    r.setText(DocumentField::Saldata, QStringLiteral("Sì"));
    r.setText(DocumentField::ProvDitta, QStringLiteral("TO"));
    return r;
}

} // namespace

class TestDocumentLoad : public QObject {
    Q_OBJECT

private slots:
    void load_data() {
        QTest::addColumn<bool>("identity");
        QTest::newRow("LoadDocumentIntoForm") << true;
        QTest::newRow("without identity") << false;
    }
    void load() {
        QFETCH(bool, identity);
        orbtest::ServicesGuard services;
        DocumentEditorStandIn editor(QStringLiteral("frmFatture"), QStringLiteral("/x/2026.fat"));
        // Every control that is not a box reads "old", so a control the load skips would show
        // "old".
        for (const FieldDef &f : DocumentLayout().fields())
            if (!f.control.startsWith(QLatin1String("chk")))
                editor.setText(f.control, QStringLiteral("old"));
        // Box 2 must be cleared by "No", while box 3 must stay checked because its flag is "Si".
        editor.setChecked("chkEs02", true);
        editor.setChecked("chkEs03", true);
        editor.setText("lblPosizione", "7");
        const QMap<QString, QString> before = editor.state();

        const Record doc = FullDocument();
        if (identity)
            LoadDocumentIntoForm(&editor, doc);
        else
            LoadDocumentContentIntoForm(&editor, doc);

        QMap<QString, QString> expected = before;
        const RecordLayout &layout = DocumentLayout();
        for (int i = 0; i < layout.fieldCount(); ++i)
            if (!layout.field(i).control.startsWith(QLatin1String("chk")))
                expected[layout.field(i).control] = doc.text(i);
        // The state map writes boxes as "1" or "0".
        expected["chkEs01"] = "1";
        expected["chkEs02"] = "0";
        expected["chkSaldata"] = "1";
        // The content-only load keeps the number, the date and the paid box from before the load.
        if (!identity) {
            for (const char *kept : {"txtNumFatt", "txtData", "chkSaldata"})
                expected[QLatin1String(kept)] = before[QLatin1String(kept)];
        }
        QCOMPARE(editor.state(), expected);
        QCOMPARE(editor.text("txtDesc30"), doc.text(DocumentRowField(DocumentField::Desc, 30)));
        // memDisco is field 27, so its stored " 27 " must reach the control trimmed.
        QCOMPARE(editor.text("memDisco"), QString("27"));
        QCOMPARE(editor.text("txtProvDitta"), QString("TO"));
        QCOMPARE(editor.text("lblPosizione"), QString("7"));
    }
};

QTEST_MAIN(TestDocumentLoad)
#include "tst_DocumentLoad.moc"
