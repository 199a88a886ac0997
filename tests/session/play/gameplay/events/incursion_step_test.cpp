// The incursion step on a stone plain: when a check period lets an incursion start, which
// species may come, where the boss and its escort land, and how a running incursion ends.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "session/play/gameplay/events/incursion_step.h"
#include "session/state/gameplay/uniques/unique_rules.h"
#include "session/state/gameplay/uniques/unique_triggers.h"
#include "world/block_ids.h"
#include "world/world_fixture.h"

namespace {

using game::IncursionEventKind;

// Drives PickIncursionCreature step by step on a small plain and checks both the event it reports
// and the creatures it leaves in the world. StepRig holds the state that carries over between
// steps; Step sets the world clock, and Forced asks for an incursion whatever the chance. A start
// puts the ids of the boss and its escort into the state, later steps follow that boss, and an end
// clears the escort ids, so a test that looks for the creatures afterwards copies the ids first.
// RetreatAfterKill ends an incursion outside the step.
constexpr std::int32_t kGround = 70;
// Period p runs from p × 480 seconds up to the next multiple: 4805 and 4900 both lie in period 10,
// 5281 in period 11. It has to match the period the step works with, which the rig does not set.
constexpr double kPeriodSeconds = 8.0 * 60.0;

// Positions in the species list. kSlotCount gives the list its size, so it has to stay last.
enum Slot : std::uint32_t { kBoss, kEscort, kSlotCount };

// A plain of stone from y 64 to 70 over 32 × 32 blocks round the origin, a boss landing 6 to 9
// blocks from the player, a unique of level 30 that fits the plains, and an escort species.
struct StepRig {
    std::unique_ptr<World> world = std::make_unique<World>();
    creatures::CreatureWorld creatures;
    creatures::SpeciesList species{kSlotCount};
    game::IncursionRules rules;
    game::UniqueRules uniqueRules;
    game::IncursionState state;
    game::IncursionFocus focus;
    game::IncursionEvent event;

    StepRig()
    {
        // Columns -1 and 0 on both axes cover blocks -16 to 15. The player stands near the middle,
        // so a landing place up to 9 blocks away has ground below it.
        for (std::int32_t cx = -1; cx < 1; ++cx)
            for (std::int32_t cz = -1; cz < 1; ++cz)
                world_testing::AddColumn(*world, cx, cz, [](std::int32_t y) {
                    return y >= 64 && y <= kGround ? blocks::kStone : blocks::kAir;
                });
        for (game::CreatureSpecies& kind : species) game::InitCreatureSpecies(kind);
        game::CreatureSpecies& boss = species[kBoss];
        boss.id = "lobo_viejo";
        boss.name = "Lobo Viejo";
        boss.temper = game::Temper::kHostile;
        boss.stats.level = 30;
        boss.stats.health = 500.0f;
        boss.unique.valid = true;
        boss.unique.biomes = {"plains"};
        species[kEscort].id = "lobo";
        species[kEscort].name = "Lobo";
        rules.escorts["lobo_viejo"] = {"lobo", "no_existe", "lobo"};
        rules.distanceMin = 6.0f;
        rules.distanceMax = 9.0f;
        focus.player = {0.5f, kGround + 1.0f, 0.5f};
        focus.place.biome = "plains";
        focus.place.baseBiome = "plains";
        focus.place.y = focus.player.y;
        focus.place.danger = 30;
        // The low-chance test asks for its rolls with this same seed, so the two have to change
        // together.
        focus.seed = 1234;
    }

    // Returns true when the step has an event to report. The event is cleared first, so nothing
    // from an earlier step can pass for a result. World seconds choose the period, while dt feeds
    // the calm time of a running incursion; a test can hold one still and let the other run.
    bool Step(double worldSeconds, float dt = 1.0f / 60.0f)
    {
        focus.worldSeconds = worldSeconds;
        event = game::IncursionEvent{};
        game::IncursionWorld where{*world, creatures, species};
        return game::PickIncursionCreature(state, dt, rules, where, focus, {}, uniqueRules, event);
    }

