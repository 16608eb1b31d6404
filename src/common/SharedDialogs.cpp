/*
 * Keeps one process-wide set of dialog hooks and forwards each open request to its hook, doing
 * nothing while that hook is empty.
 */
#include "common/SharedDialogs.h"

namespace orb {

SharedDialogs &sharedDialogs() {
    static SharedDialogs dialogs;
    return dialogs;
}

void OpenHelp(QWidget *owner, const HelpTopic &topic) {
    if (sharedDialogs().help)
        sharedDialogs().help(owner, topic);
}

void OpenAttachments(QWidget *caller, const QString &tag) {
    if (sharedDialogs().attachments)
        sharedDialogs().attachments(caller, tag);
}

} // namespace orb
