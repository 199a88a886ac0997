/*
 * Checks the warnings CheckUnknownKeys gives for JSON keys in a pack file, and the order in which
 * ListFilesRecursive lists a folder tree. Most tests write reference files into the game's data
 * folder of a fresh CheckFolders, hand the pack's JSON to Warnings as text, and compare whole
 * messages, so wording and order both matter. The pack file is not written to disk in those tests:
 * its path only names it. An unread key ends in a suggestion, in a plain "skipped" warning, or in
 * silence, depending on which game files serve as reference.
 */
#include "mods/check/unknown_keys.h"

#include <gtest/gtest.h>

#include "check_fixture.h"
#include "mods/check/known_words.h"

namespace {

using check_testing::CheckFolders;

// A parse failure is recorded with the text and the parser's message but does not stop the test,
// so a slip in a JSON literal shows up here before the warnings are compared.
data::JsonValue Parse(std::string_view text)
{
    data::JsonValue value;
    data::JsonError error;
    EXPECT_TRUE(data::ParseJson(text, value, error)) << text << ": " << error.message;
    return value;
}

// The unknown-key warnings of one new pack file.
std::vector<std::string> Warnings(const CheckFolders& folders, const std::string& file, std::string_view text)
{
    // The null record and this empty set describe a pack with nothing installed, so no file in the
    // game's folder counts as the pack's own.
    const std::set<std::string> ownAdded;
    mods::ModCheckFindings findings;
    // A new cache for each call: nothing read for an earlier call can carry over into this one.
    mods::ReferenceCache cache;
    mods::CheckUnknownKeys({folders.paths, nullptr, ownAdded}, file, Parse(text), cache, findings);
    // Checked on each call through this helper: an unknown key may produce warnings, but no errors
    // or notes.
    EXPECT_TRUE(findings.errors.empty());
    EXPECT_TRUE(findings.notes.empty());
    return findings.warnings;
}

// Game item files whose keys the item loader reads (so they are known words).
constexpr std::string_view kGameItems = R"([{"id": "stick", "name": "Palo", "maxStack": 64, "model": "materials/stick"},
                                            {"id": "rock", "name": "Roca", "color": "stone"}])";

// "maxStak" is one letter short of "maxStack". The game has no items/nuevo.json, so the suggestion
// comes from another file of the same folder, items/materials.json.
TEST(CheckUnknownKeys, AMisspeltKeyIsSuggestedTheGamesKey)
{
    CheckFolders folders;
    folders.GameFile("items/materials.json", kGameItems);
    EXPECT_EQ(Warnings(folders, "items/nuevo.json", R"([{"id": "x", "maxStak": 3}])"),
              std::vector<std::string>{"mods/items/nuevo.json: el juego no conoce «maxStak» y no lo lee (¿quisiste decir «maxStack»?)"});
    // The case of ASCII letters alone is distance 0.
    EXPECT_EQ(Warnings(folders, "items/nuevo.json", R"([{"id": "x", "MAXSTACK": 3}])"),
              std::vector<std::string>{"mods/items/nuevo.json: el juego no conoce «MAXSTACK» y no lo lee (¿quisiste decir «maxStack»?)"});
}

// Since the object already holds "maxStack", suggesting it would not help; the warning only says
// that the other key is skipped.
TEST(CheckUnknownKeys, AMisspeltKeyBesideTheRightOneIsSkippedSilently)
{
    CheckFolders folders;
    folders.GameFile("items/materials.json", kGameItems);
    EXPECT_EQ(Warnings(folders, "items/nuevo.json", R"([{"id": "x", "maxStack": 3, "maxStak": 3}])"),
              std::vector<std::string>{"mods/items/nuevo.json: el juego no lee «maxStak»: lo salta sin decir nada"});
}

TEST(CheckUnknownKeys, KeysNeverReported)
{
    // Preconditions on the program's word list. "zzqxv" has to be unknown, because the translation
    // and meta test below expects silence for it, and a known word would be silent anyway.
    ASSERT_TRUE(mods::IsKnownWord("id"));
    ASSERT_TRUE(mods::IsKnownWord("maxStack"));
    ASSERT_FALSE(mods::IsKnownWord("zzqxv"));
    CheckFolders folders;
    folders.GameFile("items/materials.json", kGameItems);
    // Notes, switched-off fields and keys with a blank, at any depth; a word the program knows
    // is never "skipped".
    const std::string pack = R"([{"id": "x", "_maxStak": 1, "comment": "hola", "max Stak": 2, "recipes": 1,
                                  "name": {"_a": 1, "comment": 2}}])";
    EXPECT_TRUE(Warnings(folders, "items/nuevo.json", pack).empty());
}

// Both the key and the suggestion carry the full dotted path, and the comparison is made inside
// "stats": "helth" is matched with "health", while "speed" is found and passes.
TEST(CheckUnknownKeys, NestedKeysAreNamedByTheirPath)
{
    CheckFolders folders;
    folders.GameFile("mobs/lobo.json", R"({"id": "lobo", "stats": {"health": 10, "speed": 2}})");
    EXPECT_EQ(Warnings(folders, "mobs/nuevo.json", R"({"id": "oso", "stats": {"helth": 20, "speed": 1}})"),
              std::vector<std::string>{"mods/mobs/nuevo.json: el juego no conoce «stats.helth» y no lo lee (¿quisiste decir «stats.health»?)"});
}

