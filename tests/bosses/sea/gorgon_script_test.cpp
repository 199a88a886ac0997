/*
 * Drives a swimming boss with claws, a song and serpents through single attacks and checks hits,
 * step lengths, cooldowns and log lines. Some tests let her choose an attack; others write
 * attackId, attackVariant, attackStep and attackDuration directly to enter one at a known moment.
 * Those fields must agree with each other, because the next scene step carries on from them.
 * Player positions are offsets from kBossAt, with +z straight ahead of her.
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

// The boss probe is read once per process: it is on for every test of this program.
const testing_support::EnvironmentValue kBossProbe{"VELK_SONDA_JEFE", "1"};

const Vector3 kBossAt{0.5f, 70.0f, 0.5f};
constexpr std::uint8_t kClaws = 65;
constexpr std::uint8_t kGaze = 66;
constexpr std::uint8_t kSerpents = 67;
constexpr std::uint8_t kSong = 68;

// A gorgon with claws (slot 0, cooling 4 s after use), a song (slot 1) and serpents (slot 2).
struct Gorgon {
    SeaScene scene;
    Creature* boss = nullptr;

    Gorgon()
    {
        game::CreatureSpecies& s = scene.NewSeaBoss("gorgona_de_prueba", game::boss_kinds::kGorgona);
        // The order of the AddAttack calls fixes the slot numbers that attackVariant and
        // attackCooldowns use. Each entry is filled in before the next is added, so no reference
        // is used after the list has grown.
        game::BossAttack& claws = SeaScene::AddAttack(s, kClaws);
        claws.windup = 0.8f;
        claws.cooldown = 4.0f;
        claws.damage = 1.5f;
        game::BossAttack& song = SeaScene::AddAttack(s, kSong);
        song.radius = 12.0f;
        song.seconds = 3.0f;
        song.escape = 0.1f;
        song.cooldown = 20.0f;
        song.windup = 0.5f;
        game::BossAttack& serpents = SeaScene::AddAttack(s, kSerpents);
        serpents.count = 9;
        serpents.radius = 2.5f;
        serpents.seconds = 4.0f;
        boss = &scene.AddSeaBoss(0, kBossAt, 1000.0f);
    }

    // The song at its start: step 1 (singing) just begun.
    void Singing()
    {
        // Enters the song by hand instead of waiting for her to choose it; variant 1 is the song's
        // slot. The 0.5 s of step 0 then run out and lead into step 1.
        boss->attackId = kSong;
        boss->attackVariant = 1;
        boss->attackStep = 0;
        boss->attackDuration = 0.5f;
        boss->attackElapsed = 0.0f;
        scene.StepFor(*boss, 0.5f);
        // A failed assertion here returns from this helper alone, and the calling test goes on.
        ASSERT_EQ(boss->attackStep, 1);
    }
};

TEST(GorgonScript, PlayersWhoHurtHerEnoughDuringTheSongStunHerAndLeaveTheClawsReady)
{
    Gorgon g;
    // Six blocks is inside the song's radius of 12 but outside the claws' reach of 2.7, so a claw
    // attack cannot be what cuts the song.
    g.scene.PlaceLocalPlayer(kBossAt + Vector3{6.0f, 0.0f, 0.0f});
    g.Singing();
    g.boss->stats.health -= 99.0f;  // just under 0.1 × 1000
    g.scene.Step(*g.boss);
    EXPECT_EQ(g.boss->attackId, kSong);
    // 99 + 1 = 100, exactly the escape share of 0.1 × 1000. The loss adds up across steps, and
    // reaching the limit is enough.
    g.boss->stats.health -= 1.0f;
    g.scene.Step(*g.boss);
    EXPECT_TRUE(scripts_testing::LogHas("gorgona_de_prueba: le cortan el canto (le han pegado)"));
    EXPECT_EQ(g.boss->attackId, game::boss_moves::kStunned);
    // 255 stands for no slot: the stun comes from none of her three entries.
    EXPECT_EQ(g.boss->attackVariant, 255);
    EXPECT_FLOAT_EQ(g.boss->attackDuration, 1.5f);
    EXPECT_FLOAT_EQ(g.boss->boss.attackCooldowns[1], 20.0f);
    EXPECT_FLOAT_EQ(g.boss->boss.attackCooldowns[0], 0.0f);
    // 1.45 s falls just inside the stun of 1.5 s, and the further 0.1 s passes its end.
    g.scene.StepFor(*g.boss, 1.45f);
    EXPECT_EQ(g.boss->attackId, game::boss_moves::kStunned);
    g.scene.StepFor(*g.boss, 0.1f);
    EXPECT_NE(g.boss->attackId, game::boss_moves::kStunned);
}

TEST(GorgonScript, APlayerInReachDuringTheSongIsClawedAtOnceEvenWhileTheClawsCoolDown)
{
    Gorgon g;
    g.scene.PlaceLocalPlayer(kBossAt + Vector3{0.0f, 0.0f, 2.0f});  // reach 1.7 + 1
    g.Singing();
    // A claw cooldown still running would normally hold the attack back; the song's counter
    // ignores it.
    g.boss->boss.attackCooldowns[0] = 3.0f;
    g.scene.Step(*g.boss);
    ASSERT_EQ(g.boss->attackId, kClaws);
    EXPECT_FLOAT_EQ(g.boss->attackDuration, 0.5f);
    EXPECT_FLOAT_EQ(g.boss->boss.attackCooldowns[1], 20.0f);
    // Drops whatever the song has already done to the player, so the count below covers the claws
    // alone.
    g.scene.creatures.playerHits.clear();
    g.scene.StepFor(*g.boss, 0.5f + 0.25f);
    ASSERT_EQ(g.scene.creatures.playerHits.size(), 1u);
    // The entry's damage is a factor: 1.5 times a base of 10 gives 15.
    EXPECT_FLOAT_EQ(g.scene.creatures.playerHits[0].damage, 15.0f);
}

TEST(GorgonScript, ClawsHitWhoStandsInFrontOrRightBelowHer)
{
    struct Case {
        const char* name;
        Vector3 offset;
        bool hit;
    };
    const std::vector<Case> cases = {
        {"in front", {0.0f, 0.0f, 2.5f}, true},
        {"behind", {0.0f, 0.0f, -2.5f}, false},
        {"to her side", {2.5f, 0.0f, 0.0f}, false},
        {"right below", {0.1f, -1.5f, 0.1f}, true},
        {"too far ahead", {0.0f, 0.0f, 3.2f}, false},
        {"far above", {0.0f, 3.5f, 2.0f}, false},
    };
    for (const Case& c : cases) {
        Gorgon g;
        // This player is the aim but out of reach, so any hit counted below belongs to the remote
        // player.
        g.scene.PlaceLocalPlayer(kBossAt + Vector3{20.0f, 0.0f, 0.0f});  // the target, far away
        g.scene.AddRemotePlayer(kBossAt + c.offset);
        g.boss->attackId = kClaws;
        g.boss->attackVariant = 0;
        g.boss->attackStep = 1;
        g.boss->attackDuration = 0.25f;
        // Stops within the 0.25 s of the claw step, before she can begin anything else.
        g.scene.StepFor(*g.boss, 0.2f);
        EXPECT_EQ(g.scene.creatures.playerHits.size(), c.hit ? 1u : 0u) << c.name;
    }
}

TEST(GorgonScript, TheDedicatedServersParkedBodyIsNeverClawed)
{
    Gorgon g;
    g.scene.PlaceLocalPlayer(kBossAt + Vector3{0.0f, 0.0f, 2.0f});  // the server's own body, no player
    // With this flag the local position no longer counts as a player. Otherwise the body 2 blocks
    // ahead would be a second hit beside the remote player's.
    g.scene.creatures.noLocalPlayer = 1;
    g.scene.AddRemotePlayer(kBossAt + Vector3{0.0f, 0.0f, 2.5f});
    g.boss->attackId = kClaws;
    g.boss->attackVariant = 0;
    g.boss->attackStep = 1;
    g.boss->attackDuration = 0.25f;
    g.scene.StepFor(*g.boss, 0.2f);
    ASSERT_EQ(g.scene.creatures.playerHits.size(), 1u);
    EXPECT_NEAR(g.scene.creatures.playerHits[0].point.z, kBossAt.z + 2.5f, 0.6f);
}

TEST(GorgonScript, SerpentsBiteSixTimesAtTheMarkedSpot)
{
    Gorgon g;
    const Vector3 player = kBossAt + Vector3{0.0f, 0.0f, 10.0f};
    g.scene.PlaceLocalPlayer(player);
    g.boss->attackId = kSerpents;
    g.boss->attackVariant = 2;
    g.boss->attackDuration = 0.2f;
    g.scene.StepFor(*g.boss, 0.2f);
    ASSERT_EQ(g.boss->attackStep, 1);
    EXPECT_NEAR(g.boss->attackDuration, 1.9f, 1e-5f);
    EXPECT_NE(g.boss->attackAnimating, 0);
    std::vector<float> bites;
    float t = 0.0f;
    while (g.boss->attackStep == 1) {
        const std::size_t before = g.scene.creatures.playerHits.size();
        g.scene.Step(*g.boss);
        t += bosses_testing::kStep;
        if (g.scene.creatures.playerHits.size() > before) bites.push_back(t);
        // The mark stays where the player stood when it was set. Moving 1.5 blocks away keeps him
        // inside it, so the bites at 1.05, 1.30 and 1.55 s still land.
        if (t > 1.0f) g.scene.PlaceLocalPlayer(player + Vector3{0.0f, 0.0f, 1.5f});  // still within 2.5
    }
    // The first bite comes at 0.3 s and the sixth at 0.3 + 5 × 0.25 = 1.55 s, inside the step of
    // 1.9 s. The entry's count of 9 does not set the number of bites.
    ASSERT_EQ(bites.size(), 6u);
    for (std::size_t i = 0; i < bites.size(); ++i) EXPECT_NEAR(bites[i], 0.3f + 0.25f * i, 0.02f) << i;
    EXPECT_EQ(g.scene.creatures.playerHits[0].sideEffect, 22);
    EXPECT_FLOAT_EQ(g.scene.creatures.playerHits[0].sideEffectSeconds, 4.0f);
}

TEST(GorgonScript, SheSingsFirstThenCirclesWhileHerClawsCoolDown)
{
    Gorgon g;
    // Eight blocks is beyond the claws but within the song's radius of 12, so the song can start
    // on the first step.
    g.scene.PlaceLocalPlayer(kBossAt + Vector3{0.0f, 0.0f, 8.0f});
    g.scene.Step(*g.boss);
    EXPECT_EQ(g.boss->attackId, kSong);
    EXPECT_TRUE(scripts_testing::LogHas("SONDA jefe: gorgona_de_prueba empieza canto (tramo 0, fase 0, vida 100 %)"));

    Gorgon h;
    h.scene.PlaceLocalPlayer(kBossAt + Vector3{0.0f, 0.0f, 20.0f});  // beyond the song's radius
    // Cooldowns of 10 s outlast the 8 s run, so no attack is ready and her circling can be
    // measured alone.
    h.boss->boss.attackCooldowns[0] = 10.0f;
    h.boss->boss.attackCooldowns[1] = 10.0f;
    h.boss->boss.attackCooldowns[2] = 10.0f;
    h.scene.StepFor(*h.boss, 8.0f);
    const Vector3 p = h.boss->position;
    const Vector3 target = h.scene.creatures.playerPos;
    EXPECT_NEAR(std::hypot(p.x - target.x, p.z - target.z), 6.0f, 1.0f);
    EXPECT_EQ(h.boss->attackId, 0);
}

}  // namespace
