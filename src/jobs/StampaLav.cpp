/*
 * Implements the job-sheet print window. It keeps the editor it was opened over, loads the company
 * logo when shown, and draws each copy with PaintJobSheetPage from that editor's page texts.
 */
#include "jobs/StampaLav.h"

#include "common/CompanyLogo.h"
#include "common/PageTexts.h"
#include "jobs/JobSheetPage.h"
#include "platform/Services.h"

namespace orb {

TfrmStampaLav::TfrmStampaLav(QWidget *owner)
    : CopiesPrintWindow(owner, {QStringLiteral("frmStampaLav"), QStringLiteral("Stampa Scheda di Lavoro"),
                                QStringLiteral("STAMPA SCHEDA DI LAVORO"), QColor(0x5F, 0x9E, 0xA0),
                                IconArt(IconKind::Print)}),
      m_editor(owner) {}

void TfrmStampaLav::formShow() {
    CopiesPrintWindow::formShow();
    m_logo = LoadCompanyLogo();
}

void TfrmStampaLav::paintCopy(Canvas &canvas) {
    // Loads the logo again when it is still null at paint time, for example when the stored logo
    // could not be read on show.
    if (m_logo.isNull())
        m_logo = LoadCompanyLogo();
    // Each copy carries the moment it was drawn.
    PaintJobSheetPage(canvas, WindowPageTexts(m_editor), m_logo, services().now());
}

void ShowJobSheetPrint(QWidget *editor) { ModalSatellite<TfrmStampaLav>(editor); }

} // namespace orb
