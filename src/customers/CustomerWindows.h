#pragma once
// The customer registry's secondary windows, each created over its owner, shown modally,
// destroyed.
#include <QString>
class QWidget;
namespace orb {
// The customer search and picker; `tag` goes into its lblMemory ("anagrafica", "lavoro",
// "preventivi", "fatture", "ricevute", "contratti").
void ShowTrovaClienti(QWidget *owner, const QString &tag);
void ShowRicontatta(QWidget *owner);  // customers to call back
void ShowPubblicita(QWidget *owner);  // customers who accept advertising
void ShowExpClienti(QWidget *owner);  // spreadsheet export
} // namespace orb
