/*
 * Shows one line of text per record and builds the windows that list, find, print and search
 * records. RecordList is a QAbstractItemView over a LineStore, read through a private model that
 * fetches each line only when asked. Its geometry comes from one cached row size and the vertical
 * scroll bar's value, which counts rows, so no row is ever laid out on its own. ListWindow builds
 * the results panel and sends find, print and double-click to the virtual hooks a list overrides.
 * SearchWindow stacks a criteria panel over the results, searches into a separate store, swaps it
 * in, and only then shows the results.
 */
#include "common/ListWindow.h"

#include "common/Controls.h"
#include "common/Fields.h"
#include "common/Messages.h"
#include "common/Printing.h"
#include "common/Text.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <algorithm>
#include <stdexcept>

namespace orb {
namespace {
// Every item as wide as the list's design asks, whatever its text.
class WideItems : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The hint is widened to at least 1400 and made 4 taller. Because rowSize measures row 0 only,
    // this sets the size of every row; a 300×17 hint becomes 1400×21.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setWidth(std::max(s.width(), 1400));
        s.setHeight(s.height() + 4);
        return s;
    }
};

} // namespace

// ---------------------------------------------------------------- RecordList

// The rows of the store, each line read when the view asks for it.
class RecordList::Model : public QAbstractListModel {
public:
    Model(RecordList *list) : QAbstractListModel(list), m_list(list) {}
    // The End guard calls endResetModel from its destructor, so begin and end stay paired even
    // when change throws.
    void reset(const std::function<void()> &change) {
        beginResetModel();
        struct End {
            Model *m;
            ~End() { m->endResetModel(); }
        } end{this};
        change();
    }
    // The list is flat: only the invalid root index has rows.
    int rowCount(const QModelIndex &parent = {}) const override {
        return parent.isValid() ? 0 : m_list->m_store.count();
    }
    QVariant data(const QModelIndex &index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        // A line that cannot be read shows as empty text, so the exception does not leave the
        // model while the view paints.
        try {
            return m_list->m_store.line(index.row());
        } catch (const std::exception &) {
            return QString();
        }
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
    }
private:
    RecordList *m_list;
};

// m_store is built before m_model, as declared, because the model reads the store through m_list.
RecordList::RecordList(QWidget *parent, bool sorted)
    : QAbstractItemView(parent), m_store(sorted), m_model(new Model(this)), m_sorted(sorted) {
    setObjectName(QStringLiteral("lstRecords"));
    setModel(m_model);
    setItemDelegate(new WideItems(this));
    // The list is read-only with one selected row at a time. The horizontal bar scrolls in pixels,
    // while updateGeometries makes the vertical bar count rows.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFont(ScreenFont(ListLineFont()));
    QPalette pal = palette();
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
}

// The view goes before the store it reads.
RecordList::~RecordList() { setModel(nullptr); }

// The new lines go into a fresh store with the same sort setting. An exception is held back until
// the lines read before it have replaced the list, and is then rethrown.
void RecordList::fill(const std::function<void(LineStore &)> &fill) {
    LineStore lines(m_sorted);
    std::exception_ptr failure;
    try {
        fill(lines);
    } catch (...) {
        failure = std::current_exception();
    }
    take(lines); // what was read before a failure stays
    if (failure)
        std::rethrow_exception(failure);
}

void RecordList::take(LineStore &lines) {
    // Sorted before it replaces anything: a sort that fails leaves the list as it was.
    if (m_sorted)
        lines.sort();
    // The swap runs inside a model reset so the view never reads a half-changed store. After the
    // swap, lines holds the old content, and the clear below empties it for the caller.
    m_model->reset([&] { m_store.swap(lines); });
    lines.clear();
}

QStringList RecordList::lines() const { return m_store.lines(); }

int RecordList::count() const { return m_store.count(); }

QString RecordList::line(int row) const { return m_store.line(row); }

