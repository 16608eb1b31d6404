/*
 * Tests the customer finder: the fixed-width list line, the window's search criteria and print
 * options, and what a double-click writes back. The caller tag in lblMemory picks a field set;
 * WriteBackEntry objects bind each known tag to the editor window registered under its reference,
 * and an EditorStandIn reports which of its controls moved away from the preset "prima". The
 * "anagrafica" tag instead loads the whole card into the customer editor, driven through
 * ShowTrovaClienti with a modal script that searches, selects and double-clicks. Field set sizes
 * are also checked directly as data.
 */
#include "CustomerCards.h"
#include "common/Text.h"
#include "common/WriteBack.h"
#include "customers/Anagrafica.h"
#include "customers/CustomerListLine.h"
#include "customers/CustomerPick.h"
#include "customers/CustomerWindows.h"
#include "customers/TrovaClienti.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>

using namespace orb;
using orbtest::CustomerCard;

namespace {

// The expected list line of a raw card, formatted by the production code.
QString LineOf(const QByteArray &card) { return CustomerListLine(RecordView(Record(CustomerLayout(), card))); }

// Double-clicks a row's first cell in the viewport and processes events so the pick is applied
// before asserting.
void DoubleClickLine(TfrmTrovaClienti &w, int row) {
    const QRect at = w.lstRecords->visualRect(w.lstRecords->model()->index(row, 0));
    QTest::mouseDClick(w.lstRecords->viewport(), Qt::LeftButton, {}, at.center());
    QApplication::processEvents();
}

// Every control that any field set names, plus some that no set may touch, in a stand-in
// window registered under a long-lived name.
class EditorStandIn : public QWidget {
public:
    // Every control starts as "prima"; the memCodice to memDisco fields are hidden. Registering
    // under the reference lets the write-back reach this window by name, and the destructor
    // unregisters it so no later lookup finds a destroyed window.
    explicit EditorStandIn(const QString &reference) : m_reference(reference) {
        setObjectName(reference);
        FormBuilder b(this);
        const QStringList names{"txtCliente", "txtViaCliente", "txtCapCliente", "txtCittaCliente", "txtProvCliente",
                                "txtCodFiscCliente", "txtIvaCliente", "txtCodice", "txtMarca", "txtOS",
                                "txtProcessore", "txtRAM", "txtDisco", "txtRecapito", "txtEmail", "txtVia", "txtCap",
                                "txtCitta", "txtProv", "txtCodFisc", "txtPartitaIva", "txtCodCliente", "txtTelCasa",
                                "txtNote", "txtNumero", "lblPosizione"};
        for (const QString &n : names)
            b.edit(n, {0, 0, 10, 2}, "prima");
        for (const char *n : {"memCodice", "memMarca", "memOS", "memProcessore", "memRAM", "memDisco"})
            b.hidden(n, "prima");
        m_names = names + QStringList{"memCodice", "memMarca", "memOS", "memProcessore", "memRAM", "memDisco"};
        registerWindow(reference, this);
    }
    ~EditorStandIn() override { unregisterWindow(m_reference); }
    // Lists only controls whose text is no longer "prima"; a control written with an empty string
    // therefore appears with an empty value, as the blank card case expects.
    QHash<QString, QString> changed() {
        QHash<QString, QString> out;
        for (const QString &n : m_names) {
            const QString t = ControlText(this, n);
            if (t != "prima")
                out.insert(n, t);
        }
        return out;
    }
private:
    QString m_reference;
    QStringList m_names;
};

using Changes = QHash<QString, QString>;

// The client name is padded to check trimming, and the 120-character street checks that written
// fields are not cut.
const QByteArray kRossi = CustomerCard({
    {"CodCliente", "CL-1"}, {"Cliente", " Rossi Mario "}, {"Recapito", "Ufficio"}, {"Via", QString(120, 'v')},
    {"Cap", "80100"}, {"Citta", "Napoli"}, {"Prov", "NA"}, {"Zona", "Vomero"}, {"TelCasa", "081"},
    {"TelCel", "333"}, {"Email", "m@r.it"}, {"CodFisc", "RSSMRA80A01F839X"}, {"Carta", "4111"},
    {"PartitaIva", "01234567890"}, {"Iban", "IT60X"}, {"Codice", "PC-7"}, {"Marca", "Dell Vostro"},
    {"OS", "Win 11"}, {"Processore", "i5"}, {"RAM", "16 GB"}, {"Disco", "SSD"}, {"Note", "nota"},
    {"Ricontatta", "Sì"}, {"Pubblicita", "No"}, {"File01", "/a.pdf"},
});

// The 13 writes of the document callers: client, address and tax fields into the *Cliente controls
// and the computer fields into the hidden mem controls.
Changes DocumentChanges() {
    return {{"txtCliente", "Rossi Mario"}, {"txtViaCliente", QString(120, 'v')}, {"txtCapCliente", "80100"},
            {"txtCittaCliente", "Napoli"}, {"txtProvCliente", "NA"}, {"txtCodFiscCliente", "RSSMRA80A01F839X"},
            {"txtIvaCliente", "01234567890"}, {"memCodice", "PC-7"}, {"memMarca", "Dell Vostro"}, {"memOS", "Win 11"},
            {"memProcessore", "i5"}, {"memRAM", "16 GB"}, {"memDisco", "SSD"}};
}

} // namespace

