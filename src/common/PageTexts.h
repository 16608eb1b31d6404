#pragma once
// What a one-page printout (job sheet, quote, invoice, receipt) reads of its editor: the
// texts and check boxes of the editor's controls by name, as they stand on screen.

#include <QHash>
#include <QSet>
#include <QString>

class QWidget;

namespace orb {

class PageTexts {
public:
    virtual ~PageTexts() = default;
    // The control's text as shown, untrimmed; "" when there is no such control.
    virtual QString text(const QString &control) const = 0;
    virtual bool checked(const QString &control) const = 0;
};

// Texts held in memory: tests, and pages built without a window.
class MapPageTexts : public PageTexts {
public:
    QString text(const QString &control) const override { return m_texts.value(control); }
    bool checked(const QString &control) const override { return m_checked.contains(control); }
    void setText(const QString &control, const QString &text) { m_texts.insert(control, text); }
    void setChecked(const QString &control, bool on) {
        if (on)
            m_checked.insert(control);
        else
            m_checked.remove(control);
    }
private:
    QHash<QString, QString> m_texts;
    QSet<QString> m_checked;
};

// The controls of a window, read when asked.
class WindowPageTexts : public PageTexts {
public:
    explicit WindowPageTexts(QWidget *window) : m_window(window) {}
    QString text(const QString &control) const override;
    bool checked(const QString &control) const override;
private:
    QWidget *m_window;
};

} // namespace orb
