/*
 * Checks the rules that decide a catch, calling them directly with hand-made spots, fish and
 * rules, with no files or item registry. The tests follow a catch in order: which fish can bite at
 * a spot, which one or which entry a draw `u` picks, how long the bite takes, and how the fight
 * then runs. Draws are passed in as numbers and the fight starts from a given seed, so every
 * result is repeatable. A fight must be started before it is stepped, and many tests overwrite its
 * fields in between to reach one situation.
 */
#include "content/fishing_catch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Only equality between the fish's bait and the spot's bait matters here, as no registry looks the
// id up.
constexpr std::uint16_t kWorm = 7;

// Water at noon, with lava, rain and bait left at their defaults. The condition cases count on
// those defaults and on depth 4, which lies between a fish needing 4 and one needing 5.
game::FishingSpot Spot(float hour = 12.0f)
{
    game::FishingSpot spot;
    spot.biome = "plains";
    spot.secondBiome = "river";
    spot.depth = 4;
    spot.hour = hour;
    return spot;
}

// Sets no condition, so this fish bites at a plain `Spot()`. Each test adds just the field it is
// about.
game::FishDefinition Fish(float weight = 1.0f)
{
    game::FishDefinition fish;
    fish.id = "trout";
    fish.weight = weight;
    return fish;
}

TEST(CanFishBite, EachConditionOfTheSpotCounts)
{
    struct Case {
        const char* what;
        void (*fish)(game::FishDefinition&);
        void (*spot)(game::FishingSpot&);
        bool bites;
    };
    // Each row changes only what it names, so a failure points to one condition. "River" with a
    // capital does not match the spot's "river": biome names compare by case. One match among
    // either of the spot's two biomes is enough.
    const Case cases[] = {
        {"anywhere", [](game::FishDefinition&) {}, [](game::FishingSpot&) {}, true},
        {"lava fish in water", [](game::FishDefinition& f) { f.lava = true; }, [](game::FishingSpot&) {}, false},
        {"water fish on lava", [](game::FishDefinition&) {}, [](game::FishingSpot& s) { s.lava = true; }, false},
        {"lava fish on lava", [](game::FishDefinition& f) { f.lava = true; }, [](game::FishingSpot& s) { s.lava = true; }, true},
        {"depth equal", [](game::FishDefinition& f) { f.minDepth = 4; }, [](game::FishingSpot&) {}, true},
        {"too shallow", [](game::FishDefinition& f) { f.minDepth = 5; }, [](game::FishingSpot&) {}, false},
        {"second biome", [](game::FishDefinition& f) { f.biomes = {"desert", "river"}; }, [](game::FishingSpot&) {}, true},
        {"other biomes", [](game::FishDefinition& f) { f.biomes = {"desert", "River"}; }, [](game::FishingSpot&) {}, false},
        {"wet in rain", [](game::FishDefinition& f) { f.weather = game::kFishWeatherWet; }, [](game::FishingSpot& s) { s.raining = true; }, true},
        {"wet when dry", [](game::FishDefinition& f) { f.weather = game::kFishWeatherWet; }, [](game::FishingSpot&) {}, false},
        {"dry in rain", [](game::FishDefinition& f) { f.weather = game::kFishWeatherDry; }, [](game::FishingSpot& s) { s.raining = true; }, false},
        {"needs bait", [](game::FishDefinition& f) { f.bait = kWorm; }, [](game::FishingSpot&) {}, false},
        {"has its bait", [](game::FishDefinition& f) { f.bait = kWorm; }, [](game::FishingSpot& s) { s.bait = kWorm; }, true},
        {"no bait needed", [](game::FishDefinition&) {}, [](game::FishingSpot& s) { s.bait = kWorm; }, true},
    };
    for (const Case& c : cases) {
        // Built anew for each row, or the changes of one case would carry over into the next.
        game::FishDefinition fish = Fish();
        game::FishingSpot spot = Spot();
        c.fish(fish);
        c.spot(spot);
        EXPECT_EQ(game::CanFishBite(fish, spot), c.bites) << c.what;
    }
}

