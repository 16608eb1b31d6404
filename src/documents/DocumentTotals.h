#pragma once
// Row amounts and the five document totals, over the editor's texts. The editor reads its
// controls into DocumentTotalsTexts, calls ComputeDocumentTotals and writes the texts back.

#include "documents/DocumentRecord.h"

#include <QString>
#include <array>

namespace orb {

struct DocumentRowTexts {
    QString quantity;     // txtQuantNN
    QString price;        // txtPrezzoNN
    QString discount;     // txtPercScontoNN
    QString amount;       // txtImportoNN
    bool exempt = false;  // chkEsNN
};

struct DocumentTotalsTexts {
    std::array<DocumentRowTexts, kDocumentRows> rows; // rows[0] is row 01
    QString vatRate;  // txtPercIva
    QString taxable;  // txtTotImponibile
    QString vat;      // txtTotImposta
    QString withVat;  // txtTotIva
    QString exempt;   // txtTotEsente
    QString total;    // txtTotFattura
};

enum class TotalsFailure {
    None,
    NotANumber, // `control` holds a text that does not convert
    TooWide,    // `control` holds a number its record field cannot keep (FitDocumentNumbers)
};

struct DocumentTotalsResult {
    // The texts after the computation. After a NotANumber failure they are what the
    // computation left up to that point (earlier rows computed, the failing row's defaults
    // written) with the five totals "0,00"; after TooWide, everything as computed.
    DocumentTotalsTexts texts;
    TotalsFailure failure = TotalsFailure::None;
    QString control; // the control at fault ("txtPrezzo07", "txtPercIva", "txtImporto03", ...)
    bool ok() const { return failure == TotalsFailure::None; }
};

// The totals command: row by row, a row with a quantity or price gets the default "1" or
// "0,00" for the other and its amount (price x quantity less the discount percent, rounded
// to 4 decimals, at least 2 shown); then the taxable, VAT, VAT-inclusive, exempt and
// document totals from the amount texts and the VAT rate, each rounded to 2 decimals from
// unrounded sums. A blank VAT rate becomes "0".
DocumentTotalsResult ComputeDocumentTotals(const DocumentTotalsTexts &texts);

// Every number of the document (the rows' quantities, prices, discounts and amounts, the VAT
// rate, the totals) as its record field keeps it (FitNumberText), in screen order. Returns the
// control of the first that its field cannot keep without changing its value, the texts then
// unchanged from it on; an empty text when all fit.
QString FitDocumentNumbers(DocumentTotalsTexts &texts);

} // namespace orb
