/*
 * Blanks the card on screen without removing it from the archive. It reads the position label and
 * asks for confirmation. It then overwrites that record with a record built once from the
 * configured values, and loads the same record back into the window. The window is updated only
 * after the file has been written and closed.
 */
#include "common/BlankCard.h"

#include "common/Controls.h"
#include "common/Text.h"
#include "platform/Services.h"

namespace orb {

Record BlankRecord(const BlankCardConfig &config) {
    Record r(*config.layout);
    for (auto it = config.values.constBegin(); it != config.values.constEnd(); ++it)
        r.setText(it.key(), it.value());
    return r;
}

void BlankCard(const BlankCardConfig &c) {
    const QString position = Trim(ControlText(c.window, c.positionLabel));
    if (position.isEmpty()) {
        services().message(MsgKind::Warning, c.notStored, c.window);
        return;
    }
    if (!services().question(msg::DeleteQuestion, c.window))
        return;
    bool ok = false;
    const int number = position.toInt(&ok);
    // All three tests must pass. A rejected number ends the command silently, after the question
    // has already been answered.
    if (!ok || number < 1 || !IsAllDigits(position))
        return;
    const Record blank = BlankRecord(c);
    try {
        ArchiveFile file(programFile(c.archive), c.layout->size());
        // A position past the end is a failure, never an append: a delete adds no card.
        if (number > file.count())
            return;
        // Record numbers start at 1 on screen and at 0 in the file, so card 3 overwrites index 2.
        file.rewrite(number - 1, blank.bytes());
        file.close();
    } catch (const ArchiveAccessError &) {
        return;
    }
    SetControlText(c.window, c.positionLabel, QString::number(number));
    if (c.load)
        c.load(blank);
    if (c.resetExtra)
        c.resetExtra();
    services().message(MsgKind::Information, c.done, c.window);
    FocusControl(c.window, c.focus);
}

} // namespace orb
