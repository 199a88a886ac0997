/*
 * Picks the point where a player is put down by testing candidate cells in a fixed order and
 * returning the centre of the first that passes. Both searches use the same floor test and the
 * same facing rotation, so the cell ahead of the piece or block is tried first. The bed variant
 * resolves a cell to a placed piece and its definition, then hands over to the furniture search.
 * The World is only read.
 */
#include "session/frame/opening/stand_spots.h"

#include <array>
#include <vector>

#include "content/furniture_catalog.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace {

struct Step {
    std::int32_t x;
    std::int32_t z;
};

// (0, 1) turned by the facing's quarter turns, each mapping (x, z) to (z, -x).
Step FrontOf(std::uint8_t facing)
{
    // Facing 0 gives (0, 1), 1 gives (1, 0), 2 gives (0, -1) and 3 gives (-1, 0). The mask keeps
    // the low two bits, so 5 turns like 1.
    Step front{0, 1};
    for (int turn = 0; turn < (facing & 3); ++turn)
        front = Step{front.z, -front.x};
    return front;
}

bool Passable(const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    return IsPassableBlock(world.GetBlock(x, y, z));
}

bool Floored(const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    // `y` is the feet cell: feet and head need room, and the cell under them must hold the player
    // up.
    return Passable(world, x, y, z) && Passable(world, x, y + 1, z) && !Passable(world, x, y - 1, z);
}

bool CoveredByLargePiece(const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    // A piece of a single cell doesn't count, so a spot sharing its cell stays allowed.
    const PlacedFurniture* piece = FindPieceAt(world.marks.pieceStore, x, y, z);
    return piece != nullptr && piece->width * piece->depth * piece->height > 1;
}

Vector3 CentreOf(std::int32_t x, std::int32_t y, std::int32_t z)
{
    // Only x and z move to the middle; y stays at the cell's bottom, where the feet rest. Cell (3,
    // 64, -2) gives (3.5, 64, -1.5).
    return Vector3(static_cast<float>(x) + 0.5f, static_cast<float>(y), static_cast<float>(z) + 0.5f);
}

}  // namespace

Vector3 FindStandSpotBesideFurniture(const World& world, const PlacedFurniture& piece, const PieceFootprint& footprint)
{
    std::vector<Vector3i> cells;
    ListPieceCells(Vector3i{piece.x, piece.y, piece.z}, footprint.width, footprint.depth, footprint.height,
                   piece.facing, cells);
    const Step f = FrontOf(piece.facing);
    // For facing 0 these are (0, 1), (1, 0), (-1, 0) and (0, -1).
    const std::array<Step, 4> sides = {Step{f.x, f.z}, Step{f.z, -f.x}, Step{-f.z, f.x}, Step{-f.x, -f.z}};
    for (const Step& side : sides) {
        for (const Vector3i& cell : cells) {
            // Candidates are all at the base height, so the upper cells would only repeat the same
            // columns.
            if (cell.y != piece.y)
                continue;
            const std::int32_t x = cell.x + side.x;
            const std::int32_t z = cell.z + side.z;
            if (Floored(world, x, piece.y, z))
                return CentreOf(x, piece.y, z);
        }
    }
    // This last resort is not tested for room or floor.
    return CentreOf(piece.x, piece.y + footprint.height, piece.z);
}

Vector3 FindStandSpotAround(const World& world, const Vector3i& block, std::uint8_t facing)
{
    const Step f = FrontOf(facing);
    const std::array<Step, 9> offsets = {Step{f.x, f.z}, Step{1, 0},  Step{-1, 0}, Step{0, 1}, Step{0, -1},
                                         Step{1, 1},     Step{1, -1}, Step{-1, 1}, Step{-1, -1}};
    // All offsets are tried at one height before the next, so a diagonal at the same level beats
    // the front one block higher.
    for (const std::int32_t dy : {0, 1, -1}) {
        for (const Step& offset : offsets) {
            const std::int32_t x = block.x + offset.x;
            const std::int32_t y = block.y + dy;
            const std::int32_t z = block.z + offset.z;
            const BlockId below = world.GetBlock(x, y - 1, z);
            if (!Floored(world, x, y, z) || below == blocks::kMagma)
                continue;
            // Water can pass the floor test, so feet and head are checked for it separately.
            if (IsWaterBlock(world.GetBlock(x, y, z)) || IsWaterBlock(world.GetBlock(x, y + 1, z)))
                continue;
            if (CoveredByLargePiece(world, x, y, z) || CoveredByLargePiece(world, x, y + 1, z))
                continue;
            return CentreOf(x, y, z);
        }
    }
    return CentreOf(block.x, block.y + 2, block.z);
}

std::optional<Vector3> StandSpotBesideBed(const World& world, const game::FurnitureCatalog* furniture,
                                          const Vector3i& cell)
{
    const PlacedFurniture* piece = FindPieceAt(world.marks.pieceStore, cell.x, cell.y, cell.z);
    if (piece == nullptr || furniture == nullptr) return std::nullopt;
    const game::FurniturePiece* definition = game::FindPieceByItem(*furniture, piece->item);
    if (definition == nullptr ||
        (definition->use != game::FurnitureUse::kBed && definition->use != game::FurnitureUse::kTravel))
        return std::nullopt;
    // The size comes from the catalog definition, not from the one stored with the placed piece.
    return FindStandSpotBesideFurniture(world, *piece, {definition->width, definition->depth, definition->height});
}
