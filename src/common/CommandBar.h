#pragma once
// The command pictures of the editors and the bar that holds them left to right: each command
// a picture with its caption under it, and the record strip (first and previous arrow,
// lblPosizione, next and last arrow) on a white tile among them. The card editors with their
// commands over the fields (CardWindow, CommandPlace::Bar) and the document editors build
// their bars with it.

#include "common/Form.h"

#include <QList>
#include <QString>
#include <functional>

class QLabel;

namespace orb {

// A command picture: its name ("cmdSalva"), icon, caption, the hint written into panInfo under
// the pointer, and its click.
struct CardCommand {
    QString name;
    IconKind icon;
    QString caption;
    QString hint;
    std::function<void()> handler;
    bool navigation = false; // stands for the record strip (CardWindow::navigation())
};

// An arrow of the record strip.
struct NavCommand {
    QString name; // "cmdPrimo"
    NavArrow arrow;
    QString hint;
    std::function<void()> handler;
};

class CommandBar {
public:
    static constexpr int kHeight = 58;        // the bar
    static constexpr int kCommandWidth = 64;  // a command with its caption
    static constexpr int kRecordWidth = 4 * 32 + 74 + 8 + 12; // the record tile and a margin each side

    // Builds into `bar` from its left edge; the hints go to `hints`.
    CommandBar(QWidget *bar, HoverHints *hints, QColor captionColour);
    int x() const { return m_x; }
    void setX(int x) { m_x = x; }

    // The picture and its caption "lbl" + name less "cmd" under it, in a slot `width` wide;
    // both run the command and show its hint. Moves x past it.
    Picture *add(const CardCommand &command, int width = kCommandWidth);
    // The record strip on its white tile shpRecord, the arrows in the order given, lblPosizione
    // between the second and the third. Moves x past it. Returns lblPosizione.
    QLabel *addRecord(const QList<NavCommand> &arrows);
    // The whole bar: the commands left to right over the bar's width with equal gaps, the
    // record strip (`arrows`) where an entry with `navigation` stands. While the commands fit
    // at kCommandWidth each takes that; a crowded bar narrows each to what its caption needs.
    // Returns lblPosizione, nullptr without a navigation entry.
    QLabel *spread(const QList<CardCommand> &commands, const QList<NavCommand> &arrows);
    // The slot a command's caption needs at least.
    static int captionWidth(const QString &caption);

private:
    QWidget *m_bar;
    HoverHints *m_hints;
    QColor m_caption;
    int m_x = 0;
};

} // namespace orb