// With single selection at most one index is selected, so the first one is the row.
int RecordList::selectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// ClearAndSelect moves the current index and the selection together; scrollTo then scrolls only as
// far as needed to show the row.
void RecordList::selectRow(int row) {
    if (row < 0) {
        selectionModel()->clearSelection();
        return;
    }
    if (row >= count())
        return;
    const QModelIndex index = m_model->index(row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

QString RecordList::selectedLine() const { return line(selectedRow()); }

void RecordList::clear() {
    m_model->reset([&] { m_store.clear(); });
}

// The base handler runs first. The signal then fires for any left double-click, whether or not it
// lands on a line.
void RecordList::mouseDoubleClickEvent(QMouseEvent *event) {
    QAbstractItemView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit listDoubleClicked();
}

// The size is measured lazily from the delegate's hint for row 0 and kept until reset,
// doItemsLayout or a font or style change clears it. expandedTo(1, 1) keeps the height at least 1,
// so shownRows, indexAt and setSelection never divide by zero, even with no rows.
QSize RecordList::rowSize() const {
    if (m_rowSize.isEmpty()) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        m_rowSize = itemDelegate()->sizeHint(option, m_model->index(0, 0)).expandedTo(QSize(1, 1));
    }
    return m_rowSize;
}

// A viewport 344 high with rows of 21 shows 16 whole rows; a viewport lower than one row still
// counts as one.
int RecordList::shownRows() const { return std::max(1, viewport()->height() / rowSize().height()); }

// The value counts rows, not pixels, because updateGeometries sets the range in rows.
int RecordList::firstRow() const { return verticalScrollBar()->value(); }

QRect RecordList::visualRect(const QModelIndex &index) const {
    if (!index.isValid() || index.model() != m_model)
        return {};
    const QSize size = rowSize();
    // y is measured from the top row, so rows above it get negative positions. For example, row 10
    // with first row 7 and height 21 sits at y 63; x moves left by the horizontal pixel offset.
    return QRect(QPoint(-horizontalOffset(), (index.row() - firstRow()) * size.height()), size);
}

// Only the vertical bar moves. QScrollBar::setValue clamps to the range, so a top below zero or
// past the last page is held at the ends.
void RecordList::scrollTo(const QModelIndex &index, ScrollHint hint) {
    if (!index.isValid())
        return;
    const int row = index.row(), shown = shownRows(), first = firstRow();
    int top = first;
    switch (hint) {
    case PositionAtTop:
        top = row;
        break;
    case PositionAtBottom:
        // For row 40 with 16 rows shown, top becomes 25, which makes row 40 the last row shown.
        top = row - shown + 1;
        break;
    case PositionAtCenter:
        top = row - shown / 2;
        break;
    // A row that is already shown leaves top unchanged.
    case EnsureVisible:
        if (row < first)
            top = row;
        else if (row >= first + shown)
            top = row - shown + 1;
        break;
    }
    verticalScrollBar()->setValue(top);
}

// Points above the viewport, left of a row or past its width hit nothing, and so do points below
// the last line.
QModelIndex RecordList::indexAt(const QPoint &point) const {
    const QSize size = rowSize();
    if (point.y() < 0 || point.x() + horizontalOffset() < 0 || point.x() + horizontalOffset() >= size.width())
        return {};
    const int row = firstRow() + point.y() / size.height();
    return row < count() ? m_model->index(row, 0) : QModelIndex();
}

// After a model reset the row size is measured again from the new first row, the scroll ranges are
// recomputed and the viewport repaints.
void RecordList::reset() {
    QAbstractItemView::reset();
    m_rowSize = QSize();
    updateGeometries();
    viewport()->update();
}

void RecordList::doItemsLayout() {
    m_rowSize = QSize();
    QAbstractItemView::doItemsLayout();
}

// The modifiers are ignored. With no current row, up and down both give row 0. The clamp keeps
// every move inside the list: current 3 with 16 rows shown, page up gives -13 and then 0. Actions
// not listed keep the current row, or row 0 when there is none.
QModelIndex RecordList::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int n = count();
    if (n == 0)
        return {};
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    int row = current;
    switch (action) {
    case MoveUp:
    case MovePrevious:
        row = current < 0 ? 0 : current - 1;
        break;
    case MoveDown:
    case MoveNext:
        row = current + 1;
        break;
    case MovePageUp:
        row = current - shownRows();
        break;
    case MovePageDown:
        row = current + shownRows();
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = n - 1;
        break;
    default:
        break;
    }
    return m_model->index(std::clamp(row, 0, n - 1), 0);
}

