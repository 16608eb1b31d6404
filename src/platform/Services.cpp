/*
 * Keeps the one installed Services pointer: services() aborts when none is set, and
 * installServices swaps it and returns the previous one.
 */
#include "platform/Services.h"

#include <cstdio>
#include <cstdlib>

namespace orb {
namespace {
Services *g_services = nullptr;
}

Services &services() {
    if (!g_services) {
        std::fprintf(stderr, "Orbisan: no services installed\n");
        std::abort();
    }
    return *g_services;
}

Services *installServices(Services *s) {
    Services *old = g_services;
    g_services = s;
    return old;
}

QString programFile(const QString &fileName) { return services().programFolder() + fileName; }

} // namespace orb
