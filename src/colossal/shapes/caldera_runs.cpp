#include "colossal/shapes/caldera_runs.h"

#include <algorithm>
#include <cmath>

namespace caldera {

void CollectSpans(const CalderaColumn& col, SpanList& spans)
{
    if (col.heights) {
        const float top = std::fabs(col.v) < 20.0f && std::fabs(col.u) < 75.0f ? std::max(200.0f, col.T + 2.0f)
                                                                               : col.T + 2.0f;
        AddSpan(spans, static_cast<std::int32_t>(std::floor(std::min(col.T, col.H) - 3.0f)) + 63,
                static_cast<std::int32_t>(std::ceil(top)) + 65);
    } else {
        AddSpan(spans, -1, 1);
    }
    if (IsDeepColumn(col))
        AddSpan(spans, -299, 105);
    MergeSpans(spans);
}

void CollectRuleHeights(const CalderaCarve& k, const CalderaColumn& col, RuleHeights& out)
{
    const float u = col.u;
    const float side = std::fabs(col.v);
    if (col.heights && col.t > 0.0f)
        out.Add(col.H - 2.0f, 200.0f);
    if (std::fabs(u) < 70.0f && side < 19.0f)
        out.Add(20.0f, 400.0f);
    for (std::int32_t n = 0; n < col.islandCount; ++n) {
        const std::size_t i = col.islands[static_cast<std::size_t>(n)];
        const Island& island = kIslands[i];
        out.Add(std::min((*k.stairs)[i].base, island.top - 1.82f * island.radius - 4.0f) - 1.0f, island.top + 1.0f);
    }
    if (std::sqrt((u - 16.0f) * (u - 16.0f) + col.v * col.v) < 2.5f)
        out.Add(180.0f, 190.0f);
    if (u > -206.0f && u < -108.0f && side < 4.0f)
        out.Add(col.trenchFloor - 2.0f, col.trenchFloor + 8.0f);
    if (std::fabs(u + 95.0f) < 16.0f && side < 16.0f)
        out.Add(8.0f, 28.0f);
    if (u > -120.0f && u < -66.0f && side < 4.0f)
        out.Add(1.0f, 22.0f);  // the vent and the two passages
    if (col.dV < 46.0f && std::fabs(col.dV - 34.0f) < 10.8f) {
        for (std::int32_t j = -1; j <= 7; ++j) {
            const float yp = 5.0f - 64.0f * (static_cast<float>(j) + col.tubeTurn);
            if (yp >= -331.0f)
                out.Add(std::max(yp - 12.0f, -331.0f), std::min(yp + 12.0f, 5.0f));
        }
    }
    if (col.dV < 33.0f)
        out.Add(-351.0f, -299.0f);
    if (col.dH < 5.5f)
        out.Add(-101.0f, 10.0f);
    if (col.iu >= -81 && col.iu <= -41 && col.iv >= -2 && col.iv <= 2)
        out.Add(-101.0f, -96.0f);
    if (col.rho < 79.0f) {
        const float reach = std::sqrt(std::max(0.0f, 78.0f * 78.0f - col.rho * col.rho));
        out.Add(std::max(-174.0f, -41.0f - reach), std::min(39.0f, -39.0f + reach));
        out.Add(-104.0f, -100.0f);  // the floor and the walkway
        if (col.rho < 66.0f && u > 6.0f)
            out.Add(-173.0f, -100.0f);
        if (std::fabs(u) <= 6.0f && col.rho < 70.0f)
            out.Add(-140.0f, -100.0f);
        for (std::int32_t n = 0; n < col.rockCount; ++n) {
            const Rock& rock = col.rocks[static_cast<std::size_t>(n)];
            out.Add(rock.h - rock.radius - 1.0f, rock.h + rock.radius + 1.0f);
        }
    }
    if (std::fabs(u) < 16.0f && col.v > 40.0f && col.v < 100.0f)
        out.Add(-102.0f, -88.0f);
}

SkyLine SkyLineOf(const CalderaColumn& col)
{
    if (!col.heights)
        return {};  // without surface heights the rift's stone reaches any height
    // In the rift's middle the ground up to the cone's top is air as well, so there the line
    // lies just over the islands; elsewhere over the cone's ground too. The lowest such height,
    // found with the very comparisons the rules make.
    const bool riftMiddle = std::fabs(col.u) < 70.0f && std::fabs(col.v) < 10.0f && col.t > 0.0f;
    const auto over = [&col, riftMiddle](std::int32_t h) {
        const float c = static_cast<float>(h) + 0.5f;
        return c > col.plainAbove && (riftMiddle ? c > 20.0f : c > col.T + 1.0f);
    };
    auto h = static_cast<std::int32_t>(std::floor(riftMiddle ? col.plainAbove : std::max(col.plainAbove, col.T + 1.0f))) - 2;
    while (!over(h))
        ++h;
    return {std::min(h + 64, kCarveTopY), col.t > 0.0f};
}

HallAir HallAirOf(const CalderaColumn& col)
{
    if (col.rho >= 79.0f || (std::fabs(col.u) < 16.0f && col.v > 40.0f && col.v < 100.0f))
        return {};
    // The heights CalderaBlock finds inside the sphere, with its own comparisons; they form one
    // run round the centre's height -40.
    const auto inSphere = [&col](std::int32_t h) {
        const float c = static_cast<float>(h) + 0.5f;
        return c > -100.0f && c < 39.0f && std::sqrt((c + 40.0f) * (c + 40.0f) + col.rho * col.rho) < 75.0f;
    };
    if (!inSphere(-41))
        return {};
    const float half = std::sqrt(std::max(0.0f, 75.0f * 75.0f - col.rho * col.rho));
    auto low = static_cast<std::int32_t>(std::floor(-40.0f - half)) - 2;
    while (!inSphere(low))
        ++low;
    auto high = static_cast<std::int32_t>(std::ceil(-40.0f + half)) + 2;
    while (!inSphere(high))
        --high;
    return {low + 64, high + 64};
}

}  // namespace caldera
