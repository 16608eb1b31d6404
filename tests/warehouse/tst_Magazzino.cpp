/*
 * Tests the warehouse article editor TfrmMagazzino end to end. EditorHarness opens the form over a
 * temporary "Magazzino.pro" archive of kArticleSize-byte records and gives access to controls by
 * name, text and click helpers, the stored bytes of a record, and the recording services for
 * messages, answers, modal scripts and shell opens. The tests type along the Return chain, save,
 * navigate, run the calculators and the stock dialog, and check how long numbers are cut on save
 * and how a delete writes a blank card. They also cover the web search, the computer-picker
 * write-back and the printed card rows. Stored records are compared byte for byte with
 * articleBytes built from field hashes.
 */
#include "ArticleCards.h"
#include "EditorHarness.h"
#include "TestSupport.h"
#include "common/BlankCard.h"
#include "common/Controls.h"
#include "common/Messages.h"
#include "common/Text.h"
#include "common/WriteBack.h"
#include "pricelist/ComputerRecord.h"
#include "warehouse/ArticleMath.h"
#include "warehouse/ArticleRecord.h"
#include "warehouse/Giacenza.h"
#include "warehouse/Magazzino.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace orb;
using namespace orbtest;

namespace {

// Harness for the editor over a "Magazzino.pro" archive whose records are kArticleSize bytes long.
struct Env : orbtest::EditorHarness<TfrmMagazzino> {
    Env() : EditorHarness("Magazzino.pro", kArticleSize) {}
    // True when the application's focus widget is the control with this object name.
    bool focused(const QString &name) { return QApplication::focusWidget() == c(name); }
};

// Maps a record field to its control: attachment file, description and folder fields are labels,
// so "File01" gives "lblFile01", while "Costo" gives "txtCosto".
QString controlOf(const QString &field) {
    if (field.startsWith("File") || field.startsWith("Desc0") || field.startsWith("Cartella"))
        return "lbl" + field;
    return "txt" + field;
}

// The twenty entry fields in the order Return visits them.
const QStringList kChain{"Codice",    "Tipologia",   "Marca",          "Modello",      "Descrizione",
                         "Accessori", "Fornitore",   "Recapiti",       "Data",         "Documento",
                         "Ordine",    "Giacenza",    "Sottoscorta",    "Costo",        "Valore",
                         "Prezzo",    "PercIva",     "Prezzo_con_Iva", "Collocazione", "Note"};

} // namespace

