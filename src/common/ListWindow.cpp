#include "common/ListWindow.h"

#include "common/Controls.h"
#include "common/Fields.h"
#include "common/Messages.h"
#include "common/Printing.h"
#include "common/Text.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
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
    void reset(const std::function<void()> &change) {
        beginResetModel();
        struct End {
            Model *m;
            ~End() { m->endResetModel(); }
        } end{this};
        change();
    }
    int rowCount(const QModelIndex &parent = {}) const override {
        return parent.isValid() ? 0 : m_list->m_store.count();
    }
    QVariant data(const QModelIndex &index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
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

RecordList::RecordList(QWidget *parent, bool sorted)
    : QListView(parent), m_model(new Model(this)), m_sorted(sorted) {
    setObjectName(QStringLiteral("lstRecords"));
    setModel(m_model);
    setItemDelegate(new WideItems(this));
    setUniformItemSizes(true);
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

void RecordList::setLines(const QStringList &lines) {
    fill([&](LineStore &store) { store.append(lines); });
}

void RecordList::fill(const std::function<void(LineStore &)> &fill) {
    m_model->reset([&] {
        m_store.clear();
        try {
            fill(m_store);
        } catch (...) {
            if (m_sorted)
                m_store.sort();
            throw;
        }
        if (m_sorted)
            m_store.sort();
    });
}

void RecordList::take(LineStore &lines) {
    m_model->reset([&] {
        m_store.swap(lines);
        lines.clear();
        if (m_sorted)
            m_store.sort();
    });
}

QStringList RecordList::lines() const { return m_store.lines(); }

int RecordList::count() const { return m_store.count(); }

QString RecordList::line(int row) const { return m_store.line(row); }

int RecordList::selectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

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

void RecordList::mouseDoubleClickEvent(QMouseEvent *event) {
    QListView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit listDoubleClicked();
}

void ListFindNext(RecordList *list, const QString &findText, QString &lastFind, MsgKind emptyNotice,
                  QWidget *parent) {
    if (list->count() == 0) {
        services().message(emptyNotice, msg::EmptyListFind, parent);
        return;
    }
    if (list->selectedRow() < 0)
        list->selectRow(0);
    const QString s = AsciiLower(findText);
    const int row = list->store().findNext(list->selectedRow(), s, s == lastFind);
    if (row >= 0)
        list->selectRow(row);
    lastFind = s;
}

// ---------------------------------------------------------------- ListWindow

int FittedClientWidth(int designed, int availableWidth) {
    // Room for the left and right borders of the frame, whatever the desktop draws.
    constexpr int FrameAllowance = 20;
    return std::max(1, std::min(designed, availableWidth - FrameAllowance));
}

int ScreenFittedWidth(QWidget *owner, int designed) {
    QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    return screen ? FittedClientWidth(designed, screen->availableGeometry().width()) : designed;
}

ListWindow::ListWindow(QWidget *owner, const ListWindowOptions &options)
    : FixedDialog(owner, options.name, options.caption,
                  QSize(ScreenFittedWidth(owner, ClientSize.width()), ClientSize.height())),
      m_options(options) {
    setBackground(QColor(0xE4, 0xEC, 0xF7), QColor(0xFB, 0xFC, 0xFE));
    const int W = width();
    FormBuilder b(this);
    panContainer = b.panel(QStringLiteral("panContainer"), rect());
    FormBuilder p = b.in(panContainer);

    lstRecords = new RecordList(panContainer, options.sorted);
    lstRecords->setGeometry(20, 20, W - 40, 400);
    lstRecords->show();

    if (options.lookup)
        lblDoppioClic = p.label(QStringLiteral("lblDoppioClic"), QPoint(22, 430),
                                QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."),
                                Verdana(12, false), QColor(0x1F, 0x3A, 0x68));

    p.shape(QStringLiteral("shpTrova"), QRect(20, 462, W - 40, 96), QColor(0xF4, 0xF7, 0xFC), QColor(0xA9, 0xBC, 0xD9));
    p.label(QStringLiteral("lblTrovaInfo1"), QPoint(36, 472),
            QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e "
                           "premere il pulsante Trova."));
    p.label(QStringLiteral("lblTrovaInfo2"), QPoint(36, 492),
            QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di "
                           "nuovo clic su Trova."));
    txtTrova = p.edit(QStringLiteral("txtTrova"), QRect(36, 518, 560, 30));
    btnTrova = p.button(QStringLiteral("btnTrova"), QRect(608, 518, 100, 30), QStringLiteral("Trova"));
    btnStampa = p.button(QStringLiteral("btnStampa"), QRect(W - 230, 574, 100, 32), QStringLiteral("Stampa"));
    btnChiudi = p.button(QStringLiteral("btnChiudi"), QRect(W - 120, 574, 100, 32), QStringLiteral("Chiudi"));

    DeclareField(txtTrova, PlainField(0, btnTrova));
    setTabOrder(lstRecords, txtTrova);
    setTabOrder(txtTrova, btnTrova);
    setTabOrder(btnTrova, btnStampa);
    setTabOrder(btnStampa, btnChiudi);

    OnClick(btnTrova, [this] { btnTrovaClick(); });
    OnClick(btnStampa, [this] { btnStampaClick(); });
    OnClick(btnChiudi, [this] { btnChiudiClick(); });
    if (options.lookup)
        OnEvent(lstRecords, &RecordList::listDoubleClicked, [this] { lstRecordsDblClick(); });
}

