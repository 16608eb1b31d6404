#include "DocumentArchives.h"
#include "common/ListWindow.h"
#include "common/Messages.h"
#include "reports/Riepiloghi.h"
#include "shell/Guida.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace orb;
using orbtest::TotalledDocument;

namespace {

// Reads the four total labels in a fixed order (imponibile, imposta, esente, totale), so every
// expected list below follows that order.
QStringList Totals(PeriodSummaryWindow *w) {
    return {w->lblTotImponibile->text(), w->lblTotImposta->text(), w->lblTotEsente->text(), w->lblTotale->text()};
}

// Runs the editor command with `script` while the window is shown.
void Summary(orbtest::FakeServices &s, QWidget *editor, SummaryKind kind, SummaryPeriod period,
             const QString &className, const std::function<void(PeriodSummaryWindow *)> &script) {
    // ran is set only when the fake shows a dialog registered under className. The check after the
    // call therefore fails if the command opened no window, or one of another class, and the class
    // name goes into the failure text.
    bool ran = false;
    // The script is keyed by the dialog's class name, which is how the fake picks it when the
    // modal window appears. The cast assumes that class is a PeriodSummaryWindow.
    s.modalScripts[className] = [&](QDialog *d) {
        ran = true;
        script(static_cast<PeriodSummaryWindow *>(d));
    };
    ShowPeriodSummary(editor, kind, period);
    QVERIFY2(ran, qPrintable(className));
}

} // namespace

class TestRiepiloghi : public QObject {
    Q_OBJECT

private slots:
    // There are three invoices: two in March and one in April. Choosing March must list documents
    // 1 and 3 only, and document 2's total of 99 must stay out of every sum.
    void monthChosenScannedFoundAndPrinted() {
        orbtest::ServicesGuard s;
        const QString path = s->file("2014.fat");
        orbtest::WriteDocuments(path, {
            TotalledDocument({{"NumFatt", "1"}, {"Data", "05/03/2014"}, {"Cliente", "Rossi"}, {"TotImponibile", "0,08"},
                      {"TotImposta", "0,02"}, {"TotFattura", "0,10"}}),
            TotalledDocument({{"NumFatt", "2"}, {"Data", "06/04/2014"}, {"Cliente", "Verdi"}, {"TotFattura", "99"}}),
            TotalledDocument({{"NumFatt", "3"}, {"Data", "07/03/2014"}, {"Cliente", "Bianchi"}, {"TotEsente", "0,20"},
                      {"TotFattura", "0,20"}}),
        });
        // The year text has blanks around it, and the window's year label must show it trimmed.
        orbtest::DocumentEditorStandIn editor("frmFatture", path, " 2014 ");

        Summary(s.fake(), &editor, SummaryKind::Invoices, SummaryPeriod::Month, "TfrmRiepMensile",
                [&](PeriodSummaryWindow *w) {
            QCOMPARE(w->windowTitle(), QString(" Orbisan - Riepilogo mensile fatture emesse"));
            QVERIFY(w->isMaximized());
            QCOMPARE(w->lblAnno->text(), QString("2014"));
            // The month list starts on its first entry and cannot be typed into. Index 2 below is
            // the third entry, March, which the title then names.
            QCOMPARE(w->cboSelezione->currentText(), QString("GENNAIO"));
            QVERIFY(!w->cboSelezione->isEditable());
            QVERIFY(w->panSelezione->isVisible());
            QVERIFY(!w->panContainer->isVisible());

            w->cboSelezione->setCurrentIndex(2);
            // Showing swaps the selection panel for the result panel and puts focus in the find
            // field.
            orbtest::clickWidget(w->btnVisualizza);
            QVERIFY(!w->panSelezione->isVisible());
            QVERIFY(w->panContainer->isVisible());
            QVERIFY(w->txtTrova->hasFocus());
            QCOMPARE(w->titTipologia->text(), QString("Fatture emesse nel mese di marzo 2014"));
            QCOMPARE(w->lstRecords->count(), 2);
            QVERIFY(w->lstRecords->line(0).startsWith("Fatt. n. 1 del 05/03/2014"));
            QVERIFY(w->lstRecords->line(1).startsWith("Fatt. n. 3 del 07/03/2014"));
            // The grand total 0,30 is 0,10 + 0,20, the TotFattura values of the two March
            // invoices. Esente comes only from invoice 3, while imponibile and imposta come only
            // from invoice 1.
            QCOMPARE(Totals(w), QStringList({"€ 0,08", "€ 0,02", "€ 0,20", "€ 0,30"}));
            QCOMPARE(w->panInfo->text(), QString("Il presente riepilogo contiene 2 fatture."));

            // Return in the find field leaves the typed text in place. The search runs on the
            // button and selects row 1, the Bianchi invoice, which is the second line listed.
            orbtest::typeInto(w->txtTrova, "BIANCHI");
            orbtest::pressKey(w->txtTrova, Qt::Key_Return);
            QCOMPARE(w->txtTrova->text(), QString("BIANCHI"));
            orbtest::clickWidget(w->btnTrova);
            QCOMPARE(w->lstRecords->selectedRow(), 1);

            // Printing first asks one confirmation, recorded as a question. It then makes a single
            // landscape job whose texts are the type line, the listed lines exactly as shown, the
            // four totals and the footer.
            orbtest::clickWidget(w->btnStampa);
            QCOMPARE(s->questions, QStringList{msg::PrintRiepilogo});
            QCOMPARE(s->jobs.size(), 1);
            QCOMPARE(s->jobOrientations, QList<PageOrientation>{PageOrientation::Landscape});
            const RecordingCanvas &page = *s->jobs[0];
            const QStringList texts = page.texts();
            QCOMPARE(texts.mid(0, 3), QStringList({"Tipologia riepilogo: Fatture emesse nel mese di marzo 2014",
                                                   w->lstRecords->line(0), w->lstRecords->line(1)}));
            QCOMPARE(texts.mid(3), QStringList({"Imponibile:   € 0,08", "Imposta:      € 0,02",
                                                "Esente:       € 0,20", "TOTALE:       € 0,30",
                                                "Stampa eseguita in data 11/12/2026 alle ore 15:04:05"}));
            // The totals follow the last line: one step below where a further line would go,
            // two steps apart, the footer two steps after the last total.
            const auto &items = page.items();
            // The first item's top is taken as one line step l. For example, with l = 10 and the
            // last listed line at top 30, y0 is 40. The four totals then fall at 50, 70, 90 and
            // 110, and the footer at 130.
            const double l = items[0].rect.top();
            const double y0 = items[2].rect.top() + l;
            for (int i = 0; i < 5; ++i)
                QCOMPARE(items[3 + i].rect.top(), y0 + (2 * i + 1) * l);
            // The first total and the footer use the same face and size and differ only in the
            // last CourierNew argument.
            QCOMPARE(items[3].font, CourierNew(12, true, false));
            QCOMPARE(items[7].font, CourierNew(12, true, true));

            // Closing hides the window and also empties its list.
            orbtest::clickWidget(w->btnEsci);
            QVERIFY(!w->isVisible());
            QCOMPARE(w->lstRecords->count(), 0);
        });
        // Nothing in the whole run reached a message box.
        QVERIFY(s->messages.isEmpty());
    }

