#include "CopiesPrintCases.h"
#include "TestSupport.h"
#include "common/CopiesPrintWindow.h"
#include "common/Fields.h"
#include "jobs/JobSheetPage.h"
#include "jobs/StampaLav.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace orb;

namespace {

// The controls of a job-sheet editor that the tests look at.
struct Editor {
    QWidget window;
    Editor() {
        window.setObjectName("frmLavoro");
        field("txtNumScheda", "  7");
        field("txtCliente", "Bianchi Anna");
        field("txtCodFiscCliente", "");
        field("txtIvaCliente", "09876543210");
        auto *g = new QCheckBox(&window);
        g->setObjectName("chkGaranzia");
        g->setChecked(true);
        auto *s = new QCheckBox(&window);
        s->setObjectName("chkSaldato");
    }
    void field(const QString &name, const QString &text) {
        auto *e = new QLineEdit(&window);
        e->setObjectName(name);
        e->setText(text);
    }
};

// Opens the print window over `editor` and runs `script` while it is shown; true when the
// window was still open when the script ended.
bool openPrintWindow(orbtest::ServicesGuard &s, Editor &editor, const std::function<void(TfrmStampaLav &)> &script) {
    bool open = false;
    s->modalScripts["TfrmStampaLav"] = [&](QDialog *d) {
        auto &w = *static_cast<TfrmStampaLav *>(d);
        script(w);
        open = w.isVisible();
    };
    ShowJobSheetPrint(&editor.window);
    return open;
}

} // namespace

class TestStampaLav : public QObject {
    Q_OBJECT
private slots:
    // The count in the field decides the jobs, whatever the dialog chose; every job is one
    // portrait copy of its own; the window closes after the dialog unless it was cancelled.
    void printCommand_data() { orbtest::addCopiesPrintRows(); }
    void printCommand() {
        QFETCH(QString, copiesText);
        QFETCH(int, dialog);
        QFETCH(int, jobs);
        QFETCH(bool, staysOpen);
        orbtest::ServicesGuard s;
        orbtest::queuePrintChoice(s, dialog);
        Editor editor;
        const bool open = openPrintWindow(s, editor, [&](TfrmStampaLav &w) {
            w.txtCopie->setText(copiesText);
            orbtest::clickWidget(w.btnStampa);
        });
        orbtest::verifyCopiesJobs(s, open, staysOpen, jobs);
        if (QTest::currentTestFailed())
            return;
        for (const auto &job : s->jobs) {
            const QStringList texts = job->texts();
            QVERIFY(texts.contains("SCHEDA LAVORO N. 7"));
            QVERIFY(texts.contains("Bianchi Anna"));
            QVERIFY(texts.contains("PRODOTTO IN GARANZIA:  SI'"));
            QVERIFY(texts.contains("CONTO SALDATO:  NO"));
            QVERIFY(texts.contains("Partita IVA:      09876543210"));
            QVERIFY(std::none_of(texts.begin(), texts.end(), [](const QString &t) { return t.startsWith("Codice fiscale"); }));
            QVERIFY(texts.contains("Scheda di Lavoro stampata in data 11/12/2026 alle ore 15:04:05"));
        }
    }

    void annullaClosesWithoutPrinting() {
        orbtest::ServicesGuard s;
        Editor editor;
        const bool open = openPrintWindow(s, editor, [](TfrmStampaLav &w) { orbtest::clickWidget(w.btnAnnulla); });
        QVERIFY(!open);
        QVERIFY(s->printDialogProposals.isEmpty());
        QVERIFY(s->jobs.isEmpty());
    }

    // The copies field: digits only, cut to 5 on every key, a pasted text past 15 emptied by
    // the next key, blank made "1" when left; Return goes to "Stampa".
    void copiesField() {
        orbtest::ServicesGuard s;
        Editor editor;
        openPrintWindow(s, editor, [](TfrmStampaLav &w) {
            QLineEdit *f = w.txtCopie;
            QVERIFY(f->hasFocus());
            QCOMPARE(f->text(), QString("1"));
            f->clear();
            orbtest::typeInto(f, "12a3 456");
            QCOMPARE(f->text(), QString("12345"));

            f->setText("0123456789"); // pasted: within the guard, cut after the key
            f->end(false);
            orbtest::typeInto(f, "7");
            QCOMPARE(f->text(), QString("01234"));
            f->setText("0123456789012345"); // pasted: past the guard
            f->end(false);
            orbtest::typeInto(f, "7");
            QCOMPARE(f->text(), QString("7"));

            f->clear();
            orbtest::pressKey(f, Qt::Key_Return);
            QVERIFY(w.btnStampa->hasFocus());
            QCOMPARE(f->text(), QString("1"));
            QVERIFY(!GlowOf(f)->isOn());
            orbtest::clickWidget(w.btnAnnulla);
        });
        QVERIFY(s->jobs.isEmpty());
    }

    void printsAsPdf() {
        orbtest::ServicesGuard s;
        QTemporaryDir out;
        s->pdfFolder = out.path();
        Editor editor;
        openPrintWindow(s, editor, [](TfrmStampaLav &w) { orbtest::clickWidget(w.btnStampa); });
        QCOMPARE(s->pdfFiles.size(), 1);
        const QString text = orbtest::pdfText(s->pdfFiles[0]);
        if (text.isEmpty())
            QSKIP("pdftotext is not available");
        const QString flat = text.simplified();
        for (const char *expected : {"SCHEDA LAVORO N. 7", "Bianchi Anna", "Partita IVA: 09876543210",
                                     "PRODOTTO IN GARANZIA: SI'", "CONTO SALDATO: NO", "DATI DISPOSITIVO",
                                     "FIRMA DEL CLIENTE PER ACCETTAZIONE",
                                     "Scheda di Lavoro stampata in data 11/12/2026 alle ore 15:04:05"})
            QVERIFY2(flat.contains(QString::fromUtf8(expected)), expected);
        // The fixed lines come out whole, one line each.
        const QStringList lines = text.split('\n');
        for (const QString &line : JobSheetConditions() + JobSheetPrivacy())
            QVERIFY2(std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.simplified() == line.simplified(); }),
                     qPrintable(line));
        QVERIFY(!flat.contains("Codice fiscale"));
    }

};

QTEST_MAIN(TestStampaLav)
#include "tst_StampaLav.moc"
