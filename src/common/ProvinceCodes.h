#pragma once
// The drop-down items of every province field (customers, job sheets, documents, contracts):
// the 112 Italian province codes in one list and one order. The field takes any other text too.

#include <QStringList>

namespace orb {

const QStringList &ProvinceCodes();

} // namespace orb