TEST(CheckUnknownKeys, TranslationAndMetaFilesGetSuggestionsButNoSkippedKeys)
{
    CheckFolders folders;
    folders.GameFile("lang/en/items/materials.json", R"([{"id": "stick", "name": "Stick"}])");
    folders.GameFile("models/meta/female.json", R"({"races": {"human": "human_f"}})");
    // "nam" is close to "name" and gets its suggestion; "zzqxv" is close to nothing, and the
    // single expected message shows that it is dropped without a "skipped" warning.
    EXPECT_EQ(Warnings(folders, "lang/en/items/materials.json", R"([{"id": "stick", "nam": "Stick", "zzqxv": 1}])"),
              std::vector<std::string>{"mods/lang/en/items/materials.json: el juego no conoce «nam» y no lo lee (¿quisiste decir «name»?)"});
    EXPECT_TRUE(Warnings(folders, "models/meta/female.json", R"({"races": {"human": "x", "zzqxv": "y"}})").empty());
}

// The same "maxStak" warns in the tests above, so the silence here comes from the lack of a
// comparable reference and not from the key.
TEST(CheckUnknownKeys, FilesWithoutAGameCounterpartAreNotCompared)
{
    CheckFolders folders;
    folders.GameFile("items/materials.json", kGameItems);
    // Outside the kind folders, with no game copy.
    EXPECT_TRUE(Warnings(folders, "otros/nuevo.json", R"([{"id": "x", "maxStak": 3}])").empty());
    // An object where the game's files are arrays.
    EXPECT_TRUE(Warnings(folders, "items/nuevo.json", R"({"id": "x", "maxStak": 3})").empty());
}

TEST(CheckUnknownKeys, TheGameCopyIsTheOnlyReference)
{
    // A game file exists at the very path of the pack's file, so its keys are the ones compared.
    CheckFolders folders;
    folders.GameFile("world/time.json", R"({"dayMinutes": 20, "sleepFrom": 22})");
    folders.GameFile("items/materials.json", kGameItems);
    EXPECT_EQ(Warnings(folders, "world/time.json", R"({"dayMinutes": 20, "sleepFrm": 21})"),
              std::vector<std::string>{"mods/world/time.json: el juego no conoce «sleepFrm» y no lo lee (¿quisiste decir «sleepFrom»?)"});
}

TEST(CheckUnknownKeys, AtMostTwentyMisspeltKeysAreReported)
{
    CheckFolders folders;
    std::string game = "{";
    std::string pack = "{";
    // Builds campo100 to campo129 for the game and the same names with a trailing "x" for the
    // pack. Each pack key is one letter away from its own counterpart and two from a neighbour
    // such as campo101, so the nearest match is unambiguous.
    for (int i = 0; i < 30; ++i) {
        const std::string n = std::to_string(100 + i);
        game += (i ? ", " : "") + std::string("\"campo") + n + "\": 1";
        pack += (i ? ", " : "") + std::string("\"campo") + n + "x\": 1";
    }
    folders.GameFile("world/mining.json", game + "}");
    const std::vector<std::string> warnings = Warnings(folders, "world/mining.json", pack + "}");
    // Fatal because back() on an empty vector is undefined. With twenty reports starting at
    // campo100x, the last is 100 + 19, campo119x: the first keys are kept and the rest are cut.
    ASSERT_EQ(warnings.size(), 20u);
    EXPECT_EQ(warnings.back(), "mods/world/mining.json: el juego no conoce «campo119x» y no lo lee (¿quisiste decir «campo119»?)");
}

TEST(CheckUnknownKeys, ThePacksOwnInstalledFilesAreNoReference)
{
    CheckFolders folders;
    folders.GameFile("items/materials.json", R"([{"id": "stick", "name": "Palo"}])");
    folders.GameFile("items/nuevo.json", R"([{"id": "x", "maxStack": 3}])");  // the pack's installed copy
    // The set and the record both name the file, which marks the copy in the game's folder as the
    // pack's. Only "id" and "name" from materials.json remain as reference, and neither is near
    // "maxStak".
    const std::set<std::string> ownAdded = {"items/nuevo.json"};
    mods::InstallRecordBrief own;
    own.id = "pack";
    own.added = {"items/nuevo.json"};
    mods::ModCheckFindings findings;
    mods::ReferenceCache cache;
    mods::CheckUnknownKeys({folders.paths, &own, ownAdded}, "items/nuevo.json", Parse(R"([{"id": "x", "maxStak": 3}])"), cache,
                           findings);
    // With the installed copy as reference the key would be taken for a misspelt "maxStack".
    EXPECT_EQ(findings.warnings, std::vector<std::string>{"mods/items/nuevo.json: el juego no lee «maxStak»: lo salta sin decir nada"});
}

TEST(ListFilesRecursive, ListsAFoldersFilesBeforeItsSubFolders)
{
    CheckFolders folders;
    folders.GameFile("dungeons/z.json");
    folders.GameFile("dungeons/B/b.json");
    folders.GameFile("dungeons/a/x/c.json");
    folders.GameFile("dungeons/a/a.json");
    std::vector<std::string> files;
    mods::ListFilesRecursive(folders.paths.gameDataFolder + "/dungeons", "", files);
    // "B" comes before "a" because names sort by byte value (66 before 97), not alphabetically
    // without case. Inside "a", its own a.json precedes the deeper x/c.json.
    EXPECT_EQ(files, (std::vector<std::string>{"z.json", "B/b.json", "a/a.json", "a/x/c.json"}));
    files.clear();
    // The second argument is the sub-folder to start from, and it stays in front of each listed
    // path, so the results are still relative to the data folder.
    mods::ListFilesRecursive(folders.paths.gameDataFolder, "dungeons/a", files);
    EXPECT_EQ(files, (std::vector<std::string>{"dungeons/a/a.json", "dungeons/a/x/c.json"}));
}

}  // namespace
