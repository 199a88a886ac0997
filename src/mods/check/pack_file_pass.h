// The first look at a pack: the install records of the active packs, then each pack file on
// its own: a clash with another pack, a replaced game file, its JSON, and its place.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "mods/check/check_findings.h"
#include "mods/check/install_record_brief.h"
#include "mods/mod_info.h"
#include "mods/mod_paths.h"

namespace mods {

// What the records tell the rest of the check.
struct PackRecordsView {
    std::optional<InstallRecordBrief> ownRecord;  // present only when the pack is active
    std::set<std::string> ownAdded;               // NormalizedPath of every path the own record added
    std::map<std::string, std::string> clashMap;  // NormalizedPath -> label of the other pack that put it in
};

PackRecordsView ReadPackRecords(const ModPaths& paths, const std::string& modId);

// Runs the first pass over the pack's files in list order. The names (as listed, no folder)
// of the JSON files that failed to parse are appended to brokenFileNames.
void CheckPackFiles(const ModPaths& paths, const ModInfo& mod, const PackRecordsView& records,
                    ModCheckFindings& findings, std::vector<std::string>& brokenFileNames);

}  // namespace mods
