/*
 * Drives the contract editor TfrmContratti through orbtest::EditorHarness over an archive of
 * fixed-size records. It checks the byte layout of a record, the typing rules of the controls, the
 * order of the save checks, the hour arithmetic, and the navigation, delete, duplicate, write-back
 * and settings flows. The test keeps its own table of slots, separate from ContractLayout, so a
 * layout change shows up as a mismatch instead of passing on both sides. Through the harness, e.s
 * records messages, questions, shell opens and modal windows and takes queued answers. stored(n)
 * is compared against the n-th card written, the same number lblPosizione shows.
 */
#include "EditorHarness.h"
#include "TestSupport.h"
#include "common/Controls.h"
#include "common/Messages.h"
#include "common/Registry.h"
#include "common/SettingsFile.h"
#include "common/WriteBack.h"
#include "contracts/ContractRecord.h"
#include "contracts/Contratti.h"
#include "contracts/ContrattiHelp.h"
#include "customers/CustomerRecord.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace orb;

namespace {

// The record as the archive holds it: field, capacity, offset of the length byte.
using Slot = orbtest::RecordSlot;
// Each slot is one length byte followed by capacity bytes, so the next offset is offset + capacity
// + 1. Data at 0 with 20 bytes puts Luogo at 21, and Desc03 at 3702 with 250 bytes ends at 3953,
// the record size.
const Slot kSlots[] = {
    {"Data", 20, 0},          {"Luogo", 50, 21},        {"Scadenza", 20, 72},      {"Ditta", 250, 93},
    {"Cliente", 50, 344},     {"CodFisc", 16, 395},     {"PartitaIva", 11, 412},   {"Citta", 50, 424},
    {"Prov", 2, 475},         {"Cap", 12, 478},         {"Via", 120, 491},         {"Recapito", 50, 612},
    {"Email", 50, 663},       {"Hardware", 250, 714},   {"Software", 250, 965},    {"Sistemi", 250, 1216},
    {"Antivirus", 250, 1467}, {"Ore", 11, 1718},        {"Lavorate", 11, 1730},    {"Rimanenti", 11, 1742},
    {"Corrispettivo", 15, 1754}, {"Pagamento", 250, 1770}, {"Foro", 50, 2021},     {"Note", 250, 2072},
    {"Titolare", 120, 2323},  {"Cessato", 2, 2444},     {"File01", 250, 2447},     {"File02", 250, 2698},
    {"File03", 250, 2949},    {"Desc01", 250, 3200},    {"Desc02", 250, 3451},     {"Desc03", 250, 3702},
};
// Must equal the end of the last slot; layoutMatchesTheArchive compares it with
// ContractLayout().size().
constexpr int kSize = 3953;

// Builds the expected bytes from this file's own table through RecordBytes, not from
// ContractLayout, so comparing a saved record with it also checks the production layout.
QByteArray expectedRecord(const QHash<QString, QString> &values) {
    return orbtest::RecordBytes(kSlots, kSize, values);
}

// The naming rule that layoutMatchesTheArchive expects: Cessato maps to the check box, the File
// and Desc fields to labels, and every other field to a txt control.
QString controlOf(const QString &field) {
    if (field == "Cessato")
        return "chkArchivia";
    if (field.startsWith("File") || field.startsWith("Desc"))
        return "lbl" + field;
    return "txt" + field;
}

// Builds a card through the production Record over ContractLayout, setting only the given fields;
// it is used to seed archives.
QByteArray card(const QHash<QString, QString> &values) {
    Record r(ContractLayout());
    for (auto it = values.begin(); it != values.end(); ++it)
        r.setText(it.key(), it.value());
    return r.bytes();
}

struct Env : orbtest::EditorHarness<TfrmContratti> {
    Env() : EditorHarness("Contratti_Assistenza.pro", kSize) {}
    // Replaces the whole archive with the cards laid end to end, so their positions follow the
    // list order.
    void writeCards(const QList<QByteArray> &cards) {
        QByteArray all;
        for (const QByteArray &c : cards)
            all += c;
        orbtest::writeFile(archive, all);
    }
    // A card that passes every save check.
    void fillValid() {
        set("txtLuogo", "Cesena");
        set("txtCliente", "Rossi Mario");
        set("txtDitta", "Tecno Service");
        set("txtData", "01/02/2025");
        set("txtScadenza", "31/01/2026");
    }
};

} // namespace

using orbtest::hasFocus;
using orbtest::typeText;

class TestContratti : public QObject {
    Q_OBJECT
private slots:
    // Walks the layout field by field, so the first wrong name, offset, capacity or control is
    // reported with its index. ContractField::Count must agree with the field count as well.
    void layoutMatchesTheArchive() {
        const RecordLayout &l = ContractLayout();
        QCOMPARE(l.size(), kSize);
        QCOMPARE(l.fieldCount(), int(std::size(kSlots)));
        QCOMPARE(int(ContractField::Count), l.fieldCount());
        for (int i = 0; i < l.fieldCount(); ++i) {
            QCOMPARE(l.field(i).name, QString(kSlots[i].field));
            QCOMPARE(l.offset(i), kSlots[i].offset);
            QCOMPARE(l.field(i).capacity, kSlots[i].capacity);
            QCOMPARE(l.field(i).control, controlOf(kSlots[i].field));
        }
    }

