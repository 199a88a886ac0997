/*
 * Checks the loading of fishing data by writing small JSON files into a temporary folder, loading
 * that folder and comparing both the resulting set and the exact problem lines. `LoadFiles` is the
 * path nearly every test takes, with a small fixed item registry behind it. Files share one set
 * and are taken in the order a, b, c, d, so later ones meet the rules and ids that earlier ones
 * left. The tests fix how far each fault reaches: a whole file, a whole block of rules, the rest
 * of a list or a single element. The last test passes a loaded set on to the functions that choose
 * a catch.
 */
#include "content/fishing_set.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "catch_items_fixture.h"
#include "content/fishing_catch.h"
#include "core/file_read.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// Item ids are positions in the list `FishingItems` builds, so the two must change together.
constexpr std::uint16_t kTrout = 0;
constexpr std::uint16_t kWorm = 1;
constexpr std::uint16_t kBoot = 2;
constexpr std::uint16_t kPearl = 3;

// The worm is the one item the tests expect to be accepted as bait, while the boot is known but
// refused. "carp" and "nope" must stay out of this list, since tests use them as unknown items.
game::ItemRegistry FishingItems()
{
    return catch_items::MakeRegistry({{"trout"}, {"worm", 99, 0.5f}, {"boot", 1}, {"pearl", 16}});
}

// `problems` keeps the order in which the lines were reported, and most tests compare the whole
// list, so an extra line fails them too.
struct Load {
    game::FishingSet set;
    std::vector<std::string> problems;
};

// Writes the files (name, text) into a fresh fishing folder and loads it.
Load LoadFiles(std::vector<std::pair<std::string, std::string>> files)
{
    const game::ItemRegistry registry = FishingItems();
    TempFolder folder;
    for (const auto& [name, text] : files) {
        EXPECT_TRUE(WriteBytes(folder.Path() / name, text));
    }
    Load load;
    load.set.fish.resize(2);  // emptied by the load
    // A value unlike the default of 12, so a load that did not reset the rules first would be
    // caught by `ExpectDefaultRules`.
    load.set.rules.biteSeconds = 99.0f;
    game::LoadFishing(load.set, folder.Path().string(), registry, load.problems);
    return load;
}

// The fixed name is why the expected lines of single-file tests begin with "a.json".
Load LoadOne(const std::string& text)
{
    return LoadFiles({{"a.json", text}});
}

// Compares a sample of the fields with a default-constructed `FishingRules`. A test that changes
// another field, such as `biteJitter`, has to check that one itself.
void ExpectDefaultRules(const game::FishingRules& rules)
{
    const game::FishingRules defaults;
    EXPECT_EQ(rules.biteSeconds, defaults.biteSeconds);
    EXPECT_EQ(rules.castMin, defaults.castMin);
    EXPECT_EQ(rules.castMax, defaults.castMax);
    EXPECT_EQ(rules.zoneMin, defaults.zoneMin);
    EXPECT_EQ(rules.jerkZone, defaults.jerkZone);
    EXPECT_EQ(rules.treasureChance, defaults.treasureChance);
    EXPECT_EQ(rules.goldenHours.size(), 2u);
    EXPECT_EQ(rules.xpPerZone[5], 300);
}

TEST(FishingSet, AnEmptyFolderLeavesNothingAndTheDefaultRules)
{
    const Load load = LoadFiles({});
    EXPECT_TRUE(load.problems.empty());
    EXPECT_TRUE(load.set.fish.empty());
    EXPECT_TRUE(load.set.treasure.empty() && load.set.junk.empty() && load.set.baitDrops.empty());
    ExpectDefaultRules(load.set.rules);
    const game::FishingRules& rules = load.set.rules;
    EXPECT_EQ(rules.goldenHours[0].from, 5.0f);
    EXPECT_EQ(rules.goldenHours[1].to, 20.0f);
    // One amount per zone, zone 1 first. The shared check looks only at the last, so the whole row
    // is compared here.
    EXPECT_EQ(std::vector<std::int32_t>(std::begin(rules.xpPerZone), std::end(rules.xpPerZone)),
              (std::vector<std::int32_t>{4, 10, 25, 60, 140, 300}));
}