int RecordList::horizontalOffset() const { return horizontalScrollBar()->value(); }

// The pixel offset is derived from the row count so it agrees with visualRect.
int RecordList::verticalOffset() const { return firstRow() * rowSize().height(); }

bool RecordList::isIndexHidden(const QModelIndex &) const { return false; }

// The rectangle's top and bottom become rows: with height 21 and first row 5, y 30 to 50 gives
// rows 6 to 7. The result is clamped to the list. An empty range, such as a rectangle below the
// last line or an empty list, still selects nothing with the given flags, so a clear flag still
// takes effect.
void RecordList::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags flags) {
    const int n = count();
    const int height = rowSize().height();
    const QRect r = rect.normalized();
    const int top = std::max(0, firstRow() + r.top() / height);
    const int bottom = std::min(n - 1, firstRow() + r.bottom() / height);
    if (top > bottom) {
        selectionModel()->select(QItemSelection(), flags);
        return;
    }
    selectionModel()->select(QItemSelection(m_model->index(top, 0), m_model->index(bottom, 0)), flags);
}

QRegion RecordList::visualRegionForSelection(const QItemSelection &selection) const {
    QRegion region;
    // last is one past the last whole row, so a partly shown row at the bottom is included.
    const int first = firstRow(), last = first + shownRows();
    for (const QItemSelectionRange &range : selection) {
        const int top = std::max(range.top(), first), bottom = std::min(range.bottom(), last);
        if (top <= bottom)
            region += visualRect(m_model->index(top, 0)).united(visualRect(m_model->index(bottom, 0)));
    }
    return region;
}

void RecordList::updateGeometries() {
    const QSize size = rowSize();
    const int shown = shownRows();
    QScrollBar *vertical = verticalScrollBar();
    vertical->setSingleStep(1);
    vertical->setPageStep(shown);
    // The vertical range is in rows, so the last page ends at the last line; for example, 100
    // lines with 16 shown gives a maximum of 84.
    vertical->setRange(0, std::max(0, count() - shown));
    QScrollBar *horizontal = horizontalScrollBar();
    horizontal->setSingleStep(std::max(1, size.height()));
    horizontal->setPageStep(viewport()->width());
    // The horizontal range is the row width beyond the viewport, and zero when there are no lines;
    // one step is a row height in pixels.
    horizontal->setRange(0, count() > 0 ? std::max(0, size.width() - viewport()->width()) : 0);
    QAbstractItemView::updateGeometries();
}

void RecordList::paintEvent(QPaintEvent *event) {
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Only the rows from the top row to one past the whole rows shown are painted. With no lines,
    // last is -1 and nothing is drawn.
    const int first = firstRow(), last = std::min(count() - 1, first + shownRows());
    const QModelIndex current = currentIndex();
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = m_model->index(row, 0);
        option.rect = visualRect(index);
        // Rows outside the area being repainted are skipped; each painted row's state is rebuilt
        // from the selection, the focus and the active window.
        if (!event->region().intersects(option.rect))
            continue;
        option.state = QStyle::State_Enabled;
        if (isActiveWindow())
            option.state |= QStyle::State_Active;
        if (selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (index == current && hasFocus())
            option.state |= QStyle::State_HasFocus;
        itemDelegate()->paint(&painter, option, index);
    }
}

