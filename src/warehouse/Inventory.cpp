/*
 * Builds the inventory in one pass over the article archive. TypeFilter decides which records are
 * listed. Each listed record adds its InventoryText line and, when its stored value converts, that
 * value to the total. The lines are sorted at the end, and any failure is recorded in the result
 * rather than thrown.
 */
#include "warehouse/Inventory.h"

#include "common/FieldSearch.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "warehouse/ArticleLines.h"
#include "warehouse/ArticleRecord.h"

namespace orb {

namespace {
// Every record for a blank type, else those whose type holds the typed text.
class TypeFilter {
public:
    // m_all is decided on the trimmed text, but the needle keeps the text as typed, blanks
    // included.
    explicit TypeFilter(const QString &typed) : m_all(Trim(typed).isEmpty()), m_type(ArticleField::Tipologia, typed) {}
    bool listed(const RecordView &record) const { return m_all || m_type.foundIn(record); }
private:
    bool m_all;
    FieldNeedle m_type;
};
} // namespace

bool InventoryListed(const RecordView &record, const QString &typed) { return TypeFilter(typed).listed(record); }

QString InventoryTitle(const QString &typed) {
    const QString t = Trim(typed);
    return t.isEmpty() ? AllArticlesTitle : t;
}

InventoryResult LoadInventory(const QString &path, const QString &typed) {
    InventoryResult out;
    const RecordLayout &layout = ArticleLayout();
    const RecordWriter line(layout, InventoryText());
    const TypeFilter filter(typed);
    std::vector<int> touched = line.touched();
    // Adds the offsets of Tipologia and Valore to those the line reads, because the filter and the
    // total read those two fields as well.
    touched.push_back(layout.offset(ArticleField::Tipologia));
    touched.push_back(layout.offset(ArticleField::Valore));
    try {
        ArchiveFile file(path, layout.size());
        file.scan([&](int number, const char *data) {
            const RecordView r(layout, data);
            if (!filter.listed(r))
                return true;
            // The line is added before its value is checked, so a failing record is listed while
            // its value stays out of the total. Returning false stops the scan there.
            out.lines.append(line, data);
            const auto value = TextToNumber(r.bytes(ArticleField::Valore));
            if (!value) {
                out.complete = false;
                out.failedRecord = number;
                out.failedCode = r.text(ArticleField::Codice);
                return false;
            }
            out.total += double(*value);
            return true;
        }, touched);
    } catch (const std::exception &) {
        out.complete = false;
        out.failedRecord = 0;
    }
    try {
        out.lines.sort();
    } catch (const std::exception &) {
        // Memory or the temporary folder: lines that cannot be sorted are not shown out of order.
        out.lines.clear();
        out.complete = false;
        out.failedRecord = 0;
    }
    return out;
}

} // namespace orb
