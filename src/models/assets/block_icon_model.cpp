/*
 * Builds a block's icon model as palette indices first and colours second. Each cell gets an index
 * from 0 (empty) to 4 by the block's shape and a position hash, while the palette holds shades of
 * the block's table colour. Since voxels store only indices, glass and iron bars can be recoloured
 * after the fill without touching a cell.
 */
#include "models/assets/block_icon_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "world/block_table.h"

namespace {

constexpr std::array<BlockId, 15> kFoliageBlocks = {7, 14, 16, 20, 37, 39, 88, 89, 120, 123, 134, 136, 167, 168, 178};
constexpr std::array<BlockId, 16> kTrunkBlocks = {6,   12,  13,  15,  34,  36,  38,  87,
                                                  119, 122, 125, 133, 135, 164, 166, 177};
constexpr BlockId kFence = 47;
constexpr BlockId kGlass = 48;
constexpr BlockId kIronBars = 51;
constexpr BlockId kLadder = 52;
constexpr BlockId kCrate = 53;
constexpr std::uint32_t kGlassAlpha = 110;
constexpr int kLast = kBlockIconSide - 1;

template <std::size_t N>
bool IsIn(const std::array<BlockId, N>& list, BlockId block)
{
    return std::find(list.begin(), list.end(), block) != list.end();
}

// Brightening is capped at full intensity: 0.5 at factor 1.18 gives 150, while 0.9 would pass 255
// and stays there.
std::uint32_t Shade(const BlockColor& colour, float factor, std::uint32_t alpha)
{
    const auto channel = [factor](float value) {
        return static_cast<std::uint32_t>(std::min(255.0f, value * 255.0f * factor));
    };
    return PackRgba(channel(colour.r), channel(colour.g), channel(colour.b), alpha);
}

// Speckle shade 1..3 from a hash of the cell.
std::uint8_t Noise(int x, int y, int z)
{
    std::uint32_t h = (static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(y) * 19349663u) ^
                      (static_cast<std::uint32_t>(z) * 83492791u);
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    // Five of the seven remainders give the plain shade 1, so shades 2 and 3 stay sparse. Cell (0,
    // 0, 0) hashes to 0 and gets shade 2. The result is never 0, so speckle cannot punch a hole.
    const std::uint32_t n = h % 7;
    return n == 0 ? 2 : n == 1 ? 3 : 1;
}

bool OnEdge(int x, int y, int z)
{
    const auto rim = [](int v) { return v == 0 || v == kLast; };
    // Two coordinates on the rim make an edge: (0, 7, 3) counts, the face cell (0, 3, 3) does not.
    return (rim(x) ? 1 : 0) + (rim(y) ? 1 : 0) + (rim(z) ? 1 : 0) >= 2;
}

std::uint8_t IconVoxel(BlockId block, bool trunk, int x, int y, int z)
{
    const std::uint8_t v = Noise(x, y, z);
    if (trunk) {
        if (y == kLast) {
            // Distance from the centre of the top, rounded down, alternates shades 2 and 3: cell
            // (3, 3) is 0.7 away, ring 0, shade 2; cell (2, 3) is 1.58 away, ring 1, shade 3.
            const double ring = std::floor(std::sqrt((x - 3.5) * (x - 3.5) + (z - 3.5) * (z - 3.5)));
            return static_cast<std::uint8_t>((static_cast<int>(ring) & 1) | 2);
        }
        return x % 3 != 0 && z % 3 != 0 ? 1 : 2;
    }
    // Flat shapes fill only the two middle layers of the depth; the rest stays empty.
    const bool slab = z == 3 || z == 4;
    switch (block) {
    case kFence: return slab && (x <= 1 || x >= 6 || y == 2 || y == 5) ? v : 0;
    case kGlass: return OnEdge(x, y, z) ? 3 : 1;
    case kIronBars: return slab && (x % 2 == 0 || y == 0 || y == kLast) ? v : 0;
    case kLadder: return (z == 0 || z == 1) && (x == 1 || x == 6 || (y % 2 == 1 && x >= 2 && x <= 5)) ? v : 0;
    case kCrate: return OnEdge(x, y, z) ? 4 : v;
    default: return v;
    }
}

}  // namespace

void BuildBlockIconModel(BlockId block, VoxelModel& model)
{
    model = VoxelModel{};
    model.Allocate(kBlockIconSide, kBlockIconSide, kBlockIconSide, kBlockIconSide);
    // An id past the end of the table gets the default colour instead of reading outside it.
    const BlockColor colour = block < kBlockTable.size() ? kBlockTable[block].color : BlockColor{};
    const bool foliage = IsIn(kFoliageBlocks, block);
    model.palette[1] = Shade(colour, 1.0f, 255);
    model.palette[2] = Shade(colour, foliage ? 0.78f : 0.9f, 255);
    model.palette[3] = Shade(colour, foliage ? 1.18f : 1.08f, 255);
    model.palette[4] = Shade(colour, 0.7f, 255);
    const bool trunk = IsIn(kTrunkBlocks, block);
    for (int z = 0; z < kBlockIconSide; ++z) {
        for (int y = 0; y < kBlockIconSide; ++y) {
            for (int x = 0; x < kBlockIconSide; ++x)
                model.voxels[model.Index(x, y, z)] = IconVoxel(block, trunk, x, y, z);
        }
    }
    // Only index 1, the faces and inside of the glass, becomes translucent; its edges use index 3
    // and stay opaque.
    if (block == kGlass) {
        model.palette[1] = Shade(colour, 1.0f, kGlassAlpha);
    } else if (block == kIronBars) {
        model.palette[1] = Shade(colour, 2.2f, 255);
        model.palette[2] = Shade(colour, 1.9f, 255);
        model.palette[3] = Shade(colour, 2.5f, 255);
    }
}
