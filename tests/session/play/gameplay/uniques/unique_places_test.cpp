/*
 * Exercises the rules for when and where uniques appear by calling plain functions with hand-built
 * rules, specs and contexts. The calendar tests settle what an hour, a day, a level or a position
 * means. The place tests start from a spec and a context that fit each other and change what each
 * case is about. The return and roll tests build on both, and the roll tests share one roster
 * whose indices are the expected answers. A table and a random state are handed back to
 * RollUniqueSpawn call after call, since the check timer and the draw sequence live in them.
 */
#include "session/play/gameplay/uniques/unique_places.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "models/definitions/creature_species.h"
#include "session/play/gameplay/uniques/unique_calendar.h"
#include "session/state/gameplay/uniques/unique_rules.h"
#include "session/state/gameplay/uniques/unique_triggers.h"

namespace {

// One night spans two day numbers, so its evening and its morning need separate rows.
struct NightCase {
    std::uint32_t day;
    float hour;
    bool crimson;
};

// With an interval of 8 the crimson nights begin on days 7, 15 and 23, the days that leave
// remainder 7. The hours before 6 belong to the night that began the day before: day 8 at 5 h is
// still crimson, while day 8 at 20 h opens an ordinary night. The window takes in 19 h and leaves
// out 6 h.
TEST(UniqueCalendar, CrimsonNightsBeginOnEveryEighthDayAndEndInTheMorning)
{
    const game::UniqueRules rules;  // every 8 nights, 19 h to 6 h
    // Day 0 at 3 h is the delicate row. Stepping back a day from an unsigned 0 wraps to
    // 4294967295, which also leaves remainder 7 by 8, so the first morning needs its own handling
    // to stay ordinary.
    const NightCase cases[] = {
        {7, 20.0f, true},   {8, 5.0f, true},    {8, 5.99f, true},  {8, 6.0f, false},  {8, 20.0f, false},
        {0, 3.0f, false},   {7, 18.9f, false},  {7, 19.0f, true},  {15, 23.5f, true}, {16, 0.5f, true},
        {6, 23.0f, false},  {23, 21.0f, true},  {24, 2.0f, true},  {24, 12.0f, false},
    };
    for (const NightCase& c : cases)
        EXPECT_EQ(game::IsCrimsonNight(c.day, c.hour, rules), c.crimson) << "day " << c.day << " at " << c.hour;
}

// With both bounds negative there is no morning to carry over, so the day number alone decides.
// Day 8 at 0 h is not crimson here, though with the usual window it would be the tail of day 7's
// night.
TEST(UniqueCalendar, WithoutANightWindowEveryHourOfACrimsonDayCounts)
{
    game::UniqueRules rules;
    rules.nightFrom = -1.0f;
    rules.nightTo = -1.0f;
    for (const float hour : {0.0f, 6.0f, 12.0f, 23.9f}) {
        EXPECT_TRUE(game::IsCrimsonNight(7, hour, rules)) << hour;
        EXPECT_FALSE(game::IsCrimsonNight(8, hour, rules)) << hour;
    }
    rules.crimsonEvery = 0;  // never, and no division by zero
    EXPECT_FALSE(game::IsCrimsonNight(7, 12.0f, rules));
}

// The start hour is inside and the end hour is outside. When the start is the later number the
// window runs through midnight, so 22 to 4 takes 23 h and 3.9 h but not 4 h or 12 h. A bound of -1
// does not shut the window: 5 h passes -1 to 14, and 20 h passes 10 to -1.
TEST(UniqueCalendar, HourWindowsMayWrapPastMidnight)
{
    struct Case {
        float hour, from, to;
        bool inside;
    };
    const Case cases[] = {
        {23.0f, 22.0f, 4.0f, true}, {3.9f, 22.0f, 4.0f, true},   {4.0f, 22.0f, 4.0f, false},
        {12.0f, 22.0f, 4.0f, false}, {10.0f, 10.0f, 14.0f, true}, {14.0f, 10.0f, 14.0f, false},
        {9.9f, 10.0f, 14.0f, false}, {5.0f, -1.0f, 14.0f, true},  {20.0f, 10.0f, -1.0f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::InHourWindow(c.hour, c.from, c.to), c.inside) << c.hour << " in " << c.from << ".." << c.to;
}

TEST(UniqueCalendar, DangerTiersChangeAtTheirLevels)
{
    // The pairs sit on both sides of each threshold, so a shift by one level shows up. Tiers 2 to
    // 6 begin at levels 12, 45, 110, 220 and 380.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{1, 1},   {11, 1},  {12, 2},  {44, 2},  {45, 3},  {109, 3},
                                                           {110, 4}, {219, 4}, {220, 5}, {379, 5}, {380, 6}, {500, 6}};
    for (const auto& [level, tier] : cases)
        EXPECT_EQ(game::DangerTier(level), tier) << level;
}

// Cells must be floored, not truncated. Truncating -1 / 1024 would give 0 and merge the regions on
// both sides of the origin, and -2048.5 / 1024 is just under -2, so it belongs to cell -3.
TEST(UniqueCalendar, RegionCellsAreFlooredAndKeyedXLowZHigh)
{
    const game::UniqueRules rules;  // 1024 blocks
    EXPECT_EQ(game::UniqueRegionCell(-1.0f, 1023.9f, rules), (game::UniqueRegion{-1, 0}));
    EXPECT_EQ(game::UniqueRegionCell(2048.0f, -2048.5f, rules), (game::UniqueRegion{2, -3}));
    // The x cell has to become 32 unsigned bits before it is widened. Sign extension of -1 would
    // otherwise fill the upper half and overwrite the z cell, here 2.
    EXPECT_EQ(game::UniqueRegionKey({-1, 2}), 0x00000002FFFFFFFFull);
    // A point that is not a number, or far beyond any world, still gives a cell.
    EXPECT_EQ(game::UniqueRegionCell(std::numeric_limits<float>::quiet_NaN(), 0.0f, rules).x, 0);
    // Converting a float outside the integer's range is undefined in C++, so such a cell has to be
    // limited before the cast.
    EXPECT_EQ(game::UniqueRegionCell(-1e30f, 1e30f, rules).x, std::numeric_limits<std::int32_t>::min());
    // The bound is loose because a float cannot hold 2147483647. The largest float below 2^31 is
    // 2147483520, which still passes.
    EXPECT_GT(game::UniqueRegionCell(-1e30f, 1e30f, rules).z, 2147483000);
}

// The comparison is strict: the default grace covers 599.9 s and is over at 600 s. For the same
// reason zero minutes give no grace even at time 0.
TEST(UniqueCalendar, GraceLastsTheRulesMinutes)
{
    game::UniqueRules rules;
    EXPECT_TRUE(game::InUniqueGrace(599.9, rules));
    EXPECT_FALSE(game::InUniqueGrace(600.0, rules));
    rules.graceMinutes = 0.0f;
    EXPECT_FALSE(game::InUniqueGrace(0.0, rules));
}

TEST(UniqueCalendar, CosmicStormsNeedWetDangerousPlacesAndHoldForAPeriod)
{
    game::UniqueRules rules;  // danger 110, chance 0.35, 2 h periods
    // A certain chance takes the draw out of the question, so the two refusals below can only come
    // from the dry place and from danger 109, one short of the limit. With chance 0 even danger
    // 300 brings no storm.
    rules.cosmicChance = 1.0f;
    EXPECT_TRUE(game::IsCosmicStormPeriod(3, 12.0f, 110, true, rules));
    EXPECT_FALSE(game::IsCosmicStormPeriod(3, 12.0f, 110, false, rules));
    EXPECT_FALSE(game::IsCosmicStormPeriod(3, 12.0f, 109, true, rules));
    rules.cosmicChance = 0.0f;
    EXPECT_FALSE(game::IsCosmicStormPeriod(3, 12.0f, 300, true, rules));

    rules.cosmicChance = 0.35f;
    std::int32_t stormy = 0;
    std::int32_t periods = 0;
    // 1000 days of 12 periods give 12000 answers, for which a spread of about 0.004 around 0.35 is
    // normal, well within the 0.02 allowed. No random state is passed in, so the share is the same
    // on each run.
    for (std::uint32_t day = 0; day < 1000; ++day) {
        for (std::int32_t period = 0; period < 12; ++period) {
            const float start = static_cast<float>(period) * 2.0f;
            const bool storm = game::IsCosmicStormPeriod(day, start, 200, true, rules);
            // The whole period answers alike, so a storm does not flicker within it.
            EXPECT_EQ(game::IsCosmicStormPeriod(day, start + 1.99f, 200, true, rules), storm);
            stormy += storm ? 1 : 0;
            ++periods;
        }
    }
    const double share = static_cast<double>(stormy) / periods;
    EXPECT_NEAR(share, 0.35, 0.02);
    // Every machine sees the same stormy periods: day 1, the twelve periods from midnight.
    const bool dayOne[12] = {false, true, false, false, true, true, true, true, false, false, true, false};
    // Each period is asked half an hour in, so period 4 is asked at 8.5 h. Deriving the draw from
    // day and period in another way would break this pattern even if the overall share stayed near
    // 0.35.
    for (std::int32_t period = 0; period < 12; ++period)
        EXPECT_EQ(game::IsCosmicStormPeriod(1, 2.0f * static_cast<float>(period) + 0.5f, 200, true, rules),
                  dayOne[period])
            << period;
    // An hour that is not a number counts as the day's first period.
    for (std::uint32_t day = 0; day < 50; ++day)
        EXPECT_EQ(game::IsCosmicStormPeriod(day, std::numeric_limits<float>::quiet_NaN(), 200, true, rules),
                  game::IsCosmicStormPeriod(day, 0.0f, 200, true, rules));
}

// Only the biomes restrict this spec, everything else keeps its default. A case that sets one more
// field therefore tests that field alone, and the roster gives the same spec to its uniques.
game::UniqueSpec OpenSpec()
{
    game::UniqueSpec spec;
    spec.valid = true;
    spec.biomes = {"forest", "swamp"};
    return spec;
}

// Fits OpenSpec through the biome only: the base biome, plains, is not on the spec's list, so
// changing the biome is enough to break the fit. Danger 50 is tier 3, and day 3 at noon is far
// from a crimson night.
game::UniqueSpawnContext Place()
{
    game::UniqueSpawnContext context;
    context.biome = "forest";
    context.baseBiome = "plains";
    context.hour = 12.0f;
    context.day = 3;
    context.y = 80.0f;
    context.danger = 50;
    return context;
}

// Either biome name is enough for a match, and the top height is inclusive: at y 80 a limit of 80
// fits and 79 does not.
TEST(UniquePlaces, BiomesHoursWeatherAndHeightDecideTheFit)
{
    struct Case {
        const char* what;
        // Lambdas without captures convert to this plain function pointer, which lets a row alter
        // the spec, the context or both.
        void (*change)(game::UniqueSpec&, game::UniqueSpawnContext&);
        bool fits;
    };
    const Case cases[] = {
        {"open spec", [](game::UniqueSpec&, game::UniqueSpawnContext&) {}, true},
        {"invalid", [](game::UniqueSpec& s, game::UniqueSpawnContext&) { s.valid = false; }, false},
        {"no biome matches", [](game::UniqueSpec&, game::UniqueSpawnContext& c) { c.biome = "desert"; }, false},
        {"second biome matches",
         [](game::UniqueSpec&, game::UniqueSpawnContext& c) {
             c.biome = "desert";
             c.baseBiome = "swamp";
         },
         true},
        {"night window at noon",
         [](game::UniqueSpec& s, game::UniqueSpawnContext&) {
             s.hoursFrom = 22.0f;
             s.hoursTo = 4.0f;
         },
         false},
        {"night window at 2 h",
         [](game::UniqueSpec& s, game::UniqueSpawnContext& c) {
             s.hoursFrom = 22.0f;
             s.hoursTo = 4.0f;
             c.hour = 2.0f;
         },
         true},
        {"wet only, dry", [](game::UniqueSpec& s, game::UniqueSpawnContext&) { s.weather = 1; }, false},
        {"dry only, wet",
         [](game::UniqueSpec& s, game::UniqueSpawnContext& c) {
             s.weather = 2;
             c.wet = true;
         },
         false},
        {"height at the top", [](game::UniqueSpec& s, game::UniqueSpawnContext&) { s.yMax = 80.0f; }, true},
        {"height above", [](game::UniqueSpec& s, game::UniqueSpawnContext&) { s.yMax = 79.0f; }, false},
        {"trigger only", [](game::UniqueSpec& s, game::UniqueSpawnContext&) { s.trigger = 1; }, false},
        {"trigger, not only",
         [](game::UniqueSpec& s, game::UniqueSpawnContext&) {
             s.trigger = 1;
             // The row above sets a trigger and nothing else and is refused, so triggerOnly is on
             // by default and has to be switched off for a random appearance.
             s.triggerOnly = false;
         },
         true},
        {"cosmic spec, no storm",
         [](game::UniqueSpec& s, game::UniqueSpawnContext&) {
             s.cosmic = true;
             s.trigger = 4;
         },
         false},
        {"cosmic spec in a storm at any hour, weather and height",
         [](game::UniqueSpec& s, game::UniqueSpawnContext& c) {
             // Everything a storm waives is set against the place at once: noon is outside 1 to 2
             // h, the place is wet for a dry-only spec, y 80 is above 0, and the trigger would bar
             // a random appearance. The biome is not waived, as the next row shows.
             s.cosmic = true;
             s.trigger = 4;
             s.weather = 2;
             s.hoursFrom = 1.0f;
             s.hoursTo = 2.0f;
             s.yMax = 0.0f;
             c.cosmic = true;
             c.wet = true;
         },
         true},
        {"cosmic storm, wrong biome",
         [](game::UniqueSpec& s, game::UniqueSpawnContext& c) {
             s.cosmic = true;
             c.cosmic = true;
             c.biome = "desert";
         },
         false},
    };
    for (const Case& c : cases) {
        // Spec and context are built anew for each row, so no change carries over into the next.
        game::UniqueSpec spec = OpenSpec();
        game::UniqueSpawnContext context = Place();
        c.change(spec, context);
        EXPECT_EQ(game::UniqueFitsPlace(spec, context), c.fits) << c.what;
    }
}

TEST(UniquePlaces, AFallenUniqueStaysAwayFromItsRegionUntilItsDaysOrACrimsonNight)
{
    const game::UniqueRules rules;  // 7 days, crimson nights from days 7, 15, 23
    const std::vector<game::UniqueDefeat> defeats = {{"rey_lobo", 0, 0, 10}};
    struct Case {
        game::UniqueRegion cell;
        std::uint32_t day;
        float hour;
        bool back;
    };
    // A fall on day 10 plus 7 days gives day 17, so day 16 at noon is too early. Day 15 at 20 h
    // and day 16 at 3 h are the same crimson night, which lifts the wait, while 18 h is before it
    // begins. The next region is never closed.
    const Case cases[] = {
        {{0, 0}, 16, 12.0f, false}, {{0, 0}, 17, 12.0f, true}, {{1, 0}, 10, 12.0f, true},
        {{0, 0}, 15, 18.0f, false}, {{0, 0}, 15, 20.0f, true}, {{0, 0}, 16, 3.0f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::CanUniqueReturn(defeats, "rey_lobo", c.cell, c.day, c.hour, rules), c.back)
            << "cell " << c.cell.x << " day " << c.day << " at " << c.hour;
    EXPECT_TRUE(game::CanUniqueReturn(defeats, "otro", {0, 0}, 11, 12.0f, rules));

    // Killed during a crimson night: not back during that same night, in its evening or morning.
    const std::vector<game::UniqueDefeat> underTheMoon = {{"rey_lobo", 0, 0, 15}};
    EXPECT_FALSE(game::CanUniqueReturn(underTheMoon, "rey_lobo", {0, 0}, 15, 23.0f, rules));
    EXPECT_FALSE(game::CanUniqueReturn(underTheMoon, "rey_lobo", {0, 0}, 16, 4.0f, rules));
    // A defeat before dawn carries day 16 although its night began on day 15. What counts is
    // whether the crimson night began after the day of the defeat, and 15 is not after 16.
    const std::vector<game::UniqueDefeat> beforeDawn = {{"rey_lobo", 0, 0, 16}};
    EXPECT_FALSE(game::CanUniqueReturn(beforeDawn, "rey_lobo", {0, 0}, 16, 5.0f, rules));

    game::UniqueRules always = rules;
    always.respawnDays = 0.0f;
    EXPECT_TRUE(game::CanUniqueReturn(defeats, "rey_lobo", {0, 0}, 10, 12.0f, always));
}

// Species and region together identify an entry. The fourth call finds the first entry and
// replaces day 3 with day 9 in place, so three entries remain in their first order.
TEST(UniquePlaces, ADefeatInTheSameRegionTakesTheNewDay)
{
    std::vector<game::UniqueDefeat> defeats;
    game::RecordUniqueDefeat(defeats, "rey_lobo", {0, 0}, 3);
    game::RecordUniqueDefeat(defeats, "rey_lobo", {1, 0}, 4);
    game::RecordUniqueDefeat(defeats, "sierpe", {0, 0}, 5);
    game::RecordUniqueDefeat(defeats, "rey_lobo", {0, 0}, 9);
    ASSERT_EQ(defeats.size(), 3u);
    EXPECT_EQ(defeats[0].speciesId, "rey_lobo");
    EXPECT_EQ(defeats[0].day, 9u);
    EXPECT_EQ(defeats[1].cellX, 1);
    EXPECT_EQ(defeats[1].day, 4u);
    EXPECT_EQ(defeats[2].speciesId, "sierpe");
}

// Species 0..5: a plain creature, then uniques that each fail one test, then two that fit.
struct UniqueRoster {
    std::vector<game::CreatureSpecies> species;
    game::UniqueRules rules;

    // The reference points into the vector, so the next Add may invalidate it by reallocating. A
    // species that is not unique keeps what InitCreatureSpecies set.
    game::CreatureSpecies& Add(const std::string& id, std::int32_t level, bool unique)
    {
        game::CreatureSpecies& entry = species.emplace_back();
        game::InitCreatureSpecies(entry);
        entry.id = id;
        entry.stats.level = level;
        if (unique)
            entry.unique = OpenSpec();
        return entry;
    }

    // The order here fixes the indices that the tests below expect, so a new species belongs at
    // the end.
    UniqueRoster()
    {
        Add("lobo", 5, false);
        Add("titan", 200, true);   // tier 4 against the place's tier 3
        Add("vetado", 20, true);   // never random
        Add("caido", 20, true);    // fell in this region yesterday
        Add("rey_lobo", 40, true);
        Add("sierpe", 100, true);  // tier 3, like the place
        rules.neverRandom = {"vetado"};
    }
};

TEST(UniquePlaces, CandidatesFitThePlaceTheirTierAndTheirReturn)
{
    UniqueRoster roster;
    game::UniqueSpawnContext context = Place();
    context.danger = 100;
    // The fall on day 2 keeps species 3 away until day 9, and the place is on day 3. Danger 100 is
    // tier 3, which leaves out the titan, so only 4 and 5 remain.
    const std::vector<game::UniqueDefeat> defeats = {{"caido", 0, 0, 2}};
    EXPECT_EQ(game::CollectUniqueCandidates(defeats, roster.species, context, roster.rules),
              (std::vector<std::int32_t>{4, 5}));
    // Ids listed as roaming are dropped from the candidates, so a second copy is not offered.
    const std::vector<std::string> roaming = {"sierpe"};
    EXPECT_EQ(game::CollectUniqueCandidates(defeats, roster.species, context, roster.rules, roaming),
              (std::vector<std::int32_t>{4}));
    context.danger = 220;  // tier 5: the titan joins
    EXPECT_EQ(game::CollectUniqueCandidates(defeats, roster.species, context, roster.rules),
              (std::vector<std::int32_t>{1, 4, 5}));
}

TEST(UniquePlaces, TheRollWaitsForItsCheckAndNeverPicksWhileOneRoams)
{
    UniqueRoster roster;
    // With certain chances the first completed check must pick, so the number of steps measures
    // the timer alone. The table holds no defeats, which is why species 3 is a possible pick too.
    for (game::CreatureSpecies& entry : roster.species) entry.unique.chance = 1.0f;
    game::UniqueTable table;
    game::UniqueSpawnContext context = Place();
    context.danger = 100;
    std::uint32_t random = 0;
    constexpr float kStep = 1.0f / 60.0f;
    std::int32_t steps = 0;
    std::int32_t picked = -1;
    while (picked < 0 && steps < 2000) {
        picked = game::RollUniqueSpawn(table, kStep, roster.species, context, false, roster.rules, random);
        ++steps;
    }
    // 20 s of steps of 1/60 s, give or take the last step's rounding.
    EXPECT_NEAR(steps, 1200, 1);
    EXPECT_TRUE(picked == 3 || picked == 4 || picked == 5) << picked;
    EXPECT_EQ(table.checkTimer, 0.0f);

    // The timer counts up, so filling it makes the next step a complete check. The answer of -1 is
    // then due to the roaming unique and not to waiting.
    table.checkTimer = roster.rules.checkSeconds;
    EXPECT_EQ(game::RollUniqueSpawn(table, kStep, roster.species, context, true, roster.rules, random), -1);
    EXPECT_EQ(table.checkTimer, 0.0f);  // a roaming unique still spends the check
}

TEST(UniquePlaces, TheRollPicksEveryCandidateAndKeepsToTheirChance)
{
    UniqueRoster roster;
    game::UniqueSpawnContext context = Place();
    context.danger = 100;
    roster.species[4].unique.chance = 1.0f;
    roster.species[5].unique.chance = 0.25f;
    // A check of 1 s with steps of 1 s makes each call one full check, so the calls can be counted
    // as rolls.
    roster.rules.checkSeconds = 1.0f;
    game::UniqueTable table;
    std::uint32_t random = 12345;
    std::int32_t counts[6] = {};
    std::int32_t none = 0;
    // One candidate is drawn evenly and only then tested against its own chance. Species 5 should
    // come up in 0.25 / 3 of the rolls, about 667 of 8000, and a failed test gives nothing instead
    // of trying another candidate.
    constexpr std::int32_t kRolls = 8000;
    for (std::int32_t roll = 0; roll < kRolls; ++roll) {
        const std::int32_t index = game::RollUniqueSpawn(table, 1.0f, roster.species, context, false, roster.rules,
                                                         random);
        if (index < 0)
            ++none;
        else
            ++counts[index];
    }
    // Candidates 3 (chance 0.15), 4 (1) and 5 (0.25), a third of the picks each.
    EXPECT_NEAR(counts[4] / static_cast<double>(kRolls), 1.0 / 3.0, 0.03);
    EXPECT_NEAR(counts[5] / static_cast<double>(kRolls), 0.25 / 3.0, 0.02);
    EXPECT_NEAR(counts[3] / static_cast<double>(kRolls), 0.15 / 3.0, 0.015);
    EXPECT_EQ(counts[0] + counts[1] + counts[2], 0);
    EXPECT_EQ(none + counts[3] + counts[4] + counts[5], kRolls);

    // A zero scale silences even species 4, whose own chance is 1.
    roster.rules.chanceScale = 0.0f;
    for (std::int32_t roll = 0; roll < 100; ++roll)
        EXPECT_EQ(game::RollUniqueSpawn(table, 1.0f, roster.species, context, false, roster.rules, random), -1);
}

TEST(UniquePlaces, ACosmicStormCallsTheFirstCosmicCandidateAtOnce)
{
    UniqueRoster roster;
    // Such small chances make a pick by the ordinary roll very unlikely, so getting species 5
    // points to the storm.
    for (game::CreatureSpecies& entry : roster.species) entry.unique.chance = 0.0001f;
    roster.species[5].unique.cosmic = true;
    roster.species[5].unique.trigger = 4;  // an altar unique, trigger-only: the storm still calls it
    game::UniqueSpawnContext context = Place();
    context.danger = 100;
    context.cosmic = true;
    game::UniqueTable table;
    // The ordinary check is already overdue, yet the random state must come back unchanged: the
    // storm's choice comes before any draw. Species 3 and 4 are earlier in the list but are passed
    // over because they are not cosmic.
    table.checkTimer = 100.0f;
    std::uint32_t random = 77;
    EXPECT_EQ(game::RollUniqueSpawn(table, 0.0f, roster.species, context, false, roster.rules, random), 5);
    EXPECT_EQ(random, 77u);  // no draw was made
}

}  // namespace
