/*
 * Builds the column layouts of an article's one-line texts from record fields and literal labels.
 * Each layout is made once, into a function-local static on first use, and then shared. The Line
 * functions render a record through them, and IsLowStock compares the stock with the low-stock
 * threshold as numbers.
 */
#include "warehouse/ArticleLines.h"

#include "common/Numbers.h"
#include "common/Text.h"
#include "warehouse/ArticleRecord.h"

namespace orb {
namespace {

// Brand and model are joined by one space and treated as a single column, which the callers pad to
// 40 or 35.
RecordText BrandModel() {
    return RecordText().field(ArticleField::Marca).text(QStringLiteral(" ")).field(ArticleField::Modello);
}

// Code, brand and model, one amount under its label, and the stock: the picker and the
// low-stock list differ in the amount only.
RecordText AmountAndStock(const QString &label, int amount) {
    using namespace ArticleField;
    // The columns are 30, 40 and 15 wide, with the label placed between brand and model and the
    // amount. The stock comes last and unpadded, so only the end of the lines varies in length.
    return RecordText()
        .padded(30, RecordText().field(Codice))
        .text(QStringLiteral("  "))
        .padded(40, BrandModel())
        .text(label)
        .padded(15, RecordText().field(amount))
        .text(QStringLiteral("  Giacenza: "))
        .field(Giacenza);
}

} // namespace

const RecordText &ArticlePickText() {
    static const RecordText line = AmountAndStock(QStringLiteral("  Prezzo: "), ArticleField::Prezzo_con_Iva);
    return line;
}

const RecordText &StockListText() {
    static const RecordText line = AmountAndStock(QStringLiteral("  Costo: "), ArticleField::Costo);
    return line;
}

const RecordText &InventoryText() {
    using namespace ArticleField;
    static const RecordText line = RecordText()
                                       .padded(20, RecordText().field(Codice))
                                       .text(QStringLiteral("  "))
                                       .padded(35, BrandModel())
                                       .text(QStringLiteral("  Costo: "))
                                       .padded(12, RecordText().field(Costo))
                                       .text(QStringLiteral("  Giac. "))
                                       .padded(10, RecordText().field(Giacenza))
                                       .text(QStringLiteral("  Valore: "))
                                       .field(Valore);
    return line;
}

QString ArticlePickLine(const RecordView &r) { return ArticlePickText().text(r); }
QString StockListLine(const RecordView &r) { return StockListText().text(r); }
QString InventoryLine(const RecordView &r) { return InventoryText().text(r); }

// If either field fails to convert, the result is nullopt, not false, so the caller can tell a bad
// record from one that is simply not low. A stock of 5 with a threshold of 5 counts as low,
// because the test is inclusive.
std::optional<bool> IsLowStock(const RecordView &r) {
    const auto stock = TextToNumber(r.bytes(ArticleField::Giacenza));
    const auto threshold = TextToNumber(r.bytes(ArticleField::Sottoscorta));
    if (!stock || !threshold)
        return std::nullopt;
    return double(*stock) <= double(*threshold);
}

} // namespace orb