// A window includes its start and excludes its end: 22-3 holds 22 but not 3. When the start is the
// later hour the window wraps, so 22-3 holds 23.5 and 2 but not 12. Equal bounds hold nothing, not
// the whole day, and an end of 24 reaches up to midnight.
TEST(CanFishBite, HourWindowsMayCrossMidnight)
{
    struct Case {
        float from, to, hour;
        bool bites;
    };
    const Case cases[] = {
        {22, 3, 23.5f, true}, {22, 3, 2, true},   {22, 3, 3, false},   {22, 3, 12, false}, {22, 3, 22, true},
        {5, 5, 5, false},     {5, 5, 12, false},  {20, 24, 23.9f, true}, {20, 24, 19.9f, false},
        {-1, 3, 12, true},    {22, -1, 12, true},  // a negative bound means no window
    };
    for (const Case& c : cases) {
        game::FishDefinition fish = Fish();
        fish.hoursFrom = c.from;
        fish.hoursTo = c.to;
        EXPECT_EQ(game::CanFishBite(fish, Spot(c.hour)), c.bites) << c.from << "-" << c.to << " at " << c.hour;
    }
}

TEST(ChooseFish, WalksTheFishThatCanBiteByWeight)
{
    game::FishingSet set;
    // The biting fish weigh 1 and 1, so `u` is scaled by 2: 0.49 gives 0.98, inside the first
    // fish, and 0.5 gives 1.0, which passes to the next. The result is an index into `set.fish`,
    // counting the skipped lava fish, hence 2 and not 1. A draw below 0 takes the first candidate
    // and one of 1 or more the last.
    set.fish = {Fish(1.0f), Fish(2.0f), Fish(1.0f)};
    set.fish[1].lava = true;  // never bites in water: total weight 2
    struct Case {
        float u;
        int fish;
    };
    const Case cases[] = {{0.0f, 0}, {-3.0f, 0}, {0.49f, 0}, {0.5f, 2}, {0.99f, 2}, {1.0f, 2}, {7.0f, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::ChooseFish(set, Spot(), c.u), c.fish) << c.u;
    }
    // No fish can bite, or there are none: -1.
    game::FishingSpot deep = Spot();
    // Below the least depth of these fish, so none is a candidate even though the set is not
    // empty.
    deep.depth = 0;
    EXPECT_EQ(game::ChooseFish(set, deep, 0.5f), -1);
    EXPECT_EQ(game::ChooseFish(game::FishingSet{}, Spot(), 0.5f), -1);
}

TEST(ChooseCatchEntry, PicksByWeightAndFallsBackToTheLast)
{
    // Weights 1 and 3 add up to 4: 0.24 gives 0.96 and stays in the first entry, 0.25 gives 1.0
    // and moves on to the second.
    const std::vector<game::CatchEntry> entries = {{1, 1.0f, 1}, {2, 3.0f, 1}};
    struct Case {
        float u;
        std::uint16_t item;
    };
    const Case cases[] = {{0.0f, 1}, {-1.0f, 1}, {0.24f, 1}, {0.25f, 2}, {1.0f, 2}, {2.0f, 2}};
    for (const Case& c : cases) {
        const game::CatchEntry* entry = game::ChooseCatchEntry(entries, c.u);
        // Must stop the test here, since the next line reads through the pointer.
        ASSERT_NE(entry, nullptr) << c.u;
        EXPECT_EQ(entry->item, c.item) << c.u;
    }
    EXPECT_EQ(game::ChooseCatchEntry({}, 0.5f), nullptr);
    // The fallback to the last entry does not apply when the total weight is 0: the result is
    // null, as for an empty list.
    EXPECT_EQ(game::ChooseCatchEntry({{1, 0.0f, 1}}, 0.5f), nullptr);
}

