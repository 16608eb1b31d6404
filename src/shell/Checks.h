#pragma once
// The four code checks of the check dialogs, as plain functions: each takes the text of the
// dialog's field and returns what the dialog shows and whether it then closes.

#include "platform/Services.h"

#include <QString>

namespace orb {

struct CheckOutcome {
    // A verdict (valid or erroneous) closes the dialog; an input that cannot be checked
    // (wrong length, empty card number) keeps it open with the focus on the field.
    bool verdict = false;
    bool valid = false;
    MsgKind kind = MsgKind::Warning;
    QString message;
};

// Tax code (codice fiscale): 16 characters, only the check character is examined.
CheckOutcome CheckTaxCode(const QString &fieldText);
// VAT number (partita IVA): 11 digits with their check digit; a valid one names its office.
CheckOutcome CheckVatNumber(const QString &fieldText);
// Payment card: Luhn over the digits of the first 20 characters; names the circuit.
CheckOutcome CheckPaymentCard(const QString &fieldText);
// IBAN: 27 characters, MOD 97-10 over the rearranged code.
CheckOutcome CheckIban(const QString &fieldText);

// The pieces, for the checks above and their tests.

// The check letter of the first 15 characters of a tax code (digits and A-Z); a null QChar
// when one of them is anything else or there are fewer than 15.
QChar TaxCodeCheckChar(const QString &code);
// The check digit (0-9) of the first ten digits of a VAT number; -1 when they are not ten
// digits.
int VatCheckDigit(const QString &firstTen);
// The office that issued a VAT number, by its three-digit code; empty when not listed.
QString VatOfficeName(const QString &code);
// Luhn over a digit string; false with fewer than two digits.
bool LuhnPasses(const QString &digits);
// The circuit of a valid card number: by the first digit of its digits and, for 3, the
// first two characters of the trimmed text; empty when none matches.
QString CardCircuit(const QString &digits, const QString &trimmedText);
// The IBAN remainder modulo 97 of a normalised IBAN (blanks removed, capitals, "IBAN"
// dropped, only 0-9 and A-Z), computed piecewise on at most nine digits; -1 when there is
// nothing to compute.
int IbanRemainder(const QString &normalised);

} // namespace orb
