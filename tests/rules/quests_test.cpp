/*
 * Exercises board quests from their settings file to their titles. Rules are loaded or built by
 * hand, offers are generated from rules, item registry, hunt candidates, board position and day,
 * and progress is then read from goal counters or from the inventory. The offers depend on nothing
 * but those inputs, which is why exact lists can be expected. Item numbers in the gather sets come
 * from a registry, so each test passes the same registry to the rules and to the calls that
 * resolve them.
 */
#include "rules/quests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/inventory.h"
#include "content/item_registry.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// The display name differs from the id on purpose, so a test can tell which of the two an offer
// carries.
game::ItemRegistry MakeRegistry()
{
    game::ItemRegistry registry;
    for (const char* id : {"log", "stone", "flint", "iron_ingot"}) {
        game::ItemDefinition item;
        item.id = id;
        item.name = std::string("nombre de ") + id;
        std::string message;
        // A fatal ASSERT cannot be used in a function that returns a value, so a failed
        // registration is recorded and the loop goes on.
        EXPECT_NE(registry.Register(std::move(item), message), game::kNoItem) << message;
    }
    return registry;
}

// Adds one set for zone 1 with amounts from 10 to 30. The item numbers stored are those of the
// given registry, so the rules must not be used with another one.
game::QuestRules RulesWithGather(const game::ItemRegistry& registry)
{
    game::QuestRules rules;
    rules.gather.push_back({1, {registry.FindByName("log"), registry.FindByName("stone"),
                                registry.FindByName("flint")}, 10, 30});
    return rules;
}

// Only the bear has its flag set. In the expected lists below it is asked for 2 at a time, while
// the wolf is asked for 12.
const std::vector<game::HuntCandidate> kCandidates = {
    {"wolf", "Lobo", false}, {"bear", "Oso", true}, {"boar", "Jabalí", false}};

// The part of an offer that the generator draws or computes, in a form that compares with ==.
// Name, level and zone are left out and checked separately.
struct OfferView {
    game::QuestKind kind;
    std::string target;
    std::uint32_t count;
    std::uint64_t copper;
    std::uint64_t xp;
    bool operator==(const OfferView&) const = default;
};

// Keeps the order of the offers, so comparing two views also compares the order of kinds on the
// board.
std::vector<OfferView> View(const std::vector<game::BoardQuest>& offers)
{
    std::vector<OfferView> view;
    for (const game::BoardQuest& offer : offers) {
        view.push_back({offer.kind, offer.target, offer.count, offer.copper, offer.xp});
    }
    return view;
}

