#include "mods/startup_reconcile.h"

#include "core/file_read.h"
#include "mods/install_record.h"
#include "mods/mod_activation.h"
#include "mods/mod_files.h"
#include "mods/mod_info.h"
#include "mods/mod_paths.h"

namespace mods {

namespace {

// How many of a record's files carry an install hash, and how many of those the data folder
// still holds as installed.
struct HashedFiles {
    unsigned hashed = 0;
    unsigned unchanged = 0;
};

HashedFiles CountHashedFiles(const ModPaths& paths, const InstallRecord& record)
{
    HashedFiles counts;
    for (const std::vector<std::string>* list : {&record.added, &record.replaced}) {
        for (const std::string& path : *list) {
            const auto found = record.hashes.find(LowerPath(path));
            if (!IsSafeRelativeName(path) || found == record.hashes.end() || found->second.empty())
                continue;
            ++counts.hashed;
            if (ContentHash(JoinPath(paths.gameDataFolder, path)) == found->second)
                ++counts.unchanged;
        }
    }
    return counts;
}

// The folder the pack was activated from while it is still a pack's, else its namesake in mis_mods.
std::string FolderToReactivateFrom(const ModPaths& paths, const InstallRecord& record)
{
    if (!record.folder.empty() && FolderExists(JoinPath(record.folder, "mods")))
        return record.folder;
    return JoinPath(paths.userModsFolder, record.id);
}

// Every hashed file was overwritten: the data folder is new game data, so the pack goes in again.
void Reinstall(const ModPaths& paths, const InstallRecord& record, std::vector<std::string>& lines)
{
    ForgetInstallRecord(paths, record.id);
    ModInfo mod;
    if (!ReadModInfo(FolderToReactivateFrom(paths, record), mod)) {
        lines.push_back("Mods: «" + record.name + "» estaba activo, pero ya no está su carpeta; se olvida");
        return;
    }
    mod.id = record.id;
    std::string error;
    const bool activated = ActivateMod(paths, mod, error);
    lines.push_back("Mods: los datos del juego son nuevos; " +
                    (activated ? "vuelto a activar «" + mod.name + "»" : error));
}

}  // namespace

void ReconcileAtStartup(const std::string& dataFolder, std::vector<std::string>& lines)
{
    if (dataFolder.empty())
        return;
    const ModPaths paths = ModsFolders(dataFolder);
    for (const InstallRecord& record : ListInstallRecords(paths)) {
        if (record.added.empty() && record.replaced.empty())
            continue;
        const HashedFiles counts = CountHashedFiles(paths, record);
        if (counts.hashed == 0 || counts.unchanged > 0)
            continue;
        if (counts.hashed == 1) {
            lines.push_back("Mods: «" + record.name +
                            "»: su archivo cambió fuera del menú; no se toca (usa «Poner al día» si quieres)");
            continue;
        }
        Reinstall(paths, record, lines);
    }
}

}  // namespace mods
