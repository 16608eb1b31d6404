/*
 * Fills an export window's preview from an archive and writes that preview to a spreadsheet.
 * fillPreview scans the archive through a RecordWriter into PreviewRows, which keeps each row's
 * encoded cells in a scratch file and only the row offsets in memory. The Model serves those rows
 * to the grid, reading cells back on demand and letting flagged columns be typed into. The export
 * then streams the same rows, typed cells included, to WriteSpreadsheet in row order, which is
 * where the read-ahead window pays off.
 */
#include "common/ExportWindow.h"

#include "common/Text.h"
#include "platform/Ansi.h"
#include "platform/Artwork.h"
#include "platform/Services.h"
#include "common/SharedDialogs.h"
#include "platform/OpenURL.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include <cstring>

namespace orb {

// ---------------------------------------------------------------- PreviewRows

// A row in the file: per cell its length in bytes and its Windows-1252 bytes, as a row writer
// writes them.
namespace {
// This is the read-ahead block for ansiCells: 1 MiB of file from the asked row on.
constexpr qsizetype kWindowBytes = 1 << 20;
} // namespace

void PreviewRows::appendRecord(const char *record, const RecordWriter &cells) {
    // Built where the file's bytes wait to be written; a failure leaves them unwritten.
    char *const row = m_file.room(cells.most());
    const qsizetype n = cells.write(record, row) - row;
    // The offset is taken before appended grows the file, so it is the row's first byte.
    m_start.push_back(m_file.size());
    m_file.appended(n);
}

const char *PreviewRows::rowBytes(int row, bool ahead) const {
    const qint64 from = m_start[size_t(row)];
    // The last row runs to the end of the file.
    const qint64 to = size_t(row) + 1 < m_start.size() ? m_start[size_t(row) + 1] : m_file.size();
    // The window is refilled only when the row is not wholly inside the bytes already read.
    if (from < m_windowAt || to > m_windowAt + m_window.size()) {
        // Ahead: a block of the rows that follow; otherwise the row alone (the grid's rows).
        const qint64 end = ahead ? std::min(m_file.size(), std::max(to, from + kWindowBytes)) : to;
        // The window stands for the file only once read whole: a failed read leaves none.
        m_window.clear();
        // Example: a 40-byte row at offset 0 of a 5 MiB file reads bytes 0 to 1 MiB when ahead and
        // only bytes 0 to 40 otherwise; a row longer than 1 MiB is read to its own end.
        m_window.resize(qsizetype(end - from));
        try {
            m_file.readAt(from, m_window.data(), end - from);
        } catch (...) {
            m_window.clear();
            throw;
        }
        m_windowAt = from;
    }
    // The pointer is valid only until a later call refills the window.
    return m_window.constData() + (from - m_windowAt);
}

QString PreviewRows::cell(int row, int column) const {
    // Any out-of-range request, including a designed empty row, gives an empty text.
    if (row < 0 || row >= rows() || column < 0 || column >= m_columns)
        return {};
    // A typed cell stands in for the file's bytes.
    if (!m_typed.isEmpty()) {
        const auto typed = m_typed.constFind(typedKey(row, column));
        if (typed != m_typed.constEnd())
            return *typed;
    }
    const char *p = rowBytes(row, false);
    // Walks past the earlier columns' cells one length at a time.
    for (int c = 0; c < column; ++c)
        p += CellLength(p);
    const quint32 n = CellLength(p);
    QString out;
    AppendAnsi(out, p, n);
    return out;
}

void PreviewRows::ansiCells(int row, std::vector<QByteArrayView> &cells) const {
    cells.clear();
    if (row < 0 || row >= rows())
        return;
    // Read ahead, as the export asks for the rows in order.
    const char *p = rowBytes(row, true);
    for (int c = 0; c < m_columns; ++c) {
        const quint32 n = CellLength(p);
        cells.emplace_back(p, qsizetype(n));
        p += n;
    }
    if (!m_typed.isEmpty()) {
        // Typed cells are encoded into m_encoded so that the views handed out keep pointing at
        // live bytes until the next call.
        m_encoded.resize(size_t(m_columns));
        for (int c = 0; c < m_columns; ++c) {
            const auto typed = m_typed.constFind(typedKey(row, c));
            if (typed != m_typed.constEnd()) {
                m_encoded[size_t(c)] = AnsiEncode(*typed);
                cells[size_t(c)] = QByteArrayView(m_encoded[size_t(c)]);
            }
        }
    }
}

void PreviewRows::setCell(int row, int column, const QString &text) {
    if (row < 0 || row >= rows() || column < 0 || column >= m_columns)
        return;
    // Typed cells are few: kept beside the file, in place of what it holds.
    m_typed.insert(typedKey(row, column), text);
}

void PreviewRows::clear() {
    // The row count is taken before the offsets are released and is handed to ReleaseFreedMemory.
    const qsizetype rows = qsizetype(m_start.size());
    m_file.clear();
    m_typed.clear();
    m_start.release();
    m_window.clear();
    m_windowAt = 0;
    ReleaseFreedMemory(rows);
}

// ---------------------------------------------------------------- the preview's model

// Column 0 numbers the rows; the others are the export columns. With no record read the
// grid shows its designed empty rows.
class ExportWindow::Model : public QAbstractTableModel {
public:
    Model(ExportWindow *window) : QAbstractTableModel(window), m_w(window) {}
    void reset(const std::function<void()> &change) {
        beginResetModel();
        change();
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = {}) const override {
        // With no rows read, the grid still shows DesignedRows (10) rows, which data keeps blank.
        return parent.isValid() ? 0 : (m_w->m_rows.rows() > 0 ? m_w->m_rows.rows() : DesignedRows);
    }
    int columnCount(const QModelIndex &parent = {}) const override {
        return parent.isValid() ? 0 : int(m_w->m_options.columns.size()) + 1;
    }
    QVariant data(const QModelIndex &index, int role) const override {
        if (!index.isValid())
            return {};
        const int column = index.column();
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            if (index.row() >= m_w->m_rows.rows())
                return QString();
            if (column == 0)
                return QString::number(index.row() + 1);
            try {
                return m_w->m_rows.cell(index.row(), column - 1);
            } catch (const std::exception &) {
                return QString(); // shown blank; an export of these rows fails
            }
        }
        if (role == Qt::TextAlignmentRole) {
            // Column 0, the row numbers, is always left-aligned.
            const bool right = column > 0 && m_w->m_options.columns[column - 1].alignRight;
            return QVariant::fromValue(Qt::Alignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
        }
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
            return {};
        if (role == Qt::DisplayRole)
            return section == 0 ? QStringLiteral("N.") : m_w->m_options.columns[section - 1].gridHeader;
        if (role == Qt::UserRole)
            return section == 0 ? QStringLiteral("colNum") : m_w->m_options.columns[section - 1].name;
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override {
        if (!index.isValid())
            return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (editable(index))
            f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override {
        // Other roles and any cell that editable refuses are rejected, so those cells keep what
        // was read.
        if (role != Qt::EditRole || !editable(index))
            return false;
        // Written trimmed, as every exported cell is.
        m_w->m_rows.setCell(index.row(), index.column() - 1, Trim(value.toString()));
        emit dataChanged(index, index);
        return true;
    }
private:
    // Typing only into the rows of records, in the columns that take it.
    bool editable(const QModelIndex &index) const {
        const int column = index.column();
        // Column 0 and the designed empty rows are never editable.
        return column > 0 && index.row() < m_w->m_rows.rows() && m_w->m_options.columns[column - 1].editable;
    }
    ExportWindow *m_w;
};

// ---------------------------------------------------------------- ExportWindow

ExportWindow::ExportWindow(QWidget *owner, const ExportWindowOptions &options)
    : FixedDialog(owner, options.name, options.caption, ClientSize), m_options(options),
      m_rows(int(options.columns.size())) {
    const QColor lightGrey(0xD3, 0xD3, 0xD3);
    setBackground(lightGrey, lightGrey);
    const int W = ClientSize.width(), H = ClientSize.height();
    FormBuilder b(this);

    // The white band at the top: the title picture, then the commands left to right.
    constexpr int bandHeight = 64, commandWidth = 148, commandGap = 8;
    Shape *head = b.shape(QStringLiteral("shpTitolo"), QRect(0, 0, W, bandHeight), Qt::white);
    // With W 862: 862 - 12 - 3*148 - 2*8 = 390, so the commands sit at x 390, 546 and 702, the
    // last ending at 850, 12 pixels from the right edge; each is 32 high at y (64 - 32) / 2 = 16.
    const int commandsLeft = W - 12 - 3 * commandWidth - 2 * commandGap;
    const auto command = [&](int index) {
        return QRect(commandsLeft + index * (commandWidth + commandGap), (bandHeight - 32) / 2, commandWidth, 32);
    };
    Picture *title = b.picture(QStringLiteral("imgTitolo"), QRect(8, 6, commandsLeft - 20, bandHeight - 12),
                               DialogTitleArt(IconKind::Export, options.title), false);
    cmdEsporta = b.command(QStringLiteral("cmdEsporta"), command(0), IconKind::Export, QStringLiteral("Esporta"));
    cmdGuida = b.command(QStringLiteral("cmdGuida"), command(1), IconKind::Help, QStringLiteral("Guida"));
    cmdEsci = b.command(QStringLiteral("cmdEsci"), command(2), IconKind::Exit, QStringLiteral("Esci"));

    constexpr int infoHeight = 32;
    auto *grid = new QTableView(this);
    grid->setObjectName(QStringLiteral("grdRecords"));
    // The grid sits below the band with a 12-pixel margin, 838 by 440 (560 - 64 - 32 - 24), which
    // leaves the 32-pixel info panel at the bottom.
    grid->setGeometry(12, bandHeight + 12, W - 24, H - bandHeight - infoHeight - 24);
    grid->setFont(ScreenFont(Verdana(11)));
    m_model = new Model(this);
    grid->setModel(m_model);
    grid->setAlternatingRowColors(true);
    // Editing starts on a double click, the edit key or any typed key; only cells that
    // Model::flags marks editable accept it.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(21);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->horizontalHeader()->setFont(ScreenFont(Verdana(11, true)));
    grid->horizontalHeader()->setHighlightSections(false);
    // Section 0 is the row-number column; the others take their designed widths.
    grid->horizontalHeader()->resizeSection(0, 60);
    for (int c = 0; c < options.columns.size(); ++c)
        grid->horizontalHeader()->resizeSection(c + 1, options.columns[c].gridWidth);
    grid->show();
    grdRecords = grid;

    panInfo = b.label(QStringLiteral("panInfo"), QRect(0, H - infoHeight, W, infoHeight), msg::ExportIdle, Tahoma(12),
                      Qt::white);
    panInfo->setAutoFillBackground(true);
    QPalette pal = panInfo->palette();
    pal.setColor(QPalette::Window, QColor(0x6A, 0x5A, 0xCD)); // slate blue
    panInfo->setPalette(pal);
    panInfo->setContentsMargins(16, 0, 16, 0);

    auto *hints = new HoverHints(this, panInfo);
    hints->hint(cmdEsporta, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    hints->hint(cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    hints->hint(cmdEsci, QStringLiteral("Esci da questo ambiente di lavoro."));
    for (QWidget *w : {static_cast<QWidget *>(head), static_cast<QWidget *>(title), static_cast<QWidget *>(grid),
                       static_cast<QWidget *>(panInfo)})
        hints->background(w);

    OnClick(cmdEsporta, [this] { cmdEsportaClick(); });
    OnClick(cmdGuida, [this] { cmdGuidaClick(); });
    OnClick(cmdEsci, [this] { cmdEsciClick(); });
}

// The grid goes first: a window destroyed while shown is hidden by its base, and the grid
// would ask the model for rows that are already gone.
ExportWindow::~ExportWindow() { delete grdRecords; }

QVector<ExportColumn> ExportWindow::exportColumns() const {
    QVector<ExportColumn> out;
    out.reserve(m_options.columns.size());
    for (const PreviewColumn &c : m_options.columns)
        out.append({c.exportHeader, c.exportWidth, c.alignRight, c.number});
    return out;
}

void ExportWindow::fillPreview() {
    m_model->reset([this] {
        m_rows.clear();
        // The flag is reset together with the rows, so only a failure of this fill blocks the
        // export.
        m_readFailed = false;
        try {
            // The writer is built from the subclass's layout and cell texts, for as many columns
            // as the rows hold.
            const RecordWriter cells(layout(), cellTexts(), m_rows.columns());
            ArchiveFile archive(archivePath(), layout().size());
            archive.scan(
                [&](int, const char *data) {
                    m_rows.appendRecord(data, cells);
                    return true;
                },
                cells.touched());
            archive.close();
        } catch (const std::exception &) {
            // The preview keeps the rows read before the failure; the window opens all the same.
            m_readFailed = true;
        }
    });
}

void ExportWindow::formShow() { fillPreview(); }

void ExportWindow::cmdEsportaClick() {
    if (!services().question(msg::ExportQuestion, this))
        return;
    const QString path = programFile(m_options.fileName);
    // An archive that could not be read whole would give a file with some cards or none
    // in place of the last good export: the export fails and the old file stays.
    if (m_readFailed) {
        services().message(MsgKind::Plain, msg::ExportFailure, this);
        return;
    }
    try {
        // The cells come from ansiCells row by row in order, so each 1 MiB read-ahead serves many
        // rows, and typed cells reach the file too.
        WriteSpreadsheet(path, m_options.sheetName, exportColumns(), m_rows.rows(),
                         [this](int row, std::vector<QByteArrayView> &cells) { m_rows.ansiCells(row, cells); });
    } catch (const std::exception &) {
        services().message(MsgKind::Plain, msg::ExportFailure, this);
        return;
    }
    if (services().question(msg::ExportDone, this))
        TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
}

void ExportWindow::cmdGuidaClick() { OpenHelp(this, helpTopic()); }

void ExportWindow::cmdEsciClick() { closeCommand(); }

} // namespace orb
