#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bosses/ground/kind_boss_scene.h"
#include "bosses/scripts/one_move_boss.h"
#include "bosses/scripts/script_steps.h"

namespace {

using bosses_testing::BossScene;
using bosses_testing::kStep;
using bosses_testing::LogLinesWith;
using scripts_testing::kBossFeet;
using scripts_testing::OneMoveBoss;
using scripts_testing::StartAttack;
using scripts_testing::StepAttack;
using scripts_testing::StepUntilEnd;
using scripts_testing::StepUntilStep;

constexpr std::uint8_t kToll = 108;
constexpr std::uint8_t kAmethystStaff = 109;
constexpr std::uint8_t kTempo = 110;
constexpr std::uint8_t kCounterNote = 111;
constexpr std::uint8_t kEffectThrown = 6;

const Vector3 kFar{0.5f, 64.0f, 40.0f};

// The tempo entry sets the beat: 0.5 s once its phase has come, 2/3 s before.
TEST(CarillonTempo, FitsItsTollsInSixSecondsAtEitherBeat)
{
    struct Case {
        const char* beat;
        std::int32_t from;  // the tempo's first phase; the bell is at full health (phase 0)
        std::uint8_t tolls;
        float gap;
        float tollStep;
    };
    const Case cases[] = {
        {"90 ppm", 1, 4, 4.0f / 3.0f, 3.0f * 4.0f / 3.0f + 1.6f},
        {"120 ppm", 0, 5, 1.0f, 4.0f * 1.0f + 1.6f},
    };
    for (const Case& c : cases) {
        OneMoveBoss bell("boss_carillon_de_amatista", kTempo);
        bell.entry->from = c.from;
        bell.entry->count = 12;
        bell.entry->seconds = 1.5f;
        bell.entry->radius = 10.0f;
        creatures::Creature& boss = bell.Spawn();
        StartAttack(bell.scene, boss, 0, kTempo, 0.3f);
        StepUntilStep(bell.scene, boss, kFar, 1);
        ASSERT_EQ(boss.attackStep, 1) << c.beat;
        EXPECT_NEAR(boss.attackDuration, c.tollStep, 1e-4f) << c.beat;
        std::vector<float> tolls;
        float t = 0.0f;
        while (boss.attackId == kTempo && boss.attackStep == 1) {
            const std::uint8_t before = boss.boss.attackCount;
            StepAttack(bell.scene, boss, kFar);
            t += kStep;
            if (boss.boss.attackCount != before) tolls.push_back(t);
        }
        ASSERT_EQ(tolls.size(), c.tolls) << c.beat;
        for (std::size_t k = 1; k < tolls.size(); ++k) {
            EXPECT_NEAR(tolls[k] - tolls[k - 1], c.gap, 1.5f * kStep) << c.beat << " toll " << k + 1;
        }
        StepUntilEnd(bell.scene, boss, kFar);
        EXPECT_EQ(boss.attackId, 0) << c.beat;
    }
}

// The wave step lasts as long as the wave runs or the bell rings, whichever is longer.
TEST(CarillonToll, TheWaveStepWaitsForTheRingingBell)
{
    struct Case {
        const char* what;
        float seconds;
        float ringing;  // 0: no counter note
        float waveStep;
    };
    const Case cases[] = {
        {"no counter note", 1.0f, 0.0f, 1.1f},
        {"a short wave", 0.1f, 0.0f, 0.3f},
        {"the bell rings longer", 1.0f, 2.0f, 2.1f},
    };
    for (const Case& c : cases) {
        OneMoveBoss bell("boss_carillon_de_amatista", kToll);
        bell.entry->seconds = c.seconds;
        bell.entry->radius = 10.0f;
        if (c.ringing > 0.0f) BossScene::AddAttack(*bell.species, kCounterNote).seconds = c.ringing;
        creatures::Creature& boss = bell.Spawn();
        StartAttack(bell.scene, boss, 0, kToll, 0.3f);
        StepUntilStep(bell.scene, boss, kFar, 1);
        EXPECT_NEAR(boss.attackDuration, c.waveStep, 1e-5f) << c.what;
        EXPECT_NE(boss.boss.clearanceRing[0], 0) << c.what << ": the free ground round the bell is measured";
    }
}

// The staff at 90 ppm: 4 crystals from the bell's front toward a target 10 blocks ahead.
struct StaffScene {
    OneMoveBoss bell{"boss_carillon_de_amatista", kAmethystStaff};
    creatures::Creature* boss = nullptr;

