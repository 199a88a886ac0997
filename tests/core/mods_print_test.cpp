/*
 * Checks the hashes that describe a mods folder, and the short summary and difference list built
 * from them. The hash tests write small folders to disk and compare what ComputeModsPrint returns
 * with values rebuilt through FeedU64 and Record, or with the print of an unchanged folder. The
 * summary tests fill a ModsPrint by hand, turn it into rows with BuildModsSummary and, for
 * differences, pass it with another set of rows to DiffModsSummary. Entry order matters, because
 * contentHash and the rows follow it.
 */
#include "core/mods_print.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/hash.h"
#include "support/temp_folder.h"

namespace {

using data::ComputeModsPrint;
using data::ModsPrint;
using data::ModsPrintEntry;
using data::ModsSummaryRow;
using testing_support::TempFolder;
using testing_support::WriteBytes;

namespace fs = std::filesystem;

// Shifts the value out lowest byte first, so the result does not depend on the machine's byte
// order: 3 goes in as one byte 3 and seven zero bytes.
std::uint64_t FeedU64(std::uint64_t hash, std::uint64_t value)
{
    for (int i = 0; i < 8; ++i) {
        const auto byte = static_cast<unsigned char>(value >> (8 * i));
        hash = Fnv1a64(&byte, 1, hash);
    }
    return hash;
}

// One file's record as two instances must agree on it: path, NUL, 64-bit length, bytes.
std::uint64_t Record(std::uint64_t hash, std::string_view relative, std::string_view content)
{
    hash = Fnv1a64(relative, hash);
    hash = Fnv1a64(std::string_view("\0", 1), hash);
    // The length ahead of the content fixes where a record ends, so bytes cannot move between one
    // file's content and the next file's path and still give the same input.
    hash = FeedU64(hash, content.size());
    return Fnv1a64(content, hash);
}

// Compares names exactly, so callers pass the lower-case form that entries carry. The pointer
// refers into print.entries and lives no longer than that print; null means no such entry.
const ModsPrintEntry* FindEntry(const ModsPrint& print, const std::string& name)
{
    for (const ModsPrintEntry& entry : print.entries) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

// Zero means there is no folder, while an empty folder keeps the starting value of a hash that was
// fed nothing, so the two can be told apart.
TEST(ModsPrint, MissingFolderGivesZerosAndEmptyFolderTheOffsetBasis)
{
    TempFolder temp;
    const ModsPrint missing = ComputeModsPrint(temp.File("missing"));
    EXPECT_EQ(missing.contentHash, 0u);
    EXPECT_EQ(missing.mediaHash, 0u);
    EXPECT_EQ(missing.totalFiles, 0);
    EXPECT_TRUE(missing.entries.empty());
    EXPECT_EQ(ComputeModsPrint("").contentHash, 0u);

    const ModsPrint empty = ComputeModsPrint(temp.Path().string());
    EXPECT_EQ(empty.contentHash, kFnv64Offset);
    EXPECT_EQ(empty.mediaHash, kFnv64Offset);
    EXPECT_TRUE(empty.entries.empty());
}

TEST(ModsPrint, RecordsAndHashesAreBitExact)
{
    TempFolder temp;
    // These 4 bytes are recorded as 3, because CR LF becomes LF in a .txt file. The .vox file
    // below keeps its CR LF and has length 2.
    ASSERT_TRUE(WriteBytes(temp.File("Readme.TXT"), "a\r\nb"));
    ASSERT_TRUE(WriteBytes(temp.File("Items/Sub/Sword.json"), "{}"));
    ASSERT_TRUE(WriteBytes(temp.File("Items/axe.vox"), "\r\n"));
    ASSERT_TRUE(WriteBytes(temp.File("lang/en.json"), "z"));
    // Larger than 64 MiB: counted by name and a marker byte, never read.
    fs::create_directories(temp.Path() / "lang");
    { std::ofstream(temp.File("lang/huge.bin")); }
    fs::resize_file(temp.File("lang/huge.bin"), 67108865);

    const ModsPrint print = ComputeModsPrint(temp.Path().string());
    // Loose files share one entry with an empty name, and each top folder has its own. Items/Sub
    // gets none: its file belongs to items under the path sub/sword.json.
    ASSERT_EQ(print.entries.size(), 3u);

    const std::uint64_t loose = Record(kFnv64Offset, "readme.txt", "a\nb");
    // Sorted by relative path: "axe.vox" before "sub/sword.json".
    const std::uint64_t items = Record(Record(kFnv64Offset, "axe.vox", "\r\n"), "sub/sword.json", "{}");
    std::uint64_t lang = Record(kFnv64Offset, "en.json", "z");
    // The 10 bytes are 8 for the name, the NUL and the 0xFF marker; the explicit length carries
    // the view past the NUL. No length or content follows, unlike in Record.
    lang = Fnv1a64(std::string_view("huge.bin\0\xFF", 10), lang);

    EXPECT_EQ(print.entries[0].name, "");
    EXPECT_EQ(print.entries[0].hash, loose);
    EXPECT_EQ(print.entries[1].name, "items");
    EXPECT_EQ(print.entries[1].hash, items);
    EXPECT_EQ(print.entries[1].files, 2u);
    EXPECT_EQ(print.entries[2].name, "lang");
    EXPECT_TRUE(print.entries[2].media);
    EXPECT_EQ(print.entries[2].hash, lang);
    EXPECT_EQ(print.totalFiles, 5);

    // Each content entry adds its name and then its 8-byte hash. The loose entry has an empty
    // name, so just its hash goes in before "items". The media entry lang is left out here and
    // feeds mediaHash alone.
    EXPECT_EQ(print.contentHash, FeedU64(Fnv1a64(std::string_view("items"), FeedU64(kFnv64Offset, loose)), items));
    EXPECT_EQ(print.mediaHash, FeedU64(Fnv1a64(std::string_view("lang"), kFnv64Offset), lang));
}

// The fixture every change below starts from.
void WriteBaseFolder(const TempFolder& temp)
{
    // Every file here ends in a bare LF, so the CR LF cases below differ from the base in nothing
    // but the line end.
    ASSERT_TRUE(WriteBytes(temp.File("mods/readme.txt"), "hola\n"));
    ASSERT_TRUE(WriteBytes(temp.File("mods/Items/A.json"), "{\"id\": 1}\n"));
    ASSERT_TRUE(WriteBytes(temp.File("mods/Items/m.vox"), "VOX \n"));
    ASSERT_TRUE(WriteBytes(temp.File("mods/recipes/r.json"), "{}\n"));
    ASSERT_TRUE(WriteBytes(temp.File("mods/lang/en/ui.json"), "{}\n"));
}

TEST(ModsPrint, WhichChangesMoveWhichHash)
{
    struct Case {
        const char* change;
        std::function<void(const TempFolder&)> apply;
        bool contentChanges;
        bool mediaChanges;
    };
    // The two flags are the expected effect on contentHash and mediaHash. Changes of letter case
    // or of line ends in .json and .txt files move neither.
    const Case cases[] = {
        {"CR LF in a .json file", [](auto& t) { WriteBytes(t.File("mods/Items/A.json"), "{\"id\": 1}\r\n"); },
         false, false},
        {"CR LF in a loose .txt file", [](auto& t) { WriteBytes(t.File("mods/readme.txt"), "hola\r\n"); }, false,
         false},
        {"CR LF in a .vox file", [](auto& t) { WriteBytes(t.File("mods/Items/m.vox"), "VOX \r\n"); }, true, false},
        {"folder renamed by case", [](auto& t) { fs::rename(t.File("mods/Items"), t.File("mods/items")); }, false,
         false},
        {"file renamed by case", [](auto& t) { fs::rename(t.File("mods/Items/A.json"), t.File("mods/Items/a.json")); },
         false, false},
        {"litter added",
         [](auto& t) {
             for (const char* name : {"thumbs.db", "Thumbs.db", "x.tmp", "notes~", "Desktop.ini", ".DS_Store"})
                 WriteBytes(t.File(std::string("mods/Items/") + name), "x");
             WriteBytes(t.File("mods/x.TMP"), "x");
             WriteBytes(t.File("mods/.git/config"), "x");
             // A .json file in Items would normally count; the dot that starts its folder's name
             // is what leaves it out.
             WriteBytes(t.File("mods/Items/.hidden/a.json"), "x");
         },
         false, false},
        {"empty folder added", [](auto& t) { fs::create_directory(t.File("mods/empty")); }, false, false},
        {"language file added", [](auto& t) { WriteBytes(t.File("mods/lang/es/ui.json"), "{}"); }, false, true},
        {"item file added", [](auto& t) { WriteBytes(t.File("mods/Items/b.json"), "{}"); }, true, false},
        {"one byte changed", [](auto& t) { WriteBytes(t.File("mods/recipes/r.json"), "{ }\n"); }, true, false},
        {"file moved to another folder",
         [](auto& t) { fs::rename(t.File("mods/recipes/r.json"), t.File("mods/Items/r.json")); }, true, false},
    };

    TempFolder baseTemp;
    WriteBaseFolder(baseTemp);
    // The base and the changed copies sit in different temporary folders, so equal hashes also
    // show that the folder's location does not enter the print.
    const ModsPrint base = ComputeModsPrint(baseTemp.File("mods"));
    for (const Case& c : cases) {
        TempFolder temp;
        WriteBaseFolder(temp);
        c.apply(temp);
        const ModsPrint changed = ComputeModsPrint(temp.File("mods"));
        EXPECT_EQ(changed.contentHash != base.contentHash, c.contentChanges) << c.change;
        EXPECT_EQ(changed.mediaHash != base.mediaHash, c.mediaChanges) << c.change;
    }
}

TEST(ModsPrint, MovingAFileChangesBothFoldersAndAnEmptyFolderStaysOutOfTheSummary)
{
    TempFolder temp;
    WriteBaseFolder(temp);
    const ModsPrint before = ComputeModsPrint(temp.File("mods"));
    fs::rename(temp.File("mods/recipes/r.json"), temp.File("mods/Items/r.json"));
    const ModsPrint moved = ComputeModsPrint(temp.File("mods"));

    const ModsPrintEntry* items = FindEntry(moved, "items");
    const ModsPrintEntry* recipes = FindEntry(moved, "recipes");
    ASSERT_TRUE(items != nullptr && recipes != nullptr);
    EXPECT_NE(items->hash, FindEntry(before, "items")->hash);
    EXPECT_NE(recipes->hash, FindEntry(before, "recipes")->hash);
    // The emptied folder stays an entry with no files, outside both hashes and the summary.
    EXPECT_EQ(recipes->files, 0u);
    EXPECT_EQ(recipes->hash, kFnv64Offset);
    EXPECT_EQ(moved.totalFiles, before.totalFiles);
    for (const ModsSummaryRow& row : data::BuildModsSummary(moved))
        EXPECT_NE(row.label, "recipes");
    // fs::remove deletes a folder only when it is empty, as the move left this one. The equal hash
    // shows that an empty entry adds neither its name nor its hash.
    fs::remove(temp.File("mods/recipes"));
    EXPECT_EQ(ComputeModsPrint(temp.File("mods")).contentHash, moved.contentHash);
}

// The media entry comes first, so folder i sits at entries[i + 1]. Its hash holds i + 1 in the
// upper 32 bits and 3 in the lower, and a row XORs the halves: f00 gives 1 ^ 3 = 2.
ModsPrint PrintWithFolders(int count)
{
    ModsPrint print;
    print.entries.push_back({"models", 7, 1, true});
    for (int i = 0; i < count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "f%02d", i);
        print.entries.push_back({name, 0x0000000100000000ull * (i + 1) + 3, 1, false});
    }
    return print;
}

// Forty folders fill forty rows. With 41, the first 39 keep their own row and the last row stands
// for f39 and f40 together, hashed by name and then hash. The media entry takes no row.
TEST(ModsSummary, FortyRowsAtMostWithTheRestFolded)
{
    const std::vector<ModsSummaryRow> forty = data::BuildModsSummary(PrintWithFolders(40));
    ASSERT_EQ(forty.size(), 40u);
    EXPECT_EQ(forty[0].label, "f00");
    EXPECT_EQ(forty[0].hash, 1u ^ 3u);
    EXPECT_EQ(forty[39].label, "f39");

    const ModsPrint print = PrintWithFolders(41);
    const std::vector<ModsSummaryRow> rows = data::BuildModsSummary(print);
    ASSERT_EQ(rows.size(), 40u);
    EXPECT_EQ(rows[38].label, "f38");
    EXPECT_EQ(rows[39].label, "(más)");
    std::uint64_t rest = kFnv64Offset;
    for (int i = 39; i < 41; ++i)
        rest = FeedU64(Fnv1a64(print.entries[i + 1].name, rest), print.entries[i + 1].hash);
    EXPECT_EQ(rows[39].hash, static_cast<std::uint32_t>(rest >> 32) ^ static_cast<std::uint32_t>(rest));
}

TEST(ModsSummary, LongNamesGetAFifteenByteLabel)
{
    ModsPrint print;
    // Sixteen bytes, one too many. The label keeps the first ten, then a tilde and the low 16 bits
    // of the full name's hash as four zero-padded hex digits: 10 + 1 + 4 = 15.
    const std::string longName = "abcdefghijklmnop";
    print.entries.push_back({"", 1, 1, false});
    print.entries.push_back({longName, 2, 1, false});
    print.entries.push_back({"fifteen_bytes_x", 3, 1, false});
    const std::vector<ModsSummaryRow> rows = data::BuildModsSummary(print);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].label, "");
    char expected[16];
    std::snprintf(expected, sizeof expected, "abcdefghij~%04x", static_cast<unsigned>(Fnv1a64(longName) & 0xFFFF));
    EXPECT_EQ(rows[1].label, expected);
    EXPECT_EQ(rows[1].label.size(), 15u);
    EXPECT_EQ(rows[2].label, "fifteen_bytes_x");
}

