/*
 * Exercises CardWindow through Editor, a subclass built on a four-field table. The tests cover
 * four things. Construction must reject a control the table lacks. Saving goes to the path held in
 * the hidden lblFile label and is gated by prepareSave. The panel and status strip must be laid
 * out and coloured. Sections, memos and the Return chain must follow the table. Each test opens an
 * orbtest::ServicesGuard first and reads messages and files back from it, and each activates the
 * window before any click or key press.
 */
#include "TestSupport.h"
#include "common/CardWindow.h"
#include "common/Controls.h"
#include "common/Form.h"
#include "common/Messages.h"

#include <QFile>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <stdexcept>

using namespace orb;

namespace {

// Built once as a function-local static, so the design can keep a pointer to it. Codice is placed
// and required, and Difetto is a two-row memo in the second section. Note has no at(), so Editor
// places its control itself, and File01 is hidden.
const FieldTable &editorTable() {
    static const FieldTable t{
        FieldDecl::text("Codice", 10, "Codice:").at(0, 0, 0, 6).required("Manca il codice."),
        FieldDecl::text("Note", 40, "Note:"),
        FieldDecl::text("Difetto", 250, "Difetto:").at(1, 0, 0, 12, 2).memo(),
        FieldDecl::hidden("File01", 30),
    };
    return t;
}

// An editor of a year archive named in lblFile, with a save that a test may refuse and a
// command of its own.
class Editor : public CardWindow {
public:
    // Commands are New, Save and a local cmdConta that only counts clicks. lblFile is added hidden
    // to the panel. The control named by ownField goes into frame shpAltro in the lower area, and
    // a name the table lacks makes construction throw std::invalid_argument.
    explicit Editor(const QString &ownField = "txtNote", const CardDesign &d = design()) : CardWindow(d) {
        setCommands({command(CardAction::New), command(CardAction::Save),
                     {"cmdConta", IconKind::Find, "Conta", "Conta le schede.", [this] { ++counted; }}});
        builder(panel()).hidden("lblFile");
        placeField(ownField, frame("shpAltro", lowerArea()), QRect(16, 28, 300, 24));
    }
    // Tests copy this design and change fields such as panelSize before passing it to the
    // constructor; table points at the static table, so the pointer stays valid after return.
    static CardDesign design() {
        CardDesign d;
        d.reference = "frmProva";
        d.caption = " Prova";
        d.table = &editorTable();
        d.lowerHeight = 72;
        return d;
    }
    // The save target is whatever lblFile holds, trimmed; the const_cast is there because
    // TrimmedText is given a non-const widget pointer.
    QString archivePath() const override { return TrimmedText(const_cast<Editor *>(this), "lblFile"); }
    // Returning false stops a save before anything is written and without any message, as the save
    // test checks.
    bool prepareSave() override { return allowSave; }
    bool allowSave = true;
    int counted = 0;
};

} // namespace

