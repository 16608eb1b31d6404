/*
 * Tests the computer price-list editor end to end against fake services. The record layout is
 * checked slot by slot against a table of names, capacities and length-byte offsets, and saved
 * cards are compared byte for byte with records built from that table. Each test builds an Env,
 * which opens the editor over an archive file in the fake services' program folder; a fixture can
 * be copied in as that archive first. The fake services record messages, questions, shell opens,
 * modal windows and print jobs for the checks. Modal windows are scripted by class name through
 * modalScripts.
 */
#include "EditorHarness.h"
#include "TestSupport.h"
#include "common/Controls.h"
#include "common/Fields.h"
#include "pricelist/ComputerHelp.h"
#include "common/Messages.h"
#include "common/Registry.h"
#include "common/WebSearch.h"
#include "pricelist/Computer.h"
#include "pricelist/ComputerRecord.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <stdexcept>

using namespace orb;

namespace {

// The record as the archive holds it: field, capacity, offset of the length byte.
using Slot = orbtest::RecordSlot;
// Each field takes one length byte plus its capacity, so each offset follows from the one before.
// Codice starts at 51, after Tipologia's 1 + 50 bytes, and the record ends at 3703 + 1 + 250 =
// 3954.
const Slot kSlots[] = {
    {"Tipologia", 50, 0},       {"Codice", 30, 51},       {"Prezzo", 15, 82},       {"Marca", 50, 98},
    {"Modello", 50, 149},       {"Anno", 30, 200},        {"OS", 50, 231},          {"Software", 250, 282},
    {"Processore", 50, 533},    {"RAM", 50, 584},         {"Disco", 50, 635},       {"Madre", 50, 686},
    {"Lettori", 50, 737},       {"Audio", 50, 788},       {"Video", 50, 839},       {"Rete", 50, 890},
    {"Modem", 50, 941},         {"Alimentatore", 50, 992}, {"Memoria", 120, 1043},  {"Schede", 250, 1164},
    {"USB", 30, 1415},          {"HDMI", 30, 1446},       {"FireWire", 30, 1477},   {"Thunderbolt", 30, 1508},
    {"Porte", 250, 1539},       {"Accessori", 250, 1790}, {"Monitor", 50, 2041},    {"Tastiera", 50, 2092},
    {"Mouse", 50, 2143},        {"Note", 250, 2194},      {"Disponibile", 2, 2445}, {"File01", 250, 2448},
    {"File02", 250, 2699},      {"File03", 250, 2950},    {"Desc01", 250, 3201},    {"Desc02", 250, 3452},
    {"Desc03", 250, 3703},
};
constexpr int kSize = 3954;

// Expected bytes come from the table above rather than from ComputerLayout, so a change to the
// layout is caught instead of copied.
QByteArray expectedRecord(const QHash<QString, QString> &values) {
    return orbtest::RecordBytes(kSlots, kSize, values);
}

// This is the naming rule the layout must keep: the flag is a checkbox, attachment paths and
// descriptions are labels, and every other field is a text control.
QString controlOf(const QString &field) {
    if (field == "Disponibile")
        return "chkDisponibile";
    if (field.startsWith("File") || field.startsWith("Desc"))
        return "lbl" + field;
    return "txt" + field;
}

// The launcher and the price list over the fake services' program folder.
struct Env : orbtest::EditorHarness<TfrmComputer> {
    // The archive is Computer.pro, with records of kSize bytes. Only the window design test asks
    // for a maximised window.
    explicit Env(bool maximised = false) : EditorHarness("Computer.pro", kSize, maximised) {}
    // QFile::copy does not overwrite, so a fixture must be copied before anything has been saved.
    void useFixture(const QString &name) { QVERIFY(QFile::copy(orbtest::fixture(name), archive)); }
};

} // namespace

using orbtest::hasFocus;
using orbtest::typeText;

// Qt Test suite for the computer editor; each _data slot feeds the slot with the same name.
class TestComputer : public QObject {
    Q_OBJECT
private slots:
    // Checks the name, capacity, offset and control of every field in order. Inserting or resizing
    // one field fails here before any byte-level test does.
    void layoutMatchesTheArchive() {
        const RecordLayout &l = ComputerLayout();
        QCOMPARE(l.size(), kSize);
        QCOMPARE(l.fieldCount(), int(std::size(kSlots)));
        for (int i = 0; i < l.fieldCount(); ++i) {
            QCOMPARE(l.field(i).name, QString(kSlots[i].field));
            QCOMPARE(l.field(i).capacity, kSlots[i].capacity);
            QCOMPARE(l.offset(i), kSlots[i].offset);
            QCOMPARE(l.field(i).control, controlOf(kSlots[i].field));
        }
        // The named indices point at the fields they name.
        QCOMPARE(int(ComputerField::Count), l.fieldCount());
        // Sample ComputerField indices from across the record, including its first and last
        // fields.
        const QList<QPair<int, QString>> named{
            {ComputerField::Tipologia, "Tipologia"}, {ComputerField::Prezzo, "Prezzo"},
            {ComputerField::Marca, "Marca"},         {ComputerField::Disco, "Disco"},
            {ComputerField::USB, "USB"},             {ComputerField::Thunderbolt, "Thunderbolt"},
            {ComputerField::Mouse, "Mouse"},         {ComputerField::Disponibile, "Disponibile"},
            {ComputerField::Desc03, "Desc03"},
        };
        for (const auto &[index, name] : named)
            QCOMPARE(l.field(index).name, name);
    }

