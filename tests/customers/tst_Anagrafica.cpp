/*
 * Tests the customer card editor TfrmAnagrafica against the archive layout it reads and writes.
 * Each test runs in a fresh Env, which opens the editor over Clienti.pro with records of kSize
 * bytes. kSlots restates the layout independently, and expectedRecord turns a field-to-text map
 * into the bytes one record must hold, so saves are checked byte for byte. The tests cover the
 * card's layout and geometry, typing and key rules, saving, loading, blanking, duplicating and
 * printing cards, the check, e-mail and command buttons, the write-back from the computer picker
 * and the hover hints. Questions, messages, print jobs, modal windows and shell opens are read
 * from the harness's services, e.s.
 */
#include "CustomerCards.h"
#include "EditorHarness.h"
#include "TestSupport.h"
#include "common/Controls.h"
#include "common/BlankCard.h"
#include "common/Fields.h"
#include "common/Mailto.h"
#include "common/Messages.h"
#include "common/ProvinceCodes.h"
#include "common/Registry.h"
#include "common/WriteBack.h"
#include "customers/Anagrafica.h"
#include "customers/AnagraficaHelp.h"
#include "customers/CustomerRecord.h"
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

using namespace orb;

namespace {

// The record as the archive holds it: field, capacity, offset of the length byte.
using Slot = orbtest::RecordSlot;
// Each slot is one length byte followed by its capacity, so each offset is the previous offset
// plus one plus the previous capacity: Cliente starts at 0 + 1 + 30 = 31.
const Slot kSlots[] = {
    {"CodCliente", 30, 0},    {"Cliente", 50, 31},      {"Recapito", 50, 82},    {"Via", 120, 133},
    {"Cap", 12, 254},         {"Citta", 50, 267},       {"Prov", 2, 318},        {"Zona", 50, 321},
    {"TelCasa", 30, 372},     {"TelUff", 30, 403},      {"TelCel", 30, 434},     {"Fax", 30, 465},
    {"Email", 50, 496},       {"CodFisc", 16, 547},     {"Carta", 30, 564},      {"ScadeCarta", 30, 595},
    {"PartitaIva", 11, 626},  {"Iban", 27, 638},        {"Codice", 30, 666},     {"Marca", 50, 697},
    {"OS", 50, 748},          {"Processore", 50, 799},  {"RAM", 50, 850},        {"Disco", 50, 901},
    {"Questioni", 250, 952},  {"Note", 250, 1203},      {"Ricontatta", 20, 1454}, {"Pubblicita", 20, 1475},
    {"File01", 250, 1496},    {"File02", 250, 1747},    {"File03", 250, 1998},   {"Desc01", 250, 2249},
    {"Desc02", 250, 2500},    {"Desc03", 250, 2751},
};
// The last slot, Desc03, starts at 2751 and takes 1 + 250 bytes, so the record ends at 3002.
constexpr int kSize = 3002;

QByteArray expectedRecord(const QHash<QString, QString> &values) {
    return orbtest::RecordBytes(kSlots, kSize, values);
}

// Mirrors the layout's naming rule so the layout test and the blank-card checks can find a field's
// control: the two flags are check boxes, attachment paths and descriptions are labels, and every
// other field is an edit.
QString controlOf(const QString &field) {
    if (field == "Ricontatta" || field == "Pubblicita")
        return "chk" + field;
    if (field.startsWith("File") || field.startsWith("Desc"))
        return "lbl" + field;
    return "txt" + field;
}

// The tests use e.stored(n) with n counting from 1: after a duplicate of card two is saved,
// e.stored(3) is the copy.
struct Env : orbtest::EditorHarness<TfrmAnagrafica> {
    Env() : EditorHarness("Clienti.pro", kSize) {}
};
// Ten different cards, each with both flags set and an attachment.
QByteArray TenCards() {
    // Via is filled to its full 120 characters with a letter that differs per card ('b' for card
    // one), so a record read from the wrong position would not match.
    QByteArray all;
    for (int i = 1; i <= 10; ++i)
        all += orbtest::CustomerCard({{"CodCliente", QString("C%1").arg(i)}, {"Cliente", QString("Cliente %1").arg(i)},
                                      {"Via", QString(120, QChar('a' + i))}, {"Ricontatta", "Sì"},
                                      {"Pubblicita", "Sì"}, {"File02", "/dati/f.pdf"}, {"Desc03", "d"}});
    return all;
}

} // namespace

using orbtest::hasFocus;
using orbtest::typeText;

