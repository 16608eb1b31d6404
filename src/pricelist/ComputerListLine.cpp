/*
 * Builds the fixed-column text that stands for one computer record in the price list's lists. It
 * holds one shared RecordText template, assembled once and applied to any record view. The list
 * windows take the template through ComputerLineText, and ComputerListLine renders one record with
 * it.
 */
#include "pricelist/ComputerListLine.h"

#include "common/Text.h"
#include "pricelist/ComputerRecord.h"

namespace orb {

QString ComputerListLine(const RecordView &r) { return ComputerLineText().text(r); }

const RecordText &ComputerLineText() {
    using namespace ComputerField;
    // The template is a function-local static, built on the first call and returned by reference
    // afterwards. Widths and literal separators add up to 30+7+30+7+22+7+22+6+21+12 = 164
    // characters, so the price begins at character 165 as the header states.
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
