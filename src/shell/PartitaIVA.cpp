/*
 * Builds the VAT-number check dialog from its CheckDialog layout of geometry and texts, then sets
 * the rules of its single entry field.
 */
#include "shell/PartitaIVA.h"

namespace orb {

TfrmPartitaIva::TfrmPartitaIva(QWidget *owner)
    : CheckDialog(owner, {QStringLiteral("frmPartitaIva"),
                          QStringLiteral(" Controllo partita IVA"),
                          {480, 254},
                          {453, 222},
                          {8, 8, 437, 169},
                          {16, 16, 421, 73},
                          IconKind::VatNumber,
                          QStringLiteral("Controllo partita IVA"),
                          {16, 95},
                          QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
                          {16, 118, 421, 50},
                          QStringLiteral("txtPartitaIva"),
                          {26, 128, 233, 28},
                          {268, 128, 160, 28},
                          {170, 184, 116, 28}}),
      txtPartitaIva(field()) {
    FieldRules rules;
    // Eleven is the length CheckVatNumber demands. Unlike the tax-code and IBAN dialogs, this
    // field uses the Cut and Digits rules.
    rules.limit = 11;
    rules.keyUp = KeyUpRule::Cut;
    rules.keyDown = KeyDownRule::Digits;
    declareField(rules);
}

} // namespace orb
