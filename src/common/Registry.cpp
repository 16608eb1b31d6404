/*
 * Keeps two process-wide tables as function-local statics: windows by name, held through QPointer,
 * and makers by name. registeredWindow looks in the first and, on a miss, takes the name's maker
 * from the second and runs it, expecting the window to register itself while it is built.
 * WindowRegistration ties a window's entry to the registration's lifetime.
 */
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
QHash<QString, WindowMaker> &makers() {
    static QHash<QString, WindowMaker> m;
    return m;
}
} // namespace

void registerWindow(const QString &reference, QWidget *window) { table().insert(reference, window); }
void unregisterWindow(const QString &reference) { table().remove(reference); }

QWidget *registeredWindow(const QString &reference) {
    // A QPointer turns null once its window is destroyed, so a destroyed window counts as missing
    // here.
    if (QWidget *w = table().value(reference).data())
        return w;
    // A maker serves once: taken out before it runs, it cannot make a second window of the
    // name, not even for a window that asks for itself while it is being made.
    const WindowMaker make = makers().take(reference);
    if (!make)
        return nullptr;
    make();
    // Still nullptr when the maker made no window under this name.
    return table().value(reference).data();
}

void setWindowMaker(const QString &reference, WindowMaker maker) {
    if (maker)
        makers().insert(reference, std::move(maker));
    else
        makers().remove(reference);
}

WindowRegistration::WindowRegistration(const QString &reference, QWidget *window)
    : m_reference(reference), m_window(window) {
    registerWindow(reference, window);
}

WindowRegistration::~WindowRegistration() {
    // Removes the entry only when it still points to this window, so a newer window registered
    // under the same name keeps it.
    if (table().value(m_reference).data() == m_window)
        unregisterWindow(m_reference);
}

// Each accessor may build its window on first call through the name's maker.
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
