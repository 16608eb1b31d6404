#pragma once
// The spreadsheet file of every export window: HTML table markup with the Office
// spreadsheet namespaces and workbook block, one sheet, one row per record, Windows-1252,
// all on one line (no byte-order mark, no line break).
//
// Cell texts are trimmed and have &, <, > and " escaped, so that no stored text can break
// the table or add markup; the sheet name and header texts are escaped alike.
//
// A cell of a text column is marked as a text, so that the readers keep it as typed (codes,
// telephone and VAT numbers keep their leading zeros and every digit); the number columns
// (amounts, aligned right, and the numbers aligned left) are left for the readers to take as
// numbers.

#include <QByteArray>
#include <QString>
#include <QVector>
#include <functional>
#include <vector>
#include <stdexcept>

namespace orb {

struct ExportColumn {
    QString header;          // header cell text
    int width = 0;           // width attribute of the header cell
    bool alignRight = false; // data cells aligned right, not marked as texts (amount columns)
    bool number = false;     // aligned left, not marked as texts either (stock, prices, hours)
};

// Any failure to write the file.
class ExportError : public std::runtime_error {
public:
    explicit ExportError(const QString &what);
};

// &, <, > and " as character references.
QString EscapeCell(const QString &text);

// The cells of row `row` (from 0) in Windows-1252, one per column; they are trimmed and
// escaped as they are written, never turned into texts.
using AnsiRowSource = std::function<void(int row, std::vector<QByteArrayView> &cells)>;

// Writes the file at `path`, rewriting it whole. It is built in a temporary file beside it
// that replaces it only once complete, so a failed export leaves the previous file as it
// was. Throws ExportError, or what `cells` throws.
void WriteSpreadsheet(const QString &path, const QString &sheetName, const QVector<ExportColumn> &columns, int rows,
                      const AnsiRowSource &cells);

} // namespace orb
