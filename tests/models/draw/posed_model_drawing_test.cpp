/*
 * Draws a posed creature into a recording device and compares the resulting draw calls with
 * positions and counts worked out by hand. The fixture builds a small model library, uploads it,
 * and keeps a map from mesh handle back to model id, so that a recorded draw can be read as "this
 * model, mirrored or not, at this point". Most tests copy the fixture's biped, change one rule on
 * a part or in the gear, and draw it again through the Draw helper. Expected positions are in
 * world units, with 0.1 unit to a voxel at scale 1. Several tests index the draws directly and so
 * depend on the order in which parts and gear are drawn.
 */
#include "models/draw/posed_model_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "models/draw/bone_matrices.h"
#include "models/pose_fixtures.h"

namespace {

struct Drawn {
    std::uint16_t model = kNoModel;
    // True when the draw used the model's mirrored mesh, which has a vertex buffer of its own.
    bool mirrored = false;
    Vector3 origin;  // where the model's voxel (0, 0, 0) lands
};

// Elements 12 to 14 hold the translation of a column-major matrix, which is where the point (0, 0,
// 0) ends up; rotation and scale do not affect it.
Vector3 Origin(const Matrix4& m) { return {m.m[12], m.m[13], m.m[14]}; }

class PosedModelDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        // The models must be in the library before the flags are set and the upload runs, because
        // the loops below visit just the records that exist by then.
        biped = pose_test::FixtureBiped(library);
        pick = pose_test::Solid(library, "pick", 2, 12, 2, 0xFF00AA00u);
        toolGrip = pose_test::Solid(library, "tool_grip", 3, 3, 3, 0xFF0000AAu);
        weaponGrip = pose_test::Solid(library, "weapon_grip", 3, 4, 3, 0xFF00AAAAu);
        helmet = pose_test::Solid(library, "helmet", 10, 6, 10, 0xFFAAAA00u);
        shield = pose_test::Solid(library, "shield", 8, 8, 1, 0xFFAA00AAu);
        // The flag has to be set before UploadPending so that the upload sees the request for a
        // mirrored mesh; the map below needs a handle for both forms of a model.
        for (ModelRecord& record : library.records)
            record.requestFlags |= kModelRequestMirrored;
        library.UploadPending(&device);
        // A model id is the index of its record, so counting through the records yields the ids
        // that parts and gear refer to.
        for (std::uint16_t id = 0; id < library.records.size(); ++id) {
            byMesh[library.records[id].mesh.vertexBuffer] = {id, false};
            byMesh[library.records[id].mirroredMesh.vertexBuffer] = {id, true};
        }
    }

    // Takes the variant last so that most tests can leave it out, whereas DrawPosedModel expects
    // it between the right and the left item.
    std::vector<Drawn> Draw(const game::CreatureSpecies& species, const ModelPose& pose, const HeldModel& right,
                            const HeldModel& left, float scale, const GearAppearance& gear, std::int32_t variant = 0)
    {
        // The device appends to its list, so without this a second Draw in the same test would
        // also return the draws of the first.
        device.draws.clear();
        DrawPosedModel(&device, library, species, pose, position, right, variant, left, scale, gear);
        std::vector<Drawn> drawn;
        for (const auto& call : device.draws) {
            // at() throws for a handle that is not in the map, so a draw with a mesh from outside
            // the library fails the test instead of being counted as model 0.
            const auto [id, mirrored] = byMesh.at(call.mesh);
            drawn.push_back({id, mirrored, Origin(call.model)});
        }
        return drawn;
    }

    static std::size_t Count(const std::vector<Drawn>& drawn, std::uint16_t model)
    {
        std::size_t count = 0;
        for (const Drawn& d : drawn)
            count += d.model == model ? 1u : 0u;
        return count;
    }

    ModelLibrary library;
    library_test::RecordingDevice device;
    // Vertex buffer handle to model id and mirrored flag, filled once in SetUp; models added to
    // the library later would be missing here.
    std::map<std::uint64_t, std::pair<std::uint16_t, bool>> byMesh;
    game::CreatureSpecies biped;
    std::uint16_t pick = kNoModel;
    std::uint16_t toolGrip = kNoModel;
    std::uint16_t weaponGrip = kNoModel;
    std::uint16_t helmet = kNoModel;
    std::uint16_t shield = kNoModel;
    // x and z are non-zero and differ, so a lost translation or swapped axes would show in the
    // expected positions.
    Vector3 position{10.0f, 0.0f, 5.0f};
    ModelPose rest;
    HeldModel empty;
    GearAppearance noGear;
};

