#pragma once
// The job-sheet print window: prints the sheet that stands in its owner, the job-sheet
// editor, as it is on screen, in as many copies as asked.

#include "common/CopiesPrintWindow.h"

#include <QImage>

namespace orb {

class TfrmStampaLav : public CopiesPrintWindow {
    Q_OBJECT
public:
    // `owner` is the editor whose controls are printed.
    explicit TfrmStampaLav(QWidget *owner);
    // The logo that the copies print (loaded when the window is shown).
    const QImage &logo() const { return m_logo; }

protected:
    void formShow() override;
    void paintCopy(Canvas &canvas) override;

private:
    QWidget *m_editor;
    QImage m_logo;
};

// The editor's print command: the window over `editor`, shown modally, destroyed after.
void ShowJobSheetPrint(QWidget *editor);

} // namespace orb
