#include "documents/DocumentListLine.h"

#include "common/Text.h"
#include "documents/DocumentRecord.h"

namespace orb {

QString DocumentListLine(const RecordView &record, const QString &prefix) {
    using namespace DocumentField;
    // RecordView::text is already trimmed.
    return prefix + PadCut(record.text(NumFatt) + QStringLiteral(" del ") + record.text(Data), 25) +
           QStringLiteral("  Cliente: ") + PadCut(record.text(Cliente), 35) + QStringLiteral("  P.I. ") +
           PadCut(record.text(IvaCliente), 11) + QStringLiteral("  Rif. ") + PadCut(record.text(Riferimenti), 40) +
           QStringLiteral("  TOTALE: ") + record.text(TotFattura);
}

} // namespace orb