TEST(FishBiteDelay, LureBaitRainAndGoldenHoursDivideTheWait)
{
    const game::FishingRules rules;  // 12 s, jitter 0.5, rain +0.4, golden +0.3 at 5-8 and 17-20
    struct Case {
        float hour;
        bool raining;
        float lure, baitBite, u;
        float seconds;
    };
    // The wait is 12 x (1 + 0.5 x (2u - 1)), so `u` 0 gives 6 s and 1 gives 18 s. It is divided by
    // 1 plus the sum of the bonuses. They add rather than multiply: rain and a golden hour give 1
    // + 0.4 + 0.3 = 1.7, not 1.4 x 1.3. The golden window holds 17 but no longer 20.
    const Case cases[] = {
        {12, false, 0, 0, 0.5f, 12.0f},
        {12, false, 0, 0, 0.0f, 6.0f},
        {12, false, 0, 0, 1.0f, 18.0f},
        {12, false, 0, 0, 2.0f, 18.0f},       // u clamped to 1
        {12, false, -3, -1, 0.5f, 12.0f},     // no bait and a negative lure add nothing
        {12, false, 1, 0.5f, 0.5f, 12.0f / 2.5f},
        {12, true, 0, 0, 0.5f, 12.0f / 1.4f},
        {17, false, 0, 0, 0.5f, 12.0f / 1.3f},
        {19.9f, true, 0, 0, 0.5f, 12.0f / 1.7f},
        {20, false, 0, 0, 0.5f, 12.0f},
    };
    for (const Case& c : cases) {
        game::FishingSpot spot = Spot(c.hour);
        spot.raining = c.raining;
        EXPECT_FLOAT_EQ(game::FishBiteDelay(rules, spot, c.lure, c.baitBite, c.u), c.seconds)
            << c.hour << " " << c.raining << " " << c.lure << " " << c.baitBite << " " << c.u;
    }

    // Overlapping windows add the bonus once; a window with a negative bound holds every hour.
    game::FishingRules overlapping = rules;
    // Noon lies in both windows; counting the bonus for each would divide by 1.6 instead of 1.3.
    overlapping.goldenHours = {{10, 14}, {11, 13}};
    EXPECT_FLOAT_EQ(game::FishBiteDelay(overlapping, Spot(12), 0, 0, 0.5f), 12.0f / 1.3f);
    overlapping.goldenHours = {{-1, 2}};
    EXPECT_FLOAT_EQ(game::FishBiteDelay(overlapping, Spot(12), 0, 0, 0.5f), 12.0f / 1.3f);
    // Golden hours wrap past midnight like a fish's hours: 1 is inside 22-2 and 12 is not.
    overlapping.goldenHours = {{22, 2}};
    EXPECT_FLOAT_EQ(game::FishBiteDelay(overlapping, Spot(1), 0, 0, 0.5f), 12.0f / 1.3f);
    EXPECT_FLOAT_EQ(game::FishBiteDelay(overlapping, Spot(12), 0, 0, 0.5f), 12.0f);
}

TEST(FishFight, StartSizesTheZoneByTensionAndStrength)
{
    const game::FishingRules rules;  // zoneBase 0.45, zoneMin 0.08, zoneMax 0.6
    struct Case {
        float tension, strength;
        float zoneSize;
    };
    // The size is zoneBase x tension / strength, held between zoneMin and zoneMax: 80 / 100 x 0.45
    // = 0.36, while 1000 / 100 gives 4.5 and is cut to 0.6. In the last row a strength under 1
    // counts as 1; dividing by 0.5 would give 0.9, cut to 0.6.
    const Case cases[] = {{0, 100, 0.08f}, {100, 100, 0.45f}, {80, 100, 0.36f}, {1000, 100, 0.6f}, {1, 0.5f, 0.45f}};
    for (const Case& c : cases) {
        game::FishDefinition fish = Fish();
        fish.strength = c.strength;
        fish.agility = 0.7f;
        fish.zone = 4;
        game::FishFight fight;
        game::StartFishFight(fight, rules, fish, c.tension, 5);
        EXPECT_FLOAT_EQ(fight.zoneSize, c.zoneSize) << c.tension << " " << c.strength;
        // The start position follows the size after clamping: a zone of 0.36 starts at 0.18.
        EXPECT_FLOAT_EQ(fight.zonePos, c.zoneSize * 0.5f);
        EXPECT_EQ(fight.progress, rules.startProgress);
        EXPECT_EQ(fight.fishPos, 0.5f);
        EXPECT_EQ(fight.fishTarget, 0.5f);
        EXPECT_EQ(fight.agility, 0.7f);
        EXPECT_TRUE(fight.jerks);  // zone 4 reaches jerkZone 4
        EXPECT_EQ(fight.random, 5u);
    }
}

