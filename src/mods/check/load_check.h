// The pack check's loads: the game's whole content loaded without and with the pack, the
// loader complaints only the pack brought, the models its items name and its dungeons'
// faction, boss and id, and the step that turns the loaders' complaints into errors.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content_load/content_set.h"
#include "mods/check/check_findings.h"
#include "mods/check/install_record_brief.h"
#include "mods/mod_info.h"
#include "mods/mod_paths.h"


namespace data {
class JsonValue;
}

namespace mods {

// What the loads hand to the second pass and to the final messages; lives for one check.
struct PackLoads {
    std::unique_ptr<ContentSet> withoutPack;  // the game as it was before the pack was put in
    std::unique_ptr<ContentSet> withPack;     // the same with the pack's current files over it
    // Loader complaints the pack brought and item-model errors, in the order found.
    std::vector<std::string> newLoaderMessages;
    std::set<std::string> dungeonIds;  // ids of the pack's dungeon files seen so far
};

// Loads the game twice (ownRecord: the pack's install record when it is active, else null)
// and keeps what the second load reports more often than the first.
PackLoads LoadWithAndWithoutPack(const ModPaths& paths, const ModInfo& mod, const InstallRecordBrief* ownRecord);

// A problem that begins with a bare file name ("x.json: ...") gets "mods\<area>\" in front.
std::string PlaceProblemInArea(const std::string& problem, std::string_view area);

// The models named by the items of one pack file directly in "items" (parsed value, display
// path); each error of the model library joins the new loader messages.
void CheckItemModels(const ModPaths& paths, const ModInfo& mod, const InstallRecordBrief* ownRecord,
                     const data::JsonValue& file, const std::string& shownPath, PackLoads& loads);

// The id, faction and boss of one pack file directly in "dungeons", against the second load.
void CheckDungeonReferences(const data::JsonValue& file, const std::string& shownPath, PackLoads& loads,
                            ModCheckFindings& findings);

// Every new loader message that does not repeat the syntax error of a broken pack file becomes
// an error, the data folder's path shortened and, in English, translated.
void AddLoaderMessages(const ModPaths& paths, const PackLoads& loads, const std::vector<std::string>& brokenFileNames,
                       ModCheckFindings& findings);

// Every occurrence of the data folder's absolute path replaced by "mods".
std::string ShortenGamePaths(const ModPaths& paths, std::string_view text);

}  // namespace mods
