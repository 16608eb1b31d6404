/*
 * Exercises the four check dialogs through their widgets: makeDialog builds the dialog for a
 * CheckKind, and the test activates it, types, presses keys or clicks. It then compares the
 * widgets' state with what the services guard recorded. Every test first creates an
 * orbtest::ServicesGuard, whose object collects the messages shown and the modal dialogs run by
 * class name, and lets a test attach a script that runs while such a dialog is open. The first
 * four tests hold the dialog over its whole life. The last two reach it only inside a script,
 * because OpenCheckDialog and TaxCodeButton run the dialog themselves.
 */
#include "TestSupport.h"
#include "common/Fields.h"
#include "shell/Carta.h"
#include "shell/CheckDialogs.h"
#include "shell/CodFisc.h"
#include "shell/Iban.h"
#include "shell/PartitaIVA.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace orb;

// Registers CheckKind with the meta-type system, which QTest::addColumn<CheckKind> and QFETCH need
// in order to store it in a data row.
Q_DECLARE_METATYPE(orb::CheckKind)

namespace {

// Creates the concrete dialog for a kind with no parent, owned by the returned pointer, so it is
// destroyed when the test returns. Each test reads the dialog through the CheckDialog base
// (field(), btnControlla, btnChiudi), so one test body serves all four kinds.
std::unique_ptr<CheckDialog> makeDialog(CheckKind kind) {
    switch (kind) {
    case CheckKind::TaxCode: return std::make_unique<TfrmCodFisc>(nullptr);
    case CheckKind::VatNumber: return std::make_unique<TfrmPartitaIva>(nullptr);
    case CheckKind::PaymentCard: return std::make_unique<TfrmCarta>(nullptr);
    case CheckKind::Iban: return std::make_unique<TfrmIban>(nullptr);
    }
    // Reached only for a value outside the four enumerators; no row passes such a value.
    return nullptr;
}

// Two CR-LF pairs, the blank line the messages put between their first and second sentence.
const QString Twice = "\r\n\r\n";

} // namespace

// Each private slot is a QTest function; a slot ending in _data fills the rows, and the slot of
// the same name runs once for each row.
class TestCheckDialogs : public QObject {
    Q_OBJECT
private slots:
    // Expected design of each dialog: the caption starts with a blank, the client size is fixed,
    // and the input field has a given object name and place. The IBAN dialog differs most: it is
    // 608 by 270, and its field sits 16 pixels lower and is 359 wide.
    void design_data() {
        QTest::addColumn<CheckKind>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QRect>("fieldRect");
        QTest::newRow("tax code") << CheckKind::TaxCode << " Controllo codice fiscale" << QSize(478, 254)
                                  << "txtCodFisc" << QRect(26, 128, 233, 28);
        QTest::newRow("VAT") << CheckKind::VatNumber << " Controllo partita IVA" << QSize(480, 254)
                             << "txtPartitaIva" << QRect(26, 128, 233, 28);
        QTest::newRow("card") << CheckKind::PaymentCard << " Controllo carta di credito" << QSize(519, 254)
                              << "txtNumero" << QRect(26, 128, 271, 28);
        QTest::newRow("IBAN") << CheckKind::Iban << " Controllo IBAN" << QSize(608, 270) << "txtIban"
                              << QRect(26, 144, 359, 28);
    }
    void design() {
        QFETCH(CheckKind, kind);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(QString, field);
        QFETCH(QRect, fieldRect);
        orbtest::ServicesGuard s;
        auto d = makeDialog(kind);
        QCOMPARE(d->windowTitle(), caption);
        // Minimum and maximum both equal the client size, so the dialog cannot be resized.
        QCOMPARE(d->minimumSize(), client);
        QCOMPARE(d->maximumSize(), client);
        QCOMPARE(d->field()->objectName(), field);
        QCOMPARE(d->field()->geometry(), fieldRect);
        QCOMPARE(d->btnControlla->text(), QString("Controlla"));
        QCOMPARE(d->btnChiudi->text(), QString("Chiudi"));
        // Activation comes before the focus checks, since the field can report focus only once its
        // window is active.
        orbtest::activate(d.get());
        QVERIFY(d->field()->hasFocus());
        // GlowOf gives null for the field right after opening, even though the field holds focus.
        QCOMPARE(GlowOf(d->field()), nullptr);
        // The focus chain runs field, Controlla, Chiudi, so moving on from the field reaches the
        // check button first.
        QCOMPARE(d->field()->nextInFocusChain(), d->btnControlla);
        QCOMPARE(d->btnControlla->nextInFocusChain(), d->btnChiudi);
        // Chiudi hides the dialog and shows no message.
        orbtest::clickWidget(d->btnChiudi);
        QVERIFY(!d->isVisible());
        QVERIFY(s->messages.isEmpty());
    }

