#pragma once
// The record of the service contracts "Contratti_Assistenza.pro": 32 text fields, 3953
// bytes, and the widget-free rules around it: the blank card, the hour bank, the list line
// and the expiry test.

#include "common/FieldTable.h"
#include "common/RecordText.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <optional>

namespace orb {

inline constexpr const char *kContractFile = "Contratti_Assistenza.pro";
inline constexpr int kContractRecordSize = 3953;

// The fields of a contract card, with their places in the editor.
const FieldTable &ContractTable();
inline const RecordLayout &ContractLayout() { return ContractTable().layout(); }

// Field indices of ContractLayout(), in record order.
namespace ContractField {
enum : int {
    Data, Luogo, Scadenza, Ditta, Cliente, CodFisc, PartitaIva, Citta, Prov, Cap, Via, Recapito, Email,
    Hardware, Software, Sistemi, Antivirus, Ore, Lavorate, Rimanenti, Corrispettivo, Pagamento, Foro, Note,
    Titolare, Cessato, File01, File02, File03, Desc01, Desc02, Desc03,
    Count
};
} // namespace ContractField

// What a deleted card holds: field -> text; every other field is empty.
const QHash<QString, QString> &ContractBlankValues();

// The hour bank: remaining = bought - worked, as whole numbers with the decimal comma.
struct ContractHours {
    QString ore, lavorate, rimanenti;
    // Which of the two inputs could not be read (ContractField::Ore or Lavorate); nullopt
    // when both are numbers.
    std::optional<int> unreadable;
};
// Blank inputs count as "0". When one input is no number, `unreadable` names it and the
// three texts come back as given (blanks already "0").
ContractHours ComputeContractHours(const QString &ore, const QString &lavorate, const QString &rimanenti);

// The save's warning for a number that its field cannot keep without changing it
// (FitNumberText), naming the field.
QString ContractNumberTooLong(const FieldDecl &field);

// The list line of a contract: customer, telephone, signing and expiry dates, remaining
// hours, notes. The short form (expired contracts) leaves the hours out.
const RecordText &ContractLineText(bool withHours = true);
QString ContractListLine(const RecordView &record, bool withHours = true); // its text
inline constexpr int kContractLineFixed = 125;
inline constexpr int kContractShortLineFixed = 104;

// The expired-contracts test against `today`: listed when not ceased ("No") and the expiry
// date is today or earlier. A card still running whose expiry is no date gives BadDate.
enum class Expiry { Listed, NotListed, BadDate };
Expiry ContractExpiry(const RecordView &record, const QDate &today);

} // namespace orb
