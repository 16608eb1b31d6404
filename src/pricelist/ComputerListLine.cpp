#include "pricelist/ComputerListLine.h"

#include "common/Text.h"
#include "pricelist/ComputerRecord.h"

namespace orb {

QString ComputerListLine(const RecordView &r) {
    using namespace ComputerField;
    QString line;
    line.reserve(200);
    line += PadCut(r.text(Marca) + QLatin1Char(' ') + r.text(Modello), 30);
    line += QLatin1String("  Cod. ");
    line += PadCut(r.text(Codice), 30);
    line += QLatin1String("  CPU: ");
    line += PadCut(r.text(Processore), 22);
    line += QLatin1String("  RAM: ");
    line += PadCut(r.text(RAM), 22);
    line += QLatin1String("  HD: ");
    line += PadCut(r.text(Disco), 21);
    line += QStringLiteral("  Prezzo: \u20AC ");
    line += r.text(Prezzo);
    return line;
}

} // namespace orb
