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

class TfrmAnagrafica : public PlaceholderWindow {
    Q_OBJECT
public:
    TfrmAnagrafica();
};

class TfrmContratti : public PlaceholderWindow {
    Q_OBJECT
public:
    TfrmContratti();
};

class TfrmMagazzino : public PlaceholderWindow {
    Q_OBJECT
public:
    TfrmMagazzino();
};

class TfrmMenuRiepilogo : public PlaceholderWindow {
    Q_OBJECT
public:
    TfrmMenuRiepilogo();
};

class TfrmLavoro : public PlaceholderWindow {
    Q_OBJECT
public:
    TfrmLavoro();
};

class TfrmPreventivi : public PlaceholderWindow {
    Q_OBJECT
public:
    TfrmPreventivi();
};

class TfrmFatture : public PlaceholderWindow {
    Q_OBJECT
public:
    TfrmFatture();
};

class TfrmRicevute : public PlaceholderWindow {
    Q_OBJECT
public:
    TfrmRicevute();
};

} // namespace orb
