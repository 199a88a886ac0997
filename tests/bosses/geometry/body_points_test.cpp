/*
 * Checks where the parts of a boss's body lie in the world, and which pose weight and glow its
 * attack gives it. Each test builds a species from a few bone parts in voxels, places a boss and
 * compares the results with worked numbers. Most points follow one path: a voxel offset times
 * voxel size and scale, turned by the yaw and added to the feet, with a fallback where the part is
 * missing. The attack, step and clocks kept in the boss can shift the result, so they are set
 * before the calls that depend on them.
 */
#include "bosses/geometry/body_points.h"

#include <gtest/gtest.h>

#include <cmath>

#include "bosses/geometry/long_body.h"
#include "bosses/geometry/pose_measures.h"
#include "../boss_fixture.h"
#include "geometry_parts.h"

namespace {

using bosses_testing::AddBonePart;
using bosses_testing::BossScene;
using game::BoneId;

// Around y = 68 neighbouring floats lie about 0.000008 apart, so this leaves room for rounding
// while still catching a shift of a hundredth of a voxel.
constexpr float kNear = 1e-4f;
constexpr float kHalfPi = 1.5707963f;

// A failure is reported at these lines and not at the caller's, so the label is what tells which
// case broke.
void ExpectPoint(const Vector3& got, const Vector3& want, const char* what)
{
    EXPECT_NEAR(got.x, want.x, kNear) << what;
    EXPECT_NEAR(got.y, want.y, kNear) << what;
    EXPECT_NEAR(got.z, want.z, kNear) << what;
}

TEST(BossBodyPoints, MouthSitsAtTheHeadPlusTheMouthOffsetInEveryPose)
{
    BossScene scene;
    game::CreatureSpecies& s = scene.NewBossSpecies("boca");
    s.voxelSize = 0.1f;
    AddBonePart(s, BoneId::kHead, {0.0f, 30.0f, 5.0f});
    // The default mouth (0, 2, 8) on a head at (0, 30, 5) is voxel (0, 32, 13).
    struct Case {
        float yaw;
        float scale;
        Vector3 want;
    };
    const Case cases[] = {
        {0.0f, 1.0f, {10.0f, 3.2f + 64.0f, 21.3f}},
        {kHalfPi, 1.0f, {11.3f, 3.2f + 64.0f, 20.0f}},  // facing +x: the mouth is 1.3 ahead on x
        {0.0f, 2.0f, {10.0f, 6.4f + 64.0f, 22.6f}},
    };
    // The scale multiplies the offset and leaves the feet alone: at scale 2 the mouth rises from
    // 3.2 to 6.4 over y = 64 and moves from 1.3 to 2.6 ahead of z = 20.
    for (const Case& c : cases) {
        ExpectPoint(game::AttackOriginPoint(s, {10.0f, 64.0f, 20.0f}, c.yaw, c.scale), c.want, "head");
    }
    // Without a head part the mouth offset is taken from the feet.
    game::CreatureSpecies& headless = scene.NewBossSpecies("sin_cabeza");
    headless.voxelSize = 0.1f;
    ExpectPoint(game::AttackOriginPoint(headless, {0.0f, 0.0f, 0.0f}, 0.0f, 1.0f), {0.0f, 0.2f, 0.8f}, "no head");
}

TEST(BossBodyPoints, HeartLeansAboutTheHipOnlyInTheBendingSteps)
{
    BossScene scene;
    game::CreatureSpecies& s = scene.NewBossSpecies("gigante");
    s.voxelSize = 0.1f;
    s.heart = {0.0f, 20.0f, 4.0f};
    // This part's height is the hip, the pivot of the lean; the heart sits 8 voxels above it and 4
    // ahead.
    AddBonePart(s, BoneId::kBody, {0.0f, 12.0f, 0.0f});
    creatures::Creature& boss = scene.AddBoss(0, {0.0f, 64.0f, 0.0f});
    struct Case {
        std::uint8_t attack;
        std::uint8_t step;
        Vector3 want;  // world point: the heart in voxels times 0.1 over the feet
    };
    // Leaning by a about the hip height 12: z' = cos a·4 + sin a·8, y' = cos a·8 − sin a·4 + 12 − d.
    const Case cases[] = {
        {0, 0, {0.0f, 66.0f, 0.4f}},               // no attack: the heart as it is
        {28, 1, {0.0f, 65.176168f, 0.585488f}},     // awaken: a 0.25, drop 7
        {28, 2, {0.0f, 66.0f, 0.4f}},              // awaken past its bending steps
        {33, 0, {0.0f, 64.912696f, 0.837987f}},     // spikes: a 0.75, drop 6
        {29, 0, {0.0f, 66.0f, 0.4f}},              // smash bends only in steps 1 and 2
        {29, 2, {0.0f, 65.234412f, 0.781848f}},     // smash: a 0.6, drop 4
    };
    // For attack 28 in step 1, z' = 0.969·4 + 0.247·8 = 5.85 and y' = 0.969·8 − 0.247·4 + 12 − 7 =
    // 11.76 voxels, which gives 0.585 ahead and 65.176 high. The drop is taken off after the turn,
    // so it does not tilt with the body.
    for (const Case& c : cases) {
        boss.attackId = c.attack;
        boss.attackStep = c.step;
        ExpectPoint(game::WeakPointPosition(boss, s), c.want, "heart");
    }
}

TEST(BossBodyPoints, FrontStrikeSwaysOnlyWhileWalkingAndComesCloseForThePickaxe)
{
    BossScene scene;
    game::CreatureSpecies& s = scene.NewBossSpecies("minero");
    s.width = 2.0f;  // body radius 1: a strike 1 + 1.1 + 2.5 ahead
    creatures::Creature& boss = scene.AddBoss(0, {0.0f, 64.0f, 0.0f});
    // A clock other than 0 gives the sway a visible size, 2·sin 1.3 = 1.93 blocks, so the standing
    // case proves that it is held back.
    boss.pose.clock = 1.0f;
    ExpectPoint(game::FrontStrikePoint(boss, s), {0.0f, 64.0f, 4.6f}, "standing");
    // The walk goes along +x while the strike stays 4.6 ahead on +z: its direction comes from the
    // facing, not from the movement.
    boss.velocity = {0.6f, 0.0f, 0.0f};  // 0.36 > 0.25: walking
    ExpectPoint(game::FrontStrikePoint(boss, s), {2.0f * std::sin(1.3f), 64.0f, 4.6f}, "walking");
    // The boss is still walking, yet the sway is gone: this attack takes precedence and uses 0.9
    // of the 2.1 blocks made up of radius 1 and 1.1.
    boss.attackId = 59;
    ExpectPoint(game::FrontStrikePoint(boss, s), {0.0f, 64.0f, 0.9f * 2.1f}, "pickaxe");
}

TEST(BossBodyPoints, ArmPointsFollowTheRightHandOrFallBackOnTheHeight)
{
    BossScene scene;
    game::CreatureSpecies& armed = scene.NewBossSpecies("brazo");
    armed.voxelSize = 0.1f;
    AddBonePart(armed, BoneId::kHandR, {6.0f, 10.0f, 2.0f});
    game::CreatureSpecies& bare = scene.NewBossSpecies("sin_brazo");
    bare.height = 2.0f;
    const Vector3 origin{0.0f, 64.0f, 0.0f};
    // Facing +z the side offset goes to +x.
    ExpectPoint(game::HandGroundPoint(armed, origin, 0.0f, 1.0f), {0.33f, 64.0f, 1.0f}, "hand");
    // The hand is 10 voxels up, but the point lies at the feet's height. Ahead it goes 1.1 beyond
    // the hand's own 0.2, sideways it keeps the full 0.6.
    ExpectPoint(game::SmashGroundPoint(armed, origin, 0.0f, 1.0f), {0.6f, 64.0f, 1.3f}, "smash");
    // With no hand part the reach grows with the scaled height, here 2 × 2 = 4: 0.7 of it for the
    // hand and 1.6 for the smash, with no side offset.
    ExpectPoint(game::HandGroundPoint(bare, origin, 0.0f, 2.0f), {0.0f, 64.0f, 2.8f}, "hand fallback");
    ExpectPoint(game::SmashGroundPoint(bare, origin, 0.0f, 2.0f), {0.0f, 64.0f, 6.4f}, "smash fallback");
    // Turned to face +x the forward reach goes along x and the side offset to -z.
    ExpectPoint(game::SmashGroundPoint(armed, origin, kHalfPi, 1.0f), {1.3f, 64.0f, -0.6f}, "turned smash");

    // At the origin and unturned, the weapon's ends read directly as offsets from the feet.
    creatures::Creature& boss = scene.AddBoss(0, {0.0f, 0.0f, 0.0f});
    Vector3 a;
    Vector3 b;
    // Grip and tip differ along z alone, so the weapon points straight ahead, 2.7 blocks long.
    ASSERT_TRUE(game::HeldWeaponSegment(boss, armed, a, b));
    ExpectPoint(a, {-0.9f, -0.2f, 0.5f}, "weapon grip");
    ExpectPoint(b, {-0.9f, -0.2f, 3.2f}, "weapon tip");
    // Without a right hand there is no segment, so callers must check the result before they use
    // the two points.
    EXPECT_FALSE(game::HeldWeaponSegment(boss, bare, a, b));
}

TEST(BossBodyPoints, LeftHandBeamStopsAtTheFirstSolidBlockAndPassesLeaves)
{
    BossScene scene;
    game::CreatureSpecies& s = scene.NewBossSpecies("arco");
    s.voxelSize = 0.1f;
    AddBonePart(s, BoneId::kHandL, {0.0f, 35.0f, -20.0f});  // the tip (12, 40, 0): 4 above the feet
    creatures::Creature& boss = scene.AddBoss(0, {0.5f, 64.0f, 0.5f});
    // Needed for leapTarget to count as a strike point; the sweep test below shows a refusal
    // without it.
    boss.attackAnimating = 1;
    boss.leapTarget = {1.7f, 68.0f, 20.5f};  // straight ahead of the tip along +z
    // The tip is at x = 0.5 + 1.2 = 1.7 and y = 68, so the beam passes through both blocks. The
    // leaves come first: were they solid, the beam would end before z = 5.
    scene.Put(1, 68, 5, blocks::kLeaves);
    scene.Put(1, 68, 9, blocks::kStone);
    const Vector3 end = game::LeftHandBeamEnd(boss, s, scene.world);
    // From z = 0.5 in half-block steps, 8.5 is still free and 9.0 is already inside the stone.
    EXPECT_NEAR(end.z, 8.5f, kNear) << "the last free half-block step before the stone";
    EXPECT_NEAR(end.y, 68.0f, kNear);
    // The strike point on the hand: the beam runs along the facing.
    boss.leapTarget = {1.7f, 68.0f, 0.5f};
    EXPECT_NEAR(game::LeftHandBeamEnd(boss, s, scene.world).z, 8.5f, kNear);
}

TEST(BossBodyPoints, SweepCrossesTheStrikePointOverAtLeastHalfASecond)
{
    BossScene scene;
    scene.NewBossSpecies("barrido");
    creatures::Creature& boss = scene.AddBoss(0, {0.5f, 64.0f, 0.5f});
    game::BossAttack entry;
    entry.seconds = 0.2f;  // below 0.5: the sweep takes 0.5 s
    Vector3 p;
    EXPECT_FALSE(game::SweepLinePoint(boss, entry, scene.world, 0, 0.1f, p)) << "no strike point";
    boss.attackAnimating = 1;
    boss.leapTarget = {0.5f, 64.0f, 10.5f};
    // Only sides 0 and 1 exist; another index is refused even with a strike point set.
    EXPECT_FALSE(game::SweepLinePoint(boss, entry, scene.world, 2, 0.1f, p));
    // Side 0 runs from x = 0.5 − 14 to 0.5 + 14 on the line z = 10.5 + 2, so after half of its 0.5
    // s it is level with the strike point.
    ASSERT_TRUE(game::SweepLinePoint(boss, entry, scene.world, 0, 0.0f, p));
    ExpectPoint(p, {-13.5f, 64.0f, 12.5f}, "side 0 starts 14 to the left, 2 beyond");
    ASSERT_TRUE(game::SweepLinePoint(boss, entry, scene.world, 0, 0.25f, p));
    ExpectPoint(p, {0.5f, 64.0f, 12.5f}, "half way at a quarter second");
    ASSERT_TRUE(game::SweepLinePoint(boss, entry, scene.world, 1, 0.5f, p));
    ExpectPoint(p, {-13.5f, 64.0f, 8.5f}, "side 1 runs the other way, 2 short");
    // A wall stops the sweep's end.
    for (std::int32_t y = 65; y <= 66; ++y) {
        // The blocks stand in the path of side 0 but above its points at y = 64, so the wall test
        // looks higher than the line itself.
        scene.Put(5, y, 12, blocks::kStone);
    }
    // At 1 s the 0.5 s sweep is over and the point rests at its end, which would be x = 14.5
    // without the wall.
    ASSERT_TRUE(game::SweepLinePoint(boss, entry, scene.world, 0, 1.0f, p));
    EXPECT_LT(p.x, 5.0f);
}

TEST(BossBodyPoints, SpineRunsFromTheTailEndToTheMouthAndClamps)
{
    BossScene scene;
    game::CreatureSpecies& s = scene.NewBossSpecies("serpiente");
    s.voxelSize = 0.1f;
    s.height = 1.0f;  // spine points stand at least 5 voxels high
    AddBonePart(s, BoneId::kHead, {0.0f, 10.0f, 20.0f});
    creatures::Creature& boss = scene.AddBoss(0, {0.0f, 0.0f, 0.0f});
    // Head only, default mouth: two spine points, the head and the mouth (0, 12, 28).
    struct Case {
        float t;
        Vector3 want;
    };
    const Case cases[] = {
        {-1.0f, {0.0f, 1.0f, 2.0f}}, {0.0f, {0.0f, 1.0f, 2.0f}}, {0.5f, {0.0f, 1.1f, 2.4f}},
        {1.0f, {0.0f, 1.2f, 2.8f}},  {3.0f, {0.0f, 1.2f, 2.8f}},
    };
    // The parameter runs from 0 at the rear to 1 at the mouth: 0.5 falls midway between (10, 20)
    // and (12, 28) voxels in height and length, and values outside 0 to 1 stay on the nearer end.
    for (const Case& c : cases) {
        ExpectPoint(game::BodyPointAt(boss, s, c.t, 0.0f), c.want, "spine");
    }
    // The last argument is added to the height in blocks, after the spine point is found: 1.0 +
    // 2.5.
    ExpectPoint(game::BodyPointAt(boss, s, 0.0f, 2.5f), {0.0f, 3.5f, 2.0f}, "raised");
    // A tail adds its point and rear end behind; the lowest points are lifted to half height.
    AddBonePart(s, BoneId::kTail, {0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 4.0f});
    // The same 0 now means the tail, since the spine begins at the rearmost part: z = −10 − 4
    // voxels, with height 0 lifted to 5.
    ExpectPoint(game::BodyPointAt(boss, s, 0.0f, 0.0f), {0.0f, 0.5f, -1.4f}, "tail end");
}

TEST(BossBodyPoints, BoulderHeightMeetsAtTheSwing)
{
    BossScene scene;
    game::CreatureSpecies& s = scene.NewBossSpecies("roca");
    s.voxelSize = 0.1f;
    AddBonePart(s, BoneId::kHead, {0.0f, 28.0f, 0.0f});  // top (28 + 12) × 0.1 = 4
    const Vector3 origin{0.0f, 64.0f, 0.0f};
    ExpectPoint(game::BoulderLiftPoint(s, origin, 0.0f, 1.0f, 0.0f), {0.0f, 64.3f, 1.2f}, "on the ground ahead");
    // One formula lifts the stone in front of the boss and another carries it over the head; if
    // they disagreed at 0.4 the stone would jump. Up to there it stays 1.2 ahead, by the end 0.12.
    ExpectPoint(game::BoulderLiftPoint(s, origin, 0.0f, 1.0f, 0.4f), {0.0f, 64.5f, 1.2f}, "both formulas at 0.4");
    ExpectPoint(game::BoulderLiftPoint(s, origin, 0.0f, 1.0f, 1.0f), {0.0f, 68.0f, 0.12f}, "over the head");
}

TEST(BossBodyPoints, GiantPoseAndDragonGlowFollowTheirSteps)
{
    BossScene scene;
    game::CreatureSpecies& s = scene.NewBossSpecies("dragon");
    creatures::Creature& boss = scene.AddBoss(0, {0.0f, 64.0f, 0.0f});
    boss.attackDuration = 1.0f;
    // Both tables are read half way through the attack's clock, the moment to which the fractional
    // weights belong.
    boss.attackElapsed = 0.5f;
    struct Case {
        std::uint8_t attack;
        std::uint8_t step;
        float weight;
    };
    const Case poses[] = {{28, 0, 0.0f}, {28, 1, 0.3f}, {28, 2, 1.0f}, {29, 0, 0.65f},
                          {29, 2, 1.0f}, {29, 3, 0.5f}, {34, 0, 0.5f}, {1, 0, 0.0f}};
    for (const Case& c : poses) {
        boss.attackId = c.attack;
        boss.attackStep = c.step;
        EXPECT_NEAR(game::GiantPoseWeight(boss), c.weight, kNear) << int(c.attack) << " step " << int(c.step);
    }
    boss.pose.clock = 0.0f;  // sin 0 is not above 0.55: the base glow is 0
    struct Glow {
        std::uint8_t attack;
        std::uint8_t step;
        std::uint8_t code;
    };
    const Glow glows[] = {{19, 1, 4}, {19, 2, 1}, {36, 2, 2}, {36, 6, 2}, {36, 1, 2},
                          {37, 1, 2}, {38, 3, 1}, {42, 0, 0}, {42, 1, 1}, {43, 0, 3}};
    // The code follows the step as well as the attack: attack 19 goes from 4 to 1 between two
    // steps, and attack 42 shows nothing until step 1.
    for (const Glow& g : glows) {
        boss.attackId = g.attack;
        boss.attackStep = g.step;
        EXPECT_EQ(game::DragonGlowVariant(boss, s), g.code) << int(g.attack) << " step " << int(g.step);
    }
    // A cauldron entry from phase 1 makes the glowing look stay once the boss is in that phase.
    BossScene::AddAttack(s, 43, 1);
    // Attack 43 gives glow 3 by itself, so it must end before the phase can be tested; at full
    // health the entry has no effect yet.
    boss.attackId = 0;
    EXPECT_EQ(game::DragonGlowVariant(boss, s), 0);
    boss.stats.health = 0.5f * boss.stats.maxHealth;
    EXPECT_EQ(game::DragonGlowVariant(boss, s), 3);
}

}  // namespace

