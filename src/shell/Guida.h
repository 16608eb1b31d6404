#pragma once
// The help window and the help command of every window.

#include "common/Form.h"
#include "common/HelpTopics.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace orb {

class TfrmGuida : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget *owner);

    QLabel *lblTitolo;
    QPlainTextEdit *txtGuida;
    Picture *imgPDF;
    QLabel *lnkWeb;
    QPushButton *btnChiudi;

protected:
    void formShow() override;

private:
    void btnChiudiClick() { closeCommand(); }
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
};

// Creates the help window owned by `owner`, fills title and text with the topic, shows it
// modally and destroys it.
void ShowHelpTopic(QWidget *owner, const HelpTopic &topic);

} // namespace orb
