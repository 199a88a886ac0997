/*
 * Walks a data folder and reduces it to hashes that two instances can compare. ComputeModsPrint
 * makes one entry for the loose files and one per top-level folder, then chains the entries into a
 * content hash and a media hash. BuildModsSummary shortens the content entries to a few labelled
 * 32-bit rows, DiffModsSummary compares such rows with another instance's, and JoinNames turns the
 * resulting names into text. The hashes are chained, so the order of files and entries matters as
 * much as their bytes.
 */
#include "core/mods_print.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "core/file_read.h"
#include "core/hash.h"
#include "core/text_case.h"

namespace data {
namespace {

constexpr std::uint64_t kContentFileCapBytes = 67108864;  // 64 MiB
constexpr std::uint8_t kUnreadableFileMarker = 0xFF;
// With '~' and four hex digits this makes 15 bytes, exactly kModsSummaryMaxLabelBytes; change the
// two together.
constexpr std::size_t kLabelKeptBytes = 10;
constexpr std::string_view kMoreRowLabel = "(más)";
constexpr std::string_view kRootRowName = "(raíz)";
constexpr std::size_t kJoinedNamesShown = 3;
// Folders listed here feed mediaHash and stay out of the summary rows, so editing the list changes
// the fingerprint of data that has such a folder. Names must be in lower case, as they are
// compared with lowered ones.
constexpr std::array<std::string_view, 5> kMediaFolders = {"models", "audio", "lang", "stickers", "skins"};
constexpr std::array<std::string_view, 3> kIgnoredNames = {"thumbs.db", "desktop.ini", ".ds_store"};

// The name after the last separator of a listed path.
std::string FileNameOf(const std::string& path)
{
    const std::size_t last = path.find_last_of("/\\");
    return last == std::string::npos ? path : path.substr(last + 1);
}

bool IsMediaFolder(std::string_view lowerName)
{
    return std::find(kMediaFolders.begin(), kMediaFolders.end(), lowerName) != kMediaFolders.end();
}

// Hidden folders (".git" and the like) are never part of the content.
bool IsSkippedFolderName(std::string_view name)
{
    // Refusing empty names also keeps "" free for the entry of the loose files.
    return name.empty() || name.front() == '.';
}

void FeedByte(std::uint64_t& hash, std::uint8_t byte)
{
    hash = Fnv1a64(&byte, 1, hash);
}

// A 64-bit value goes in as its 8 bytes from the least significant.
void FeedU64(std::uint64_t& hash, std::uint64_t value)
{
    // Shifting, rather than copying memory, makes the result independent of the machine's byte
    // order: 3 goes in as 03 and then seven zero bytes.
    for (int i = 0; i < 8; ++i)
        FeedByte(hash, static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint32_t FoldToU32(std::uint64_t hash)
{
    // Both halves count: 0x0000000100000002 folds to 1 ^ 2 = 3.
    return static_cast<std::uint32_t>(hash >> 32) ^ static_cast<std::uint32_t>(hash);
}

// A name that fits is its own label; a longer one keeps 10 bytes, '~' and a short hash of the whole.
std::string SummaryLabel(const std::string& name)
{
    if (name.size() <= kModsSummaryMaxLabelBytes)
        return name;
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, "~%04x", static_cast<unsigned>(Fnv1a64(name) & 0xFFFFu));
    return name.substr(0, kLabelKeptBytes) + suffix;
}

void SortContentFiles(std::vector<ContentFile>& files)
{
    std::sort(files.begin(), files.end(), [](const ContentFile& a, const ContentFile& b) {
        if (a.relativePath != b.relativePath)
            return a.relativePath < b.relativePath;
        // Lower-cased paths can be equal when the real names differ by case; the full path then
        // settles the order, which std::sort would otherwise leave open.
        return Utf8ToUtf16(a.fullPath) < Utf8ToUtf16(b.fullPath);
    });
}

std::uint64_t HashFiles(const std::vector<ContentFile>& files)
{
    std::uint64_t hash = kFnv64Offset;
    for (const ContentFile& file : files)
        HashContentFile(hash, file);
    return hash;
}

const ModsSummaryRow* FindRow(const std::vector<ModsSummaryRow>& rows, const std::string& label)
{
    // The pointer refers into `rows` and is valid only while that vector is unchanged; nullptr
    // means no row has the label.
    for (const ModsSummaryRow& row : rows) {
        if (row.label == label)
            return &row;
    }
    return nullptr;
}

void AddDifference(std::vector<std::string>& names, const std::string& label)
{
    const std::string name = label.empty() ? std::string(kRootRowName) : label;
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

}  // namespace

bool IsIgnoredContentFile(const std::string& lowerName)
{
    if (std::find(kIgnoredNames.begin(), kIgnoredNames.end(), lowerName) != kIgnoredNames.end())
        return true;
    const std::string_view name(lowerName);
    return name.ends_with(".tmp") || name.ends_with("~");
}

void HashContentFile(std::uint64_t& hash, const ContentFile& file)
{
    hash = Fnv1a64(file.relativePath, hash);
    // The zero byte marks where the path ends, so path and content bytes cannot run together.
    FeedByte(hash, 0);
    std::vector<std::uint8_t> content;
    if (!ReadBinaryFile(file.fullPath, content, kContentFileCapBytes)) {
        // An unreadable file still leaves a trace, its path and this marker, with no length or
        // contents after it.
        FeedByte(hash, kUnreadableFileMarker);
        return;
    }
    // Text files hash alike whether they were saved with CR LF or LF line ends.
    const std::string_view relative(file.relativePath);
    if (relative.ends_with(".json") || relative.ends_with(".txt"))
        content.erase(std::remove(content.begin(), content.end(), std::uint8_t {0x0D}), content.end());
    // The length is taken after the CR bytes are removed: "a", CR, LF, "b" counts as 3 bytes, like
    // its LF form.
    FeedU64(hash, content.size());
    hash = Fnv1a64(content.data(), content.size(), hash);
}

// Files come before subfolders, depth first, in listing order, so the caller sorts before hashing.
// The prefix grows at each level: with "Items/", a file "Sword.JSON" is recorded as
// "items/sword.json".
void CollectContentFiles(const std::string& folder, const std::string& prefix, std::vector<ContentFile>& files)
{
    const std::string lowerPrefix = LowerAscii(prefix);
    for (const std::string& path : ListFiles(folder, "*")) {
        const std::string name = LowerAscii(FileNameOf(path));
        if (IsIgnoredContentFile(name))
            continue;
        files.push_back({lowerPrefix + name, path});
    }
    for (const std::string& path : ListFolders(folder)) {
        const std::string name = FileNameOf(path);
        if (IsSkippedFolderName(name))
            continue;
        CollectContentFiles(path, prefix + name + "/", files);
    }
}

ModsPrint ComputeModsPrint(const std::string& dataFolder)
{
    ModsPrint print;
    // Without a folder both hashes stay 0, whereas an existing folder with nothing to count ends
    // with both at kFnv64Offset.
    if (dataFolder.empty() || !FolderExists(dataFolder))
        return print;

    // Loose files keep their listing order.
    std::vector<ContentFile> loose;
    for (const std::string& path : ListFiles(dataFolder, "*")) {
        const std::string name = LowerAscii(FileNameOf(path));
        if (!IsIgnoredContentFile(name))
            loose.push_back({name, path});
    }
    if (!loose.empty())
        print.entries.push_back({"", HashFiles(loose), static_cast<std::uint32_t>(loose.size()), false});

    for (const std::string& path : ListFolders(dataFolder)) {
        const std::string name = LowerAscii(FileNameOf(path));
        if (IsSkippedFolderName(name))
            continue;
        std::vector<ContentFile> files;
        // The empty prefix keeps the folder's own name out of its hash; the name is fed in below,
        // when the entries are combined.
        CollectContentFiles(path, "", files);
        SortContentFiles(files);
        print.entries.push_back({name, HashFiles(files), static_cast<std::uint32_t>(files.size()), IsMediaFolder(name)});
    }
    // Stable, so two folders whose names differ only by case keep their listing order.
    std::stable_sort(print.entries.begin(), print.entries.end(),
                     [](const ModsPrintEntry& a, const ModsPrintEntry& b) { return a.name < b.name; });

    print.contentHash = kFnv64Offset;
    print.mediaHash = kFnv64Offset;
    for (const ModsPrintEntry& entry : print.entries) {
        print.totalFiles += static_cast<std::int32_t>(entry.files);
        // An empty folder stays in `entries` but changes neither hash.
        if (entry.files == 0)
            continue;
        std::uint64_t& target = entry.media ? print.mediaHash : print.contentHash;
        target = Fnv1a64(entry.name, target);
        FeedU64(target, entry.hash);
    }
    return print;
}

std::vector<ModsSummaryRow> BuildModsSummary(const ModsPrint& print)
{
    std::vector<const ModsPrintEntry*> content;
    for (const ModsPrintEntry& entry : print.entries) {
        if (!entry.media && entry.files > 0)
            content.push_back(&entry);
    }
    // Up to 40 entries get a row each. With 41, 39 are plain and the last row covers the remaining
    // 2, so the total never passes 40.
    const std::size_t plainRows = content.size() <= kModsSummaryMaxRows ? content.size() : kModsSummaryMaxRows - 1;
    std::vector<ModsSummaryRow> rows;
    rows.reserve(plainRows + 1);
    for (std::size_t i = 0; i < plainRows; ++i)
        rows.push_back({SummaryLabel(content[i]->name), FoldToU32(content[i]->hash)});
    if (plainRows < content.size()) {
        std::uint64_t rest = kFnv64Offset;
        for (std::size_t i = plainRows; i < content.size(); ++i) {
            // The full name goes in here because these entries have no label of their own to show
            // a rename.
            rest = Fnv1a64(content[i]->name, rest);
            FeedU64(rest, content[i]->hash);
        }
        rows.push_back({std::string(kMoreRowLabel), FoldToU32(rest)});
    }
    return rows;
}

std::vector<std::string> DiffModsSummary(const ModsPrint& print, const std::vector<ModsSummaryRow>& other)
{
    const std::vector<ModsSummaryRow> own = BuildModsSummary(print);
    std::vector<std::string> names;
    for (const ModsSummaryRow& row : own) {
        const ModsSummaryRow* match = FindRow(other, row.label);
        if (match == nullptr || match->hash != row.hash)
            AddDifference(names, row.label);
    }
    for (const ModsSummaryRow& row : other) {
        // Only labels missing from our side are left to find; rows with differing hashes were
        // named in the first pass.
        if (FindRow(own, row.label) == nullptr)
            AddDifference(names, row.label);
    }
    return names;
}

std::string JoinNames(const std::vector<std::string>& names)
{
    const std::size_t shown = std::min(names.size(), kJoinedNamesShown);
    std::string text;
    for (std::size_t i = 0; i < shown; ++i) {
        // " y " joins the last name only when all are shown. With five names the commas stay and
        // the tail adds " y 2 más"; an empty list gives "".
        if (i > 0)
            text += (i + 1 == shown && names.size() <= kJoinedNamesShown) ? " y " : ", ";
        text += names[i];
    }
    if (names.size() > kJoinedNamesShown)
        text += " y " + std::to_string(names.size() - kJoinedNamesShown) + " más";
    return text;
}

}  // namespace data