    void typedCardIsStoredByteForByte() {
        Env e;
        QCOMPARE(e.text("txtData"), QString("11/12/2026")); // today, on a new card
        // A new card puts the focus on txtScadenza.
        QVERIFY(hasFocus(e.c("txtScadenza")));
        // Typed along the Return chain from the signing date to the data controller.
        const QString antivirus = QString(48, 'a') + "bcde"; // 52 typed, 50 kept
        // There are twenty-five texts, one for each layout field from Data to Titolare in layout
        // order, since the loop further down maps typed[i] to field i. Return follows that order,
        // so the chain skips both the check box and btnCalcola.
        const QStringList typed{
            "01/02/2025", "Forlì", "31/01/2026", "Tecno Service S.r.l.", "Rossi Mario", "rssmra80a01d704x",
            "01234567890x1", "Cesena", "fc ", "47521", "Corso Garibaldi 5", "0547 123456", "mario.rossi@example.it ",
            "2 PC desktop", "Gestionale", "Windows 11 Pro", antivirus, "40", "45", "7", "1250", "Bonifico",
            "Forlì", "Note {prova}", "Rossi Mario",
        };
        orbtest::focusTo(e.c("txtData"));
        for (const QString &t : typed) {
            QWidget *field = QApplication::focusWidget();
            QVERIFY(field);
            typeText(field, t);
            orbtest::pressKey(field, Qt::Key_Return);
        }
        QVERIFY(hasFocus(e.c("txtData"))); // round again from the data controller
        orbtest::clickWidget(e.c("chkArchivia"));
        e.set("lblFile01", "/srv/contratti/rossi firmato.pdf");
        e.set("lblDesc01", "Contratto firmato");
        e.click("cmdSalva");

        QHash<QString, QString> v;
        const RecordLayout &l = ContractLayout();
        for (int i = 0; i < typed.size(); ++i)
            v[l.field(i).name] = typed[i];
        // Each override records what the form made of a typed value: the tax code and the province
        // are upper-cased, the province and the e-mail are trimmed, the antivirus is cut to 50
        // characters, and the fee gets two decimals.
        v["CodFisc"] = "RSSMRA80A01D704X";
        v["PartitaIva"] = "01234567890"; // the letter never got in, the 12th digit was cut
        v["Prov"] = "FC";
        v["Email"] = "mario.rossi@example.it";
        v["Antivirus"] = QString(48, 'a') + "bc";
        // The typed 7 is discarded, because 40 bought minus 45 worked gives −5.
        v["Rimanenti"] = "-5"; // recomputed by the save
        v["Corrispettivo"] = "1250,00";
        v["Cessato"] = "Sì";
        v["File01"] = "/srv/contratti/rossi firmato.pdf";
        v["Desc01"] = "Contratto firmato";
        const QByteArray expected = expectedRecord(v);
        // Pins the Cessato slot at offset 2444: its length byte and the text of the checked box.
        QCOMPARE(QByteArray(expected.mid(2444, 3)), QByteArray("\x02\x53\xEC"));
        const QByteArray got = orbtest::readFile(e.archive);
        // Comparing slot by slot first means a failure names the field; the whole-record
        // comparison after it checks the full length.
        for (const Slot &s : kSlots)
            QCOMPARE(QByteArray(got.mid(s.offset, s.capacity + 1)), QByteArray(expected.mid(s.offset, s.capacity + 1)));
        QCOMPARE(got, expected);
        // The first save into an empty archive appends at position 1 and reports CardInserted.
        QCOMPARE(e.text("lblPosizione"), QString("1"));
        QCOMPARE(e.text("txtRimanenti"), QString("-5"));
        QCOMPARE(e.s->lastKind(), MsgKind::Information);
        QCOMPARE(e.s->lastMessage(), msg::CardInserted);

        // Unchecked and saved again: the same record, rewritten in place.
        orbtest::clickWidget(e.c("chkArchivia"));
        e.click("cmdSalva");
        QCOMPARE(e.count(), 1);
        // There is still one record, because the shown position makes the second save rewrite it.
        // The Cessato slot now holds the unchecked text, with the same length byte.
        QCOMPARE(QByteArray(e.stored(1).mid(2444, 3)), QByteArray("\x02\x4E\x6F"));
        QCOMPARE(e.s->lastMessage(), msg::ChangesSaved);
    }