TEST(FishingSet, FilesThatCannotBeUsedGiveOneLineAndContributeNothing)
{
    // A fish that would load by itself, so an empty fish list below shows that the file was
    // refused as a whole.
    const std::string fish = R"("fish": [{"id": "trout"}])";
    struct Case {
        std::string text;
        const char* problem;
    };
    // One row for each stage a file can fail at: one byte over the size cap, text that does not
    // parse, a root that is valid JSON but not an object, and a format above 1. The wrong root has
    // no position of its own and is reported at 0:0.
    const Case cases[] = {
        {std::string(kJsonFileCapBytes + 1, ' '), "a.json: no se pudo leer"},
        {"[" + fish + "]", nullptr},  // a parse error: checked below with the parser's own message
        {"[1]", "a.json:0:0: debe ser un {...}"},
        {"{\"format\": 2, " + fish + "}", "a.json: formato más nuevo que el del juego"},
    };
    for (const Case& c : cases) {
        // The first text is larger than the file cap, so only its start goes into the trace.
        SCOPED_TRACE(c.text.substr(0, 60));
        const Load load = LoadOne(c.text);
        EXPECT_TRUE(load.set.fish.empty());
        ASSERT_EQ(load.problems.size(), 1u);
        if (c.problem != nullptr) {
            EXPECT_EQ(load.problems[0], c.problem);
            continue;
        }
        data::JsonValue ignored;
        data::JsonError error;
        // Runs the same text through the parser to get the position and message, so this test does
        // not depend on the parser's wording. It also confirms that the text really fails to
        // parse.
        ASSERT_FALSE(data::ParseJson(c.text, ignored, error));
        EXPECT_EQ(load.problems[0], "a.json:" + std::to_string(error.line) + ":" + std::to_string(error.column) +
                                        ": " + error.message);
    }
    // "format" 1 or a text is accepted.
    EXPECT_EQ(LoadOne("{\"format\": 1, " + fish + "}").set.fish.size(), 1u);
    // The text "9" is not compared as a number, so it does not count as a newer format.
    EXPECT_EQ(LoadOne("{\"format\": \"9\", " + fish + "}").set.fish.size(), 1u);
}

TEST(FishingRules, BadRulesGiveTheirLinesAndLeaveTheRulesAsTheyWere)
{
    struct Case {
        const char* rules;
        std::vector<std::string> problems;
    };
    const std::string refused = "a.json: 'rules' no se aplican";
    // Most rows pair the fault with a good value such as `biteJitter` 0.1, which must not get
    // through. Some faults name their key in a line of their own before the refusal; others, such
    // as a minimum above its maximum, give the refusal alone.
    const Case cases[] = {
        {R"({"castMin": 30, "castMax": 20})", {refused}},
        {R"({"zoneMin": 0.5, "zoneMax": 0.4})", {refused}},
        {R"({"biteSeconds": 0.1, "biteJitter": 0.1, "castMax": 5})", {"a.json: 'rules.biteSeconds' fuera de rango", refused}},
        {R"({"biteJitter": 0.1, "junkChance": 1.01})", {"a.json: 'rules.junkChance' fuera de rango", refused}},
        {R"({"jerkZone": 8, "biteJitter": 0.1})", {refused}},
        {R"({"treasureDepth": 0})", {refused}},
        {R"({"treasureDepth": 1e300})", {refused}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rules);
        const Load load = LoadOne(std::string(R"({"rules": )") + c.rules + "}");
        EXPECT_EQ(load.problems, c.problems);
        ExpectDefaultRules(load.set.rules);
        // Not covered by the shared check. It would read 0.1 if the good half of a refused block
        // had been applied.
        EXPECT_EQ(load.set.rules.biteJitter, 0.5f);
    }
}

