#pragma once
// The shell's dialogs that every window opens (help, attachments), reached through hooks the
// shell installs, so that nothing here includes the shell.

#include "common/HelpTopics.h"

#include <QString>
#include <functional>

class QWidget;

namespace orb {

struct SharedDialogs {
    // The help window over `owner` with a topic (shell/Guida.cpp).
    std::function<void(QWidget *owner, const HelpTopic &topic)> help;
    // The attachment dialog over a card editor, tagged (shell/AllegaCartella.cpp).
    std::function<void(QWidget *caller, const QString &tag)> attachments;
};
SharedDialogs &sharedDialogs();

// Open them; nothing happens while the shell has installed none.
void OpenHelp(QWidget *owner, const HelpTopic &topic);
void OpenAttachments(QWidget *caller, const QString &tag);

} // namespace orb