class TestMagazzino : public QObject {
    Q_OBJECT
private slots:
    // Types every entry field in Return order, then saves. The bytes written must match the typed
    // texts after the editor's normalisation and recalculation.
    void typedArticleIsStoredByteForByte() {
        Env e;
        QCOMPARE(e.w.windowTitle(), QString(" Orbisan - Magazzino Articoli"));
        // The form opens with focus on the article code.
        QVERIFY(e.focused("txtCodice"));
        const QHash<QString, QString> typed{
            {"Codice", "  ART-7  "}, {"Tipologia", "Notebook"}, {"Marca", "Acme"}, {"Modello", "X200"},
            {"Descrizione", "Portatile 15\""}, {"Accessori", "Borsa"}, {"Fornitore", "Grossista Srl"},
            {"Recapiti", "tel. 0123"}, {"Data", "1 marzo"}, {"Documento", "Fattura 12"}, {"Ordine", "e-mail"},
            {"Giacenza", "4"}, {"Sottoscorta", "002"}, {"Costo", "2,5"}, {"Valore", "99"}, {"Prezzo", "10"},
            {"PercIva", "22"}, {"Prezzo_con_Iva", "1"}, {"Collocazione", "Scaffale B"}, {"Note", "Più venduto"},
        };
        for (const QString &field : kChain) {
            QWidget *f = QApplication::focusWidget();
            // Focus must reach each field in kChain order, so a broken Return chain fails at the
            // first wrong control.
            QCOMPARE(f->objectName(), controlOf(field));
            for (QChar ch : typed[field]) {
                // ASCII goes through keyClick. Other characters, such as the accented ones in the
                // notes, are sent as text with Key_unknown.
                if (ch.unicode() < 128)
                    QTest::keyClick(f, ch.toLatin1());
                else
                    QTest::sendKeyEvent(QTest::Click, f, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            }
            orbtest::pressKey(f, Qt::Key_Return);
        }
        QVERIFY(e.focused("txtCodice")); // round again from the notes
        // Leaving the cost field formats "2,5" as "2,50", and leaving the threshold drops the
        // leading zeros of "002".
        QCOMPARE(e.text("txtCosto"), QString("2,50"));
        QCOMPARE(e.text("txtSottoscorta"), QString("2"));
        // Labels take no typing, so the attachment and folder texts are set directly before
        // saving.
        e.set("lblFile01", "/home/negozio/carichi.odt");
        e.set("lblDesc01", "Carichi e scarichi");
        e.set("lblCartella", "kept as loaded");
        e.click("cmdSalva");

        // Saving trims the code and formats the price; it also recomputes value and gross, so the
        // typed 99 and 1 are not stored.
        QHash<QString, QString> v = typed;
        v["Codice"] = "ART-7";
        v["Sottoscorta"] = "2";
        v["Costo"] = "2,50";
        v["Prezzo"] = "10,00";
        v["Valore"] = "10,00";         // 2,5 x 4
        v["Prezzo_con_Iva"] = "12,20"; // 10 at 22
        v["File01"] = "/home/negozio/carichi.odt";
        v["Desc01"] = "Carichi e scarichi";
        v["Cartella"] = "kept as loaded";
        QCOMPARE(orbtest::readFile(e.archive), articleBytes(v));
        // The first card saved into an empty archive is at position 1.
        QCOMPARE(e.text("lblPosizione"), QString("1"));
        QCOMPARE(e.text("txtValore"), QString("10,00"));
        QCOMPARE(e.text("txtPrezzo_con_Iva"), QString("12,20"));
        QCOMPARE(e.s->lastKind(), MsgKind::Information);
        QCOMPARE(e.s->lastMessage(), msg::CardInserted);

        // A rate cannot take a third digit.
        e.set("txtPercIva", "");
        // typeInto is used so the field's two-character limit applies, as it would not with set().
        orbtest::typeInto(e.c("txtPercIva"), "100");
        QCOMPARE(e.text("txtPercIva"), QString("10"));
    }

    // Fills every slot with its own text " name n ", cut to its capacity, so a control bound to
    // the wrong slot shows the wrong text. The rate gets a plain number.
    void storedRecordLoadsIntoEveryControl() {
        Env e;
        QHash<QString, QString> v;
        int n = 0;
        for (const ArticleSlot &s : kArticleSlots)
            v[s.field] = QString(" %1 %2 ").arg(s.field).arg(++n).left(s.capacity);
        v["PercIva"] = "4";
        writeArticles(e.archive, {article("FIRST", "", ""), v});
        // The FIRST record comes first, so moving to the last card loads record 2.
        e.click("cmdUltimo");
        QCOMPARE(e.text("lblPosizione"), QString("2"));
        for (const ArticleSlot &s : kArticleSlots)
            QCOMPARE(e.text(controlOf(s.field)), Trim(v[s.field]));
        // A new card has no position; money fields show "0,00", counts and the rate show "0", and
        // all others are empty.
        e.click("cmdNuovo");
        QCOMPARE(e.text("lblPosizione"), QString());
        for (const ArticleSlot &s : kArticleSlots) {
            const QString f = s.field;
            const QString blank = QStringList{"Costo", "Valore", "Prezzo", "Prezzo_con_Iva"}.contains(f) ? "0,00"
                                  : QStringList{"Giacenza", "Sottoscorta", "PercIva"}.contains(f) ? "0"
                                                                                                   : "";
            QCOMPARE(e.text(controlOf(f)), blank);
        }
    }

    void saveStopsOnATextThatIsNoNumber_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        QTest::newRow("cost") << "txtCosto" << msg::SaveCostInvalid;
        QTest::newRow("price") << "txtPrezzo" << msg::SavePriceInvalid;
        // A bad rate is reported with the price message.
        QTest::newRow("rate") << "txtPercIva" << msg::SavePriceInvalid;
        QTest::newRow("stock") << "txtGiacenza" << msg::SaveStockInvalid;
    }
    void saveStopsOnATextThatIsNoNumber() {
        QFETCH(QString, field);
        QFETCH(QString, message);
        Env e;
        writeArticles(e.archive, {article("A1", "Acme", "X", "", "5,00", "3", "0", "15,00")});
        e.click("cmdPrimo");
        const QByteArray before = orbtest::readFile(e.archive);
        e.set("txtPrezzo", "10,00");
        e.set(field, "1,2,3"); // pasted, not yet left
        // Clears what navigation recorded, so only the save's own messages are counted.
        e.s->clearRecords();
        e.click("cmdSalva");
        // The save is refused with exactly one warning, focus goes to the bad field, its text is
        // kept and the archive is unchanged.
        QCOMPARE(e.s->messages.size(), 1);
        QCOMPARE(e.s->lastKind(), MsgKind::Warning);
        QCOMPARE(e.s->lastMessage(), message);
        QVERIFY(e.focused(field));
        QCOMPARE(e.text(field), QString("1,2,3")); // left for the operator to mend
        // Nothing is normalised on a refused save: the stock stays as loaded unless it is the bad
        // field.
        QCOMPARE(e.text("txtGiacenza"), field == "txtGiacenza" ? QString("1,2,3") : QString("3"));
        QCOMPARE(orbtest::readFile(e.archive), before);
    }

