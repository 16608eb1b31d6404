#pragma once
// The customers who accept advertising.

#include "customers/Ricontatta.h"

namespace orb {

class TfrmPubblicita : public CustomerFlagList {
    Q_OBJECT
public:
    explicit TfrmPubblicita(QWidget *owner);
};

} // namespace orb
