#include "ComputerCards.h"
#include "common/Fields.h"
#include "common/Messages.h"
#include "common/Text.h"
#include "pricelist/ComputerListLine.h"
#include "pricelist/Satellites.h"
#include "pricelist/TrovaComputer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace orb;
using orbtest::ComputerCard;

namespace {

// Reference line for a card: the bytes are read through the computer layout and formatted as the
// list formats them, so expected lists can be built from the same cards the archive holds.
QString LineOf(const QByteArray &card) { return ComputerListLine(RecordView(Record(ComputerLayout(), card))); }

QLineEdit *Criterion(TfrmTrovaComputer &w, const char *name) { return w.findChild<QLineEdit *>(name); }

// Double-clicks the centre of the row's cell in the list viewport, as a user would, then processes
// pending events so the dialog's reaction is finished before the caller checks it.
void DoubleClickLine(TfrmTrovaComputer &w, int row) {
    const QRect at = w.lstRecords->visualRect(w.lstRecords->model()->index(row, 0));
    QTest::mouseDClick(w.lstRecords->viewport(), Qt::LeftButton, {}, at.center());
    QApplication::processEvents();
}

} // namespace

class TestTrovaComputer : public QObject {
    Q_OBJECT

private slots:
    // Expected lines are built from fixed widths: 30 for brand and model, 30 for the code, 22 for
    // the processor, 22 for the RAM and 21 for the disk, each preceded by its label. 30 + 7 + 30 +
    // 7 + 22 + 7 + 22 + 6 + 21 gives 152, so the 12-character price label fills indexes 152 to 163
    // and the price follows unpadded.
    void listLine_data() {
        QTest::addColumn<QByteArray>("card");
        QTest::addColumn<QString>("line");
        const QString euro = QStringLiteral("  Prezzo: \u20AC ");
        QTest::newRow("fields padded")
            << ComputerCard({{"Marca", "Dell"}, {"Modello", "Vostro 3520"}, {"Codice", "DV-001"},
                             {"Processore", "Intel i5"}, {"RAM", "16 GB"}, {"Disco", "SSD 512 GB"},
                             {"Prezzo", "749,00"}})
            << PadCut("Dell Vostro 3520", 30) + "  Cod. " + PadCut("DV-001", 30) + "  CPU: " + PadCut("Intel i5", 22) +
                   "  RAM: " + PadCut("16 GB", 22) + "  HD: " + PadCut("SSD 512 GB", 21) + euro + "749,00";
        // Each field is cut at its width. Brand, a blank and the model give 'Hewlett-Packard
        // Enterprise Pro', exactly 30 characters, and the 30-digit code fits whole. 'Intel Xeon
        // Silver 4214' is the 22-character head of the processor, and 'SSD SATA R' ends the
        // 21-character disk.
        QTest::newRow("long fields cut")
            << ComputerCard({{"Marca", "Hewlett-Packard Enterprise"}, {"Modello", "ProLiant DL380 Gen10"},
                             {"Codice", "123456789012345678901234567890"},
                             {"Processore", "Intel Xeon Silver 4214R 2.4GHz"}, {"RAM", "128 GB DDR4 ECC Registered"},
                             {"Disco", "2 x 960 GB SSD SATA RAID 1"}, {"Prezzo", "4999,90"}})
            << "Hewlett-Packard Enterprise Pro  Cod. 123456789012345678901234567890  CPU: Intel Xeon Silver 4214"
               "  RAM: 128 GB DDR4 ECC Regist  HD: 2 x 960 GB SSD SATA R" + euro + "4999,90";
        // The brand loses its leading blanks. The blank that joins brand and model stays even
        // without a model, giving 'Acer ' before the padding.
        QTest::newRow("no model: brand and a blank")
            << ComputerCard({{"Marca", "  Acer "}, {"Prezzo", "0,00"}})
            << PadCut("Acer ", 30) + "  Cod. " + PadCut("", 30) + "  CPU: " + PadCut("", 22) + "  RAM: " +
                   PadCut("", 22) + "  HD: " + PadCut("", 21) + euro + "0,00";
        // With no brand, the joining blank comes before the model. With no price field, nothing
        // follows the euro sign.
        QTest::newRow("no brand: a leading blank")
            << ComputerCard({{"Modello", "Aspire 5"}}) << PadCut(" Aspire 5", 30) + "  Cod. " + PadCut("", 30) +
                                                              "  CPU: " + PadCut("", 22) + "  RAM: " + PadCut("", 22) +
                                                              "  HD: " + PadCut("", 21) + euro;
        // An empty card still yields every label and every padded column, so its line is 164
        // characters long with nothing after the euro sign.
        QTest::newRow("blank card") << ComputerCard({})
                                    << QString(30, ' ') + "  Cod. " + QString(30, ' ') + "  CPU: " + QString(22, ' ') +
                                           "  RAM: " + QString(22, ' ') + "  HD: " + QString(21, ' ') + euro;
    }
    void listLine() {
        QFETCH(QByteArray, card);
        QFETCH(QString, line);
        const QString built = LineOf(card);
        QCOMPARE(built, line);
        QCOMPARE(built.mid(152, 12), QStringLiteral("  Prezzo: \u20AC ")); // the price starts at character 165
        // Everything from index 164 on must be the trimmed price field, so the price is neither
        // padded nor cut.
        QCOMPARE(built.mid(164), Trim(Record(ComputerLayout(), card).text("Prezzo")));
    }

