#pragma once
// The one table of a record's fields: name, capacity, control, caption, place in the
// editor, kind, conventions and required-field message. The record layout, the editor's
// fields, their limits and cuts, the Return chain and tab order, the new-card reset, the
// printed card and the defaults of search criteria and export headings all come from it.
// No widget here: the binding to a window's controls is in Controls.h, the card editor in
// CardWindow.h.
//
//   const FieldTable &CustomerTable() {
//       static const FieldTable table{
//           FieldDecl::text("CodCliente", 30, "Codice Cliente:").at(0, 0, 0, 4)
//               .required("Attenzione: per salvare la scheda è necessario indicare il codice Cliente."),
//           FieldDecl::text("Prov", 2, "Prov.").at(0, 2, 10, 2).combo(ProvinceCodes()).province(),
//           FieldDecl::text("Carta", 30, "Carta di credito n.").at(2, 0, 0, 6).digits(),
//           FieldDecl::flag("Ricontatta", 20, "Da ricontattare"),          // placed by the editor
//           FieldDecl::hidden("File01", 250),
//       };
//       return table;
//   }

#include "common/Archive.h"
#include "common/FieldConventions.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <initializer_list>
#include <optional>

namespace orb {

enum class FieldKind {
    Text,    // an edit (or editable combo, or memo); cut to its capacity
    Amount,  // digits and comma; left as an amount with two decimals ("0,00" on a new card)
    Integer, // digits; left as a whole number (the fallback when it is none)
    Flag,    // a check box stored as "Sì"/"No"
    Hidden,  // a hidden label (attachments), stored but never typed
};

// Where the editor shows a field: a section of its framed panel and a row within it, on a
// grid of twelve columns. Section -1: the editor places the control itself.
struct FieldPlace {
    int section = -1;
    int row = 0;
    int column = 0;
    int span = 12;
    int rows = 1; // a memo may stand over several rows
    bool placed() const { return section >= 0; }
};

struct FieldDecl {
    QString name;            // record field
    int capacity = 0;        // characters
    QString control;         // "txt" + name, "chk" + name, "lbl" + name by kind; "" = none
    QString caption;         // above the field; a check box's own text
    FieldKind kind = FieldKind::Text;
    FieldPlace place;
    QString requiredMessage; // warned when the trimmed text is empty at save; "" = optional
    QString blankText;       // what a new card shows
    Qt::Alignment align = Qt::AlignLeft;
    QStringList items;       // drop-down items: the control is an editable combo
    bool multiline = false;  // a memo
    // Variants of the kind's conventions; unset means the kind's own.
    std::optional<KeyUpRule> keyUp;
    std::optional<KeyDownRule> keyDown;
    std::optional<ExitRule> exit;
    QString fallback;        // Integer exits

    static FieldDecl text(const QString &name, int capacity, const QString &caption);
    static FieldDecl amount(const QString &name, int capacity, const QString &caption);
    static FieldDecl integer(const QString &name, int capacity, const QString &caption, const QString &fallback);
    static FieldDecl flag(const QString &name, int capacity, const QString &caption);
    static FieldDecl hidden(const QString &name, int capacity);

    FieldDecl &at(int section, int row, int column, int span, int rows = 1);
    FieldDecl &required(const QString &message);
    FieldDecl &blank(const QString &text);
    FieldDecl &named(const QString &controlName);
    FieldDecl &aligned(Qt::Alignment alignment);
    FieldDecl &combo(const QStringList &dropDown);
    FieldDecl &memo();
    FieldDecl &upper();    // trimmed and upper-cased at every key release (tax codes, IBANs)
    FieldDecl &mail();     // trimmed at every key release
    FieldDecl &digits();   // only digits typed
    FieldDecl &province(); // as upper(), and trimmed and upper-cased when left
    FieldDecl &rules(std::optional<KeyUpRule> up, std::optional<KeyDownRule> down, std::optional<ExitRule> leave);

    // The conventions in force.
    int limit() const { return capacity; }
    KeyUpRule keyUpRule() const;
    KeyDownRule keyDownRule() const;
    ExitRule exitRule() const;
    // Typed into and on the Return chain: the text kinds with a control.
    bool typed() const;
};

struct RequiredField {
    QString control;   // its trimmed text must not be empty
    QString message;   // warning shown, then the control takes the focus
};

// A criterion of a search window: its edit, caption and the record field it searches.
struct CriterionDecl {
    QString control;
    QString caption;
    QString field;
    bool wide = false; // on a line of its own across the criteria panel (else two to a line)
};

// A row of the printed card: a caption and a pattern of field values ("{Marca} {Modello}",
// "€ {Prezzo}"). An empty caption is the first named field's.
struct PrintedRow {
    QString caption;
    QString pattern;
};

struct CardRow {
    QString label;  // ends with ":"
    QString value;  // as it stands on screen, trimmed by the caller
};

class FieldTable {
public:
    // Throws std::invalid_argument for a field or control named twice or a bad capacity.
    FieldTable(std::initializer_list<FieldDecl> fields);

    const RecordLayout &layout() const { return m_layout; }
    const QVector<FieldDecl> &fields() const { return m_fields; }
    int size() const { return m_fields.size(); }
    const FieldDecl &field(int index) const { return m_fields[index]; }
    int index(const QString &name) const;          // -1 when unknown
    int indexOfControl(const QString &control) const; // -1 when unknown
    // Throws std::invalid_argument naming the control when no field has it.
    const FieldDecl &byControl(const QString &control) const;
    const FieldDecl &byName(const QString &name) const; // throws likewise

    // Controls of the Return chain in table order (the last returns to the first), and the
    // tab order: the chain, then the flags.
    QStringList chain() const;
    QStringList tabOrder() const;
    QList<RequiredField> required() const;
    // Sections of the placed fields and the rows each takes.
    int sectionCount() const;
    int rowCount(int section) const;
    // Search criteria on these fields, with the editor's captions.
    QVector<CriterionDecl> criteria(const QStringList &names) const;
    // A field's caption without its colon: the default heading of an export column.
    QString heading(const QString &name) const;

private:
    QVector<FieldDecl> m_fields;
    RecordLayout m_layout;
};

// The rows of a printed card; no rows given: every captioned field but the hidden ones, in
// table order. `value` gives a field's trimmed text as it stands ("Sì"/"No" for a flag).
QList<CardRow> CardRows(const FieldTable &table, const QList<PrintedRow> &rows,
                        const std::function<QString(const FieldDecl &)> &value);

} // namespace orb
