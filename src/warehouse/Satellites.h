#pragma once
// The warehouse editor's secondary windows, each created over its owner, shown modally, destroyed.
#include <QString>
class QWidget;
namespace orb {
void ShowTrovaMagazzino(QWidget *owner, const QString &tag); // article search
void ShowExpMagazzino(QWidget *owner);                       // spreadsheet export
void ShowSottoscorta(QWidget *owner);                        // low-stock list
} // namespace orb
