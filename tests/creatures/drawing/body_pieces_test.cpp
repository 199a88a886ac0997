/*
 * Breaks creatures into loose body pieces and checks how the pieces are launched, capped in
 * number, moved, aged and drawn. The fixture's DrawingScene owns the world, and world.bodyPieces
 * is the list the steps share: ShatterCreature appends to it, UpdateBodyPieces moves and removes
 * entries, and DrawBodyPieces turns what is left into draws on a recording device. SetUp uploads
 * the scene's models, and the test that adds a cube model uploads again. The tests of motion and
 * of drawing place pieces in the list by hand instead of shattering a creature.
 */
#include "creatures/drawing/body_pieces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "creatures/drawing_fixtures.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace creatures {
namespace {

using drawing_test::DrawingScene;

// A creature of `parts` one-voxel parts, 0.9 blocks tall, for the trim rule.
game::CreatureSpecies ManyParts(ModelLibrary& library, std::size_t parts)
{
    game::CreatureSpecies species;
    game::InitCreatureSpecies(species);
    species.id = "many";
    species.height = 0.9f;
    const std::uint16_t cube = pose_test::Solid(library, "cube", 1, 1, 1, 0xFF808080u);
    const std::int32_t body = pose_test::AddPart(species, game::BoneId::kBody, -1, cube, {0, 4, 0}, {0.5f, 0.5f, 0.5f});
    // AddPart appends, so the size both ends the loop and spaces the cubes: the extras stand at x
    // = 1, 2, 3 and so on, up to x = 19 for 20 parts. Asking for 0 or 1 part still gives the one
    // body.
    while (species.parts.size() < parts)
        pose_test::AddPart(species, game::BoneId::kExtra, body, cube, {float(species.parts.size()), 4, 0},
                           {0.5f, 0.5f, 0.5f});
    return species;
}

struct BodyPieces : ::testing::Test {
    DrawingScene scene;

    void SetUp() override { scene.Upload(); }

