#include "common/Fields.h"

#include "common/Form.h"
#include "common/Numbers.h"
#include "common/Text.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGraphicsDropShadowEffect>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace orb {
namespace {

constexpr int kWholeNumberGuard = 15; // whole numbers are emptied only past 15 characters
constexpr int VkReturn = 13, VkBackspace = 8, VkDelete = 46, VkLeft = 37, VkRight = 39;

// A combo's own line edit stands for the combo: the combo gets the keys and the focus.
QWidget *fieldOf(QWidget *w) {
    if (auto *e = qobject_cast<QLineEdit *>(w))
        if (auto *c = qobject_cast<QComboBox *>(e->parentWidget()); c && c->lineEdit() == e)
            return c;
    return w;
}

QString glowName(const QString &fieldName) {
    return QStringLiteral("eff") + (fieldName.startsWith(QLatin1String("txt")) ? fieldName.mid(3) : fieldName);
}

QString fieldText(QWidget *f) {
    if (auto *e = qobject_cast<QLineEdit *>(f))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(f))
        return c->currentText();
    if (auto *m = qobject_cast<QPlainTextEdit *>(f))
        return m->toPlainText();
    return {};
}

// Rewrites the text only when it changes, keeping the caret where it was (or at the end
// when the text became shorter).
void setFieldText(QWidget *f, const QString &text) {
    if (fieldText(f) == text)
        return;
    QLineEdit *e = qobject_cast<QLineEdit *>(f);
    if (auto *c = qobject_cast<QComboBox *>(f))
        e = c->lineEdit();
    if (e) {
        const int pos = e->cursorPosition();
        e->setText(text);
        e->setCursorPosition(std::min<int>(pos, text.size()));
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(f)) {
        const int pos = m->textCursor().position();
        m->setPlainText(text);
        QTextCursor cur = m->textCursor();
        cur.setPosition(std::min<int>(pos, text.size()));
        m->setTextCursor(cur);
    }
}

void selectText(QWidget *f) {
    if (auto *e = qobject_cast<QLineEdit *>(f))
        e->selectAll();
    else if (auto *c = qobject_cast<QComboBox *>(f); c && c->lineEdit())
        c->lineEdit()->selectAll();
}

