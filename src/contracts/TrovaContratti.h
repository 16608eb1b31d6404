#pragma once
// The contract search: up to ten criteria, the contracts found one line each; a double-click
// loads the chosen contract into the editor of the caller's tag.

#include "common/ListWindow.h"

namespace orb {

class TfrmTrovaContratti : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaContratti(QWidget *owner);

protected:
    QString archivePath() const override;
    const RecordLayout &layout() const override;
    const RecordText &lineText() const override;
    void writeBack(const RecordView &record, int number) override;
};

} // namespace orb
