#include "mods/startup_reconcile.h"

namespace mods {

// Reconciles the installed packs once «Mods manager and pack checker» lands.
void ReconcileAtStartup(const std::string&, std::vector<std::string>&) {}

}  // namespace mods
