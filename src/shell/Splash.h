#pragma once
class QWidget;
namespace orb {
// The copyright window, shown modally over `owner`.
void ShowSplashWindow(QWidget *owner);
} // namespace orb
