#pragma once
// The help window and the help command of every window.

#include "common/HelpTopics.h"
#include "shell/HelpKit.h"

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace orb {

class TfrmGuida : public LinkDialog {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget *owner);

    QLabel *lblTitolo;
    QPlainTextEdit *txtGuida;
    Picture *imgPDF;

private:
    void lnkWebClick() override;
};

// Creates the help window owned by `owner`, fills title and text with the topic, shows it
// modally and destroys it.
void ShowHelpTopic(QWidget *owner, const HelpTopic &topic);

} // namespace orb
