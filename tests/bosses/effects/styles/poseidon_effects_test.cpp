// The trident colossus's gameplay: the whirlpools set round it and the golden rays burning the
// floor outward piece by piece, on a host and on a joined client alike.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bosses/effects/hazards_simulation.h"
#include "bosses/effects/styles/beat_styles_scene.h"
#include "bosses/geometry/clearance_ring.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::BeatStyleScene;
using effects_testing::kPoseidonStyle;
using effects_testing::kStep;

constexpr std::uint8_t kGoldenRays = 118;
constexpr std::uint8_t kWhirlpools = 119;
constexpr float kFloor = BeatStyleScene::kFloor;

// A one-ray fan aimed straight ahead (+z), burning 3 s strips.
game::BossAttack& AddRays(BeatStyleScene& scene, float radius)
{
    // The entry goes back by reference so that a caller can still change one field, as the test of
    // several rows does with the burn.
    game::BossAttack& rays = AddAttack(*scene.kind, kGoldenRays);
    rays.radius = radius;
    rays.count = 1;
    rays.damage = 2.0f;
    rays.burn = 3.0f;
    return rays;
}

void StartRays(BeatStyleScene& scene, float duration)
{
    // The scene is put into step 1 with its clock at 0. The aim shares the boss's x and lies 12
    // blocks ahead of it on z, so the ray runs along +z and a plain z difference gives the
    // distance along it.
    scene.Attack(kGoldenRays, 1, 0.0f, duration);
    scene.Aim({0.5f, kFloor, 12.5f});
}

// How far ahead of the boss a strip's two ends lie.
float Ahead(const Vector3& point) { return point.z - 0.5f; }

TEST(PoseidonEffects, TheRaysBurnAPieceEachTimeTheirReachPassesAnotherTwoAndAHalfBlocks)
{
    // Radius 16 over 2 s: the reach grows to 13, passing 2.5, 5, 7.5, 10 and 12.5 at
    // 2 × (2.5 k / 13) s; piece k spans 3 + 2.5 (k - 1) to 2.5 more.
    BeatStyleScene scene(kPoseidonStyle);
    AddRays(scene, 16.0f);
    scene.PlaceBoss();
    StartRays(scene, 2.0f);
    std::vector<float> burntAt;
    const auto& strips = scene.Lists().burningGround;
    // The inner loop notes the clock once for each new strip. Strips laid in the same pass share
    // one time, and burntAt stays as long as the list that the checks below walk.
    scene.RunStep(120, [&](std::int32_t) {
        while (burntAt.size() < strips.size()) burntAt.push_back(scene.Boss().attackElapsed);
    });
    ASSERT_EQ(strips.size(), 5u);
    for (std::size_t k = 0; k < strips.size(); ++k) {
        SCOPED_TRACE(k);
        // The first piece is due at 5 / 13 = 0.385 s and the fifth at 25 / 13 = 1.923 s, just
        // inside the 2 s step.
        const float due = 2.0f * 2.5f * static_cast<float>(k + 1) / 13.0f;
        // The lower bound allows for rounding alone. The upper one allows a single pass, because a
        // reach that crosses its mark between two passes is first seen in the later one.
        EXPECT_GE(burntAt[k], due - 1e-4f);
        EXPECT_LT(burntAt[k], due + kStep);
        EXPECT_NEAR(Ahead(strips[k].start), 3.0f + 2.5f * static_cast<float>(k), 1e-4f);
        EXPECT_NEAR(Ahead(strips[k].end), 5.5f + 2.5f * static_cast<float>(k), 1e-4f);
        EXPECT_FLOAT_EQ(strips[k].start.y, kFloor);
        EXPECT_FLOAT_EQ(strips[k].halfWidth, 0.9f);
        EXPECT_FLOAT_EQ(strips[k].total, 3.0f);
        // The boss's damage of 10 times the entry's 2 times 0.15 gives 3 for each strip.
        EXPECT_FLOAT_EQ(strips[k].damage, 10.0f * 2.0f * 0.15f);
        EXPECT_EQ(strips[k].lava, 0);
        EXPECT_EQ(strips[k].sourceId, 7);
    }
}

