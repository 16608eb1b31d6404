#include "CopiesPrintCases.h"
#include "TestSupport.h"
#include "common/Fields.h"
#include "documents/DocumentSatellites.h"
#include "documents/StampaDocumento.h"
#include "documents/Preventivi.h"
#include "common/Controls.h"
#include "common/Form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace orb;

namespace {

// The controls of a document editor that the page reads.
struct Editor {
    QWidget window;
    Editor() {
        window.setObjectName("frmFatture");
        field("txtDitta", "Orbis Informatica Srl");
        field("txtNumFatt", " 17/2026");
        field("txtData", "11/12/2026");
        field("txtCliente", "Bianchi Luca");
        field("txtIvaCliente", "09876543210");
        field("txtQuant01", "2");
        field("txtDesc01", "Memoria DDR4 8 GB");
        field("txtImporto01", "45,90");
        field("txtTotFattura", "92,60");
    }
    void field(const QString &name, const QString &text) {
        auto *e = new QLineEdit(&window);
        e->setObjectName(name);
        e->setText(text);
    }
};

// Opens the window of `kind` over `editor` through the editor's command table and runs
// `script` while it is shown; true when the window was still open when the script ended.
bool openPrintWindow(orbtest::ServicesGuard &s, Editor &editor, DocumentKindId kind,
                     const std::function<void(DocumentPrintWindow &)> &script) {
    const QString cls = DocumentPrintDesignOf(kind).windowClass;
    bool open = false;
    bool shown = false;
    s->modalScripts[cls] = [&](QDialog *d) {
        auto &w = *static_cast<DocumentPrintWindow *>(d);
        shown = true;
        script(w);
        open = w.isVisible();
    };
    if (!OpenDocumentSatellite(cls, &editor.window, "fat"))
        return false;
    return shown && open;
}

} // namespace