void ListWindow::resetFind() {
    m_lastFind.clear();
    lstRecords->selectRow(0);
    txtTrova->clear();
}

void ListWindow::fillFromArchive() {
    try {
        lstRecords->fill([this](LineStore &lines) {
            ScanLines(archivePath(), layout(), [this](const RecordView &r) { return listed(r); }, lineText(), lines);
        });
    } catch (const std::exception &) {
        // The list keeps the lines read before the failure.
    }
}

void ListWindow::formShow() {
    resetFind();
    if (m_options.fillOnShow)
        fillFromArchive();
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void ListWindow::formClose() { lstRecords->clear(); }

void ListWindow::btnTrovaClick() { ListFindNext(lstRecords, txtTrova->text(), m_lastFind, m_options.emptyNotice, this); }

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
                     ListWindowOptions s = options;
                     s.fillOnShow = false;
                     return s;
                 }()),
      m_criteria(criteria) {
    if (criteria.size() > 10)
        throw std::invalid_argument("a search window has at most ten criteria");
    const int W = width();
    FormBuilder b(this);
    panAvvio = b.panel(QStringLiteral("panAvvio"), rect());
    FormBuilder p = b.in(panAvvio);
    panContainer->hide();

    p.shape(QStringLiteral("shpIntro"), QRect(20, 20, W - 40, 84), QColor(0xF4, 0xF7, 0xFC), QColor(0xA9, 0xBC, 0xD9));
    p.label(QStringLiteral("lblInfo1"), QPoint(36, 30),
            QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da "
                           "trovare e premere il pulsante Cerca."));
    p.label(QStringLiteral("lblInfo2"), QPoint(36, 52), QStringLiteral("Lasciare in bianco tutti gli altri campi."));
    p.label(QStringLiteral("lblInfo3"), QPoint(36, 74),
            QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."));

    for (int i = 0; i < criteria.size(); ++i) {
        const Criterion &c = criteria[i];
        const int x = i < 5 ? 36 : W / 2 + 16, y = 124 + (i % 5) * 70;
        const QString base = c.control.startsWith(QLatin1String("txt")) ? c.control.mid(3) : c.control;
        p.label(QStringLiteral("lbl") + base, QPoint(x, y), c.caption, Verdana(12, true), QColor(0x1F, 0x3A, 0x68));
        m_fields.append(p.edit(c.control, QRect(x, y + 22, W / 2 - 52, 30)));
    }

    lblAttendere = p.label(QStringLiteral("lblAttendere"), QRect(20, 486, W - 40, 32), msg::WaitSearch,
                           Verdana(16, true), QColor(0xB0, 0x1E, 0x1E), Qt::AlignCenter);
    lblAttendere->hide();
    btnCerca = p.button(QStringLiteral("btnCerca"), QRect(W - 230, 574, 100, 32), QStringLiteral("Cerca"));
    btnAnnulla = p.button(QStringLiteral("btnAnnulla"), QRect(W - 120, 574, 100, 32), QStringLiteral("Chiudi"));
    lblConta = p.hidden(QStringLiteral("lblConta"), QStringLiteral("0"));
    lblMemory = p.hidden(QStringLiteral("lblMemory"));

    lblTrovate = FormBuilder(panContainer)
                     .label(QStringLiteral("lblTrovate"), QRect(W / 2, 428, W / 2 - 20, 22),
                            QStringLiteral("Il presente elenco contiene 0 schede."), Verdana(12, true),
                            QColor(0x1F, 0x3A, 0x68), Qt::AlignRight | Qt::AlignVCenter);

    for (int i = 0; i < m_fields.size(); ++i) {
        DeclareField(m_fields[i], PlainField(0, m_fields[(i + 1) % m_fields.size()]));
        if (i > 0)
            setTabOrder(m_fields[i - 1], m_fields[i]);
    }
    if (!m_fields.isEmpty())
        setTabOrder(m_fields.last(), btnCerca);
    setTabOrder(btnCerca, btnAnnulla);

    OnPress(btnCerca, [this] { btnCercaMouseDown(); });
    OnClick(btnCerca, [this] { btnCercaClick(); });
    OnClick(btnAnnulla, [this] { btnAnnullaClick(); });
}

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
        const int field = records.index(m_criteria[i].field);
        if (field < 0)
            throw std::out_of_range("unknown record field: " + m_criteria[i].field.toStdString());
        criteria.append({field, m_fields[i]->text()});
    }
    const int required = CountCriteria(criteria);
    lblConta->setText(QString::number(required));

    // Read into a store of its own first: a failed search leaves the list as it was.
    LineStore found;
    try {
        SearchLines(archivePath(), records, criteria, required, lineText(), found);
    } catch (const ArchiveAccessError &) {
        lblAttendere->hide();
        services().message(MsgKind::Plain, msg::AccessFailure, this);
        return;
    }
    lstRecords->take(found);
    lblAttendere->hide();
    lblTrovate->setText(QStringLiteral("Il presente elenco contiene %1 schede.").arg(lstRecords->count()));
    panContainer->show();
    panAvvio->hide();
    txtTrova->clear();
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void SearchWindow::btnAnnullaClick() { closeCommand(); }

} // namespace orb
