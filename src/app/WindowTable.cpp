#include "app/WindowTable.h"

#include "common/Format.h"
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
W *make() {
    auto w = std::make_unique<W>();
    W *raw = w.get();
    windows().push_back(std::move(w));
    return raw;
}

} // namespace

void StartUp() {
    // The process-wide formats, once, before any window exists.
    FormatSetup();
    // The order of the window table; the other windows are made by their callers when needed.
    auto *login = make<TfrmPassword>();
    make<TfrmAvvio>();
    make<TfrmCambiaPassword>();
    make<TfrmComputer>();
    make<TfrmMagazzino>();
    make<TfrmMenuRiepilogo>();
    make<TfrmAnagrafica>();
    make<TfrmPreventivi>();
    make<TfrmFatture>();
    make<TfrmRicevute>();
    make<TfrmMenuStats>();
    make<TfrmStatistiche>();
    make<TfrmStatisticheRic>();
    make<TfrmLavoro>();
    make<TfrmContratti>();
    login->show();
    login->activateWindow();
}

void CloseDown() {
    auto &list = windows();
    while (!list.empty())
        list.pop_back();
}

} // namespace orb
