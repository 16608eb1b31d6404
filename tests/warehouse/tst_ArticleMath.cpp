/*
 * Tests the article arithmetic and list formatting. It covers the record layout against the
 * archive's slot table, the gross, net and value calculators that rewrite their three texts in
 * place, whole-number rounding, the fixed-width pick, stock and inventory lines, and the low-stock
 * and type filters. It also checks inventory loading with its running total. Data-driven slots
 * feed rows through QFETCH, and records are built from field hashes with articleBytes and read
 * through Record and RecordView. The inventory cases first write a temporary archive with
 * writeArticles and then call LoadInventory on it.
 */
#include "ArticleCards.h"
#include "TestSupport.h"
#include "common/Archive.h"
#include "warehouse/ArticleLines.h"
#include "warehouse/ArticleMath.h"
#include "warehouse/ArticleRecord.h"
#include "warehouse/Inventory.h"

#include <QTemporaryDir>
#include <QTest>

using namespace orb;
using namespace orbtest;

namespace {
// Selects the calculator a calculators row drives: Gross and Net both work on PriceTexts, Value on
// ValueTexts.
enum class Calc { Gross, Net, Value };
// Builds a record over the article layout from field names to texts, so each test sets only the
// fields it needs.
Record recordOf(const QHash<QString, QString> &values) { return Record(ArticleLayout(), articleBytes(values)); }
} // namespace

class TestArticleMath : public QObject {
    Q_OBJECT
private slots:
    // Walks every field by index and compares name, capacity and offset with kArticleSlots, so a
    // reordered or resized slot fails here first.
    void layoutMatchesTheArchive() {
        const RecordLayout &l = ArticleLayout();
        QCOMPARE(l.size(), kArticleSize);
        QCOMPARE(l.fieldCount(), int(std::size(kArticleSlots)));
        for (int i = 0; i < l.fieldCount(); ++i) {
            QCOMPARE(l.field(i).name, QString(kArticleSlots[i].field));
            QCOMPARE(l.field(i).capacity, kArticleSlots[i].capacity);
            QCOMPARE(l.offset(i), kArticleSlots[i].offset);
        }
        // The ArticleField enum values must index the same fields by name.
        QCOMPARE(l.field(ArticleField::Prezzo_con_Iva).name, QString("Prezzo_con_Iva"));
        QCOMPARE(l.field(ArticleField::CartellaDesc).name, QString("CartellaDesc"));
    }

    // Each calculator on (first, second, third) texts: price/rate/gross or cost/stock/value.
    void calculators_data() {
        // in and out are the three texts before and after the call; ok is the calculator's return
        // value.
        QTest::addColumn<Calc>("calc");
        QTest::addColumn<QStringList>("in");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("out");
        // 10 at 22% gives 10 × 1,22 = 12,20, written with a comma and two decimals, while the
        // price and rate texts stay as typed.
        QTest::newRow("10 at 22") << Calc::Gross << QStringList{"10", "22", ""} << true
                                  << QStringList{"10", "22", "12,20"};
        // A zero rate leaves the gross equal to the price, with any old gross text replaced.
        QTest::newRow("5 at 0") << Calc::Gross << QStringList{"5", "0", "1"} << true << QStringList{"5", "0", "5,00"};
        // Blank texts read as zero: money columns come back as "0,00", the rate as "0".
        QTest::newRow("blanks") << Calc::Gross << QStringList{" ", "", ""} << true
                                << QStringList{"0,00", "0", "0,00"};
        // A lone comma is zero for the shared conversion; two commas are no number.
        QTest::newRow("lone comma") << Calc::Gross << QStringList{",", "22", "9"} << true
                                    << QStringList{",", "22", "0,00"};
        // On failure the calculator returns false and resets all three texts to their zero forms.
        QTest::newRow("two commas") << Calc::Gross << QStringList{"1,2,", "22", "9"} << false
                                    << QStringList{"0,00", "0", "0,00"};
        QTest::newRow("bad rate") << Calc::Gross << QStringList{"10", "x", "9"} << false
                                  << QStringList{"0,00", "0", "0,00"};
        // Net works backwards from the gross: 122 / 1,22 = 100,00 goes into the price column and
        // the gross text is kept.
        QTest::newRow("122 at 22") << Calc::Net << QStringList{"", "22", "122"} << true
                                   << QStringList{"100,00", "22", "122"};
        // The rate "022" is rewritten as "22", and 10 / 1,22 = 8,196… is shown as 8,20.
        QTest::newRow("10 at 22 net") << Calc::Net << QStringList{"7", "022", "10"} << true
                                      << QStringList{"8,20", "22", "10"};
        // A blank rate counts as 0, so the price equals the gross.
        QTest::newRow("no rate") << Calc::Net << QStringList{"7", "", "122"} << true
                                 << QStringList{"122,00", "0", "122"};
        QTest::newRow("net bad") << Calc::Net << QStringList{"7", "22", "1,2,3"} << false
                                 << QStringList{"0,00", "0", "0,00"};
        // Value is cost × stock: 2,5 × 4 = 10,00, with cost and stock left as typed.
        QTest::newRow("2,5 x 4") << Calc::Value << QStringList{"2,5", "4", ""} << true
                                 << QStringList{"2,5", "4", "10,00"};
        // A negative stock gives a negative value: 10 × -3 = -30,00.
        QTest::newRow("-3 x 10") << Calc::Value << QStringList{"10,00", "-3", "0,00"} << true
                                 << QStringList{"10,00", "-3", "-30,00"};
        QTest::newRow("value blanks") << Calc::Value << QStringList{"", " ", ""} << true
                                      << QStringList{"0,00", "0", "0,00"};
        // An unreadable stock ("4x") fails the whole calculation and zeroes the texts.
        QTest::newRow("value bad") << Calc::Value << QStringList{"2,5", "4x", "8,00"} << false
                                     << QStringList{"0,00", "0", "0,00"};
    }
    // The calculator changes its struct in place; got lists the texts in the same order as in, so
    // one comparison checks all three.
    void calculators() {
        QFETCH(Calc, calc);
        QFETCH(QStringList, in);
        QFETCH(bool, ok);
        QFETCH(QStringList, out);
        QStringList got;
        if (calc == Calc::Value) {
            ValueTexts t{in[0], in[1], in[2]};
            QCOMPARE(CalculateValue(t), ok);
            got = {t.cost, t.stock, t.value};
        } else {
            PriceTexts t{in[0], in[1], in[2]};
            QCOMPARE(calc == Calc::Gross ? CalculateGross(t) : CalculateNet(t), ok);
            got = {t.price, t.rate, t.gross};
        }
        QCOMPARE(got, out);
    }

