#pragma once
// The attachment dialog: up to three files per card (full path and description), written
// back into the calling editor's hidden attachment labels.

#include "common/Form.h"

#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace orb {

class TfrmAllegaCartella : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget *owner);

    QLineEdit *txtFile01, *txtFile02, *txtFile03;
    QLineEdit *txtDesc01, *txtDesc02, *txtDesc03;
    Picture *imgCancella01, *imgCancella02, *imgCancella03;
    QPushButton *btnSfoglia01, *btnSfoglia02, *btnSfoglia03;
    QPushButton *btnApri01, *btnApri02, *btnApri03;
    QPushButton *btnAnnulla, *btnApplica;
    QLabel *lblMemory;

protected:
    void formShow() override;

private:
    struct Slot {
        QLineEdit *file, *desc;
        QPushButton *apri;
    };
    void btnSfogliaClick(const Slot &slot);
    void btnApriClick(const Slot &slot);
    void imgCancellaClick(const Slot &slot);
    void txtFileChange(const Slot &slot);
    void btnApplicaClick();
    void btnAnnullaClick() { closeCommand(); }

    std::array<Slot, 3> m_slots;
};

// The attachment command of a card editor: opens the attachment dialog over `caller` with
// `tag`, its six fields copied from the caller's lblFile01..03 / lblDesc01..03 (trimmed).
void OpenAttachmentDialog(QWidget *caller, const QString &tag);

} // namespace orb