QString cut(const QString &text, int limit) {
    if (limit <= 0 || text.size() <= limit)
        return text;
    // A character outside the BMP is two code units: one that would be split goes whole,
    // since half of it is no character at all (the web search would send a broken one).
    const bool splits = text.at(limit - 1).isHighSurrogate() && text.at(limit).isLowSurrogate();
    return TextLeft(text, splits ? limit - 1 : limit);
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

class FieldFilter : public QObject {
    Q_OBJECT
public:
    FieldFilter(QWidget *field, const FieldRules &rules) : QObject(field), m_field(field), m_rules(rules) {
        setObjectName(QStringLiteral("orbFieldFilter"));
        field->installEventFilter(this);
    }
    void setRules(const FieldRules &rules) { m_rules = rules; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        if (o != m_field)
            return false;
        bool consumed = false;
        Guarded([&] { consumed = handle(e); });
        return consumed;
    }

private:
    static bool windowFocusChange(QEvent *e) {
        const Qt::FocusReason r = static_cast<QFocusEvent *>(e)->reason();
        return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason;
    }

    bool handle(QEvent *e) {
        switch (e->type()) {
        case QEvent::FocusIn:
            // Coming back from another window or a popup to the field that had the focus is
            // no enter; becoming the window's focus field by activation is.
            if (!m_entered) {
                leaveOthers();
                m_entered = true;
                enter();
                m_selectOnRelease = numeric() && static_cast<QFocusEvent *>(e)->reason() == Qt::MouseFocusReason;
            }
            return false;
        case QEvent::FocusOut:
            m_selectOnRelease = false;
            if (m_entered && !windowFocusChange(e)) {
                m_entered = false;
                leave();
            }
            return false;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent *>(e)->button() != Qt::LeftButton)
                m_selectOnRelease = false;
            return false;
        case QEvent::MouseButtonRelease:
            clickEntered(static_cast<QMouseEvent *>(e));
            return false;
        case QEvent::KeyPress:
            return keyDown(static_cast<QKeyEvent *>(e));
        case QEvent::KeyRelease:
            keyUp(static_cast<QKeyEvent *>(e));
            return false;
        case QEvent::InputMethod:
            inputMethod(static_cast<QInputMethodEvent *>(e));
            return false;
        default:
            return false;
        }
    }

    static bool neverFiltered(int key) {
        return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Menu;
    }

    bool numeric() const {
        switch (m_rules.keyDown) {
        case KeyDownRule::Digits:
        case KeyDownRule::DigitsGuard:
        case KeyDownRule::DigitsCommaGuard:
        case KeyDownRule::DocVatRate:
        case KeyDownRule::DocRow:
            return true;
        default:
            return false;
        }
    }
    bool commaAllowed() const {
        return m_rules.keyDown == KeyDownRule::DigitsCommaGuard || m_rules.keyDown == KeyDownRule::DocVatRate ||
               m_rules.keyDown == KeyDownRule::DocRow;
    }
    bool guarded() const { return numeric() && m_rules.keyDown != KeyDownRule::Digits; }
    bool blanksLabels() const {
        return m_rules.keyDown == KeyDownRule::DocVatRate || m_rules.keyDown == KeyDownRule::DocRow;
    }
    bool charsAllowed(const QString &chars) const {
        if (chars.isEmpty())
            return false;
        for (QChar c : chars)
            if (!isDigit(c) && !(commaAllowed() && c == QLatin1Char(',')))
                return false;
        return true;
    }

    // A field whose window moved the focus elsewhere while inactive got no focus-out.
    void leaveOthers() {
        QWidget *window = m_field->window();
        for (FieldFilter *r : window->findChildren<FieldFilter *>())
            if (r != this && r->m_entered && r->m_field->window() == window) {
                r->m_entered = false;
                r->leave();
            }
    }

    void enter() {
        if (m_rules.glow)
            if (GlowEffect *g = GlowOf(m_field))
                g->on();
        selectText(m_field);
    }

    // The click that brings the focus to a number field would leave the caret where it landed,
    // and what is typed would join the old text ("0,00" becoming "899,50,00") with no Home, End
    // or Ctrl+A to help, the key filter swallows them. So its release selects the whole text,
    // as entering by Return does. A part selected by dragging stays; later clicks place the caret.
    void clickEntered(QMouseEvent *m) {
        if (!m_selectOnRelease)
            return;
        m_selectOnRelease = false;
        auto *edit = qobject_cast<QLineEdit *>(m_field);
        if (m->button() == Qt::LeftButton && edit && !edit->hasSelectedText())
            edit->selectAll();
    }

    void glowOff() {
        if (GlowEffect *g = GlowOf(m_field))
            g->off();
    }

    void leave() {
        const QString text = fieldText(m_field);
        const int n = m_rules.limit;
        switch (m_rules.exit) {
        case ExitRule::None:
            return;
        case ExitRule::GlowOff:
            glowOff();
            return;
        case ExitRule::GlowOffCut:
            glowOff();
            setFieldText(m_field, cut(text, n));
            return;
        case ExitRule::CutNoGlow:
            setFieldText(m_field, cut(text, n));
            return;
        case ExitRule::GlowOffTrimUpperCut:
            glowOff();
            setFieldText(m_field, cut(TrimUpper(text), n));
            return;
        case ExitRule::AmountCard:
            glowOff();
            setFieldText(m_field, AmountExitText(text, 15, QStringLiteral("0,00")));
            return;
        case ExitRule::AmountRow:
            glowOff();
            setFieldText(m_field, AmountExitText(text, 10, QString()));
            return;
        case ExitRule::Decimal:
            glowOff();
            setFieldText(m_field, DecimalExitText(text, n, m_rules.fallback));
            return;
        case ExitRule::Integer:
            glowOff();
            setFieldText(m_field, IntegerExitText(text, n, m_rules.fallback));
            return;
        case ExitRule::IntegerSecond:
            setFieldText(m_field, IntegerExitText(text, 0, m_rules.fallback));
            return;
        }
    }

    void moveOn() {
        if (m_rules.next)
            m_rules.next->setFocus(Qt::OtherFocusReason);
    }

    void blankLabels() {
        for (QLabel *l : m_rules.blanks)
            if (l)
                l->setText(QString());
    }

    // A text that has already grown past the limit is emptied before the key lands.
    void lengthGuard() {
        const QString text = fieldText(m_field);
        const int limit = m_rules.guardLimit > 0 ? m_rules.guardLimit : m_rules.limit;
        if (limit > 0 && !Trim(text).isEmpty() && text.size() > limit)
            setFieldText(m_field, QString());
    }

    // A row field lets a lone modifier through untouched: Shift+Tab starts with a Shift press,
    // and moving on with Tab or Shift+Tab leaves the amount and the totals as they are.
    static bool modifierAlone(int key) {
        return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt ||
               key == Qt::Key_AltGr;
    }

    // True when the key is swallowed.
    bool keyDown(QKeyEvent *k) {
        if (neverFiltered(k->key()) || m_rules.keyDown == KeyDownRule::None)
            return false;
        if (m_rules.keyDown == KeyDownRule::DocRow && modifierAlone(k->key()))
            return true;
        if (blanksLabels())
            blankLabels();
        const int vk = VirtualKey(k->key(), k->modifiers(), k->text());
        if (vk == VkReturn) {
            moveOn();
            return true;
        }
        if (!numeric())
            return false;
        if (vk == VkBackspace || vk == VkDelete || vk == VkLeft || vk == VkRight)
            return false;
        const bool swallow = !(vk == 0 && charsAllowed(k->text()));
        if (guarded())
            lengthGuard();
        return swallow;
    }

    // Characters composed by an input method come without a key press of their own; they
    // meet the same filter as typed ones.
    void inputMethod(QInputMethodEvent *im) {
        if (!numeric() || im->commitString().isEmpty())
            return;
        if (blanksLabels())
            blankLabels();
        const bool swallow = !charsAllowed(im->commitString());
        if (guarded())
            lengthGuard();
        if (swallow)
            im->setCommitString(QString());
    }

    // Every release while the field has the focus counts, the one of the Tab or Return that
    // has just brought the focus here included: a text written whole by a picker is cut as soon
    // as it is entered. The field that Tab or Return has just left is not touched again.
    void keyUp(QKeyEvent *k) {
        if (k->isAutoRepeat() || !m_field->hasFocus())
            return;
        const QString text = fieldText(m_field);
        switch (m_rules.keyUp) {
        case KeyUpRule::None:
            return;
        case KeyUpRule::Cut:
            setFieldText(m_field, cut(text, m_rules.limit));
            return;
        case KeyUpRule::TrimUpperCut:
            setFieldText(m_field, cut(TrimUpper(text), m_rules.limit));
            return;
        case KeyUpRule::TrimCut:
            setFieldText(m_field, cut(Trim(text), m_rules.limit));
            return;
        }
    }

    QWidget *m_field;
    FieldRules m_rules;
    bool m_entered = false;
    bool m_selectOnRelease = false; // a number field entered by a click, until its release
};

} // namespace

