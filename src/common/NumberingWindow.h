#pragma once
// The numbering windows of the document editors and of the job-sheet editor: one design, in
// which the operator sets the first number of a kind of document (and, for documents, whether
// the year follows the number). The window reads and writes the settings section that its
// caller's tag selects; with any other tag it reads and writes nothing.

#include "common/Form.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace orb {

struct NumberingDesign {
    QString name;                               // objectName ("frmNumerazione")
    QString caption;                            // the callers usually set their own
    QStringList lines;                          // explanation, black
    QStringList warnings;                       // explanation, dark red, below it
    bool yearOption = false;                    // the "year after the number" box chkTipo
    QList<QPair<QString, QString>> sections;    // tag -> settings section, tested in order
};

class NumberingWindow : public FixedDialog {
    Q_OBJECT
public:
    QLabel *lblMemory;
    QGroupBox *grpNumerazione;
    QLineEdit *txtInizio;
    QCheckBox *chkTipo = nullptr;  // only with the year option
    QPushButton *btnAnnulla;
    QPushButton *btnApplica;

protected:
    NumberingWindow(QWidget *owner, const NumberingDesign &design);
    void formShow() override;

private:
    // The section of the trimmed tag, or the empty text when the tag is not served.
    QString section() const;
    void btnApplicaClick();
    void btnAnnullaClick() { closeCommand(); }

    QList<QPair<QString, QString>> m_sections;
};

} // namespace orb
