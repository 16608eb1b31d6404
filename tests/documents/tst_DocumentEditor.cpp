/*
 * Exercises the three document editors (quote, invoice, receipt) through the orbtest
 * DocumentEditors harness. The harness supplies one editor per kind, a launcher, per-year archive
 * paths and a services guard that records messages, modal windows and today's date. Most tests
 * open an editor on a year, fill controls, call a command such as cmdSalvaClick or cmdNuovoClick,
 * then check messages, focus and the archive bytes. Expected records are built from DocumentSlots:
 * each field is a length byte at its offset followed by at most its capacity of Latin-1 bytes, in
 * a 4906-byte record that is zero elsewhere. The free helpers turn text into those bytes and read
 * a field back out of a stored record.
 */
#include "DocumentHarness.h"
#include "TestSupport.h"
#include "common/Controls.h"
#include "common/Messages.h"
#include "common/Registry.h"
#include "common/SettingsFile.h"
#include "common/SettingsKeys.h"
#include "common/WriteBack.h"
#include "common/YearArchive.h"
#include "customers/CustomerRecord.h"
#include "documents/DocumentHelp.h"
#include "documents/DocumentRules.h"
#include "documents/DocumentSatellites.h"
#include "documents/Fatture.h"
#include "documents/Preventivi.h"
#include "documents/Ricevute.h"
#include "shell/Guida.h"

#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace orb;

namespace {

using Slot = orbtest::DocumentSlot;
using Env = orbtest::DocumentEditors;
using orbtest::DocumentSlots;

// Each character becomes the single byte equal to its code, e.g. "ì" (U+00EC) becomes 0xEC, which
// is how the archive stores text.
QByteArray ansi(const QString &text) {
    QByteArray out;
    for (QChar c : text)
        out += char(c.unicode()); // Latin-1 characters only in these tests
    return out;
}

// Every field of the record from control -> text; a flag "Sì" or "No".
QByteArray expectedRecord(const QHash<QString, QString> &values) {
    // Zero-filled, so bytes past each field's text and between slots stay zero, as in a saved
    // record.
    QByteArray r(orbtest::kDocumentSize, '\0');
    for (const Slot &s : DocumentSlots()) {
        QString v = values.value(s.control);
        // A flag left out of values is stored as "No", as the editor writes an unchecked box.
        if (s.control.startsWith("chk") && v.isEmpty())
            v = "No";
        // Text is cut to capacity before its length is written, so the length byte never exceeds
        // the slot; e.g. "Città" becomes 0x05 then five bytes.
        const QByteArray text = ansi(v).left(s.capacity);
        r[s.offset] = char(text.size());
        r.replace(s.offset + 1, text.size(), text);
    }
    return r;
}

// Customer, number and date are the fields a save refuses when missing; the date equals the day
// impOggi gives in headerConventions.
void fillRequired(DocumentEditor &e) {
    e.txtCliente->setText("Rossi Mario");
    e.txtNumFatt->setText("7");
    e.txtData->setText("11/12/2026");
}

// The text of a field in a stored record.
QString storedText(const QByteArray &record, const QString &control) {
    // The length byte is read as unsigned, so lengths above 127 are not taken as negative.
    for (const Slot &s : DocumentSlots())
        if (s.control == control)
            return QString::fromLatin1(record.mid(s.offset + 1, quint8(record[s.offset])));
    // An unknown control yields a text no field can hold, so the comparison fails and names the
    // control.
    return "no field " + control;
}

} // namespace

