#include "mods/mod_lifecycle.h"

namespace mods {

// Stand-ins until creating, reloading and deleting land (same branch).
bool CreateNewMod(const ModPaths&, const std::string&, ModInfo&, std::string& message)
{
    message = "No se pudo crear la carpeta del mod";
    return false;
}
bool ReloadModInfo(ModInfo&) { return false; }
bool DeleteMod(const ModPaths&, const ModInfo& mod, std::string& message)
{
    message = "No se pudo borrar del todo la carpeta de «" + mod.name + "»";
    return false;
}

}  // namespace mods
