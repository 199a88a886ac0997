// Keys of a pack's JSON file that the game does not recognize: compared level by level with the
// game's own files of the same kind, with the nearest game key as suggestion, and keys the
// game skips without a word.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/json_value.h"
#include "mods/check/check_findings.h"
#include "mods/check/install_record_brief.h"
#include "mods/mod_paths.h"

namespace mods {

// Both lists of one pack file stop at this many entries.
inline constexpr std::size_t kUnknownKeyReportCap = 20;

// Appends every file under root/subPath (root itself when subPath is empty), the files of a
// folder first, then each sub-folder in listing order; each as subPath + "/" + name (the name
// alone at the top). Folders that are symbolic links are not followed.
void ListFilesRecursive(const std::string& root, const std::string& subPath, std::vector<std::string>& out);

struct UnknownKey {
    std::string path;       // "stats.health": the keys that lead to it, each followed by '.'
    std::string suggested;  // the game's key nearest to it, at the same place
};

// Compares one pack value with the game's values at the same place. skipped is null for files
// whose keys need not be field names (translations, meta files).
void FindUnknownKeys(const data::JsonValue& value, const std::vector<const data::JsonValue*>& references,
                     const std::string& prefix, std::vector<UnknownKey>& unrecognized, std::vector<std::string>* skipped);

// The game's files that pack files are compared with, parsed at most once per check, under the
// game copy's normalized path or under the kind folder.
struct ReferenceCache {
    std::map<std::string, std::vector<data::JsonValue>> parsed;
};

// What one pack file is compared against.
struct KeyCheckInputs {
    const ModPaths& paths;
    const InstallRecordBrief* ownRecord;   // null when the pack is not active
    const std::set<std::string>& ownAdded;  // RedirectKey of the files the pack put in the game
};

// Adds the unknown-key warnings of one pack file that read and parsed (relativePath as listed).
void CheckUnknownKeys(const KeyCheckInputs& inputs, const std::string& relativePath, const data::JsonValue& value,
                      ReferenceCache& cache, ModCheckFindings& findings);

}  // namespace mods
