/*
 * Tests the contract list windows: the list line of one card, the search window TfrmTrovaContratti
 * and the expired-contract list TfrmScadute. Each window test writes its cards as the contract
 * archive inside a ServicesGuard, opens the window, and compares its lines with ContractLine of
 * the same cards sorted with ListLess. The double-click tests open an Editor first, because a
 * double-click loads the chosen card into the TfrmContratti window and closes the list. For the
 * search window, whether anything is loaded depends on the tag set in lblMemory.
 */
#include "ContractCards.h"
#include "common/Controls.h"
#include "common/Text.h"
#include "contracts/Contratti.h"
#include "contracts/Scadute.h"
#include "contracts/TrovaContratti.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace orb;
using orbtest::ContractCard;
using orbtest::ContractLine;

namespace {

// Double-clicks the centre of the row's cell in the list viewport, then processes events so the
// load has happened before the caller checks.
template <class W>
void DoubleClickLine(W &w, int row) {
    const QRect at = w.lstRecords->visualRect(w.lstRecords->model()->index(row, 0));
    QTest::mouseDClick(w.lstRecords->viewport(), Qt::LeftButton, {}, at.center());
    QApplication::processEvents();
}

QStringList Sorted(QStringList lines) {
    // The windows list lines in ListLess order; stable_sort keeps equal lines in the order given.
    std::stable_sort(lines.begin(), lines.end(), ListLess);
    return lines;
}

// The long-lived editor, shown small.
struct Editor {
    TfrmContratti w;
    Editor() { w.setWindowState(Qt::WindowNoState); }
    QString text(const char *name) { return ControlText(&w, name); }
};

} // namespace

class TestContractLists : public QObject {
    Q_OBJECT
private slots:
    void listLine_data() {
        QTest::addColumn<QByteArray>("card");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shortLine");
        const QByteArray full = ContractCard({{"Cliente", "Rossi Mario"}, {"Recapito", "0547 123456"},
                                              {"Data", "01/02/2025"}, {"Scadenza", "31/01/2026"},
                                              {"Rimanenti", "-5"}, {"Note", "Rinnovo già concordato"}});
        // "Rossi Mario" is 11 characters, padded with 17 blanks to the client width of 28 before
        // the two blanks and "Tel.".
        QTest::newRow("fields padded") << full
                                       << "Rossi Mario                   Tel. 0547 123456      Data stip. 01/02/2025"
                                          "  Data scad. 31/01/2026  Ore rim. -5          Note: Rinnovo già concordato"
                                       << "Rossi Mario                   Tel. 0547 123456      Data stip. 01/02/2025"
                                          "  Data scad. 31/01/2026  Note: Rinnovo già concordato";
        // Notes of 250 characters are still shown in full; only the fields before them are cut.
        const QString longNote = QString(240, 'n') + "0123456789";
        QTest::newRow("long fields cut, notes whole")
            << ContractCard({{"Cliente", "Società Informatica Romagnola S.r.l."}, {"Recapito", "+39 0547 1234567 int. 2"},
                             {"Data", "1/3/2014 ore 10"}, {"Scadenza", "28/02/2015"}, {"Rimanenti", "12345678901"},
                             {"Note", longNote}})
            << "Società Informatica Romagnol  Tel. +39 0547 123456  Data stip. 1/3/2014 o  Data scad. 28/02/2015"
               "  Ore rim. 1234567890  Note: " + longNote
            << "Società Informatica Romagnol  Tel. +39 0547 123456  Data stip. 1/3/2014 o  Data scad. 28/02/2015"
               "  Note: " + longNote;
        QTest::newRow("blank card") << ContractCard({{"Cliente", "SCHEDA VUOTA"}, {"Rimanenti", "0"},
                                                     {"Note", "Scheda disponibile per registrare nuovi dati."}})
                                    << PadCut("SCHEDA VUOTA", 28) + "  Tel. " + QString(15, ' ') + "  Data stip. " +
                                           QString(10, ' ') + "  Data scad. " + QString(10, ' ') + "  Ore rim. " +
                                           PadCut("0", 10) + "  Note: Scheda disponibile per registrare nuovi dati."
                                    << PadCut("SCHEDA VUOTA", 28) + "  Tel. " + QString(15, ' ') + "  Data stip. " +
                                           QString(10, ' ') + "  Data scad. " + QString(10, ' ') +
                                           "  Note: Scheda disponibile per registrare nuovi dati.";
    }
    void listLine() {
        QFETCH(QByteArray, card);
        QFETCH(QString, line);
        QFETCH(QString, shortLine);
        const QString built = ContractLine(card);
        QCOMPARE(built, line);
        QCOMPARE(ContractLine(card, false), shortLine);
        const QString note = Record(ContractLayout(), card).text("Note");
        QCOMPARE(built.mid(kContractLineFixed), note); // the notes begin at character 126
        QCOMPARE(ContractLine(card, false).mid(kContractShortLineFixed), note); // at 105 in the short form
    }

