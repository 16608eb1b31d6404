/*
 * Tests the warehouse picker that a document editor opens to copy an article into one tagged row
 * and, optionally, lower its stock. Each test builds an Env holding the three editors, writes
 * article cards into Magazzino.pro, opens a picker with a row tag such as "fat_art_07", selects a
 * line and presses update or no-update. It then checks the messages, whether the window is still
 * visible, the archive bytes and the texts of every affected row. An expected archive is built
 * from the written cards by rewriting only the stock and value fields with withField, so any other
 * byte the update touches makes the comparison fail. The executable also serves as a worker: main
 * runs unloadWorker when started with --unload-worker, so one test can lower the same stock from
 * two processes at once.
 */
#include "TestSupport.h"
#include "../warehouse/ArticleCards.h"
#include "common/Controls.h"
#include "common/FieldSearch.h"
#include "common/Messages.h"
#include "documents/DocumentEditor.h"
#include "documents/DocumentSatellites.h"
#include "documents/Fatture.h"
#include "documents/ImportaMagazzino.h"
#include "documents/Preventivi.h"
#include "documents/Ricevute.h"
#include "warehouse/ArticleLines.h"
#include "warehouse/ArticleRecord.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <cstring>

using namespace orb;
using namespace orbtest;

namespace {

using Card = QHash<QString, QString>;

// An article with the fields the picker shows and writes, and a few bytes after its note's
// text that a tidy writer would have zeroed: the stock update must carry them as they are.
Card card(const QString &code, const QString &stock, const QString &cost, const QString &description = "Notebook 15") {
    Card c = article(code, "Acme", "X200", "Portatili", cost, stock, "2", "25,00", "12,20");
    c["Descrizione"] = description;
    c["Prezzo"] = "10,00";
    c["Fornitore"] = "Grossista";
    c["Note"] = "scaffale alto";
    c["Data"] = "01/02/2026";
    return c;
}

// Every card passes through here, so every archive comparison also checks that this extra byte
// survives the rewrite.
QByteArray bytesOf(const Card &c) {
    QByteArray r = articleBytes(c);
    r[2691 + 1 + 20] = 'x'; // inside Note, past its text
    return r;
}

// `record` with one 15-character field (length byte at `offset`) holding `text`.
QByteArray withField(QByteArray record, int offset, const QString &text) {
    // The field is one length byte followed by 15 zero-filled character bytes. For example,
    // withField(r, kGiacenza, "7") stores 1, then '7', then 14 zeros, so the expected record
    // carries no leftovers of the old, longer text.
    QByteArray field(16, '\0');
    field[0] = char(text.size());
    field.replace(1, text.size(), ansi(text));
    // Replacing exactly 16 bytes with 16 bytes keeps the record length and the position of every
    // later field.
    return record.replace(offset, 16, field);
}
// These are offsets of the length bytes of the value and stock fields, the only two fields a stock
// update may rewrite.
constexpr int kValore = 1855, kGiacenza = 2659;

// Builds the text the picker lists for a card, which is how tests find and compare the row to
// select.
QString lineOf(const QByteArray &bytes) { return ArticlePickLine(RecordView(Record(ArticleLayout(), bytes))); }

// The three editors, and a picker over the invoice editor for one row tag, searched with no
// criteria.
struct Env {
    // The guard is declared first, so it is built before the editors and destroyed after them.
    ServicesGuard s;
    TfrmPreventivi preventivi;
    TfrmFatture fatture;
    TfrmRicevute ricevute;
    QString archive() { return s->file("Magazzino.pro"); }
    DocumentEditor *invoices() { return DocumentEditorOf(DocumentKindId::Invoice); }
    // The tag is set in lblMemory before the window is activated and searched. btnCercaClick with
    // no criteria lists every card in the archive.
    std::unique_ptr<TfrmImportaMagazzino> picker(const QString &tag) {
        auto w = std::make_unique<TfrmImportaMagazzino>(invoices());
        w->lblMemory->setText(tag);
        activate(w.get());
        w->btnCercaClick();
        return w;
    }
    void selectLine(TfrmImportaMagazzino &w, const QString &line) {
        // indexOf returns the first matching row, so with identical lines the earlier card's row
        // is selected. A failing QVERIFY returns from this helper only.
        const int row = w.lstRecords->lines().indexOf(line);
        QVERIFY(row >= 0);
        w.lstRecords->selectRow(row);
    }
    // The order is quantity, code, description, price, discount, amount, matching the expected
    // lists in the tests.
    QStringList rowTexts(DocumentKindId kind, int r) {
        const DocumentRowControls &row = DocumentEditorOf(kind)->row(r);
        return {row.txtQuant->text(), row.txtCodice->text(), row.txtDesc->text(), row.txtPrezzo->text(),
                row.txtPercSconto->text(), row.txtImporto->text()};
    }
};

// Worker mode: lowers the stock of article "A1" by 1, `n` times, once the go file exists;
// each time from the line as it stands (a refused unload because the other process changed
// the article first is tried again, as the operator would search again).
int unloadWorker(const QString &path, const QString &go, int n) {
    // Both workers wait on the go file, written only after both have started, so their unloads
    // overlap.
    while (!QFile::exists(go))
        QThread::usleep(200);
    try {
        for (int done = 0; done < n;) {
            // The archive is scanned afresh on every pass, so the line handed to
            // UnloadArticleStock reflects the card as the other process last left it. The archive
            // holds one card, hence line(0).
            LineStore lines;
            ScanLines(path, ArticleLayout(), {}, ArticlePickText(), lines);
            const UnloadResult r = UnloadArticleStock(path, lines.line(0), QStringLiteral("1"));
            // Only Done counts toward n. A Changed outcome loops and rescans; any other outcome
            // ends with exit code 2, and an exception with exit code 1. The test requires exit
            // code 0.
            if (r.outcome == UnloadOutcome::Done)
                ++done;
            else if (r.outcome != UnloadOutcome::Changed)
                return 2;
        }
    } catch (const std::exception &e) {
        fprintf(stderr, "worker: %s\n", e.what());
        return 1;
    }
    return 0;
}

} // namespace

