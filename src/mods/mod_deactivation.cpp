#include "mods/mod_deactivation.h"

namespace mods {

// Stand-ins until the deactivation lands (same branch).
bool IsUnchangedSinceInstall(const ModPaths&, const InstallRecord&, const std::string&) { return true; }
bool DeactivateMod(const ModPaths&, const ModInfo& mod, std::string& message)
{
    message = "«" + mod.id + "» no está activo";
    return false;
}

}  // namespace mods
