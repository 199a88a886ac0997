#include "mods/zip_entry_paths.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "core/file_read.h"

namespace mods {

namespace {

// What the disks the game runs on take: a name of 255 bytes, a path of 4,095.
constexpr std::size_t kLongestNameBytes = 255;
constexpr std::size_t kLongestPathBytes = 4095;

// An entry's path with its "." and empty parts dropped; empty when nothing is left.
std::string CleanEntryPath(std::string_view path)
{
    std::string cleaned;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !IsPathSeparator(path[end]))
            ++end;
        const std::string_view part = path.substr(start, end - start);
        if (!part.empty() && part != ".") {
            if (!cleaned.empty())
                cleaned.push_back('/');
            cleaned.append(part);
        }
        start = end + 1;
    }
    return cleaned;
}

bool HasOverlongName(std::string_view path)
{
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end - start > kLongestNameBytes)
            return true;
        start = end + 1;
    }
    return false;
}

// Orders paths with '/' before every other byte, so the paths inside a folder come right after
// the folder's own name, before any longer name that merely starts the same.
bool ComesBefore(std::string_view a, std::string_view b)
{
    const auto rank = [](char c) { return c == '/' ? -1 : static_cast<int>(static_cast<unsigned char>(c)); };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](char x, char y) { return rank(x) < rank(y); });
}

bool IsFolderEntry(const ZipEntry& entry)
{
    return !entry.path.empty() && entry.path.back() == '/';
}

// The first entry whose name is also a folder of the archive (by a folder entry or by the
// paths below it); entries.size() when there is none.
std::size_t FirstFileAndFolder(const std::vector<ZipEntry>& entries, const std::vector<std::string>& cleaned)
{
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), std::size_t {0});
    std::erase_if(order, [&](std::size_t i) { return cleaned[i].empty(); });
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return ComesBefore(cleaned[a], cleaned[b]); });
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
        const std::size_t here = order[k];
        const std::size_t next = order[k + 1];
        const std::string& name = cleaned[here];
        const std::string& after = cleaned[next];
        if (after == name && IsFolderEntry(entries[here]) != IsFolderEntry(entries[next]))
            return IsFolderEntry(entries[here]) ? next : here;
        const bool inside = after.size() > name.size() && after[name.size()] == '/' && after.starts_with(name);
        if (inside && !IsFolderEntry(entries[here]))
            return here;
    }
    return entries.size();
}

}  // namespace

EntryPathsCheck CheckEntryPaths(const std::vector<ZipEntry>& entries, std::size_t unpackFolderBytes)
{
    EntryPathsCheck check;
    check.cleaned.reserve(entries.size());
    for (const ZipEntry& entry : entries) {
        std::string path = CleanEntryPath(entry.path);
        if (!path.empty() && !IsSafeRelativeName(path)) {
            check.verdict = EntryPathsVerdict::kDangerous;
            check.path = entry.path;
            return check;
        }
        check.cleaned.push_back(std::move(path));
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& path = check.cleaned[i];
        if (HasOverlongName(path)) {
            check.verdict = EntryPathsVerdict::kNameTooLong;
        } else if (!path.empty() && unpackFolderBytes + 1 + path.size() > kLongestPathBytes) {
            check.verdict = EntryPathsVerdict::kPathTooLong;
        } else {
            continue;
        }
        check.path = entries[i].path;
        return check;
    }
    const std::size_t clash = FirstFileAndFolder(entries, check.cleaned);
    if (clash < entries.size()) {
        check.verdict = EntryPathsVerdict::kFileAndFolder;
        check.path = entries[clash].path;
    }
    return check;
}

}  // namespace mods
