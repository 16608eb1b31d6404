#pragma once
// The long-lived ricevute editor: the document editor of its kind.

#include "documents/DocumentEditor.h"

namespace orb {

class TfrmRicevute : public DocumentEditor {
    Q_OBJECT
public:
    TfrmRicevute() : DocumentEditor(DocumentKindId::Receipt) {}
};

} // namespace orb
