/*
 * Drives the job-sheet editor TfrmLavoro through an EditorHarness and checks the bytes it stores
 * in the year archive, the settings it writes to Orbisan.ini, the messages it raises and where
 * focus goes. Each test builds an Env that holds the window w, the launcher, the archive path and
 * the recorded services s: messages shown, modal windows opened, shell opens and files handed out.
 * The year must be opened first with open(), which types the year and presses Apri; only then is
 * the sheet panel shown and lblFile set. Sheets follow the kSlots layout, and pickers put their
 * values back into the editor through ApplyWriteBack with the tag "lavoro".
 */
#include "EditorHarness.h"
#include "TestSupport.h"
#include "common/Controls.h"
#include "common/Messages.h"
#include "common/Registry.h"
#include "common/WriteBack.h"
#include "common/YearArchive.h"
#include "jobs/JobSheetRecord.h"
#include "jobs/Lavoro.h"
#include "customers/CustomerRecord.h"
#include "pricelist/ComputerRecord.h"
#include "pricelist/TrovaComputer.h"
#include "customers/TrovaClienti.h"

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

// The record as the year archive holds it: field, capacity, offset of the length byte.
using Slot = orbtest::RecordSlot;
// Each field is a length byte followed by capacity bytes, so the next one starts capacity + 1
// later: NumScheda takes 0..30, and Data starts at 31.
const Slot kSlots[] = {
    {"NumScheda", 30, 0},       {"Data", 20, 31},          {"Pagamento", 50, 52},      {"Stato", 50, 103},
    {"Fattura", 50, 154},       {"Ditta", 50, 205},        {"ViaDitta", 50, 256},      {"CapDitta", 12, 307},
    {"CittaDitta", 50, 320},    {"ProvDitta", 2, 371},     {"IvaDitta", 30, 374},      {"CodFiscDitta", 30, 405},
    {"Libero01", 50, 436},      {"Libero02", 50, 487},     {"Cliente", 50, 538},       {"ViaCliente", 50, 589},
    {"CapCliente", 12, 640},    {"CittaCliente", 50, 653}, {"ProvCliente", 2, 704},    {"IvaCliente", 30, 707},
    {"CodFiscCliente", 30, 738}, {"Recapito", 50, 769},    {"Email", 50, 820},         {"Codice", 30, 871},
    {"Marca", 50, 902},         {"OS", 50, 953},           {"Processore", 50, 1004},   {"RAM", 50, 1055},
    {"Disco", 50, 1106},        {"Accessori", 250, 1157},  {"Guasto", 250, 1408},      {"Dati", 250, 1659},
    {"Software", 250, 1910},    {"Password", 50, 2161},    {"Intervento", 250, 2212},  {"Ore", 50, 2463},
    {"Ricambi", 250, 2514},     {"Garanzia", 2, 2765},     {"Saldato", 2, 2768},
};
// The last slot is Saldato at 2768 with capacity 2, so the record ends at 2768 + 1 + 2 = 2771.
constexpr int kSize = 2771;

// Builds the bytes a record should hold, from the field values given, using the table above;
// fields left out of the hash are written as empty.
QByteArray expectedRecord(const QHash<QString, QString> &values) {
    return orbtest::RecordBytes(kSlots, kSize, values);
}

// Garanzia and Saldato are the only two checkbox fields, so their controls carry the "chk" prefix;
// every other field is edited in a "txt" control.
QString controlOf(const QString &field) {
    return (field == "Garanzia" || field == "Saldato" ? "chk" : "txt") + field;
}

// Binds the harness to the 2026 archive file name and the record size, so that count() and
// stored(n) read 2771-byte records.
struct Env : orbtest::EditorHarness<TfrmLavoro> {
    Env() : EditorHarness("2026.lav", kSize) {}
    // The sheet panel appears and the archive path is fixed only after Apri accepts the year;
    // tests that expect an open editor call this first.
    void open(const QString &year = "2026") {
        c<QLineEdit>("txtAnno")->setText(year);
        click("btnApri");
    }
    // Reads the settings file as Latin-1, which is how the tests below write accented letters such
    // as \xEC.
    QString settings() { return QString::fromLatin1(orbtest::readFile(s->file("Orbisan.ini"))); }
};

// A combo box takes typing through its inner line edit, so focus and keys must go there and not to
// the combo box itself.
QWidget *editable(QWidget *w) {
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->lineEdit();
    return w;
}

// Gives the control focus before typing, so that focus-driven handlers run as they would for an
// operator.
void typeText(QWidget *w, const QString &text) {
    w = editable(w);
    orbtest::focusTo(w);
    orbtest::typeText(w, text);
}

} // namespace

using orbtest::hasFocus;