// Each row changes what decides the number of pieces: the room beyond the first 3 blocks, the
// step's length, the burn, the entry itself and the moment the aim arrives.
TEST(PoseidonEffects, WhatTheRaysBurnOverTheirStep)
{
    struct Case {
        const char* what;
        float radius;
        float duration;
        float burn;
        bool aimLate;     // the point is set only after the step's first pass
        bool entry;
        std::size_t passes;
        std::size_t pieces;
    };
    // Radius 4 leaves a reach of 1 block, short of the 2.5 a piece needs, and radius 3 leaves
    // none. The 0.05 s row gets a single pass, which must lay all five pieces together.
    const Case cases[] = {
        {"the whole step", 16.0f, 2.0f, 3.0f, false, true, 120, 5},
        {"radius 3 leaves no room for a piece", 3.0f, 2.0f, 3.0f, false, true, 120, 0},
        {"radius 4 neither", 4.0f, 2.0f, 3.0f, false, true, 120, 0},
        {"a step this short burns everything at once", 16.0f, 0.05f, 3.0f, false, true, 1, 5},
        {"no seconds to burn", 16.0f, 2.0f, 0.0f, false, true, 120, 0},
        {"no entry", 16.0f, 2.0f, 3.0f, false, false, 120, 0},
        {"aimed after the step began, after an earlier cast", 16.0f, 2.0f, 3.0f, true, true, 120, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BeatStyleScene scene(kPoseidonStyle);
        if (c.entry) AddRays(scene, c.radius).burn = c.burn;
        scene.PlaceBoss();
        StartRays(scene, c.duration);
        if (c.aimLate) {
            // 12.5 is the mark that five burnt pieces of 2.5 blocks leave behind. If it survived
            // into this cast, a reach of 13 would find nothing more to burn. The first pass runs
            // without an aim, so the mark has to be dropped even though the aim comes after the
            // step began.
            scene.Boss().boss.styleMarks.beat.raysBurnt = 12.5f;
            scene.ClearAim();
            scene.RunStep(1);
            scene.Aim({0.5f, kFloor, 12.5f});
            scene.RunStyle(false);
        }
        scene.RunStep(static_cast<std::int32_t>(c.passes));
        EXPECT_EQ(scene.Lists().burningGround.size(), c.pieces);
    }
}

// A wall across the ray 9.5 blocks ahead, the fan's clearance measured on the host as its script
// does and by the pass itself on the client; the host's and the client's strips agree, and only
// the host burns the player standing on one.
TEST(PoseidonEffects, ABlockedRayStopsAtTheWallOnHostAndClientAlikeAndOnlyTheHostBurns)
{
    std::vector<std::vector<creatures::BurningGround>> strips;
    std::vector<std::size_t> hits;
    for (const bool joined : {false, true}) {
        SCOPED_TRACE(joined ? "client" : "host");
        BeatStyleScene scene(kPoseidonStyle, joined);
        // The stone fills the cells at z 10, whose near face is 9.5 blocks ahead of the boss at z
        // 0.5. It is 7 wide and 4 high, so the ray meets it in the middle.
        for (std::int32_t x = -3; x <= 3; ++x) {
            for (std::int32_t y = 64; y <= 67; ++y) scene.Put(x, y, 10, blocks::kStone);
        }
        const game::BossAttack& rays = AddRays(scene, 16.0f);
        scene.PlaceBoss();
        // The player stands 4.5 blocks ahead, inside the first piece, which spans 3 to 5.5.
        scene.PlaceLocalPlayer({0.5f, kFloor, 5.0f});
        StartRays(scene, 2.0f);
        // The scan runs once the wall is up and the ray aimed, and before the first pass that lays
        // pieces.
        if (!joined) game::ScanAttackFanClearance(scene.Boss(), scene.world, rays);
        scene.RunStep(120);
        // The strips are copied before the hazard passes below run, so nothing those do to the
        // list can alter the comparison between host and client.
        strips.push_back(scene.Lists().burningGround);
        const game::EffectContext context{scene.creatures, scene.world, nullptr};
        for (std::int32_t i = 0; i < 120; ++i) game::UpdateHazards(context, kStep);
        hits.push_back(scene.creatures.playerHits.size());
    }
    ASSERT_EQ(strips[0].size(), 3u) << "pieces from 3, 5.5 and 8 blocks out";
    // The third piece would span 8 to 10.5 blocks if nothing stood in its way.
    const float last = Ahead(strips[0][2].end);
    EXPECT_GT(last, 8.0f);
    EXPECT_LT(last, 9.5f) << "cut at the wall";
    ASSERT_EQ(strips[1].size(), strips[0].size());
    for (std::size_t k = 0; k < strips[0].size(); ++k) {
        EXPECT_FLOAT_EQ(strips[1][k].start.z, strips[0][k].start.z) << k;
        EXPECT_FLOAT_EQ(strips[1][k].end.z, strips[0][k].end.z) << k;
        EXPECT_EQ(strips[1][k].cells.size(), strips[0][k].cells.size()) << k;
    }
    EXPECT_GT(hits[0], 0u);
    EXPECT_EQ(hits[1], 0u);
}

TEST(PoseidonEffects, TheWhirlpoolsStandOnARingRoundTheBossWhileTheListHasRoom)
{
    struct Case {
        const char* what;
        bool entry;
        std::uint32_t count;
        std::size_t already;  // pools in the list before the cast
        bool newStep;
        std::uint8_t step;
        std::size_t added;
    };
    // The counts come out between 1 and 6, then shrink to the room left on a list of 12: with 10
    // pools there, 6 asked for become 2.
    const Case cases[] = {
        {"four without an entry", false, 0, 0, true, 1, 4},
        {"the entry's count", true, 3, 0, true, 1, 3},
        {"six at most", true, 9, 0, true, 1, 6},
        {"one at least", true, 0, 0, true, 1, 1},
        {"six on a list of ten: two", true, 6, 10, true, 1, 2},
        {"a full list: none", true, 6, 12, true, 1, 0},
        {"only when the step starts", true, 4, 0, false, 1, 0},
        {"not in the wind-up", true, 4, 0, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BeatStyleScene scene(kPoseidonStyle);
        if (c.entry) {
            game::BossAttack& pools = AddAttack(*scene.kind, kWhirlpools);
            pools.count = c.count;
            pools.seconds = 5.0f;
            pools.radius = 4.0f;
            pools.pull = 3.5f;
            pools.damage = 0.5f;
        }
        scene.PlaceBoss();
        // These default pools only take up room; their contents play no part.
        scene.Lists().whirlwinds.resize(c.already);
        scene.Attack(kWhirlpools, c.step);
        scene.RunStyle(c.newStep);
        EXPECT_EQ(scene.Lists().whirlwinds.size(), c.already + c.added);
    }
}

TEST(PoseidonEffects, EachWhirlpoolCarriesItsPlaceTimersAndStrength)
{
    struct Case {
        const char* what;
        bool entry;
        float seconds;
        float radius;
        float pull;
        float damage;
    };
    // Without an entry: 7 s, radius 6, pull 5, 0.4 of the boss's damage (10).
    const Case cases[] = {{"entry", true, 5.0f, 4.0f, 3.5f, 5.0f}, {"fallbacks", false, 7.0f, 6.0f, 5.0f, 4.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BeatStyleScene scene(kPoseidonStyle);
        if (c.entry) {
            game::BossAttack& pools = AddAttack(*scene.kind, kWhirlpools);
            pools.count = 4;
            pools.seconds = 5.0f;
            pools.radius = 4.0f;
            pools.pull = 3.5f;
            pools.damage = 0.5f;
        }
        scene.PlaceBoss();
        scene.Boss().view.yaw = 0.5f;
        // A turn and a scale other than the defaults show that both reach the ring: the yaw is
        // added to each pool's angle, and 16.5 is the ring radius expected at this scale.
        scene.Boss().scale = 1.5f;
        scene.Attack(kWhirlpools, 1);
        scene.RunStyle(true);
        const auto& pools = scene.Lists().whirlwinds;
        ASSERT_EQ(pools.size(), 4u);
        for (std::size_t i = 0; i < pools.size(); ++i) {
            SCOPED_TRACE(i);
            const creatures::Whirlwind& pool = pools[i];
            // The pools start 0.3 rad past the boss's yaw and stand a quarter turn apart, as four
            // share a full circle: 0.8, 2.37, 3.94 and 5.51 rad.
            const float angle = 0.5f + 0.3f + static_cast<float>(i) * 1.5707964f;
            EXPECT_FLOAT_EQ(pool.orbitAngle, angle);
            EXPECT_FLOAT_EQ(pool.orbitRadius, 16.5f);
            // Sine goes with x and cosine with z, so angle 0 points along +z. Pool 0 at 0.8 rad
            // lands near x 12.34, z 12.0.
            EXPECT_NEAR(pool.centre.x, 0.5f + 16.5f * std::sin(angle), 1e-4f);
            EXPECT_NEAR(pool.centre.z, 0.5f + 16.5f * std::cos(angle), 1e-4f);
            EXPECT_FLOAT_EQ(pool.anchor.x, 0.5f);
            EXPECT_FLOAT_EQ(pool.remaining, c.seconds);
            EXPECT_FLOAT_EQ(pool.total, c.seconds);
            EXPECT_FLOAT_EQ(pool.radius, c.radius);
            EXPECT_FLOAT_EQ(pool.pull, c.pull);
            EXPECT_FLOAT_EQ(pool.damage, c.damage);
            // Both timers are staggered by index so the pools don't strike or sound together: hits
            // start at 0.5, 0.7, 0.9 and 1.1 s, sounds at 0, 0.3, 0.6 and 0.9 s.
            EXPECT_FLOAT_EQ(pool.hitTimer, 0.5f + 0.2f * static_cast<float>(i));
            EXPECT_FLOAT_EQ(pool.soundTimer, 0.3f * static_cast<float>(i));
            EXPECT_EQ(pool.sourceLevel, 10);
            EXPECT_EQ(pool.sourceId, 7);
        }
    }
}

}  // namespace
