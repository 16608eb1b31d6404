#pragma once
// List windows: one line of text per record, with find, print and the double-click that
// hands the chosen record back. The routines are here once; each list declares its archive,
// its line format, its filter or criteria and its write-back.
//
// A list declares itself by deriving from ListWindow (a list that fills itself when shown)
// or SearchWindow (criteria first, then the results) and overriding:
//   archivePath()   the archive (programFile(name), or an editor's lblFile path)
//   layout()        its record layout
//   listLine(r)     the line of a record
//   listed(r)       ListWindow only: which records the list shows (default: all)
//   writeBack(r, n) what a double-click applies for each record equal to the chosen line,
//                   with its 1-based number (windows with ListWindowSpec::lookup)
//   totalLines()    lines printed after the list (default: none)
// The fixed texts and options are in ListWindowSpec.

#include "common/Archive.h"
#include "common/Form.h"
#include "platform/Canvas.h"
#include "platform/Services.h"

#include <QListView>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QStringListModel;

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
FontSpec ListLineFont();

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

struct ListPrintSpec {
    QString question = msg::PrintRiepilogo;
    QString title;
    PageOrientation orientation = PageOrientation::Landscape;
    MsgKind emptyNotice = MsgKind::Plain;
    QStringList totals;
};
// The print command of a list: empty-list notice, question, copies, one job per copy.
void ListPrintout(QWidget *parent, const QStringList &lines, const ListPrintSpec &spec);

// ---------------------------------------------------------------- the list box

// The list of a list window (objectName lstRecords): lines in "Courier New" 11, items 1400
// units wide, both scroll bars shown, filled in one batch. Sorted lists keep ListLess order
// (equal lines in the order given).
class RecordList : public QListView {
    Q_OBJECT
public:
    RecordList(QWidget *parent, bool sorted);
    bool isSorted() const { return m_sorted; }
    void setLines(QStringList lines);
    QStringList lines() const;
    int count() const;
    QString line(int row) const;
    int selectedRow() const;          // -1 when no line is selected
    void selectRow(int row);          // -1 clears the selection; a row out of range is ignored
    QString selectedLine() const;     // "" when none
    void clear();
signals:
    // Any double-click on the list, on a line or not.
    void listDoubleClicked();
protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
private:
    QStringListModel *m_model;
    bool m_sorted;
};

// The find command of any list (also outside ListWindow, e.g. a maximised summary): the
// empty-list notice in a box of `emptyNotice`'s kind, or the next line holding `findText`,
// with `lastFind` kept by the window.
void ListFindNext(RecordList *list, const QString &findText, QString &lastFind, MsgKind emptyNotice,
                  QWidget *parent);

// ---------------------------------------------------------------- windows

// The client width of a wide window (lists, searches, exports): its design width, narrowed to
// what a screen `availableWidth` wide leaves beside the window's frame. Their lists and
// grids scroll sideways.
int FittedClientWidth(int designed, int availableWidth);
// The same on the screen of `owner` (the primary screen without an owner).
int ScreenFittedWidth(QWidget *owner, int designed);

struct ListWindowSpec {
    QString name;                 // design name, also objectName ("frmDisponibili")
    QString caption;
    bool sorted = true;           // false: archive order (pending lists, summaries)
    bool lookup = true;           // double-click applies writeBack (with its hint label)
    bool fillOnShow = true;       // ListWindow: fills itself from the archive when shown
    MsgKind emptyNotice = MsgKind::Plain;
    QString printQuestion = msg::PrintRiepilogo;
    QString printTitle;
    PageOrientation orientation = PageOrientation::Landscape;
};

class ListWindow : public FixedDialog {
    Q_OBJECT
public:
    // The design size; the width shrinks to fit the screen.
    static constexpr QSize ClientSize{1280, 620};

    RecordList *lstRecords = nullptr;
    QLineEdit *txtTrova = nullptr;
    QPushButton *btnTrova = nullptr;
    QPushButton *btnStampa = nullptr;
    QPushButton *btnChiudi = nullptr;
    QWidget *panContainer = nullptr;   // the result controls

    const ListWindowSpec &spec() const { return m_spec; }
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
    ListWindow(QWidget *owner, const ListWindowSpec &spec);

    virtual QString archivePath() const = 0;
    virtual const RecordLayout &layout() const = 0;
    virtual QString listLine(const RecordView &record) const = 0;
    virtual bool listed(const RecordView &) const { return true; }
    virtual void writeBack(const RecordView &, int) {}
    virtual QStringList totalLines() const { return {}; }

    LineFormat lineFormat() const;
    // Last find text emptied, first line selected, txtTrova emptied.
    void resetFind();

    void formShow() override;
    void formClose() override;

    QLabel *lblDoppioClic = nullptr;

private:
    ListWindowSpec m_spec;
    QString m_lastFind;
};

// A search window: the criteria panel panAvvio first, the results (panContainer) after a
// search. The criteria are given in focus order; Return moves along them and from the last
// back to the first.
class SearchWindow : public ListWindow {
    Q_OBJECT
public:
    struct Criterion {
        QString control;   // "txtTipologia"
        QString caption;   // "Tipologia computer:"
        QString field;     // record field searched ("Tipologia")
    };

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
    SearchWindow(QWidget *owner, const ListWindowSpec &spec, const QVector<Criterion> &criteria);
    void formShow() override;
    void formClose() override;

private:
    QVector<Criterion> m_criteria;
    QVector<QLineEdit *> m_fields;
};

} // namespace orb
