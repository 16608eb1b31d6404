/*
 * Runs an archive editor's record commands against one archive file. Each command opens the file
 * through access, does its reads or writes in a callback, and only afterwards updates the window
 * or shows a box. The position label holds the 1-based number of the card shown, or is empty for a
 * card not yet stored. Save, next, previous and duplicate read the label, and every command that
 * shows a record sets it. Loading and filling use the configured callbacks when present, else the
 * generic control loaders. A pending number proposal is checked only while a new card is appended,
 * and the append ends it.
 */
#include "common/CardEngine.h"

#include "common/Controls.h"
#include "common/Messages.h"
#include "common/Text.h"

#include <QCheckBox>
#include <QWidget>

#include <stdexcept>

namespace orb {

CardEngine::CardEngine(CardConfig config) : m_config(std::move(config)) {
    // Every command dereferences these three, so a missing one is refused when the engine is built
    // rather than on the first click.
    if (!m_config.window || !m_config.layout || !m_config.path)
        throw std::invalid_argument("card engine without window, layout or archive path");
}

QString CardEngine::positionText() const { return TrimmedText(m_config.window, m_config.positionLabel); }

void CardEngine::setPositionText(const QString &text) {
    SetControlText(m_config.window, m_config.positionLabel, text);
}

int CardEngine::position() const {
    const QString t = positionText();
    if (t.isEmpty())
        return 0;
    // At most nine digits keeps the value inside an int: "1234567890" has ten digits and gives -1.
    if (!IsAllDigits(t) || t.size() > 9)
        return -1;
    return t.toInt();
}

void CardEngine::inform(MsgKind kind, const QString &text) { services().message(kind, text, m_config.window); }

bool CardEngine::access(MsgKind failureBox, const std::function<void(ArchiveFile &)> &work) {
    // The file object lives only inside the try block, so when anything throws it is destroyed
    // before the failure box below is shown.
    try {
        ArchiveFile file(m_config.path(), m_config.layout->size());
        work(file);
        file.close();
        return true;
    } catch (const std::exception &) {
        // The file was closed by its destructor when the exception left the block.
    }
    inform(failureBox, msg::AccessFailure);
    return false;
}

QByteArray CardEngine::readRecord(ArchiveFile &file, int number) {
    // Callers count from 1 and the archive file counts from 0.
    return file.record(number - 1);
}

void CardEngine::showRecord(const QByteArray &bytes, int number) {
    const Record record(*m_config.layout, bytes);
    if (m_config.load)
        m_config.load(record);
    else
        LoadRecordIntoControls(record, m_config.window);
    setPositionText(QString::number(number));
}

void CardEngine::save() {
    // The prepare hook runs before the required-field check and before any file access, so its own
    // warning ends the save with nothing written.
    if (m_config.prepare && !m_config.prepare())
        return;
    for (const RequiredField &r : m_config.required) {
        // Fields are checked in list order, and only the first empty one is reported and focused.
        if (TrimmedText(m_config.window, r.control).isEmpty()) {
            inform(MsgKind::Warning, r.message);
            FocusControl(m_config.window, r.control);
            return;
        }
    }

    // One fill for both branches, so the bytes never depend on whether the card is new.
    Record record(*m_config.layout);
    if (m_config.fill)
        m_config.fill(record);
    else
        FillRecordFromControls(record, m_config.window);

    // A non-empty label means a stored card, rewritten in place at its number. An empty label
    // means a new card, appended.
    const bool shown = !positionText().isEmpty();
    const int n = position();
    int written = 0;
    std::optional<QString> renumbered;
    if (!access(m_config.boxes.save, [&](ArchiveFile &f) {
            if (shown) {
                f.rewrite(n - 1, record.bytes()); // a bad number fails here
                written = n;
            } else {
                // The append callback receives the record count while the append holds the lock,
                // so renumber sees the count the new card joins. The bytes it returns are written
                // after renumber may have changed the number field.
                written = f.append([&](int count) {
                    renumbered = renumber(count, record);
                    return record.bytes();
                });
            }
        }))
        return;
    setPositionText(QString::number(written));
    // m_proposal is still set at this point; it is reset only below, and only for an appended
    // card.
    if (renumbered)
        SetControlText(m_config.window, m_proposal->control, *renumbered);
    // The new number goes in the save's own box: a second box is easily dismissed unread.
    QString told = shown ? msg::ChangesSaved : msg::CardInserted;
    if (renumbered)
        told += msg::ParagraphBreak + m_proposal->notice.arg(*renumbered);
    inform(MsgKind::Information, told);
    // A rewrite keeps the proposal and only an append ends it, so editing an older card leaves a
    // pending proposal in place.
    if (!shown)
        m_proposal.reset();
}

std::optional<QString> CardEngine::renumber(int count, Record &record) const {
    // Example: proposed with count 10 and saved with count 10 gives no change; saved with count
    // 12, numberFor(12) decides the new number.
    if (!m_proposal || count <= m_proposal->count)
        return std::nullopt;
    const RecordLayout &layout = *m_config.layout;
    // Searches for the layout field bound to the proposal's control; when no field matches, the
    // record is left as it is.
    for (int i = 0; i < layout.fieldCount(); ++i) {
        if (layout.field(i).control != m_proposal->control)
            continue;
        if (record.text(i) != m_proposal->number)
            return std::nullopt; // typed by hand
        std::optional<QString> number = m_proposal->numberFor(count);
        if (number)
            record.setText(i, *number);
        // A nullopt from numberFor leaves the record untouched and reports no renumbering.
        return number;
    }
    return std::nullopt;
}

void CardEngine::first() {
    int count = 0;
    QByteArray bytes;
    if (!access(m_config.boxes.first, [&](ArchiveFile &f) {
            count = f.count();
            if (count > 0)
                bytes = readRecord(f, 1);
        }))
        return;
    // The empty-archive message is shown only after the file has been closed, and the screen is
    // left as it was.
    if (count == 0) {
        inform(MsgKind::Information, msg::EmptyArchive);
        return;
    }
    showRecord(bytes, 1);
}

void CardEngine::last() {
    int count = 0;
    QByteArray bytes;
    if (!access(m_config.boxes.last, [&](ArchiveFile &f) {
            count = f.count();
            if (count > 0)
                bytes = readRecord(f, count);
        }))
        return;
    if (count == 0) {
        inform(MsgKind::Information, msg::EmptyArchive);
        return;
    }
    showRecord(bytes, count);
}

void CardEngine::next() {
    const int p = position();
    int count = 0;
    QByteArray bytes;
    if (!access(m_config.boxes.next, [&](ArchiveFile &f) {
            count = f.count();
            // An empty label gives p = 0, so Next on a new card shows card 1. With p = 4 of 4
            // records, nothing is read.
            if (count > 0 && p < count)
                bytes = readRecord(f, p + 1);
        }))
        return;
    if (count == 0) {
        // With no records no shown number can be valid, so the label is cleared before the
        // message.
        setPositionText(QString());
        inform(MsgKind::Information, msg::EmptyArchive);
        return;
    }
    if (p < count)
        showRecord(bytes, p + 1);
    // At or past the last card: nothing, without a message.
}

void CardEngine::previous() {
    const QString label = positionText();
    const bool atFirst = label == QLatin1String("1");
    // Example: label "5" targets card 4, and an empty label targets card 1. With label "1" the
    // file is only opened and closed, so a box appears only when opening fails.
    const int target = label.isEmpty() ? 1 : position() - 1;
    int count = 0;
    QByteArray bytes;
    if (!access(m_config.boxes.previous, [&](ArchiveFile &f) {
            if (atFirst)
                return; // opened and closed, nothing else
            count = f.count();
            if (count > 0)
                bytes = readRecord(f, target); // a number past the end fails here
        }))
        return;
    if (atFirst)
        return;
    if (count == 0) {
        inform(MsgKind::Information, msg::EmptyArchive);
        return;
    }
    showRecord(bytes, target);
}

void CardEngine::duplicate() {
    QWidget *w = m_config.window;
    if (positionText().isEmpty()) {
        inform(MsgKind::Warning, msg::DuplicateNeedsSaved);
        return;
    }
    // From here on the screen is a new card, even if the access test below fails.
    setPositionText(QString());
    for (const QString &name : m_config.duplicateClears) {
        // Check boxes are unticked, and any other named control has its text emptied.
        if (auto *box = control<QCheckBox>(w, name))
            box->setChecked(false);
        else
            SetControlText(w, name, QString());
    }
    if (m_config.duplicateExtra)
        m_config.duplicateExtra();
    // The empty callback only tests that the archive opens. On failure the cleared screen stays,
    // but no focus change or ready message follows.
    if (!access(m_config.boxes.duplicate, [](ArchiveFile &) {}))
        return;
    if (!m_config.duplicateFocus.isEmpty())
        FocusControl(w, m_config.duplicateFocus);
    inform(MsgKind::Information, msg::DuplicateReady);
}

} // namespace orb
