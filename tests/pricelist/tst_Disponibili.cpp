/*
 * Tests the two summary windows that split the computer archive by the Disponibile flag.
 * TfrmDisponibili lists the cards flagged Sì and TfrmDaOrdinare the cards flagged No. Each test
 * writes cards under a ServicesGuard, which records the questions, messages, print jobs and modal
 * windows the code produces. It then opens a window directly or through ShowDisponibili or
 * ShowDaOrdinare. In the modal case, modalScripts drives the dialog while it is open, and the test
 * afterwards checks what the double click loaded into the editor.
 */
#include "ComputerCards.h"
#include "common/Messages.h"
#include "common/Text.h"
#include "pricelist/ComputerListLine.h"
#include "pricelist/DaOrdinare.h"
#include "pricelist/Disponibili.h"
#include "pricelist/Satellites.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace orb;
using orbtest::ComputerCard;

namespace {

// Expected list text for a card: the bytes are read as a Record under ComputerLayout and formatted
// by ComputerListLine, so tests compare whole lines without spelling out column widths.
QString LineOf(const QByteArray &card) { return ComputerListLine(RecordView(Record(ComputerLayout(), card))); }

// A card whose flag bytes are written as they stand, whatever they hold.
QByteArray WithFlag(QByteArray card, const QByteArray &flagField) {
    // The callers pass exactly 3 bytes, so replace keeps the card length and every later field
    // offset unchanged.
    card.replace(ComputerLayout().offset("Disponibile"), 3, flagField);
    return card;
}

} // namespace

class TestDisponibili : public QObject {
    Q_OBJECT

private slots:
    void listsSplitByTheFlag() {
        orbtest::ServicesGuard services;
        // The cards are written zeta, Beta, Alfa; the available list shows Alfa before zeta, so it
        // does not keep archive order.
        const QByteArray now1 = ComputerCard({{"Marca", "zeta"}, {"Disponibile", "Sì"}});
        const QByteArray order1 = ComputerCard({{"Marca", "Beta"}, {"Disponibile", "No"}});
        const QByteArray now2 = ComputerCard({{"Marca", "Alfa"}, {"Disponibile", "Sì"}});
        // A card whose raw flag bytes are neither Sì nor No, and a blank card, must appear in
        // neither list.
        const QByteArray odd = WithFlag(ComputerCard({{"Marca", "Gamma"}}), QByteArray("\x02sI", 3));
        const QByteArray blank = ComputerCard({});
        orbtest::WriteComputers({now1, order1, now2, odd, blank});

        TfrmDisponibili now(nullptr);
        orbtest::activate(&now);
        QCOMPARE(now.windowTitle(), QString(" Riepilogo computer disponibili subito"));
        QCOMPARE(now.lstRecords->lines(), QStringList({LineOf(now2), LineOf(now1)}));
        QVERIFY(now.txtTrova->hasFocus());
        // On opening, no row is selected and the search box has focus.
        QCOMPARE(now.lstRecords->selectedRow(), -1);

        TfrmDaOrdinare later(nullptr);
        orbtest::activate(&later);
        QCOMPARE(later.windowTitle(), QString(" Riepilogo computer disponibili su ordinazione"));
        QCOMPARE(later.lstRecords->lines(), QStringList({LineOf(order1)}));
        QVERIFY(services->messages.isEmpty());

        // Each print first asks the PrintRiepilogo question. Jobs are recorded in call order, and
        // each job's first text is the window title without its leading blank.
        later.btnStampaClick();
        now.btnStampaClick();
        QCOMPARE(services->questions,
                 QStringList({msg::PrintRiepilogo, msg::PrintRiepilogo}));
        QCOMPARE(services->jobs[0]->texts().first(), QString("Riepilogo computer disponibili su ordinazione"));
        QCOMPARE(services->jobs[1]->texts().first(), QString("Riepilogo computer disponibili subito"));
        QCOMPARE(services->jobOrientations,
                 QList<PageOrientation>({PageOrientation::Landscape, PageOrientation::Landscape}));
    }

