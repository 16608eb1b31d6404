#pragma once
// The logo window: the company logo that the one-page printouts show top left, chosen from
// a picture file, blanked or reset to the built-in one, and saved as "Logo.bmp".

#include "common/Form.h"

#include <QImage>

class QLabel;
class QPushButton;

namespace orb {

class TfrmLogo : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmLogo(QWidget *owner);

    Picture *imgLogo;
    Picture *imgEuro;
    Picture *btnCancLogo;
    QPushButton *btnSfoglia;
    QPushButton *btnApplica;
    QPushButton *btnAnnulla;

    // The picture being edited.
    const QImage &logo() const { return m_logo; }

    void btnSfogliaClick();
    void imgEuroClick();
    void btnCancLogoClick();
    // Saves the picture as "Logo.bmp" and closes; a failed save says so and leaves the old
    // file as it was.
    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void formShow() override;

private:
    void setLogo(const QImage &image);
    QImage m_logo;
};

// The editors' logo command: the window owned by `owner`, shown modally, destroyed after.
void ShowLogoWindow(QWidget *owner);

// The file dialog of btnSfoglia and the message of a failed save.
extern const QString kLogoDialogTitle;
extern const QString kLogoDialogFilter;
QString LogoSaveFailedText(const QString &path);

} // namespace orb
