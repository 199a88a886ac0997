// Keys of a pack's JSON file that the game does not recognize: compared level by level with the
// game's own files of the same kind, with the nearest game key as suggestion, and keys the
// game skips without a word.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/json_value.h"
#include "mods/check/check_findings.h"
#include "mods/check/install_record_brief.h"
#include "mods/mod_paths.h"

namespace mods {

// Both lists stop growing at 20 entries.
inline constexpr std::size_t kUnknownKeyReportCap = 20;

// Appends every file under root/subPath (root itself when subPath is empty), files of a folder
// first, then each sub-folder in listing order; each as subPath + "/" + name.
void ListFilesRecursive(const std::string& root, const std::string& subPath, std::vector<std::string>& out);

struct UnknownKey {
    std::string path;       // "stats.health"
    std::string suggested;  // the game's key path nearest to it
};

// Compares one pack value with the game's values at the same place. skipped is null for
// files whose keys may be any text (translations, meta files).
void FindUnknownKeys(const data::JsonValue& value, const std::vector<const data::JsonValue*>& references,
                     const std::string& prefix, std::vector<UnknownKey>& unrecognized,
                     std::vector<std::string>* skipped);

// The game's parsed files that pack files are compared with, each parsed at most once per check.
struct ReferenceCache {
    std::map<std::string, std::vector<data::JsonValue>> byKey;  // game copy path or kind folder
};

// The warnings for one pack file that read and parsed (relativePath as listed).
void CheckUnknownKeys(const ModPaths& paths, const InstallRecordBrief* ownRecord,
                      const std::set<std::string>& ownAdded, const std::string& relativePath,
                      const data::JsonValue& value, ReferenceCache& cache, ModCheckFindings& findings);

}  // namespace mods