class TestImportaMagazzino : public QObject {
    Q_OBJECT

private slots:
    // The banner runs across the top of the list panel; under it, one under the other, the
    // find box, the list with its heading, the chosen article and the commands, all inside.
    void bannerOverTheListPanel() {
        // Starting bottom at -1 lets the banner's top of 0 pass the first check. Each later
        // control must start below the previous one's bottom and lie inside the panel.
        Env env;
        auto w = env.picker("fat_art_01");
        QWidget *pan = w->panContainer;
        QVERIFY(pan->isVisible());
        QWidget *banner = control(pan, QStringLiteral("imgBanner"));
        QVERIFY(banner && banner->isVisible());
        QCOMPARE(banner->geometry(), QRect(0, 0, pan->width(), banner->height()));
        int bottom = -1;
        for (const char *name : {"imgBanner", "shpTrova", "lblIntestazione", "lstRecords", "shpArticolo", "btnChiudi"}) {
            const QRect r = control(pan, QLatin1String(name))->geometry();
            QVERIFY2(r.top() > bottom && pan->rect().contains(r), name);
            bottom = r.bottom();
        }
        const QRect find = control(pan, QStringLiteral("shpTrova"))->geometry();
        QVERIFY(find.contains(w->txtTrova->geometry()) && find.contains(w->btnTrova->geometry()));
        const QRect article = control(pan, QStringLiteral("shpArticolo"))->geometry();
        for (QWidget *c : {static_cast<QWidget *>(w->txtQuant), static_cast<QWidget *>(w->btnAggiorna),
                           static_cast<QWidget *>(w->btnNonAggiornare)})
            QVERIFY2(article.contains(c->geometry()), qPrintable(c->objectName()));
    }

