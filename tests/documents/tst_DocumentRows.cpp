#include "DocumentHarness.h"
#include "TestSupport.h"
#include "common/Controls.h"
#include "common/Fields.h"
#include "common/Form.h"
#include "common/Messages.h"
#include "documents/DocumentEditor.h"
#include "documents/DocumentRows.h"
#include "documents/DocumentSatellites.h"
#include "documents/Fatture.h"
#include "documents/Preventivi.h"
#include "documents/Ricevute.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace orb;

Q_DECLARE_METATYPE(orb::DocumentKindId)

namespace {

struct Env : orbtest::DocumentEditors {
    DocumentEditor &open(DocumentKindId id = DocumentKindId::Receipt) { return DocumentEditors::open(id); }
};

const char *const kTotals[] = {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"};

// Fills the row amount and the five totals with a mark, and another row's amount.
void markAmounts(DocumentEditor &e, int row, int otherRow) {
    e.row(row).txtImporto->setText("9,99");
    e.row(otherRow).txtImporto->setText("1,00");
    for (const char *t : kTotals)
        SetControlText(&e, QLatin1String(t), "9,99");
}

// "blank": all six empty; "kept": all six as marked. Anything else is a fault.
QString amountsState(DocumentEditor &e, int row) {
    QStringList texts{e.row(row).txtImporto->text()};
    for (const char *t : kTotals)
        texts << ControlText(&e, QLatin1String(t));
    if (texts == QStringList(6, QString()))
        return "blank";
    if (texts == QStringList(6, "9,99"))
        return "kept";
    return texts.join('|');
}

// One key as the keyboard sends it: the press to the focused field, the release to whatever
// holds the focus afterwards. Tokens: a single character types it; otherwise a key name with
// optional "Ctrl+" / "Shift+" in front.
void sendKey(const QString &token) {
    QWidget *w = QApplication::focusWidget();
    QVERIFY(w);
    if (token.size() == 1) {
        QTest::keyPress(w, token.at(0).toLatin1());
        QTest::keyRelease(QApplication::focusWidget(), token.at(0).toLatin1());
        QApplication::processEvents();
        return;
    }
    Qt::KeyboardModifiers mods;
    QString name = token;
    for (auto [prefix, mod] : {std::pair{QStringLiteral("Ctrl+"), Qt::ControlModifier},
                               std::pair{QStringLiteral("Shift+"), Qt::ShiftModifier}})
        if (name.startsWith(prefix)) {
            mods |= mod;
            name = name.mid(prefix.size());
        }
    static const QHash<QString, Qt::Key> keys{
        {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter},   {"Tab", Qt::Key_Tab},   {"Backspace", Qt::Key_Backspace},
        {"Delete", Qt::Key_Delete}, {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right}, {"Home", Qt::Key_Home},
        {"End", Qt::Key_End},       {"Escape", Qt::Key_Escape}, {"Space", Qt::Key_Space}, {"V", Qt::Key_V},
        {"A", Qt::Key_A},           {"F5", Qt::Key_F5},         {"Shift", Qt::Key_Shift},
    };
    QVERIFY2(keys.contains(name), qPrintable(token));
    const Qt::Key key = mods == Qt::ShiftModifier && name == "Tab" ? Qt::Key_Backtab : keys.value(name);
    QTest::keyPress(w, key, mods);
    QTest::keyRelease(QApplication::focusWidget(), key, mods);
    QApplication::processEvents();
}

} // namespace

class TestDocumentRows : public QObject {
    Q_OBJECT
private slots:
    // Keys in the five row edits (row 17, on page 4): what the text becomes, whether the row
    // amount and the five totals are blanked, and where the focus ends.
    void keys_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("amounts");
        QTest::addColumn<QString>("focus");

