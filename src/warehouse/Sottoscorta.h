#pragma once
// The articles at or below their low-stock threshold; a double-click loads the chosen one
// into the warehouse editor.

#include "common/ListWindow.h"

namespace orb {

class TfrmSottoscorta : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmSottoscorta(QWidget *owner);

protected:
    QString archivePath() const override;
    const RecordLayout &layout() const override;
    const RecordText &lineText() const override;
    // A stock or threshold that is not a number ends the filling (damaged data).
    bool listed(const RecordView &record) const override;
    void writeBack(const RecordView &record, int number) override;
};

} // namespace orb
