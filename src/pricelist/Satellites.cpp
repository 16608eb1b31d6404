#include "pricelist/Satellites.h"
namespace orb {
// Temporary: these windows come with the list windows.
void ShowTrovaComputer(QWidget *, const QString &) {}
void ShowDisponibili(QWidget *) {}
void ShowDaOrdinare(QWidget *) {}
void ShowExpComputer(QWidget *) {}
} // namespace orb