    // RoundWholeText rewrites its text as a whole number: leading zeros go and 2,5 becomes 3. An
    // unreadable text returns false and is left untouched.
    void wholeNumbers() {
        QString t = "007";
        QVERIFY(RoundWholeText(t));
        QCOMPARE(t, QString("7"));
        t = "-3";
        QVERIFY(RoundWholeText(t));
        QCOMPARE(t, QString("-3"));
        t = "2,5";
        QVERIFY(RoundWholeText(t));
        QCOMPARE(t, QString("3"));
        t = "a";
        QVERIFY(!RoundWholeText(t));
        QCOMPARE(t, QString("a"));
    }

    void listLines() {
        // The article arguments used here are code, brand, model, type, cost, stock, threshold,
        // value and gross price.
        const Record r = recordOf(article("A1", "Acme", "X200", "Notebook", "7,5", "4", "2", "30,00", "12,20"));
        const RecordView v(r);
        // Columns have fixed widths: code 30, brand and model joined by a blank 40, price 15, then
        // the stock unpadded. The inventory line narrows these to 20, 35, 12 and a 10-wide stock
        // before the value.
        QCOMPARE(ArticlePickLine(v), "A1" + QString(28, ' ') + "  " + "Acme X200" + QString(31, ' ') +
                                         "  Prezzo: " + "12,20" + QString(10, ' ') + "  Giacenza: 4");
        QCOMPARE(StockListLine(v), "A1" + QString(28, ' ') + "  " + "Acme X200" + QString(31, ' ') +
                                       "  Costo: " + "7,5" + QString(12, ' ') + "  Giacenza: 4");
        QCOMPARE(InventoryLine(v), "A1" + QString(18, ' ') + "  " + "Acme X200" + QString(26, ' ') + "  Costo: " +
                                       "7,5" + QString(9, ' ') + "  Giac. 4" + QString(9, ' ') + "  Valore: 30,00");
        // Brand and model empty: the column holds blanks only.
        const Record empty = recordOf(article(QString(35, 'C'), "", "", "", "", "-3"));
        // A 35-character code is cut to the 30-character column, so the brand column still starts
        // at offset 32.
        const QString pick = ArticlePickLine(RecordView(empty));
        QCOMPARE(pick.mid(0, 30), QString(30, 'C'));
        QCOMPARE(pick.mid(32, 40), QString(40, ' '));
        // The negative stock is printed as stored, with no padding at the end of the line.
        QVERIFY(pick.endsWith("  Giacenza: -3"));
    }

