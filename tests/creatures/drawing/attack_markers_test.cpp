// The boxes that show boss attacks: ring counts, thrown blocks in flight, the meshes they are
// drawn with, and what each pass builds and draws.
#include "creatures/drawing/attack_markers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "creatures/drawing/effect_blocks.h"
#include "creatures/drawing_fixtures.h"
#include "creatures/quiet_boss_port.h"

namespace creatures {
namespace {

using drawing_test::DrawingScene;

constexpr float kFrame = 1.0f / 60.0f;

// Records the effect blocks and instanced lists it is asked to draw.
class BoxDevice : public drawing_test::PassDevice {
public:
    struct Box {
        Vector3 corner;
        float size = 0.0f;
    };
    std::vector<Box> boxes;
    // Only the length of each list is kept, in draw order, so tests tell the lists apart by their
    // counts.
    std::vector<std::uint32_t> instancedCounts;

    void DrawChunkMesh(const GpuMesh&, const Vector3& position, float scale) override
    {
        boxes.push_back({position, scale});
    }
    void DrawInstanced(const GpuMesh&, const MeshInstance*, std::uint32_t count, float) override
    {
        instancedCounts.push_back(count);
    }
};

Vector3 CentreOf(const MeshInstance& box) { return {box.x + box.w * 0.5f, box.y, box.z + box.w * 0.5f}; }

float HorizontalDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST(MarkerRing, TenBoxesABlockBetweenSixteenAndSixtyFour)
{
    struct Case {
        float radius;
        std::size_t boxes;
    };
    // Ten times the radius, held between 16 and 64: 0.5 would give 5 and is raised to 16, 3.0
    // gives 30, 6.45 gives 64 after rounding down, and 10.0 would give 100 and is cut to 64.
    for (const Case c : {Case{0.5f, 16}, Case{3.0f, 30}, Case{6.45f, 64}, Case{10.0f, 64}}) {
        SCOPED_TRACE(c.radius);
        EffectBlockLists lists;
        AddMarkerRing(lists, {4.0f, 64.0f, 4.0f}, c.radius, 1.0f);
        ASSERT_EQ(lists.markers.size(), c.boxes);
        for (const MeshInstance& box : lists.markers) {
            EXPECT_NEAR(HorizontalDistance(CentreOf(box), {4.0f, 64.0f, 4.0f}), c.radius, 1e-4f);
            EXPECT_FLOAT_EQ(box.w, 0.28f);
        }
    }
}

TEST(EffectLines, TheLineGrowsWithItsFractionAndTheBeamIsStillAtBothEnds)
{
    EffectBlockLists lists;
    AddBlockLine(lists, {0.0f, 64.0f, 0.0f}, {8.0f, 64.0f, 0.0f}, 0.5f, 0.2f, 1, 2);
    EXPECT_EQ(lists.pass.size(), 6u);  // 10 steps, i = 0..5
    // The beam appends to the same list, so the six boxes of the line have to go before its own
    // are counted.
    lists.pass.clear();
    AddBlockBeam(lists, {0.0f, 64.0f, 0.0f}, {7.0f, 64.0f, 0.0f}, 0.2f, 0.5f, 1, 2, 0.37f);
    ASSERT_EQ(lists.pass.size(), 11u);  // n = 10, n + 1 boxes
    // Both ends of the beam lie at z 0. Adding half the edge of 0.2 turns the stored corner into
    // the centre, which must show no sideways sway there.
    EXPECT_FLOAT_EQ(lists.pass.front().z + 0.1f, 0.0f);
    EXPECT_FLOAT_EQ(lists.pass.back().z + 0.1f, 0.0f);
    // The two block numbers take turns along the beam, beginning with the first.
    EXPECT_EQ(lists.pass[0].block, 1);
    EXPECT_EQ(lists.pass[1].block, 2);
}

struct MarkerScene : ::testing::Test {
    DrawingScene scene;
    BoxDevice device;
    creatures_testing::QuietBossPort port;

