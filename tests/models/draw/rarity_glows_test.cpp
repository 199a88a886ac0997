/*
 * Checks the glow sprites and sparkles that rare held and worn items give a character. GlowScene
 * provides a resting biped with a stick, and the tests set the rarities and read back the glow
 * list or the sparkle field. Sparkles go through two steps: emission turns elapsed time into owed
 * amounts and then into sparkles, and the update moves, removes and draws them. What is owed lives
 * in SparkleAccumulators between calls, so several tests check its value as well as the field.
 */
#include "models/draw/rarity_glows.h"

#include <gtest/gtest.h>

#include <vector>

#include "models/draw/bone_matrices.h"
#include "models/draw/gear_appearance.h"
#include "models/pose/model_pose.h"
#include "models/pose_fixtures.h"
#include "render/inert_render_device.h"
#include "support/instanced_draws.h"

namespace {

class SparkleDevice final : public InertRenderDevice {
public:
    std::vector<InstancedDraw> draws;
    // Copies the instances, because the pointer refers to the caller's buffers, which may be
    // refilled after the call.
    void DrawInstanced(const GpuMesh& mesh, const MeshInstance* instances, std::uint32_t count, float sway) override
    {
        draws.push_back(CopyInstancedDraw(mesh, instances, count, sway));
    }
};

// A biped at rest holding a stick, with worn and held rarities to set.
struct GlowScene {
    // Must be declared before biped: members are initialised in declaration order, and
    // FixtureBiped adds its models to this library.
    ModelLibrary library;
    game::CreatureSpecies biped = pose_test::FixtureBiped(library);
    ModelPose rest;
    GearAppearance gear;
    RarityCharacter character;

