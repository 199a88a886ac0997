#include "mods/mod_activation.h"

namespace mods {

// Stand-in until the activation lands (same branch).
bool ActivateMod(const ModPaths&, const ModInfo& mod, std::string& message)
{
    message = "«" + mod.name + "» no trae archivos en su carpeta mods";
    return false;
}

}  // namespace mods