TEST(FishingRules, GoodRulesApplyWholeAndEachFileStartsFromTheRulesInForce)
{
    // Each block is laid over the rules in force and the result is judged as a whole. Equal cast
    // bounds of 20 pass in a.json, and that castMax still holds when c.json asks for a castMin of
    // 21, which by itself would be no contradiction. In d.json `rules` is not an object and is
    // passed over without a line.
    const Load load = LoadFiles({
        {"a.json", R"({"rules": {"biteSeconds": 600, "castMin": 20, "castMax": 20, "jerkZone": 3.9,
                                 "treasureDepth": 255, "goldenHours": [[22, 2]], "xpPerZone": [10, -5, 2.7, 0, 1, 1e300],
                                 "drain": "fast"}})"},
        {"b.json", R"({"rules": {"fill": 10, "xpPerZone": [1, 2, 3, 4, 5]}})"},
        {"c.json", R"({"rules": {"fill": 0.5, "castMin": 21}})"},  // above b's castMax 20: refused
        {"d.json", R"({"rules": 5})"},
    });
    EXPECT_EQ(load.problems, std::vector<std::string>{"c.json: 'rules' no se aplican"});
    const game::FishingRules& rules = load.set.rules;
    EXPECT_EQ(rules.biteSeconds, 600.0f);
    EXPECT_EQ(rules.castMin, 20.0f);
    // 3.9 is cut down to 3, not rounded to 4.
    EXPECT_EQ(rules.jerkZone, 3);
    EXPECT_EQ(rules.treasureDepth, 255);
    EXPECT_EQ(rules.drain, 0.22f);  // not a number: kept
    // From b.json; the 0.5 in c.json was dropped along with its bad castMin.
    EXPECT_EQ(rules.fill, 10.0f);
    // A given list replaces the two default windows instead of adding to them.
    ASSERT_EQ(rules.goldenHours.size(), 1u);
    EXPECT_EQ(rules.goldenHours[0].from, 22.0f);
    EXPECT_EQ(rules.goldenHours[0].to, 2.0f);
    // Negative counts as 0, fractions truncate, a huge value is clamped; five members are ignored.
    EXPECT_EQ(std::vector<std::int32_t>(std::begin(rules.xpPerZone), std::end(rules.xpPerZone)),
              (std::vector<std::int32_t>{10, 0, 2, 0, 1, INT32_MAX}));
}

TEST(FishingRules, GoldenHoursKeepOnlyPairs)
{
    struct Case {
        const char* hours;
        std::vector<std::pair<float, float>> windows;
    };
    // Any list replaces the defaults, so `[]` and `[[5]]` both leave no golden hours at all.
    // Members that are not lists of exactly two are skipped without a line, and a bound that is
    // not a number becomes 0, so `[4, "y"]` gives 4 to 0.
    const Case cases[] = {
        {"[]", {}},
        {"[[5]]", {}},
        {R"([[1, 2], [3], "x", [4, "y"], [6, 7, 8]])", {{1.0f, 2.0f}, {4.0f, 0.0f}}},
        {R"({"a": 1})", {{5.0f, 8.0f}, {17.0f, 20.0f}}},  // not a list: unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hours);
        const Load load = LoadOne(std::string(R"({"rules": {"goldenHours": )") + c.hours + "}}");
        EXPECT_TRUE(load.problems.empty());
        std::vector<std::pair<float, float>> windows;
        // Copied into pairs so that the whole list can be compared with the expected one at once.
        for (const game::HourWindow& w : load.set.rules.goldenHours) {
            windows.emplace_back(w.from, w.to);
        }
        EXPECT_EQ(windows, c.windows);
    }
}

