// The game's content loaded as if one pack's current files were in the data folder, without
// writing anything: the pack's install state undone and its files laid over, per thread.
#pragma once

#include <memory>

#include "content_load/content_set.h"
#include "mods/check/install_record_brief.h"
#include "mods/mod_info.h"
#include "mods/mod_paths.h"

namespace mods {

// Adds to the calling thread's current redirection (a RedirectScope must be active): the
// record's added files hidden, its replaced files read from its backup, then every file of
// the pack read from the pack. Either input may be absent.
void BuildPackRedirect(const ModPaths& paths, const ModInfo* pack, const InstallRecordBrief* record);

// A whole content load of the game's data folder through that view; the thread's view is
// back as it was when this returns.
std::unique_ptr<ContentSet> LoadContentThroughPack(const ModPaths& paths, const ModInfo* pack,
                                                   const InstallRecordBrief* record);

}  // namespace mods
