// The highlight of the placed piece the crosshair rests on: chosen by the use chain, drawn
// glowing over the piece.
#include "session/drawing/targeted_piece.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "models/assets/model_assets.h"
#include "support/mesh_tracking_device.h"
#include "use_fixture.h"

namespace {

using use_testing::kGroundY;
using use_testing::UseSession;

struct GlowingDraw {
    Matrix4 matrix;
    float glow = 0.0f;
    std::uint32_t colour = 0;
};

// Glow is state of the device, set before a draw and lasting until it is set again, so
// SetModelGlow stores it and DrawModel copies it into the record. The last values stay readable
// after drawing.
class GlowRecordingDevice final : public MeshTrackingDevice {
public:
    std::vector<GlowingDraw> draws;
    float glow = 0.0f;
    std::uint32_t colour = 0;
    void SetModelGlow(float amount, std::uint32_t rgb) override
    {
        glow = amount;
        colour = rgb;
    }
    void DrawModel(const GpuMesh&, const Matrix4& matrix, std::uint32_t) override
    {
        draws.push_back({matrix, glow, colour});
    }
};

VoxelModel Block16()
{
    // All cells are filled, so the model reaches from 0 to 16 on each axis and its corners show
    // how large it is drawn.
    VoxelModel model;
    model.Allocate(16, 16, 16, 256);
    for (auto& cell : model.voxels) cell = 1;
    return model;
}

// A chair and a tall door at the player's feet, drawn with a full-cell model each.
struct HighlightRig {
    UseSession use;
    ModelAssets models;
    std::unique_ptr<IRenderDevice> owned = std::make_unique<GlowRecordingDevice>();
    std::uint16_t chair = 0;
    std::uint16_t door = 0;

    HighlightRig()
    {
        // The session keeps the addresses of owned and models, so a rig has to stay where it was
        // built.
        use.session.device = &owned;
        use.app.models = &models;
        chair = use.AddPiece("chair", game::FurnitureUse::kSeat);
        door = use.AddPiece("door", game::FurnitureUse::kDoor, 1, 1, 2);
        models.furnitureModels[chair] = models.library.AddGenerated("chair", Block16());
        models.furnitureModels[door] = models.library.AddGenerated("door", Block16());
        models.library.UploadPending(owned.get());
        EXPECT_TRUE(use.PlacePiece(chair, 12, kGroundY + 1, 10));
        EXPECT_TRUE(use.PlacePiece(door, 10, kGroundY + 1, 13));
    }
    GlowRecordingDevice& Device() { return static_cast<GlowRecordingDevice&>(*owned); }
    std::vector<GlowingDraw> Draw(float strength)
    {
        // Clears earlier draws but not the glow, so a test can see whether the highlight itself
        // sets it back to 0.
        Device().draws.clear();
        DrawTargetedPieceHighlight(use.session, strength);
        return Device().draws;
    }
};

// Where a point of the model lands in the world.
Vector3 Place(const Matrix4& matrix, const Vector3& p)
{
    // Elements 12 to 14 hold the shift; each group of four before them tells where one axis of the
    // model goes.
    const float* m = matrix.m;
    return {p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12], p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13],
            p.x * m[2] + p.y * m[6] + p.z * m[10] + m[14]};
}

TEST(TargetedPiece, TheAimedPieceGlowsJustOutsideItsOwnShape)
{
    HighlightRig rig;
    // Frame picks the aimed piece from the view, so the look comes first and the drawing last.
    rig.use.LookAtCell(12, kGroundY + 1, 10);
    rig.use.Frame();
    ASSERT_TRUE(rig.use.session.use.aimedPiece.has_value());
    EXPECT_EQ(*rig.use.session.use.aimedPiece, (Vector3i{12, kGroundY + 1, 10}));

    const std::vector<GlowingDraw> draws = rig.Draw(0.9f);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_FLOAT_EQ(draws[0].glow, 0.45f);  // half the pulse
    EXPECT_EQ(draws[0].colour, 0x7CFF00u);
    EXPECT_EQ(rig.Device().glow, 0.0f) << "the glow ends with the piece";
    // The copy encloses the cell the chair fills, by a little on every side.
    const Vector3 low = Place(draws[0].matrix, {0, 0, 0});
    const Vector3 high = Place(draws[0].matrix, {16, 16, 16});
    // A turned model can swap its corners, so the smaller and larger values are compared. On x the
    // chair fills 12 to 13: the low side must lie between 11.9 and 12, the high side between 13
    // and 13.1.
    for (const auto& [lowest, highest, cell] : {std::tuple{low.x, high.x, 12.0f}, std::tuple{low.y, high.y, kGroundY + 1.0f},
                                                std::tuple{low.z, high.z, 10.0f}}) {
        EXPECT_LT(std::min(lowest, highest), cell);
        EXPECT_GT(std::min(lowest, highest), cell - 0.1f);
        EXPECT_GT(std::max(lowest, highest), cell + 1.0f);
        EXPECT_LT(std::max(lowest, highest), cell + 1.1f);
    }
    EXPECT_FLOAT_EQ(rig.Draw(0.2f)[0].glow, 0.1f) << "it pulses with the strength";
}

TEST(TargetedPiece, NothingGlowsWithoutAClosedPieceInSight)
{
    struct Case {
        const char* what;
        void (*set)(HighlightRig&);
    };
    const Case cases[] = {
        {"looking at the grass", [](HighlightRig& r) { r.use.LookAtCell(14, kGroundY, 14); }},
        {"through the open door", [](HighlightRig& r) {
             // This first frame opens the door and leaves air in its cell, so the frame that all
             // cases share looks through it.
             r.use.LookAtCell(10, kGroundY + 1, 13);
             r.use.Frame(true);  // opens it
             ASSERT_EQ(r.use.At(10, kGroundY + 1, 13), blocks::kAir);
         }},
        {"holding a piece to place", [](HighlightRig& r) {
             r.use.LookAtCell(12, kGroundY + 1, 10);
             r.use.Hold(r.chair);
         }},
        {"dead", [](HighlightRig& r) {
             r.use.LookAtCell(12, kGroundY + 1, 10);
             r.use.session.player.playerDead = true;
         }},
    };
    for (const Case& c : cases) {
        // A new rig for each case keeps an opened door or a dead player out of the next.
        HighlightRig rig;
        c.set(rig);
        rig.use.Frame();
        EXPECT_FALSE(rig.use.session.use.aimedPiece.has_value()) << c.what;
        EXPECT_TRUE(rig.Draw(0.9f).empty()) << c.what;
    }

    // A piece broken after it was aimed at is not drawn again.
    HighlightRig rig;
    rig.use.LookAtCell(12, kGroundY + 1, 10);
    rig.use.Frame();
    // No frame runs after the removal to choose a piece anew, so it is the drawing that must
    // notice the piece is gone.
    PlacedFurniture gone;
    std::vector<Vector3i> cells;
    ASSERT_TRUE(rig.use.world().marks.pieceStore.RemoveAt(12, kGroundY + 1, 10, gone, cells));
    EXPECT_TRUE(rig.Draw(0.9f).empty());
}

}  // namespace
