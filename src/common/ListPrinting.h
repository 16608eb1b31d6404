#pragma once
// The printout of every list: title, lines, total lines and the footer, one job per copy.

#include "common/LineStore.h"
#include "common/Messages.h"
#include "platform/Canvas.h"
#include "platform/Services.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace orb {

// "Courier New" 11: the lines of every list, on screen and in print.
FontStyle ListLineFont();

// Prints one copy of a list on `canvas` and ends it: title, lines (new pages as needed),
// total lines, and the footer with the date and time of printing.
void PrintListDocument(Canvas &canvas, const QString &title, const LineStore &lines, const QStringList &totals);

struct ListPrintOptions {
    QString question = msg::PrintRiepilogo;
    QString title;
    PageOrientation orientation = PageOrientation::Landscape;
    MsgKind emptyNotice = MsgKind::Plain;
    QStringList totals;
};
// The print command of a list: empty-list notice, question, copies, one job per copy.
void ListPrintout(QWidget *parent, const LineStore &lines, const ListPrintOptions &options);

} // namespace orb
