/*
 * Builds a record's field table from declarations and derives from it what a window needs.
 * FieldDecl factories fix the kind, the control prefix and the kind's defaults; chained setters
 * change a declaration in place, and the rule getters fill unset conventions from the kind.
 * FieldTable keeps the declarations in order, builds the record layout from their name, capacity
 * and control, and rejects a control declared twice. It answers look-ups, the Return chain, tab
 * order, required fields, the editor's grid size and search criteria, and CardRows renders the
 * printed card from it.
 */
#include "common/FieldTable.h"

#include <QSet>
#include <QRegularExpression>
#include <stdexcept>

namespace orb {
namespace {

// Only name, capacity and control reach the layout, in declaration order, so an index from the
// layout also indexes m_fields.
QVector<FieldDef> recordFields(const QVector<FieldDecl> &fields) {
    QVector<FieldDef> defs;
    defs.reserve(fields.size());
    for (const FieldDecl &f : fields)
        defs.append({f.name, f.capacity, f.control});
    return defs;
}

FieldDecl make(const QString &name, int capacity, const QString &caption, FieldKind kind, const char *prefix) {
    FieldDecl f;
    f.name = name;
    f.capacity = capacity;
    // The control is the kind's prefix joined to the field name, e.g. "txt" and "Prov" give
    // "txtProv"; named() may replace it.
    f.control = QLatin1String(prefix) + name;
    f.caption = caption;
    f.kind = kind;
    return f;
}

QString withoutColon(QString caption) {
    // Only one trailing colon is dropped: "Prov.:" becomes "Prov.".
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption;
}

} // namespace

// ---------------------------------------------------------------- FieldDecl

FieldDecl FieldDecl::text(const QString &name, int capacity, const QString &caption) {
    return make(name, capacity, caption, FieldKind::Text, "txt");
}

FieldDecl FieldDecl::amount(const QString &name, int capacity, const QString &caption) {
    FieldDecl f = make(name, capacity, caption, FieldKind::Amount, "txt");
    f.blankText = QStringLiteral("0,00");
    f.align = Qt::AlignRight;
    return f;
}

FieldDecl FieldDecl::integer(const QString &name, int capacity, const QString &caption, const QString &fallback) {
    FieldDecl f = make(name, capacity, caption, FieldKind::Integer, "txt");
    f.fallback = fallback;
    return f;
}

FieldDecl FieldDecl::flag(const QString &name, int capacity, const QString &caption) {
    return make(name, capacity, caption, FieldKind::Flag, "chk");
}

FieldDecl FieldDecl::hidden(const QString &name, int capacity) {
    return make(name, capacity, QString(), FieldKind::Hidden, "lbl");
}

FieldDecl &FieldDecl::at(int section, int row, int column, int span, int rows) {
    // rows is at least 1, so rowCount always counts a placed field's own row.
    place = {section, row, column, span, qMax(1, rows)};
    return *this;
}

FieldDecl &FieldDecl::required(const QString &message) {
    requiredMessage = message;
    return *this;
}

FieldDecl &FieldDecl::blank(const QString &text) {
    blankText = text;
    return *this;
}

FieldDecl &FieldDecl::named(const QString &controlName) {
    control = controlName;
    return *this;
}

FieldDecl &FieldDecl::aligned(Qt::Alignment alignment) {
    align = alignment;
    return *this;
}

FieldDecl &FieldDecl::combo(const QStringList &dropDown) {
    items = dropDown;
    return *this;
}

FieldDecl &FieldDecl::memo() {
    multiline = true;
    return *this;
}

FieldDecl &FieldDecl::upper() { return rules(KeyUpRule::TrimUpperCut, std::nullopt, std::nullopt); }

FieldDecl &FieldDecl::mail() { return rules(KeyUpRule::TrimCut, std::nullopt, std::nullopt); }

FieldDecl &FieldDecl::digits() { return rules(std::nullopt, KeyDownRule::Digits, std::nullopt); }

FieldDecl &FieldDecl::province() { return rules(KeyUpRule::TrimUpperCut, std::nullopt, ExitRule::GlowOffTrimUpperCut); }

FieldDecl &FieldDecl::rules(std::optional<KeyUpRule> up, std::optional<KeyDownRule> down,
                            std::optional<ExitRule> leave) {
    // Each unset argument keeps the present value, so upper() after digits() keeps the digit rule.
    if (up)
        keyUp = up;
    if (down)
        keyDown = down;
    if (leave)
        exit = leave;
    return *this;
}

// When unset, a typed field cuts at each release and any other field does nothing.
KeyUpRule FieldDecl::keyUpRule() const { return keyUp.value_or(typed() ? KeyUpRule::Cut : KeyUpRule::None); }

KeyDownRule FieldDecl::keyDownRule() const {
    if (keyDown)
        return *keyDown;
    // When unset, the kind decides: amounts take digits and comma with the length guard, integers
    // take digits with the guard, text only chains on Return, and flags and hidden fields do
    // nothing.
    switch (kind) {
    case FieldKind::Amount:
        return KeyDownRule::DigitsCommaGuard;
    case FieldKind::Integer:
        return KeyDownRule::DigitsGuard;
    case FieldKind::Text:
        return KeyDownRule::Chain;
    default:
        return KeyDownRule::None;
    }
}

ExitRule FieldDecl::exitRule() const {
    if (exit)
        return *exit;
    // Likewise by kind: amounts leave as card amounts, integers as whole numbers, and text glows
    // off and cuts; other kinds do nothing.
    switch (kind) {
    case FieldKind::Amount:
        return ExitRule::AmountCard;
    case FieldKind::Integer:
        return ExitRule::Integer;
    case FieldKind::Text:
        return ExitRule::GlowOffCut;
    default:
        return ExitRule::None;
    }
}

bool FieldDecl::typed() const {
    // A text kind whose control is renamed to "" is not typed, so it drops out of the chain and
    // the tab order.
    return !control.isEmpty() && (kind == FieldKind::Text || kind == FieldKind::Amount || kind == FieldKind::Integer);
}

// ---------------------------------------------------------------- FieldTable

FieldTable::FieldTable(std::initializer_list<FieldDecl> fields) : m_fields(fields), m_layout(recordFields(m_fields)) {
    // m_layout is built from m_fields in the initialiser list, which works because m_fields is
    // declared first. Fields without a control are skipped here, so any number of them may lack
    // one; a repeated control throws before the table is used.
    QSet<QString> controls;
    for (const FieldDecl &f : m_fields) {
        if (f.control.isEmpty())
            continue;
        if (controls.contains(f.control))
            throw std::invalid_argument("control declared twice: " + f.control.toStdString());
        controls.insert(f.control);
    }
}

int FieldTable::index(const QString &name) const { return m_layout.index(name); }

int FieldTable::indexOfControl(const QString &control) const {
    // An empty control never matches, even though every field without a control holds one.
    if (control.isEmpty())
        return -1;
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].control == control)
            return i;
    return -1;
}