TEST_F(PosedModelDrawing, EveryPartSitsAtItsJointThroughTheRootMatrix)
{
    const std::vector<Drawn> drawn = Draw(biped, rest, empty, empty, 1.0f, noGear);
    ASSERT_EQ(drawn.size(), biped.parts.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const game::ModelPart& part = biped.parts[i];
        // Parts are drawn in list order, which is what lets later tests take drawn[1] for the head
        // and drawn[0] for the body.
        EXPECT_EQ(drawn[i].model, part.model);
        // Rest pose, yaw 0: voxel 0 of the model at (at - pivot) voxels from the position.
        EXPECT_NEAR(drawn[i].origin.x, position.x + 0.1f * (part.at.x - part.pivot.x), 1e-4f) << i;
        EXPECT_NEAR(drawn[i].origin.y, position.y + 0.1f * (part.at.y - part.pivot.y), 1e-4f) << i;
        EXPECT_NEAR(drawn[i].origin.z, position.z + 0.1f * (part.at.z - part.pivot.z), 1e-4f) << i;
    }

    // A half turn of the model and a raised head slot.
    ModelPose turned = rest;
    // Turning by pi about the vertical axis negates x and z and leaves y alone, hence the minus
    // signs in the x and z expectations below.
    turned.modelYaw = std::numbers::pi_v<float>;
    // Slot offsets are in voxels: 2 raises the head by 0.2 units.
    turned.slots[kSlotHead].offset = {0.0f, 2.0f, 0.0f};
    const std::vector<Drawn> moved = Draw(biped, turned, empty, empty, 1.0f, noGear);
    const game::ModelPart& head = biped.parts[1];
    EXPECT_NEAR(moved[1].origin.x, position.x - 0.1f * (head.at.x - head.pivot.x), 1e-4f);
    EXPECT_NEAR(moved[1].origin.y, position.y + 0.1f * (head.at.y + 2.0f - head.pivot.y), 1e-4f);
    EXPECT_NEAR(moved[1].origin.z, position.z - 0.1f * (head.at.z - head.pivot.z), 1e-4f);

    Vector3 at;
    ASSERT_TRUE(BonePosition(biped, turned, position, game::BoneId::kHead, at));
    // BonePosition yields the joint itself, so the pivot that shifts the drawn model does not
    // appear in this sum.
    EXPECT_NEAR(at.y, position.y + 0.1f * (head.at.y + 2.0f), 1e-4f);
    // The biped yields no position for kTail; callers have to test the result before they use the
    // vector.
    EXPECT_FALSE(BonePosition(biped, turned, position, game::BoneId::kTail, at));
}

