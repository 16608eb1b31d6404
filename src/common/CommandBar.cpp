/*
 * Places command pictures and the record strip left to right in a bar widget, with a running x
 * that each add or addRecord moves past its slot. spread first works out the slot widths for the
 * whole list, then places each entry after an equal gap.
 */
#include "common/CommandBar.h"

#include <QFontMetrics>
#include <QLabel>

namespace orb {
namespace {

// These sizes fill the record tile: it is kRecordWidth less kMargin each side, 222 - 12 = 210
// wide, and four arrows at a 32 pitch from x 4, plus lblPosizione's 70 + 4, end at 206.
constexpr int kIcon = 34, kArrow = 28, kArrowPitch = 32, kPosition = 70, kMargin = 6;
const FontStyle kCaptionFont = Tahoma(10);

} // namespace

CommandBar::CommandBar(QWidget *bar, HoverHints *hints, QColor captionColour)
    : m_bar(bar), m_hints(hints), m_caption(captionColour) {}

Picture *CommandBar::add(const CardCommand &cmd, int width) {
    FormBuilder b(m_bar);
    // Centres the icon in its slot, so a 64-wide slot puts it 15 pixels in.
    Picture *p = b.picture(cmd.name, {m_x + (width - kIcon) / 2, 4, kIcon, kIcon}, IconArt(cmd.icon));
    QLabel *l = b.label(QStringLiteral("lbl") + cmd.name.mid(3), QRect(m_x + 1, 38, width - 2, 16), cmd.caption,
                        kCaptionFont, m_caption, Qt::AlignCenter);
    OnClick(p, cmd.handler);
    OnClick(l, cmd.handler);
    m_hints->hint(p, cmd.hint);
    m_hints->hint(l, cmd.hint);
    m_x += width;
    return p;
}

int CommandBar::captionWidth(const QString &caption) {
    const int text = QFontMetrics(ScreenFont(kCaptionFont)).horizontalAdvance(caption);
    // Never under the icon plus 8 (42), so a short caption still keeps the icon's slot.
    return qMax(kIcon + 8, text + 6);
}

QLabel *CommandBar::spread(const QList<CardCommand> &commands, const QList<NavCommand> &arrows) {
    QList<int> widths;
    int used = 0;
    for (const CardCommand &cmd : commands) {
        widths.append(cmd.navigation ? kRecordWidth : kCommandWidth);
        used += widths.last();
    }
    // Only commands shrink; the record strip keeps kRecordWidth, so a bar can still overflow, and
    // the gap below is then 0.
    if (used > m_bar->width()) {
        used = 0;
        for (int i = 0; i < commands.size(); ++i) {
            if (!commands[i].navigation)
                widths[i] = captionWidth(commands[i].caption);
            used += widths[i];
        }
    }
    // One gap goes before each entry, and one more is left at the right end. For example, a
    // 995-wide bar with eight commands and the strip uses 8 x 64 + 222 = 734, so gap = 261 / 10 =
    // 26.
    const int gap = qMax(0, (m_bar->width() - used) / int(commands.size() + 1));
    QLabel *position = nullptr;
    for (int i = 0; i < commands.size(); ++i) {
        m_x += gap;
        if (commands[i].navigation)
            position = addRecord(arrows);
        else
            add(commands[i], widths[i]);
    }
    return position;
}

QLabel *CommandBar::addRecord(const QList<NavCommand> &arrows) {
    const QColor border(0xB4, 0xC2, 0xD6);
    Shape *tile = FormBuilder(m_bar).shape(QStringLiteral("shpRecord"),
                                           {m_x + kMargin, 8, kRecordWidth - 2 * kMargin, 42}, Qt::white, border);
    m_hints->background(tile);
    FormBuilder r(tile);
    QLabel *position = nullptr;
    int x = 4;
    for (int i = 0; i < arrows.size(); ++i) {
        // lblPosizione goes in before the third arrow, so with fewer than three arrows none is
        // made and nullptr comes back.
        if (i == 2) {
            position = r.label(QStringLiteral("lblPosizione"), QRect(x, 8, kPosition, 26), QString(),
                               Verdana(12, true), m_caption, Qt::AlignCenter);
            m_hints->background(position);
            x += kPosition + 4;
        }
        const NavCommand &a = arrows[i];
        Picture *p = r.picture(a.name, {x, 7, kArrow, kArrow}, {});
        p->setStates([arrow = a.arrow](ArtState s) { return NavArrowArt(arrow, s); });
        OnClick(p, a.handler);
        m_hints->hint(p, a.hint);
        x += kArrowPitch;
    }
    // The slot is kRecordWidth, whatever the number of arrows.
    m_x += kRecordWidth;
    return position;
}

} // namespace orb
