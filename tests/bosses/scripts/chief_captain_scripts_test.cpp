/*
 * Checks the attacks of two bosses, boss_capataz and boss_capitan, by starting each one by hand in
 * a small scene and stepping it with a chosen target. Most tests stop at a given attackStep,
 * because attackDuration, the aim and the marker fields hold that step's values only until the
 * script moves on. The marker is attackAnimating together with leapTarget, which tells where
 * something is about to land. Some tests also look for a line in the boss probe's log, but only
 * when the probe is on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "bosses/scripts/dungeon_script_checks.h"
#include "bosses/state/boss_probes.h"
#include "creatures/ai/point_patterns.h"
#include "world/block_ids.h"

namespace {

using bosses_testing::BossScene;
using bosses_testing::kStep;
using scripts_testing::HitsOn;
using scripts_testing::LogHas;
using scripts_testing::StartAttack;
using scripts_testing::StepAttack;
using scripts_testing::StepUntilEnd;
using scripts_testing::StepUntilStep;

constexpr std::uint8_t kMuster = 44;
constexpr std::uint8_t kRush = 46;
constexpr std::uint8_t kCaveIn = 47;
constexpr std::uint8_t kDynamite = 48;
constexpr std::uint8_t kSabre = 49;
constexpr std::uint8_t kHook = 50;
constexpr std::uint8_t kCannons = 51;
constexpr std::uint8_t kMist = 53;

const Vector3 kBossFeet{0.5f, 64.0f, 0.5f};

// Puts the boss species at index 0 and the one that can be called at index 1, the index each
// summon must carry. The same scene serves all the cases of the test, which therefore has to clear
// it between them.
class MusterScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        scripts_testing::SwitchBossProbeOn();
        scene.NewBossSpecies("boss_capataz");
        scene.species.emplace_back();
        // Fills in the defaults first, so the id set on the next line stays whatever this call
        // writes.
        game::InitCreatureSpecies(scene.species.back());
        scene.species.back().id = "trasgo";
        scene.PlaceLocalPlayer({0.5f, 64.0f, 10.5f});
    }

    BossScene scene;
};

// Three limits work together: the entry's count, four for one call, and six escorts in all. A
// count of 7 gives 4, but with 4 already waiting only 6 - 4 = 2. Names are taken in turn, so with
// one of two unknown, four tries bring two escorts.
TEST_F(MusterScript, CallsAtMostFourToTheFlankSlotsAndNeverPastSixEscorts)
{
    struct Case {
        std::vector<std::string> summon;
        std::uint32_t count;
        std::size_t alreadyCalled;
        std::size_t called;
    };
    const Case cases[] = {
        {{"trasgo"}, 2, 0, 2},
        {{"trasgo", "nadie"}, 7, 0, 2},  // every second name is not a species
        {{"trasgo"}, 7, 0, 4},
        {{"trasgo"}, 7, 4, 2},
        {{}, 4, 0, 0},
        {{"nadie"}, 4, 0, 0},
    };
    for (const Case& c : cases) {
        // Creatures and summons left from the case before would count towards the six escorts, and
        // an old entry would keep index 0, the one StartAttack uses.
        scene.creatures.creatures.clear();
        scene.creatures.pendingSummons.clear();
        scene.species[0].boss.attacks.clear();
        auto& entry = BossScene::AddAttack(scene.species[0], kMuster);
        entry.summon = c.summon;
        entry.count = c.count;
        entry.seconds = 1.0f;
        auto& boss = scene.AddBoss(0, kBossFeet);
        // Turned off the axes, so slots worked out without the boss's yaw would land elsewhere and
        // fail.
        boss.view.yaw = 0.4f;
        for (std::size_t i = 0; i < c.alreadyCalled; ++i) {
            creatures::PendingSummon queued;
            // The summoner's id is all that ties a waiting summon to this boss, and it is enough
            // to count as an escort.
            queued.summoner = boss.id;
            scene.creatures.pendingSummons.push_back(queued);
        }
        StartAttack(scene, boss, 0, kMuster, 0.0f);
        StepUntilStep(scene, boss, scene.creatures.playerPos, 1);
        const auto& summons = scene.creatures.pendingSummons;
        ASSERT_EQ(summons.size(), c.alreadyCalled + c.called) << c.count;
        for (std::size_t i = c.alreadyCalled; i < summons.size(); ++i) {
            const creatures::PendingSummon& summon = summons[i];
            EXPECT_EQ(summon.speciesIndex, 1u);
            // Escorts come one level below their boss.
            EXPECT_EQ(summon.level, boss.stats.level - 1);
            EXPECT_EQ(summon.summoner, boss.id);
            EXPECT_EQ(summon.armed, 1) << "drawn as the boss's escort";
        }
        // With an unknown name in the list, the k-th summon need not belong to slot k, so places
        // are compared only for lists of one name.
        if (c.summon.size() == 1 && c.called > 0) {
            // Slot k beside the boss, not around the player.
            for (std::size_t k = 0; k < c.called; ++k) {
                const Vector3 slot = creatures::FlankSlotPoint(boss.position, boss.Yaw(), boss.scale,
                                                               static_cast<std::int32_t>(k));
                const Vector3& at = summons[c.alreadyCalled + k].position;
                EXPECT_NEAR(at.x, slot.x, 1e-4f) << k;
                // Escorts are set half a block above the slot's ground point.
                EXPECT_NEAR(at.y, slot.y + 0.5f, 1e-4f) << k;
                EXPECT_NEAR(at.z, slot.z, 1e-4f) << k;
            }
        }
        // Set in every case, even when nobody could be called, so an empty muster is used up too.
        EXPECT_EQ(boss.boss.musterMask, 1u);
        if (game::IsBossProbeOn()) {
            EXPECT_TRUE(LogHas("SONDA jefe: boss_capataz llama a su guardia (" + std::to_string(c.called) + ")"));
        }
    }
}

// The second target lies 6 across and 8 ahead, 10 blocks away. With a max of 5 the throw is halved
// to 3 and 4 and lands at (3.5, 4.5). The first is 4 blocks away and stays as it is.
TEST(DynamiteScript, ThrowsNoFartherThanItsMaxOnTheLineToTheTarget)
{
    scripts_testing::SwitchBossProbeOn();
    struct Case {
        Vector3 target;
        bool volley;
        Vector3 landing;
        // The log rounds halves to the even number: 0.5 gives 0, 4.5 gives 4, and 3.5 gives 4 as
        // well.
        const char* line;
    };
    const Case cases[] = {
        {{0.5f, 64.0f, 4.5f}, false, {0.5f, 64.0f, 4.5f}, "lanza un cartucho a (0, 64, 4)"},
        {{6.5f, 64.0f, 8.5f}, true, {3.5f, 64.0f, 4.5f}, "lanza la ráfaga a (4, 64, 4)"},
    };
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_capataz");
        BossScene::AddAttack(species, kDynamite).max = 5.0f;
        auto& boss = scene.AddBoss(0, kBossFeet);
        scene.PlaceLocalPlayer(c.target);
        StartAttack(scene, boss, 0, kDynamite, 0.4f);
        // Jumps into the step that throws the volley, so the single throw before it is not played.
        if (c.volley) boss.attackStep = 4;
        while (boss.attackId != 0 && boss.attackAnimating == 0) StepAttack(scene, boss, c.target);
        ASSERT_EQ(boss.attackAnimating, 1);
        EXPECT_NEAR(boss.leapTarget.x, c.landing.x, 1e-4f);
        EXPECT_NEAR(boss.leapTarget.y, c.landing.y, 1e-4f);
        EXPECT_NEAR(boss.leapTarget.z, c.landing.z, 1e-4f);
        if (game::IsBossProbeOn()) EXPECT_TRUE(LogHas(c.line)) << c.line;
        // Counted from the step on which the marker appeared, not from the start of the attack.
        const int steps = StepUntilEnd(scene, boss, c.target);
        EXPECT_NEAR(static_cast<float>(steps) * kStep, 0.5f + 0.6f, 2.5f * kStep);
    }
}

// A stun of 1.2 hands the boss over to attack 6 for that long, while 0.05 is too short to count
// and the rush simply ends. The cool-down of 5 is set both ways, so a stunned boss does not get
// its rush back for free.
TEST(RushScript, TheBlowStrikesAheadAndAStunEntryLeavesTheBossStunnedWithItsCoolDownRunning)
{
    struct Case {
        float stun;
        bool stunned;
    };
    for (const Case& c : {Case{1.2f, true}, Case{0.05f, false}}) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_capataz");
        auto& entry = BossScene::AddAttack(species, kRush);
        entry.stun = c.stun;
        entry.cooldown = 5.0f;
        entry.radius = 12.0f;
        entry.speed = 2.0f;
        auto& boss = scene.AddBoss(0, kBossFeet);
        const Vector3 target{0.5f, 64.0f, 6.5f};
        scene.PlaceLocalPlayer(target);
        StartAttack(scene, boss, 0, kRush, 0.3f);
        StepUntilStep(scene, boss, target, 2);
        EXPECT_GT(boss.position.z, 3.0f) << "it ran at the player";
        StepUntilStep(scene, boss, target, 3);
        ASSERT_EQ(HitsOn(scene, target).size(), 1u);
        // Stops on the step that leaves the rush, so the cool-down is still whole and the stun has
        // its full duration when they are read.
        for (int i = 0; i < 60 && boss.attackId == kRush; ++i) StepAttack(scene, boss, target);
        EXPECT_FLOAT_EQ(boss.boss.attackCooldowns[0], 5.0f) << "stun " << c.stun;
        if (c.stunned) {
            EXPECT_EQ(boss.attackId, 6);
            EXPECT_NEAR(boss.attackDuration, c.stun, 1e-5f);
        } else {
            EXPECT_EQ(boss.attackId, 0);
        }
    }
}

// The aim holds the strut and the target stands elsewhere, straight ahead, so a boss that turned
// to its target would keep a yaw near 0.
TEST(CaveInScript, FacesTheStrutAndTakesTheFallingRoofsMarkerDownAfterHalfASecond)
{
    BossScene scene;
    auto& species = scene.NewBossSpecies("boss_capataz");
    BossScene::AddAttack(species, kCaveIn);
    auto& boss = scene.AddBoss(0, kBossFeet);
    const Vector3 target{0.5f, 64.0f, 8.5f};
    boss.boss.attackAim = {6.5f, 64.5f, 0.5f};  // a strut to its right
    StartAttack(scene, boss, 0, kCaveIn, 0.8f);
    // Raised by hand, as the marker of a roof already falling, so that the script has something to
    // take down.
    boss.attackAnimating = 1;
    StepUntilStep(scene, boss, target, 1);
    // A quarter turn: yaw 0 looks along positive z, and the strut lies 6 blocks along positive x.
    EXPECT_NEAR(boss.Yaw(), 1.5707964f, 0.02f);
    EXPECT_EQ(boss.attackAnimating, 0);
    const int steps = StepUntilEnd(scene, boss, target);
    EXPECT_NEAR(static_cast<float>(steps) * kStep, 1.2f, 2.5f * kStep);
}

// The player stays 1.5 blocks ahead, so each cut lands and three hits are in by step 4, the pause.
// A recover of 0 is raised to 0.2, and 0.9 is kept.
TEST(SabreScript, ThreeCutsAndAPauseOfAtLeastAFifthOfASecond)
{
    struct Case {
        float recover;
        float pause;
    };
    for (const Case& c : {Case{0.0f, 0.2f}, Case{0.9f, 0.9f}}) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_capitan");
        BossScene::AddAttack(species, kSabre).recover = c.recover;
        auto& boss = scene.AddBoss(0, kBossFeet);
        const Vector3 target{0.5f, 64.0f, 2.0f};
        scene.PlaceLocalPlayer(target);
        StartAttack(scene, boss, 0, kSabre, 0.3f);
        StepUntilStep(scene, boss, target, 4);
        EXPECT_FLOAT_EQ(boss.attackDuration, c.pause) << "recover " << c.recover;
        EXPECT_EQ(HitsOn(scene, target).size(), 3u);
    }
}

// Reel time is the distance less the reach of 1.7, over 3 blocks a second. At 2 ahead the distance
// is 2.17, giving 0.16 s, raised to 0.2. At 3.5 it is 3.60, giving 0.63 s. At 13 it is 13.03,
// giving 3.78 s, cut to 2.5.
TEST(HookScript, ReelsForAFifthToTwoAndAHalfSecondsAndAWallStopsItWithoutABlow)
{
    // Speed 1 at species speed 3: reeled at 3 blocks a second; reach 1.7. The hook flies from
    // the left hand, 0.85 to the side of the body's line.
    struct Case {
        float ahead;
        bool wall;
        std::uint8_t stepAfter;
        float reel;  // 0: the distance over the reel speed, unclamped
    };
    const Case cases[] = {{2.0f, false, 2, 0.2f}, {3.5f, false, 2, 0.0f}, {13.0f, false, 2, 2.5f},
                          {8.0f, true, 4, 0.0f}};
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_capitan");
        auto& entry = BossScene::AddAttack(species, kHook);
        entry.max = 14.0f;
        entry.speed = 1.0f;
        auto& boss = scene.AddBoss(0, kBossFeet);
        // Shifted to the side by the hand's offset, so the hook flies straight along z and meets
        // the player or the wall.
        const Vector3 player{kBossFeet.x - 0.85f, 64.0f, kBossFeet.z + c.ahead};
        scene.PlaceLocalPlayer(player);
        if (c.wall) {
            for (std::int32_t x = -3; x <= 3; ++x) {
                // The wall at z 4 stands between the boss and a player 8 blocks ahead.
                for (std::int32_t y = 64; y <= 67; ++y) scene.Put(x, y, 4, blocks::kStone);
            }
        }
        StartAttack(scene, boss, 0, kHook, 0.3f);
        StepUntilStep(scene, boss, player, 1);
        while (boss.attackId != 0 && boss.attackStep == 1) StepAttack(scene, boss, player);
        // Step 2 is the reeling after a catch. Step 4 follows a wall and skips the reeling and the
        // blow.
        ASSERT_EQ(boss.attackStep, c.stepAfter) << "ahead " << c.ahead;
        if (c.wall) {
            EXPECT_FLOAT_EQ(boss.attackDuration, 0.4f);
            StepUntilEnd(scene, boss, player);
            EXPECT_TRUE(scene.creatures.playerHits.empty()) << "no blow after a wall";
            continue;
        }
        // Measured from the middle of the body, not from the hand, so the sideways 0.85 counts.
        const float h = std::hypot(0.85f, c.ahead);
        const float reel = c.reel > 0.0f ? c.reel : (h - 1.7f) / 3.0f;
        EXPECT_NEAR(boss.attackDuration, reel, 1e-4f) << "ahead " << c.ahead;
        ASSERT_EQ(scene.creatures.playerHits.size(), 1u);
        EXPECT_EQ(scene.creatures.playerHits[0].sideEffect, 15);
        EXPECT_FLOAT_EQ(scene.creatures.playerHits[0].damage, 0.0f);
        // The hold lasts a quarter of a second longer than the reel, so the player is not free
        // before it arrives.
        EXPECT_NEAR(scene.creatures.playerHits[0].sideEffectSeconds, reel + 0.25f, 1e-4f);
    }
}

// No player is in the scene: the marker and the log line come from the target passed to the step
// alone. The log shows (4.5, 12.5) as 4 and 12, with halves rounded to even.
TEST(CannonsScript, FireOnTheTargetWithTheEntrysCount)
{
    scripts_testing::SwitchBossProbeOn();
    BossScene scene;
    auto& species = scene.NewBossSpecies("boss_capitan");
    BossScene::AddAttack(species, kCannons).count = 5;
    auto& boss = scene.AddBoss(0, kBossFeet);
    const Vector3 target{4.5f, 64.0f, 12.5f};
    StartAttack(scene, boss, 0, kCannons, 0.4f);
    StepUntilStep(scene, boss, target, 1);
    EXPECT_EQ(boss.attackAnimating, 1);
    EXPECT_FLOAT_EQ(boss.leapTarget.x, target.x);
    EXPECT_FLOAT_EQ(boss.leapTarget.z, target.z);
    if (game::IsBossProbeOn()) EXPECT_TRUE(LogHas("SONDA jefe: boss_capitan ¡FUEGO!: 5 balas sobre (4, 64, 12)"));
}

// The distances are tried in a fixed order, and the first place with room wins: from the target at
// z 10.0 they give 12.2, 11.6 and 13.0. With all three rows blocked the aim falls back to 0.5,
// where the boss vanished.
TEST(MistScript, ComesOutBehindThePlayerAt2Point2Then1Point6Then3BlocksElseWhereItVanished)
{
    // The target 9.5 blocks ahead: behind it lie the rows z 12 (2.2), 11 (1.6) and 13 (3.0).
    // Stone hanging from head height up leaves no room to stand there, yet hides no sight line
    // at chest height.
    struct Case {
        std::vector<std::int32_t> blockedRows;
        float z;
    };
    const Case cases[] = {{{}, 12.2f}, {{12}, 11.6f}, {{12, 11}, 13.0f}, {{12, 11, 13}, 0.5f}};
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_capitan");
        BossScene::AddAttack(species, kMist).seconds = 1.0f;
        for (const std::int32_t z : c.blockedRows) {
            for (std::int32_t y = 66; y <= 68; ++y) scene.Put(0, y, z, blocks::kStone);
        }
        auto& boss = scene.AddBoss(0, kBossFeet);
        const Vector3 target{0.5f, 64.0f, 10.0f};
        scene.PlaceLocalPlayer(target);
        StartAttack(scene, boss, 0, kMist, 0.4f);
        StepUntilStep(scene, boss, target, 1);
        // The way out is chosen by the start of step 1, well before the boss is moved there.
        EXPECT_NEAR(boss.boss.attackAim.z, c.z, 1e-3f) << c.blockedRows.size() << " rows blocked";
        EXPECT_NEAR(boss.boss.attackAim.x, 0.5f, 1e-3f);
        EXPECT_FLOAT_EQ(boss.boss.attackAim.y, 64.0f);
        // Only the open case goes on to the reappearance. For the others the chosen aim is the
        // whole check.
        if (!c.blockedRows.empty()) continue;
        StepUntilStep(scene, boss, target, 2);
        EXPECT_NEAR(boss.position.z, c.z, 1e-3f) << "out of the mist half way through";
        // Half a turn: the boss comes out at z 12.2 and looks back along negative z at the player.
        EXPECT_NEAR(boss.Yaw(), 3.1415927f, 1e-3f) << "facing the player";
    }
}

}  // namespace
