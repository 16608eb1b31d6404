/*
 * Tests the warehouse list windows: the low-stock list, the article search, the criteria layout
 * shared by the search and the document rows' article picker, and the spreadsheet export. Each
 * test writes article cards into the fake services' warehouse file. Expected list lines are made
 * by passing the same card bytes through the program's own line formatters, so the tests check
 * which cards appear and in what order, not the line format. Windows that load an article do so
 * into an Editor's warehouse window after a double click on a row, and the tests then read its
 * controls by name.
 */
#include "ArticleCards.h"
#include "TestSupport.h"
#include "common/Controls.h"
#include "common/Messages.h"
#include "common/Text.h"
#include "documents/ImportaMagazzino.h"
#include "warehouse/ArticleLines.h"
#include "warehouse/ArticleRecord.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/Magazzino.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <memory>

using namespace orb;
using namespace orbtest;

namespace {

using Card = QHash<QString, QString>;

// Builds a Record from the card's bytes in the article layout and formats it as the list does, so
// the expected text follows any change to the line format.
QString pickLine(const Card &c) { return ArticlePickLine(RecordView(Record(ArticleLayout(), articleBytes(c)))); }
QString stockLine(const Card &c) { return StockListLine(RecordView(Record(ArticleLayout(), articleBytes(c)))); }

// Double-clicks the centre of the row's first cell on the viewport, then processes pending events
// so the window has reacted before the caller checks.
void doubleClickLine(ListWindow &w, int row) {
    const QRect at = w.lstRecords->visualRect(w.lstRecords->model()->index(row, 0));
    QTest::mouseDClick(w.lstRecords->viewport(), Qt::LeftButton, {}, at.center());
    QApplication::processEvents();
}

// The editor the lists load into, over the fake services' folder.
struct Editor {
    // Parent window of the lists under test; a double click on a list line loads the article here.
    TfrmMagazzino w;
    QString text(const QString &name) { return ControlText(&w, name); }
};

// The texts of the cells of a spreadsheet export, in file order.
QStringList cells(const QByteArray &file) {
    // The regular expression only matches cells without nested tags. The captured text is kept
    // raw, so entities such as "&lt;" stay escaped. The bytes are decoded as Latin-1, like the
    // ansi() header text compared with it.
    QStringList out;
    static const QRegularExpression td(QStringLiteral("<td[^>]*>([^<]*)</td>"));
    const QString text = QString::fromLatin1(file);
    for (auto it = td.globalMatch(text); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

} // namespace

class TestWarehouseLists : public QObject {
    Q_OBJECT
private slots:
    // Cards are listed when the stock is at or below the minimum: b2 4/4, C1 5/10, a9 -3/0, the
    // blank 0/0 and the twin. A0 at 10/5 is left out.
    void lowStockListsByNumberAndLoadsTheLaterTwin() {
        ServicesGuard s;
        Editor editor;
        const Card equal = article("b2", "Acme", "X", "", "1,00", "4", "4");
        const Card numeric = article("C1", "Acme", "Y", "", "2,00", "5", "10");
        const Card above = article("A0", "Acme", "Z", "", "3,00", "10", "5");
        const Card negative = article("a9", "", "", "", "1,00", "-3", "0");
        const Card blank = article("SCHEDA VUOTA", "", "", "", "0,00", "0", "0");
        Card twin = equal;
        twin["Note"] = "the later one";
        twin["File02"] = "/x.pdf";
        writeArticles(s->file("Magazzino.pro"), {equal, numeric, above, negative, blank, twin});
        TfrmSottoscorta w(&editor.w);
        activate(&w);
        QCOMPARE(w.windowTitle(), QString(" Materiali in Esaurimento"));
        // Sorted by text, letters without regard to case: a9, b2, b2, C1, SCHEDA VUOTA.
        QCOMPARE(w.lstRecords->lines(), (QStringList{stockLine(negative), stockLine(equal), stockLine(twin),
                                                     stockLine(numeric), stockLine(blank)}));
        // Focus starts in the find field.
        QVERIFY(w.txtTrova->hasFocus());
        // Row 1 is the first b2 line, yet the editor shows position 6 with the twin's notes and
        // file. A line whose code repeats loads the last card with that code, and the list closes.
        doubleClickLine(w, 1);
        QVERIFY(!w.isVisible());
        QCOMPARE(editor.text("lblPosizione"), QString("6"));
        QCOMPARE(editor.text("txtNote"), QString("the later one"));
        QCOMPARE(editor.text("lblFile02"), QString("/x.pdf"));
        QVERIFY(s->messages.isEmpty());
    }

    void lowStockStopsAtDamagedData() {
        ServicesGuard s;
        // B's stock "x" stops the reading. Only A is listed, and C is lost even though 1 is below
        // 2, without any message.
        writeArticles(s->file("Magazzino.pro"), {article("A", "", "", "", "", "1", "2"),
                                                 article("B", "", "", "", "", "x", "2"),
                                                 article("C", "", "", "", "", "1", "2")});
        TfrmSottoscorta w(nullptr);
        activate(&w);
        QCOMPARE(w.lstRecords->count(), 1);
        QVERIFY(s->messages.isEmpty());
        // An empty list: find and print say so.
        writeArticles(s->file("Magazzino.pro"), {});
        TfrmSottoscorta empty(nullptr);
        activate(&empty);
        empty.btnTrovaClick();
        // On this list the empty-list find message comes as Plain; the inventory gives the same
        // text as Information.
        QCOMPARE(s->lastKind(), MsgKind::Plain);
        QCOMPARE(s->lastMessage(), msg::EmptyListFind);
        empty.btnStampaClick();
        QCOMPARE(s->lastMessage(), msg::EmptyListPrint);
    }

    void searchByCriteria_data() {
        QTest::addColumn<QStringList>("typed"); // "txtName=value"
        QTest::addColumn<QStringList>("listed");
        // Matching ignores case and looks for the typed text inside the field: "x2" finds "X200",
        // "fatt" finds "Fattura 7". Every filled criterion must match.
        QTest::newRow("brand and model") << QStringList{"txtMarca=acme", "txtModello=x2"} << QStringList{"A1"};
        QTest::newRow("document") << QStringList{"txtDocumento=fatt"} << QStringList{"B2"};
        QTest::newRow("place and notes") << QStringList{"txtCollocazione=scaff", "txtNote=RISERV"}
                                         << QStringList{"A1"};
        // With nothing typed, every card is listed in code order, although the file holds B2, the
        // blank card and then A1.
        QTest::newRow("nothing typed") << QStringList{} << QStringList{"A1", "B2", "SCHEDA VUOTA"};
    }
    void searchByCriteria() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, listed);
        ServicesGuard s;
        Card a = article("A1", "ACME", "X200", "Notebook", "1,00", "4", "0", "4,00", "12,20");
        a["Collocazione"] = "Scaffale 3";
        a["Note"] = "riservato";
        Card b = article("B2", "ACME", "Y1");
        b["Documento"] = "Fattura 7";
        const Card blank = article("SCHEDA VUOTA", "", "");
        writeArticles(s->file("Magazzino.pro"), {b, blank, a});
        TfrmTrovaMagazzino w(nullptr);
        activate(&w);
        QCOMPARE(w.windowTitle(), QString(" Trova articoli in magazzino"));
        QCOMPARE(w.criteriaCount(), 10);
        QVERIFY(w.findChild<QLineEdit *>("txtCodice")->hasFocus());
        for (const QString &t : typed)
            w.findChild<QLineEdit *>(t.section('=', 0, 0))->setText(t.section('=', 1));
        w.btnCercaClick();
        QStringList expected;
        for (const QString &code : listed)
            expected << pickLine(code == "A1" ? a : code == "B2" ? b : blank);
        QCOMPARE(w.lstRecords->lines(), expected);
        QCOMPARE(w.lblTrovate->text(), QString("Il presente elenco contiene %1 schede.").arg(listed.size()));
    }

