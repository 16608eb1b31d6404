#include "warehouse/ArticleLines.h"

#include "common/Numbers.h"
#include "common/Text.h"
#include "warehouse/ArticleRecord.h"

namespace orb {
namespace {

QString brandModel(const RecordView &r, int width) {
    return PadCut(r.text(ArticleField::Marca) + QLatin1Char(' ') + r.text(ArticleField::Modello), width);
}

// Code, brand and model, one amount under its label, and the stock: the picker and the
// low-stock list differ in the amount only.
QString AmountAndStockLine(const RecordView &r, const QString &label, int amount) {
    using namespace ArticleField;
    QString line;
    line.reserve(130);
    line += PadCut(r.text(Codice), 30);
    line += QLatin1String("  ");
    line += brandModel(r, 40);
    line += label;
    line += PadCut(r.text(amount), 15);
    line += QLatin1String("  Giacenza: ");
    line += r.text(Giacenza);
    return line;
}

} // namespace

QString ArticlePickLine(const RecordView &r) {
    return AmountAndStockLine(r, QStringLiteral("  Prezzo: "), ArticleField::Prezzo_con_Iva);
}

QString StockListLine(const RecordView &r) {
    return AmountAndStockLine(r, QStringLiteral("  Costo: "), ArticleField::Costo);
}

QString InventoryLine(const RecordView &r) {
    using namespace ArticleField;
    QString line;
    line.reserve(130);
    line += PadCut(r.text(Codice), 20);
    line += QLatin1String("  ");
    line += brandModel(r, 35);
    line += QLatin1String("  Costo: ");
    line += PadCut(r.text(Costo), 12);
    line += QLatin1String("  Giac. ");
    line += PadCut(r.text(Giacenza), 10);
    line += QLatin1String("  Valore: ");
    line += r.text(Valore);
    return line;
}

std::optional<bool> IsLowStock(const RecordView &r) {
    const auto stock = TextToNumber(r.text(ArticleField::Giacenza));
    const auto threshold = TextToNumber(r.text(ArticleField::Sottoscorta));
    if (!stock || !threshold)
        return std::nullopt;
    return double(*stock) <= double(*threshold);
}

} // namespace orb