class TestAnagrafica : public QObject {
    Q_OBJECT
private slots:
    void layoutMatchesTheArchive() {
        const RecordLayout &l = CustomerLayout();
        QCOMPARE(l.size(), kSize);
        // Counts are checked both ways, the layout against kSlots and the CustomerField enum
        // against the layout, so a field added in only one place fails here.
        QCOMPARE(l.fieldCount(), int(std::size(kSlots)));
        QCOMPARE(int(CustomerField::Count), l.fieldCount());
        for (int i = 0; i < l.fieldCount(); ++i) {
            QCOMPARE(l.field(i).name, QString(kSlots[i].field));
            QCOMPARE(l.field(i).capacity, kSlots[i].capacity);
            QCOMPARE(l.offset(i), kSlots[i].offset);
            QCOMPARE(l.field(i).control, controlOf(kSlots[i].field));
        }
        QCOMPARE(ProvinceCodes().size(), 112);
        QCOMPARE(ProvinceCodes().first(), QString("AG"));
        QCOMPARE(ProvinceCodes().last(), QString("VV"));
    }

    // Five sections one under the other, each with its picture at its left.
    void fiveSectionsWithTheirPictures() {
        Env e;
        const QList<QStringList> sections{
            {"txtCodCliente", "txtCliente", "txtRecapito", "txtVia", "txtCap", "txtCitta", "txtProv", "txtZona"},
            {"txtTelCasa", "txtTelUff", "txtTelCel", "txtFax", "txtEmail"},
            {"txtCodFisc", "txtCarta", "txtScadeCarta", "txtPartitaIva", "txtIban"},
            {"txtCodice", "txtMarca", "txtOS", "txtProcessore", "txtRAM", "txtDisco"},
            {"txtQuestioni", "txtNote", "chkRicontatta", "chkPubblicita"},
        };
        QWidget *frame = e.c("shpScheda");
        // Rectangles are mapped into the frame's coordinates because controls can sit inside
        // nested containers, and raw geometry would mix coordinate systems.
        auto inFrame = [&](QWidget *w) { return QRect(w->mapTo(frame, QPoint(0, 0)), w->size()); };
        int above = -1;
        for (int s = 0; s < sections.size(); ++s) {
            QRect fields;
            for (const QString &name : sections[s]) {
                QWidget *w = e.c(name);
                QVERIFY2(w->isVisible() && frame->isAncestorOf(w), qPrintable(name));
                fields |= inFrame(w);
            }
            // Pictures are named imgSezione01 to imgSezione05, because arg pads s + 1 to two
            // digits with '0'.
            const QRect picture = inFrame(e.c(QString("imgSezione%1").arg(s + 1, 2, 10, QChar('0'))));
            QVERIFY2(fields.top() > above, qPrintable(sections[s].first()));
            QVERIFY(picture.right() < fields.left());
            // The picture must start below the previous section and overlap its own fields
            // vertically, so it stands at their left rather than above or below them.
            QVERIFY(picture.top() > above && picture.top() < fields.bottom() && picture.bottom() > fields.top());
            // above takes whichever bottom is lower, fields or picture, so the next section must
            // clear both.
            above = qMax(fields.bottom(), picture.bottom());
        }
        QVERIFY(!e.w.findChild<QWidget *>("imgSezione06"));
        // A one-pixel-wide rectangle reaching down to above fits only if the frame is at least
        // that tall, so the last section isn't cut off.
        QVERIFY(frame->rect().contains(QRect(0, 0, 1, above)));
    }