    // The new value is the new stock times the card's cost. For example, 10 − 3 = 7 and 7 × 2,50 =
    // 17,50; 7,5 × 2,50 = 18,75. A cost that is not a number, or is blank, gives 0,00 while the
    // stock is still lowered.
    void stockUpdateRewritesOnlyStockAndValue_data() {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("newStock");
        QTest::addColumn<QString>("newValue");
        QTest::newRow("10 less 3") << "10" << "3" << "2,50" << "7" << "17,50";
        QTest::newRow("10 less 2,5") << "10" << "2,5" << "2,50" << "7,5" << "18,75";
        QTest::newRow("all of it") << "10" << "10" << "2,50" << "0" << "0,00";
        QTest::newRow("cost not a number") << "10" << "3" << "n.d." << "7" << "0,00";
        QTest::newRow("blank cost") << "10" << "3" << "" << "7" << "0,00";
    }
    void stockUpdateRewritesOnlyStockAndValue() {
        QFETCH(QString, stock);
        QFETCH(QString, quantity);
        QFETCH(QString, cost);
        QFETCH(QString, newStock);
        QFETCH(QString, newValue);
        Env env;
        // The other card comes first, so the chosen card is the second record, and the comparison
        // shows the first record left byte for byte.
        const QByteArray other = bytesOf(card("B2", "4", "1,00")), chosen = bytesOf(card("A1", stock, cost));
        writeFile(env.archive(), other + chosen);
        // Quantity and discount are preset on row 7 to show the import keeps them. The amount
        // stays 0,00 although quantity, price and discount are all set, so the import does not
        // recompute it.
        env.invoices()->row(7).txtQuant->setText("2");
        env.invoices()->row(7).txtPercSconto->setText("5");

        auto w = env.picker("fat_art_07");
        env.selectLine(*w, lineOf(chosen));
        QCOMPARE(w->lblGiacenza->text(), stock);
        w->txtQuant->setText(quantity);
        // A real click is used here, unlike the direct btnAggiornaClick calls in the other tests.
        clickWidget(w->btnAggiorna);

        QCOMPARE(env.s->messages.size(), 0);
        QVERIFY(!w->isVisible());
        QCOMPARE(readFile(env.archive()), other + withField(withField(chosen, kGiacenza, newStock), kValore, newValue));
        // Code, description and the price without VAT; quantity, discount and amount as they were.
        QCOMPARE(env.rowTexts(DocumentKindId::Invoice, 7),
                 (QStringList{"2", "A1", "Notebook 15", "10,00", "5", "0,00"}));
    }

    // The picker stays open with nothing written and no row changed.
    void refusedUpdateWarnsAndChangesNothing_data() {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("warning");
        // A negative stock is refused as over-stock even for quantity 0. A blank quantity, or one
        // with two commas, is refused as invalid before the stock is considered.
        QTest::newRow("over the stock") << "10" << "11" << msg::PickOverStock;
        QTest::newRow("negative stock") << "-2" << "0" << msg::PickOverStock;
        QTest::newRow("blank quantity") << "10" << "" << msg::PickQuantityInvalid;
        QTest::newRow("quantity not a number") << "10" << "1,2,3" << msg::PickQuantityInvalid;
        QTest::newRow("stock not a number") << "dieci" << "3" << msg::PickStockInvalid;
    }
    void refusedUpdateWarnsAndChangesNothing() {
        QFETCH(QString, stock);
        QFETCH(QString, quantity);
        QFETCH(QString, warning);
        Env env;
        const QByteArray chosen = bytesOf(card("A1", stock, "2,50"));
        writeFile(env.archive(), chosen);
        const QStringList before = env.rowTexts(DocumentKindId::Invoice, 3);

        auto w = env.picker("fat_art_03");
        env.selectLine(*w, lineOf(chosen));
        w->txtQuant->setText(quantity);
        w->btnAggiornaClick();

        QCOMPARE(env.s->messages.size(), 1);
        QCOMPARE(env.s->lastKind(), MsgKind::Warning);
        QCOMPARE(env.s->lastMessage(), warning);
        QVERIFY(w->isVisible());
        QCOMPARE(readFile(env.archive()), chosen);
        QCOMPARE(env.rowTexts(DocumentKindId::Invoice, 3), before);
        // After a refusal the selection is kept, so the operator can correct the quantity and
        // press again.
        QCOMPARE(w->lstRecords->selectedLine(), lineOf(chosen));

        // Only the over-stock row with stock 10 tries again: quantity 10 then empties the stock to
        // 0, with value 0,00.
        if (warning == msg::PickOverStock && stock == "10") { // a lower quantity then goes through
            w->txtQuant->setText("10");
            w->btnAggiornaClick();
            QVERIFY(!w->isVisible());
            QCOMPARE(readFile(env.archive()), withField(withField(chosen, kGiacenza, "0"), kValore, "0,00"));
        }
    }