TEST(FishDefinitions, EachFaultRefusesTheFishWithItsMessage)
{
    struct Case {
        const char* fish;
        const char* message;
    };
    // Many rows sit just past a limit. A fish's zone must be whole, so 2.5 is refused rather than
    // cut down as a rule's jerkZone is. Hour 24 is valid as an end but not as a start. Without
    // `item` the id must itself name an item, which is why a plain "carp" fails. Weight, strength
    // and agility share one message whichever of them is wrong.
    const Case cases[] = {
        {R"("trout")", "cada pez debe ser un {...}"},
        {R"({"item": "trout"})", "'id' ausente o inválido"},
        {R"({"id": "Trout"})", "'id' ausente o inválido"},
        {R"({"id": "a12345678901234567890123456789012345678901"})", "'id' ausente o inválido"},  // 41 bytes
        {R"({"id": "carp"})", "'carp': su objeto no existe ('item', o el mismo id)"},
        {R"({"id": "carp", "item": "nope"})", "'carp': su objeto no existe ('item', o el mismo id)"},
        {R"({"id": "trout", "zone": 2.5})", "'trout': 'zone' de 1 a 6"},
        {R"({"id": "trout", "zone": 7})", "'trout': 'zone' de 1 a 6"},
        {R"({"id": "trout", "minDepth": 0})", "'trout': 'minDepth' de 1 a 255"},
        {R"({"id": "trout", "minDepth": 1e300})", "'trout': 'minDepth' de 1 a 255"},
        {R"({"id": "trout", "weight": 0})", "'trout': 'weight' (0-1000], 'strength' 1-100000 y 'agility' 0-1"},
        {R"({"id": "trout", "strength": 0.5})", "'trout': 'weight' (0-1000], 'strength' 1-100000 y 'agility' 0-1"},
        {R"({"id": "trout", "agility": 1.5})", "'trout': 'weight' (0-1000], 'strength' 1-100000 y 'agility' 0-1"},
        {R"({"id": "trout", "biomes": "forest"})", "'trout': 'biomes' es una lista"},
        {R"({"id": "trout", "biomes": ["forest", "Forest"]})", "'trout': bioma inválido"},
        {R"({"id": "trout", "biomes": [3]})", "'trout': bioma inválido"},
        {R"({"id": "trout", "bait": "boot"})", "'trout': 'bait' debe ser un objeto cebo"},
        {R"({"id": "trout", "bait": "nope"})", "'trout': 'bait' debe ser un objeto cebo"},
        {R"({"id": "trout", "bait": 1})", "'trout': 'bait' debe ser un objeto cebo"},
        {R"({"id": "trout", "hours": [5]})", "'trout': 'hours' es [desde, hasta]"},
        {R"({"id": "trout", "hours": 5})", "'trout': 'hours' es [desde, hasta]"},
        {R"({"id": "trout", "hours": [24, 5]})", "'trout': 'hours' entre 0 y 24"},
        {R"({"id": "trout", "hours": ["x", 5]})", "'trout': 'hours' entre 0 y 24"},
        {R"({"id": "trout", "hours": [5, 24.5]})", "'trout': 'hours' entre 0 y 24"},
        {R"({"id": "trout", "weather": "Wet"})", "'trout': 'weather' debe ser any, wet o dry"},
        {R"({"id": "trout", "weather": "rain"})", "'trout': 'weather' debe ser any, wet o dry"},
    };
    const game::ItemRegistry registry = FishingItems();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fish);
        data::JsonValue value;
        data::JsonError error;
        // The text has to be valid JSON, or the refusal would come from the parser and not from
        // the fish rules.
        ASSERT_TRUE(data::ParseJson(c.fish, value, error));
        game::FishDefinition fish;
        std::string message;
        // Called directly first, where the message carries no file name; the load below shows what
        // is put in front of it.
        EXPECT_FALSE(game::ParseFishDefinition(value, registry, fish, message));
        EXPECT_EQ(message, c.message);

        // In a file, the line is the file name and the message, and the fish is dropped.
        const Load load = LoadOne(std::string(R"({"fish": [)") + c.fish + "]}");
        EXPECT_EQ(load.problems, std::vector<std::string>{std::string("a.json: ") + c.message});
        EXPECT_TRUE(load.set.fish.empty());
    }
}

