/*
 * Tests the stock update dialog TfrmGiacenza and the arithmetic behind it. ComputeStockTotal adds
 * or subtracts the quantity according to the caption text. OpenGiacenza opens the dialog modally
 * over a warehouse editor, showing the editor's stock, and on "Applica e chiudi" writes the
 * recomputed total back into the editor's txtGiacenza. With ServicesGuard, a script registered in
 * modalScripts runs while the dialog is modal, so checks on the live dialog sit inside that
 * lambda. The remaining tests build the dialog directly with shown() and drive keys, focus and
 * clicks.
 */
#include "TestSupport.h"
#include "common/Controls.h"
#include "common/Fields.h"
#include "common/Form.h"
#include "common/Text.h"
#include "warehouse/Giacenza.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace orb;

// Registers StockOperation so it can be used as a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(orb::StockOperation)

namespace {

// The warehouse editor as the dialog sees it: its stock field, under its long-lived name.
class Magazzino : public MainWindow {
public:
    // The dialog reads its starting stock from this field and writes the applied total back into
    // it.
    QLineEdit *txtGiacenza;
    explicit Magazzino(const QString &stock) : MainWindow("frmMagazzino", " Orbisan - Magazzino Articoli") {
        txtGiacenza = FormBuilder(this).edit("txtGiacenza", {10, 10, 100, 24}, stock);
    }
};

// The next control that Tab reaches.
QWidget *nextTab(QWidget *w) {
    // The focus chain is circular, so this needs at least one widget with Tab focus in it; labels
    // and other unfocusable widgets are skipped.
    QWidget *n = w->nextInFocusChain();
    while (!(n->focusPolicy() & Qt::TabFocus))
        n = n->nextInFocusChain();
    return n;
}

// Builds the dialog with no parent and presets it the way the opening path does, with the total
// equal to the stock. The returned unique_ptr owns the dialog.
std::unique_ptr<TfrmGiacenza> shown(const QString &caption, const QString &stock, const QString &quantity = "0") {
    auto w = std::make_unique<TfrmGiacenza>(nullptr);
    w->lblAggiunta->setText(caption);
    w->txtGiacenza->setText(stock);
    w->txtAggiunta->setText(quantity);
    w->txtTotale->setText(stock);
    orbtest::activate(w.get());
    return w;
}

} // namespace

class TestGiacenza : public QObject {
    Q_OBJECT
private slots:
    // stock, quantity and total are the texts as typed, caption decides the sign, and after holds
    // the three texts once computed.
    void total_data() {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("after");
        const QString add = "Quantità da aggiungere:", sub = "Quantità da sottrarre:";
        // The subtract caption gives 3 - 5 = -2, and a negative total is allowed.
        QTest::newRow("3 - 5") << "3" << "5" << "3" << sub << true << QStringList{"3", "5", "-2"};
        // A blank quantity reads as 0 and is rewritten as "0".
        QTest::newRow("3 + blank") << "3" << " " << "3" << add << true << QStringList{"3", "0", "3"};
        QTest::newRow("-3 + 5") << "-3" << "5" << "-3" << add << true << QStringList{"-3", "5", "2"};
        // A blank stock becomes "0", so the total is 0 + 4.
        QTest::newRow("blank stock and total") << "" << "4" << "" << add << true << QStringList{"0", "4", "4"};
        // Decimal stock keeps its comma form in the result: 7,5 - 2 = 5,5.
        QTest::newRow("stock with decimals") << "7,5" << "2" << "7,5" << sub << true << QStringList{"7,5", "2", "5,5"};
        // Blanks around the caption are ignored when choosing the operation.
        QTest::newRow("caption trimmed") << "10" << "1" << "10" << " " + sub + " " << true
                                         << QStringList{"10", "1", "9"};
        // A caption that names neither operation leaves the total as it was and still reports
        // success.
        QTest::newRow("no operation: total kept") << "10" << "1" << "10" << "Quantità:" << true
                                                  << QStringList{"10", "1", "10"};
        // An unreadable stock or quantity, including the dotted "1.000", fails and resets all
        // three texts to "0".
        QTest::newRow("stock not a number") << "12a" << "5" << "12a" << add << false << QStringList{"0", "0", "0"};
        QTest::newRow("quantity not a number") << "12" << "1.000" << "12" << add << false
                                               << QStringList{"0", "0", "0"};
    }
    void total() {
        QFETCH(QString, stock);
        QFETCH(QString, quantity);
        QFETCH(QString, total);
        QFETCH(QString, caption);
        QFETCH(bool, ok);
        QFETCH(QStringList, after);
        StockTexts t{stock, quantity, total};
        QCOMPARE(ComputeStockTotal(t, caption), ok);
        QCOMPARE((QStringList{t.stock, t.quantity, t.total}), after);
    }

