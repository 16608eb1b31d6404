#pragma once
// The price list's secondary windows, each created over its owner, shown modally, destroyed.
#include <QString>
class QWidget;
namespace orb {
void ShowTrovaComputer(QWidget *owner, const QString &tag);  // computer search and picker
void ShowDisponibili(QWidget *owner);                         // available now
void ShowDaOrdinare(QWidget *owner);                          // available on order
void ShowExpComputer(QWidget *owner);                         // spreadsheet export
} // namespace orb
