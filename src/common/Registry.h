#pragma once
// The long-lived windows, reached by name. Each is made when it is first asked for: the
// program installs a maker per name at start-up (app/WindowTable.h). Without a maker, as in
// tests that make their windows themselves, an accessor returns what is registered.

#include <QString>
#include <functional>

class QWidget;

namespace orb {

// Registers a long-lived window under its reference name ("frmAvvio"); not owned.
void registerWindow(const QString &reference, QWidget *window);
void unregisterWindow(const QString &reference);
// The window registered under that name; when there is none, the name's maker makes it
// (once) and the window it registered is returned. nullptr when there is neither.
QWidget *registeredWindow(const QString &reference);

// Makes and keeps the window of one name; the window registers itself while it is made.
using WindowMaker = std::function<void()>;
// Installs the maker of a name; an empty one removes it.
void setWindowMaker(const QString &reference, WindowMaker maker);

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
