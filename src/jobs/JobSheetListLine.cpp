#include "jobs/JobSheetListLine.h"

#include "common/Text.h"
#include "jobs/JobSheetRecord.h"

namespace orb {

QString JobSheetListLine(const RecordView &r) {
    using namespace JobSheetField;
    return QStringLiteral("Scheda n. ") + PadCut(r.text(NumScheda) + QStringLiteral(" del ") + r.text(Data), 22) +
           QStringLiteral("  Cliente: ") + PadCut(r.text(Cliente), 26) + QStringLiteral("  Tel. ") +
           PadCut(r.text(Recapito), 12) + QStringLiteral("  P.I. ") + PadCut(r.text(IvaCliente), 11) +
           QStringLiteral("  ") + PadCut(r.text(Intervento), 40) + QStringLiteral("  Stato: ") + r.text(Stato);
}

} // namespace orb
