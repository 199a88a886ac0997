/*
 * Checks how a JSON file of light emitters is applied to a table that already holds the built-in
 * emitters. Faults fall into two groups: a bad emitter is reported and the load still succeeds,
 * while a file that is unreadable, malformed or lacks the list fails and leaves the built-in table
 * in place. Tests load text through a temporary file, then compare the result flag, the exact
 * messages and the table entries.
 */
#include "content/light_emitters_file.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/file_read.h"
#include "core/json_value.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// The entry expected for a block that gives no light.
constexpr std::uint32_t kWarm = kNoLightWord;

// Adapts the optional result of LookupBlockName to the callback form the loader takes; id is left
// unchanged when the name is unknown.
bool FindBlock(std::string_view name, BlockId& id)
{
    const std::optional<BlockId> found = LookupBlockName(name);
    if (found) {
        id = *found;
    }
    return found.has_value();
}

// ok and problems are independent: a load that skips an emitter has ok true and still lists a
// problem.
struct LoadResult {
    BlockLightTable table;
    std::vector<std::string> problems;
    bool ok = false;
};

// Loads `text` as a light file over the built-in emitters.
LoadResult LoadText(std::string_view text)
{
    TempFolder folder;
    const std::string path = folder.File("light.json");
    // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
    EXPECT_TRUE(WriteBytes(path, text));
    LoadResult result;
    // Filled before the load so that tests can tell a replaced table from one left alone.
    DefaultLightEmitters(result.table);
    result.ok = LoadLightEmitters(path, FindBlock, result.table, result.problems);
    return result;
}

int LitCount(const BlockLightTable& table)
{
    int lit = 0;
    for (std::uint32_t word : table.entries) {
        // The comparison adds 1 for a lit block and 0 otherwise, so this counts blocks, not light
        // levels.
        lit += LightLevelOf(word) != 0;
    }
    return lit;
}

TEST(LightEmittersFile, TheFileReplacesTheWholeTable)
{
    // The fraction of a colour part is dropped, so 10.9 is stored as 10. Stone names no colour and
    // gets 255, 190, 120 without a message.
    const LoadResult r = LoadText(R"({"emitters": [
        {"block": "glow_lichen", "level": 9, "color": [10.9, 20, 255]},
        {"block": "stone", "level": 1}
    ]})");
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.problems.empty());
    EXPECT_EQ(LitCount(r.table), 2);
    EXPECT_EQ(r.table.entries[blocks::kGlowLichen], MakeLightWord(9, 10, 20, 255));
    EXPECT_EQ(r.table.entries[blocks::kStone], MakeLightWord(1, 255, 190, 120));
    // Built-in emitters the file does not list give no light.
    EXPECT_EQ(r.table.entries[blocks::kLantern], kWarm);

    // An empty list is a valid file that turns every block dark, unlike a missing list, which
    // keeps the built-in emitters.
    const LoadResult empty = LoadText(R"({"emitters": []})");
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.problems.empty());
    EXPECT_EQ(LitCount(empty.table), 0);
    EXPECT_EQ(empty.table.entries[blocks::kCampfire], kWarm);
}

TEST(LightEmittersFile, BadEmittersAreSkippedWithTheirMessage)
{
    struct Case {
        const char* emitter;
        const char* problem;
    };
    // A block that is not a string, or an emitter that is not an object, is reported with an empty
    // name. Levels are not rounded or clamped: 7.5, 0 and 16 are refused just like a string or a
    // missing level.
    const Case cases[] = {
        {R"({"block": "air", "level": 5})", "world/light.json: emisor con un bloque que no existe ('air'); se salta"},
        {R"({"block": "Lantern", "level": 5})",
         "world/light.json: emisor con un bloque que no existe ('Lantern'); se salta"},
        {R"({"block": "", "level": 5})", "world/light.json: emisor con un bloque que no existe (''); se salta"},
        {R"({"block": 59, "level": 5})", "world/light.json: emisor con un bloque que no existe (''); se salta"},
        {R"("lantern")", "world/light.json: emisor con un bloque que no existe (''); se salta"},
        {R"({"block": "stone", "level": 7.5})", "world/light.json: 'stone': 'level' debe ser un entero de 1 a 15; se salta"},
        {R"({"block": "stone", "level": 16})", "world/light.json: 'stone': 'level' debe ser un entero de 1 a 15; se salta"},
        {R"({"block": "stone", "level": 0})", "world/light.json: 'stone': 'level' debe ser un entero de 1 a 15; se salta"},
        {R"({"block": "stone", "level": "5"})", "world/light.json: 'stone': 'level' debe ser un entero de 1 a 15; se salta"},
        {R"({"block": "stone"})", "world/light.json: 'stone': 'level' debe ser un entero de 1 a 15; se salta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.emitter);
        // A valid lantern follows the bad emitter. Finding exactly one lit block shows both that
        // the bad entry stored nothing and that reading went on after it.
        const LoadResult r = LoadText(std::string(R"({"emitters": [)") + c.emitter +
                                      R"(, {"block": "lantern", "level": 15}]})");
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.problems, std::vector<std::string>{c.problem});
        EXPECT_EQ(LitCount(r.table), 1);
        EXPECT_EQ(r.table.entries[blocks::kLantern], MakeLightWord(15, 255, 190, 120));
    }
}

