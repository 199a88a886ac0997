/*
 * Checks the steps that turn a player's state into the input of a pose: smoothing the position,
 * facing a ladder, choosing grip and swing time, choosing the bucket model and finding the element
 * of a cast. Most tests run a table of cases through one function. The smoother tests instead feed
 * one object a series of updates, because its velocity depends on the positions before. The staff
 * test goes through PoseCharacter as a whole and reads the result from the pose state.
 */
#include "core/vector_math.h"
#include "models/draw/character_pose_inputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "models/character_fixtures.h"
#include "models/races/model_sets.h"
#include "rules/area_hits.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

TEST(CharacterPoseInputs, AStoppedPositionKeepsItsVelocityForAFifthOfASecond)
{
    MotionSmoother s;
    // The first update only sets the starting point; velocity needs a second position.
    s.Update({0, 0, 0}, kDt, kRemotePositionRate);
    for (int i = 1; i <= 30; ++i)
        s.Update({0.1f * static_cast<float>(i), 0, 0}, kDt, kRemotePositionRate);  // 6 blocks a second
    EXPECT_NEAR(s.rawVelocity.x, 6.0f, 1e-3f);
    // The raw velocity is the measured 6, while the smoothed one approaches it gradually, hence
    // the looser bound.
    EXPECT_GT(s.velocity.x, 5.0f);
    const Vector3 last{3.0f, 0, 0};
    for (int i = 0; i < 11; ++i)  // 0.183 s standing
        s.Update(last, kDt, kRemotePositionRate);
    // A repeated position is not taken as a stop at once, so a short gap between new positions
    // does not break the walk. After 11 repeats the old velocity still holds; after 14, or 0.233
    // s, it drops to exactly 0.
    EXPECT_NEAR(s.rawVelocity.x, 6.0f, 1e-3f);
    for (int i = 0; i < 3; ++i)
        s.Update(last, kDt, kRemotePositionRate);
    EXPECT_EQ(s.rawVelocity.x, 0.0f);

    // Exact for the local player: rate 0 takes the position as it is.
    MotionSmoother local;
    local.Update({0, 0, 0}, kDt, 0.0f);
    local.Update({0.3f, 0, 0}, kDt, 0.0f);
    EXPECT_FLOAT_EQ(local.position.x, 0.3f);
}

TEST(CharacterPoseInputs, TheSmootherRefusesPositionsThatAreNotFinite)
{
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    MotionSmoother s;
    EXPECT_FALSE(s.Update({kNaN, 0, 0}, kDt, kRemotePositionRate));
    // A refused first position must not start the smoother, or later ones would be eased from NaN.
    EXPECT_EQ(s.started, 0);
    ASSERT_TRUE(s.Update({1, 2, 3}, kDt, kRemotePositionRate));
    // The last one is finite but too large, and is refused too.
    for (const Vector3& bad : {Vector3{kNaN, 2, 3}, Vector3{1, std::numeric_limits<float>::infinity(), 3},
                               Vector3{1, 2, -1e20f}}) {
        EXPECT_FALSE(s.Update(bad, kDt, kRemotePositionRate));
        EXPECT_FLOAT_EQ(s.position.x, 1.0f);
        // The last raw position must survive as well, since the next velocity is measured from it.
        EXPECT_FLOAT_EQ(s.lastRaw.y, 2.0f);
        EXPECT_TRUE(std::isfinite(s.velocity.z));
    }
}

