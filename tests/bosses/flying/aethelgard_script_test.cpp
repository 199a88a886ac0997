// The six-winged boss: its star waves resolve every player on his own (jumped or struck, whatever
// his index), the supernova spares whoever a crystal or a wall shades, the collapse spares the
// safe circle and what lies beyond its reach, and the ether breath strikes a player once and
// never through a wall.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bosses/flying/aethelgard_steps.h"
#include "bosses/flying/sky_boss_scene.h"
#include "bosses/ground/boss_ids.h"

namespace {

using sky_testing::kGround;
using sky_testing::SkyScene;

constexpr std::uint8_t kEtherBreath = 149;
constexpr std::uint8_t kSupernova = 150;
constexpr std::uint8_t kSixWings = 151;
constexpr std::uint8_t kDimensionalCollapse = 152;
constexpr std::uint8_t kBreathStatus = 53;
constexpr std::uint8_t kSupernovaStatus = 54;
constexpr std::uint8_t kWaveStatus = 55;
constexpr std::uint8_t kCollapseStatus = 56;

const Vector3 kBossAt{0.5f, 72.0f, 0.5f};

bool Aethelgard(game::FlyingBossFrame& frame) { return game::RunAethelgardScript(frame); }

struct WingedHall {
    SkyScene scene;
    game::CreatureSpecies* species = nullptr;

    explicit WingedHall(std::uint8_t move, game::BossAttack** entry)
    {
        species = &scene.NewSkyBoss("aethelgard_prueba", game::boss_kinds::kAethelgard);
        *entry = &SkyScene::AddAttack(*species, move);
        (*entry)->windup = 0.3f;
    }

