#pragma once
// The article search: up to ten criteria, then the matching articles; a double-click hands
// the chosen one to the window that called it (by the tag in lblMemory).

#include "common/ListWindow.h"

namespace orb {

class TfrmTrovaMagazzino : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaMagazzino(QWidget *owner);

protected:
    QString archivePath() const override;
    const RecordLayout &layout() const override;
    const RecordText &lineText() const override;
    void writeBack(const RecordView &record, int number) override;
};

} // namespace orb