TEST(CharacterPoseInputs, ALadderFacesTheWallBehindIt)
{
    struct Case {
        const char* name;
        std::int32_t dx, dz;
        BlockId behind;
        float yaw;
    };
    // Stone and the crate turn the body towards them: pi for -z, pi / 2 for +x. A fence or air
    // does not count as a wall, so the yaw passed in, 0.25, comes back, yet the result is still
    // true because there is a ladder.
    const Case cases[] = {
        {"wall on -z", 0, -1, blocks::kStone, kPi},
        {"wall on +x", 1, 0, blocks::kStone, kPi / 2},
        {"crate on -z", 0, -1, blocks::kCrate, kPi},
        {"fence on -z", 0, -1, blocks::kFence, 0.25f},
        {"nothing behind", 0, -1, blocks::kAir, 0.25f},
    };
    for (const Case& c : cases) {
        World world;
        world_testing::PutBlock(world, 0, 70, 0, blocks::kLadder);
        world_testing::PutBlock(world, c.dx, 70, c.dz, c.behind);
        // A value no case expects, so a yaw that was never written shows up.
        float yaw = -9.0f;
        // The feet at 69.2 are in row 69 and the ladder is in row 70.
        EXPECT_TRUE(LadderFacing(world, {0.5f, 69.2f, 0.5f}, 0.25f, yaw)) << c.name;  // the row above the feet
        EXPECT_NEAR(yaw, c.yaw, 1e-5f) << c.name;
    }
    World empty;
    float yaw = -9.0f;
    EXPECT_FALSE(LadderFacing(empty, {0.5f, 70.0f, 0.5f}, 0.25f, yaw));
    // Without a ladder the output is left untouched, so callers must test the result before they
    // use the yaw.
    EXPECT_EQ(yaw, -9.0f);
}

TEST(CharacterPoseInputs, GripCodesOfItems)
{
    character_test::Rig rig;
    const std::uint16_t heavy = rig.Add("maul", game::ItemCategory::kWeapon, "m", [](game::ItemDefinition& d) {
        d.weaponKind = game::WeaponKind::kMelee;
        d.style = game::MeleeStyle::kHeavy;
    });
    // Crossbow and bow are both of kind kBow, so the weapon kind alone cannot decide between the
    // gun grip and the bow grip.
    const std::uint16_t crossbow = rig.Add("light_crossbow", game::ItemCategory::kWeapon, "c",
                                           [](game::ItemDefinition& d) { d.weaponKind = game::WeaponKind::kBow; });
    const std::uint16_t bow = rig.Add("bow", game::ItemCategory::kWeapon, "b",
                                      [](game::ItemDefinition& d) { d.weaponKind = game::WeaponKind::kBow; });
    const std::uint16_t pick = rig.Add("pick", game::ItemCategory::kTool, "p", [](game::ItemDefinition& d) {
        d.mineInterval = 0.3f;
    });
    const std::uint16_t dirt = rig.Add("dirt", game::ItemCategory::kBlock, "", [](game::ItemDefinition&) {});
    struct Case {
        std::uint16_t item;
        std::uint8_t grip;
        float swing;
    };
    // The weapons swing in 0.5 s, the pick in its own mineInterval of 0.3, and the block in 0.45.
    // The last two ids were never added and give no grip with the same 0.45.
    const Case cases[] = {
        {rig.staff, kHoldStaff, 0.5f}, {rig.sword, kHoldSlash, 0.5f}, {heavy, kHoldHeavy, 0.5f},
        {crossbow, kHoldGun, 0.5f},    {bow, kHoldBow, 0.5f},         {pick, kHoldTool, 0.3f},
        {dirt, kHoldBlock, 0.45f},     {0xFFFF, kHoldNone, 0.45f},    {4000, kHoldNone, 0.45f},
    };
    for (const Case& c : cases) {
        const game::ItemDefinition* item = rig.items.Get(c.item);
        EXPECT_EQ(HeldItemGrip(item), c.grip) << c.item;
        EXPECT_FLOAT_EQ(HeldItemSwingTime(item), c.swing) << c.item;
    }
}

