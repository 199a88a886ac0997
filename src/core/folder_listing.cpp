/*
 * Lists the files or the subfolders of one folder, filtered by a wildcard, and creates chains of
 * folders. Both listings take the same path: an unordered disk scan, a sort by UTF-16 code units,
 * then a merge of redirected entries into the sorted list. Disk errors during a scan are not
 * reported; the listing is then shorter or empty.
 */
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/data_redirection.h"
#include "core/file_read.h"
#include "core/text_case.h"

namespace {

constexpr std::string_view kEveryEntryPattern = "*";

enum class EntryKind { kFiles, kFolders };

bool IsUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

// The entries of one folder of one kind, as folder + '/' + name, in no particular order.
std::vector<std::string> ScanFolder(const std::string& folder, std::string_view pattern, EntryKind kind)
{
    std::vector<std::string> paths;
    if (folder.empty())
        return paths;
    // A folder that cannot be opened gives an empty list, and an error midway ends the loop with
    // the names found so far.
    std::error_code error;
    for (std::filesystem::directory_iterator it(std::filesystem::path(folder), error), end; !error && it != end;
         it.increment(error)) {
        // Kept apart from `error`, so an entry whose type cannot be read does not end the scan; it
        // counts as a file.
        std::error_code kindError;
        const bool isFolder = it->is_directory(kindError);
        if (isFolder != (kind == EntryKind::kFolders))
            continue;
        const std::string name = it->path().filename().string();
        if (MatchesWildcard(name, pattern))
            paths.push_back(folder + "/" + name);
    }
    return paths;
}

}  // namespace

// The whole name has to match. For "ab.txt" and "*.txt" the star first takes nothing, '.' fails
// against 'a' and then 'b', and the star grows to "ab" before the rest matches.
bool MatchesWildcard(std::string_view name, std::string_view pattern)
{
    // Greedy match that backtracks to the last '*' seen.
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starP = std::string_view::npos;
    std::size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            ++n;
            // '?' stands for a whole UTF-8 character: 'ñ' is two bytes, and both are passed.
            while (n < name.size() && IsUtf8Continuation(name[n]))
                ++n;
        } else if (p < pattern.size() && LowerAsciiChar(pattern[p]) == LowerAsciiChar(name[n])) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            // The last star takes one more byte and the pattern resumes just after it.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars, which may match nothing, can remain in the pattern.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// Differs from byte order above U+FFFF: U+1F600 starts with the unit 0xD83D and sorts before
// U+FF5E, though its UTF-8 bytes are larger.
void SortByUtf16CodeUnits(std::vector<std::string>& paths)
{
    std::vector<std::pair<std::u16string, std::string>> keyed;
    keyed.reserve(paths.size());
    for (std::string& path : paths) {
        // The key has to be made before `path` is moved from on the next line.
        std::u16string key = Utf8ToUtf16(path);
        keyed.emplace_back(std::move(key), std::move(path));
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        paths[i] = std::move(keyed[i].second);
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view pattern)
{
    std::vector<std::string> files = ScanFolder(folder, pattern, EntryKind::kFiles);
    SortByUtf16CodeUnits(files);
    mods::MergeRedirectedFiles(folder, pattern, files);
    return files;
}

std::vector<std::string> ListFolders(const std::string& folder)
{
    std::vector<std::string> folders = ScanFolder(folder, kEveryEntryPattern, EntryKind::kFolders);
    SortByUtf16CodeUnits(folders);
    mods::MergeRedirectedFolders(folder, folders);
    return folders;
}

bool CreateFolders(const std::string& path)
{
    if (path.empty())
        return false;
    if (FolderExists(path))
        return true;
    const std::string parent = ParentPath(path);
    // Parents come first: "a/b/c" makes "a", then "a/b". An empty parent or a drive such as "C:"
    // ends the recursion.
    if (!parent.empty() && parent.back() != ':' && !CreateFolders(parent))
        return false;
    std::error_code error;
    std::filesystem::create_directory(std::filesystem::path(path), error);
    if (!error)
        return true;
    // Someone else may have created it in the meantime.
    std::error_code again;
    // False when the name is taken by something other than a folder.
    return std::filesystem::is_directory(std::filesystem::path(path), again);
}
