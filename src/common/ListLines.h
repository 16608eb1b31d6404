#pragma once
// What every list shares without a window: records seen in place, list lines, the search
// by criteria, the look-up of a chosen line, find-next and the list printout.

#include "common/Archive.h"
#include "platform/Canvas.h"
#include "platform/Services.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QWidget;

namespace orb::msg {
inline const QString EmptyListFind = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
inline const QString EmptyListPrint =
    QStringLiteral("Operazione di stampa non applicabile: la lista non contiene nessuna voce.");
inline const QString PrintRiepilogo = QStringLiteral("Si vuole stampare il presente riepilogo?");
inline const QString PrintElenco = QStringLiteral("Si vuole stampare il presente elenco?");
inline const QString PrintInventario = QStringLiteral("Si vuole stampare il presente inventario?");
} // namespace orb::msg

namespace orb {

// A record seen in place (inside a block read by ArchiveFile::scan): texts are decoded on
// demand, a Record copy is made only when asked for.
class RecordView {
public:
    RecordView(const RecordLayout &layout, const char *data) : m_layout(&layout), m_data(data) {}
    explicit RecordView(const Record &record) : RecordView(record.layout(), record.bytes().constData()) {}
    const RecordLayout &layout() const { return *m_layout; }
    const char *data() const { return m_data; }
    // Decoded and trimmed, as a loader puts it into a control.
    QString text(int index) const;
    QString text(const QString &name) const; // throws std::out_of_range for an unknown name
    Record record() const;
private:
    const RecordLayout *m_layout;
    const char *m_data;
};

using LineFormat = std::function<QString(const RecordView &)>;
using RecordFilter = std::function<bool(const RecordView &)>;
using WriteBack = std::function<void(const RecordView &, int number)>;

// "Courier New" 11: the lines of every list, on screen and in print.
FontStyle ListLineFont();

// ---------------------------------------------------------------- routines without a window

// Appends the line of every record that `accept` lets through (all when empty), in archive
// order, reading the archive once in large blocks. A missing archive is created empty.
// Throws ArchiveAccessError; the lines built before the failure stay in `out`.
void ScanLines(const QString &path, const RecordLayout &layout, const RecordFilter &accept,
               const LineFormat &line, QStringList &out);

// One criterion of a search: a record field and the text typed for it (as typed).
struct CriterionValue {
    int field;    // index in the layout
    QString text;
};
// Criteria in use: those whose trimmed text is not empty.
int CountCriteria(const QVector<CriterionValue> &criteria);
// Hits of a record: each criterion whose text, ASCII lower-cased and untrimmed, occurs in the
// field's text lower-cased. An empty criterion never scores; one made of blanks does.
int CriteriaHits(const RecordView &record, const QVector<CriterionValue> &criteria);
// The lines of the records with at least `required` hits, in archive order. Throws
// ArchiveAccessError.
QStringList SearchLines(const QString &path, const RecordLayout &layout, const QVector<CriterionValue> &criteria,
                        int required, const LineFormat &line);

// Applies `writeBack` to every record whose line, trimmed, equals `chosen`, trimmed, in
// archive order (so the last equal record is the one left on screen). Throws
// ArchiveAccessError; write-backs applied before a failure stay.
void LookupLine(const QString &path, const RecordLayout &layout, const LineFormat &line, const QString &chosen,
                const WriteBack &writeBack);

// The next line to select for a find text `s` (already lower-cased). A text equal to the
// last one goes on after `selected`; a new one starts from the first line. One full turn at
// most; -1 when nothing contains s (an empty s never matches).
int FindNextLine(const QStringList &lines, int selected, const QString &s, bool sameAsLast);

// Prints one copy of a list on `canvas` and ends it: title, lines (new pages as needed),
// total lines, and the footer with the date and time of printing.
void PrintListDocument(Canvas &canvas, const QString &title, const QStringList &lines, const QStringList &totals);

struct ListPrintOptions {
    QString question = msg::PrintRiepilogo;
    QString title;
    PageOrientation orientation = PageOrientation::Landscape;
    MsgKind emptyNotice = MsgKind::Plain;
    QStringList totals;
};
// The print command of a list: empty-list notice, question, copies, one job per copy.
void ListPrintout(QWidget *parent, const QStringList &lines, const ListPrintOptions &options);

} // namespace orb