TEST_F(PosedModelDrawing, OnlyTheFirstThirtyTwoPartsAndScaleAboutThePosition)
{
    game::CreatureSpecies many = biped;
    // Pads the list to 33 parts, one more than the limit, so exactly one part has to be dropped.
    while (many.parts.size() < 33)
        pose_test::AddPart(many, game::BoneId::kExtra, 0, pick, {0, 20, 0}, {1, 0, 1});
    EXPECT_EQ(Draw(many, rest, empty, empty, 1.0f, noGear).size(), 32u);

    const std::vector<Drawn> one = Draw(biped, rest, empty, empty, 1.0f, noGear);
    const std::vector<Drawn> twice = Draw(biped, rest, empty, empty, 2.0f, noGear);
    ASSERT_EQ(one.size(), twice.size());
    for (std::size_t i = 0; i < one.size(); ++i) {
        // Scaling keeps the creature's position fixed and stretches the offsets from it: a part
        // 0.6 above the position at scale 1 sits 1.2 above it at scale 2.
        EXPECT_NEAR(twice[i].origin.x - position.x, 2.0f * (one[i].origin.x - position.x), 1e-4f);
        EXPECT_NEAR(twice[i].origin.y - position.y, 2.0f * (one[i].origin.y - position.y), 1e-4f);
    }

    // An extra part without a slot keeps its rest place even when every slot moves.
    game::CreatureSpecies extra = biped;
    pose_test::AddPart(extra, game::BoneId::kExtra, 0, pick, {0, 20, 0}, {1, 0, 1});
    ModelPose shaken = rest;
    // Slot 13 moves by 5 voxels on each axis. The extra part is drawn last and must stay at 20
    // voxels, 2.0 units up; if it followed that slot it would be at 2.5.
    shaken.slots[13].offset = {5.0f, 5.0f, 5.0f};
    const std::vector<Drawn> withExtra = Draw(extra, shaken, empty, empty, 1.0f, noGear);
    ASSERT_EQ(withExtra.size(), extra.parts.size());
    EXPECT_NEAR(withExtra.back().origin.y, position.y + 0.1f * 20.0f, 1e-4f);
}

TEST_F(PosedModelDrawing, HelmetModesHideOrMoveTheHeadAndTheLargerMoveWins)
{
    GearAppearance gear;
    gear.helmetModel = helmet;
    game::CreatureSpecies hidden = biped;
    // Mode 1 drops the part while a helmet is worn; the helmet itself is still drawn once.
    hidden.parts[1].helmetMode = 1;
    std::vector<Drawn> drawn = Draw(hidden, rest, empty, empty, 1.0f, gear);
    EXPECT_EQ(Count(drawn, biped.parts[1].model), 0u);
    EXPECT_EQ(Count(drawn, helmet), 1u);

    game::CreatureSpecies moved = biped;
    // Mode 2 shifts the part instead. The helmet and chest offsets are not added: on each axis the
    // one with the larger magnitude is used. For x that is -3 over 1, for y -2 over 1, for z 0.5
    // over 0, while a sum would give -2, -1 and 0.5.
    moved.parts[1].helmetMode = 2;
    moved.parts[1].helmetOffset = {1.0f, -2.0f, 0.0f};
    moved.parts[1].chestMode = 2;
    moved.parts[1].chestOffset = {-3.0f, 1.0f, 0.5f};
    gear.chestModel = helmet;  // any model will do for the chest slot
    const std::vector<Drawn> base = Draw(biped, rest, empty, empty, 1.0f, noGear);
    // Gear draws come after the parts, so index 1 is still the head although a helmet and a chest
    // model are worn.
    drawn = Draw(moved, rest, empty, empty, 1.0f, gear);
    EXPECT_NEAR(drawn[1].origin.x - base[1].origin.x, 0.1f * -3.0f, 1e-4f);
    EXPECT_NEAR(drawn[1].origin.y - base[1].origin.y, 0.1f * -2.0f, 1e-4f);
    EXPECT_NEAR(drawn[1].origin.z - base[1].origin.z, 0.1f * 0.5f, 1e-4f);
}

