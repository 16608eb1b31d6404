/*
 * Builds the fixed-column line of a document as a RecordText recipe over its fields, and renders
 * that recipe for one record.
 */
#include "documents/DocumentListLine.h"

#include "documents/DocumentRecord.h"

namespace orb {

RecordText MakeDocumentLineText(const QString &prefix) {
    using namespace DocumentField;
    return RecordText()
        .text(prefix)
        .padded(25, RecordText().field(NumFatt).text(QStringLiteral(" del ")).field(Data))
        .text(QStringLiteral("  Cliente: "))
        .padded(35, RecordText().field(Cliente))
        .text(QStringLiteral("  P.I. "))
        .padded(11, RecordText().field(IvaCliente))
        .text(QStringLiteral("  Rif. "))
        .padded(40, RecordText().field(Riferimenti))
        .text(QStringLiteral("  TOTALE: "))
        .field(TotFattura);
}

QString DocumentListLine(const RecordView &record, const QString &prefix) {
    // Builds a new recipe on each call, unlike the per-kind one that ListTexts keeps.
    return MakeDocumentLineText(prefix).text(record);
}

} // namespace orb
