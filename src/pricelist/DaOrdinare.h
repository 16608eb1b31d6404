#pragma once
// The computers of the price list available on order.

#include "pricelist/Disponibili.h"

namespace orb {

class TfrmDaOrdinare : public ComputerAvailabilityList {
    Q_OBJECT
public:
    explicit TfrmDaOrdinare(QWidget *owner);
};

} // namespace orb