    StaffScene()
    {
        bell.entry->count = 4;
        bell.entry->radius = 1.2f;
        bell.entry->max = 20.0f;
        bell.entry->damage = 1.5f;
        boss = &bell.Spawn();
        StartAttack(bell.scene, *boss, 0, kAmethystStaff, 0.5f);
    }
    // The step-1 times of the player hits, until the attack ends.
    std::vector<float> Run(const Vector3& target)
    {
        StepUntilStep(bell.scene, *boss, target, 1);
        std::vector<float> times;
        float t = 0.0f;
        while (boss->attackId != 0 && boss->attackStep == 1) {
            const std::size_t before = bell.scene.creatures.playerHits.size();
            StepAttack(bell.scene, *boss, target);
            t += kStep;
            if (bell.scene.creatures.playerHits.size() > before) times.push_back(t);
        }
        StepUntilEnd(bell.scene, *boss, target);
        return times;
    }
};

TEST(CarillonStaff, ThrowsEachPlayerOnTheLineOnceAndNoneAboveIt)
{
    const Vector3 target{0.5f, 64.0f, 10.5f};
    StaffScene staff;
    // The local player stands on the line, two crystals' reach; the second stands 3 blocks up
    // over it; the third stands on the line at the far end.
    staff.bell.scene.PlaceLocalPlayer({0.5f, 64.0f, 4.5f});
    staff.bell.scene.AddRemotePlayer({0.5f, 67.0f, 4.5f});
    staff.bell.scene.AddRemotePlayer(target);
    const std::vector<float> times = staff.Run(target);
    const auto& hits = staff.bell.scene.creatures.playerHits;
    ASSERT_EQ(hits.size(), 2u) << "the player on the line and the one at its end, once each";
    for (const creatures::PlayerHitEvent& hit : hits) {
        EXPECT_EQ(hit.sideEffect, kEffectThrown);
        EXPECT_FLOAT_EQ(hit.damage, 1.5f * staff.boss->stats.damage);
    }
    // Crystals burst 1/3 s apart from 0.15 s: the second and the fourth reach them.
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0], 0.15f + 1.0f / 3.0f, 1.5f * kStep);
    EXPECT_NEAR(times[1], 0.15f + 3.0f / 3.0f, 1.5f * kStep);
}

TEST(CarillonStaff, ALineTooShortBurstsNothingButRunsItsFullStep)
{
    StaffScene staff;
    // A wall just in front of the bell stops the line before it leaves the bell's body.
    for (std::int32_t x = -2; x <= 2; ++x) {
        for (std::int32_t y = 64; y <= 67; ++y) staff.bell.scene.Put(x, y, 2, blocks::kStone);
    }
    const Vector3 target{0.5f, 64.0f, 6.5f};
    staff.bell.scene.PlaceLocalPlayer({0.5f, 64.0f, 1.9f});
    StepUntilStep(staff.bell.scene, *staff.boss, target, 1);
    const float length = staff.boss->attackDuration;
    EXPECT_NEAR(length, 3.0f * 0.5f * (2.0f / 3.0f) + 0.15f + 1.2f, 1e-4f);
    const int steps = StepUntilStep(staff.bell.scene, *staff.boss, target, 2);
    EXPECT_NEAR(static_cast<float>(steps) * kStep, length, 2.0f * kStep);
    EXPECT_TRUE(staff.bell.scene.creatures.playerHits.empty());
    EXPECT_GE(LogLinesWith("boss_carillon_de_amatista: los cristales no alcanzan a nadie"), 1u);
}

}  // namespace