class TestDocumentEditor : public QObject {
    Q_OBJECT
private slots:
    // What differs between the kinds is their table; the windows follow it.
    void kinds_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("extra");
        QTest::addColumn<QString>("print");
        QTest::addColumn<QString>("monthly");
        QTest::newRow("quote") << int(DocumentKindId::Quote) << " Orbisan - Emissione Preventivi"
                               << "PREVENTIVO N." << "TOTALE PREVENTIVO:" << "In sospeso" << false
                               << "TfrmStampaPre" << "";
        QTest::newRow("invoice") << int(DocumentKindId::Invoice) << " Orbisan - Emissione Fatture" << "FATTURA N."
                                 << "TOTALE FATTURA:" << "Saldata" << true << "TfrmStampaFat" << "TfrmRiepMensile";
        QTest::newRow("receipt") << int(DocumentKindId::Receipt) << " Orbisan - Emissione Ricevute"
                                 << "RICEVUTA N." << "TOTALE RICEVUTA:" << "Saldata" << true << "TfrmStampaRic"
                                 << "TfrmRiepMensileRic";
    }
    void kinds() {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QString, number);
        QFETCH(QString, total);
        QFETCH(QString, flag);
        QFETCH(bool, extra);
        QFETCH(QString, print);
        QFETCH(QString, monthly);
        Env env;
        const auto id = DocumentKindId(kind);
        DocumentEditor &e = env.editor(id);
        QCOMPARE(e.windowTitle(), caption);
        // Controls are created only when the editor is first shown, or by ensureBuilt.
        QVERIFY(!control(&e, "txtCliente")); // made at the first show
        e.ensureBuilt();
        QCOMPARE(e.titNumFatt->text(), number);
        QCOMPARE(e.titTotFattura->text(), total);
        QCOMPARE(e.chkSaldata->text(), flag);
        // The import and summary commands exist on the invoice and the receipt only.
        for (const char *c : {"cmdImporta", "cmdRiepMensile", "cmdRiepTrimestrale", "cmdRiepAnnuale"})
            QCOMPARE(control(&e, c) != nullptr, extra);
        // The thirtieth row's controls and the sixth page exist for every kind.
        QVERIFY(control(&e, "txtPercSconto30") && control(&e, "chkEs30") && control(&e, "impMag30") &&
                control(&e, "grpPage06") && control(&e, "imgAvanti_E") && control(&e, "imgIndietro_F"));

        // The commands open their kind's window, with its tag.
        QStringList opened;
        // Each entry ties a window class to a callback that logs class, editor object name and
        // tag, so the test sees which window each command asked for.
        auto record = [&](const QString &cls) {
            return std::make_unique<DocumentSatelliteEntry>(cls, [&opened, cls](QWidget *editor, const QString &tag) {
                opened << cls + ":" + editor->objectName() + ":" + tag;
            });
        };
        auto a = record(print);
        // The quote has no monthly window; "none" only fills the entry, and expected holds no line
        // for it.
        auto b = record(monthly.isEmpty() ? QStringLiteral("none") : monthly);
        env.open(id);
        orbtest::clickWidget(control(&e, "cmdStampa"));
        if (extra)
            orbtest::clickWidget(control(&e, "cmdRiepMensile"));
        QStringList expected{print + ":" + e.objectName() + ":" + e.kind().tag};
        if (extra)
            expected << monthly + ":" + e.objectName() + ":" + e.kind().tag;
        QCOMPARE(opened, expected);
        // Once opened on a year, the title is the kind's yearCaption followed by that year.
        QCOMPARE(e.windowTitle(), DocumentKindOf(id).yearCaption + "2026");
    }

    // The commands whose windows exist open them modally over the editor.
    void commandsOpen_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("numbering") << int(DocumentKindId::Quote) << "cmdNumerazione" << "TfrmNumerazione";
        QTest::newRow("computer") << int(DocumentKindId::Invoice) << "cmdDatiComputer" << "TfrmDatiComputer";
        QTest::newRow("logo") << int(DocumentKindId::Receipt) << "btnLogo" << "TfrmLogo";
        QTest::newRow("tax code") << int(DocumentKindId::Receipt) << "btnCodFiscCliente" << "TfrmCodFisc";
        QTest::newRow("vat number") << int(DocumentKindId::Quote) << "btnIvaDitta" << "TfrmPartitaIva";
        QTest::newRow("yearly invoices") << int(DocumentKindId::Invoice) << "cmdRiepAnnuale" << "TfrmRiepAnnuale";
        QTest::newRow("quarterly receipts") << int(DocumentKindId::Receipt) << "cmdRiepTrimestrale"
                                            << "TfrmRiepTrimestraleRic";
    }
    void commandsOpen() {
        QFETCH(int, kind);
        QFETCH(QString, command);
        QFETCH(QString, window);
        Env env;
        DocumentEditor &e = env.open(DocumentKindId(kind));
        orbtest::clickWidget(control(&e, command));
        // Exactly one modal window was recorded, of the class the command should open.
        QCOMPARE(env.s->modalShown, QStringList{window});
    }

    // Maximised on the screens shops use (the client area under a title bar, which openbox
    // draws 19 high, taken as 24), each editor shows every visible control whole, its text
    // included, on the year panel and on each of the six row pages; no field, box, button or
    // command lies over another.
    void controlsWholeOnScreen_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("client");
        const std::pair<const char *, DocumentKindId> kinds[] = {{"quote", DocumentKindId::Quote},
                                                                 {"invoice", DocumentKindId::Invoice},
                                                                 {"receipt", DocumentKindId::Receipt}};
        const QSize screens[] = {{1280, 800}, {1366, 768}, {1600, 1000}, {1920, 1080}};
        for (const auto &[name, id] : kinds)
            for (const QSize &screen : screens)
                QTest::addRow("%s %dx%d", name, screen.width(), screen.height())
                    << int(id) << screen - QSize(0, 24);
    }
    void controlsWholeOnScreen() {
        QFETCH(int, kind);
        QFETCH(QSize, client);
        Env env;
        DocumentEditor &e = env.editor(DocumentKindId(kind));
        orbtest::activate(&e);
        // The maximised state is cleared so resize takes effect; the size comparison then proves
        // the editor accepted that size.
        e.setWindowState(Qt::WindowNoState);
        e.resize(client);
        QApplication::processEvents();
        QCOMPARE(e.size(), client);
        // Geometry in the editor's own coordinates, so widgets under different parents can be
        // compared.
        auto inWindow = [&](QWidget *w) { return QRect(w->mapTo(&e, QPoint(0, 0)), w->size()); };
        auto check = [&](const QString &state) {
            QList<QWidget *> inputs;
            for (QWidget *w : e.findChildren<QWidget *>()) {
                const QString name = w->objectName();
                // Hidden, unnamed and Qt-internal children are skipped.
                if (!w->isVisible() || name.isEmpty() || name.startsWith("qt_"))
                    continue;
                const QByteArray where = (name + " on " + state).toUtf8();
                // Each widget must lie inside its parent and inside the window.
                QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), where);
                QVERIFY2(e.rect().contains(inWindow(w)), where);
                // A label's text must fit its contents width in its own font; a button's preferred
                // width must fit too.
                if (auto *l = qobject_cast<QLabel *>(w))
                    QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(), where);
                if (auto *b = qobject_cast<QAbstractButton *>(w))
                    QVERIFY2(b->sizeHint().width() <= b->width(), where);
                // Clickable pictures act as inputs, so they join the overlap check with fields,
                // combo boxes and buttons.
                auto *picture = qobject_cast<Picture *>(w);
                if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ||
                    qobject_cast<QAbstractButton *>(w) || (picture && picture->isClickable()))
                    inputs << w;
            }
            // Every pair is checked once, j starting past i.
            for (int i = 0; i < inputs.size(); ++i)
                for (int j = i + 1; j < inputs.size(); ++j)
                    QVERIFY2(!inWindow(inputs[i]).intersects(inWindow(inputs[j])),
                             qPrintable(inputs[i]->objectName() + " / " + inputs[j]->objectName() + " on " + state));
        };
        check("the year panel");
        // Stop at the first failing state so one fault does not repeat on every page.
        if (QTest::currentTestFailed())
            return;
        // A valid year plus btnApriClick leaves the year panel for the main panel with its six row
        // pages.
        e.txtAnno->setText("2026");
        e.btnApriClick();
        QVERIFY(e.panContainer->isVisible());
        for (int page = 1; page <= 6; ++page) {
            e.showPage(page);
            check(QString("page %1").arg(page));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // A typed document is stored byte for byte where the archive format puts each field.
    void recordBytes() {
        Env env;
        DocumentEditor &e = env.open(DocumentKindId::Invoice);
        QHash<QString, QString> v;
        for (const Slot &s : DocumentSlots()) {
            // Flags, amounts, totals, quantities, prices, discounts and the VAT rate are skipped;
            // they get known values below, because the save computes or normalises them.
            if (s.control.startsWith("chk") || s.control.startsWith("txtImporto") || s.control.startsWith("txtTot") ||
                s.control.startsWith("txtQuant") || s.control.startsWith("txtPrezzo") ||
                s.control.startsWith("txtPercSconto") || s.control == "txtPercIva")
                continue;
            // A distinct text per field, as long as the field holds.
            const QString text = (s.control.mid(3) + "·" + QString::number(s.offset)).left(s.capacity);
            // The blanks around the text must not reach the archive; the save stores the trimmed
            // text.
            SetControlText(&e, s.control, "  " + text + " ");
            v[s.control] = text;
        }
        e.txtData->setText(" 05/03/2026");
        v["txtData"] = "05/03/2026";
        SetControlText(&e, "txtCittaCliente", "Città");
        v["txtCittaCliente"] = "Città";
        e.row(3).txtQuant->setText("2");
        e.row(3).txtPrezzo->setText("10,5");
        e.row(3).txtPercSconto->setText("10");
        e.row(30).txtPrezzo->setText("4,00");
        e.row(30).chkEs->setChecked(true);
        e.txtPercIva->setText("22");
        e.chkSaldata->setChecked(true);
        // Row 3: 2 × 10,5 = 21, less 10% = 18,90. Row 30 has no quantity, stored as "1", amount
        // 4,00, exempt. Taxable 18,90; VAT 22% = 4,158 → 4,16; with VAT 23,06; plus exempt 4,00
        // gives 27,06.
        v.insert({{"txtQuant03", "2"}, {"txtPrezzo03", "10,5"}, {"txtPercSconto03", "10"}, {"txtImporto03", "18,90"},
                  {"txtQuant30", "1"}, {"txtPrezzo30", "4,00"}, {"txtImporto30", "4,00"}, {"chkEs30", "Sì"},
                  {"txtPercIva", "22"}, {"txtTotImponibile", "18,90"}, {"txtTotImposta", "4,16"},
                  {"txtTotIva", "23,06"}, {"txtTotEsente", "4,00"}, {"txtTotFattura", "27,06"},
                  {"chkSaldata", "Sì"}});
        e.cmdSalvaClick();
        QCOMPARE(env.s->lastMessage(), msg::CardInserted);
        const QByteArray bytes = orbtest::readFile(env.archive(DocumentKindId::Invoice));
        const QByteArray expected = expectedRecord(v);
        // One save into an empty archive writes one 4906-byte record.
        QCOMPARE(bytes.size(), 4906);
        // Slot-by-slot comparison first, so a mismatch names its field; the whole comparison then
        // covers the bytes between slots.
        for (const Slot &s : DocumentSlots())
            QVERIFY2(bytes.mid(s.offset, s.capacity + 1) == expected.mid(s.offset, s.capacity + 1),
                     qPrintable(s.control));
        QCOMPARE(bytes, expected);
        // "Sì" takes two bytes in Latin-1, the "ì" being one byte.
        QCOMPARE(quint8(bytes[4583]), quint8(2)); // row 30 exempt: "Sì"
        // An unchecked flag is stored as length 2 followed by "No".
        QCOMPARE(bytes.mid(4496, 3), QByteArray("\x02No", 3));
    }

    // A record written by hand from the archive format loads into the controls.
    void fixtureLoads() {
        Env env;
        QHash<QString, QString> v{{"txtNumFatt", "12/2014"},  {"txtData", "31/01/2014"}, {"txtDitta", "Orbisan Srl"},
                                  {"txtCliente", "Bianchi"},  {"memDisco", "SSD 1 TB"},  {"txtQuant01", "3"},
                                  {"txtCodice30", "ART-30"},  {"txtDesc17", "Cavo HDMI"}, {"txtImporto02", "9,99"},
                                  {"chkEs02", "Sì"},          {"txtPercIva", "22"},      {"txtTotFattura", "123,45"},
                                  {"txtNote", "Consegna"},    {"chkSaldata", "Sì"}};
        // The receipt archive for the open year is filled from a record prepared outside the
        // program.
        orbtest::writeFile(env.archive(DocumentKindId::Receipt), orbtest::readFile(orbtest::fixture("document-one.ric")));
        // The fixture itself must equal expectedRecord(v): only these fields hold text and every
        // other flag reads "No".
        QCOMPARE(orbtest::readFile(orbtest::fixture("document-one.ric")), expectedRecord(v));
        DocumentEditor &e = env.open(DocumentKindId::Receipt);
        // cmdPrimo loads the first record; lblPosizione shows the 1-based position.
        orbtest::clickWidget(control(&e, "cmdPrimo"));
        QCOMPARE(e.lblPosizione->text(), QString("1"));
        for (auto it = v.cbegin(); it != v.cend(); ++it) {
            if (it.key().startsWith("chk"))
                QVERIFY2(IsChecked(&e, it.key()), qPrintable(it.key()));
            else
                QCOMPARE(ControlText(&e, it.key()), it.value());
        }
        // Row 1's stored "No" loads unchecked, while row 2's "Sì" loaded checked above.
        QVERIFY(!e.row(1).chkEs->isChecked());
    }

    // The checks run in their order after the totals; a refused save writes nothing and
    // leaves lblPosizione as it was.
    void refusedSaves_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const DocumentKind &k = DocumentKindOf(DocumentKindId::Quote);
        QTest::newRow("customer") << "txtCliente" << "   "
                                  << "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione "
                                     "sociale del cliente."
                                  << "txtCliente";
        QTest::newRow("number") << "txtNumFatt" << " " << k.numberMissing << "txtNumFatt";
        QTest::newRow("date") << "txtData" << "" << k.dateMissing << "txtData";
        QTest::newRow("no such date") << "txtData" << "31/02/2014"
                                      << "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda "
                                         "è necessario indicare una data valida nel formato gg/mm/anno."
                                      << "txtData";
        QTest::newRow("price") << "txtPrezzo08" << "1,2,3"
                               << TotalsFailureText({{}, TotalsFailure::NotANumber, "txtPrezzo08"}) << "txtPrezzo08";
        QTest::newRow("vat rate") << "txtPercIva" << "2x"
                                  << TotalsFailureText({{}, TotalsFailure::NotANumber, "txtPercIva"}) << "txtPercIva";
        // 999999 × 99999,99 makes row 12's amount too wide; the message names the amount field,
        // but focus goes to the quantity, the value the operator typed.
        QTest::newRow("amount too wide")
            << "txtQuant12" << "999999" << TotalsFailureText({{}, TotalsFailure::TooWide, "txtImporto12"})
            << "txtQuant12";
    }
    void refusedSaves() {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Env env;
        DocumentEditor &e = env.open(DocumentKindId::Quote);
        fillRequired(e);
        // Row 12 gets a large price for the too-wide case; row 1 gives 2 × 5 = 10,00 to show
        // totals are still computed when the customer is refused.
        e.row(12).txtPrezzo->setText("99999,99");
        e.row(1).txtQuant->setText("2");
        e.row(1).txtPrezzo->setText("5");
        // A customer missing still leaves the totals computed.
        SetControlText(&e, field, value);
        // A position set before the save must survive the refusal.
        e.lblPosizione->setText("3");
        // Clears earlier messages so exactly one message from this save is counted.
        env.s->clearRecords();
        e.cmdSalvaClick();
        QCOMPARE(env.s->messages.size(), 1);
        QCOMPARE(env.s->lastKind(), MsgKind::Warning);
        QCOMPARE(env.s->lastMessage(), message);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // A refused save must not even create the archive file.
        QVERIFY(!QFileInfo::exists(env.archive(DocumentKindId::Quote)));
        QCOMPARE(e.lblPosizione->text(), QString("3"));
        if (field == "txtCliente")
            QCOMPARE(e.row(1).txtImporto->text(), QString("10,00"));
    }

    void appendThenRewrite() {
        Env env;
        DocumentEditor &e = env.open(DocumentKindId::Invoice);
        fillRequired(e);
        e.cmdSalvaClick();
        QCOMPARE(env.s->lastMessage(), msg::CardInserted);
        // The first save appends record 1; the second, with lblPosizione at 1, rewrites it in
        // place, so the file stays one record long.
        QCOMPARE(e.lblPosizione->text(), QString("1"));
        e.txtCliente->setText("Verdi");
        e.cmdSalvaClick();
        QCOMPARE(env.s->lastKind(), MsgKind::Information);
        QCOMPARE(env.s->lastMessage(), msg::ChangesSaved);
        QCOMPARE(e.lblPosizione->text(), QString("1"));
        const QByteArray bytes = orbtest::readFile(env.archive(DocumentKindId::Invoice));
        QCOMPARE(bytes.size(), 4906);
        // txtCliente's slot: length 5, then "Verdi".
        QCOMPARE(bytes.mid(385, 6), QByteArray("\x05Verdi"));
        // A new document after that is appended as record 2.
        e.cmdNuovoClick();
        // The archive holds one record, so New proposes 2.
        QCOMPARE(e.txtNumFatt->text(), QString("2"));
        fillRequired(e);
        e.cmdSalvaClick();
        QCOMPARE(e.lblPosizione->text(), QString("2"));
        QCOMPARE(QFileInfo(env.archive(DocumentKindId::Invoice)).size(), 2 * 4906);
    }

    void saveAccessFailure() {
        Env env;
        DocumentEditor &e = env.open(DocumentKindId::Receipt);
        // A directory at the archive path makes opening the file fail.
        QDir().mkpath(env.archive(DocumentKindId::Receipt)); // a folder where the archive should be
        fillRequired(e);
        e.cmdSalvaClick();
        QCOMPARE(env.s->lastKind(), MsgKind::Warning);
        QCOMPARE(env.s->lastMessage(), msg::AccessFailure);
        // A failed save leaves the document without a position.
        QCOMPARE(e.lblPosizione->text(), QString());
    }

    // Another workstation saves a document between New and the save: the number proposed is
    // taken, so the document is stored with the next one and the operator told. A number typed
    // by hand is kept.
    void numberTakenMeanwhile_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("savedMeanwhile");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("one saved meanwhile") << "" << 1 << "" << "4";
        QTest::newRow("two, with the year") << "Sì" << 2 << "" << "5/2026";
        QTest::newRow("none saved meanwhile") << "" << 0 << "" << "3";
        QTest::newRow("typed by hand") << "" << 1 << "3/A" << "3/A";
    }
    void numberTakenMeanwhile() {
        QFETCH(QString, option);
        QFETCH(int, savedMeanwhile);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        Env env;
        SettingsWrite(ini::NumerazioneFatture, ini::AnnoSolare, option);
        const QString archive = env.archive(DocumentKindId::Invoice);
        // Two blank records, so New proposes 3, or 3/2026 when AnnoSolare is "Sì".
        orbtest::writeFile(archive, QByteArray(2 * orbtest::kDocumentSize, '\0'));
        DocumentEditor &e = env.open(DocumentKindId::Invoice);
        e.cmdNuovoClick();
        const QString proposed = e.txtNumFatt->text();
        QCOMPARE(proposed, option.isEmpty() ? QString("3") : QString("3/2026"));
        if (!typed.isEmpty())
            e.txtNumFatt->setText(typed);
        e.txtCliente->setText("Rossi Mario");
        {
            // A second handle on the same archive appends savedMeanwhile records bearing the
            // proposed number, as another workstation would; closing the scope releases it before
            // the save.
            ArchiveFile other(archive, orbtest::kDocumentSize);
            Record r(DocumentLayout());
            r.setText(DocumentField::NumFatt, proposed);
            for (int i = 0; i < savedMeanwhile; ++i)
                other.append(r.bytes());
        }
        env.s->clearRecords();
        e.cmdSalvaClick();
        // One box: the new number goes in the save's own message.
        QString told = msg::CardInserted;
        // The extra text appears only when the number had to change and was not typed by hand;
        // e.g. two saved meanwhile with the year gives 3 + 2 = 5, so "5/2026".
        if (stored != proposed && typed.isEmpty())
            told += "\n\r\n\rIl numero proposto era già stato assegnato da un'altra postazione: il documento è stato "
                    "registrato con il numero " + stored + ".";
        QCOMPARE(env.s->messages.size(), 1);
        QCOMPARE(env.s->messages[0].kind, MsgKind::Information);
        QCOMPARE(env.s->messages[0].text, told);
        // The two blank records and those saved meanwhile come first, so the document lands at 3 +
        // savedMeanwhile.
        const int number = 3 + savedMeanwhile;
        QCOMPARE(e.lblPosizione->text(), QString::number(number));
        QCOMPARE(e.txtNumFatt->text(), stored);
        // The document's own record starts at (number - 1) × record size.
        QCOMPARE(storedText(orbtest::readFile(archive).mid((number - 1) * orbtest::kDocumentSize), "txtNumFatt"), stored);

        // Saved again, the document is rewritten as it stands, without a word on its number.
        env.s->clearRecords();
        e.cmdSalvaClick();
        QCOMPARE(env.s->messages.size(), 1);
        QCOMPARE(env.s->lastMessage(), msg::ChangesSaved);
        QCOMPARE(QFileInfo(archive).size(), qint64(number) * orbtest::kDocumentSize);
    }

    // A number longer than its record field is cut only where it keeps its value; otherwise the
    // save refuses, naming the field.
    void numbersCutToTheirFields_data() {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("vatRate");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");  // what the field keeps; "" when the save is refused
        QTest::addColumn<QString>("message"); // the refusal
        QTest::addColumn<QString>("focus");
        const QString computed = "Per poter salvare la scheda è necessario ridurre le quantità o i prezzi.";
        const QString typed = "Per poter salvare la scheda è necessario correggere il valore indicato.";
        // "1234567,50" is exactly 10 characters, so the total fits unchanged.
        QTest::newRow("fits") << "1" << "1234567,50" << "0" << "txtTotFattura" << "1234567,50" << "" << "";
        QTest::newRow("amount cut to its integer part")
            << "1" << "1234567890" << "0" << "txtImporto01" << "1234567890" << "" << "";
        QTest::newRow("total cut to its integer part")
            << "1" << "1234567890" << "0" << "txtTotFattura" << "1234567890" << "" << "";
        QTest::newRow("imported price, decimal zeros cut")
            << "2" << "99,0000000000" << "0" << "txtPrezzo01" << "99,0000000" << "" << "";
        QTest::newRow("long integer part")
            << "999" << "99999999" << "0" << "txtImporto01" << ""
            << "Attenzione: l'importo della riga 1 supera i 10 caratteri che l'archivio può contenere.\n\r\n\r" + computed
            << "txtQuant01";
        QTest::newRow("significant decimal")
            << "0,25" << "1234567,89" << "0" << "txtImporto01" << ""
            << "Attenzione: l'importo della riga 1 supera i 10 caratteri che l'archivio può contenere.\n\r\n\r" + computed
            << "txtQuant01";
        // Typed values (price, VAT rate) take focus themselves and ask for correction, unlike
        // computed amounts, which ask to reduce quantities or prices.
        QTest::newRow("imported price")
            << "1" << "123456789,5" << "0" << "txtPrezzo01" << ""
            << "Attenzione: il prezzo della riga 1 supera i 10 caratteri che l'archivio può contenere.\n\r\n\r" + typed
            << "txtPrezzo01";
        QTest::newRow("exponent form")
            << "1" << "5" << "2,20000000E1" << "txtPercIva" << ""
            << "Attenzione: l'aliquota IVA supera i 10 caratteri che l'archivio può contenere.\n\r\n\r" + typed
            << "txtPercIva";
    }
    void numbersCutToTheirFields() {
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(QString, vatRate);
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Env env;
        DocumentEditor &e = env.open(DocumentKindId::Invoice);
        fillRequired(e);
        e.row(1).txtQuant->setText(quantity);
        e.row(1).txtPrezzo->setText(price); // set as an import writes it, past what can be typed
        e.txtPercIva->setText(vatRate);
        e.cmdSalvaClick();
        const QString archive = env.archive(DocumentKindId::Invoice);
        if (stored.isEmpty()) {
            QCOMPARE(env.s->messages.size(), 1);
            QCOMPARE(env.s->lastKind(), MsgKind::Warning);
            QCOMPARE(env.s->lastMessage(), message);
            QCOMPARE(QApplication::focusWidget()->objectName(), focus);
            QVERIFY(!QFileInfo::exists(archive));
            return;
        }
        QCOMPARE(env.s->lastMessage(), msg::CardInserted);
        QCOMPARE(storedText(orbtest::readFile(archive), field), stored);
        QCOMPARE(ControlText(&e, field), stored); // what is stored is on screen
    }

    void proposedNumber_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("number");
        // Empty start counts as 1, so with no documents the number is "1".
        QTest::newRow("defaults") << "" << 0 << "" << 2026 << "1";
        QTest::newRow("start and count") << "100" << 3 << "No" << 2026 << "103";
        // Start plus count, then "/" and the year of the given date.
        QTest::newRow("with year") << "100" << 3 << "Sì" << 2015 << "103/2015";
        QTest::newRow("trimmed option") << "1" << 0 << " Sì " << 2014 << "1/2014";
        // Only "Sì", after trimming, adds the year: "sì" and "SI" do not.
        QTest::newRow("lower case") << "5" << 1 << "sì" << 2014 << "6";
        QTest::newRow("upper case") << "5" << 1 << "SI" << 2014 << "6";
        QTest::newRow("zero start") << "0" << 0 << "" << 2014 << "0";
        // A blank start counts as 1, like an empty one: 1 + 4 = 5.
        QTest::newRow("blank start") << "  " << 4 << "" << 2014 << "5";
        // A start that is not a whole number gives no number at all.
        QTest::newRow("not a number") << "1a" << 4 << "" << 2014 << "!";
        QTest::newRow("decimal") << "1,5" << 4 << "" << 2014 << "!";
    }
    void proposedNumber() {
        QFETCH(QString, start);
        QFETCH(int, count);
        QFETCH(QString, option);
        QFETCH(int, year);
        QFETCH(QString, number);
        const std::optional<QString> n = ProposedDocumentNumber(start, count, option, QDate(year, 6, 1));
        QCOMPARE(n.value_or("!"), number);
    }

    // New reads the kind's options, counts the archive (creating it) and proposes today.
    void newDocument() {
        Env env;
        SettingsWrite(ini::NumerazioneRicevute, ini::Inizio, "100");
        SettingsWrite(ini::NumerazioneRicevute, ini::AnnoSolare, "Sì");
        SettingsWrite(ini::NumerazioneFatture, ini::Inizio, "50");
        env.s->todayValue = QDate(2015, 3, 9);
        // Three whole records plus 100 loose bytes count as 3, so 100 + 3 = 103; the year comes
        // from today, 2015, not from the archive's 2014.
        orbtest::writeFile(env.archive(DocumentKindId::Receipt, "2014"), QByteArray(3 * 4906 + 100, 'x'));
        DocumentEditor &e = env.open(DocumentKindId::Receipt, "2014");
        e.txtCliente->setText("Rossi");
        e.lblPosizione->setText("2");
        e.cmdNuovoClick();
        QCOMPARE(e.txtNumFatt->text(), QString("103/2015"));
        QCOMPARE(e.txtData->text(), QString("09/03/2015"));
        QCOMPARE(e.txtCliente->text(), QString());
        QCOMPARE(e.lblPosizione->text(), QString());
        QCOMPARE(QApplication::focusWidget(), e.txtCliente);

        DocumentEditor &q = env.open(DocumentKindId::Quote, "2014");
        // Opening does not create the archive; New does, empty, and proposes 1.
        QVERIFY(!QFileInfo::exists(env.archive(DocumentKindId::Quote, "2014")));
        q.cmdNuovoClick();
        QCOMPARE(q.txtNumFatt->text(), QString("1"));
        QCOMPARE(QFileInfo(env.archive(DocumentKindId::Quote, "2014")).size(), 0);

        // A start edited by hand into something else: the document is blanked, no number.
        SettingsWrite(ini::NumerazionePreventivi, ini::Inizio, "uno");
        q.txtCliente->setText("Rossi");
        q.cmdNuovoClick();
        QCOMPARE(env.s->lastKind(), MsgKind::Error);
        QCOMPARE(env.s->lastMessage(), msg::AccessFailure);
        QCOMPARE(q.txtCliente->text(), QString());
        QCOMPARE(q.txtNumFatt->text(), QString());
    }

    void yearPanel_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("opens");
        // Any four digits open the year, "0000" included; anything else is refused.
        QTest::newRow("four digits") << "0000" << true;
        QTest::newRow("three") << "201" << false;
        QTest::newRow("blank inside") << "20 4" << false;
        QTest::newRow("path") << "../1" << false;
    }
    void yearPanel() {
        QFETCH(QString, year);
        QFETCH(bool, opens);
        Env env;
        DocumentEditor &e = env.open(DocumentKindId::Quote, year);
        QCOMPARE(e.panContainer->isVisible(), opens);
        QCOMPARE(e.panAvvio->isVisible(), !opens);
        if (opens) {
            QCOMPARE(e.lblFile->text(), env.s->file(year + ".pre"));
            QCOMPARE(QApplication::focusWidget(), e.txtCliente);
        } else {
            QCOMPARE(env.s->lastMessage(), msg::WrongYear);
            QCOMPARE(QApplication::focusWidget(), e.txtAnno);
            QCOMPARE(e.txtAnno->text(), year);
        }
        // Opening the year, or refusing it, creates no archive.
        QVERIFY(!QFileInfo::exists(env.s->file(year + ".pre")));
    }

    // The reset keeps the company block, payment, bank, IBAN and VAT rate.
    void clearKeeps() {
        Env env;
        DocumentEditor &e = env.open(DocumentKindId::Invoice);
        const QStringList kept{"txtDitta",    "txtViaDitta", "txtCapDitta",  "txtCittaDitta", "txtProvDitta",
                               "txtIvaDitta", "txtCodFiscDitta", "txtLibero01", "txtLibero02", "txtPagamento",
                               "txtBanca",    "txtIban",     "txtPercIva"};
        for (const QString &c : kept)
            SetControlText(&e, c, c + "!");
        for (const Slot &s : DocumentSlots())
            if (!kept.contains(s.control))
                s.control.startsWith("chk") ? void(SetChecked(&e, s.control, true))
                                            : void(SetControlText(&e, s.control, "x"));
        e.lblPosizione->setText("4");
        e.showPage(4);
        e.clearDocument();
        for (const Slot &s : DocumentSlots()) {
            if (kept.contains(s.control))
                QCOMPARE(ControlText(&e, s.control), s.control + "!");
            else if (s.control.startsWith("chk"))
                QVERIFY2(!IsChecked(&e, s.control), qPrintable(s.control));
            else
                QVERIFY2(ControlText(&e, s.control).isEmpty(), qPrintable(s.control)); // amounts not "0,00"
        }
        // The reset returns to page 1.
        QVERIFY(e.page(1)->isVisible() && !e.page(4)->isVisible());
        QCOMPARE(e.lblPosizione->text(), QString());
    }

    // The picker's choice reaches the editor of its tag only, 13 values trimmed.
    void customerWriteBack() {
        Env env;
        Record r(CustomerLayout());
        const QStringList names{"CodCliente", "Cliente", "Via", "Cap", "Citta", "Prov", "TelCasa", "CodFisc",
                                "PartitaIva", "Codice", "Marca", "OS", "Processore", "RAM", "Disco"};
        // The street keeps all 110 characters; the empty brand must still overwrite "old" on the
        // receipt.
        const QStringList values{"C1", " Neri Anna ", QString(110, 'v'), "00100", "Roma", "rm", "06123",
                                 "NRENNA80A41H501X", "01234567890", "PC-1", "", "Linux", "i7", "32 GB", "SSD"};
        for (int i = 0; i < values.size(); ++i)
            r.setText(names[i], values[i]);
        for (DocumentKindId id : {DocumentKindId::Quote, DocumentKindId::Invoice, DocumentKindId::Receipt}) {
            env.editor(id).ensureBuilt();
            SetControlText(&env.editor(id), "txtRiferimenti", "rif");
            SetControlText(&env.editor(id), "memMarca", "old");
        }
        // The lower-case tag "ricevute" selects the receipt editor; a capitalised tag is refused
        // below.
        QVERIFY(ApplyWriteBack("frmTrovaClienti", "ricevute", RecordView(r), 5));
        DocumentEditor &e = env.ricevute;
        // Thirteen targets: the customer code and home phone from the record are not copied.
        const QStringList targets{"txtCliente", "txtViaCliente", "txtCapCliente", "txtCittaCliente",
                                  "txtProvCliente", "txtCodFiscCliente", "txtIvaCliente", "memCodice", "memMarca",
                                  "memOS", "memProcessore", "memRAM", "memDisco"};
        const QStringList expected{"Neri Anna", QString(110, 'v'), "00100", "Roma", "rm", "NRENNA80A41H501X",
                                   "01234567890", "PC-1", "", "Linux", "i7", "32 GB", "SSD"};
        for (int i = 0; i < targets.size(); ++i)
            QCOMPARE(ControlText(&e, targets[i]), expected[i]);
        // Fields outside the write-back keep their text, and the document gets no position.
        QCOMPARE(ControlText(&e, "txtRiferimenti"), QString("rif"));
        QCOMPARE(e.lblPosizione->text(), QString());
        QCOMPARE(ControlText(&env.fatture, "memMarca"), QString("old"));
        QCOMPARE(ControlText(&env.preventivi, "txtCliente"), QString());
        QVERIFY(!ApplyWriteBack("frmTrovaClienti", "Fatture", RecordView(r), 5));
    }

    // Show reads the thirteen keys; close writes them trimmed and returns to the launcher,
    // also when a write fails.
    void settingsPerKind_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("quote") << int(DocumentKindId::Quote);
        QTest::newRow("receipt") << int(DocumentKindId::Receipt);
    }
    void settingsPerKind() {
        QFETCH(int, kind);
        Env env;
        const QList<std::pair<QString, QString>> keys{
            {ini::Nome, "txtDitta"},          {ini::Indirizzo, "txtViaDitta"},      {ini::Cap, "txtCapDitta"},
            {ini::Comune, "txtCittaDitta"},   {ini::Provincia, "txtProvDitta"},     {ini::PartitaIva, "txtIvaDitta"},
            {ini::CodiceFiscale, "txtCodFiscDitta"}, {ini::CampoLibero1, "txtLibero01"},
            {ini::CampoLibero2, "txtLibero02"}, {ini::Pagamento, "txtPagamento"}, {ini::BancaAppoggio, "txtBanca"},
            {ini::Iban, "txtIban"},           {ini::AliquotaIva, "txtPercIva"}};
        for (const auto &[key, c] : keys)
            SettingsWrite(ini::Ditta, key, key + QString(60, 'x'));
        DocumentEditor &e = env.editor(DocumentKindId(kind));
        orbtest::activate(&e);
        QVERIFY(e.panAvvio->isVisible() && !e.panContainer->isVisible());
        QCOMPARE(e.txtAnno->text(), QString("2026"));
        for (const auto &[key, c] : keys)
            QCOMPARE(ControlText(&e, c), key + QString(60, 'x')); // shown whole
        for (const auto &[key, c] : keys)
            SetControlText(&e, c, "  " + c + " ");
        e.close();
        for (const auto &[key, c] : keys)
            QCOMPARE(SettingsRead(ini::Ditta, key), c);
        QVERIFY(!e.isVisible());
        QVERIFY(env.launcher.isVisible());

        // A settings file that cannot be written: the error is shown, the launcher still comes.
        orbtest::activate(&e);
        // A directory where the settings file was makes the write fail.
        QFile::remove(env.s->file("Orbisan.ini"));
        QDir().mkpath(env.s->file("Orbisan.ini"));
        env.s->clearRecords();
        e.close();
        QVERIFY(!env.s->messages.isEmpty());
        QVERIFY(!e.isVisible());
        QVERIFY(env.launcher.isVisible());
    }

    void headerConventions() {
        Env env;
        DocumentEditor &e = env.editor(DocumentKindId::Invoice);
        orbtest::activate(&e);
        // Return in the year goes to Apri without opening the year.
        orbtest::pressKey(e.txtAnno, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), e.btnApri);
        QVERIFY(e.panAvvio->isVisible());
        e.btnApriClick();
        // Return along the chain, and from the VAT rate into the note.
        QWidget *iban = control(&e, "txtIban");
        orbtest::focusTo(iban);
        orbtest::pressKey(iban, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), e.txtNote);
        orbtest::pressKey(e.txtNote, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("txtDitta"));
        // The VAT rate blanks the totals at every key and is normalised when left.
        SetControlText(&e, "txtTotFattura", "12,00");
        // The "a" is refused, and the totals are blanked on every key.
        orbtest::typeInto(e.txtPercIva, "22,50a");
        QCOMPARE(e.txtPercIva->text(), QString("22,50"));
        QCOMPARE(ControlText(&e, "txtTotFattura"), QString());
        orbtest::focusTo(e.txtNote);
        // Leaving the field drops the trailing zero: "22,50" becomes "22,5".
        QCOMPARE(e.txtPercIva->text(), QString("22,5"));
        // Digits only in the VAT numbers; tax codes upper-cased on release.
        QLineEdit *iva = control<QLineEdit>(&e, "txtIvaCliente");
        orbtest::typeInto(iva, "12a3");
        QCOMPARE(iva->text(), QString("123"));
        QLineEdit *cf = control<QLineEdit>(&e, "txtCodFiscCliente");
        orbtest::typeInto(cf, "rssmra");
        QCOMPARE(cf->text(), QString("RSSMRA"));
        // Tab leaves page 1 for the VAT rate; the later pages come after the flag.
        orbtest::focusTo(e.row(5).chkEs);
        // Row 5's flag is the last control on page 1, so Tab goes to the VAT rate.
        orbtest::pressKey(e.row(5).chkEs, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), e.txtPercIva);
        // Today.
        e.txtData->setText("31/02/2014");
        orbtest::clickWidget(control(&e, "impOggi"));
        // impOggi replaces even an impossible date with the harness's today.
        QCOMPARE(e.txtData->text(), QString("11/12/2026"));
    }

    void hints() {
        Env env;
        DocumentEditor &q = env.open(DocumentKindId::Quote);
        // The offscreen screen is smaller than the editor.
        q.setWindowState(Qt::WindowNoState);
        q.setGeometry(0, 0, 1360, 760);
        QCoreApplication::processEvents();
        // Moves the mouse to a point inside w and returns what panInfo then shows.
        auto over = [&](QWidget *w, QPoint at = QPoint(3, 3)) {
            QTest::mouseMove(q.windowHandle(), w->mapTo(&q, at));
            return q.panInfo->text();
        };
        QCOMPARE(over(q.chkSaldata), QString("Contrassegna come preventivo in sospeso."));
        // The bare panel area at (5, 280) carries no hint, so panInfo is empty.
        QCOMPARE(over(control(&q, "panCliente"), QPoint(5, 280)), QString());
        QCOMPARE(over(control(&q, "cmdNuovo")),
                 QString("Predispone la schermata per l'emissione di un nuovo preventivo."));
        QCOMPARE(over(control(&q, "btnCancDitta")), QString("Cancella i dati della Ditta emittente."));
        QCOMPARE(over(q.cmdCalcola), QString("Effettua il calcolo dei totali."));
    }

    // One topic for the three editors, from the year panel and from the main panel: its title
    // and six paragraphs, the first on what the editors are for, the last on the search and the
    // summaries.
    void helpTopic() {
        const HelpTopic &t = DocumentHelpTopic();
        QCOMPARE(t.title, QString("Emissione preventivi, ricevute e fatture."));
        QCOMPARE(t.paragraphs.size(), 6);
        QVERIFY(t.paragraphs.first().contains("compilare e stampare"));
        QVERIFY(t.paragraphs.last().contains("La ricerca (Trova)"));
        Env env;
        QStringList shown;
        env.s->modalScripts["TfrmGuida"] = [&](QDialog *d) {
            auto *g = static_cast<TfrmGuida *>(d);
            shown << g->lblTitolo->text() + "|" + g->txtGuida->toPlainText();
        };
        // Help is asked once from the year panel (imgGuida) and once from the open editor
        // (cmdGuida), six times in all.
        for (DocumentKindId id : {DocumentKindId::Quote, DocumentKindId::Invoice, DocumentKindId::Receipt}) {
            DocumentEditor &e = env.editor(id);
            orbtest::activate(&e);
            orbtest::clickWidget(control(&e, "imgGuida"));
            env.open(id);
            orbtest::clickWidget(control(&e, "cmdGuida"));
        }
        // Every window shows the same title, and the paragraphs joined by blank lines.
        QCOMPARE(shown, QStringList(6, t.title + "|" + t.paragraphs.join("\n\n")));
    }
};

QTEST_MAIN(TestDocumentEditor)
#include "tst_DocumentEditor.moc"
