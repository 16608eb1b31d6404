#pragma once
// Searches over an archive: the criteria typed into a search window sought in the record
// fields, the lines of the records let through, and the look-up of a chosen line.

#include "common/LineStore.h"
#include "common/RecordText.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <functional>

namespace orb {

using RecordFilter = std::function<bool(const RecordView &)>;
using WriteBack = std::function<void(const RecordView &, int number)>;

// Appends the line of every record that `accept` lets through (all when empty), in archive
// order, reading the archive once in large blocks. A missing archive is created empty.
// Throws ArchiveAccessError; the lines built before the failure stay in `out`.
void ScanLines(const QString &path, const RecordLayout &layout, const RecordFilter &accept, const RecordText &line,
               LineStore &out);

// One criterion of a search: a record field and the text typed for it (as typed).
struct CriterionValue {
    int field;    // index in the layout
    QString text;
};
// A text sought in a field of a record as a criterion seeks it: a substring, ASCII letters
// without regard to case, blanks included, compared with the field's bytes in place. An empty
// text, or one Windows-1252 cannot hold, occurs in no field.
class FieldNeedle {
public:
    FieldNeedle(int field, const QString &text);
    bool foundIn(const RecordView &record) const;
private:
    int m_field;
    QByteArray m_needle; // lower-cased, Windows-1252
    bool m_possible;
};

// Criteria in use: those whose trimmed text is not empty.
int CountCriteria(const QVector<CriterionValue> &criteria);
// Hits of a record: each criterion whose text, ASCII lower-cased and untrimmed, occurs in the
// field's text lower-cased. An empty criterion never scores; one made of blanks does.
int CriteriaHits(const RecordView &record, const QVector<CriterionValue> &criteria);
// The lines of the records with at least `required` hits, in archive order. Throws
// ArchiveAccessError.
void SearchLines(const QString &path, const RecordLayout &layout, const QVector<CriterionValue> &criteria,
                 int required, const RecordText &line, LineStore &out);

// Applies `writeBack` to every record whose line, trimmed, equals `chosen`, trimmed, in
// archive order (so the last equal record is the one left on screen); compared in
// Windows-1252 bytes. Throws ArchiveAccessError; write-backs applied before a failure stay.
void LookupLine(const QString &path, const RecordLayout &layout, const RecordText &line, const QString &chosen,
                const WriteBack &writeBack);

} // namespace orb