class TestStampaDocumento : public QObject {
    Q_OBJECT
private slots:
    // Each kind's window: its class opens under the kind table's name, with its caption,
    // title and size.
    void windowPerKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("decoration");
        QTest::newRow("quote") << int(DocumentKindId::Quote) << "Stampa preventivo" << "STAMPA PREVENTIVO" << "imgFattura";
        QTest::newRow("invoice") << int(DocumentKindId::Invoice) << "Stampa fattura" << "STAMPA FATTURA" << "imgLogo02";
        QTest::newRow("receipt") << int(DocumentKindId::Receipt) << "Stampa ricevuta" << "STAMPA RICEVUTA" << "imgFattura";
    }
    void windowPerKind() {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(QString, decoration);
        orbtest::ServicesGuard s;
        Editor editor;
        bool ran = false;
        const bool open = openPrintWindow(s, editor, DocumentKindId(kind), [&](DocumentPrintWindow &w) {
            ran = true;
            QCOMPARE(w.windowTitle(), caption);
            QCOMPARE(w.lblTitolo->text(), title);
            QCOMPARE(w.clientRect().size(), QSize(364, 287));
            QVERIFY(w.findChild<QWidget *>(decoration));
            QVERIFY(!w.logo().isNull()); // loaded on show: the built-in one here
            QCOMPARE(w.txtCopie->text(), QString("1"));
            QVERIFY(w.txtCopie->hasFocus());
            // Every control lies inside the window.
            for (QWidget *c : w.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (c->isVisibleTo(&w))
                    QVERIFY2(QRect(QPoint(0, 0), w.size()).contains(c->geometry()), qPrintable(c->objectName()));
            orbtest::clickWidget(w.btnAnnulla);
        });
        QVERIFY(ran);
        QVERIFY(!open);
        QVERIFY(s->jobs.isEmpty());
        QVERIFY(s->messages.isEmpty());
    }

    // The field's count decides the jobs, whatever the dialog chose; each job is one portrait
    // page of its own; a cancelled dialog prints nothing and leaves the window open.
    void printCommand_data() { orbtest::addCopiesPrintRows(); }
    void printCommand() {
        QFETCH(QString, copiesText);
        QFETCH(int, dialog);
        QFETCH(int, jobs);
        QFETCH(bool, staysOpen);
        orbtest::ServicesGuard s;
        orbtest::queuePrintChoice(s, dialog);
        Editor editor;
        const bool open = openPrintWindow(s, editor, DocumentKindId::Invoice, [&](DocumentPrintWindow &w) {
            w.txtCopie->setText(copiesText);
            orbtest::clickWidget(w.btnStampa);
            if (staysOpen) // the field is left as it was
                QCOMPARE(w.txtCopie->text(), copiesText);
        });
        orbtest::verifyCopiesJobs(s, open, staysOpen, jobs);
        if (QTest::currentTestFailed())
            return;
        for (const auto &job : s->jobs) {
            const QStringList texts = job->texts();
            QVERIFY(texts.contains("FATTURA N. 17/2026"));
            QVERIFY(texts.contains("Bianchi Luca"));
            QVERIFY(texts.contains("Memoria DDR4 8 GB"));
            QCOMPARE(texts.last(), QString("CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO."));
        }
    }

    // One whole page per kind as PDF: the title word and the total's heading follow the kind,
    // the editor's texts and the fixed notes are there.
    void printsAsPdf_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("total");
        QTest::newRow("quote") << int(DocumentKindId::Quote) << "PREVENTIVO N. 17/2026" << "TOTALE PREVENTIVO";
        QTest::newRow("invoice") << int(DocumentKindId::Invoice) << "FATTURA N. 17/2026" << "TOTALE FATTURA";
        QTest::newRow("receipt") << int(DocumentKindId::Receipt) << "RICEVUTA N. 17/2026" << "TOTALE RICEVUTA";
    }
    void printsAsPdf() {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, total);
        orbtest::ServicesGuard s;
        QTemporaryDir out;
        s->pdfFolder = out.path();
        Editor editor;
        openPrintWindow(s, editor, DocumentKindId(kind), [](DocumentPrintWindow &w) { orbtest::clickWidget(w.btnStampa); });
        QCOMPARE(s->pdfFiles.size(), 1);
        const QString text = orbtest::pdfText(s->pdfFiles[0]);
        if (text.isEmpty())
            QSKIP("pdftotext is not available");
        const QString flat = text.simplified();
        for (const QString &expected : {title, total, QString("Orbis Informatica Srl"), QString("Bianchi Luca"),
                                        QString("Spettabile"), QString("Memoria DDR4 8 GB"), QString("45,90"),
                                        QString("92,60"), QString("CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO.")})
            QVERIFY2(flat.contains(expected), qPrintable(expected));
    }

    // From the quote editor's own command: the page reads the editor's real controls, row
    // amounts, totals and the hidden computer labels included.
    void printsFromTheEditor() {
        orbtest::ServicesGuard s;
        TfrmPreventivi quotes;
        DocumentEditor &e = quotes;
        orbtest::activate(&e);
        e.txtAnno->setText("2026");
        e.btnApriClick();
        e.txtNumFatt->setText("4/2026");
        e.txtCliente->setText("Verdi Anna");
        e.row(2).txtQuant->setText("3");
        e.row(2).txtDesc->setText("Tastiera USB");
        e.row(2).txtPrezzo->setText("10,00");
        e.txtPercIva->setText("22");
        e.cmdCalcolaClick();
        SetControlText(&e, "memMarca", "Lenovo");
        s->modalScripts["TfrmStampaPre"] = [](QDialog *d) {
            orbtest::clickWidget(static_cast<DocumentPrintWindow *>(d)->btnStampa);
        };
        orbtest::clickWidget(control(&e, "cmdStampa"));
        QCOMPARE(s->modalShown, QStringList{"TfrmStampaPre"});
        QCOMPARE(s->jobs.size(), 1);
        const QStringList texts = s->jobs[0]->texts();
        for (const char *expected : {"PREVENTIVO N. 4/2026", "Verdi Anna", "Tastiera USB", "30,00", "36,60",
                                     "TOTALE PREVENTIVO", "Lenovo"})
            QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(s->messages.isEmpty());
    }
};

QTEST_MAIN(TestStampaDocumento)
#include "tst_StampaDocumento.moc"