// ---------------------------------------------------------------- GlowEffect

GlowEffect::GlowEffect(QWidget *field) : QObject(field), m_field(field) {
    setObjectName(glowName(field->objectName()));
}

void GlowEffect::setOpacity(double v) {
    m_opacity = v;
    apply();
}

void GlowEffect::setSoftness(double v) {
    m_softness = v;
    apply();
}

void GlowEffect::on() {
    setOpacity(1.0);
    setSoftness(0.5);
}

void GlowEffect::off() {
    setOpacity(0);
    setSoftness(0);
}

void GlowEffect::apply() {
    if (m_opacity <= 0) {
        if (m_halo)
            m_halo->setEnabled(false);
        return;
    }
    if (!m_halo) {
        m_halo = new QGraphicsDropShadowEffect;
        m_halo->setOffset(0, 0);
        m_field->setGraphicsEffect(m_halo); // the field owns it
    }
    QColor c = gold();
    c.setAlphaF(static_cast<float>(std::min(1.0, m_opacity)));
    m_halo->setColor(c);
    m_halo->setBlurRadius(4 + 24 * m_softness);
    m_halo->setEnabled(true);
}

// ---------------------------------------------------------------- declaration

void DeclareField(QWidget *field, const FieldRules &rules) {
    field = fieldOf(field);
    if (!field)
        return;
    GlowEffect *glow = GlowOf(field);
    if (rules.glow && !glow)
        new GlowEffect(field);
    else if (!rules.glow && glow)
        delete glow;
    if (auto *filter = field->findChild<FieldFilter *>(QStringLiteral("orbFieldFilter"), Qt::FindDirectChildrenOnly))
        filter->setRules(rules);
    else
        new FieldFilter(field, rules);
}

