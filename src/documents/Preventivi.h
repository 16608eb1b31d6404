#pragma once
// The long-lived preventivi editor: the document editor of its kind.

#include "documents/DocumentEditor.h"

namespace orb {

class TfrmPreventivi : public DocumentEditor {
    Q_OBJECT
public:
    TfrmPreventivi() : DocumentEditor(DocumentKindId::Quote) {}
};

} // namespace orb
