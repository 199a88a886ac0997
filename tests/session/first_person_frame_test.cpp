/*
 * Draws the first-person hands through DrawHeldModel and checks which meshes reach the device, and
 * in what order. FirstPersonRig wires a session to a species with two hand parts, a registry with
 * two items, and a device that logs the vertex buffer of each model drawn. The tests compare that
 * log with the buffers of the uploaded item models. Models must be added to the library before the
 * upload, and the upload must precede drawing, because the buffers serve as the identity of a
 * mesh.
 */
#include "session/drawing/first_person_frame.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "models/assets/model_assets.h"
#include "rules/equipment_stats.h"
#include "session/drawing/drawing_seams.h"
#include "session/game_session.h"
#include "support/mesh_tracking_device.h"

namespace {

// Logs mesh identity and draw order; the matrix and the last argument are dropped, so placement is
// not tested here.
class ModelCountingDevice final : public MeshTrackingDevice {
public:
    std::vector<std::uint64_t> drawn;
    void DrawModel(const GpuMesh& mesh, const Matrix4&, std::uint32_t) override { drawn.push_back(mesh.vertexBuffer); }
};

VoxelModel Solid(int x, int y, int z)
{
    VoxelModel model;
    model.Allocate(x, y, z, 256);
    // Filling the whole box with index 1 means one palette entry colours the model.
    for (auto& cell : model.voxels) cell = 1;
    model.palette[1] = PackRgba(90, 60, 30, 255);
    return model;
}

// A session whose one race has two hands, a sword in hotbar slot 0 and a shield worn.
struct FirstPersonRig {
    AppContext app;
    GameStart start;
    // Built from app and start, so it must stay declared after them.
    GameSession session{app, start};
    game::ItemRegistry items;
    ModelAssets models;
    // Held by base type because the session takes the address of the unique_ptr itself, not of the
    // device.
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
            // The index is read before push_back, so it equals the position the part is about to
            // take.
            race.boneIndex[static_cast<std::size_t>(bone)] = static_cast<std::int32_t>(race.parts.size());
            race.parts.push_back(part);
        }
        models.raceDefinitions.push_back(race);
        sword = Register("sword", game::ItemCategory::kWeapon);
        shield = Register("shield", game::ItemCategory::kEquipment);
        // The table is indexed by item id, so it is sized once both items are registered.
        models.heldModels.resize(items.Count());
        models.heldModels[sword].model = models.library.AddGenerated("sword", Solid(1, 10, 1));
        models.heldModels[shield].model = models.library.AddGenerated("shield", Solid(5, 6, 1));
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
        std::string message;
        return items.Register(item, message);
    }
    ModelCountingDevice& device() { return static_cast<ModelCountingDevice&>(*owned); }
    std::uint64_t MeshOf(std::uint16_t item) const
    {
        return models.library.records[models.heldModels[item].model].mesh.vertexBuffer;
    }
};

TEST(FirstPersonFrame, TheHandHoldsTheSelectedItemAndTheWornShield)
{
    FirstPersonRig rig;
    DrawHeldModel(rig.session);
    ASSERT_EQ(rig.device().drawn.size(), 4u) << "two hands, the sword, the shield";
    EXPECT_EQ(rig.device().drawn[2], rig.MeshOf(rig.sword));
    EXPECT_EQ(rig.device().drawn[3], rig.MeshOf(rig.shield));
}

TEST(FirstPersonFrame, TheCharacterDrawingsStateTakesOverWhenGiven)
{
    FirstPersonRig rig;
    // The callback sets the held item and pose itself, so the sword in slot 0 no longer counts.
    rig.session.firstPerson.localState = [](FirstPersonState& state) {
        state.heldItem = 0xFFFF;
        state.holdPose = std::uint8_t(HoldPose::kNone);
    };
    DrawHeldModel(rig.session);
    EXPECT_EQ(rig.device().drawn.size(), 2u) << "empty hands, no shield handed over";

    // The session now points to an empty unique_ptr; the log still holds the two hands from the
    // earlier draw.
    std::unique_ptr<IRenderDevice> none;
    rig.session.device = &none;
    DrawHeldModel(rig.session);  // no device: nothing, and no crash
    EXPECT_EQ(rig.device().drawn.size(), 2u);
}

}  // namespace
