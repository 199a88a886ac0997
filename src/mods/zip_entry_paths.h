// Whether the entries of a pack's archive can be unpacked under the names they carry: each
// path is cleaned of its "." and empty parts, refused when it would leave the unpack folder,
// and checked against what a disk takes before anything is written.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "mods/zip/zip_entry.h"

namespace mods {

enum class EntryPathsVerdict {
    kUsable,
    kDangerous,       // leaves the unpack folder
    kNameTooLong,     // one part of it is longer than a disk's file name may be
    kPathTooLong,     // the whole path, below the unpack folder, is longer than a disk's path may be
    kFileAndFolder,   // one name is both a file and a folder of the archive
};

struct EntryPathsCheck {
    EntryPathsVerdict verdict = EntryPathsVerdict::kUsable;
    std::string path;                  // the entry at fault, as the archive names it
    std::vector<std::string> cleaned;  // one per entry, '/'-joined; "" for an entry skipped
};

// Checks every entry's path as it would be written below an unpack folder whose own path is
// `unpackFolderBytes` long.
EntryPathsCheck CheckEntryPaths(const std::vector<ZipEntry>& entries, std::size_t unpackFolderBytes);

}  // namespace mods
