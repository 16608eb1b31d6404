#pragma once
// List windows: one line of text per record, with find, print and the double-click that
// hands the chosen record back. The routines are here once; each list declares its archive,
// its line format, its filter or criteria and its write-back.
//
// A list declares itself by deriving from ListWindow (a list that fills itself when shown)
// or SearchWindow (criteria first, then the results) and overriding:
//   archivePath()   the archive (programFile(name), or an editor's lblFile path)
//   layout()        its record layout
//   lineText()      the line declared as fields and widths (RecordText), built, sorted and
//                   compared from the record bytes
//   listed(r)       ListWindow only: which records the list shows (default: all)
//   writeBack(r, n) what a double-click applies for each record equal to the chosen line,
//                   with its 1-based number (windows with ListWindowOptions::lookup)
//   totalLines()    lines printed after the list (default: none)
// The fixed texts and options are in ListWindowOptions. A search takes its criteria from the
// record's field table (table.criteria({"Codice", ...})); a picker that serves several callers
// applies the write-back its caller registered under its tag (WriteBack.h). The routines that
// need no window are in FieldSearch.h, LineStore.h and ListPrinting.h.

#include "common/FieldTable.h"
#include "common/Form.h"
#include "common/FieldSearch.h"
#include "common/ListPrinting.h"
#include "platform/Canvas.h"
#include "platform/Services.h"

#include <QAbstractItemView>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orb {

// ---------------------------------------------------------------- the list box

// The list of a list window (objectName lstRecords): lines in "Courier New" 11, items 1400
// units wide, both scroll bars shown, filled in one batch. Sorted lists keep ListLess order
// (equal lines in the order given). The lines live in a LineStore; the view asks only for
// the rows it shows.
class RecordList : public QAbstractItemView {
    Q_OBJECT
public:
    RecordList(QWidget *parent, bool sorted);
    ~RecordList() override;
    bool isSorted() const { return m_sorted; }
    // Fills the list from `fill`, which appends its lines to the store; what it appended
    // before throwing stays (and the exception goes on).
    void fill(const std::function<void(LineStore &)> &fill);
    // Takes the lines of `lines` (left empty) in place of its own.
    void take(LineStore &lines);
    const LineStore &store() const { return m_store; }
    QStringList lines() const;      // every line, in list order (built on request: small lists)
    int count() const;
    QString line(int row) const;
    int selectedRow() const;          // -1 when no line is selected
    void selectRow(int row);          // -1 clears the selection; a row out of range is ignored
    QString selectedLine() const;     // "" when none
    void clear();

    // The view: rows of one size, one under the other, the first shown at the top of the
    // scroll bar's value; nothing is laid out per row, so a million lines show at once.
    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;
    void reset() override;
    void doItemsLayout() override;
signals:
    // Any double-click on the list, on a line or not.
    void listDoubleClicked();
protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags flags) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent *event) override;
private:
    class Model;
    QSize rowSize() const;         // every row's, from the first row's
    int shownRows() const;         // whole rows in the viewport, at least one
    int firstRow() const;          // the row at the top
    LineStore m_store;
    Model *m_model;
    bool m_sorted;
    mutable QSize m_rowSize;       // empty until measured
};

// The find command of any list (also outside ListWindow, e.g. a maximised summary): the
// empty-list notice in a box of `emptyNotice`'s kind, or the next line holding `findText`,
// with `lastFind` kept by the window.
void ListFindNext(RecordList *list, const QString &findText, QString &lastFind, MsgKind emptyNotice,
                  QWidget *parent);

// ---------------------------------------------------------------- windows

struct ListWindowOptions {
    QString name;                 // design name, also objectName ("frmDisponibili")
    QString caption;
    bool sorted = true;           // false: archive order (pending lists, summaries)
    bool lookup = true;           // double-click applies writeBack (with its hint label)
    bool fillOnShow = true;       // ListWindow: fills itself from the archive when shown
    MsgKind emptyNotice = MsgKind::Plain;
    QString printQuestion = msg::PrintRiepilogo;
    QString printTitle;
    PageOrientation orientation = PageOrientation::Landscape;
    bool shaded = false;          // background a vertical gradient from black to white
    FontStyle criteriaFont = Verdana(12, true); // the captions of a search's criteria
    int resultsTop = 0;           // room at the top of the results panel for the window's own banner
};

class ListWindow : public FixedDialog {
    Q_OBJECT
public:
    static constexpr QSize ClientSize{862, 560};
    // The panels (the results; a search's criteria) lie centred in the client area, one
    // over the other.
    static constexpr QSize PanelSize{833, 529};
    static QRect panelRect();

    RecordList *lstRecords = nullptr;
    QLineEdit *txtTrova = nullptr;
    QPushButton *btnTrova = nullptr;
    QPushButton *btnStampa = nullptr;
    QPushButton *btnChiudi = nullptr;
    QWidget *panContainer = nullptr;   // the result controls

    const ListWindowOptions &options() const { return m_options; }
    const QString &lastFindText() const { return m_lastFind; }

    // Handlers.
    void btnTrovaClick();       // ListFindNext
    void btnStampaClick();      // ListPrintout
    void btnChiudiClick();      // CloseCommand
    void lstRecordsDblClick();  // ListLineLookup, then the window closes

    // Fills the list from the archive with `listed` (what the show handler of a list that
    // fills itself does); a failure stops the filling silently.
    void fillFromArchive();

protected:
    ListWindow(QWidget *owner, const ListWindowOptions &options);

    virtual QString archivePath() const = 0;
    virtual const RecordLayout &layout() const = 0;
    virtual const RecordText &lineText() const = 0;
    virtual bool listed(const RecordView &) const { return true; }
    virtual void writeBack(const RecordView &, int) {}
    virtual QStringList totalLines() const { return {}; }

    // Last find text emptied, first line selected, txtTrova emptied.
    void resetFind();

    void formShow() override;
    void formClose() override;

    QLabel *lblDoppioClic = nullptr;

private:
    ListWindowOptions m_options;
    QString m_lastFind;
};

// A search window: the criteria panel panAvvio first, the results (panContainer) after a
// search. The criteria are given in focus order, two to a line (a wide one on a line of its
// own); Return moves along them and from the last back to the first, Tab goes on to "Chiudi"
// and "Cerca".
class SearchWindow : public ListWindow {
    Q_OBJECT
public:
    using Criterion = CriterionDecl; // control, caption and record field

    QWidget *panAvvio = nullptr;
    QPushButton *btnCerca = nullptr;
    QPushButton *btnAnnulla = nullptr;
    QLabel *lblConta = nullptr;
    QLabel *lblAttendere = nullptr;
    QLabel *lblMemory = nullptr;
    QLabel *lblTrovate = nullptr;

    QLineEdit *criterion(int index) const { return m_fields.value(index); }
    int criteriaCount() const { return m_fields.size(); }

    void btnCercaMouseDown();   // shows the wait notice at once
    void btnCercaClick();       // CriteriaSearch
    void btnAnnullaClick();     // CloseCommand

protected:
    SearchWindow(QWidget *owner, const ListWindowOptions &options, const QVector<Criterion> &criteria);
    void formShow() override;
    void formClose() override;

private:
    QVector<Criterion> m_criteria;
    QVector<QLineEdit *> m_fields;
};

} // namespace orb
