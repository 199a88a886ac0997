/*
 * Checks which meshes the first-person view draws, and in what order, using a device that notes
 * the vertex buffer of each model draw. DrawHeldModel works from the character state that
 * DrawSessionCharacters stores, not from the inventory, so the order of the two calls matters. The
 * first test goes through both; the second writes that state by hand. When an item is swung, the
 * held model also hands its tip back through the same state.
 */
#include "session/view/drawing/first_person_frame.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "models/assets/model_assets.h"
#include "rules/equipment_stats.h"
#include "models/draw/character_state.h"
#include "session/view/drawing/character_frame.h"
#include "session/frame/drawing/drawing_seams.h"
#include "session/frame/game_session.h"
#include "support/mesh_tracking_device.h"
#include "world/body_movement.h"

namespace {

// The vertex buffer serves as a model's identity, so a test can tell what was drawn and in which
// order.
class ModelCountingDevice final : public MeshTrackingDevice {
public:
    std::vector<std::uint64_t> drawn;
    void DrawModel(const GpuMesh& mesh, const Matrix4&, std::uint32_t) override { drawn.push_back(mesh.vertexBuffer); }
};

VoxelModel Solid(int x, int y, int z)
{
    VoxelModel model;
    model.Allocate(x, y, z, 256);
    // Every cell gets palette entry 1, the one entry given a colour below.
    for (auto& cell : model.voxels) cell = 1;
    model.palette[1] = PackRgba(90, 60, 30, 255);
    return model;
}

// A session whose one race has two hands, a sword in hotbar slot 0 and a shield worn.
struct FirstPersonRig {
    AppContext app;
    GameStart start;
    // Built from app and start, so it has to stay declared after them: members are initialised in
    // the order of declaration.
    GameSession session{app, start};
    game::ItemRegistry items;
    ModelAssets models;
    std::unique_ptr<IRenderDevice> owned = std::make_unique<ModelCountingDevice>();
    std::uint16_t sword = 0;
    std::uint16_t shield = 0;

    FirstPersonRig()
    {
        session.items = &items;
        session.device = &owned;
        app.models = &models;
        const std::uint16_t hand = models.library.AddGenerated("hand", Solid(2, 6, 2));
        game::CreatureSpecies race;
        game::InitCreatureSpecies(race);
        for (const game::BoneId bone : {game::BoneId::kHandR, game::BoneId::kHandL}) {
            game::ModelPart part;
            part.bone = bone;
            part.model = hand;
            // The index is taken before the part is added, so it is the place the part will have:
            // 0 for the right hand, 1 for the left.
            race.boneIndex[static_cast<std::size_t>(bone)] = static_cast<std::int32_t>(race.parts.size());
            race.parts.push_back(part);
        }
        models.raceDefinitions.push_back(race);
        sword = Register("sword", game::ItemCategory::kWeapon);
        shield = Register("shield", game::ItemCategory::kEquipment);
        // heldModels is indexed by item number, so it is sized once both items are registered and
        // before either entry is written.
        models.heldModels.resize(items.Count());
        models.heldModels[sword].model = models.library.AddGenerated("sword", Solid(1, 10, 1));
        models.heldModels[shield].model = models.library.AddGenerated("shield", Solid(5, 6, 1));
        // Comes after the last AddGenerated, so that the hand, the sword and the shield all have
        // meshes when MeshOf and the draw checks compare them.
        models.library.UploadPending(owned.get());
        game::Inventory& inventory = session.character.hero.inventory;
        inventory.slots[0] = {};
        inventory.slots[0].item = sword;
        inventory.slots[0].count = 1;
        inventory.equipment[game::kWornOffhand].item = shield;
        inventory.equipment[game::kWornOffhand].count = 1;
    }