TEST(ModsSummary, DifferencesAreNamedOnceInTheOrderFound)
{
    ModsPrint print;
    print.entries.push_back({"", 1, 1, false});
    print.entries.push_back({"items", 2, 1, false});
    print.entries.push_back({"recipes", 3, 1, false});
    print.entries.push_back({"lang", 4, 1, true});
    const std::vector<ModsSummaryRow> own = data::BuildModsSummary(print);
    ASSERT_EQ(own.size(), 3u);

    struct Case {
        const char* what;
        std::vector<ModsSummaryRow> other;
        std::vector<std::string> names;
    };
    // Differences in the print's own rows come first, then rows found on the other side alone. The
    // root's empty label is reported as (raíz). In the last case one of the two items rows
    // matches, yet items is still named, and once.
    const Case cases[] = {
        {"same", own, {}},
        {"root and items differ", {{"", 9}, {"items", 9}, {"recipes", own[2].hash}}, {"(raíz)", "items"}},
        {"one missing, one extra", {{"", own[0].hash}, {"items", own[1].hash}, {"quests", 5}}, {"recipes", "quests"}},
        {"duplicate labels on the other side", {{"", own[0].hash}, {"items", 8}, {"items", own[1].hash},
                                                {"recipes", own[2].hash}}, {"items"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(data::DiffModsSummary(print, c.other), c.names) << c.what;
}

TEST(JoinNames, SpanishList)
{
    struct Case {
        std::vector<std::string> names;
        const char* text;
    };
    // Up to three names are written out; beyond that the rest become a number, so five names end
    // in 5 - 3 = 2 más.
    const Case cases[] = {
        {{}, ""},
        {{"a"}, "a"},
        {{"a", "b"}, "a y b"},
        {{"a", "b", "c"}, "a, b y c"},
        {{"a", "b", "c", "d"}, "a, b, c y 1 más"},
        {{"a", "b", "c", "d", "e"}, "a, b, c y 2 más"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(data::JoinNames(c.names), c.text);
}

TEST(ContentFiles, IgnoredNames)
{
    for (const char* name : {"thumbs.db", "desktop.ini", ".ds_store", "x.tmp", ".tmp", "notes~"})
        EXPECT_TRUE(data::IsIgnoredContentFile(name)) << name;
    // Near misses: a fixed name must match as a whole, .tmp needs its dot and must end the name,
    // and a tilde counts only as the last character.
    for (const char* name : {"thumbs.db.json", "tmp", "x.tmpl", "a~b", "items.json"})
        EXPECT_FALSE(data::IsIgnoredContentFile(name)) << name;
}

}  // namespace