    // The editor's stock is shown trimmed, and a blank one is shown as "0". The script types 5, so
    // " 3 " minus 5 applies -2 and a blank stock plus 5 applies 5.
    void openedByTheEditorAndApplied_data() {
        QTest::addColumn<StockOperation>("operation");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shownStock");
        QTest::addColumn<QString>("applied");
        QTest::newRow("subtract") << StockOperation::Subtract << " 3 " << "Quantità da sottrarre:" << "3" << "-2";
        QTest::newRow("add") << StockOperation::Add << "3" << "Quantità da aggiungere:" << "3" << "8";
        QTest::newRow("blank stock") << StockOperation::Add << "  " << "Quantità da aggiungere:" << "0" << "5";
    }
    void openedByTheEditorAndApplied() {
        QFETCH(StockOperation, operation);
        QFETCH(QString, stock);
        QFETCH(QString, caption);
        QFETCH(QString, shownStock);
        QFETCH(QString, applied);
        // The guard installs the recording test services for this scope: modal dialogs shown,
        // messages and scripts.
        orbtest::ServicesGuard s;
        Magazzino editor(stock);
        // QPointer becomes null once the dialog is deleted, which the check after OpenGiacenza
        // relies on.
        QPointer<QDialog> seen;
        // The script is looked up by the dialog's class name and runs while the dialog is modal.
        s->modalScripts["TfrmGiacenza"] = [&](QDialog *dlg) {
            seen = dlg;
            auto *w = static_cast<TfrmGiacenza *>(dlg);
            QCOMPARE(w->parentWidget(), &editor);
            QCOMPARE(w->windowTitle(), QString(" Aggiornamento giacenza"));
            QCOMPARE(w->clientRect().size(), QSize(364, 339));
            QCOMPARE(w->lblGiacenza->text(), QString("Giacenza attuale:"));
            QCOMPARE(w->lblAggiunta->text(), caption);
            QCOMPARE(w->btnTotale->text(), QString("Calcola totale"));
            QCOMPARE(w->btnAggiorna->text(), QString("Applica e chiudi"));
            QCOMPARE(w->btnChiudi->text(), QString("Annulla"));
            QCOMPARE(w->txtGiacenza->text(), shownStock);
            QCOMPARE(w->txtAggiunta->text(), QString("0"));
            QCOMPARE(w->txtTotale->text(), shownStock);
            QVERIFY(w->txtTotale->isReadOnly());
            // The editor's blank stock already reads "0".
            QCOMPARE(editor.txtGiacenza->text(), Trim(stock).isEmpty() ? QString("0") : stock);
            orbtest::typeInto(w->txtAggiunta, "5");
            orbtest::clickWidget(w->btnAggiorna);
            QVERIFY(!w->isVisible());
        };
        // Returns only after the script has pressed "Applica e chiudi".
        OpenGiacenza(&editor, operation);
        QCOMPARE(s->modalShown, QStringList{"TfrmGiacenza"});
        // The dialog must already be deleted when OpenGiacenza returns.
        QVERIFY(seen.isNull());
        QCOMPARE(editor.txtGiacenza->text(), applied);
        // A successful apply raises no message.
        QVERIFY(s->messages.isEmpty());
    }

    // "Calcola totale" only updates the dialog. Apply recomputes from the current quantity, so 3 -
    // 1 = 2 reaches the editor rather than the stale -2, although shown() gave the dialog no
    // parent.
    void applyComputesAgain() {
        orbtest::ServicesGuard s;
        Magazzino editor("3");
        auto w = shown("Quantità da sottrarre:", "3");
        orbtest::typeInto(w->txtAggiunta, "5");
        orbtest::clickWidget(w->btnTotale);
        QCOMPARE(w->txtTotale->text(), QString("-2"));
        QVERIFY(w->isVisible());
        QCOMPARE(editor.txtGiacenza->text(), QString("3"));
        orbtest::typeInto(w->txtAggiunta, "1");
        orbtest::clickWidget(w->btnAggiorna);
        QVERIFY(!w->isVisible());
        QCOMPARE(editor.txtGiacenza->text(), QString("2"));
    }

