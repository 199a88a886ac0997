/*
 * Checks the weighted draw that picks an ore for a place, and the loading of the vein table that
 * feeds it. The draw tests build sets in memory and pass chosen random numbers, so each expected
 * ore can be worked out from the weights. The file tests start from the built-in veins and load a
 * JSON text over them, to show which faults drop one vein, which keep the old veins and which
 * still let the whole-file numbers through. The last tests join both halves by drawing from a
 * loaded set.
 */
#include "content/ore_veins.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_read.h"
#include "support/temp_folder.h"

namespace {

constexpr std::uint8_t kCoal = 24;
constexpr std::uint8_t kIron = 25;
constexpr float kNearKm = 1.0f;

TEST(OreVeins, BuiltInTableDrawsCoalIronOrNothingByHeight)
{
    const OreVeinSet& set = BuiltInOreVeins();
    ASSERT_EQ(set.veins.size(), 2u);
    EXPECT_EQ(set.emptyWeight, 66);
    EXPECT_EQ(set.top, 80);

    struct Case {
        std::int32_t y;
        std::uint32_t random;
        std::uint8_t ore;
    };
    // The weights in band lie end to end, the empty weight last, and random is reduced modulo
    // their total. At y 40 coal takes 0 to 21, iron 22 to 33 and nothing 34 to 99, so 122 falls on
    // 22, iron. At y 60 iron drops out, leaving 22 + 66 = 88, and 88 wraps round to coal.
    const Case cases[] = {
        // y 60: only coal is in its band, total 88.
        {60, 0, kCoal}, {60, 21, kCoal}, {60, 22, 0}, {60, 87, 0}, {60, 88, kCoal}, {60, 88 + 22, 0},
        // y 40: both, total 100.
        {40, 21, kCoal}, {40, 22, kIron}, {40, 33, kIron}, {40, 34, 0}, {40, 99, 0}, {40, 122, kIron},
        // Above the top there is never ore; below both bands neither.
        {81, 0, 0}, {81, 21, 0}, {4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << " random " << c.random);
        EXPECT_EQ(PickOreVein(set, kNearKm, c.y, 2, c.random, 2), c.ore);
    }
}

// 7 x 1.5 is 10.5, and rounding to the even neighbour would give 10. With 11 the draw of 10 is
// still iron and 11 is the first empty one. The biome is passed twice, as base before the random
// number and as zone after it, and a flag on either raises the weight.
TEST(OreVeins, BiomeFactorRoundsHalvesAwayFromZeroForEitherBiome)
{
    OreVeinSet set;
    set.emptyWeight = 100;
    set.top = 255;
    OreVein vein;
    vein.block = kIron;
    vein.weight = 7;
    vein.biomeFactor = 1.5f;
    vein.biomes[9] = 1;  // desert
    set.veins.push_back(vein);

    // Flagged as base or as zone biome: weight 10.5 counts as 11 of 111.
    EXPECT_EQ(PickOreVein(set, kNearKm, 10, 9, 10, 2), kIron);
    EXPECT_EQ(PickOreVein(set, kNearKm, 10, 2, 10, 9), kIron);
    EXPECT_EQ(PickOreVein(set, kNearKm, 10, 9, 111 + 10, 2), kIron);
    EXPECT_EQ(PickOreVein(set, kNearKm, 10, 9, 11, 2), 0);
    // Unflagged: weight 7 of 107. A biome of 64 or more is no biome.
    EXPECT_EQ(PickOreVein(set, kNearKm, 10, 2, 7, 2), 0);
    EXPECT_EQ(PickOreVein(set, kNearKm, 10, 200, 6, 200), kIron);
}

// With no empty weight, a distance outside the band leaves a total of zero. That must give no ore
// before the random number is reduced, since an integer modulo by zero is undefined.
TEST(OreVeins, DistanceBandExcludesItsUpperEnd)
{
    OreVeinSet set;
    set.top = 255;
    OreVein vein;
    vein.block = kCoal;
    vein.fromKm = 2.0f;
    vein.toKm = 4.0f;
    set.veins.push_back(vein);
    EXPECT_EQ(PickOreVein(set, 2.0f, 10, 0, 0, 0), kCoal);
    EXPECT_EQ(PickOreVein(set, 3.9f, 10, 0, 0, 0), kCoal);
    EXPECT_EQ(PickOreVein(set, 4.0f, 10, 0, 0, 0), 0);  // zero total
    EXPECT_EQ(PickOreVein(set, 1.9f, 10, 0, 0, 0), 0);
}

// Each vein weighs 1, so the draw equals the vein's position and the block is 100 plus that. Draw
// 64 lands on the 65th vein and gives nothing, yet 65 wraps to the first: the extra vein still
// counts in the total.
TEST(OreVeins, VeinsPastTheSixtyFourthTakeAShareThatPlacesNoOre)
{
    OreVeinSet set;
    set.top = 255;
    for (int i = 0; i < 65; ++i) {
        OreVein vein;
        vein.block = static_cast<std::uint8_t>(100 + i);
        set.veins.push_back(vein);
    }
    EXPECT_EQ(PickOreVein(set, kNearKm, 10, 0, 63, 0), 163);
    EXPECT_EQ(PickOreVein(set, kNearKm, 10, 0, 64, 0), 0);
    EXPECT_EQ(PickOreVein(set, kNearKm, 10, 0, 65, 0), 100);
}

}  // namespace

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