class TestTrovaClienti : public QObject {
    Q_OBJECT

private slots:
    // Columns are code 25, client 35 and contact 20 wide, each followed by two blanks, then "
    // Cod. art. " and the trimmed computer code. In "padded", "CL-1" plus 21 blanks fills 25, and
    // "  Rossi Mario" plus 24 blanks is the separator and 35.
    void listLine_data() {
        QTest::addColumn<QByteArray>("card");
        QTest::addColumn<QString>("line");
        QTest::newRow("padded") << CustomerCard({{"CodCliente", " CL-1 "}, {"Cliente", "Rossi Mario"},
                                                 {"Recapito", "Ufficio"}, {"Codice", " PC-7 "}})
                                << "CL-1" + QString(21, ' ') + "  Rossi Mario" + QString(24, ' ') + "  Ufficio" +
                                       QString(13, ' ') + "  Cod. art. PC-7";
        // Overlong fields are cut to width: 25 + 2 + 35 + 2 + 20 = 84 characters precede the
        // 12-character marker, so the code begins at index 96.
        QTest::newRow("cut") << CustomerCard({{"CodCliente", QString(30, 'c')}, {"Cliente", QString(50, 'n')},
                                              {"Recapito", QString(50, 'r')}})
                             << QString(25, 'c') + "  " + QString(35, 'n') + "  " + QString(20, 'r') + "  Cod. art. ";
        QTest::newRow("blank card") << CustomerCard({{"CodCliente", "SCHEDA VUOTA"}})
                                    << PadCut("SCHEDA VUOTA", 25) + QString(2 + 35 + 2 + 20, ' ') + "  Cod. art. ";
    }
    void listLine() {
        QFETCH(QByteArray, card);
        QFETCH(QString, line);
        const QString built = LineOf(card);
        QCOMPARE(built, line);
        QCOMPARE(built.mid(84, 12), QString("  Cod. art. ")); // the computer code starts at character 97
    }

    // Ten criteria in this order; index 7 is txtMarca, which the whole-card test types into.
    void pickerDesign() {
        orbtest::ServicesGuard services;
        TfrmTrovaClienti w(nullptr);
        orbtest::activate(&w);
        QCOMPARE(w.windowTitle(), QString(" Trova Clienti in archivio"));
        const QStringList criteria{"txtCodCliente", "txtCliente", "txtCitta", "txtZona", "txtCodFisc",
                                   "txtPartitaIva", "txtCodice", "txtMarca", "txtQuestioni", "txtNote"};
        QCOMPARE(w.criteriaCount(), criteria.size());
        for (int i = 0; i < criteria.size(); ++i)
            QCOMPARE(w.criterion(i)->objectName(), criteria[i]);
        QCOMPARE(w.options().printTitle, QString("Rubrica Clienti"));
        QCOMPARE(w.options().printQuestion, QString("Si vuole stampare il presente elenco?"));
        QCOMPARE(w.options().orientation, PageOrientation::PrinterDefault);
    }

