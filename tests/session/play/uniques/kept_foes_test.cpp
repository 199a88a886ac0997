// A unique saved alive waits until a player comes near its loaded column, then returns at the
// health it had; the watched ones heal when left alone; an arena remembers a boss left hurt.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "creatures/hordes/horde_definitions.h"
#include "creatures/world/creature_world.h"
#include "models/assets/model_assets.h"
#include "session/frame/game_session.h"
#include "session/frame/uniques/unique_world_of.h"
#include "session/play/uniques/kept_foes.h"
#include "world/world_fixture.h"

namespace {

// The height of the top stone block, so a body standing on the floor has its feet at kFloor + 1.
constexpr std::int32_t kFloor = 70;

// The limit is 160 blocks, inclusive, measured on the ground plane to the nearest player. A column
// that is not loaded keeps the foe waiting however near a player is.
TEST(KeptFoes, ASavedUniqueReturnsOnlyWithinReachOfALoadedColumn)
{
    struct Case {
        Vector3 point;
        bool loaded;
        bool returns;
    };
    const std::vector<Vector3> players = {{0.0f, 70.0f, 0.0f}, {1000.0f, 70.0f, 0.0f}};
    const std::vector<Case> cases = {
        {{161.0f, 70.0f, 0.0f}, true, false},
        {{160.0f, 70.0f, 0.0f}, true, true},
        {{160.0f, -300.0f, 0.0f}, true, true},  // the height plays no part
        {{840.0f, 70.0f, 0.0f}, true, true},    // the other player is near
        {{160.0f, 70.0f, 0.0f}, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeptFoeMayReturn(DistanceToNearestPlayer(players, c.point), c.loaded), c.returns)
            << c.point.x << ", " << c.point.y;
    // With no players the distance is a huge number instead of an error, so a comparison with a
    // limit treats the place as far from everyone.
    EXPECT_EQ(DistanceToNearestPlayer({}, {0.0f, 0.0f, 0.0f}), 1e9f);  // a server with nobody on it
}

// Both limits are strict: the last hit must be more than 20 s ago and the nearest player more than
// 64 blocks away. At exactly 20 s or 64 blocks the health stays at 100.
TEST(KeptFoes, AWatchedFoeHealsAThirdEveryHundredSecondsWhenLeftAlone)
{
    struct Case {
        float sinceHit;
        float nearest;
        float health;
    };
    const std::vector<Case> cases = {
        {21.0f, 65.0f, 200.0f},   // a third of 300 in 100 s
        {20.0f, 65.0f, 100.0f},   // hurt too lately
        {21.0f, 64.0f, 100.0f},   // a player stays close
        {21.0f, 1e9f, 200.0f},    // nobody on the server
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(HealedHealth(100.0f, 300.0f, c.sinceHit, c.nearest, 100.0f), c.health)
            << c.sinceHit << " s, " << c.nearest << " blocks";
    // A third of 300 would bring 290 to 390, so the result is capped at the maximum.
    EXPECT_FLOAT_EQ(HealedHealth(290.0f, 300.0f, 21.0f, 65.0f, 100.0f), 300.0f);
}

// The health is a fraction of the maximum. A new report for an arena first removes its old record,
// and a boss at 0.9995 counts as unhurt, so none is written in its place.
TEST(KeptFoes, AnArenaKeepsOnlyABossLeftHurtAndAtLeastOnePercent)
{
    std::vector<KeptArena> arenas = {{0x10, "jefe", 0.4f, 5.0}, {0x20, "otro", 0.5f, 6.0}};
    RememberArenaHealth(arenas, 0x10, "jefe", 0.9995f, 50.0);
    ASSERT_EQ(arenas.size(), 1u);  // nothing stored, the older record gone
    EXPECT_EQ(arenas[0].key, 0x20u);

    RememberArenaHealth(arenas, 0x10, "jefe", 0.0f, 60.0);
    ASSERT_EQ(arenas.size(), 2u);
    EXPECT_EQ(arenas[1].boss, "jefe");
    // A fraction of 0 is raised to 0.01, so a remembered boss is never stored with no health. The
    // new record is added at the end, after arena 0x20.
    EXPECT_FLOAT_EQ(arenas[1].health, 0.01f);
    EXPECT_DOUBLE_EQ(arenas[1].since, 60.0);
}

// A session on a stone floor whose world was saved with a hurt unique walking on it.
struct KeptFoesSession {
    // The session is built from app and start, so both must be declared before it; members are
    // constructed in the order of declaration.
    AppContext app;
    GameStart start;
    GameSession session{app, start};
    ModelAssets models;

    KeptFoesSession()
    {
        models.creatureDefinitions.resize(1);
        game::CreatureSpecies& bear = models.creatureDefinitions[0];
        game::InitCreatureSpecies(bear);
        bear.id = "oso_viejo";
        bear.unique.valid = true;
        bear.unique.biomes = {"mountains"};
        bear.boss.present = true;
        bear.boss.scale = 1.5f;
        app.models = &models;
        session.world.world = std::make_unique<World>();
        session.world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
        for (const std::int32_t cx : {0, 5})  // columns of 32 blocks: x 0..31 and 160..191
            world_testing::AddColumn(*session.world.world, cx, 0, [](std::int32_t y) {
                return y <= kFloor ? blocks::kStone : blocks::kAir;
            });
        session.world.creatureWorld->species = &models.creatureDefinitions;
        // Builds the horde definitions from the species, so the boss data above has to be filled
        // in first. A walking unique needs its definition to come back as a horde unit.
        creatures::AddBossHordes(models.creatureDefinitions, session.world.creatureWorld->hordes.definitions);
        // Saved at level 30 with a quarter of its health, at x 168.5, which lies in the second of
        // the two loaded columns.
        session.world.info.keptFoes = {{"oso_viejo", kKeptUnique, 30, 168.5f, kFloor + 1.0f, 8.5f, 0.25f, 0.0f}};
        // Hands the saved foes over to the session's waiting list, from which RunKeptFoesPass
        // brings them back.
        TakeKeptFoes(session.uniques, session.world.info);
    }
};

// The foe stands at x 168.5, so a player at 7.5 is 161 blocks away and one at 8.5 is 160. One
// block decides whether it waits or returns.
TEST(KeptFoes, ASavedUniqueWaitsAt161BlocksAndReturnsHurtAt160)
{
    KeptFoesSession rig;
    rig.session.player.playerBody.position = {7.5f, kFloor + 1.0f, 8.5f};  // 161 blocks away
    RunKeptFoesPass(UniqueWorldOf(rig.session), 1.0f);
    EXPECT_EQ(rig.session.uniques.waitingFoes.size(), 1u);
    EXPECT_TRUE(rig.session.uniques.roaming.empty());
    ASSERT_EQ(rig.session.world.info.keptFoes.size(), 1u);  // a save now keeps it waiting

    rig.session.player.playerBody.position = {8.5f, kFloor + 1.0f, 8.5f};  // 160 blocks away
    RunKeptFoesPass(UniqueWorldOf(rig.session), 0.5f);
    EXPECT_EQ(rig.session.uniques.waitingFoes.size(), 1u);  // half a second: no pass yet
    // The two halves add up to the one second between passes, and only now is the new distance
    // looked at.
    RunKeptFoesPass(UniqueWorldOf(rig.session), 0.5f);
    EXPECT_TRUE(rig.session.uniques.waitingFoes.empty());
    ASSERT_EQ(rig.session.uniques.roaming.size(), 1u);
    const RoamingUnique back = rig.session.uniques.roaming[0];
    EXPECT_EQ(back.speciesId, "oso_viejo");
    const game::CombatStats* stats = rig.session.world.creatureWorld->GetCombatStats(back.entity);
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->level, 30);
    // Compared as a fraction because the maximum is not the value saved: a quarter of the maximum
    // must come back as a quarter.
    EXPECT_NEAR(stats->health / stats->maxHealth, 0.25f, 0.001f);

    // The next save keeps the unique where it now stands, as a saved unique again.
    ASSERT_EQ(rig.session.world.info.keptFoes.size(), 1u);
    const KeptFoe& saved = rig.session.world.info.keptFoes[0];
    EXPECT_EQ(saved.id, "oso_viejo");
    EXPECT_EQ(saved.kind, kKeptUnique);
    EXPECT_EQ(saved.level, 30);
    EXPECT_NEAR(saved.health, 0.25f, 0.001f);
}

// Three results are possible: a negative id for a horde unit, a positive one for a creature, and 0
// when the foe cannot come back. A walking unique whose horde definition is gone gives 0 instead
// of turning into a plain creature.
TEST(KeptFoes, EachSavedFoeComesBackInItsOwnShape)
{
    struct Case {
        const char* name;
        std::uint8_t kind;
        game::MovementType movement;
        bool hordeOfItsOwn;
        bool unit;     // back as a horde unit, else as a creature
        float scale;   // 0: it does not come back
        std::uint8_t rank;
    };
    const std::vector<Case> cases = {
        {"a walking unique", kKeptUnique, game::MovementType::kGround, true, true, 1.5f, 4},
        {"a walking unique without its horde", kKeptUnique, game::MovementType::kGround, false, true, 0.0f, 0},
        {"a flying unique", kKeptUnique, game::MovementType::kAir, true, false, 1.5f, 0},
        {"an incursion boss", kKeptIncursionBoss, game::MovementType::kGround, true, false, 1.5f, 0},
        {"an escort", kKeptEscort, game::MovementType::kGround, true, false, 1.0f, 2},
    };
    for (const Case& c : cases) {
        KeptFoesSession rig;
        // Changed after the constructor has built the hordes, so the flying case still has a
        // definition available and comes back as a creature all the same.
        rig.models.creatureDefinitions[0].movementType = c.movement;
        creatures::CreatureWorld& creatures = *rig.session.world.creatureWorld;
        if (!c.hordeOfItsOwn) creatures.hordes.definitions.clear();
        // The saved height is eight blocks above standing level, which lets the last check tell a
        // foe set down on the ground from one left in the air.
        KeptFoe foe{"oso_viejo", c.kind, 30, 168.5f, kFloor + 9.0f, 8.5f, 0.5f, 0.0f};
        // Eighteen blocks away on the -x side, so the foe has a clear direction to face.
        const Vector3 player{150.5f, kFloor + 1.0f, 8.5f};
        const std::int32_t id = RespawnPersistedCreature(creatures, rig.models.creatureDefinitions,
                                                         *rig.session.world.world, {}, foe, player);
        if (c.scale == 0.0f) {
            EXPECT_EQ(id, 0) << c.name;
            continue;
        }
        ASSERT_NE(id, 0) << c.name;
        EXPECT_EQ(id < 0, c.unit) << c.name;
        const game::CombatStats* stats = creatures.GetCombatStats(id);
        ASSERT_NE(stats, nullptr) << c.name;
        EXPECT_EQ(stats->level, 30) << c.name;
        EXPECT_NEAR(stats->health / stats->maxHealth, 0.5f, 0.001f) << c.name;
        if (c.unit) {
            const creatures::HordeUnit* unit = creatures.hordes.FindUnit(id);
            ASSERT_NE(unit, nullptr) << c.name;
            EXPECT_FLOAT_EQ(unit->scale, c.scale) << c.name;
            EXPECT_EQ(unit->stats.rank, c.rank) << c.name;
            EXPECT_LE(std::hypot(unit->position.x - foe.x, unit->position.z - foe.z), 1.5f) << c.name;
            EXPECT_LT(unit->yaw, 0.0f) << c.name << ": it faces the player, towards -x";
            continue;
        }
        const creatures::Creature* body = creatures.FindCreatureById(id);
        ASSERT_NE(body, nullptr) << c.name;
        EXPECT_FLOAT_EQ(body->scale, c.scale) << c.name;
        // The rank is compared only for horde units and the escort; the 0 given for the other
        // creatures is not checked.
        if (c.kind == kKeptEscort) EXPECT_EQ(body->stats.rank, c.rank) << c.name;
        // The flying unique is left out, as it need not be set down on the floor.
        if (c.kind != kKeptUnique) EXPECT_LT(body->position.y, kFloor + 3.0f) << c.name << ": on the ground";
    }
}

TEST(KeptFoes, AFallenUniqueIsForgottenAndNotSaved)
{
    KeptFoesSession rig;
    // 148 blocks from the saved place, so the first pass already brings the unique back.
    rig.session.player.playerBody.position = {20.5f, kFloor + 1.0f, 8.5f};
    RunKeptFoesPass(UniqueWorldOf(rig.session), 1.0f);
    ASSERT_EQ(rig.session.uniques.roaming.size(), 1u);
    // Health at zero is what marks it as fallen. The next pass drops it from the roaming list and
    // from the saved foes, so loading the world again does not revive it.
    rig.session.world.creatureWorld->GetCombatStats(rig.session.uniques.roaming[0].entity)->health = 0.0f;
    RunKeptFoesPass(UniqueWorldOf(rig.session), 1.0f);
    EXPECT_TRUE(rig.session.uniques.roaming.empty());
    EXPECT_TRUE(rig.session.world.info.keptFoes.empty());
}

}  // namespace
