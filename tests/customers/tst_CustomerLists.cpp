/*
 * Tests the recontact list, the advertising list and the Excel export window against customer
 * archives written for each case. Each test opens a services guard, writes cards with
 * orbtest::WriteCustomers, activates a window and checks its lines, titles, print options,
 * messages or written file. Expected list lines come from CustomerListLine itself, so the tests
 * check which cards are listed and in what order rather than the line layout. Double-clicks go
 * through the real table viewport, so the window's own slot does the loading into the editor.
 */
#include "CustomerCards.h"
#include "customers/CustomerListLine.h"
#include "customers/ExpClienti.h"
#include "customers/Pubblicita.h"
#include "customers/Ricontatta.h"

#include <QApplication>
#include <QTableView>
#include <QTest>

using namespace orb;
using orbtest::CustomerCard;

namespace {

// Parses a raw card with the customer layout and formats it exactly as the list windows do, giving
// the expected text of that card's line.
QString LineOf(const QByteArray &card) { return CustomerListLine(RecordView(Record(CustomerLayout(), card))); }

// Flags in every form, and codes whose order is not the archive's.
QList<QByteArray> FlagCards() {
    // Ricontatta is "Sì" on cards 0, 1 (with blanks) and 4 has "No"; 2 and 3 use "Si", "si" or
    // "SI", which never count. Pubblicita is "Sì" only on 0 and 3. Card 5 carries no flags at all.
    return {
        CustomerCard({{"CodCliente", "d-both"}, {"Ricontatta", "Sì"}, {"Pubblicita", "Sì"}}),
        CustomerCard({{"CodCliente", "B-call"}, {"Ricontatta", " Sì "}, {"Pubblicita", "No"}}),
        CustomerCard({{"CodCliente", "C-si"}, {"Ricontatta", "Si"}, {"Pubblicita", "si"}}),
        CustomerCard({{"CodCliente", "A-ads"}, {"Ricontatta", "SI"}, {"Pubblicita", "Sì"}}),
        CustomerCard({{"CodCliente", "SCHEDA VUOTA"}, {"Note", "Scheda disponibile per registrare nuovi dati."},
                      {"Ricontatta", "No"}, {"Pubblicita", "No"}}),
        CustomerCard({{"CodCliente", "E-empty"}}),
    };
}

// Double-clicks the centre of the row's first cell, then processes events so the window's handler
// has run before the caller asserts.
void DoubleClickLine(ListWindow &w, int row) {
    const QRect at = w.lstRecords->visualRect(w.lstRecords->model()->index(row, 0));
    QTest::mouseDClick(w.lstRecords->viewport(), Qt::LeftButton, {}, at.center());
    QApplication::processEvents();
}

// Reads a grid cell's display text through the model, which is what the window shows.
QString Shown(QTableView *grid, int row, int column) { return grid->model()->index(row, column).data().toString(); }

} // namespace

class TestCustomerLists : public QObject {
    Q_OBJECT

private slots:
    // Only exactly "Sì" (trimmed) lists a card; lines sorted by code, letters without case.
    void flagLists() {
        // The guard is opened first in every test; messages, written files and shell opens are
        // read back from it.
        orbtest::ServicesGuard services;
        const QList<QByteArray> cards = FlagCards();
        orbtest::WriteCustomers(cards);
        TfrmRicontatta call(nullptr);
        orbtest::activate(&call);
        QCOMPARE(call.windowTitle(), QString(" Clienti da ricontattare"));
        // " Sì " counts after trimming, while the unaccented "Si" of card 2 does not, so only
        // B-call and d-both appear.
        QCOMPARE(call.lstRecords->lines(), (QStringList{LineOf(cards[1]), LineOf(cards[0])}));
        QCOMPARE(call.options().printTitle, QString("Clienti da ricontattare"));

        TfrmPubblicita ads(nullptr);
        orbtest::activate(&ads);
        QCOMPARE(ads.windowTitle(), QString(" Clienti che accettano pubblicità"));
        QCOMPARE(ads.lstRecords->lines(), (QStringList{LineOf(cards[3]), LineOf(cards[0])}));
        QCOMPARE(ads.options().printTitle, QString("Clienti che accettano pubblicità"));
        // Unlike the title, the orientation is checked only for this window.
        QCOMPARE(ads.options().orientation, PageOrientation::PrinterDefault);
    }

    // With no cards, both search and print refuse with one plain message each, so exactly two
    // messages are queued.
    void emptyArchiveGivesEmptyLists() {
        orbtest::ServicesGuard services;
        TfrmPubblicita w(nullptr);
        orbtest::activate(&w);
        QCOMPARE(w.lstRecords->count(), 0);
        w.btnTrovaClick();
        w.btnStampaClick();
        QCOMPARE(services->messages.size(), 2);
        QCOMPARE(services->messages[0].text, QString("Ricerca non applicabile: la lista non contiene nessuna voce."));
        QCOMPARE(services->messages[1].text,
                 QString("Operazione di stampa non applicabile: la lista non contiene nessuna voce."));
        QCOMPARE(services->messages[0].kind, MsgKind::Plain);
    }