    // A price or a value longer than its record field is cut only where it keeps its value;
    // otherwise the save refuses, naming the field, and writes nothing.
    void numbersCutToTheirFields_data() {
        // The value is cost × stock and every number field holds 15 characters; stored is what the
        // field keeps, and heading names the field in the refusal.
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored"); // what the field keeps; "" when the save is refused
        QTest::addColumn<QString>("heading");
        // 10,00 × 3 = 30,00 fits as is.
        QTest::newRow("fits") << "10,00" << "3" << "10" << "Valore" << "30,00" << "";
        // 12345678901234 × 1 is 17 characters with ",00", so only the zero decimals are dropped.
        QTest::newRow("value cut to its integer part")
            << "12345678901234" << "1" << "10" << "Valore" << "12345678901234" << "";
        // The 16-character price loses one trailing zero to fit 15.
        QTest::newRow("pasted price, decimal zeros cut")
            << "1" << "1" << "10,0000000000000" << "Prezzo" << "10,000000000000" << "";
        // 246913578024,69 × 5 = 1234567890123,45 needs 16 characters, and cutting would change its
        // value, so the save is refused.
        QTest::newRow("significant decimal")
            << "246913578024,69" << "5" << "10" << "Valore" << "" << "Valore (costo x giacenza)";
        // 99999999999999 × 99 has 16 digits, so it cannot be cut to fit and the save is refused.
        QTest::newRow("exponent form") << "99999999999999" << "99" << "10" << "Valore" << ""
                                       << "Valore (costo x giacenza)";
    }
    void numbersCutToTheirFields() {
        QFETCH(QString, cost);
        QFETCH(QString, stock);
        QFETCH(QString, price);
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QFETCH(QString, heading);
        Env e;
        e.set("txtCodice", "A1");
        e.set("txtCosto", cost); // pasted, not yet left
        e.set("txtGiacenza", stock);
        e.set("txtPrezzo", price);
        e.click("cmdSalva");
        QCOMPARE(e.s->messages.size(), 1);
        // A refusal creates no archive file and puts focus on the field named in the warning.
        if (stored.isEmpty()) {
            QCOMPARE(e.s->lastKind(), MsgKind::Warning);
            QCOMPARE(e.s->lastMessage(), "Attenzione: valori non validi.\r\n\r\nIl valore del campo \"" + heading +
                                             "\" supera i 15 caratteri che l'archivio può contenere: inserire "
                                             "correttamente i valori prima di salvare la scheda.");
            QVERIFY(e.focused("txt" + field));
            QVERIFY(!QFileInfo::exists(e.archive));
            return;
        }
        QCOMPARE(e.s->lastMessage(), msg::CardInserted);
        // The first stored record and the control both hold the cut text.
        QCOMPARE(Record(ArticleLayout(), e.stored(1)).text(field), stored);
        QCOMPARE(e.text("txt" + field), stored);
    }

