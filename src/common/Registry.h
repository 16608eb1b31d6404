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
