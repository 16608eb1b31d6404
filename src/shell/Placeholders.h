#pragma once
// Temporary main windows for the sections still being written: each says so and goes back
// to the launcher. Each class gives way to the real window of the same name.

#include "common/Form.h"


namespace orb {

// A maximised window with a short notice and an exit command; closing it returns to the
// launcher.
class PlaceholderWindow : public MainWindow {
    Q_OBJECT
public:
    PlaceholderWindow(const QString &reference, const QString &caption);
    Picture *cmdEsci;
protected:
    // The panel that holds the title, the notice and the exit command.
    QWidget *panContainer;
};

} // namespace orb