    // The article search and the document rows' article picker place their criteria alike:
    // two to a line, location and notes each across the panel; Tab follows the criteria,
    // then "Chiudi" and "Cerca".
    void articleCriteriaPlacesAndTabOrder_data() {
        QTest::addColumn<bool>("picker");
        QTest::newRow("article search") << false;
        QTest::newRow("article picker") << true;
    }
    // The tab walk starts from the widget focused by activate and presses Tab eleven times,
    // recording the focus after each press.
    void articleCriteriaPlacesAndTabOrder() {
        QFETCH(bool, picker);
        ServicesGuard s;
        std::unique_ptr<SearchWindow> w;
        if (picker)
            w = std::make_unique<TfrmImportaMagazzino>(nullptr);
        else
            w = std::make_unique<TfrmTrovaMagazzino>(nullptr);
        activate(w.get());
        const QStringList order{"txtCodice", "txtTipologia", "txtMarca", "txtModello", "txtDescrizione",
                                "txtAccessori", "txtFornitore", "txtDocumento", "txtCollocazione", "txtNote",
                                "btnAnnulla", "btnCerca"};
        QStringList tabs{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < order.size(); ++i) {
            pressKey(QApplication::focusWidget(), Qt::Key_Tab);
            tabs << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(tabs, order);
        auto at = [&](const char *name) { return w->findChild<QLineEdit *>(name)->geometry(); };
        // Checks the pairs Codice/Tipologia, Marca/Modello, Descrizione/Accessori and
        // Fornitore/Documento: each pair shares a top, with the right field clear of the left one.
        for (int line = 0; line < 4; ++line) {
            const QRect left = at(qPrintable(order[2 * line])), right = at(qPrintable(order[2 * line + 1]));
            QCOMPARE(right.top(), left.top());
            QVERIFY(right.left() > left.right());
        }
        QVERIFY(at("txtCollocazione").top() > at("txtFornitore").bottom());
        QVERIFY(at("txtNote").top() > at("txtCollocazione").bottom());
        // Location and notes each span from the left edge of Codice to the right edge of
        // Tipologia.
        for (const char *wide : {"txtCollocazione", "txtNote"}) {
            QCOMPARE(at(wide).left(), at("txtCodice").left());
            QCOMPARE(at(wide).right(), at("txtTipologia").right());
        }
    }

    void searchLoadsOnlyForItsTag_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("loads");
        QTest::newRow("magazzino") << "magazzino" << true;
        // "Magazzino" differs from the loading tag only in case and loads nothing, so the tag
        // comparison is case-sensitive.
        QTest::newRow("other") << "Magazzino" << false;
    }
    void searchLoadsOnlyForItsTag() {
        QFETCH(QString, tag);
        QFETCH(bool, loads);
        ServicesGuard s;
        Editor editor;
        Card first = article("A1", "Acme", "X");
        first["Note"] = "first";
        Card second = first;
        second["Note"] = "second";
        // A1 appears twice. The double click on row 0 loads the later copy, at position 3, with
        // its "second" notes.
        writeArticles(s->file("Magazzino.pro"), {first, article("Z", "", ""), second});
        TfrmTrovaMagazzino w(&editor.w);
        // The tag is set before activation, so it is in place when the search runs.
        w.lblMemory->setText(tag);
        activate(&w);
        w.btnCercaClick();
        doubleClickLine(w, 0);
        QVERIFY(!w.isVisible());
        QCOMPARE(editor.text("txtNote"), loads ? QString("second") : QString());
        QCOMPARE(editor.text("lblPosizione"), loads ? QString("3") : QString());
    }

