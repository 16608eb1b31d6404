#pragma once
// The one-page printout of the card on screen: a title, one row per field (a label and the
// value shown) and the date and time of printing. The price list, the customer registry and
// the warehouse print their cards with it.

#include "common/FieldTable.h"

#include <QList>
#include <QString>

class QWidget;

namespace orb {

class Canvas;

// Asks whether to print, asks the copies (CopiesPrompt) and prints one job per copy.
// Cancelling any of the three prints nothing. Print failures are not caught here.
void CardPrintout(QWidget *window, const QString &title, const QList<CardRow> &rows);

// One copy of the card on `canvas`, ended with endDocument(). At 1200 dpi the title font's
// rounded heights of "X" and "Y" give the left margin m (values at 15 m) and the line step
// 2 l; the title is at l, row k at (2k + 1) l and the footer below the last row.
void PaintCard(Canvas &canvas, const QString &title, const QList<CardRow> &rows);

// Rounds to the nearest integer, a half to the even one.
int RoundHalfEven(double x);

} // namespace orb
