/*
 * Joins two forge blocks received one after the other into one forge, remembering the last
 * unpaired cell and its time.
 */
#include "session/play/events/forge_pairing.h"

#include <array>

#include "world/world.h"

namespace {

constexpr double kPairingSeconds = 1.0;
constexpr double kNoForgeTime = -1e9;

// The side a forge's second half stands on, by facing.
constexpr std::array<std::array<std::int32_t, 2>, 4> kSecondHalfSide = {{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};

}  // namespace

void PairReceivedForge(ForgePairing& pairing, World& world, const Vector3i& cell, double realTime)
{
    const Vector3i& last = pairing.lastCell;
    const std::uint8_t facing = world.GetBlockState(last.x, last.y, last.z) & kStateFacingMask;
    const auto& side = kSecondHalfSide[facing];
    // With facing 0, a forge at (10, 64, 5) pairs with one at (11, 64, 5) received less than a
    // second later.
    const bool pairs = realTime - pairing.lastTime < kPairingSeconds && cell.y == last.y &&
                       cell.x == last.x + side[0] && cell.z == last.z + side[1] &&
                       world.GetBlock(last.x, last.y, last.z) == blocks::kForge;
    if (pairs) {
        world.SetBlockFacing(cell.x, cell.y, cell.z, facing);
        world.MarkSecondHalf(cell.x, cell.y, cell.z);
        // Forgets the first half, so a third forge can't pair with it.
        pairing.lastTime = kNoForgeTime;
        return;
    }
    pairing.lastCell = cell;
    pairing.lastTime = realTime;
}
