#pragma once
// The record commands of every archive editor: save, first/previous/next/last, duplicate.
// A window declares its archive, layout, loader, required fields and message kinds; the
// engine does the rest and keeps lblPosizione.

#include "common/Archive.h"
#include "common/FieldTable.h"
#include "platform/Services.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace orb {


struct CardBoxes {     // kind of box for the access failure, per command
    MsgKind save = MsgKind::Error, first = MsgKind::Error, last = MsgKind::Error,
            next = MsgKind::Error, previous = MsgKind::Error, duplicate = MsgKind::Error;
};

struct CardConfig {
    QWidget *window = nullptr;
    // Full path of the archive (program folder + name, or a year archive's lblFile).
    std::function<QString()> path;
    const RecordLayout *layout = nullptr;
    // Fills the record from the controls; default FillRecordFromControls(window).
    std::function<void(Record &)> fill;
    // Loads a record into the controls; default LoadRecordIntoControls(window).
    std::function<void(const Record &)> load;
    // Runs before the required-field test; returning false ends the save (it has warned).
    std::function<bool()> prepare;
    QList<RequiredField> required;
    CardBoxes boxes;
    // Duplicate: controls emptied, extra resets, and the control that takes the focus.
    QStringList duplicateClears;
    std::function<void()> duplicateExtra;
    QString duplicateFocus;
    QString positionLabel = QStringLiteral("lblPosizione");
};

class CardEngine {
public:
    explicit CardEngine(CardConfig config);
    const CardConfig &config() const { return m_config; }

    void save();
    void first();
    void previous();
    void next();
    void last();
    void duplicate();

    // lblPosizione as a record number; 0 when empty, -1 when it holds anything but digits.
    int position() const;
    // The trimmed text of lblPosizione, and setting it.
    QString positionText() const;
    void setPositionText(const QString &text);

    // For the commands of one editor (a delete command): opens the archive, runs `work` on
    // it and closes it. On a failure shows the access box of that kind and returns false; the
    // archive is closed before any box is shown.
    bool access(MsgKind failureBox, const std::function<void(ArchiveFile &)> &work);
    // Loads a record that has been read and sets the position label to its number.
    void showRecord(const QByteArray &bytes, int number);

private:
    // Reads record `number` (1-based) of an open archive.
    QByteArray readRecord(ArchiveFile &file, int number);
    void inform(MsgKind kind, const QString &text);
    CardConfig m_config;
};

} // namespace orb