    void handWrittenRecordFillsEveryControl() {
        Env e;
        // The fixture is a record written outside the editor; cmdPrimo loads it.
        QVERIFY(QFile::copy(orbtest::fixture("contract-one.pro"), e.archive));
        const QHash<QString, QString> shown{
            {"txtData", "01/02/2025"}, {"txtLuogo", "Forlì"}, {"txtScadenza", "31/01/2026"},
            {"txtDitta", "Tecno Service S.r.l. - Via Emilia 10"}, {"txtCliente", "Rossi Mario"},
            {"txtCodFisc", "RSSMRA80A01D704X"}, {"txtPartitaIva", "01234567890"}, {"txtCitta", "Cesena"},
            {"txtProv", "FC"}, {"txtCap", "47521"}, {"txtVia", "Corso Garibaldi 5"}, {"txtRecapito", "0547 123456"},
            {"txtEmail", "mario.rossi@example.it"}, {"txtHardware", "2 PC desktop, stampante laser"},
            {"txtSoftware", "Gestionale contabile"}, {"txtSistemi", "Windows 11 Pro"}, {"txtAntivirus", "Defender"},
            {"txtOre", "40"}, {"txtLavorate", "45"}, {"txtRimanenti", "-5"}, {"txtCorrispettivo", "1250,00"},
            {"txtPagamento", "Bonifico anticipato"}, {"txtForo", "Forlì"}, {"txtNote", "Rinnovo già concordato"},
            {"txtTitolare", "Rossi Mario"}, {"lblFile01", "/srv/contratti/rossi firmato.pdf"}, {"lblFile02", ""},
            {"lblFile03", "/srv/contratti/documento.jpg"}, {"lblDesc01", "Contratto firmato"}, {"lblDesc02", ""},
            {"lblDesc03", "Documento d'identità"},
        };
        e.click("cmdPrimo");
        for (auto it = shown.begin(); it != shown.end(); ++it)
            QCOMPARE(e.text(it.key()), it.value());
        // 31 text controls plus the check box make the 32 layout fields, so every field has been
        // compared.
        QCOMPARE(shown.size() + 1, ContractLayout().fieldCount());
        QVERIFY(e.c<QCheckBox>("chkArchivia")->isChecked());
        QCOMPARE(e.text("lblPosizione"), QString("1"));
        QVERIFY(e.s->messages.isEmpty());
    }

    void hours_data() {
        // Columns: the three texts as given, the texts as returned, and the ContractField index of
        // the field that does not read as a number.
        QTest::addColumn<QString>("ore");
        QTest::addColumn<QString>("lavorate");
        QTest::addColumn<QString>("rimanenti");
        QTest::addColumn<QStringList>("result");
        QTest::addColumn<int>("unreadable"); // -1: none
        QTest::newRow("more worked than bought") << "40" << "45" << "" << QStringList{"40", "45", "-5"} << -1;
        QTest::newRow("blanks are zero") << "" << "  " << "" << QStringList{"0", "0", "0"} << -1;
        // When both inputs read as numbers, the remaining hours are recomputed, so 20 − 0 = 20
        // replaces the typed 3.
        QTest::newRow("none worked") << "20" << "0" << "3" << QStringList{"20", "0", "20"} << -1;
        QTest::newRow("typed remaining replaced") << "10" << "4" << "99" << QStringList{"10", "4", "6"} << -1;
        // When a field does not read as a number, the texts come back unchanged except that an
        // empty remaining becomes 0, and unreadable names that field.
        QTest::newRow("bought unreadable") << "dieci" << "4" << "1" << QStringList{"dieci", "4", "1"}
                                           << int(ContractField::Ore);
        QTest::newRow("worked unreadable") << "10" << "4 ore" << "" << QStringList{"10", "4 ore", "0"}
                                           << int(ContractField::Lavorate);
    }
    void hours() {
        QFETCH(QString, ore);
        QFETCH(QString, lavorate);
        QFETCH(QString, rimanenti);
        QFETCH(QStringList, result);
        QFETCH(int, unreadable);
        const ContractHours h = ComputeContractHours(ore, lavorate, rimanenti);
        QCOMPARE((QStringList{h.ore, h.lavorate, h.rimanenti}), result);
        QCOMPARE(h.unreadable.value_or(-1), unreadable);
    }

    // The button starts the bank from zero on a text that is no number; a save refuses it
    // instead of storing zero hours.
    void unreadableHours() {
        Env e;
        e.fillValid();
        e.set("txtOre", "40");
        e.set("txtLavorate", "quaranta"); // pasted
        // The button resets the bank without a message: all three fields become 0, even though
        // only the worked hours were unreadable.
        e.click("btnCalcola");
        QCOMPARE(e.text("txtOre"), QString("0"));
        QCOMPARE(e.text("txtLavorate"), QString("0"));
        QCOMPARE(e.text("txtRimanenti"), QString("0"));
        QVERIFY(e.s->messages.isEmpty());

        e.set("txtOre", "40");
        e.set("txtLavorate", "quaranta");
        // At save time the same texts are refused: one warning, focus on the unreadable field,
        // both texts kept, nothing written and no position shown.
        e.click("cmdSalva");
        QCOMPARE(e.s->messages.size(), 1);
        QCOMPARE(e.s->lastKind(), MsgKind::Warning);
        QCOMPARE(e.s->lastMessage(), msg::ContractHoursUnreadable);
        QVERIFY(hasFocus(e.c("txtLavorate")));
        QCOMPARE(e.text("txtLavorate"), QString("quaranta"));
        QCOMPARE(e.text("txtOre"), QString("40"));
        QVERIFY(!QFile::exists(e.archive) || e.count() == 0);
        QCOMPARE(e.text("lblPosizione"), QString());
    }

