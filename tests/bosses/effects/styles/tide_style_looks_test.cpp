/*
 * Puts a boss of one of three styles into a chosen attack step, or sets it walking, and reads what
 * the passes leave behind. Every case starts from a fresh StyleScene, because particles and timers
 * carry over from pass to pass. Particles are counted over the whole run, while the shake list
 * tells only of the last pass. Where a look is driven by a timer, the tests preset the boss's emit
 * timer and check whether it moved.
 */
#include <gtest/gtest.h>

#include <vector>

#include "bosses/effects/attack_look_scene.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::AttackLookScene;

constexpr game::BossAnimation kSeaKing = 10;
constexpr game::BossAnimation kSerpent = 11;
constexpr game::BossAnimation kMammoth = 12;

constexpr std::uint8_t kStunned = 6;
constexpr std::uint8_t kAwaken = 28;
constexpr std::uint8_t kMuster = 44;
constexpr std::uint8_t kThrow = 79;
constexpr std::uint8_t kTidalWave = 81;
constexpr std::uint8_t kFang = 82;
constexpr std::uint8_t kSpiral = 85;
constexpr std::uint8_t kShakeOff = 89;
constexpr std::uint8_t kStampede = 90;

// All three styles get the same muster entry and differ only in the style number. The attack rows
// below add no entry for the attacks they start.
struct StyleScene : AttackLookScene {
    explicit StyleScene(game::BossAnimation style)
    {
        kind->dungeon = style;
        AddAttack(*kind, kMuster);
        PlaceBoss();
    }
};

struct RowCase {
    const char* name;
    game::BossAnimation style;
    std::uint8_t attack;
    std::uint8_t step;
    // One pass is enough for a burst at the start of a step; the venom row gets 60 so that its
    // particles have time to appear.
    std::int32_t passes;
    BlockId shown;         // a colour only this row emits
    bool shakes;           // the last pass left a shake source
};

TEST(TideStyleLooks, EachStylesRowsShowTheirParticlesAndShakes)
{
    const std::vector<RowCase> cases = {
        {"the tidal wave's front", kSeaKing, kTidalWave, 1, 1, blocks::kCoralYellowPlaced, true},
        {"the trident striking home", kSeaKing, kThrow, 2, 1, blocks::kAbyssalPearl, false},
        {"the serpent's venom", kSerpent, kFang, 1, 60, blocks::kSpireCrystalCyanPlaced, false},
        {"the spiral dive's crash", kSerpent, kSpiral, 3, 1, blocks::kStone, true},
        {"the serpent stunned", kSerpent, kStunned, 0, 1, blocks::kStone, true},
        {"the mammoth out of its ice", kMammoth, kAwaken, 2, 1, blocks::kBlueIce, false},
        {"the crust shaken off", kMammoth, kShakeOff, 1, 1, blocks::kFossilIce, false},
        {"the stampede's crash", kMammoth, kStampede, 2, 1, blocks::kBlueIce, true},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        StyleScene scene(c.style);
        scene.Aim({0.5f, AttackLookScene::kFloor, 9.5f});
        scene.Attack(c.attack, c.step, 0.05f, 1.0f);
        const std::size_t before = scene.CountParticlesOf(c.shown);
        scene.RunAttack(c.passes);
        EXPECT_GT(scene.CountParticlesOf(c.shown), before);
        EXPECT_EQ(!scene.Lists().shakes.empty(), c.shakes);
    }
}

TEST(TideStyleLooks, TheSeaKingsGuardIsCalledWithWaterNotWithBones)
{
    StyleScene scene(kSeaKing);
    scene.Attack(kMuster, 1, 0.05f, 1.0f);
    scene.RunAttack(1);
    EXPECT_EQ(scene.CountParticlesOf(blocks::kBone), 0u);
    EXPECT_GE(scene.CountParticlesOf(blocks::kCoralPinkPlaced), 32u);  // two flanks of sixteen
}

struct WalkCase {
    const char* name;
    float speed;
    float lifeShare;
    // The crust counts as shed only when such an entry exists and its phase has come. At half
    // health the mammoth stops dropping ice with the entry and goes on dropping it without.
    bool shedsFromSecondPhase;  // a shake-off entry from the second phase; none without
    bool steps;
    bool iceFalls;
};

TEST(TideStyleLooks, TheMammothStepsOnlyWhenItWalksAndSheddsIceOnlyWhileItsCrustHolds)
{
    const std::vector<WalkCase> cases = {
        {"walking in its crust", 2.0f, 1.0f, true, true, true},
        {"walking once the crust's phase has come", 2.0f, 0.5f, true, true, false},
        {"walking with no shake-off at all", 2.0f, 0.5f, false, true, true},
        {"ambling too slowly", 0.5f, 1.0f, true, false, false},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        StyleScene scene(kMammoth);
        // Phases count from 0 here, so 1 is the second phase.
        if (c.shedsFromSecondPhase) AddAttack(*scene.kind, kShakeOff).from = 1;
        creatures::Creature& mammoth = scene.Boss();
        mammoth.velocity = {c.speed, 0.0f, 0.0f};
        mammoth.stats.health = mammoth.stats.maxHealth * c.lifeShare;
        // Nearly run out, so a walking mammoth takes its step within the single pass. Any change
        // from this exact value counts as a step, which means that ambling must not even count the
        // timer down.
        mammoth.boss.thirdEmitTimer = 0.01f;
        scene.Pass();
        EXPECT_EQ(mammoth.boss.thirdEmitTimer != 0.01f, c.steps);
        EXPECT_EQ(scene.CountParticlesOf(blocks::kBlueIce) > 0, c.iceFalls);
    }
}

TEST(TideStyleLooks, AStunnedSerpentKeepsHissingButDropsNoMotes)
{
    StyleScene scene(kSerpent);
    creatures::Creature& serpent = scene.Boss();
    // At 0.5 neither timer can run out in one pass, so the test compares the timers themselves:
    // the motes' one must stand still and the hiss's one must go on falling.
    serpent.boss.secondEmitTimer = 0.5f;
    serpent.boss.thirdEmitTimer = 0.5f;
    scene.Attack(kStunned, 0, 0.05f, 1.0f);
    scene.RunAttack(1);
    EXPECT_FLOAT_EQ(serpent.boss.secondEmitTimer, 0.5f);
    EXPECT_LT(serpent.boss.thirdEmitTimer, 0.5f);
    EXPECT_EQ(scene.CountParticlesOf(blocks::kSpireCrystalVioletPlaced), 0u);
}

}  // namespace