    void doubleClickLoadsWhateverTheFlag() {
        orbtest::ServicesGuard services;
        orbtest::ComputerEditorStandIn editor;
        const QByteArray available = ComputerCard({{"Marca", "Dell"}, {"Note", "disponibile"}, {"Disponibile", "Sì"}});
        const QByteArray onOrder = ComputerCard({{"Marca", "Dell"}, {"Note", "su ordinazione"}, {"Disponibile", "No"}});
        orbtest::WriteComputers({ComputerCard({{"Marca", "HP"}, {"Disponibile", "Sì"}}), available, onOrder});
        // The editor starts with chkDisponibile checked, so the loaded card must also update this
        // flag.
        SetChecked(&editor, "chkDisponibile", true);

        services->modalScripts["TfrmDisponibili"] = [](QDialog *d) {
            auto *w = static_cast<TfrmDisponibili *>(d);
            // Only the two Sì cards are listed, HP and the first Dell.
            QCOMPARE(w->lstRecords->count(), 2);
            w->txtTrova->setText("dell");
            w->btnTrovaClick();
            // Takes the rectangle of the row Trova selected, so the double click lands on the
            // found row.
            const QRect at = w->lstRecords->visualRect(w->lstRecords->model()->index(w->lstRecords->selectedRow(), 0));
            QTest::mouseDClick(w->lstRecords->viewport(), Qt::LeftButton, {}, at.center());
            // Lets the double-click handler run; loading a card hides the dialog.
            QApplication::processEvents();
            QVERIFY(!w->isVisible());
        };
        ShowDisponibili(&editor);
        QCOMPARE(services->modalShown, QStringList{"TfrmDisponibili"});
        // The card on order has the same line and comes later in the archive.
        QCOMPARE(editor.text("txtNote"), QString("su ordinazione"));
        // The available list loaded a card flagged No, so the load takes the card by its line, not
        // by the list's flag.
        QVERIFY(!editor.available());
        // The position is 1-based in archive order: HP is 1, the on-order Dell is 3.
        QCOMPARE(editor.text("lblPosizione"), QString("3"));
    }

    void emptyOrUnreadablePriceList() {
        orbtest::ServicesGuard services;
        orbtest::ComputerEditorStandIn editor;
        services->modalScripts["TfrmDaOrdinare"] = [](QDialog *d) {
            auto *w = static_cast<TfrmDaOrdinare *>(d);
            QCOMPARE(w->lstRecords->count(), 0);
            // With an empty list, find and print each show a Plain message, while the double click
            // does nothing and shows no message.
            w->btnTrovaClick();
            w->btnStampaClick();
            w->lstRecordsDblClick();
            QVERIFY(!w->isVisible());
        };
        ShowDaOrdinare(&editor);
        QCOMPARE(services->messages.size(), 2);
        QCOMPARE(services->messages[0].kind, MsgKind::Plain);
        QCOMPARE(services->messages[0].text, msg::EmptyListFind);
        QCOMPARE(services->messages[1].kind, MsgKind::Plain);
        QCOMPARE(services->messages[1].text, msg::EmptyListPrint);
        // Opening the window with no archive leaves an empty Computer.pro behind.
        QCOMPARE(orbtest::readFile(services->file("Computer.pro")), QByteArray()); // created empty
        // The editor is untouched, because nothing was loaded.
        QCOMPARE(editor.text("lblPosizione"), QString());

        // A folder in place of the archive: the list opens empty, without a message.
        QFile::remove(services->file("Computer.pro"));
        QDir(services->folder()).mkdir("Computer.pro");
        // Drops the first part's records so the check below sees only this window's messages.
        services->clearRecords();
        TfrmDisponibili w(nullptr);
        orbtest::activate(&w);
        QCOMPARE(w.lstRecords->count(), 0);
        QVERIFY(services->messages.isEmpty());
    }
};

QTEST_MAIN(TestDisponibili)
#include "tst_Disponibili.moc"