class TestCardWindow : public QObject {
    Q_OBJECT
private slots:
    void placingAControlNotInTheTableFails() {
        orbtest::ServicesGuard s;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Editor("txtNessuno"));
    }

    void saveGoesToTheArchiveTheEditorNames() {
        orbtest::ServicesGuard s;
        Editor e;
        orbtest::activate(&e);
        const QString archive = s->file("Lavori_2026.prv");
        SetControlText(&e, "lblFile", archive);
        SetControlText(&e, "txtCodice", "A1");
        SetControlText(&e, "txtNote", "nota");

        e.allowSave = false; // a calculation that failed has warned already
        // Refused save: no archive file appears and the message list stays empty.
        orbtest::clickWidget(control(&e, "cmdSalva"));
        QVERIFY(!QFile::exists(archive));
        QVERIFY(s->messages.isEmpty());

        e.allowSave = true;
        orbtest::clickWidget(control(&e, "cmdSalva"));
        QCOMPARE(s->lastMessage(), msg::CardInserted);
        // One saved card is one record of the table's layout size, so the new file is exactly
        // layout().size() bytes long and the card is at position 1.
        QCOMPARE(orbtest::readFile(archive).size(), editorTable().layout().size());
        QCOMPARE(ControlText(&e, "lblPosizione"), QString("1"));

        orbtest::clickWidget(control(&e, "cmdConta"));
        QCOMPARE(e.counted, 1);
        // New clears the field texts and the position label but keeps where the controls were
        // placed and their captions from the table.
        orbtest::clickWidget(control(&e, "cmdNuovo"));
        QCOMPARE(ControlText(&e, "txtNote"), QString());
        QCOMPARE(ControlText(&e, "lblPosizione"), QString());
        QCOMPARE(control<QWidget>(&e, "txtNote")->parentWidget()->objectName(), QString("shpAltro"));
        QCOMPARE(control<QLabel>(&e, "lblNote")->text(), QString("Note:"));
    }

    // The card lies on one centred panel, of the size its design fixes or else of the size its
    // fields take; the commands stand in their column, the status text is white on slate blue.
    void panelAndStatusStrip_data() {
        QTest::addColumn<QSize>("fixed");
        QTest::newRow("sized by the fields") << QSize();
        QTest::newRow("fixed size") << QSize(995, 692);
    }
    void panelAndStatusStrip() {
        QFETCH(QSize, fixed);
        orbtest::ServicesGuard s;
        CardDesign d = Editor::design();
        d.panelSize = fixed;
        Editor e("txtNote", d);
        // Leaving the maximised state lets resize give a 1400x900 client area, larger than the
        // 995x692 fixed panel, so centring can be measured.
        e.setWindowState(Qt::WindowNoState);
        e.resize(1400, 900);
        orbtest::activate(&e);
        QWidget *pan = control(&e, "panContainer");
        QVERIFY(pan && pan->parentWidget() == &e);
        if (fixed.isValid())
            QCOMPARE(pan->size(), fixed);
        // A Manhattan distance of up to 2 pixels allows for the half pixel lost when the spare
        // width or height is odd.
        QVERIFY((pan->geometry().center() - e.rect().center()).manhattanLength() <= 2);
        QCOMPARE(control(&e, "cmdNuovo")->parentWidget(), control(&e, "panControlli"));
        auto *strip = control<Shape>(&e, "shpStato");
        QVERIFY(strip && strip->isAncestorOf(control(&e, "panInfo")));
        QCOMPARE(strip->fillTop(), QColor(0x6A, 0x5A, 0xCD));
        QCOMPARE(control<QLabel>(&e, "panInfo")->palette().color(QPalette::WindowText), QColor(Qt::white));
    }

    void sectionsFollowTheTable() {
        orbtest::ServicesGuard s;
        Editor e;
        QWidget *code = control(&e, "txtCodice"), *memo = control<QPlainTextEdit>(&e, "txtDifetto");
        QVERIFY(memo);
        // A placed field sits in the card frame shpScheda, unlike txtNote which Editor moved into
        // shpAltro.
        QCOMPARE(code->parentWidget()->objectName(), QString("shpScheda"));
        QCOMPARE(memo->height(), code->height() + Editor::design().rowPitch); // two rows
        QVERIFY(memo->y() > code->y());
        // Difetto lies in the table's second section, which gets an image and a rule named with
        // the number 02.
        QVERIFY(control(&e, "imgSezione02"));
        QVERIFY(control(&e, "shpRiga02"));
        // A hidden field still gets an lbl control, but it is not shown.
        QVERIFY(control(&e, "lblFile01")->isHidden());
        // Return goes round the typed fields in table order.
        orbtest::activate(&e);
        orbtest::focusTo(code);
        // txtNote is the next typed field after Codice in table order, even though its control
        // lives in the lower frame.
        orbtest::pressKey(code, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), control(&e, "txtNote"));
    }
};

QTEST_MAIN(TestCardWindow)
#include "tst_CardWindow.moc"
