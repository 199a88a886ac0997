/*
 * Searches the square of columns round the boss for logs or planks and keeps the one whose column
 * centre is horizontally nearest; height plays no part in the comparison.
 */
#include "bosses/choice/cave_in_strut.h"

#include <cmath>
#include <cstdint>

#include "world/block_ids.h"
#include "world/column_cursor.h"
#include "world/world.h"

namespace game {
namespace {

constexpr std::int32_t kStrutRowsAboveFeet = 2;

bool IsStrutBlock(BlockId id) { return IsTreeLogBlock(id) || id == blocks::kPlanks; }

}  // namespace

// `strut` is written only on a hit, so on false the caller's value is left as it was.
bool FindCaveInStrut(const World& world, const Vector3& position, float reach, Vector3& strut)
{
    const auto r = static_cast<std::int32_t>(std::ceil(reach));
    const auto fx = static_cast<std::int32_t>(std::floor(position.x));
    const auto fy = static_cast<std::int32_t>(std::floor(position.y));
    const auto fz = static_cast<std::int32_t>(std::floor(position.z));
    // Squared like `d2`, so no root is taken, and lowered with each hit. The strict test below
    // gives an exact tie to the column scanned first. With a reach of 4 it starts at 16, and a
    // column offset by (2.5, 3.5) measures 18.5 and is skipped.
    float best = reach * reach;
    bool found = false;
    ColumnCursor cursor{world.blocks};
    for (std::int32_t x = fx - r; x <= fx + r; ++x) {
        const float ox = static_cast<float>(x) + 0.5f - position.x;
        for (std::int32_t z = fz - r; z <= fz + r; ++z) {
            const float oz = static_cast<float>(z) + 0.5f - position.z;
            const float d2 = ox * ox + oz * oz;
            if (d2 >= best) continue;
            for (std::int32_t y = fy; y <= fy + kStrutRowsAboveFeet; ++y) {
                if (!IsStrutBlock(BlockAt(cursor, x, y, z))) continue;
                strut = Vector3{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, static_cast<float>(z) + 0.5f};
                best = d2;
                found = true;
                break;
            }
        }
    }
    return found;
}

}  // namespace game