    // An hour bank or a fee longer than its record field is cut only where it keeps its
    // value; otherwise the save refuses, naming the field, and writes nothing.
    void numbersCutToTheirFields_data() {
        QTest::addColumn<QString>("ore");
        QTest::addColumn<QString>("lavorate");
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored"); // what the field keeps; "" when the save is refused
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("capacity");
        QTest::newRow("fits") << "40" << "45" << "1250,00" << "Rimanenti" << "-5" << "" << "";
        // Ore holds 11 characters. The 16 of 40,0000000000000 are cut to 40,00000000, since only
        // decimal zeros go and the value stays the same.
        QTest::newRow("pasted hours, decimal zeros cut")
            << "40,0000000000000" << "10" << "" << "Ore" << "40,00000000" << "" << "";
        // Corrispettivo holds 15 characters, so the 17 here lose ,00 and keep the 14-digit integer
        // part.
        QTest::newRow("fee cut to its integer part")
            << "1" << "0" << "12345678901234,00" << "Corrispettivo" << "12345678901234" << "" << "";
        // 0 − 99999999999 gives −99999999999, twelve characters against the 11 of Rimanenti. No
        // cut keeps that value, so the save is refused.
        QTest::newRow("long integer part") << "0" << "99999999999" << "" << "Rimanenti" << "" << "Ore rimanenti"
                                           << "gli 11";
        QTest::newRow("exponent form") << "0,999999" << "1" << "" << "Rimanenti" << "" << "Ore rimanenti" << "gli 11";
        // 1234567890123,45 is 16 characters, and cutting the decimals would change the value, so
        // the fee is refused.
        QTest::newRow("fee with a significant decimal")
            << "1" << "0" << "1234567890123,45" << "Corrispettivo" << "" << "Corrispettivo pattuito" << "i 15";
    }
    void numbersCutToTheirFields() {
        QFETCH(QString, ore);
        QFETCH(QString, lavorate);
        QFETCH(QString, fee);
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QFETCH(QString, heading);
        QFETCH(QString, capacity);
        Env e;
        e.fillValid();
        e.set("txtOre", ore); // pasted, not yet left
        e.set("txtLavorate", lavorate);
        e.set("txtCorrispettivo", fee);
        e.click("cmdSalva");
        QCOMPARE(e.s->messages.size(), 1);
        // An empty stored column marks a refused save. The warning names the field's heading and
        // capacity, the focus goes to that field, and the archive stays empty.
        if (stored.isEmpty()) {
            QCOMPARE(e.s->lastKind(), MsgKind::Warning);
            QCOMPARE(e.s->lastMessage(), "Attenzione: il valore del campo \"" + heading + "\" supera " + capacity +
                                             " caratteri che l'archivio può contenere.\n\r\n\rPer poter salvare la "
                                             "scheda è necessario correggere i valori indicati.");
            QVERIFY(hasFocus(e.c("txt" + field)));
            QVERIFY(!QFile::exists(e.archive) || e.count() == 0);
            QCOMPARE(e.text("lblPosizione"), QString());
            return;
        }
        QCOMPARE(e.s->lastMessage(), msg::CardInserted);
        // The record and the control both show the cut text, so the form is updated to what was
        // stored.
        QCOMPARE(Record(ContractLayout(), e.stored(1)).text(field), stored);
        QCOMPARE(e.text("txt" + field), stored);
    }

    void saveChecksInOrder_data() {
        QTest::addColumn<QStringList>("changes"); // "control=value"
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString needs = "Attenzione: per salvare la scheda è necessario indicare ";
        const QString badDate = "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
                                "necessario indicare una data valida nel formato gg/mm/anno.";
        // Each row breaks the field it reports and sometimes fields checked later. Only the first
        // in check order is reported: place, customer, company, signing date, then expiry date,
        // with an empty date caught before an invalid one. For example, the company row also has
        // 32/01/2025, yet the company is reported.
        QTest::newRow("place first") << QStringList{"txtLuogo= ", "txtCliente=", "txtData="}
                                     << needs + "il luogo della stipula del contratto." << "txtLuogo";
        QTest::newRow("customer") << QStringList{"txtCliente=", "txtDitta="}
                                  << needs + "il nome o la ragione sociale del Cliente." << "txtCliente";
        QTest::newRow("company") << QStringList{"txtDitta=", "txtData=32/01/2025"}
                                 << needs + "i dati della Ditta proponente." << "txtDitta";
        QTest::newRow("signing date") << QStringList{"txtData=  ", "txtScadenza="}
                                      << needs + "la data della stipula del contratto." << "txtData";
        // 31/02/2014 has the right format but names no real day, so it is refused as not a date.
        QTest::newRow("signing date not a date") << QStringList{"txtData=31/02/2014", "txtScadenza="} << badDate
                                                 << "txtData";
        QTest::newRow("expiry date") << QStringList{"txtScadenza="} << needs + "la data di scadenza del contratto."
                                     << "txtScadenza";
        QTest::newRow("expiry not a date") << QStringList{"txtScadenza=domani"} << badDate << "txtScadenza";
    }
    void saveChecksInOrder() {
        QFETCH(QStringList, changes);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Env e;
        e.fillValid();
        e.set("txtOre", "40");
        e.set("txtLavorate", "45");
        for (const QString &c : changes)
            e.set(c.section('=', 0, 0), c.section('=', 1));
        // Focus is moved away first, so that hasFocus proves the failing check moved it.
        orbtest::focusTo(e.c("txtNote"));
        e.click("cmdSalva");
        QCOMPARE(e.s->messages.size(), 1);
        QCOMPARE(e.s->lastKind(), MsgKind::Warning);
        QCOMPARE(e.s->lastMessage(), message);
        QVERIFY(hasFocus(e.c(focus)));
        QCOMPARE(e.text("txtRimanenti"), QString("-5")); // the hours come first
        QVERIFY(!QFile::exists(e.archive) || e.count() == 0);
    }