    creatures::Creature& Boss(const Vector3& at = kBossAt)
    {
        creatures::Creature& boss = scene.AddSkyBoss(0, at);
        SkyScene::ReadyToStrike(boss);
        return boss;
    }
};

struct WaveCase {
    std::vector<float> feetRise;  // players 8, 9, …: their feet over the ground as the wave passes
    std::size_t hits;
};

class StarWaves : public testing::TestWithParam<WaveCase> {};

// Players 0 to 7 stand behind the boss, out of the wave's fan.
TEST_P(StarWaves, ResolveEveryPlayerOnHisOwn)
{
    game::BossAttack* wings = nullptr;
    WingedHall hall(kSixWings, &wings);
    wings->count = 1;
    wings->seconds = 1.0f;
    wings->radius = 12.0f;
    wings->angle = 40.0f;
    creatures::Creature& boss = hall.Boss();
    const Vector3 target{0.5f, kGround, 10.5f};
    hall.scene.PlaceLocalPlayer({0.5f, kGround, -30.0f});
    hall.scene.FillRemotePlayersUpTo(8, {-20.0f, kGround, -30.0f});
    for (const float rise : GetParam().feetRise) hall.scene.AddRemotePlayer({0.5f, kGround + rise, 6.5f});

    hall.scene.StepFor(boss, target, Aethelgard, 0.3f + 1.4f);
    EXPECT_EQ(boss.attackId, kSixWings);
    EXPECT_EQ(boss.attackStep, 2);
    EXPECT_EQ(hall.scene.HitsWith(kWaveStatus), GetParam().hits);
}

INSTANTIATE_TEST_SUITE_P(Jumps, StarWaves,
                         testing::Values(WaveCase{{0.0f, 0.0f}, 2}, WaveCase{{1.0f, 0.0f}, 1},
                                         WaveCase{{0.0f, 1.0f}, 1}, WaveCase{{1.0f, 1.0f}, 0},
                                         WaveCase{{0.3f}, 1}));

struct ShadeCase {
    float gap;  // the crystal's horizontal distance from the heart-to-chest line
    float t;    // where along that line it stands (0 heart, 1 chest)
    float foot; // the crystal's foot below the line's height there
    bool shades;
};

class CrystalShadow : public testing::TestWithParam<ShadeCase> {};

TEST_P(CrystalShadow, ShadesWithinOnePointTwoFiveOfTheLineBetweenHeartAndChest)
{
    const Vector3 heart{0.0f, 80.0f, 0.0f};
    const Vector3 chest{0.0f, 65.0f, 20.0f};
    const float lineY = heart.y + GetParam().t * (chest.y - heart.y);
    const Vector3 crystal{GetParam().gap, lineY - GetParam().foot, 20.0f * GetParam().t};
    EXPECT_EQ(game::CrystalShades(heart, chest, crystal), GetParam().shades);
}

INSTANTIATE_TEST_SUITE_P(Crystals, CrystalShadow,
                         testing::Values(ShadeCase{1.25f, 0.5f, 2.0f, true}, ShadeCase{1.3f, 0.5f, 2.0f, false},
                                         ShadeCase{-1.25f, 0.5f, 2.0f, true}, ShadeCase{0.0f, 1.05f, 2.0f, false},
                                         ShadeCase{0.0f, -0.05f, 2.0f, false}, ShadeCase{0.0f, 0.5f, 4.5f, true},
                                         ShadeCase{0.0f, 0.5f, 4.6f, false}, ShadeCase{0.0f, 0.5f, -0.3f, false}));

struct FlareCase {
    Vector3 player;
    bool wall;  // a stone wall stands between the boss and the player
    std::size_t hits;
};

class SupernovaFlare : public testing::TestWithParam<FlareCase> {};

// The crystals fall 7 blocks toward the target (ahead, +z); behind the boss nothing shades.
TEST_P(SupernovaFlare, StrikesOnlyThePlayersInTheLight)
{
    game::BossAttack* nova = nullptr;
    WingedHall hall(kSupernova, &nova);
    nova->radius = 30.0f;
    if (GetParam().wall) {
        for (std::int32_t x = -6; x <= 6; ++x) {
            for (std::int32_t y = 64; y <= 90; ++y) hall.scene.Put(x, y, -5, blocks::kStone);
        }
    }
    creatures::Creature& boss = hall.Boss();
    hall.scene.PlaceLocalPlayer(GetParam().player);

    hall.scene.StepFor(boss, {0.5f, kGround, 12.5f}, Aethelgard, 0.4f);
    EXPECT_EQ(boss.attackId, kSupernova);
    EXPECT_EQ(hall.scene.HitsWith(kSupernovaStatus), GetParam().hits);
}

INSTANTIATE_TEST_SUITE_P(Spots, SupernovaFlare,
                         testing::Values(FlareCase{{0.5f, kGround, -10.5f}, false, 1},
                                         FlareCase{{0.5f, kGround, -10.5f}, true, 0},
                                         FlareCase{{0.5f, kGround + 16.0f, -10.5f}, false, 0},
                                         FlareCase{{0.5f, kGround, -31.0f}, false, 0}));

struct CollapseCase {
    float distance;  // from the circle's centre, under the boss
    bool struck;
};

class DimensionalCollapse : public testing::TestWithParam<CollapseCase> {};

// Safe circle 6, reach 20: the ground gives way between 6.5 (exclusive) and 20 (inclusive).
TEST_P(DimensionalCollapse, DropsOnlyTheGroundBetweenTheSafeCircleAndItsReach)
{
    game::BossAttack* collapse = nullptr;
    WingedHall hall(kDimensionalCollapse, &collapse);
    collapse->radius = 6.0f;
    collapse->max = 20.0f;
    collapse->seconds = 2.0f;
    creatures::Creature& boss = hall.Boss();
    const Vector3 player{kBossAt.x + GetParam().distance, kGround, kBossAt.z};
    hall.scene.PlaceLocalPlayer(player);

    hall.scene.StepFor(boss, player, Aethelgard, 0.3f + 2.0f);
    EXPECT_EQ(boss.attackId, kDimensionalCollapse);
    EXPECT_EQ(hall.scene.HitsWith(kCollapseStatus) > 0, GetParam().struck);
}

INSTANTIATE_TEST_SUITE_P(Distances, DimensionalCollapse,
                         testing::Values(CollapseCase{6.5f, false}, CollapseCase{6.6f, true},
                                         CollapseCase{20.0f, true}, CollapseCase{20.1f, false}));

class EtherBreath : public testing::TestWithParam<bool> {};

// Two players on the sweep's line, the second behind a pillar as seen from the mouth: each
// player in sight is struck once in the whole sweep.
TEST_P(EtherBreath, StrikesEachPlayerInSightOnce)
{
    game::BossAttack* breath = nullptr;
    WingedHall hall(kEtherBreath, &breath);
    breath->radius = 6.0f;
    breath->max = 30.0f;
    breath->seconds = 1.0f;
    const bool pillar = GetParam();
    if (pillar) {
        for (std::int32_t x = 1; x <= 3; ++x) {
            for (std::int32_t z = 4; z <= 6; ++z) {
                for (std::int32_t y = 64; y <= 76; ++y) hall.scene.Put(x, y, z, blocks::kStone);
            }
        }
    }
    creatures::Creature& boss = hall.Boss();
    const Vector3 target{0.5f, kGround, 10.5f};
    hall.scene.PlaceLocalPlayer(target);
    hall.scene.AddRemotePlayer({4.5f, kGround, 10.5f});

    hall.scene.StepFor(boss, target, Aethelgard, 0.3f + 1.2f);
    EXPECT_EQ(boss.attackId, kEtherBreath);
    EXPECT_EQ(hall.scene.HitsWith(kBreathStatus), pillar ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Pillar, EtherBreath, testing::Bool());

class PathBreaking : public testing::TestWithParam<bool> {};

// A stone wall across its way to its circle: circling, it breaks the slab of the wall ahead of
// it, from 2 to 10 blocks over its feet; while an attack runs it breaks nothing.
TEST_P(PathBreaking, BreaksTheWallAheadOnlyWhileItFlies)
{
    game::BossAttack* collapse = nullptr;
    WingedHall hall(kDimensionalCollapse, &collapse);
    hall.species->boss.breakRoom = true;
    const bool attacking = GetParam();
    if (!attacking) hall.species->boss.attacks.clear();
    for (std::int32_t x = -12; x <= 12; ++x) {
        for (std::int32_t y = 64; y <= 84; ++y) {
            for (std::int32_t z = 6; z <= 9; ++z) hall.scene.Put(x, y, z, blocks::kStone);
        }
    }
    creatures::Creature& boss = hall.Boss({0.5f, 67.0f, 0.5f});
    const Vector3 target{0.5f, kGround, 30.5f};
    hall.scene.PlaceLocalPlayer(target);

    hall.scene.StepFor(boss, target, Aethelgard, 0.25f);
    const std::vector<Vector3i>& broken = hall.scene.creatures.changeRequests.brokenBlocks;
    EXPECT_EQ(boss.attackId, attacking ? kDimensionalCollapse : 0);
    EXPECT_EQ(broken.empty(), attacking);
    for (const Vector3i& cell : broken) {
        EXPECT_GE(cell.y, 69);
        EXPECT_LE(cell.y, 77);
        EXPECT_GE(cell.z, 6);
    }
}

INSTANTIATE_TEST_SUITE_P(Attacking, PathBreaking, testing::Bool());

}  // namespace
