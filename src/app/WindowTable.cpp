#include "app/WindowTable.h"

#include "common/Format.h"
#include "common/Registry.h"
#include "customers/Anagrafica.h"
#include "contracts/Contratti.h"
#include "documents/Fatture.h"
#include "documents/Preventivi.h"
#include "documents/Ricevute.h"
#include "jobs/Lavoro.h"
#include "pricelist/Computer.h"
#include "reports/MenuStats.h"
#include "reports/Statistiche.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Password.h"
#include "warehouse/Magazzino.h"
#include "warehouse/MenuRiepilogo.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace orb {
namespace {

std::vector<std::unique_ptr<QWidget>> &windows() {
    static std::vector<std::unique_ptr<QWidget>> list;
    return list;
}

template <class W>
void make() {
    windows().push_back(std::make_unique<W>());
}

struct LongLived {
    const char *reference;
    void (*make)();
};

// The window table; the other windows are made by their callers when needed.
const LongLived kWindows[] = {
    {"frmPassword", make<TfrmPassword>},
    {"frmAvvio", make<TfrmAvvio>},
    {"frmCambiaPassword", make<TfrmCambiaPassword>},
    {"frmComputer", make<TfrmComputer>},
    {"frmMagazzino", make<TfrmMagazzino>},
    {"frmMenuRiepilogo", make<TfrmMenuRiepilogo>},
    {"frmAnagrafica", make<TfrmAnagrafica>},
    {"frmPreventivi", make<TfrmPreventivi>},
    {"frmFatture", make<TfrmFatture>},
    {"frmRicevute", make<TfrmRicevute>},
    {"frmMenuStats", make<TfrmMenuStats>},
    {"frmStatistiche", make<TfrmStatistiche>},
    {"frmStatisticheRic", make<TfrmStatisticheRic>},
    {"frmLavoro", make<TfrmLavoro>},
    {"frmContratti", make<TfrmContratti>},
};

} // namespace

void StartUp() {
    // The process-wide formats, once, before any window exists.
    FormatSetup();
    for (const LongLived &w : kWindows)
        setWindowMaker(QLatin1String(w.reference), w.make);
    // The operator waits for the log-in window only; the others are made on their first ask.
    QWidget *login = frmPassword();
    login->show();
    login->activateWindow();
}

void CloseDown() {
    // A window that asks for another while it goes must not make it.
    for (const LongLived &w : kWindows)
        setWindowMaker(QLatin1String(w.reference), {});
    auto &list = windows();
    while (!list.empty())
        list.pop_back();
}

} // namespace orb
