#include "warehouse/Inventory.h"

#include "common/Numbers.h"
#include "common/Text.h"
#include "warehouse/ArticleLines.h"
#include "warehouse/ArticleRecord.h"

namespace orb {

bool InventoryListed(const RecordView &record, const QString &typed) {
    if (Trim(typed).isEmpty())
        return true;
    const QString type = record.text(ArticleField::Tipologia);
    return !type.isEmpty() && AsciiLower(type).contains(AsciiLower(typed));
}

QString InventoryTitle(const QString &typed) {
    const QString t = Trim(typed);
    return t.isEmpty() ? AllArticlesTitle : t;
}

InventoryResult LoadInventory(const QString &path, const QString &typed) {
    InventoryResult out;
    const RecordLayout &layout = ArticleLayout();
    const RecordText &line = InventoryText();
    std::string bytes;
    try {
        ArchiveFile file(path, layout.size());
        file.scan([&](int number, const char *data) {
            const RecordView r(layout, data);
            if (!InventoryListed(r, typed))
                return true;
            bytes.clear();
            line.append(data, layout, bytes);
            out.lines.appendAnsi(bytes.data(), qsizetype(bytes.size()));
            const auto value = TextToNumber(r.text(ArticleField::Valore));
            if (!value) {
                out.complete = false;
                out.failedRecord = number;
                out.failedCode = r.text(ArticleField::Codice);
                return false;
            }
            out.total += double(*value);
            return true;
        });
    } catch (const std::exception &) {
        out.complete = false;
        out.failedRecord = 0;
    }
    return out;
}

} // namespace orb
