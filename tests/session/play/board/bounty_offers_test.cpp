/*
 * Checks the rules behind the hunting board without a session: which uniques a board offers, when
 * the choice changes, and what a contract pays. BuildBountyOffers returns indexes into the species
 * table, chosen by level, by the board's position and by the period of the day.
 * ComputeBountyReward turns a level into coins and ore, which the format functions put into words.
 * Rules are plain values that each test adjusts, so a field left changed carries over until it is
 * reset.
 */
#include "session/play/board/bounty_offers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/item_registry.h"
#include "models/definitions/creature_species.h"

namespace {

// Starts from InitCreatureSpecies and then sets only what the offers depend on. The id doubles as
// the name, and valid decides whether the species counts as a unique at all.
game::CreatureSpecies Unique(const std::string& id, std::int32_t level, bool valid = true)
{
    game::CreatureSpecies species;
    game::InitCreatureSpecies(species);
    species.id = id;
    species.name = id;
    species.stats.level = level;
    species.unique.valid = valid;
    return species;
}

// Turns the indexes into ids, so that a failed comparison names the species.
std::vector<std::string> Ids(const std::vector<game::CreatureSpecies>& table, const std::vector<std::int32_t>& offers)
{
    std::vector<std::string> ids;
    for (const std::int32_t index : offers) ids.push_back(table[static_cast<std::size_t>(index)].id);
    return ids;
}

TEST(BountyOffers, TheUniquesNearestTheBoardLevelAreKeptAndShownByLevel)
{
    // Without a shuffle (one offer from a pool of one) the nearest comes first; equal
    // distances go by id; a section that is not valid is never offered.
    const std::vector<game::CreatureSpecies> table = {Unique("troll", 80), Unique("wolf", 20),
                                                      Unique("boar", 20), Unique("fake", 20, false),
                                                      Unique("rat", 2)};
    game::BountyRules rules;
    rules.offers = 1;
    rules.pool = 1;
    // Wolf and boar are both at distance 0 from level 20, and boar comes first by id; fake has the
    // same level but is not valid.
    EXPECT_EQ(Ids(table, game::BuildBountyOffers(table, 20, {0, 0, 0}, 0, rules)), std::vector<std::string>{"boar"});
    // At level 70 the troll is 10 levels away and the level 20 pair 50, so the troll wins; once it
    // is excluded below, boar takes its place.
    EXPECT_EQ(Ids(table, game::BuildBountyOffers(table, 70, {0, 0, 0}, 0, rules)), std::vector<std::string>{"troll"});
    rules.neverRandom = {"troll"};
    EXPECT_EQ(Ids(table, game::BuildBountyOffers(table, 70, {0, 0, 0}, 0, rules)), std::vector<std::string>{"boar"});

    // Back to the defaults, which also empties neverRandom: four valid uniques remain and three
    // are offered.
    rules = game::BountyRules{};
    const std::vector<std::string> all = Ids(table, game::BuildBountyOffers(table, 20, {5, 64, -9}, 4, rules));
    EXPECT_EQ(all.size(), 3u);
    const std::vector<std::int32_t> offers = game::BuildBountyOffers(table, 20, {5, 64, -9}, 4, rules);
    // The shuffle decides which ones are shown, not their order, so any choice must come out by
    // rising level; equal levels are allowed.
    for (std::size_t i = 1; i < offers.size(); ++i)
        EXPECT_LE(table[static_cast<std::size_t>(offers[i - 1])].stats.level,
                  table[static_cast<std::size_t>(offers[i])].stats.level);
    EXPECT_TRUE(game::BuildBountyOffers({}, 20, {0, 0, 0}, 0, rules).empty());
}

TEST(BountyOffers, OneBoardShowsTheSameOffersForAWholePeriodAndOthersLater)
{
    std::vector<game::CreatureSpecies> table;
    // All ten share the board's level and the pool takes them all in, so only the shuffle can make
    // two results differ.
    for (int i = 0; i < 10; ++i) table.push_back(Unique("unique_" + std::to_string(i), 10));
    game::BountyRules rules;
    rules.pool = 10;
    const Vector3i board{120, 66, -340};
    const std::vector<std::int32_t> first = game::BuildBountyOffers(table, 10, board, 0, rules);
    // Days 0, 1 and 2 belong to the same three-day period.
    for (const std::uint32_t day : {1u, 2u}) EXPECT_EQ(game::BuildBountyOffers(table, 10, board, day, rules), first);
    bool changed = false;
    // Steps of 3 days land in a new period each time. Several are tried because a single new
    // shuffle may happen to give the same offers again.
    for (std::uint32_t day = 3; day < 30 && !changed; day += 3)
        changed = game::BuildBountyOffers(table, 10, board, day, rules) != first;
    EXPECT_TRUE(changed) << "a new period shuffles again";
    bool otherBoard = false;
    for (std::int32_t x = 0; x < 10 && !otherBoard; ++x)
        otherBoard = game::BuildBountyOffers(table, 10, {x, 66, -340}, 0, rules) != first;
    EXPECT_TRUE(otherBoard) << "the board's place seeds the shuffle";
}

TEST(BountyOffers, ThePeriodFollowsTheRefreshDays)
{
    game::BountyRules rules;
    // With the default of 3 days, day 2 is still in period 0 and day 3 opens period 1.
    EXPECT_EQ(game::BountyPeriod(rules, 2), 0u);
    EXPECT_EQ(game::BountyPeriod(rules, 3), 1u);
    rules.refreshDays = 0.25f;
    // 5 days / 0.25 gives period 20. Without the lower bound, the 0.01 set next would give 500.
    EXPECT_EQ(game::BountyPeriod(rules, 5), 20u);
    rules.refreshDays = 0.01f;  // never below a quarter day
    EXPECT_EQ(game::BountyPeriod(rules, 5), 20u);
}

TEST(BountyRewards, CopperSplitsIntoCoinsAndIsWordedLargestFirst)
{
    game::BountyRules rules;
    struct Case {
        std::int32_t level;
        float copperExp;
        std::int32_t coinRatio;
        const char* words;
    };
    // Levels 0 and 1 pay the same 30 copper, so the level counts as at least 1; an exponent of 0
    // makes it irrelevant. With a ratio of 10, 2310 copper is 23 gold of 100 and 1 silver of 10,
    // and the copper left at zero is not worded.
    const Case cases[] = {
        {10, 1.45f, 100, "8 de plata y 45 de cobre"},  // floor(10^1.45 x 30) = 845
        {0, 1.45f, 100, "30 de cobre"},
        {1, 1.45f, 100, "30 de cobre"},
        {500, 0.0f, 100, "30 de cobre"},
        {20, 1.45f, 10, "23 de oro y 1 de plata"},  // floor(20^1.45 x 30) = 2310
    };
    for (const Case& c : cases) {
        rules.copperExp = c.copperExp;
        rules.coinRatio = c.coinRatio;
        const game::BountyReward reward = game::ComputeBountyReward(c.level, rules);
        EXPECT_EQ(game::FormatBountyCoins(reward), c.words) << c.level;
    }
    // With a ratio of 2, gold is worth 4 copper and silver 2, so 7 splits into 4 + 2 + 1: one of
    // each, which shows the comma and the final y together.
    rules.copperBase = 7.0f;
    rules.copperExp = 0.0f;
    rules.coinRatio = 2;
    const game::BountyReward seven = game::ComputeBountyReward(3, rules);
    EXPECT_EQ(seven.gold, 1u);
    EXPECT_EQ(seven.silver, 1u);
    EXPECT_EQ(seven.copper, 1u);
    EXPECT_EQ(game::FormatBountyCoins(seven), "1 de oro, 1 de plata y 1 de cobre");
    EXPECT_EQ(game::FormatBountyCoins({}), "nada");
    game::BountyReward silverOnly;
    silverOnly.silver = 3;
    silverOnly.copper = 1;
    EXPECT_EQ(game::FormatBountyCoins(silverOnly), "3 de plata y 1 de cobre");
}

TEST(BountyRewards, TheFirstOreTierThatReachesTheLevelPaysAndTheLastServesAbove)
{
    game::ItemRegistry items;
    std::string message;
    game::ItemDefinition iron;
    iron.id = "iron_ore";
    iron.name = "Mena de hierro";
    const std::uint16_t a = items.Register(iron, message);
    game::ItemDefinition gold;
    gold.id = "gold_ore";
    gold.name = "Mena de oro";
    const std::uint16_t b = items.Register(gold, message);
    game::BountyRules rules;
    // A tier's first number is the highest level it serves, itself included: level 10 still pays
    // iron, 11 moves on to gold, and 60 lies beyond the last tier but is served by it.
    rules.oreTiers = {{10, a, 1}, {50, b, 2}};
    struct Case {
        std::int32_t level;
        std::uint16_t item;
        std::uint16_t count;
    };
    for (const Case& c : {Case{10, a, 1}, Case{11, b, 2}, Case{60, b, 2}}) {
        const game::BountyReward reward = game::ComputeBountyReward(c.level, rules);
        EXPECT_EQ(reward.oreItem, c.item) << c.level;
        EXPECT_EQ(reward.oreCount, c.count) << c.level;
    }
    EXPECT_EQ(game::FormatBountyReward(10, rules, items), "8 de plata y 45 de cobre · Mena de hierro x1");
    // Without tiers there is no ore, and the wording drops the separator along with it.
    rules.oreTiers.clear();
    EXPECT_EQ(game::ComputeBountyReward(10, rules).oreItem, game::kNoItem);
    EXPECT_EQ(game::FormatBountyReward(10, rules, items), "8 de plata y 45 de cobre");
}

}  // namespace
