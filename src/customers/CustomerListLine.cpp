/*
 * Builds the customer list line template once and renders it for a given record.
 */
#include "customers/CustomerListLine.h"

#include "customers/CustomerRecord.h"

namespace orb {

const RecordText &CustomerLineText() {
    using namespace CustomerField;
    // The padded widths and separators place the article code at a fixed column: 25 + 2 + 35 + 2 +
    // 20 = 84 characters, plus the 12 of "  Cod. art. ", give 96. The code therefore begins at
    // character 97.
    static const RecordText line = RecordText()
                                       .padded(25, RecordText().field(CodCliente))
                                       .text(QStringLiteral("  "))
                                       .padded(35, RecordText().field(Cliente))
                                       .text(QStringLiteral("  "))
                                       .padded(20, RecordText().field(Recapito))
                                       .text(QStringLiteral("  Cod. art. "))
                                       .field(Codice);
    return line;
}

QString CustomerListLine(const RecordView &r) { return CustomerLineText().text(r); }

} // namespace orb