    void dateOrder_data() {
        QTest::addColumn<QString>("signing");
        QTest::addColumn<QString>("expiry");
        QTest::addColumn<bool>("saved");
        QTest::newRow("equal dates") << "15/03/2025" << "15/03/2025" << true;
        // Blanks around the dates are trimmed both for the comparison and in the message. Equal
        // dates are accepted; an expiry one day before the signing is refused.
        QTest::newRow("one day before") << " 15/03/2025" << "14/03/2025 " << false;
        // As texts, "31/12/2014" would sort after "05/01/2015"; as dates it is earlier, so the
        // save goes through.
        QTest::newRow("dates, not texts") << "31/12/2014" << "05/01/2015" << true;
        QTest::newRow("later year") << "05/01/2015" << "31/12/2014" << false;
    }
    void dateOrder() {
        QFETCH(QString, signing);
        QFETCH(QString, expiry);
        QFETCH(bool, saved);
        Env e;
        e.fillValid();
        e.set("txtData", signing);
        e.set("txtScadenza", expiry);
        orbtest::focusTo(e.c("txtNote"));
        e.click("cmdSalva");
        QCOMPARE(e.s->messages.size(), 1);
        if (saved) {
            QCOMPARE(e.s->lastMessage(), msg::CardInserted);
            QCOMPARE(e.count(), 1);
            return;
        }
        // A date order failure is a Plain message and, unlike the field checks, leaves the focus
        // where it was.
        QCOMPARE(e.s->lastKind(), MsgKind::Plain);
        QCOMPARE(e.s->lastMessage(),
                 "Attenzione: la data di scadenza del contratto (" + expiry.trimmed() +
                     ") non può essere anteriore a quella della stipula (" + signing.trimmed() +
                     ").\n\r\n\rPer poter salvare il Contratto di Assistenza è necessario indicare un intervallo di "
                     "tempo valido.");
        QVERIFY(hasFocus(e.c("txtNote")));
        QVERIFY(!QFile::exists(e.archive) || e.count() == 0);
    }

    void newCardAppendsShownCardRewrites() {
        Env e;
        QList<QByteArray> seven;
        for (int i = 1; i <= 7; ++i)
            seven.append(card({{"Cliente", QString("Cliente %1").arg(i)}, {"Cessato", "No"}}));
        e.writeCards(seven);
        e.fillValid();
        e.click("cmdSalva");
        // A card saved while no position is shown is appended after the seven, at position 8.
        QCOMPARE(e.text("lblPosizione"), QString("8"));
        QCOMPARE(e.count(), 8);

        // Setting the position label by hand is enough to make the next save rewrite card 3 in
        // place.
        e.set("lblPosizione", "3");
        e.set("txtCliente", "Bianchi");
        e.click("cmdSalva");
        QCOMPARE(e.count(), 8);
        QCOMPARE(Record(ContractLayout(), e.stored(3)).text("Cliente"), QString("Bianchi"));
        QCOMPARE(e.text("lblPosizione"), QString("3"));
        QCOMPARE(e.s->lastMessage(), msg::ChangesSaved);
    }

    void duplicateAsRenewal() {
        Env e;
        QVERIFY(QFile::copy(orbtest::fixture("contract-one.pro"), e.archive));
        // The fresh editor shows a new card, so duplicating is refused with a warning even though
        // the archive holds a record.
        e.click("cmdDuplica");
        QCOMPARE(e.s->lastKind(), MsgKind::Warning);
        QCOMPARE(e.s->lastMessage(), msg::DuplicateNeedsSaved);

        e.click("cmdPrimo");
        e.s->clearRecords();
        // Duplicating the stored card makes a renewal. The dates, the position and the attachments
        // are cleared, the worked hours go to 0 and the remaining hours to the 40 bought, while
        // the customer, the fee and the ceased box are kept.
        e.click("cmdDuplica");
        QCOMPARE(e.s->lastKind(), MsgKind::Information);
        QCOMPARE(e.s->lastMessage(), msg::DuplicateReady);
        QVERIFY(e.c<QCheckBox>("chkArchivia")->isChecked()); // the renewal keeps the box
        for (const char *empty : {"txtData", "txtScadenza", "lblPosizione", "lblFile01", "lblFile03", "lblDesc01",
                                  "lblDesc03"})
            QCOMPARE(e.text(empty), QString());
        QCOMPARE(e.text("txtLavorate"), QString("0"));
        QCOMPARE(e.text("txtRimanenti"), QString("40"));
        QCOMPARE(e.text("txtCliente"), QString("Rossi Mario"));
        QCOMPARE(e.text("txtCorrispettivo"), QString("1250,00"));
        QVERIFY(hasFocus(e.c("txtData")));

        e.set("txtData", "01/02/2026");
        e.set("txtScadenza", "31/01/2027");
        // With no position shown, the renewal is appended as card 2.
        e.click("cmdSalva");
        QCOMPARE(e.count(), 2);
        QCOMPARE(e.text("lblPosizione"), QString("2"));
        QCOMPARE(Record(ContractLayout(), e.stored(2)).text("Cessato"), QString("Sì"));
    }

