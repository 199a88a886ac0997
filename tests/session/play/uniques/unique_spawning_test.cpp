// A unique woken near a player comes into the world at the place's level, registered as
// roaming and announced: a walker as the one unit of its own horde ahead of where the player
// looks, a flyer as a creature at the point. Under the crimson moon it is raised and enraged.
// It does not come twice, nor without a boss section, nor for an event far from every player.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "creatures/hordes/horde_definitions.h"
#include "creatures/world/creature_world.h"
#include "models/assets/model_assets.h"
#include "session/frame/game_session.h"
#include "session/frame/uniques/unique_world_of.h"
#include "session/play/uniques/unique_appearance.h"
#include "session/play/uniques/unique_place_context.h"
#include "session/play/uniques/unique_spawning.h"
#include "session/state/gameplay/uniques/unique_rules.h"
#include "session/state/gameplay/uniques/unique_triggers.h"
#include "session/state/hud/hud_messages.h"
#include "support/english_expectation.h"
#include "world/world_fixture.h"
#include "support/lan_loopback.h"

namespace {

// The topmost stone layer. Its upper face is at y 71, so the player, the altar and the other
// standing points use kFloor + 1.
constexpr std::int32_t kFloor = 70;
constexpr std::uint16_t kOffering = 42;
// Four blocks from the player along both x and z, about 5.7 in a straight line, so an event here
// counts as near a player.
const Vector3 kAltar{8.5f, kFloor + 1.0f, 8.5f};

// A session on a stone floor with the wolf king, woken by an offering, in its species table.
struct WakingSession {
    // Members are initialised in the order they are declared, and session is built from app and
    // start, so both must stand before it.
    AppContext app;
    GameStart start;
    GameSession session{app, start};
    ModelAssets models;

    explicit WakingSession(std::int32_t baseLevel = 20)
    {
        // Sized before the reference below is taken. A later resize could move the species and
        // leave king, and the pointers to the table, dangling.
        models.creatureDefinitions.resize(1);
        game::CreatureSpecies& king = models.creatureDefinitions[0];
        game::InitCreatureSpecies(king);
        king.id = "rey_lobo";
        king.name = "Rey Lobo";
        king.stats.level = baseLevel;
        king.unique.valid = true;
        // Must be set before AddBossHordes runs further down. A test that clears it afterwards
        // leaves the horde definition already built in place.
        king.boss.present = true;
        king.boss.scale = 1.5f;
        app.models = &models;
        session.world.world = std::make_unique<World>();
        session.world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
        for (const std::int32_t cx : {0, 1, 2})  // x 0..95, z 0..95
            for (const std::int32_t cz : {0, 1, 2})
                world_testing::AddColumn(*session.world.world, cx, cz,
                                         [](std::int32_t y) {
                                             return y <= kFloor ? blocks::kStone : blocks::kAir;
                                         });
        // The world holds a pointer to the rig's own table, so a test that changes movementType or
        // the boss section after construction changes what the world reads. For the same reason a
        // rig should be neither copied nor moved.
        session.world.creatureWorld->species = &models.creatureDefinitions;
        creatures::AddBossHordes(models.creatureDefinitions, session.world.creatureWorld->hordes.definitions);
        session.player.playerBody.position = {4.5f, kFloor + 1.0f, 4.5f};
        session.timing.realTime = 1.0;  // inside the grace of a new session

        // The biome is asked of the finished world at the altar instead of being written down.
        // Species and trigger then both carry whatever biome the bare columns have there, and the
        // offering can't fail on a biome mismatch.
        const game::UniqueSpawnContext here =
            BuildUniqueSpawnContext(session.world, session.rules.uniqueRules, 0.0f, kAltar, false);
        king.unique.biomes = {here.biome};
        game::UniqueTrigger trigger;
        trigger.speciesIndex = 0;
        trigger.speciesId = king.id;
        trigger.biomes = king.unique.biomes;
        trigger.kind = game::kUniqueTriggerAltar;
        trigger.ids = {kOffering};
        trigger.baseLevel = 1;  // of the bare world's first danger tier, whatever the species' own level
        session.rules.uniques.triggers = {trigger};
    }

