/*
 * Tests CopiesPrintWindow through SamplePrint, which paints each copy as one text and can throw on
 * a chosen copy. CopiesCount turns the copies box text into a number. The window takes its object
 * name, titles and buttons from the descriptor given to the base. A copy that throws ends
 * printing, shows the error once and closes the window, with the fake services recording each job.
 */
#include "TestSupport.h"
#include "common/CopiesPrintWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

using namespace orb;

namespace {

// A print window of its own look whose page is one text; copy `failAt` (1-based) fails.
class SamplePrint : public CopiesPrintWindow {
public:
    explicit SamplePrint(QWidget *owner)
        : CopiesPrintWindow(owner, {"frmStampaProva", "Stampa Prova", "STAMPA PROVA", QColor(Qt::darkCyan), {}}) {}
    int failAt = 0;
    int painted = 0;
protected:
    // painted counts calls, so the nth copy is the nth call; throwing before drawText leaves that
    // copy's job without text.
    void paintCopy(Canvas &canvas) override {
        if (++painted == failAt)
            throw std::runtime_error("Stampante non disponibile.");
        canvas.drawText(QRectF(0, 0, 100, 100), QString("copia %1").arg(painted), TextAlign::Leading, false);
    }
};

} // namespace

class TestCopiesPrintWindow : public QObject {
    Q_OBJECT
private slots:
    // Digits, with optional blanks around them, are read as a number; any other text gives 1,
    // while "0" gives 0.
    void copiesCount_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("copies");
        QTest::newRow("blank") << "  " << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("letters") << "2a" << 1;
        QTest::newRow("sign") << "-2" << 1;
        QTest::newRow("comma") << "2,5" << 1;
        QTest::newRow("digits with blanks") << " 3 " << 3;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("leading zeros") << "007" << 7;
    }
    void copiesCount() {
        QFETCH(QString, text);
        QFETCH(int, copies);
        QCOMPARE(CopiesCount(text), copies);
    }

    void ownLook() {
        orbtest::ServicesGuard s;
        QWidget owner;
        SamplePrint w(&owner);
        QCOMPARE(w.objectName(), QString("frmStampaProva"));
        QCOMPARE(w.windowTitle(), QString("Stampa Prova"));
        QCOMPARE(w.lblTitolo->text(), QString("STAMPA PROVA"));
        QCOMPARE(w.txtCopie->text(), QString("1"));
        QCOMPARE(w.btnStampa->text(), QString("Stampa"));
        QCOMPARE(w.btnAnnulla->text(), QString("Annulla"));
    }

    // A copy that fails stops the ones after it; the error is shown and the window closes.
    void failingCopyClosesTheWindow() {
        orbtest::ServicesGuard s;
        QWidget owner;
        bool open = true;
        // SamplePrint has no meta-object of its own: the script goes by its base's name.
        s->modalScripts["CopiesPrintWindow"] = [&](QDialog *d) {
            auto *w = static_cast<SamplePrint *>(d);
            w->failAt = 2;
            w->txtCopie->setText("3");
            orbtest::clickWidget(w->btnStampa);
            open = w->isVisible();
        };
        // ModalSatellite shows the dialog modally, and the script registered above runs while it
        // is open.
        ModalSatellite<SamplePrint>(&owner);
        QVERIFY(!open);
        QCOMPARE(s->messages.size(), 1);
        QCOMPARE(s->lastKind(), MsgKind::Plain);
        QCOMPARE(s->lastMessage(), QString("Stampante non disponibile."));
        // Two jobs were started: the first ended with its own text, and the second never ended
        // because its copy threw, so copy 3 was never begun.
        QCOMPARE(s->jobs.size(), 2);
        QVERIFY(s->jobs[0]->ended());
        QCOMPARE(s->jobs[0]->texts(), QStringList{"copia 1"});
        QVERIFY(!s->jobs[1]->ended());
    }
};

QTEST_MAIN(TestCopiesPrintWindow)
#include "tst_CopiesPrintWindow.moc"
