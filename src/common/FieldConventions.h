#pragma once
// The field conventions as plain data and text rules, shared by the record tables (which
// name them per field) and the one event filter that applies them to a control.

#include <QString>

namespace orb {

// What a key release does to the text (N = the field's limit; 0 means no limit).
enum class KeyUpRule {
    None,
    Cut,           // longer than N: its first N characters
    TrimUpperCut,  // trimmed and upper-cased at every release, then cut (tax codes, IBANs,
                   // provinces, card numbers)
    TrimCut,       // trimmed at every release, then cut (e-mail fields)
};

// What a key press does. Tab and Backtab never reach these rules.
enum class KeyDownRule {
    None,              // nothing, not even Return
    Chain,             // Return moves to `next` (consumed); other keys pass
    Digits,            // Return to `next`; Backspace, Delete, Left, Right pass; digits pass;
                       // everything else swallowed
    DigitsGuard,       // as Digits, then for every other key the length guard: a text whose
                       // trim is not empty and that is longer than N is emptied before the key
                       // reaches the field
    DigitsCommaGuard,  // as DigitsGuard, with "," passing too
    DocVatRate,        // first empties every label in `blanks` (every key, Return and arrows
                       // included), then as DigitsCommaGuard
    DocRow,            // as DocVatRate, but a lone modifier press is swallowed untouched
};

// What leaving the field does. "Glow off" always comes first.
enum class ExitRule {
    None,                // nothing
    GlowOff,
    GlowOffCut,          // the common exit
    CutNoGlow,           // check dialogs
    GlowOffTrimUpperCut, // province fields
    AmountCard,          // glow off, AmountExitText(text, 15, "0,00")
    AmountRow,           // glow off, AmountExitText(text, 10, "")
    Decimal,             // glow off, DecimalExitText(text, limit, fallback)
    Integer,             // glow off, IntegerExitText(text, limit, fallback)
    IntegerSecond,       // IntegerExitText(text, 0, fallback): no glow change, no cut
};

// The exit normalisers on a text, for callers and tests.
// Amount: cut to limit; blank -> blankText; else the number rounded to 4 decimals with at
// least two shown; anything that does not convert -> "0,00".
QString AmountExitText(const QString &text, int limit, const QString &blankText);
// Decimal: cut to limit; blank -> unchanged; else the number rounded to 4 decimals in plain
// form; anything that does not convert -> fallback.
QString DecimalExitText(const QString &text, int limit, const QString &fallback);
// Integer: cut to limit (0: no cut); blank -> fallback; else the number rounded to a whole
// number; a text without any digit or that does not convert -> fallback.
QString IntegerExitText(const QString &text, int limit, const QString &fallback);

} // namespace orb
