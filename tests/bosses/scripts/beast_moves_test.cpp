/*
 * Steps the attacks of two beast species, boss_ogro and boss_huargo, through their phases and
 * checks movement, timing, hits and follow-ups. Tests fill in entries of a BossScene species,
 * start one with StartAttack and step it to a given attackStep or to its end. One attack may lead
 * into another: a crashed charge into the stunned state, a pounce or dodge into a stalk, so loops
 * often watch attackId as well. Results are read from the boss, from playerHits and from the
 * queues for summons and block breaks. The howl tests share a fixture whose species order fixes
 * the indices they expect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "bosses/scripts/script_steps.h"
#include "bosses/state/boss_probes.h"
#include "core/log.h"
#include "world/edit_lists.h"

namespace {

using bosses_testing::BossScene;
using bosses_testing::kStep;
using scripts_testing::StartAttack;
using scripts_testing::StepAttack;
using scripts_testing::StepUntilEnd;
using scripts_testing::StepUntilStep;

constexpr std::uint8_t kCharge = 3;
// Not added to a species as an entry in these tests: the charge puts the boss into this state
// itself when it crashes with enough stun.
constexpr std::uint8_t kStunned = 6;
constexpr std::uint8_t kPounce = 7;
constexpr std::uint8_t kHowl = 9;
constexpr std::uint8_t kStalk = 11;
constexpr std::uint8_t kFrostHowl = 12;

const Vector3 kBossFeet{0.5f, 64.0f, 0.5f};

// Looks for the text anywhere within a line, so whatever the log writes around it does not matter.
bool LogHas(const std::string& text)
{
    for (const std::string& line : GetRecentLogLines()) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

// A stone wall across the boss's way, from the block row z on, 4 high.
void BuildWall(BossScene& scene, std::int32_t z)
{
    // Nine blocks wide around the boss's line at x 0.5 and a single row thick.
    for (std::int32_t x = -4; x <= 4; ++x) {
        for (std::int32_t y = 64; y <= 67; ++y) scene.Put(x, y, z, blocks::kStone);
    }
}

// max and speed go into the attack entry; runSeconds is the length expected for step 1.
struct ChargeRunCase {
    float max;
    float speed;
    float runSeconds;
};

TEST(ChargeScript, RunLastsAtLeastPointEightAndAtMostFourSeconds)
{
    // Species speed 3: the run is max × 1.3 / (3 × speed), held to 0.8 .. 4 s.
    const ChargeRunCase cases[] = {{1.0f, 1.0f, 0.8f}, {6.0f, 1.0f, 2.6f}, {64.0f, 1.0f, 4.0f}, {6.0f, 5.0f, 0.8f}};
    // Before the bounds the rows give 1.3 / 3 = 0.43, 7.8 / 3 = 2.6, 83.2 / 3 = 27.7 and 7.8 / 15
    // = 0.52 s. The first and last are raised to 0.8, the third is cut to 4, and the second passes
    // unchanged.
    for (const ChargeRunCase& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_ogro");
        auto& entry = BossScene::AddAttack(species, kCharge);
        entry.max = c.max;
        entry.speed = c.speed;
        auto& boss = scene.AddBoss(0, kBossFeet);
        scene.PlaceLocalPlayer({0.5f, 64.0f, 40.5f});
        StartAttack(scene, boss, 0, kCharge, 0.5f);
        StepUntilStep(scene, boss, scene.creatures.playerPos, 1);
        ASSERT_EQ(boss.attackStep, 1) << "max " << c.max;
        EXPECT_NEAR(boss.attackDuration, c.runSeconds, 1e-4f) << "max " << c.max << ", speed " << c.speed;
    }
}

TEST(ChargeScript, CrashesOnlyAfterItsFirstMomentsAndStandsStunnedOnlyWithAStun)
{
    struct Case {
        float stun;
        bool stunned;  // for stun + 0.6 s
    };
    // A stun of 1 s makes the boss stand for 1.6 s. One of 0.05 s is too short to bring the state
    // about, and the charge just ends.
    const Case cases[] = {{1.0f, true}, {0.05f, false}};
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_ogro");
        auto& entry = BossScene::AddAttack(species, kCharge);
        entry.stun = c.stun;
        entry.cooldown = 7.0f;
        BuildWall(scene, 1);  // the body's front stops a twentieth of a block short of it
        // The boss starts right up against the wall, so no distance delays the crash and only the
        // 0.15 s rule can hold it back.
        auto& boss = scene.AddBoss(0, {0.5f, 64.0f, 0.35f});
        scene.PlaceLocalPlayer({0.5f, 64.0f, 40.5f});
        const Vector3 target = scene.creatures.playerPos;
        StartAttack(scene, boss, 0, kCharge, 0.3f);
        StepUntilStep(scene, boss, target, 1);
        ASSERT_EQ(boss.attackStep, 1);

        // Tests the time the coming step will end at, so the last step checked still lies within
        // the first 0.15 s.
        while (boss.attackElapsed + kStep <= 0.15f) {
            StepAttack(scene, boss, target);
            ASSERT_EQ(boss.attackId, kCharge) << "no crash in the run's first 0.15 s";
        }
        // The count of 60 keeps a charge that fails to crash from looping without end; the checks
        // after it then report the failure.
        for (int i = 0; i < 60 && boss.attackId == kCharge; ++i) StepAttack(scene, boss, target);
        // The charge's cool-down starts at the crash, with a stun or without, and not when the
        // boss has recovered.
        EXPECT_FLOAT_EQ(boss.boss.attackCooldowns[0], 7.0f) << "stun " << c.stun;
        if (!c.stunned) {
            EXPECT_EQ(boss.attackId, 0) << "stun " << c.stun;
            continue;
        }
        ASSERT_EQ(boss.attackId, kStunned);
        // The stunned state is not one of the species' entries, so the variant must not go on
        // pointing at the charge's entry.
        EXPECT_EQ(boss.attackVariant, game::kNoBossAttackEntry);
        EXPECT_NEAR(boss.attackDuration, c.stun + 0.6f, 1e-5f);
        const int steps = StepUntilEnd(scene, boss, target);
        EXPECT_NEAR(static_cast<float>(steps) * kStep, c.stun + 0.6f, 1.5f * kStep);
        EXPECT_NEAR(boss.boss.attackCooldowns[0], 7.0f, 1e-4f) << "the stunned state starts no cool-down of its own";
    }
}

TEST(ChargeScript, HitKnocksDownOnceAndStillSlowsDown)
{
    BossScene scene;
    auto& species = scene.NewBossSpecies("boss_ogro");
    auto& entry = BossScene::AddAttack(species, kCharge);
    entry.damage = 2.0f;
    auto& boss = scene.AddBoss(0, kBossFeet);
    scene.PlaceLocalPlayer({0.5f, 64.0f, 4.5f});
    const Vector3 target = scene.creatures.playerPos;
    StartAttack(scene, boss, 0, kCharge, 0.3f);
    // The player stands 4 blocks ahead in the way of the run, and the hit takes the charge into
    // step 2, where it slows down for 0.7 s.
    StepUntilStep(scene, boss, target, 2);
    ASSERT_EQ(boss.attackStep, 2);
    EXPECT_FLOAT_EQ(boss.attackDuration, 0.7f);
    ASSERT_EQ(scene.creatures.playerHits.size(), 1u);
    const creatures::PlayerHitEvent& hit = scene.creatures.playerHits[0];
    EXPECT_FLOAT_EQ(hit.damage, 2.0f * boss.stats.damage);
    EXPECT_EQ(hit.sideEffect, 5);
    EXPECT_FLOAT_EQ(hit.sideEffectSeconds, 0.8f);

    StepUntilEnd(scene, boss, target);
    // The boss is still close to the player while it slows down, so this is where a second hit
    // would show.
    EXPECT_EQ(scene.creatures.playerHits.size(), 1u) << "the charge knocks a player down once";
}

// A block a player placed.
void Build(BossScene& scene, std::int32_t x, std::int32_t y, std::int32_t z, BlockId id)
{
    scene.Put(x, y, z, id);
    // This record is what marks a block as built. Blocks set with Put alone, like the tree and the
    // soil below, count as part of the world.
    RecordBlockEdit(scene.world.blocks.editLists, x, y, z, id);
}

// A crash asks for blocks to be broken by queueing their cells; the tests read that queue and not
// the blocks in the world.
bool Queued(const BossScene& scene, const Vector3i& cell)
{
    const auto& breaks = scene.creatures.changeRequests.bossBreaks;
    return std::find(breaks.begin(), breaks.end(), cell) != breaks.end();
}

TEST(ChargeScript, RavagingCrashFellsATreeAheadOrElseTearsDownWhatWasBuilt)
{
    for (const bool tree : {true, false}) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_ogro");
        species.boss.ravage = true;
        // Without a stun the attack ends at the crash, so StepUntilEnd stops there and attackId
        // reads 0.
        BossScene::AddAttack(species, kCharge).stun = 0.0f;
        if (tree) {
            // A trunk five high with a 3 by 3 roof of leaves. The checks want both a trunk cell
            // and the leaf above the trunk in the queue.
            for (std::int32_t y = 64; y <= 68; ++y) scene.Put(0, y, 1, blocks::kWood);
            for (std::int32_t x = -1; x <= 1; ++x) {
                for (std::int32_t z = 0; z <= 2; ++z) scene.Put(x, 69, z, blocks::kLeaves);
            }
        } else {
            // Five by three makes 15 planks, more than the 8 that one crash tears down, so the
            // count below shows the limit and not the size of the wall.
            for (std::int32_t x = -2; x <= 2; ++x) {
                for (std::int32_t y = 64; y <= 66; ++y) Build(scene, x, y, 1, blocks::kPlanks);
            }
        }
        scene.Put(0, 66, 2, blocks::kDirt);  // inside the crash's little sphere of soil
        auto& boss = scene.AddBoss(0, {0.5f, 64.0f, 0.35f});
        scene.PlaceLocalPlayer({0.5f, 64.0f, 30.0f});
        StartAttack(scene, boss, 0, kCharge, 0.3f);
        StepUntilEnd(scene, boss, scene.creatures.playerPos, 200);
        ASSERT_EQ(boss.attackId, 0);
        const auto& breaks = scene.creatures.changeRequests.bossBreaks;
        if (tree) {
            EXPECT_TRUE(Queued(scene, {0, 65, 1}));
            EXPECT_TRUE(Queued(scene, {0, 69, 1}));
            EXPECT_FALSE(Queued(scene, {0, 66, 2})) << "a felled tree is all the crash breaks";
            continue;
        }
        std::size_t planks = 0;
        // The planks fill row z 1 and the dirt lies in row z 2, so z alone tells them apart: 8
        // planks and 1 dirt make the 9 breaks.
        for (const Vector3i& cell : breaks) planks += cell.z == 1 ? 1 : 0;
        EXPECT_EQ(planks, 8u);
        EXPECT_TRUE(Queued(scene, {0, 66, 2}));
        EXPECT_EQ(breaks.size(), 9u);
    }
}

// Holds a boss species at index 0, the wolf at 1 and the warg at 2; the summon checks compare
// against these indices. GoogleTest builds a new fixture for each test, so nothing carries over
// from one to the next.
class HowlScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("VELK_SONDA_JEFE", "1", 1);
        scene.NewBossSpecies("boss_huargo");
        for (const char* id : {"wolf", "warg"}) {
            scene.species.emplace_back();
            game::InitCreatureSpecies(scene.species.back());
            // Given after InitCreatureSpecies, so nothing that call fills in can overwrite the id
            // the summon list is matched against.
            scene.species.back().id = id;
        }
        // The species list has grown since the boss was added, which could leave an earlier
        // reference dangling, so the boss species is fetched again by its index.
        auto& entry = BossScene::AddAttack(scene.species[0], kHowl);
        entry.summon = {"wolf", "warg", "wolf"};
        entry.seconds = 1.0f;
        scene.PlaceLocalPlayer({0.5f, 64.0f, 10.5f});
    }

    // Adds the boss and steps it just into step 1, the moment at which the summons are queued. The
    // reference points into the scene, so it is good only as long as the boss stays there.
    creatures::Creature& Howl()
    {
        auto& boss = scene.AddBoss(0, kBossFeet);
        StartAttack(scene, boss, 0, kHowl, 0.2f);
        StepUntilStep(scene, boss, scene.creatures.playerPos, 1);
        return boss;
    }

    BossScene scene;
};

TEST_F(HowlScript, CallsThePackToBothSidesOfTheTargetLine)
{
    auto& boss = Howl();
    ASSERT_EQ(boss.attackStep, 1);
    // The target lies straight ahead (+z): the sides run along x.
    const Vector3 expected[] = {{13.5f, 64.5f, 12.5f}, {-12.5f, 64.5f, 12.5f}, {15.5f, 64.5f, 12.5f}};
    // The places follow from the position in the summon list: 13 to the right, 13 to the left,
    // then 15 to the right of x 0.5, 2 blocks past the player at z 10.5 and half a block above its
    // feet.
    const std::uint32_t species[] = {1, 2, 1};
    ASSERT_EQ(scene.creatures.pendingSummons.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const creatures::PendingSummon& summon = scene.creatures.pendingSummons[i];
        EXPECT_EQ(summon.speciesIndex, species[i]);
        EXPECT_NEAR(summon.position.x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(summon.position.y, expected[i].y, 1e-4f) << i;
        EXPECT_NEAR(summon.position.z, expected[i].z, 1e-4f) << i;
        EXPECT_EQ(summon.level, boss.stats.level - 5);
        // The summoner's id ties an escort to its boss; the next test relies on it to count the
        // escorts already called.
        EXPECT_EQ(summon.summoner, boss.id);
    }
    EXPECT_EQ(boss.boss.musterMask, 1u);
    if (game::IsBossProbeOn()) {
        EXPECT_TRUE(LogHas("SONDA jefe: boss_huargo llama a su manada (3)"));
    }
}

TEST_F(HowlScript, LowLevelBossCallsLevelOneAndSixEscortsAreEnough)
{
    struct Case {
        std::int32_t level;
        std::size_t alreadyCalled;
        std::int32_t escortLevel;
        std::size_t called;
    };
    // Escorts come 5 levels below the boss but not under 1: level 3 would give -2 and gets 1,
    // level 10 gives 5. With 4 of 6 escorts called only 2 of the 3 names are used, and with 6
    // none, so the 0 in the last row is never compared.
    const Case cases[] = {{3, 0, 1, 3}, {10, 4, 5, 2}, {10, 6, 0, 0}};
    for (const Case& c : cases) {
        // The cases share one fixture, so the boss and the summons of the case before have to go,
        // or they would count toward this one.
        scene.creatures.creatures.clear();
        scene.creatures.pendingSummons.clear();
        auto& boss = scene.AddBoss(0, kBossFeet);
        boss.stats.level = c.level;
        for (std::size_t i = 0; i < c.alreadyCalled; ++i) {
            creatures::PendingSummon queued;
            // Summons still waiting in the queue count toward the limit of six even though no
            // creature has appeared for them.
            queued.summoner = boss.id;
            scene.creatures.pendingSummons.push_back(queued);
        }
        StartAttack(scene, boss, 0, kHowl, 0.2f);
        StepUntilStep(scene, boss, scene.creatures.playerPos, 1);
        ASSERT_EQ(scene.creatures.pendingSummons.size(), c.alreadyCalled + c.called) << "level " << c.level;
        // Starts after the entries put in by hand, whose level was never set by the howl.
        for (std::size_t i = c.alreadyCalled; i < scene.creatures.pendingSummons.size(); ++i) {
            EXPECT_EQ(scene.creatures.pendingSummons[i].level, c.escortLevel);
        }
    }
}

TEST_F(HowlScript, UnknownSpeciesAreSkippedAndTheHowlRunsOut)
{
    // Replaced before Howl runs, as the names are looked up during the attack.
    scene.species[0].boss.attacks[0].summon = {"no_such_beast", "warg"};
    auto& boss = Howl();
    ASSERT_EQ(scene.creatures.pendingSummons.size(), 1u);
    EXPECT_EQ(scene.creatures.pendingSummons[0].speciesIndex, 2u);
    // -13 to the right for the second name even when the first is skipped.
    EXPECT_NEAR(scene.creatures.pendingSummons[0].position.x, -12.5f, 1e-4f);
    const int steps = StepUntilEnd(scene, boss, scene.creatures.playerPos);
    // One second from the entry's seconds, then half a second until the attack ends.
    EXPECT_NEAR(static_cast<float>(steps) * kStep, 1.0f + 0.5f, 2.0f * kStep);
}

struct LeapCase {
    float speciesSpeed;
    float entrySpeed;
    float distance;
    float leapSpeed;
};

TEST(PounceScript, LeapSpeedFollowsTheDistanceWithinItsBounds)
{
    // x = (dist + 1.5) / 0.75; bound = species speed × max(1, speed): above it the bound
    // (even below 5), below 5 the leap still runs at 5.
    const LeapCase cases[] = {
        {3.0f, 1.0f, 10.0f, 3.0f},          // bound 3 under the far leap's 15.3
        {10.0f, 2.0f, 10.0f, 11.5f / 0.75f},
        {10.0f, 0.5f, 1.0f, 5.0f},          // x = 3.3
        {4.0f, 2.0f, 30.0f, 8.0f},
    };
    // Row by row: the bound 3 × 1 wins even under the minimum of 5; 11.5 / 0.75 = 15.3 fits under
    // 10 × 2 = 20; 2.5 / 0.75 = 3.3 is raised to 5, as a speed of 0.5 still counts as 1 in the
    // bound; 31.5 / 0.75 = 42 is cut to 4 × 2 = 8.
    for (const LeapCase& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_huargo");
        species.speed = c.speciesSpeed;
        BossScene::AddAttack(species, kPounce).speed = c.entrySpeed;
        auto& boss = scene.AddBoss(0, kBossFeet);
        const Vector3 target{kBossFeet.x, 64.0f, kBossFeet.z + c.distance};
        // The player is kept far from the target point, so the leap is measured without a bite.
        scene.PlaceLocalPlayer({40.0f, 64.0f, -30.0f});
        StartAttack(scene, boss, 0, kPounce, 0.3f);
        StepUntilStep(scene, boss, target, 1);
        ASSERT_EQ(boss.attackStep, 1);
        EXPECT_NEAR(boss.boss.leapSpeed, c.leapSpeed, 1e-3f) << "distance " << c.distance;
        EXPECT_FLOAT_EQ(boss.attackDuration, 1.2f);
    }
}

TEST(PounceScript, LeapThatBitesMarksItsStepAndEndsIntoAStalk)
{
    BossScene scene;
    auto& species = scene.NewBossSpecies("boss_huargo");
    species.speed = 6.0f;
    BossScene::AddAttack(species, kPounce).damage = 1.5f;
    // The pounce needs a stalk entry to go on to; as the second one added it has index 1, which
    // attackVariant shows below.
    BossScene::AddAttack(species, kStalk);
    auto& boss = scene.AddBoss(0, kBossFeet);
    scene.PlaceLocalPlayer({0.5f, 64.0f, 3.5f});
    const Vector3 target = scene.creatures.playerPos;
    StartAttack(scene, boss, 0, kPounce, 0.2f);
    // A hit adds 4 to the step number, so step 6 is step 2 with the mark that the bite has landed.
    // The mark lives in attackStep, and code that compares steps has to allow for it.
    StepUntilStep(scene, boss, target, 6);
    ASSERT_EQ(boss.attackStep, 6) << "a leap that hit goes on in step 2 + 4";
    ASSERT_EQ(scene.creatures.playerHits.size(), 1u);
    EXPECT_FLOAT_EQ(scene.creatures.playerHits[0].damage, 1.5f * boss.stats.damage);
    for (int i = 0; i < 120 && boss.attackId == kPounce; ++i) StepAttack(scene, boss, target);
    EXPECT_EQ(boss.attackId, kStalk);
    EXPECT_EQ(boss.attackVariant, 1);
    EXPECT_EQ(scene.creatures.playerHits.size(), 1u);
}

TEST(DodgeScript, HopsToTheSideItsStepNamesThenLungesAndStalks)
{
    constexpr std::uint8_t kDodge = 10;
    struct Case {
        std::uint8_t firstStep;
        float side;  // +1: toward +x, the boss's right when it faces +z
    };
    // Here the 4 in the step number names the side: 0 hops toward +x and 4 toward -x.
    const Case cases[] = {{0, 1.0f}, {4, -1.0f}};
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_huargo");
        BossScene::AddAttack(species, kDodge).radius = 3.0f;
        BossScene::AddAttack(species, kStalk);
        auto& boss = scene.AddBoss(0, kBossFeet);
        scene.PlaceLocalPlayer({0.5f, 64.0f, 12.0f});
        const Vector3 target = scene.creatures.playerPos;
        StartAttack(scene, boss, 0, kDodge, 0.9f);
        // Set after StartAttack, so that the side chosen here is the one the attack runs with.
        boss.attackStep = c.firstStep;
        // The side stays in the number from step to step: 0 goes to 1 and 4 to 5. The sum is an
        // int, hence the cast.
        StepUntilStep(scene, boss, target, static_cast<std::uint8_t>(c.firstStep + 1));
        ASSERT_EQ(boss.attackStep, c.firstStep + 1);
        // Multiplying by side turns both hops into a positive distance, so one check serves left
        // and right.
        EXPECT_GT((boss.position.x - kBossFeet.x) * c.side, 0.5f) << "step " << int(c.firstStep);
        EXPECT_LT(std::abs(boss.position.z - kBossFeet.z), 0.5f);
        for (int i = 0; i < 200 && boss.attackId == kDodge; ++i) StepAttack(scene, boss, target);
        EXPECT_EQ(boss.attackId, kStalk) << "step " << int(c.firstStep);
    }
}

TEST(StalkScript, StopsWhenTheTargetRunsSixteenBlocksBeyondItsReach)
{
    struct Case {
        float distance;
        bool goesOn;
    };
    // The limit is 25 + 16 = 41 blocks: at 40.5 the stalk goes on, at 41.5 a single step ends it.
    const Case cases[] = {{25.0f + 15.5f, true}, {25.0f + 16.5f, false}};
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_huargo");
        auto& entry = BossScene::AddAttack(species, kStalk);
        entry.min = 8.0f;
        entry.max = 25.0f;
        entry.seconds = 4.0f;
        auto& boss = scene.AddBoss(0, {0.5f, 64.0f, -20.0f});
        scene.PlaceLocalPlayer({0.5f, 64.0f, -20.0f + c.distance});
        StartAttack(scene, boss, 0, kStalk, 3.0f);
        StepAttack(scene, boss, scene.creatures.playerPos);
        EXPECT_EQ(boss.attackId != 0, c.goesOn) << c.distance;
        // A stalk that breaks off is marked as done as well, just like one that has run its time
        // in the next test.
        EXPECT_EQ(boss.boss.stalkDone != 0, !c.goesOn) << c.distance;
    }
}

TEST(StalkScript, CirclesTheTargetAtItsRing)
{
    BossScene scene;
    auto& species = scene.NewBossSpecies("boss_huargo");
    auto& entry = BossScene::AddAttack(species, kStalk);
    entry.min = 6.0f;
    entry.max = 10.0f;
    // Starts 8 blocks from the target, midway between min 6 and max 10. That is the ring the boss
    // is expected to keep to, within 1.5 blocks.
    auto& boss = scene.AddBoss(0, {0.5f, 64.0f, -7.5f});
    const Vector3 target{0.5f, 64.0f, 0.5f};
    scene.PlaceLocalPlayer(target);
    StartAttack(scene, boss, 0, kStalk, 1.5f);
    boss.attackStep = 0;
    StepUntilEnd(scene, boss, target);
    EXPECT_EQ(boss.boss.stalkDone, 1);
    const float dx = boss.position.x - target.x;
    const float dz = boss.position.z - target.z;
    EXPECT_GT(std::abs(dx), 2.0f) << "the boss went round, not straight at the target";
    EXPECT_NEAR(std::sqrt(dx * dx + dz * dz), 8.0f, 1.5f);
    // The player stands on the target the whole time, so this shows that circling does no harm by
    // itself.
    EXPECT_TRUE(scene.creatures.playerHits.empty());
}

TEST(FrostHowlScript, SlowsEveryPlayerInItsRadiusWithoutDamage)
{
    BossScene scene;
    auto& species = scene.NewBossSpecies("boss_huargo");
    auto& entry = BossScene::AddAttack(species, kFrostHowl);
    // The first player is exactly 10 blocks away and is reached, the second at 10.1 is not, and
    // the third at 6 by 6 is 8.5 blocks off and is.
    entry.radius = 10.0f;
    entry.slowSeconds = 4.0f;
    entry.seconds = 1.0f;
    auto& boss = scene.AddBoss(0, kBossFeet);
    scene.PlaceLocalPlayer({0.5f, 64.0f, -9.5f});  // behind the boss
    scene.AddRemotePlayer({10.6f, 64.0f, 0.5f});   // just outside
    scene.AddRemotePlayer({6.5f, 64.0f, 6.5f});
    StartAttack(scene, boss, 0, kFrostHowl, 0.3f);
    StepUntilEnd(scene, boss, scene.creatures.playerPos);
    ASSERT_EQ(scene.creatures.playerHits.size(), 2u);
    for (const creatures::PlayerHitEvent& hit : scene.creatures.playerHits) {
        // The howl still goes through playerHits, with a damage of 0: the event is there to carry
        // the side effect, whose length is the entry's slowSeconds.
        EXPECT_EQ(hit.damage, 0.0f);
        EXPECT_EQ(hit.sideEffect, 9);
        EXPECT_FLOAT_EQ(hit.sideEffectSeconds, 4.0f);
    }
    EXPECT_LT(scene.creatures.playerHits[0].point.z, 0.0f) << "the local player first";
}

}  // namespace
