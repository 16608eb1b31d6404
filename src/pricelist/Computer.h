#pragma once
// The computer price-list editor.

#include "common/Form.h"

namespace orb {

class TfrmComputer : public MainWindow {
    Q_OBJECT
public:
    TfrmComputer();
};

} // namespace orb
