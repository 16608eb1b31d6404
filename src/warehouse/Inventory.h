#pragma once
// The inventory of the warehouse, all of it or one type of article, with its total value.

#include "common/LineStore.h"

#include <QString>
#include <QStringList>

namespace orb {

inline const QString AllArticlesTitle = QStringLiteral("Tutti gli articoli in magazzino.");

// Whether the inventory of the type typed (as typed) lists the record: every record when the
// type is blank; otherwise a record with a type that holds the typed text, blanks included,
// ASCII letters compared without regard to case.
bool InventoryListed(const RecordView &record, const QString &typed);
// The title of the inventory: the trimmed type, or AllArticlesTitle.
QString InventoryTitle(const QString &typed);

struct InventoryResult {
    LineStore lines;          // InventoryText of each record listed, sorted
    double total = 0;         // the stored values of the records listed before any failure
    bool complete = true;
    int failedRecord = 0;     // 1-based number of the record whose value is not a number;
                              // 0 with complete false: the archive could not be read
    QString failedCode;
};

// Reads the archive once. A stored value that is not a number ends the reading: its line is
// listed and the total stops before it. A missing archive is created empty.
InventoryResult LoadInventory(const QString &path, const QString &typed);

} // namespace orb