    // Typed as a user types, then Controlla clicked.
    void typedAndChecked_data() {
        QTest::addColumn<CheckKind>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("kindShown");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("closes");
        // The message kind is kept in an int column and compared through int(s->lastKind()), so
        // MsgKind needs no meta-type in this file.
        const int warning = int(MsgKind::Warning), info = int(MsgKind::Information);
        // Typing drops the leading blank and upper-cases the letters, so sixteen characters reach
        // the field. The code checks as valid, which closes the dialog.
        QTest::newRow("tax code trimmed and upper-cased") << CheckKind::TaxCode << " rssmra85t10a562s"
                                                          << "RSSMRA85T10A562S" << info
                                                          << "Il codice fiscale digitato è VALIDO." << true;
        // Eighteen characters are typed and the field stops taking them at sixteen. The kept code
        // has a wrong check letter, so the warning is a verdict and the dialog closes.
        QTest::newRow("tax code cut at 16") << CheckKind::TaxCode << "RSSMRA85T10A562TSX" << "RSSMRA85T10A562T"
                                            << warning << "Attenzione: il codice fiscale digitato è ERRATO." << true;
        // Only eight characters: the check refuses, the dialog stays open and focus goes back to
        // the field.
        QTest::newRow("tax code short") << CheckKind::TaxCode << "RSSMRA85" << "RSSMRA85" << warning
                                        << "Attenzione: il codice fiscale deve essere composto da 16 caratteri "
                                           "alfanumerici."
                                        << false;
        // Typing keeps digits only, so "0123a456 0.017x" leaves 01234560017. Its three digits
        // before the check digit, 001, give the office named in the message.
        QTest::newRow("VAT digits only") << CheckKind::VatNumber << "0123a456 0.017x" << "01234560017" << info
                                         << "Il numero di partita IVA digitato risulta VALIDO." + Twice +
                                                "E' stato rilasciato dall'Ufficio IVA del Comune di Torino."
                                         << true;
        // An empty field is refused with the length warning and the dialog stays open.
        QTest::newRow("VAT empty") << CheckKind::VatNumber << "" << "" << warning
                                   << "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."
                                   << false;
        // Blanks and hyphens are dropped as typed. The sixteen digits pass, and the message adds
        // the circuit after a blank line.
        QTest::newRow("card digits only") << CheckKind::PaymentCard << "4111 1111-1111 1111" << "4111111111111111"
                                          << info
                                          << "Il numero di carta di credito 4111111111111111 risulta valido." + Twice +
                                                 "La carta di credito è del tipo Visa."
                                          << true;
        // A wrong check digit is still a verdict: the message is a warning, yet the dialog closes
        // like a valid one.
        QTest::newRow("card wrong") << CheckKind::PaymentCard << "4111111111111112" << "4111111111111112" << warning
                                    << "Attenzione: il numero digitato risulta ERRATO!" + Twice +
                                           "Non è quindi possibile fornire informazioni relative al tipo di carta di "
                                           "credito."
                                    << true;
        // For the card, an empty field has its own message instead of a length rule.
        QTest::newRow("card empty") << CheckKind::PaymentCard << "" << "" << warning
                                    << "Attenzione: immettere il numero di carta di credito prima di premere il "
                                       "pulsante di controllo."
                                    << false;
        // Thirty characters are typed in lower case; they are upper-cased and the field keeps the
        // first 27.
        QTest::newRow("IBAN upper-cased, cut at 27") << CheckKind::Iban << "it60x0542811101000000123456789"
                                                     << "IT60X0542811101000000123456" << info
                                                     << "L'IBAN digitato è VALIDO." << true;
        // One short of 27, so the check refuses and the dialog stays open.
        QTest::newRow("IBAN 26") << CheckKind::Iban << "IT60X054281110100000012345" << "IT60X054281110100000012345"
                                 << warning << "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."
                                 << false;
    }
    // Exactly one message follows each click. A refusal keeps the dialog open and puts focus back
    // into the field. A verdict, valid or not, hides the dialog, which is what the closes column
    // encodes.
    void typedAndChecked() {
        QFETCH(CheckKind, kind);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, kindShown);
        QFETCH(QString, message);
        QFETCH(bool, closes);
        orbtest::ServicesGuard s;
        auto d = makeDialog(kind);
        orbtest::activate(d.get());
        orbtest::typeInto(d->field(), typed);
        QCOMPARE(d->field()->text(), shown);
        orbtest::clickWidget(d->btnControlla);
        QCOMPARE(s->messages.size(), 1);
        QCOMPARE(int(s->lastKind()), kindShown);
        QCOMPARE(s->lastMessage(), message);
        QCOMPARE(d->isVisible(), !closes);
        if (!closes)
            QVERIFY(d->field()->hasFocus());
    }

    // All four inputs are valid, so the second Return ends with an information message and a
    // hidden dialog.
    void returnLeadsToControllaThenChecks_data() {
        QTest::addColumn<CheckKind>("kind");
        QTest::addColumn<QString>("typed");
        QTest::newRow("tax code") << CheckKind::TaxCode << "RSSMRA85T10A562S";
        QTest::newRow("VAT") << CheckKind::VatNumber << "01234561205";
        QTest::newRow("card") << CheckKind::PaymentCard << "340000000000009";
        QTest::newRow("IBAN") << CheckKind::Iban << "FR1420041010050500013M02606";
    }
    void returnLeadsToControllaThenChecks() {
        QFETCH(CheckKind, kind);
        QFETCH(QString, typed);
        orbtest::ServicesGuard s;
        auto d = makeDialog(kind);
        orbtest::activate(d.get());
        orbtest::typeInto(d->field(), typed);
        // Return in the field only moves focus to Controlla; the empty message list shows no check
        // has run yet.
        orbtest::pressKey(d->field(), Qt::Key_Return);
        QVERIFY(d->btnControlla->hasFocus());
        QVERIFY(s->messages.isEmpty());
        // Return on the focused Controlla runs the check, just as a click does.
        orbtest::pressKey(d->btnControlla, Qt::Key_Return);
        QCOMPARE(s->messages.size(), 1);
        QCOMPARE(s->lastKind(), MsgKind::Information);
        QVERIFY(!d->isVisible());
    }

    // Text put in from outside (pasted) is cut to the field's limit when the field is left.
    void leavingCutsToTheLimit_data() {
        QTest::addColumn<CheckKind>("kind");
        QTest::addColumn<int>("limit");
        QTest::newRow("tax code") << CheckKind::TaxCode << 16;
        QTest::newRow("VAT") << CheckKind::VatNumber << 11;
        QTest::newRow("card") << CheckKind::PaymentCard << 30;
        QTest::newRow("IBAN") << CheckKind::Iban << 27;
    }
    // setText bypasses the per-keystroke filtering, so the field holds all 41 characters until
    // focus leaves. Moving focus to Chiudi triggers the cut.
    void leavingCutsToTheLimit() {
        QFETCH(CheckKind, kind);
        QFETCH(int, limit);
        orbtest::ServicesGuard s;
        auto d = makeDialog(kind);
        orbtest::activate(d.get());
        // A blank and 40 sevens make 41 characters. The cut is left(limit), not a trim: for the
        // card, limit 30 keeps the blank plus 29 sevens, and every kind keeps the leading blank.
        const QString pasted = " " + QString(40, '7');
        d->field()->setText(pasted);
        orbtest::focusTo(d->btnChiudi);
        QCOMPARE(d->field()->text(), pasted.left(limit));
    }

    void openCheckDialogPassesTheTrimmedText_data() {
        QTest::addColumn<CheckKind>("kind");
        QTest::addColumn<QString>("className");
        QTest::newRow("tax code") << CheckKind::TaxCode << "TfrmCodFisc";
        QTest::newRow("VAT") << CheckKind::VatNumber << "TfrmPartitaIva";
        QTest::newRow("card") << CheckKind::PaymentCard << "TfrmCarta";
        QTest::newRow("IBAN") << CheckKind::Iban << "TfrmIban";
    }
    // OpenCheckDialog runs the dialog modally under owner. The script runs while the dialog is
    // open, checks its parent and reads what was put in the field.
    void openCheckDialogPassesTheTrimmedText() {
        QFETCH(CheckKind, kind);
        QFETCH(QString, className);
        orbtest::ServicesGuard s;
        QWidget owner;
        QPointer<QDialog> seen;
        QString text;
        // Captures by reference. A failing QCOMPARE inside returns only from the lambda, but QTest
        // still records the failure.
        s->modalScripts[className] = [&](QDialog *d) {
            seen = d;
            QCOMPARE(d->parentWidget(), &owner);
            text = static_cast<CheckDialog *>(d)->field()->text();
        };
        // The tab, the blanks and the CR-LF around the text are trimmed. The inner blank survives
        // even for the VAT and card dialogs, whose typing drops blanks, so the text reaches the
        // field without the typing filter.
        OpenCheckDialog(&owner, kind, "\t 1234 5678 \r\n");
        QCOMPARE(s->modalShown, QStringList{className});
        QCOMPARE(text, QString("1234 5678"));
        // The QPointer is null, so the dialog was destroyed before OpenCheckDialog returned. The
        // empty message list shows that opening alone does not run the check.
        QVERIFY(seen.isNull());
        QVERIFY(s->messages.isEmpty());
    }

    // TaxCodeButton trims the text and picks a dialog: only the row that is all digits after
    // trimming opens the VAT dialog. An inner blank, a sign or no text at all falls to the
    // tax-code dialog, which receives the trimmed text, empty in the last row.
    void taxCodeButtonChoosesTheDialog_data() {
        QTest::addColumn<QString>("fieldText");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("passed");
        QTest::newRow("eleven digits") << " 01234560017 " << "TfrmPartitaIva" << "01234560017";
        QTest::newRow("tax code") << "RSSMRA85T10A562S" << "TfrmCodFisc" << "RSSMRA85T10A562S";
        QTest::newRow("inner blank") << "0123 4560017" << "TfrmCodFisc" << "0123 4560017";
        QTest::newRow("sign") << "-0123" << "TfrmCodFisc" << "-0123";
        QTest::newRow("empty") << "   " << "TfrmCodFisc" << "";
    }
    void taxCodeButtonChoosesTheDialog() {
        QFETCH(QString, fieldText);
        QFETCH(QString, className);
        QFETCH(QString, passed);
        orbtest::ServicesGuard s;
        QWidget owner;
        QString text;
        s->modalScripts[className] = [&](QDialog *d) { text = static_cast<CheckDialog *>(d)->field()->text(); };
        TaxCodeButton(&owner, fieldText);
        QCOMPARE(s->modalShown, QStringList{className});
        QCOMPARE(text, passed);
    }
};

QTEST_MAIN(TestCheckDialogs)
#include "tst_CheckDialogs.moc"
