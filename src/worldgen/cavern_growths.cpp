// The growths of cavern floors: giant mushrooms and crystal strands.

#include <algorithm>
#include <cmath>

#include "worldgen/caverns.h"
#include "worldgen/generation_access.h"

namespace {

// Mushroom stems grow through air, water and the small plants.
bool IsStemReplaceable(BlockId id) { return id == blocks::kWater || IsTreeReplaceableBlock(id); }

// The test sees the block in place at that moment, so the order of writes matters: a later write
// must accept whatever an earlier one left there.
void WriteIf(ColumnView column, int x, std::int32_t y, int z, BlockId id, bool (*replaceable)(BlockId))
{
    if (replaceable(GetColumnBlock(column, x, y, z))) {
        SetColumnBlock(column, x, y, z, id);
    }
}

}  // namespace

// Stem blocks start one above baseY, which itself stays untouched. The same hash, room and
// surroundings give the same mushroom.
void BuildGiantMushroom(ChunkSection* const* column, int x, std::int32_t baseY, int z, std::uint32_t hash, int room)
{
    const int big = (hash % 3 == 0 && room > 9) ? 1 : 0;
    // With hash 42 and room 12, big is 1 and the sum is 5 + 5 + 4 = 14, cut to 12. The limit
    // covers the stem alone; the cap adds up to two layers above it, held back only by the
    // replaceable test.
    const int height = std::min(room, 5 + static_cast<int>((hash >> 3) % 6) + 4 * big);
    const BlockId cap = (hash >> 8) % 5 < 3 ? blocks::kGlowCap : blocks::kMushroomCapBlue;
    const float radius = (big != 0 ? 5.0f : 3.2f) + static_cast<float>((hash >> 12) & 1u);

    for (int level = 1; level <= height; ++level) {
        for (int dz = 0; dz <= big; ++dz) {
            for (int dx = 0; dx <= big; ++dx) {
                WriteIf(column, x + dx, baseY + level, z + dz, blocks::kMushroomStem, IsStemReplaceable);
            }
        }
    }

    const std::int32_t top = baseY + height;
    // A big stem is two blocks wide, so its middle lies at 0.5, between offsets 0 and 1.
    const float centre = 0.5f * static_cast<float>(big);
    const int reach = static_cast<int>(radius) + 1;
    for (int dz = -reach; dz <= big + reach; ++dz) {
        for (int dx = -reach; dx <= big + reach; ++dx) {
            const float gx = static_cast<float>(dx) - centre;
            const float gz = static_cast<float>(dz) - centre;
            const float g = std::sqrt(gx * gx + gz * gz);
            if (g > radius) {
                continue;
            }
            WriteIf(column, x + dx, top + 1, z + dz, cap, IsTreeReplaceableBlock);
            if (g < 0.5f * radius) {
                WriteIf(column, x + dx, top + 2, z + dz, cap, IsTreeReplaceableBlock);
            }
            // At radius 3.2 this takes blocks farther than 2.0 from the centre, leaving a hollow
            // around the stem top.
            if (g > radius - 1.2f) {
                WriteIf(column, x + dx, top, z + dz, cap, IsTreeReplaceableBlock);  // the rim hangs down
            }
        }
    }
}

// Writes without testing the old block, so the caller must pass a free run from y in the direction
// of step.
void BuildCrystalStrand(ChunkSection* const* column, int x, std::int32_t y, int z, int room, int step,
                        std::uint32_t hash)
{
    // Room 3 and hash 5 give min(2, 3) = 2 blocks; room 1 or less places none.
    const int length = std::min(room - 1, static_cast<int>(hash % 3) + 1);
    const BlockId crystal = (hash >> 4) % 3 == 0 ? blocks::kSpireCrystalCyan : blocks::kSpireCrystalViolet;
    for (int i = 0; i < length; ++i) {
        SetColumnBlock(column, x, y + i * step, z, crystal);
    }
}