// Nothing is moved pixel by pixel: visualRect reads the scroll values, so repainting the whole
// viewport is enough.
void RecordList::scrollContentsBy(int, int) { viewport()->update(); }

// The cached row size is cleared before the base class handles the change, so the next layout
// measures the new font or style.
void RecordList::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_rowSize = QSize();
    QAbstractItemView::changeEvent(event);
}

void ListFindNext(RecordList *list, const QString &findText, QString &lastFind, MsgKind emptyNotice,
                  QWidget *parent) {
    if (list->count() == 0) {
        services().message(emptyNotice, msg::EmptyListFind, parent);
        return;
    }
    // With no selection the find starts from the first line.
    if (list->selectedRow() < 0)
        list->selectRow(0);
    const QString s = AsciiLower(findText);
    try {
        // The third argument is true when the lowercased text equals the previous one.
        const int row = list->store().findNext(list->selectedRow(), s, s == lastFind);
        if (row >= 0)
            list->selectRow(row);
    } catch (const std::exception &) {
        // A find that fails says nothing; the selection stays.
    }
    // The text is remembered even when nothing was found or the find failed.
    lastFind = s;
}

// ---------------------------------------------------------------- ListWindow

namespace {
const QColor Navy(0x1F, 0x3A, 0x68);
const QColor Crimson(0xDC, 0x14, 0x3C);
const QColor DarkCyan(0x00, 0x8B, 0x8B);
const QColor BoxFill(0xF4, 0xF7, 0xFC);
const QColor BoxBorder(0xA9, 0xBC, 0xD9);

// The rows of the panels, top to bottom.
constexpr int PanelWidth = ListWindow::PanelSize.width();
// The list's bottom stays at 450 whatever resultsTop is, because ListWindow moves its top down and
// shortens it by the same amount.
constexpr int ListTop = 106, ListHeight = 344;
constexpr int CriteriaTop = 90, CriterionLine = 58;
constexpr int NoticeTop = 456;
constexpr int ButtonsTop = 493;
constexpr QSize ButtonSize{110, 32};

// The two buttons share one row at the bottom of the panel, one at each edge.
QRect LeftButton() { return QRect(QPoint(0, ButtonsTop), ButtonSize); }
QRect RightButton() { return QRect(QPoint(PanelWidth - ButtonSize.width(), ButtonsTop), ButtonSize); }

// Where each criterion's caption and field go: two to a line in their order, a wide one on a
// line of its own. The caption stands above the field.
QVector<QRect> CriteriaPlaces(const QVector<CriterionDecl> &criteria) {
    constexpr int margin = 16, gap = 16;
    constexpr int half = (PanelWidth - 2 * margin - gap) / 2, full = 2 * half + gap;
    QVector<QRect> out;
    int line = 0;
    bool right = false; // the line's left place is taken
    for (const CriterionDecl &c : criteria) {
        // A wide criterion after a lone left one leaves that line's right place empty.
        if (c.wide && right) {
            ++line;
            right = false;
        }
        const int y = CriteriaTop + 10 + line * CriterionLine;
        if (c.wide)
            out.append(QRect(margin, y, full, CriterionLine));
        else
            out.append(QRect(right ? margin + half + gap : margin, y, half, CriterionLine));
        if (c.wide || right)
            ++line;
        // right is true only after a narrow criterion has taken a left place.
        right = !c.wide && !right;
    }
    return out;
}

} // namespace

QRect ListWindow::panelRect() {
    // With the sizes declared here the panel is QRect(14, 15, 833, 529).
    return QRect(QPoint((ClientSize.width() - PanelSize.width()) / 2, (ClientSize.height() - PanelSize.height()) / 2),
                 PanelSize);
}