    // Builds a fresh view of the session on each call, so changes a test made in between are seen.
    // Three answers matter here: woken when the unique came, counted when the offering was taken
    // but the unique could not come, which leaves a message, and nothing when the event was not
    // considered at all.
    game::TriggerResult Offer(std::uint16_t item = kOffering, const Vector3& at = kAltar)
    {
        return TryWakeUnique(UniqueWorldOf(session), game::kUniqueTriggerAltar, item, at);
    }

    // The stats and the scale of the registered unique, creature or horde unit alike.
    const game::CombatStats* Stats(std::size_t index = 0)
    {
        // Works for both kinds of entity, since a horde unit's id is negative and GetCombatStats
        // takes either. With nothing roaming, at() throws; a null result is left for the caller to
        // check.
        return session.world.creatureWorld->GetCombatStats(session.uniques.roaming.at(index).entity);
    }

    std::string LastMessage() const
    {
        const auto& lines = session.panels.hudMessages.entries;
        return lines.empty() ? std::string() : lines.back().text;
    }
};

TEST(UniqueSpawning, AnOfferingWakesAWalkerAsTheBossOfItsOwnHordeAheadOfThePlayer)
{
    WakingSession rig;
    const game::TriggerResult result = rig.Offer();
    EXPECT_EQ(result.status, game::kTriggerWoken);
    EXPECT_EQ(rig.LastMessage(), "¡Rey Lobo despierta!");
    ASSERT_EQ(rig.session.uniques.roaming.size(), 1u);
    const RoamingUnique& king = rig.session.uniques.roaming[0];
    EXPECT_EQ(king.speciesId, "rey_lobo");
    // The sign of the id tells a horde unit from a creature.
    EXPECT_LT(king.entity, 0) << "a horde unit";
    EXPECT_TRUE(rig.session.world.creatureWorld->creatures.empty());
    const creatures::HordeUnit* unit = rig.session.world.creatureWorld->hordes.FindUnit(king.entity);
    ASSERT_NE(unit, nullptr);
    // One living unit in all: the boss comes with no followers.
    EXPECT_EQ(rig.session.world.creatureWorld->hordes.livingCount, 1);
    EXPECT_FLOAT_EQ(unit->scale, 1.5f);
    EXPECT_EQ(unit->stats.rank, creatures::kHordeBossRank);
    // Ahead along +z, where the camera looks, about the rules' spawn distance away.
    const float ahead = unit->position.z - kAltar.z;
    const creatures::HordeRules& hordeRules = rig.session.world.creatureWorld->hordes.rules;
    // The distance is measured from the altar at z 8.5, not from the player at z 4.5, and the
    // spread is taken off because the spot may fall short by that much.
    EXPECT_GE(ahead, hordeRules.spawnDistance - hordeRules.spawnSpread);
    const std::int32_t zone = rig.session.world.world->ZoneLevelAtPosition(kAltar, false);
    // The expected level comes from the zone, the place and the species' own level of 20. The
    // trigger's baseLevel of 1 has no part in it.
    EXPECT_EQ(unit->stats.level, game::UniqueSpawnLevel(zone, kAltar.x, kAltar.z, 20));

    // Another offering next to it finds a unique already roaming there.
    EXPECT_EQ(rig.Offer().status, game::kTriggerNothing);
    EXPECT_EQ(rig.session.uniques.roaming.size(), 1u);
}

TEST(UniqueSpawning, AFlyerComesAsACreatureAtThePointAndAUniqueWithoutItsHordeDoesNotCome)
{
    WakingSession flyer;
    // Changed after the hordes were built, so the king still has a horde definition. It is the
    // movement type that sends it down the creature path.
    flyer.models.creatureDefinitions[0].movementType = game::MovementType::kAir;
    ASSERT_EQ(flyer.Offer().status, game::kTriggerWoken);
    const creatures::Creature* body =
        flyer.session.world.creatureWorld->FindCreatureById(flyer.session.uniques.roaming.at(0).entity);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->persistent, 1);
    EXPECT_FLOAT_EQ(body->scale, 1.5f);
    EXPECT_LT((body->position - kAltar).Length(), 4.0f);

