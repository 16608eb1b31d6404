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
#include <optional>

class QWidget;

namespace orb {


struct CardBoxes {     // kind of box for the access failure, per command
    MsgKind save = MsgKind::Error, first = MsgKind::Error, last = MsgKind::Error,
            next = MsgKind::Error, previous = MsgKind::Error, duplicate = MsgKind::Error;
};

// A new card's number as "Nuovo" proposed it from the archive's record count. Nothing reserves
// it: two workstations that press "Nuovo" before either saves propose the same one, so the save
// settles it under the lock that appends the card (CardEngine::proposeNumber).
struct NumberProposal {
    QString control;   // the field that holds the number ("txtNumFatt")
    int count = 0;     // records stored when it was proposed
    QString number;    // as proposed
    // The number the rule that proposed it gives for `count` records stored; nullopt keeps the
    // card's. Runs under the archive's lock: it must not use the archive or show anything.
    std::function<std::optional<QString>(int count)> numberFor;
    QString notice;    // added to the save message when the card got another number (%1)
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
    // Remembers a new card's proposed number. When the card is appended, the archive has grown
    // since and the field still holds the number as proposed, the card is stored with the number
    // the present count gives: the field shows it and the save message goes on with the
    // proposal's notice. A number typed by hand is stored as typed. The proposal ends
    // with the card's append or forgetProposal (the new-card reset).
    void proposeNumber(NumberProposal proposal) { m_proposal = std::move(proposal); }
    void forgetProposal() { m_proposal.reset(); }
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
    // Under the append lock, with `count` records stored: the proposal's new number, written
    // into the record, or nullopt when the card keeps its own.
    std::optional<QString> renumber(int count, Record &record) const;
    CardConfig m_config;
    std::optional<NumberProposal> m_proposal;
};

} // namespace orb