// Each slot builds its own Env, so files and recorded messages never pass from one test to the
// next.
class TestLavoro : public QObject {
    Q_OBJECT
private slots:
    // JobSheetLayout must match kSlots field by field, in the same order, and have as many fields
    // as JobSheetField::Count, because every byte-level test below relies on kSlots.
    void layoutMatchesTheArchive() {
        const RecordLayout &l = JobSheetLayout();
        QCOMPARE(l.size(), kSize);
        QCOMPARE(l.fieldCount(), int(std::size(kSlots)));
        QCOMPARE(l.fieldCount(), int(JobSheetField::Count));
        for (int i = 0; i < l.fieldCount(); ++i) {
            QCOMPARE(l.field(i).name, QString(kSlots[i].field));
            QCOMPARE(l.field(i).capacity, kSlots[i].capacity);
            QCOMPARE(l.offset(i), kSlots[i].offset);
            QCOMPARE(l.field(i).control, controlOf(kSlots[i].field));
        }
    }

    // The settings are written in Latin-1 with CRLF line ends; \xEC must show as "ì" in the city,
    // which checks that the file is decoded that way.
    void showStartsOnTheYearPanelWithTheCompanyBlock() {
        Env e;
        orbtest::writeFile(e.s->file("Orbisan.ini"), "[Ditta Emittente]\r\nNome=Orbis\r\nComune=Forl\xEC\r\n"
                                                     "Pagamento=Bonifico\r\nIban=IT60\r\n");
        // Hiding and then activating the window runs the show handling again, now that the
        // settings file exists.
        e.w.hide();
        orbtest::activate(&e.w);
        QCOMPARE(e.w.windowTitle(), QString(" Orbisan - Emissione Schede di Lavoro"));
        QVERIFY(e.w.panAvvio->isVisible());
        QVERIFY(!e.w.panContainer->isVisible());
        QCOMPARE(e.text("txtAnno"), QString("2026"));
        QVERIFY(hasFocus(e.w.txtAnno));
        QCOMPARE(e.text("txtDitta"), QString("Orbis"));
        QCOMPARE(e.text("txtCittaDitta"), QString::fromUtf8("Forlì"));
        QCOMPARE(e.text("txtPagamento"), QString("Bonifico"));
        // Return in the year moves to Apri.
        orbtest::pressKey(e.w.txtAnno, Qt::Key_Return);
        // Pressing Return in the year field only moves focus; the year is opened by Apri.
        QVERIFY(hasFocus(e.w.btnApri));
    }