    // Forcing passes over the chance and the wait after loading, but not over the checks of place
    // and species, nor over an incursion that already runs.
    bool Forced()
    {
        state.forced = true;
        return Step(100.0);
    }

    creatures::Creature* Boss() { return creatures.FindCreatureById(state.bossId); }
};

TEST(IncursionStep, TheFirstStepAfterLoadingNeverStartsOneUnlessForced)
{
    StepRig rig;
    rig.rules.chance = 1.0f;
    // The first step just notes that it is in period 10, so loading a world in the middle of a
    // period does not start one. Period 11 is the first new one, and at full chance it starts.
    EXPECT_FALSE(rig.Step(10 * kPeriodSeconds + 5.0));
    EXPECT_FALSE(rig.Step(10 * kPeriodSeconds + 100.0));  // the same period
    EXPECT_FALSE(rig.state.IsActive());
    EXPECT_TRUE(rig.Step(11 * kPeriodSeconds + 1.0));
    EXPECT_EQ(rig.event.kind, IncursionEventKind::kStarted);

    StepRig forced;
    // With no chance and no earlier step, nothing but the flag can start this one, and the start
    // uses the flag up.
    forced.rules.chance = 0.0f;
    EXPECT_TRUE(forced.Forced());
    EXPECT_FALSE(forced.state.forced);
}

TEST(IncursionStep, ShelterKeepsAPeriodFromStartingOne)
{
    StepRig rig;
    rig.rules.chance = 1.0f;
    rig.focus.sheltered = true;
    // Spends the first step, which never starts one unforced, so that shelter is what holds period
    // 1 back.
    rig.Step(0.0);
    EXPECT_FALSE(rig.Step(kPeriodSeconds + 1.0));
    rig.focus.sheltered = false;
    EXPECT_TRUE(rig.Step(2 * kPeriodSeconds + 1.0));
}

TEST(IncursionStep, ALowChanceNeverGivesTwoPeriodsInARow)
{
    const float chance = 0.4f;
    // The periods are searched for and not written down, so the test does not hang on particular
    // rolls. twice is the first period that passes right after one that passed too, once the first
    // that passes after a miss.
    std::int64_t twice = -1, once = -1;
    for (std::int64_t p = 1; p < 400 && (twice < 0 || once < 0); ++p) {
        const bool now = chance > game::IncursionPeriodRoll(p, 1234);
        const bool before = chance > game::IncursionPeriodRoll(p - 1, 1234);
        if (now && before && twice < 0) twice = p;
        if (now && !before && once < 0) once = p;
    }
    ASSERT_GE(twice, 0);
    ASSERT_GE(once, 0);
    for (const auto& [period, starts] : {std::pair{twice, false}, std::pair{once, true}}) {
        StepRig rig;
        rig.rules.chance = chance;
        // Marks the period before as seen, or this would count as the first step after loading. No
        // incursion ran in that period in this rig, so a refusal must come from its roll and not
        // from a remembered start.
        rig.state.lastPeriod = period - 1;
        EXPECT_EQ(rig.Step(static_cast<double>(period) * kPeriodSeconds + 1.0), starts) << period;
    }
}

TEST(IncursionStep, TheBossLandsOnTheGroundFacingThePlayerWithItsEscort)
{
    StepRig rig;
    ASSERT_TRUE(rig.Forced());
    creatures::Creature* boss = rig.Boss();
    ASSERT_NE(boss, nullptr);
    const float distance = std::hypot(rig.event.position.x - rig.focus.player.x, rig.event.position.z - rig.focus.player.z);
    EXPECT_GE(distance, 6.0f - 0.01f);
    EXPECT_LE(distance, 9.0f + 0.01f);
    EXPECT_EQ(rig.event.position.y, kGround + 1.0f);
    EXPECT_EQ(rig.event.name, "Lobo Viejo");
    EXPECT_EQ(rig.event.level, 30);
    EXPECT_EQ(boss->persistent, 1);
    // Two of the three listed escorts exist; the missing one is skipped.
    ASSERT_EQ(rig.state.escortIds.size(), 2u);
    for (std::int32_t id : rig.state.escortIds) {
        const creatures::Creature* escort = rig.creatures.FindCreatureById(id);
        ASSERT_NE(escort, nullptr);
        EXPECT_EQ(escort->stats.rank, 2);
        // The escort comes five levels below the boss: 30 - 5 = 25.
        EXPECT_EQ(escort->stats.level, 25);
        EXPECT_EQ(escort->persistent, 1);
    }
    EXPECT_FALSE(rig.Forced());  // one at a time: the running one is followed
}

TEST(IncursionStep, TheBossTakesThePlayersDangerWhenItIsHigher)
{
    StepRig rig;
    // The higher level wins: 44 here against the species' own 30.
    rig.focus.place.danger = 44;
    ASSERT_TRUE(rig.Forced());
    EXPECT_EQ(rig.event.level, 44);
}

struct CandidateCase {
    const char* what;
    // Alters a rig that would otherwise start an incursion, so a refusal points to this change. A
    // plain function pointer accepts only lambdas that capture nothing.
    void (*change)(StepRig&);
    bool starts;
};

TEST(IncursionStep, OnlyASpeciesThatFitsThePlaceAndTheZoneComes)
{
    const CandidateCase cases[] = {
        {"fits", [](StepRig&) {}, true},
        {"no unique section", [](StepRig& r) { r.species[kBoss].unique.valid = false; }, false},
        {"empty biome list", [](StepRig& r) { r.species[kBoss].unique.biomes.clear(); }, false},
        {"another biome", [](StepRig& r) { r.species[kBoss].unique.biomes = {"desert"}; }, false},
        {"the base biome", [](StepRig& r) { r.focus.place.biome = "forest"; }, true},
        {"a dungeon boss", [](StepRig& r) { r.rules.neverRandom = {"lobo_viejo"}; }, false},
        {"a water species", [](StepRig& r) { r.species[kBoss].movementType = game::MovementType::kWater; }, false},
        {"only with its trigger", [](StepRig& r) { r.species[kBoss].unique.trigger = 4; }, false},
        {"its trigger not only", [](StepRig& r) {
             r.species[kBoss].unique.trigger = 4;
             // The case before sets the same trigger and is refused, so triggerOnly holds unless
             // it is cleared as here.
             r.species[kBoss].unique.triggerOnly = false;
         }, true},
        {"above its height", [](StepRig& r) { r.species[kBoss].unique.yMax = 60.0f; }, false},
        // A player at danger 50 (zone 3) with one zone below accepts levels 12 to 109.
        {"zone 3, level 110", [](StepRig& r) {
             r.focus.place.danger = 50;
             r.rules.zonesBelow = 1;
             r.species[kBoss].stats.level = 110;
         }, false},
        {"zone 3, level 12", [](StepRig& r) {
             r.focus.place.danger = 50;
             r.rules.zonesBelow = 1;
             // The lowest level still counts as inside: 12 comes, and 11 in the next case does
             // not.
             r.species[kBoss].stats.level = 12;
         }, true},
        {"zone 3, level 11", [](StepRig& r) {
             r.focus.place.danger = 50;
             r.rules.zonesBelow = 1;
             r.species[kBoss].stats.level = 11;
         }, false},
        {"one like it is near", [](StepRig& r) {
             r.creatures.SpawnCreature(r.species, *r.world, kBoss, {-3.5f, kGround + 1.0f, 0.5f}, 0.0f, 30, 1.0f, false);
         }, false},
    };
    for (const CandidateCase& c : cases) {
        StepRig rig;
        c.change(rig);
        EXPECT_EQ(rig.Forced(), c.starts) << c.what;
    }
}

TEST(IncursionStep, ASpeciesFallenInThisRegionWaitsItsDays)
{
    StepRig rig;
    rig.focus.place.day = 3;
    rig.focus.place.hour = 12.0f;
    const std::vector<game::UniqueDefeat> defeats{{"lobo_viejo", 0, 0, 2}};
    rig.state.forced = true;
    rig.focus.worldSeconds = 100.0;
    // Calls the function itself, because Step hands over an empty list of defeats. Even a forced
    // incursion has to respect the days of waiting.
    game::IncursionWorld where{*rig.world, rig.creatures, rig.species};
    EXPECT_FALSE(game::PickIncursionCreature(rig.state, 0.1f, rig.rules, where, rig.focus, defeats, rig.uniqueRules,
                                             rig.event));
}

TEST(IncursionStep, ABossLeftAloneRetreatsWithItsEscortAndOneFoughtStays)
{
    StepRig fought;
    ASSERT_TRUE(fought.Forced());
    for (int minute = 0; minute < 8; ++minute) {
        // One point lost each minute is enough to keep the boss from counting as left alone. These
        // eight minutes are longer than the calm boss below is given to leave, so without the hits
        // this one would retreat.
        fought.Boss()->stats.health -= 1.0f;
        EXPECT_FALSE(fought.Step(200.0, 60.0f)) << minute;
    }

    StepRig calm;
    ASSERT_TRUE(calm.Forced());
    const std::vector<std::int32_t> escorts = calm.state.escortIds;
    const std::int32_t boss = calm.state.bossId;
    EXPECT_FALSE(calm.Step(200.0, 1.0f));  // the first look sets the health it watches
    bool retreated = false;
    // Stops at the first retreat, since another Step would clear the event checked below. The
    // world clock stays at 200, so the time that counts is the sum of the dt values.
    for (int minute = 0; minute < 7 && !retreated; ++minute) retreated = calm.Step(200.0, 60.0f);
    ASSERT_TRUE(retreated);
    EXPECT_EQ(calm.event.kind, IncursionEventKind::kRetreated);
    EXPECT_EQ(calm.event.bossId, boss);
    EXPECT_FALSE(calm.state.IsActive());
    EXPECT_EQ(calm.creatures.FindCreatureById(boss), nullptr);
    for (std::int32_t id : escorts) EXPECT_EQ(calm.creatures.FindCreatureById(id), nullptr);
}

TEST(IncursionStep, AKilledBossIsADefeatAndItsEscortStays)
{
    StepRig rig;
    ASSERT_TRUE(rig.Forced());
    const std::vector<std::int32_t> escorts = rig.state.escortIds;
    // Health tells the two ends apart: a boss removed at 0 is a defeat, one removed with health
    // left, as in the second half, is a retreat. After the defeat the escorts are dropped from the
    // state but live on in the world.
    rig.Boss()->stats.health = 0.0f;
    rig.Boss()->removed = 1;
    ASSERT_TRUE(rig.Step(200.0));
    EXPECT_EQ(rig.event.kind, IncursionEventKind::kDefeated);
    EXPECT_TRUE(rig.state.escortIds.empty());
    for (std::int32_t id : escorts) EXPECT_NE(rig.creatures.FindCreatureById(id), nullptr);

    StepRig gone;
    ASSERT_TRUE(gone.Forced());
    gone.Boss()->removed = 1;  // it walked off with its health
    ASSERT_TRUE(gone.Step(200.0));
    EXPECT_EQ(gone.event.kind, IncursionEventKind::kRetreated);
}

TEST(IncursionStep, AKillByTheBossOrItsEscortRetreatsTheWholeIncursionAtOnce)
{
    enum class Killer { kBoss, kEscort, kStranger, kNobody };
    struct Case {
        const char* what;
        Killer killer;
        bool retreats;
    };
    const Case cases[] = {
        {"the boss", Killer::kBoss, true},
        {"an escort", Killer::kEscort, true},
        {"a wolf of no incursion", Killer::kStranger, false},
        {"no creature", Killer::kNobody, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StepRig rig;
        ASSERT_TRUE(rig.Forced());
        const std::int32_t boss = rig.state.bossId;
        const std::vector<std::int32_t> escorts = rig.state.escortIds;
        ASSERT_FALSE(escorts.empty());
        // Of the same species as the escorts, so the killer has to be recognised by its id and not
        // by its kind.
        const std::int32_t stranger = rig.creatures.SpawnCreature(rig.species, *rig.world, kEscort,
                                                                  {-8.5f, kGround + 1.0f, -8.5f}, 0.0f, 1, 1.0f, false);
        // The last escort is used, so a check that stops at the first one would miss it. An id of
        // 0 means no creature.
        const std::int32_t killer = c.killer == Killer::kBoss     ? boss
                                    : c.killer == Killer::kEscort ? escorts.back()
                                    : c.killer == Killer::kStranger ? stranger
                                                                    : 0;
        // Forced left the start event here, and its boss id and name could otherwise pass for
        // those of the retreat.
        rig.event = game::IncursionEvent{};
        EXPECT_EQ(game::RetreatAfterKill(rig.state, rig.creatures, killer, rig.event), c.retreats);
        EXPECT_EQ(rig.state.IsActive(), !c.retreats);
        if (c.retreats) {
            EXPECT_EQ(rig.event.kind, IncursionEventKind::kRetreated);
            EXPECT_EQ(rig.event.bossId, boss);
            EXPECT_EQ(rig.event.name, "Lobo Viejo");
            EXPECT_TRUE(rig.creatures.LeftAlive(boss)) << "it left with its health, it was not beaten";
            for (std::int32_t id : escorts) EXPECT_EQ(rig.creatures.FindCreatureById(id), nullptr);
            EXPECT_TRUE(rig.state.escortIds.empty());
            EXPECT_FALSE(rig.Step(200.0)) << "nothing more to report of it";
        } else {
            EXPECT_NE(rig.Boss(), nullptr);
            EXPECT_EQ(rig.state.escortIds, escorts);
        }
        EXPECT_NE(rig.creatures.FindCreatureById(stranger), nullptr) << "a wolf of no incursion stays either way";
    }

    StepRig idle;
    EXPECT_FALSE(game::RetreatAfterKill(idle.state, idle.creatures, 1, idle.event)) << "no incursion runs";
}

TEST(IncursionStep, TheGroundIsSolidOutOfWaterAndOffTrees)
{
    struct GroundCase {
        const char* what;
        BlockId top;     // the block on the stone at y 71
        BlockId above;   // the block at y 72
        // Room the creature needs above the ground: from y 71 a height of 1.8 reaches 72.8 and
        // fits under leaves at 73, while 3.5 reaches 74.5 and does not.
        float height;
        // The y of the ground block itself, not of the feet one block higher.
        std::int32_t expected;
    };
    const GroundCase cases[] = {
        {"bare stone", blocks::kAir, blocks::kAir, 1.8f, kGround},
        {"water on stone", blocks::kWater, blocks::kAir, 1.8f, game::kNoIncursionGround},
        {"a trunk", blocks::kWood, blocks::kLeaves, 1.8f, game::kNoIncursionGround},
        {"under a canopy at y 73, short", blocks::kAir, blocks::kAir, 1.8f, kGround},
        {"under a canopy at y 73, tall", blocks::kAir, blocks::kAir, 3.5f, game::kNoIncursionGround},
    };
    for (const GroundCase& c : cases) {
        World world;
        world_testing::AddColumn(world, 0, 0, [&c](std::int32_t x, std::int32_t y, std::int32_t z) {
            if (x != 3 || z != 3) return y <= kGround ? blocks::kStone : blocks::kAir;
            if (y <= kGround) return blocks::kStone;
            if (y == kGround + 1) return c.top;
            if (y == kGround + 2) return c.above;
            // The leaves depend on the first words of the case's name, so renaming those two cases
            // would take their canopy away.
            if (y == kGround + 3 && std::string(c.what).rfind("under a canopy", 0) == 0) return blocks::kLeaves;
            return blocks::kAir;
        });
        EXPECT_EQ(game::FindIncursionGroundY(world, 3, 3, c.height), c.expected) << c.what;
    }
}

}  // namespace