    void deleteLeavesABlankCard() {
        Env e;
        QList<QByteArray> five;
        for (int i = 1; i <= 5; ++i)
            five.append(card({{"Cliente", QString("Cliente %1").arg(i)}, {"Luogo", "Cesena"}, {"Cessato", "No"},
                              {"File01", "/srv/a.pdf"}}));
        e.writeCards(five);

        e.click("cmdCancella"); // a new card: warned, not asked
        QCOMPARE(e.s->lastKind(), MsgKind::Warning);
        QCOMPARE(e.s->lastMessage(), QString("Attenzione: la cancellazione di una scheda può avvenire soltanto dopo "
                                             "che questa è stata inserita in archivio."));
        QVERIFY(e.s->questions.isEmpty());

        e.click("cmdUltimo");
        e.click("cmdIndietro");
        e.click("cmdIndietro");
        QCOMPARE(e.text("lblPosizione"), QString("3"));
        e.s->clearRecords();
        // The answer false declines the question, so card 3 stays byte for byte the same and is
        // still shown.
        e.s->answers.push(false);
        e.click("cmdCancella");
        QCOMPARE(e.s->questions.size(), 1);
        QCOMPARE(e.stored(3), five[2]);
        QCOMPARE(e.text("txtCliente"), QString("Cliente 3"));

        // The second attempt overwrites card 3 in place with a blank record: the count stays 5 and
        // card 4 is untouched.
        e.click("cmdCancella");
        QCOMPARE(e.count(), 5);
        // The blank record holds SCHEDA VUOTA as customer, zero hours, a 0,00 fee, a note and the
        // ceased box checked. Every other field, attachments included, is empty.
        const QByteArray blank = expectedRecord({{"Cliente", "SCHEDA VUOTA"}, {"Ore", "0"}, {"Lavorate", "0"},
                                                 {"Rimanenti", "0"}, {"Corrispettivo", "0,00"},
                                                 {"Note", "Scheda disponibile per registrare nuovi dati."},
                                                 {"Cessato", "Sì"}});
        QCOMPARE(e.stored(3), blank);
        QCOMPARE(e.stored(4), five[3]);
        QCOMPARE(e.text("txtCliente"), QString("SCHEDA VUOTA"));
        QCOMPARE(e.text("txtLuogo"), QString());
        QCOMPARE(e.text("lblFile01"), QString());
        QCOMPARE(e.text("txtCorrispettivo"), QString("0,00"));
        QVERIFY(e.c<QCheckBox>("chkArchivia")->isChecked());
        QCOMPARE(e.text("lblPosizione"), QString("3"));
        QCOMPARE(e.s->lastKind(), MsgKind::Information);
        QCOMPARE(e.s->lastMessage(), QString("La cancellazione dei campi di testo è stata completata con "
                                             "successo.\r\n\r\nSarà possibile in qualsiasi momento utilizzare questa "
                                             "scheda vuota per inserire nuovi dati."));
        QVERIFY(hasFocus(e.c("txtData")));
    }

    void navigation() {
        Env e;
        // On an empty archive, each navigation button gives the same EmptyArchive information.
        for (const char *cmd : {"cmdPrimo", "cmdUltimo", "cmdAvanti", "cmdIndietro"}) {
            e.s->clearRecords();
            e.click(cmd);
            QCOMPARE(e.s->lastKind(), MsgKind::Information);
            QCOMPARE(e.s->lastMessage(), msg::EmptyArchive);
        }
        e.writeCards({card({{"Cliente", "Uno"}}), card({{"Cliente", "Due"}})});
        e.s->clearRecords();
        e.click("cmdAvanti"); // a new card: the first
        QCOMPARE(e.text("txtCliente"), QString("Uno"));
        e.click("cmdIndietro"); // at the first: nothing
        QCOMPARE(e.text("lblPosizione"), QString("1"));
        e.click("cmdUltimo");
        e.click("cmdAvanti"); // at the last: nothing
        QCOMPARE(e.text("txtCliente"), QString("Due"));
        QCOMPARE(e.text("lblPosizione"), QString("2"));
        e.click("cmdNuovo");
        e.click("cmdIndietro"); // a new card: the first too
        QCOMPARE(e.text("lblPosizione"), QString("1"));
        QVERIFY(e.s->messages.isEmpty());

        // Replacing the archive file with a folder makes access fail. Navigation reports an Error
        // and a save reports a Warning, both with AccessFailure, and the shown position is kept.
        QFile::remove(e.archive);
        QVERIFY(QDir().mkpath(e.archive));
        e.click("cmdUltimo");
        QCOMPARE(e.s->lastKind(), MsgKind::Error);
        QCOMPARE(e.s->lastMessage(), msg::AccessFailure);
        QCOMPARE(e.text("lblPosizione"), QString("1"));
        e.fillValid();
        e.click("cmdSalva");
        QCOMPARE(e.s->lastKind(), MsgKind::Warning);
        QCOMPARE(e.s->lastMessage(), msg::AccessFailure);
    }

