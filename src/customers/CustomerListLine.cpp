#include "customers/CustomerListLine.h"

#include "common/Text.h"
#include "customers/CustomerRecord.h"

namespace orb {

QString CustomerListLine(const RecordView &r) {
    using namespace CustomerField;
    QString line;
    line.reserve(128);
    line += PadCut(r.text(CodCliente), 25);
    line += QLatin1String("  ");
    line += PadCut(r.text(Cliente), 35);
    line += QLatin1String("  ");
    line += PadCut(r.text(Recapito), 20);
    line += QLatin1String("  Cod. art. ");
    line += r.text(Codice);
    return line;
}

} // namespace orb