    // Return moves focus through all thirty text fields in record order, so the loop only needs
    // the widget that currently has focus.
    void typedCardIsStoredByteForByte() {
        Env e;
        // Typed in record order, each field left with Return (the price is normalised then).
        const QStringList typed{
            "Server",    "  SRV-01  ", "1250",       "Dell",        "PowerEdge T150",  "2024",
            "Linux",     "Samba",      "Xeon E-2314", "16 GB",      "SSD 480 GB",      "Dell 0X9D1",
            "nessuno",   "integrata",  "Matrox G200", "Broadcom",   "",                "300 W",
            "",          "RAID H355",  "6",           "tre",        "0",               "0",
            "iDRAC",     "Guide",      "Dell 24\"",   "Più tasti",  "Ottico",          "Prezzo in € trattabile",
        };
        QWidget *first = e.c("txtTipologia");
        orbtest::focusTo(first);
        for (const QString &t : typed) {
            QWidget *field = e.focus();
            QVERIFY(field);
            typeText(field, t);
            orbtest::pressKey(field, Qt::Key_Return);
        }
        QVERIFY(hasFocus(first)); // round again from the notes
        orbtest::clickWidget(e.c("chkDisponibile"));
        // The attachment dialog writes these labels.
        SetControlText(&e.w, "lblFile01", "/home/negozio/scheda tecnica.pdf");
        SetControlText(&e.w, "lblDesc01", "Scheda tecnica");
        SetControlText(&e.w, "lblFile03", "/home/negozio/foto.jpg");
        e.click("cmdSalva");

        // The expected values start as typed, by layout index. Then saving's own changes are
        // applied: the code is trimmed, the price normalised, the flag written as text, and the
        // attachment labels added.
        QHash<QString, QString> v;
        const RecordLayout &l = ComputerLayout();
        for (int i = 0; i < typed.size(); ++i)
            v[l.field(i).name] = typed[i];
        v["Codice"] = "SRV-01"; // stored without its blanks
        v["Prezzo"] = "1250,00";
        v["Disponibile"] = "Sì";
        v["File01"] = "/home/negozio/scheda tecnica.pdf";
        v["Desc01"] = "Scheda tecnica";
        v["File03"] = "/home/negozio/foto.jpg";
        const QByteArray expected = expectedRecord(v);
        // The flag's three bytes at offset 2445 are checked on their own, so a wrong flag is
        // reported apart from the whole-record comparison.
        QCOMPARE(QByteArray(expected.mid(2445, 3)), QByteArray("\x02\x53\xEC"));
        QCOMPARE(orbtest::readFile(e.archive), expected);
        // The first save of a new card appends it, shows position 1 and reports the insertion.
        QCOMPARE(e.text("lblPosizione"), QString("1"));
        QCOMPARE(e.s->lastKind(), MsgKind::Information);
        QCOMPARE(e.s->lastMessage(), msg::CardInserted);

        // Unchecked and saved again: the same record, rewritten in place.
        orbtest::clickWidget(e.c("chkDisponibile"));
        e.click("cmdSalva");
        // Still one record: the second save rewrote position 1, and only the flag slot changed.
        QCOMPARE(e.count(), 1);
        QCOMPARE(QByteArray(e.stored(1).mid(2445, 3)), QByteArray("\x02\x4E\x6F"));
        QCOMPARE(e.s->lastMessage(), msg::ChangesSaved);
    }