    void newCardKeepsCompanyAndPlace() {
        Env e;
        e.writeCards({card({{"Cliente", "Uno"}, {"Ditta", "Altra ditta"}, {"Luogo", "Rimini"}, {"Cessato", "Sì"}})});
        // The typed company is replaced by card 1's company when that card is shown. cmdNuovo then
        // keeps the shown card's company and place and resets the rest.
        e.set("txtDitta", "Tecno Service");
        e.click("cmdPrimo");
        e.click("cmdNuovo");
        QCOMPARE(e.text("txtDitta"), QString("Altra ditta"));
        QCOMPARE(e.text("txtLuogo"), QString("Rimini"));
        QCOMPARE(e.text("txtData"), QString("11/12/2026"));
        QCOMPARE(e.text("txtCliente"), QString());
        QCOMPARE(e.text("txtOre"), QString("0"));
        QCOMPARE(e.text("txtCorrispettivo"), QString("0,00"));
        // The new card's box is unchecked, although the shown card had it checked.
        QVERIFY(!e.c<QCheckBox>("chkArchivia")->isChecked());
        QCOMPARE(e.text("lblPosizione"), QString());
        QVERIFY(hasFocus(e.c("txtScadenza")));
    }

    void settingsReadOnShowWrittenOnClose() {
        Env e;
        // Closing hides the editor and shows the launcher again.
        e.click("cmdEsci");
        QVERIFY(!e.w.isVisible());
        QVERIFY(e.launcher.isVisible());
        SettingsWrite("Contratti Assistenza", "Nome Ditta", "Tecno Service");
        SettingsWrite("Contratti Assistenza", "Luogo Stipula", "Cesena");
        // HandOver followed by activation makes the editor read the two settings again as it is
        // shown.
        HandOver(&e.launcher, &e.w);
        QApplication::setActiveWindow(&e.w);
        QApplication::processEvents();
        QCOMPARE(e.text("txtDitta"), QString("Tecno Service"));
        QCOMPARE(e.text("txtLuogo"), QString("Cesena"));

        // On close, the company is written trimmed and the empty place is written as empty.
        e.set("txtDitta", "  Nuova Ditta  ");
        e.set("txtLuogo", "");
        e.click("cmdEsci");
        QCOMPARE(SettingsRead("Contratti Assistenza", "Nome Ditta"), QString("Nuova Ditta"));
        QCOMPARE(SettingsRead("Contratti Assistenza", "Luogo Stipula"), QString());
        QVERIFY(e.s->messages.isEmpty());
    }

    void failedSettingsWriteStillReturns() {
        Env e;
        QVERIFY(QDir().mkpath(e.s->file("Orbisan.ini"))); // a folder in place of the settings file
        e.set("txtDitta", "Tecno Service");
        // The failed write shows one message, but the editor still hands back to the launcher.
        e.click("cmdEsci");
        QCOMPARE(e.s->messages.size(), 1);
        QVERIFY(!e.w.isVisible());
        QVERIFY(e.launcher.isVisible());
    }

    void emailButton() {
        Env e;
        // The address is trimmed and its inner blank is percent-encoded in the mailto URL; an
        // empty address still opens a bare mailto:.
        e.set("txtEmail", "  mario rossi@example.it ");
        e.click("btnEmail");
        e.set("txtEmail", "");
        e.click("btnEmail");
        QCOMPARE(e.s->shellOpens, (QStringList{"\"mailto:mario%20rossi@example.it\"", "\"mailto:\""}));
    }

    void customerPickerFillsTheCustomerOnly() {
        Env e;
        QVERIFY(QFile::copy(orbtest::fixture("contract-one.pro"), e.archive));
        e.click("cmdPrimo");
        Record r(CustomerLayout());
        const QHash<QString, QString> values{
            {"Cliente", "Bianchi Anna"}, {"Via", "Via Roma 1"},    {"Cap", "47921"},
            {"Citta", "Rimini"},         {"Prov", "RN"},           {"CodFisc", "BNCNNA85B41H294Y"},
            {"PartitaIva", ""},          {"Recapito", "0541 1"},   {"Email", "anna@example.it"},
        };
        for (auto it = values.begin(); it != values.end(); ++it)
            r.setText(it.key(), it.value());
        r.setText("Note", "non copiata");
        // Only the customer fields reach the form. The picked record's Note is not copied, and the
        // shown card's position, date and attachments stay as they were.
        QVERIFY(ApplyWriteBack("frmTrovaClienti", "contratti", RecordView(r), 9));
        for (auto it = values.begin(); it != values.end(); ++it)
            QCOMPARE(e.text("txt" + it.key()), it.value());
        QCOMPARE(e.text("txtNote"), QString("Rinnovo già concordato"));
        QCOMPARE(e.text("lblPosizione"), QString("1"));
        QCOMPARE(e.text("txtData"), QString("01/02/2025"));
        QCOMPARE(e.text("lblFile01"), QString("/srv/contratti/rossi firmato.pdf"));
        // Only the target name differs from the call above, and with the capital letter no
        // write-back is applied.
        QVERIFY(!ApplyWriteBack("frmTrovaClienti", "Contratti", RecordView(r), 9));
    }