struct LoadResult {
    OreVeinSet set;
    std::vector<std::string> problems;
    bool ok = false;
};

// Loads `text` as an ores file over the built-in veins.
LoadResult LoadText(std::string_view text)
{
    TempFolder folder;
    const std::string path = folder.File("ores.json");
    EXPECT_TRUE(WriteBytes(path, text));
    LoadResult result;
    // The built-in veins go in first, so a test can tell veins that were kept from veins that were
    // replaced.
    DefaultOreVeins(result.set);
    result.ok = LoadOreVeins(result.set, path, result.problems);
    return result;
}

// Compares a few telling fields, not the whole table. The empty weight and the top are left out
// because a file can change them while the veins stay; tests check those two apart.
bool IsBuiltIn(const OreVeinSet& set)
{
    return set.veins.size() == 2 && set.veins[0].block == kCoal && set.veins[0].weight == 22 &&
           set.veins[1].block == kIron && set.veins[1].yMax == 50;
}

// Copper is not among the built-in veins, so finding it in a set shows that the file's list took
// over.
constexpr const char* kGoodVein = R"({"block": "copper_ore"})";

TEST(OreVeinsFile, MissingFileKeepsTheBuiltInVeinsWithoutProblems)
{
    TempFolder folder;
    OreVeinSet set;
    DefaultOreVeins(set);
    std::vector<std::string> problems;
    // An absent file counts as success, unlike one that exists but cannot be read.
    EXPECT_TRUE(LoadOreVeins(set, folder.File("world/ores.json"), problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_TRUE(IsBuiltIn(set));
    EXPECT_EQ(set.emptyWeight, 66);
    EXPECT_EQ(set.top, 80);
}

TEST(OreVeinsFile, UnreadableOrBrokenFilesKeepEverything)
{
    struct Case {
        std::string text;
        const char* problem;
    };
    const Case cases[] = {
        {std::string(kJsonFileCapBytes + 1, ' '), "world/ores.json: no se pudo leer"},
        {"{\n  \"top\" 5,\n  \"ores\": []\n}", "world/ores.json:2:9: JSON inválido; vetas por defecto"},
        {R"([{"top": 5}])", "world/ores.json:0:0: JSON inválido; vetas por defecto"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const LoadResult r = LoadText(c.text);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.problems, std::vector<std::string>{c.problem});
        EXPECT_TRUE(IsBuiltIn(r.set));
        EXPECT_EQ(r.set.top, 80);
    }
}

TEST(OreVeinsFile, WholeFileNumbersAreCheckedAndTruncated)
{
    struct Case {
        const char* keys;
        std::int32_t emptyWeight;
        std::int32_t top;
        const char* problem;  // null for none
    };
    // Both ends of each range are accepted. A refused number keeps the earlier value and fails the
    // load, even though the veins are read. In the last row the second 'top' is ignored, so its
    // 300 gives no line.
    const Case cases[] = {
        {R"("emptyWeight": 0, "top": 255)", 0, 255, nullptr},
        {R"("emptyWeight": 12.9, "top": 1.5)", 12, 1, nullptr},
        {R"("emptyWeight": "5", "top": true)", 66, 80, nullptr},  // not numbers: ignored
        {R"("emptyWeight": -1)", 66, 80, "world/ores.json: 'emptyWeight' debe estar entre 0 y 100000"},
        {R"("emptyWeight": 100001)", 66, 80, "world/ores.json: 'emptyWeight' debe estar entre 0 y 100000"},
        {R"("top": 0.5)", 66, 80, "world/ores.json: 'top' debe estar entre 1 y 255"},
        {R"("top": 256)", 66, 80, "world/ores.json: 'top' debe estar entre 1 y 255"},
        {R"("emptyWeight": 1e300)", 66, 80, "world/ores.json: 'emptyWeight' debe estar entre 0 y 100000"},
        {R"("top": -1e300)", 66, 80, "world/ores.json: 'top' debe estar entre 1 y 255"},
        {R"("top": 30, "top": 300)", 66, 30, nullptr},  // the first key counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const LoadResult r = LoadText(std::string("{") + c.keys + R"(, "ores": [)" + kGoodVein + "]}");
        EXPECT_EQ(r.set.emptyWeight, c.emptyWeight);
        EXPECT_EQ(r.set.top, c.top);
        EXPECT_EQ(r.ok, c.problem == nullptr);
        EXPECT_EQ(r.problems, c.problem ? std::vector<std::string>{c.problem} : std::vector<std::string>{});
    }
}

TEST(OreVeinsFile, BadVeinsAreSkippedWithTheirMessage)
{
    struct Case {
        const char* vein;
        const char* problem;
    };
    // A vein gets one line and is dropped whole. The distance ends must differ, so 5 to 5 is
    // refused. A biome that is not a text is shown as '?', and the search stops at the first bad
    // one: 'nope' after the 9 is not reported.
    const Case cases[] = {
        {R"({"block": "air"})", "world/ores.json: 'air': el bloque no existe; se ignora"},
        {R"({"block": "Coal_ore"})", "world/ores.json: 'Coal_ore': el bloque no existe; se ignora"},
        {R"({"weight": 5})", "world/ores.json: '': el bloque no existe; se ignora"},
        {R"("coal_ore")", "world/ores.json: '': el bloque no existe; se ignora"},
        {R"({"block": "coal_ore", "fromKm": -1})",
         "world/ores.json: 'coal_ore': 'fromKm' y 'toKm' deben ir de menos a más, desde 0; se ignora"},
        {R"({"block": "coal_ore", "fromKm": 5, "toKm": 5})",
         "world/ores.json: 'coal_ore': 'fromKm' y 'toKm' deben ir de menos a más, desde 0; se ignora"},
        {R"({"block": "coal_ore", "yMin": 10, "yMax": 5})",
         "world/ores.json: 'coal_ore': 'yMin' y 'yMax' deben ir de 0 a 255, en orden; se ignora"},
        {R"({"block": "coal_ore", "yMin": -1})",
         "world/ores.json: 'coal_ore': 'yMin' y 'yMax' deben ir de 0 a 255, en orden; se ignora"},
        {R"({"block": "coal_ore", "yMax": 256})",
         "world/ores.json: 'coal_ore': 'yMin' y 'yMax' deben ir de 0 a 255, en orden; se ignora"},
        {R"({"block": "coal_ore", "weight": 0})",
         "world/ores.json: 'coal_ore': 'weight' debe estar entre 1 y 100000; se ignora"},
        {R"({"block": "coal_ore", "weight": 100001})",
         "world/ores.json: 'coal_ore': 'weight' debe estar entre 1 y 100000; se ignora"},
        {R"({"block": "coal_ore", "weight": 1e300})",
         "world/ores.json: 'coal_ore': 'weight' debe estar entre 1 y 100000; se ignora"},
        {R"({"block": "coal_ore", "yMin": -1e300, "yMax": 1e300})",
         "world/ores.json: 'coal_ore': 'yMin' y 'yMax' deben ir de 0 a 255, en orden; se ignora"},
        {R"({"block": "coal_ore", "biomeFactor": 0.5})",
         "world/ores.json: 'coal_ore': 'biomeFactor' debe estar entre 1 y 100; se ignora"},
        {R"({"block": "coal_ore", "biomeFactor": 101})",
         "world/ores.json: 'coal_ore': 'biomeFactor' debe estar entre 1 y 100; se ignora"},
        {R"({"block": "coal_ore", "biomes": "desert"})",
         "world/ores.json: 'coal_ore': 'biomes' debe ser una lista; se ignora"},
        {R"({"block": "coal_ore", "biomes": ["desert", "Desert"]})",
         "world/ores.json: 'coal_ore': el bioma 'Desert' no existe; se ignora"},
        {R"({"block": "coal_ore", "biomes": ["desert", 9, "nope"]})",
         "world/ores.json: 'coal_ore': el bioma '?' no existe; se ignora"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vein);
        // The bad vein stands first, so the loader has to carry on past it to reach the good one.
        const LoadResult r = LoadText(std::string(R"({"ores": [)") + c.vein + ", " + kGoodVein + "]}");
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.problems, std::vector<std::string>{c.problem});
        // The good vein still loads, alone.
        ASSERT_EQ(r.set.veins.size(), 1u);
        EXPECT_EQ(r.set.veins[0].block, blocks::kCopperOre);
    }
}

// Fractions are cut for heights and weight but kept for distances and the biome factor. The weight
// "5" is a text, so tin takes the default 1, not 5.
TEST(OreVeinsFile, GoodVeinsReplaceTheBuiltInOnes)
{
    const LoadResult r = LoadText(R"({"emptyWeight": 10, "ores": [
        {"block": "gold_ore", "fromKm": 1.5, "toKm": 8, "yMin": 3.9, "yMax": 40.7, "weight": 7.9,
         "biomes": ["ocean", "desert", "worlds_edge", "desert"], "biomeFactor": 1.5},
        {"block": "tin_ore", "weight": "5", "yMax": "high"}
    ]})");
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.problems.empty());
    ASSERT_EQ(r.set.veins.size(), 2u);
    const OreVein& gold = r.set.veins[0];
    EXPECT_EQ(gold.block, blocks::kGoldOre);
    EXPECT_EQ(gold.fromKm, 1.5f);
    EXPECT_EQ(gold.toKm, 8.0f);
    EXPECT_EQ(gold.yMin, 3);
    EXPECT_EQ(gold.yMax, 40);
    EXPECT_EQ(gold.weight, 7);
    EXPECT_EQ(gold.biomeFactor, 1.5f);
    // The three biome names set flags 0, 9 and 39; naming the desert twice changes nothing.
    for (std::size_t id = 0; id < kOreBiomeFlagCount; ++id) {
        EXPECT_EQ(gold.biomes[id] != 0, id == 0 || id == 9 || id == 39) << id;
    }
    // Keys that are not numbers take their defaults silently.
    const OreVein& tin = r.set.veins[1];
    EXPECT_EQ(tin.block, blocks::kTinOre);
    EXPECT_EQ(tin.weight, 1);
    EXPECT_EQ(tin.yMin, 0);
    EXPECT_EQ(tin.yMax, 255);
    EXPECT_EQ(tin.fromKm, 0.0f);
    EXPECT_EQ(tin.toKm, 1000000000.0f);
    EXPECT_EQ(tin.biomeFactor, 3.0f);

    // The loaded set picks as read: in the desert gold's 7 x 1.5 counts as 11 of 22.
    EXPECT_EQ(PickOreVein(r.set, 2.0f, 20, 9, 10, 200), blocks::kGoldOre);
    // The 22 is gold 11, tin 1 and empty 10, so tin owns the single draw 11.
    EXPECT_EQ(PickOreVein(r.set, 2.0f, 20, 9, 11, 200), blocks::kTinOre);
    EXPECT_EQ(PickOreVein(r.set, 8.0f, 20, 9, 0, 200), blocks::kTinOre);  // toKm excluded
}

