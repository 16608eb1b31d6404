/*
 * Composes the one-line description of a job sheet from one RecordText template, built once and
 * applied to each record.
 */
#include "jobs/JobSheetListLine.h"

#include "jobs/JobSheetRecord.h"

namespace orb {

const RecordText &JobSheetLineText() {
    using namespace JobSheetField;
    // The fixed parts and padded slots add up to 10+22+11+26+7+12+7+11+2+40+9 = 157 characters
    // before the state, which alone is left unpadded. The number and the date share a single
    // 22-wide slot.
    static const RecordText line = RecordText()
                                       .text(QStringLiteral("Scheda n. "))
                                       .padded(22, RecordText().field(NumScheda).text(QStringLiteral(" del ")).field(Data))
                                       .text(QStringLiteral("  Cliente: "))
                                       .padded(26, RecordText().field(Cliente))
                                       .text(QStringLiteral("  Tel. "))
                                       .padded(12, RecordText().field(Recapito))
                                       .text(QStringLiteral("  P.I. "))
                                       .padded(11, RecordText().field(IvaCliente))
                                       .text(QStringLiteral("  "))
                                       .padded(40, RecordText().field(Intervento))
                                       .text(QStringLiteral("  Stato: "))
                                       .field(Stato);
    return line;
}

// Applies the shared template to one record; the template is not rebuilt per call.
QString JobSheetListLine(const RecordView &r) { return JobSheetLineText().text(r); }

} // namespace orb
