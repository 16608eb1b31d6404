/*
 * Recomputes a document's row amounts and totals from their texts, working on a copy held in the
 * result. ComputeDocumentTotals runs computeRow over the 30 rows and then computeTotals. The first
 * text that does not convert throws NotANumber with its control's name; that zeroes the five
 * totals and ends the run. On success, FitDocumentNumbers tests a further copy against the record
 * capacities, and the first text that does not fit is reported as TooWide.
 */
#include "documents/DocumentTotals.h"

#include "common/Numbers.h"
#include "common/Text.h"

#include <optional>

namespace orb {

namespace {

const QString kZeroTotal = QStringLiteral("0,00");

// Arithmetic runs in extended precision; working values are doubles, so every result that
// is kept is narrowed on the spot.
using Extended = long double;

// Ends the computation at the control whose text does not convert.
struct NotANumber {
    QString control;
};

// Throwing lets the first bad text anywhere end the whole computation, which is caught in one
// place.
Extended toNumber(const QString &text, const QString &control) {
    const std::optional<Extended> v = TextToNumber(text);
    if (!v)
        throw NotANumber{control};
    return *v;
}

QString rounded(double value, int decimals) {
    return CompleteAmountText(NumberToText(RoundDecimals(value, decimals)));
}

// A sum is shown rounded from its 15-digit text, not from the sum itself.
QString roundedFromText(double sum, const QString &control) {
    // If even this text fails to convert, the control passed in is the one reported.
    const double back = static_cast<double>(toNumber(NumberToText(sum), control));
    return rounded(back, 2);
}

void computeRow(DocumentRowTexts &row, int r) {
    if (Trim(row.quantity).isEmpty() && Trim(row.price).isEmpty())
        return; // an empty row keeps whatever its amount shows
    // A price with no quantity counts as one piece, and a quantity with no price as 0,00. Both
    // defaults are written back into the row.
    if (Trim(row.quantity).isEmpty())
        row.quantity = QStringLiteral("1");
    if (Trim(row.price).isEmpty())
        row.price = QStringLiteral("0,00");

    // A blank discount stays 0. The discount is converted before the price and the quantity, so a
    // row with several bad texts is reported at its discount.
    double discount = 0;
    if (!Trim(row.discount).isEmpty())
        discount = static_cast<double>(toNumber(Trim(row.discount), DocumentRowName(QStringLiteral("txtPercSconto"), r)));
    const Extended price = toNumber(Trim(row.price), DocumentRowName(QStringLiteral("txtPrezzo"), r));
    const Extended quantity = toNumber(Trim(row.quantity), DocumentRowName(QStringLiteral("txtQuant"), r));

    // Worked example: price 12,50, quantity 3 and discount 10 give 37.5, a reduction of 3.75 and
    // an amount of 33.75, which is then rounded to four decimals.
    double amount = static_cast<double>(price * quantity);
    const double reduction = static_cast<double>(static_cast<Extended>(amount) * discount / 100);
    amount = static_cast<double>(static_cast<Extended>(amount) - reduction);

    // Rounded from the 15-digit text of the amount, as the label shows it in between.
    row.amount = NumberToText(amount);
    const double back = static_cast<double>(toNumber(row.amount, DocumentRowName(QStringLiteral("txtImporto"), r)));
    row.amount = rounded(back, 4);
}

void computeTotals(DocumentTotalsTexts &t) {
    // Every amount is converted before any sum, so a bad amount is reported even in an exempt row.
    // Blank amounts count as 0.
    std::array<double, kDocumentRows> values{};
    for (int i = 0; i < kDocumentRows; ++i) {
        const QString &text = t.rows[i].amount;
        if (!Trim(text).isEmpty())
            values[i] = static_cast<double>(toNumber(text, DocumentRowName(QStringLiteral("txtImporto"), i + 1)));
    }

    double taxable = 0, exempt = 0;
    // Each addition widens to Extended and narrows back to double, so the running sum is rounded
    // to a double after every row.
    for (int i = 0; i < kDocumentRows; ++i)
        if (!t.rows[i].exempt)
            taxable = static_cast<double>(static_cast<Extended>(taxable) + values[i]);
    t.taxable = roundedFromText(taxable, QStringLiteral("txtTotImponibile"));

    // A blank rate is written back as "0", so the VAT is then 0 and withVat equals the taxable
    // sum.
    if (Trim(t.vatRate).isEmpty())
        t.vatRate = QStringLiteral("0");
    const Extended rate = toNumber(t.vatRate, QStringLiteral("txtPercIva"));
    // The VAT is worked out from the unrounded taxable sum, not from its shown text: taxable 100
    // at rate 22 gives a VAT of 22 and withVat of 122.
    const double vat = static_cast<double>(rate * taxable / 100);
    const double withVat = static_cast<double>(static_cast<Extended>(taxable) + vat);
    t.vat = rounded(vat, 2);
    t.withVat = rounded(withVat, 2);

    for (int i = 0; i < kDocumentRows; ++i)
        if (t.rows[i].exempt)
            exempt = static_cast<double>(static_cast<Extended>(exempt) + values[i]);
    t.exempt = roundedFromText(exempt, QStringLiteral("txtTotEsente"));

    // The total adds the unrounded withVat and exempt sums, so it can differ by a cent from the
    // sum of the shown totals.
    const double total = static_cast<double>(static_cast<Extended>(withVat) + exempt);
    t.total = rounded(total, 2);
}

} // namespace

// Fits each text to its field's capacity in record order: the rows first, then the rate and the
// totals. Texts that fit are rewritten in place; it stops at the first that does not and returns
// that control's name, or an empty string when all fit.
QString FitDocumentNumbers(DocumentTotalsTexts &t) {
    const RecordLayout &layout = DocumentLayout();
    auto fit = [&](QString &text, int field) {
        const std::optional<QString> kept = FitNumberText(text, layout.field(field).capacity);
        if (kept)
            text = *kept;
        return kept ? QString() : layout.field(field).control;
    };
    using namespace DocumentField;
    for (int r = 1; r <= kDocumentRows; ++r) {
        DocumentRowTexts &row = t.rows[r - 1];
        const std::pair<QString *, int> fields[] = {{&row.quantity, Quant}, {&row.price, Prezzo},
                                                    {&row.discount, PercSconto}, {&row.amount, Importo}};
        for (const auto &[text, array] : fields)
            if (const QString control = fit(*text, DocumentRowField(array, r)); !control.isEmpty())
                return control;
    }
    const std::pair<QString *, int> fields[] = {
        {&t.vatRate, PercIva}, {&t.taxable, TotImponibile}, {&t.vat, TotImposta},
        {&t.withVat, TotIva},  {&t.exempt, TotEsente},      {&t.total, TotFattura},
    };
    for (const auto &[text, field] : fields)
        if (const QString control = fit(*text, field); !control.isEmpty())
            return control;
    return {};
}

DocumentTotalsResult ComputeDocumentTotals(const DocumentTotalsTexts &texts) {
    // The result starts as a copy of the input, so the caller's texts are untouched and the
    // returned texts carry the defaults that computeRow wrote.
    DocumentTotalsResult result{texts, TotalsFailure::None, {}};
    DocumentTotalsTexts &t = result.texts;
    try {
        for (int i = 0; i < kDocumentRows; ++i)
            computeRow(t.rows[i], i + 1);
        computeTotals(t);
    } catch (const NotANumber &e) {
        // The rows keep whatever was computed before the throw; only the five totals are reset.
        for (QString *total : {&t.taxable, &t.vat, &t.withVat, &t.exempt, &t.total})
            *total = kZeroTotal;
        result.failure = TotalsFailure::NotANumber;
        result.control = e.control;
        return result;
    }
    // A cut amount would be stored as another number (12345678901,00 as 1234567890).
    DocumentTotalsTexts stored = t;
    result.control = FitDocumentNumbers(stored);
    if (!result.control.isEmpty())
        result.failure = TotalsFailure::TooWide;
    return result;
}

} // namespace orb