    // A double-click loads the later of two equal cards into the editor, whatever its flag.
    void doubleClickLoadsTheCard() {
        orbtest::ServicesGuard services;
        orbtest::CustomerEditorStandIn editor;
        // A preset note that must be overwritten shows the editor really receives the card.
        SetControlText(&editor, "txtNote", "non salvata");
        const QByteArray first = CustomerCard({{"CodCliente", "X"}, {"Cliente", "Neri"}, {"Ricontatta", "Sì"},
                                               {"Note", "prima"}, {"Pubblicita", "Sì"}});
        const QByteArray second = CustomerCard({{"CodCliente", "X"}, {"Cliente", "Neri"}, {"Ricontatta", "No"},
                                                {"Note", "seconda"}, {"Desc01", "foto"}});
        // Only the first card is flagged, yet the listed line also matches the third card, which
        // has the same code and client; the list keeps one line and loads the later card.
        orbtest::WriteCustomers({first, CustomerCard({{"CodCliente", "Y"}}), second});
        TfrmRicontatta w(nullptr);
        orbtest::activate(&w);
        QCOMPARE(w.lstRecords->count(), 1);
        DoubleClickLine(w, 0);
        QVERIFY(!w.isVisible());
        QCOMPARE(editor.text("txtNote"), QString("seconda"));
        QCOMPARE(editor.text("lblDesc01"), QString("foto"));
        // The position is the card's 1-based place in the archive: the second X card was written
        // third.
        QCOMPARE(editor.text("lblPosizione"), QString("3"));
        QVERIFY(!editor.checked("chkRicontatta"));
        QVERIFY(editor.checked("chkPubblicita")); // the second card's empty flag leaves it
    }

    void exportPreviewAndFile() {
        orbtest::ServicesGuard services;
        orbtest::WriteCustomers({
            CustomerCard({{"CodCliente", "CL-1"}, {"Cliente", "Rossi & figli"}, {"Recapito", "Ufficio"},
                          {"Via", "Via Roma 1"}, {"Cap", "80100"}, {"Citta", "Napoli"}, {"Prov", "NA"},
                          {"Zona", "Vomero"}, {"TelCasa", "081"}, {"TelUff", "082"}, {"TelCel", "333"},
                          {"Fax", "084"}, {"Email", "r@f.it"}, {"CodFisc", "RSSMRA80A01F839X"}, {"Carta", "4111"},
                          {"ScadeCarta", "12/28"}, {"PartitaIva", "01234567890"}, {"Iban", "IT60X"},
                          {"Codice", "PC-7"}, {"Marca", "Dell <Vostro>"}, {"OS", "Win"}, {"Processore", "i5"},
                          {"RAM", "16"}, {"Disco", "SSD"}, {"Questioni", "\"garanzia\""}, {"Note", "più tardi"},
                          {"Ricontatta", "Sì"}, {"Pubblicita", "Sì"}, {"File01", "/a.pdf"}}),
            CustomerCard({{"CodCliente", "SCHEDA VUOTA"}, {"Citta", "Roma"}, {"Prov", "RM"},
                          {"Note", "Scheda disponibile per registrare nuovi dati."}, {"Ricontatta", "No"},
                          {"Pubblicita", "No"}}),
        });
        TfrmExpClienti w(nullptr);
        orbtest::activate(&w);
        QCOMPARE(w.windowTitle(), QString(" Esporta archivio Clienti in Microsoft Excel"));
        QTableView *grid = w.grdRecords;
        // The grid shows 25 columns for two cards, the blank card included.
        QCOMPARE(grid->model()->columnCount(), 25);
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->model()->headerData(4, Qt::Horizontal).toString(), QString("Via / Piazza e numero civico"));
        QCOMPARE(Shown(grid, 0, 0), QString("1"));
        // Column 5 joins postcode, city and province with single blanks.
        QCOMPARE(Shown(grid, 0, 5), QString("80100 Napoli NA"));
        QCOMPARE(Shown(grid, 1, 5), QString(" Roma RM")); // an empty postcode: a leading blank on screen
        QCOMPARE(Shown(grid, 1, 1), QString("SCHEDA VUOTA"));
        QCOMPARE(Shown(grid, 0, 24), QString("più tardi"));

        // Exporting writes Clienti.xls, which must match the fixture byte for byte, and asks the
        // shell to open the quoted path.
        w.cmdEsportaClick();
        const QString path = services->file("Clienti.xls");
        QCOMPARE(orbtest::readFile(path), orbtest::readFile(orbtest::fixture("customers-export.xls")));
        QCOMPARE(services->shellOpens, QStringList{"\"" + path + "\""});
    }

    void emptyArchiveExportsTheHeaderOnly() {
        orbtest::ServicesGuard services;
        TfrmExpClienti w(nullptr);
        orbtest::activate(&w);
        w.cmdEsportaClick();
        const QByteArray full = orbtest::readFile(orbtest::fixture("customers-export.xls"));
        // Keeps the fixture up to the end of its first "</tr>", the header row, by adding the
        // tag's 5 characters to its index, then closes the table and page.
        const QByteArray headerOnly = full.left(full.indexOf("</tr>") + 5) + "</table></body></html>";
        QCOMPARE(orbtest::readFile(services->file("Clienti.xls")), headerOnly);
    }
};

QTEST_MAIN(TestCustomerLists)
#include "tst_CustomerLists.moc"