    // One centred panel of 995 x 692 holds the whole card at the client sizes of the program's
    // maximised window on a 1600 x 1000 and a 1280 x 800 screen; no caption or box is cut,
    // and the twelve commands stand in their column in order.
    void panelHoldsTheCard_data() {
        QTest::addColumn<QSize>("client");
        QTest::newRow("1600 x 1000 screen") << QSize(1600, 976);
        QTest::newRow("1280 x 800 screen") << QSize(1280, 776);
    }
    void panelHoldsTheCard() {
        QFETCH(QSize, client);
        Env e;
        e.w.resize(client);
        // Events are processed after the resize so the layout has run before any geometry is read.
        QApplication::processEvents();
        QWidget *pan = e.c("panContainer");
        QCOMPARE(pan->parentWidget(), &e.w);
        QCOMPARE(pan->size(), QSize(995, 692));
        // The tolerance of 2 allows for odd leftovers: 1600 - 995 = 605 and 1280 - 995 = 285 can't
        // split evenly, so rounding shifts the centre horizontally.
        QVERIFY((pan->geometry().center() - e.w.rect().center()).manhattanLength() <= 2);
        QVERIFY(e.w.rect().contains(pan->geometry()));
        for (QWidget *child : pan->findChildren<QWidget *>()) {
            const QString name = child->objectName();
            // Hidden widgets, unnamed ones and Qt's internal children (named "qt_...") are
            // skipped; every other child must lie inside its parent.
            if (!child->isVisible() || name.isEmpty() || name.startsWith("qt_"))
                continue;
            QVERIFY2(child->parentWidget()->rect().contains(child->geometry()), qPrintable(name));
            // A label passes when its text's width in its own font fits its contents rectangle; a
            // check box passes when its size hint fits its width.
            if (auto *label = qobject_cast<QLabel *>(child))
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                         qPrintable(name));
            if (auto *box = qobject_cast<QCheckBox *>(child))
                QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(name));
        }
        const QStringList commands{"cmdNuovo", "cmdDuplica",    "cmdSalva",      "cmdTrova",   "cmdStampa", "cmdEsporta",
                                   "cmdFile",  "cmdRicontatta", "cmdPubblicita", "cmdElimina", "cmdGuida",  "cmdEsci"};
        QWidget *column = e.c("panControlli");
        int bottom = -1;
        for (const QString &name : commands) {
            QWidget *c = e.c(name);
            // Each command must be a direct child of panControlli and start below the previous
            // one's bottom, which fixes both their column and their order.
            QVERIFY2(c->parentWidget() == column && c->y() > bottom, qPrintable(name));
            bottom = c->geometry().bottom();
        }
        QVERIFY(column->geometry().left() > e.c("shpScheda")->geometry().right());
    }

    void typedCardIsStoredByteForByte() {
        Env e;
        QCOMPARE(e.w.windowTitle(), QString(" Orbisan - Anagrafica Clienti"));
        // Typed along the Return chain, in record order.
        const QStringList typed{
            "  CL-01 ", "Bianchi Anna", "Ufficio", "Piazza Dante 1", "00184", "Città di Roma", "rm", "Centro",
            "06 1234", "06 5678", "347 000", "06 9999", " anna@example.it ", "bnc nna80a41h501x", "4111 x1111",
            "09/27", "0123456789", "it60x054", "PC-9", "HP ProBook", "Linux", "Ryzen 5", "8 GB", "SSD",
            "Nessuna", "Caffè & cornetto",
        };
        QWidget *first = e.c("txtCodCliente");
        QVERIFY(hasFocus(first));
        // e.focus() is read again for each entry so the loop follows the editor's own Return
        // chain; typed[i] therefore lands in kSlots[i], covering the first 26 slots from
        // CodCliente to Note.
        for (const QString &t : typed) {
            QWidget *field = e.focus();
            QVERIFY(field);
            typeText(field, t);
            orbtest::pressKey(field, Qt::Key_Return);
        }
        QVERIFY(hasFocus(first)); // round again from the notes
        orbtest::clickWidget(e.c("chkPubblicita"));
        // The attachment controls are labels, not edits, so their text is set directly.
        SetControlText(&e.w, "lblFile02", "/home/negozio/carta identità.pdf");
        SetControlText(&e.w, "lblDesc02", " Documento ");
        e.click("cmdSalva");

        QHash<QString, QString> v;
        for (int i = 0; i < typed.size(); ++i)
            v[kSlots[i].field] = typed[i].trimmed();
        v["Prov"] = "RM";
        v["CodFisc"] = "BNCNNA80A41H501X"; // the blank went at its key release, then cut to 16
        v["Carta"] = "41111111";  // blank and letter swallowed
        v["Iban"] = "IT60X054";
        v["Ricontatta"] = "No";
        v["Pubblicita"] = "Sì";
        v["File02"] = "/home/negozio/carta identità.pdf";
        v["Desc02"] = "Documento";
        const QByteArray expected = expectedRecord(v);
        // The raw bytes at the start of the Pubblicita slot (1475) and the Ricontatta slot (1454)
        // pin how the flag texts are encoded, not only their decoded values.
        QCOMPARE(QByteArray(expected.mid(1475, 3)), QByteArray("\x02\x53\xEC"));
        QCOMPARE(QByteArray(expected.mid(1454, 3)), QByteArray("\x02\x4E\x6F"));
        const Record stored(CustomerLayout(), orbtest::readFile(e.archive));
        // The field-by-field comparison comes first so a mismatch names its field; the full byte
        // comparison then also covers length bytes and padding.
        for (const Slot &s : kSlots)
            QCOMPARE(stored.text(s.field), v.value(s.field));
        QCOMPARE(orbtest::readFile(e.archive), expected);
        // A fresh Env starts with no archive, so the inserted card becomes position 1.
        QCOMPARE(e.text("lblPosizione"), QString("1"));
        QCOMPARE(e.s->lastKind(), MsgKind::Information);
        QCOMPARE(e.s->lastMessage(), msg::CardInserted);

        // Saved again: rewritten in place.
        orbtest::clickWidget(e.c("chkRicontatta"));
        e.click("cmdSalva");
        QCOMPARE(e.count(), 1);
        // The Ricontatta slot now holds the bytes the Pubblicita slot held for its set flag, and
        // the count stays at 1, so the save replaced record one.
        QCOMPARE(QByteArray(e.stored(1).mid(1454, 3)), QByteArray("\x02\x53\xEC"));
        QCOMPARE(e.s->lastMessage(), msg::ChangesSaved);
    }

    void handWrittenRecordFillsEveryControl() {
        Env e;
        QVERIFY(QFile::copy(orbtest::fixture("customer-one.pro"), e.archive));
        orbtest::clickWidget(e.c("chkPubblicita")); // "No" in the card clears it
        // The fixture holds a single card, so the last card is position 1.
        e.click("cmdUltimo");
        const QHash<QString, QString> shown{
            {"txtCodCliente", "CL-0042"}, {"txtCliente", "Rossi Mario"}, {"txtRecapito", "Cellulare dopo le 18"},
            {"txtVia", "Via Roma, 12/B"}, {"txtCap", "80100"}, {"txtCitta", "Napoli"}, {"txtProv", "NA"},
            {"txtZona", "Vomero"}, {"txtTelCasa", "081 555 1234"}, {"txtTelUff", "081 555 9876"},
            {"txtTelCel", "333 1234567"}, {"txtFax", "081 555 0000"}, {"txtEmail", "mario.rossi@example.it"},
            {"txtCodFisc", "RSSMRA80A01F839X"}, {"txtCarta", "4111111111111111"}, {"txtScadeCarta", "12/2028"},
            {"txtPartitaIva", "01234567890"}, {"txtIban", "IT60X0542811101000000123456"}, {"txtCodice", "PC-007"},
            {"txtMarca", "Dell Vostro 3520"}, {"txtOS", "Windows 11 Pro"}, {"txtProcessore", "Intel i5"},
            {"txtRAM", "16 GB"}, {"txtDisco", "SSD 512 GB"}, {"txtQuestioni", "Garanzia da verificare"},
            {"txtNote", "Preferisce città e caffè"}, {"lblFile01", "/home/negozio/documento identità.pdf"},
            {"lblFile02", ""}, {"lblFile03", "/home/negozio/contratto.pdf"}, {"lblDesc01", "Documento"},
            {"lblDesc02", ""}, {"lblDesc03", "Contratto firmato"}, {"lblPosizione", "1"},
        };
        for (auto it = shown.begin(); it != shown.end(); ++it)
            QCOMPARE(e.text(it.key()), it.value());
        QVERIFY(e.c<QCheckBox>("chkRicontatta")->isChecked());
        QVERIFY(!e.c<QCheckBox>("chkPubblicita")->isChecked());
        // The province combo holds every entry of ProvinceCodes while showing the loaded code.
        QCOMPARE(e.c<QComboBox>("txtProv")->count(), 112);
        QVERIFY(e.s->messages.isEmpty());
    }

    // Length limits match the capacities in kSlots: "0123456789012x" in PartitaIva keeps its first
    // 11 digits, "01234567890", and Cap keeps 12 of the 13 characters typed. The town row shows
    // that blanks and case survive on screen in a field without rules.
    void keyRules_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("province upper") << "txtProv" << "rm" << "RM";
        QTest::newRow("province cut") << "txtProv" << "roma" << "RO";
        QTest::newRow("province blank first") << "txtProv" << " mi" << "MI";
        QTest::newRow("tax code upper, cut") << "txtCodFisc" << "rssmra80a01f839xyz" << "RSSMRA80A01F839X";
        QTest::newRow("tax code accents kept") << "txtCodFisc" << "àbc" << "àBC";
        QTest::newRow("iban upper, cut") << "txtIban" << "it60 x0542811101000000123456789" << "IT60X0542811101000000123456"; // the blank went at its key release
        QTest::newRow("e-mail trimmed, not upper") << "txtEmail" << " Mario@Example.it " << "Mario@Example.it";
        QTest::newRow("card digits only") << "txtCarta" << "4111-1111 abc22" << "4111111122";
        QTest::newRow("vat digits, cut") << "txtPartitaIva" << "0123456789012x" << "01234567890";
        QTest::newRow("postcode cut") << "txtCap" << "1234567890123" << "123456789012";
        QTest::newRow("town kept as typed") << "txtCitta" << " città " << " città ";
    }
    void keyRules() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Env e;
        QWidget *f = e.c(field);
        orbtest::focusTo(f);
        // The text is checked straight after typing and again after Return, so each rule acts
        // while typing, not only when the field is left; Return must also move the focus away.
        typeText(e.focus(), typed);
        QCOMPARE(e.text(field), shown);
        orbtest::pressKey(e.focus(), Qt::Key_Return);
        QCOMPARE(e.text(field), shown);
        QVERIFY(!hasFocus(f));
    }

    // A digit field keeps its editing keys.
    void digitFieldEditingKeys() {
        Env e;
        QWidget *f = e.c("txtPartitaIva");
        orbtest::focusTo(f);
        typeText(f, "1234");
        // Cursor trace: after "1234" it is at 4; Left moves it to 3; Backspace removes '3', giving
        // "124" with the cursor at 2; Right moves it to 3 and Left back to 2; Delete removes '4',
        // leaving "12".
        orbtest::pressKey(f, Qt::Key_Left);
        orbtest::pressKey(f, Qt::Key_Backspace);
        orbtest::pressKey(f, Qt::Key_Right);
        orbtest::pressKey(f, Qt::Key_Left);
        orbtest::pressKey(f, Qt::Key_Delete);
        QCOMPARE(e.text("txtPartitaIva"), QString("12"));
    }

    void provinceLeftByMouseIsNormalised() {
        Env e;
        auto *prov = e.c<QComboBox>("txtProv");
        prov->setEditText(" na "); // as a picker writes it: nothing happens until the field is left
        orbtest::focusTo(prov);
        // Moving the focus out is what normalises the text: the blanks go and the code is
        // upper-cased.
        orbtest::focusTo(e.c("txtZona"));
        QCOMPARE(e.text("txtProv"), QString("NA"));
    }

    void blankCardOverCardFour() {
        Env e;
        const QByteArray before = TenCards();
        orbtest::writeFile(e.archive, before);
        // cmdPrimo then three clicks on cmdAvanti reach card four; the checked flag confirms that
        // the card came from TenCards.
        e.click("cmdPrimo");
        for (int i = 0; i < 3; ++i)
            e.click("cmdAvanti");
        QCOMPARE(e.text("lblPosizione"), QString("4"));
        QVERIFY(e.c<QCheckBox>("chkRicontatta")->isChecked());

        e.s->answers.push(false); // No: nothing changes
        e.click("cmdElimina");
        QCOMPARE(orbtest::readFile(e.archive), before);
        QCOMPARE(e.text("txtCodCliente"), QString("C4"));
        QVERIFY(e.s->messages.isEmpty());

        // Focus is put in the notes first, so the later check shows that blanking moves it back to
        // the code field.
        orbtest::focusTo(e.c("txtNote"));
        e.click("cmdElimina");
        // The log holds two questions: the one declined above, and this one, which went ahead with
        // no answer queued.
        QCOMPARE(e.s->questions.size(), 2);
        QCOMPARE(e.s->questions.last(), msg::DeleteQuestion);
        const QByteArray after = orbtest::readFile(e.archive);
        // The same file size and untouched bytes on both sides of card four, which begins at 3 *
        // 3002 = 9006, show the card was overwritten in place, not removed.
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.left(3 * kSize), before.left(3 * kSize));
        QCOMPARE(after.mid(4 * kSize), before.mid(4 * kSize));
        QCOMPARE(after.mid(3 * kSize, kSize),
                 expectedRecord({{"CodCliente", "SCHEDA VUOTA"}, {"Note", "Scheda disponibile per registrare nuovi dati."},
                                 {"Ricontatta", "No"}, {"Pubblicita", "No"}}));
        QCOMPARE(e.text("lblPosizione"), QString("4"));
        QCOMPARE(e.text("txtCodCliente"), QString("SCHEDA VUOTA"));
        QCOMPARE(e.text("txtNote"), QString("Scheda disponibile per registrare nuovi dati."));
        QCOMPARE(e.text("txtCliente"), QString());
        QCOMPARE(e.text("txtVia"), QString());
        QCOMPARE(e.text("lblFile02"), QString());
        QCOMPARE(e.text("lblDesc03"), QString());
        QVERIFY(!e.c<QCheckBox>("chkRicontatta")->isChecked());
        QVERIFY(!e.c<QCheckBox>("chkPubblicita")->isChecked());
        QCOMPARE(e.s->messages.size(), 1);
        QCOMPARE(e.s->lastKind(), MsgKind::Information);
        QCOMPARE(e.s->lastMessage(),
                 QString("La cancellazione dei campi di testo è stata completata con successo.\r\n\r\nSarà possibile "
                         "in qualsiasi momento utilizzare questa scheda vuota per inserire nuovi dati."));
        QVERIFY(hasFocus(e.c("txtCodCliente")));

        // The blank card is reused by filling it in and saving it in place.
        SetControlText(&e.w, "txtCliente", "Verdi");
        SetControlText(&e.w, "txtCodCliente", "C4bis");
        e.click("cmdSalva");
        // Saving the filled-in blank card keeps the count at 10 and writes into slot four.
        QCOMPARE(e.count(), 10);
        QCOMPARE(Record(CustomerLayout(), e.stored(4)).text("CodCliente"), QString("C4bis"));
    }

    void deleteOfANewCardOnlyWarns() {
        Env e;
        SetControlText(&e.w, "txtCodCliente", "X");
        e.click("cmdElimina");
        // A card with no position has never been stored, so deleting it gives only a warning: no
        // question is asked, no archive is created and the typed code stays.
        QVERIFY(e.s->questions.isEmpty());
        QCOMPARE(e.s->messages.size(), 1);
        QCOMPARE(e.s->lastKind(), MsgKind::Warning);
        QCOMPARE(e.s->lastMessage(), QString("Attenzione: la cancellazione di una scheda può avvenire soltanto dopo "
                                             "che questa è stata inserita in archivio."));
        QVERIFY(!QFile::exists(e.archive));
        QCOMPARE(e.text("txtCodCliente"), QString("X"));
    }

    void requiredFields_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("message");
        // Blanks count as missing. With both fields empty the code is reported first and takes the
        // focus; with a code given, a name made of blanks is reported.
        QTest::newRow("both missing") << "  " << "" << "txtCodCliente"
                                      << "Attenzione: per salvare la scheda è necessario indicare il codice Cliente.";
        QTest::newRow("name of blanks") << "C1" << "   " << "txtCliente"
                                        << "Attenzione: per salvare la scheda è necessario indicare il nome del "
                                           "Cliente.";
    }
    void requiredFields() {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, focus);
        QFETCH(QString, message);
        Env e;
        SetControlText(&e.w, "txtCodCliente", code);
        SetControlText(&e.w, "txtCliente", name);
        e.click("cmdSalva");
        QCOMPARE(e.s->messages.size(), 1);
        QCOMPARE(e.s->lastKind(), MsgKind::Warning);
        QCOMPARE(e.s->lastMessage(), message);
        QVERIFY(hasFocus(e.c(focus)));
        QVERIFY(!QFile::exists(e.archive));
    }

    void duplicateDropsAttachmentsOnly() {
        Env e;
        // Only the first two cards of TenCards are written, so the last card is C2.
        orbtest::writeFile(e.archive, TenCards().left(2 * kSize));
        e.click("cmdUltimo");
        const QByteArray second = e.stored(2);
        e.click("cmdDuplica");
        QCOMPARE(e.s->lastMessage(), msg::DuplicateReady);
        // The duplicate has no position until it is saved; the save then appends it as record
        // three, and record two stays byte-identical.
        QCOMPARE(e.text("lblPosizione"), QString());
        QCOMPARE(e.text("txtCodCliente"), QString("C2"));
        QCOMPARE(e.text("lblFile02"), QString());
        QCOMPARE(e.text("lblDesc03"), QString());
        QVERIFY(e.c<QCheckBox>("chkRicontatta")->isChecked());
        QVERIFY(hasFocus(e.c("txtCodCliente")));
        e.click("cmdSalva");
        QCOMPARE(e.count(), 3);
        QCOMPARE(e.stored(2), second);
        // The copy loses its attachments but keeps its flags.
        Record copy(CustomerLayout(), e.stored(3));
        QCOMPARE(copy.text("File02"), QString());
        QCOMPARE(copy.text("Ricontatta"), QString("Sì"));
    }

    void emptyCardPrintout() {
        Env e;
        e.click("cmdStampa");
        QCOMPARE(e.s->jobs.size(), 1);
        // Captions and values alternate. Composite lines keep their separators when their parts
        // are empty, so the address gives " -   " and the hardware "CPU:   RAM:   HD: ".
        const QStringList expected{
            "SCHEDA CLIENTE",
            "Codice Cliente:", "", "Cognome e nome Cliente:", "", "Recapito preferenziale:", "",
            "Indirizzo:", " -   ", "Zona di appartenenza:", "", "Tel. casa:", "", "Tel. ufficio:", "",
            "Tel. cellulare:", "", "Fax:", "", "E-mail:", "", "Codice fiscale:", "",
            "Carta di credito:", "N.  - Scadenza: ", "Partita IVA:", "", "IBAN:", "", "Codice articolo:", "",
            "Marca e modello:", "", "Sistema operativo:", "", "Hardware:", "CPU:   RAM:   HD: ",
            "Questioni in sospeso:", "", "Note:", "",
            "Stampa eseguita in data 11/12/2026 alle ore 15:04:05",
        };
        QCOMPARE(e.s->jobs[0]->texts(), expected);
    }

    void checkButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("edit");
        QTest::newRow("tax code") << "btnCodFisc" << "txtCodFisc" << "RSSMRA80A01F839X" << "TfrmCodFisc" << "txtCodFisc";
        // A tax code made only of digits opens the VAT dialog instead, which receives the digits
        // trimmed.
        QTest::newRow("tax code of digits") << "btnCodFisc" << "txtCodFisc" << " 01234567890 " << "TfrmPartitaIva"
                                            << "txtPartitaIva";
        QTest::newRow("empty tax code") << "btnCodFisc" << "txtCodFisc" << "" << "TfrmCodFisc" << "txtCodFisc";
        QTest::newRow("vat") << "btnPartitaIva" << "txtPartitaIva" << "01234567890 " << "TfrmPartitaIva"
                             << "txtPartitaIva";
        QTest::newRow("card") << "btnCarta" << "txtCarta" << " 4111111111111111" << "TfrmCarta" << "txtNumero";
        QTest::newRow("iban") << "btnIban" << "txtIban" << "IT60X0542811101000000123456" << "TfrmIban" << "txtIban";
    }
    void checkButtons() {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, dialog);
        QFETCH(QString, edit);
        Env e;
        SetControlText(&e.w, field, typed);
        QString seen;
        // The script copies the dialog's edit text while the dialog is modal: the dialog gets the
        // field trimmed, and the card's field is left as typed.
        e.s->modalScripts.insert(dialog, [&](QDialog *d) { seen = ControlText(d, edit); });
        e.click(button);
        QCOMPARE(e.s->modalShown, QStringList{dialog});
        QCOMPARE(seen, typed.trimmed());
        QCOMPARE(e.text(field), typed); // nothing comes back
    }

    void mailtoAddress_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("target");
        // The address is trimmed and placed after mailto:, and the whole target is wrapped in
        // double quotes.
        QTest::newRow("plain") << " mario.rossi@example.it " << "\"mailto:mario.rossi@example.it\"";
        QTest::newRow("empty") << "" << "\"mailto:\"";
        // Nothing typed reaches the query part or leaves the quotes.
        QTest::newRow("header attempt") << "a@b.it?cc=x@y.it&body=z" << "\"mailto:a@b.it%3Fcc=x@y.it&body=z\"";
        // Worked example: the quote becomes %22 and the blank %20, while @, = and & pass
        // unchanged.
        QTest::newRow("quote and blank") << "a\" b@c.it" << "\"mailto:a%22%20b@c.it\"";
        QTest::newRow("fragment") << "a@b.it#x" << "\"mailto:a@b.it%23x\"";
    }
    void mailtoAddress() {
        QFETCH(QString, typed);
        QFETCH(QString, target);
        Env e;
        SetControlText(&e.w, "txtEmail", typed);
        e.click("btnEmail");
        QCOMPARE(e.s->shellOpens, QStringList{target});
        QVERIFY(e.s->messages.isEmpty());
    }

    void commandsOpenTheirWindows_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("tag");
        QTest::newRow("trova") << "cmdTrova" << "TfrmTrovaClienti" << "anagrafica";
        QTest::newRow("esporta") << "cmdEsporta" << "TfrmExpClienti" << "";
        QTest::newRow("ricontatta") << "cmdRicontatta" << "TfrmRicontatta" << "";
        QTest::newRow("pubblicita") << "cmdPubblicita" << "TfrmPubblicita" << "";
        QTest::newRow("allega") << "cmdFile" << "TfrmAllegaCartella" << "anagrafica";
        QTest::newRow("computer") << "impComputer" << "TfrmTrovaComputer" << "anagrafica";
        QTest::newRow("guida") << "cmdGuida" << "TfrmGuida" << "";
    }
    void commandsOpenTheirWindows() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, tag);
        Env e;
        QString seenTag, title;
        // lblMemory on the opened window carries the caller's tag: "anagrafica" for the finder,
        // the attachment folder and the computer picker, and empty for the rest.
        e.s->modalScripts.insert(window, [&](QDialog *d) {
            seenTag = ControlText(d, "lblMemory");
            title = ControlText(d, "lblTitolo");
        });
        e.click(command);
        QCOMPARE(e.s->modalShown, QStringList{window});
        QCOMPARE(seenTag, tag);
        // For help, the title label must show the customer card's own help topic.
        if (command == "cmdGuida")
            QCOMPARE(title, AnagraficaHelpTopic().title);
    }

    // The computer picker called from the card writes the computer's six values, nothing else.
    void computerPickedIntoTheCard_data() {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("shown");
        QTest::newRow("both") << "Dell" << "Vostro" << "Dell Vostro";
        QTest::newRow("no model") << "Dell" << "" << "Dell ";
        QTest::newRow("no brand") << "" << "Vostro" << " Vostro";
    }
    void computerPickedIntoTheCard() {
        QFETCH(QString, brand);
        QFETCH(QString, model);
        QFETCH(QString, shown);
        Env e;
        SetControlText(&e.w, "txtCodCliente", "C1");
        SetControlText(&e.w, "lblPosizione", "3");
        SetControlText(&e.w, "txtQuestioni", "resta");
        // The computer record has padding in Codice and a Note, so the test sees which fields the
        // write-back trims and which it leaves out.
        Record pc(ComputerLayout());
        for (const auto &[f, v] : QList<QPair<QString, QString>>{{"Codice", " PC-1 "}, {"Marca", brand},
                                                                 {"Modello", model}, {"OS", "Linux"},
                                                                 {"Processore", "i7"}, {"RAM", "32 GB"},
                                                                 {"Disco", "NVMe"}, {"Note", "non passa"}})
            pc.setText(f, v);
        QVERIFY(ApplyWriteBack("frmTrovaComputer", "anagrafica", RecordView(pc), 9));
        // Codice arrives trimmed. Marca is the brand, one blank and the model, not trimmed, so an
        // empty part leaves the blank at the end or at the start, as the rows show.
        QCOMPARE(e.text("txtCodice"), QString("PC-1"));
        QCOMPARE(e.text("txtMarca"), shown);
        QCOMPARE(e.text("txtOS"), QString("Linux"));
        QCOMPARE(e.text("txtProcessore"), QString("i7"));
        QCOMPARE(e.text("txtRAM"), QString("32 GB"));
        QCOMPARE(e.text("txtDisco"), QString("NVMe"));
        // The computer's Note isn't copied, and Questioni and the position are kept.
        QCOMPARE(e.text("txtNote"), QString());
        QCOMPARE(e.text("txtQuestioni"), QString("resta"));
        QCOMPARE(e.text("lblPosizione"), QString("3"));
    }

    void showingAgainStartsANewCard() {
        Env e;
        QVERIFY(QFile::copy(orbtest::fixture("customer-one.pro"), e.archive));
        e.click("cmdPrimo");
        e.click("cmdEsci");
        // Exit hides the card and shows the launcher again; the window stays registered under
        // frmAnagrafica, so the same window is shown again.
        QVERIFY(!e.w.isVisible());
        QVERIFY(e.launcher.isVisible());
        QCOMPARE(registeredWindow("frmAnagrafica"), &e.w);
        // Handing over from the launcher and activating the window must clear every control, empty
        // the position and put the focus on the code field.
        HandOver(&e.launcher, &e.w);
        QApplication::setActiveWindow(&e.w);
        QApplication::processEvents();
        for (const Slot &s : kSlots) {
            const QString name = controlOf(s.field);
            if (name.startsWith("chk"))
                QVERIFY(!e.c<QCheckBox>(name)->isChecked());
            else
                QCOMPARE(e.text(name), QString());
        }
        QCOMPARE(e.text("lblPosizione"), QString());
        QVERIFY(hasFocus(e.c("txtCodCliente")));
    }

    void hoverHints_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("elimina") << "cmdElimina" << "Cancella i dati della scheda corrente.";
        QTest::newRow("file") << "cmdFile" << "Allega file alla scheda corrente.";
        QTest::newRow("ricontatta") << "cmdRicontatta" << "Visualizza l'elenco dei Clienti da ricontattare.";
        QTest::newRow("pubblicita") << "cmdPubblicita"
                                    << "Visualizza l'elenco dei Clienti che acconsentono a ricevere pubblicità.";
        QTest::newRow("email") << "btnEmail" << "Invia una e-mail all'indirizzo indicato.";
        QTest::newRow("iban") << "btnIban" << "Controlla l'IBAN.";
        QTest::newRow("computer") << "impComputer" << "Importa i dati dal Listino Computer.";
        QTest::newRow("pubblicita box")
            << "chkPubblicita"
            << "Annota che il Cliente acconsente a ricevere materiale pubblicitario e ad essere contattato per scopi "
               "promozionali.";
    }
    void hoverHints() {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        Env e;
        QWidget *c = e.c(control);
        // The mouse is moved to a point 8 pixels into the control, in window coordinates; moving
        // onto the card frame must then clear the hint.
        QTest::mouseMove(e.w.windowHandle(), c->mapTo(&e.w, QPoint(8, 8)));
        QApplication::processEvents();
        QCOMPARE(e.text("panInfo"), hint);
        QTest::mouseMove(e.w.windowHandle(), e.c("shpScheda")->mapTo(&e.w, QPoint(4, 4)));
        QApplication::processEvents();
        QCOMPARE(e.text("panInfo"), QString());
    }
};

QTEST_MAIN(TestAnagrafica)
#include "tst_Anagrafica.moc"