TEST(QuestRules, LoaderReadsNumbersGatherSetsAndReportsInOrder)
{
    const game::ItemRegistry registry = MakeRegistry();
    TempFolder folder;
    const std::string path = folder.File("guide/quests.json");
    ASSERT_TRUE(WriteBytes(path, R"({
        "huntMax": 3, "huntMin": 8, "offers": 1e300, "refreshDays": 0.05, "huntMaxHealth": 2000000,
        "huntLoneMin": 2.9, "maxActive": "4", "copperExp": 4,
        "gather": [
            {"zone": 9, "min": 40, "max": 20, "items": ["log", "gold", 5, "stone"]},
            {"zone": -3, "items": ["ghost"]},
            {"zone": 2.7, "min": 1e300, "items": ["flint"]},
            "not an object"
        ]
    })"));
    game::QuestRules rules;
    // A set left over from before the load; the count of 2 further down shows that loading
    // replaces the sets and does not add to them.
    rules.gather.push_back({});
    game::ProblemList problems;
    EXPECT_FALSE(game::LoadQuestRules(path, registry, rules, problems));
    // The number lines follow the loader's own order and not the file's: 'maxActive' is reported
    // before 'refreshDays' although it is written after it. The gather lines follow the file. The
    // entry 5 is not a string and is reported as an empty name, and the entry that is no object is
    // passed over without a line.
    const std::vector<std::string> expected = {
        "guide/quests.json: 'offers' debe estar entre 1 y 6; se usa el valor por defecto",
        "guide/quests.json: 'maxActive' debe estar entre 1 y 10; se usa el valor por defecto",
        "guide/quests.json: 'refreshDays' debe estar entre 0.1 y 100; se usa el valor por defecto",
        "guide/quests.json: 'huntMaxHealth' debe estar entre 1 y 1e+06; se usa el valor por defecto",
        "guide/quests.json: 'gather': el objeto 'gold' no existe; se salta",
        "guide/quests.json: 'gather': el objeto '' no existe; se salta",
        "guide/quests.json: 'gather': el objeto 'ghost' no existe; se salta",
    };
    EXPECT_EQ(problems, expected);
    // Values out of range or of the wrong type fall back to their defaults: 1e300 offers gives 3,
    // and the string "4" for maxActive gives 3 and not 4.
    EXPECT_EQ(rules.offers, 3u);
    EXPECT_EQ(rules.maxActive, 3u);
    EXPECT_EQ(rules.refreshDays, 3.0f);
    EXPECT_EQ(rules.copperExp, 4.0f);
    EXPECT_EQ(rules.huntMin, 8u);
    EXPECT_EQ(rules.huntMax, 8u);  // raised to huntMin
    // Fractions are cut, not rounded: 2.9 becomes 2.
    EXPECT_EQ(rules.huntLoneMin, 2u);
    EXPECT_EQ(rules.huntLoneMax, 4u);
    ASSERT_EQ(rules.gather.size(), 2u);  // the set left without items is not added
    // Zones and amounts are pulled into range without a line, unlike the plain settings: zone 9
    // becomes 6.
    EXPECT_EQ(rules.gather[0].zone, 6u);
    EXPECT_EQ(rules.gather[0].min, 40u);
    // A maximum below the minimum is raised to it, here from 20 to 40.
    EXPECT_EQ(rules.gather[0].max, 40u);
    EXPECT_EQ(rules.gather[0].items,
              (std::vector<std::uint16_t>{registry.FindByName("log"), registry.FindByName("stone")}));
    EXPECT_EQ(rules.gather[1].zone, 2u);
    // The minimum of 1e300 is held at 999, and the maximum, which the file does not give, is
    // raised to match.
    EXPECT_EQ(rules.gather[1].min, 999u);
    EXPECT_EQ(rules.gather[1].max, 999u);

    problems.clear();
    ASSERT_TRUE(WriteBytes(path, "[]"));
    EXPECT_FALSE(game::LoadQuestRules(path, registry, rules, problems));
    EXPECT_EQ(problems, (std::vector<std::string>{"guide/quests.json:0:0: se esperaba un objeto"}));
    problems.clear();
    // A file that does not exist is no error: the load succeeds without a line and leaves no
    // gather sets behind.
    EXPECT_TRUE(game::LoadQuestRules(folder.File("guide/none.json"), registry, rules, problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_TRUE(rules.gather.empty());
}

TEST(QuestOffers, ABoardIsAPureFunctionOfItsPlaceAndPeriod)
{
    const game::ItemRegistry registry = MakeRegistry();
    const game::QuestRules rules = RulesWithGather(registry);
    const Vector3i board{10, 64, -3};
    // Day 15 with refreshDays 3 is period 5; the figures follow the generation step by step.
    const std::vector<OfferView> period5 = {{game::QuestKind::kExplore, "*", 1, 399, 424},
                                            {game::QuestKind::kGather, "log", 21, 140, 148},
                                            {game::QuestKind::kHunt, "bear", 2, 140, 148}};
    const std::vector<game::BoardQuest> offers =
        game::MakeQuestOffers(rules, registry, kCandidates, 10, 1, board, 15, 2);
    EXPECT_EQ(View(offers), period5);
    // Day 16 still falls in period 5, since 16 / 3 is cut to 5; day 18 is the first of period 6.
    EXPECT_EQ(View(game::MakeQuestOffers(rules, registry, kCandidates, 10, 1, board, 16, 2)), period5);
    const std::vector<OfferView> period6 = {{game::QuestKind::kGather, "stone", 16, 106, 113},
                                            {game::QuestKind::kHunt, "wolf", 12, 279, 297},
                                            {game::QuestKind::kExplore, "*", 1, 399, 424}};
    EXPECT_EQ(View(game::MakeQuestOffers(rules, registry, kCandidates, 10, 1, board, 18, 2)), period6);

    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[0].name, "un bioma nuevo");
    EXPECT_EQ(offers[1].name, "nombre de log");
    EXPECT_EQ(offers[2].name, "Oso");
    EXPECT_EQ(offers[2].level, 10);
    EXPECT_EQ(offers[2].zone, 1u);
    // The key is the board's x, y and z, the period, the number of the kind and the target. The
    // period changes the key even when the target is the same, so a quest from day 15 is not
    // mistaken for the one of day 18.
    EXPECT_EQ(game::QuestOfferKey(rules, offers[2], board, 15), "10,64,-3,5,1,bear");
    EXPECT_EQ(game::QuestOfferKey(rules, offers[2], board, 18), "10,64,-3,6,1,bear");

    // Another board has another seed; the row (y) does not take part in it.
    EXPECT_NE(View(game::MakeQuestOffers(rules, registry, kCandidates, 10, 1, {11, 64, -3}, 15, 2)), period5);
    // Boards one above the other therefore show the same offers, but their keys still differ
    // because the key does hold y.
    EXPECT_EQ(View(game::MakeQuestOffers(rules, registry, kCandidates, 10, 1, {10, 90, -3}, 15, 2)), period5);

    // With 0 as the last argument the explore offer asks for a place; with 2 it asked for a biome,
    // whose target is "*".
    const std::vector<game::BoardQuest> placed =
        game::MakeQuestOffers(rules, registry, kCandidates, 10, 1, board, 15, 0);
    EXPECT_EQ(placed[0].target, "place");
    EXPECT_EQ(placed[0].name, "un lugar nuevo (una estructura o una aldea)");
}

TEST(QuestOffers, KindsFallBackAndRepeatsAreDropped)
{
    const game::ItemRegistry registry = MakeRegistry();
    game::QuestRules rules = RulesWithGather(registry);
    const Vector3i board{-40, 70, 200};
    // Only explore is possible: the duplicate rule leaves one offer.
    const game::QuestRules bare;
    const auto exploreOnly = game::MakeQuestOffers(bare, registry, {}, 5, 1, board, 7, 3);
    ASSERT_EQ(exploreOnly.size(), 1u);
    EXPECT_EQ(exploreOnly[0].kind, game::QuestKind::kExplore);

    // Without candidates a hunt becomes a gather; without a set a gather becomes a hunt.
    for (std::uint32_t day = 0; day < 12; day += 3) {
        for (const game::BoardQuest& offer : game::MakeQuestOffers(rules, registry, {}, 5, 1, board, day, 3)) {
            EXPECT_NE(offer.kind, game::QuestKind::kHunt);
        }
        for (const game::BoardQuest& offer : game::MakeQuestOffers(bare, registry, kCandidates, 5, 1, board, day, 3)) {
            EXPECT_NE(offer.kind, game::QuestKind::kGather);
        }
    }

    // A zone-4 set is not used by a zone-3 board; a zone-6 board uses the highest set up to 6.
    rules.gather.push_back({4, {registry.FindByName("iron_ingot")}, 1, 1});
    for (std::uint32_t day = 0; day < 30; day += 3) {
        for (const game::BoardQuest& offer : game::MakeQuestOffers(rules, registry, {}, 60, 3, board, day, 0)) {
            if (offer.kind == game::QuestKind::kGather) {
                EXPECT_NE(offer.target, "iron_ingot");
            }
        }
        for (const game::BoardQuest& offer : game::MakeQuestOffers(rules, registry, {}, 400, 6, board, day, 0)) {
            if (offer.kind == game::QuestKind::kGather) {
                EXPECT_EQ(offer.target, "iron_ingot");
                EXPECT_EQ(offer.count, 1u);
            }
        }
    }
}

// The first kind is the period modulo 3, so the check relies on the numbers of the QuestKind
// values: gather 0, hunt 1, explore 2. Period 5 above starts with explore for that reason.
// Renumbering the kinds would change both the boards and the offer keys.
TEST(QuestOffers, EveryPeriodShowsOneOfEachKindAndRotates)
{
    const game::ItemRegistry registry = MakeRegistry();
    game::QuestRules rules = RulesWithGather(registry);
    // Equal limits take the draw out of the hunt count, which must then be exactly 8.
    rules.huntMin = 8;
    rules.huntMax = 8;
    const std::vector<game::HuntCandidate> pack = {{"wolf", "Lobo", false}};
    for (std::uint32_t period = 0; period < 9; ++period) {
        // The default refresh is 3 days, so period * 3 is the first day of each period.
        const auto offers = game::MakeQuestOffers(rules, registry, pack, 12, 2, {3, 4, 5}, period * 3, 1);
        ASSERT_EQ(offers.size(), 3u) << period;
        EXPECT_EQ(static_cast<std::uint32_t>(offers[0].kind), period % 3) << period;
        for (const game::BoardQuest& offer : offers) {
            if (offer.kind == game::QuestKind::kHunt) {
                EXPECT_EQ(offer.count, 8u);
            }
            if (offer.kind == game::QuestKind::kGather) {
                EXPECT_GE(offer.count, 10u);
                EXPECT_LE(offer.count, 30u);
            }
        }
    }
}

TEST(QuestOffers, PeriodsPastTwoTo32KeepTheirLowBits)
{
    game::QuestRules rules;
    struct Case {
        std::uint32_t day;
        float refreshDays;
        std::uint32_t period;
    };
    // The low bits are what remains after taking away multiples of 4294967296: 10,000,000,000 less
    // two of them is 1410065408. The 0.3 case also fixes the float rounding: the exact quotient
    // would end in 448431445, but floats of that size are 1024 apart, which gives 448431104. Day
    // 4294967295 rounds to 2^32 as a float, and ten times that has no low bits left.
    const Case cases[] = {
        {15, 3.0f, 5},          {2, 3.0f, 0},           {3, 3.0f, 1},
        {4000000000u, 0.1f, 1345294336u},  // 40,000,000,000 taken to its low 32 bits
        {4000000000u, 0.3f, 448431104u},   {1000000000u, 0.1f, 1410065408u},
        {4294967295u, 0.1f, 0u},           {7, 0.01f, 70u},  // a refresh below 0.1 counts as 0.1
    };
    for (const Case& c : cases) {
        rules.refreshDays = c.refreshDays;
        EXPECT_EQ(game::QuestPeriod(rules, c.day), c.period) << c.day << " / " << c.refreshDays;
    }
    rules.refreshDays = 0.1f;
    game::BoardQuest offer;
    offer.kind = game::QuestKind::kExplore;
    offer.target = "*";
    // The key must use the same wrapped period as the board, or an accepted offer would not match
    // its key.
    EXPECT_EQ(game::QuestOfferKey(rules, offer, {0, 0, 0}, 4000000000u), "0,0,0,1345294336,2,*");
    EXPECT_FALSE(game::MakeQuestOffers(rules, game::ItemRegistry(), {}, 1, 1, {}, 4000000000u, 1).empty());
}

TEST(QuestProgress, HuntsCountFromTheirZoneUpAndExploreCountsDiscoveries)
{
    game::GoalCounters counters;
    game::CountGoalEvent(counters, "killzone", "wolf@1", 5);
    game::CountGoalEvent(counters, "killzone", "wolf@2", 4);
    game::CountGoalEvent(counters, "killzone", "wolf@3", 2);
    game::CountGoalEvent(counters, "killzone", "wolf@16", 1);
    game::CountGoalEvent(counters, "killzone", "wolf@17", 50);
    game::BoardQuest hunt;
    hunt.kind = game::QuestKind::kHunt;
    hunt.target = "wolf";
    hunt.zone = 3;
    hunt.count = 10;
    // Zones 3 and 16 give 2 + 1. The 50 kills filed under zone 17 are left out, as the count stops
    // at 16.
    EXPECT_EQ(game::QuestProgress(hunt, counters), 3u);
    hunt.zone = 0;  // counts from zone 1
    // 5 + 4 + 2 + 1 is 12, above the 10 asked for: QuestProgress gives the raw total, and the cap
    // belongs to AcceptedQuestProgress.
    EXPECT_EQ(game::QuestProgress(hunt, counters), 12u);

    game::BoardQuest place;
    place.kind = game::QuestKind::kExplore;
    place.target = "place";
    place.count = 1;
    game::CountGoalEvent(counters, "discover", "Villarroble", 1);
    // The base is the total at the time of accepting, so the discovery made before it does not
    // count. After two more the total is 3, and 3 - 1 is then capped at the count of 1.
    place.base = game::QuestProgress(place, counters);
    const game::ItemRegistry registry = MakeRegistry();
    const game::Inventory inventory;
    EXPECT_EQ(game::AcceptedQuestProgress(place, counters, inventory, registry), 0u);
    game::CountGoalEvent(counters, "discover", "Torre", 1);
    game::CountGoalEvent(counters, "discover", "Aldea", 1);
    EXPECT_EQ(game::AcceptedQuestProgress(place, counters, inventory, registry), 1u);

    game::BoardQuest biome;
    biome.kind = game::QuestKind::kExplore;
    biome.target = "*";
    game::CountGoalEvent(counters, "biome", "forest", 3);
    game::CountGoalEvent(counters, "biome", "desert", 1);
    // Different biomes are counted, not visits: 3 in the forest and 1 in the desert make 2.
    EXPECT_EQ(game::QuestProgress(biome, counters), 2u);
    biome.base = 5;  // a base above the total gives 0, not a wrapped number
    EXPECT_EQ(game::AcceptedQuestProgress(biome, counters, inventory, registry), 0u);
}

TEST(QuestProgress, GatherCountsPlainStacksHeld)
{
    const game::ItemRegistry registry = MakeRegistry();
    game::Inventory inventory;
    const std::uint16_t log = registry.FindByName("log");
    inventory.slots[0] = {};
    inventory.slots[0].item = log;
    inventory.slots[0].count = 7;
    inventory.slots[40].item = log;
    inventory.slots[40].count = 5;
    inventory.slots[41].item = log;
    inventory.slots[41].count = 9;
    inventory.slots[41].level = 2;  // not plain
    game::BoardQuest gather;
    gather.kind = game::QuestKind::kGather;
    gather.target = "log";
    gather.count = 20;
    const game::GoalCounters counters;
    // Gathering leaves nothing in the goal counters, so this is 0 whatever the player carries;
    // only AcceptedQuestProgress looks at the inventory.
    EXPECT_EQ(game::QuestProgress(gather, counters), 0u);
    // 7 + 5 from the two plain stacks. The 9 of level 2 are left out.
    EXPECT_EQ(game::AcceptedQuestProgress(gather, counters, inventory, registry), 12u);
    gather.count = 10;
    // The same 12 items now exceed the count, so the progress stops at 10.
    EXPECT_EQ(game::AcceptedQuestProgress(gather, counters, inventory, registry), 10u);
    gather.target = "gone";
    // A target that the registry does not know gives 0, so a quest outlives the removal of its
    // item.
    EXPECT_EQ(game::AcceptedQuestProgress(gather, counters, inventory, registry), 0u);
}

TEST(QuestTitles, NameWhatToDo)
{
    game::BoardQuest offer;
    offer.name = "Lobo";
    offer.count = 6;
    offer.kind = game::QuestKind::kHunt;
    EXPECT_EQ(game::QuestTitle(offer), "Caza 6 Lobo");
    offer.kind = game::QuestKind::kGather;
    offer.name = "Tronco";
    EXPECT_EQ(game::QuestTitle(offer), "Trae 6 Tronco");
    offer.kind = game::QuestKind::kExplore;
    offer.name = "un bioma nuevo";
    // The count is still 6, but an explore title leaves it out.
    EXPECT_EQ(game::QuestTitle(offer), "Descubre un bioma nuevo");
}

}  // namespace
