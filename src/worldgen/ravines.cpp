// Ravines: at most one per 176-block cell, a wiggling trench along a straight axis.

#include <cmath>

#include "worldgen/caverns.h"
#include "worldgen/cell_hash.h"

namespace {

constexpr std::uint32_t kPresenceSalt = 0xB9D29D55u;
constexpr std::uint32_t kShapeSalt = 0x91E8D596u;
constexpr std::uint32_t kRavinePercent = 40;
constexpr float kHundredths = 0.01f;

}  // namespace

// The result hangs on the cell and the salt alone, so cells can be asked in any order.
bool RavineAt(std::int32_t cellX, std::int32_t cellZ, std::uint32_t worldSalt, Ravine& out)
{
    // Reset before the presence test, so a cell without a ravine leaves defaults in out.
    out = Ravine{};
    const std::uint32_t d = worldSalt * 0x9E3779B9u ^ static_cast<std::uint32_t>(cellZ) * 0xCB1AB31Fu ^
                            static_cast<std::uint32_t>(cellX) * 0x8DA6B343u;
    const std::uint32_t e = MixHash(d ^ kPresenceSalt);
    if (e % 100 >= kRavinePercent) {
        return false;
    }
    // Widened before multiplying, as a far cell times the cell size can exceed 32 bits.
    const std::int64_t originX = static_cast<std::int64_t>(cellX) * kRavineCellBlocks;
    const std::int64_t originZ = static_cast<std::int64_t>(cellZ) * kRavineCellBlocks;
    out.startX = static_cast<float>(originX + (e >> 7) % kRavineCellBlocks);
    out.startZ = static_cast<float>(originZ + (e >> 16) % kRavineCellBlocks);
    const std::uint32_t f = MixHash(d ^ kShapeSalt);
    // Heading in radians, 0 to 6.27, just short of a full turn.
    const float heading = static_cast<float>(f % 628) * kHundredths;
    out.dirX = std::cos(heading);
    out.dirZ = std::sin(heading);
    // 70 to 130 blocks.
    out.length = static_cast<float>(70 + (f >> 10) % 61);
    out.wigglePhase = static_cast<float>((f >> 17) % 628) * kHundredths;
    // The top six bits give 0..63, so 63 % 11 = 8 puts the floor at 34, within 26..36.
    out.floorY = 26 + static_cast<std::int32_t>((f >> 26) % 11);
    out.hash = f ^ e;
    return true;
}
