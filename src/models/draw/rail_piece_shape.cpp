/*
 * Chooses the piece from the block grid alone. Each of the four sides is marked as joined and,
 * separately, as rising; a rise settles the shape first, and otherwise the joined sides pick
 * crossing, junction, curve or straight. No state is kept, so equal surroundings give equal
 * shapes.
 */
#include "models/draw/rail_piece_shape.h"

#include <array>

#include "world/world.h"

namespace {

struct Step {
    std::int32_t dx;
    std::int32_t dz;
};
constexpr std::array<Step, 4> kRailSteps = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

bool IsRail(BlockId id) { return id == blocks::kRail || id == blocks::kRailSwitch; }

std::uint8_t Opposite(int d) { return static_cast<std::uint8_t>((d + 2) & 3); }
std::uint8_t Wrap(int d) { return static_cast<std::uint8_t>(d & 3); }

}  // namespace

bool operator==(const RailShape& a, const RailShape& b)
{
    return a.kind == b.kind && a.endA == b.endA && a.endB == b.endB && a.stem == b.stem && a.turn == b.turn &&
           a.isSwitch == b.isSwitch;
}

RailShape RailPieceShape(const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    const BlockId centre = world.GetBlock(x, y, z);
    if (!IsRail(centre)) return {RailKind::kNone, 0, 2, 1, 0, 0};

    std::array<bool, 4> above{};
    std::array<bool, 4> joined{};
    for (int d = 0; d < 4; ++d) {
        const std::int32_t nx = x + kRailSteps[d].dx;
        const std::int32_t nz = z + kRailSteps[d].dz;
        // Kept apart from joined because a rail one level up tilts this piece, while one a level
        // down counts here as a flat join.
        above[d] = IsRail(world.GetBlock(nx, y + 1, nz));
        joined[d] = above[d] || IsRail(world.GetBlock(nx, y, nz)) || IsRail(world.GetBlock(nx, y - 1, nz));
    }

    // A rise wins over every flat shape; one with a rail on its far side first.
    for (int pass = 0; pass < 2; ++pass) {
        for (int d = 0; d < 4; ++d) {
            if (above[d] && (pass == 1 || joined[Opposite(d)])) {
                return {RailKind::kSlope, Wrap(d), Opposite(d), 1, Wrap(d), 0};
            }
        }
    }

    int count = 0;
    for (bool j : joined) count += j ? 1 : 0;
    const std::uint8_t s = centre == blocks::kRailSwitch ? 1 : 0;
    if (count == 4) return {RailKind::kCrossing, s, Opposite(s), 1, s, s};
    if (count == 3) {
        // With three sides joined, just one lacks a joined opposite, and that is the stem. Sides
        // 0, 1 and 2 give t = 1, ends 2 and 0, turn 0.
        int t = 0;
        for (int d = 0; d < 4; ++d) {
            if (joined[d] && !joined[Opposite(d)]) t = d;
        }
        return {RailKind::kJunction, Wrap(t + 1), Wrap(t + 3), Wrap(t), Wrap(t + 3), s};
    }
    const bool northSouth = joined[0] || joined[2];
    const bool eastWest = joined[1] || joined[3];
    if (northSouth && eastWest) {
        const std::uint8_t a = joined[0] ? 0 : 2;
        const std::uint8_t b = joined[1] ? 1 : 3;
        // The turn is the end from which the other lies one step on: ends 0 and 1 give 0, ends 0
        // and 3 give 3.
        const std::uint8_t turn = a + 1 == b ? a : b;
        return {RailKind::kCurve, a, b, 1, turn, 0};
    }
    if (eastWest) return {RailKind::kStraight, 1, 3, 1, 1, 0};
    // A rail with no joined side at all ends up here too.
    return {RailKind::kStraight, 0, 2, 1, 0, 0};
}