TEST(FishFight, ASeedOfZeroRunsAsTheFixedWord)
{
    const game::FishingRules rules;
    game::FishDefinition fish = Fish();
    // Zone 6 is above the jerkZone of 4, so this fish can jerk and the two fights depend on their
    // random words.
    fish.zone = 6;
    fish.agility = 0.9f;
    game::FishFight zero;
    game::FishFight fixed;
    game::StartFishFight(zero, rules, fish, 100, 0);
    game::StartFishFight(fixed, rules, fish, 100, 0x9E3779B9u);
    EXPECT_EQ(zero.random, 0x9E3779B9u);
    for (int step = 0; step < 200; ++step) {
        // Both fights get the same input, held for three steps and released for four, so only the
        // seed could make them differ.
        const bool held = step % 7 < 3;
        const game::FightOutcome a = game::StepFishFight(zero, 1.0f / 60.0f, held);
        const game::FightOutcome b = game::StepFishFight(fixed, 1.0f / 60.0f, held);
        ASSERT_EQ(a, b) << step;
        ASSERT_EQ(zero.random, fixed.random) << step;
        ASSERT_EQ(zero.fishPos, fixed.fishPos) << step;
        ASSERT_EQ(zero.zonePos, fixed.zonePos) << step;
        // The outcomes were just found equal, so both fights are over at the same step.
        if (a != game::kFightGoesOn) {
            break;
        }
    }
}

// A fight whose fish rests at `fishPos` with no new target for a long while.
game::FishFight StillFight(float fishPos, float zonePos)
{
    game::FishFight fight;
    // Has to come before the assignments below, because starting a fight puts the fish and its
    // target back at 0.5. The rules are a temporary, gone after this statement; a fight that
    // merely pointed at them would dangle in later steps.
    game::StartFishFight(fight, game::FishingRules{}, Fish(), 100, 1);
    fight.fishPos = fishPos;
    fight.fishTarget = fishPos;
    // The longest loop below is capped at 100 steps of 0.125 s, or 12.5 s, so this timer cannot
    // run out.
    fight.moveTimer = 1000.0f;
    fight.zonePos = zonePos;
    return fight;
}

TEST(FishFight, AFishInsideTheZoneFillsProgressUntilLanded)
{
    game::FishFight fight = StillFight(0.5f, 0.5f);
    // Filling at 0.35 per second adds 0.04375 a step: 0.99375 after the first, still short of 1,
    // and past 1 after the second.
    fight.progress = 0.95f;
    EXPECT_EQ(game::StepFishFight(fight, 0.125f, true), game::kFightGoesOn);
    EXPECT_FLOAT_EQ(fight.progress, 0.95f + 0.35f * 0.125f);
    EXPECT_EQ(game::StepFishFight(fight, 0.125f, true), game::kFishLanded);
}

TEST(FishFight, AZoneHeldAtTheTopBreaksTheLineAndStrainFallsTwiceAsFast)
{
    // snapAbove 0.97, snapSeconds 0.6; the fish is far below, so progress drains meanwhile.
    game::FishFight fight = StillFight(0.1f, 1.0f);
    for (int step = 1; step <= 3; ++step) {
        EXPECT_EQ(game::StepFishFight(fight, 0.125f, true), game::kFightGoesOn) << step;
        EXPECT_EQ(fight.zonePos, 1.0f);
    }
    // Three steps of 0.125 s, a value binary floats hold exactly, so the sums carry no rounding.
    EXPECT_FLOAT_EQ(fight.strainTimer, 0.375f);
    // Takes the zone off the top and stops it, so the next step relieves the strain: 0.375 - 2 x
    // 0.125 = 0.125.
    fight.zonePos = 0.5f;
    fight.zoneSpeed = 0.0f;
    EXPECT_EQ(game::StepFishFight(fight, 0.125f, false), game::kFightGoesOn);
    EXPECT_FLOAT_EQ(fight.strainTimer, 0.125f);

    fight = StillFight(0.1f, 1.0f);
    int steps = 0;
    game::FightOutcome outcome = game::kFightGoesOn;
    // The cap ends the loop even if the line never breaks; the checks after it then fail instead
    // of the test hanging.
    while (outcome == game::kFightGoesOn && steps < 100) {
        outcome = game::StepFishFight(fight, 0.125f, true);
        ++steps;
    }
    EXPECT_EQ(outcome, game::kLineBroke);
    EXPECT_EQ(steps, 5);  // 0.625 s of strain
}

