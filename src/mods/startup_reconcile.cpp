#include "mods/startup_reconcile.h"

namespace mods {

void ReconcileAtStartup(const std::string&, std::vector<std::string>&) {}

}  // namespace mods
