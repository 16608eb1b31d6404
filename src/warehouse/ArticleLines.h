#pragma once
// The one-line texts of an article in the warehouse's lists, also the keys by which a chosen
// line is found again, and the low-stock test.

#include "common/RecordText.h"

#include <QString>
#include <optional>

namespace orb {

// Code (30), brand and model (40), "  Prezzo: " and the price with VAT (15), then
// "  Giacenza: " and the stock unpadded. The line of the article search and of the document
// editors' article picker.
const RecordText &ArticlePickText();

// Code (30), brand and model (40), "  Costo: " and the cost (15), "  Giacenza: " and the
// stock unpadded: the low-stock list.
const RecordText &StockListText();

// Code (20), brand and model (35), "  Costo: " and the cost (12), "  Giac. " and the stock
// (10), "  Valore: " and the stored value unpadded: the inventory.
const RecordText &InventoryText();

// Their texts.
QString ArticlePickLine(const RecordView &record);
QString StockListLine(const RecordView &record);
QString InventoryLine(const RecordView &record);

// Stock at or below the threshold, compared as numbers; nullopt when either is not a number.
std::optional<bool> IsLowStock(const RecordView &record);

} // namespace orb