TEST_F(PosedModelDrawing, GripModelsReplaceTheRightHandOnlyWhenItHolds)
{
    game::CreatureSpecies race = biped;
    race.toolModel = toolGrip;
    race.weaponModel = weaponGrip;
    // A bit mask indexed by holdStyle. Style 7 finds its bit set and keeps the hand model; style 1
    // finds bit 1 clear and gets the weapon grip.
    race.handStyles = 1u << 7;  // a bow keeps the bare hand
    const std::uint16_t hand = biped.parts[2].model;

    HeldModel tool;
    tool.model = pick;
    tool.isTool = 1;
    HeldModel sword;
    sword.model = pick;
    sword.holdStyle = 1;
    HeldModel bow = sword;
    bow.holdStyle = 7;
    struct Case {
        const HeldModel* held;
        std::size_t tools;
        std::size_t weapons;
        std::size_t hands;  // both hands share the model
    };
    // Expected counts in the order tools, weapons, hands. Replacing the right hand takes the
    // shared hand model from 2 draws to 1, because the left hand stays as it is.
    const Case cases[] = {{&empty, 0, 0, 2}, {&tool, 1, 0, 1}, {&sword, 0, 1, 1}, {&bow, 0, 0, 2}};
    for (const Case& c : cases) {
        const std::vector<Drawn> drawn = Draw(race, rest, *c.held, empty, 1.0f, noGear);
        EXPECT_EQ(Count(drawn, toolGrip), c.tools);
        EXPECT_EQ(Count(drawn, weaponGrip), c.weapons);
        EXPECT_EQ(Count(drawn, hand), c.hands);
        // The item is drawn whether or not a grip model replaced the hand, so the bow row also
        // expects one pick.
        EXPECT_EQ(Count(drawn, pick), c.held->model == kNoModel ? 0u : 1u);
    }

    // Dancing, both hands take the dance grip, the left one mirrored.
    race.danceGripModel = toolGrip;
    GearAppearance dancing;
    dancing.emotePlaying = 1;
    const std::vector<Drawn> drawn = Draw(race, rest, tool, empty, 1.0f, dancing);
    EXPECT_EQ(Count(drawn, hand), 0u);
    // One grip per hand, and the bare hand model disappears altogether.
    ASSERT_EQ(Count(drawn, toolGrip), 2u);
    std::size_t mirrored = 0;
    for (const Drawn& d : drawn)
        mirrored += d.model == toolGrip && d.mirrored ? 1u : 0u;
    EXPECT_EQ(mirrored, 1u);
}

TEST_F(PosedModelDrawing, AShieldFillsTheLeftHandOnlyWhenItIsEmpty)
{
    GearAppearance gear;
    gear.shield.model = shield;
    HeldModel torch;
    torch.model = pick;
    EXPECT_EQ(Count(Draw(biped, rest, empty, empty, 1.0f, gear), shield), 1u);
    // The left item takes precedence: with a torch there the worn shield is skipped and the torch
    // is drawn in its place.
    const std::vector<Drawn> drawn = Draw(biped, rest, empty, torch, 1.0f, gear);
    EXPECT_EQ(Count(drawn, shield), 0u);
    EXPECT_EQ(Count(drawn, pick), 1u);

    // A part shown only with a shield-less hand, and one hidden while a sword is held.
    game::CreatureSpecies decorated = biped;
    // The decoration borrows the helmet model. No helmet is worn in this test, so counting that
    // model counts just the decoration.
    pose_test::AddPart(decorated, game::BoneId::kExtra, 0, helmet, {0, 3, -3}, {0, 0, 0});
    // Rule 3 ties the part to the shield: gear that carries one hides it, and noGear shows it.
    decorated.parts.back().decoRule = 3;
    EXPECT_EQ(Count(Draw(decorated, rest, empty, empty, 1.0f, gear), helmet), 0u);
    EXPECT_EQ(Count(Draw(decorated, rest, empty, empty, 1.0f, noGear), helmet), 1u);
    // Rule 1 hides the part while a weapon of decoType is held; a held item with holdStyle 1
    // counts as kSword.
    decorated.parts.back().decoRule = 1;
    decorated.parts.back().decoType = game::WeaponStyle::kSword;
    HeldModel sword;
    sword.model = pick;
    sword.holdStyle = 1;
    EXPECT_EQ(Count(Draw(decorated, rest, sword, empty, 1.0f, noGear), helmet), 0u);
    EXPECT_EQ(Count(Draw(decorated, rest, empty, empty, 1.0f, noGear), helmet), 1u);
}

