/*
 * Drives the warehouse inventory from its prompt window through the fake services. Each test
 * writes article cards into the fake warehouse file and presses the view button. Visualizza
 * registers a modal script under the inventory dialog's class name. When the prompt opens that
 * dialog modally, the script reads the title, total, info and list lines into a Shown, optionally
 * prints, and closes the dialog. The script has to be in place before the press, because the
 * dialog opens during it. The tests cover a type filter, a blank filter, an unreadable value, the
 * status band and find on an empty list.
 */
#include "ArticleCards.h"
#include "EditorHarness.h"
#include "TestSupport.h"
#include "common/Controls.h"
#include "common/Form.h"
#include "common/Messages.h"
#include "warehouse/MenuRiepilogo.h"
#include "warehouse/Riepilogo.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace orb;
using namespace orbtest;

namespace {

// Snapshot of the inventory dialog, taken while it is still open; printed stays empty unless a
// print was asked for and a job was recorded.
struct Shown {
    QString title, total, info;
    QStringList lines;
    QStringList printed;
};

// The prompt with `typed` in its field, "Visualizza" pressed; what the inventory showed.
Shown Visualizza(FakeServices &s, TfrmMenuRiepilogo &prompt, const QString &typed, bool print = false) {
    // Shown and activated first, so the typed filter goes into a visible prompt and the button can
    // take the mouse press.
    prompt.show();
    activate(&prompt);
    prompt.txtTipologia->setText(typed);
    Shown out;
    // The script runs inside the modal dialog, so it captures by reference and fills out before
    // the mouse release returns.
    s.modalScripts["TfrmRiepilogo"] = [&](QDialog *dlg) {
        auto *w = static_cast<TfrmRiepilogo *>(dlg);
        // QVERIFY in a lambda only returns from the lambda: a failure is still recorded, but
        // nothing is captured and the dialog is not closed by this script.
        QVERIFY(prompt.lblAttendere->isVisible());
        out = {w->titTipologia->text(), w->lblTotale->text(), w->panInfo->text(), w->lstRecords->lines(), {}};
        if (print) {
            // The queued true answers the print question that btnStampaClick asks; the caller then
            // checks that the last question was msg::PrintInventario.
            s.answers.push(true);
            w->btnStampaClick();
            // The texts come only from a recorded job; with none, printed stays empty and the
            // caller's contains checks fail.
            if (!s.jobs.isEmpty())
                out.printed = s.jobs.last()->texts();
        }
        // Closing the dialog ends its modal run, so the click on the prompt can finish.
        w->btnEsciClick();
    };
    // QPushButton emits its click on the release, so the inventory opens and closes within the
    // release.
    QTest::mousePress(prompt.btnVisualizza, Qt::LeftButton);
    QTest::mouseRelease(prompt.btnVisualizza, Qt::LeftButton);
    return out;
}

} // namespace

class TestRiepilogo : public QObject {
    Q_OBJECT
private slots:
    void inventoryOfATypeWithItsTotal() {
        ServicesGuard s;
        Launcher launcher;
        TfrmMenuRiepilogo prompt;
        QCOMPARE(prompt.windowTitle(), QString(" Orbisan - Inventario Merce"));
        writeArticles(s->file("Magazzino.pro"),
                      {article("D1", "Acme", "Tower", "Desktop pc", "10,50", "1", "0", "10,50"),
                       article("P1", "Acme", "Lite", "pc portatile", "1,00", "3", "0", "3,00"),
                       article("D2", "Beta", "Mini", "DESKTOP PC", "2,25", "1", "0", "2,25"),
                       article("N1", "", "", "", "", "", "", "0,00")});
        // " pc" is shown trimmed as "pc". It picks D1 and D2 whatever their case, but not P1,
        // giving 2 articles and a total of 10,50 + 2,25 = 12,75; this run also prints.
        const Shown pc = Visualizza(s.fake(), prompt, " pc", true);
        QCOMPARE(pc.title, QString("pc"));
        QCOMPARE(pc.lines.size(), 2);
        QVERIFY(pc.lines[0].startsWith("D1  "));
        QCOMPARE(pc.total, QString("€ 12,75"));
        QCOMPARE(pc.info, QString("Il presente inventario contiene 2 articoli."));
        QVERIFY(!prompt.lblAttendere->isVisible()); // hidden when the inventory closed
        QCOMPARE(prompt.txtTipologia->text(), QString(" pc")); // kept for the next one
        QCOMPARE(s->questions.last(), msg::PrintInventario);
        QVERIFY(pc.printed.contains("Inventario merce - Tipologia: pc"));
        QVERIFY(pc.printed.contains("VALORE TOTALE: € 12,75"));

        // A filter of blanks lists all four cards, the empty N1 included: 10,50 + 3,00 + 2,25 +
        // 0,00 = 15,75.
        const Shown all = Visualizza(s.fake(), prompt, "   ");
        QCOMPARE(all.title, QString("Tutti gli articoli in magazzino."));
        QCOMPARE(all.lines.size(), 4);
        QCOMPARE(all.total, QString("€ 15,75"));

        // A type that matches nothing still opens the inventory, with a zero total, a zero count
        // and no message.
        const Shown none = Visualizza(s.fake(), prompt, "tablet");
        QCOMPARE(none.title, QString("tablet"));
        QCOMPARE(none.total, QString("€ 0,00"));
        QCOMPARE(none.info, QString("Il presente inventario contiene 0 articoli."));
        QVERIFY(s->messages.isEmpty());
    }

