// What players do near a sleeping unique counts against its trigger inside the trigger's
// window; the place's biome and danger, the unique's last defeat and the incursions' claim
// decide whether it counts at all. A woken or appearing unique takes the place's level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/play/gameplay/uniques/unique_waking.h"
#include "session/state/gameplay/uniques/unique_rules.h"
#include "session/state/gameplay/uniques/unique_triggers.h"

namespace {

constexpr std::uint16_t kSand = 12;
constexpr std::uint16_t kStone = 1;

// Needs three breaks of sand within 300 s, in a desert whose danger is at least 12, where tier 2
// begins. The species index is only handed back in results, so no species list is needed.
game::UniqueTrigger SandTrigger()
{
    game::UniqueTrigger trigger;
    trigger.speciesIndex = 7;
    trigger.speciesId = "sand_queen";
    trigger.biomes = {"desert"};
    trigger.kind = game::kUniqueTriggerBreak;
    trigger.ids = {kSand};
    trigger.triggerCount = 3;
    trigger.baseLevel = 40;  // danger tier 2
    trigger.windowSeconds = 300.0;
    return trigger;
}

// The trigger's biome is matched through the base biome, since plains is not on its list. Day 30
// at noon is outside a crimson night, so a recent defeat still holds, and the cell stays at its
// default of (0, 0).
game::UniqueSpawnContext Desert(std::int32_t danger = 40)
{
    game::UniqueSpawnContext context;
    context.biome = "plains";
    context.baseBiome = "desert";
    context.day = 30;
    context.hour = 12.0f;
    context.danger = danger;
    return context;
}

// The count is the one reported after the event, including the event itself, so the waking one
// shows 3.
struct Event {
    double at;
    std::uint8_t status;
    std::int32_t counted;
};

TEST(UniqueWaking, EventsCountInsideTheWindowAndTheCountWakes)
{
    struct Case {
        const char* name;
        std::vector<Event> events;
    };
    // An event exactly 300 s old still counts, which is why the break at 300 s wakes the unique.
    // Waking empties the stored times, so 301 s starts at 1. In the last row the break at 0 s has
    // expired by 400 s, leaving 2, and at 450 s the one from 200 s is only 250 s old, so the third
    // is reached.
    const std::vector<Case> cases = {
        {"three breaks in 300 s wake it, then the count starts again",
         {{0.0, game::kTriggerCounted, 1}, {150.0, game::kTriggerCounted, 2}, {300.0, game::kTriggerWoken, 3},
          {301.0, game::kTriggerCounted, 1}}},
        {"a pause longer than the window forgets the older breaks",
         {{0.0, game::kTriggerCounted, 1}, {10.0, game::kTriggerCounted, 2}, {311.0, game::kTriggerCounted, 1}}},
        {"only the breaks older than the window fall away",
         {{0.0, game::kTriggerCounted, 1}, {200.0, game::kTriggerCounted, 2}, {400.0, game::kTriggerCounted, 2},
          {450.0, game::kTriggerWoken, 3}}},
    };
    const game::UniqueRules rules;
    for (const Case& c : cases) {
        // The table stores the event times, so each case needs a new one.
        game::UniqueTable table;
        table.triggers = {SandTrigger()};
        for (const Event& event : c.events) {
            const game::TriggerResult result =
                game::RegisterTriggerEvent(table, game::kUniqueTriggerBreak, kSand, Desert(), event.at, rules);
            EXPECT_EQ(result.status, event.status) << c.name << " at " << event.at;
            EXPECT_EQ(result.counted, event.counted) << c.name << " at " << event.at;
            EXPECT_EQ(result.speciesIndex, 7) << c.name;
            EXPECT_EQ(result.needed, 3) << c.name;
        }
    }
}

TEST(UniqueWaking, AnEventNoTriggerTakesCountsNothing)
{
    struct Case {
        const char* name;
        std::uint8_t kind;
        std::uint16_t id;
        game::UniqueSpawnContext context;
        bool kept = false;     // the unique is kept for the incursions
        bool unknown = false;  // its every trigger name failed to resolve
    };
    game::UniqueSpawnContext forest = Desert();
    forest.biome = "forest";
    forest.baseBiome = "forest";
    // Each row spoils one condition of an event that would otherwise count. Danger 11 is the last
    // level of tier 1, while the unique's level 40 is tier 2.
    const std::vector<Case> cases = {
        {"another block", game::kUniqueTriggerBreak, kStone, Desert()},
        {"another kind of event", game::kUniqueTriggerExplode, 0, Desert()},
        {"a biome it does not list", game::kUniqueTriggerBreak, kSand, forest},
        {"a zone of a lower danger tier", game::kUniqueTriggerBreak, kSand, Desert(11)},
        {"a unique the incursions keep", game::kUniqueTriggerBreak, kSand, Desert(), true},
        {"a trigger whose names all failed", game::kUniqueTriggerBreak, kSand, Desert(), false, true},
    };
    for (const Case& c : cases) {
        game::UniqueTable table;
        table.triggers = {SandTrigger()};
        // The flag goes with the emptied list so that a trigger whose names failed is refused, and
        // an empty list is not taken as a match.
        if (c.unknown) {
            table.triggers[0].ids.clear();
            table.triggers[0].matchesNothing = true;
        }
        game::UniqueRules rules;
        // The list that bars random appearances also bars waking by a trigger.
        if (c.kept) rules.neverRandom = {"sand_queen"};
        const game::TriggerResult result = game::RegisterTriggerEvent(table, c.kind, c.id, c.context, 0.0, rules);
        EXPECT_EQ(result.status, game::kTriggerNothing) << c.name;
        EXPECT_EQ(result.speciesIndex, -1) << c.name;
        // A refused event must leave no time behind, or it would help a later event reach the
        // count.
        EXPECT_TRUE(table.triggers[0].eventTimes.empty()) << c.name;
    }
    // A higher tier than the unique's own counts as well as its own.
    game::UniqueTable table;
    table.triggers = {SandTrigger()};
    EXPECT_EQ(game::RegisterTriggerEvent(table, game::kUniqueTriggerBreak, kSand, Desert(300), 0.0, {}).status,
              game::kTriggerCounted);
}

TEST(UniqueWaking, AUniqueThatFellHereLatelyAnswersSoAndCountsNothing)
{
    game::UniqueTable table;
    table.triggers = {SandTrigger()};
    // Seven days from day 28 end on day 35, so day 30 is too early. The status differs from a
    // plain refusal and the species index is filled in, so a caller can tell which unique it was.
    table.defeats = {{"sand_queen", 0, 0, 28}};  // two days ago, in the context's cell
    const game::TriggerResult result =
        game::RegisterTriggerEvent(table, game::kUniqueTriggerBreak, kSand, Desert(), 0.0, {});
    EXPECT_EQ(result.status, game::kTriggerFellLately);
    EXPECT_EQ(result.speciesIndex, 7);
    EXPECT_TRUE(table.triggers[0].eventTimes.empty());

    // In the next region it counts at once.
    game::UniqueSpawnContext elsewhere = Desert();
    // The defeat belongs to cell (0, 0) only.
    elsewhere.cell = {1, 0};
    EXPECT_EQ(game::RegisterTriggerEvent(table, game::kUniqueTriggerBreak, kSand, elsewhere, 0.0, {}).status,
              game::kTriggerCounted);
}

TEST(UniqueWaking, TheLevelIsThePlacesWithAJitterNeverBelowTheSpeciesOwn)
{
    struct Case {
        std::int32_t zone;
        float x;
        float z;
        std::int32_t base;
        std::int32_t level;
    };
    // The jitter of 0 to 4 comes from the floored block position, so one spot always gives one
    // level. At x -0.5 the block is -1 and adds 3, whereas truncation would give block 0 and add
    // nothing. The limits come after it: 499 + 4 is cut to 500, a base of 300 wins over 104, and
    // the lowest level is 1.
    const std::vector<Case> cases = {
        {100, 0.5f, 0.5f, 40, 100},    {100, 0.5f, 2.5f, 40, 101},   {100, 1.5f, 2.5f, 40, 102},
        {100, 0.9f, 1.2f, 40, 103},    {100, 1.5f, 1.5f, 40, 104},   {100, -0.5f, 0.5f, 40, 103},
        {100, 1.5f, 1.5f, 300, 300},   {499, 1.5f, 1.5f, 1, 500},    {0, 0.5f, 0.5f, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::UniqueSpawnLevel(c.zone, c.x, c.z, c.base), c.level)
            << "zone " << c.zone << " at " << c.x << ", " << c.z << " base " << c.base;
}

// The level at birth decides whether the moon acts, with 110 still included. Born at 100, a unique
// is raised to 100 x 1.5 = 150, and one that already stands at 160 keeps its level.
TEST(UniqueWaking, TheCrimsonMoonRaisesOnlyUniquesBornUpToItsHighestLevel)
{
    const game::UniqueRules rules;  // boost 0.5 up to level 110
    EXPECT_TRUE(game::CrimsonMoonRaises(true, 100, rules));
    EXPECT_TRUE(game::CrimsonMoonRaises(true, 110, rules));
    EXPECT_FALSE(game::CrimsonMoonRaises(true, 120, rules));
    EXPECT_FALSE(game::CrimsonMoonRaises(false, 100, rules));
    EXPECT_EQ(game::CrimsonRaisedLevel(100, 100, rules), 150);
    EXPECT_EQ(game::CrimsonRaisedLevel(160, 100, rules), 160);  // never lowered
}

}  // namespace
