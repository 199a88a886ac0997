/*
 * Builds the list of packs in two passes, first the folders in the player's packs folder and then
 * the install records whose id no folder took. The id ties a pack to its record, so ids are
 * settled before ModState looks the records up. ModState then compares the pack's files with the
 * record and with the game's copies, and sorting by name comes last.
 */
#include "mods/mod_list.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "core/file_read.h"
#include "core/text_encoding.h"
#include "mods/install_record.h"
#include "mods/mod_files.h"

namespace mods {

namespace {

constexpr std::string_view kPackDataFolder = "mods";

// The id as read when it is free, else the first free id + "_2", "_3", ...
std::string UniqueId(const std::string& id, const std::set<std::string>& used)
{
    // With "a" and "a_2" taken, "a" becomes "a_3". The search ends because the set is finite.
    if (!used.contains(id))
        return id;
    for (int suffix = 2;; ++suffix) {
        std::string candidate = id + "_" + std::to_string(suffix);
        if (!used.contains(candidate))
            return candidate;
    }
}

// The row of an installed pack whose folder no longer reads as a pack.
ModInfo PlaceholderOf(const InstallRecord& record)
{
    // The id is left to the caller and the file list stays empty, so ModState reports
    // ActiveChanged whenever the record lists a file.
    ModInfo mod;
    mod.folder = record.folder;
    mod.name = record.name.empty() ? record.id : record.name;
    return mod;
}

void SortByLoweredName(std::vector<ModInfo>& mods)
{
    std::vector<std::pair<std::u16string, ModInfo>> keyed;
    keyed.reserve(mods.size());
    // std::move is only a cast here: the key is computed from mod.name before emplace_back moves
    // the pack out.
    for (ModInfo& mod : mods)
        keyed.emplace_back(Utf8ToUtf16(LowerPath(mod.name)), std::move(mod));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        mods[i] = std::move(keyed[i].second);
}

}  // namespace

ModStateKind ModState(const ModPaths& paths, const ModInfo& mod)
{
    InstallRecord record;
    if (!ReadInstallRecord(paths, mod.id, record))
        return ModStateKind::NotActive;
    // Lowered paths in a set make the comparison ignore case and count a path found in both lists
    // once.
    std::set<std::string> installed;
    for (const std::string& path : record.added)
        installed.insert(LowerPath(path));
    for (const std::string& path : record.replaced)
        installed.insert(LowerPath(path));
    // Catches files added to or dropped from the pack without reading any contents. A renamed file
    // keeps the count and is caught by the lookup below.
    if (mod.files.size() != installed.size())
        return ModStateKind::ActiveChanged;

    const std::string packData = JoinPath(mod.folder, kPackDataFolder);
    for (const std::string& file : mod.files) {
        if (!installed.contains(LowerPath(file)))
            return ModStateKind::ActiveChanged;
        // The game's folder may spell the path with other capitals, so it is resolved before
        // opening. A copy that is missing or unreadable counts as a change, because SameFileBytes
        // is then false.
        const std::string gameCopy = JoinPath(paths.gameDataFolder, ResolvePathCase(paths.gameDataFolder, file));
        if (!SameFileBytes(JoinPath(packData, file), gameCopy))
            return ModStateKind::ActiveChanged;
    }
    return ModStateKind::Active;
}

std::vector<ModInfo> ListMods(const ModPaths& paths)
{
    std::vector<ModInfo> mods;
    std::set<std::string> usedIds;
    for (const std::string& folder : ListFolders(paths.userModsFolder)) {
        if (IsReservedFolderName(FileNameOf(folder)))
            continue;
        ModInfo mod;
        if (!ReadModInfo(folder, mod))
            continue;
        mod.id = UniqueId(mod.id, usedIds);
        usedIds.insert(mod.id);
        mods.push_back(std::move(mod));
    }

    // Installed packs whose folder is elsewhere or gone still get a row, under the record's id.
    for (const InstallRecord& record : ListInstallRecords(paths)) {
        if (usedIds.contains(record.id))
            continue;
        ModInfo mod;
        if (!ReadModInfo(record.folder, mod))
            mod = PlaceholderOf(record);
        // Replaces the id ReadModInfo made from the folder name; with that one, ModState could
        // miss the record.
        mod.id = record.id;
        mods.push_back(std::move(mod));
    }

    for (ModInfo& mod : mods)
        mod.state = ModState(paths, mod);
    SortByLoweredName(mods);
    return mods;
}

}  // namespace mods
