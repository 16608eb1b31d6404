/*
 * Makes the advertising list a CustomerFlagList over the Pubblicita field; it differs from the
 * call-back list only in its name, its captions and the flag it tests.
 */
#include "customers/Pubblicita.h"

#include "customers/CustomerRecord.h"

namespace orb {

TfrmPubblicita::TfrmPubblicita(QWidget *owner)
    : CustomerFlagList(owner, QStringLiteral("frmPubblicita"), QStringLiteral(" Clienti che accettano pubblicità"),
                       QStringLiteral("Clienti che accettano pubblicità"), CustomerField::Pubblicita) {}

} // namespace orb
