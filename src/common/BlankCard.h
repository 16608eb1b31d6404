#pragma once
// The delete command of the customer, warehouse and contract editors. Cards are never removed:
// the card on screen is overwritten in place by the archive's blank card, which keeps its
// number and can be filled in and saved again later.

#include "common/Archive.h"

#include <QHash>
#include <QString>
#include <functional>

class QWidget;

namespace orb::msg {
inline const QString DeleteQuestion = QStringLiteral(
    "Attenzione: i dati cancellati non potranno essere recuperati.\r\n\r\nSi vuole proprio eliminare la scheda "
    "corrente?");
} // namespace orb::msg

namespace orb {

struct BlankCardConfig {
    QWidget *window = nullptr;
    QString archive;                 // file name in the program folder ("Clienti.pro")
    const RecordLayout *layout = nullptr;
    QHash<QString, QString> values;  // record field -> text; every other field is empty
    QString notStored;               // warning when the card is not in the archive yet
    QString done;                    // information when the card has been blanked
    // Puts the blank record into the window (the editor's own loader).
    std::function<void(const Record &)> load;
    // Window controls that are not record fields (attachment labels, check boxes, ...).
    std::function<void()> resetExtra;
    QString focus;                   // the editor's first field
    QString positionLabel = QStringLiteral("lblPosizione");
};

// The archive's blank card as a record.
Record BlankRecord(const BlankCardConfig &config);

// Warning for a card not stored; otherwise the question, then the blank card over record n
// of the archive, shown in the window, the information box and the focus. An archive that
// cannot be opened or written is not reported: the window keeps what it showed.
void BlankCard(const BlankCardConfig &config);

} // namespace orb