TEST(FishDefinitions, GoodFishAreStoredAndTheFirstIdWins)
{
    // The eel sits at the limits that are still accepted, with 6.0 counting as a whole zone. The
    // pike has values of the wrong type for `lava` and `weather`, which fall back to the defaults
    // without a line. The second file repeats "trout" and then adds a good fish, showing that a
    // repeat drops only itself.
    const Load load = LoadFiles({
        {"a.json", R"({"fish": [
            {"id": "trout"},
            {"id": "eel", "item": "trout", "zone": 6.0, "minDepth": 255, "lava": true, "weight": 1000,
             "strength": 100000, "agility": 0, "biomes": ["swamp", "river"], "bait": "worm", "hours": [20, 24],
             "weather": "wet"},
            {"id": "pike", "item": "pearl", "lava": "true", "weather": 3, "biomes": []}
        ]})"},
        {"b.json", R"({"fish": [{"id": "trout", "item": "boot"}, {"id": "perch", "item": "boot", "weather": "dry"}]})"},
    });
    EXPECT_EQ(load.problems, std::vector<std::string>{"b.json: 'trout' repetido"});
    const std::vector<game::FishDefinition>& fish = load.set.fish;
    ASSERT_EQ(fish.size(), 4u);

    EXPECT_EQ(fish[0].id, "trout");
    // The repeated trout in b.json names the boot, so this also shows that the first one was kept.
    EXPECT_EQ(fish[0].item, kTrout);  // the id names the item
    EXPECT_EQ(fish[0].zone, 1);
    EXPECT_EQ(fish[0].minDepth, 1);
    EXPECT_EQ(fish[0].weight, 1.0f);
    EXPECT_EQ(fish[0].strength, 100.0f);
    EXPECT_EQ(fish[0].agility, 0.3f);
    EXPECT_EQ(fish[0].bait, game::kNoItem);
    // A negative bound means no window, so a fish without `hours` bites at any hour.
    EXPECT_LT(fish[0].hoursFrom, 0.0f);
    EXPECT_EQ(fish[0].weather, game::kFishWeatherAny);

    const game::FishDefinition& eel = fish[1];
    // The same item as the trout: ids must be unique, but several fish may give one item.
    EXPECT_EQ(eel.item, kTrout);
    EXPECT_EQ(eel.zone, 6);
    EXPECT_EQ(eel.minDepth, 255);
    EXPECT_TRUE(eel.lava);
    EXPECT_EQ(eel.weight, 1000.0f);
    EXPECT_EQ(eel.strength, 100000.0f);
    EXPECT_EQ(eel.agility, 0.0f);
    EXPECT_EQ(eel.biomes, (std::vector<std::string>{"swamp", "river"}));
    EXPECT_EQ(eel.bait, kWorm);
    EXPECT_EQ(eel.hoursFrom, 20.0f);
    EXPECT_EQ(eel.hoursTo, 24.0f);
    EXPECT_EQ(eel.weather, game::kFishWeatherWet);

    EXPECT_EQ(fish[2].item, kPearl);
    EXPECT_FALSE(fish[2].lava);  // only the boolean true
    // A number is ignored here, whereas a text that is not one of the three words refuses the
    // fish.
    EXPECT_EQ(fish[2].weather, game::kFishWeatherAny);
    EXPECT_TRUE(fish[2].biomes.empty());

    EXPECT_EQ(fish[3].id, "perch");
    EXPECT_EQ(fish[3].weather, game::kFishWeatherDry);
}

TEST(FishingCatches, TreasureJunkAndBaitDropsLoadUntilTheirFirstFault)
{
    // Faults reach differently far. In `treasure` and `junk` the first bad element ends the list,
    // keeps what came before it and gives one line; after a fault in `treasure` the file's `junk`
    // is not read either. In `baitDrops` a bad element loses only itself, so the good drop at the
    // end of a.json still loads. In b.json the wrong `fish` also keeps its `treasure` out.
    const Load load = LoadFiles({
        {"a.json", R"({
            "treasure": [{"item": "pearl", "weight": 2.5, "count": 3.9}, {"item": "boot", "count": 999},
                         {"item": "pearl", "count": 0}, {"item": "pearl"}],
            "junk": [{"item": "boot"}],
            "baitDrops": [{"item": "worm", "block": "dirt", "chance": 0.25}, {"item": "worm", "block": "dirt"},
                          {"item": "worm", "block": "Dirt", "chance": 1}, {"item": "nope", "block": "dirt", "chance": 1},
                          {"item": "worm", "block": "grass", "chance": 1.5}, "worm",
                          {"item": "worm", "block": "grass", "chance": 1}]})"},
        {"b.json", R"({"fish": {}, "treasure": [{"item": "pearl"}]})"},
        {"c.json", R"({"treasure": {"item": "pearl"}, "junk": [{"item": "boot"}]})"},
        {"d.json", R"({"junk": [{"item": "boot", "weight": 10000}, {"weight": 1}, {"item": "boot"}],
                       "baitDrops": {"item": "worm"}})"},
    });
    const std::string badDrop = "a.json: 'baitDrops' con bloque u objeto desconocido o probabilidad fuera de (0, 1]";
    // Five of the seven drops in a.json are bad: no chance, a capital in the block name, an
    // unknown item, a chance above 1, and a bare text. The `baitDrops` of d.json is not a list,
    // yet it adds no line.
    EXPECT_EQ(load.problems, (std::vector<std::string>{
                                 "a.json: 'treasure': objeto desconocido o peso/cantidad fuera de rango",
                                 badDrop, badDrop, badDrop, badDrop, badDrop,
                                 "b.json: 'fish' debe ser una lista",
                                 "c.json: 'treasure' debe ser una lista",
                                 "d.json: 'junk': objeto desconocido o peso/cantidad fuera de rango",
                             }));
    const game::FishingSet& set = load.set;
    ASSERT_EQ(set.treasure.size(), 2u);  // the third element ends the list; a's junk is not read
    EXPECT_EQ(set.treasure[0].item, kPearl);
    EXPECT_EQ(set.treasure[0].weight, 2.5f);
    // Fractions are cut, so 3.9 counts as 3, while a count of 0 is refused.
    EXPECT_EQ(set.treasure[0].count, 3);
    EXPECT_EQ(set.treasure[1].item, kBoot);
    EXPECT_EQ(set.treasure[1].count, 999);  // not compared with the largest stack
    ASSERT_EQ(set.junk.size(), 1u);         // d's first element only
    EXPECT_EQ(set.junk[0].weight, 10000.0f);
    ASSERT_EQ(set.baitDrops.size(), 2u);
    EXPECT_EQ(set.baitDrops[0].block, blocks::kDirt);
    EXPECT_EQ(set.baitDrops[0].item, kWorm);
    EXPECT_EQ(set.baitDrops[0].chance, 0.25f);
    EXPECT_EQ(set.baitDrops[1].block, blocks::kGrass);
    EXPECT_EQ(set.baitDrops[1].chance, 1.0f);
}