    // The fixture holds one record; after Primo each control shows its field and the position
    // label reads 1.
    void handWrittenRecordFillsEveryControl() {
        Env e;
        e.useFixture("computer-one.pro");
        e.click("cmdPrimo");
        const QHash<QString, QString> shown{
            {"txtTipologia", "Workstation grafica"}, {"txtCodice", "WS-7788"}, {"txtPrezzo", "2.499,90"},
            {"txtMarca", "Fujitsu"}, {"txtModello", "Celsius W580"}, {"txtAnno", "Anno 2023 - terzo trimestre xx"},
            {"txtOS", "Windows 11 Pro"}, {"txtSoftware", "Office 2021, Photoshop"},
            {"txtProcessore", "Intel Xeon E-2224"}, {"txtRAM", "32 GB DDR4"}, {"txtDisco", "SSD 1 TB"},
            {"txtMadre", "Fujitsu D3644"}, {"txtLettori", "DVD-RW"}, {"txtAudio", "Realtek ALC671"},
            {"txtVideo", "Nvidia T1000"}, {"txtRete", "Intel I219-LM"}, {"txtModem", "FRITZ!Box 7530"},
            {"txtAlimentatore", "500 W"}, {"txtMemoria", "SD, microSD"}, {"txtSchede", "Wi-Fi 6"},
            {"txtUSB", "8"}, {"txtHDMI", "due"}, {"txtFireWire", "0"}, {"txtThunderbolt", "1"},
            {"txtPorte", "RS-232"}, {"txtAccessori", "Borsa, cavi € 20"}, {"txtMonitor", "Eizo 27\""},
            {"txtTastiera", "Cherry"}, {"txtMouse", "Logitech MX"}, {"txtNote", "Più veloce del modello precedente"},
            {"lblFile01", "/home/negozio/foto ws.jpg"}, {"lblFile02", ""}, {"lblFile03", "/home/negozio/garanzia.pdf"},
            {"lblDesc01", "Foto"}, {"lblDesc02", ""}, {"lblDesc03", "Garanzia digitale"}, {"lblPosizione", "1"},
        };
        for (auto it = shown.begin(); it != shown.end(); ++it)
            QCOMPARE(e.text(it.key()), it.value());
        QVERIFY(e.c<QCheckBox>("chkDisponibile")->isChecked());
        QCOMPARE(e.c<QComboBox>("txtTipologia")->count(), 7); // the free text is not added to the list
        // Loading a record raises no message.
        QVERIFY(e.s->messages.isEmpty());
    }

    void browseAndDuplicate() {
        Env e;
        e.useFixture("computer-three.pro");
        const QByteArray second = e.stored(2);
        e.click("cmdAvanti"); // from a new card: the first
        QCOMPARE(e.text("lblPosizione"), QString("1"));
        QVERIFY(e.c<QCheckBox>("chkDisponibile")->isChecked());
        e.click("cmdUltimo"); // its flag is empty: the box stays as it was
        QCOMPARE(e.text("lblPosizione"), QString("3"));
        QCOMPARE(e.text("txtCodice"), QString("PC-003"));
        QVERIFY(e.c<QCheckBox>("chkDisponibile")->isChecked());
        e.click("cmdIndietro");
        QCOMPARE(e.text("lblPosizione"), QString("2"));
        QCOMPARE(e.text("txtTipologia"), QString("Portatile"));
        QVERIFY(!e.c<QCheckBox>("chkDisponibile")->isChecked());
        QCOMPARE(e.text("lblFile01"), QString("/dati/foto 2.jpg"));
        QVERIFY(e.s->messages.isEmpty());

        // Focus is moved away first, so the later check shows that duplicating sends it back to
        // the type field.
        orbtest::focusTo(e.c("txtMouse"));
        e.click("cmdDuplica");
        // Duplicating clears the position, which makes the card new, but keeps every field. Saving
        // then appends a fourth record equal to the second.
        QCOMPARE(e.text("lblPosizione"), QString());
        QCOMPARE(e.text("txtCodice"), QString("PC-002"));
        QCOMPARE(e.text("lblFile01"), QString("/dati/foto 2.jpg")); // the copy keeps its attachments
        QCOMPARE(e.text("lblDesc01"), QString("Foto 2"));
        QVERIFY(hasFocus(e.c("txtTipologia")));
        QCOMPARE(e.s->lastKind(), MsgKind::Information);
        QCOMPARE(e.s->lastMessage(), msg::DuplicateReady);

        e.click("cmdSalva");
        QCOMPARE(e.count(), 4);
        QCOMPARE(e.text("lblPosizione"), QString("4"));
        // The original second record is left untouched by the save.
        QCOMPARE(e.stored(4), second);
        QCOMPARE(e.stored(2), second);

        // A freshly cleared card has no saved position, so duplicating is refused with a warning.
        e.click("cmdNuovo");
        e.click("cmdDuplica");
        QCOMPARE(e.s->lastKind(), MsgKind::Warning);
        QCOMPARE(e.s->lastMessage(), msg::DuplicateNeedsSaved);
    }

