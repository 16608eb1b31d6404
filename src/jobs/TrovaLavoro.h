#pragma once
// The job-sheet search over the year archive open in the editor; a double-click loads the
// chosen sheet into the editor when the editor called it (tag "Lavoro").

#include "common/ListWindow.h"

namespace orb {

class TfrmTrovaLavoro : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaLavoro(QWidget *owner);

protected:
    QString archivePath() const override;
    const RecordLayout &layout() const override;
    const RecordText &lineText() const override;
    void writeBack(const RecordView &record, int number) override;
};

} // namespace orb