TEST_F(PosedModelDrawing, AVariantBeyondTheListsDrawsTheBaseModels)
{
    game::CreatureSpecies coloured = biped;
    // A model set lists one model per part, in part order. Copying set 0 and replacing its first
    // entry gives a set that differs in the body alone.
    std::vector<std::uint16_t> variant = coloured.modelSets[0];
    variant[0] = pick;
    coloured.modelSets.push_back(variant);
    EXPECT_EQ(Draw(coloured, rest, empty, empty, 1.0f, noGear, 1)[0].model, pick);
    // Index 9 lies past the end of the sets, and the draw falls back to the parts' own models
    // rather than reading out of range or drawing nothing.
    EXPECT_EQ(Draw(coloured, rest, empty, empty, 1.0f, noGear, 9)[0].model, biped.parts[0].model);
    EXPECT_EQ(Draw(coloured, rest, empty, empty, 1.0f, noGear, 0)[0].model, biped.parts[0].model);

    // Riding hides the parts marked so, and a saddle shows only where saddles are wanted.
    game::CreatureSpecies rider = biped;
    rider.parts[4].ride = 1;
    rider.parts[5].saddle = true;
    GearAppearance riding;
    riding.stillLegs = 1;
    // Two parts are missing: part 4 because stillLegs hides ride parts, and part 5 because
    // showSaddles is still 0. Setting showSaddles brings back part 5 alone.
    EXPECT_EQ(Draw(rider, rest, empty, empty, 1.0f, riding).size(), biped.parts.size() - 2);
    riding.showSaddles = 1;
    EXPECT_EQ(Draw(rider, rest, empty, empty, 1.0f, riding).size(), biped.parts.size() - 1);
}

TEST_F(PosedModelDrawing, AnEmptyGearRecordWearsNothing)
{
    // Unworn slots must default to kNoModel and not to 0, since 0 is the id of the first record in
    // the library.
    const GearAppearance gear;
    for (std::uint16_t model : {gear.helmetModel, gear.chestModel, gear.legsModel, gear.bootsModel, gear.amuletModel,
                                gear.wingsModel, gear.backpackModel, gear.pouchModel, gear.gliderModel, gear.shield.model})
        EXPECT_EQ(model, kNoModel);
    for (std::uint16_t model : gear.stallModels)
        EXPECT_EQ(model, kNoModel);
    // Scales start at the neutral value 1; a default of 0 would shrink whatever is put in the slot
    // to nothing.
    EXPECT_EQ(gear.shield.scale, 1.0f);
    EXPECT_EQ(gear.vehicleScale, 1.0f);
    EXPECT_EQ(gear.showSaddles, 0);
    EXPECT_EQ(gear.glowStrength, 0.0f);
}

