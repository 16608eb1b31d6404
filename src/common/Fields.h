#pragma once
// Field conventions, declared per field and applied by one event filter: the gold glow
// while focused, Return moving along a chain, the cut to the record field's capacity, the
// numeric key filters and the exit normalisers.
//
// Enter and exit are the focus changes made inside the window (Tab, Return, a click, code);
// those caused by another window's activation or by a popup are neither.

#include "common/FieldConventions.h"
#include "common/FieldTable.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QGraphicsDropShadowEffect;
class QLabel;
class QWidget;

namespace orb {

// The glow of a focused field, a child object named "eff" + the field name less "txt"
// ("txtCliente" -> "effCliente"; a name without "txt" gets "eff" in front). Gold; drawn as a
// soft halo whose width follows the softness. Both values start at 0 (invisible).
class GlowEffect : public QObject {
    Q_OBJECT
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity)
    Q_PROPERTY(double softness READ softness WRITE setSoftness)
public:
    explicit GlowEffect(QWidget *field);
    static QColor gold() { return QColor(255, 215, 0); }
    double opacity() const { return m_opacity; }
    double softness() const { return m_softness; }
    void setOpacity(double v);
    void setSoftness(double v);
    bool isOn() const { return m_opacity > 0; }
    void on();   // opacity 1, softness 0.5
    void off();  // opacity 0, then softness 0
private:
    void apply();
    QWidget *m_field;
    QPointer<QGraphicsDropShadowEffect> m_halo;
    double m_opacity = 0, m_softness = 0;
};

struct FieldRules {
    bool glow = true;
    int limit = 0;                       // N; 0: no limit
    int guardLimit = 0;                  // the length guard's own limit when it is not N
                                         // (copies fields: cut at 5, emptied past 15)
    KeyUpRule keyUp = KeyUpRule::Cut;
    KeyDownRule keyDown = KeyDownRule::Chain;
    ExitRule exit = ExitRule::GlowOffCut;
    QWidget *next = nullptr;             // Return successor (any focusable control)
    QString fallback;                    // Decimal / Integer exits
    QList<QLabel *> blanks;              // labels emptied on every key (document variants)
};

// Applies the conventions to a field: QLineEdit, QPlainTextEdit or editable QComboBox (its
// line edit may be passed for it). Creates the GlowEffect when rules.glow (and removes it when
// not). Calling again replaces the rules. Single-line fields select their text when entered;
// a number field entered by a click selects it when the button is released.
void DeclareField(QWidget *field, const FieldRules &rules);
// Declares every typed field of a record table found in `window`, with its limit and
// conventions, Return moving along the table's chain (the last back to the first), and sets
// the tab order (the chain, then the flags). Throws std::invalid_argument naming a control of
// the table that the window lacks.
void DeclareFields(QWidget *window, const FieldTable &table);
// The glow of a field, or nullptr.
GlowEffect *GlowOf(QWidget *field);

// Shorthands for the common declarations (all glow; Return moves to `next`).
FieldRules PlainField(int limit, QWidget *next);                        // cut; exit glow off + cut
FieldRules ProvinceField(QWidget *next);                                // limit 2, trim/upper on release and exit
FieldRules UpperField(int limit, QWidget *next);                        // trim/upper on release; exit cut only
FieldRules MailField(int limit, QWidget *next);                         // trim on release; exit cut
FieldRules DigitsField(int limit, QWidget *next);                       // digits only; cut; exit cut
FieldRules AmountField(QWidget *next);                                  // card amount, limit 15
// Whole numbers (start numbers, copies): cut at `limit`, but a text longer than the guard's 15
// characters is emptied by the next key; integer exit.
FieldRules IntegerField(int limit, const QString &fallback, QWidget *next);
FieldRules DecimalField(int limit, const QString &fallback, QWidget *next); // digits, comma + guard; decimal exit

// Windows virtual-key code of a Qt key event (13 Return/Enter, 8 Backspace, 46 Delete,
// 37 Left, 39 Right, ...); 0 for a printable character typed without Ctrl or Alt (AltGr,
// i.e. Ctrl and Alt together, still types characters).
int VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString &text);

} // namespace orb
