#pragma once
// The expired contracts awaiting renewal: not ceased, expiry today or earlier. A double-click
// loads the chosen contract into the contract editor.

#include "common/ListWindow.h"

namespace orb {

class TfrmScadute : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmScadute(QWidget *owner);

protected:
    QString archivePath() const override;
    const RecordLayout &layout() const override;
    const RecordText &lineText() const override;
    bool listed(const RecordView &record) const override;
    void writeBack(const RecordView &record, int number) override;
};

} // namespace orb
