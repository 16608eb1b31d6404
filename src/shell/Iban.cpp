/*
 * Builds the IBAN check dialog from its CheckDialog layout of geometry and texts, then sets the
 * rules of its single entry field.
 */
#include "shell/Iban.h"

namespace orb {

TfrmIban::TfrmIban(QWidget *owner)
    : CheckDialog(owner, {QStringLiteral("frmIban"),
                          QStringLiteral(" Controllo IBAN"),
                          {608, 270},
                          {577, 238},
                          {8, 8, 561, 185},
                          {16, 16, 545, 85},
                          IconKind::Iban,
                          QStringLiteral("Controllo IBAN"),
                          {16, 111},
                          QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."),
                          {16, 134, 545, 50},
                          QStringLiteral("txtIban"),
                          {26, 144, 359, 28},
                          {392, 144, 160, 28},
                          {232, 200, 116, 28}}),
      txtIban(field()) {
    FieldRules rules;
    // 27 is the length CheckIban demands of the trimmed text, so the field holds at most that many
    // characters. txtIban takes field() after the CheckDialog base has built it.
    rules.limit = 27;
    rules.keyUp = KeyUpRule::TrimUpperCut;
    rules.keyDown = KeyDownRule::Chain;
    declareField(rules);
}

} // namespace orb