    void importWithoutUpdateWritesOnlyTheTaggedRow_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("kind"); // -1: no editor writes
        QTest::addColumn<int>("row");
        // A tag names the editor by a lower-case prefix (fat, ric, pre), followed by "_art_" and a
        // two-digit row from 01 to 30. Blanks around it are trimmed, but letter case, a single
        // digit or row 31 match no row, and kind -1 expects no row written.
        QTest::newRow("invoice row 7") << "fat_art_07" << int(DocumentKindId::Invoice) << 7;
        QTest::newRow("receipt row 30") << "ric_art_30" << int(DocumentKindId::Receipt) << 30;
        QTest::newRow("quote row 1, blanks around") << "  pre_art_01 " << int(DocumentKindId::Quote) << 1;
        QTest::newRow("letter case differs") << "Fat_art_07" << -1 << 0;
        QTest::newRow("one digit") << "fat_art_7" << -1 << 0;
        QTest::newRow("row 31") << "fat_art_31" << -1 << 0;
    }
    void importWithoutUpdateWritesOnlyTheTaggedRow() {
        QFETCH(QString, tag);
        QFETCH(int, kind);
        QFETCH(int, row);
        Env env;
        // Blank quantity and a stock that is no number: neither matters here.
        const QByteArray chosen = bytesOf(card(QString(30, 'C'), "n.d.", "2,50"));
        writeFile(env.archive(), chosen);
        auto w = env.picker(tag);
        env.selectLine(*w, lineOf(chosen));
        // The row's quantity stays blank because the picker's quantity was cleared. Price and
        // description come from the card.
        w->txtQuant->clear();
        w->btnNonAggiornareClick();

        QCOMPARE(env.s->messages.size(), 0);
        QVERIFY(!w->isVisible());
        QCOMPARE(readFile(env.archive()), chosen);
        // All 90 rows of the three editors are checked, so a write to the wrong editor or row is
        // caught.
        for (DocumentKindId k : {DocumentKindId::Quote, DocumentKindId::Invoice, DocumentKindId::Receipt})
            for (int r = 1; r <= 30; ++r) {
                const QStringList texts = env.rowTexts(k, r);
                if (int(k) == kind && r == row)
                    QCOMPARE(texts, (QStringList{"", QString(30, 'C'), "Notebook 15", "10,00", "", "0,00"}));
                else
                    QCOMPARE(texts, (QStringList{"", "", "", "", "", "0,00"}));
            }
    }

    void noSelectionWarnsAndStaysOpen() {
        Env env;
        writeFile(env.archive(), bytesOf(card("A1", "10", "2,50")));
        auto w = env.picker("fat_art_01");
        // The search leaves nothing selected, so each of the two buttons gives its own
        // no-selection warning.
        QCOMPARE(w->lstRecords->selectedRow(), -1);
        w->btnAggiornaClick();
        w->btnNonAggiornareClick();
        QCOMPARE(env.s->messages.size(), 2);
        for (const auto &m : env.s->messages)
            QCOMPARE(m.text, msg::PickNoSelection);
        QVERIFY(w->isVisible());
        QCOMPARE(env.rowTexts(DocumentKindId::Invoice, 1)[1], QString());
    }

    // Two cards with the same line: the later one is shown, imported and lowered, also when
    // the find command chose the line.
    void identicalLinesTakeTheLaterRecord() {
        // The cards differ only in description and cost, yet their lines are equal, so the line
        // does not show either field.
        Env env;
        const QByteArray first = bytesOf(card("A1", "10", "2,50", "Prima")),
                         later = bytesOf(card("A1", "10", "2,00", "Seconda")),
                         other = bytesOf(card("B2", "10", "2,50"));
        QCOMPARE(lineOf(first), lineOf(later));
        writeFile(env.archive(), first + other + later);
        auto w = env.picker("fat_art_02");
        w->txtTrova->setText("a1");
        // The find text "a1" matches the code "A1", so the search ignores letter case, and it
        // selects the first of the two equal lines.
        w->btnTrovaClick();
        QCOMPARE(w->lstRecords->selectedLine(), lineOf(first));
        // The details come from the later card, the third record: its description and position 3.
        // Lowering by 4 gives stock 6, and 6 × 2,00 = 12,00 uses the later card's cost.
        QCOMPARE(w->lblDescrizione->text(), QString("Seconda"));
        QCOMPARE(w->lblPosizione->text(), QString("3"));
        w->txtQuant->setText("4");
        w->btnAggiornaClick();
        QVERIFY(!w->isVisible());
        QCOMPARE(readFile(env.archive()),
                 first + other + withField(withField(later, kGiacenza, "6"), kValore, "12,00"));
        QCOMPARE(env.rowTexts(DocumentKindId::Invoice, 2)[2], QString("Seconda"));
    }

    // The article changed by another workstation after the search: nothing is overwritten.
    void articleChangedSinceTheSearchIsNotOverwritten() {
        Env env;
        const QByteArray listed = bytesOf(card("A1", "10", "2,50"));
        writeFile(env.archive(), listed);
        auto w = env.picker("fat_art_04");
        env.selectLine(*w, lineOf(listed));
        // Rewriting the stock to 8 after the search makes the listed card differ from the stored
        // one. The update is then refused with PickChanged, and the archive keeps the 8.
        const QByteArray changed = withField(listed, kGiacenza, "8");
        writeFile(env.archive(), changed);
        w->txtQuant->setText("3");
        w->btnAggiornaClick();
        QCOMPARE(env.s->lastMessage(), msg::PickChanged);
        QVERIFY(w->isVisible());
        QCOMPARE(readFile(env.archive()), changed);
        QCOMPARE(env.rowTexts(DocumentKindId::Invoice, 4)[1], QString());
    }

    void writeFailureWarnsAndStaysOpen() {
        Env env;
        const QByteArray chosen = bytesOf(card("A1", "10", "2,50"));
        writeFile(env.archive(), chosen);
        auto w = env.picker("fat_art_05");
        env.selectLine(*w, lineOf(chosen));
        w->txtQuant->setText("3");
        {
            // The size limit lasts only for this block, so the write fails during the click and
            // later file reads work again.
            FileSizeLimit full(0);
            w->btnAggiornaClick();
        }
        QCOMPARE(env.s->lastKind(), MsgKind::Warning);
        QCOMPARE(env.s->lastMessage(), msg::AccessFailure);
        QVERIFY(w->isVisible());
        QCOMPARE(readFile(env.archive()), chosen);
        QCOMPARE(env.rowTexts(DocumentKindId::Invoice, 5)[1], QString());
    }

    // Return goes to the stock-lowering import without pressing it; leaving tidies the number.
    void quantityFieldKeysAndExit_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        // Leaving the field tidies the number: "1,50" becomes "1,5", a lone comma becomes "0", and
        // the letter in "2a" is never taken.
        QTest::newRow("trailing zero") << "1,50" << "1,5";
        QTest::newRow("lone comma") << "," << "0";
        QTest::newRow("letters not taken") << "2a" << "2";
    }
    void quantityFieldKeysAndExit() {
        QFETCH(QString, typed);
        QFETCH(QString, left);
        Env env;
        writeFile(env.archive(), bytesOf(card("A1", "10", "2,50")));
        auto w = env.picker("fat_art_01");
        w->txtQuant->clear();
        typeInto(w->txtQuant, typed);
        // Return only moves focus to the update button. The checks below show nothing was written
        // and no warning was given.
        pressKey(w->txtQuant, Qt::Key_Return);
        QVERIFY(w->btnAggiorna->hasFocus());
        QCOMPARE(w->txtQuant->text(), left);
        QVERIFY(w->isVisible());
        QCOMPARE(env.s->messages.size(), 0);
        QCOMPARE(readFile(env.archive()), bytesOf(card("A1", "10", "2,50")));
    }

    // The row's picture: the tag and the row's quantity, trimmed ("0" when blank).
    void openerHandsOverTagAndQuantity_data() {
        // The quantity handed to the picker is the row's quantity trimmed, or "0" when it is
        // blank, while the row's own text stays as typed.
        QTest::addColumn<QString>("rowQuantity");
        QTest::addColumn<QString>("pickerQuantity");
        QTest::newRow("trimmed") << " 3 " << "3";
        QTest::newRow("decimal") << "2,5" << "2,5";
        QTest::newRow("blank") << "   " << "0";
    }
    void openerHandsOverTagAndQuantity() {
        QFETCH(QString, rowQuantity);
        QFETCH(QString, pickerQuantity);
        Env env;
        DocumentEditor *e = DocumentEditorOf(DocumentKindId::Receipt);
        e->row(12).txtQuant->setText(rowQuantity);
        QString tag, quantity;
        env.s->modalScripts["TfrmImportaMagazzino"] = [&](QDialog *d) {
            auto *w = static_cast<TfrmImportaMagazzino *>(d);
            tag = w->lblMemory->text();
            quantity = w->txtQuant->text();
        };
        // impMagClick on row 12 of the receipt editor opens the picker modally with the tag
        // "ric_art_12".
        e->impMagClick(12);
        QCOMPARE(env.s->modalShown, QStringList{"TfrmImportaMagazzino"});
        QCOMPARE(tag, QString("ric_art_12"));
        QCOMPARE(quantity, pickerQuantity);
        QCOMPARE(e->row(12).txtQuant->text(), rowQuantity);
    }

    // Two workstations lowering the same article's stock at once: every unload counts.
    void twoProcessesUnloadingLoseNoUpdate() {
        // Two workers each unload 1 a total of 400 times from a stock of 1000, so 1000 − 800 = 200
        // remain, with value 200 × 2,50 = 500,00. A lost update would leave a higher stock.
        ServicesGuard s;
        const QString p = s->file("Magazzino.pro"), go = s->file("go");
        const int n = 400;
        writeFile(p, bytesOf(card("A1", "1000", "2,50")));
        QList<QProcess *> workers;
        for (int i = 0; i < 2; ++i) {
            // Each process is parented to the test object, which owns and deletes it.
            auto *w = new QProcess(this);
            w->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // The same executable is started with the four arguments that main's argc == 5 check
            // expects.
            w->start(QCoreApplication::applicationFilePath(), {"--unload-worker", p, go, QString::number(n)});
            QVERIFY(w->waitForStarted());
            workers << w;
        }
        writeFile(go, "go");
        for (QProcess *w : workers) {
            // Each worker gets up to 120 seconds to finish its 400 unloads.
            QVERIFY(w->waitForFinished(120000));
            QCOMPARE(w->exitStatus(), QProcess::NormalExit);
            QCOMPARE(w->exitCode(), 0);
        }
        const QByteArray stored = readFile(p);
        QCOMPARE(Record(ArticleLayout(), stored).text(ArticleField::Giacenza), QString("200"));
        QCOMPARE(stored, withField(withField(bytesOf(card("A1", "1000", "2,50")), kGiacenza, "200"), kValore, "500,00"));
    }
};

int main(int argc, char **argv) {
    // Exactly five arguments with the worker flag select worker mode; any other command line runs
    // the tests.
    if (argc == 5 && std::strcmp(argv[1], "--unload-worker") == 0) {
        // The worker needs no widgets, so a QCoreApplication is enough.
        QCoreApplication app(argc, argv);
        return unloadWorker(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
    }
    QApplication app(argc, argv);
    TestImportaMagazzino t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_ImportaMagazzino.moc"