TEST_F(PosedModelDrawing, AWholeBodyGlowTintsEveryDrawOfTheModelAndEndsWithIt)
{
    HeldModel held;
    held.model = pick;
    GearAppearance gear;
    gear.helmetModel = helmet;
    gear.glowStrength = 0.45f;
    gear.glowColour = 0xFF7A2Au;
    gear.glowFullBody = 1;
    device.draws.clear();
    // Calls DrawPosedModel directly because the glow of each draw is needed, and Drawn does not
    // carry it.
    DrawPosedModel(&device, library, biped, rest, position, held, 0, empty, 1.0f, gear);
    ASSERT_EQ(device.draws.size(), biped.parts.size() + 2) << "the parts, the helmet and the held item";
    for (const auto& call : device.draws) {
        EXPECT_EQ(call.glow, 0.45f);
        EXPECT_EQ(call.glowColour, 0xFF7A2Au);
    }
    // The glow is state on the device, so it has to return to 0 after the model or the next thing
    // drawn would be tinted too.
    EXPECT_EQ(device.glow, 0.0f) << "the glow ends with the model";

    // The hand glow of an ordinary cast leaves the body plain, and so does an amount of 0.
    for (const auto& [fullBody, strength] : {std::pair{0, 0.45f}, std::pair{1, 0.0f}}) {
        gear.glowFullBody = static_cast<std::uint8_t>(fullBody);
        gear.glowStrength = strength;
        device.draws.clear();
        DrawPosedModel(&device, library, biped, rest, position, held, 0, empty, 1.0f, gear);
        for (const auto& call : device.draws)
            EXPECT_EQ(call.glow, 0.0f);
    }
}

TEST_F(PosedModelDrawing, BootsPairUpAndABackpackPushesTheWingsBack)
{
    GearAppearance gear;
    gear.bootsModel = shield;
    std::vector<Drawn> drawn = Draw(biped, rest, empty, empty, 1.0f, gear);
    ASSERT_EQ(Count(drawn, shield), 2u);
    // The boots are the last two draws, right before left, and both use the same model id, so the
    // mirrored flag is what tells them apart.
    EXPECT_FALSE(drawn[drawn.size() - 2].mirrored);
    EXPECT_TRUE(drawn.back().mirrored) << "the left boot is the mirrored one";
    // The right boot hangs L = the foot's pivot y (6) below the foot joint.
    const game::ModelPart& foot = biped.parts[4];
    EXPECT_NEAR(drawn[drawn.size() - 2].origin.y, position.y + 0.1f * (foot.at.y - foot.pivot.y), 1e-4f);

    GearAppearance winged;
    winged.wingsModel = pick;
    drawn = Draw(biped, rest, empty, empty, 1.0f, winged);
    ASSERT_EQ(Count(drawn, pick), 2u);
    // The wings also give two draws at the end of the list; the z of the last one without a pack
    // is the reference for the shifts below.
    const float bare = drawn.back().origin.z;
    winged.backpackModel = helmet;
    drawn = Draw(biped, rest, empty, empty, 1.0f, winged);
    ASSERT_EQ(Count(drawn, helmet), 1u);
    ASSERT_EQ(Count(drawn, pick), 2u);
    // The pack (10 deep, scaled to fit the body) sits between the back and the wings.
    EXPECT_LT(drawn.back().origin.z, bare - 0.1f);

    // A cape hangs over the pack instead: the pack moves out behind it and the cape stays
    // where it hangs without one.
    winged.isCape = 1;
    drawn = Draw(biped, rest, empty, empty, 1.0f, winged);
    const float capeOverPack = drawn.back().origin.z;
    // Third from the end is the pack, drawn ahead of the two wing draws.
    const float packBehindCape = drawn[drawn.size() - 3].origin.z;
    winged.backpackModel = kNoModel;
    drawn = Draw(biped, rest, empty, empty, 1.0f, winged);
    EXPECT_NEAR(capeOverPack, drawn.back().origin.z, 1e-5f);
    winged.isCape = 0;
    winged.backpackModel = helmet;
    drawn = Draw(biped, rest, empty, empty, 1.0f, winged);
    // The margin of 0.2 units is 2 voxels, so a push of 2.6 voxels (0.26 units) clears it.
    EXPECT_LT(packBehindCape, drawn[drawn.size() - 3].origin.z - 0.2f) << "pushed 2.6 voxels further back";
}