        // Digits and the comma pass; everything else is swallowed, yet blanks.
        QTest::newRow("digits") << "txtQuant" << "" << "1 2 , 5" << "12,5" << "blank" << "txtQuant";
        QTest::newRow("point, minus, blank, letter") << "txtPercSconto" << "1" << ". - a Space 2" << "12" << "blank"
                                                     << "txtPercSconto";
        QTest::newRow("Home and End do not move") << "txtPrezzo" << "12" << "Home 3 End" << "123" << "blank"
                                                  << "txtPrezzo";
        QTest::newRow("clipboard keys do nothing") << "txtQuant" << "12" << "Ctrl+A Ctrl+V 3" << "123" << "blank"
                                                   << "txtQuant";
        QTest::newRow("editing keys pass") << "txtPrezzo" << "123" << "Left Backspace 9" << "193" << "blank"
                                           << "txtPrezzo";
        QTest::newRow("Escape and F5 blank too") << "txtQuant" << "1" << "Escape F5" << "1" << "blank" << "txtQuant";
        // Length: a full field takes one more character until the release cuts it; a text
        // already past the limit is emptied by the next filtered key, never by the editing ones.
        QTest::newRow("quantity full") << "txtQuant" << "123456" << "7" << "123456" << "blank" << "txtQuant";
        QTest::newRow("price full") << "txtPrezzo" << "1234567890" << "5" << "1234567890" << "blank" << "txtPrezzo";
        QTest::newRow("quantity past the limit") << "txtQuant" << "1234567" << "8" << "8" << "blank" << "txtQuant";
        QTest::newRow("price past the limit, letter") << "txtPrezzo" << "123456789012" << "x" << "" << "blank"
                                                      << "txtPrezzo";
        QTest::newRow("price past the limit, Left") << "txtPrezzo" << "12345678901" << "Left" << "1234567890"
                                                    << "blank" << "txtPrezzo";
        QTest::newRow("blanks are never emptied") << "txtPercSconto" << "         " << "x" << "      " << "blank"
                                                  << "txtPercSconto";
        // Tab and Shift+Tab move on and blank nothing.
        QTest::newRow("Tab") << "txtQuant" << "3" << "Tab" << "3" << "kept" << "txtCodice";
        QTest::newRow("Shift+Tab") << "txtPrezzo" << "2,5" << "Shift+Tab" << "2,50" << "kept" << "txtDesc";
        QTest::newRow("Shift alone") << "txtPercSconto" << "5" << "Shift" << "5" << "kept" << "txtPercSconto";
        // Return walks the row, normalising the field it leaves.
        QTest::newRow("Return quantity") << "txtQuant" << "3," << "Return" << "3" << "blank" << "txtCodice";
        QTest::newRow("Enter quantity") << "txtQuant" << ",5" << "Enter" << "0,5" << "blank" << "txtCodice";
        QTest::newRow("Return code") << "txtCodice" << "AB-1" << "Return" << "AB-1" << "kept" << "txtDesc";
        QTest::newRow("Shift+Return code") << "txtCodice" << "x" << "Shift+Return" << "x" << "kept" << "txtDesc";
        QTest::newRow("Return description") << "txtDesc" << "Mouse" << "Return" << "Mouse" << "kept" << "txtPrezzo";
        QTest::newRow("Return price") << "txtPrezzo" << "12,5" << "Return" << "12,50" << "blank" << "txtPercSconto";
        QTest::newRow("Return blank price") << "txtPrezzo" << "" << "Return" << "" << "blank" << "txtPercSconto";
        QTest::newRow("Return discount") << "txtPercSconto" << ",12345" << "Return" << "0,1235" << "blank"
                                         << "chkEs";
        QTest::newRow("Return bad discount") << "txtPercSconto" << "1,2,3" << "Return" << "" << "blank" << "chkEs";
        // Code and description take anything, blank nothing and are cut to 20 and 55.
        QTest::newRow("code cut") << "txtCodice" << "ABCDEFGHIJKLMNOPQRST" << "U" << "ABCDEFGHIJKLMNOPQRST" << "kept"
                                  << "txtCodice";
        QTest::newRow("description letters") << "txtDesc" << "" << "a . Space b" << "a. b" << "kept" << "txtDesc";
        QTest::newRow("description cut") << "txtDesc" << QString(55, 'd') << "e" << QString(55, 'd') << "kept"
                                         << "txtDesc";
    }
    void keys() {
        QFETCH(QString, field);
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, amounts);
        QFETCH(QString, focus);
        Env env;
        DocumentEditor &e = env.open();
        e.showPage(4);
        auto *f = control<QLineEdit>(&e, field + "17");
        orbtest::focusTo(f);
        f->setText(start);
        f->deselect();
        f->end(false);
        markAmounts(e, 17, 16);
        for (const QString &k : keys.split(' '))
            sendKey(k);
        QCOMPARE(QApplication::focusWidget(), control(&e, focus + "17"));
        // The field as left behind, or as it stands when the focus stayed.
        QCOMPARE(f->text(), text);
        QCOMPARE(amountsState(e, 17), amounts);
        QCOMPARE(e.row(16).txtImporto->text(), QString("1,00"));
    }

    // A picker writes code and description whole; the release of the Return or Tab that moves
    // the focus into one of them cuts it at once, as any release there does.
    void releaseIntoTheFieldCutsIt_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("into");
        QTest::addColumn<int>("limit");
        QTest::newRow("Return into the description") << "txtCodice" << "Return" << "txtDesc" << 55;
        QTest::newRow("Tab into the description") << "txtCodice" << "Tab" << "txtDesc" << 55;
        QTest::newRow("Shift+Tab back into the description") << "txtPrezzo" << "Shift+Tab" << "txtDesc" << 55;
        QTest::newRow("Return into the code") << "txtQuant" << "Return" << "txtCodice" << 20;
        QTest::newRow("Tab into the code") << "txtQuant" << "Tab" << "txtCodice" << 20;
    }
    void releaseIntoTheFieldCutsIt() {
        QFETCH(QString, from);
        QFETCH(QString, key);
        QFETCH(QString, into);
        QFETCH(int, limit);
        Env env;
        DocumentEditor &e = env.open(DocumentKindId::Invoice);
        const QString picked = QString("Notebook 15,6 pollici ").repeated(6).left(120);
        auto *target = control<QLineEdit>(&e, into + "04");
        target->setText(picked);
        orbtest::focusTo(control(&e, from + "04"));
        QCOMPARE(target->text(), picked); // written whole until the field is entered
        sendKey(key);
        QCOMPARE(QApplication::focusWidget(), target);
        QCOMPARE(target->text(), picked.left(limit));
    }

    // A field glows while focused; Return runs the exit before the next field's enter.
    void glowAlongTheRow() {
        Env env;
        DocumentEditor &e = env.open(DocumentKindId::Quote);
        const DocumentRowControls &r = e.row(1);
        orbtest::focusTo(r.txtQuant);
        for (QWidget *w : {static_cast<QWidget *>(r.txtCodice), static_cast<QWidget *>(r.txtDesc),
                           static_cast<QWidget *>(r.txtPrezzo), static_cast<QWidget *>(r.txtPercSconto),
                           static_cast<QWidget *>(r.chkEs)}) {
            QWidget *from = QApplication::focusWidget();
            QVERIFY(GlowOf(from) && GlowOf(from)->isOn());
            sendKey("Return");
            QCOMPARE(QApplication::focusWidget(), w);
            QVERIFY(!GlowOf(from)->isOn());
        }
        QVERIFY(!GlowOf(r.chkEs));
    }

    // The exemption box switches on Return and on Space, again and again, and blanks nothing.
    void exemptionBox() {
        Env env;
        DocumentEditor &e = env.open(DocumentKindId::Invoice);
        e.showPage(6);
        markAmounts(e, 30, 29);
        QCheckBox *box = e.row(30).chkEs;
        orbtest::focusTo(box);
        QVERIFY(!box->isChecked());
        sendKey("Return");
        QVERIFY(box->isChecked());
        sendKey("Enter");
        QVERIFY(!box->isChecked());
        sendKey("Space");
        QVERIFY(box->isChecked());
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(amountsState(e, 30), QString("kept"));
    }

    // The green arrows turn one page and focus its first quantity; the grey ones do nothing.
    void pages() {
        Env env;
        DocumentEditor &e = env.open();
        auto visiblePage = [&] {
            int shown = 0, page = 0;
            for (int p = 1; p <= 6; ++p)
                if (e.page(p)->isVisible())
                    ++shown, page = p;
            return shown == 1 ? page : -shown;
        };
        auto click = [&](const QString &arrow) { orbtest::clickWidget(control(&e, arrow)); };
        QCOMPARE(visiblePage(), 1);
        click("imgIndietro_A");
        QCOMPARE(visiblePage(), 1);

        // A price typed and not yet left is normalised when the arrow moves the focus.
        orbtest::typeInto(e.row(2).txtPrezzo, "12,5");
        click("imgAvanti_A");
        QCOMPARE(visiblePage(), 2);
        QCOMPARE(QApplication::focusWidget(), e.row(6).txtQuant);
        QVERIFY(GlowOf(e.row(6).txtQuant)->isOn());
        QCOMPARE(e.row(2).txtPrezzo->text(), QString("12,50"));
        QVERIFY(!GlowOf(e.row(2).txtPrezzo)->isOn());

        const struct {
            const char *arrow;
            int page, row;
        } walk[] = {{"imgAvanti_B", 3, 11}, {"imgIndietro_C", 2, 6}, {"imgAvanti_B", 3, 11}, {"imgAvanti_C", 4, 16},
                    {"imgAvanti_D", 5, 21}, {"imgAvanti_E", 6, 26}, {"imgAvanti_F", 6, 26}, {"imgIndietro_F", 5, 21},
                    {"imgIndietro_E", 4, 16}, {"imgIndietro_D", 3, 11}, {"imgIndietro_C", 2, 6},
                    {"imgIndietro_B", 1, 1}};
        for (const auto &step : walk) {
            click(step.arrow);
            QCOMPARE(visiblePage(), step.page);
            QCOMPARE(QApplication::focusWidget(), e.row(step.row).txtQuant);
        }
        // Hidden rows keep their texts; a new document brings back page 1.
        QCOMPARE(e.row(2).txtPrezzo->text(), QString("12,50"));
        click("imgAvanti_A");
        e.clearDocument();
        QCOMPARE(visiblePage(), 1);
    }

    // Each row amount is drawn on its light cream cell, and the amount lets the cell show
    // through; the same in the three editors.
    void amountCells_data() {
        QTest::addColumn<DocumentKindId>("kind");
        QTest::newRow("quote") << DocumentKindId::Quote;
        QTest::newRow("invoice") << DocumentKindId::Invoice;
        QTest::newRow("receipt") << DocumentKindId::Receipt;
    }
    void amountCells() {
        QFETCH(DocumentKindId, kind);
        Env env;
        DocumentEditor &e = env.open(kind);
        const QColor cream(253, 241, 218);
        for (int r = 1; r <= 30; ++r) {
            const QString n = QString("%1").arg(r, 2, 10, QChar('0'));
            auto *cell = control<Shape>(&e, "shpImporto" + n);
            QLabel *amount = e.row(r).txtImporto;
            QVERIFY2(cell && cell->fillTop() == cream && cell->fillBottom() == cream, qPrintable(n));
            QCOMPARE(amount->parentWidget(), cell->parentWidget());
            QVERIFY2(cell->geometry().contains(amount->geometry()), qPrintable(n));
        }
        e.row(1).txtImporto->setText("12,50"); // right-aligned: the cell's left part stays clear
        auto *cell = control<Shape>(&e, "shpImporto01");
        const QImage shown = e.page(1)->grab(cell->geometry()).toImage();
        QCOMPARE(shown.pixelColor(10, shown.height() / 2), cream);
    }

    // One hint for each kind of row control; the grey arrows, the fields and the labels over
    // the page behave as their places say.
    void hints() {
        Env env;
        DocumentEditor &e = env.open(DocumentKindId::Quote);
        e.resize(1400, 800); // the whole content inside the window
        QApplication::processEvents();
        e.turnPage(2);
        QLabel *panInfo = e.panInfo;
        auto moveTo = [&](const QString &name) {
            QWidget *t = control(&e, name);
            QTest::mouseMove(e.windowHandle(), t->mapTo(&e, QPoint(3, 3)));
            QApplication::processEvents();
            return panInfo->text();
        };
        QCOMPARE(moveTo("imgAvanti_B"), rowhint::Avanti);
        QCOMPARE(moveTo("txtDesc07"), rowhint::Avanti); // fields leave it
        QCOMPARE(moveTo("imgIndietro_B"), rowhint::Indietro);
        QCOMPARE(moveTo("txtImporto07"), QString());      // as over the amount cell
        QCOMPARE(moveTo("chkEs08"), rowhint::Esente);
        QCOMPARE(moveTo("lblNum08"), QString());          // as over the page
        QCOMPARE(moveTo("impMag09"), rowhint::Magazzino);
        e.turnPage(1);
        QCOMPARE(moveTo("imgIndietro_A"), rowhint::Magazzino); // the grey arrow leaves it
        QCOMPARE(control(&e, "imgIndietro_A")->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(control(&e, "imgAvanti_A")->cursor().shape(), Qt::PointingHandCursor);
    }

    // The import picture opens the article picker with its row tag, in each editor, and leaves
    // the focus where it was.
    void importPicture() {
        Env env;
        QStringList opened;
        DocumentEditor &quote = env.open(DocumentKindId::Quote);
        {
            DocumentSatelliteEntry picker(kArticlePickerClass, [&](QWidget *editor, const QString &tag) {
                auto *e = qobject_cast<DocumentEditor *>(editor);
                const int row = tag.right(2).toInt();
                opened << editor->objectName() + ":" + tag + ":" + RowQuantityForPicker(e->row(row));
            });
            DocumentEditor &receipt = env.open(DocumentKindId::Receipt);
            receipt.turnPage(2);
            orbtest::typeInto(receipt.row(7).txtQuant, "3,");
            orbtest::clickWidget(receipt.row(7).impMag);
            QCOMPARE(QApplication::focusWidget(), receipt.row(7).txtQuant);
            QCOMPARE(receipt.row(7).txtQuant->text(), QString("3,"));
            orbtest::activate(&quote);
            orbtest::clickWidget(quote.row(1).impMag);
        }
        QCOMPARE(opened, (QStringList{"frmRicevute:ric_art_07:3,", "frmPreventivi:pre_art_01:"}));
        // Without the test's entry, the program's own picker opens.
        orbtest::clickWidget(quote.row(2).impMag);
        QCOMPARE(env.s->modalShown, QStringList{"TfrmImportaMagazzino"});
        QVERIFY(env.s->messages.isEmpty());
    }

    // After the row keys have blanked them, the totals command fills the amounts again.
    void totalsAfterTyping() {
        Env env;
        DocumentEditor &e = env.open(DocumentKindId::Invoice);
        e.txtPercIva->setText("22");
        orbtest::focusTo(e.row(1).txtQuant);
        for (const QString &k : QStringList{"2", "Return", "Return", "Return", "1", "0", "Return", "Return"})
            sendKey(k);
        QCOMPARE(e.row(1).txtImporto->text(), QString());
        QCOMPARE(ControlText(&e, "txtTotFattura"), QString());
        orbtest::clickWidget(e.cmdCalcola);
        QCOMPARE(e.row(1).txtImporto->text(), QString("20,00"));
        QCOMPARE(ControlText(&e, "txtTotFattura"), QString("24,40"));
    }
};

QTEST_MAIN(TestDocumentRows)
#include "tst_DocumentRows.moc"