const FieldDecl &FieldTable::byControl(const QString &control) const {
    const int i = indexOfControl(control);
    if (i < 0)
        throw std::invalid_argument("no record field has the control " + control.toStdString());
    return m_fields[i];
}

const FieldDecl &FieldTable::byName(const QString &name) const {
    const int i = index(name);
    if (i < 0)
        throw std::invalid_argument("no record field is named " + name.toStdString());
    return m_fields[i];
}

QStringList FieldTable::chain() const {
    QStringList out;
    for (const FieldDecl &f : m_fields)
        if (f.typed())
            out.append(f.control);
    return out;
}

QStringList FieldTable::tabOrder() const {
    QStringList out = chain();
    for (const FieldDecl &f : m_fields)
        if (f.kind == FieldKind::Flag && !f.control.isEmpty())
            out.append(f.control);
    return out;
}

QList<RequiredField> FieldTable::required() const {
    QList<RequiredField> out;
    for (const FieldDecl &f : m_fields)
        if (!f.requiredMessage.isEmpty())
            out.append({f.control, f.requiredMessage});
    return out;
}

int FieldTable::sectionCount() const {
    int n = 0;
    for (const FieldDecl &f : m_fields)
        if (f.place.placed())
            n = qMax(n, f.place.section + 1);
    return n;
}

int FieldTable::rowCount(int section) const {
    int n = 0;
    for (const FieldDecl &f : m_fields)
        if (f.place.section == section)
            n = qMax(n, f.place.row + f.place.rows);
    return n;
}

QVector<CriterionDecl> FieldTable::criteria(const QStringList &names) const {
    QVector<CriterionDecl> out;
    for (const QString &name : names) {
        // An unknown name throws here, so a criteria list naming a missing field fails at once.
        const FieldDecl &f = byName(name);
        out.append({f.control, f.caption, f.name});
    }
    return out;
}

QString FieldTable::heading(const QString &name) const { return withoutColon(byName(name).caption); }

// ---------------------------------------------------------------- printed card

QList<CardRow> CardRows(const FieldTable &table, const QList<PrintedRow> &rows,
                        const std::function<QString(const FieldDecl &)> &value) {
    QList<CardRow> out;
    // Without rows, a field needs a caption and a control to be listed; any trailing colon is
    // replaced by exactly one.
    if (rows.isEmpty()) {
        for (const FieldDecl &f : table.fields())
            if (f.kind != FieldKind::Hidden && !f.caption.isEmpty() && !f.control.isEmpty())
                out.append({withoutColon(f.caption) + QLatin1Char(':'), value(f)});
        return out;
    }
    static const QRegularExpression placeholder(QStringLiteral("\\{(\\w+)\\}"));
    for (const PrintedRow &row : rows) {
        QString text, first;
        qsizetype from = 0;
        // Literal text between placeholders is copied, and each {name} is replaced by that field's
        // value; an unknown name throws through byName. E.g. "€ {Prezzo}" with value "10,00": the
        // match spans 2 to 10, text becomes "€ " plus "10,00", and from = 10 leaves no tail.
        for (auto it = placeholder.globalMatch(row.pattern); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const FieldDecl &f = table.byName(m.captured(1));
            if (first.isEmpty())
                first = f.caption;
            text += row.pattern.mid(from, m.capturedStart() - from) + value(f);
            from = m.capturedEnd();
        }
        text += row.pattern.mid(from);
        // With no caption, the row takes the first placeholder's caption; a pattern with no
        // placeholder leaves first empty, so the label is just ":".
        const QString label = row.caption.isEmpty() ? withoutColon(first) + QLatin1Char(':') : row.caption;
        out.append({label, text});
    }
    return out;
}

} // namespace orb