    // The code is checked before anything else: with all fields blank the save stops there,
    // changes no field and writes nothing.
    void saveChecksTheCodeFirstAndFillsBlanks() {
        Env e;
        for (const QString &f : kChain)
            e.set("txt" + f, " ");
        e.click("cmdSalva");
        QCOMPARE(e.s->lastMessage(), msg::ArticleCodeNeeded);
        QVERIFY(e.focused("txtCodice"));
        QCOMPARE(e.text("txtCosto"), QString(" ")); // no field changed
        QVERIFY(!QFileInfo::exists(e.archive));

        // A valid code alone is enough: the other blanks are stored as zeros, and the negative
        // stock gives 10,00 × -3 = -30,00.
        e.set("txtCodice", "B");
        e.set("txtGiacenza", "-3"); // left by the subtract dialog
        e.set("txtCosto", "10,00");
        e.click("cmdSalva");
        const Record r(ArticleLayout(), e.stored(1));
        QCOMPARE(r.text("Giacenza"), QString("-3"));
        QCOMPARE(r.text("Valore"), QString("-30,00"));
        QCOMPARE(r.text("Sottoscorta"), QString("0"));
        QCOMPARE(r.text("PercIva"), QString("0"));
        QCOMPARE(r.text("Prezzo"), QString("0,00"));
        QCOMPARE(r.text("Prezzo_con_Iva"), QString("0,00"));
        // Exactly one record is written.
        QCOMPARE(QFileInfo(e.archive).size(), qint64(kArticleSize));
    }

    // Scorpora divides 122 at a blank rate, giving 122,00 with rate 0. Calcola on the unreadable
    // "1,2," warns, zeroes price, rate and gross, and focuses the gross. Valore gives 2,5 × 4 =
    // 10,00 with no message.
    void calculatorButtons() {
        Env e;
        e.set("txtPrezzo_con_Iva", "122");
        e.set("txtPercIva", "");
        e.click("btnScorpora");
        QCOMPARE(e.text("txtPrezzo"), QString("122,00"));
        QCOMPARE(e.text("txtPercIva"), QString("0"));
        e.set("txtPrezzo", "1,2,");
        e.click("btnCalcola");
        QCOMPARE(e.s->lastMessage(), msg::GrossInvalid);
        QCOMPARE(e.text("txtPrezzo") + e.text("txtPercIva") + e.text("txtPrezzo_con_Iva"), QString("0,0000,00"));
        QVERIFY(e.focused("txtPrezzo_con_Iva"));
        e.s->clearRecords();
        e.set("txtCosto", "2,5");
        e.set("txtGiacenza", "4");
        e.click("btnValore");
        QCOMPARE(e.text("txtValore"), QString("10,00"));
        QVERIFY(e.s->messages.isEmpty());
    }

    void stockDialogChangesTheFieldOnly() {
        Env e;
        writeArticles(e.archive, {article("A1", "Acme", "X", "", "2,00", "3", "0", "6,00")});
        e.click("cmdPrimo");
        // The script checks that the subtract caption and the loaded stock 3 are shown, then
        // applies 5.
        e.s->modalScripts["TfrmGiacenza"] = [](QDialog *dlg) {
            auto *g = static_cast<TfrmGiacenza *>(dlg);
            QCOMPARE(g->lblAggiunta->text(), StockSubtractCaption);
            QCOMPARE(g->txtGiacenza->text(), QString("3"));
            g->txtAggiunta->setText("5");
            orbtest::clickWidget(g->btnAggiorna);
        };
        // 3 - 5 = -2 lands in the field only.
        e.click("btnSottrai");
        QCOMPARE(e.text("txtGiacenza"), QString("-2"));
        QCOMPARE(Record(ArticleLayout(), e.stored(1)).text("Giacenza"), QString("3")); // until saved
        // Saving stores the new stock and recomputes the value: 2,00 × -2 = -4,00.
        e.click("cmdSalva");
        const Record r(ArticleLayout(), e.stored(1));
        QCOMPARE(r.text("Giacenza"), QString("-2"));
        QCOMPARE(r.text("Valore"), QString("-4,00"));
    }