void DeclareFields(QWidget *window, const FieldTable &table) {
    auto find = [window](const QString &name) {
        QWidget *c = window->findChild<QWidget *>(name);
        if (!c)
            throw std::invalid_argument("the window has no control " + name.toStdString());
        return c;
    };
    const QStringList chain = table.chain();
    for (int i = 0; i < chain.size(); ++i) {
        const FieldDecl &f = table.byControl(chain[i]);
        FieldRules rules;
        rules.limit = f.limit();
        rules.keyUp = f.keyUpRule();
        rules.keyDown = f.keyDownRule();
        rules.exit = f.exitRule();
        rules.fallback = f.fallback;
        rules.next = find(chain[(i + 1) % chain.size()]);
        DeclareField(find(chain[i]), rules);
    }
    const QStringList order = table.tabOrder();
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(find(order[i]), find(order[i + 1]));
}

GlowEffect *GlowOf(QWidget *field) {
    field = fieldOf(field);
    return field ? field->findChild<GlowEffect *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

FieldRules PlainField(int limit, QWidget *next) {
    FieldRules s;
    s.limit = limit;
    s.next = next;
    return s;
}

FieldRules ProvinceField(QWidget *next) {
    FieldRules s = PlainField(2, next);
    s.keyUp = KeyUpRule::TrimUpperCut;
    s.exit = ExitRule::GlowOffTrimUpperCut;
    return s;
}

FieldRules UpperField(int limit, QWidget *next) {
    FieldRules s = PlainField(limit, next);
    s.keyUp = KeyUpRule::TrimUpperCut;
    return s;
}

FieldRules MailField(int limit, QWidget *next) {
    FieldRules s = PlainField(limit, next);
    s.keyUp = KeyUpRule::TrimCut;
    return s;
}

FieldRules DigitsField(int limit, QWidget *next) {
    FieldRules s = PlainField(limit, next);
    s.keyDown = KeyDownRule::Digits;
    return s;
}

FieldRules AmountField(QWidget *next) {
    FieldRules s = PlainField(15, next);
    s.keyDown = KeyDownRule::DigitsCommaGuard;
    s.exit = ExitRule::AmountCard;
    return s;
}

FieldRules IntegerField(int limit, const QString &fallback, QWidget *next) {
    FieldRules s = PlainField(limit, next);
    s.keyDown = KeyDownRule::DigitsGuard;
    s.guardLimit = kWholeNumberGuard;
    s.exit = ExitRule::Integer;
    s.fallback = fallback;
    return s;
}

FieldRules DecimalField(int limit, const QString &fallback, QWidget *next) {
    FieldRules s = PlainField(limit, next);
    s.keyDown = KeyDownRule::DigitsCommaGuard;
    s.exit = ExitRule::Decimal;
    s.fallback = fallback;
    return s;
}

// ---------------------------------------------------------------- key codes

int VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString &text) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    const bool altGr = ctrl && alt;
    if (!text.isEmpty() && text.at(0).unicode() >= 32 && text.at(0).unicode() != 127 && (altGr || (!ctrl && !alt)))
        return 0;
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Print:
        return 44;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
    case Qt::Key_Meta:
        return 17;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Menu:
        return 93;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    default:
        break;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey;
    // Punctuation with Ctrl or Alt and keys of no interest: a code that no rule tests.
    return 255;
}

} // namespace orb

#include "Fields.moc"
