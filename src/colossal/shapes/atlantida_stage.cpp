/*
 * Works out which block the drowned city wants at a position for a given count of lit pumps, and
 * supplies the shape tests and heights behind that choice. AtlantidaStageBlock filters from cheap
 * to costly: block kind, height, distance from the axis, and only then local coordinates for
 * discs, core and seals. Stage and position alone decide the water, so nothing is remembered
 * between calls.
 */
#include <algorithm>
#include <cmath>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/atlantida_geometry.h"
#include "colossal/shapes/atlantida_runtime.h"

using namespace atlantida;

float AtlantidaWaterLevel(std::int32_t stage)
{
    // Clamping before the cast keeps a negative stage from turning into a huge index.
    return kWaterLevels[static_cast<std::size_t>(std::clamp(stage, 0, 3))];
}

float AtlantidaPumpLanding(std::int32_t i) { return AtlantidaWaterLevel(i) + 9.0f; }

float AtlantidaTerraceFloor(float rho)
{
    // The tests run from the outside in, and a boundary belongs to the outer ring: rho 132 gives
    // -40, rho 131.9 gives -80.
    if (rho >= 132.0f) return -40.0f;
    if (rho >= 92.0f) return -80.0f;
    if (rho >= 56.0f) return -120.0f;
    if (rho >= 52.0f) return -174.0f;
    return kDomeHallFloor;
}

bool IsAtlantidaOpenCore(float u, float v, float rho, std::int32_t iu, std::int32_t iv, std::int32_t h)
{
    const bool chamber = rho < 14.0f && h >= -186 && h <= -167;
    // The corridor overlaps its neighbours by a cell: cell 13 is still within the chamber's radius
    // 14, and cell 36, centred at 36.5, is 3.5 from the shaft's axis at u 40.
    const bool corridor = iu >= 13 && iu <= 36 && iv >= -1 && iv <= 1 && h >= -186 && h <= -183;
    const bool shaft = ShaftDistance(u, v) < 4.0f && h >= -186 && h <= -162;
    return chamber || corridor || shaft;
}

bool IsAtlantidaSealSpot(float u, float v, float rho, float theta, float c, std::int32_t h)
{
    const float e = DomeDistance(c, rho);
    if (e >= 46.0f && e < 49.0f && c > -160.0f) {
        if (rho <= 8.0f) return true;  // the oculus
        // Cuts the circle into 24 sectors of 15 degrees, the even ones being windows. Theta 0
        // gives sector 12, a window; theta 0.3 gives 13, plain shell. Theta pi gives 24, even like
        // sector 0, so the seam agrees.
        const auto window = static_cast<std::int32_t>(std::floor(24.0f * (theta + kPi) / kTwoPi));
        if (c < -146.0f && window % 2 == 0) return true;
    }
    return h == -161 && ShaftDistance(u, v) < 4.0f;
}

bool IsAtlantidaPumpDisc(std::int32_t i, float u, float v, float c)
{
    const PumpTower& t = kPumpTowers[static_cast<std::size_t>(i)];
    const float dc = c - t.discCentre;
    return std::fabs(u - t.u) < 1.2f && std::sqrt(dc * dc + v * v) < 7.0f;
}

BlockId AtlantidaStageBlock(const DungeonPlan& plan, std::uint32_t stage, std::int32_t x, std::int32_t y,
                            std::int32_t z, BlockId block)
{
    if (plan.colossal == nullptr || plan.colossal->definition == nullptr ||
        plan.colossal->definition->shape != kShapeAtlantida)
        return block;
    const ColossalTheme& theme = plan.colossal->definition->blocks;
    const bool air = block == blocks::kAir;
    const bool water = block == blocks::kWater;
    const bool seal = block == theme.seal;
    const bool lit = block == theme.gold || block == theme.sun;
    if (!air && !water && !seal && !lit) return block;
    // The minimum is taken while still unsigned, so a huge stage becomes 3 and not a negative
    // number.
    const auto g = static_cast<std::int32_t>(std::min<std::uint32_t>(stage, 3));
    const float level = AtlantidaWaterLevel(g);
    const std::int32_t h = y - 64;
    const float c = static_cast<float>(h) + 0.5f;
    // Above the lowest seal, air over the water and water under its surface stay as they are.
    if (h > kSealHighest && ((air && c > level) || (water && c <= level))) return block;

    // The distance from the axis does not depend on the facing: the turn only swaps and negates.
    const ColossalPlan& frame = *plan.colossal;
    const float dx = static_cast<float>(x) + 0.5f - static_cast<float>(frame.originX);
    const float dz = static_cast<float>(z) + 0.5f - static_cast<float>(frame.originZ);
    const float rho = std::sqrt(dx * dx + dz * dz);
    if (rho >= kWallInner) return block;
    // Over the highest terrace, water above the level drains and air under it floods.
    if (!lit && !seal && h > kSealHighest && c > kTerraces[0].floor) return air ? blocks::kWater : blocks::kAir;
    const LocalPoint p = frame.WorldToLocal(static_cast<float>(x) + 0.5f, static_cast<float>(z) + 0.5f);
    if (lit) {
        // Disc i shows sun once more than i pumps are lit: at stage 2 discs 0 and 1 are sun and
        // disc 2 stays gold.
        for (std::int32_t i = 0; i < 3; ++i)
            if (IsAtlantidaPumpDisc(i, p.u, p.v, c) && c > AtlantidaPumpLanding(i)) return g > i ? theme.sun : theme.gold;
        return block;
    }
    if (h >= kCoreLowest && h <= kMoatHighest) {
        const auto iu = static_cast<std::int32_t>(std::floor(p.u));
        const auto iv = static_cast<std::int32_t>(std::floor(p.v));
        // Without this exemption stage 3, with its level at -172, would drain the moat down to
        // there, since its floor is -174.
        const bool moat = rho >= 52.0f && rho < 56.0f && c > -174.0f && c <= -160.0f;
        if (IsAtlantidaOpenCore(p.u, p.v, rho, iu, iv, h) || moat) return block;
    }
    const bool sealRange = h >= kSealLowest && h <= kSealHighest && rho < kSealReach;
    if (sealRange && IsAtlantidaSealSpot(p.u, p.v, rho, std::atan2(p.v, p.u), c, h)) {
        // Air or water in a seal spot also turns back into a seal here, so lowering the stage
        // closes the dome again.
        if (g < 3) return theme.seal;
        if (seal) return level >= c ? blocks::kWater : blocks::kAir;
    } else if (seal) {
        return block;
    }
    // Cavities under the floor keep what they hold. At stage 1 and rho 100 (level -52, floor -80),
    // water at -51.5 drains, air at -60.5 floods and air at -80.5 stays.
    const bool aboveFloor = c > AtlantidaTerraceFloor(rho);
    if (water) return c > level && aboveFloor ? blocks::kAir : block;
    return level >= c && aboveFloor ? blocks::kWater : block;
}
