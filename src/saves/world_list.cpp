/*
 * Builds the rows of the world list by loading world.json from each folder, then marks and sorts
 * them. A damaged world still gets a row with its message, while a folder without the file gets
 * none.
 */
#include "saves/world_list.h"

#include <algorithm>

#include "core/file_read.h"
#include "saves/save_files.h"

namespace {

constexpr char kOtherVersionMessage[] = "De otra versión del juego: no se abre en ésta";

}  // namespace

bool IsSupportedGeneratorVersion(std::int32_t version)
{
    return version == kGeneratorVersionOld || version == kGeneratorVersionMigrated ||
           version == kGeneratorVersionCurrent;
}

std::vector<WorldListEntry> ListWorlds(const std::string& savesFolder, std::int32_t currentGeneratorVersion)
{
    std::vector<WorldListEntry> rows;
    for (const std::string& folder : ListFolders(savesFolder)) {
        WorldListEntry row;
        const int result = LoadWorldJson(folder, row.info, row.message);
        if (result == 0)
            continue;
        row.folder = folder;
        row.folderName = std::string(PathLastComponent(folder));
        row.state = result == 1 ? kWorldOpenable : kWorldNotOpenable;
        // The version is checked only on a record that was read, so a load error keeps its own
        // message.
        if (row.state == kWorldOpenable && currentGeneratorVersion != 0 &&
            !IsSupportedGeneratorVersion(row.info.generatorVersion)) {
            row.state = kWorldNotOpenable;
            row.message = kOtherVersionMessage;
        }
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const WorldListEntry& a, const WorldListEntry& b) {
        if (a.state != b.state)
            return a.state == kWorldOpenable;
        // Compared as text, so the order follows time only if the text sorts that way. Ties keep
        // the folder order.
        return a.info.lastSaved > b.info.lastSaved;
    });
    return rows;
}
