// Where each holding attack keeps the caught player, when a boss lets go, and which boss a grab
// counts as the holder.
#include "bosses/effects/boss_hold_queries.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "bosses/effects/boss_effects_scene.h"
#include "bosses/geometry/body_points.h"

namespace {

using effects_testing::EffectsBossScene;

constexpr std::uint8_t kGrab = 15;
constexpr std::uint8_t kCoil = 23;
constexpr std::uint8_t kJaw = 55;
constexpr std::uint8_t kSwipe = 1;

TEST(BossHoldQueries, EachHoldKeepsThePlayerAtItsOwnPointAndOnlyInItsHoldingSteps)
{
    // This scene exists only to work out the mouth point. Each case below builds its own boss at
    // the same default place, so the point computed here holds for them too.
    EffectsBossScene reference;
    reference.PlaceBoss();
    const creatures::Creature& boss = reference.Boss();
    const Vector3 mouth = game::AttackOriginPoint(*reference.kind, boss.position, 0.0f, 1.0f);
    struct Case {
        const char* name;
        std::uint8_t attack;
        std::uint8_t step;
        float elapsed;
        std::optional<Vector3> anchor;
    };
    // The claws hold the player 1.95 below the boss's position and 0.12 × 1.2 = 0.144 in front of
    // it, so at y 62.05, z 0.644. The coils hold at the boss's position itself. An empty anchor
    // means the player is let go.
    const Case cases[] = {
        {"under the claws", kGrab, 1, 0.0f, Vector3{0.5f, 64.0f - 1.95f, 0.5f + 0.12f * 1.2f}},
        {"still under the claws", kGrab, 2, 0.0f, Vector3{0.5f, 64.0f - 1.95f, 0.5f + 0.12f * 1.2f}},
        {"the claws not closed yet", kGrab, 0, 0.0f, std::nullopt},
        {"in the coils", kCoil, 0, 0.0f, Vector3{0.5f, 64.0f, 0.5f}},
        {"the coils let go", kCoil, 2, 0.0f, std::nullopt},
        {"drawn into the jaw", kJaw, 2, 0.5f, mouth + Vector3{0.0f, -0.9f, 0.15f}},
        {"not a hold", kSwipe, 1, 0.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EffectsBossScene scene;
        scene.PlaceBoss();
        scene.Attack(c.attack, c.step, c.elapsed, 1.0f);
        const std::optional<Vector3> anchor = game::HeldPlayerAnchor(scene.creatures, scene.Boss().id);
        // This must be an ASSERT: past it an anchor that was found implies an expected one, so
        // reading c.anchor below is valid. When both are empty there are no coordinates to
        // compare.
        ASSERT_EQ(anchor.has_value(), c.anchor.has_value());
        if (!anchor) continue;
        EXPECT_NEAR(anchor->x, c.anchor->x, 1e-4f);
        EXPECT_NEAR(anchor->y, c.anchor->y, 1e-4f);
        EXPECT_NEAR(anchor->z, c.anchor->z, 1e-4f);
    }
}

TEST(BossHoldQueries, AnAsleepGoneOrUnknownHolderLetsGo)
{
    EffectsBossScene scene;
    scene.PlaceBoss();
    scene.Attack(kGrab, 1);
    // No creature has id 99, since PlaceBoss gives its boss id 7. The grab in step 1 would
    // otherwise hold, as the test above shows, so each refusal here comes from the one thing
    // changed.
    EXPECT_FALSE(game::HeldPlayerAnchor(scene.creatures, 99).has_value());
    scene.Boss().awake = 0;
    EXPECT_FALSE(game::HeldPlayerAnchor(scene.creatures, scene.Boss().id).has_value());
    // Waking the boss again leaves the removed flag as the only reason to let go.
    scene.Boss().awake = 1;
    scene.Boss().removed = 1;
    EXPECT_FALSE(game::HeldPlayerAnchor(scene.creatures, scene.Boss().id).has_value());
}

TEST(BossHoldQueries, TheHolderIsTheNearestGrabbingBossWithinTwentyFourBlocks)
{
    struct Case {
        const char* name;
        float distance;
        std::uint8_t attack;
        std::uint8_t awake;
        bool found;
    };
    // The limit is exclusive: 23.9 blocks is found and 24.0 is not. The sleeping boss is close and
    // in a holding attack, so only its sleep can rule it out.
    const Case cases[] = {
        {"just within", 23.9f, kGrab, 1, true},
        {"exactly 24 blocks away", 24.0f, kGrab, 1, false},
        {"not grabbing", 5.0f, kSwipe, 1, false},
        {"asleep", 5.0f, kJaw, 0, false},
        {"coiling", 5.0f, kCoil, 1, true},
    };
    const Vector3 grabbed{0.5f, 64.0f, 0.5f};
    for (const Case& c : cases) {
        EffectsBossScene scene;
        creatures::Creature& boss = scene.PlaceBoss({0.5f, 64.0f, 0.5f + c.distance});
        boss.attackId = c.attack;
        boss.awake = c.awake;
        // An id of 0 stands for no holder, which is why the boss needs a nonzero id.
        EXPECT_EQ(game::NearestGrabbingCreature(scene.creatures, grabbed), c.found ? boss.id : 0) << c.name;
    }
    EffectsBossScene two;
    two.PlaceBoss({0.5f, 64.0f, 10.5f}).attackId = kGrab;
    // The nearer boss, 4 blocks away against 10, is added second, so returning the first match
    // would give 7 and fail. It goes through AddBoss because PlaceBoss would give it id 7 as well.
    creatures::Creature& nearer = two.AddBoss(0, {4.5f, 64.0f, 0.5f});
    nearer.id = 8;
    nearer.attackId = kGrab;
    EXPECT_EQ(game::NearestGrabbingCreature(two.creatures, grabbed), 8);
}

}  // namespace