    // The lists build their lines from the declared line in the record bytes.
    void declaredLine_data() { listLine_data(); }
    // The same rows are checked through the declared line text, so a change to one line builder
    // shows here as a mismatch with the other.
    void declaredLine() {
        QFETCH(QByteArray, card);
        QFETCH(QString, line);
        QCOMPARE(ComputerLineText().text(RecordView(Record(ComputerLayout(), card))), line);
    }

    // Lines kept in the store and read back for the rows in view are the lines built one by
    // one, in list order, with accents, the euro sign, cards equal but for case and equal cards.
    void linesOnDemandEqualTheLinesBuilt() {
        orbtest::ServicesGuard services;
        // In order, the cards cover: non-ASCII text in model, processor and price; an accented
        // brand and code; two cards that differ only in letter case; an exact copy of the first
        // card; a card whose line equals the third's because Note is not part of the line; and an
        // empty card.
        const QList<QByteArray> cards{
            ComputerCard({{"Marca", "Sony"}, {"Modello", "Vaio Città"}, {"Processore", "Intel® Core™"},
                          {"Prezzo", "€ 1.299,00"}}),
            ComputerCard({{"Marca", "àcer"}, {"Modello", "Perù"}, {"Codice", "Ü-1"}}),
            ComputerCard({{"Marca", "Acer"}, {"Modello", "Aspire"}, {"Codice", "A-1"}}),
            ComputerCard({{"Marca", "ACER"}, {"Modello", "ASPIRE"}, {"Codice", "a-1"}}),
            ComputerCard({{"Marca", "Sony"}, {"Modello", "Vaio Città"}, {"Processore", "Intel® Core™"},
                          {"Prezzo", "€ 1.299,00"}}),
            ComputerCard({{"Marca", "Acer"}, {"Modello", "Aspire"}, {"Codice", "A-1"}, {"Note", "altra scheda"}}),
            ComputerCard({}),
        };
        orbtest::WriteComputers(cards);
        QStringList expected;
        for (const QByteArray &c : cards)
            expected << LineOf(c);
        // The stable sort keeps equal lines in write order, which is the order the list is
        // expected to show them in.
        std::stable_sort(expected.begin(), expected.end(), ListLess);

        TfrmTrovaComputer w(nullptr);
        orbtest::activate(&w);
        w.btnCercaClick();
        // lines() is the text the list keeps. The loop then checks the model's display data and
        // line(row), which read rows back on demand, against the same sorted text.
        QCOMPARE(w.lstRecords->lines(), expected);
        QAbstractItemModel *model = w.lstRecords->model();
        QCOMPARE(model->rowCount(), expected.size());
        for (int row = 0; row < expected.size(); ++row) {
            QCOMPARE(model->index(row, 0).data().toString(), expected[row]);
            QCOMPARE(w.lstRecords->line(row), expected[row]);
        }
        // Guards the sample itself: if the trademark signs were lost before the lines were built,
        // the comparisons above would no longer cover them.
        QVERIFY(expected.join('\n').contains(QStringLiteral("Intel® Core™")));
    }

