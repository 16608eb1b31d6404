/*
 * Builds the information window and shows it modally over an owner. Its link starts an e-mail to
 * the support address, using a mailto address with a fixed subject and body.
 */
#include "shell/Info.h"

#include "common/Contacts.h"
#include "platform/Artwork.h"
#include "platform/OpenURL.h"
#include "shell/HelpKit.h"

#include <QLabel>
#include <QPushButton>

namespace orb {

TfrmInfo::TfrmInfo(QWidget *owner)
    : LinkDialog(owner, QStringLiteral("frmInfo"), QStringLiteral(" Informazioni su Orbisan"), {473, 579}) {
    setBackground(Qt::black, Qt::white);
    FormBuilder window(this);
    FormBuilder b = window.in(window.panel(QStringLiteral("panSfondo"), {15, 15, 442, 490}));
    b.shape(QStringLiteral("shpSfondo"), {8, 8, 425, 72}, Qt::white);
    b.picture(QStringLiteral("imgLogo"), {24, 16, 392, 54},
              DialogTitleArt(IconKind::Info, QStringLiteral("Informazioni su Orbisan")), false);
    // The envelope picture and the link are placed on the window itself, below the panel, like the
    // close button.
    imgEmail = window.picture(QStringLiteral("imgEmail"), {15, 531, 23, 16}, IconArt(IconKind::Envelope));
    makeLink(window, QPoint(46, 528), kSupportEmail, imgEmail);
    // It lies below the panel's lower edge, so it belongs to the window, where it is not cut off.
    makeClose(window, {15 + 280, 15 + 504, 161, 41});
}

void TfrmInfo::lnkWebClick() {
    const QString address =
        MailtoAddress(kSupportEmail, QStringLiteral("Software Orbisan"),
                      QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
    // MailtoAddress combines the support address, subject and body. TMisc::Open receives the
    // result enclosed in double quotes.
    TMisc::Open(QLatin1Char('"') + address + QLatin1Char('"'));
}

void ShowInfoWindow(QWidget *owner) { ModalSatellite<TfrmInfo>(owner); }

} // namespace orb
