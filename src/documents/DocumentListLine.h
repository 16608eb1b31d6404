#pragma once
// The one-line text of a document in every list of documents: the kind's prefix, number and
// date, customer, VAT number, references and total in fixed columns. It is also the key by
// which a chosen line finds its record again.

#include "common/RecordText.h"

#include <QString>

namespace orb {

inline const QString kQuoteLinePrefix = QStringLiteral("Prev. n. ");
inline const QString kInvoiceLinePrefix = QStringLiteral("Fatt. n. ");
inline const QString kReceiptLinePrefix = QStringLiteral("Ric. n. ");

// prefix + PadCut(number " del " date, 25) + "  Cliente: " + PadCut(customer, 35) + "  P.I. "
// + PadCut(VAT number, 11) + "  Rif. " + PadCut(references, 40) + "  TOTALE: " + total.
// The lists take it made once per kind (DocumentLineText in DocumentListKinds.h).
RecordText MakeDocumentLineText(const QString &prefix);
QString DocumentListLine(const RecordView &record, const QString &prefix); // its text

} // namespace orb
