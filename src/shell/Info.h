#pragma once
class QWidget;
namespace orb {
// The information window, shown modally over `owner`.
void ShowInfoWindow(QWidget *owner);
} // namespace orb
