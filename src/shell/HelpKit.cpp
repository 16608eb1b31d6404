/*
 * Gives text labels their link behaviour. A LinkMouse filter on the label, and the picture's own
 * pressed, released and clicked signals, drive the same colour changes and click action.
 * LinkDialog builds its link and close button from these pieces. The link colour lives in the
 * label's palette, which LinkColour reads and the colour lambdas write.
 */
#include "shell/HelpKit.h"

#include "common/Form.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace orb {
namespace {

// Parented to the control, so it is destroyed together with the label it filters.
class LinkMouse : public QObject {
public:
    LinkMouse(QWidget *control, std::function<void()> down, std::function<void()> up, std::function<void()> click)
        : QObject(control), m_down(std::move(down)), m_up(std::move(up)), m_click(std::move(click)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease)
            return false;
        auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() != Qt::LeftButton)
            return false;
        if (e->type() == QEvent::MouseButtonPress) {
            m_held = true;
            Guarded(m_down);
        } else if (m_held) {
            m_held = false;
            Guarded(m_up);
            if (static_cast<QWidget *>(o)->rect().contains(m->position().toPoint()))
                Guarded(m_click);
        }
        // Returning false lets the label handle every mouse event as before; the filter only
        // watches.
        return false;
    }

private:
    std::function<void()> m_down, m_up, m_click;
    bool m_held = false;
};

} // namespace

QColor LinkColour(const QLabel *link) { return link->palette().color(QPalette::WindowText); }

void SetLinkColour(QLabel *link, const QColor &colour) {
    QPalette pal = link->palette();
    pal.setColor(QPalette::WindowText, colour);
    link->setPalette(pal);
}

void BindLink(QLabel *link, Picture *picture, std::function<void()> click) {
    link->setCursor(Qt::PointingHandCursor);
    SetLinkColour(link, LinkRest);
    const std::function<void()> down = [link] { SetLinkColour(link, LinkHeld); };
    const std::function<void()> up = [link] { SetLinkColour(link, LinkRest); };
    new LinkMouse(link, down, up, click);
    if (picture) {
        OnEvent(picture, &Picture::pressed, down);
        OnEvent(picture, &Picture::released, up);
        OnEvent(picture, &Picture::clicked, click);
    }
}

FontStyle LinkFont() {
    FontStyle f = Tahoma(14);
    f.underline = true;
    return f;
}

void LinkDialog::makeLink(FormBuilder &b, QPoint at, const QString &text, Picture *picture) {
    lnkWeb = b.label(QStringLiteral("lnkWeb"), at, text, LinkFont(), LinkRest);
    BindLink(lnkWeb, picture, [this] { lnkWebClick(); });
}

void LinkDialog::makeClose(FormBuilder &b, QRect r) {
    btnChiudi = b.button(QStringLiteral("btnChiudi"), r, QStringLiteral("Chiudi"));
    OnClick(btnChiudi, [this] { btnChiudiClick(); });
}

} // namespace orb
