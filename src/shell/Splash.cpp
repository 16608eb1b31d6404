#include "shell/Splash.h"

#include "common/Contacts.h"
#include "platform/Artwork.h"
#include "platform/OpenURL.h"
#include "shell/HelpKit.h"

#include <QLabel>
#include <QPushButton>

namespace orb {

TfrmSplash::TfrmSplash(QWidget *owner)
    : LinkDialog(owner, QStringLiteral("frmSplash"), QStringLiteral(" Orbisan - Copyright"), {661, 473},
                  Placement::Owner) {
    setBackground(Qt::white, QColor(0x35, 0x25, 0x25));
    FormBuilder window(this);
    FormBuilder b = window.in(window.centredPanel(QStringLiteral("panSfondo"), {642, 454}));
    b.picture(QStringLiteral("imgLogo"), {8, 8, 625, 380},
              PosterArt(QStringLiteral("Orbisan"),
                        {QStringLiteral("Gestione di negozi di informatica e centri di assistenza tecnica"),
                         QStringLiteral("Clienti, listino computer, magazzino, contratti di assistenza,"),
                         QStringLiteral("schede di lavoro, preventivi, ricevute e fatture"),
                         QStringLiteral("Copyright © Orbisan. Tutti i diritti riservati.")}),
              false);
    imgWeb = b.picture(QStringLiteral("imgWeb"), {8, 400, 39, 36}, IconArt(IconKind::Globe));
    // The link is given the site address as its text and imgWeb as well as its position.
    makeLink(b, QPoint(54, 409), kWebSite, imgWeb);
    makeClose(b, {408, 400, 225, 41});
}

void TfrmSplash::lnkWebClick() { TMisc::Open(kWebSite); }

// The owner is passed on, and the constructor's Placement::Owner places the dialog over that
// window.
void ShowSplashWindow(QWidget *owner) { ModalSatellite<TfrmSplash>(owner); }

} // namespace orb
