#pragma once
// The contract editor's secondary windows, each created over its owner, shown modally and
// destroyed.
#include <QString>
class QWidget;
namespace orb {
void OpenCustomerPicker(QWidget *owner, const QString &tag); // customer registry picker
void ShowTrovaContratti(QWidget *owner, const QString &tag); // contract search
void ShowScadute(QWidget *owner);                            // expired contracts
void ShowExpContratti(QWidget *owner);                       // spreadsheet export
} // namespace orb
