#include "mods/check/pack_redirect.h"

#include "content_load/load_content_data.h"
#include "core/data_redirection.h"
#include "core/file_read.h"

namespace mods {

void BuildPackRedirect(const ModPaths& paths, const ModInfo* pack, const InstallRecordBrief* record)
{
    // Undo the installed copy first; a file the pack still ships then replaces its entry.
    if (record != nullptr) {
        // A record line that could name a place outside the data folder is passed over.
        for (const std::string& added : record->added)
            if (IsSafeRelativeName(added))
                HideFile(added);
        const std::string backup = BackupFolder(paths, record->id);
        for (const std::string& replaced : record->replaced)
            if (IsSafeRelativeName(replaced))
                RedirectFile(replaced, JoinPath(backup, replaced));
    }
    if (pack != nullptr) {
        const std::string packData = JoinPath(pack->folder, "mods");
        for (const std::string& file : pack->files)
            RedirectFile(file, JoinPath(packData, file));
    }
}

std::unique_ptr<ContentSet> LoadContentThroughPack(const ModPaths& paths, const ModInfo* pack,
                                                   const InstallRecordBrief* record)
{
    const RedirectScope scope(paths.gameDataFolder);
    BuildPackRedirect(paths, pack, record);
    return LoadContentData(paths.gameDataFolder);
}

}  // namespace mods
