#pragma once
// The long-lived windows, created once at start-up and reached by name.

#include <QString>

class QWidget;

namespace orb {

// Registers a long-lived window under its reference name ("frmAvvio"); not owned.
void registerWindow(const QString &reference, QWidget *window);
void unregisterWindow(const QString &reference);
// The window registered under that name, or nullptr.
QWidget *registeredWindow(const QString &reference);

// The one registration path of a long-lived window: registered under its reference name
// while this lives (a member of the window), unregistered after unless another took the name.
class WindowRegistration {
public:
    WindowRegistration(const QString &reference, QWidget *window);
    ~WindowRegistration();
    WindowRegistration(const WindowRegistration &) = delete;
    WindowRegistration &operator=(const WindowRegistration &) = delete;

private:
    QString m_reference;
    QWidget *m_window;
};

QWidget *frmPassword();
QWidget *frmAvvio();
QWidget *frmCambiaPassword();
QWidget *frmComputer();
QWidget *frmMagazzino();
QWidget *frmMenuRiepilogo();
QWidget *frmAnagrafica();
QWidget *frmPreventivi();
QWidget *frmFatture();
QWidget *frmRicevute();
QWidget *frmMenuStats();
QWidget *frmStatistiche();
QWidget *frmStatisticheRic();
QWidget *frmLavoro();
QWidget *frmContratti();

} // namespace orb