ListWindow::ListWindow(QWidget *owner, const ListWindowOptions &options)
    : FixedDialog(owner, options.name, options.caption, ClientSize), m_options(options) {
    if (options.shaded)
        setBackground(Qt::black, Qt::white);
    else
        setBackground(QColor(0xE4, 0xEC, 0xF7), QColor(0xFB, 0xFC, 0xFE));
    const int W = PanelWidth;
    FormBuilder b(this);
    panContainer = b.panel(QStringLiteral("panContainer"), panelRect());
    FormBuilder p = b.in(panContainer);

    // resultsTop moves the find box down and shortens the list by the same amount.
    const int top = options.resultsTop;
    p.shape(QStringLiteral("shpTrova"), QRect(0, top, W, 96), Qt::white, BoxBorder);
    p.label(QStringLiteral("lblTrovaInfo1"), QPoint(14, top + 8), msg::FindHow);
    p.label(QStringLiteral("lblTrovaInfo2"), QPoint(14, top + 30), msg::FindAgain);
    txtTrova = p.edit(QStringLiteral("txtTrova"), QRect(14, top + 56, 520, 30));
    btnTrova = p.button(QStringLiteral("btnTrova"), QRect(546, top + 56, 100, 30), QStringLiteral("Trova"));
    p.picture(QStringLiteral("imgTrova"), QRect(660, top + 54, 34, 34), IconArt(IconKind::Find), false);

    lstRecords = new RecordList(panContainer, options.sorted);
    lstRecords->setGeometry(0, ListTop + top, W, ListHeight - top);
    lstRecords->show();

    if (options.lookup)
        lblDoppioClic = p.label(QStringLiteral("lblDoppioClic"), QPoint(2, ListTop + ListHeight + 6),
                                QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."),
                                Verdana(12, false), Crimson);

    btnChiudi = p.button(QStringLiteral("btnChiudi"), LeftButton(), QStringLiteral("Chiudi"));
    btnStampa = p.button(QStringLiteral("btnStampa"), RightButton(), QStringLiteral("Stampa"));

    // As with a search's criteria, the second argument names the control that follows the field,
    // here the find button.
    DeclareField(txtTrova, PlainField(0, btnTrova));
    // Tab runs from the list through the find box and the find button to Print and then Close.
    setTabOrder(lstRecords, txtTrova);
    setTabOrder(txtTrova, btnTrova);
    setTabOrder(btnTrova, btnStampa);
    setTabOrder(btnStampa, btnChiudi);

    OnClick(btnTrova, [this] { btnTrovaClick(); });
    OnClick(btnStampa, [this] { btnStampaClick(); });
    OnClick(btnChiudi, [this] { btnChiudiClick(); });
    // Only lookup windows respond to a double-click, matching the hint label above.
    if (options.lookup)
        OnEvent(lstRecords, &RecordList::listDoubleClicked, [this] { lstRecordsDblClick(); });
}

void ListWindow::resetFind() {
    m_lastFind.clear();
    // On an empty list this selection is ignored, because the row is out of range.
    lstRecords->selectRow(0);
    txtTrova->clear();
}

// fill keeps the lines read before a failure and rethrows; the catch here ends the filling
// quietly.
void ListWindow::fillFromArchive() {
    try {
        lstRecords->fill([this](LineStore &lines) {
            ScanLines(archivePath(), layout(), [this](const RecordView &r) { return listed(r); }, lineText(), lines);
        });
    } catch (const std::exception &) {
        // The list keeps the lines read before the failure.
    }
}

// The find state is reset before filling. A SearchWindow has fillOnShow forced off and its own
// formShow.
void ListWindow::formShow() {
    resetFind();
    if (m_options.fillOnShow)
        fillFromArchive();
    txtTrova->setFocus(Qt::OtherFocusReason);
}

// The lines are dropped when the window closes and are read again the next time it is shown.
void ListWindow::formClose() { lstRecords->clear(); }

void ListWindow::btnTrovaClick() { ListFindNext(lstRecords, txtTrova->text(), m_lastFind, m_options.emptyNotice, this); }

