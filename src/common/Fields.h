#pragma once
// Field conventions, declared per field and applied by one event filter: the gold glow
// while focused, Return moving along a chain, the cut to the record field's capacity, the
// numeric key filters and the exit normalisers.
//
// Enter and exit are the focus changes made inside the window (Tab, Return, a click, code);
// those caused by another window's activation or by a popup are neither.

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

// What a key release does to the text (N = FieldSpec::limit; 0 means no limit).
enum class KeyUpRule {
    None,
    Cut,           // longer than N: its first N characters
    TrimUpperCut,  // trimmed and upper-cased at every release, then cut (tax codes, IBANs,
                   // provinces, card numbers)
    TrimCut,       // trimmed at every release, then cut (e-mail fields)
};

// What a key press does. Tab and Backtab never reach these rules.
enum class KeyDownRule {
    None,              // nothing, not even Return
    Chain,             // Return moves to `next` (consumed); other keys pass
    Digits,            // Return to `next`; Backspace, Delete, Left, Right pass; digits pass;
                       // everything else swallowed
    DigitsGuard,       // as Digits, then for every other key the length guard: a text whose
                       // trim is not empty and that is longer than N is emptied before the key
                       // reaches the field
    DigitsCommaGuard,  // as DigitsGuard, with "," passing too
    DocVatRate,        // first empties every label in `blanks` (every key, Return and arrows
    DocRow,            // included), then as DigitsCommaGuard
};

// What leaving the field does. "Glow off" always comes first.
enum class ExitRule {
    None,                // nothing
    GlowOff,
    GlowOffCut,          // the common exit
    CutNoGlow,           // check dialogs
    GlowOffTrimUpperCut, // province fields
    AmountCard,          // glow off, AmountExitText(text, 15, "0,00")
    AmountRow,           // glow off, AmountExitText(text, 10, "")
    Decimal,             // glow off, DecimalExitText(text, limit, fallback)
    Integer,             // glow off, IntegerExitText(text, limit, fallback)
    IntegerSecond,       // IntegerExitText(text, 0, fallback): no glow change, no cut
};

struct FieldSpec {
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
// line edit may be passed for it). Creates the GlowEffect when spec.glow (and removes it when
// not). Calling again replaces the spec. Single-line fields select their text when entered.
void DeclareField(QWidget *field, const FieldSpec &spec);
// The glow of a field, or nullptr.
GlowEffect *GlowOf(QWidget *field);

// Shorthands for the common declarations (all glow; Return moves to `next`).
FieldSpec PlainField(int limit, QWidget *next);                        // cut; exit glow off + cut
FieldSpec ProvinceField(QWidget *next);                                // limit 2, trim/upper on release and exit
FieldSpec UpperField(int limit, QWidget *next);                        // trim/upper on release; exit cut only
FieldSpec MailField(int limit, QWidget *next);                         // trim on release; exit cut
FieldSpec DigitsField(int limit, QWidget *next);                       // digits only; cut; exit cut
FieldSpec AmountField(QWidget *next);                                  // card amount, limit 15
FieldSpec IntegerField(int limit, const QString &fallback, QWidget *next); // digits + guard; integer exit
FieldSpec DecimalField(int limit, const QString &fallback, QWidget *next); // digits, comma + guard; decimal exit

// The exit normalisers on a text, for callers and tests.
// Amount: cut to limit; blank -> blankText; else the number rounded to 4 decimals with at
// least two shown; anything that does not convert -> "0,00".
QString AmountExitText(const QString &text, int limit, const QString &blankText);
// Decimal: cut to limit; blank -> unchanged; else the number rounded to 4 decimals in plain
// form; anything that does not convert -> fallback.
QString DecimalExitText(const QString &text, int limit, const QString &fallback);
// Integer: cut to limit (0: no cut); blank -> fallback; else the number rounded to a whole
// number; a text without any digit or that does not convert -> fallback.
QString IntegerExitText(const QString &text, int limit, const QString &fallback);

// Windows virtual-key code of a Qt key event (13 Return/Enter, 8 Backspace, 46 Delete,
// 37 Left, 39 Right, ...); 0 for a printable character typed without Ctrl or Alt (AltGr,
// i.e. Ctrl and Alt together, still types characters).
int VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString &text);

} // namespace orb
