#pragma once
// The computer search, also the picker through which other editors copy a computer of the
// price list into their card (the caller's tag in lblMemory says which).

#include "common/ListWindow.h"

namespace orb {

class TfrmTrovaComputer : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaComputer(QWidget *owner);

protected:
    QString archivePath() const override;
    const RecordLayout &layout() const override;
    const RecordText &lineText() const override;
    void writeBack(const RecordView &record, int number) override;
};

} // namespace orb
