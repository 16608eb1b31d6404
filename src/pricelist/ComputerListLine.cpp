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

const RecordText &ComputerLineText() {
    using namespace ComputerField;
    static const RecordText line = RecordText()
                                       .padded(30, RecordText().field(Marca).text(QStringLiteral(" ")).field(Modello))
                                       .text(QStringLiteral("  Cod. "))
                                       .padded(30, RecordText().field(Codice))
                                       .text(QStringLiteral("  CPU: "))
                                       .padded(22, RecordText().field(Processore))
                                       .text(QStringLiteral("  RAM: "))
                                       .padded(22, RecordText().field(RAM))
                                       .text(QStringLiteral("  HD: "))
                                       .padded(21, RecordText().field(Disco))
                                       .text(QStringLiteral("  Prezzo: \u20AC "))
                                       .field(Prezzo);
    return line;
}

} // namespace orb