    void lowStock_data() {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("threshold");
        // IsLowStock yields an empty optional when a text cannot be read, so -1 marks that case
        // here.
        QTest::addColumn<int>("low"); // 1 yes, 0 no, -1 unreadable
        QTest::newRow("equal") << "4" << "4" << 1;
        // The comparison is numeric and inclusive: 5 ≤ 10 is low, although "5" sorts after "10" as
        // text.
        QTest::newRow("numeric, not text order") << "5" << "10" << 1;
        QTest::newRow("above") << "10" << "5" << 0;
        QTest::newRow("blank card") << "0" << "0" << 1;
        QTest::newRow("negative") << "-3" << "0" << 1;
        // Decimal stock from a document is compared by value: 2,5 is above 2.
        QTest::newRow("decimals from a document") << "2,5" << "2" << 0;
        QTest::newRow("damaged") << "x" << "2" << -1;
    }
    void lowStock() {
        QFETCH(QString, stock);
        QFETCH(QString, threshold);
        QFETCH(int, low);
        const Record r = recordOf(article("A", "", "", "", "0,00", stock, threshold));
        const auto got = IsLowStock(RecordView(r));
        // Presence of a result must agree with readability, and the boolean is checked only when
        // present.
        QCOMPARE(got.has_value(), low >= 0);
        if (got)
            QCOMPARE(int(*got), low);
    }

    // The typed filter matches anywhere in the type, ignoring case. A blank or all-blank filter
    // lists everything, and a leading blank is part of the match, so " pc" needs a blank before
    // "pc".
    void inventoryFilter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("listed");
        QTest::newRow("blank lists all") << "" << "" << true;
        QTest::newRow("blanks list all") << "   " << "Desktop" << true;
        QTest::newRow("case") << "note" << "NOTEBOOK 15" << true;
        QTest::newRow("leading blank matches") << " pc" << "Desktop pc" << true;
        QTest::newRow("leading blank refuses") << " pc" << "pc portatile" << false;
        // A non-blank filter never matches an empty type.
        QTest::newRow("no type") << "pc" << "" << false;
    }
    void inventoryFilter() {
        QFETCH(QString, typed);
        QFETCH(QString, type);
        QFETCH(bool, listed);
        const Record r = recordOf(article("A", "", "", type));
        QCOMPARE(InventoryListed(RecordView(r), typed), listed);
    }

    // The total text is "€ " plus the sum with at least two decimals; 0,1 + 0,02345 is shown with
    // four decimals as 0,1235.
    void inventoryTotal_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("total");
        QTest::newRow("12,75") << QStringList{"10,50", "2,25"} << QString("€ 12,75");
        QTest::newRow("whole") << QStringList{"12"} << QString("€ 12,00");
        QTest::newRow("four decimals") << QStringList{"0,1", "0,02345"} << QString("€ 0,1235");
        QTest::newRow("negative") << QStringList{"-7,50", "2,50"} << QString("€ -5,00");
        QTest::newRow("none") << QStringList{} << QString("€ 0,00");
    }
    void inventoryTotal() {
        QFETCH(QStringList, values);
        QFETCH(QString, total);
        // The temporary directory and the archive inside it are removed when the test ends.
        QTemporaryDir dir;
        QList<QHash<QString, QString>> records;
        for (const QString &v : values)
            records.append(article("A", "", "", "pc", "1,00", "1", "0", v));
        writeArticles(dir.filePath("Magazzino.pro"), records);
        const InventoryResult inv = LoadInventory(dir.filePath("Magazzino.pro"), "pc");
        QVERIFY(inv.complete);
        QCOMPARE(inv.lines.size(), values.size());
        QCOMPARE(InventoryTotalText(inv.total), total);
    }

    // B has an unreadable value but a type outside the filter, so it is skipped without stopping
    // the load. C stops it: failedRecord is the one-based position, its line is still listed, its
    // value is not added, and D is never reached.
    void inventoryStopsAtAValueNotANumber() {
        QTemporaryDir dir;
        writeArticles(dir.filePath("Magazzino.pro"),
                      {article("A", "", "", "pc", "1", "1", "0", "2,00"), article("B", "", "", "x", "", "", "", "zz"),
                       article("C", "", "", "pc", "1", "1", "0", "bad"), article("D", "", "", "pc", "1", "1", "0", "5")});
        const InventoryResult inv = LoadInventory(dir.filePath("Magazzino.pro"), "pc");
        QVERIFY(!inv.complete);
        QCOMPARE(inv.failedRecord, 3);
        QCOMPARE(inv.failedCode, QString("C"));
        QCOMPARE(inv.lines.size(), 2); // the failing record's line included
        QCOMPARE(inv.total, 2.0);
        // An archive that cannot be opened: nothing listed, and incomplete.
        const InventoryResult none = LoadInventory(dir.filePath("missing/Magazzino.pro"), "");
        QVERIFY(!none.complete);
        // failedRecord stays 0 when no record was read at all.
        QCOMPARE(none.failedRecord, 0);
    }
};

// These tests create no widgets, so a GUI-less application is enough; the .moc include is needed
// because the Q_OBJECT class lives in this .cpp.
QTEST_GUILESS_MAIN(TestArticleMath)
#include "tst_ArticleMath.moc"
