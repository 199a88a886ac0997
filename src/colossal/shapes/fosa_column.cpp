/*
 * Works out what a block column needs to know once, so that the rules can visit its heights
 * cheaply. MeasureFosaColumn turns the world column into local (u, v), leaves at once outside the
 * footprint, then derives distances, the sea floor, a flag per part and the span of heights to
 * carve. The flags decide which rules FosaBlock runs, so each has to reach at least as far as its
 * rule does. Tables holds the values that depend on no site, built on first use and only read
 * afterwards.
 */
#include "colossal/shapes/fosa_column.h"

#include <limits>

#include "core/random.h"

namespace fosa {

const FosaTables& Tables()
{
    // A function-local static is initialised once, even when several threads make the first call
    // together.
    static const FosaTables kTables = [] {
        FosaTables t;
        // Sampled at block centres, as the rules do: world -36 is centre -99.5, giving 36 + 8 *
        // 0.802, about 42.4.
        for (std::int32_t y = kCarveLowestY; y < kCarveTopY; ++y)
            t.wallBase[static_cast<std::size_t>(y - kCarveLowestY)] = PitWallBase(static_cast<float>(y - 64) + 0.5f);
        for (std::size_t i = 0; i < t.pillars.size(); ++i) {
            const float angle = kTwoPi * static_cast<float>(i) / 7.0f + 0.3f;
            const float q =
                static_cast<float>(HashCoordinates(static_cast<std::int32_t>(i), 1, 0, 23) & 0xFFFFu) / 65535.0f;
            // The hash takes only the pillar's index, so every fosa gets the same tops, between
            // -416 and -410; Eye stops looking for pillars above -410.
            t.pillars[i] = {40.0f + 88.0f * std::cos(angle), 88.0f * std::sin(angle), -416.0f + 6.0f * q};
        }
        for (std::size_t n = 0; n < t.floorSpokes.size(); ++n) {
            const float angle = static_cast<float>(n) * kPi / 3.0f;
            t.floorSpokes[n] = {std::cos(angle), std::sin(angle)};
        }
        for (std::size_t r = 0; r < kTerraces.size(); ++r) {
            const float Q = PitWallBase(kTerraces[r]);
            for (std::int32_t j = -1; j <= 1; ++j) {
                const float angle = kPi + 0.36f * static_cast<float>(j);
                // Houses sit 11 beyond the wall's base radius, three to a terrace. On the terrace
                // at -130 the radius is 41.44, so the middle house lies at u -122.44, v 0.
                t.houses[3 * r + static_cast<std::size_t>(j + 1)] = {(Q + 11.0f) * std::cos(angle) - 70.0f,
                                                                      (Q + 11.0f) * std::sin(angle)};
            }
        }
        return t;
    }();
    return kTables;
}

void MeasureFosaColumn(const WorldGenerator& generator, const ColossalPlan& frame, std::int32_t wx, std::int32_t wz,
                       const std::int32_t* surface, FosaColumn& col)
{
    // The reset clears what an earlier column left, so the early return below leaves `inside`
    // false.
    col = FosaColumn{};
    col.wx = wx;
    col.wz = wz;
    const LocalPoint local = frame.WorldToLocal(static_cast<float>(wx) + 0.5f, static_cast<float>(wz) + 0.5f);
    const float u = local.u;
    const float v = local.v;
    // Full weight within the footprint, fading to 0 over 16 blocks: u 223 is 8 past the limit and
    // gets 0.5.
    const float w = 1.0f - std::clamp(std::max({-185.0f - u, u - 215.0f, std::fabs(v) - 100.0f}) / 16.0f, 0.0f, 1.0f);
    if (w <= 0.0f)
        return;
    col.inside = true;
    col.edge = w < 1.0f;
    col.rockNoise = DeepRockNoise(generator, wx, wz);
    col.u = u;
    col.v = v;
    col.iu = static_cast<std::int32_t>(std::floor(u));
    col.iv = static_cast<std::int32_t>(std::floor(v));
    col.dL = Distance(u + 150.0f, v);
    const float t = std::clamp((u + 70.0f) / 220.0f, 0.0f, 1.0f);
    // Distance to the nearest point of the segment from u -70 to 150, which makes the pit a long
    // trench with round ends. At u 200, v 0 the nearest point is 150 and dP is 50.
    col.dP = Distance(u - (220.0f * t - 70.0f), v);
    col.dE = Distance(u - 40.0f, v);
    col.dW = Distance(u + 70.0f, v);
    col.dX = Distance(u - 40.0f, v - 60.0f);
    // The island is a mound 8 high at the lighthouse's axis that has dropped to -50 at distance
    // 22, where the noisy sea floor takes over.
    col.G = std::max(8.0f - 58.0f * col.dL * col.dL / 484.0f,
                     -50.0f + 10.0f * (ColossalNoise3D(u, 0.0f, v, 20.0f, 5) - 0.5f));
    // The footprint's edge blends into the sea bed round it.
    if (surface != nullptr && col.edge) {
        const float s = (3.0f - 2.0f * w) * w * w;
        // Subtracting 63 rather than 64 gives the top face of the surface block, the same measure
        // as G. The smoothstep weight s is 0 at the outer edge and 1 at full weight, so neither
        // side shows a step.
        col.G = static_cast<float>(*surface - 63) * (1.0f - s) + s * col.G;
    }
    // No height is above infinity, so a floor at -2 or higher gets grass and no sand.
    col.sandBelow = col.G < -2.0f ? col.G - 3.0f : std::numeric_limits<float>::infinity();
    col.grassBelow = col.G - 2.0f;
    col.whirlpool = col.dX < 60.0f;
    if (col.whirlpool)
        col.F = -28.0f * (1.0f - col.dX / 60.0f) * (1.0f - col.dX / 60.0f);
    col.hw = 12.0f * std::sqrt(std::clamp(1.0f - Pow4(v / 66.0f), 0.0f, 1.0f));
    const bool deep = col.dP < 60.0f || col.dL < 12.0f || col.dE < 126.0f ||
                      (u > 95.0f && u < 210.0f && std::fabs(v) < 20.0f) || (col.dW < 80.0f && u < -68.0f);
    col.eye = col.dE < 126.0f;
    col.chamber = u > 95.0f && u < 208.0f && std::fabs(v) < 18.0f;
    col.lighthouse = col.dL < 12.0f || (u > -170.0f && u < -150.0f && std::fabs(v) < 8.0f) ||
                     (u > -150.0f && u < -123.0f && std::fabs(v) < 2.0f);
    col.ship = std::fabs(u - 20.0f) < 14.0f && std::fabs(v) < 66.0f;
    col.chain = std::fabs(u - 20.0f) < 20.0f && std::fabs(v) < 16.0f;
    col.links = std::fabs(v) < 1.3f || std::fabs(u - 20.0f) < 1.3f;
    col.anchor = std::fabs(u - 20.0f) < 1.8f;
    col.pod = Distance(u - 31.0f, v) < 6.2f;
    col.strut = u > 20.0f && u < 31.0f && std::fabs(v) < 1.0f;
    col.village = u < -68.0f && col.dW < 90.0f;
    col.dPool = Distance(u - 25.0f, v);
    col.dK = Distance(u - 190.0f, v);
    if (col.lighthouse)
        col.around = std::atan2(v, u + 150.0f);
    const FosaTables& tables = Tables();
    for (std::size_t i = 0; i < col.dPillar.size(); ++i)
        col.dPillar[i] = Distance(u - tables.pillars[i][0], v - tables.pillars[i][1]);
    for (std::size_t i = 0; i < col.dHouse.size(); ++i) {
        const float cu = tables.houses[i][0];
        col.dHouse[i] = {std::fabs(u - cu), std::fabs(v - tables.houses[i][1])};
        const bool walls = col.dHouse[i][0] < 5.2f && col.dHouse[i][1] < 5.2f;
        const bool tunnel = col.dHouse[i][1] < 1.3f && u > cu + 0.5f && (u < cu + 3.0f || u < -70.0f);
        // These two tests repeat the reach of the walls, dome and tunnel in Village, which skips a
        // house whose bit is clear.
        if (walls || tunnel)
            col.nearHouses = static_cast<std::uint16_t>(col.nearHouses | (1u << i));
    }
    col.nA = ColumnNoise(u, v, 8.0f, 13);
    col.nB = ColumnNoise(u, v, 4.0f, 17);
    // Lighthouse columns away from the pit need only reach its foot at -56, other deep columns go
    // down to -442, and the rest carve just the top 4 of the ground.
    const float bottom = deep ? (col.dL < 12.0f && col.dP >= 60.0f ? -56.0f : -442.0f) : col.G - 4.0f;
    const float top = col.dL < 20.0f ? 56.0f : std::max(2.0f, col.G + 2.0f);
    AddHeightSpan(col.spans, bottom, top);
    MergeSpans(col.spans);
}

}  // namespace fosa