namespace {

TEST(BossBodyPoints, PartPointsTakeTheirPartOrTheModelsFallbackPoint)
{
    BossScene scene;
    game::CreatureSpecies& s = scene.NewBossSpecies("sin_partes");  // width 1.2, height 2.4
    s.voxelSize = 0.1f;
    creatures::Creature& boss = scene.AddBoss(0, {0.0f, 0.0f, 0.0f});
    struct Case {
        const char* what;
        std::uint8_t attack;
        std::uint8_t step;
        // One signature for the whole table, so a row can name the function it tests; the boss
        // carries the place, the facing and the attack.
        Vector3 (*point)(const creatures::Creature&, const game::CreatureSpecies&);
        Vector3 want;
    };
    const Case cases[] = {
        {"raised hand", 0, 0, game::RaisedHandPoint, {0.8f, 3.4f, 0.5f}},
        {"raised hand, red core", 115, 2, game::RaisedHandPoint, {0.5f, 3.7f, 0.6f}},
        {"raised hand, orbs gather", 112, 0, game::RaisedHandPoint, {0.7f, 4.1f, 0.6f}},
        {"raised hand, orbs fly", 112, 1, game::RaisedHandPoint, {0.8f, 3.4f, 0.5f}},
        {"left hand tip", 0, 0, game::LeftHandTipPoint, {-0.7f, 4.0f, 2.4f}},
        {"head axis", 0, 0, game::HeadAxisPoint, {0.0f, 4.1f, 1.0198039f}},
        {"head front", 0, 0, game::HeadFrontPoint, {0.0f, 4.7f, 1.7098039f}},
        {"head top, straight above the head's axis", 0, 0, game::HeadTopPoint, {0.0f, 4.7f, 1.0198039f}},
        {"orb launch", 0, 0, game::OrbLaunchPoint, {0.85f, 2.28f, 0.5f}},
        {"orb launch, gathering", 69, 0, game::OrbLaunchPoint, {0.85f, 3.0f, 0.3f}},
        {"body voxel", 0, 0, game::BodyVoxelPoint, {0.0f, 2.4f, 0.75f}},
        {"above the mouth", 0, 0, game::AboveAttackOriginPoint, {0.0f, 1.1f, 0.5f}},
        {"trident grip", 0, 0, game::TridentGripPoint, {1.45f, 2.1f, 0.6f}},
    };
    // With the boss at the origin and no parts, the results are the bare fallback offsets. Attack
    // 112 raises the hand to 4.1 in step 0 and returns it to the idle 3.4 in step 1, so the pose
    // is bound to the step.
    for (const Case& c : cases) {
        boss.attackId = c.attack;
        boss.attackStep = c.step;
        ExpectPoint(c.point(boss, s), c.want, c.what);
    }
    // Once a body part exists it replaces the fallback: the point leaves (0, 2.4, 0.75) for one
    // placed by the part's own numbers.
    AddBonePart(s, BoneId::kBody, {1.0f, 2.0f, 3.0f}, {4.0f, 5.0f, 6.0f});
    boss.attackId = 0;
    ExpectPoint(game::BodyVoxelPoint(boss, s), {0.35f, 1.9f, 1.65f}, "body voxel of the body part");
}

TEST(BossBodyPoints, CoilCentreTurnsWithTheBodyAndIsTheFeetWithoutSegments)
{
    BossScene scene;
    game::CreatureSpecies& s = scene.NewBossSpecies("ciempies");
    s.voxelSize = 0.1f;
    s.crawlCentre = {-10.0f, 0.0f, 4.0f};
    const Vector3 feet{5.0f, 64.0f, 5.0f};
    // The centre is already set, yet the feet come back: the segment count decides whether it is
    // used.
    ExpectPoint(game::CoilCentrePoint(s, feet, 0.0f, 1.0f), feet, "no segments");
    s.crawlSegments = 3;
    // −10 and 4 voxels become −1 on x and +0.4 on z.
    ExpectPoint(game::CoilCentrePoint(s, feet, 0.0f, 1.0f), {4.0f, 64.0f, 5.4f}, "facing +z");
    // Twice the size doubles the offsets to −2 and 0.8. Facing +x, the forward 0.8 goes to x, and
    // the side offset changes sign on its way to z: 5 + 2 = 7.
    ExpectPoint(game::CoilCentrePoint(s, feet, kHalfPi, 2.0f), {5.8f, 64.0f, 7.0f}, "facing +x, twice the size");
}

}  // namespace
