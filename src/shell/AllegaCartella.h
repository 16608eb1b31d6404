#pragma once
#include <QString>
class QWidget;
namespace orb {
// The attachment command of a card editor: opens the attachment dialog over `caller` with
// `tag`, its six fields copied from the caller's lblFile01..03 / lblDesc01..03 (trimmed).
void OpenAttachmentDialog(QWidget *caller, const QString &tag);
} // namespace orb
