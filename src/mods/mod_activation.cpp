#include "mods/mod_activation.h"

#include <set>
#include <vector>

#include "core/file_read.h"
#include "mods/install_record.h"
#include "mods/mod_deactivation.h"
#include "mods/mod_files.h"

namespace mods {

namespace {

// The first path of another active pack that this pack's files would change too, with that
// pack's record; false when none clashes.
bool FindClash(const ModPaths& paths, const ModInfo& mod, InstallRecord& clashing, std::string& clashingPath)
{
    std::set<std::string> ownPaths;
    for (const std::string& file : mod.files)
        ownPaths.insert(LowerPath(file));
    for (InstallRecord& record : ListInstallRecords(paths)) {
        if (record.id == mod.id)
            continue;
        for (const std::vector<std::string>* list : {&record.added, &record.replaced}) {
            for (const std::string& path : *list) {
                if (ownPaths.count(LowerPath(path)) != 0) {
                    clashingPath = path;
                    clashing = std::move(record);
                    return true;
                }
            }
        }
    }
    return false;
}

// The folders missing in the data folder on the way to the file, deepest first.
void NoteFoldersToCreate(const ModPaths& paths, const std::string& resolved, InstallRecord& record)
{
    for (std::string folder = ParentPath(resolved); !folder.empty(); folder = ParentPath(folder)) {
        if (FolderExists(JoinPath(paths.gameDataFolder, folder)))
            break;
        record.createdFolders.push_back(folder);
    }
}

// Puts one file of the pack into the game; false when it was not installed. The record on
// disk names the file (and its backup) before the game's copy is touched, so an interruption
// never leaves a replaced file that taking the pack out would not know of.
bool InstallOneFile(const ModPaths& paths, const ModInfo& mod, const std::string& file, InstallRecord& record,
                    std::set<std::string>& handled)
{
    const std::string resolved = ResolvePathCase(paths.gameDataFolder, file);
    // A second file that lands on the same game file would back up the first one's copy
    // over the game's own bytes.
    if (!IsSafeRelativeName(file) || !IsSafeRelativeName(resolved) || !handled.insert(LowerPath(resolved)).second)
        return false;
    const std::string target = JoinPath(paths.gameDataFolder, resolved);
    NoteFoldersToCreate(paths, resolved, record);

    if (FileExists(target)) {
        if (!CopyFileBytes(target, JoinPath(BackupFolder(paths, record.id), resolved)))
            return false;
        record.replaced.push_back(resolved);
    } else {
        record.added.push_back(resolved);
    }
    if (!WriteInstallRecord(paths, record))
        return false;

    const bool copied = CopyFileBytes(JoinPath(JoinPath(mod.folder, "mods"), file), target);
    if (copied)
        record.hashes[LowerPath(resolved)] = ContentHash(target);
    WriteInstallRecord(paths, record);
    return copied;
}

std::string ActivatedText(const ModInfo& mod, const InstallRecord& record)
{
    std::string text = "Activado «" + mod.name + "»: " + std::to_string(record.added.size()) + " archivo(s) nuevos";
    if (!record.replaced.empty())
        text += ", " + std::to_string(record.replaced.size()) + " del juego sustituidos";
    return text;
}

}  // namespace

bool ActivateMod(const ModPaths& paths, const ModInfo& mod, std::string& message)
{
    if (mod.files.empty()) {
        message = "«" + mod.name + "» no trae archivos en su carpeta mods";
        return false;
    }
    InstallRecord clashing;
    std::string clashingPath;
    if (FindClash(paths, mod, clashing, clashingPath)) {
        message = "Choca con «" + clashing.name + "»: los dos cambian mods/" + ShownPath(clashingPath) +
                  ". Quita uno antes";
        return false;
    }
    InstallRecord earlier;
    if (ReadInstallRecord(paths, mod.id, earlier)) {
        std::string undoText;
        if (!DeactivateMod(paths, mod, undoText)) {
            message = undoText + "; no se activa";
            return false;
        }
    }

    InstallRecord record;
    record.id = mod.id;
    record.name = mod.name;
    record.folder = mod.folder;
    record.date = NowText();
    std::set<std::string> handled;
    unsigned failures = 0;
    for (const std::string& file : mod.files) {
        if (!InstallOneFile(paths, mod, file, record, handled))
            ++failures;
    }
    if (failures > 0) {
        message = "No se pudieron copiar " + std::to_string(failures) + " archivo(s) de «" + mod.name +
                  "»; lo copiado se quita con «Quitar»";
        return false;
    }
    message = ActivatedText(mod, record);
    return true;
}

}  // namespace mods
