#include "mods/mod_lifecycle.h"

#include "core/file_read.h"
#include "mods/install_record.h"
#include "mods/mod_deactivation.h"

namespace mods {

namespace {

constexpr const char* kNewModFallbackName = "mi_mod";
constexpr std::size_t kDateTextLength = 10;  // "YYYY-MM-DD" of NowText

// The typed name's id, numbered from 2 until no folder of mis_mods has the name.
std::string FreeFolderName(const ModPaths& paths, const std::string& displayName)
{
    std::string base = MakeModId(displayName);
    if (base.empty())
        base = kNewModFallbackName;
    std::string candidate = base;
    for (unsigned number = 2; FolderExists(JoinPath(paths.userModsFolder, candidate)); ++number)
        candidate = base + "_" + std::to_string(number);
    return candidate;
}

// A backslash before every double quote and backslash; nothing else changes.
std::string JsonStringBody(const std::string& text)
{
    std::string body;
    for (char c : text) {
        if (c == '"' || c == '\\')
            body += '\\';
        body += c;
    }
    return body;
}

std::string TemplateModJson(const std::string& folderName, const std::string& displayName)
{
    return "{\r\n"
           "  \"id\": \"" + folderName + "\",\r\n"
           "  \"nombre\": \"" + JsonStringBody(OneLineText(displayName)) + "\",\r\n"
           "  \"tipo\": \"mod\",\r\n"
           "  \"autor\": \"\",\r\n"
           "  \"version\": \"1.0\",\r\n"
           "  \"fecha\": \"" + NowText().substr(0, kDateTextLength) + "\",\r\n"
           "  \"resumen\": \"\"\r\n"
           "}\r\n";
}

// Only a pack folder lying directly in mis_mods, under a name that can be a pack's, is ever
// deleted: never mis_mods itself, its parent or its reserved folders.
bool IsDeletableModFolder(const ModPaths& paths, const std::string& folder)
{
    return LowerPath(ParentPath(folder)) == LowerPath(paths.userModsFolder) &&
           !IsReservedFolderName(FileNameOf(folder)) && IsSafeRelativeName(FileNameOf(folder));
}

}  // namespace

bool CreateNewMod(const ModPaths& paths, const std::string& displayName, ModInfo& newMod, std::string& message)
{
    const std::string folderName = FreeFolderName(paths, displayName);
    const std::string folder = JoinPath(paths.userModsFolder, folderName);
    if (!WriteWholeFile(JoinPath(folder, "mod.json"), TemplateModJson(folderName, displayName)) ||
        !CreateFolders(JoinPath(folder, "mods"))) {
        message = "No se pudo crear la carpeta del mod";
        return false;
    }
    if (!ReadModInfo(folder, newMod)) {
        message = "No se pudo leer el mod nuevo";
        return false;
    }
    message = "Creado «" + newMod.name + "»";
    return true;
}

bool ReloadModInfo(ModInfo& mod)
{
    ModInfo fresh;
    if (!ReadModInfo(mod.folder, fresh))
        return false;
    fresh.id = mod.id;
    fresh.state = mod.state;
    mod = std::move(fresh);
    return true;
}

bool DeleteMod(const ModPaths& paths, const ModInfo& mod, std::string& message)
{
    if (!IsDeletableModFolder(paths, mod.folder)) {
        message = "«" + mod.name + "» no está en mis_mods (es del kit de PC): quítalo aquí y bórralo desde el kit";
        return false;
    }
    InstallRecord record;
    if (ReadInstallRecord(paths, mod.id, record) && !DeactivateMod(paths, mod, message))
        return false;
    RemoveFolderTree(mod.folder);
    if (FolderExists(mod.folder)) {
        message = "No se pudo borrar del todo la carpeta de «" + mod.name + "»";
        return false;
    }
    message = "Borrado «" + mod.name + "»";
    return true;
}

}  // namespace mods
