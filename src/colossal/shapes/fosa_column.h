// The fosa's block column record: what a column of the trench knows before its heights are
// visited (its distances to each part, its noises, the runs its heights are carved in), the
// fixed tables every fosa shares, and the measuring of one column. Read by the rules and the
// run finder alike.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "colossal/colossal_plan.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/vector_math.h"
#include "worldgen/world_generator.h"

namespace fosa {

inline constexpr std::int32_t kGateU = 160;
inline constexpr std::int32_t kBarsU = 164;
inline constexpr std::array<float, 4> kPods = {-110.0f, -170.0f, -230.0f, -290.0f};
inline constexpr std::array<float, 3> kTerraces = {-130.0f, -175.0f, -220.0f};

// World heights 4 and 64: the structure heights -60 and 0, where the water darkens and ends.
inline constexpr std::int32_t kDeepWaterTopY = 4;
inline constexpr std::int32_t kSeaLevelY = 64;

inline float Distance(float a, float b) { return std::sqrt(a * a + b * b); }

// The pit's wall radius at centre height c before the noise: wider toward the floor of the pit.
inline float PitWallBase(float c) { return 36.0f + 8.0f * std::clamp((c + 300.0f) / 250.0f, 0.0f, 1.0f); }

// The wall radius of base `base`, ragged by nA.
inline float PitWallRadius(float base, float nA) { return base + 10.0f * (nA - 0.5f); }

// How a run of a column's heights is carved: block by block with every rule, as air, as the
// shallow water, as the deep water with its specks, as the ground alone (sand, grass, the host
// rock), cell by cell of the noise where the pit's wall may cross it, or as a village
// terrace's platform slab.
enum class FosaRun : std::uint8_t { kDetailed, kAir, kWater, kDeepWater, kGround, kWall, kSlab };

struct TypedRun {
    std::int16_t start = 0;  // world heights, both inclusive
    std::int16_t end = 0;
    FosaRun kind = FosaRun::kDetailed;
};

// A column's runs, apart from one another and together its `spans`. Room for the most a column
// can be cut into: as many detailed spans as a span list holds, as many spans left between
// them, the village's three flooded heights and three slabs (each splitting a span left in
// three at most) and the eight heights where the plain rule changes.
struct FosaRuns {
    std::array<TypedRun, 2 * kMaxSpans + 2 * 3 + 2 * 3 + 8> runs{};
    std::int32_t count = 0;
};

// What a block column knows before its heights are visited.
struct FosaColumn {
    float u = 0.0f;
    float v = 0.0f;
    std::int32_t iu = 0;
    std::int32_t iv = 0;
    std::int32_t wx = 0;
    std::int32_t wz = 0;
    float rockNoise = 0.0f;  // what the host rock's bands follow in this column
    float G = 0.0f;    // the sea floor
    float sandBelow = 0.0f;   // sand above this, up to the floor; no sand when the floor is not under water
    float grassBelow = 0.0f;  // grass above this, up to the floor or the sand
    float F = 0.0f;    // the whirlpool's floor
    bool whirlpool = false;
    float hw = 0.0f;   // the hull's half width at v
    float dL = 0.0f;
    float dP = 0.0f;
    float dE = 0.0f;
    float dW = 0.0f;
    float dX = 0.0f;
    bool eye = false;
    bool chamber = false;
    bool lighthouse = false;
    bool ship = false;
    bool chain = false;
    bool links = false;   // on a link's plane: within 1.3 of the chain's axis across one of them
    bool anchor = false;  // within the anchor's shank
    bool pod = false;     // under or in an air pod
    bool strut = false;   // under a pod's strut
    bool village = false;
    bool inside = false;   // within the footprint: carved at all
    bool edge = false;     // near the footprint's edge, where the sea floor blends into the surface heights
    float dPool = 0.0f;    // to the pool in the bubble's floor
    float dK = 0.0f;       // to the pearl chamber's axis
    float around = 0.0f;   // the angle round the lighthouse's axis
    std::array<float, 7> dPillar{};
    std::array<std::array<float, 2>, 9> dHouse{};  // |u - cu|, |v - cv| for each terrace's three houses
    std::uint16_t nearHouses = 0;                  // bit per house whose walls, dome or tunnel reach here
    SpanList spans;
    FosaRuns runs;  // `spans` cut into runs of one kind each, bottom up (see FindFosaRuns)
    std::int32_t coverFrom = 0;  // the lowest world height the sea floor's sand or grass covers (FindFosaRuns)
    ColumnNoise nA;
    ColumnNoise nB;
};

// The seven pillars of the eye (centre u, v and top) and the village's nine houses (centre u, v),
// the same for every fosa.
struct FosaTables {
    std::array<std::array<float, 3>, 7> pillars{};
    std::array<std::array<float, 2>, 6> floorSpokes{};  // cos and sin of the bubble floor's six glyph lines' angles
    std::array<std::array<float, 2>, 9> houses{};
    std::array<float, kCarveTopY - kCarveLowestY> wallBase{};  // PitWallBase of each world height's centre
};

const FosaTables& Tables();

// The column's values that hold at every height and its span; `runs` is left for the run finder.
void MeasureFosaColumn(const WorldGenerator& generator, const ColossalPlan& frame, std::int32_t wx, std::int32_t wz,
                       const std::int32_t* surface, FosaColumn& col);

}  // namespace fosa