// A folder with a fish of each zone, a lava fish, treasure, junk and a bait drop, as the
// data folder has them: water spots never catch the lava fish, lava spots catch only it.
TEST(FishingSet, ALoadedSetServesWaterAndLavaSpotsByZone)
{
    // The fish of zone n also needs depth n, so the depth of a spot decides how many of the six
    // can bite. Every piece ends in a comma because the lava fish always follows.
    std::string fish;
    for (int zone = 1; zone <= 6; ++zone) {
        fish += R"({"id": "fish_)" + std::to_string(zone) + R"(", "item": "trout", "zone": )" + std::to_string(zone) +
                R"(, "minDepth": )" + std::to_string(zone) + "},";
    }
    fish += R"({"id": "magma_eel", "item": "pearl", "zone": 6, "lava": true})";
    const Load load = LoadOne(R"({"fish": [)" + fish + R"(],
        "treasure": [{"item": "pearl"}], "junk": [{"item": "boot"}],
        "baitDrops": [{"item": "worm", "block": "dirt", "chance": 0.1}]})");
    // `problems[0]` is evaluated only when the assertion fails, which is when the list has a first
    // line to show.
    ASSERT_TRUE(load.problems.empty()) << load.problems[0];
    const game::FishingSet& set = load.set;
    ASSERT_EQ(set.fish.size(), 7u);

    game::FishingSpot spot;
    // At depth 3 the first three fish are candidates, so a draw of 1 picks index 2 and a draw of 0
    // picks index 0. The lava fish at index 6 must not turn up at any depth.
    for (int depth = 1; depth <= 6; ++depth) {
        spot.depth = static_cast<std::uint8_t>(depth);
        // The deepest zone that bites here is the last candidate.
        EXPECT_EQ(game::ChooseFish(set, spot, 1.0f), depth - 1) << depth;
        EXPECT_EQ(game::ChooseFish(set, spot, 0.0f), 0) << depth;
    }
    // The depth is still 6 from the last pass of the loop. The six water fish drop out, leaving
    // one candidate, so every draw gives index 6.
    spot.lava = true;
    for (const float u : {0.0f, 0.5f, 1.0f}) {
        EXPECT_EQ(game::ChooseFish(set, spot, u), 6) << u;
    }
    // These lists hold a single entry, so the draw makes no difference.
    EXPECT_EQ(game::ChooseCatchEntry(set.treasure, 0.5f)->item, kPearl);
    EXPECT_EQ(game::ChooseCatchEntry(set.junk, 0.5f)->item, kBoot);
    ASSERT_EQ(set.baitDrops.size(), 1u);
    EXPECT_EQ(set.baitDrops[0].item, kWorm);
}

}  // namespace
