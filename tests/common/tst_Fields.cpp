/*
 * Drives the per-field input rules through real key, mouse and input-method events on FieldWindow,
 * whose controls FormBuilder creates and DeclareField then gives rules to. The rules cover the
 * focus glow, length cuts at key release and on leaving, case and character filters, and the guard
 * that empties over-long number fields. They also cover Return moving along each field's next link
 * and the rewriting done when a field is left. The pure helpers AmountExitText, DecimalExitText,
 * IntegerExitText and VirtualKey are checked from tables. init builds a fresh guard and window per
 * test and activates it, and cleanup destroys the window before the guard.
 */
#include "TestSupport.h"
#include "common/Fields.h"
#include "common/Form.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

using namespace orb;

namespace {

// One field of every kind, declared as the windows declare theirs. Tab order is creation order.
class FieldWindow : public QWidget {
public:
    // Each DeclareField also names the control Return moves to. The chain runs Nome, CodFisc,
    // Prov, Iva, Prezzo, Giacenza and back to Nome, and Mail, Check, Aggiunta and Note return to
    // Nome too.
    FieldWindow() {
        resize(800, 500);
        FormBuilder b(this);
        txtNome = b.edit("txtNome", {10, 10, 200, 24});
        txtCodFisc = b.edit("txtCodFisc", {10, 40, 200, 24});
        txtProv = b.combo("txtProv", {10, 70, 80, 24}, {"MI", "RM", "TO"});
        txtIva = b.edit("txtIva", {10, 100, 200, 24});
        txtPrezzo = b.edit("txtPrezzo", {10, 130, 200, 24});
        txtGiacenza = b.edit("txtGiacenza", {10, 160, 200, 24});
        txtMail = b.edit("txtMail", {10, 190, 200, 24});
        txtPrezzo01 = b.edit("txtPrezzo01", {10, 220, 200, 24});
        txtPercSconto01 = b.edit("txtPercSconto01", {10, 250, 200, 24});
        chkEs01 = b.check("chkEs01", {10, 280, 100, 24}, "Es.");
        txtCheck = b.edit("txtCheck", {10, 310, 200, 24});
        txtAggiunta = b.edit("txtAggiunta", {10, 340, 200, 24});
        txtNote = b.memo("txtNote", {300, 10, 300, 100});
        txtImporto01 = b.label("txtImporto01", QRect{300, 200, 100, 20}, "12,00");
        txtTotFattura = b.label("txtTotFattura", QRect{300, 230, 100, 20}, "99,00");

        DeclareField(txtNome, PlainField(5, txtCodFisc));
        DeclareField(txtCodFisc, UpperField(16, txtProv));
        DeclareField(txtProv, ProvinceField(txtIva));
        DeclareField(txtIva, DigitsField(11, txtPrezzo));
        DeclareField(txtPrezzo, AmountField(txtGiacenza));
        DeclareField(txtGiacenza, IntegerField(15, "0", txtNome));
        DeclareField(txtMail, MailField(10, txtNome));
        // A document-row price: limit 10, the row key filter, the row amount exit, and two labels
        // that its key presses blank.
        FieldRules price;
        price.limit = 10;
        price.keyDown = KeyDownRule::DocRow;
        price.exit = ExitRule::AmountRow;
        price.next = txtPercSconto01;
        price.blanks = {txtImporto01, txtTotFattura};
        DeclareField(txtPrezzo01, price);
        // The discount copies the price rules, so it blanks the same labels, but it allows six
        // characters, exits as a decimal and sends Return to the exemption box.
        FieldRules discount = price;
        discount.limit = 6;
        discount.exit = ExitRule::Decimal;
        discount.next = chkEs01;
        DeclareField(txtPercSconto01, discount);
        // A field with glow off, which gets no glow effect at all, so GlowOf returns null for it.
        FieldRules check = PlainField(4, txtNome);
        check.glow = false;
        check.exit = ExitRule::CutNoGlow;
        DeclareField(txtCheck, check);
        // The second integer exit, also without glow; "007" becomes "7" on leaving.
        FieldRules second = IntegerField(15, "0", txtNome);
        second.glow = false;
        second.exit = ExitRule::IntegerSecond;
        DeclareField(txtAggiunta, second);
        DeclareField(txtNote, PlainField(20, txtNome));
    }
    QLineEdit *txtNome, *txtCodFisc, *txtIva, *txtPrezzo, *txtGiacenza, *txtMail, *txtPrezzo01, *txtPercSconto01,
        *txtCheck, *txtAggiunta;
    QComboBox *txtProv;
    QCheckBox *chkEs01;
    QPlainTextEdit *txtNote;
    QLabel *txtImporto01, *txtTotFattura;
};

// processEvents lets anything the press and release queued run before the caller checks the text.
void key(QWidget *w, int k, const QString &text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key(k), text, mods);
    QApplication::processEvents();
}