// totalLines is asked again at each print, so the totals match the list as it is at that moment.
void ListWindow::btnStampaClick() {
    ListPrintOptions print;
    print.question = m_options.printQuestion;
    print.title = m_options.printTitle;
    print.orientation = m_options.orientation;
    print.emptyNotice = m_options.emptyNotice;
    print.totals = totalLines();
    ListPrintout(this, lstRecords->store(), print);
}

void ListWindow::btnChiudiClick() { closeCommand(); }

// With no line selected, nothing is looked up and the window just closes.
void ListWindow::lstRecordsDblClick() {
    const int row = lstRecords->selectedRow();
    if (row >= 0) {
        try {
            LookupLine(archivePath(), layout(), lineText(), lstRecords->line(row),
                       [this](const RecordView &r, int number) { writeBack(r, number); });
        } catch (const std::exception &) {
            // The window closes all the same; what was written back stays.
        }
    }
    closeCommand();
}

// ---------------------------------------------------------------- SearchWindow

SearchWindow::SearchWindow(QWidget *owner, const ListWindowOptions &options, const QVector<Criterion> &criteria)
    : ListWindow(owner,
                 [&] {
                     // The base class keeps this copy. A search fills its list only from Cerca,
                     // never on show.
                     ListWindowOptions s = options;
                     s.fillOnShow = false;
                     return s;
                 }()),
      m_criteria(criteria) {
    // More than ten criteria are refused once the results panel already exists.
    if (criteria.size() > 10)
        throw std::invalid_argument("a search window has at most ten criteria");
    const int W = PanelWidth;
    FormBuilder b(this);
    // The criteria panel covers the same rectangle as the results panel, which stays hidden until
    // a search succeeds.
    panAvvio = b.panel(QStringLiteral("panAvvio"), panelRect());
    FormBuilder p = b.in(panAvvio);
    panContainer->hide();

    p.shape(QStringLiteral("shpIntro"), QRect(0, 0, W, 80), Qt::white, BoxBorder);
    p.label(QStringLiteral("lblInfo1"), QPoint(14, 8),
            QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da "
                           "trovare e premere il pulsante Cerca."));
    p.label(QStringLiteral("lblInfo2"), QPoint(14, 30), QStringLiteral("Lasciare in bianco tutti gli altri campi."));
    p.label(QStringLiteral("lblInfo3"), QPoint(14, 52),
            QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."));

    // The criteria box reaches down to the lowest place; with no criteria no box is drawn.
    const QVector<QRect> places = CriteriaPlaces(criteria);
    int bottom = CriteriaTop;
    for (const QRect &r : places)
        bottom = std::max(bottom, r.bottom() + 1);
    if (!criteria.isEmpty())
        p.shape(QStringLiteral("shpCriteri"), QRect(0, CriteriaTop, W, bottom - CriteriaTop), BoxFill, BoxBorder);
    for (int i = 0; i < criteria.size(); ++i) {
        const Criterion &c = criteria[i];
        const QRect &r = places[i];
        // The caption's name drops a leading "txt" from the field's: "txtCodice" gives
        // "lblCodice".
        const QString base = c.control.startsWith(QLatin1String("txt")) ? c.control.mid(3) : c.control;
        p.label(QStringLiteral("lbl") + base, r.topLeft(), c.caption, options.criteriaFont, Navy);
        // The field sits 20 below its caption and is 28 high, inside the 58-unit line.
        m_fields.append(p.edit(c.control, QRect(r.left(), r.top() + 20, r.width(), 28)));
    }

    lblAttendere = p.label(QStringLiteral("lblAttendere"), QRect(0, NoticeTop, W, 30), msg::WaitSearch,
                           Verdana(16, true), DarkCyan, Qt::AlignCenter);
    lblAttendere->hide();
    btnAnnulla = p.button(QStringLiteral("btnAnnulla"), LeftButton(), QStringLiteral("Chiudi"));
    btnCerca = p.button(QStringLiteral("btnCerca"), RightButton(), QStringLiteral("Cerca"));
    lblConta = p.hidden(QStringLiteral("lblConta"), QStringLiteral("0"));
    lblMemory = p.hidden(QStringLiteral("lblMemory"));

    // Between "Chiudi" and "Stampa".
    const QRect between(LeftButton().right() + 1, ButtonsTop, W - 2 * ButtonSize.width(), ButtonSize.height());
    // This label goes in the results panel, not the criteria panel, between Close at x 0 to 109
    // and Print at x 723.
    lblTrovate = FormBuilder(panContainer)
                     .label(QStringLiteral("lblTrovate"), between, QStringLiteral("Il presente elenco contiene 0 schede."),
                            Verdana(12, false), DarkCyan, Qt::AlignCenter);

    for (int i = 0; i < m_fields.size(); ++i) {
        // (i + 1) % size sends Return from the last criterion back to the first; a single
        // criterion points to itself.
        DeclareField(m_fields[i], PlainField(0, m_fields[(i + 1) % m_fields.size()]));
        if (i > 0)
            setTabOrder(m_fields[i - 1], m_fields[i]);
    }
    if (!m_fields.isEmpty())
        setTabOrder(m_fields.last(), btnAnnulla);
    setTabOrder(btnAnnulla, btnCerca);

    // The press shows the wait notice before the click runs the search.
    OnPress(btnCerca, [this] { btnCercaMouseDown(); });
    OnClick(btnCerca, [this] { btnCercaClick(); });
    OnClick(btnAnnulla, [this] { btnAnnullaClick(); });
}