    // The article count is white on the slate-blue status band.
    void statusBand() {
        ServicesGuard s;
        Launcher launcher;
        TfrmMenuRiepilogo prompt;
        TfrmRiepilogo w(&prompt);
        // The band is found by object name. The equal top and bottom fills mean a flat colour
        // behind the info panel it contains.
        auto *band = control<Shape>(&w, "shpStato");
        QVERIFY(band && band->isAncestorOf(w.panInfo));
        QCOMPARE(band->fillTop(), QColor(0x6A, 0x5A, 0xCD));
        QCOMPARE(band->fillBottom(), QColor(0x6A, 0x5A, 0xCD));
        QCOMPARE(w.panInfo->palette().color(QPalette::WindowText), QColor(Qt::white));
    }

    void aValueThatIsNoNumberLeavesTheInventoryIncomplete() {
        ServicesGuard s;
        Launcher launcher;
        TfrmMenuRiepilogo prompt;
        // B's value "4;00" is no number. The list keeps two lines, the total shows the incomplete
        // text instead of a sum, and the first message is a warning naming position 2 and code B.
        writeArticles(s->file("Magazzino.pro"), {article("A", "", "", "pc", "1", "1", "0", "4,00"),
                                                 article("B", "", "", "pc", "1", "1", "0", "4;00"),
                                                 article("C", "", "", "pc", "1", "1", "0", "1,00")});
        const Shown r = Visualizza(s.fake(), prompt, "pc", true);
        QCOMPARE(r.lines.size(), 2);
        QCOMPARE(r.total, msg::InventoryIncomplete);
        QCOMPARE(r.info, QString("Il presente inventario contiene 0 articoli.")); // the design text
        QCOMPARE(s->messages.first().kind, MsgKind::Warning);
        QCOMPARE(s->messages.first().text, msg::InventoryValueNotNumber.arg(2).arg("B"));
        QVERIFY(r.printed.contains("VALORE TOTALE: incompleto"));
    }

    void promptStartsEmptyAndFindSaysWhenThereIsNothing() {
        ServicesGuard s;
        Launcher launcher;
        TfrmMenuRiepilogo prompt;
        prompt.show();
        activate(&prompt);
        QVERIFY(prompt.txtTipologia->text().isEmpty());
        QVERIFY(prompt.txtTipologia->hasFocus());
        QVERIFY(!prompt.lblAttendere->isVisible());
        // Hiding and showing the prompt again clears what was typed.
        prompt.txtTipologia->setText("x");
        prompt.hide();
        prompt.show();
        QVERIFY(prompt.txtTipologia->text().isEmpty());
        s->modalScripts["TfrmRiepilogo"] = [&](QDialog *dlg) {
            auto *w = static_cast<TfrmRiepilogo *>(dlg);
            w->btnTrovaClick();
            w->btnEsciClick();
        };
        // Called directly, so the modal script runs within this call. No warehouse file was
        // written, so the list is empty and find reports it as Information.
        prompt.btnVisualizzaClick();
        QCOMPARE(s->lastKind(), MsgKind::Information);
        QCOMPARE(s->lastMessage(), msg::EmptyListFind);
    }
};

// QTEST_MAIN builds the application and runs every private slot; the moc include is needed because
// the Q_OBJECT class lives in this source file.
QTEST_MAIN(TestRiepilogo)
#include "tst_Riepilogo.moc"
