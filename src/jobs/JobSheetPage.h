#pragma once
// The printed job sheet: one portrait page drawn from the job-sheet editor's controls as they
// stand on screen, in page units (PageUnit).

#include "common/PageTable.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QStringList>

namespace orb {

class Canvas;
class PageTexts;

// The boxes after the logo, in drawing order: page frame, number box, payment box, rule,
// the three section bands with their rows, the hours row, the print-date box, the
// conditions box and the two signature lines.
QList<PageBox> JobSheetBoxes();

// The texts in drawing order, from the editor's controls (each trimmed); the customer's tax
// code and VAT number lines only when they are not blank; the footer carries `printedAt`.
QList<PageText> JobSheetTexts(const PageTexts &editor, const QDateTime &printedAt);

// The service conditions and the privacy note, one printed line each.
QStringList JobSheetConditions();
QStringList JobSheetPrivacy();

// One copy: the logo, the boxes, the texts. Does not end the job.
void PaintJobSheetPage(Canvas &canvas, const PageTexts &editor, const QImage &logo, const QDateTime &printedAt);

} // namespace orb
