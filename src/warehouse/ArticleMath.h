#pragma once
// The warehouse card's three calculators and the inventory's total, on texts as the fields
// hold them.

#include <QString>

namespace orb::msg {
inline const QString GrossInvalid = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e l'aliquota IVA prima di premere il "
    "pulsante Calcola.");
inline const QString NetInvalid = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA inclusa e l'aliquota IVA prima di "
    "premere il pulsante Scorpora.");
} // namespace orb::msg

namespace orb {

// Price without VAT, VAT rate, price with VAT.
struct PriceTexts {
    QString price, rate, gross;
};
// Cost, stock, stock value.
struct ValueTexts {
    QString cost, stock, value;
};

// "Calcola": blanks filled ("0,00", "0", "0,00"); gross := price + price x rate / 100, two
// decimals, completed. A text that does not convert resets the three ("0,00", "0", "0,00")
// and gives false.
bool CalculateGross(PriceTexts &texts);
// "Scorpora": blank rate and gross filled; price := gross x 100 / (rate + 100), two decimals,
// completed; the rate in its plain form ("022" -> "22"). Failure as above.
bool CalculateNet(PriceTexts &texts);
// "Calcola valore": blanks filled; value := cost x stock, two decimals, completed. Failure as
// above, without a message of its own.
bool CalculateValue(ValueTexts &texts);

// Whether the text converts to a number (decimal comma).
bool IsNumberText(const QString &text);
// A whole-number text rounded as the save stores it ("007" -> "7", "-3" stays); false when
// it does not convert (the text is left as it was).
bool RoundWholeText(QString &text);

// The inventory total as shown when complete: "€ " and the sum rounded to four decimals
// with at least two.
QString InventoryTotalText(double total);

} // namespace orb
