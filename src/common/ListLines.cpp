#include "common/ListLines.h"

#include "common/Printing.h"
#include "common/Text.h"

#include <algorithm>
#include <stdexcept>

namespace orb {
namespace {

// Does `text` contain `lowNeedle` (already ASCII lower-cased) once its own ASCII letters are
// lower-cased? Works in place: a list or an archive is searched without copying each text.
bool ContainsLowered(QStringView text, QStringView lowNeedle) {
    const qsizetype n = lowNeedle.size(), m = text.size();
    if (n == 0 || n > m)
        return false;
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    const char16_t first = lowNeedle[0].unicode();
    for (qsizetype i = 0; i + n <= m; ++i) {
        if (lower(text[i].unicode()) != first)
            continue;
        qsizetype k = 1;
        while (k < n && lower(text[i + k].unicode()) == lowNeedle[k].unicode())
            ++k;
        if (k == n)
            return true;
    }
    return false;
}

int LoweredHits(const RecordView &record, const QVector<CriterionValue> &lowered) {
    int hits = 0;
    for (const CriterionValue &c : lowered)
        if (!c.text.isEmpty() && ContainsLowered(record.text(c.field), c.text))
            ++hits;
    return hits;
}

QVector<CriterionValue> Lowered(const QVector<CriterionValue> &criteria) {
    QVector<CriterionValue> out;
    out.reserve(criteria.size());
    for (const CriterionValue &c : criteria)
        out.append({c.field, AsciiLower(c.text)});
    return out;
}

} // namespace

// ---------------------------------------------------------------- records and routines

QString RecordView::text(int index) const {
    return DecodeField(m_data + m_layout->offset(index), m_layout->field(index).capacity);
}

QString RecordView::text(const QString &name) const {
    const int i = m_layout->index(name);
    if (i < 0)
        throw std::out_of_range("unknown record field: " + name.toStdString());
    return text(i);
}

Record RecordView::record() const { return Record(*m_layout, QByteArray(m_data, m_layout->size())); }

FontStyle ListLineFont() { return CourierNew(11, false, false); }

void ScanLines(const QString &path, const RecordLayout &layout, const RecordFilter &accept, const LineFormat &line,
               QStringList &out) {
    ArchiveFile archive(path, layout.size());
    archive.scan([&](int, const char *data) {
        const RecordView r(layout, data);
        if (!accept || accept(r))
            out.append(line(r));
        return true;
    });
    archive.close();
}

int CountCriteria(const QVector<CriterionValue> &criteria) {
    return int(std::count_if(criteria.begin(), criteria.end(),
                             [](const CriterionValue &c) { return !Trim(c.text).isEmpty(); }));
}

int CriteriaHits(const RecordView &record, const QVector<CriterionValue> &criteria) {
    return LoweredHits(record, Lowered(criteria));
}

QStringList SearchLines(const QString &path, const RecordLayout &layout, const QVector<CriterionValue> &criteria,
                        int required, const LineFormat &line) {
    const QVector<CriterionValue> lowered = Lowered(criteria);
    QStringList out;
    ScanLines(path, layout, [&](const RecordView &r) { return LoweredHits(r, lowered) >= required; }, line, out);
    return out;
}

void LookupLine(const QString &path, const RecordLayout &layout, const LineFormat &line, const QString &chosen,
                const WriteBack &writeBack) {
    const QString wanted = Trim(chosen);
    ArchiveFile archive(path, layout.size());
    archive.scan([&](int number, const char *data) {
        const RecordView r(layout, data);
        if (Trim(line(r)) == wanted)
            writeBack(r, number);
        return true;
    });
    archive.close();
}

int FindNextLine(const QStringList &lines, int selected, const QString &s, bool sameAsLast) {
    const int n = int(lines.size());
    if (n == 0 || s.isEmpty())
        return -1;
    // A new text tests the first line first; the same text starts after the selection and
    // tests the selected line last.
    const int start = sameAsLast ? std::clamp(selected, 0, n - 1) : n - 1;
    for (int k = 1; k <= n; ++k) {
        const int i = (start + k) % n;
        if (ContainsLowered(lines.at(i), s))
            return i;
    }
    return -1;
}

void PrintListDocument(Canvas &canvas, const QString &title, const QStringList &lines, const QStringList &totals) {
    const int pw = canvas.pageWidth(), ph = canvas.pageHeight();
    auto at = [&](int y) { return QRectF(QPointF(200, y), QPointF(pw - 200, ph - 200)); };

    canvas.setFillColor(Qt::black);
    canvas.setFont(CourierNew(14, true, true));
    const int l = qRound(canvas.textHeight(QStringLiteral("X")));
    canvas.drawText(at(l), title);

    canvas.setFont(CourierNew(10, false, false));
    int y = 3 * l;
    for (const QString &line : lines) {
        if (y >= ph - 3 * l) {
            canvas.newPage();
            y = 2 * l;
        }
        canvas.drawText(at(y), line);
        y += l;
    }
    canvas.setFont(CourierNew(12, true, false));
    for (const QString &total : totals) {
        canvas.drawText(at(y + l), total);
        y += 2 * l;
    }
    canvas.setFont(CourierNew(12, true, true));
    canvas.drawText(at(y + l), PrintedOnText());
    canvas.endDocument();
}

void ListPrintout(QWidget *parent, const QStringList &lines, const ListPrintOptions &options) {
    if (lines.isEmpty()) {
        services().message(options.emptyNotice, msg::EmptyListPrint, parent);
        return;
    }
    if (!services().question(options.question, parent))
        return;
    const std::optional<int> copies = CopiesPrompt(parent);
    if (!copies)
        return;
    for (int copy = 0; copy < *copies; ++copy) {
        std::unique_ptr<Canvas> canvas = services().beginPrintJob(options.orientation);
        PrintListDocument(*canvas, options.title, lines, options.totals);
    }
}

} // namespace orb