    // Deleting a card that was never stored only warns. Once confirmed, a stored card is
    // overwritten in place by the blank card, so the archive keeps both records.
    void deleteWritesTheBlankCard() {
        Env e;
        e.click("cmdElimina");
        QCOMPARE(e.s->lastMessage(), msg::ArticleNotStored);
        QCOMPARE(e.s->lastKind(), MsgKind::Warning);
        auto a = article("A1", "Acme", "X", "pc", "2,00", "3", "1", "6,00");
        a["File01"] = "/tmp/x.pdf";
        a["Cartella"] = "c";
        writeArticles(e.archive, {a, article("A2", "B", "Y")});
        e.click("cmdPrimo");
        // Queues "no" as the answer to the delete confirmation, so the record stays as written.
        e.s->answers.push(false);
        e.click("cmdElimina");
        QCOMPARE(e.stored(1), articleBytes(a));
        e.s->answers.push(true);
        e.click("cmdElimina");
        const QByteArray blank = articleBytes({{"Codice", "SCHEDA VUOTA"}, {"Costo", "0,00"}, {"Valore", "0,00"},
                                               {"Prezzo", "0,00"}, {"Prezzo_con_Iva", "0,00"}, {"PercIva", "0"},
                                               {"Giacenza", "0"}, {"Sottoscorta", "0"},
                                               {"Note", "Scheda disponibile per registrare nuovi dati."}});
        QCOMPARE(e.stored(1), blank);
        // The blank card replaces record 1 in place instead of shortening or growing the archive.
        QCOMPARE(QFileInfo(e.archive).size(), qint64(2 * kArticleSize));
        QCOMPARE(e.text("txtCodice"), QString("SCHEDA VUOTA"));
        // The attachment label is cleared along with the fields, and focus returns to the code.
        QCOMPARE(e.text("lblFile01"), QString());
        QCOMPARE(e.text("lblPosizione"), QString("1"));
        QCOMPARE(e.s->lastMessage(), msg::ArticleBlanked);
        QVERIFY(e.focused("txtCodice"));
    }

    // The brand is percent-encoded into a quoted search address and passed to the shell. A blank
    // brand is refused even when a model is typed, and focus goes to the brand.
    void webSearchOnBrandAndModel() {
        Env e;
        e.set("txtMarca", " Acme & co ");
        e.click("cmdWeb");
        QVERIFY(e.s->messages.isEmpty());
        QCOMPARE(e.s->shellOpens, QStringList{"\"https://www.google.com/search?q=Acme%20%26%20co%20\""});
        e.set("txtMarca", "  ");
        e.set("txtModello", "X200");
        e.click("cmdWeb");
        QCOMPARE(e.s->lastMessage(), msg::ArticleWebNeedsBrand);
        QVERIFY(e.focused("txtMarca"));
        // The refused search opens nothing more.
        QCOMPARE(e.s->shellOpens.size(), 1);
    }

    // A write-back from the computer picker fills code, type, brand, model, accessories and price
    // of the current card, but leaves the notes and the card position alone.
    void computerPickerFillsSixFields() {
        Env e;
        writeArticles(e.archive, {article("A1", "Acme", "X")});
        e.click("cmdPrimo");
        Record pc(ComputerLayout());
        pc.setText("Codice", "PC-9");
        pc.setText("Tipologia", "Desktop");
        pc.setText("Marca", "Dell");
        pc.setText("Modello", "Optiplex");
        pc.setText("Accessori", "Mouse");
        pc.setText("Prezzo", "499,00");
        pc.setText("Note", "not taken");
        e.set("txtNote", "mine");
        QVERIFY(ApplyWriteBack("frmTrovaComputer", "magazzino", RecordView(pc), 7));
        QCOMPARE(e.text("txtCodice") + "|" + e.text("txtTipologia") + "|" + e.text("txtMarca") + "|" +
                     e.text("txtModello") + "|" + e.text("txtAccessori") + "|" + e.text("txtPrezzo"),
                 QString("PC-9|Desktop|Dell|Optiplex|Mouse|499,00"));
        QCOMPARE(e.text("txtNote"), QString("mine"));
        QCOMPARE(e.text("lblPosizione"), QString("1"));
        // The folder picker's write-back for "magazzino" is routed to this window.
        QCOMPARE(WriteBackWindow("frmAllegaCartella", "magazzino"), QString("frmMagazzino"));
    }

    // The printed card has 19 rows with trimmed values and no threshold row, so no label mentions
    // "scorta".
    void printedCardHasNineteenRows() {
        Env e;
        e.set("txtSottoscorta", "5");
        e.set("txtCodice", " Z ");
        const QList<CardRow> rows = e.w.cardRows();
        QCOMPARE(rows.size(), 19);
        QCOMPARE(rows.first().label, QString("Codice articolo:"));
        QCOMPARE(rows.first().value, QString("Z"));
        QCOMPARE(rows[10].label, QString("Modalità ordine merce:"));
        QCOMPARE(rows[14].label, QString("Prezzo senza IVA:"));
        for (const CardRow &r : rows)
            QVERIFY(!r.label.contains("scorta"));
    }
};

// The editor is a widget form, so a full QApplication is required.
QTEST_MAIN(TestMagazzino)
#include "tst_Magazzino.moc"
