/*
 * Writes small bounty files to a temporary folder, loads them and compares the resulting rules and
 * the exact problem lines. A shared helper fills the rules with stray values before loading, so a
 * field the loader forgets to reset shows up. The cases share one pattern: a bad value costs a
 * problem line and a false result, while the rest of the file still counts.
 */
#include "rules/bounty_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/item_registry.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// Item ids follow from the registration, which is the same on each call. That lets a test look up
// an id in its own registry and compare it with rules loaded against another one.
game::ItemRegistry MakeRegistry()
{
    game::ItemRegistry registry;
    for (const char* id : {"copper_coin", "silver_coin", "gold_coin", "iron_ore", "mithril_ore"}) {
        game::ItemDefinition item;
        item.id = id;
        item.name = id;
        std::string message;
        EXPECT_NE(registry.Register(std::move(item), message), game::kNoItem) << message;
    }
    return registry;
}

// `clean` is the loader's own return value, kept beside the problem lines so that tests can check
// that both agree.
struct Loaded {
    bool clean = false;
    game::BountyRules rules;
    std::vector<std::string> problems;
};

Loaded Load(const std::string& text)
{
    const game::ItemRegistry registry = MakeRegistry();
    TempFolder folder;
    const std::string path = folder.File("world/bounties.json");
    EXPECT_TRUE(WriteBytes(path, text));
    Loaded loaded;
    loaded.rules.offers = 7;  // the loader starts from the defaults
    // A leftover tier, too: if the loader only appended, the sorted ore list further down would
    // have four entries instead of three.
    loaded.rules.oreTiers.push_back({});
    loaded.clean = game::LoadBountyRules(path, registry, loaded.rules, loaded.problems);
    return loaded;
}