    // Only four ASCII digits are accepted: two digits, an inner blank, a path and full-width
    // digits are all refused.
    void years_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("opens");
        QTest::newRow("four digits") << "2026" << true;
        QTest::newRow("two digits") << "26" << false;
        QTest::newRow("blank inside") << "20 6" << false;
        QTest::newRow("path") << "../x" << false;
        QTest::newRow("wide digits") << QString::fromUtf8("２０２６") << false;
    }
    void years() {
        QFETCH(QString, year);
        QFETCH(bool, opens);
        Env e;
        // A refused year gives a WrongYear warning, keeps the year panel, leaves lblFile and the
        // title unchanged and puts focus back on the year.
        e.open(year);
        QCOMPARE(e.w.panContainer->isVisible(), opens);
        QCOMPARE(e.w.panAvvio->isVisible(), !opens);
        if (opens) {
            QVERIFY(e.s->messages.isEmpty());
            QCOMPARE(e.text("lblFile"), e.s->file("2026.lav"));
            QCOMPARE(e.w.windowTitle(), QString(" Orbisan - Emissione Schede di Lavoro anno 2026"));
            QVERIFY(hasFocus(e.c("txtCliente")));
        } else {
            QCOMPARE(e.s->lastMessage(), msg::WrongYear);
            QCOMPARE(e.s->lastKind(), MsgKind::Warning);
            QCOMPARE(e.text("lblFile"), QString());
            QCOMPARE(e.w.windowTitle(), QString(" Orbisan - Emissione Schede di Lavoro"));
            QVERIFY(hasFocus(e.w.txtAnno));
        }
        // Opening a year creates no file; the archive is created only when a sheet is saved.
        QVERIFY(QDir(e.s->folder()).entryList(QDir::Files).isEmpty()); // nothing opened yet
    }

    // Every field typed as an operator would, the conventions applied, then the record bytes.
    void typedSheetIsStoredByteForByte() {
        // With an empty archive New proposes sheet 1 and fills in the date 11/12/2026 that the
        // expected record also uses.
        Env e;
        e.open();
        e.click("cmdNuovo");
        QCOMPARE(e.text("txtNumScheda"), QString("1"));
        QCOMPARE(e.text("txtData"), QString("11/12/2026"));
        QVERIFY(hasFocus(e.c("txtNumScheda")));

        // Each value breaks one rule of its field: blanks around it, a lower-case province, too
        // many VAT digits or letters in a VAT number, a 17-character tax code, and 260 characters
        // for a 250-byte field.
        const QList<std::pair<QString, QString>> typed{
            {"Pagamento", "Rimessa diretta"}, {"Stato", "In attesa"}, {"Fattura", " Ric. 4 "},
            {"Ditta", "Orbis Informatica"}, {"ViaDitta", "Via Emilia 10"}, {"CapDitta", "47121"},
            {"CittaDitta", QString::fromUtf8("Forlì")}, {"ProvDitta", "fc"}, {"IvaDitta", "0123456789012"},
            {"CodFiscDitta", " rssmra80a01d704xyz"}, {"Libero01", "Tel. 0543"}, {"Libero02", "www.orbis.it"},
            {"Cliente", "Bianchi Anna"}, {"ViaCliente", "Corso Diaz 3"}, {"CapCliente", "47100"},
            {"CittaCliente", "Cesena"}, {"ProvCliente", "mio"}, {"IvaCliente", "98a76b"},
            {"CodFiscCliente", "bncnna85b41c573y"}, {"Recapito", "333 1234567"}, {"Email", " anna@esempio.it "},
            {"Codice", "SN-4471"}, {"Marca", "Lenovo T14"}, {"OS", "Windows 11"}, {"Processore", "Ryzen 5"},
            {"RAM", "16 GB"}, {"Disco", "SSD 512"}, {"Accessori", "Borsa"}, {"Guasto", "Non si accende"},
            {"Dati", "Foto"}, {"Software", "Office"}, {"Password", "abc123"}, {"Intervento", "Connettore"},
            {"Ore", "1,5"}, {"Ricambi", QString(260, 'r')},
        };
        // Every field except the two flags is a "txt" control, so the name is built from the field
        // name.
        for (const auto &[field, value] : typed)
            typeText(e.c("txt" + field), value);
        // Moving focus away from the last typed field runs its leave handling, where the
        // conventions for Ricambi are applied.
        orbtest::focusTo(e.c("txtCodice")); // leaves Ricambi
        orbtest::clickWidget(e.c("chkGaranzia"));

        // Start from the typed values trimmed, then overwrite the fields whose rules do more than
        // trim.
        QHash<QString, QString> want;
        for (const auto &[field, value] : typed)
            want.insert(field, value.trimmed());
        // NumScheda and Data come from New, not from typing.
        want["NumScheda"] = "1";
        want["Data"] = "11/12/2026";
        want["ProvDitta"] = "FC";
        // "0123456789012" has thirteen digits; only the first eleven are kept.
        want["IvaDitta"] = "01234567890";        // cut to eleven digits
        want["CodFiscDitta"] = "RSSMRA80A01D704X"; // trimmed, upper-cased, sixteen
        want["ProvCliente"] = "MI";
        // From "98a76b" the letters are refused and the four digits remain.
        want["IvaCliente"] = "9876";             // letters refused
        want["CodFiscCliente"] = "BNCNNA85B41C573Y";
        // The 260 'r' characters are cut to the 250-byte capacity of the field.
        want["Ricambi"] = QString(250, 'r');
        want["Garanzia"] = QString::fromUtf8("Sì");
        want["Saldato"] = "No";
        QCOMPARE(e.text("txtProvCliente"), QString("MI"));

        // The first save of a new sheet appends it as record 1 and reports CardInserted.
        e.click("cmdSalva");
        QCOMPARE(e.s->lastMessage(), msg::CardInserted);
        QCOMPARE(e.s->lastKind(), MsgKind::Information);
        QCOMPARE(e.text("lblPosizione"), QString("1"));
        QCOMPARE(e.count(), 1);
        const QByteArray expected = expectedRecord(want);
        // Comparing each field's length byte and content separately means a failure names that
        // field; the whole record is then compared to catch bytes outside any field.
        for (const Slot &s : kSlots) // field by field first, so a fault names its field
            QVERIFY2(e.stored(1).mid(s.offset, s.capacity + 1) == expected.mid(s.offset, s.capacity + 1), s.field);
        QCOMPARE(e.stored(1), expected);

        // Only a flag changed: the same record is rewritten.
        orbtest::clickWidget(e.c("chkSaldato"));
        // A second save of a sheet that is already stored rewrites it in place: the count stays 1
        // and ChangesSaved is reported.
        e.click("cmdSalva");
        QCOMPARE(e.s->lastMessage(), msg::ChangesSaved);
        QCOMPARE(e.count(), 1);
        // Saldato's three bytes at 2768 are the length byte 2 followed by "Sì" in Latin-1.
        QCOMPARE(e.stored(1).mid(2768, 3), QByteArray("\x02S\xEC"));
    }

    // Reads a stored two-sheet fixture and checks that every text control shows its field and that
    // each checkbox reflects its flag.
    void fixtureLoadsIntoEveryControl() {
        Env e;
        // The fixture is copied under the archive name before open(), so Apri finds a file that
        // already exists.
        QVERIFY(QFile::copy(orbtest::fixture("jobsheet-two.lav"), e.archive));
        e.open();
        // cmdPrimo loads record 1 and shows its position in lblPosizione.
        e.click("cmdPrimo");
        QCOMPARE(e.text("lblPosizione"), QString("1"));
        const QHash<QString, QString> want{
            {"NumScheda", "12"}, {"Data", "03/04/2026"}, {"Pagamento", "Rimessa diretta"}, {"Stato", "In riparazione"},
            {"Fattura", "Ricevuta n. 7"}, {"Ditta", "Orbis Informatica"}, {"ViaDitta", "Via Emilia 10"},
            {"CapDitta", "47121"}, {"CittaDitta", QString::fromUtf8("Forlì")}, {"ProvDitta", "FC"},
            {"IvaDitta", "01234567890"}, {"CodFiscDitta", "RSSMRA80A01D704X"}, {"Libero01", "Tel. 0543 000000"},
            {"Libero02", "www.orbis.it"}, {"Cliente", "Bianchi Anna"}, {"ViaCliente", "Corso Diaz 3"},
            {"CapCliente", "47100"}, {"CittaCliente", "Cesena"}, {"ProvCliente", "FC"}, {"IvaCliente", "09876543210"},
            {"CodFiscCliente", "BNCNNA85B41C573Y"}, {"Recapito", "333 1234567"}, {"Email", "anna@esempio.it"},
            {"Codice", "SN-4471"}, {"Marca", "Lenovo ThinkPad T14"}, {"OS", "Windows 11"}, {"Processore", "Ryzen 5"},
            {"RAM", "16 GB"}, {"Disco", "SSD 512 GB"}, {"Accessori", "Alimentatore e borsa"},
            {"Guasto", "Non si accende"}, {"Dati", "Documenti e foto"}, {"Software", "Office"}, {"Password", "1234"},
            {"Intervento", "Sostituito connettore di alimentazione"}, {"Ore", "1,5"}, {"Ricambi", "Connettore DC"},
        };
        // Checkboxes are checked separately below, because their text is not the stored "Sì"/"No".
        for (const Slot &s : kSlots) {
            if (controlOf(s.field).startsWith("chk"))
                continue;
            QCOMPARE(e.text(controlOf(s.field)), want.value(s.field));
        }
        // On the first sheet Garanzia is checked and Saldato is not.
        QVERIFY(IsChecked(&e.w, "chkGaranzia"));
        QVERIFY(!IsChecked(&e.w, "chkSaldato"));

        // The second sheet's warranty flag is neither "Sì" nor "No": the box stays as it was.
        e.click("cmdAvanti");
        // The second sheet has a customer but an empty company block, so loading it must clear
        // txtDitta left over from sheet 1.
        QCOMPARE(e.text("lblPosizione"), QString("2"));
        QCOMPARE(e.text("txtCliente"), QString("Verdi Luca"));
        QCOMPARE(e.text("txtDitta"), QString());
        QVERIFY(IsChecked(&e.w, "chkGaranzia"));
        QVERIFY(IsChecked(&e.w, "chkSaldato"));
        // At the last sheet Avanti does nothing and says nothing.
        e.click("cmdAvanti");
        // Moving past the last sheet leaves the position at 2 and shows no message.
        QCOMPARE(e.text("lblPosizione"), QString("2"));
        QVERIFY(e.s->messages.isEmpty());
    }

    // The next number is the start from the settings plus the number of stored sheets: 100 + 3 =
    // 103; without a start, or with a blank one, it is the count + 1, for example 2 + 1 = 3.
    void numbering_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("number");
        QTest::newRow("empty archive, no start") << QByteArray() << 0 << "1";
        QTest::newRow("start 100, three sheets") << QByteArray("Inizio=100\r\n") << 3 << "103";
        QTest::newRow("blank start") << QByteArray("Inizio=  \r\n") << 2 << "3";
        // A start that is not a number makes New fail: the number and the date stay empty and
        // AccessFailure is reported as an error.
        QTest::newRow("start not a number") << QByteArray("Inizio=dieci\r\n") << 2 << "";
    }
    // Also checks that New clears the sheet fields but keeps payment, which belongs to the company
    // block.
    void numbering() {
        QFETCH(QByteArray, settings);
        QFETCH(int, stored);
        QFETCH(QString, number);
        Env e;
        // The section header is added only when there are settings, so the first row has no
        // settings file at all.
        if (!settings.isEmpty())
            orbtest::writeFile(e.s->file("Orbisan.ini"), "[Numerazione Schede Lavoro]\r\n" + settings);
        // Zero-filled records are enough here, because only the record count matters for
        // numbering.
        orbtest::writeFile(e.archive, QByteArray(stored * kSize, '\0'));
        e.open();
        // These values are set before New, to see which ones New clears.
        SetControlText(&e.w, "txtCliente", "Vecchio");
        SetControlText(&e.w, "txtPagamento", "Contanti");
        e.click("cmdNuovo");
        QCOMPARE(e.text("txtNumScheda"), number);
        QCOMPARE(e.text("txtCliente"), QString());
        QCOMPARE(e.text("txtPagamento"), QString("Contanti"));
        if (number.isEmpty()) {
            QCOMPARE(e.s->lastMessage(), msg::AccessFailure);
            QCOMPARE(e.s->lastKind(), MsgKind::Error);
            QCOMPARE(e.text("txtData"), QString());
        } else {
            QVERIFY(e.s->messages.isEmpty());
            QCOMPARE(e.text("txtData"), QString("11/12/2026"));
        }
        // New never writes to the archive; the count is the number of records written before.
        QCOMPARE(e.count(), stored);
    }

    // Another workstation saves a sheet between New and the save: the sheet is stored with the
    // next number and the operator told; a number typed by hand is kept.
    void numberTakenMeanwhile_data() {
        // The archive holds two sheets, so New proposes 3; savedMeanwhile records are then
        // appended by another handle before Salva.
        QTest::addColumn<int>("savedMeanwhile");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("one saved meanwhile") << 1 << "" << "4";
        QTest::newRow("none saved meanwhile") << 0 << "" << "3";
        // A number typed by hand is stored as typed, even when the records have moved on.
        QTest::newRow("typed by hand") << 1 << "3 bis" << "3 bis";
    }
    void numberTakenMeanwhile() {
        QFETCH(int, savedMeanwhile);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        Env e;
        // Two zero-filled records make the next position 3.
        orbtest::writeFile(e.archive, QByteArray(2 * kSize, '\0'));
        e.open();
        e.click("cmdNuovo");
        QCOMPARE(e.text("txtNumScheda"), QString("3"));
        if (!typed.isEmpty())
            e.set("txtNumScheda", typed);
        e.set("txtCliente", "Rossi");
        {
            ArchiveFile other(e.archive, kSize);
            // Each appended record holds the number 3, so a proposed 3 is already taken by the
            // time of the save.
            for (int i = 0; i < savedMeanwhile; ++i)
                other.append(expectedRecord({{"NumScheda", "3"}}));
        }
        // The save lands at position 3 + savedMeanwhile; a proposed number is changed to that
        // position, 4 in the first row.
        e.click("cmdSalva");
        // One box: the new number goes in the save's own message.
        QString told = msg::CardInserted;
        // The extra sentence is added only when the proposed number was changed; a typed number is
        // kept without comment.
        if (stored != "3" && typed.isEmpty())
            told += "\n\r\n\rIl numero proposto era già stato assegnato da un'altra postazione: la scheda è stata "
                    "registrata con il numero " + stored + ".";
        // Exactly one Information box, with the renumbering sentence inside it, not a second
        // message.
        QCOMPARE(e.s->messages.size(), 1);
        QCOMPARE(e.s->messages[0].kind, MsgKind::Information);
        QCOMPARE(e.s->messages[0].text, told);
        // The sheet is appended after the two original and the saved-meanwhile records: 3 + 1 = 4,
        // or 3 when none were saved.
        const int number = 3 + savedMeanwhile;
        QCOMPARE(e.text("lblPosizione"), QString::number(number));
        QCOMPARE(e.text("txtNumScheda"), stored);
        const QByteArray sheet = e.stored(number);
        // The stored number's first byte is its length, so the text is read from byte 1 for that
        // many bytes.
        QCOMPARE(QString::fromLatin1(sheet.mid(1, quint8(sheet[0]))), stored);
    }

    // A folder at the archive path makes every access fail: New, Primo and Salva each report
    // AccessFailure.
    void newSheetOnAnUnreadableArchive() {
        Env e;
        e.open();
        // Created after open(), so the year itself is still accepted.
        QVERIFY(QDir().mkpath(e.archive)); // a folder where the archive should be
        SetControlText(&e.w, "txtCliente", "Rossi");
        e.click("cmdNuovo");
        QCOMPARE(e.s->lastMessage(), msg::AccessFailure);
        QCOMPARE(e.s->lastKind(), MsgKind::Error);
        QCOMPARE(e.text("txtCliente"), QString("Rossi"));
        // Moving to a record also fails, and as an error.
        e.click("cmdPrimo");
        QCOMPARE(e.s->lastKind(), MsgKind::Error);
        // Number and date are filled so that Salva passes its checks and reaches the archive.
        SetControlText(&e.w, "txtNumScheda", "1");
        SetControlText(&e.w, "txtData", "01/01/2026");
        // A failed save is a Warning, while a failed New or move is an Error.
        e.click("cmdSalva");
        QCOMPARE(e.s->lastMessage(), msg::AccessFailure);
        QCOMPARE(e.s->lastKind(), MsgKind::Warning);
    }

    // The checks run in this order: number, date, a real date, customer; each row fills just
    // enough to pass the earlier checks.
    void saveChecks_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no number") << " " << "" << "" << "il numero della Scheda di Lavoro." << "txtNumScheda";
        QTest::newRow("no date") << "5" << "  " << "" << "la data di emissione." << "txtData";
        // 31/02/2014 has the form of a date but does not exist, so it fails a later check than an
        // empty date.
        QTest::newRow("impossible date") << "5" << "31/02/2014" << "" << "la data indicata non esiste." << "txtData";
        // 29/02/2016 is a real leap day, so this row gets past the date checks and stops at the
        // blank customer.
        QTest::newRow("no customer") << "5" << "29/02/2016" << " " << "il nome del Cliente." << "txtCliente";
    }
    // Each failure shows one Warning, puts focus on the field at fault and writes nothing.
    void saveChecks() {
        QFETCH(QString, number);
        QFETCH(QString, date);
        QFETCH(QString, customer);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Env e;
        e.open();
        SetControlText(&e.w, "txtNumScheda", number);
        SetControlText(&e.w, "txtData", date);
        SetControlText(&e.w, "txtCliente", customer);
        e.click("cmdSalva");
        QCOMPARE(e.s->messages.size(), 1);
        QCOMPARE(e.s->lastKind(), MsgKind::Warning);
        QVERIFY2(e.s->lastMessage().contains(message), qPrintable(e.s->lastMessage()));
        QVERIFY(hasFocus(e.c(focus)));
        // A refused save never creates the archive.
        QVERIFY(!QFileInfo::exists(e.archive));
        // For the impossible date the whole text, with the expected format gg/mm/anno, is
        // compared.
        if (message.startsWith("la data indicata"))
            QCOMPARE(e.s->lastMessage(),
                     QString::fromUtf8("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda "
                                       "è necessario indicare una data valida nel formato gg/mm/anno."));
    }

    // Calls ApplyWriteBack directly with a computer record and then a customer record, as the
    // pickers would, and checks which controls each one writes.
    void pickersWriteTheirFields() {
        Env e;
        e.open();
        // Position and company are set so the test can show that neither picker changes them.
        SetControlText(&e.w, "lblPosizione", "4");
        SetControlText(&e.w, "txtDitta", "Orbis");
        SetControlText(&e.w, "txtAccessori", "Borsa");

        // Each computer field holds its own name plus " pc", so the field a control was filled
        // from can be read off its text.
        Record computer(ComputerLayout());
        const QStringList fields{"Codice", "Marca", "Modello", "OS", "Processore", "RAM", "Disco", "Accessori",
                                 "Note"};
        for (const QString &f : fields)
            computer.setText(f, f + " pc");
        // Returns true when the editor takes the record under the tag "lavoro".
        QVERIFY(ApplyWriteBack("frmTrovaComputer", "lavoro", RecordView(computer), 7));
        QCOMPARE(e.text("txtCodice"), QString("Codice pc"));
        // Marca and Modello share one control, joined by a blank.
        QCOMPARE(e.text("txtMarca"), QString("Marca pc Modello pc"));
        for (const char *f : {"OS", "Processore", "RAM", "Disco", "Accessori"})
            QCOMPARE(e.text("txt" + QString(f)), QString(f) + " pc");
        QCOMPARE(e.text("txtCliente"), QString());

        // Only fields longer than two characters and Prov are filled; the other two-character
        // fields are left empty.
        Record customer(CustomerLayout());
        for (const FieldDef &f : CustomerLayout().fields())
            if (f.capacity > 2 || f.name == "Prov")
                customer.setText(f.name, f.name.left(1) + "c");
        // Each filled customer field holds its first letter plus "c", matched against the pairs
        // below.
        QVERIFY(ApplyWriteBack("frmTrovaClienti", "lavoro", RecordView(customer), 3));
        // The customer record also carries device fields, which replace those the computer picker
        // wrote.
        const QList<std::pair<QString, QString>> into{
            {"Cliente", "txtCliente"}, {"Via", "txtViaCliente"}, {"Cap", "txtCapCliente"},
            {"Citta", "txtCittaCliente"}, {"Prov", "txtProvCliente"}, {"CodFisc", "txtCodFiscCliente"},
            {"PartitaIva", "txtIvaCliente"}, {"Codice", "txtCodice"}, {"Marca", "txtMarca"}, {"OS", "txtOS"},
            {"Processore", "txtProcessore"}, {"RAM", "txtRAM"}, {"Disco", "txtDisco"}, {"Recapito", "txtRecapito"},
            {"Email", "txtEmail"}};
        for (const auto &[field, name] : into)
            QCOMPARE(e.text(name), field.left(1) + "c");
        // The customer record has no Accessori, so the value from the computer picker stays.
        QCOMPARE(e.text("txtAccessori"), QString("Accessori pc")); // the customer has none
        // Neither touches the position, the company or the sheet.
        QCOMPARE(e.text("lblPosizione"), QString("4"));
        QCOMPARE(e.text("txtDitta"), QString("Orbis"));
        // The sheet number is untouched by either picker.
        QCOMPARE(e.text("txtNumScheda"), QString());
        // The editor's own tag is not its pickers'.
        QVERIFY(!ApplyWriteBack("frmTrovaComputer", "Lavoro", RecordView(computer), 7));
    }

    // Runs the real picker windows on one-record files: each modal script reads the tag, searches,
    // selects row 0 and double-clicks it, as an operator would.
    void pickersFromTheEditor() {
        Env e;
        e.open();
        Record computer(ComputerLayout());
        computer.setText("Marca", "Asus");
        computer.setText("Modello", "Zenbook");
        computer.setText("RAM", "8 GB");
        orbtest::writeFile(e.s->file("Computer.pro"), computer.bytes());
        QString tag;
        // The script runs while the picker is shown modally, so the picker's own handlers do the
        // write-back.
        e.s->modalScripts["TfrmTrovaComputer"] = [&](QDialog *d) {
            auto *w = static_cast<TfrmTrovaComputer *>(d);
            tag = w->lblMemory->text();
            w->btnCercaClick();
            w->lstRecords->selectRow(0);
            w->lstRecordsDblClick();
        };
        // The tag captured from lblMemory shows that the editor opened the picker with "lavoro".
        e.click("impComputer");
        QCOMPARE(tag, QString("lavoro"));
        QCOMPARE(e.text("txtMarca"), QString("Asus Zenbook"));
        QCOMPARE(e.text("txtRAM"), QString("8 GB"));
        QCOMPARE(e.text("lblPosizione"), QString());

        // The customer's own computer then replaces the device data.
        Record customer(CustomerLayout());
        // The customer has a Marca but no RAM, so picking the customer replaces the device block.
        customer.setText("Cliente", "Rossi Mario");
        customer.setText("Email", "mario@esempio.it");
        customer.setText("Marca", "HP 250");
        orbtest::writeFile(e.s->file("Clienti.pro"), customer.bytes());
        // Same steps as for the computer picker, now on the customer file.
        e.s->modalScripts["TfrmTrovaClienti"] = [&](QDialog *d) {
            auto *w = static_cast<TfrmTrovaClienti *>(d);
            tag = w->lblMemory->text();
            w->btnCercaClick();
            w->lstRecords->selectRow(0);
            w->lstRecordsDblClick();
        };
        e.click("impCliente");
        QCOMPARE(tag, QString("lavoro"));
        QCOMPARE(e.text("txtCliente"), QString("Rossi Mario"));
        QCOMPARE(e.text("txtEmail"), QString("mario@esempio.it"));
        QCOMPARE(e.text("txtMarca"), QString("HP 250"));
        // RAM from the computer pick is cleared because the customer has none.
        QCOMPARE(e.text("txtRAM"), QString());
        QCOMPARE(e.text("lblPosizione"), QString());
    }

    // Checks the small buttons beside the fields: mail, today's date, clearing the company block
    // and the helper windows.
    void smallButtons() {
        Env e;
        e.open();
        SetControlText(&e.w, "txtEmail", "  anna@esempio.it ");
        e.click("btnEmail");
        // The address is trimmed and passed quoted with a mailto: prefix.
        QCOMPARE(e.s->shellOpens, QStringList{"\"mailto:anna@esempio.it\""});
        SetControlText(&e.w, "txtData", "x");
        // impOggi replaces any text, even an invalid one, with the day's date.
        e.click("impOggi");
        QCOMPARE(e.text("txtData"), QString("11/12/2026"));

        // Three company fields and payment are filled to see which ones the clear button empties.
        for (const char *name : {"txtDitta", "txtProvDitta", "txtLibero02", "txtPagamento"})
            SetControlText(&e.w, name, "v");
        // The company block is cleared and focus goes to txtDitta, but payment is kept.
        e.click("btnCancDitta");
        QCOMPARE(e.text("txtDitta"), QString());
        QCOMPARE(e.text("txtProvDitta"), QString());
        QCOMPARE(e.text("txtLibero02"), QString());
        QCOMPARE(e.text("txtPagamento"), QString("v"));
        QVERIFY(hasFocus(e.c("txtDitta")));

        // With eleven digits surrounded by blanks in the customer's tax code field, its button
        // opens the VAT-number window, as the first pair below expects.
        SetControlText(&e.w, "txtCodFiscCliente", " 01234567890 ");
        SetControlText(&e.w, "txtIvaDitta", "123");
        // Each button opens its window modally; the name checked is the last one recorded.
        const QList<std::pair<QString, QString>> windows{
            {"btnCodFiscCliente", "TfrmPartitaIva"}, {"btnCodFiscDitta", "TfrmCodFisc"},
            {"btnIvaDitta", "TfrmPartitaIva"},      {"cmdNumerazione", "TfrmNumerazioneLavoro"},
            {"btnLogo", "TfrmLogo"},                {"cmdStampa", "TfrmStampaLav"},
        };
        for (const auto &[button, window] : windows) {
            e.click(button);
            // value() on the last index gives an empty string when nothing was shown, so a button
            // that opens nothing fails the comparison instead of crashing.
            QCOMPARE(e.s->modalShown.value(e.s->modalShown.size() - 1), window);
        }
    }

    // The command bar over the sections: the pictures one beside the other, left to right in
    // this order, the record number between the arrows; all of it inside the 995 x 692 panel,
    // which stands in the middle of the window.
    void commandBar() {
        // Checks the geometry of the opened editor as it is laid out.
        Env e;
        e.open();
        QWidget *pan = e.w.panContainer;
        QCOMPARE(pan->size(), QSize(995, 692));
        // The centres may differ by up to 2 pixels in total, to allow for rounding when sizes are
        // odd.
        QVERIFY((pan->geometry().center() - e.w.rect().center()).manhattanLength() <= 2);
        const QStringList order{"cmdNuovo",  "cmdSalva",     "cmdTrova",  "cmdSospese",     "cmdStampa",
                                "cmdPrimo",  "cmdIndietro",  "lblPosizione", "cmdAvanti", "cmdUltimo",
                                "cmdEsporta", "cmdNumerazione", "cmdGuida", "cmdEsci"};
        // Rectangles are mapped into the panel's coordinates so that widgets with different
        // parents can be compared.
        const QRect bar(e.c("shpComandi")->mapTo(pan, QPoint(0, 0)), e.c("shpComandi")->size());
        const QRect fields(e.c("shpScheda")->mapTo(pan, QPoint(0, 0)), e.c("shpScheda")->size());
        // The command bar sits wholly above the sheet's section.
        QVERIFY(bar.bottom() < fields.top());
        // Starting at -1 lets the first control begin at x = 0.
        int right = -1;
        for (const QString &name : order) {
            QWidget *w = e.c(name);
            const QRect r(w->mapTo(pan, QPoint(0, 0)), w->size());
            QVERIFY2(w->isVisible() && bar.contains(r), qPrintable(name));
            // Each control must start right of the previous one's right edge: in this order, with
            // no overlap.
            QVERIFY2(r.left() > right, qPrintable(name));
            right = r.right();
        }
        // Every visible named child must lie inside the panel; unnamed children and Qt's own "qt_"
        // children are skipped.
        for (QWidget *child : pan->findChildren<QWidget *>()) {
            if (child->isHidden() || child->objectName().isEmpty() || child->objectName().startsWith("qt_"))
                continue;
            const QRect r(child->mapTo(pan, QPoint(0, 0)), child->size());
            QVERIFY2(pan->rect().contains(r), qPrintable(child->objectName()));
        }
        // The year panel takes the same place.
        QCOMPARE(e.w.panAvvio->geometry(), pan->geometry());
    }

    // Return moves through the 37 controls of JobSheetChain and, after the last, comes back to the
    // first.
    void returnMovesThroughOneCycle() {
        Env e;
        e.open();
        const QStringList chain = JobSheetChain();
        QCOMPARE(chain.size(), 37);
        // The first link may be a combo box, whose line edit is what takes focus.
        orbtest::focusTo(editable(e.c(chain[0])));
        // Running i up to chain.size() inclusive makes the last press wrap around, by i % size, to
        // chain[0].
        for (int i = 1; i <= chain.size(); ++i) {
            orbtest::pressKey(QApplication::focusWidget(), Qt::Key_Return);
            // The key goes to whatever has focus, so each step starts where the previous Return
            // left focus.
            QVERIFY2(hasFocus(e.c(chain[i % chain.size()])), qPrintable(chain[i % chain.size()]));
        }
    }

    // panInfo shows a ready text at first and, while the mouse is over a control, that control's
    // hint.
    void hints() {
        Env e;
        e.open();
        QLabel *info = e.c<QLabel>("panInfo");
        QCOMPARE(info->text(), QString("Pronto per archiviare una nuova scheda..."));
        const QList<std::pair<QString, QString>> hints{
            {"cmdNuovo", "Predispone la schermata per l'emissione di una nuova Scheda di Lavoro."},
            {"cmdPrimo", "Visualizza la prima Scheda di Lavoro in archivio."},
            {"chkSaldato", "Indica che il Cliente ha saldato il conto relativo alla riparazione."},
            {"impComputer", "Importa i dati dal Listino Computer."},
        };
        for (const auto &[name, hint] : hints) {
            QTest::mouseMove(e.c(name));
            // Events are processed so that the hover is delivered before the text is read.
            QApplication::processEvents();
            QCOMPARE(info->text(), hint);
        }
    }

    // On exit the company block goes to the settings file, while the sheet being edited is not
    // saved.
    void closeStoresTheCompanyBlock() {
        Env e;
        // The existing Iban key must survive the write.
        orbtest::writeFile(e.s->file("Orbisan.ini"), "[Ditta Emittente]\r\nIban=IT60\r\n");
        e.open();
        // The name is stored trimmed, as Nome=Orbis.
        SetControlText(&e.w, "txtDitta", "  Orbis  ");
        // The line break is dropped and "ì" is written as the Latin-1 byte \xEC.
        SetControlText(&e.w, "txtPagamento", QString::fromUtf8("Sì\r\nsubito"));
        SetControlText(&e.w, "txtNumScheda", "9"); // the sheet itself is not saved
        e.click("cmdEsci");
        QVERIFY(!e.w.isVisible());
        QVERIFY(e.launcher.isVisible());
        const QByteArray ini = orbtest::readFile(e.s->file("Orbisan.ini"));
        QVERIFY(ini.contains("Nome=Orbis\r\n"));
        // The value is written in Latin-1, so ì appears as the byte \xEC.
        QVERIFY(ini.contains("Pagamento=S\xECsubito\r\n"));
        QVERIFY(ini.contains("Iban=IT60\r\n"));
        // An empty field is still written, as a key with no value.
        QVERIFY(ini.contains("Campo Libero 2=\r\n"));
        QVERIFY(!ini.contains("Banca"));
        // The archive was never created, because the sheet was never saved.
        QVERIFY(!QFileInfo::exists(e.archive));
    }

    // A folder where the settings file should be makes the write fail; the window still closes and
    // the launcher comes back.
    void closeReturnsEvenWhenTheSettingsCannotBeWritten() {
        Env e;
        QVERIFY(QDir().mkpath(e.s->file("Orbisan.ini"))); // a folder in place of the file
        // imgEsci is clicked without opening a year, so the company block is stored from the year
        // panel as well.
        e.click("imgEsci");
        // The failure is a Plain message that names the settings path.
        QCOMPARE(e.s->lastMessage(), "Unable to write to " + e.s->file("Orbisan.ini"));
        QCOMPARE(e.s->lastKind(), MsgKind::Plain);
        QVERIFY(!e.w.isVisible());
        QVERIFY(e.launcher.isVisible());
    }
};

// QTEST_MAIN builds the application object that the widgets need and runs every private slot as a
// test.
QTEST_MAIN(TestLavoro)
#include "tst_Lavoro.moc"