    std::uint16_t Register(const std::string& id, game::ItemCategory category)
    {
        game::ItemDefinition item;
        item.id = id;
        item.name = id;
        item.category = category;
        if (category == game::ItemCategory::kWeapon) item.weaponKind = game::WeaponKind::kMelee;
        std::string message;
        return items.Register(item, message);
    }
    // The cast holds because owned is created as a ModelCountingDevice and no test replaces it; a
    // test that wants another device changes session.device instead.
    ModelCountingDevice& device() { return static_cast<ModelCountingDevice&>(*owned); }
    std::uint64_t MeshOf(std::uint16_t item) const
    {
        // Goes from the item to its held model, from there to the library record, and ends at the
        // buffer number the device noted.
        return models.library.records[models.heldModels[item].model].mesh.vertexBuffer;
    }
};

TEST(FirstPersonFrame, TheHandsShowWhatTheCharacterDrawingLeftThisFrame)
{
    FirstPersonRig rig;
    // With the camera at the eye the frame counts as first person.
    rig.session.player.camera.position = EyePosition(rig.session.player.playerBody);
    DrawSessionCharacters(rig.session);  // first person: the body is posed, not drawn
    // Leaves only the draws of DrawHeldModel to be counted.
    rig.device().drawn.clear();
    DrawHeldModel(rig.session);
    ASSERT_EQ(rig.device().drawn.size(), 4u) << "two hands, the sword, the shield";
    // The two hands fill places 0 and 1, so the sword comes third and the shield fourth.
    EXPECT_EQ(rig.device().drawn[2], rig.MeshOf(rig.sword));
    EXPECT_EQ(rig.device().drawn[3], rig.MeshOf(rig.shield));

    // The inventory changes, but until the character drawing runs again the hands keep the
    // state it left: the same sword and shield.
    rig.session.character.hero.inventory.slots[0] = {};
    rig.session.character.hero.inventory.equipment[game::kWornOffhand] = {};
    rig.device().drawn.clear();
    DrawHeldModel(rig.session);
    EXPECT_EQ(rig.device().drawn.size(), 4u);
    // The next frame's character drawing empties the hands; the old sword lowers out of
    // view first, then the hands are bare.
    rig.session.timing.frameDt = 0.1;
    // Five frames of 0.1 s give the old sword half a second to go down. A single frame would not
    // do, as the item leaves gradually.
    for (int frame = 0; frame < 5; ++frame) DrawSessionCharacters(rig.session);
    rig.device().drawn.clear();
    DrawHeldModel(rig.session);
    EXPECT_EQ(rig.device().drawn.size(), 2u) << "the hands alone";
}

TEST(FirstPersonFrame, TheLocalDrawingStateDecidesItemShieldAndTip)
{
    FirstPersonRig rig;
    // Writing to this state stands in for the character drawing, which never runs in this test.
    CharacterDrawState& c = rig.models.characters;
    c.localRace = 0;
    // 0xFFFF means no item in hand; 0 would not do, being a possible item number.
    c.localHeldItem = 0xFFFF;
    c.localHoldPose = std::uint8_t(HoldPose::kNone);
    DrawHeldModel(rig.session);
    EXPECT_EQ(rig.device().drawn.size(), 2u) << "empty hands: the sword in the inventory is not the drawn state";

    // Swinging the sword with the shield raised: the sword's tip is handed back for this frame.
    rig.models.heldModels[rig.sword].tip = {0.5f, 10.0f, 0.5f};
    // The tip is given in the model's own voxels, at the top end of the 1 × 10 × 1 sword, and
    // counts only with this flag set.
    rig.models.heldModels[rig.sword].hasTip = 1;
    c.localHeldItem = rig.sword;
    c.localHoldPose = std::uint8_t(HoldPose::kSlash);
    c.localGear.shield = rig.models.heldModels[rig.shield];
    c.localGear.offHandUp = 1;
    c.localPoseState.swinging = 1;
    c.localPoseState.swingClock = 0.2f;
    // Cleared first, so the 1 checked below can only have been set by DrawHeldModel.
    c.localHandPointValid = 0;
    rig.session.player.camera.position = {10.0f, 70.0f, 10.0f};
    rig.device().drawn.clear();
    DrawHeldModel(rig.session);
    ASSERT_EQ(rig.device().drawn.size(), 4u);
    EXPECT_EQ(rig.device().drawn[2], rig.MeshOf(rig.sword));
    EXPECT_EQ(rig.device().drawn[3], rig.MeshOf(rig.shield));
    EXPECT_EQ(c.localHandPointValid, 1);
    // A loose bound: it shows that the tip was turned from model voxels into world space near the
    // camera, without fixing the exact swing pose.
    EXPECT_LT((c.localHandPoint - rig.session.player.camera.position).Length(), 2.0f) << "in front of the eye";

    std::unique_ptr<IRenderDevice> none;
    // The session's pointer is valid but the unique_ptr behind it is empty, so the drawing has to
    // check the device itself and not just the pointer.
    rig.session.device = &none;
    rig.device().drawn.clear();
    DrawHeldModel(rig.session);  // no device: nothing, and no crash
    EXPECT_TRUE(static_cast<ModelCountingDevice&>(*rig.owned).drawn.empty());
}

}  // namespace
