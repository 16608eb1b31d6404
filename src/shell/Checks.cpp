/*
 * Implements the four code checks and the arithmetic behind them. Each Check function normalises
 * the field text, answers a wrong length with a refusal, then runs its checksum helper and turns
 * the match into a valid or erroneous outcome. The helpers depend only on their string arguments
 * and share no state. Only the VAT check also looks up an issuing office, and only the card check
 * also names a circuit. The three outcome builders fix which flags and message kind go with each
 * kind of answer.
 */
#include "shell/Checks.h"

#include "common/Text.h"

#include <array>

namespace orb {
namespace {

// Separates the two paragraphs of a message: CR LF twice gives a blank line between them.
const QString Twice = QStringLiteral("\r\n\r\n");

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isCapital(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

// For input that cannot be checked: no verdict, so the dialog stays open, and the text is shown as
// a warning.
CheckOutcome refused(const QString &message) { return {false, false, MsgKind::Warning, message}; }
// For a passed check: a valid verdict, shown as information.
CheckOutcome valid(const QString &message) { return {true, true, MsgKind::Information, message}; }
// For a failed check: still a verdict, so the dialog closes, but not valid and shown as a warning.
CheckOutcome erroneous(const QString &message) { return {true, false, MsgKind::Warning, message}; }

// Values of the characters in odd positions (1, 3, ..., 15) of a tax code: digits 0-9,
// then letters A-Z.
constexpr std::array<int, 10> OddDigit{1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
constexpr std::array<int, 26> OddLetter{1,  0,  5,  7,  9,  13, 15, 17, 19, 21, 2,  4,  18,
                                        20, 11, 3,  6,  8,  12, 14, 16, 10, 22, 25, 24, 23};

} // namespace

QChar TaxCodeCheckChar(const QString &code) {
    // Only the first 15 characters enter the sum, so a longer code is accepted here, while a
    // shorter one gives a null QChar.
    if (code.size() < 15)
        return {};
    int sum = 0;
    for (int i = 0; i < 15; ++i) {
        const QChar c = code.at(i);
        int digit = -1, letter = -1;
        if (isDigit(c))
            digit = c.unicode() - '0';
        else if (isCapital(c))
            letter = c.unicode() - 'A';
        else
            return {};
        // Index i is position i + 1, so even indices are the odd positions and take the table
        // values. The other characters add the digit itself, or the letter's index with A = 0.
        const bool odd = i % 2 == 0; // position i + 1
        if (odd)
            sum += digit >= 0 ? OddDigit[digit] : OddLetter[letter];
        else
            sum += digit >= 0 ? digit : letter;
    }
    // The remainder picks the letter: a sum of 30 gives 30 % 26 = 4, which is 'E'.
    return QChar(QLatin1Char(static_cast<char>('A' + sum % 26)));
}

CheckOutcome CheckTaxCode(const QString &fieldText) {
    // Text is uppercased first, so lower-case letters count as their capitals both in the sum and
    // in the comparison with the 16th character.
    const QString code = AsciiUpper(fieldText);
    if (code.size() != 16)
        return refused(QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
    const QChar expected = TaxCodeCheckChar(code);
    // A null expected character comes from a character outside 0-9 and A-Z among the first 15. It
    // falls through to erroneous rather than refused.
    if (!expected.isNull() && code.at(15) == expected)
        return valid(QStringLiteral("Il codice fiscale digitato è VALIDO."));
    return erroneous(QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
}

int VatCheckDigit(const QString &firstTen) {
    if (firstTen.size() != 10)
        return -1;
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        const QChar c = firstTen.at(i);
        if (!isDigit(c))
            return -1;
        const int d = c.unicode() - '0';
        // Even indices (the first, third, ... digits) add as they are. Odd indices are doubled,
        // and a doubled value of 10 or more loses 9, the sum of its two digits: 7 gives 14, which
        // becomes 5.
        if (i % 2 == 0) {
            sum += d;
        } else {
            const int twice = d * 2;
            sum += twice >= 10 ? twice - 9 : twice;
        }
    }
    // Example: 0123456789 gives 20 from the even indices and 2+6+1+5+9 = 23 from the odd ones, a
    // sum of 43, so the check is (10 - 3) % 10 = 7. The outer % 10 turns a sum ending in 0 into
    // check 0 instead of 10.
    return (10 - sum % 10) % 10;
}

QString VatOfficeName(const QString &code) {
    static const char *const Offices[] = {
        nullptr,         "Torino",          "Vercelli",       "Novara",           "Cuneo",
        "Asti",          "Alessandria",     "Aosta",          "Imperia",          "Savona",
        "Genova 1",      "La Spezia",       "Varese",         "Como",             "Sondrio",
        "Milano 1",      "Bergamo",         "Brescia 1",      "Pavia",            "Cremona",
        "Mantova",       "Bolzano",         "Trento",         "Verona",           "Vicenza",
        "Belluno",       "Treviso",         "Venezia",        "Padova",           "Rovigo",
        "Udine",         "Gorizia",         "Trieste",        "Piacenza",         "Parma",
        "Reggio Emilia", "Modena",          "Bologna 1",      "Ferrara",          "Ravenna",
        "Forlì",         "Pesaro",          "Ancona",         "Macerata",         "Ascoli Piceno",
        "Massa Carrara", "Lucca",           "Pistoia",        "Firenze 1",        "Livorno",
        "Pisa",          "Arezzo",          "Siena",          "Grosseto",         "Perugia",
        "Terni",         "Viterbo",         "Rieti",          "Roma 1",           "Latina",
        "Frosinone",     "Caserta",         "Benevento",      "Napoli 1",         "Avellino",
        "Salerno",       "Aquila",          "Teramo",         "Pescara",          "Chieti",
        "Campobasso",    "Foggia",          "Bari",           "Taranto",          "Brindisi",
        "Lecce",         "Potenza",         "Matera",         "Cosenza",          "Catanzaro",
        "Reggio Calabria", "Trapani",       "Palermo",        "Messina",          "Agrigento",
        "Caltanissetta", "Enna",            "Catania",        "Ragusa",           "Siracusa",
        "Sassari",       "Nuoro",           "Cagliari",       "Pordenone",        "Isernia",
        "Oristano",      "Monza (Milano 2)", "Prato (Firenze 2)", "Brescia 2",    "Chiavari (Genova 2)",
        "Roma 2",        "Bologna 2",       "Napoli 2",
    };
    // The code is the index, so only codes 0 to 102 can be found here. Entry 0 is null and names
    // no office.
    constexpr int Listed = sizeof(Offices) / sizeof(Offices[0]); // 000 to 102
    if (code.size() != 3 || !IsAllDigits(code))
        return {};
    // The three digits are read as a decimal number, so 015 gives index 15.
    const int n = (code.at(0).unicode() - '0') * 100 + (code.at(1).unicode() - '0') * 10 + (code.at(2).unicode() - '0');
    // Codes 120 and 121 lie past the table's end and are answered directly.
    if (n == 120)
        return QStringLiteral("Bologna 2");
    if (n == 121)
        return QStringLiteral("Napoli 2");
    // Any other code at or beyond the table's end, or one with a null entry, gives an empty
    // string.
    if (n >= Listed || !Offices[n])
        return {};
    return QString::fromUtf8(Offices[n]);
}

CheckOutcome CheckVatNumber(const QString &fieldText) {
    // The size test counts any characters. Digits are tested only inside VatCheckDigit and by the
    // test on the 11th character.
    const QString number = AsciiUpper(fieldText);
    if (number.size() != 11)
        return refused(QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
    // Either of two cases ends erroneous: -1 from VatCheckDigit, for a non-digit among the first
    // ten, or a non-digit 11th character.
    const int check = VatCheckDigit(number.left(10));
    // On a match, the office name comes from the three characters TextMid takes from the original
    // field text, not the uppercased copy.
    if (check >= 0 && isDigit(number.at(10)) && number.at(10).unicode() - '0' == check)
        return valid(QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.") + Twice +
                     QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di ") +
                     VatOfficeName(TextMid(fieldText, 8, 3)) + QLatin1Char('.'));
    return erroneous(QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!") + Twice +
                     QStringLiteral("Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha "
                                    "rilasciato."));
}

bool LuhnPasses(const QString &digits) {
    // Fewer than two characters, or any non-digit, fails at once.
    if (digits.size() < 2 || !IsAllDigits(digits))
        return false;
    // The last digit is the check digit; the others are walked right to left.
    const int check = digits.back().unicode() - '0';
    int sum = 0;
    // Doubling starts with the digit just left of the check digit and then alternates. For 18, the
    // 1 doubles to 2, and (10 - 2) % 10 = 8 matches the check digit.
    bool doubled = true;
    for (qsizetype i = digits.size() - 2; i >= 0; --i, doubled = !doubled) {
        const int d = digits.at(i).unicode() - '0';
        if (doubled)
            sum += d * 2 >= 10 ? d * 2 - 9 : d * 2;
        else
            sum += d;
    }
    return (10 - sum % 10) % 10 == check;
}

QString CardCircuit(const QString &digits, const QString &trimmedText) {
    if (digits.isEmpty())
        return {};
    // A first digit of 4, 5 or 6 decides the circuit alone; any first digit other than 3 to 6
    // gives none.
    switch (digits.at(0).unicode()) {
    case '3': {
        // The pair comes from the trimmed text, not from digits, so it can match only when those
        // two characters are themselves digits.
        const QString pair = TextLeft(trimmedText, 2);
        for (const char *p : {"30", "36", "38"})
            if (pair == QLatin1String(p))
                return QStringLiteral("Diner's Club / Carte Blanche");
        for (const char *p : {"34", "37"})
            if (pair == QLatin1String(p))
                return QStringLiteral("American Express");
        for (const char *p : {"31", "33", "35"})
            if (pair == QLatin1String(p))
                return QStringLiteral("JCB");
        return {};
    }
    case '4': return QStringLiteral("Visa");
    case '5': return QStringLiteral("MasterCard");
    case '6': return QStringLiteral("Discover");
    default: return {};
    }
}

CheckOutcome CheckPaymentCard(const QString &fieldText) {
    // Only a blank entry is refused; anything else ends in a verdict.
    const QString trimmed = Trim(fieldText);
    if (trimmed.isEmpty())
        return refused(QStringLiteral(
            "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo."));
    QString digits;
    // Digits are gathered from the first 20 characters of the untrimmed text, skipping blanks,
    // hyphens and any other non-digit: "4111 1111" gives 41111111.
    for (QChar c : TextLeft(fieldText, 20))
        if (isDigit(c))
            digits += c;
    // Only a first digit from 3 to 6 counts as known, so a number that passes Luhn but starts with
    // any other digit is still erroneous.
    const bool known = !digits.isEmpty() && digits.at(0) >= QLatin1Char('3') && digits.at(0) <= QLatin1Char('6');
    if (!LuhnPasses(digits) || !known)
        return erroneous(QStringLiteral("Attenzione: il numero digitato risulta ERRATO!") + Twice +
                         QStringLiteral("Non è quindi possibile fornire informazioni relative al tipo di carta di "
                                        "credito."));
    // The message repeats the trimmed text as typed, separators included.
    const QString head = QStringLiteral("Il numero di carta di credito ") + trimmed + QStringLiteral(" risulta valido.");
    const QString circuit = CardCircuit(digits, trimmed);
    // A number of digits starting with 3 under a text whose first two characters name no
    // circuit (a blank or hyphen among them, or 32 and 39) is still valid: say so alone.
    if (circuit.isEmpty())
        return valid(head);
    return valid(head + Twice + QStringLiteral("La carta di credito è del tipo ") + circuit + QLatin1Char('.'));
}

int IbanRemainder(const QString &normalised) {
    // The first four characters move to the end before conversion. A string of four or fewer
    // characters is simply moved whole.
    QString rearranged = normalised.mid(4) + normalised.left(4);
    QString digits;
    // Any character outside 0-9 and A-Z, such as a blank or a hyphen, gives -1.
    for (QChar c : rearranged) {
        if (isDigit(c))
            digits += c;
        else if (isCapital(c))
            digits += QString::number(c.unicode() - 'A' + 10);
        else
            return -1;
    }
    if (digits.isEmpty())
        return -1;
    // Each piece is the remainder so far followed by as many digits as make nine.
    int remainder = -1;
    qsizetype pos = 0;
    while (pos < digits.size()) {
        // The remainder is below 97, so it has one or two digits, and each later piece takes eight
        // or seven new digits. The first piece, with no remainder yet, takes nine.
        const QString prefix = remainder < 0 ? QString() : QString::number(remainder);
        const qsizetype take = 9 - prefix.size();
        const QString piece = prefix + digits.mid(pos, take);
        pos += take;
        // A piece of at most nine digits stays below 10^9, well inside qint64.
        qint64 value = 0;
        for (QChar c : piece)
            value = value * 10 + (c.unicode() - '0');
        // After the last piece, this is the remainder of the whole digit string modulo 97; a valid
        // IBAN gives 1.
        remainder = static_cast<int>(value % 97);
    }
    return remainder;
}

CheckOutcome CheckIban(const QString &fieldText) {
    const QString iban = Trim(fieldText);
    // The 27-character test runs on the trimmed text before blanks and the word IBAN are removed,
    // so it counts those characters too.
    if (iban.size() != 27)
        return refused(QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
    QString code = AsciiUpper(iban);
    code.remove(QLatin1Char(' '));
    // Only the first occurrence of IBAN in the uppercased code is dropped.
    if (const qsizetype at = code.indexOf(QLatin1String("IBAN")); at >= 0)
        code.remove(at, 4);
    // A -1 from IbanRemainder, for a character outside 0-9 and A-Z, is not 1 and so ends
    // erroneous.
    if (IbanRemainder(code) == 1)
        return valid(QStringLiteral("L'IBAN digitato è VALIDO."));
    return erroneous(QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"));
}

} // namespace orb
