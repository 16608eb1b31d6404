/*
 * Applies the shared column rules to each document row and draws the row pages' artwork.
 * DocumentRowFields is the one table of the five edits. DeclareDocumentRow walks that table, uses
 * RowControl to turn each column and its Return target into the row's widgets, and passes the
 * rules to DeclareField. It then makes the exemption box react to Return. ReturnToggle is an event
 * filter parented to its box, so it dies with the box; ToggleOnReturn finds it by object name, so
 * a box gets at most one.
 */
#include "documents/DocumentRows.h"

#include "common/Fields.h"
#include "common/Text.h"
#include "documents/DocumentEditor.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace orb {
namespace {

// Return on a focused box switches it; the box takes no other key of its own.
class ReturnToggle : public QObject {
public:
    // Parenting to the box ties the filter's lifetime to it, and the object name is what
    // ToggleOnReturn searches for.
    explicit ReturnToggle(QCheckBox *box) : QObject(box), m_box(box) {
        setObjectName(QStringLiteral("orbReturnToggle"));
        box->installEventFilter(this);
    }

protected:
    // Only Return and keypad Enter on its own box are consumed. Auto-repeated presses count too,
    // since isAutoRepeat is not checked. Returning true keeps the key from the box; every other
    // event passes through.
    bool eventFilter(QObject *o, QEvent *e) override {
        if (o != m_box || e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        m_box->toggle();
        return true;
    }

private:
    QCheckBox *m_box;
};

} // namespace

// The limits equal the capacities of the record's row arrays. Each entry's next is the column to
// its right; for PercSconto that is the exemption box. Only the numeric columns use
// KeyDownRule::DocRow.
const std::array<RowFieldDecl, 5> &DocumentRowFields() {
    static const std::array<RowFieldDecl, 5> fields{{
        {RowColumn::Quant, 6, KeyDownRule::DocRow, ExitRule::Decimal, RowColumn::Codice},
        {RowColumn::Codice, 20, KeyDownRule::Chain, ExitRule::GlowOffCut, RowColumn::Desc},
        {RowColumn::Desc, 55, KeyDownRule::Chain, ExitRule::GlowOffCut, RowColumn::Prezzo},
        {RowColumn::Prezzo, 10, KeyDownRule::DocRow, ExitRule::AmountRow, RowColumn::PercSconto},
        {RowColumn::PercSconto, 6, KeyDownRule::DocRow, ExitRule::Decimal, RowColumn::Es},
    }};
    return fields;
}

QWidget *RowControl(const DocumentRowControls &row, RowColumn column) {
    switch (column) {
    case RowColumn::Quant:
        return row.txtQuant;
    case RowColumn::Codice:
        return row.txtCodice;
    case RowColumn::Desc:
        return row.txtDesc;
    case RowColumn::Prezzo:
        return row.txtPrezzo;
    case RowColumn::PercSconto:
        return row.txtPercSconto;
    case RowColumn::Es:
        return row.chkEs;
    }
    // Reached only for a value outside the enum.
    return nullptr;
}

void DeclareDocumentRow(const DocumentRowControls &row, const QList<QLabel *> &totals) {
    for (const RowFieldDecl &d : DocumentRowFields()) {
        // PlainField takes the limit and the Return target; the key and exit rules are then
        // overwritten from the table.
        FieldRules rules = PlainField(d.limit, RowControl(row, d.next));
        rules.keyDown = d.keyDown;
        rules.exit = d.exit;
        // The row's amount label is listed before the totals, so a key press empties the amount
        // first.
        if (d.keyDown == KeyDownRule::DocRow)
            rules.blanks = QList<QLabel *>{row.txtImporto} + totals;
        DeclareField(RowControl(row, d.column), rules);
    }
    ToggleOnReturn(row.chkEs);
}

void ToggleOnReturn(QCheckBox *box) {
    // The search looks only among direct children for the named filter, so calling this twice on
    // one box still installs just one.
    if (!box->findChild<QObject *>(QStringLiteral("orbReturnToggle"), Qt::FindDirectChildrenOnly))
        new ReturnToggle(box);
}

QString RowQuantityForPicker(const DocumentRowControls &row) { return Trim(row.txtQuant->text()); }

Artwork PageArrowArt(bool forward, bool enabled) {
    return [forward, enabled](QPainter &p, const QRectF &r) {
        // save and restore leave the caller's painter state as it was.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(enabled ? QColor(0x2E, 0x9E, 0x4F) : QColor(0xB4, 0xB4, 0xB4));
        // Two chevrons side by side, each half the width.
        const double w = r.width() / 2, h = r.height();
        // Each chevron is a closed four-point path: the tip, the two back corners, and a notch at
        // 35% of the width (65% when mirrored) that gives the arrow shape. With a rect 40 wide,
        // each chevron spans 20 and the notch sits 7 in from its back edge.
        for (int i = 0; i < 2; ++i) {
            const double x0 = r.left() + i * w;
            QPainterPath path;
            if (forward) {
                path.moveTo(x0, r.top());
                path.lineTo(x0 + w, r.top() + h / 2);
                path.lineTo(x0, r.top() + h);
                path.lineTo(x0 + w * 0.35, r.top() + h / 2);
            } else {
                path.moveTo(x0 + w, r.top());
                path.lineTo(x0, r.top() + h / 2);
                path.lineTo(x0 + w, r.top() + h);
                path.lineTo(x0 + w * 0.65, r.top() + h / 2);
            }
            path.closeSubpath();
            p.drawPath(path);
        }
        p.restore();
    };
}

Artwork ProductsBannerArt() {
    return [](QPainter &p, const QRectF &r) {
        p.save();
        p.fillRect(r, QColor(114, 126, 216));
        QFont font(QStringLiteral("Verdana"));
        font.setBold(true);
        // The font size is half the band's height in pixels, but never below 8: a 30-pixel band
        // gets 15, a 12-pixel band gets 8.
        font.setPixelSize(qMax(8, int(r.height() * 0.5)));
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("PRODOTTI E SERVIZI FORNITI"));
        p.restore();
    };
}

} // namespace orb
