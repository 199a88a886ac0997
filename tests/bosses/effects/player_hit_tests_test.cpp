// The hazard tests against players: who is in reach, the event each hit queues, the
// once-per-player masks, the joined client that queues nothing, and the probe lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "bosses/boss_fixture.h"
#include "bosses/effects/player_hit_tests.h"
#include "core/log.h"
#include "support/environment_value.h"

namespace {

using bosses_testing::BossScene;
using creatures::PlayerHitEvent;
using testing_support::EnvironmentValue;

// Calls the hit tests one at a time on hazards built by hand, with no update and no clock, so
// reach, damage and hit point can be checked to the decimal. A call gets the creature state, a
// hazard and usually one player position, and appends to the player hit queue when the player is
// in reach. What must outlast a call lives in the hazard's mask or in variables the caller passes
// in, such as the nearest distance or the spent bite, so several tests repeat calls on the same
// objects.
const Vector3 kFeet(0.5f, 64.0f, 0.5f);

// The log lines holding the text that were written after the mark.
std::size_t LinesSince(const std::string& mark, const std::string& text)
{
    const std::vector<std::string> lines = GetRecentLogLines();
    // Searches from the newest line back, so a mark written twice counts from its latest copy. The
    // result is the exclusive end of the count below, which leaves out the mark's own line; if the
    // mark is missing, all kept lines are counted.
    auto from = std::find_if(lines.rbegin(), lines.rend(),
                             [&](const std::string& line) { return line.find(mark) != std::string::npos; });
    return static_cast<std::size_t>(std::count_if(lines.rbegin(), from, [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

// The level and id are unusual values, so finding 9 and 77 in an event shows that they were
// carried over from the strike.
creatures::PendingLightning Strike(const Vector3& at)
{
    creatures::PendingLightning strike;
    strike.position = at;
    strike.radius = 2.0f;
    strike.damage = 12.0f;
    strike.sourceLevel = 9;
    strike.sourceId = 77;
    return strike;
}

TEST(HazardHitTests, LightningReachesTheRadiusAndOneAndAHalfBelow)
{
    struct Case {
        Vector3 player;
        bool hit;
    };
    // Pairs on either side of each limit, the limit itself counting as a hit: 2 blocks sideways,
    // 1.5 below the strike and 3 above it.
    const Case cases[] = {
        {{2.5f, 64.0f, 0.5f}, true},  {{2.52f, 64.0f, 0.5f}, false}, {{0.5f, 62.5f, 0.5f}, true},
        {{0.5f, 62.4f, 0.5f}, false}, {{0.5f, 67.0f, 0.5f}, true},   {{0.5f, 67.1f, 0.5f}, false},
    };
    for (const Case& c : cases) {
        // A new scene for each case, so that the queue holds this case's event alone.
        BossScene scene;
        game::HitTestLightning(scene.creatures, Strike(kFeet), c.player);
        ASSERT_EQ(scene.creatures.playerHits.size(), c.hit ? 1u : 0u) << c.player.x << "," << c.player.y;
        if (!c.hit) continue;
        const PlayerHitEvent& hit = scene.creatures.playerHits[0];
        EXPECT_EQ(hit.attacker, 77);
        EXPECT_EQ(hit.attackerLevel, 9);
        EXPECT_FLOAT_EQ(hit.damage, 12.0f);
        EXPECT_EQ(hit.kind, game::DamageKind::kLightning);
        // The hit point sits 1.2 above the player's feet, not at the strike.
        EXPECT_FLOAT_EQ(hit.point.y, c.player.y + 1.2f);
        EXPECT_EQ(hit.projectile, 0);
        EXPECT_EQ(hit.sideEffect, 0);
    }
}

// Ten blocks along x with its full time left, so it has its whole half width of 1.5. The id is
// made from the damage and the sight flag (3.0 with sight gives 31), which tells strips of
// different strength apart but not two of equal strength.
creatures::BurningGround Strip(float damage, std::uint8_t sight = 0)
{
    creatures::BurningGround strip;
    strip.start = {0.5f, 64.0f, 0.5f};
    strip.end = {10.5f, 64.0f, 0.5f};
    strip.halfWidth = 1.5f;
    strip.remaining = 5.0f;
    strip.total = 5.0f;
    strip.damage = damage;
    strip.sourceId = static_cast<std::int32_t>(damage * 10.0f) + sight;
    strip.sight = sight;
    return strip;
}

TEST(HazardHitTests, TheStrongestReachingStripBurnsAndTheFirstWinsATie)
{
    struct Case {
        std::vector<float> damages;
        int burning;  // index of the strip that burns; -1 none
    };
    // Only a strictly stronger strip replaces the one already chosen, so two of 5 leave index 0
    // burning, while 5 and 6 pick index 1. A strip without damage is never chosen, even when it is
    // the only one.
    const Case cases[] = {
        {{5.0f, 5.0f}, 0},
        {{5.0f, 6.0f}, 1},
        {{20.0f, 10.0f}, 0},  // overlapping strips burn no faster: one event of the stronger
        {{10.0f, 20.0f}, 1},
        {{0.0f}, -1},
    };
    for (const Case& c : cases) {
        BossScene scene;
        for (std::size_t i = 0; i < c.damages.size(); ++i) {
            creatures::BurningGround strip = Strip(c.damages[i]);
            // Replaces the builder's id, which would be 50 for both strips of 5 and could not show
            // which one won the tie.
            strip.sourceId = static_cast<std::int32_t>(i) + 1;
            scene.creatures.bossEffects.burningGround.push_back(strip);
        }
        game::HitTestBurningGround(scene.creatures, scene.world, {4.5f, 64.0f, 1.0f});
        if (c.burning < 0) {
            EXPECT_TRUE(scene.creatures.playerHits.empty());
            continue;
        }
        ASSERT_EQ(scene.creatures.playerHits.size(), 1u);
        const PlayerHitEvent& hit = scene.creatures.playerHits[0];
        EXPECT_EQ(hit.attacker, c.burning + 1);
        EXPECT_FLOAT_EQ(hit.damage, c.damages[static_cast<std::size_t>(c.burning)]);
        EXPECT_EQ(hit.kind, game::DamageKind::kFire);
        EXPECT_FLOAT_EQ(hit.point.y, 65.2f);
    }
}

TEST(HazardHitTests, AStripReachesOnlyWithinItsPresentWidthAndHeight)
{
    struct Case {
        Vector3 player;
        float remaining;  // of 5 s; the strip narrows over its last 1.5 s
        bool hit;
    };
    // The strip's centre line is at z = 0.5. At full width 1.4 off is a hit and 1.6 a miss. With
    // 0.75 s left, half of the narrowing time, 0.7 off still burns and 1.0 no longer does, which
    // fits a half width of 0.75. The last four rows give the height: from 2.5 below the strip to 2
    // above it, both included.
    const Case cases[] = {
        {{4.5f, 64.0f, 1.9f}, 5.0f, true},  {{4.5f, 64.0f, 2.1f}, 5.0f, false},
        {{4.5f, 64.0f, 1.2f}, 0.75f, true}, {{4.5f, 64.0f, 1.5f}, 0.75f, false},
        {{4.5f, 61.5f, 0.5f}, 5.0f, true},  {{4.5f, 61.4f, 0.5f}, 5.0f, false},
        {{4.5f, 66.0f, 0.5f}, 5.0f, true},  {{4.5f, 66.1f, 0.5f}, 5.0f, false},
    };
    for (const Case& c : cases) {
        BossScene scene;
        creatures::BurningGround strip = Strip(4.0f);
        strip.remaining = c.remaining;
        scene.creatures.bossEffects.burningGround.push_back(strip);
        game::HitTestBurningGround(scene.creatures, scene.world, c.player);
        EXPECT_EQ(scene.creatures.playerHits.size(), c.hit ? 1u : 0u)
            << c.player.y << " " << c.player.z << " " << c.remaining;
    }
}

TEST(HazardHitTests, ASightStripSparesPlayersBehindAWallOrOnARisenColumn)
{
    struct Case {
        const char* name;
        bool wall;
        bool column;
        std::uint8_t sight;
        bool hit;
    };
    const Case cases[] = {
        {"open", false, false, 1, true},          {"wall, sight", true, false, 1, false},
        {"wall, no sight", true, false, 0, true}, {"column, sight", false, true, 1, false},
        {"column, no sight", false, true, 0, true},
    };
    // Stands on the strip's centre line, so by distance alone every case would be a hit and only
    // the wall or the column can spare the player.
    const Vector3 player(8.5f, 64.0f, 0.5f);
    for (const Case& c : cases) {
        BossScene scene;
        if (c.wall) {
            // Three blocks wide and three high across x = 5, between the strip's start at 0.5 and
            // the player at 8.5.
            for (std::int32_t z = -1; z <= 1; ++z)
                for (std::int32_t y = 64; y <= 66; ++y) scene.Put(5, y, z, blocks::kStone);
        }
        if (c.column) {
            creatures::BasaltColumn column;
            column.position = {8.5f, 63.0f, 0.5f};
            // A quarter of a second past its warning, the column counts as risen. It stands right
            // under the player and shields only from a strip that has the sight flag.
            column.elapsed = column.warningTime + 0.25f;
            scene.creatures.bossEffects.basaltColumns.push_back(column);
        }
        scene.creatures.bossEffects.burningGround.push_back(Strip(3.0f, c.sight));
        game::HitTestBurningGround(scene.creatures, scene.world, player);
        EXPECT_EQ(scene.creatures.playerHits.size(), c.hit ? 1u : 0u) << c.name;
    }
}

// Set down in the middle of its track, since nothing moves it here: the position has to be given
// by hand, and the direction goes in as an argument of the hit test.
creatures::MineCart Cart()
{
    creatures::MineCart cart;
    cart.start = {0.5f, 64.0f, -5.0f};
    cart.end = {0.5f, 64.0f, 20.0f};
    cart.position = {0.5f, 64.0f, 0.5f};
    cart.trackLength = 25.0f;
    cart.damage = 15.0f;
    cart.sourceId = 3;
    return cart;
}

TEST(HazardHitTests, ACartRunsOverTheHostAndTwoRemotePlayersOnceEach)
{
    BossScene scene;
    creatures::MineCart cart = Cart();
    const Vector3 direction(0.0f, 0.0f, 1.0f);
    const Vector3 players[] = {{0.5f, 64.0f, 0.5f}, {1.2f, 64.0f, 0.9f}, {0.0f, 65.0f, 0.0f}};
    // The second pass finds the three bits set and queues nothing. In the first pass the players
    // are hit in index order, which lets the loop below match event k with player k.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::uint32_t k = 0; k < 3; ++k) {
            game::HitTestMineCart(scene.creatures, cart, game::PlayerHitBit(k), direction, players[k]);
        }
    }
    EXPECT_EQ(cart.hitMask, 1u | 2u | 4u);
    ASSERT_EQ(scene.creatures.playerHits.size(), 3u);
    for (std::uint32_t k = 0; k < 3; ++k) {
        const PlayerHitEvent& hit = scene.creatures.playerHits[k];
        EXPECT_EQ(hit.sideEffect, game::kReactionKnockedDown);
        EXPECT_FLOAT_EQ(hit.sideEffectSeconds, 0.8f);
        EXPECT_FLOAT_EQ(hit.damage, 15.0f);
        // Half a block back against the cart's direction, the side it comes from: the player at z
        // = 0.9 is struck at 0.4.
        EXPECT_FLOAT_EQ(hit.point.z, players[k].z - 0.5f);
        EXPECT_FLOAT_EQ(hit.point.y, players[k].y + 0.9f);
    }
    // A second cart hits them again.
    creatures::MineCart second = Cart();
    // The mask belongs to the cart, so player 0 is free to be hit by another one.
    game::HitTestMineCart(scene.creatures, second, game::PlayerHitBit(0), direction, players[0]);
    EXPECT_EQ(scene.creatures.playerHits.size(), 4u);
}

TEST(HazardHitTests, PlayersFromTheThirtySecondOnShareTheLastBit)
{
    EXPECT_EQ(game::PlayerHitBit(0), 1u);
    EXPECT_EQ(game::PlayerHitBit(30), 1u << 30);
    EXPECT_EQ(game::PlayerHitBit(31), 0x80000000u);
    // From index 31 on the bit stays at the top one. Shifting a 32-bit value by 32 or more is
    // undefined in C++, so the index has to be capped before the shift.
    EXPECT_EQ(game::PlayerHitBit(32), 0x80000000u);
    EXPECT_EQ(game::PlayerHitBit(200), 0x80000000u);

    BossScene scene;
    creatures::MineCart cart = Cart();
    // Indices 31, 32 and 33 share one bit and only the first of them is hit, so 34 players give 32
    // events.
    for (std::uint32_t k = 0; k < 34; ++k) {
        game::HitTestMineCart(scene.creatures, cart, game::PlayerHitBit(k), {0.0f, 0.0f, 1.0f}, kFeet);
    }
    EXPECT_EQ(cart.hitMask, 0xFFFFFFFFu);
    EXPECT_EQ(scene.creatures.playerHits.size(), 32u);
}

TEST(HazardHitTests, AFenceShocksOnceAndItsCoincidentCoilsUseTheStartCoil)
{
    BossScene scene;
    creatures::LightningFence fence;
    fence.coilA = {0.5f, 64.0f, 0.5f};
    // A fence of no length has no direction, and projecting a player onto it would divide by zero.
    // The start coil then serves as the nearest point, half a block from this player.
    fence.coilB = fence.coilA;
    fence.damage = 6.0f;
    const Vector3 player(1.0f, 64.0f, 0.5f);
    game::HitTestLightningFence(scene.creatures, fence, game::PlayerHitBit(0), player);
    game::HitTestLightningFence(scene.creatures, fence, game::PlayerHitBit(0), player);
    ASSERT_EQ(scene.creatures.playerHits.size(), 1u);
    const PlayerHitEvent& hit = scene.creatures.playerHits[0];
    EXPECT_EQ(hit.sideEffect, game::kReactionFenceJolt);
    EXPECT_FLOAT_EQ(hit.sideEffectSeconds, 0.0f);
    EXPECT_NEAR(hit.point.x, 0.7f, 1e-5f);  // 0.3 from the chest toward the start coil
    EXPECT_FLOAT_EQ(hit.point.y, 64.9f);
    EXPECT_EQ(fence.hitMask, 1u);
}

TEST(HazardHitTests, AFenceReachesWithinItsBandAlongTheSegment)
{
    struct Case {
        Vector3 player;
        bool hit;
    };
    // The fence reaches 0.8 to the side but not 1.0, and from 1.5 below to 4.5 above its base. The
    // last pair shows that the band continues past a coil by the same measure: 11.3 is 0.8 beyond
    // the end at 10.5, and 11.5 is 1.0 beyond.
    const Case cases[] = {
        {{5.0f, 64.0f, 1.3f}, true},  {{5.0f, 64.0f, 1.5f}, false}, {{5.0f, 62.5f, 0.5f}, true},
        {{5.0f, 62.4f, 0.5f}, false}, {{5.0f, 68.5f, 0.5f}, true},  {{5.0f, 68.6f, 0.5f}, false},
        {{11.3f, 64.0f, 0.5f}, true}, {{11.5f, 64.0f, 0.5f}, false},
    };
    for (const Case& c : cases) {
        BossScene scene;
        creatures::LightningFence fence;
        fence.coilA = {0.5f, 64.0f, 0.5f};
        fence.coilB = {10.5f, 64.0f, 0.5f};
        fence.damage = 6.0f;
        game::HitTestLightningFence(scene.creatures, fence, game::PlayerHitBit(1), c.player);
        EXPECT_EQ(scene.creatures.playerHits.size(), c.hit ? 1u : 0u) << c.player.x << "," << c.player.y << ","
                                                                       << c.player.z;
        // A miss must leave the bit clear, or a player who walks into the fence later would never
        // be shocked.
        EXPECT_EQ(fence.hitMask, c.hit ? 2u : 0u);
    }
}

TEST(HazardHitTests, ABasaltColumnThrowsUpEveryPlayerOnItOnceAndTracksTheNearest)
{
    BossScene scene;
    creatures::BasaltColumn column;
    column.position = {0.5f, 64.0f, 0.5f};
    column.launch = 4.0f;
    column.damage = 8.0f;
    // Starts far above any real distance, so the first player tested replaces it. The caller keeps
    // it between calls, and each call can only lower it.
    float nearest = 1e9f;
    bool launched = false;
    game::HitTestBasaltColumn(scene.creatures, column, nearest, launched, {6.5f, 64.0f, 0.5f});
    EXPECT_FLOAT_EQ(nearest, 6.0f);
    EXPECT_FALSE(launched);
    // The distance is measured on the ground plane and updated before the height matters: 4 blocks
    // up, this player is out of reach and still brings the nearest down to 1.5.
    game::HitTestBasaltColumn(scene.creatures, column, nearest, launched, {0.5f, 68.0f, 2.0f});  // too high
    EXPECT_FLOAT_EQ(nearest, 1.5f);
    EXPECT_FALSE(launched);
    game::HitTestBasaltColumn(scene.creatures, column, nearest, launched, {2.3f, 64.0f, 0.5f});
    EXPECT_TRUE(launched);
    ASSERT_EQ(scene.creatures.playerHits.size(), 1u);
    const PlayerHitEvent& hit = scene.creatures.playerHits[0];
    EXPECT_EQ(hit.sideEffect, game::kReactionThrownUp);
    EXPECT_FLOAT_EQ(hit.sideEffectSeconds, 5.0f);  // the launch and one block more
    // The hit point is drawn from the player toward the column's axis.
    EXPECT_LT(hit.point.x, 2.3f);
}

TEST(HazardHitTests, AWhirlwindDragsTowardItsAxis)
{
    BossScene scene;
    creatures::Whirlwind whirlwind;
    whirlwind.anchor = {0.5f, 64.0f, 0.5f};
    // Away from the anchor on purpose: reach and pull are measured from the centre, where the
    // whirlwind is now, and not from the point it circles.
    whirlwind.centre = {4.5f, 64.0f, 0.5f};
    whirlwind.damage = 2.0f;
    // There is no mask or bit to pass, so a whirlwind may drag the same player again; how often is
    // up to the code that calls this.
    game::HitTestWhirlwind(scene.creatures, whirlwind, {6.5f, 64.0f, 0.5f});
    game::HitTestWhirlwind(scene.creatures, whirlwind, {0.5f, 64.0f, 0.5f});  // 4 from the axis: in reach
    game::HitTestWhirlwind(scene.creatures, whirlwind, {4.5f, 68.0f, 0.5f});  // 4 above: out
    ASSERT_EQ(scene.creatures.playerHits.size(), 2u);
    const PlayerHitEvent& hit = scene.creatures.playerHits[0];
    EXPECT_EQ(hit.sideEffect, game::kReactionDragged);
    EXPECT_FLOAT_EQ(hit.sideEffectSeconds, 1.5f);
    EXPECT_NEAR(hit.point.x, 6.1f, 1e-5f);  // 0.4 toward the axis
    EXPECT_FLOAT_EQ(hit.point.y, 64.9f);
}

TEST(HazardHitTests, PoisonAndNamedProjectilesTestEveryPlayer)
{
    BossScene scene;
    scene.PlaceLocalPlayer({1.5f, 64.0f, 0.5f});
    scene.AddRemotePlayer({-0.5f, 64.0f, 0.5f});
    // 3 blocks from the centre, beyond both the splash's 1.8 and the ball's 1.5, while the other
    // two players are 1 block away. These two hit tests take no position: they go through the
    // scene's players themselves.
    scene.AddRemotePlayer({0.5f, 64.0f, 3.5f});
    // A bouncing glob's splash: 0.6 of its radius 3 and half its damage 10.
    game::HitTestPoison(scene.creatures, kFeet, 3.0f * 0.6f, 10.0f * 0.5f, 4, 8);
    ASSERT_EQ(scene.creatures.playerHits.size(), 2u);
    for (const PlayerHitEvent& hit : scene.creatures.playerHits) {
        EXPECT_FLOAT_EQ(hit.damage, 5.0f);
        EXPECT_EQ(hit.kind, game::DamageKind::kPoison);
    }
    EXPECT_FLOAT_EQ(scene.creatures.playerHits[0].point.x, 1.5f);  // the local player first

    // Emptied so that the next count covers the ball alone.
    scene.creatures.playerHits.clear();
    creatures::FallingHazard ball;
    ball.landing = kFeet;
    ball.radius = 1.5f;
    ball.damage = 20.0f;
    game::HitTestNamedProjectile(scene.creatures, ball, game::DamageKind::kPhysical, "una bala de cañón");
    ASSERT_EQ(scene.creatures.playerHits.size(), 2u);
    const PlayerHitEvent& hit = scene.creatures.playerHits[0];
    // The point moves 0.5 from the chest at 64.9 toward half a block above the landing point: 1
    // across and 0.4 down, a length of sqrt(1.16), which puts x at about 1.036.
    EXPECT_NEAR(hit.point.x, 1.5f - 0.5f * 1.0f / std::sqrt(1.0f + 0.16f), 1e-4f);  // 0.5 toward (0.5, 64.5, 0.5)
}

TEST(HazardHitTests, AScarabBitesOnePlayerPerHop)
{
    BossScene scene;
    creatures::Scarab scarab;
    scarab.position = kFeet;
    scarab.damage = 3.0f;
    // Shared by all players within one hop. The first call sets it, so the second player gets no
    // bite despite standing right on the scarab.
    bool bitten = false;
    game::HitTestScarab(scene.creatures, scarab, bitten, {0.9f, 64.0f, 0.9f});
    game::HitTestScarab(scene.creatures, scarab, bitten, {0.5f, 64.0f, 0.5f});
    EXPECT_TRUE(bitten);
    ASSERT_EQ(scene.creatures.playerHits.size(), 1u);
    EXPECT_FLOAT_EQ(scene.creatures.playerHits[0].point.y, 64.4f);
    EXPECT_FLOAT_EQ(scene.creatures.playerHits[0].point.x, 0.9f);
}

TEST(HazardHitTests, AJoinedClientQueuesNothingButTheScarabStillSpendsItsBite)
{
    BossScene scene;
    scene.creatures.joinedClient = 1;
    // Needed for the poison and the named projectile, which look up the players in the scene; the
    // other calls get the position directly.
    scene.PlaceLocalPlayer(kFeet);
    auto& lists = scene.creatures.bossEffects;
    creatures::BurningGround strip = Strip(3.0f);
    lists.burningGround.push_back(strip);
    creatures::MineCart cart = Cart();
    creatures::LightningFence fence;
    fence.coilA = kFeet;
    fence.coilB = {5.0f, 64.0f, 0.5f};
    creatures::BasaltColumn column;
    column.position = kFeet;
    float nearest = 1e9f;
    bool launched = false;
    creatures::FallingIceBlock ice;
    ice.landing = kFeet;
    creatures::FallingHazard rock;
    rock.landing = kFeet;
    creatures::Whirlwind whirlwind;
    whirlwind.centre = kFeet;

    game::HitTestLightning(scene.creatures, Strike(kFeet), kFeet);
    game::HitTestPoison(scene.creatures, kFeet, 2.0f, 5.0f, 1, 1);
    game::HitTestBurningGround(scene.creatures, scene.world, kFeet);
    game::HitTestIceBlock(scene.creatures, ice, kFeet);
    game::HitTestNamedProjectile(scene.creatures, rock, game::DamageKind::kPhysical, "una roca del derrumbe");
    game::HitTestWhirlwind(scene.creatures, whirlwind, kFeet);
    game::HitTestMineCart(scene.creatures, cart, 1u, {0.0f, 0.0f, 1.0f}, kFeet);
    game::HitTestLightningFence(scene.creatures, fence, 1u, kFeet);
    game::HitTestBasaltColumn(scene.creatures, column, nearest, launched, kFeet);
    EXPECT_TRUE(scene.creatures.playerHits.empty());
    // The masks and the launched flag stay untouched too: on a joined client a hazard does not
    // record a hit that it did not queue.
    EXPECT_EQ(cart.hitMask, 0u);
    EXPECT_EQ(fence.hitMask, 0u);
    EXPECT_FALSE(launched);

    creatures::Scarab scarab;
    scarab.position = kFeet;
    bool bitten = false;
    game::HitTestScarab(scene.creatures, scarab, bitten, kFeet);
    // Unlike the masks, the bite is spent even though no event was queued.
    EXPECT_TRUE(bitten);
    EXPECT_TRUE(scene.creatures.playerHits.empty());
}

TEST(HazardHitTests, TheProbeWritesOneLinePerHitAndChangesNoEvent)
{
    const auto run = [](const char* probe, const std::string& mark) {
        EnvironmentValue value("VELK_SONDA_JEFE", probe);
        BossScene scene;
        // Written before the hits, so that the count starts at this run and ignores lines left by
        // earlier tests. The text goes through %s and is never read as a format.
        LogPrintf("%s", mark.c_str());
        game::HitTestLightning(scene.creatures, Strike(kFeet), kFeet);
        creatures::Whirlwind whirlwind;
        whirlwind.centre = kFeet;
        game::HitTestWhirlwind(scene.creatures, whirlwind, kFeet);
        creatures::LightningFence fence;
        fence.coilA = kFeet;
        fence.coilB = {5.0f, 64.0f, 0.5f};
        // Half a block from the fence line, the distance that the probe's line is expected to
        // print.
        game::HitTestLightningFence(scene.creatures, fence, 1u, {2.5f, 64.0f, 1.0f});
        return scene.creatures.playerHits;
    };
    const std::vector<PlayerHitEvent> quiet = run(nullptr, "marca sin sonda");
    // The three hits happen in this run as well, so a count of zero means silence from the probe
    // and not a lack of hits.
    EXPECT_EQ(LinesSince("marca sin sonda", "SONDA jefe"), 0u);
    const std::vector<PlayerHitEvent> probed = run("1", "marca con sonda");
    EXPECT_EQ(LinesSince("marca con sonda", "SONDA jefe: un rayo alcanza a un jugador (12 de daño)"), 1u);
    EXPECT_EQ(LinesSince("marca con sonda", "SONDA jefe: un torbellino arrastra a un jugador"), 1u);
    EXPECT_EQ(LinesSince("marca con sonda", "SONDA jefe: una valla de rayo de Thor'Kael pilla a un jugador (a 0.5 bloques)"),
              1u);
    // Stops the test here if the counts differ, because the loop indexes both lists by the length
    // of the first.
    ASSERT_EQ(quiet.size(), probed.size());
    for (std::size_t i = 0; i < quiet.size(); ++i) {
        EXPECT_FLOAT_EQ(quiet[i].damage, probed[i].damage);
        EXPECT_FLOAT_EQ(quiet[i].point.x, probed[i].point.x);
        EXPECT_EQ(quiet[i].sideEffect, probed[i].sideEffect);
    }
}

}  // namespace
