#include "common/Registry.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace orb {
namespace {
QHash<QString, QPointer<QWidget>> &table() {
    static QHash<QString, QPointer<QWidget>> t;
    return t;
}
} // namespace

void registerWindow(const QString &reference, QWidget *window) { table().insert(reference, window); }
void unregisterWindow(const QString &reference) { table().remove(reference); }
QWidget *registeredWindow(const QString &reference) { return table().value(reference).data(); }

WindowRegistration::WindowRegistration(const QString &reference, QWidget *window)
    : m_reference(reference), m_window(window) {
    registerWindow(reference, window);
}

WindowRegistration::~WindowRegistration() {
    if (registeredWindow(m_reference) == m_window)
        unregisterWindow(m_reference);
}

QWidget *frmPassword() { return registeredWindow(QStringLiteral("frmPassword")); }
QWidget *frmAvvio() { return registeredWindow(QStringLiteral("frmAvvio")); }
QWidget *frmCambiaPassword() { return registeredWindow(QStringLiteral("frmCambiaPassword")); }
QWidget *frmComputer() { return registeredWindow(QStringLiteral("frmComputer")); }
QWidget *frmMagazzino() { return registeredWindow(QStringLiteral("frmMagazzino")); }
QWidget *frmMenuRiepilogo() { return registeredWindow(QStringLiteral("frmMenuRiepilogo")); }
QWidget *frmAnagrafica() { return registeredWindow(QStringLiteral("frmAnagrafica")); }
QWidget *frmPreventivi() { return registeredWindow(QStringLiteral("frmPreventivi")); }
QWidget *frmFatture() { return registeredWindow(QStringLiteral("frmFatture")); }
QWidget *frmRicevute() { return registeredWindow(QStringLiteral("frmRicevute")); }
QWidget *frmMenuStats() { return registeredWindow(QStringLiteral("frmMenuStats")); }
QWidget *frmStatistiche() { return registeredWindow(QStringLiteral("frmStatistiche")); }
QWidget *frmStatisticheRic() { return registeredWindow(QStringLiteral("frmStatisticheRic")); }
QWidget *frmLavoro() { return registeredWindow(QStringLiteral("frmLavoro")); }
QWidget *frmContratti() { return registeredWindow(QStringLiteral("frmContratti")); }

} // namespace orb
