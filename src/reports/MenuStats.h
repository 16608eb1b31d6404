#pragma once
// The statistics menu between the launcher and the two income chart windows. Its hidden
// lblMemory says where closing leads: "avvio" (written by the launcher before it shows the
// menu) back to the launcher, "fatture" or "ricevute" (its two buttons) to a chart window.

#include "common/Form.h"
#include "common/HelpTopics.h"

class QCloseEvent;
class QLabel;
class QPushButton;

namespace orb {

// The long-lived window that closing the menu with `tag` (trimmed, exact) shows next:
// "frmAvvio", "frmStatisticheRic" or "frmStatistiche"; "" for any other tag.
QString MenuStatsNext(const QString &tag);

class TfrmMenuStats : public MainWindow {
    Q_OBJECT
public:
    TfrmMenuStats();

    QWidget *panContainer;
    QLabel *lblIstruzione;
    Picture *imgStats;
    QPushButton *btnStatsRicevute;
    QPushButton *btnStatsFatture;
    Picture *imgGuida;
    Picture *imgEsci;
    QLabel *lblMemory;

    void btnStatsFattureClick();
    void btnStatsRicevuteClick();
    void imgGuidaClick();
    void imgEsciClick() { closeCommand(); }

protected:
    void formClose() override;
    // Closing hides the menu only when its tag names where to go.
    void closeEvent(QCloseEvent *event) override;
};

} // namespace orb
