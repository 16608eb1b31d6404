#pragma once
// Field conventions, declared per field and applied by one event filter: the gold glow
// while focused, Return moving along a chain, the cut to the record field's capacity, the
// numeric key filters and the exit normalisers.

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

class QLabel;
class QWidget;

namespace orb {

// The glow of a focused field, a child object named "eff" + the field name less "txt".
class GlowEffect : public QObject {
    Q_OBJECT
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity)
    Q_PROPERTY(double softness READ softness WRITE setSoftness)
public:
    explicit GlowEffect(QWidget *field);
    double opacity() const { return m_opacity; }
    double softness() const { return m_softness; }
    void setOpacity(double v);
    void setSoftness(double v);
    bool isOn() const { return m_opacity > 0; }
    void on();   // opacity 1, softness 0.5
    void off();  // opacity 0, softness 0
private:
    void apply();
    QWidget *m_field;
    double m_opacity = 0, m_softness = 0;
};

enum class KeyUpRule {
    None,
    Cut,           // plain cut to the limit
    TrimUpperCut,  // tax codes, IBANs, provinces, card numbers
    TrimCut,       // e-mail fields
};

enum class KeyDownRule {
    None,              // nothing, not even Return
    Chain,             // Return moves to the successor
    Digits,            // digits only
    DigitsGuard,       // digits, with the length guard
    DigitsCommaGuard,  // digits and comma, with the length guard
    DocVatRate,        // blanks the listed labels on every key, then digits and comma with guard
    DocRow,            // same as DocVatRate (row amount and five totals in `blanks`)
};

enum class ExitRule {
    None,                // nothing
    GlowOff,
    GlowOffCut,          // the common exit
    CutNoGlow,           // check dialogs
    GlowOffTrimUpperCut, // province fields
    AmountCard,          // AmountFieldExit, limit 15, blank -> "0,00"
    AmountRow,           // AmountFieldExit, limit 10, blank stays empty
    Decimal,             // DecimalFieldExit with `limit` and `fallback`
    Integer,             // IntegerFieldExit, common form, with `limit` and `fallback`
    IntegerSecond,       // IntegerFieldExit, second form (no glow, no cut)
};

struct FieldSpec {
    bool glow = true;
    int limit = 0;                       // 0: no limit
    KeyUpRule keyUp = KeyUpRule::Cut;
    KeyDownRule keyDown = KeyDownRule::Chain;
    ExitRule exit = ExitRule::GlowOffCut;
    QWidget *next = nullptr;             // Return successor
    QString fallback;                    // Decimal / Integer exits
    QList<QLabel *> blanks;              // labels emptied on every key (document variants)
};

// Applies the conventions to a field (QLineEdit, QPlainTextEdit or editable QComboBox).
// Creates its GlowEffect when spec.glow. Calling again replaces the spec.
void DeclareField(QWidget *field, const FieldSpec &spec);
// The glow of a field, or nullptr.
GlowEffect *GlowOf(QWidget *field);

// Shorthands for the common declarations.
FieldSpec PlainField(int limit, QWidget *next);                 // glow, cut, chain
FieldSpec ProvinceField(QWidget *next);                          // limit 2, trim/upper
FieldSpec AmountField(QWidget *next);                            // card amount, limit 15

// The exit normalisers on a text, for callers and tests.
QString AmountExitText(const QString &text, int limit, const QString &blankText);
QString DecimalExitText(const QString &text, int limit, const QString &fallback);
QString IntegerExitText(const QString &text, int limit, const QString &fallback); // limit 0: no cut

// Windows virtual-key code of a Qt key event (13 Return, 8 Backspace, 46 Delete, 37 Left,
// 39 Right, ...); 0 for a printable character typed without Ctrl or Alt.
int VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString &text);

} // namespace orb
