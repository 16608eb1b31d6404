/*
 * Builds the tax-code check dialog from its CheckDialog layout of geometry and texts, then sets
 * the rules of its single entry field.
 */
#include "shell/CodFisc.h"

namespace orb {

TfrmCodFisc::TfrmCodFisc(QWidget *owner)
    : CheckDialog(owner, {QStringLiteral("frmCodFisc"),
                          QStringLiteral(" Controllo codice fiscale"),
                          {478, 254},
                          {453, 222},
                          {8, 8, 437, 169},
                          {16, 16, 421, 73},
                          IconKind::TaxCode,
                          QStringLiteral("Controllo codice fiscale"),
                          {16, 95},
                          QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
                          {16, 118, 421, 50},
                          QStringLiteral("txtCodFisc"),
                          {26, 128, 233, 28},
                          {268, 128, 160, 28},
                          {170, 184, 116, 28}}),
      txtCodFisc(field()) {
    // The limit of 16 is also the only length CheckTaxCode accepts. txtCodFisc can take field()
    // because the CheckDialog base is fully built before members are initialised.
    FieldRules rules;
    rules.limit = 16;
    rules.keyUp = KeyUpRule::TrimUpperCut;
    rules.keyDown = KeyDownRule::Chain;
    declareField(rules);
}

} // namespace orb