// Unlike ListWindow::formShow, nothing is read here; focus goes to the first criterion.
void SearchWindow::formShow() {
    resetFind();
    if (!m_fields.isEmpty())
        m_fields.first()->setFocus(Qt::OtherFocusReason);
}

void SearchWindow::formClose() {
    lstRecords->clear();
    lblAttendere->hide();
}

void SearchWindow::btnCercaMouseDown() {
    lblAttendere->show();
    // The search runs inside the click, so the notice is painted now or not at all.
    lblAttendere->repaint();
}

void SearchWindow::btnCercaClick() {
    QVector<CriterionValue> criteria;
    criteria.reserve(m_fields.size());
    const RecordLayout &records = layout();
    for (int i = 0; i < m_fields.size(); ++i) {
        // Each criterion's record field is looked up by name; an unknown name throws before
        // anything is searched.
        const int field = records.index(m_criteria[i].field);
        if (field < 0)
            throw std::out_of_range("unknown record field: " + m_criteria[i].field.toStdString());
        criteria.append({field, m_fields[i]->text()});
    }
    // The count CountCriteria returns goes to SearchLines as required and is also kept in the
    // hidden lblConta.
    const int required = CountCriteria(criteria);
    lblConta->setText(QString::number(required));

    // Read into a store of its own first: a failed search leaves the list as it was.
    LineStore found(lstRecords->isSorted());
    try {
        SearchLines(archivePath(), records, criteria, required, lineText(), found);
        // take runs only after SearchLines returned, and it leaves found empty.
        lstRecords->take(found);
    } catch (const std::exception &) {
        // The archive, memory or the temporary folder: the criteria stay for another try,
        // and so does a wait notice the mouse showed.
        services().message(MsgKind::Plain, msg::AccessFailure, this);
        return;
    }
    // Only a search that succeeded swaps the panels, shows the number of records found, and clears
    // and focuses the find box.
    lblAttendere->hide();
    lblTrovate->setText(QStringLiteral("Il presente elenco contiene %1 schede.").arg(lstRecords->count()));
    panContainer->show();
    panAvvio->hide();
    txtTrova->clear();
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void SearchWindow::btnAnnullaClick() { closeCommand(); }

} // namespace orb
