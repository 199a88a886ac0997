// Leviatan's swallow pulls toward its mouth through the whole swallowing step and only then,
// the same on a joined client; morrigan's flock marks where it set out.
#include <gtest/gtest.h>

#include <cstdint>

#include "bosses/effects/attack_effects_pass.h"
#include "bosses/effects/boss_effects_scene.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/geometry/body_points.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::EffectsBossScene;

constexpr std::uint8_t kMorrigan = 14;
constexpr std::uint8_t kLeviatan = 16;
constexpr std::uint8_t kFlock = 99;
constexpr std::uint8_t kSonar = 104;
constexpr std::uint8_t kSwallow = 107;

TEST(LeviatanSwallow, PullsTowardTheMouthInEveryPassOfTheSwallowingStepOnly)
{
    // One row is one attack step. Where zones is 0, radius and pull are not looked at.
    struct Row {
        const char* what;
        bool entry;
        bool joined;
        std::uint8_t step;
        std::size_t zones;
        float radius;
        float pull;
    };
    const Row rows[] = {
        {"swallowing", true, false, 1, 1, 9.0f, 5.0f},
        {"swallowing, on a joined client", true, true, 1, 1, 9.0f, 5.0f},
        {"no entry: the fallbacks", false, false, 1, 1, 16.0f, 6.0f},
        {"opening the mouth", true, false, 0, 0, 0.0f, 0.0f},
        {"closing it", true, false, 2, 0, 0.0f, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EffectsBossScene scene;
        scene.kind->dungeon = kLeviatan;
        if (row.entry) {
            game::BossAttack& entry = AddAttack(*scene.kind, kSwallow);
            entry.radius = 9.0f;
            entry.pull = 5.0f;
        } else {
            // The kind still has an entry, but for another attack, so the lookup of the swallow
            // finds nothing and the zone has to take the fallbacks, radius 16 and pull 6.
            AddAttack(*scene.kind, kSonar);
        }
        scene.creatures.joinedClient = row.joined ? 1 : 0;
        creatures::Creature& boss = scene.PlaceBoss();
        scene.Attack(kSwallow, row.step, 0.0f, 3.0f);
        // Three passes in a row tell a zone that is renewed from one that piles up: the count has
        // to be 1 after each of them, not 1, 2, 3.
        for (std::int32_t pass = 0; pass < 3; ++pass) {
            game::UpdateAttackEffects(scene.creatures, bosses_testing::kStep, scene.world, scene.species);
            const std::vector<creatures::PullZone>& zones = scene.Lists().swallowZones;
            ASSERT_EQ(zones.size(), row.zones) << "pass " << pass;
            if (row.zones == 0) continue;
            // The mouth is worked out from the boss's present place, yaw and scale by the shared
            // geometry function, so the test holds no copy of the body's measures.
            const Vector3 mouth = game::AttackOriginPoint(*scene.kind, boss.position, boss.Yaw(), boss.scale);
            EXPECT_FLOAT_EQ(zones[0].centre.z, mouth.z);
            EXPECT_FLOAT_EQ(zones[0].centre.y, mouth.y);
            EXPECT_FLOAT_EQ(zones[0].radius, row.radius);
            EXPECT_FLOAT_EQ(zones[0].pull, row.pull);
        }
    }
}

TEST(LeviatanSwallow, AFullListSkipsTheZone)
{
    EffectsBossScene scene;
    AddAttack(*scene.kind, kSwallow);
    scene.PlaceBoss();
    // Fills the list with default zones. The style function is then called directly instead of
    // through the whole update, so it meets the list just as it was filled here.
    scene.Lists().swallowZones.resize(creatures::kMaxSwallowZones);
    scene.Attack(kSwallow, 1);
    const game::EffectContext context{scene.creatures, scene.world, nullptr};
    game::LeviatanHazards(scene.Effects(context, false));
    EXPECT_EQ(scene.Lists().swallowZones.size(), creatures::kMaxSwallowZones);
}

TEST(MorriganFlock, TheFlockSetsOutFromWhereSheStandsWhenItTakesOff)
{
    EffectsBossScene scene;
    scene.kind->dungeon = kMorrigan;
    AddAttack(*scene.kind, kFlock);
    creatures::Creature& boss = scene.PlaceBoss({3.5f, EffectsBossScene::kFloor, -2.5f});
    const game::EffectContext context{scene.creatures, scene.world, nullptr};
    // The gathering step is presented as a new step too, so a mark set on any new step would
    // already show here as 3.5 instead of 0.
    scene.Attack(kFlock, 0);
    game::MorriganHazards(scene.Effects(context, true));
    EXPECT_FLOAT_EQ(boss.boss.styleMarks.forge.flockStart.x, 0.0f) << "not while it gathers";
    scene.Attack(kFlock, 1);
    game::MorriganHazards(scene.Effects(context, true));
    // Moves her in mid-flight and runs a pass that is not a new step. The mark must keep the
    // take-off point, 3.5 and -2.5; a mark that followed her would read 9.5.
    boss.position = {9.5f, EffectsBossScene::kFloor, 9.5f};
    game::MorriganHazards(scene.Effects(context, false));
    EXPECT_FLOAT_EQ(boss.boss.styleMarks.forge.flockStart.x, 3.5f);
    EXPECT_FLOAT_EQ(boss.boss.styleMarks.forge.flockStart.z, -2.5f) << "once per flight";
}

}  // namespace