    // The year window scans as it is shown; a total that does not convert stops it, and the
    // sums read so far are not shown as the year's.
    void badTotalWarnsInsteadOfPartialSums() {
        // Document 2's total uses a dot, which the conversion rejects. Document 1 is read before
        // it, and the list ends at the failing document.
        orbtest::ServicesGuard s;
        const QString path = s->file("2014.ric");
        orbtest::WriteDocuments(path, {
            TotalledDocument({{"NumFatt", "1"}, {"Data", "05/03/2014"}, {"TotFattura", "10"}}),
            TotalledDocument({{"NumFatt", "2"}, {"Data", "06/03/2014"}, {"TotFattura", "12.50"}}),
            TotalledDocument({{"NumFatt", "3"}, {"Data", "07/03/2014"}, {"TotFattura", "10"}}),
        });
        orbtest::DocumentEditorStandIn editor("frmRicevute", path, "2014");
        Summary(s.fake(), &editor, SummaryKind::Receipts, SummaryPeriod::Year, "TfrmRiepAnnualeRic",
                [&](PeriodSummaryWindow *w) {
            // The year window scans as it is shown, so the warning is already recorded when the
            // script starts, naming the failing document's number and date. The list keeps the two
            // rows read, with the failing one selected, while the totals stay blank and the count
            // says 0.
            QCOMPARE(s->messages.size(), 1);
            QCOMPARE(s->lastKind(), MsgKind::Warning);
            QCOMPARE(s->lastMessage(), msg::SummaryIncomplete("2", "06/03/2014"));
            QVERIFY(s->lastMessage().startsWith("Attenzione: il riepilogo è incompleto"));
            QCOMPARE(Totals(w), QStringList({"", "", "", ""}));
            QCOMPARE(w->lstRecords->count(), 2);
            QCOMPARE(w->lstRecords->selectedRow(), 1);
            QCOMPARE(w->panInfo->text(), QString("Il presente riepilogo contiene 0 ricevute."));
            QCOMPARE(w->titTipologia->text(), QString("Ricevute emesse nell'anno 2014"));
        });

        // In a quarter the selection stays in front, to be chosen again.
        s->clearRecords();
        editor.findChild<QLineEdit *>("txtAnno")->setText("2014");
        Summary(s.fake(), &editor, SummaryKind::Receipts, SummaryPeriod::Quarter, "TfrmRiepTrimestraleRic",
                [&](PeriodSummaryWindow *w) {
            // The quarter window scans only when Visualizza is clicked. After the same warning it
            // keeps the selection panel in front.
            orbtest::clickWidget(w->btnVisualizza);
            QCOMPARE(s->lastMessage(), msg::SummaryIncomplete("2", "06/03/2014"));
            QVERIFY(w->panSelezione->isVisible());
            QVERIFY(!w->panContainer->isVisible());
        });
    }