    // Sets the hit origin and two different light values by hand, so a piece that swapped the
    // lights would show. The creature is only prepared here; the caller shatters it.
    Creature& Dying(const Vector3& at, const Vector3& hitFrom)
    {
        Creature& creature = scene.Add(0, at);
        creature.lastHitOrigin = hitFrom;
        creature.blockLight = 0.25f;
        creature.skyLight = 0.75f;
        return creature;
    }
};

TEST_F(BodyPieces, EachVisiblePartFliesFromTheHitWithTheCreaturesLight)
{
    const Creature& wolf = Dying({10.0f, 64.0f, 0.0f}, {5.0f, 64.0f, 0.0f});
    const PoseState before = wolf.pose;
    scene.world.ShatterCreature(wolf, scene.species[0], scene.library);
    ASSERT_EQ(scene.world.bodyPieces.size(), scene.species[0].parts.size());
    EXPECT_EQ(wolf.pose.clock, before.clock);
    // k = 2.6 / 0.9: u within (1.2 .. 2.4) × k along +x, plus a spread of ±1.6.
    const float k = 2.6f / 0.9f;
    // With k about 2.889, x runs from 1.2 × k - 1.6 = 1.87 to 2.4 × k + 1.6 = 8.53. The hit came
    // from 5 blocks to the -x side, so z gets nothing but the spread.
    for (const BodyPiece& piece : scene.world.bodyPieces) {
        EXPECT_GE(piece.velocity.x, 1.2f * k - 1.6f - 1e-4f);
        EXPECT_LE(piece.velocity.x, 2.4f * k + 1.6f + 1e-4f);
        EXPECT_GE(piece.velocity.z, -1.6f - 1e-4f);
        EXPECT_LE(piece.velocity.z, 1.6f + 1e-4f);
        EXPECT_GE(piece.velocity.y, 3.0f);
        EXPECT_LE(piece.velocity.y, 6.5f + 1e-4f);
        EXPECT_GE(piece.lifetime, 2.2f);
        EXPECT_LE(piece.lifetime, 3.0f + 1e-4f);
        EXPECT_EQ(piece.age, 0.0f);
        EXPECT_EQ(piece.blockLight, 0.25f);
        EXPECT_EQ(piece.skyLight, 0.75f);
        EXPECT_NEAR(std::hypot(piece.pivot.x - 10.0f, piece.pivot.z), 0.0f, 1.5f);
    }

    // Killed right at the hit point: only the spread remains, the same for the same seed.
    const std::uint32_t seed = scene.world.seed;
    scene.world.bodyPieces.clear();
    // The hit lies 0.005 blocks away, too close to give a direction, so the push drops out.
    Creature& still = Dying({0.0f, 64.0f, 0.0f}, {0.0f, 64.0f, 0.005f});
    scene.world.ShatterCreature(still, scene.species[0], scene.library);
    const std::vector<BodyPiece> first = scene.world.bodyPieces;
    for (const BodyPiece& piece : first) {
        EXPECT_LE(std::fabs(piece.velocity.x), 1.6f + 1e-4f);
        EXPECT_LE(std::fabs(piece.velocity.z), 1.6f + 1e-4f);
    }
    // Both runs must start from the seed saved before the first one; then the random numbers
    // repeat and the velocities can be compared exactly, without a tolerance.
    scene.world.seed = seed;
    scene.world.bodyPieces.clear();
    scene.world.ShatterCreature(still, scene.species[0], scene.library);
    ASSERT_EQ(scene.world.bodyPieces.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(scene.world.bodyPieces[i].velocity.x, first[i].velocity.x);
        EXPECT_EQ(scene.world.bodyPieces[i].spinRate.y, first[i].spinRate.y);
    }
}

TEST_F(BodyPieces, AddingPiecesPastSixHundredDropsAsManyOfTheOldest)
{
    const game::CreatureSpecies twenty = ManyParts(scene.library, 20);
    scene.Upload();
    scene.species.push_back(twenty);
    struct Case {
        std::size_t held;
        std::size_t expected;
    };
    // 590 + 20: the 20 oldest go. 5 held + 20 stays 25; 600 + 20 drops 20.
    for (const Case c : {Case{590, 590}, Case{5, 25}, Case{600, 600}, Case{580, 600}}) {
        SCOPED_TRACE(c.held);
        // A held piece gets its index as its age, so the age at the front afterwards tells how
        // many were dropped: 590 held leaves 20 in front.
        scene.world.bodyPieces.assign(c.held, BodyPiece{});
        for (std::size_t i = 0; i < c.held; ++i)
            scene.world.bodyPieces[i].age = float(i);
        Creature& creature = scene.Add(1, {0.0f, 64.0f, 0.0f});
        scene.world.ShatterCreature(creature, scene.species[1], scene.library);
        ASSERT_EQ(scene.world.bodyPieces.size(), c.expected);
        // The limit is passed only above 600: 580 + 20 = 600 drops nothing. Past it the whole
        // number added goes, not just the excess, so 590 + 20 ends at 590 and not at 600.
        const std::size_t dropped = c.held + 20 > 600 ? 20 : 0;
        if (c.held > dropped) {
            EXPECT_EQ(scene.world.bodyPieces.front().age, float(dropped)) << "the oldest are dropped first";
        }
        EXPECT_EQ(scene.world.bodyPieces.back().lifetime > 2.0f, true) << "the new ones are at the end";
    }
}

TEST_F(BodyPieces, PiecesFallBounceOnTheFloorAndExpire)
{
    World world;
    world_testing::AddColumn(world, 0, 0, [](std::int32_t y) {
        return y <= 63 ? blocks::kStone : blocks::kAir;
    });
    BodyPiece piece;
    piece.pivot = {5.5f, 66.0f, 5.5f};
    piece.velocity = {1.0f, 2.0f, 0.0f};
    piece.spinRate = {4.0f, 0.0f, 0.0f};
    piece.lifetime = 2.5f;
    // Two equal pieces that differ in lifetime: the second must go while the first stays at index
    // 0, where the loop reads it.
    scene.world.bodyPieces = {piece, piece};
    scene.world.bodyPieces[1].lifetime = 1.0f;

    float lowest = 1e9f;
    bool bounced = false;
    float previousVy = 0.0f;
    // 120 steps of 1/60 s make 2 s, beyond the 1 s of the second piece and short of the 2.5 s of
    // the first.
    for (int step = 0; step < 120; ++step) {
        scene.world.UpdateBodyPieces(world, 1.0f / 60.0f);
        if (scene.world.bodyPieces.empty())
            break;
        const BodyPiece& p = scene.world.bodyPieces[0];
        lowest = std::min(lowest, p.pivot.y + p.displacement.y);
        // A change from falling to rising between two steps is the bounce. previousVy starts at 0,
        // so the first step can't count as one.
        if (previousVy < 0.0f && p.velocity.y > 0.0f) {
            bounced = true;
            EXPECT_LT(p.velocity.x, 1.0f) << "the bounce takes some of the glide";
        }
        previousVy = p.velocity.y;
    }
    EXPECT_TRUE(bounced);
    EXPECT_GE(lowest, 64.15f - 1e-4f) << "the piece rests on the stone's top face";
    ASSERT_EQ(scene.world.bodyPieces.size(), 1u) << "the 1-second piece expired";
    EXPECT_EQ(scene.world.bodyPieces[0].lifetime, 2.5f);

    // A long frame counts as at most 0.05 s, and no time changes nothing.
    const float age = scene.world.bodyPieces[0].age;
    // The piece is about 2 s old here. Counted in full, this second would take it past 2.5 s and
    // empty the list that the next line reads.
    scene.world.UpdateBodyPieces(world, 1.0f);
    EXPECT_NEAR(scene.world.bodyPieces[0].age, age + 0.05f, 1e-6f);
    scene.world.UpdateBodyPieces(world, 0.0f);
    EXPECT_NEAR(scene.world.bodyPieces[0].age, age + 0.05f, 1e-6f);
    // 60 steps of 0.05 s add 3 s to an age of about 2.05 s, well past the lifetime of 2.5 s.
    for (int step = 0; step < 60; ++step)
        scene.world.UpdateBodyPieces(world, 0.05f);
    EXPECT_TRUE(scene.world.bodyPieces.empty());
}

TEST_F(BodyPieces, APieceShrinksAwayInItsLastHalfSecondAndIsNotDrawnFar)
{
    BodyPiece piece;
    piece.model = scene.species[0].parts[0].model;
    piece.partMatrix = IdentityMatrix4();
    piece.pivot = {0.0f, 64.0f, 0.0f};
    piece.lifetime = 2.5f;
    struct Case {
        float age;
        Vector3 at;
        float scale;  // 0: not drawn
    };
    // The scale is the time left over 0.5 s: age 2.25 leaves 0.25 s, so 0.5. At 2.496 the 0.004 s
    // left would give 0.008, too small to draw.
    const Case cases[] = {
        {2.0f, {0.0f, 64.0f, 0.0f}, 1.0f},
        {2.25f, {0.0f, 64.0f, 0.0f}, 0.5f},
        {2.496f, {0.0f, 64.0f, 0.0f}, 0.0f},
        {0.5f, {0.0f, 64.0f, 99.0f}, 0.0f},  // 109 blocks from the camera
        {0.5f, {0.0f, 64.0f, 79.0f}, 1.0f},  // 89 blocks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        piece.age = c.age;
        piece.displacement = c.at - piece.pivot;
        scene.world.bodyPieces = {piece};
        scene.device.draws.clear();
        DrawBodyPieces(scene.world, scene.device, scene.library, scene.camera.position);
        if (c.scale == 0.0f) {
            EXPECT_TRUE(scene.device.draws.empty());
            continue;
        }
        ASSERT_EQ(scene.device.draws.size(), 1u);
        const Matrix4& m = scene.device.draws[0].model;
        // partMatrix is the identity, so the length of the matrix's first column is the scale
        // alone, however the piece has turned.
        EXPECT_NEAR(std::sqrt(m.m[0] * m.m[0] + m.m[1] * m.m[1] + m.m[2] * m.m[2]), c.scale, 1e-4f);
        // The pivot lands on the piece's point.
        EXPECT_NEAR(m.m[12] + piece.pivot.x * m.m[0] + piece.pivot.y * m.m[4] + piece.pivot.z * m.m[8], c.at.x, 1e-3f);
        EXPECT_NEAR(m.m[14] + piece.pivot.x * m.m[2] + piece.pivot.y * m.m[6] + piece.pivot.z * m.m[10], c.at.z, 1e-3f);
    }
}

}  // namespace
}  // namespace creatures