    MarkerScene()
    {
        scene.species[0].boss.present = true;
        // The world keeps a pointer to the port, so a test that puts in its own must keep that
        // port alive while markers are built.
        scene.world.bossPort = &port;
    }

    // The recorded draws are cleared first, so they belong to this pass alone. The counts of
    // created and destroyed meshes run on through the whole test. A shadow pass gets a time step
    // of zero.
    void Draw(bool shadow)
    {
        device.boxes.clear();
        device.instancedCounts.clear();
        DrawCreatures(scene.world, device, scene.library, scene.species, scene.ViewProjection(),
                      scene.camera.position, shadow ? 0.0f : kFrame, shadow, MeshSingleBlock);
    }
};

TEST_F(MarkerScene, ALeapRingHasNinetySixBoxesWhateverItsRadius)
{
    for (const float radius : {2.0f, 6.0f, 14.0f}) {
        SCOPED_TRACE(radius);
        game::BossAttack leap;
        leap.kind = 4;
        leap.radius = radius;
        scene.species[0].boss.attacks = {leap};
        // One boss per radius; a boss left from the round before would add a second ring.
        scene.world.creatures.clear();
        Creature& boss = scene.Add(0, {0.0f, 64.0f, 8.0f});
        boss.leapState = 2;
        // The target is 5 blocks from the boss (3 across, 4 ahead), so a ring laid round the boss
        // instead would miss the distance check.
        boss.leapTarget = {3.0f, 64.0f, 12.0f};
        BuildAttackMarkers(scene.world, scene.species, scene.library, scene.camera.position);
        const std::vector<MeshInstance>& markers = scene.world.effectBlocks.markers;
        // The markers are not cleared between rounds, so this also checks that each build starts
        // that list afresh.
        ASSERT_EQ(markers.size(), 96u);
        EXPECT_NEAR(HorizontalDistance(CentreOf(markers[17]), boss.leapTarget), radius, 1e-3f);
    }
}

TEST_F(MarkerScene, AThrownBlockHalfwayOverTenBlocksFliesFourAboveTheLineInsideAWiderRing)
{
    FallingIceBlock thrown;
    thrown.start = {0.0f, 64.0f, 0.0f};
    // The path is 10 blocks long (6 and 8 along the axes), and half the flight time has passed, so
    // the block should be over (3, 4).
    thrown.landing = {6.0f, 64.0f, 8.0f};
    thrown.elapsed = 0.5f;
    thrown.flightTime = 1.0f;
    thrown.radius = 2.0f;
    thrown.size = 1.6f;
    scene.world.bossEffects.iceBlocks.push_back(thrown);
    BuildAttackMarkers(scene.world, scene.species, scene.library, scene.camera.position);

    const std::vector<MeshInstance>& markers = scene.world.effectBlocks.markers;
    ASSERT_EQ(markers.size(), 40u);
    // The ring is measured from the landing point, at 2.8 blocks where the thrown block's own
    // radius is 2.
    EXPECT_NEAR(HorizontalDistance(CentreOf(markers[5]), thrown.landing), 2.8f, 1e-4f);
    ASSERT_EQ(scene.world.effectBlocks.pass.size(), 1u);
    const EffectBlock& flying = scene.world.effectBlocks.pass[0];
    EXPECT_FLOAT_EQ(flying.size, 1.6f);
    // A thrown block is stored by its lower corner on all three axes, so half of its edge of 1.6
    // is added to reach the centre.
    EXPECT_NEAR(flying.x + 0.8f, 3.0f, 1e-4f);
    EXPECT_NEAR(flying.z + 0.8f, 4.0f, 1e-4f);
    EXPECT_NEAR(flying.y + 0.8f, 64.0f + 4.0f, 1e-4f);
    EXPECT_EQ(flying.block, 129);
}

TEST_F(MarkerScene, EmptyListsDrawNothingAndMakeNoMesh)
{
    // An idle boss is present, so the empty result does not come merely from having no creatures.
    scene.Add(0, {0.0f, 64.0f, 8.0f});
    Draw(false);
    EXPECT_TRUE(device.boxes.empty());
    EXPECT_TRUE(device.instancedCounts.empty());
    EXPECT_EQ(device.created, 0u);
}

TEST_F(MarkerScene, TheShadowPassRebuildsNothingAndTheBoxesAreDrawnOncePerFrame)
{
    scene.world.bossEffects.debris.push_back({{1.0f, 64.0f, 6.0f}, 0.5f, 4});
    Creature& boss = scene.Add(0, {0.0f, 64.0f, 8.0f});
    boss.attackId = 6;  // stunned: stars over the head
    Draw(false);
    EXPECT_EQ(device.boxes.size(), 1u);  // the debris
    EXPECT_EQ(device.instancedCounts, (std::vector<std::uint32_t>{5, 12}));
    // The main pass empties this list once its blocks are drawn, which keeps them from being drawn
    // again in a later pass.
    EXPECT_TRUE(scene.world.effectBlocks.pass.empty());

    scene.world.creatures.clear();  // a shadow pass would show the stars of the last main pass
    Draw(true);
    EXPECT_TRUE(device.boxes.empty());
    EXPECT_TRUE(device.instancedCounts.empty());
    // The stars outlive the boss that was removed above, which shows that the shadow pass left the
    // lists alone.
    EXPECT_EQ(scene.world.effectBlocks.hazards.stunStars.size(), 5u);
}

TEST_F(MarkerScene, TheMeshesAreReleasedWithTheDeviceAndMadeAgainOnTheNextDraw)
{
    scene.world.bossEffects.debris.push_back({{1.0f, 64.0f, 6.0f}, 0.5f, 4});
    scene.world.bossEffects.debris.push_back({{2.0f, 64.0f, 6.0f}, 0.5f, 5});
    Draw(false);
    EXPECT_EQ(device.created, 2u);
    Draw(false);
    EXPECT_EQ(device.created, 2u);  // kept between frames

    // The meshes go back to the device that made them, before another device draws the same lists.
    ReleaseEffectBlockMeshes(scene.world.effectBlocks, &device);
    EXPECT_EQ(device.destroyed, 2u);
    EXPECT_TRUE(device.liveMeshes.empty());

    BoxDevice next;  // the device after a backend switch
    DrawCreatures(scene.world, next, scene.library, scene.species, scene.ViewProjection(), scene.camera.position,
                  kFrame, false, MeshSingleBlock);
    // The new device counts from zero, so two creations mean that no mesh handle of the old device
    // was used again.
    EXPECT_EQ(next.created, 2u);
    EXPECT_EQ(next.boxes.size(), 2u);
}

TEST_F(MarkerScene, ABossSetBuildsItsOwnBoxesOnlyWithinItsRangeOfTheCamera)
{
    // The tide king's warning ring: clamp(floor(7 r), 24, 80) boxes at r, and eight circling.
    game::BossAttack wave;
    wave.kind = 116;
    wave.radius = 5.0f;
    scene.species[0].dungeon = 19;
    scene.species[0].boss.attacks = {wave};
    struct Case {
        float distance;
        std::size_t boxes;
    };
    // The cases at 127 and 129 blocks close in on the range limit from both sides: the first still
    // gets all 43 boxes, the second none.
    for (const Case c : {Case{20.0f, 35u + 8u}, Case{127.0f, 35u + 8u}, Case{129.0f, 0u}}) {
        SCOPED_TRACE(c.distance);
        scene.world.creatures.clear();
        // Drawing would empty this list, but only the build runs here, so the boxes of the last
        // case are removed by hand.
        scene.world.effectBlocks.pass.clear();
        Creature& boss = scene.Add(0, scene.camera.position + Vector3{0.0f, -1.0f, c.distance});
        boss.attackId = 116;
        boss.leapState = 2;
        boss.leapTarget = boss.position + Vector3{0.0f, 0.0f, 4.0f};
        BuildAttackMarkers(scene.world, scene.species, scene.library, scene.camera.position);
        EXPECT_EQ(scene.world.effectBlocks.pass.size(), c.boxes);
    }
}

TEST_F(MarkerScene, TheChargesDashedLineRunsFromTheFrontToThePathItsLookTraced)
{
    // The cart and the ram: their looks keep the traced charge path's end in the beam end.
    scene.species[0].dungeon = 5;
    for (const std::uint8_t attack : {std::uint8_t{60}, std::uint8_t{62}}) {
        SCOPED_TRACE(static_cast<int>(attack));
        scene.world.creatures.clear();
        Creature& boss = scene.Add(0, {0.0f, 64.0f, 8.0f});
        boss.attackId = attack;
        boss.attackDuration = 2.0f;
        // The line starts 0.4 + 1.9 = 2.3 blocks ahead of the boss, at z 10.3.
        const Vector3 front{0.0f, 64.0f, 8.0f + 0.5f * 0.8f + 1.9f};
        const Vector3 end = front + Vector3{6.0f, 0.0f, 8.0f};  // 10 blocks: 16 dashes apart
        // Only the marker build is called here, so the test writes the traced end itself.
        boss.boss.styleMarks.presence.beamEnd = end;
        BuildAttackMarkers(scene.world, scene.species, scene.library, scene.camera.position);
        const std::vector<MeshInstance>& markers = scene.world.effectBlocks.markers;
        // Points 0, 2, 4 up to 16 get a box, so the boxes are 1.25 blocks apart and both ends of
        // the line are marked.
        ASSERT_EQ(markers.size(), 9u);  // every other one of the 17 points
        for (const MeshInstance& m : markers) {
            const Vector3 c = CentreOf(m);
            // Projects the box onto the line to get its distance from the front. The middle box, 3
            // across and 4 ahead, gives (18 + 32) / 10 = 5. The check below then measures how far
            // the box strays from the line.
            const float along = ((c.x - front.x) * 6.0f + (c.z - front.z) * 8.0f) / 10.0f;
            EXPECT_NEAR(HorizontalDistance(c, front + Vector3{6.0f, 0.0f, 8.0f} * (along / 10.0f)), 0.0f, 1e-3f);
            EXPECT_FLOAT_EQ(m.y, 64.06f);
        }
        EXPECT_NEAR(HorizontalDistance(CentreOf(markers.front()), front), 0.0f, 1e-3f);
        EXPECT_NEAR(HorizontalDistance(CentreOf(markers.back()), end), 0.0f, 1e-3f);
    }
}

// A giant whose weapon arm lands its smash well ahead of where its arm is raised.
class SmashingPort : public creatures_testing::QuietBossPort {
public:
    // Well away from the forward point, so a ring centred on the raised arm would fail the test.
    Vector3 SecondPartPoint(const Creature& boss, const game::CreatureSpecies&) const override
    {
        return boss.position + Vector3{1.0f, 6.0f, 0.5f};
    }
    Vector3 SecondPartForwardPoint(const Creature& boss, const game::CreatureSpecies&) const override
    {
        // With the boss at z 8 this is z 13, the centre that the smash test expects.
        return boss.position + Vector3{0.0f, 0.0f, 5.0f};
    }
};

TEST_F(MarkerScene, TheSmashRingLiesWhereTheArmsBlowLands)
{
    SmashingPort smashing;
    // Takes the place of the fixture's quiet port for this test.
    scene.world.bossPort = &smashing;
    scene.species[0].giant = 1;
    Creature& boss = scene.Add(0, {0.0f, 64.0f, 8.0f});
    boss.attackId = 29;
    boss.attackDuration = 1.0f;
    BuildAttackMarkers(scene.world, scene.species, scene.library, scene.camera.position);
    const std::vector<MeshInstance>& markers = scene.world.effectBlocks.markers;
    // A fixed expectation for this ring of radius 4; ten boxes a block, as in the plain marker
    // ring, would give 40.
    ASSERT_EQ(markers.size(), 64u);
    for (const MeshInstance& m : markers)
        EXPECT_NEAR(HorizontalDistance(CentreOf(m), {0.0f, 64.0f, 13.0f}), 4.0f, 1e-3f);
}

}  // namespace
}  // namespace creatures