    void exportWritesNineteenColumns() {
        ServicesGuard s;
        Card a = article("A1", "Acme", "X200", "Notebook", "2,50", "4", "9", "10,00", "12,20");
        a["Fornitore"] = "Grossista";
        a["Recapiti"] = "tel. 1";
        a["Documento"] = "Fattura <7> & co";
        a["Data"] = "1/3";
        a["Prezzo"] = "10,00";
        a["PercIva"] = "22";
        a["File01"] = "/not/exported";
        writeArticles(s->file("Magazzino.pro"), {a, article("B", "", "")});
        TfrmExpMagazzino w(nullptr);
        activate(&w);
        QCOMPARE(w.windowTitle(), QString(" Esporta archivio magazzino in Microsoft Excel"));
        // The grid shows A1 and B. Its header for column 10 is worded differently from the file
        // header "Estremi documento acquisto".
        QCOMPARE(w.rows().rows(), 2);
        QCOMPARE(w.grdRecords->model()->headerData(10, Qt::Horizontal).toString(),
                 QString("Estremi documento di acquisto"));
        // Two queued answers, true then false, for the two questions the export asks, in order.
        s->answers.push(true);
        s->answers.push(false);
        w.cmdEsportaClick();
        const QByteArray file = readFile(s->file("Magazzino.xls"));
        QVERIFY(file.contains("<x:Name>Magazzino prodotti</x:Name>"));
        const QStringList c = cells(file);
        // One header row plus two article rows, 19 cells each; the File01 path has no column.
        QCOMPARE(c.size(), 3 * 19);
        QCOMPARE(c.mid(0, 19),
                 (QStringList{"Codice articolo", "Tipologia", "Marca", "Modello", "Descrizione", "Accessori",
                              "Fornitore", "Recapiti", "Data acquisto", "Estremi documento acquisto",
                              QString::fromLatin1(ansi("Modalità ordine merce")), "Giacenza", "Costo", "Valore",
                              "Prezzo senza IVA", "Perc. IVA", "Prezzo con IVA", "Collocazione in magazzino",
                              "Note"}));
        // The type, given as the fourth argument, lands in the second column. The card's "9" has
        // no column. The document text is written with its <, > and & escaped.
        QCOMPARE(c.mid(19, 19), (QStringList{"A1", "Notebook", "Acme", "X200", "", "", "Grossista", "tel. 1", "1/3",
                                             "Fattura &lt;7&gt; &amp; co", "", "4", "2,50", "10,00", "10,00", "22",
                                             "12,20", "", ""}));
        // Only the description column is checked for its width attribute.
        QVERIFY(file.contains("width=400>Descrizione<"));
        QVERIFY(!file.contains("/not/exported"));
    }
};

QTEST_MAIN(TestWarehouseLists)
#include "tst_WarehouseLists.moc"
