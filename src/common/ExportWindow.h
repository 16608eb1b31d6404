#pragma once
// Export windows: a preview of the whole archive, one row per record, and the command that
// writes it into a spreadsheet file in the program's folder.
//
// An export declares itself by deriving from ExportWindow with an ExportWindowOptions (file,
// sheet, columns with their preview and file headers and widths) and overriding:
//   archivePath()      the archive (programFile(name), or an editor's lblFile path)
//   layout()           its record layout
//   cellTexts()        the cells declared as fields (RecordText, one per column), built from
//                      the record bytes
//   helpTopic()        the window's help topic

#include "common/Form.h"
#include "common/HelpTopics.h"
#include "common/ListWindow.h"
#include "common/SpreadsheetExport.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <vector>

class QLabel;
class QTableView;

namespace orb::msg {
inline const QString ExportQuestion = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
inline const QString ExportDone = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
inline const QString ExportFailure = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia già "
    "aperto.");
inline const QString ExportIdle = QStringLiteral("Esportazione archivio in Microsoft Excel.");
} // namespace orb::msg

namespace orb {

// The rows of a preview as read when it was filled (the export writes what the preview
// showed), kept in a scratch file: a row costs a few bytes of memory, and its cells are read
// back when the grid shows them or the export writes them.
class PreviewRows {
public:
    explicit PreviewRows(int columns) : m_columns(columns) {}
    ~PreviewRows() { clear(); }
    PreviewRows(const PreviewRows &) = delete;
    PreviewRows &operator=(const PreviewRows &) = delete;
    int columns() const { return m_columns; }
    int rows() const { return int(m_start.size()); }
    // A row of the cells of `record` (Windows-1252), written by a row writer of as many
    // columns.
    void appendRecord(const char *record, const RecordWriter &cells);
    QString cell(int row, int column) const;
    // The cells of `row` in Windows-1252 (as written to a file), valid until the next call;
    // quickest when the rows are asked in order.
    void ansiCells(int row, std::vector<QByteArrayView> &cells) const;
    // Replaces one cell (a typed one); a cell out of range is ignored.
    void setCell(int row, int column, const QString &text);
    void clear();
private:
    const char *rowBytes(int row, bool ahead) const; // the row's bytes, through the read window
    int m_columns;
    ScratchFile m_file;
    LineArray<qint64> m_start;     // per row
    mutable QByteArray m_window;   // bytes read from the file, from m_windowAt
    mutable qint64 m_windowAt = 0;
    static quint64 typedKey(int row, int column) { return quint64(quint32(row)) << 32 | quint32(column); }
    QHash<quint64, QString> m_typed;           // cells typed into the preview
    mutable std::vector<QByteArray> m_encoded; // typed cells encoded for ansiCells
};

struct PreviewColumn {
    QString name;          // "colTipologia"
    QString gridHeader;    // preview header
    int gridWidth = 100;   // preview width
    QString exportHeader;  // file header
    int exportWidth = 100; // file width attribute
    bool alignRight = false;
    bool editable = false; // typing goes into the preview (and a later export), never the archive
    bool number = false;   // holds a number: left for spreadsheets to read as one (ExportColumn)
};

struct ExportWindowOptions {
    QString name;      // "frmExpComputer"
    QString caption;   // " Esporta listino computer in Microsoft Excel"
    QString title;     // the title picture's text, in the band at the top
    QString fileName;  // "Computer.xls"
    QString sheetName; // "Listino computer"
    QVector<PreviewColumn> columns;
};

class ExportWindow : public FixedDialog {
    Q_OBJECT
public:
    static constexpr QSize ClientSize{862, 560};
    static constexpr int DesignedRows = 10;
    ~ExportWindow() override;

    QTableView *grdRecords = nullptr;
    Picture *cmdEsporta = nullptr;
    Picture *cmdGuida = nullptr;
    Picture *cmdEsci = nullptr;
    QLabel *panInfo = nullptr;

    const ExportWindowOptions &options() const { return m_options; }
    // The rows read from the archive (none: the grid shows its designed empty rows).
    const PreviewRows &rows() const { return m_rows; }
    QVector<ExportColumn> exportColumns() const;

    // Handlers.
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

    // Loads the preview from the archive (the show handler); a failure keeps the rows read
    // and makes the export fail until a fill reads the archive whole.
    void fillPreview();

protected:
    ExportWindow(QWidget *owner, const ExportWindowOptions &options);

    virtual QString archivePath() const = 0;
    virtual const RecordLayout &layout() const = 0;
    virtual const QVector<RecordText> &cellTexts() const = 0;
    virtual const HelpTopic &helpTopic() const = 0;

    void formShow() override;

private:
    class Model;
    ExportWindowOptions m_options;
    PreviewRows m_rows;
    bool m_readFailed = false; // the last fill could not read the archive whole
    Model *m_model = nullptr;
};

} // namespace orb
