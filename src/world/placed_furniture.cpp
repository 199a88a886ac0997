/*
 * Keeps box-shaped pieces findable from the cells they cover, and ages crop records. Placing and
 * removing both derive a piece's cells from its origin, size and facing, so those fields must not
 * change while it is stored, or removal would erase the wrong keys. Lookups take two steps:
 * covered cell to origin, then origin to record.
 */
#include "world/placed_furniture.h"

#include <cmath>

void ListPieceCells(const Vector3i& origin, std::uint8_t width, std::uint8_t depth, std::uint8_t height,
                    std::uint8_t facing, std::vector<Vector3i>& out)
{
    out.clear();
    const int turns = facing & 3;
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < depth; ++j) {
            for (int k = 0; k < width; ++k) {
                int a = k;
                int b = j;
                // With width 2 and facing 1, offset (1, 0) becomes (0, -1), so the second cell
                // lies at z - 1.
                for (int t = 0; t < turns; ++t) {
                    const int turned = b;
                    b = -a;
                    a = turned;
                }
                out.push_back({origin.x + a, origin.y + i, origin.z + b});
            }
        }
    }
}

std::uint8_t FacingFromDirection(float dx, float dz)
{
    // Equal magnitudes fall through to the z axis, and a zero direction gives 0.
    if (std::fabs(dx) > std::fabs(dz)) return dx > 0.0f ? 1 : 3;
    return dz >= 0.0f ? 0 : 2;
}

bool PieceStore::Place(const PlacedFurniture& piece)
{
    ListPieceCells({piece.x, piece.y, piece.z}, piece.width, piece.depth, piece.height, piece.facing, cellScratch);
    for (const Vector3i& cell : cellScratch) {
        if (pieceCells.count(MakeBlockPosKey(cell.x, cell.y, cell.z)) != 0) return false;
    }
    const BlockPosKey origin = MakeBlockPosKey(piece.x, piece.y, piece.z);
    // A piece with a zero dimension covers no cells, so only this check stops a second one at the
    // same origin.
    if (pieces.count(origin) != 0) return false;
    pieces[origin] = piece;
    for (const Vector3i& cell : cellScratch) pieceCells[MakeBlockPosKey(cell.x, cell.y, cell.z)] = origin;
    if (piece.open == 1) openPieces.insert(origin);
    return true;
}

bool PieceStore::RemoveAt(std::int32_t x, std::int32_t y, std::int32_t z, PlacedFurniture& piece,
                          std::vector<Vector3i>& cells)
{
    auto cell = pieceCells.find(MakeBlockPosKey(x, y, z));
    if (cell == pieceCells.end()) return false;
    // Copied, because the erasures below destroy the entry this iterator points at.
    const BlockPosKey origin = cell->second;
    auto found = pieces.find(origin);
    if (found == pieces.end()) {
        pieceCells.erase(cell);  // a stale entry without its piece
        return false;
    }
    piece = found->second;
    ListPieceCells({piece.x, piece.y, piece.z}, piece.width, piece.depth, piece.height, piece.facing, cells);
    for (const Vector3i& c : cells) pieceCells.erase(MakeBlockPosKey(c.x, c.y, c.z));
    openPieces.erase(origin);
    pieces.erase(found);
    return true;
}

PlacedFurniture* FindPieceAt(PieceStore& store, std::int32_t x, std::int32_t y, std::int32_t z)
{
    auto cell = store.pieceCells.find(MakeBlockPosKey(x, y, z));
    if (cell == store.pieceCells.end()) return nullptr;
    auto found = store.pieces.find(cell->second);
    return found == store.pieces.end() ? nullptr : &found->second;
}

const PlacedFurniture* FindPieceAt(const PieceStore& store, std::int32_t x, std::int32_t y, std::int32_t z)
{
    // The cast is sound because the other overload only looks up and modifies nothing.
    return FindPieceAt(const_cast<PieceStore&>(store), x, y, z);
}

void AdvanceCropGrowth(CropRecord& record, std::int64_t now, float ratePerMinute)
{
    constexpr double kSecondsPerMinute = 60.0;
    const std::int64_t elapsed = now > record.lastUpdate ? now - record.lastUpdate : 0;
    if (ratePerMinute > 0.0f) {
        // For example, 90 seconds at a rate of 2 add 1.5 * 2 = 3 to the growth.
        const auto minutes = static_cast<float>(static_cast<double>(elapsed) / kSecondsPerMinute);
        record.growth += minutes * ratePerMinute;
    }
    // Stamped even when nothing was added, so time spent at a zero rate is not credited later at a
    // higher one.
    record.lastUpdate = now;
}
