/*
 * Runs the world generation parser on small JSON texts written to temporary files and compares the
 * stored settings and the problem lines with exact expectations. Most tests go through ParseText,
 * which gives every text its own folder and a freshly built record, so a field that still holds
 * its default shows that its key was absent or rejected. One test goes through
 * LoadWorldGenSettings instead, which finds the file inside a data folder and keeps the problems
 * in the record itself. The last test needs no file: it changes one field of a default record at a
 * time and asks IsDefault about it.
 */
#include "content/world_gen_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// Holds what one parse produced. `ok` starts as false, so a result that was never filled in reads
// as a failure.
struct ParseResult {
    WorldGenSettings settings;
    std::vector<std::string> problems;
    bool ok = false;
};

// The file sits directly in the temporary folder, yet the expected problem lines start with
// "world/generation.json", so that prefix is not taken from the path passed in.
ParseResult ParseText(const std::string& text)
{
    TempFolder folder;
    const std::string path = folder.File("generation.json");
    EXPECT_TRUE(WriteBytes(path, text));
    ParseResult result;
    result.ok = ParseWorldGenSettings(result.settings, path, result.problems);
    return result;
}

// An absent file is a normal state: the parser returns true, reports nothing and leaves the record
// as it was built.
TEST(WorldGenSettings, MissingFileKeepsDefaultsWithoutProblems)
{
    TempFolder folder;
    WorldGenSettings settings;
    std::vector<std::string> problems;
    EXPECT_TRUE(ParseWorldGenSettings(settings, folder.File("none.json"), problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(settings.shape, kWorldShapeNormal);
    EXPECT_EQ(settings.edgeKm, 62.0f);
    EXPECT_EQ(settings.islandKm, 1.5f);
    EXPECT_EQ(settings.flatHeight, 70);
    EXPECT_EQ(settings.zoneDistance, 1.0f);
    EXPECT_TRUE(settings.caves && settings.villages && settings.cities && settings.roads && settings.structures &&
                settings.dungeons);
}

// Several values lie exactly on the limits quoted by the messages in the next test (zoneDistance
// 0.02, reliefScale 0, biomeSize 4, temperatureShift -1), so both ends of a range must be
// accepted. `villages` is left out of the text and has to stay true.
TEST(WorldGenSettings, GoodValuesAreStored)
{
    const ParseResult r = ParseText(
        R"({"shape": "island", "edgeKm": 10, "islandKm": 3.5, "flatHeight": 64.9, "zoneDistance": 0.02,
            "reliefScale": 0, "biomeSize": 4, "temperatureShift": -1, "humidityShift": 0.5,
            "caves": false, "dungeons": false})");
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.problems.empty());
    EXPECT_EQ(r.settings.shape, kWorldShapeIsland);
    EXPECT_EQ(r.settings.edgeKm, 10.0f);
    EXPECT_EQ(r.settings.islandKm, 3.5f);
    EXPECT_EQ(r.settings.flatHeight, 64);  // truncated toward zero
    EXPECT_EQ(r.settings.zoneDistance, 0.02f);
    EXPECT_EQ(r.settings.reliefScale, 0.0f);
    EXPECT_EQ(r.settings.biomeSize, 4.0f);
    EXPECT_EQ(r.settings.temperatureShift, -1.0f);
    EXPECT_EQ(r.settings.humidityShift, 0.5f);
    EXPECT_FALSE(r.settings.caves);
    EXPECT_FALSE(r.settings.dungeons);
    EXPECT_TRUE(r.settings.villages);
}