// Sends a lone press or release whose auto-repeat flag the caller sets.
void sendRaw(QWidget *w, QEvent::Type type, int k, const QString &text, bool autoRepeat) {
    QKeyEvent e(type, k, Qt::NoModifier, text, autoRepeat);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestFields : public QObject {
    Q_OBJECT
    std::unique_ptr<orbtest::ServicesGuard> m_services;
    std::unique_ptr<FieldWindow> w;

private slots:
    // A new window per test keeps text and focus from carrying over; activation gives the first
    // field the focus.
    void init() {
        m_services = std::make_unique<orbtest::ServicesGuard>();
        w = std::make_unique<FieldWindow>();
        orbtest::activate(w.get());
    }
    // The window is destroyed before the services guard, the reverse of init.
    void cleanup() {
        w.reset();
        m_services.reset();
    }

    void glowFollowsTheFocus() {
        // The effect is named eff plus the control name without its txt prefix, and a combo's
        // inner line edit shares the combo's effect.
        GlowEffect *g = GlowOf(w->txtNome);
        QVERIFY(g);
        QCOMPARE(g->objectName(), QString("effNome"));
        QCOMPARE(w->findChild<QObject *>("effProv"), GlowOf(w->txtProv));
        QCOMPARE(GlowOf(w->txtProv->lineEdit()), GlowOf(w->txtProv));
        QCOMPARE(GlowOf(w->txtCodFisc)->opacity(), 0.0);

        // The window's first field got the focus when the window was activated.
        QVERIFY(w->txtNome->hasFocus());
        QCOMPARE(g->opacity(), 1.0);
        // The focused field glows at full opacity with softness 0.5, and leaving sets both to 0.
        QCOMPARE(g->softness(), 0.5);
        orbtest::pressKey(w->txtNome, Qt::Key_Tab);
        QVERIFY(w->txtCodFisc->hasFocus());
        QCOMPARE(g->opacity(), 0.0);
        QCOMPARE(g->softness(), 0.0);
        QCOMPARE(GlowOf(w->txtCodFisc)->opacity(), 1.0);

        // Fields declared without glow have none.
        QVERIFY(!GlowOf(w->txtCheck));
        QVERIFY(!GlowOf(w->txtAggiunta));
    }

    void glowGoesOffWhenTheExitRewritesTheText() {
        w->txtPrezzo->setText("12");
        orbtest::focusTo(w->txtPrezzo);
        QVERIFY(GlowOf(w->txtPrezzo)->isOn());
        orbtest::pressKey(w->txtPrezzo, Qt::Key_Tab);
        // The amount exit rewrites "12" as "12,00", and the glow is off afterwards.
        QCOMPARE(w->txtPrezzo->text(), QString("12,00"));
        QCOMPARE(GlowOf(w->txtPrezzo)->opacity(), 0.0);
    }

    void enteringSelectsTheText() {
        w->txtCodFisc->setText("ABC");
        orbtest::focusTo(w->txtNome);
        orbtest::pressKey(w->txtNome, Qt::Key_Return);
        QVERIFY(w->txtCodFisc->hasFocus());
        // Arriving by Return selects the whole text, and since it is an upper-case field, a typed
        // x replaces it as X.
        QCOMPARE(w->txtCodFisc->selectedText(), QString("ABC"));
        orbtest::typeInto(w->txtCodFisc, "x");
        QCOMPARE(w->txtCodFisc->text(), QString("X"));
    }

    // A click into a number field selects its text, so what is typed replaces it: the key
    // filter swallows Home, End and Ctrl+A, and "0,00" would otherwise become "899,50,00", then
    // "0,00" again when left. Once there, a click places the caret.
    void clickIntoANumberFieldSelectsItsText_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");  // after leaving
        QTest::addColumn<QString>("caret");  // typed after a second click at the far left
        // The card amount: "899,5" typed over the selected "0,00" becomes "899,50" on leaving. A
        // later click at the far left puts the caret before the 8, so typing 1 gives "1899,50".
        QTest::newRow("card amount") << "txtPrezzo" << "0,00" << "899,5" << "899,50" << "1899,50";
        QTest::newRow("row price") << "txtPrezzo01" << "12,00" << "899,5" << "899,50" << "1899,50";
        QTest::newRow("whole number") << "txtGiacenza" << "0" << "25" << "25" << "125";
        QTest::newRow("digits only") << "txtIva" << "123" << "45" << "45" << "145";
    }
    void clickIntoANumberFieldSelectsItsText() {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(QString, caret);
        auto *e = w->findChild<QLineEdit *>(field);
        e->setText(before);
        QVERIFY(!e->hasFocus());
        orbtest::clickWidget(e);
        QVERIFY(e->hasFocus());
        QCOMPARE(e->selectedText(), before);
        QTest::keyClicks(e, typed);
        QCOMPARE(e->text(), typed);
        orbtest::focusTo(w->txtNome);
        QCOMPARE(e->text(), after);

        // In the field already, a click puts the caret where it lands.
        orbtest::clickWidget(e);
        // The second click, at x=2, lands before the first character, so the caret is at 0 with
        // nothing selected.
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(2, e->height() / 2));
        QVERIFY(!e->hasSelectedText());
        QCOMPARE(e->cursorPosition(), 0);
        QTest::keyClicks(e, "1");
        QCOMPARE(e->text(), caret);
    }

    // A text field keeps the caret where the click puts it; a drag into a number field
    // keeps the part it selected.
    void clickIntoOtherFieldsPlacesTheCaret() {
        w->txtNome->setText("abc");
        orbtest::focusTo(w->txtCodFisc);
        const int y = w->txtNome->height() / 2;
        QTest::mouseClick(w->txtNome, Qt::LeftButton, {}, QPoint(2, y));
        QVERIFY(w->txtNome->hasFocus());
        QVERIFY(!w->txtNome->hasSelectedText());
        QCOMPARE(w->txtNome->cursorPosition(), 0);

        w->txtPrezzo->setText("123,00");
        // The drag ends just past two characters' width, so it selects a prefix shorter than the
        // whole six-character text.
        const QPoint end(w->txtPrezzo->fontMetrics().horizontalAdvance("12") + 4, y);
        QTest::mousePress(w->txtPrezzo, Qt::LeftButton, {}, QPoint(2, y));
        QTest::mouseMove(w->txtPrezzo, end);
        QTest::mouseRelease(w->txtPrezzo, Qt::LeftButton, {}, end);
        QVERIFY(w->txtPrezzo->hasFocus());
        const QString part = w->txtPrezzo->selectedText();
        QVERIFY2(!part.isEmpty() && part.size() < 6 && QString("123,00").startsWith(part), qPrintable(part));
    }

    void keyReleaseAndExitCutToTheLimit() {
        // With limit 5, the sixth character is cut when its key is released.
        orbtest::typeInto(w->txtNome, "abcdef");
        QCOMPARE(w->txtNome->text(), QString("abcde"));

        // Inserting into a full field drops the last character, not the one typed.
        w->txtNome->setCursorPosition(1);
        orbtest::typeInto(w->txtNome, "X");
        QCOMPARE(w->txtNome->text(), QString("aXbcd"));

        // A text written from code stays whole until a key is released or the field is left.
        w->txtNome->setText("abcdefgh");
        QCOMPARE(w->txtNome->text(), QString("abcdefgh"));
        orbtest::pressKey(w->txtNome, Qt::Key_Tab);
        QCOMPARE(w->txtNome->text(), QString("abcde"));

        // Memo and the check-dialog exit (no glow) cut too.
        orbtest::typeInto(w->txtNote, QString(21, 'n'));
        QCOMPARE(w->txtNote->toPlainText(), QString(20, 'n'));
        w->txtCheck->setText("123456");
        orbtest::focusTo(w->txtCheck);
        orbtest::pressKey(w->txtCheck, Qt::Key_Tab);
        QCOMPARE(w->txtCheck->text(), QString("1234"));
    }

    // A character outside the BMP (two code units) where the cut falls goes whole: half of
    // it is no character, and the web search would send it broken.
    void cutsNeverSplitACharacter_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600
        // "abcd" plus the emoji is six code units; a cut at 5 would leave half the emoji, so the
        // whole emoji goes and four units remain.
        QTest::newRow("emoji at the limit") << "txtNome" << "abcd" + emoji + "x" << "abcd";
        // "abc" plus the emoji is exactly five units, so only the trailing x is cut.
        QTest::newRow("emoji just inside") << "txtNome" << "abc" + emoji + "x" << "abc" + emoji;
        // 19 units plus the emoji make 21; a cut at 20 would split it, so 19 remain. With 17 plus
        // two emoji, the second is split at 20 and dropped.
        QTest::newRow("emoji at 20 of a memo") << "txtNote" << QString(19, 'n') + emoji << QString(19, 'n');
        QTest::newRow("two emoji") << "txtNote" << QString(17, 'n') + emoji + emoji << QString(17, 'n') + emoji;
    }
    void cutsNeverSplitACharacter() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QWidget *f = w->findChild<QWidget *>(field);
        auto textOf = [&] {
            auto *memo = qobject_cast<QPlainTextEdit *>(f);
            return memo ? memo->toPlainText() : static_cast<QLineEdit *>(f)->text();
        };
        auto setText = [&](const QString &t) {
            if (auto *memo = qobject_cast<QPlainTextEdit *>(f))
                memo->setPlainText(t);
            else
                static_cast<QLineEdit *>(f)->setText(t);
        };
        // At a key's release ...
        orbtest::focusTo(f);
        setText(text);
        // End changes no text; its release is what runs the cut.
        orbtest::pressKey(f, Qt::Key_End);
        QCOMPARE(textOf(), kept);
        // ... and when the field is left.
        setText(text);
        orbtest::pressKey(f, Qt::Key_Tab);
        QCOMPARE(textOf(), kept);
    }

    void provinceAndTaxCodeAreUpperCased() {
        orbtest::focusTo(w->txtProv);
        // The province combo upper-cases as it is typed and holds to two characters, and typing
        // adds no list item.
        QTest::keyClicks(w->txtProv, "m");
        QCOMPARE(w->txtProv->currentText(), QString("M"));
        QTest::keyClicks(w->txtProv, "i");
        QCOMPARE(w->txtProv->currentText(), QString("MI"));
        QTest::keyClicks(w->txtProv, "x");
        QCOMPARE(w->txtProv->currentText(), QString("MI"));
        QCOMPARE(w->txtProv->count(), 3);

        // A province pasted in lower case is settled when the field is left.
        w->txtProv->setEditText(" rm ");
        orbtest::pressKey(w->txtProv, Qt::Key_Tab);
        QCOMPARE(w->txtProv->currentText(), QString("RM"));

        // Tax code: a blank typed at the end vanishes at its release; one inside stays.
        orbtest::typeInto(w->txtCodFisc, "ab ");
        QCOMPARE(w->txtCodFisc->text(), QString("AB"));
        w->txtCodFisc->setCursorPosition(1);
        QTest::keyClicks(w->txtCodFisc, " ");
        QCOMPARE(w->txtCodFisc->text(), QString("A B"));
        // Leaving a tax-code field only cuts.
        w->txtCodFisc->setText("rssmra");
        orbtest::pressKey(w->txtCodFisc, Qt::Key_Tab);
        QCOMPARE(w->txtCodFisc->text(), QString("rssmra"));

        // The mail field loses its outer blanks and is not upper-cased.
        orbtest::typeInto(w->txtMail, " a@b.it ");
        QCOMPARE(w->txtMail->text(), QString("a@b.it"));
    }

    void digitsOnlyField() {
        // Letters, blanks, the full stop, percent and apostrophe are swallowed, leaving "123".
        // Delete and Backspace still edit: Left then Delete leaves "12", and Left then Backspace
        // leaves "2" with the caret at 0.
        orbtest::typeInto(w->txtIva, "1a 2.3%'");
        QCOMPARE(w->txtIva->text(), QString("123"));
        orbtest::pressKey(w->txtIva, Qt::Key_Left);
        orbtest::pressKey(w->txtIva, Qt::Key_Delete);
        QCOMPARE(w->txtIva->text(), QString("12"));
        orbtest::pressKey(w->txtIva, Qt::Key_Left);
        orbtest::pressKey(w->txtIva, Qt::Key_Backspace);
        QCOMPARE(w->txtIva->text(), QString("2"));
        QCOMPARE(w->txtIva->cursorPosition(), 0);
        orbtest::pressKey(w->txtIva, Qt::Key_Right);
        QTest::keyClicks(w->txtIva, "4");
        QCOMPARE(w->txtIva->text(), QString("24"));
        // Home is swallowed: the next digit still lands at the end.
        orbtest::pressKey(w->txtIva, Qt::Key_Home);
        QTest::keyClicks(w->txtIva, "5");
        QCOMPARE(w->txtIva->text(), QString("245"));
        orbtest::pressKey(w->txtIva, Qt::Key_Return);
        QVERIFY(w->txtPrezzo->hasFocus());
    }

    // In the digits field Ctrl+V changes nothing. In txtNome the clipboard is pasted and the key's
    // release cuts "999abc" to five characters.
    void ctrlShortcutsAreNoCharacters() {
        QApplication::clipboard()->setText("999abc");
        if (QApplication::clipboard()->text() != "999abc")
            QSKIP("no clipboard on this platform");
        w->txtIva->setText("12");
        orbtest::focusTo(w->txtIva);
        w->txtIva->setCursorPosition(2);
        key(w->txtIva, Qt::Key_V, "v", Qt::ControlModifier);
        QCOMPARE(w->txtIva->text(), QString("12"));
        // A plain field pastes; its key release cuts.
        orbtest::focusTo(w->txtNome);
        w->txtNome->clear();
        key(w->txtNome, Qt::Key_V, "v", Qt::ControlModifier);
        QCOMPARE(w->txtNome->text(), QString("999ab"));
    }

    void inputMethodCharactersMeetTheFilter() {
        orbtest::focusTo(w->txtIva);
        w->txtIva->clear();
        // Committed input-method text meets the same filter as typed keys: à is dropped and 7 is
        // kept.
        QInputMethodEvent letter;
        letter.setCommitString("à");
        QApplication::sendEvent(w->txtIva, &letter);
        QInputMethodEvent digit;
        digit.setCommitString("7");
        QApplication::sendEvent(w->txtIva, &digit);
        QCOMPARE(w->txtIva->text(), QString("7"));
    }

    void amountFieldTakesTheComma() {
        orbtest::typeInto(w->txtPrezzo, "12,50");
        QCOMPARE(w->txtPrezzo->text(), QString("12,50"));
        w->txtPrezzo->clear();
        // The card amount keeps digits and the comma; the full stop and the minus are dropped.
        QTest::keyClicks(w->txtPrezzo, "12.5-0");
        QCOMPARE(w->txtPrezzo->text(), QString("1250"));
    }

    void lengthGuard_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        // 16 digits is one more than the card amount's limit of 15, so the guard applies.
        const QString d16 = "1234567890123456";
        // A key in a field already over its limit first empties the field, so a digit leaves only
        // itself and a swallowed key leaves nothing. Backspace is the exception and edits the long
        // text.
        QTest::newRow("digit empties an over-long amount") << "txtPrezzo" << d16 << int(Qt::Key_7) << "7" << "7";
        QTest::newRow("swallowed letter empties it too") << "txtPrezzo" << d16 << int(Qt::Key_A) << "a" << "";
        QTest::newRow("Home empties it") << "txtPrezzo" << d16 << int(Qt::Key_Home) << "" << "";
        QTest::newRow("Backspace acts on the long text") << "txtPrezzo" << d16 << int(Qt::Key_Backspace) << ""
                                                         << d16.left(15);
        QTest::newRow("full field takes one more, release cuts") << "txtPrezzo" << d16.left(15) << int(Qt::Key_7)
                                                                 << "7" << d16.left(15);
        // 16 blanks are not emptied, and the release cuts them to 15.
        QTest::newRow("blanks are never emptied") << "txtPrezzo" << QString(16, ' ') << int(Qt::Key_7) << "7"
                                                  << QString(15, ' ');
        // Two blanks plus 14 digits make 16, so leading blanks count toward the guard.
        QTest::newRow("leading blanks count") << "txtPrezzo" << "  " + d16.left(14) << int(Qt::Key_7) << "7" << "7";
        QTest::newRow("whole number field") << "txtGiacenza" << d16 << int(Qt::Key_5) << "5" << "5";
        QTest::newRow("whole number refuses the comma") << "txtGiacenza" << "12" << int(Qt::Key_Comma) << ","
                                                        << "12";
        QTest::newRow("row discount, swallowed Escape") << "txtPercSconto01" << "1234567" << int(Qt::Key_Escape)
                                                        << "" << "";
        QTest::newRow("row discount of six is kept") << "txtPercSconto01" << "123456" << int(Qt::Key_Home) << ""
                                                     << "123456";
        // The digits-only field has no guard, and its release cuts to its limit of 11.
        QTest::newRow("digits only has no guard") << "txtIva" << d16 << int(Qt::Key_A) << "a" << d16.left(11);
    }
    void lengthGuard() {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, after);
        auto *e = w->findChild<QLineEdit *>(field);
        orbtest::focusTo(e);
        e->setText(before); // caret at the end, nothing selected
        ::key(e, key, text);
        QCOMPARE(e->text(), after);
    }

    // A row price with limit 10. The first press makes 11 characters; an auto-repeat release does
    // not cut them. The next auto-repeat press meets 11 and empties the field before inserting,
    // leaving "1".
    void heldDigitInAFullRowPrice() {
        orbtest::focusTo(w->txtPrezzo01);
        w->txtPrezzo01->setText("1234567890");
        sendRaw(w->txtPrezzo01, QEvent::KeyPress, Qt::Key_1, "1", false);
        QCOMPARE(w->txtPrezzo01->text(), QString("12345678901"));
        // Auto-repeat releases do not cut; the next repeat finds 11 characters and empties.
        sendRaw(w->txtPrezzo01, QEvent::KeyRelease, Qt::Key_1, "1", true);
        QCOMPARE(w->txtPrezzo01->text().size(), 11);
        sendRaw(w->txtPrezzo01, QEvent::KeyPress, Qt::Key_1, "1", true);
        QCOMPARE(w->txtPrezzo01->text(), QString("1"));
        sendRaw(w->txtPrezzo01, QEvent::KeyRelease, Qt::Key_1, "1", false);
        QCOMPARE(w->txtPrezzo01->text(), QString("1"));
    }

    // Every key pressed in the row discount blanks the row's amount and total labels, except Tab,
    // which never reaches the field's filter.
    void documentRowBlanksItsLabels_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blanked");
        QTest::newRow("digit") << int(Qt::Key_5) << "5" << true;
        QTest::newRow("letter") << int(Qt::Key_A) << "a" << true;
        QTest::newRow("Left") << int(Qt::Key_Left) << "" << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << "" << true;
        QTest::newRow("Home") << int(Qt::Key_Home) << "" << true;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << "" << false;
    }
    void documentRowBlanksItsLabels() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, blanked);
        orbtest::focusTo(w->txtPercSconto01);
        ::key(w->txtPercSconto01, key, text);
        QCOMPARE(w->txtImporto01->text().isEmpty(), blanked);
        QCOMPARE(w->txtTotFattura->text().isEmpty(), blanked);
    }

    void returnMovesAlongTheChainAndIsConsumed() {
        QSignalSpy returned(w->txtNome, &QLineEdit::returnPressed);
        orbtest::focusTo(w->txtNome);
        orbtest::pressKey(w->txtNome, Qt::Key_Return);
        QVERIFY(w->txtCodFisc->hasFocus());
        // Return moves the focus and is consumed, so returnPressed is never emitted.
        QCOMPARE(returned.count(), 0);

        // Keypad Enter too; the combo adds no item.
        orbtest::focusTo(w->txtProv);
        w->txtProv->setEditText("BG");
        // Keypad Enter acts as Return, and the combo does not add "BG" as a new item.
        key(w->txtProv, Qt::Key_Enter, "\r", Qt::KeypadModifier);
        QVERIFY(w->txtIva->hasFocus());
        QCOMPARE(w->txtProv->count(), 3);

        // A memo does not get the line break.
        orbtest::focusTo(w->txtNote);
        w->txtNote->setPlainText("ab");
        orbtest::pressKey(w->txtNote, Qt::Key_Return);
        QCOMPARE(w->txtNote->toPlainText(), QString("ab"));
        QVERIFY(w->txtNome->hasFocus());

        // Return in a row discount leaves it settled and lands on the exemption box, where
        // Return ticks the box.
        orbtest::focusTo(w->txtPercSconto01);
        w->txtPercSconto01->setText(",5");
        orbtest::pressKey(w->txtPercSconto01, Qt::Key_Return);
        // The decimal exit turns ",5" into "0,5" before the focus lands on chkEs01.
        QCOMPARE(w->txtPercSconto01->text(), QString("0,5"));
        QVERIFY(w->chkEs01->hasFocus());
        orbtest::pressKey(w->chkEs01, Qt::Key_Return);
        QVERIFY(w->chkEs01->isChecked());
    }

    // Tab and Backtab use the normal focus order; in a memo Tab moves on instead of inserting a
    // tab character.
    void tabReachesNoFilter() {
        orbtest::focusTo(w->txtIva);
        orbtest::pressKey(w->txtIva, Qt::Key_Tab);
        QVERIFY(w->txtPrezzo->hasFocus());
        orbtest::pressKey(w->txtPrezzo, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(w->txtIva->hasFocus());
        orbtest::focusTo(w->txtNote);
        orbtest::pressKey(w->txtNote, Qt::Key_Tab);
        QCOMPARE(w->txtNote->toPlainText(), QString());
        QVERIFY(!w->txtNote->hasFocus());
    }

    void anotherWindowsActivationIsNoExit() {
        w->txtPrezzo->setText("12");
        orbtest::focusTo(w->txtPrezzo);
        QWidget other;
        auto *e = new QLineEdit(&other);
        e->setFocus();
        orbtest::activate(&other);
        // Another window taking the focus is not a leave: no exit rewrite happens, and the glow
        // stays on.
        QVERIFY(!w->txtPrezzo->hasFocus());
        QCOMPARE(w->txtPrezzo->text(), QString("12"));
        QVERIFY(GlowOf(w->txtPrezzo)->isOn());
        orbtest::activate(w.get());
        QVERIFY(w->txtPrezzo->hasFocus());
        QCOMPARE(w->txtPrezzo->text(), QString("12"));
        orbtest::pressKey(w->txtPrezzo, Qt::Key_Tab);
        QCOMPARE(w->txtPrezzo->text(), QString("12,00"));

        // Focus moved by code while the window is inactive: the field left behind is exited
        // when the window comes back.
        w->txtPrezzo->setText("5");
        orbtest::focusTo(w->txtPrezzo);
        orbtest::activate(&other);
        w->txtNome->setFocus();
        orbtest::activate(w.get());
        QVERIFY(w->txtNome->hasFocus());
        QCOMPARE(w->txtPrezzo->text(), QString("5,00"));
        QVERIFY(!GlowOf(w->txtPrezzo)->isOn());
        QVERIFY(GlowOf(w->txtNome)->isOn());
    }

    // A blank card amount becomes "0,00" while a blank row price stays blank, and a malformed row
    // price becomes "0,00". An integer "12,5" rounds to "13", blanks give "0", and the discount
    // rounds ",12345" to "0,1235".
    void exitNormalisesOnLeaving_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("card amount blank") << "txtPrezzo" << "" << "0,00";
        QTest::newRow("row price blank stays empty") << "txtPrezzo01" << "" << "";
        QTest::newRow("row price bad") << "txtPrezzo01" << "1,2,3" << "0,00";
        // The 15 digits are cut to the row price's limit of 10 and then given ",00".
        QTest::newRow("row price long") << "txtPrezzo01" << "123456789012345" << "1234567890,00";
        QTest::newRow("integer") << "txtGiacenza" << "12,5" << "13";
        QTest::newRow("integer blank") << "txtGiacenza" << "  " << "0";
        QTest::newRow("integer second form") << "txtAggiunta" << "007" << "7";
        QTest::newRow("discount") << "txtPercSconto01" << ",12345" << "0,1235";
    }
    void exitNormalisesOnLeaving() {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, after);
        auto *e = w->findChild<QLineEdit *>(field);
        orbtest::focusTo(e);
        e->setText(before);
        orbtest::focusTo(w->txtNome);
        QCOMPARE(e->text(), after);
    }

    // Rounds to four decimals and pads to at least two, accepting only a comma as the decimal
    // mark. Blank input gives the blank text, and any unreadable text gives "0,00".
    void amountExitText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("blank");
        QTest::addColumn<QString>("expected");
        const QString z = "0,00";
        QTest::newRow("12") << "12" << 15 << z << "12,00";
        QTest::newRow("1,5") << "1,5" << 15 << z << "1,50";
        QTest::newRow("0,12345") << "0,12345" << 15 << z << "0,1235";
        QTest::newRow(",5") << ",5" << 15 << z << "0,50";
        QTest::newRow("5,") << "5," << 15 << z << "5,00";
        QTest::newRow(",") << "," << 15 << z << "0,00";
        QTest::newRow("two commas") << "1,2,3" << 15 << z << "0,00";
        QTest::newRow("full stop") << "12.50" << 15 << z << "0,00";
        QTest::newRow("blank card") << "   " << 15 << z << "0,00";
        QTest::newRow("blank row") << "   " << 10 << "" << "";
        // The text is cut to the limit of 15 before decimals are added.
        QTest::newRow("16 digits") << "1234567890123456" << 15 << z << "123456789012345,00";
        // ",891256" rounds to four decimals, giving ",8913".
        QTest::newRow("rounded") << "123456,891256" << 15 << z << "123456,8913";
        QTest::newRow("negative") << "-2,45678" << 15 << z << "-2,4568";
        QTest::newRow("negative whole") << "-3" << 15 << z << "-3,00";
        // A value too large for a double is unreadable and gives "0,00".
        QTest::newRow("beyond a double") << "1e999" << 15 << z << "0,00";
    }
    void amountExitText() {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, blank);
        QFETCH(QString, expected);
        QCOMPARE(AmountExitText(text, limit, blank), expected);
    }

    void decimalExitText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("expected");
        // Each entry is "input|expected" with limit 6 and no fallback. Trailing zeros and a bare
        // comma go, and an empty result means the text was unreadable.
        const QStringList table = {
            "|",        "10|10",         "007|7",        "12,5|12,5",     "12,50|12,5",   "0,0000|0",
            "3,|3",     ",|0",           ",5|0,5",       ",1234|0,1234",  ",12344|0,1234", ",12345|0,1235",
            ",00015|0,0001", ",00035|0,0003", ",99994|0,9999", ",99995|1", "150|150",      "1,2,3|",
            "1234567|123456", "0,12345|0,1234", "   |   ",
        };
        for (const QString &row : table)
            QTest::newRow(qPrintable(row)) << row.section('|', 0, 0) << 6 << QString() << row.section('|', 1);
        QTest::newRow("vat rate") << "12,3456789" << 10 << QString() << "12,3457";
        QTest::newRow("vat rate 22,0") << "22,0" << 10 << QString() << "22";
        QTest::newRow("vat rate 11 digits") << "12345678901" << 10 << QString() << "1234567890";
        // A fallback replaces unreadable text but not empty text.
        QTest::newRow("picker fallback") << "1,2,3" << 6 << "0" << "0";
        QTest::newRow("picker empty") << "" << 6 << "0" << "";
    }
    void decimalExitText() {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, fallback);
        QFETCH(QString, expected);
        QCOMPARE(DecimalExitText(text, limit, fallback), expected);
    }

    // The text is cut to the limit and then rounded half up, so "12,5" gives 13 and "12,4" gives
    // 12. Empty, blank, a lone comma or letters give the fallback "1" passed below, and limit 0
    // means no cut.
    void integerExitText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pasted 123456") << "123456" << 5 << "12345";
        QTest::newRow("empty") << "" << 5 << "1";
        QTest::newRow("blanks") << "   " << 5 << "1";
        QTest::newRow("lone comma") << "," << 5 << "1";
        QTest::newRow("zero") << "0" << 5 << "0";
        QTest::newRow("007") << "007" << 5 << "7";
        QTest::newRow("12,5") << "12,5" << 5 << "13";
        QTest::newRow("12,4") << "12,4" << 5 << "12";
        QTest::newRow(",4") << ",4" << 5 << "0";
        QTest::newRow("letters") << "12a" << 5 << "1";
        QTest::newRow("no limit") << "1234567" << 0 << "1234567";
    }
    void integerExitText() {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, expected);
        QCOMPARE(IntegerExitText(text, limit, "1"), expected);
    }

    // A key that types a character gives 0, even with Shift, Keypad or the Ctrl+Alt pair;
    // navigation and editing keys, function keys, Escape and Ctrl or Alt combinations give a
    // nonzero key code.
    void virtualKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("vk");
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << "\r" << 13;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << 13;
        QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "\r" << 13;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "\b" << 8;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << "\x7f" << 46;
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << "" << 37;
        QTest::newRow("Right") << int(Qt::Key_Right) << 0 << "" << 39;
        QTest::newRow("full stop is a character") << int(Qt::Key_Period) << 0 << "." << 0;
        QTest::newRow("percent is a character") << int(Qt::Key_Percent) << int(Qt::ShiftModifier) << "%" << 0;
        QTest::newRow("keypad digit") << int(Qt::Key_5) << int(Qt::KeypadModifier) << "5" << 0;
        QTest::newRow("blank") << int(Qt::Key_Space) << 0 << " " << 0;
        QTest::newRow("AltGr character") << int(Qt::Key_BracketLeft)
                                         << int(Qt::ControlModifier | Qt::AltModifier) << "[" << 0;
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier) << "\x01" << 65;
        QTest::newRow("Alt+5") << int(Qt::Key_5) << int(Qt::AltModifier) << "5" << 53;
        QTest::newRow("Ctrl+full stop is not Delete") << int(Qt::Key_Period) << int(Qt::ControlModifier) << "."
                                                      << 255;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << "\x1b" << 27;
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << "" << 112;
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "" << 16;
    }
    void virtualKeys() {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(QString, text);
        QFETCH(int, vk);
        QCOMPARE(VirtualKey(key, Qt::KeyboardModifiers(mods), text), vk);
    }
};

QTEST_MAIN(TestFields)
#include "tst_Fields.moc"
