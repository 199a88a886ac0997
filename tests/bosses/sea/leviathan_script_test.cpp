// The leviathan's sonar hears only who moves when the echo reaches him, every player alike
// however many there are; a blow on it gives away the player nearest to its body.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bosses/ground/boss_ids.h"
#include "bosses/sea/deep_sea_scene.h"
#include "support/environment_value.h"

namespace {

using deep_sea_testing::BossLines;
using deep_sea_testing::DeepSeaScene;
using deep_sea_testing::kStep;

const testing_support::EnvironmentValue kBossProbe{"VELK_SONDA_JEFE", "1"};

constexpr std::uint8_t kSonar = 104;
constexpr std::uint8_t kAbyssBite = 105;
constexpr std::uint8_t kMarkedStatus = 28;

const Vector3 kBossAt{0.5f, 60.0f, 0.5f};

// The species knows the sonar and nothing else, so the first attack a test sees is the sonar. It
// is returned so that a test can adjust it before the boss is added.
game::CreatureSpecies& Leviathan(DeepSeaScene& scene, const char* id)
{
    game::CreatureSpecies& s = scene.NewSeaBoss(id, game::boss_kinds::kLeviatan);
    game::BossAttack& sonar = DeepSeaScene::AddAttack(s, kSonar);
    sonar.windup = 0.5f;
    sonar.radius = 30.0f;
    sonar.seconds = 1.0f;
    sonar.pool = 5.0f;
    return s;
}

// Runs the opening sonar to its end, the moving player swimming along +x at his speed.
void RunSonar(DeepSeaScene& scene, creatures::Creature& boss, std::size_t moving, float speed)
{
    // The boss is idle both before and after the sonar; this flag tells the two apart, so the loop
    // doesn't return on its first step.
    bool started = false;
    // If the sonar never starts or never ends, the loop gives up after 300 steps without reporting
    // it, and the caller's checks must catch that.
    for (int i = 0; i < 300; ++i) {
        // Index 0 is the local player and n is remotePlayers[n - 1], the same numbering that
        // markPlayer uses.
        Vector3& feet = moving == 0 ? scene.creatures.playerPos : scene.creatures.remotePlayers[moving - 1];
        feet.x += speed * kStep;
        scene.Step(boss);
        if (boss.attackId != 0) started = true;
        if (started && boss.attackId == 0) return;
    }
}

TEST(LeviathanSonar, MarksOnlyAPlayerWhoSwimsWhenTheEchoReachesHim)
{
    struct Case {
        const char* id;
        float speed;  // blocks per second
        std::size_t marked;
    };
    const Case cases[] = {
        {"leviatan_quieto", 0.0f, 0},
        {"leviatan_nadador", 2.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        DeepSeaScene scene;
        Leviathan(scene, c.id);
        scene.PlaceLocalPlayer({6.5f, 60.0f, 10.5f});
        creatures::Creature& boss = scene.AddBoss(0, kBossAt);
        RunSonar(scene, boss, 0, c.speed);
        EXPECT_EQ(scene.HitsWithStatus(kMarkedStatus), c.marked);
        EXPECT_EQ(BossLines(c.id, "el eco rebota: te oye"), c.marked);
        // The subtraction is unsigned, so marked must stay 0 or 1; a 2 would wrap to a huge count.
        EXPECT_EQ(BossLines(c.id, "el eco pasa y no te oye"), 1u - c.marked);
    }
}

TEST(LeviathanSonar, HearsTheTenthPlayerAsTheFirst)
{
    DeepSeaScene scene;
    Leviathan(scene, "leviatan_diez");
    scene.PlaceLocalPlayer({4.5f, 60.0f, 12.5f});
    // The ten stand at x 4.5 to 13.5. The farthest is about 17.7 blocks from the boss, so even
    // after his swim he is well inside the sonar's 30.
    for (int i = 1; i < 10; ++i) scene.AddRemotePlayer({4.5f + static_cast<float>(i), 60.0f, 12.5f});
    creatures::Creature& boss = scene.AddBoss(0, kBossAt);
    RunSonar(scene, boss, 9, 2.0f);
    ASSERT_EQ(scene.HitsWithStatus(kMarkedStatus), 1u);
    // Player 9 is the last remote one, remotePlayers[8], since the local player takes slot 0.
    EXPECT_EQ(boss.boss.seaScripts.markPlayer, 9u);
    EXPECT_GT(boss.boss.seaScripts.markTimer, 0.0f);
    // The nine who keep still each get their own line, so together with the one mark all ten are
    // accounted for.
    EXPECT_EQ(BossLines("leviatan_diez", "el eco pasa y no te oye"), 9u);
}

TEST(LeviathanHearing, ABlowMarksThePlayerNearestItsBody)
{
    DeepSeaScene scene;
    game::CreatureSpecies& s = Leviathan(scene, "leviatan_golpeado");
    // Entry 0 is the sonar. The long cool-down keeps it from sounding again, so a mark after the
    // blow can't come from a second echo.
    s.boss.attacks[0].cooldown = 60.0f;
    scene.PlaceLocalPlayer({0.5f, 60.0f, 20.5f});
    // He is 2 blocks from the body and the local player is 20 away, so the nearest one is not the
    // one in slot 0.
    scene.AddRemotePlayer({2.5f, 60.0f, 0.5f});
    creatures::Creature& boss = scene.AddBoss(0, kBossAt);
    RunSonar(scene, boss, 0, 0.0f);  // nobody moves: the sonar hears nobody
    // With no mark before the blow, the single mark counted afterwards must come from it.
    ASSERT_EQ(scene.HitsWithStatus(kMarkedStatus), 0u);
    boss.stats.sinceHit = 0.0f;  // a player strikes it
    scene.Step(boss);
    ASSERT_EQ(scene.HitsWithStatus(kMarkedStatus), 1u);
    EXPECT_EQ(boss.boss.seaScripts.markPlayer, 1u);
    EXPECT_EQ(BossLines("leviatan_golpeado", "le pegan y el ruido te delata"), 1u);
}

TEST(LeviathanBite, TheDashOvershootsTheMarkByFourBlocksButNeverPassesItsMax)
{
    struct Case {
        const char* id;
        float markAhead;  // the marked feet, ahead of its feet
        float dash;       // the dash's horizontal length
    };
    // The default mouth sits 0.8 blocks ahead of the feet.
    const Case cases[] = {
        {"leviatan_muerde_cerca", 10.0f, 13.2f},
        {"leviatan_muerde_lejos", 19.0f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        DeepSeaScene scene;
        game::CreatureSpecies& s = scene.NewSeaBoss(c.id, game::boss_kinds::kLeviatan);
        game::BossAttack& bite = DeepSeaScene::AddAttack(s, kAbyssBite);
        bite.windup = 0.3f;
        bite.max = 20.0f;
        bite.speed = 3.0f;
        bite.radius = 1.5f;
        const Vector3 feet{kBossAt.x, kBossAt.y, kBossAt.z + c.markAhead};
        scene.PlaceLocalPlayer(feet);
        creatures::Creature& boss = scene.AddBoss(0, kBossAt);
        boss.boss.seaScripts.fightOpened = 1;
        // The mark is written in by hand because this species has no sonar to make one.
        boss.boss.seaScripts.markTimer = 5.0f;  // it has heard him
        boss.boss.seaScripts.markPoint = feet;
        // The loop stops at the bite's step 1, while the boss's position can still serve as the
        // start of the dash.
        for (int i = 0; i < 120 && !(boss.attackId == kAbyssBite && boss.attackStep == 1); ++i) scene.Step(boss);
        ASSERT_EQ(boss.attackStep, 1);
        const Vector3 dash = boss.boss.seaScripts.dashTarget - boss.position;
        // Only x and z count, so a difference in height between boss and target doesn't lengthen
        // the dash.
        EXPECT_NEAR(std::hypot(dash.x, dash.z), c.dash, 0.1f);
    }
}

}  // namespace