// Each bad value keeps the default and gives exactly its own line.
TEST(WorldGenSettings, BadValuesKeepTheirDefaultWithTheirMessage)
{
    struct Case {
        const char* text;
        const char* problem;
    };
    // The numbers cover wrong types as well as values outside the range. The two 1e300 rows do not
    // fit in an int, so the range has to be checked on the floating-point value before flatHeight
    // is truncated. Names of shapes are case-sensitive, and 0 or "true" does not count as a
    // boolean. The last row is well-formed JSON whose root is not an object; it is reported at
    // position 0:0.
    const Case cases[] = {
        {R"({"edgeKm": 70})", "world/generation.json: 'edgeKm' debe ser un número entre 0.5 y 62; se queda en 62"},
        {R"({"islandKm": 0.1})", "world/generation.json: 'islandKm' debe ser un número entre 0.2 y 60; se queda en 1.5"},
        {R"({"flatHeight": "70"})", "world/generation.json: 'flatHeight' debe ser un número entre 20 y 170; se queda en 70"},
        {R"({"flatHeight": 171})", "world/generation.json: 'flatHeight' debe ser un número entre 20 y 170; se queda en 70"},
        {R"({"flatHeight": 1e300})", "world/generation.json: 'flatHeight' debe ser un número entre 20 y 170; se queda en 70"},
        {R"({"flatHeight": -1e300})", "world/generation.json: 'flatHeight' debe ser un número entre 20 y 170; se queda en 70"},
        {R"({"zoneDistance": 0.01})", "world/generation.json: 'zoneDistance' debe ser un número entre 0.02 y 1; se queda en 1"},
        {R"({"reliefScale": -0.5})", "world/generation.json: 'reliefScale' debe ser un número entre 0 y 2.5; se queda en 1"},
        {R"({"biomeSize": 5})", "world/generation.json: 'biomeSize' debe ser un número entre 0.25 y 4; se queda en 1"},
        {R"({"temperatureShift": 1.5})", "world/generation.json: 'temperatureShift' debe ser un número entre -1 y 1; se queda en 0"},
        {R"({"humidityShift": null})", "world/generation.json: 'humidityShift' debe ser un número entre -1 y 1; se queda en 0"},
        {R"({"shape": "Island"})", "world/generation.json: 'shape' debe ser \"normal\", \"island\" o \"flat\""},
        {R"({"shape": 1})", "world/generation.json: 'shape' debe ser \"normal\", \"island\" o \"flat\""},
        {R"({"caves": 0})", "world/generation.json: 'caves' debe ser true o false"},
        {R"({"roads": "true"})", "world/generation.json: 'roads' debe ser true o false"},
        {R"([1, 2])", "world/generation.json:0:0: JSON inválido; el mundo de siempre"},
    };
    // Comparing with a default-built record means that only the messages, which quote the value
    // kept, spell the defaults out.
    const WorldGenSettings defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ParseResult r = ParseText(c.text);
        EXPECT_FALSE(r.ok);
        // Has to be an ASSERT: with an empty list, the next line would index past its end.
        ASSERT_EQ(r.problems.size(), 1u);
        EXPECT_EQ(r.problems[0], c.problem);
        EXPECT_EQ(r.settings.shape, defaults.shape);
        EXPECT_EQ(r.settings.edgeKm, defaults.edgeKm);
        EXPECT_EQ(r.settings.islandKm, defaults.islandKm);
        EXPECT_EQ(r.settings.flatHeight, defaults.flatHeight);
        EXPECT_EQ(r.settings.zoneDistance, defaults.zoneDistance);
        EXPECT_EQ(r.settings.reliefScale, defaults.reliefScale);
        EXPECT_EQ(r.settings.biomeSize, defaults.biomeSize);
        EXPECT_EQ(r.settings.temperatureShift, defaults.temperatureShift);
        EXPECT_EQ(r.settings.humidityShift, defaults.humidityShift);
        EXPECT_TRUE(r.settings.caves && r.settings.roads);
    }
}

