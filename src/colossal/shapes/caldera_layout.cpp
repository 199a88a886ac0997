/*
 * Derives the stair axes from the island table and the rocks from a formula, each once on first
 * use, so later callers share the same arrays.
 */
#include "colossal/shapes/caldera_layout.h"

#include <algorithm>
#include <cmath>

namespace caldera {
namespace {

std::array<Stair, 9> MakeStairs()
{
    std::array<Stair, 9> stairs{};
    for (std::size_t k = 0; k < kIslands.size(); ++k) {
        // The first stair has no island before it and starts from a fixed point at height 20.
        const float pu = k == 0 ? -58.0f : kIslands[k - 1].u;
        const float pv = k == 0 ? 0.0f : kIslands[k - 1].v;
        const float base = k == 0 ? 20.0f : kIslands[k - 1].top;
        const float o = k == 0 ? 0.0f : kIslands[k - 1].radius - 3.0f;
        const float du = kIslands[k].u - pu;
        const float dv = kIslands[k].v - pv;
        // The floor of 1 prevents division by zero. Stair 1 moves 6 from (-46, -2) towards (-20,
        // 3), landing near (-40.1, -0.9).
        const float scale = o / std::max(1.0f, std::sqrt(du * du + dv * dv));
        stairs[k] = {pu + du * scale, pv + dv * scale, base};
    }
    return stairs;
}

std::array<Rock, 10> MakeRocks()
{
    std::array<Rock, 10> rocks{};
    for (std::size_t k = 0; k < rocks.size(); ++k) {
        // Cycles 0, 1, 2, giving heights -120, -100, -80 with radii 4, 6, 8.
        const float m = static_cast<float>(k % 3);
        const float theta = 2.1f * static_cast<float>(k);
        rocks[k] = {30.0f + 22.0f * std::cos(theta), 34.0f * std::sin(theta), 20.0f * m - 120.0f, 2.0f * m + 4.0f};
    }
    return rocks;
}

}  // namespace

const std::array<Stair, 9>& Stairs()
{
    static const std::array<Stair, 9> stairs = MakeStairs();
    return stairs;
}

const std::array<Rock, 10>& Rocks()
{
    static const std::array<Rock, 10> rocks = MakeRocks();
    return rocks;
}

}  // namespace caldera
