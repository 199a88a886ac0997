// The highlight of the placed piece the crosshair rests on: chosen by the use chain, handed
// to the placed-model pass as the glow of that piece.
#include "session/view/drawing/targeted_piece.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "session/use_fixture.h"

namespace {

using use_testing::kGroundY;
using use_testing::UseSession;

// A chair and a tall door at the player's feet.
struct HighlightRig {
    UseSession use;
    std::uint16_t chair = 0;
    std::uint16_t door = 0;

    HighlightRig()
    {
        chair = use.AddPiece("chair", game::FurnitureUse::kSeat);
        door = use.AddPiece("door", game::FurnitureUse::kDoor, 1, 1, 2);
        EXPECT_TRUE(use.PlacePiece(chair, 12, kGroundY + 1, 10));
        EXPECT_TRUE(use.PlacePiece(door, 10, kGroundY + 1, 13));
    }
    std::optional<PieceGlow> Glow(float strength) const { return TargetedPieceGlow(use.session.use.aimedPiece, use.session.world.world.get(), strength);
    }
};

TEST(TargetedPiece, TheAimedPieceGlowsByHalfThePulse)
{
    HighlightRig rig;
    rig.use.LookAtCell(12, kGroundY + 1, 10);
    rig.use.Frame();
    ASSERT_TRUE(rig.use.session.use.aimedPiece.has_value());
    EXPECT_EQ(*rig.use.session.use.aimedPiece, (Vector3i{12, kGroundY + 1, 10}));

    const std::optional<PieceGlow> glow = rig.Glow(0.9f);
    ASSERT_TRUE(glow.has_value());
    EXPECT_EQ(glow->origin, (Vector3i{12, kGroundY + 1, 10}));
    EXPECT_FLOAT_EQ(glow->amount, 0.45f);
    EXPECT_EQ(glow->colour, 0x7CFF00u);
    EXPECT_FLOAT_EQ(rig.Glow(0.2f)->amount, 0.1f) << "it pulses with the strength";

    // The upper cell of the tall door names the door by its origin.
    rig.use.LookAtCell(10, kGroundY + 2, 13);
    rig.use.Frame();
    ASSERT_TRUE(rig.Glow(0.9f).has_value());
    EXPECT_EQ(rig.Glow(0.9f)->origin, (Vector3i{10, kGroundY + 1, 13}));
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
        HighlightRig rig;
        c.set(rig);
        rig.use.Frame();
        EXPECT_FALSE(rig.use.session.use.aimedPiece.has_value()) << c.what;
        EXPECT_FALSE(rig.Glow(0.9f).has_value()) << c.what;
    }

    // A piece broken after it was aimed at is not drawn again.
    HighlightRig rig;
    rig.use.LookAtCell(12, kGroundY + 1, 10);
    rig.use.Frame();
    PlacedFurniture gone;
    std::vector<Vector3i> cells;
    ASSERT_TRUE(rig.use.world().marks.pieceStore.RemoveAt(12, kGroundY + 1, 10, gone, cells));
    EXPECT_FALSE(rig.Glow(0.9f).has_value());
}

}  // namespace
