/*
 * Finds records in an archive by matching bytes in place. Criteria become FieldNeedles,
 * lower-cased and encoded once, and each record read by ArchiveFile::scan is tested with a
 * byte-wise, case-insensitive substring search over one field. ScanLines is the common loop that
 * filters records and appends their lines through a RecordWriter. SearchLines builds the needles
 * once and counts hits per record. LookupLine renders each record's line into a scratch buffer and
 * compares it, trimmed, with the chosen text.
 */
#include "common/FieldSearch.h"

#include "common/Text.h"
#include "platform/Ansi.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace orb {
namespace {

// Plain substring search: for each start i that leaves room for n bytes, match the first byte,
// then extend; lower() folds only A-Z, as the needle was folded. E.g. field "ROSSI" (m = 5) and
// needle "ss" (n = 2): i = 2 matches "SS".
bool ContainsLoweredBytes(const char *text, int m, const QByteArray &lowNeedle) {
    const int n = int(lowNeedle.size());
    if (n == 0 || n > m)
        return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
    const char *needle = lowNeedle.constData();
    for (int i = 0; i + n <= m; ++i) {
        if (lower(text[i]) != needle[0])
            continue;
        int k = 1;
        while (k < n && lower(text[i + k]) == needle[k])
            ++k;
        if (k == n)
            return true;
    }
    return false;
}

QVector<FieldNeedle> Lowered(const QVector<CriterionValue> &criteria) {
    QVector<FieldNeedle> out;
    out.reserve(criteria.size());
    for (const CriterionValue &c : criteria)
        out.append(FieldNeedle(c.field, c.text));
    return out;
}

int LoweredHits(const RecordView &record, const QVector<FieldNeedle> &lowered) {
    return int(std::count_if(lowered.begin(), lowered.end(), [&](const FieldNeedle &c) { return c.foundIn(record); }));
}

} // namespace

// Decoding maps each byte to one character and lower-casing touches A-Z only, so comparing
// the bytes is exact.
FieldNeedle::FieldNeedle(int field, const QString &text) : m_field(field) {
    const QString low = AsciiLower(text);
    // A needle that is not possible still keeps its encoded bytes; only m_possible stops foundIn
    // from comparing them.
    m_needle = AnsiEncode(low);
    m_possible = !low.isEmpty() && AnsiCanEncode(low);
}

bool FieldNeedle::foundIn(const RecordView &record) const {
    if (!m_possible)
        return false;
    const QByteArrayView text = record.bytes(m_field);
    return ContainsLoweredBytes(text.data(), int(text.size()), m_needle);
}

void ScanLines(const QString &path, const RecordLayout &layout, const RecordFilter &accept, const RecordText &line,
               LineStore &out) {
    const RecordWriter writer(layout, line);
    ArchiveFile archive(path, layout.size());
    archive.scan(
        [&](int, const char *data) {
            if (!accept || accept(RecordView(layout, data)))
                out.append(writer, data);
            return true;
        },
        writer.touched());
    archive.close();
}

int CountCriteria(const QVector<CriterionValue> &criteria) {
    return int(std::count_if(criteria.begin(), criteria.end(),
                             [](const CriterionValue &c) { return !Trim(c.text).isEmpty(); }));
}

int CriteriaHits(const RecordView &record, const QVector<CriterionValue> &criteria) {
    // The criteria are lowered again at each call; SearchLines lowers them once for a whole scan.
    return LoweredHits(record, Lowered(criteria));
}

void SearchLines(const QString &path, const RecordLayout &layout, const QVector<CriterionValue> &criteria,
                 int required, const RecordText &line, LineStore &out) {
    // Zero or fewer required hits lets every record through without building any needle.
    if (required <= 0) {
        ScanLines(path, layout, {}, line, out); // every record has at least no hit
        return;
    }
    const QVector<FieldNeedle> lowered = Lowered(criteria);
    ScanLines(path, layout, [&](const RecordView &r) { return LoweredHits(r, lowered) >= required; }, line, out);
}

void LookupLine(const QString &path, const RecordLayout &layout, const RecordText &line, const QString &chosen,
                const WriteBack &writeBack) {
    // A declared line is Windows-1252 through and through: a chosen text that is not equals none.
    const QString wanted = Trim(chosen);
    const bool possible = AnsiCanEncode(wanted);
    const QByteArray want = AnsiEncode(wanted);
    const RecordWriter writer(layout, line);
    std::string bytes(writer.most(), '\0');
    ArchiveFile archive(path, layout.size());
    // A chosen text that Windows-1252 cannot hold matches nothing, so the archive is opened and
    // closed without being scanned.
    if (possible)
        archive.scan([&](int number, const char *data) {
            qsizetype b = 0, e = writer.write(data, bytes.data()) - bytes.data();
            // Bytes up to 32 are trimmed from both ends by moving b and e, with no copy: "  AB "
            // gives b = 2, e = 4.
            while (b < e && static_cast<unsigned char>(bytes[b]) <= 32)
                ++b;
            while (e > b && static_cast<unsigned char>(bytes[e - 1]) <= 32)
                --e;
            if (e - b == want.size() && std::memcmp(bytes.data() + b, want.constData(), size_t(e - b)) == 0)
                writeBack(RecordView(layout, data), number);
            return true;
        }, writer.touched());
    archive.close();
}

} // namespace orb
