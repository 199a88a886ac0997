#include "mods/zip_share.h"

namespace mods {

// Stand-in until the zip sharing lands (same change).
bool ShareModAsZip(const ModPaths&, const ModInfo& mod, std::string&, std::string& message)
{
    message = "No se encuentra la carpeta de «" + mod.name + "»";
    return false;
}

}  // namespace mods