TEST(CharacterPoseInputs, TheBucketShownFollowsTheFillOrPour)
{
    character_test::Rig rig;
    ModelAssets& a = rig.assets;
    a.waterBucketItem = rig.Add("water_bucket", game::ItemCategory::kTool, "w", [](game::ItemDefinition&) {});
    a.bucketItem = rig.Add("bucket", game::ItemCategory::kTool, "e", [](game::ItemDefinition&) {});
    a.waterBucketSloshModels = {101, 102, 103, 104};
    // Read after both items have been added, because the models are looked up by item id.
    const std::uint16_t full = a.heldModels[a.waterBucketItem].model;
    const std::uint16_t empty = a.heldModels[a.bucketItem].model;
    struct Case {
        const char* name;
        std::uint16_t held;
        float blend, amount, move;
        std::uint8_t fills;
        std::uint16_t model;
    };
    // The held item is already the result of the action, so the model has to lag behind it. A fill
    // holds the water bucket but shows the empty one at 0.4 and the full one at 0.5. A pour holds
    // the empty bucket but shows a tilted water model at 0.7 and the empty one at 0.8. The slosh
    // models need real walking: a move blend of 0.1 still shows the plain full bucket.
    const Case cases[] = {
        {"filling, early", a.waterBucketItem, 1, 0.4f, 0, 1, empty},
        {"filling, late", a.waterBucketItem, 1, 0.5f, 0, 1, full},
        {"pouring, early", a.bucketItem, 1, 0.7f, 0, 0, 102},
        {"pouring, late", a.bucketItem, 1, 0.8f, 0, 0, empty},
        {"walking full", a.waterBucketItem, 0, 0, 1, 0, 101},  // the gait at phase 0: direction 0
        {"standing full", a.waterBucketItem, 0, 0, 0.1f, 0, full},
        {"a sword", rig.sword, 1, 0.1f, 1, 1, a.heldModels[rig.sword].model},
    };
    for (const Case& c : cases) {
        PoseState state = pose_test::FreshState();
        state.actionBlend = c.blend;
        state.actionAmount = c.amount;
        state.actionStyleKept = c.fills;
        state.moveBlend = c.move;
        state.gaitPhase = 0.0f;
        const HeldModel shown = ResolveHeldModel(a, game::HeldItemModel(a, c.held), c.held, state);
        EXPECT_EQ(shown.model, c.model) << c.name;
    }
}

TEST(CharacterPoseInputs, AStaffWithoutASecondarySpellShowsItsPrimaryElement)
{
    character_test::Rig rig;
    const std::uint16_t ice = rig.Add("ice_staff", game::ItemCategory::kWeapon, "s", [](game::ItemDefinition& d) {
        d.weaponKind = game::WeaponKind::kStaff;
        d.primarySpell = game::SpellId::kIceBolt;
    });
    const std::uint16_t both = rig.Add("twin_staff", game::ItemCategory::kWeapon, "t", [](game::ItemDefinition& d) {
        d.weaponKind = game::WeaponKind::kStaff;
        d.primarySpell = game::SpellId::kIceBolt;
        d.secondarySpell = game::SpellId::kChainLightning;
    });
    // Builds a new state, smoother and actions for each call, so the element read back cannot be
    // left over from the staff before.
    const auto castElement = [&](std::uint16_t item) {
        PoseState state = pose_test::FreshState();
        MotionSmoother smoother;
        CharacterPoseInputs in;
        in.heldItem = item;
        CharacterActions actions;
        actions.staffLevel = 500;
        actions.spellCast = 1;
        ModelPose pose;
        PoseCharacter(rig.assets, rig.items, rig.assets.raceDefinitions[0], state, smoother, in, actions, kDt, pose);
        return state.castElement;
    };
    EXPECT_EQ(castElement(ice), static_cast<std::uint8_t>(game::SpellElement::kIce));
    // With both spells set, this cast takes the secondary one; the ice staff has none and falls
    // back to its primary.
    EXPECT_EQ(castElement(both), static_cast<std::uint8_t>(game::SpellElement::kLightning));
    EXPECT_EQ(StaffTier(99), 1);
    EXPECT_EQ(StaffTier(249), 2);
    // 399 and 400 sit on either side of the step from tier 3 to tier 4.
    EXPECT_EQ(StaffTier(399), 3);
    EXPECT_EQ(StaffTier(400), 4);
}

}  // namespace