    void fieldConventions() {
        Env e;
        // The antivirus is cut at 50 at once, though the record could hold 250.
        QLineEdit *antivirus = e.c<QLineEdit>("txtAntivirus");
        orbtest::focusTo(antivirus);
        typeText(antivirus, QString(51, 'x'));
        QCOMPARE(antivirus->text(), QString(50, 'x'));
        // Letters and the comma stay out of the hours; a negative whole number stays as it is.
        QLineEdit *rimanenti = e.c<QLineEdit>("txtRimanenti");
        orbtest::focusTo(rimanenti);
        // The filter drops the letter and the comma as they are typed, leaving 12.
        typeText(rimanenti, "1a,2");
        QCOMPARE(rimanenti->text(), QString("12"));
        // A negative value set into the field survives leaving it.
        e.set("txtRimanenti", "-5");
        orbtest::focusTo(e.c("txtCorrispettivo"));
        QCOMPARE(rimanenti->text(), QString("-5"));
        orbtest::focusTo(e.c("txtOre"));
        // Leading zeros go when the field is left with Return, so 007 becomes 7.
        typeText(e.c("txtOre"), "007");
        orbtest::pressKey(e.c("txtOre"), Qt::Key_Return);
        QCOMPARE(e.text("txtOre"), QString("7"));
        QVERIFY(hasFocus(e.c("txtLavorate"))); // Return skips the button
        // Province.
        QComboBox *prov = e.c<QComboBox>("txtProv");
        // The box lists 112 province codes, AG first and VV last.
        QCOMPARE(prov->count(), 112);
        QCOMPARE(prov->itemText(0), QString("AG"));
        QCOMPARE(prov->itemText(111), QString("VV"));
        orbtest::focusTo(prov);
        // Typing mil into the province box selects MI.
        typeText(prov, "mil");
        QCOMPARE(e.text("txtProv"), QString("MI"));
    }

    void tabOrderPassesTheBoxAndTheButton() {
        Env e;
        auto tabFrom = [&](const char *from) {
            orbtest::focusTo(e.c(from));
            orbtest::pressKey(QApplication::focusWidget(), Qt::Key_Tab);
            return QApplication::focusWidget();
        };
        // Tab, unlike Return, stops on the check box between the expiry date and the company, and
        // on btnCalcola between the worked and remaining hours.
        QCOMPARE(tabFrom("txtScadenza"), e.c("chkArchivia"));
        QCOMPARE(tabFrom("chkArchivia"), e.c("txtDitta"));
        QCOMPARE(tabFrom("txtLavorate"), e.c("btnCalcola"));
        QCOMPARE(tabFrom("btnCalcola"), e.c("txtRimanenti"));
    }

    void hoverHints_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("new") << "cmdNuovo"
                             << "Predispone la schermata per l'emissione di un nuovo Contratto di Assistenza.";
        QTest::newRow("expired") << "cmdScaduti"
                                 << "Visualizza il riepilogo dei Contratti di Assistenza scaduti in attesa di rinnovo.";
        QTest::newRow("first") << "cmdPrimo" << "Visualizza il primo Contratto di Assistenza in archivio.";
        QTest::newRow("hours") << "btnCalcola"
                               << "Calcola le ore di assistenza tecnica rimanenti sottraendo le ore lavorate dal "
                                  "monte ore complessivo.";
        QTest::newRow("ceased") << "chkArchivia"
                                << "Contrassegna il Contratto di Assistenza corrente come cessato e rinnovato.";
        QTest::newRow("today") << "impDataStipula" << "Inserisci la data corrente.";
        // A control with no hint leaves the info panel empty.
        QTest::newRow("position") << "lblPosizione" << "";
    }
    void hoverHints() {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        Env e;
        QWidget *target = e.c(control);
        // Moving the mouse 4 pixels inside the control shows its hint in panInfo.
        QTest::mouseMove(e.w.windowHandle(), target->mapTo(&e.w, QPoint(4, 4)));
        QApplication::processEvents();
        QCOMPARE(e.text("panInfo"), hint);
    }

    void commandsOpenTheirWindows() {
        Env e;
        e.click("cmdTrova");
        e.click("cmdScaduti");
        e.click("cmdEsporta");
        e.click("cmdStampa");
        // Each command opens its window modally, and modalShown lists the class names in click
        // order.
        QCOMPARE(e.s->modalShown, (QStringList{"TfrmTrovaContratti", "TfrmScadute", "TfrmExpContratti",
                                               "TfrmStampaCon"}));
        // The today image writes the same date a new card shows.
        e.click("impDataStipula");
        QCOMPARE(e.text("txtData"), QString("11/12/2026"));
    }

    void helpTopic() {
        const HelpTopic &t = ContrattiHelpTopic();
        QCOMPARE(t.title, QString("Applicazione Contratti di Assistenza."));
        // The help has 13 paragraphs; the fifth must mention Cessato and the ninth must contain 8
        // (otto).
        QCOMPARE(t.paragraphs.size(), 13);
        QVERIFY(t.paragraphs[4].contains("Cessato"));
        QVERIFY(t.paragraphs[8].contains("8 (otto)"));
    }
};

QTEST_MAIN(TestContratti)
#include "tst_Contratti.moc"
