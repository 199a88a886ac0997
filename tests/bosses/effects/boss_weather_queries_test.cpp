// What the bosses tell the weather: a giant's presence, stronger once its spikes have come, and
// a storm flyer's tempest overhead once its phase has come.
#include "bosses/effects/boss_weather_queries.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "bosses/effects/boss_effects_scene.h"

namespace {

using effects_testing::EffectsBossScene;

constexpr std::uint8_t kTempest = 18;
constexpr std::uint8_t kAwaken = 28;
constexpr std::uint8_t kSpikes = 33;
// Health is set as a share of this figure, so the shares in the cases hold only while the
// fixture's boss has this maximum.
constexpr float kMaxHealth = 400.0f;

TEST(BossWeatherQueries, AGiantDarkensTheSkyWithin48BlocksMoreOnceItsSpikesHaveCome)
{
    struct Case {
        const char* name;
        float distance;
        float health;  // share of the maximum: below 0.6 the second phase
        std::uint8_t giant;
        std::uint8_t attack;
        float presence;
    };
    // The limit includes 48 itself. A share of 0.5 is 200 health, below 0.6, so the spikes' phase
    // has come and presence is 0.7 instead of 0.4. Waking overrides both, even up close in the
    // later phase.
    const Case cases[] = {
        {"spikes' phase, at 48 blocks", 48.0f, 0.5f, 1, 0, 0.7f},
        {"before that phase", 20.0f, 1.0f, 1, 0, 0.4f},
        {"beyond 48 blocks", 48.5f, 0.5f, 1, 0, 0.0f},
        {"still waking", 20.0f, 0.5f, 1, kAwaken, 0.0f},
        {"not a giant", 20.0f, 0.5f, 0, 0, 0.0f},
    };
    for (const Case& c : cases) {
        EffectsBossScene scene;
        scene.kind->giant = c.giant;
        // The last argument is the phase, counted from 0, so 1 is the second. This is the
        // fixture's own AddAttack, as the shorter helper takes no phase.
        scene.AddAttack(*scene.kind, kSpikes, 1);
        creatures::Creature& giant = scene.PlaceBoss({0.5f + c.distance, 64.0f, 0.5f});
        giant.stats.health = c.health * kMaxHealth;
        giant.attackId = c.attack;
        EXPECT_FLOAT_EQ(game::BossPresenceNear(scene.creatures, {0.5f, 64.0f, 0.5f}), c.presence) << c.name;
    }
}

TEST(BossWeatherQueries, AStormFlyerIsOverheadWithinTwiceItsTempestsRadiusOnceItsPhaseCame)
{
    struct Case {
        const char* name;
        float distance;
        float health;
        game::MovementType movement;
        bool storm;
    };
    // Twice the radius of 12 is 24, so 23.5 is in and 24.5 out. A share of 0.2 is below 0.3 and
    // reaches the third phase, the tempest's; 0.5 reaches only the second.
    const Case cases[] = {
        {"within twice the radius", 23.5f, 0.2f, game::MovementType::kAir, true},
        {"beyond it", 24.5f, 0.2f, game::MovementType::kAir, false},
        {"before the tempest's phase", 10.0f, 0.5f, game::MovementType::kAir, false},
        {"a walker", 10.0f, 0.2f, game::MovementType::kGround, false},
    };
    for (const Case& c : cases) {
        EffectsBossScene scene;
        scene.kind->movementType = c.movement;
        scene.AddAttack(*scene.kind, kTempest, 2).radius = 12.0f;
        // The flyer is 16 blocks above the point asked about. At 23.5 across that is about 28.4 in
        // a straight line, yet a storm is expected, so the distance must be measured level,
        // without the height.
        creatures::Creature& flyer = scene.PlaceBoss({0.5f, 80.0f, 0.5f + c.distance});
        flyer.stats.health = c.health * kMaxHealth;
        EXPECT_EQ(game::StormBossOverhead(scene.creatures, {0.5f, 64.0f, 0.5f}), c.storm) << c.name;
    }
}

}  // namespace
