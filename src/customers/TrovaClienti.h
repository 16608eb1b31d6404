#pragma once
// The customer search, also the picker through which the job-sheet, document and contract
// editors copy a customer into their header (the caller's tag in lblMemory says which).

#include "common/ListWindow.h"

namespace orb {

class TfrmTrovaClienti : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget *owner);

protected:
    QString archivePath() const override;
    const RecordLayout &layout() const override;
    const RecordText &lineText() const override;
    void writeBack(const RecordView &record, int number) override;
};

} // namespace orb