    // Annulla closes without writing back, even after a total of 12 was computed.
    void annullaKeepsTheEditorsStock() {
        orbtest::ServicesGuard s;
        Magazzino editor("3");
        auto w = shown("Quantità da aggiungere:", "3");
        orbtest::typeInto(w->txtAggiunta, "9");
        orbtest::clickWidget(w->btnTotale);
        QCOMPARE(w->txtTotale->text(), QString("12"));
        orbtest::clickWidget(w->btnChiudi);
        QVERIFY(!w->isVisible());
        QCOMPARE(editor.txtGiacenza->text(), QString("3"));
    }

    // Covers the input rules of both number fields: digits only, Return moving focus,
    // normalisation on leaving a field, and the 15-character limit.
    void fieldsTakeDigitsOnly() {
        orbtest::ServicesGuard s;
        Magazzino editor("-3");
        auto w = shown("Quantità da aggiungere:", "-3");
        QCOMPARE(GlowOf(w->txtGiacenza), nullptr);
        QCOMPARE(GlowOf(w->txtAggiunta), nullptr);
        // Tab order, and Return along the two fields to "Calcola totale" without pressing it.
        QCOMPARE(nextTab(w->txtGiacenza), w->txtAggiunta);
        QCOMPARE(nextTab(w->txtAggiunta), w->btnTotale);
        QCOMPARE(nextTab(w->btnTotale), w->txtTotale);
        QCOMPARE(nextTab(w->txtTotale), w->btnAggiorna);
        QCOMPARE(nextTab(w->btnAggiorna), w->btnChiudi);
        orbtest::focusTo(w->txtGiacenza);
        // Return in the stock field moves focus to the quantity without changing the stock.
        orbtest::pressKey(w->txtGiacenza, Qt::Key_Return);
        QVERIFY(w->txtAggiunta->hasFocus());
        QCOMPARE(w->txtGiacenza->text(), QString("-3")); // a negative stock stays
        // Only digits get in: letters, signs, comma and dot are dropped, leaving "5".
        orbtest::typeInto(w->txtAggiunta, "a-+,.5 x");
        QCOMPARE(w->txtAggiunta->text(), QString("5"));
        // Return in the quantity only focuses "Calcola totale", so the total is still the
        // unchanged -3 rather than 2.
        orbtest::pressKey(w->txtAggiunta, Qt::Key_Return);
        QVERIFY(w->btnTotale->hasFocus());
        QCOMPARE(w->txtTotale->text(), QString("-3"));
        // Leaving a field reads it back as a whole number.
        w->txtAggiunta->setText("007");
        orbtest::focusTo(w->txtAggiunta);
        orbtest::focusTo(w->btnTotale);
        QCOMPARE(w->txtAggiunta->text(), QString("7"));
        orbtest::focusTo(w->txtAggiunta);
        orbtest::pressKey(w->txtAggiunta, Qt::Key_Backspace);
        orbtest::focusTo(w->btnTotale);
        QCOMPARE(w->txtAggiunta->text(), QString("0"));
        // A field that holds more than 15 characters is emptied by the next key; the other
        // field keeps its text.
        w->txtAggiunta->setText(QString(16, '1'));
        orbtest::focusTo(w->txtAggiunta);
        // Moves the cursor to the end so the key press lands after the 16 characters.
        w->txtAggiunta->end(false);
        orbtest::pressKey(w->txtAggiunta, Qt::Key_7);
        QCOMPARE(w->txtAggiunta->text(), QString("7"));
        QCOMPARE(w->txtGiacenza->text(), QString("-3"));
        // Apply uses the stock -3 and the quantity 7, writing 4 to the editor.
        orbtest::clickWidget(w->btnAggiorna);
        QCOMPARE(editor.txtGiacenza->text(), QString("4"));
    }
};

// Widgets need a full QApplication, which QTEST_MAIN provides here.
QTEST_MAIN(TestGiacenza)
#include "tst_Giacenza.moc"