TEST_F(PosedModelDrawing, UnderARoofAPartHidesOrFoldsDown)
{
    game::CreatureSpecies tall = biped;
    const std::uint16_t headModel = biped.parts[1].model;
    // Roof rules are looked up by model id, not by part index. The entry reads model, mode, drop
    // in voxels; mode 2 folds the part and mode 1 hides it.
    tall.roofPieces.push_back({headModel, 2, 3.0f});
    GearAppearance gear;
    gear.underRoof = 1;
    const std::vector<Drawn> base = Draw(biped, rest, empty, empty, 1.0f, noGear);
    std::vector<Drawn> drawn = Draw(tall, rest, empty, empty, 1.0f, gear);
    ASSERT_EQ(drawn.size(), base.size());
    // Folded: 0.6 of the size about its pivot and 3 voxels lower.
    const game::ModelPart& head = biped.parts[1];
    // The fold shrinks the part about its pivot, so just the pivot term is multiplied by 0.6; the
    // joint height and the drop of 3 voxels keep their full size.
    EXPECT_NEAR(drawn[1].origin.y, position.y + 0.1f * (head.at.y - 0.6f * head.pivot.y - 3.0f), 1e-4f);
    // The model now has a fold entry and a hide entry, and hiding wins even though the fold entry
    // comes first.
    tall.roofPieces.push_back({headModel, 1, 0.0f});
    drawn = Draw(tall, rest, empty, empty, 1.0f, gear);
    EXPECT_EQ(Count(drawn, headModel), 0u);
    // The same entries have no effect when underRoof is 0.
    EXPECT_EQ(Count(Draw(tall, rest, empty, empty, 1.0f, noGear), headModel), 1u);
}

TEST_F(PosedModelDrawing, NothingWithoutADeviceOrParts)
{
    device.draws.clear();
    DrawPosedModel(nullptr, library, biped, rest, position, empty, 0, empty, 1.0f, noGear);
    game::CreatureSpecies none;
    game::InitCreatureSpecies(none);
    DrawPosedModel(&device, library, none, rest, position, empty, 0, empty, 1.0f, noGear);
    EXPECT_TRUE(device.draws.empty());
}

TEST_F(PosedModelDrawing, TheItemTipFollowsTheRightHand)
{
    HeldModel pickaxe;
    pickaxe.model = pick;
    // Grip and tip are points in the item's own voxels. The grip lies in the hand, so the tip is
    // (12 - 0) * 0.1 = 1.2 units above it at rest.
    pickaxe.grip = {1.0f, 0.0f, 1.0f};
    pickaxe.tip = {1.0f, 12.0f, 1.0f};
    pickaxe.hasTip = 1;
    Vector3 hand;
    Vector3 tip;
    ASSERT_TRUE(HandAndTipPositions(biped, rest, position, pickaxe, hand, tip));
    EXPECT_NEAR(tip.y - hand.y, 0.1f * 12.0f, 1e-4f);
    Vector3 alone;
    ASSERT_TRUE(HeldItemTipPosition(biped, rest, position, pickaxe, alone));
    EXPECT_NEAR(alone.y, tip.y, 1e-5f);
    // Without a tip the two functions differ: HeldItemTipPosition reports failure, while
    // HandAndTipPositions still succeeds and returns the hand as the tip.
    pickaxe.hasTip = 0;
    EXPECT_FALSE(HeldItemTipPosition(biped, rest, position, pickaxe, alone));
    ASSERT_TRUE(HandAndTipPositions(biped, rest, position, pickaxe, hand, tip));
    EXPECT_EQ(tip.y, hand.y);

    std::vector<PartPlacement> placements;
    // Gives one placement per part without needing a device; the library is passed in because a
    // centre depends on the size of the model.
    CollectPartPlacements(biped, rest, position, 0, 1.0f, library, placements);
    ASSERT_EQ(placements.size(), biped.parts.size());
    // The body box (8 x 10 x 4, pivot at its foot) has its centre 5 voxels above its joint.
    EXPECT_NEAR(placements[0].centre.y, position.y + 0.1f * (6.0f + 5.0f), 1e-4f);
}

}  // namespace