TEST(FishFight, ASlackZoneDrainsEvenAroundTheFishAndThenFreesIt)
{
    // The zone rests at 0 (slackBelow 0.03) with the fish inside it; slackSeconds 1.5.
    game::FishFight fight = StillFight(0.0f, 0.0f);
    // High enough that progress is still about 0.6 after eleven steps, so the escape below can
    // only come from the slack timer. Eleven steps make 1.375 s; the twelfth reaches exactly 1.5
    // s, which already frees the fish.
    fight.progress = 0.9f;
    for (int step = 1; step <= 11; ++step) {
        EXPECT_EQ(game::StepFishFight(fight, 0.125f, false), game::kFightGoesOn) << step;
        EXPECT_EQ(fight.zonePos, 0.0f);
    }
    EXPECT_NEAR(fight.progress, 0.9f - 11 * 0.22f * 0.125f, 1e-5f);
    EXPECT_EQ(game::StepFishFight(fight, 0.125f, false), game::kFishEscaped);

    // Progress running out frees the fish too.
    fight = StillFight(0.0f, 0.0f);
    // One step drains 0.22 x 0.125 = 0.0275, more than is left, long before the slack time is up.
    fight.progress = 0.01f;
    EXPECT_EQ(game::StepFishFight(fight, 0.125f, false), game::kFishEscaped);
}

TEST(FishFight, AJerkSendsTheFishToTheFarEndAtThreeTimesItsSpeed)
{
    game::FishDefinition fish = Fish();
    fish.zone = 4;
    fish.agility = 1.0f;
    game::FishingRules rules;
    // Set before the start, as `StepFishFight` takes no rules of its own.
    rules.jerkChance = 20.0f;  // agility x chance x dt = 1, above every draw: every step jerks
    game::FishFight fight;
    game::StartFishFight(fight, rules, fish, 100, 1);
    // With no ordinary move due, a new target can only come from a jerk.
    fight.moveTimer = 1000.0f;
    EXPECT_EQ(game::StepFishFight(fight, 0.05f, false), game::kFightGoesOn);
    EXPECT_GE(fight.fishTarget, 0.75f);  // from the middle, toward the top end
    EXPECT_FLOAT_EQ(fight.jerkTimer, 0.3f);
    // A normal step would cover 1.5 x 0.6 x 0.05 = 0.045; the jerk triples it to 0.135, leaving
    // the fish at 0.635.
    EXPECT_FLOAT_EQ(fight.fishPos, 0.5f + 3.0f * (1.5f * 0.6f * 0.05f));

    // From above the middle the fish bolts down; a calm fish (zone below jerkZone) never jerks.
    fight.fishPos = 0.9f;
    EXPECT_EQ(game::StepFishFight(fight, 0.05f, false), game::kFightGoesOn);
    EXPECT_LT(fight.fishTarget, 0.25f);
    fish.zone = 3;
    // Starting again on a used fight resets it: the fish is back at 0.5 although it was just
    // bolting down from 0.9.
    game::StartFishFight(fight, rules, fish, 100, 1);
    fight.moveTimer = 1000.0f;
    const std::uint32_t before = fight.random;
    EXPECT_EQ(game::StepFishFight(fight, 0.05f, false), game::kFightGoesOn);
    // A calm fish does not even draw for a jerk, so the random word stays the same, not just the
    // position.
    EXPECT_EQ(fight.random, before);
    EXPECT_EQ(fight.fishPos, 0.5f);
}

}  // namespace
