/*
 * Builds contract cards as raw record bytes, writes them back to back as the whole contract
 * archive file, and turns a card into its list line.
 */
#pragma once
// Contract cards for the list and export tests.

#include "TestSupport.h"
#include "common/Archive.h"
#include "contracts/ContractRecord.h"

#include <initializer_list>
#include <utility>

namespace orbtest {

using ContractFields = std::initializer_list<std::pair<const char *, QString>>;

inline QByteArray ContractCard(ContractFields fields) {
    orb::Record r(orb::ContractLayout());
    for (const auto &[name, value] : fields)
        r.setText(QLatin1String(name), value);
    return r.bytes();
}

inline void WriteContracts(const QList<QByteArray> &cards) {
    QByteArray all;
    for (const QByteArray &c : cards)
        all += c;
    // Cards are concatenated with no separator, so the archive holds the records in the order
    // given.
    writeFile(orb::programFile(QLatin1String(orb::kContractFile)), all);
}

inline QString ContractLine(const QByteArray &card, bool withHours = true) {
    return orb::ContractListLine(orb::RecordView(orb::Record(orb::ContractLayout(), card)), withHours);
}

} // namespace orbtest
