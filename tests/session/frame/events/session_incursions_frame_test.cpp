// The session's incursion each frame on a stone plain round the spawn: a new session waits out
// the uniques' grace before any incursion starts, and a boss or escort that kills the hero
// takes its incursion away at once, so the hero does not rise beside it.

#include "session/frame/events/session_incursions_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "creatures/world/creature_world.h"
#include "models/assets/model_assets.h"
#include "rules/biome_table.h"
#include "session/frame/death/player_revival.h"
#include "session/frame/game_session.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/frame/loop/frame_phases.h"
#include "session/play/hits/creature_hits.h"
#include "world/column_source.h"
#include "world/world_fixture.h"

namespace {

constexpr std::int32_t kGround = 70;
constexpr float kChaseRange = 160.0f;
constexpr double kGraceSeconds = 10.0 * 60.0;

enum Slot : std::uint32_t { kBoss, kEscort, kSlotCount };

// Stone up to y 70 over x and z -32..63; the hero stands where the bare world's spawn puts
// him; a level-1 unique of the plain's biome comes 6 to 9 blocks off with two escorts, every
// check period.
struct IncursionSession {
    AppContext app;
    GameStart start;
    GameSession session{app, start};
    ModelAssets models;

    IncursionSession()
    {
        models.creatureDefinitions.resize(kSlotCount);
        for (game::CreatureSpecies& kind : models.creatureDefinitions) game::InitCreatureSpecies(kind);
        game::CreatureSpecies& boss = models.creatureDefinitions[kBoss];
        boss.id = "rey_colmillo";
        boss.name = "Rey Colmillo";
        boss.temper = game::Temper::kHostile;
        boss.stats.level = 1;
        boss.stats.health = 500.0f;
        boss.unique.valid = true;
        boss.unique.biomes = {std::string(game::BiomeIdName(TerrainSample{}.biome))};
        game::CreatureSpecies& escort = models.creatureDefinitions[kEscort];
        escort.id = "jabali";
        escort.name = "Jabalí";
        escort.temper = game::Temper::kHostile;
        game::FillHitSpeciesTable(models.creatureDefinitions, models.creatureHits);
        app.models = &models;

        session.world.world = std::make_unique<World>();
        for (std::int32_t cx = -1; cx <= 1; ++cx)
            for (std::int32_t cz = -1; cz <= 1; ++cz)
                world_testing::AddColumn(*session.world.world, cx, cz, [](std::int32_t y) {
                    return y >= 60 && y <= kGround ? blocks::kStone : blocks::kAir;
                });
        session.world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
        session.world.creatureWorld->species = &models.creatureDefinitions;

        game::IncursionRules& rules = session.rules.incursions;
        rules.chance = 1.0f;
        rules.distanceMin = 6.0f;
        rules.distanceMax = 9.0f;
        rules.zonesBelow = 5;  // whatever the bare world's danger, a level-1 boss fits
        rules.escorts["rey_colmillo"] = {"jabali", "jabali"};

        session.player.playerBody.position = {16.5f, kGround + 1.0f, 16.5f};
        session.player.playerCombat.health = 30.0f;
        session.player.playerCombat.maxHealth = 30.0f;
        session.timing.frameDt = 1.0 / 60.0;
        session.timing.simDt = 1.0 / 60.0;
        session.timing.stepLength = 1.0 / 60.0;
    }

    // One frame that sees a new check period.
    void FrameInANewPeriod(double sessionSeconds)
    {
        session.timing.realTime = sessionSeconds;
        session.world.incursions.state.lastPeriod = std::int64_t{1} << 40;
        RunSessionIncursions(session);
    }

    const game::IncursionState& Incursion() const { return session.world.incursions.state; }
    creatures::CreatureWorld& Creatures() { return *session.world.creatureWorld; }

    // The creatures of the incursion's two species still in the world within the reach.
    std::size_t HuntersNear(const Vector3& point, float reach)
    {
        std::vector<creatures::EntityId> near;
        Creatures().CollectEntitiesInRadius(point, reach, near);
        std::size_t hunters = 0;
        for (creatures::EntityId id : near) hunters += Creatures().GetSpeciesIndex(id) >= 0 ? 1 : 0;
        return hunters;
    }

