/*
 * Checks how the text of a danger file changes the built-in band table, and which level the table
 * then gives at a distance. Apply writes the text into a temporary data folder, loads it over a
 * default table and hands back the table, the problems and the result together. The tests compare
 * these with the known defaults, so a refused or mistyped value shows up as a default that did not
 * move. Distances passed to the lookup are thousandths of the table's km.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeons/danger_file.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

DangerBandTable Defaults()
{
    DangerBandTable table;
    DefaultDangerBands(table);
    return table;
}

// Applies one danger file over the defaults.
struct Applied {
    DangerBandTable table = Defaults();
    std::vector<std::string> problems;
    bool result = false;
};

// The temporary folder lives until the function returns, so the file is still there while it is
// loaded; the returned record does not depend on it. The write is checked with EXPECT because
// ASSERT macros need a function that returns void.
Applied Apply(const std::string& text)
{
    TempFolder data;
    EXPECT_TRUE(WriteBytes(data.Path() / "world" / "danger.json", text));
    Applied out;
    out.result = LoadDangerBands(out.table, data.Path().string(), out.problems);
    return out;
}

TEST(DangerFile, DefaultsGiveTheCradleAndEdgeLevels)
{
    TempFolder noFile;
    std::vector<std::string> problems;
    const DangerBandTable table = LoadDangerSettings(noFile.Path().string(), problems);
    EXPECT_TRUE(problems.empty());
    // ASSERT stops the test here on a wrong count, since front() and back() on an empty vector
    // would be undefined.
    ASSERT_EQ(table.bands.size(), 7u);
    EXPECT_EQ(table.bands.front().name, "La Cuna");
    EXPECT_EQ(table.bands.back().name, "El Confín");
    EXPECT_FLOAT_EQ(DangerLevelAtDistance(table, 300.0f), 2.0f);
    EXPECT_FLOAT_EQ(DangerLevelAtDistance(table, 600.0f), 3.0f);
    EXPECT_FLOAT_EQ(DangerLevelAtDistance(table, 64000.0f), 500.0f);
    // Past the end of the last band the level stays at its maximum instead of growing on.
    EXPECT_FLOAT_EQ(DangerLevelAtDistance(table, 90000.0f), 500.0f);
    EXPECT_FLOAT_EQ(table.cradleKm, 0.6f);

    // Without a data folder the defaults stand.
    EXPECT_EQ(LoadDangerSettings("", problems).bands.size(), 7u);
}

TEST(DangerFile, BandListsAreTakenWholeOrRefusedWhole)
{
    struct Case {
        const char* name;
        const char* bands;
        bool accepted;
        // Band name quoted in the refusal message; it stays empty for an entry that is no object
        // and so has no name.
        const char* refusedBand;
    };
    // A band may start slightly before the previous one ends: 0.9995 against an end of 1 is
    // accepted, 0.5 is refused.
    const Case cases[] = {
        {"two bands in order", R"([{"name":"a","fromKm":0,"toKm":1,"minLevel":1,"maxLevel":5},
                                  {"name":"b","fromKm":1,"toKm":5,"minLevel":5,"maxLevel":9}])", true, ""},
        {"within the tolerance", R"([{"name":"a","fromKm":0,"toKm":1,"minLevel":1,"maxLevel":5},
                                    {"name":"b","fromKm":0.9995,"toKm":5,"minLevel":5,"maxLevel":9}])", true, ""},
        {"overlapping", R"([{"name":"a","fromKm":0,"toKm":1,"minLevel":1,"maxLevel":5},
                           {"name":"b","fromKm":0.5,"toKm":5,"minLevel":5,"maxLevel":9}])", false, "b"},
        {"empty span", R"([{"name":"c","fromKm":2,"toKm":2,"minLevel":1,"maxLevel":5}])", false, "c"},
        {"level 0", R"([{"name":"d","fromKm":0,"toKm":2,"minLevel":0,"maxLevel":5}])", false, "d"},
        {"level 501", R"([{"name":"e","fromKm":0,"toKm":2,"minLevel":1,"maxLevel":501}])", false, "e"},
        {"levels reversed", R"([{"name":"f","fromKm":0,"toKm":2,"minLevel":9,"maxLevel":5}])", false, "f"},
        {"huge level", R"([{"name":"g","fromKm":0,"toKm":2,"minLevel":1,"maxLevel":1e300}])", false, "g"},
        {"not an object", R"([3])", false, ""},
    };
    for (const Case& c : cases) {
        // The bands sit between two other keys, so the checks below see whether keys read before
        // and after them were applied as well.
        const Applied applied = Apply(std::string(R"({"night":0.5,"bands":)") + c.bands + R"(,"cradleKm":2})");
        EXPECT_EQ(applied.result, c.accepted) << c.name;
        if (c.accepted) {
            EXPECT_TRUE(applied.problems.empty()) << c.name;
            EXPECT_EQ(applied.table.bands.size(), 2u) << c.name;
            EXPECT_FLOAT_EQ(applied.table.night, 0.5f) << c.name;
            EXPECT_FLOAT_EQ(applied.table.cradleKm, 2.0f) << c.name;
        } else {
            ASSERT_EQ(applied.problems.size(), 1u) << c.name;
            // The message carries a fixed mods/ path, not the temporary folder the file was really
            // read from.
            EXPECT_EQ(applied.problems[0],
                      std::string("mods/world/danger.json: banda '") + c.refusedBand + "' fuera de rango o desordenada")
                << c.name;
            // Nothing of the file is applied, not even the keys before the bands.
            EXPECT_EQ(applied.table.bands.size(), 7u) << c.name;
            EXPECT_FLOAT_EQ(applied.table.night, 0.1f) << c.name;
            EXPECT_FLOAT_EQ(applied.table.cradleKm, 0.6f) << c.name;
        }
    }
}

TEST(DangerFile, GapsBetweenBandsGiveTheNextBandsMinimum)
{
    // Distance 2000 is 2 km, inside the gap from 1 to 3. The result is b's minimum of 20, not a
    // blend of 5 and 20.
    const Applied applied = Apply(R"({"bands":[{"name":"a","fromKm":0,"toKm":1,"minLevel":1,"maxLevel":5},
                                              {"name":"b","fromKm":3,"toKm":5,"minLevel":20,"maxLevel":40}]})");
    ASSERT_TRUE(applied.result);
    EXPECT_FLOAT_EQ(DangerLevelAtDistance(applied.table, 2000.0f), 20.0f);
}

TEST(DangerFile, ValuesReplaceTheirsAndMistypedOnesStay)
{
    const Applied applied =
        Apply(R"({"bands":[],"regionalCell":0,"depthLevels":900,"night":"alta","regional":0.3,
                  "biomeBonus":{"desert":0.4,"glacier":0.6,"ocean":"x"},"depthPer10":0.2,
                  "ranksNear":{"elite":2,"normal":"x"},"ranksFar":[1,2]})");
    ASSERT_TRUE(applied.result);
    // A value of the wrong type is skipped silently: the load still succeeds and reports nothing.
    EXPECT_TRUE(applied.problems.empty());
    EXPECT_EQ(applied.table.bands.size(), 7u);  // an empty list keeps the bands
    // Numbers out of range are moved to the nearest limit, here 0 up to 0.1 and 900 down to 500.
    EXPECT_FLOAT_EQ(applied.table.regionalCellKm, 0.1f);
    EXPECT_FLOAT_EQ(applied.table.depthLevels, 500.0f);
    EXPECT_FLOAT_EQ(applied.table.night, 0.1f);
    EXPECT_FLOAT_EQ(applied.table.regional, 0.3f);
    EXPECT_FLOAT_EQ(applied.table.depthPer10, 0.2f);
    EXPECT_FLOAT_EQ(applied.table.biomeBonus[9], 0.4f);
    EXPECT_FLOAT_EQ(applied.table.biomeBonus[0], 0.05f);
    // The glacier bonus is read from the biomeBonus object but lands in a field of its own.
    EXPECT_FLOAT_EQ(applied.table.glacier, 0.6f);
    EXPECT_FLOAT_EQ(applied.table.ranksNear[2], 2.0f);
    EXPECT_FLOAT_EQ(applied.table.ranksNear[0], 97.0f);
    EXPECT_FLOAT_EQ(applied.table.ranksFar[0], 55.0f);
}

TEST(DangerFile, BrokenFileIsReportedAndMissingFileIsNot)
{
    // The second text is valid JSON, but its top level is an array, which gets the same message as
    // a truncated file.
    for (const char* text : {"{\"night\":", "[]"}) {
        const Applied applied = Apply(text);
        EXPECT_FALSE(applied.result) << text;
        EXPECT_EQ(applied.problems, std::vector<std::string>{"mods/world/danger.json: JSON inválido"}) << text;
        EXPECT_EQ(applied.table.bands.size(), 7u) << text;
    }
    TempFolder empty;
    DangerBandTable table = Defaults();
    std::vector<std::string> problems;
    // A missing file counts as success, so the result alone does not tell whether a file was read.
    EXPECT_TRUE(LoadDangerBands(table, empty.Path().string(), problems));
    EXPECT_TRUE(problems.empty());
}

}  // namespace