    WakingSession hordeless;
    // The boss section stays present, so the missing horde definition is by itself the reason for
    // the refusal.
    hordeless.session.world.creatureWorld->hordes.definitions.clear();
    EXPECT_EQ(hordeless.Offer().status, game::kTriggerCounted);
    EXPECT_EQ(hordeless.LastMessage(), "Rey Lobo no encuentra sitio aquí para salir");
    EXPECT_EQ(hordeless.session.world.creatureWorld->hordes.livingCount, 0);
}

TEST(UniqueSpawning, TheNewUnitIsTheHighestOfTheSpeciesNearThatIsNotRegistered)
{
    WakingSession rig;
    creatures::CreatureWorld& creatures = *rig.session.world.creatureWorld;
    const std::vector<game::CreatureSpecies>& species = rig.models.creatureDefinitions;
    const Vector3 near{30.5f, kFloor + 1.0f, 30.5f};
    // Three separate hordes of one unit each, all of species 0 around the same point, so the
    // search has several candidates to choose between.
    for (int spawn = 0; spawn < 3; ++spawn)
        ASSERT_EQ(creatures.hordes.SpawnHorde(*rig.session.world.world, species, nullptr, near, 3.0f, near, 0, 20, 1, 0,
                                              creatures::kHordeSpawnNoClearance),
                  1);
    std::vector<std::int32_t> ids;
    for (const creatures::HordeUnit& unit : creatures.hordes.units) ids.push_back(unit.id);
    ASSERT_EQ(ids.size(), 3u);
    // With none registered the last one spawned is found. Once that one is registered, the search
    // falls back to the one before it, which is how a fresh unit is told from uniques already
    // known.
    EXPECT_EQ(FindNewUniqueUnit(creatures, {}, 0, near), ids[2]);
    const std::vector<RoamingUnique> registered = {{ids[2], "rey_lobo"}};
    EXPECT_EQ(FindNewUniqueUnit(creatures, registered, 0, near), ids[1]);
    // Zero stands for no unit found.
    EXPECT_EQ(FindNewUniqueUnit(creatures, {}, 1, near), 0) << "another species";
    // The units stand around x 30.5 and the search is made from x 110.5, so they are about 80
    // blocks off, past the limit of 64.
    EXPECT_EQ(FindNewUniqueUnit(creatures, {}, 0, {near.x + 80.0f, near.y, near.z}), 0) << "beyond 64 blocks";
}

TEST(UniqueSpawning, AWokenUniqueDoesNotComeTwiceNorWithoutABossSection)
{
    struct Case {
        const char* name;
        bool roamingElsewhere;
        bool waitingInTheSave;
        bool bossSection;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"roaming far away", true, false, true,
         "Rey Lobo ya anda suelto por el mundo: vence al que hay antes de llamar a otro"},
        {"saved alive, not back yet", false, true, true,
         "Rey Lobo ya anda suelto por el mundo: vence al que hay antes de llamar a otro"},
        {"no boss section", false, false, false, "Rey Lobo no encuentra sitio aquí para salir"},
    };
    for (const Case& c : cases) {
        WakingSession rig;
        // No entity in this world has the id 4321. The entry in the roaming list with the same
        // species id is enough to refuse a second king.
        if (c.roamingElsewhere) rig.session.uniques.roaming.push_back({4321, "rey_lobo"});
        if (c.waitingInTheSave) rig.session.uniques.waitingFoes.push_back({"rey_lobo", kKeptUnique, 20});
        // The horde built in the constructor is still there, so this case tests the boss section
        // and not a missing horde.
        rig.models.creatureDefinitions[0].boss.present = c.bossSection;
        EXPECT_EQ(rig.Offer().status, game::kTriggerCounted) << c.name;
        EXPECT_EQ(rig.LastMessage(), c.message) << c.name;
        // Together with the next check this covers both forms a unique can take, so a refusal
        // leaves nothing behind in the world.
        EXPECT_TRUE(rig.session.world.creatureWorld->creatures.empty()) << c.name;
        EXPECT_EQ(rig.session.world.creatureWorld->hordes.livingCount, 0) << c.name;
    }
}