    // The creature's blow kills the hero through the creatures' hits, then the frame's death
    // hand-off and the return from the death screen follow.
    Vector3 KilledBy(std::int32_t attacker)
    {
        Vector3 from;
        EXPECT_TRUE(Creatures().GetEntityCentre(attacker, from));
        creatures::PlayerHitEvent blow;
        blow.attacker = attacker;
        blow.damage = 1e6f;
        blow.point = session.player.playerBody.position + Vector3{0.0f, 1.0f, 1.0f};
        Creatures().playerHits.push_back(blow);
        ApplyCreatureHitsToPlayer(PlayerHitWorldOf(session));
        EXPECT_TRUE(session.player.playerDead);
        HandlePlayerDeath(session);
        EXPECT_TRUE(RespawnLocalPlayer(session));
        EXPECT_FALSE(session.player.playerDead);
        return session.player.playerBody.position;
    }

    bool Shown(const std::string& text) const
    {
        for (const auto& line : session.panels.hudMessages.entries)
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST(SessionIncursions, NoneStartsInTheFirstTenMinutesOfASessionButTheForcedOne)
{
    struct Case {
        const char* what;
        double sessionSeconds;
        bool forced;
        bool starts;
    };
    const Case cases[] = {
        {"at the start", 0.0, false, false},
        {"at minute 2", 120.0, false, false},
        {"just before minute 10", kGraceSeconds - 1.0, false, false},
        {"just after minute 10", kGraceSeconds + 1.0, false, true},
        {"forced as by the probe, at minute 1", 60.0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IncursionSession rig;
        rig.session.world.incursions.state.forced = c.forced;
        rig.FrameInANewPeriod(c.sessionSeconds);
        EXPECT_EQ(rig.Incursion().IsActive(), c.starts);
    }

    // A whole grace of frames, each in a new period, brings none; the first one after brings one.
    IncursionSession rig;
    for (double t = 0.0; t < kGraceSeconds; t += 7.0) {
        rig.FrameInANewPeriod(t);
        ASSERT_FALSE(rig.Incursion().IsActive()) << t;
    }
    rig.FrameInANewPeriod(kGraceSeconds);
    EXPECT_TRUE(rig.Incursion().IsActive());
}

TEST(SessionIncursions, AHeroKilledByTheBossOrItsEscortRisesWithNoHunterInItsChaseRange)
{
    struct Case {
        const char* what;
        bool byEscort;
    };
    for (const Case& c : {Case{"the boss", false}, Case{"an escort", true}}) {
        SCOPED_TRACE(c.what);
        IncursionSession rig;
        rig.FrameInANewPeriod(kGraceSeconds + 60.0);
        ASSERT_TRUE(rig.Incursion().IsActive());
        ASSERT_EQ(rig.Incursion().escortIds.size(), 2u);
        const std::int32_t boss = rig.Incursion().bossId;
        const std::int32_t killer = c.byEscort ? rig.Incursion().escortIds.front() : boss;
        ASSERT_EQ(rig.HuntersNear(rig.session.player.playerBody.position, kChaseRange), 3u);

        const Vector3 risen = rig.KilledBy(killer);
        EXPECT_EQ(rig.HuntersNear(risen, kChaseRange), 0u) << "neither the boss nor its escort waits there";
        EXPECT_FALSE(rig.Incursion().IsActive());
        EXPECT_TRUE(rig.Creatures().LeftAlive(boss)) << "it retreated; it was not beaten";
        EXPECT_TRUE(rig.Shown("Rey Colmillo")) << "the retreat is announced";
        EXPECT_EQ(rig.session.player.killer, 0) << "the death was handled once";
    }
}

TEST(SessionIncursions, AHeroKilledByAnotherCreatureLeavesTheIncursionRunning)
{
    IncursionSession rig;
    rig.FrameInANewPeriod(kGraceSeconds + 60.0);
    ASSERT_TRUE(rig.Incursion().IsActive());
    const std::int32_t boss = rig.Incursion().bossId;
    const std::int32_t boar = rig.Creatures().SpawnCreature(rig.models.creatureDefinitions, *rig.session.world.world,
                                                            kEscort, {20.5f, kGround + 1.0f, 20.5f}, 0.0f, 1, 1.0f,
                                                            false);
    ASSERT_NE(boar, 0);
    rig.KilledBy(boar);
    EXPECT_TRUE(rig.Incursion().IsActive());
    EXPECT_EQ(rig.Incursion().bossId, boss);
    EXPECT_NE(rig.Creatures().FindCreatureById(boss), nullptr);
}

}  // namespace
