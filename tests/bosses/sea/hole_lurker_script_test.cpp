/*
 * Follows a boss that lives in holes along a wall: it scans for them, rests in one, changes to
 * another, seizes a player, and finally breaks loose. The first step performs the scan and stores
 * the holes in the boss's sea state, which later steps and the tests read. With no holes, or after
 * the breakout, the state's free flag is set and the boss swims in the open. Step returns true
 * when the script has moved the boss and false when the ordinary swimming AI must do it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bosses/ground/boss_ids.h"
#include "bosses/scripts/probe_lines.h"
#include "bosses/sea/sea_scene.h"
#include "support/environment_value.h"

namespace {

using creatures::Creature;
using sea_testing::SeaScene;
using scripts_testing::LogHas;

// The boss probe is read once per process: it is on for every test of this program.
const testing_support::EnvironmentValue kBossProbe{"VELK_SONDA_JEFE", "1"};

const Vector3 kHome{0.5f, 70.0f, 0.5f};
constexpr std::int32_t kWallZ = 8;
constexpr std::uint8_t kLurk = game::boss_moves::kLurk;
constexpr std::uint8_t kJaw = game::boss_moves::kJaw;
constexpr std::uint8_t kBreakout = game::boss_moves::kBreakout;
constexpr std::uint8_t kTailLash = game::boss_moves::kTailLash;

// Horizontal distance; a difference in height does not count.
float Apart(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A lurker at its home in the sea, with a stone wall across the water at z 8 when `wall`.
struct Lurker {
    SeaScene scene;
    game::CreatureSpecies* species = nullptr;
    Creature* boss = nullptr;

    explicit Lurker(bool wall)
    {
        if (wall) {
            // The wall spans the sea's full width and height, so there is no way round it and
            // holes can be found along its whole length.
            for (std::int32_t x = -sea_testing::kSeaHalf; x <= sea_testing::kSeaHalf; ++x) {
                for (std::int32_t y = sea_testing::kSeaLow; y <= sea_testing::kSeaHigh; ++y) {
                    scene.Put(x, y, kWallZ, blocks::kStone);
                }
            }
        }
        species = &scene.NewSeaBoss("acechador_de_prueba", game::boss_kinds::kEscila);
    }
    game::BossAttack& Add(std::uint8_t move, std::int32_t from = 0) { return SeaScene::AddAttack(*species, move, from); }
    // Called after the attacks have been added. boss is null until then, so Sea() may be used only
    // afterwards. A chaseTimer of 0 puts the boss out of the fight.
    Creature& Spawn(bool fighting = true)
    {
        boss = &scene.AddSeaBoss(0, kHome, 1000.0f);
        if (!fighting) boss->chaseTimer = 0.0f;
        return *boss;
    }
    creatures::SeaBossState& Sea() { return boss->boss.sea; }
};

TEST(HoleLurkerScript, InOpenWaterItFindsNoHoleAndSwimsFree)
{
    Lurker g(false);
    g.Add(kLurk);
    g.Spawn(false);
    g.scene.PlaceLocalPlayer(kHome + Vector3{10.0f, 0.0f, 0.0f});
    // The scan runs even out of the fight. It finds nothing, the boss is set free, and false
    // leaves the movement to the ordinary AI.
    EXPECT_FALSE(g.scene.Step(*g.boss));
    EXPECT_TRUE(LogHas("SONDA jefe: acechador_de_prueba busca agujeros en la pared: 0 (ninguno: nada suelta)"));
    EXPECT_EQ(g.Sea().free, 1);
    // Once the fight is on, the script takes over a free boss too, and the result turns true.
    g.boss->chaseTimer = 30.0f;
    EXPECT_TRUE(g.scene.Step(*g.boss));
}

TEST(HoleLurkerScript, HolesLieInTheWaterBeforeTheWallMoreThanFiveBlocksApart)
{
    Lurker g(true);
    g.Add(kLurk);
    g.Spawn(false);
    g.scene.PlaceLocalPlayer(kHome + Vector3{0.0f, 0.0f, -10.0f});
    // True although there is no fight: a boss with holes stays under the script's control.
    EXPECT_TRUE(g.scene.Step(*g.boss));
    const creatures::SeaBossState& sea = g.Sea();
    EXPECT_TRUE(LogHas("SONDA jefe: acechador_de_prueba busca agujeros en la pared: 4"));
    ASSERT_EQ(sea.holeCount, 4);
    EXPECT_EQ(sea.free, 0);
    for (std::uint32_t i = 0; i < sea.holeCount; ++i) {
        EXPECT_GT(sea.holes[i].z, kWallZ - 1.0f) << i;  // in the last cell of water before the wall
        EXPECT_LT(sea.holes[i].z, static_cast<float>(kWallZ)) << i;
        // An angle's direction is (sin, cos) on x and z, so a negative cosine points to -z, away
        // from the wall.
        EXPECT_LT(std::cos(sea.holeAngles[i]), 0.0f) << i;  // looking back into the water
        for (std::uint32_t j = 0; j < i; ++j) EXPECT_GT(Apart(sea.holes[i], sea.holes[j]), 5.0f) << i << j;
    }
    // The second direction's candidate lies about 3.5 blocks from the first hole: it is dropped.
    EXPECT_GT(sea.holes[1].x, 10.0f);
    // The head rests out of its hole, facing away from the wall.
    g.scene.StepFor(*g.boss, 3.0f);
    EXPECT_LT(g.boss->position.z, sea.holes[0].z);
    EXPECT_NEAR(g.boss->Yaw(), sea.holeAngles[0], 0.05f);
}

TEST(HoleLurkerScript, ItSwitchesToTheHoleNearestItsTarget)
{
    Lurker g(true);
    game::BossAttack& lurk = g.Add(kLurk);
    lurk.min = 0.0f;
    lurk.max = 3.0f;
    g.Spawn(false);
    // The holes must be known before the player can be placed in front of one.
    g.scene.Step(*g.boss);  // scans, out of the fight
    const creatures::SeaBossState& sea = g.Sea();
    ASSERT_GE(sea.holeCount, 2);
    // Three blocks out from hole 1, while the boss still sits in hole 0, so hole 1 is the nearer
    // of the two.
    g.scene.PlaceLocalPlayer(sea.holes[1] + Vector3{0.0f, -0.9f, -3.0f});
    g.boss->chaseTimer = 30.0f;
    g.scene.Step(*g.boss);
    EXPECT_TRUE(LogHas("SONDA jefe: acechador_de_prueba se cambia al agujero 1"));
    ASSERT_EQ(g.boss->attackId, kLurk);
    EXPECT_EQ(g.boss->attackStep, 4);
    // The move between holes borrows the lurk's id but no slot, which is why the cooldown of slot
    // 0 is still 0 once it has ended.
    EXPECT_EQ(g.boss->attackVariant, 255);
    g.scene.StepFor(*g.boss, 1.5f);
    // sea is a reference into the boss, so it shows the state after the steps.
    EXPECT_EQ(sea.currentHole, 1);
    EXPECT_EQ(g.boss->attackId, 0);
    EXPECT_FLOAT_EQ(g.boss->boss.attackCooldowns[0], 0.0f);
    EXPECT_LT(Apart(g.boss->position, sea.holes[1]), 3.0f);
}

TEST(HoleLurkerScript, TheBreakoutStartsWithItsPhaseWhateverItsCoolDown)
{
    Lurker g(true);
    game::BossAttack& breakout = g.Add(kBreakout, 1);
    breakout.windup = 0.4f;
    breakout.cooldown = 30.0f;
    g.Spawn();
    // Nearly all of this is still left when the phase changes, so a start at that point shows that
    // the cooldown was passed over.
    g.boss->boss.attackCooldowns[0] = 25.0f;
    g.scene.PlaceLocalPlayer(kHome + Vector3{0.0f, 0.0f, -4.0f});
    g.scene.StepFor(*g.boss, 0.5f);
    // The entry was added for phase index 1, and at full health the boss is still in phase 0.
    EXPECT_NE(g.boss->attackId, kBreakout);
    g.boss->stats.health = 500.0f;  // below 0.6: the second phase
    g.scene.Step(*g.boss);
    ASSERT_EQ(g.boss->attackId, kBreakout);
    // The windup of 0.4 s, then 0.6 s of bursting out, and a small margin so that rounding cannot
    // leave it one step short.
    g.scene.StepFor(*g.boss, 0.4f + 0.6f + 0.05f);
    EXPECT_TRUE(LogHas("SONDA jefe: acechador_de_prueba revienta el casco y nada suelta"));
    EXPECT_EQ(g.Sea().free, 1);
    g.scene.StepFor(*g.boss, 0.6f);
    EXPECT_EQ(g.boss->attackId, 0);
    // Free for good: out of the fight the ordinary swimming AI moves it.
    g.boss->chaseTimer = 0.0f;
    // The holes found earlier are still stored, but free now outweighs them; before the breakout
    // the same step would return true.
    EXPECT_FALSE(g.scene.Step(*g.boss));
}

TEST(HoleLurkerScript, TheJawLetsGoWhenTheOthersHurtItEnough)
{
    Lurker g(true);
    // Every field of the jaw is set before the lurk is added, so this reference is not used once
    // the list has grown.
    game::BossAttack& jaw = g.Add(kJaw);
    jaw.windup = 0.3f;
    jaw.seconds = 3.0f;
    jaw.escape = 0.05f;
    g.Add(kLurk).max = 3.0f;
    g.Spawn();
    g.scene.Step(*g.boss);
    const creatures::SeaBossState& sea = g.Sea();
    const Vector3 direction{std::sin(sea.holeAngles[0]), 0.0f, std::cos(sea.holeAngles[0])};
    // The mouth lies 0.6 behind the hole point, towards the wall. A player 2.3 in front of it is
    // within the lurk's limit of 3.
    const Vector3 mouth = sea.holes[0] - direction * 0.6f;
    g.scene.PlaceLocalPlayer(mouth + direction * 2.3f + Vector3{0.0f, -0.9f, 0.0f});
    g.scene.Step(*g.boss);
    ASSERT_EQ(g.boss->attackId, kJaw);
    g.scene.StepFor(*g.boss, 0.3f + 0.2f);
    ASSERT_EQ(g.boss->attackStep, 2);
    // Bit 0 is the one player in this scene, recorded as caught.
    EXPECT_EQ(g.boss->boss.hitMask, 1u);
    ASSERT_FALSE(g.scene.creatures.playerHits.empty());
    EXPECT_EQ(g.scene.creatures.playerHits[0].sideEffect, 17);
    // The status lasts 0.3 s longer than the entry's hold of 3 s.
    EXPECT_FLOAT_EQ(g.scene.creatures.playerHits[0].sideEffectSeconds, 3.3f);
    g.scene.StepFor(*g.boss, 0.6f);
    EXPECT_EQ(g.boss->attackStep, 2);
    // 50 is exactly the escape share of 0.05 × 1000. The hold has run for well under its 3 s, so
    // the release must come from the damage.
    g.boss->stats.health -= 50.0f;
    g.scene.Step(*g.boss);
    EXPECT_TRUE(LogHas("SONDA jefe: acechador_de_prueba suelta a quien sujetaba (le han pegado)"));
    EXPECT_EQ(g.boss->attackStep, 3);
}

TEST(HoleLurkerScript, TheTailLashHitsOnlyPlayersInTheRearCone)
{
    struct Case {
        const char* name;
        Vector3 offset;  // from the boss, which faces +z
        bool hit;
    };
    const std::vector<Case> cases = {
        {"right behind", {0.0f, 0.0f, -3.0f}, true},
        {"behind, a little aside", {1.0f, 0.0f, -3.0f}, true},
        {"in front", {0.0f, 0.0f, 3.0f}, false},
        {"to the side", {3.0f, 0.0f, 0.0f}, false},
        {"too close", {0.0f, 0.0f, -0.3f}, false},
        {"beyond the radius", {0.0f, 0.0f, -6.5f}, false},
        {"far below", {0.0f, -4.0f, -3.0f}, false},
    };
    // The 90 degree cone reaches 45 degrees to each side of straight back. One block aside at 3
    // behind is about 18 degrees off, well inside, while the player at the side is 90 off. At 6.5
    // behind, the angle fits but the radius of 6 does not.
    for (const Case& c : cases) {
        Lurker g(false);
        game::BossAttack& tail = g.Add(kTailLash);
        tail.radius = 6.0f;
        tail.angle = 90.0f;
        g.Spawn();
        // Fifteen blocks ahead, this player is the aim and cannot be hit, so the count belongs to
        // the remote player.
        g.scene.PlaceLocalPlayer(kHome + Vector3{0.0f, 0.0f, 15.0f});
        g.scene.AddRemotePlayer(kHome + c.offset);
        // Marking the scan as done and the boss as free keeps it from looking for holes, so it
        // stays at kHome facing +z.
        g.Sea().holesScanned = 1;
        g.Sea().free = 1;
        g.boss->attackId = kTailLash;
        g.boss->attackVariant = 0;
        g.boss->attackStep = 1;
        g.boss->attackDuration = 0.3f;
        g.scene.StepFor(*g.boss, 0.2f);
        ASSERT_EQ(g.scene.creatures.playerHits.size(), c.hit ? 1u : 0u) << c.name;
        // The check on c.hit also guards the index, since the other cases leave the list empty.
        if (c.hit) EXPECT_EQ(g.scene.creatures.playerHits[0].sideEffect, 11) << c.name;
    }
}

}  // namespace