// The whole-file numbers are stored even when the vein list is missing or empty, so a failed load
// can still change the set: old veins, new empty weight and top.
TEST(OreVeinsFile, WithoutUsableVeinsTheOldOnesStayButTheNumbersApply)
{
    struct Case {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {R"({"emptyWeight": 5, "top": 60})", "world/ores.json: falta la lista 'ores'; vetas por defecto"},
        {R"({"emptyWeight": 5, "top": 60, "ores": {}})", "world/ores.json: falta la lista 'ores'; vetas por defecto"},
        {R"({"emptyWeight": 5, "top": 60, "ores": []})", "world/ores.json: ningún mineral válido; vetas por defecto"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const LoadResult r = LoadText(c.text);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.problems, std::vector<std::string>{c.problem});
        EXPECT_TRUE(IsBuiltIn(r.set));
        EXPECT_EQ(r.set.emptyWeight, 5);
        EXPECT_EQ(r.set.top, 60);
    }

    const LoadResult allBad = LoadText(R"({"top": 70, "ores": [{"block": "air"}, {"block": "coal_ore", "weight": 0}]})");
    EXPECT_FALSE(allBad.ok);
    // One line for each refused vein, then the summary line last.
    ASSERT_EQ(allBad.problems.size(), 3u);
    EXPECT_EQ(allBad.problems[2], "world/ores.json: ningún mineral válido; vetas por defecto");
    EXPECT_TRUE(IsBuiltIn(allBad.set));
    EXPECT_EQ(allBad.set.top, 70);
}

