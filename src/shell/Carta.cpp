/*
 * Builds the payment-card check dialog from the shared CheckDialog layout, with its own geometry,
 * icon and texts, and binds txtNumero to the base class's edit field. The constructor then
 * declares that field's input rules.
 */
#include "shell/Carta.h"

namespace orb {

TfrmCarta::TfrmCarta(QWidget *owner)
    : CheckDialog(owner, {QStringLiteral("frmCarta"),
                          QStringLiteral(" Controllo carta di credito"),
                          {519, 254},
                          {490, 222},
                          {8, 8, 473, 169},
                          {16, 16, 457, 73},
                          IconKind::PaymentCard,
                          QStringLiteral("Controllo carta di credito"),
                          {16, 95},
                          QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di controllo."),
                          {16, 118, 457, 50},
                          QStringLiteral("txtNumero"),
                          {26, 128, 271, 28},
                          {304, 128, 160, 28},
                          {186, 184, 116, 28}}),
      txtNumero(field()) {
    // The dialog keeps up to 30 characters, with digit-only key-down filtering and the
    // TrimUpperCut key-up rule. declareField then adds the shared glow, exit and Return settings.
    FieldRules rules;
    rules.limit = 30;
    rules.keyUp = KeyUpRule::TrimUpperCut;
    rules.keyDown = KeyDownRule::Digits;
    declareField(rules);
}

} // namespace orb