TEST(LightEmittersFile, BadColoursKeepTheEmitterInTheWarmColour)
{
    // Covers too few and too many parts, values past either end, a part that is a string, and
    // values that are no list. A null colour is reported too, whereas leaving the key out is not.
    const char* const colours[] = {"[255, 0]", "[300, 0, 0]", "[-1, 0, 0]", "[1, 2, \"3\"]", "[1, 2, 3, 4]",
                                   "\"red\"",  "null"};
    for (const char* colour : colours) {
        SCOPED_TRACE(colour);
        const LoadResult r =
            LoadText(std::string(R"({"emitters": [{"block": "crystal", "level": 4, "color": )") + colour + "}]}");
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.problems, std::vector<std::string>{
                                  "world/light.json: 'crystal': 'color' debe ser [r, g, b] de 0 a 255; se usa el cálido"});
        EXPECT_EQ(r.table.entries[blocks::kCrystal], MakeLightWord(4, 255, 190, 120));
    }
}

TEST(LightEmittersFile, ARepeatedBlockKeepsTheLastEntry)
{
    // The later entry replaces the earlier one whole, level and colour together, and the repeat is
    // reported once without failing the load.
    const LoadResult r = LoadText(R"({"emitters": [
        {"block": "fire", "level": 3},
        {"block": "fire", "level": 12, "color": [1, 2, 3]}
    ]})");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.problems, std::vector<std::string>{"world/light.json: 'fire' aparece dos veces; vale la última"});
    EXPECT_EQ(r.table.entries[blocks::kFire], MakeLightWord(12, 1, 2, 3));
}

TEST(LightEmittersFile, UnusableFilesLeaveTheTableAsItWas)
{
    // The comma before the closing brace makes this invalid JSON on its second line. Parsing it
    // here supplies the position and text for the expected message, so the test does not depend on
    // the parser's wording.
    const std::string broken = "{\"emitters\": [\n  {\"block\": \"fire\",}\n]}";
    data::JsonValue ignored;
    data::JsonError error;
    ASSERT_FALSE(data::ParseJson(broken, ignored, error));
    ASSERT_FALSE(error.message.empty());

    struct Case {
        std::string text;
        std::string problem;
    };
    // The first text is only spaces, one byte over the cap, and is reported as unreadable rather
    // than as bad JSON. The last three parse correctly but have no list under "emitters" in a
    // top-level object.
    const Case cases[] = {
        {std::string(kJsonFileCapBytes + 1, ' '), "world/light.json: no se pudo leer; se usa la luz por defecto"},
        {broken, "world/light.json:" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " +
                     error.message + "; se usa la luz por defecto"},
        {R"([{"emitters": []}])", "world/light.json: falta la lista 'emitters'; se usa la luz por defecto"},
        {R"({"lights": []})", "world/light.json: falta la lista 'emitters'; se usa la luz por defecto"},
        {R"({"emitters": {"block": "fire"}})", "world/light.json: falta la lista 'emitters'; se usa la luz por defecto"},
    };
    // Lines count from 1, so the faulty second line is 2.
    EXPECT_EQ(error.line, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const LoadResult r = LoadText(c.text);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.problems, std::vector<std::string>{c.problem});
        // Compares every entry with a fresh built-in table, so even a partial change made before
        // the failure would show.
        BlockLightTable builtIn;
        DefaultLightEmitters(builtIn);
        EXPECT_EQ(r.table.entries, builtIn.entries);
    }

    // A missing file counts as unreadable.
    TempFolder folder;
    BlockLightTable table;
    DefaultLightEmitters(table);
    std::vector<std::string> problems;
    // The message names world/light.json although the path passed in is different: the loader
    // reports a fixed name, not its argument.
    EXPECT_FALSE(LoadLightEmitters(folder.File("none.json"), FindBlock, table, problems));
    EXPECT_EQ(problems, std::vector<std::string>{"world/light.json: no se pudo leer; se usa la luz por defecto"});
    // All nine built-in emitters are still lit after the failed load.
    EXPECT_EQ(LitCount(table), 9);
}

}  // namespace