    // What a double-click writes, per caller tag: only the fields of its set, trimmed and
    // not cut; the position label of a caller that is not the customer editor is never touched.
    void fieldSetsByTag_data() {
        // The tag column goes into lblMemory, and reference names the editor that should receive
        // the writes. " ricevute " still matches after trimming, while "Fatture" and "magazzino"
        // match no set and change nothing. "lavoro" writes the computer fields into txt controls
        // and adds contact and email.
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QByteArray>("card");
        QTest::addColumn<Changes>("changes");
        QTest::newRow("preventivi") << "preventivi" << "frmPreventivi" << kRossi << DocumentChanges();
        QTest::newRow("fatture") << "fatture" << "frmFatture" << kRossi << DocumentChanges();
        QTest::newRow("ricevute") << " ricevute " << "frmRicevute" << kRossi << DocumentChanges();
        Changes job = DocumentChanges();
        for (const char *m : {"memCodice", "memMarca", "memOS", "memProcessore", "memRAM", "memDisco"})
            job.remove(m);
        job.insert({{"txtCodice", "PC-7"}, {"txtMarca", "Dell Vostro"}, {"txtOS", "Win 11"}, {"txtProcessore", "i5"},
                    {"txtRAM", "16 GB"}, {"txtDisco", "SSD"}, {"txtRecapito", "Ufficio"}, {"txtEmail", "m@r.it"}});
        QTest::newRow("lavoro") << "lavoro" << "frmLavoro" << kRossi << job;
        QTest::newRow("contratti")
            << "contratti" << "frmContratti" << kRossi
            << Changes{{"txtCliente", "Rossi Mario"}, {"txtVia", QString(120, 'v')}, {"txtCap", "80100"},
                       {"txtCitta", "Napoli"}, {"txtProv", "NA"}, {"txtCodFisc", "RSSMRA80A01F839X"},
                       {"txtPartitaIva", "01234567890"}, {"txtRecapito", "Ufficio"}, {"txtEmail", "m@r.it"}};
        QTest::newRow("other case") << "Fatture" << "frmFatture" << kRossi << Changes{};
        QTest::newRow("unknown tag") << "magazzino" << "frmMagazzino" << kRossi << Changes{};
        // A blank card still writes every field of the set, each as an empty string.
        Changes blank = DocumentChanges();
        for (auto it = blank.begin(); it != blank.end(); ++it)
            it.value() = QString();
        QTest::newRow("blank card") << "fatture" << "frmFatture"
                                    << CustomerCard({{"CodCliente", "SCHEDA VUOTA"},
                                                     {"Note", "Scheda disponibile per registrare nuovi dati."},
                                                     {"Ricontatta", "No"}, {"Pubblicita", "No"}})
                                    << blank;
    }
    void fieldSetsByTag() {
        QFETCH(QString, tag);
        QFETCH(QString, reference);
        QFETCH(QByteArray, card);
        QFETCH(Changes, changes);
        orbtest::ServicesGuard services;
        // The targets those editors register in their own files.
        std::vector<std::unique_ptr<WriteBackEntry>> entries;
        // Registers the targets of the five document callers. The entries stay in the vector for
        // the whole test, whichever editor the row uses.
        const std::map<QString, QString> callers{{"preventivi", "frmPreventivi"}, {"fatture", "frmFatture"},
                                                 {"ricevute", "frmRicevute"},     {"lavoro", "frmLavoro"},
                                                 {"contratti", "frmContratti"}};
        for (const auto &[t, ref] : callers)
            entries.push_back(std::make_unique<WriteBackEntry>("frmTrovaClienti", t, CustomerPickTarget(t, ref)));
        // Only the editor registered under this row's reference exists, so any write to another
        // target has nowhere to land.
        EditorStandIn editor(reference);
        // "ALTRO" sorts before both "CL-1" and "SCHEDA VUOTA", so the card under test is always
        // row 1.
        orbtest::WriteCustomers({CustomerCard({{"CodCliente", "ALTRO"}}), card});

        TfrmTrovaClienti w(nullptr);
        // The tag is set before activation, as a caller would do before showing the finder.
        w.lblMemory->setText(tag);
        orbtest::activate(&w);
        w.btnCercaClick(); // no criterion: every card, blank ones too
        QCOMPARE(w.lstRecords->count(), 2);
        DoubleClickLine(w, 1);
        QVERIFY(!w.isVisible());
        QCOMPARE(editor.changed(), changes);
        // A pick that writes nothing, for an unknown tag or the wrong case, must also stay silent.
        QVERIFY(services->messages.isEmpty());
    }