// With weights of 1 and no empty weight the total equals the vein count. The last vein is gold and
// the others copper, which shows whether the last position still places ore: at 64 veins it does,
// past that it does not.
TEST(OreVeinsFile, VeinsPastTheSixtyFourthLoadWithOneLineAndKeepTheirShareOfTheDraw)
{
    for (const int count : {64, 65, 70}) {
        SCOPED_TRACE(count);
        std::string text = R"({"emptyWeight": 0, "top": 255, "ores": [)";
        for (int i = 0; i < count; ++i) {
            text += i == 0 ? "" : ", ";
            // The last vein is the one past the 64th in the 65 case.
            text += i == count - 1 ? R"({"block": "gold_ore"})" : kGoodVein;
        }
        text += "]}";
        const LoadResult r = LoadText(text);
        ASSERT_EQ(r.set.veins.size(), static_cast<std::size_t>(count));
        if (count == 64) {
            EXPECT_TRUE(r.ok);
            EXPECT_TRUE(r.problems.empty());
            EXPECT_EQ(PickOreVein(r.set, kNearKm, 10, 0, 63, 0), blocks::kGoldOre);
            continue;
        }
        // One vein too many and six too many give the same single line. The load returns false,
        // yet the whole list is kept.
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.problems,
                  std::vector<std::string>{"world/ores.json: más de 64 vetas; solo las primeras 64 ponen mineral"});
        // The draw is unchanged: the later veins' share gives no ore, the rest wraps round.
        EXPECT_EQ(PickOreVein(r.set, kNearKm, 10, 0, 63, 0), blocks::kCopperOre);
        // For 70 veins, 69 is the last extra one and gives nothing, while 70 wraps to 0 and gives
        // copper.
        EXPECT_EQ(PickOreVein(r.set, kNearKm, 10, 0, static_cast<std::uint32_t>(count - 1), 0), 0);
        EXPECT_EQ(PickOreVein(r.set, kNearKm, 10, 0, static_cast<std::uint32_t>(count), 0), blocks::kCopperOre);
    }
}

}  // namespace