TEST(UniqueSpawning, NothingCountsFarFromThePlayersOnAClientOrForTheDead)
{
    struct Case {
        const char* name;
        Vector3 at;
        bool client;
        bool dead;
    };
    const std::vector<Case> cases = {
        {"beyond the trigger radius", {4.5f + 65.0f, kFloor + 1.0f, 4.5f}, false, false},
        {"on a joined client", kAltar, true, false},
        {"with the local player dead", kAltar, false, true},
    };
    for (const Case& c : cases) {
        WakingSession rig;
        if (c.client) GiveLanRole(rig.session.lanSession, LanRole::kClient, LanClientState::kConnected);
        rig.session.player.playerDead = c.dead;
        EXPECT_EQ(rig.Offer(kOffering, c.at).status, game::kTriggerNothing) << c.name;
        EXPECT_TRUE(rig.session.uniques.roaming.empty()) << c.name;
    }
    // A remote player near the point is near enough.
    WakingSession rig;
    // One block from the event, while the local player is still 65 blocks away. The same point was
    // refused in the first case above, so the remote player alone makes the difference.
    ListPlayer(rig.session.lanSession, 3, true, {70.5f, kFloor + 1.0f, 4.5f});
    EXPECT_EQ(rig.Offer(kOffering, {69.5f, kFloor + 1.0f, 4.5f}).status, game::kTriggerWoken);
}

TEST(UniqueSpawning, OnlyTheAltarWakesDuringTheGraceOfANewSession)
{
    WakingSession rig;
    rig.session.rules.uniques.triggers[0].kind = game::kUniqueTriggerBreak;
    // The same id and place as the offering, under the other kind. The view is built anew inside
    // the lambda, so the second call sees the clock that was moved in between.
    const auto breakAt = [&rig] {
        return TryWakeUnique(UniqueWorldOf(rig.session), game::kUniqueTriggerBreak, kOffering, kAltar).status;
    };
    EXPECT_EQ(breakAt(), game::kTriggerNothing);
    // Exactly at the end of the grace, not past it: the boundary itself already lets uniques wake,
    // in line with UniqueGraceNotice, which falls silent at 600 seconds.
    rig.session.timing.realTime = rig.session.rules.uniqueRules.graceMinutes * 60.0;
    EXPECT_EQ(breakAt(), game::kTriggerWoken);
}

TEST(UniqueSpawning, TheCrimsonMoonRaisesALevelHundredUniqueToHundredFiftyAndEnragesIt)
{
    // Horde units and creatures are spawned in different ways, so the raising is checked on both.
    for (const game::MovementType movement : {game::MovementType::kGround, game::MovementType::kAir}) {
        WakingSession rig(100);
        rig.models.creatureDefinitions[0].movementType = movement;
        rig.session.uniques.crimsonMoon = true;
        // Guards the setup: the zone must stay low enough that the starting level of 100 is the
        // species' own and not one given by the place.
        ASSERT_LT(rig.session.world.world->ZoneLevelAtPosition(kAltar, false) + 4, 100);
        ASSERT_EQ(rig.Offer().status, game::kTriggerWoken);
        const game::CombatStats* stats = rig.Stats();
        ASSERT_NE(stats, nullptr);
        EXPECT_EQ(stats->level, 150);
        EXPECT_EQ(stats->rank, 4);
        // Raising the level raises the maximum health too, so the current health has to follow or
        // the unique would arrive wounded.
        EXPECT_FLOAT_EQ(stats->health, stats->maxHealth);
        const auto& lines = rig.session.panels.hudMessages.entries;
        // The enraged line is expected just before the last one. The assertion also keeps size() -
        // 2 from wrapping round on an unsigned type.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2].text, "Rey Lobo está enfurecido por la Luna Carmesí");
    }

    // Past the highest boosted level nothing is raised nor announced.
    WakingSession high(120);
    high.session.uniques.crimsonMoon = true;
    ASSERT_EQ(high.Offer().status, game::kTriggerWoken);
    const game::CombatStats* raised = high.Stats();
    ASSERT_NE(raised, nullptr);
    EXPECT_EQ(raised->level, 120);
    EXPECT_EQ(high.session.panels.hudMessages.entries.size(), 1u);
}

