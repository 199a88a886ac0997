// The sea king's tidal wave (a block on his side of a player covers him, once per wave), the
// conch that never calls past six guards, and the thrown trident that hits each player once.
#include <gtest/gtest.h>

#include <string>

#include "bosses/ground/boss_ids.h"
#include "bosses/sea/deep_sea_scene.h"
#include "support/environment_value.h"

namespace {

using deep_sea_testing::BossLines;
using deep_sea_testing::DeepSeaScene;

// As a global it is set before the first test steps a king.
const testing_support::EnvironmentValue kBossProbe{"VELK_SONDA_JEFE", "1"};

constexpr std::uint8_t kMuster = 44;
constexpr std::uint8_t kThrow = 79;
constexpr std::uint8_t kTidalWave = 81;

const Vector3 kBossAt{0.5f, 60.0f, 0.5f};

TEST(SeaKingTidalWave, ABlockWithinThreeBlocksOnHisSideCoversThePlayerOnce)
{
    struct Case {
        const char* id;
        bool column;  // a block stands two blocks toward the king from the player
        std::size_t hits;
        std::size_t covered;
    };
    // The covered player is logged once and takes no hit, so a wave that checked him again while
    // passing would show up as a second line.
    const Case cases[] = {
        {"rey_ola_abierta", false, 1, 0},
        {"rey_ola_columna", true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        DeepSeaScene scene;
        game::CreatureSpecies& king = scene.NewSeaBoss(c.id, game::boss_kinds::kReyTriton);
        game::BossAttack& wave = DeepSeaScene::AddAttack(king, kTidalWave);
        wave.windup = 0.2f;
        wave.radius = 10.0f;
        wave.seconds = 1.0f;
        scene.PlaceLocalPlayer({0.5f, 60.0f, 6.5f});
        // The cell's centre is at z 4.5, two blocks from the player at 6.5 and on the line to the
        // king at 0.5, so it lies inside the three blocks that give cover.
        if (c.column) scene.Put(0, 60, 4, blocks::kStone);
        creatures::Creature& boss = scene.AddBoss(0, kBossAt);
        ASSERT_TRUE(scene.StepUntilIdle(boss));
        EXPECT_EQ(scene.creatures.playerHits.size(), c.hits);
        EXPECT_EQ(BossLines(c.id, "la ola rompe en una columna (te cubre)"), c.covered);
    }
}

TEST(SeaKingConch, CallsGuardsOnlyUpToSixFollowersAndOncePerPhase)
{
    struct Case {
        const char* id;
        int waiting;        // guards already queued for him
        std::size_t called;
    };
    // The call is cut to the room left below six: 3 fit when none wait, 6 - 5 = 1 when five wait,
    // and none when six do.
    const Case cases[] = {
        {"rey_caracola_libre", 0, 3},
        {"rey_caracola_cinco", 5, 1},
        {"rey_caracola_seis", 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        DeepSeaScene scene;
        game::CreatureSpecies& guard = scene.NewSeaBoss("tiburon_de_prueba", 0);
        // NewSeaBoss makes a boss species; the guard must be an ordinary creature, so that part is
        // switched off.
        guard.boss.present = false;
        game::CreatureSpecies& king = scene.NewSeaBoss(c.id, game::boss_kinds::kReyTriton);
        game::BossAttack& muster = DeepSeaScene::AddAttack(king, kMuster);
        muster.windup = 0.2f;
        muster.count = 3;
        muster.seconds = 0.3f;
        muster.summon = {"tiburon_de_prueba"};
        scene.PlaceLocalPlayer({0.5f, 60.0f, 8.5f});
        // The guard was created first and holds species index 0, so the king is 1.
        creatures::Creature& boss = scene.AddBoss(1, kBossAt);
        for (int i = 0; i < c.waiting; ++i) {
            creatures::PendingSummon waiting;
            // Queued guards count as his through the summoner id, so the boss must be added before
            // they are.
            waiting.summoner = boss.id;
            scene.creatures.pendingSummons.push_back(waiting);
        }
        for (int i = 0; i < 240; ++i) scene.Step(boss);  // long enough for two calls
        // The queue keeps the guards that were already waiting, so their number is added to those
        // called. A second call in the same phase would make it larger wherever there is room.
        EXPECT_EQ(scene.creatures.pendingSummons.size(), static_cast<std::size_t>(c.waiting) + c.called);
        // With six followers he doesn't blow the conch at all, so the line is missing too.
        EXPECT_EQ(BossLines(c.id, "toca la caracola"), c.waiting >= 6 ? 0u : 1u);
    }
}

TEST(SeaKingThrow, TheTridentHitsEachPlayerOnItsPathOnce)
{
    DeepSeaScene scene;
    game::CreatureSpecies& king = scene.NewSeaBoss("rey_lanza", game::boss_kinds::kReyTriton);
    game::BossAttack& toss = DeepSeaScene::AddAttack(king, kThrow);
    toss.windup = 0.3f;
    toss.min = 4.0f;
    toss.max = 20.0f;
    toss.seconds = 1.0f;
    // He is 12 blocks away, between min and max, and the remote player stands at 8 on the same
    // line.
    scene.PlaceLocalPlayer({0.5f, 60.0f, 12.5f});
    scene.AddRemotePlayer({0.5f, 60.0f, 8.5f});  // on the way, nearer the hand
    creatures::Creature& boss = scene.AddBoss(0, kBossAt);
    ASSERT_TRUE(scene.StepUntilIdle(boss));
    // One hit each: the trident goes on past the nearer player, and neither is struck a second
    // time before the king has it back.
    EXPECT_EQ(scene.creatures.playerHits.size(), 2u);
    EXPECT_EQ(BossLines("rey_lanza", "lanza el tridente: se clava a"), 1u);
    EXPECT_EQ(BossLines("rey_lanza", "recupera el tridente"), 1u);
}

}  // namespace