    // The archive path has no file written to it. Showing still succeeds with zero totals and a
    // zero count, and the title names no particular quarter. Find and print on the empty list each
    // give one information message, and no print job is made.
    void emptyArchive() {
        orbtest::ServicesGuard s;
        const QString path = s->file("2016.fat");
        orbtest::DocumentEditorStandIn editor("frmFatture", path, "2016");
        Summary(s.fake(), &editor, SummaryKind::Invoices, SummaryPeriod::Quarter, "TfrmRiepTrimestrale",
                [&](PeriodSummaryWindow *w) {
            orbtest::clickWidget(w->btnVisualizza);
            QVERIFY(w->panContainer->isVisible());
            QCOMPARE(w->titTipologia->text(), QString("Fatture emesse nel trimestre."));
            QCOMPARE(Totals(w), QStringList({"€ 0,00", "€ 0,00", "€ 0,00", "€ 0,00"}));
            QCOMPARE(w->panInfo->text(), QString("Il presente riepilogo contiene 0 fatture."));
            orbtest::clickWidget(w->btnTrova);
            orbtest::clickWidget(w->btnStampa);
        });
        QCOMPARE(s->messages.size(), 2);
        QCOMPARE(s->messages[0].kind, MsgKind::Information);
        QCOMPARE(s->messages[0].text, msg::EmptyListFind);
        QCOMPARE(s->messages[1].kind, MsgKind::Information);
        QCOMPARE(s->messages[1].text, msg::EmptyListPrint);
        QVERIFY(s->jobs.isEmpty());
    }

    // The summaries stop without a message when the archive cannot be reached; nothing is
    // shown as a result.
    void unreachableArchiveSaysNothing() {
        // The archive lies in a folder that does not exist. The month window keeps its selection
        // panel, and its totals read 0,00 without the euro sign, unlike the empty-archive case.
        // The year window shows an empty list with a generic title.
        orbtest::ServicesGuard s;
        orbtest::DocumentEditorStandIn editor("frmFatture", s->file("missing/2014.fat"), "2014");
        Summary(s.fake(), &editor, SummaryKind::Invoices, SummaryPeriod::Month, "TfrmRiepMensile",
                [&](PeriodSummaryWindow *w) {
            orbtest::clickWidget(w->btnVisualizza);
            QVERIFY(w->panSelezione->isVisible());
            QCOMPARE(Totals(w), QStringList({"0,00", "0,00", "0,00", "0,00"}));
        });
        Summary(s.fake(), &editor, SummaryKind::Invoices, SummaryPeriod::Year, "TfrmRiepAnnuale",
                [&](PeriodSummaryWindow *w) {
            QCOMPARE(w->lstRecords->count(), 0);
            QCOMPARE(w->titTipologia->text(), QString("Fatture emesse nell'anno solare."));
        });
        QVERIFY(s->messages.isEmpty());
    }

    // Opening help from a receipt month summary must show the receipts topic: its title, a phrase
    // about receipts, and no word starting with fattur. The invoice topic is checked separately to
    // hold four paragraphs.
    void helpTopicByKind() {
        orbtest::ServicesGuard s;
        orbtest::DocumentEditorStandIn editor("frmRicevute", s->file("2014.ric"), "2014");
        QString title, text;
        // This is registered before the summary runs, so the help dialog, shown modally from
        // inside the summary's own script, is captured too.
        s->modalScripts["TfrmGuida"] = [&](QDialog *d) {
            auto *g = static_cast<TfrmGuida *>(d);
            title = g->lblTitolo->text();
            text = g->txtGuida->toPlainText();
        };
        Summary(s.fake(), &editor, SummaryKind::Receipts, SummaryPeriod::Month, "TfrmRiepMensileRic",
                [&](PeriodSummaryWindow *w) { orbtest::clickWidget(w->icoGuida); });
        QCOMPARE(title, QString("Riepiloghi ricevute emesse."));
        QVERIFY(text.contains("la prima ricevuta in elenco"));
        QVERIFY(!text.contains("fattur"));
        QCOMPARE(InvoiceSummaryHelpTopic().paragraphs.size(), 4);
    }
};

// QTEST_MAIN builds the application object and runs each private slot as one test case.
QTEST_MAIN(TestRiepiloghi)
#include "tst_Riepiloghi.moc"