TEST(UniqueAppearance, AWalkerComesOutOnlyInTheOpenUnlessItLivesBelowTheSurface)
{
    struct Case {
        const char* name;
        std::int32_t top;
        float y;
        float yMax;
        bool out;
    };
    // A top of 70 means standing height 71. The limit 1e9 is as good as none, so y 40 is refused
    // as underground. With a limit of 50 the species could not stand at the surface anyway, so y
    // 40 is accepted.
    const std::vector<Case> cases = {
        {"standing on the top block", 70, 71.0f, 1e9f, true},
        {"a hair below the top", 70, 69.96f, 1e9f, true},
        {"underground", 70, 40.0f, 1e9f, false},
        {"underground, but it may not stand as high as the surface", 70, 40.0f, 50.0f, true},
    };
    for (const Case& c : cases) EXPECT_EQ(WalkerMayComeOutHere(c.top, c.y, c.yMax), c.out) << c.name;
}

TEST(UniqueAppearance, AUniqueThatKillsThePlayerLeavesTheWorldWithNoDefeatRecorded)
{
    struct Case {
        const char* what;
        game::MovementType movement;
    };
    const Case cases[] = {{"a walker, a horde unit", game::MovementType::kGround},
                          {"a flyer, a creature", game::MovementType::kAir}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WakingSession rig;
        rig.models.creatureDefinitions[0].movementType = c.movement;
        ASSERT_EQ(rig.Offer().status, game::kTriggerWoken);
        // A copy of the id, because the roaming entry may be gone after the unique is sent away.
        const std::int32_t king = rig.session.uniques.roaming.at(0).entity;
        creatures::CreatureWorld& world = *rig.session.world.creatureWorld;
        Vector3 centre;
        // Proves that the lookup finds the unique beforehand, otherwise the same lookup failing
        // afterwards would show nothing.
        ASSERT_TRUE(world.GetEntityCentre(king, centre));
        const std::size_t messages = rig.session.panels.hudMessages.entries.size();

        EXPECT_TRUE(SendKillingUniqueAway(UniqueWorldOf(rig.session), king));
        EXPECT_FALSE(world.GetEntityCentre(king, centre)) << "gone from the world";
        std::vector<creatures::EntityId> near;
        // From the player at 4.5, 4.5 the far corner of the floor at 96, 96 is about 129 blocks
        // away, so a radius of 200 covers the whole built ground.
        world.CollectEntitiesInRadius(rig.session.player.playerBody.position, 200.0f, near);
        EXPECT_TRUE(near.empty());
        EXPECT_TRUE(rig.session.rules.uniques.defeats.empty()) << "it was not beaten";
        EXPECT_EQ(rig.session.panels.hudMessages.entries.size(), messages) << "no victory is announced";
    }

    // Anything else that killed the player stays: a creature of no unique species, and a
    // unique that did not come roaming (a dungeon keeps its boss in its arena).
    for (const bool unique : {false, true}) {
        SCOPED_TRACE(unique ? "a unique of no roaming" : "no unique");
        WakingSession plain;
        plain.models.creatureDefinitions[0].unique.valid = unique;
        plain.models.creatureDefinitions[0].movementType = game::MovementType::kAir;
        // Spawned directly and not through a trigger, so it has no entry in the roaming list. That
        // missing entry is what keeps it in the world even when its species is unique.
        const std::int32_t bird = plain.session.world.creatureWorld->SpawnCreature(
            plain.models.creatureDefinitions, *plain.session.world.world, 0, kAltar, 0.0f, 1, 1.0f, false);
        ASSERT_NE(bird, 0);
        EXPECT_FALSE(SendKillingUniqueAway(UniqueWorldOf(plain.session), bird));
        Vector3 centre;
        EXPECT_TRUE(plain.session.world.creatureWorld->GetEntityCentre(bird, centre));
        // The id 0 names no entity, so there is nobody to send away.
        EXPECT_FALSE(SendKillingUniqueAway(UniqueWorldOf(plain.session), 0));
    }
}

