#include "shell/AllegaCartella.h"
namespace orb {
// Temporary: the dialog comes with the shared dialogs.
void OpenAttachmentDialog(QWidget *, const QString &) {}
} // namespace orb
