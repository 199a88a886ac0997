// The kraken opens its first fight with a long look, its tentacles pass under a player who is
// two blocks up, and every player has his own bit in every sweep.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bosses/ground/boss_ids.h"
#include "bosses/sea/deep_sea_scene.h"
#include "support/environment_value.h"

namespace {

using deep_sea_testing::BossLines;
using deep_sea_testing::DeepSeaScene;
using deep_sea_testing::kSeaFloorY;
using deep_sea_testing::kStep;

// This is a global, so the variable is in place before the first test steps a boss.
const testing_support::EnvironmentValue kBossProbe{"VELK_SONDA_JEFE", "1"};

constexpr std::uint8_t kForesight = 153;
constexpr std::uint8_t kEightTentacles = 155;
constexpr std::uint8_t kSweepPushStatus = 59;
// The feet height of somebody standing on the sea floor: one above the y of its top block.
constexpr float kFloor = static_cast<float>(kSeaFloorY + 1);

const Vector3 kKrakenAt{0.5f, kFloor + 1.0f, 0.5f};

// The id becomes the species id and is also what BossLines searches for, so each test and case
// needs its own. The radius of 12 covers every player placed below. The 60 s cool-down keeps a
// second attack from following the first and adding to the counts.
game::BossAttack& Tentacles(DeepSeaScene& scene, const char* id, std::uint32_t sweeps)
{
    game::CreatureSpecies& s = scene.NewSeaBoss(id, game::boss_kinds::kKraken);
    game::BossAttack& sweep = DeepSeaScene::AddAttack(s, kEightTentacles);
    sweep.windup = 0.2f;
    sweep.radius = 12.0f;
    sweep.count = sweeps;
    sweep.seconds = 0.6f;
    sweep.cooldown = 60.0f;
    return sweep;
}

// Past its opening look: the next choice may start at once.
void SkipTheOpening(creatures::Creature& boss)
{
    // The opening look must count as done, and the pause clock must already be past its length (10
    // against 1). With either one missing, the boss would wait before its first choice.
    boss.boss.seaScripts.fightOpened = 1;
    boss.boss.seaScripts.pauseClock = 10.0f;
    boss.boss.seaScripts.pauseLength = 1.0f;
}

TEST(KrakenFirstFight, WaitsTwoAndAHalfSecondsBeforeItsFirstAttack)
{
    DeepSeaScene scene;
    Tentacles(scene, "kraken_despierta", 1);
    scene.PlaceLocalPlayer({0.5f, kFloor, 6.5f});
    creatures::Creature& boss = scene.AddBoss(0, kKrakenAt);
    int steps = 0;
    // The cap of 600 steps makes a kraken that never attacks fail the attackId check instead of
    // hanging the test.
    while (boss.attackId == 0 && steps < 600) {
        scene.Step(boss);
        ++steps;
    }
    EXPECT_EQ(boss.attackId, kEightTentacles);
    // The wait is measured in whole steps, so the start may fall up to two steps either side of
    // 2.5 s.
    EXPECT_NEAR(static_cast<float>(steps) * kStep, 2.5f, 2.0f * kStep);
    EXPECT_EQ(BossLines("kraken_despierta", "despierta: abre su único ojo y te mira"), 1u);
}

TEST(KrakenEightTentacles, APlayerTwoBlocksUpIsPassedUnder)
{
    struct Case {
        const char* id;
        float above;  // feet above standing on the floor (its top block is the "bottom", one lower)
        std::size_t hits;
        std::size_t jumped;
    };
    // With above at 1.0 the feet are one block over standing height. The log measures from the
    // floor's top block, one lower still, so its line says 2.0.
    const Case cases[] = {
        {"kraken_barre_suelo", 0.0f, 1, 0},
        {"kraken_barre_salto", 1.0f, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        DeepSeaScene scene;
        Tentacles(scene, c.id, 1);
        scene.PlaceLocalPlayer({0.5f, kFloor + c.above, 6.5f});
        creatures::Creature& boss = scene.AddBoss(0, kKrakenAt);
        SkipTheOpening(boss);
        ASSERT_TRUE(scene.StepUntilIdle(boss));
        // He stands 6 blocks away, well within the radius of 12, so in the second case height
        // alone spares him.
        EXPECT_EQ(scene.HitsWithStatus(kSweepPushStatus), c.hits);
        EXPECT_EQ(BossLines(c.id, "pasan por debajo de un jugador (a 2.0 del fondo: lo saltó)"), c.jumped);
    }
}

TEST(KrakenEightTentacles, EverySweepHitsEachOfTenPlayersOnItsOwnBit)
{
    DeepSeaScene scene;
    Tentacles(scene, "kraken_diez", 2);
    scene.PlaceLocalPlayer({0.5f, kFloor, 3.5f});
    // The ten stand in one line from z 3.5 to 10.7, which is 3 to 10.2 blocks from the kraken, so
    // the sweep radius reaches them all.
    for (int i = 1; i < 10; ++i) scene.AddRemotePlayer({0.5f, kFloor, 3.5f + 0.8f * static_cast<float>(i)});
    creatures::Creature& boss = scene.AddBoss(0, kKrakenAt);
    SkipTheOpening(boss);
    ASSERT_TRUE(scene.StepUntilIdle(boss));
    // Two sweeps over ten players give 20 hits. Players sharing a bit would bring the total below
    // 20, and a sweep striking somebody twice would push it above.
    EXPECT_EQ(scene.HitsWithStatus(kSweepPushStatus), 20u);
}

TEST(KrakenForesight, MarksWhereARunningTargetWillBeStoppingBeforeAWall)
{
    struct Case {
        const char* id;
        bool wall;  // a wall 6 blocks ahead of where he is when the eye marks
        float least;
        float most;  // how far ahead of him the mark lies
    };
    // In the open the mark leads by speed times windup, 8 * 1.5 = 12 blocks. With the wall it must
    // fall short of the stone.
    const Case cases[] = {
        {"kraken_ojo_abierto", false, 11.7f, 12.01f},
        {"kraken_ojo_pared", true, 3.0f, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        DeepSeaScene scene;
        game::CreatureSpecies& s = scene.NewSeaBoss(c.id, game::boss_kinds::kKraken);
        game::BossAttack& eye = DeepSeaScene::AddAttack(s, kForesight);
        eye.windup = 1.5f;
        eye.max = 40.0f;
        eye.radius = 2.0f;
        const float runSpeed = 8.0f;
        const float startX = -20.0f;
        const float markedAtX = startX + runSpeed * 0.6f;
        if (c.wall) {
            // A worked value: -20 + 4.8 is -15.2, and one more step plus 6 blocks ends just above
            // -9.2, which floors to -10. The wall's near face is then about 5 blocks ahead of him
            // when the mark is made.
            const auto wallX = static_cast<std::int32_t>(std::floor(markedAtX + runSpeed * kStep + 6.0f));
            for (std::int32_t y = kSeaFloorY + 1; y < kSeaFloorY + 10; ++y) {
                // The wall spans z 9 to 13 and is nine blocks high, so it closes his whole path
                // along z 10.5.
                for (std::int32_t z = 9; z <= 12; ++z) scene.Put(wallX, y, z, blocks::kStone);
            }
        }
        scene.PlaceLocalPlayer({startX, kFloor, 10.5f});
        creatures::Creature& boss = scene.AddBoss(0, kKrakenAt);
        boss.boss.seaScripts.fightOpened = 1;
        boss.boss.seaScripts.pauseLength = 100.0f;  // it watches him run first
        // These 36 steps are the 0.6 s used in markedAtX; change both together or the wall will
        // stand at the wrong distance.
        for (int i = 0; i < 36; ++i) {
            // His run exists only as a new position before each step; no speed is handed to the
            // boss.
            scene.creatures.playerPos.x += runSpeed * kStep;
            scene.Step(boss);
        }
        // Raising the clock to the pause length lets the next step choose an attack. He moves once
        // more before it, so his run is unbroken when the eye marks.
        boss.boss.seaScripts.pauseClock = 100.0f;
        scene.creatures.playerPos.x += runSpeed * kStep;
        scene.Step(boss);
        ASSERT_EQ(boss.attackId, kForesight);
        const float ahead = boss.leapTarget.x - scene.creatures.playerPos.x;
        EXPECT_GE(ahead, c.least);
        EXPECT_LE(ahead, c.most);
        // He runs along x alone, so the mark must keep his z.
        EXPECT_NEAR(boss.leapTarget.z, 10.5f, 0.01f);
    }
}

}  // namespace