    void search_data() {
        QTest::addColumn<QStringList>("typed"); // "txtName=value"
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("count");
        // V is the blank card; with no criterion it is listed even though it is marked ceased, and
        // the count label shows 0 criteria.
        QTest::newRow("no criterion lists every card, blank ones too") << QStringList{}
                                                                       << QStringList{"A", "B", "V"} << "0";
        // Typed "rossi" matches both ROSSI and Rossi: ASCII letters are folded.
        QTest::newRow("ASCII letters fold") << QStringList{"txtCliente=rossi"} << QStringList{"A", "B"} << "1";
        // "città" misses A's "CITTÀ" because À is not folded, but matches B's lower-case "città".
        QTest::newRow("accented capitals do not") << QStringList{"txtCitta=città"} << QStringList{"B"} << "1";
        // "03/2014" is found inside A's date but not in B's "1/3/2014": dates are compared as
        // text.
        QTest::newRow("dates as texts") << QStringList{"txtData=03/2014"} << QStringList{"A"} << "1";
        // "15/03" matches both expiries, whatever their year.
        QTest::newRow("expiry day of any year") << QStringList{"txtScadenza=15/03"} << QStringList{"A", "B"} << "1";
        // All criteria must match: only B is both Rossi and Linux, and the count label shows the 2
        // criteria in use.
        QTest::newRow("every criterion in use") << QStringList{"txtCliente=rossi", "txtSistemi=linux"}
                                                << QStringList{"B"} << "2";
        // "1250" matches the text "1250,00" of card A; B has no amount.
        QTest::newRow("amount as text") << QStringList{"txtCorrispettivo=1250"} << QStringList{"A"} << "1";
    }
    void search() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, listed);
        QFETCH(QString, count);
        orbtest::ServicesGuard services;
        const QByteArray a = ContractCard({{"Cliente", "ROSSI Mario"}, {"Data", "15/03/2014"}, {"Scadenza", "15/03/2015"},
                                           {"Citta", "CITTÀ di Castello"}, {"Corrispettivo", "1250,00"},
                                           {"Sistemi", "Windows"}});
        const QByteArray b = ContractCard({{"Cliente", "Rossi Anna"}, {"Data", "1/3/2014"}, {"Scadenza", "15/03/2016"},
                                           {"Citta", "città"}, {"Sistemi", "Linux Debian"}});
        const QByteArray v = ContractCard({{"Cliente", "SCHEDA VUOTA"}, {"Cessato", "Sì"}});
        // The archive order a, v, b differs from the listed order, so the comparison also checks
        // sorting.
        orbtest::WriteContracts({a, v, b});
        TfrmTrovaContratti w(nullptr);
        orbtest::activate(&w);
        QCOMPARE(w.windowTitle(), QString(" Trova Contratti di Assistenza in archivio"));
        for (const QString &t : typed)
            w.findChild<QLineEdit *>(t.section('=', 0, 0))->setText(t.section('=', 1));
        w.btnCercaClick();

        QStringList expected;
        for (const QString &name : listed)
            expected << ContractLine(name == "A" ? a : name == "B" ? b : v);
        QCOMPARE(w.lstRecords->lines(), Sorted(expected));
        QCOMPARE(w.lblConta->text(), count);
        QCOMPARE(w.lblTrovate->text(), QString("Il presente elenco contiene %1 schede.").arg(listed.size()));
        // A successful search shows no message.
        QVERIFY(services->messages.isEmpty());
    }

    void searchCriteriaDesign() {
        orbtest::ServicesGuard services;
        TfrmTrovaContratti w(nullptr);
        orbtest::activate(&w);
        // Return in each field moves focus to the next one in this order, and Return in the last
        // wraps back to txtData.
        const QStringList chain{"txtData", "txtScadenza", "txtCliente", "txtCodFisc", "txtCitta",
                                "txtCorrispettivo", "txtSistemi", "txtHardware", "txtSoftware", "txtNote"};
        for (const QString &name : chain) {
            QLineEdit *field = w.findChild<QLineEdit *>(name);
            QVERIFY2(field && field->hasFocus(), qPrintable(name));
            orbtest::pressKey(field, Qt::Key_Return);
        }
        QVERIFY(w.findChild<QLineEdit *>("txtData")->hasFocus());
        QCOMPARE(w.findChild<QLabel *>("lblData")->text(), QString("Data stipula (GG/MM/AAAA):"));
        QCOMPARE(w.findChild<QLabel *>("lblHardware")->text(), QString("Hardware assistiti:"));
    }

    void searchDoubleClickLoadsTheLaterEqualCard() {
        orbtest::ServicesGuard services;
        Editor editor;
        const QByteArray first = ContractCard({{"Cliente", "Rossi"}, {"Note", "x"}, {"Ore", "10"},
                                               {"Cessato", "No"}, {"File01", "/a.pdf"}});
        const QByteArray second = ContractCard({{"Cliente", "Rossi"}, {"Note", "x"}, {"Ore", "20"},
                                                {"Cessato", "Sì"}, {"Desc02", "manuale"}});
        orbtest::WriteContracts({first, ContractCard({{"Cliente", "Bianchi"}}), second});
        TfrmTrovaContratti w(nullptr);
        // lblMemory holds the tag the double-click uses; the lower-case "contratti" loads the
        // card, while the next test shows that "Contratti" loads nothing.
        w.lblMemory->setText("contratti");
        orbtest::activate(&w);
        w.findChild<QLineEdit *>("txtCliente")->setText("rossi");
        w.btnCercaClick();
        QCOMPARE(w.lstRecords->count(), 2);
        DoubleClickLine(w, 0);
        QVERIFY(!w.isVisible());
        QCOMPARE(editor.text("txtOre"), QString("20"));
        // File01 empty and Desc02 set show that the second card's fields replace the editor's
        // contents rather than mixing with the first card's.
        QCOMPARE(editor.text("lblFile01"), QString());
        QCOMPARE(editor.text("lblDesc02"), QString("manuale"));
        // The loaded card's Cessato "Sì" shows as chkArchivia checked.
        QVERIFY(IsChecked(&editor.w, "chkArchivia"));
        // lblPosizione shows the card's one-based position in the archive.
        QCOMPARE(editor.text("lblPosizione"), QString("3"));
    }

    void searchOtherTagLoadsNothing() {
        orbtest::ServicesGuard services;
        Editor editor;
        orbtest::WriteContracts({ContractCard({{"Cliente", "Rossi"}})});
        TfrmTrovaContratti w(nullptr);
        w.lblMemory->setText("Contratti");
        orbtest::activate(&w);
        w.btnCercaClick();
        DoubleClickLine(w, 0);
        // The window closes even though nothing was loaded, and the editor stays empty.
        QVERIFY(!w.isVisible());
        QCOMPARE(editor.text("txtCliente"), QString());
        QCOMPARE(editor.text("lblPosizione"), QString());
    }

    void expiredList() {
        orbtest::ServicesGuard services;
        services->todayValue = QDate(2015, 1, 5);
        const QByteArray today = ContractCard({{"Cliente", "Oggi"}, {"Scadenza", "05/01/2015"}, {"Cessato", "No"}});
        const QByteArray tomorrow = ContractCard({{"Cliente", "Domani"}, {"Scadenza", "06/01/2015"}, {"Cessato", "No"}});
        const QByteArray badDate = ContractCard({{"Cliente", "Data errata"}, {"Scadenza", "31/02/2014"}, {"Cessato", "No"}});
        const QByteArray noDate = ContractCard({{"Cliente", "Senza data"}, {"Cessato", "No"}});
        const QByteArray lastYear = ContractCard({{"Cliente", "Anno scorso"}, {"Scadenza", "31/12/2014"}, {"Cessato", "No"}});
        const QByteArray ceased = ContractCard({{"Cliente", "Cessato"}, {"Scadenza", "01/01/2000"}, {"Cessato", "Sì"}});
        const QByteArray noFlag = ContractCard({{"Cliente", "Senza flag"}, {"Scadenza", "01/01/2000"}});
        const QByteArray blank = ContractCard({{"Cliente", "SCHEDA VUOTA"}, {"Cessato", "Sì"}});
        // Only running cards due today or earlier belong in the list: tomorrow's is not yet due,
        // the ceased card and the one with no Cessato value are left out, and so are the cards
        // with an impossible or missing expiry.
        orbtest::WriteContracts({tomorrow, today, badDate, noDate, lastYear, ceased, noFlag, blank});

        TfrmScadute w(nullptr);
        orbtest::activate(&w);
        QCOMPARE(w.windowTitle(), QString(" Riepilogo Contratti di Assistenza scaduti in attesa di rinnovo"));
        // A running card without a valid expiry is skipped; those after it are still listed.
        QCOMPARE(w.lstRecords->lines(), Sorted({ContractLine(today, false), ContractLine(lastYear, false)}));
        // Focus starts in the search field.
        QVERIFY(w.txtTrova->hasFocus());
        QVERIFY(services->messages.isEmpty());
    }

    void expiredDoubleClickLoadsIntoTheEditor() {
        orbtest::ServicesGuard services;
        services->todayValue = QDate(2026, 12, 11);
        Editor editor;
        SetChecked(&editor.w, "chkArchivia", true);
        orbtest::WriteContracts({ContractCard({{"Cliente", "Verdi"}, {"Scadenza", "01/01/2026"}, {"Cessato", "No"}}),
                                 ContractCard({{"Cliente", "Rossi"}, {"Scadenza", "10/12/2026"}, {"Cessato", "No"},
                                               {"Ore", "40"}})});
        TfrmScadute w(nullptr);
        orbtest::activate(&w);
        QCOMPARE(w.lstRecords->count(), 2);
        DoubleClickLine(w, 0); // Rossi comes first
        QVERIFY(!w.isVisible());
        QCOMPARE(editor.text("txtCliente"), QString("Rossi"));
        QCOMPARE(editor.text("txtOre"), QString("40"));
        // The checkbox, checked beforehand, is cleared because the loaded card has Cessato "No".
        QVERIFY(!IsChecked(&editor.w, "chkArchivia"));
        // Rossi is the second card in the archive although it is listed first.
        QCOMPARE(editor.text("lblPosizione"), QString("2"));
    }

    void emptyExpiredList() {
        orbtest::ServicesGuard services;
        TfrmScadute w(nullptr);
        orbtest::activate(&w);
        QCOMPARE(w.lstRecords->count(), 0);
        // Search and print on an empty list each show one plain message and do nothing else.
        w.btnTrovaClick();
        w.btnStampaClick();
        QCOMPARE(services->messages.size(), 2);
        QCOMPARE(services->messages[0].kind, MsgKind::Plain);
        QCOMPARE(services->messages[0].text, QString("Ricerca non applicabile: la lista non contiene nessuna voce."));
        QCOMPARE(services->messages[1].text,
                 QString("Operazione di stampa non applicabile: la lista non contiene nessuna voce."));
    }
};

QTEST_MAIN(TestContractLists)
#include "tst_ContractLists.moc"
