#include "shell/HelpKit.h"

#include "common/Form.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace orb {
namespace {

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

void BindLink(QLabel *link, Picture *picture, std::function<void()> down, std::function<void()> up,
              std::function<void()> click) {
    link->setCursor(Qt::PointingHandCursor);
    SetLinkColour(link, LinkRest);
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

void SetOuterSize(QWidget *window, QSize outer) {
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize client = (outer - frame).expandedTo(QSize(1, 1));
    const QPoint centre = window->geometry().center();
    window->setFixedSize(client);
    window->move(window->pos() + centre - window->geometry().center());
}

} // namespace orb
