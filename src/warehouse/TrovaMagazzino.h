#pragma once
// The article search: up to ten criteria, then the matching articles; a double-click hands
// the chosen one to the window that called it (by the tag in lblMemory).

#include "common/ListWindow.h"

namespace orb {

// The ten criteria of an article search (also the document rows' article picker), in their
// Return and Tab order: two to a line, the location and the notes each across the panel.
QVector<SearchWindow::Criterion> ArticleCriteria();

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
