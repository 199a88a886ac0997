/*
 * Runs boss moves 91 to 94 in a small simulated scene and checks what each leaves behind: the
 * marked point, player hits, cooldowns and log lines. Each test builds a Smith with one attack
 * entry, tunes that entry, spawns the boss, places the player, then starts the attack and steps
 * it. The point handed to each step is the aim, while the player placed in the scene is the one
 * who can be hit, and some tests set the two apart. boss.leapTarget carries the mark from the
 * script to the checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bosses/geometry/geometry_parts.h"
#include "bosses/ground/kind_boss_scene.h"
#include "bosses/scripts/script_steps.h"
#include "support/environment_value.h"

namespace {

using bosses_testing::BossScene;
using bosses_testing::kStep;
using bosses_testing::LogLinesWith;
using scripts_testing::StartAttack;
using scripts_testing::StepAttack;
using scripts_testing::StepUntilEnd;
using scripts_testing::StepUntilStep;

// Several tests count log lines of the boss probe, so the variable has to be set before any boss
// runs. A constant at namespace scope is built before the first test starts.
const testing_support::EnvironmentValue kBossProbe{"VELK_SONDA_JEFE", "1"};

constexpr std::uint8_t kHammer = 91;
constexpr std::uint8_t kAnvil = 92;
constexpr std::uint8_t kVent = 93;
constexpr std::uint8_t kColumns = 94;

const Vector3 kBossFeet{0.5f, 64.0f, 0.5f};

// Leaves out y, so a mark's distance round its target and its height are checked separately.
float HorizontalLength(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

// One species with a single attack entry. Tests tune the entry before calling Spawn, and slot 0 in
// the StartAttack calls refers to it.
struct Smith {
    BossScene scene;
    game::CreatureSpecies* species = nullptr;
    game::BossAttack* entry = nullptr;

    Smith(const std::string& id, std::uint8_t move)
    {
        species = &scene.NewBossSpecies(id);
        species->voxelSize = 0.1f;
        // The hammer hand: the hammer falls 4 blocks ahead and 1 to the side.
        bosses_testing::AddBonePart(*species, game::BoneId::kHandR, {1.0f / 0.055f, 0.0f, 0.0f});
        species->parts.back().at.y = 40.0f;
        entry = &BossScene::AddAttack(*species, move);
        entry->windup = 0.3f;
    }
    creatures::Creature& Spawn()
    {
        creatures::Creature& boss = scene.AddBoss(0, kBossFeet);
        // The boss is placed on the floor instead of landing there, so ground contact is set by
        // hand.
        boss.body.onGround = 1;
        return boss;
    }
};

struct AimCase {
    const char* what;
    Vector3 target;
    float ahead;  // where the mark lands, ahead of the boss (+z)
    float side;   // and beside it (+x)
};

TEST(HammerScript, MarksTheBlowWithinTheHammersReach)
{
    // The aim is limited both ways. Ahead, 29.5 blocks become 4, 0.2 becomes 2.5, and 3.0 stays as
    // it is. Sideways, 0.3 towards the hammer is kept, but 1.0 towards the other side becomes 0.
    const AimCase cases[] = {
        {"a target far ahead: at the hammer's own reach", {0.5f, 64.0f, 30.0f}, 4.0f, 0.0f},
        {"a target at the feet: no nearer than 2.5", {0.5f, 64.0f, 0.7f}, 2.5f, 0.0f},
        {"a target off to the hammer's side", {0.8f, 64.0f, 3.5f}, 3.0f, 0.3f},
        {"a target off to the other side: straight ahead", {-0.5f, 64.0f, 3.5f}, 3.0f, 0.0f},
    };
    for (const AimCase& c : cases) {
        Smith s("forja_mira", kHammer);
        auto& boss = s.Spawn();
        s.scene.PlaceLocalPlayer(c.target);
        // The target held ahead on the centre line keeps the boss facing +z.
        StartAttack(s.scene, boss, 0, kHammer, 0.4f);
        // One step is enough to set the mark, so leapTarget is read long before the 0.4 s have run
        // out.
        StepAttack(s.scene, boss, c.target);
        ASSERT_EQ(boss.attackAnimating, 1) << c.what;
        EXPECT_NEAR(boss.leapTarget.z - 0.5f, c.ahead, 0.05f) << c.what;
        EXPECT_NEAR(boss.leapTarget.x - 0.5f, c.side, 0.05f) << c.what;
        EXPECT_FLOAT_EQ(boss.leapTarget.y, 64.0f) << c.what;
    }
}

TEST(HammerScript, AWallShortensTheBlowAndTheWaveHitsFromTheMark)
{
    Smith s("forja_muro", kHammer);
    s.entry->radius = 2.0f;
    auto& boss = s.Spawn();
    // The wall fills the row from z 4 to 5. Without it the blow would land 4 blocks ahead, at z
    // 4.5, inside that row.
    for (std::int32_t x = -3; x <= 3; ++x) {
        for (std::int32_t y = 64; y <= 66; ++y) s.scene.Put(x, y, 4, blocks::kStone);
    }
    s.scene.PlaceLocalPlayer({0.5f, 64.0f, 3.0f});
    StartAttack(s.scene, boss, 0, kHammer, 0.4f);
    // Aiming at z 30 asks for the full reach, while the player to be hit stands at z 3, on the
    // boss's side of the wall and within the radius of 2 round a mark near it.
    StepUntilEnd(s.scene, boss, {0.5f, 64.0f, 30.0f});
    EXPECT_LT(boss.leapTarget.z, 4.0f) << "the mark stops short of the wall";
    ASSERT_EQ(s.scene.creatures.playerHits.size(), 1u);
    EXPECT_EQ(s.scene.creatures.playerHits[0].sideEffect, 0);
}

TEST(AnvilScript, EndsAtOnceWithoutItsAnvil)
{
    Smith s("forja_sin_yunque", kAnvil);
    s.entry->cooldown = 5.0f;
    auto& boss = s.Spawn();
    s.scene.PlaceLocalPlayer({0.5f, 64.0f, 8.0f});
    // State 2 leaves him no anvil to strike, so the first step ends the attack although it was
    // given 4 s.
    boss.boss.anvilState = 2;
    StartAttack(s.scene, boss, 0, kAnvil, 4.0f);
    EXPECT_FALSE(StepAttack(s.scene, boss, s.scene.creatures.playerPos));
    EXPECT_EQ(boss.attackId, 0);
}

TEST(AnvilScript, ABossThatCannotReachItsAnvilGivesUpWithItsCoolDown)
{
    Smith s("forja_lejos", kAnvil);
    s.entry->cooldown = 5.0f;
    auto& boss = s.Spawn();
    // Four blocks high and seven wide, the wall cuts the straight walk from z 0.5 to the anvil at
    // z 10.5.
    for (std::int32_t x = -3; x <= 3; ++x) {
        for (std::int32_t y = 64; y <= 67; ++y) s.scene.Put(x, y, 3, blocks::kStone);
    }
    boss.boss.anvilState = 1;
    boss.boss.anvilPoint = {0.5f, 64.0f, 10.5f};
    s.scene.PlaceLocalPlayer({0.5f, 64.0f, 12.0f});
    StartAttack(s.scene, boss, 0, kAnvil, 6.0f);
    const int steps = StepUntilEnd(s.scene, boss, s.scene.creatures.playerPos);
    EXPECT_LT(static_cast<float>(steps) * kStep, 2.0f) << "it gives up long before the walk's time";
    EXPECT_EQ(LogLinesWith("forja_lejos no llega a su yunque"), 1u);
    // Read on the very step that ended the attack, so the cooldown is still the entry's full 5 s.
    EXPECT_FLOAT_EQ(boss.boss.attackCooldowns[0], 5.0f);
}

struct BlowsCase {
    const char* id;
    float seconds;
    std::uint8_t blows;
};

TEST(AnvilScript, RingsEveryOneAndAHalfSecondsFromHalfASecondIn)
{
    // Blows fall at 0.5, 2.0, 3.5 and 5.0 s, and the next would come at 6.5. So 6 s give four and
    // 1 s gives one; 0.2 s end before the first beat but still give the minimum of one.
    const BlowsCase cases[] = {{"forja_uno", 1.0f, 1}, {"forja_cuatro", 6.0f, 4}, {"forja_corto", 0.2f, 1}};
    for (const BlowsCase& c : cases) {
        Smith s(c.id, kAnvil);
        s.entry->seconds = c.seconds;
        s.entry->windup = 0.2f;
        auto& boss = s.Spawn();
        // Standing by the anvil, already facing the way he stands to strike it.
        const float need = 1.0f * 0.1f * 0.8f / 0.055f * 1.4142135f;
        boss.boss.anvilState = 1;
        // The distance comes to about 2.06 blocks, which at 45 degrees is about 1.45 on x and on
        // z.
        boss.boss.anvilPoint = {0.5f + need * std::sin(0.785398f), 64.0f, 0.5f + need * std::cos(0.785398f)};
        const Vector3 target{0.5f, 64.0f, 9.0f};
        s.scene.PlaceLocalPlayer(target);
        StartAttack(s.scene, boss, 0, kAnvil, 2.0f);
        StepUntilStep(s.scene, boss, target, 1);
        ASSERT_EQ(boss.attackStep, 1) << c.id << ": he is at his anvil at once";
        // By step 3 the ringing is over, so attackCount holds the final number of blows.
        StepUntilStep(s.scene, boss, target, 3);
        EXPECT_EQ(boss.boss.attackCount, c.blows) << c.id;
        EXPECT_EQ(LogLinesWith(std::string(c.id) + ": ¡TAN! llueven chispas"), c.blows) << c.id;
        // The sparks fall on the ground round the target.
        EXPECT_LT(HorizontalLength(boss.leapTarget - target), 0.71f) << c.id;
        EXPECT_FLOAT_EQ(boss.leapTarget.y, 64.0f) << c.id;
    }
}

struct VentCase {
    Vector3 player;
    std::size_t hits;
};

TEST(VentScript, ScaldsOnlyBehindAndEachPlayerOnce)
{
    // Radius 3 past a half width of 0.6; an arc of 90 degrees behind.
    const VentCase cases[] = {
        {{0.5f, 64.0f, -2.0f}, 1},  // behind
        {{0.5f, 64.0f, 1.2f}, 0},   // close in front
        {{0.5f, 64.0f, 3.0f}, 0},   // in front
        {{3.5f, 64.0f, 0.5f}, 0},   // beside
        {{0.5f, 64.0f, -4.0f}, 0},  // behind, out of reach
    };
    // The reach is 3 + 0.6 = 3.6, so 2.5 behind is hit and 4.5 behind is not. The player beside is
    // near enough at 3.0, but stands outside the 45 degrees the arc spans to each side of his
    // back.
    for (const VentCase& c : cases) {
        Smith s("forja_vapor", kVent);
        s.entry->radius = 3.0f;
        s.entry->angle = 90.0f;
        s.entry->seconds = 2.0f;
        s.entry->burn = 4.0f;
        auto& boss = s.Spawn();
        s.scene.PlaceLocalPlayer(c.player);
        StartAttack(s.scene, boss, 0, kVent, 0.3f);
        // The steam lasts 2 s, so a player behind stands in it for many steps and may still be hit
        // just once. The player is also the aim, so this case needs the boss to keep his facing
        // and not turn round.
        StepUntilEnd(s.scene, boss, c.player);
        ASSERT_EQ(s.scene.creatures.playerHits.size(), c.hits) << c.player.x << ", " << c.player.z;
        for (const auto& hit : s.scene.creatures.playerHits) {
            EXPECT_EQ(hit.sideEffect, 19);
            EXPECT_FLOAT_EQ(hit.sideEffectSeconds, 4.0f);
        }
    }
}

TEST(VentScript, AMissSaysWhetherTheTargetStoodBehindOrOutOfReach)
{
    Smith s("forja_falla", kVent);
    s.entry->radius = 3.0f;
    s.entry->angle = 90.0f;
    auto& boss = s.Spawn();
    s.scene.PlaceLocalPlayer({0.5f, 64.0f, 6.0f});
    StartAttack(s.scene, boss, 0, kVent, 0.3f);
    // The message describes the aim, not the placed player: from z 0.5 to z -8 is 8.5 blocks
    // behind him, although the player stands 5.5 in front.
    StepUntilEnd(s.scene, boss, {0.5f, 64.0f, -8.0f});
    EXPECT_EQ(LogLinesWith("forja_falla: el vapor no te pilla (a 8.5 bloques, llega a 3.6; detrás de él)"), 1u);
}

struct ColumnsCase {
    std::uint32_t count;
    float rise;  // length of the step after the stamp
};

TEST(ColumnsScript, TheColumnsRiseForTheirCountWithinOneToEight)
{
    // The count is held between 1 and 8, each column adds 0.45 s, and the delay of 1.2 and a
    // further 0.2 follow. So 4 gives 3.2 s, 12 counts as 8 and gives 5.0, and 0 counts as 1 and
    // gives 1.85.
    const ColumnsCase cases[] = {{4, 4 * 0.45f + 1.2f + 0.2f}, {12, 8 * 0.45f + 1.2f + 0.2f}, {0, 0.45f + 1.2f + 0.2f}};
    for (const ColumnsCase& c : cases) {
        Smith s("forja_basalto", kColumns);
        s.entry->count = c.count;
        s.entry->delay = 1.2f;
        auto& boss = s.Spawn();
        const Vector3 target{0.5f, 64.0f, 7.0f};
        s.scene.PlaceLocalPlayer(target);
        StartAttack(s.scene, boss, 0, kColumns, 0.3f);
        // Stops on entering step 2, because attackDuration holds the length of the current step.
        StepUntilStep(s.scene, boss, target, 2);
        EXPECT_FLOAT_EQ(boss.attackDuration, c.rise) << c.count;
        EXPECT_EQ(boss.attackAnimating, 1);
        EXPECT_FLOAT_EQ(boss.leapTarget.z, 7.0f);
    }
}

}  // namespace