    void criteria_data() {
        QTest::addColumn<QStringList>("typed"); // "txtName=value"
        QTest::addColumn<QStringList>("listed");
        // count is the text of lblConta, which in these rows equals the number of criteria holding
        // more than blanks.
        QTest::addColumn<QString>("count");
        // Case is ignored for unaccented letters, so rossi finds A's 'Mario ROSSI'.
        QTest::newRow("lower case finds upper case") << QStringList{"txtMarca=rossi"} << QStringList{"A"} << "1";
        // The typed trailing blank is kept. 'rossi ' therefore finds B's 'rossi e neri' but not
        // A's 'Usato Rossi', where the word ends the field.
        QTest::newRow("trailing blank not at the end")
            << QStringList{"txtNote=rossi "} << QStringList{"B"} << "1";
        // Accented letters are compared as typed: è finds only B's 'èos', and È only A's 'ÈOS'.
        QTest::newRow("accented capital not folded") << QStringList{"txtOS=è"} << QStringList{"B"} << "1";
        QTest::newRow("accented capital found as typed") << QStringList{"txtOS=È"} << QStringList{"A"} << "1";
        // A's RAM, '16 GB', does not contain 32, so with both criteria in use nothing is listed.
        QTest::newRow("every criterion in use must match")
            << QStringList{"txtMarca=rossi", "txtRAM=32"} << QStringList{} << "2";
        // The count stays 2, since the blank criterion is not counted, yet A is listed. Of the
        // three cards, only A's model, 'Pro Max', holds a blank.
        QTest::newRow("a blank criterion stands in for a miss")
            << QStringList{"txtMarca=rossi", "txtRAM=32", "txtModello= "} << QStringList{"A"} << "2";
        QTest::newRow("substring in any position") << QStringList{"txtCodice=-00"} << QStringList{"A", "B"} << "1";
        // With no criteria, or with blanks only, every card is listed, the empty one included, and
        // the count is 0.
        QTest::newRow("no criterion lists every card")
            << QStringList{} << QStringList{"", "A", "B"} << "0";
        QTest::newRow("blank-only criterion alone lists every card")
            << QStringList{"txtNote=  "} << QStringList{"", "A", "B"} << "0";
    }
    void criteria() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, listed);
        QFETCH(QString, count);
        orbtest::ServicesGuard services;
        const QByteArray a = ComputerCard({{"Codice", "A-001"}, {"Marca", "Mario ROSSI"}, {"Modello", "Pro Max"},
                                           {"OS", "ÈOS"}, {"RAM", "16 GB"}, {"Note", "Usato Rossi"}});
        const QByteArray b = ComputerCard({{"Codice", "B-002"}, {"Marca", "Verdi"}, {"OS", "èos"},
                                           {"Note", "rossi e neri"}});
        // The empty card sits between A and B in the archive, so it is written but must not be
        // listed whenever a criterion applies.
        orbtest::WriteComputers({a, ComputerCard({}), b});
        TfrmTrovaComputer w(nullptr);
        orbtest::activate(&w);
        for (const QString &t : typed)
            Criterion(w, qPrintable(t.section('=', 0, 0)))->setText(t.section('=', 1));
        w.btnCercaClick();

        QStringList expected;
        for (const QString &name : listed)
            expected << (name == "A" ? LineOf(a) : name == "B" ? LineOf(b) : LineOf(ComputerCard({})));
        std::stable_sort(expected.begin(), expected.end(), ListLess);
        QCOMPARE(w.lstRecords->lines(), expected);
        QCOMPARE(w.lblConta->text(), count);
        // lblTrovate reports the number of listed cards, including the empty card when it is
        // listed.
        QCOMPARE(w.lblTrovate->text(), QString("Il presente elenco contiene %1 schede.").arg(listed.size()));
        // No message may come up for a search, not even for one that lists nothing.
        QVERIFY(services->messages.isEmpty());
    }

    void pickerDesign() {
        orbtest::ServicesGuard services;
        TfrmTrovaComputer w(nullptr);
        orbtest::activate(&w);
        QCOMPARE(w.windowTitle(), QString(" Trova computer in listino"));
        // The criteria in focus order. The dialog opens on the first; Return moves on and switches
        // off the glow of the field it leaves, and Return on the last comes back to the first.
        const QStringList chain{"txtTipologia", "txtCodice", "txtMarca", "txtModello", "txtOS",
                                "txtSoftware", "txtProcessore", "txtRAM", "txtAccessori", "txtNote"};
        QVERIFY(Criterion(w, "txtTipologia")->hasFocus());
        for (int i = 0; i < chain.size(); ++i) {
            QLineEdit *field = Criterion(w, qPrintable(chain[i]));
            QVERIFY(field->hasFocus());
            QVERIFY(GlowOf(field)->isOn());
            orbtest::pressKey(field, Qt::Key_Return);
            QVERIFY(!GlowOf(field)->isOn());
        }
        QVERIFY(Criterion(w, "txtTipologia")->hasFocus());
        QCOMPARE(w.findChild<QLabel *>("lblAccessori")->text(), QString("Accessori:"));
        QCOMPARE(w.btnAnnulla->text(), QString("Chiudi"));
    }

    void doubleClickLoadsTheLaterOfEqualCards() {
        orbtest::ServicesGuard services;
        orbtest::ComputerEditorStandIn editor;
        // The box starts checked and second says 'Sì', so available() stays true only if the
        // expected card is the one loaded.
        SetChecked(&editor, "chkDisponibile", true);
        // first and second agree on brand, model and code and have no processor, RAM, disk or
        // price, so their list lines are equal. Only fields outside the line tell them apart.
        const QByteArray first = ComputerCard({{"Marca", "Dell"}, {"Modello", "Vostro"}, {"Codice", "X1"},
                                               {"Note", "prima"}, {"Disponibile", "No"}, {"File01", "/a/b.pdf"}});
        const QByteArray second = ComputerCard({{"Marca", "Dell"}, {"Modello", "Vostro"}, {"Codice", "X1"},
                                                {"Note", "seconda"}, {"Tipologia", "Portatile"},
                                                {"Desc02", "manuale"}, {"Disponibile", "Sì"}});
        // Written as records 1 to 4, so second is record 4. The Acer and HP cards do not match
        // 'dell'.
        orbtest::WriteComputers({ComputerCard({{"Marca", "Acer"}}), first, ComputerCard({{"Marca", "HP"}}), second});

        TfrmTrovaComputer w(nullptr);
        // The tag has blanks around it and the pick still loads, while tagsMatchExactly shows that
        // other tags do not.
        w.lblMemory->setText(" computer ");
        orbtest::activate(&w);
        Criterion(w, "txtMarca")->setText("dell");
        w.btnCercaClick();
        QCOMPARE(w.lstRecords->count(), 2);
        // Row 0 carries the line both Dell cards share. The later card, record 4, is the one
        // expected in the editor.
        DoubleClickLine(w, 0);

        QVERIFY(!w.isVisible());
        QCOMPARE(editor.text("txtNote"), QString("seconda"));
        QCOMPARE(editor.text("txtTipologia"), QString("Portatile"));
        QCOMPARE(editor.text("lblFile01"), QString()); // the whole card of the later record
        QCOMPARE(editor.text("lblDesc02"), QString("manuale"));
        QVERIFY(editor.available());
        QCOMPARE(editor.text("lblPosizione"), QString("4"));
    }

    void tagsMatchExactly_data() {
        QTest::addColumn<QString>("tag");
        // A tag that differs in case, another word, or an empty tag loads nothing: the dialog
        // still closes, but the editor keeps its note and gets no position.
        QTest::newRow("other case") << "Computer";
        QTest::newRow("another caller") << "lavoro-x";
        QTest::newRow("empty") << "";
    }
    void tagsMatchExactly() {
        QFETCH(QString, tag);
        orbtest::ServicesGuard services;
        orbtest::ComputerEditorStandIn editor;
        // The note set beforehand shows whether the editor was written to.
        SetControlText(&editor, "txtNote", "sul video");
        orbtest::WriteComputers({ComputerCard({{"Marca", "Dell"}, {"Note", "archivio"}})});
        TfrmTrovaComputer w(nullptr);
        w.lblMemory->setText(tag);
        orbtest::activate(&w);
        w.btnCercaClick();
        DoubleClickLine(w, 0);
        QVERIFY(!w.isVisible());
        QCOMPARE(editor.text("txtNote"), QString("sul video"));
        QCOMPARE(editor.text("lblPosizione"), QString());
    }

    void openedFromTheEditor() {
        // Through the entry point the editor uses: tag written, shown modally, a pick loads
        // the card with its number.
        orbtest::ServicesGuard services;
        orbtest::ComputerEditorStandIn editor;
        orbtest::WriteComputers({ComputerCard({{"Marca", "Lenovo"}, {"Modello", "T14"}, {"Prezzo", "999,00"}}),
                                 ComputerCard({{"Marca", "Asus"}, {"Prezzo", "450,00"}, {"Disponibile", "No"}})});
        QString tagSeen;
        // The script runs when ShowTrovaComputer shows the dialog modally. It acts for the user:
        // search, find 'asus' in the list, then pick.
        services->modalScripts["TfrmTrovaComputer"] = [&](QDialog *d) {
            auto *w = static_cast<TfrmTrovaComputer *>(d);
            tagSeen = w->lblMemory->text();
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            QCOMPARE(w->lstRecords->count(), 2);
            // Lowercase 'asus' reaches the card written as 'Asus', which the double-click then
            // loads as record 2.
            w->txtTrova->setText("asus");
            w->btnTrovaClick();
            w->lstRecordsDblClick();
        };
        ShowTrovaComputer(&editor, "computer");
        // The dialog was shown modally exactly once, and lblMemory held the tag the editor passed.
        QCOMPARE(services->modalShown, QStringList{"TfrmTrovaComputer"});
        QCOMPARE(tagSeen, QString("computer"));
        QCOMPARE(editor.text("txtMarca"), QString("Asus"));
        QCOMPARE(editor.text("txtPrezzo"), QString("450,00"));
        QCOMPARE(editor.text("lblPosizione"), QString("2"));
    }

    void printAndEmptyResult() {
        orbtest::ServicesGuard services;
        orbtest::ComputerEditorStandIn editor;
        TfrmTrovaComputer w(nullptr);
        w.lblMemory->setText("computer");
        orbtest::activate(&w);
        Criterion(w, "txtMarca")->setText("nessuna");
        w.btnCercaClick(); // a missing archive is created empty
        // Even an empty result shows the results panel and the count of 0 cards.
        QVERIFY(w.panContainer->isVisible());
        QCOMPARE(w.lblTrovate->text(), QString("Il presente elenco contiene 0 schede."));
        // Find and print on an empty list each raise one message, in that order, and nothing else.
        w.btnTrovaClick();
        w.btnStampaClick();
        QCOMPARE(services->messages.size(), 2);
        QCOMPARE(services->messages[0].kind, MsgKind::Plain);
        QCOMPARE(services->messages[0].text, msg::EmptyListFind);
        QCOMPARE(services->messages[1].text, msg::EmptyListPrint);
        // A double-click on an empty list still closes the dialog but loads nothing into the
        // editor.
        w.lstRecordsDblClick();
        QVERIFY(!w.isVisible());
        QCOMPARE(editor.text("lblPosizione"), QString());

        // A second dialog on a one-card archive. Print asks first, then sends one landscape job
        // whose first text is the page title.
        orbtest::WriteComputers({ComputerCard({{"Marca", "Dell"}})});
        TfrmTrovaComputer p(nullptr);
        orbtest::activate(&p);
        p.btnCercaClick();
        p.btnStampaClick();
        QCOMPARE(services->questions.last(), QString("Si vuole stampare il presente riepilogo?"));
        QCOMPARE(services->jobOrientations, QList<PageOrientation>{PageOrientation::Landscape});
        QCOMPARE(services->jobs.last()->texts().first(), QString("Listino computer"));
    }
};

QTEST_MAIN(TestTrovaComputer)
#include "tst_TrovaComputer.moc"