// The second `shape` is ignored without a message, so the only problem comes from edgeKm, where 99
// is above 62. flatHeight stands after the bad key and is still stored, which shows that one
// rejected value does not end the parse.
TEST(WorldGenSettings, LaterKeysLoadAfterABadOneAndTheFirstDuplicateCounts)
{
    const ParseResult r = ParseText(R"({"shape": "flat", "shape": "island", "edgeKm": 99, "flatHeight": 30})");
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(r.settings.shape, kWorldShapeFlat);
    EXPECT_EQ(r.settings.edgeKm, 62.0f);
    EXPECT_EQ(r.settings.flatHeight, 30);
}

TEST(WorldGenSettings, BrokenJsonNamesItsPositionAndChangesNothing)
{
    // The stray word is on the third line of the text. edgeKm is valid and comes before it but
    // must not be stored, so no value may reach the record until the whole text has been parsed.
    const ParseResult r = ParseText("{\n  \"edgeKm\": 10,\n  oops\n}");
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.problems.size(), 1u);
    // rfind with position 0 tests only the start of the string. The line number is fixed at 3
    // while the column is left open.
    EXPECT_EQ(r.problems[0].rfind("world/generation.json:3:", 0), 0u) << r.problems[0];
    EXPECT_NE(r.problems[0].find(": JSON inválido; el mundo de siempre"), std::string::npos);
    EXPECT_EQ(r.settings.edgeKm, 62.0f);
}

// The loader gets the data folder, not the file, and appends world/generation.json itself. A bad
// biomeSize (9, above the limit of 4) does not stop `shape` from loading.
TEST(WorldGenSettings, LoadReadsTheDataFolderFileIntoTheRecordsProblems)
{
    TempFolder folder;
    ASSERT_TRUE(WriteBytes(folder.Path() / "world" / "generation.json", R"({"shape": "flat", "biomeSize": 9})"));
    WorldGenSettings settings;
    settings.edgeKm = 5.0f;  // replaced by the defaults first
    LoadWorldGenSettings(settings, folder.Path().string());
    EXPECT_EQ(settings.shape, kWorldShapeFlat);
    EXPECT_EQ(settings.edgeKm, 62.0f);
    EXPECT_EQ(settings.biomeSize, 1.0f);
    ASSERT_EQ(settings.problems.size(), 1u);
    EXPECT_EQ(settings.problems[0],
              "world/generation.json: 'biomeSize' debe ser un número entre 0.25 y 4; se queda en 1");
}

}  // namespace

TEST(WorldGenSettings, DefaultIgnoresOnlyTheIslandSizeAndFlatHeight)
{
    // The lambdas capture nothing, so they convert to plain function pointers and the table needs
    // no other storage.
    struct Case {
        const char* change;
        void (*apply)(WorldGenSettings&);
        bool stillDefault;
    };
    // IsDefault judges the record as it stands, without the parser's ranges: a zoneDistance of 2
    // could not come from a file, whose limit is 1, but it still counts as a change.
    const Case cases[] = {
        {"nothing", [](WorldGenSettings&) {}, true},
        {"islandKm", [](WorldGenSettings& s) { s.islandKm = 4.0f; }, true},
        {"flatHeight", [](WorldGenSettings& s) { s.flatHeight = 90; }, true},
        {"shape", [](WorldGenSettings& s) { s.shape = kWorldShapeNormal + 1; }, false},
        {"edgeKm", [](WorldGenSettings& s) { s.edgeKm = 30.0f; }, false},
        {"zoneDistance", [](WorldGenSettings& s) { s.zoneDistance = 2.0f; }, false},
        {"humidityShift", [](WorldGenSettings& s) { s.humidityShift = 0.1f; }, false},
        {"caves", [](WorldGenSettings& s) { s.caves = false; }, false},
        {"dungeons", [](WorldGenSettings& s) { s.dungeons = false; }, false},
    };
    for (const Case& c : cases) {
        // Built anew for each row; otherwise the changes would add up and every row after the
        // first false one would be false too.
        WorldGenSettings settings;
        c.apply(settings);
        EXPECT_EQ(settings.IsDefault(), c.stillDefault) << c.change;
    }
}