    // Each row blanks fewer fields. The save checks code, price, brand and model in that order,
    // stops at the first blank one, warns once and focuses that field.
    void requiredFieldsInOrder_data() {
        QTest::addColumn<QStringList>("blank");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("message");
        QTest::newRow("all") << QStringList{"txtCodice", "txtPrezzo", "txtMarca", "txtModello"} << "txtCodice"
                             << "Attenzione: per salvare la scheda è necessario indicare il codice articolo.";
        QTest::newRow("price") << QStringList{"txtPrezzo", "txtMarca", "txtModello"} << "txtPrezzo"
                               << "Attenzione: per salvare la scheda è necessario indicare il prezzo del computer "
                                  "IVA esclusa.";
        QTest::newRow("brand") << QStringList{"txtMarca", "txtModello"} << "txtMarca"
                               << "Attenzione: per salvare la scheda è necessario indicare la marca del computer.";
        QTest::newRow("model blanks") << QStringList{"txtModello"} << "txtModello"
                                      << "Attenzione: per salvare la scheda è necessario indicare il modello del "
                                         "computer.";
    }
    void requiredFieldsInOrder() {
        QFETCH(QStringList, blank);
        QFETCH(QString, focus);
        QFETCH(QString, message);
        Env e;
        // The price is not set here; only rows that list it fill it with blanks. Text of blanks
        // only counts as missing.
        SetControlText(&e.w, "txtCodice", "C1");
        SetControlText(&e.w, "txtMarca", "Asus");
        SetControlText(&e.w, "txtModello", "Vivobook");
        for (const QString &name : blank)
            SetControlText(&e.w, name, "   ");
        e.click("cmdSalva");
        QCOMPARE(e.s->messages.size(), 1);
        QCOMPARE(e.s->lastKind(), MsgKind::Warning);
        QCOMPARE(e.s->lastMessage(), message);
        QVERIFY(hasFocus(e.c(focus)));
        // A refused save creates no archive and gives the card no position.
        QVERIFY(!QFile::exists(e.archive));
        QCOMPARE(e.text("lblPosizione"), QString());
    }