TEST(UniqueAppearance, AUnitUniqueLeftFarFromEveryPlayerGoesUnlessRegisteredOrInAnArena)
{
    struct Case {
        const char* what;
        bool registered;
        bool far;
        bool arena;
        bool stays;
    };
    const Case cases[] = {
        {"unregistered and far", false, true, false, false},
        {"unregistered, near the player", false, false, false, true},
        {"registered roaming, far", true, true, false, true},
        {"unregistered and far while an arena fight runs", false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WakingSession rig;
        ASSERT_EQ(rig.Offer().status, game::kTriggerWoken);
        const std::int32_t king = rig.session.uniques.roaming.at(0).entity;
        creatures::HordeSystem& hordes = rig.session.world.creatureWorld->hordes;
        ASSERT_NE(hordes.FindUnit(king), nullptr);
        // Drops the registration but leaves the unit in the world, which makes it a stray.
        if (!c.registered) rig.session.uniques.roaming.clear();
        // Moved by hand to 201 blocks from the player along x, which this test counts as far.
        if (c.far) hordes.FindUnit(king)->position = {4.5f + 201.0f, kFloor + 1.0f, 4.5f};
        if (c.arena) {
            // While an encounter has an arena, an unregistered unit may be that fight's boss, so
            // even a far one is left alone.
            DungeonEncounter fight;
            fight.arena = 1;
            rig.session.dungeons.encounters.push_back(fight);
        }
        // One second past the grace, so the step is not judged as part of a new session.
        rig.session.timing.realTime = rig.session.rules.uniqueRules.graceMinutes * 60.0 + 1.0;
        const std::int32_t living = hordes.livingCount;
        StepUniqueAppearance(UniqueWorldOf(rig.session), 1.0f / 60.0f);
        EXPECT_EQ(hordes.FindUnit(king) != nullptr, c.stays);
        // The count of the living must drop along with the unit, by exactly one.
        if (!c.stays) EXPECT_EQ(hordes.livingCount, living - 1);
    }
}

TEST(UniqueAppearance, TheBoardCountsDownTheGraceInWholeMinutes)
{
    const game::UniqueRules rules;  // ten minutes
    struct Case {
        double elapsed;
        const char* notice;
    };
    // Minutes left are rounded up. After 61 seconds 539 remain, just under nine minutes, so 9 is
    // shown; at 599.5 the last half second still shows 1. At 600 there is no notice at all.
    const std::vector<Case> cases = {
        {0.0, "Los únicos aún no despiertan en este mundo: quedan 10 min"},
        {61.0, "Los únicos aún no despiertan en este mundo: quedan 9 min"},
        {599.5, "Los únicos aún no despiertan en este mundo: quedan 1 min"},
        {600.0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(UniqueGraceNotice(c.elapsed, rules), c.notice) << c.elapsed;
}

// Adds nothing to its base and serves to give these checks a suite name of their own.
class UniqueWakingInEnglish : public testing_support::ShippedEnglishTest {};

TEST_F(UniqueWakingInEnglish, EveryAnswerOfTheWaking)
{
    // Whole sentences with the name already filled in. The first four are the same texts the tests
    // above expect, so a change of wording must be made in both places.
    ExpectEnglish("¡Rey Lobo despierta!");
    ExpectEnglish("Rey Lobo ya anda suelto por el mundo: vence al que hay antes de llamar a otro");
    ExpectEnglish("Rey Lobo no encuentra sitio aquí para salir");
    ExpectEnglish("Rey Lobo está enfurecido por la Luna Carmesí");
    ExpectEnglish("¡La Tormenta Cósmica despierta a Rey Lobo!");
    ExpectEnglish("El altar no responde: Rey Lobo cayó hace poco por aquí");
    ExpectEnglish("El altar no acepta esa ofrenda aquí (o ya hay un único cerca)");
    // Taken from the function itself, so this check follows the notice if its wording changes.
    ExpectEnglish(UniqueGraceNotice(0.0, game::UniqueRules{}));
}

}  // namespace