    GlowScene()
    {
        biped.height = 1.8f;
        HeldModel stick;
        stick.model = pose_test::Solid(library, "stick", 1, 12, 1, 0xFFFFFFFFu);
        stick.grip = {0.5f, 0.0f, 0.5f};
        character.drawn = true;
        // The character points at the scene's own biped, pose and gear. A copy of the scene would
        // still point into the original, so use each scene where it was built.
        character.species = &biped;
        character.pose = &rest;
        character.position = {10.0f, 40.0f, 5.0f};
        // Fills in the tip: the stick is 12 voxels tall and gripped at its base, so the farthest
        // face is the top, 1.2 units from the hand.
        character.held = HeldItemTip(stick, library);
        character.gear = &gear;
    }
};

TEST(RarityGlows, TiersColourTheHeldAndBodyGlows)
{
    struct Case {
        std::uint8_t held;
        std::uint8_t top;
        std::size_t glows;
        std::uint32_t colour;  // of the first glow
    };
    // Glows begin at rarity 3, and a held 9 gets the same colour as a worn 5. With both present
    // the held glow comes first, so Case{3, 4} reports the colour of tier 3.
    for (const Case c : {Case{2, 0, 0, 0}, Case{3, 0, 1, 0xA855F7u}, Case{4, 0, 1, 0xEAB308u},
                         Case{9, 0, 1, 0xEF4444u}, Case{0, 5, 1, 0xEF4444u}, Case{3, 4, 2, 0xA855F7u}}) {
        GlowScene scene;
        scene.gear.heldRarity = c.held;
        scene.gear.topRarity = c.top;
        std::vector<GlowSprite> glows;
        AddRarityGlows(scene.character, 0.0f, 0.0f, glows);
        ASSERT_EQ(glows.size(), c.glows) << int(c.held) << " " << int(c.top);
        if (!glows.empty()) EXPECT_EQ(glows[0].colour, c.colour);
    }
}

TEST(RarityGlows, TheBodyGlowSitsAtTheChestAndTheHeldGlowAlongTheItem)
{
    GlowScene scene;
    scene.gear.heldRarity = 3;
    scene.gear.topRarity = 3;
    std::vector<GlowSprite> glows;
    AddRarityGlows(scene.character, 0.0f, 0.0f, glows);
    ASSERT_EQ(glows.size(), 2u);
    // The body glow sits at 0.6 of the height: 40 + 0.6 * 1.8 = 41.08.
    EXPECT_NEAR(glows[1].y, 40.0f + 0.6f * 1.8f, 1e-4f);
    EXPECT_NEAR(glows[1].x, 10.0f, 1e-4f);
    Vector3 hand;
    Vector3 tip;
    ASSERT_TRUE(HandAndTipPositions(scene.biped, scene.rest, scene.character.position, scene.character.held, hand, tip));
    EXPECT_NEAR(glows[0].y, (hand.y + tip.y) / 2, 1e-4f);
    EXPECT_GT(std::abs(tip.y - hand.y), 0.5f);  // the stick's far end, not its grip
}

TEST(RarityGlows, AnOpenStallOrFirstPersonShowsNothingAndClearsWhatIsOwed)
{
    GlowScene scene;
    scene.gear.heldRarity = 5;
    scene.gear.topRarity = 5;
    SparkleField field;
    // Starts above zero so that clearing can be told apart from merely not adding anything.
    SparkleAccumulators owed{0.7f, 0.7f};
    scene.gear.stallOpen = 1;
    std::vector<GlowSprite> glows;
    AddRarityGlows(scene.character, 0.0f, 0.0f, glows);
    EmitRaritySparkles(field, scene.character, owed, 0.05f);
    EXPECT_TRUE(glows.empty());
    EXPECT_TRUE(field.sparkles.empty());
    EXPECT_EQ(owed.held, 0.0f);
    EXPECT_EQ(owed.body, 0.0f);

    scene.gear.stallOpen = 0;
    // The copies share the scene's gear and pose through their pointers, so reopening the gear
    // above applies to both.
    std::vector<RarityCharacter> remotes(2, scene.character);
    CollectRarityGlows(nullptr, remotes, 1.0f, glows);  // no local body: remotes only
    // Two characters with a held and a body glow each. Entries 0 and 2 are the two held glows,
    // equal but for the slot.
    EXPECT_EQ(glows.size(), 4u);
    EXPECT_NE(glows[0].alpha, glows[2].alpha);  // each slot pulses with its own phase
}

TEST(RarityGlows, HeldRarityTwoResetsItsAccumulator)
{
    GlowScene scene;
    scene.gear.heldRarity = 2;
    SparkleField field;
    // With 0.9 already owed, a whole second must neither produce a sparkle nor leave the 0.9 for a
    // rarer item to use later.
    SparkleAccumulators owed{0.9f, 0.0f};
    EmitRaritySparkles(field, scene.character, owed, 1.0f);
    EXPECT_TRUE(field.sparkles.empty());
    EXPECT_EQ(owed.held, 0.0f);
}

TEST(RarityGlows, SparklesStopAtTheCapAndComeOutOnceRoomFrees)
{
    GlowScene scene;
    scene.gear.topRarity = 3;  // 6 body sparkles a second
    SparkleField field;
    field.sparkles.resize(kMaxSparkles, Sparkle{{}, {}, 0.5f, 1.0f, 0.05f, 0});
    SparkleAccumulators owed;
    EmitRaritySparkles(field, scene.character, owed, 1.0f);
    EXPECT_EQ(field.sparkles.size(), kMaxSparkles);
    // At the cap the amount owed is kept rather than dropped: 6 a second for 1 second.
    EXPECT_NEAR(owed.body, 6.0f, 1e-4f);

    std::array<GpuMesh, 3> meshes{};
    std::array<std::vector<MeshInstance>, 3> instances;
    // The sparkles have 0.5 s left and the step is 1 s. A null device skips the drawing but not
    // the ageing.
    UpdateRaritySparkles(field, meshes, instances, nullptr, 1.0f);  // every one dies
    EXPECT_TRUE(field.sparkles.empty());
    // No time passes here, so the 6 new sparkles come entirely from what was owed.
    EmitRaritySparkles(field, scene.character, owed, 0.0f);
    EXPECT_EQ(field.sparkles.size(), 6u);
    for (const Sparkle& s : field.sparkles) {
        EXPECT_GE(s.position.y, 40.0f);
        EXPECT_LE(s.position.y, 40.0f + 0.9f * 1.8f);
    }
}

TEST(RarityGlows, LivingSparklesMoveShrinkAndDrawOncePerTier)
{
    SparkleField field;
    // The third value is the time left, the fourth the full lifetime, the fifth the size and the
    // last the tier.
    field.sparkles = {Sparkle{{0, 0, 0}, {0, 1, 0}, 1.0f, 1.0f, 0.1f, 0}, Sparkle{{}, {}, 0.05f, 1.0f, 0.1f, 1},
                      Sparkle{{5, 5, 5}, {}, 0.25f, 1.0f, 0.1f, 2}, Sparkle{{}, {}, 0.6f, 1.0f, 0.1f, 0}};
    std::array<GpuMesh, 3> meshes{};
    // Each tier gets its own handle, t + 1, so a recorded mesh of 1 means tier 0.
    for (std::size_t t = 0; t < 3; ++t) meshes[t] = {t + 1, t + 1, 6, 0};
    meshes[1].indexCount = 0;  // a tier without its mesh draws nothing
    std::array<std::vector<MeshInstance>, 3> instances;
    SparkleDevice device;
    UpdateRaritySparkles(field, meshes, instances, &device, 0.1f);
    ASSERT_EQ(field.sparkles.size(), 3u);  // the tier-1 one died
    ASSERT_EQ(device.draws.size(), 2u);
    EXPECT_EQ(device.draws[0].mesh, 1u);
    EXPECT_EQ(device.draws[0].instances.size(), 2u);
    const MeshInstance& first = device.draws[0].instances[0];
    // One step of 0.1 s at speed 1 raises it to 0.1, and half its size of 0.1 is taken off to get
    // the instance's corner.
    EXPECT_NEAR(first.y, 0.1f - 0.05f, 1e-5f);  // moved up, full size
    // The w component carries the drawn size as -(64 + size), so full size reads -64.1.
    EXPECT_NEAR(first.w, -(64.0f + 0.1f), 1e-5f);
    const MeshInstance& fading = device.draws[1].instances[0];
    // 0.25 - 0.1 leaves 0.15 of the lifetime, and the size factor is twice that, 0.3.
    EXPECT_NEAR(fading.w, -(64.0f + 0.1f * 0.3f), 1e-5f);  // 0.15 s left of 1: shrunk
}

TEST(RarityGlows, HeldItemTipKeepsAGivenTipOrTakesTheFarthestFace)
{
    ModelLibrary library;
    HeldModel held;
    held.model = pose_test::Solid(library, "blade", 2, 10, 4, 0xFFFFFFFFu);
    held.grip = {1.0f, 0.0f, 2.0f};
    const HeldModel found = HeldItemTip(held, library);
    EXPECT_EQ(found.hasTip, 1);
    // From the grip (1, 0, 2) in a 2 x 10 x 4 box the side faces are 1 or 2 voxels away and the
    // top 10, so the tip is on the top face and keeps the grip's x.
    EXPECT_FLOAT_EQ(found.tip.y, 10.0f);
    EXPECT_FLOAT_EQ(found.tip.x, 1.0f);

    HeldModel cube;
    cube.model = pose_test::Solid(library, "cube", 4, 4, 4, 0xFF00FF00u);
    cube.grip = {2.0f, 2.0f, 2.0f};  // every face equally far: the first wins
    EXPECT_FLOAT_EQ(HeldItemTip(cube, library).tip.x, 0.0f);

    held.tip = {1.0f, 3.0f, 0.0f};
    held.hasTip = 1;
    // A tip that is already given stays at 3 instead of moving to the far face at 10.
    EXPECT_FLOAT_EQ(HeldItemTip(held, library).tip.y, 3.0f);
    HeldModel missing;
    // An id beyond the library's records gives no tip, and hasTip stays 0.
    missing.model = 4000;
    EXPECT_EQ(HeldItemTip(missing, library).hasTip, 0);
}

}  // namespace
