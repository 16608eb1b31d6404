#pragma once
// The long-lived fatture editor: the document editor of its kind.

#include "documents/DocumentEditor.h"

namespace orb {

class TfrmFatture : public DocumentEditor {
    Q_OBJECT
public:
    TfrmFatture() : DocumentEditor(DocumentKindId::Invoice) {}
};

} // namespace orb