TEST(BountyRules, AMissingFileGivesTheDefaultsAndNoLine)
{
    const game::ItemRegistry registry = MakeRegistry();
    TempFolder folder;
    game::BountyRules rules;
    rules.offers = 8;
    std::vector<std::string> problems;
    // A missing file counts as success, unlike an empty one. The stray 8 in `offers` still goes
    // back to 3, so the reset does not depend on having a file to read.
    EXPECT_TRUE(game::LoadBountyRules(folder.File("world/bounties.json"), registry, rules, problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(rules.offers, 3);
    EXPECT_EQ(rules.pool, 6);
    EXPECT_EQ(rules.coinRatio, 100);
    EXPECT_EQ(rules.copperItem, game::kNoItem);
}

TEST(BountyRules, AnEmptyFileIsAParseErrorWithItsPlace)
{
    const Loaded loaded = Load("");
    EXPECT_FALSE(loaded.clean);
    ASSERT_EQ(loaded.problems.size(), 1u);
    EXPECT_TRUE(loaded.problems[0].starts_with("world/bounties.json:1:1: ")) << loaded.problems[0];
    EXPECT_EQ(loaded.rules.offers, 3);
}

TEST(BountyRules, ATopLevelThatIsNoObjectIsSaidSo)
{
    const Loaded loaded = Load("[1, 2]");
    EXPECT_FALSE(loaded.clean);
    ASSERT_EQ(loaded.problems.size(), 1u);
    // The text parses but has the wrong shape, so there is no place to point at and the line
    // carries 0:0.
    EXPECT_EQ(loaded.problems[0], "world/bounties.json:0:0: se esperaba un objeto");
}

TEST(BountyRules, OutOfRangeOrMistypedNumbersKeepTheirDefaults)
{
    struct Case {
        const char* text;
        const char* line;
    };
    const Case cases[] = {
        {R"({"offers": 0})", "world/bounties.json: 'offers' debe estar entre 1 y 8; se usa el valor por defecto"},
        {R"({"offers": "4"})", "world/bounties.json: 'offers' debe estar entre 1 y 8; se usa el valor por defecto"},
        {R"({"pool": 65})", "world/bounties.json: 'pool' debe estar entre 1 y 64; se usa el valor por defecto"},
        {R"({"refreshDays": 0.2})",
         "world/bounties.json: 'refreshDays' debe estar entre 0.25 y 365; se usa el valor por defecto"},
        {R"({"copperBase": -1})",
         "world/bounties.json: 'copperBase' debe estar entre 0 y 1e+06; se usa el valor por defecto"},
        {R"({"coinRatio": 1})", "world/bounties.json: 'coinRatio' debe estar entre 2 y 1000; se usa el valor por defecto"},
    };
    // Each text sets a single field, so exactly one line may appear. A refused value goes back to
    // its default and is not pulled to the nearest limit: a pool of 65 becomes 6, not 64. A number
    // written as a string gets the same line as one out of range.
    for (const Case& c : cases) {
        const Loaded loaded = Load(c.text);
        EXPECT_FALSE(loaded.clean) << c.text;
        ASSERT_EQ(loaded.problems.size(), 1u) << c.text;
        EXPECT_EQ(loaded.problems[0], c.line);
        EXPECT_EQ(loaded.rules.offers, 3) << c.text;
        EXPECT_EQ(loaded.rules.pool, 6) << c.text;
        EXPECT_FLOAT_EQ(loaded.rules.refreshDays, 3.0f) << c.text;
        EXPECT_FLOAT_EQ(loaded.rules.copperBase, 30.0f) << c.text;
        EXPECT_EQ(loaded.rules.coinRatio, 100) << c.text;
    }
}

TEST(BountyRules, WholeFieldsTruncateAndThePoolNeverFallsBelowTheOffers)
{
    // The pool of 2 is raised to the 5 offers without a problem line, and 2.9 is cut to 2, not
    // rounded to 3.
    const Loaded loaded = Load(R"({"offers": 5, "pool": 2, "maxActive": 2.9, "offers": 1})");
    EXPECT_TRUE(loaded.clean) << loaded.problems.front();
    EXPECT_EQ(loaded.rules.offers, 5);  // the first "offers" counts
    EXPECT_EQ(loaded.rules.pool, 5);
    EXPECT_EQ(loaded.rules.maxActive, 2);
}

TEST(BountyRules, CoinsNameItemsAndAMissingCoinIsSaidWithAnEmptyName)
{
    const game::ItemRegistry registry = MakeRegistry();
    // Silver is absent and gold is a number; both read as an empty name and get the same kind of
    // line. The copper coin is still taken. A file with no "coins" at all gets no such lines, as
    // the test above shows.
    const Loaded loaded = Load(R"({"coins": {"copper": "copper_coin", "gold": 5}})");
    EXPECT_FALSE(loaded.clean);
    EXPECT_EQ(loaded.rules.copperItem, registry.FindByName("copper_coin"));
    EXPECT_EQ(loaded.rules.silverItem, game::kNoItem);
    EXPECT_EQ(loaded.rules.goldItem, game::kNoItem);
    const std::vector<std::string> expected = {
        "world/bounties.json: 'coins.silver' nombra un objeto que no existe ('')",
        "world/bounties.json: 'coins.gold' nombra un objeto que no existe ('')",
    };
    EXPECT_EQ(loaded.problems, expected);
}

TEST(BountyRules, OreTiersAreSortedAndBadOnesAreSkipped)
{
    const game::ItemRegistry registry = MakeRegistry();
    // Three entries survive: 50, 10 (its missing count becomes 1) and 200. The others fail by a
    // count over 999, an unknown item, a missing level and an entry that is no object.
    const Loaded loaded = Load(R"({"ore": [
        {"maxLevel": 50, "item": "iron_ore", "count": 2},
        {"maxLevel": 10, "item": "iron_ore"},
        {"maxLevel": 70, "item": "iron_ore", "count": 1000},
        {"maxLevel": 80, "item": "tin_ore", "count": 1},
        {"item": "iron_ore"},
        "tier",
        {"maxLevel": 200, "item": "mithril_ore", "count": 3}
    ]})");
    EXPECT_FALSE(loaded.clean);
    const std::string tierLine =
        "world/bounties.json: cada tramo de 'ore' necesita 'maxLevel' (1+), 'item' y 'count' (1-999)";
    // Problem lines keep the order of the file, and an unknown item has a line of its own apart
    // from the general one for a malformed tier.
    const std::vector<std::string> expected = {
        tierLine, "world/bounties.json: 'ore.item' nombra un objeto que no existe ('tin_ore')", tierLine, tierLine};
    EXPECT_EQ(loaded.problems, expected);
    // The file lists 50 before 10, so this order shows the sort by `maxLevel`. Stopping on a wrong
    // size keeps the indexing below within bounds.
    ASSERT_EQ(loaded.rules.oreTiers.size(), 3u);
    EXPECT_EQ(loaded.rules.oreTiers[0].maxLevel, 10);
    EXPECT_EQ(loaded.rules.oreTiers[0].count, 1);
    EXPECT_EQ(loaded.rules.oreTiers[1].maxLevel, 50);
    EXPECT_EQ(loaded.rules.oreTiers[2].maxLevel, 200);
    EXPECT_EQ(loaded.rules.oreTiers[2].item, registry.FindByName("mithril_ore"));
}

}  // namespace