    // On leaving, the price gets at least two decimals and at most four, so 0,12345 rounds to
    // 0,1235. Empty or unparsable text such as 1,2,3 becomes 0,00.
    void priceNormalisedOnLeaving_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << "12" << "12,00";
        QTest::newRow("one decimal") << "1,5" << "1,50";
        QTest::newRow("five decimals") << "0,12345" << "0,1235";
        QTest::newRow("emptied") << "" << "0,00";
        QTest::newRow("two commas") << "1,2,3" << "0,00";
    }
    void priceNormalisedOnLeaving() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Env e;
        QWidget *price = e.c("txtPrezzo");
        orbtest::focusTo(price);
        orbtest::pressKey(price, Qt::Key_Backspace); // the whole text is selected on entering
        QTest::keyClicks(price, typed + "x. ");       // letters, full stops and blanks are swallowed
        // The x, the full stop and the blank never reach the text, so before leaving the field
        // shows exactly what was typed.
        QCOMPARE(e.text("txtPrezzo"), typed);
        orbtest::pressKey(price, Qt::Key_Return);
        QCOMPARE(e.text("txtPrezzo"), shown);
        QVERIFY(hasFocus(e.c("txtMarca")));
    }

    // The wheel turned over the computer type once its text is typed and the field left:
    // the card saved holds the text typed, not a list item.
    void wheelOverTheTypeKeepsTheTypedText() {
        Env e;
        SetControlText(&e.w, "txtCodice", "C1");
        SetControlText(&e.w, "txtMarca", "Acer");
        SetControlText(&e.w, "txtModello", "Aspire");
        auto *type = e.c<QComboBox>("txtTipologia");
        QVERIFY(type->count() > 1);
        orbtest::typeInto(type, "Portatile gaming");
        // Return leaves the combo, so the wheel events below reach a type field that has no focus;
        // its typed text must survive them.
        orbtest::pressKey(e.focus(), Qt::Key_Return);
        QVERIFY(!hasFocus(type));
        orbtest::wheelNotch(type, QPoint(40, type->height() / 2), -1);
        orbtest::wheelNotch(type, QPoint(40, type->height() / 2), 1);
        QCOMPARE(type->currentText(), QString("Portatile gaming"));
        e.click("cmdSalva");
        QCOMPARE(e.count(), 1);
        QCOMPARE(Record(ComputerLayout(), e.stored(1)).text("Tipologia"), QString("Portatile gaming"));
    }

    // Clicking Save takes no focus, so the price is not normalised first. The record stores the
    // four typed characters behind a length byte of 4; after Return it stores 1250,00 behind a
    // length of 7.
    void priceSavedAsTypedWhileEditing() {
        Env e;
        SetControlText(&e.w, "txtCodice", "C1");
        SetControlText(&e.w, "txtMarca", "Acer");
        SetControlText(&e.w, "txtModello", "Aspire");
        QWidget *price = e.c("txtPrezzo");
        orbtest::focusTo(price);
        QTest::keyClicks(price, "1250");
        e.click("cmdSalva"); // the picture takes no focus: the field is not left
        QVERIFY(hasFocus(price));
        QCOMPARE(e.text("txtPrezzo"), QString("1250"));
        QCOMPARE(QByteArray(e.stored(1).mid(82, 5)), QByteArray("\x04" "1250"));
        orbtest::pressKey(price, Qt::Key_Return);
        e.click("cmdSalva");
        QCOMPARE(QByteArray(e.stored(1).mid(82, 8)), QByteArray("\x07" "1250,00"));
    }

    // Esci hides the editor and HandOver shows it again; it stays registered throughout. Showing
    // it resets every control to a new card: empty text, 0,00 for the price, 0 for the four port
    // counts, an unchecked flag, no position and the seven original type items.
    void showingAgainStartsANewCard() {
        Env e;
        e.useFixture("computer-three.pro");
        e.click("cmdUltimo");
        e.click("cmdIndietro");
        SetControlText(&e.w, "panInfo", "Trova una scheda in archivio.");
        e.click("cmdEsci");
        QVERIFY(!e.w.isVisible());
        QVERIFY(e.launcher.isVisible());
        QCOMPARE(registeredWindow("frmComputer"), &e.w);

        HandOver(&e.launcher, &e.w);
        QApplication::setActiveWindow(&e.w);
        QApplication::processEvents();
        for (const Slot &s : kSlots) {
            const QString name = controlOf(s.field);
            if (name.startsWith("chk"))
                continue;
            const bool port = QStringList{"USB", "HDMI", "FireWire", "Thunderbolt"}.contains(s.field);
            const QString expected = name == "txtPrezzo" ? "0,00" : port ? "0" : "";
            QCOMPARE(e.text(name), expected);
        }
        QVERIFY(!e.c<QCheckBox>("chkDisponibile")->isChecked());
        QCOMPARE(e.text("lblPosizione"), QString());
        QCOMPARE(e.c<QComboBox>("txtTipologia")->count(), 7);
        QVERIFY(hasFocus(e.c("txtTipologia")));
        QCOMPARE(e.text("panInfo"), QString("Trova una scheda in archivio.")); // not the reset's business
    }

    // Every archive command reports exactly one error and leaves the card's text as it was. Only
    // duplicate clears the position.
    void accessFailuresAreErrors_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("position");
        QTest::newRow("save") << "cmdSalva" << "2";
        QTest::newRow("first") << "cmdPrimo" << "2";
        QTest::newRow("previous") << "cmdIndietro" << "2";
        QTest::newRow("next") << "cmdAvanti" << "2";
        QTest::newRow("last") << "cmdUltimo" << "2";
        QTest::newRow("duplicate") << "cmdDuplica" << "";
    }
    void accessFailuresAreErrors() {
        QFETCH(QString, command);
        QFETCH(QString, position);
        Env e;
        // A folder at the archive path makes every file access fail.
        QVERIFY(QDir().mkpath(e.archive)); // a folder where the archive should be
        SetControlText(&e.w, "txtCodice", "C1");
        SetControlText(&e.w, "txtMarca", "Acer");
        SetControlText(&e.w, "txtModello", "Aspire");
        SetControlText(&e.w, "lblPosizione", "2");
        e.click(command);
        QCOMPARE(e.s->messages.size(), 1);
        QCOMPARE(e.s->lastKind(), MsgKind::Error);
        QCOMPARE(e.s->lastMessage(), msg::AccessFailure);
        QCOMPARE(e.text("lblPosizione"), position);
        QCOMPARE(e.text("txtCodice"), QString("C1"));
    }

    // Brand and model are trimmed, joined by one blank and percent-encoded as a single q value, so
    // '&', '+', '#' and '%' cannot end or split the query. The address is quoted for the shell.
    void webSearchAddress() {
        Env e;
        SetControlText(&e.w, "txtMarca", "  Hewlett Packard & Co ");
        SetControlText(&e.w, "txtModello", " Pro+ Book #5 100% è ");
        e.click("cmdWeb");
        QVERIFY(e.s->messages.isEmpty());
        QCOMPARE(e.s->shellOpens,
                 QStringList{"\"https://www.google.com/search?q=Hewlett%20Packard%20%26%20Co%20Pro%2B%20Book%20%235"
                             "%20100%25%20%C3%A8\""});
        // Nothing typed can add a parameter or cut the address short.
        QCOMPARE(WebSearchAddress("a=1&b=2?c/d"), QString("https://www.google.com/search?q=a%3D1%26b%3D2%3Fc%2Fd"));
    }

    // A brand or model of blanks only counts as missing. The brand is checked first, the missing
    // field gets focus, and nothing is opened.
    void webSearchNeedsBrandAndModel_data() {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("message");
        QTest::newRow("no brand") << " " << "" << "txtMarca"
                                  << "Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il "
                                     "campo relativo alla marca del computer.";
        QTest::newRow("no model") << "Asus" << "  " << "txtModello"
                                  << "Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il "
                                     "campo relativo al modello del computer.";
    }
    void webSearchNeedsBrandAndModel() {
        QFETCH(QString, brand);
        QFETCH(QString, model);
        QFETCH(QString, focus);
        QFETCH(QString, message);
        Env e;
        SetControlText(&e.w, "txtMarca", brand);
        SetControlText(&e.w, "txtModello", model);
        e.click("cmdWeb");
        QCOMPARE(e.s->messages.size(), 1);
        QCOMPARE(e.s->lastKind(), MsgKind::Warning);
        QCOMPARE(e.s->lastMessage(), message);
        QVERIFY(hasFocus(e.c(focus)));
        QVERIFY(e.s->shellOpens.isEmpty());
    }

    void webSearchThatCannotStartWarns() {
        // shellOpen throws here; the editor turns the failure into one warning instead of passing
        // the exception on.
        struct NoShell : orbtest::FakeServices {
            void shellOpen(const QString &) override { throw std::runtime_error("nessun browser"); }
        } fake;
        Env e;
        Services *previous = installServices(&fake);
        SetControlText(&e.w, "txtMarca", "Asus");
        SetControlText(&e.w, "txtModello", "Zenbook");
        e.click("cmdWeb");
        // The previous services are restored before the checks, so a failing check cannot leave
        // the fake installed.
        installServices(previous);
        QCOMPARE(fake.messages.size(), 1);
        QCOMPARE(fake.lastKind(), MsgKind::Warning);
        QCOMPARE(fake.lastMessage(),
                 QString("Attenzione: il sistema non permette di collegarsi al motore di ricerca di Google.\n\r\n\r"
                         "Accertarsi che la propria connessione a Internet funzioni correttamente."));
    }

    // The commands that open a secondary window open the right one over the editor.
    void commandsOpenTheirWindows_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("trova") << "cmdTrova" << "TfrmTrovaComputer";
        QTest::newRow("esporta") << "cmdEsporta" << "TfrmExpComputer";
        QTest::newRow("disponibili") << "cmdDisponibili" << "TfrmDisponibili";
        QTest::newRow("da ordinare") << "cmdIndisponibili" << "TfrmDaOrdinare";
        QTest::newRow("guida") << "cmdGuida" << "TfrmGuida";
        QTest::newRow("allega") << "cmdAllega" << "TfrmAllegaCartella";
    }
    void commandsOpenTheirWindows() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        Env e;
        QString tag, title;
        // The fake runs this script when the named window is shown modally. It reads the lblMemory
        // tag (computer for the search and attachment windows) and the title for the help window.
        auto look = [&](QDialog *d) {
            tag = ControlText(d, "lblMemory");
            title = ControlText(d, "lblTitolo");
        };
        e.s->modalScripts.insert(window, look);
        e.click(command);
        QCOMPARE(e.s->modalShown, QStringList{window});
        if (command == "cmdTrova" || command == "cmdAllega")
            QCOMPARE(tag, QString("computer"));
        if (command == "cmdGuida")
            QCOMPARE(title, ComputerHelpTopic().title);
    }

    // Attachments chosen in the dialog come back into the card and are saved with it.
    void attachmentsReachTheCard() {
        Env e;
        // The description is given with blanks; the dialog receives it trimmed and the card gets
        // it back trimmed.
        SetControlText(&e.w, "lblDesc01", "  Foto  ");
        const QString file = e.s->file("garanzia.pdf");
        orbtest::writeFile(file, "%PDF");
        // The queued file answers the dialog's next browse. Sfoglia 01 and then Applica put it in
        // lblFile01.
        e.s->files.push(file);
        e.s->modalScripts.insert("TfrmAllegaCartella", [](QDialog *d) {
            QCOMPARE(ControlText(d, "txtDesc01"), QString("Foto"));
            orbtest::clickWidget(control(d, "btnSfoglia01"));
            orbtest::clickWidget(control(d, "btnApplica"));
        });
        e.click("cmdAllega");
        QCOMPARE(e.text("lblFile01"), file);
        QCOMPARE(e.text("lblDesc01"), QString("Foto"));
    }

    // Printing asks for confirmation, then draws one page. Captions and values alternate; brand
    // and model are joined by a blank; the price is printed as the control holds it, after a euro
    // sign. Fields such as the monitor and the ports are not printed.
    void cardPrintout() {
        Env e;
        SetControlText(&e.w, "txtMarca", " Lenovo ");
        SetControlText(&e.w, "txtPrezzo", "1250"); // as it stands, not normalised
        SetControlText(&e.w, "txtNote", "Garanzia 3 anni");
        SetControlText(&e.w, "txtMonitor", "non stampato");
        e.click("cmdStampa");
        QCOMPARE(e.s->questions, QStringList{"Si vuole stampare la presente scheda?"});
        QCOMPARE(e.s->jobs.size(), 1);
        const RecordingCanvas &page = *e.s->jobs[0];
        const QStringList expected{
            "SCHEDA COMPUTER",
            "Tipologia computer:", "", "Codice articolo:", "", "Prezzo:", "€ 1250",
            "Marca e modello:", "Lenovo ", "Anno produzione:", "", "Sistema operativo:", "",
            "Software preinstallati:", "", "Processore:", "", "RAM:", "", "Disco rigido:", "",
            "Scheda madre:", "", "Lettori/Masterizzatori:", "", "Scheda audio:", "", "Scheda video:", "",
            "Scheda di rete:", "", "Modem/Router:", "", "Schede di memoria:", "", "Accessori:", "",
            "Note:", "Garanzia 3 anni", "Disponibile subito:", "No",
            "Stampa eseguita in data 11/12/2026 alle ore 15:04:05",
        };
        QCOMPARE(page.texts(), expected);
        // With twenty rows the footer stands at 43 l.
        RecordingCanvas probe;
        // l is the height of a "Y" in the page's first font, rounded half to even. Item 41 is the
        // footer, after the title and forty caption and value texts.
        probe.setFont(page.items()[0].font);
        const int l = RoundHalfEven(probe.textHeight("Y"));
        QCOMPARE(page.items()[41].rect.top(), 43.0 * l);

        // With the box checked and 3 copies answered, three more jobs are recorded, one per copy.
        // The flag value at index 40 now reads Sì.
        orbtest::clickWidget(e.c("chkDisponibile"));
        e.s->inputs.push("3");
        e.click("cmdStampa");
        QCOMPARE(e.s->jobs.size(), 4);
        QCOMPARE(e.s->jobs[3]->texts()[40], QString("Sì"));
    }

    // Return follows record order and wraps from the notes back to the type; Tab follows widget
    // order, from the notes to the checkbox.
    void returnChainAndTabOrder() {
        Env e;
        struct Step {
            const char *from;
            Qt::Key key;
            const char *to;
        };
        const Step steps[] = {
            {"txtTipologia", Qt::Key_Return, "txtCodice"}, {"txtPrezzo", Qt::Key_Return, "txtMarca"},
            {"txtSchede", Qt::Key_Return, "txtUSB"},       {"txtNote", Qt::Key_Return, "txtTipologia"},
            {"txtMouse", Qt::Key_Tab, "txtNote"},          {"txtNote", Qt::Key_Tab, "chkDisponibile"},
        };
        for (const Step &s : steps) {
            orbtest::focusTo(e.c(s.from));
            orbtest::pressKey(e.focus(), s.key);
            QVERIFY2(hasFocus(e.c(s.to)), s.from);
        }
        // Enter toggles the box: it is not in the chain.
        orbtest::pressKey(e.c("chkDisponibile"), Qt::Key_Return);
        QVERIFY(e.c<QCheckBox>("chkDisponibile")->isChecked());
        QVERIFY(hasFocus(e.c("chkDisponibile")));
    }

    // Each text field accepts at most its slot's capacity, and extra characters are dropped; USB
    // is a count but still takes letters.
    void fieldsAreCutToTheirCapacity_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("limit");
        QTest::newRow("type") << "txtTipologia" << 50;
        QTest::newRow("code") << "txtCodice" << 30;
        QTest::newRow("memory cards") << "txtMemoria" << 120;
        QTest::newRow("notes") << "txtNote" << 250;
        QTest::newRow("USB takes letters") << "txtUSB" << 30;
    }
    void fieldsAreCutToTheirCapacity() {
        QFETCH(QString, field);
        QFETCH(int, limit);
        Env e;
        QWidget *f = e.c(field);
        orbtest::focusTo(f);
        // Focusing a field turns on its glow effect, named eff plus the field name without txt;
        // Return leaves the field and turns the glow off.
        QVERIFY(GlowOf(f) && GlowOf(f)->isOn());
        QCOMPARE(GlowOf(f)->objectName(), "eff" + field.mid(3));
        QTest::keyClicks(e.focus(), QString(limit, 'a') + "bcd");
        QCOMPARE(e.text(field), QString(limit, 'a'));
        orbtest::pressKey(e.focus(), Qt::Key_Return);
        QVERIFY(!GlowOf(f)->isOn());
    }

    // Moving over a command shows its hint in panInfo, while captions and text fields leave the
    // text alone. Some shapes and labels clear it, and the pictures and the panel itself keep the
    // previous hint, so each of those moves follows a command.
    void hoverHints() {
        Env e;
        QLabel *panInfo = e.c<QLabel>("panInfo");
        QCOMPARE(panInfo->text(), msg::IdleCard);
        auto moveTo = [&](const QString &name) {
            QWidget *t = e.c(name);
            QTest::mouseMove(e.w.windowHandle(), t->mapTo(&e.w, QPoint(3, 3)));
            QApplication::processEvents();
            return panInfo->text();
        };
        QCOMPARE(moveTo("lblMarca"), msg::IdleCard); // captions leave the text alone
        QCOMPARE(moveTo("cmdWeb"),
                 QString("Cerca sul Web, tramite Google, informazioni relative alla marca e modello del computer "
                         "corrente."));
        const QString beforeField = panInfo->text();
        QCOMPARE(moveTo("txtMarca"), beforeField); // fields leave it alone too
        QCOMPARE(moveTo("shpScheda"), QString());
        QCOMPARE(moveTo("cmdIndisponibili"), QString("Visualizza il riepilogo dei computer disponibili su ordinazione."));
        QCOMPARE(moveTo("lblPosizione"), QString());
        QCOMPARE(moveTo("cmdUltimo"), QString("Visualizza l'ultima scheda in archivio."));
        QCOMPARE(moveTo("imgDisponibile"), QString("Visualizza l'ultima scheda in archivio."));
        QCOMPARE(moveTo("chkDisponibile"),
                 QString("Spunta questa casella per annotare che il computer è disponibile subito."));
        QCOMPARE(moveTo("imgDecorazione"), QString());
        QCOMPARE(moveTo("cmdEsci"), QString("Esci da questa schermata di lavoro."));
        QCOMPARE(moveTo("panInfo"), QString("Esci da questa schermata di lavoro."));
    }

    // The window starts maximised, and the type list is editable with seven fixed items. The
    // twelve commands share one size and take no focus, so clicking one never leaves the field
    // being edited.
    void windowDesign() {
        Env e(true);
        QCOMPARE(e.w.windowTitle(), QString(" Orbisan - Listino Computer"));
        QCOMPARE(e.w.windowState() & Qt::WindowMaximized, Qt::WindowMaximized);
        auto *type = e.c<QComboBox>("txtTipologia");
        QStringList items;
        for (int i = 0; i < type->count(); ++i)
            items << type->itemText(i);
        QCOMPARE(items, (QStringList{"Desktop", "Portatile", "Netbook", "Tablet", "Palmare", "Smartphone", "Console"}));
        QVERIFY(type->isEditable());
        QVERIFY(e.c<QLineEdit>("txtPrezzo")->alignment() & Qt::AlignRight);
        QCOMPARE(e.c<QCheckBox>("chkDisponibile")->text(), QString("Disponibile subito"));
        for (const char *name : {"cmdNuovo", "cmdDuplica", "cmdAllega", "cmdSalva", "cmdTrova", "cmdStampa",
                                 "cmdEsporta", "cmdDisponibili", "cmdIndisponibili", "cmdWeb", "cmdGuida", "cmdEsci"}) {
            QCOMPARE(e.c(name)->size(), QSize(148, 32));
            QCOMPARE(e.c(name)->focusPolicy(), Qt::NoFocus);
        }
        for (const char *name : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
            QVERIFY(e.c(name)->isHidden());
        // Everything lies inside the window at the smallest supported size.
        e.w.setWindowState(Qt::WindowNoState);
        e.w.resize(1280, 720);
        QApplication::processEvents();
        // Controls Qt creates itself (the qt_ prefix) and unnamed ones are skipped; every other
        // visible control must fit in 1280 by 720.
        for (QWidget *child : e.w.findChildren<QWidget *>()) {
            if (child->isHidden() || child->objectName().isEmpty() || child->objectName().startsWith("qt_"))
                continue;
            const QRect r(child->mapTo(&e.w, QPoint(0, 0)), child->size());
            QVERIFY2(QRect(0, 0, 1280, 720).contains(r), qPrintable(child->objectName()));
        }

        const HelpTopic &help = ComputerHelpTopic();
        QCOMPARE(help.title, QString("Applicazione Listino Computer."));
        // The help topic for the editor has its own title and eight paragraphs.
        QCOMPARE(help.paragraphs.size(), 8);
    }
};

QTEST_MAIN(TestComputer)
#include "tst_Computer.moc"
