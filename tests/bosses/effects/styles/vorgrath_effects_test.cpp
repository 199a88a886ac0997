// Vorgrath's gameplay: the ring of bone walls with its gap always on one side of the boss's
// heading, the oldest of five giving way, the probe line only on the host; and the caustic ash
// volley, which lands the same on a joined client but hurts only from the host.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include "bosses/effects/attack_effects_pass.h"
#include "bosses/effects/boss_effects_scene.h"
#include "bosses/effects/hazards_scene.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/geometry/body_points.h"
#include "bosses/state/boss_probes.h"
#include "support/environment_value.h"

namespace {

using effects_testing::AddAttack;
using effects_testing::EffectsBossScene;

// The dungeon number picks the boss's style. The two attack numbers are used both for the entry a
// kind carries and for the attack the boss is making, and some tests make the two differ on
// purpose.
constexpr std::uint8_t kVorgrath = 15;
constexpr std::uint8_t kBoneWalls = 102;
// Doubles as the wrong entry: a kind holding only this one sends a bone wall attack to its
// fallback numbers, and kBoneWalls does the same for the ash.
constexpr std::uint8_t kCausticAsh = 103;
constexpr float kFloor = EffectsBossScene::kFloor;
const Vector3 kTarget{0.5f, kFloor, 8.5f};  // straight ahead of the boss

// Calls Vorgrath's hazards directly, without the rest of the effects pass, so a test decides which
// attack step is under way and whether it has just begun.
struct VorgrathScene : EffectsBossScene {
    VorgrathScene() { kind->dungeon = kVorgrath; }
    // True stands for the first call within an attack step, the moment walls and globs are added.
    // False stands for a later call in the same step, which has to add nothing.
    void Hazards(bool newStep = true)
    {
        const game::EffectContext context{creatures, world, nullptr};
        game::VorgrathHazards(Effects(context, newStep));
    }
    // Step 1 raises the ring, and the strike point must be set before Hazards runs, since without
    // one no wall is added. Repeated calls add walls to the same scene.
    void RaiseWallAt(const Vector3& centre)
    {
        Attack(kBoneWalls, 1);
        Aim(centre);
        Hazards();
    }
};

// Reads the mask as one bit per piece, set while the piece stands, and collects the clear ones.
// Bits from pieceCount upward are ignored. With forty pieces the shift reaches 39, so the mask has
// to be wider than 32 bits.
std::set<std::int32_t> FallenPieces(const creatures::BoneWall& wall)
{
    std::set<std::int32_t> fallen;
    for (std::int32_t i = 0; i < wall.pieceCount; ++i)
        if (((wall.raisedPieces >> i) & 1u) == 0) fallen.insert(i);
    return fallen;
}

// The boss looks along +z at a centre with its own x, so a quarter turn off the heading is +x or
// -x, and the parity of the boss's id decides which.
TEST(VorgrathBoneWalls, ARingRisesWithAGapAQuarterTurnOffTheHeadingOnTheBossesOwnSide)
{
    struct Row {
        const char* what;
        std::int32_t id;
        float radius;
        Vector3 centre;
        std::int32_t pieces;
        // Unused in the row without a floor, where the whole mask is compared with zero instead;
        // FallenPieces would return all 31 indices there.
        std::set<std::int32_t> fallen;
    };
    // With 31 pieces a quarter turn is 31 / 4 = 7.75, so pieces 7 to 9 are down; three quarters is
    // 23.25, giving 22 to 24. The gap spans fewer pieces when they stand farther apart: at radius
    // 30 forty pieces are about 4.7 blocks from each other and only piece 10 falls.
    const Row rows[] = {
        // Piece i stands at angle 2 pi i / n, (sin, cos) in x, z: the gap of an odd id lies toward +x.
        {"radius 4.5, odd id", 7, 4.5f, kTarget, 31, {7, 8, 9}},
        {"radius 4.5, even id", 8, 4.5f, kTarget, 31, {22, 23, 24}},
        {"radius 1: eight pieces, a wide gap", 7, 1.0f, kTarget, 8, {1, 2, 3}},
        {"radius 30: forty pieces at most", 7, 30.0f, kTarget, 40, {10}},
        {"no floor under the ring: every piece stays down", 7, 4.5f, {0.5f, 80.0f, 8.5f}, 31, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        VorgrathScene scene;
        game::BossAttack& entry = AddAttack(*scene.kind, kBoneWalls);
        entry.radius = row.radius;
        entry.push = 7.0f;
        entry.pool = 6.0f;
        // The id must be in place before the wall rises, because the side of the gap is taken from
        // it at that moment.
        scene.PlaceBoss().id = row.id;
        scene.RaiseWallAt(row.centre);
        ASSERT_EQ(scene.Lists().boneWalls.size(), 1u);
        const creatures::BoneWall& wall = scene.Lists().boneWalls[0];
        EXPECT_EQ(wall.pieceCount, row.pieces);
        // Only the row at height 80 passes this test; the others aim at floor level.
        if (row.centre.y > 70.0f) {
            EXPECT_EQ(wall.raisedPieces, 0u) << "still added, blocking nothing";
        } else {
            EXPECT_EQ(FallenPieces(wall), row.fallen);
        }
        EXPECT_FLOAT_EQ(wall.radius, row.radius);
        EXPECT_FLOAT_EQ(wall.push, 7.0f);
        // 6 seconds from the entry plus 0.5 to sink makes 6.5, and remaining starts equal to
        // total.
        EXPECT_FLOAT_EQ(wall.remaining, 6.5f) << "the pool's seconds and half a second to sink";
        EXPECT_FLOAT_EQ(wall.total, 6.5f);
        EXPECT_EQ(wall.sourceId, row.id);
    }
}

// One scene is carried through three refusals and one success, so the empty list after each
// refusal also shows that nothing was left over from the step before.
TEST(VorgrathBoneWalls, TheyRiseOncePerStepNeedAStrikePointAndTakeTheFallbacksWithoutAnEntry)
{
    VorgrathScene scene;
    // The kind has an entry, but not the one for bone walls, so radius, push and seconds must come
    // from the fallbacks: 4.5, 9 and 10 + 0.5.
    AddAttack(*scene.kind, kCausticAsh);
    scene.PlaceBoss();
    scene.Attack(kBoneWalls, 1);
    scene.Hazards();
    EXPECT_TRUE(scene.Lists().boneWalls.empty()) << "no strike point";
    scene.Aim(kTarget);
    scene.Attack(kBoneWalls, 0);
    scene.Hazards();
    EXPECT_TRUE(scene.Lists().boneWalls.empty()) << "the stamp's step";
    scene.Attack(kBoneWalls, 1);
    scene.Hazards(true);
    // The same step seen a second time; a second wall here would mean the ring is raised on each
    // call and not once per step.
    scene.Hazards(false);
    ASSERT_EQ(scene.Lists().boneWalls.size(), 1u);
    const creatures::BoneWall& wall = scene.Lists().boneWalls[0];
    EXPECT_FLOAT_EQ(wall.radius, 4.5f);
    EXPECT_FLOAT_EQ(wall.push, 9.0f);
    EXPECT_FLOAT_EQ(wall.remaining, 10.5f);
    // A player walking out through the gap (+x of the centre for this odd id) meets no piece;
    // one walking out the other way does.
    const auto pieceAt = [&](float angle) {
        const float n = static_cast<float>(wall.pieceCount);
        // Turns an angle into the nearest piece: 1.5708 gives 7.75 and so piece 8, inside the gap,
        // while 4.7124 gives 23.25 and so piece 23, which stands. The remainder brings an angle
        // close to a full turn back to piece 0.
        const auto k = static_cast<std::int32_t>(std::lround(angle / (2.0f * 3.14159265f) * n)) % wall.pieceCount;
        return (wall.raisedPieces >> k) & 1u;
    };
    EXPECT_EQ(pieceAt(1.5708f), 0u);
    EXPECT_EQ(pieceAt(4.7124f), 1u);
}

// The centres are one block apart in x, from 0.5 to 4.5, so each wall can be told by its position.
// The survivors must start at 1.5 and keep their order, which shows that the front one went and
// not the newest.
TEST(VorgrathBoneWalls, AFifthWallErasesTheFirstOfTheList)
{
    VorgrathScene scene;
    AddAttack(*scene.kind, kBoneWalls);
    scene.PlaceBoss();
    for (std::int32_t i = 0; i < 5; ++i) scene.RaiseWallAt({0.5f + static_cast<float>(i), kFloor, 8.5f});
    const std::vector<creatures::BoneWall>& walls = scene.Lists().boneWalls;
    ASSERT_EQ(walls.size(), creatures::kMaxBoneWalls);
    for (std::size_t i = 0; i < walls.size(); ++i) EXPECT_FLOAT_EQ(walls[i].centre.x, 1.5f + static_cast<float>(i));
}

// Host and client must compute the same ring on their own, so mask, piece count and time are
// compared between two separate scenes.
TEST(VorgrathBoneWalls, AJoinedClientRaisesTheSameWallAndOnlyTheHostWritesTheProbeLine)
{
    testing_support::EnvironmentValue probe("VELK_SONDA_JEFE", "1");
    // The switch may already have been read by an earlier test in the same process. Setting the
    // variable then comes too late, and the line counts below would fail for no good reason.
    if (!game::IsBossProbeOn()) GTEST_SKIP() << "the probe was read switched off earlier in this run";
    // Builds a fresh scene for each role and returns the list by value, because the scene is gone
    // once the lambda ends.
    const auto raise = [](bool joined, const std::string& mark) {
        VorgrathScene scene;
        AddAttack(*scene.kind, kBoneWalls).radius = 4.5f;
        scene.creatures.joinedClient = joined ? 1 : 0;
        scene.PlaceBoss();
        LogPrintf("%s", mark.c_str());
        scene.RaiseWallAt(kTarget);
        return scene.Lists().boneWalls;
    };
    // The numbers follow from radius 4.5: 31 pieces less the three of the gap leave 28. A change
    // to the gap or to the piece spacing changes this text too.
    const std::string line =
        "SONDA jefe: jefe_prueba: brotan 28 de 31 trozos de muro de hueso (el hueco, a 90 grados del rumbo de él a ti)";
    // Counted as a difference, since other tests may have logged the same line already.
    const std::size_t before = hazards_testing::CountLogLines(line);
    const std::vector<creatures::BoneWall> host = raise(false, "muros en el anfitrión");
    EXPECT_EQ(hazards_testing::CountLogLines(line), before + 1);
    const std::vector<creatures::BoneWall> client = raise(true, "muros en el cliente");
    // Still one more than at the start: the host's line is the only one, and the client added
    // none.
    EXPECT_EQ(hazards_testing::CountLogLines(line), before + 1);
    ASSERT_EQ(host.size(), 1u);
    ASSERT_EQ(client.size(), 1u);
    EXPECT_EQ(host[0].raisedPieces, client[0].raisedPieces);
    EXPECT_EQ(host[0].pieceCount, client[0].pieceCount);
    EXPECT_FLOAT_EQ(host[0].remaining, client[0].remaining);
}

// Each glob is checked against its own start and target, so the rows share one set of expectations
// and differ only in how many globs appear and how far they may go.
TEST(VorgrathCausticAsh, TheVolleySpreadsAlongAndBesideTheLineAndStopsShortOfWalls)
{
    struct Row {
        const char* what;
        bool entry;
        std::uint32_t count;
        bool wall;            // across the line 6 blocks ahead
        std::size_t already;  // globs in flight before the volley
        // Only the globs this volley adds; those already in flight are counted apart.
        std::size_t globs;
    };
    // The last row shows the list's cap: 30 in flight plus the 2 that fit makes 32, and the other
    // four of the six are dropped.
    const Row rows[] = {
        {"count 1: one glob straight ahead", true, 1, false, 0, 1},
        {"count 6", true, 6, false, 0, 6},
        {"count 12 is cut to 8", true, 12, false, 0, 8},
        {"no entry: six", false, 0, false, 0, 6},
        {"a wall ahead", true, 6, true, 0, 6},
        {"a list nearly full takes what fits", true, 6, false, 30, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        VorgrathScene scene;
        if (row.entry) {
            game::BossAttack& entry = AddAttack(*scene.kind, kCausticAsh);
            entry.count = row.count;
            entry.radius = 9.0f;
            entry.angle = 60.0f;
            entry.damage = 0.5f;
            entry.pool = 5.0f;
        } else {
            AddAttack(*scene.kind, kBoneWalls);
        }
        // The stone is 25 blocks wide and three high, with its near face at z 6. That is within
        // the entry's range of 9, so an unchecked volley would carry past it.
        if (row.wall)
            for (std::int32_t x = -12; x <= 12; ++x)
                for (std::int32_t y = 64; y <= 66; ++y) scene.Put(x, y, 6, blocks::kStone);
        creatures::Creature& boss = scene.PlaceBoss();
        // Default globs stand in for the earlier ones; the checks below skip them by starting at
        // row.already.
        scene.Lists().globs.resize(row.already);
        scene.Attack(kCausticAsh, 1);
        scene.Hazards();
        const std::vector<creatures::LobbedGlob>& globs = scene.Lists().globs;
        ASSERT_EQ(globs.size(), row.already + row.globs);
        const Vector3 mouth = game::AttackOriginPoint(*scene.kind, boss.position, boss.Yaw(), boss.scale);
        const float range = row.entry ? 9.0f : 14.0f;
        // Horizontal distance from the boss's feet at (0.5, 0.5) to the mouth. Ranges are counted
        // from the mouth, so it has to be added to compare with distances from the feet.
        const float mouthReach = std::hypot(mouth.x - 0.5f, mouth.z - 0.5f);
        for (std::size_t i = row.already; i < globs.size(); ++i) {
            const creatures::LobbedGlob& glob = globs[i];
            EXPECT_FLOAT_EQ(glob.start.z, mouth.z);
            EXPECT_FLOAT_EQ(glob.target.y, kFloor);
            EXPECT_FLOAT_EQ(glob.radius, 1.8f);
            EXPECT_FLOAT_EQ(glob.damage, 10.0f * (row.entry ? 0.5f : 0.35f));
            EXPECT_FLOAT_EQ(glob.cloudTime, row.entry ? 5.0f : 8.0f);
            // Farther globs fly longer: a target 10 blocks from the mouth takes 0.45 + 0.3 = 0.75
            // seconds.
            EXPECT_NEAR(glob.flightTime, 0.45f + 0.03f * (glob.target - glob.start).Length(), 1e-4f);
            EXPECT_EQ(glob.sourceId, 7);
            const float out = std::hypot(glob.target.x - 0.5f, glob.target.z - 0.5f);
            // The farthest landing point is the range plus one block beyond the mouth; the last
            // term only absorbs rounding.
            EXPECT_LE(out, mouthReach + range + 1.0f + 1e-3f);
            if (row.wall) {
                EXPECT_LT(glob.target.z, 6.0f);
            }
        }
        // A single glob has no spread to follow, so it lands midway along the full reach of mouth,
        // range and one block.
        if (row.count == 1 && row.already == 0) {
            EXPECT_NEAR(globs[0].target.x, 0.5f, 1e-4f);
            EXPECT_NEAR(globs[0].target.z, 0.5f + 0.5f * (mouthReach + 9.0f + 1.0f), 1e-3f) << "half way out";
        }
        if (row.count == 6 && !row.wall && row.already == 0) {
            // Centre, one side, the other side, in turn.
            EXPECT_NEAR(globs[0].target.x, 0.5f, 1e-4f);
            EXPECT_GT(globs[1].target.x, 0.5f);
            EXPECT_LT(globs[2].target.x, 0.5f);
            // Globs 0 and 3 both belong to the centre lane, so their z values can be compared
            // directly.
            EXPECT_LT(globs[0].target.z, globs[3].target.z) << "farther out one after another";
        }
    }
}

// The player stands exactly where a volley of one lands, so a missing hit on the client comes from
// its role and not from a miss.
TEST(VorgrathCausticAsh, AGlobLandingOnAPlayerHurtsOnlyFromTheHost)
{
    const auto hits = [](bool joined) {
        VorgrathScene scene;
        game::BossAttack& entry = AddAttack(*scene.kind, kCausticAsh);
        entry.count = 1;
        entry.radius = 9.0f;
        scene.creatures.joinedClient = joined ? 1 : 0;
        creatures::Creature& boss = scene.PlaceBoss();
        const Vector3 mouth = game::AttackOriginPoint(*scene.kind, boss.position, boss.Yaw(), boss.scale);
        const float mouthReach = std::hypot(mouth.x - 0.5f, mouth.z - 0.5f);
        // The landing point worked out for a count of 1 in the volley test, with the same range of
        // 9.
        scene.PlaceLocalPlayer({0.5f, kFloor, 0.5f + 0.5f * (mouthReach + 9.0f + 1.0f)});
        scene.Attack(kCausticAsh, 1, 0.0f, 3.0f);
        // The whole pass runs here, since the glob has to be thrown, fly for at least 0.45 seconds
        // and land, which calling the hazards once would not show.
        for (std::int32_t i = 0; i < 120; ++i)
            game::UpdateAttackEffects(scene.creatures, bosses_testing::kStep, scene.world, scene.species);
        return std::make_pair(scene.creatures.playerHits.size(), scene.Lists().poisonPools.size());
    };
    const auto host = hits(false);
    const auto client = hits(true);
    EXPECT_GE(host.first, 1u);
    EXPECT_EQ(client.first, 0u);
    EXPECT_EQ(host.second, 1u) << "the glob leaves its pool";
    EXPECT_EQ(client.second, host.second) << "on both";
}

}  // namespace