    void fieldSetsAsData() {
        // "anagrafica" has no field set, and tags are matched with case. The sizes equal the
        // expected changes: 13 document fields, 15 for lavoro (13 minus 6 mem fields plus 8) and 9
        // for contratti.
        QVERIFY(CustomerFieldSet("anagrafica").isEmpty());
        QVERIFY(CustomerFieldSet("Lavoro").isEmpty());
        QCOMPARE(CustomerFieldSet("lavoro").size(), 15);
        QCOMPARE(CustomerFieldSet("contratti").size(), 9);
        QCOMPARE(CustomerFieldSet("ricevute").size(), 13);
        // No editor: nothing happens.
        ApplyCustomerFieldSet("lavoro", RecordView(Record(CustomerLayout(), kRossi)), nullptr);
    }

    // "anagrafica": the whole card and its number into the customer editor; of equal lines
    // the later card wins.
    void customerEditorGetsTheWholeCard() {
        orbtest::ServicesGuard services;
        orbtest::CustomerEditorStandIn editor;
        // Presetting the advertising box shows the load sets it from the card rather than leaving
        // it unchanged.
        SetChecked(&editor, "chkPubblicita", true);
        const QByteArray twin = CustomerCard({{"CodCliente", "CL-1"}, {"Cliente", "Rossi Mario"},
                                              {"Recapito", "Ufficio"}, {"Codice", "PC-7"}, {"Note", "seconda"},
                                              {"Ricontatta", "Si"}, {"Pubblicita", "Sì"}});
        // The twin produces the same line as kRossi once fields are trimmed, and "dell" matches
        // both but not card B, so the list shows one line and the double-click loads the later
        // card.
        orbtest::WriteCustomers({kRossi, CustomerCard({{"CodCliente", "B"}}), twin});
        QString tagSeen;
        // Runs when the finder is shown modally, so the search and double-click happen inside
        // ShowTrovaClienti before it returns.
        services->modalScripts["TfrmTrovaClienti"] = [&](QDialog *d) {
            auto *w = static_cast<TfrmTrovaClienti *>(d);
            tagSeen = w->lblMemory->text();
            w->criterion(7)->setText("dell"); // brand and model are one field
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            QCOMPARE(w->lstRecords->count(), 1);
            QCOMPARE(w->lblTrovate->text(), QString("Il presente elenco contiene 1 schede."));
            w->lstRecords->selectRow(0);
            w->lstRecordsDblClick();
        };
        // Passes the editor as caller and "anagrafica" as the tag the finder shows in lblMemory.
        ShowTrovaClienti(&editor, "anagrafica");
        QCOMPARE(tagSeen, QString("anagrafica"));
        QCOMPARE(editor.text("txtNote"), QString("seconda"));
        // kRossi's long street is gone because the twin has none.
        QCOMPARE(editor.text("txtVia"), QString()); // every field of the later card
        QCOMPARE(editor.text("lblFile01"), QString());
        QCOMPARE(editor.text("lblPosizione"), QString("3"));
        QVERIFY(editor.checked("chkRicontatta")); // "Si" leaves the box as the first card set it
        // The twin's "Sì" sets the box, which was checked already.
        QVERIFY(editor.checked("chkPubblicita"));
    }
};

QTEST_MAIN(TestTrovaClienti)
#include "tst_TrovaClienti.moc"
