#pragma once
// The job sheets of the open year archive not paid yet, in file order; a double-click loads
// the chosen sheet into the editor.

#include "common/ListWindow.h"

namespace orb {

class TfrmSospeseLav : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmSospeseLav(QWidget *owner);

protected:
    QString archivePath() const override;
    const RecordLayout &layout() const override;
    const RecordText &lineText() const override;
    bool listed(const RecordView &record) const override;
    void writeBack(const RecordView &record, int number) override;
};

} // namespace orb
