/*
 * Turns a block position into a ColumnSample by blending seeded noise, distance from the spawn and
 * the world settings. SampleColumnRaw does the main work in a fixed order: climate, distance
 * rings, zone-biome weights, land height, rivers and lakes, clamps, biome choice and last the
 * void. Noise is asked for in batches and read only after the batch has run, and later batches
 * take coordinates from earlier ones. SampleColumn and SampleColumnGrid then raise dry river banks
 * from raw neighbour samples, and both apply the same bank rule, so one column and a grid agree on
 * its height.
 */
#include "worldgen/world_generator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "content/world_gen_settings.h"
#include "core/vector_math.h"
#include "worldgen/cell_hash.h"
#include "worldgen/feature_builders.h"
#include "worldgen/noise.h"
#include "worldgen/river_levels.h"

namespace {

// Replaces kHeightCeiling when the generator's lowHeight is set; that flag also leaves out the
// deep gorges and the extra peak height.
constexpr std::int32_t kClassicHeightCeiling = 178;
constexpr std::int32_t kHeightCeiling = 272;
// Bounds the gorges, whose floor is aimed at y -370 plus or minus some noise.
constexpr std::int32_t kLowestHeight = -378;
// Lowest ground of a column with no trench; only a trench share above zero lets the height go
// below it.
constexpr std::int32_t kShallowestSeaFloor = 8;
constexpr std::int32_t kVoidHoleHeight = 2;
constexpr float kDefaultEdgeKm = 62.0f;

// Many calls pass the larger edge first to get a ramp that falls as v rises, so SmoothStep must
// accept its edges in either order.
inline float S(float a, float b, float v) { return SmoothStep(a, b, v); }

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

inline float F(const WorldGenerator& g, int octaves, float u, float v)
{
    return FractalNoise2D(g, u, v, octaves, 2.0f, 0.5f);
}

// Candidate zone biomes per base biome, in order. A forest-ramped candidate of a
// plains column has its weight multiplied by the forest ramp.
struct Candidate {
    BiomeId biome;
    bool forestRamped;
};

// Borrows a constant array and owns nothing; a null pointer with count 0 is the valid empty list,
// since the count alone bounds the loop.
struct CandidateList {
    const Candidate* items;
    int count;
};

// Order is priority: the first entry to pass wins, not the heaviest. These first lists hold biomes
// 25 to 38, weighted by the two outermost rings r4 and r5.
constexpr Candidate kPlainsFirst[] = {{33, false}, {25, false}, {28, false}, {27, true},  {26, false}, {38, false},
                                      {36, false}, {34, false}, {29, false}, {31, false}, {32, false}, {37, false}};
constexpr Candidate kForestFirst[] = {{33, false}, {25, false}, {28, false}, {27, false}, {34, false},
                                      {29, false}, {31, false}, {32, false}, {37, false}};
constexpr Candidate kOceanFirst[] = {{30, false}, {37, false}};
constexpr Candidate kBeachFirst[] = {{25, false}, {37, false}};
constexpr Candidate kSwampFirst[] = {{25, false}, {34, false}, {31, false}};
constexpr Candidate kMountainsFirst[] = {{33, false}, {35, false}, {28, false}, {29, false}};
constexpr Candidate kSnowyFirst[] = {{35, false}, {28, false}, {34, false}};
constexpr Candidate kDryFirst[] = {{33, false}, {38, false}, {26, false}, {36, false}, {34, false}};

// The second lists hold biomes 11 to 24, weighted by rings r0 to r3, and are tried only when the
// first list gives nothing.
constexpr Candidate kPlainsSecond[] = {{16, false}, {17, false}, {20, false}, {15, true}, {19, true},
                                       {22, true},  {14, false}, {13, false}, {12, true}, {11, false}};
constexpr Candidate kForestSecond[] = {{13, false}, {12, false}, {17, false}, {15, false},
                                       {20, false}, {19, false}, {22, false}};
constexpr Candidate kOceanSecond[] = {{18, false}};
constexpr Candidate kBeachSecond[] = {{17, false}};
constexpr Candidate kSwampSecond[] = {{17, false}, {19, false}, {22, false}};
constexpr Candidate kMountainsSecond[] = {{21, false}, {24, false}, {20, false}};
constexpr Candidate kSnowySecond[] = {{20, false}};
constexpr Candidate kDrySecond[] = {{14, false}, {16, false}, {23, false}, {21, false}};

// Takes the length from the array type, so a list can grow without a count to keep in step. The
// argument must outlive the result, which points into it.
template <std::size_t N>
constexpr CandidateList List(const Candidate (&items)[N])
{
    return {items, static_cast<int>(N)};
}

// Indexed by base biome 0..10; the river has no zone biomes.
constexpr std::array<CandidateList, kBaseBiomeCount> kFirstLists = {
    List(kOceanFirst),  List(kBeachFirst), List(kPlainsFirst),    List(kForestFirst),
    List(kSwampFirst),  List(kMountainsFirst), List(kSnowyFirst), CandidateList{nullptr, 0},
    List(kDryFirst),    List(kDryFirst),   List(kForestFirst),
};
// Must keep the same index order as kFirstLists. Entries 3 and 10 share the forest lists, 8 and 9
// the dry ones.
constexpr std::array<CandidateList, kBaseBiomeCount> kSecondLists = {
    List(kOceanSecond), List(kBeachSecond), List(kPlainsSecond),    List(kForestSecond),
    List(kSwampSecond), List(kMountainsSecond), List(kSnowySecond), CandidateList{nullptr, 0},
    List(kDrySecond),   List(kDrySecond),   List(kForestSecond),
};

// The first candidate whose (possibly ramped) weight is above 0.5.
bool PickZoneBiome(const CandidateList& list, const std::array<float, kBiomeCount>& weights, bool plains,
                   float forestRamp, ColumnSample& sample)
{
    for (int i = 0; i < list.count; ++i) {
        const Candidate& candidate = list.items[i];
        float weight = weights[candidate.biome];
        // On plains a weight of 0.9 with a forest ramp of 0.5 becomes 0.45 and fails the test
        // below; under any other base biome it would pass as 0.9.
        if (candidate.forestRamped && plains) {
            weight *= forestRamp;
        }
        if (weight > 0.5f) {
            // The sample is written only on a hit, so after a miss the caller's base biome and
            // zero weight stand. The stored weight is the ramped one, which makes biomeWeight
            // either 0 or above 0.5.
            sample.biome = candidate.biome;
            sample.biomeWeight = weight;
            return true;
        }
    }
    return false;
}

// The first matching test decides, so their order is part of the result: a cold peak at y 120 is
// mountains, not snowy, when its mountain share passes 0.55. It reads height, water and snowLine,
// so these must be final before the call. land is the caller's L and cold its K.
BiomeId ChooseBaseBiome(const ColumnSample& s, float land, float cold)
{
    // A river bed cut below y 62 through solid land has a land share of at least 0.5 and so goes
    // on to the river test.
    if (s.height < 62 && land < 0.5f) return biome::kOcean;
    if (s.water > 0.45f) return biome::kRiver;
    if (s.height <= 65 && land < 0.75f && s.swamp < 0.5f) return biome::kBeach;
    if (s.mountain > 0.55f && s.height >= 90) return biome::kMountains;
    if (s.height >= s.snowLine - 2 || cold > 0.6f) return biome::kSnowy;
    if (s.swamp > 0.5f) return biome::kSwamp;
    if (s.desert > 0.5f) return biome::kDesert;
    if (s.forest > 0.55f) return s.jungle > 0.5f ? biome::kJungle : biome::kForest;
    if (s.savanna > 0.5f) return biome::kSavanna;
    return biome::kPlains;
}

}  // namespace

namespace {

// The two warp noises of a block column, asked of a batch.
struct WarpHandles {
    int q;
    int r;
};

// Returns handles, not values: they belong to this batch and can be read only after its Run.
WarpHandles AskWarp(NoiseBatch& batch, float x, float z)
{
    return {batch.Fractal(x * 0.0007f + 17.3f, z * 0.0007f - 41.1f, 2),
            batch.Fractal(x * 0.0007f - 93.7f, z * 0.0007f + 12.9f, 2)};
}

// Shifts each axis by 180 blocks times its noise, so a noise of 0.5 moves the point 90 blocks.
WarpedPoint WarpOf(const NoiseBatch& batch, const WarpHandles& warp, float x, float z)
{
    return {x + 180.0f * batch[warp.q], z + 180.0f * batch[warp.r]};
}

}  // namespace

// Shares AskWarp and WarpOf with SampleColumnRaw, so both get the same warped point for a column.
WarpedPoint WarpColumn(const WorldGenerator& g, float x, float z)
{
    NoiseBatch batch;
    const WarpHandles warp = AskWarp(batch, x, z);
    batch.Run(g);
    return WarpOf(batch, warp, x, z);
}

// Octaves, scale and offsets must match noiseRiver in SampleColumnRaw; otherwise this field would
// describe other rivers than the ones cut into the terrain.
float RiverFieldAt(const WorldGenerator& g, const WarpedPoint& p)
{
    return F(g, 3, p.q * 0.0009f + 55.0f, p.r * 0.0009f - 312.0f);
}

// Samples one column without looking at its neighbours, so river banks are not raised yet. With
// heightOnly it returns early, with a height that has no rivers, lakes, flat-world setting, clamps
// or void holes applied, and with the biomes left at their defaults.
ColumnSample WorldGenerator::SampleColumnRaw(std::int32_t xi, std::int32_t zi, bool heightOnly) const
{
    const WorldGenerator& g = *this;
    const WorldGenSettings& settings = Settings();
    ColumnSample out;

    const float x = static_cast<float>(xi);
    const float z = static_cast<float>(zi);
    // Divides the coordinates of the climate and land noises, so a larger value stretches their
    // patterns. It must not be zero, nor must the zone distance, which divides below.
    const float bs = settings.biomeSize;
    const float zd = settings.zoneDistance;
    // The subtraction is done in 64 bits because two far-apart 32-bit coordinates can differ by
    // more than 32 bits hold.
    const double offX = static_cast<double>(static_cast<std::int64_t>(xi) - spawnX);
    const double offZ = static_cast<double>(static_cast<std::int64_t>(zi) - spawnZ);
    const float dist = static_cast<float>(std::sqrt(offX * offX + offZ * offZ));

    // Warp and climate. The noises of the block column are made together, then those of its
    // warped point, then those of the distance rings it lies in.
    NoiseBatch near;
    const WarpHandles warp = AskWarp(near, x, z);
    const int noiseT = near.Fractal((x / bs) * 0.0002f - 511.0f, (z / bs) * 0.0002f + 733.0f, 3);
    const int noiseH = near.Fractal((x / bs) * 0.00028f + 377.0f, (z / bs) * 0.00028f + 199.0f, 3);
    const int noiseD = near.Simplex(x * 0.06f, z * 0.06f);
    const int noiseForest = near.Fractal((x / bs) * 0.0015f + 913.0f, (z / bs) * 0.0015f - 271.0f, 2);
    const int noiseZ = near.Fractal(x * 0.0012f - 641.0f, z * 0.0012f + 257.0f, 2);
    near.Run(g);
    const WarpedPoint warped = WarpOf(near, warp, x, z);
    const float Q = warped.q;
    const float R = warped.r;

    // A second batch is needed because its coordinates come from the warp that the first one
    // yields.
    NoiseBatch far;
    const int noiseC = far.Fractal((Q / bs) * 0.0003f + 211.0f, (R / bs) * 0.0003f - 87.0f, 5);
    const int noiseW = far.Fractal(Q * 0.011f, R * 0.011f, 4);
    const int noiseM = far.Fractal((Q / bs) * 0.0006f + 421.0f, (R / bs) * 0.0006f - 137.0f, 3);
    far.Run(g);

    float C = far[noiseC];
    // The noise is widened by 1.7 before the shift, and the clamp then keeps the result within -1
    // to 1.
    const float T = Clamp(1.7f * near[noiseT] + settings.temperatureShift, -1.0f, 1.0f);
    const float H = Clamp(1.7f * near[noiseH] + settings.humidityShift, -1.0f, 1.0f);
    out.temperature = T;
    out.humidity = H;

    if (settings.shape == kWorldShapeIsland) {
        // Land is guaranteed inside the island; from 0.8 to 1.05 radii it sinks to deep sea.
        const float w = (1.0f + 0.15f * F(g, 2, x * 0.0015f + 97.0f, z * 0.0015f - 53.0f)) * settings.islandKm;
        // With a wobbled radius w of 2 km, a stays 0 up to 1.6 km from the spawn and reaches 1 at
        // 2.1 km.
        const float a = Clamp((dist * 0.001f - 0.8f * w) / (1.05f * w - 0.8f * w), 0.0f, 1.0f);
        // A floor of 0.1 puts C above -0.04, where the land share L is already 1; the far value of
        // -0.6 brings L to 0.
        const float c = std::max(C, 0.1f);
        C = c + (-0.6f - c) * Smooth(a);
    }

    // L is the land share: 0 for open sea at C -0.2 and below, 1 from C -0.04 up. V measures how
    // far inland the column is and K how cold it is.
    const float L = S(-0.2f, -0.04f, C);
    const float V = S(-0.04f, 0.30f, C);
    const float K = S(0.25f, 0.65f, -T);
    const float W = far[noiseW];
    const float D = near[noiseD];
    const float M = far[noiseM];

    // Set first because swamp and desert are both reduced by the mountain share.
    out.mountain = S(0.0f, 0.25f, C) * S(0.0f, 0.45f, M);
    out.forest = S(0.0f, 0.4f, 0.45f * near[noiseForest] + H + 0.05f);
    out.swamp = (1.0f - S(0.1f, 0.35f, C)) * S(-0.35f, 0.0f, T) * S(0.3f, 0.55f, H) * L * (1.0f - out.mountain);
    out.savanna = S(0.3f, 0.0f, H) * S(0.3f, 0.55f, T);
    out.desert = S(0.4f, 0.65f, T) * S(-0.1f, -0.4f, H) * (1.0f - out.mountain);
    out.jungle = S(0.25f, 0.5f, T) * S(0.15f, 0.4f, H);
    // Temperate band: 1 for T between -0.2 and 0.2, falling to 0 at -0.4 and 0.4.
    const float B = S(-0.4f, -0.2f, T) * S(0.4f, 0.2f, T);
    const float mountain = out.mountain;
    const float desert = out.desert;

    // Distance rings around the spawn, in kilometres scaled by the zone distance.
    const float Z = 0.2f * near[noiseZ] + dist * 0.001f / zd;
    // The ramps do not overlap, so the ring weights r0 to r5 add up to 1 and at most two
    // neighbouring rings are above zero. At Z 5, e1 and e2 are 1 and the rest 0, which leaves r2
    // alone at 1.
    const float e1 = S(1.4f, 1.6f, Z);
    const float e2 = S(3.9f, 4.1f, Z);
    const float e3 = S(9.8f, 10.2f, Z);
    const float e4 = S(19.8f, 20.2f, Z);
    const float e5 = S(39.8f, 40.2f, Z);
    const float r0 = 1.0f - e1;
    const float r1 = (1.0f - e2) * e1;
    const float r2 = (1.0f - e3) * e2;
    const float r3 = (1.0f - e4) * e3;
    const float r4 = (1.0f - e5) * e4;
    const float r5 = e5;
    // Brought to the same scaled kilometres as Z, so E passes 0.5 just where Z reaches the edge.
    const float edgeG = settings.edgeKm / zd;
    const float E = S(edgeG - 0.5f, edgeG + 0.5f, Z);

    // Zone-biome weights, each only where its ring has weight. A height alone needs only the
    // weights that shape the land, so the noises of the others are not made for it.
    const bool biomes = !heightOnly;
    NoiseBatch ring;
    // An unwanted noise gets handle -1, which must never index the batch. Each later read
    // therefore stands behind the same ring and biomes conditions as its request here.
    const auto ask = [&ring](bool wanted, float u, float v) { return wanted ? ring.Fractal(u, v, 2) : -1; };
    const int n11 = ask(biomes && r0 > 0.0f, x * 0.0011f + 83.0f, z * 0.0011f - 519.0f);
    const int n12 = ask(biomes && r0 > 0.0f, x * 0.001f - 277.0f, z * 0.001f + 903.0f);
    // Asked for even with heightOnly, since w[14] shapes the land; n36 below is kept for the same
    // reason.
    const int n14 = ask(r1 > 0.0f, x * 0.0008f - 311.0f, z * 0.0008f + 45.0f);
    const int n15 = ask(biomes && r2 > 0.0f, x * 0.001f + 1201.0f, z * 0.001f - 87.0f);
    const int n19 = ask(biomes && r3 > 0.0f, x * 0.0009f + 1777.0f, z * 0.0009f + 311.0f);
    const int n22 = ask(biomes && r3 > 0.0f, x * 0.0009f - 2333.0f, z * 0.0009f + 64.0f);
    const int n29 = ask(biomes && r4 > 0.0f, x * 0.0008f + 2711.0f, z * 0.0008f - 903.0f);
    const int n31 = ask(biomes && r4 > 0.0f, x * 0.0008f - 1609.0f, z * 0.0008f + 3307.0f);
    const int n32 = ask(biomes && r5 > 0.0f, x * 0.0008f - 4127.0f, z * 0.0008f - 2203.0f);
    const int n34 = ask(biomes && r5 > 0.0f, x * 0.0008f + 5003.0f, z * 0.0008f + 1777.0f);
    const int n36 = ask(r5 > 0.0f, x * 0.0008f + 3119.0f, z * 0.0008f - 4409.0f);
    const int n37 = ask(biomes && r5 > 0.0f, x * 0.0008f - 777.0f, z * 0.0008f + 6113.0f);
    // The river and lake noises, made with the rings' where the land may hold a river or a
    // lake: without river land the river noise cannot change the column, and a lake opens only
    // where these three shares of the lake's opening are not zero.
    const float riverLand = (1.0f - S(0.35f, 0.7f, mountain)) * L;
    const int noiseRiver =
        !heightOnly && riverLand > 0.0f ? ring.Fractal(Q * 0.0009f + 55.0f, R * 0.0009f - 312.0f, 3) : -1;
    // Holds the first three factors of lakeOpen below, so whenever lakeOpen is above zero in a
    // full sample the lake noise has been made.
    const bool lakeLand = (1.0f - mountain) * L * (1.0f - out.swamp) > 0.0f;
    const int noiseLake = !heightOnly && lakeLand ? ring.Fractal(x * 0.0022f - 733.0f, z * 0.0022f + 91.0f, 2) : -1;
    ring.Run(g);
    const auto factor = [&ring](int handle) { return S(-0.05f, 0.15f, ring[handle]); };

    // Indexed by biome id. Weights of rings not reached stay 0, so the height steps and candidate
    // tests that use them do nothing.
    std::array<float, kBiomeCount> w{};
    if (r0 > 0.0f && biomes) {
        w[11] = r0 * factor(n11);
        w[12] = r0 * S(0.55f, 0.35f, T) * factor(n12);
    }
    if (r1 > 0.0f) {
        w[13] = r1 * S(0.1f, 0.3f, -T);
        w[14] = r1 * S(0.2f, 0.4f, std::max(out.savanna, desert)) * (1.0f - mountain) * S(-0.1f, 0.1f, ring[n14]);
    }
    if (r2 > 0.0f) {
        if (biomes) w[15] = r2 * factor(n15) * S(-0.3f, -0.1f, T) * S(0.5f, 0.3f, T) * S(-0.1f, 0.1f, H);
        w[16] = r2 * S(0.1f, -0.1f, H) * S(0.45f, 0.25f, T) * S(-0.55f, -0.35f, T);
        w[17] = r2 * (1.0f - S(0.05f, 0.3f, C)) * S(0.15f, 0.35f, T) * S(0.1f, 0.3f, H) * L * (1.0f - mountain);
        w[18] = r2 * S(-0.35f, -0.55f, C);
    }
    if (r3 > 0.0f) {
        if (biomes) {
            w[19] = r3 * factor(n19) * S(0.1f, 0.3f, H) * S(0.5f, 0.3f, T);
            w[22] = r3 * factor(n22) * S(-0.1f, 0.1f, H) * S(0.45f, 0.25f, T) * S(-0.5f, -0.3f, T);
        }
        w[20] = r3 * S(0.35f, 0.55f, -T);
        w[21] = r3 * S(0.0f, 0.2f, T) * S(0.2f, 0.45f, mountain);
        w[23] = r3 * S(0.3f, 0.5f, desert);
        w[24] = r3 * S(0.2f, 0.45f, mountain) * S(0.25f, 0.05f, T) * S(-0.45f, -0.25f, T);
    }
    if (r4 > 0.0f) {
        w[25] = r4 * (1.0f - S(0.1f, 0.4f, C)) * S(0.15f, 0.35f, H) * S(-0.4f, -0.2f, T) * S(0.45f, 0.3f, T) * L *
                (1.0f - mountain);
        w[26] = r4 * S(0.05f, -0.15f, H) * S(0.2f, 0.4f, T);
        w[27] = r4 * S(-0.05f, 0.15f, H) * S(0.08f, 0.28f, T);
        w[28] = r4 * S(0.32f, 0.52f, -T);
        if (biomes) {
            w[29] = r4 * factor(n29) * B;
            w[31] = r4 * S(0.3f, 0.1f, H) * factor(n31) * B;
        }
        // Needs C well below the sea threshold, as w[18] does one ring group earlier: nothing at
        // -0.35, full at -0.55.
        w[30] = r4 * S(-0.35f, -0.55f, C);
    }
    if (r5 > 0.0f) {
        if (biomes) {
            w[32] = r5 * S(-0.3f, -0.1f, H) * S(-0.12f, 0.08f, ring[n32]) * B;
            w[34] = r5 * S(0.1f, 0.3f, C) * factor(n34);
            w[37] = r5 * S(0.2f, 0.4f, ring[n37]);
        }
        w[33] = r5 * S(0.15f, 0.4f, mountain) * S(0.1f, 0.3f, T);
        w[35] = r5 * S(0.15f, -0.05f, T) * S(0.2f, 0.45f, mountain);
        w[36] = r5 * S(0.05f, -0.15f, H) * S(-0.3f, -0.1f, T) * factor(n36);
        w[38] = r5 * S(0.3f, 0.5f, desert);
    }
    w[39] = E;

    // Heights, in blocks.
    float seaFloor = 44.0f + 14.0f * S(-0.55f, -0.2f, C) + 3.0f * W - 22.0f * S(0.0f, 0.7f, w[18]);
    float gorge = 0.0f;
    if (w[30] > 0.0f) {
        // One minus the absolute noise peaks where the noise crosses zero, which draws long narrow
        // lines rather than round spots.
        const float a = 1.0f - std::fabs(F(g, 2, Q * 0.0021f - 3301.0f, R * 0.0021f + 719.0f));
        seaFloor -= (26.0f + 12.0f * S(0.9f, 0.97f, a)) * S(0.0f, 0.7f, w[30]);
        if (!lowHeight) {
            gorge = S(0.955f, 0.975f, a) * S(0.55f, 0.85f, w[30]);
            // Moves the floor by the gorge share: from y 20 with a gorge of 0.5 and W 0 it goes
            // half-way to -370, to -175.
            seaFloor += (6.0f * W - 370.0f - seaFloor) * gorge;
        }
    }
    const float lowland = 67.5f + 3.0f * V + 3.0f * W + 0.6f * D;
    // Lies close to sea level so that small noise decides between wet and dry: with W 0, a D of 0
    // gives y 63 under one block of water, while a D of 0.5 gives y 64, which is dry.
    const float wetland = 63.7f + 1.4f * D + 1.2f * W;

    // From here each step blends or shifts the h left by the one before, so reordering them
    // changes the terrain.
    float h = lowland + (68.5f + 4.0f * V + 7.0f * W - lowland) * out.forest;
    h += (wetland - h) * out.swamp;
    if (desert > 0.0f) {
        // The two axes use different scales, which draws the dunes out in one direction; squaring
        // d narrows their crests.
        const float d = 1.0f - std::fabs(SimplexNoise2D(g, Q * 0.018f + 71.0f, R * 0.045f - 19.0f));
        h += (68.0f + 2.0f * V + 2.0f * W + 6.0f * d * d - h) * desert;
    }
    if (w[14] > 0.0f) {
        // Makes terraces: a 20-block rise as k goes from 0.03 to 0.07 and another 9 blocks from
        // 0.24 to 0.28, nearly flat between.
        const float k = F(g, 3, Q * 0.0045f + 501.0f, R * 0.0045f - 77.0f);
        h += S(0.0f, 0.6f, w[14]) *
             (70.0f + 2.0f * V + 1.5f * W + 20.0f * S(0.03f, 0.07f, k) + 9.0f * S(0.24f, 0.28f, k) - h);
    }
    if (w[17] > 0.0f) {
        h += S(0.2f, 0.6f, w[17]) * (wetland - h);
    }
    if (w[25] > 0.0f) {
        h += S(0.2f, 0.6f, w[25]) * (wetland - h);
    }
    if (w[28] > 0.0f) {
        h += 6.0f * S(0.3f, 0.7f, w[28]) * S(0.45f, 0.8f, SimplexNoise2D(g, x * 0.022f + 913.0f, z * 0.022f - 271.0f));
    }
    if (w[27] > 0.0f) {
        h += 4.0f * W * S(0.3f, 0.7f, w[27]);
    }
    if (w[36] > 0.0f) {
        // The factor 0.8 leaves at least a fifth of the earlier relief showing through.
        h += 0.8f * S(0.3f, 0.8f, w[36]) * (68.0f + 2.0f * V + 1.5f * W - h);
    }
    // Starts at M -0.1, before the mountain share does, so foothills blend in towards a base near
    // y 70 while m is still 0.
    const float mountainBlend = S(-0.1f, 0.2f, M) * S(0.0f, 0.25f, C);
    if (mountainBlend > 0.0f) {
        const float m = S(0.0f, 0.45f, M);
        const float m2 = m * m;
        float peak = 70.0f + 58.0f * m2 + (3.0f + 3.0f * m2) * W + 40.0f * m2 * RidgedNoise2D(g, Q * 0.0024f, R * 0.0024f);
        // Only the taller ceiling has room for these peaks, which add 70 blocks or more where m
        // and b are both 1.
        if (!lowHeight) {
            const float b = S(0.3f, 0.5f, F(g, 2, Q * 0.00035f - 2711.0f, R * 0.00035f + 1597.0f));
            if (b > 0.0f) {
                const float ridge = RidgedNoise2D(g, Q * 0.0018f + 77.0f, R * 0.0018f - 41.0f);
                peak += S(0.35f, 1.0f, m) * b * (70.0f + 45.0f * ridge * ridge);
            }
        }
        h += mountainBlend * (peak - h);
    }
    if (w[24] > 0.0f && h > 84.0f) {
        // Plateaus 9 blocks apart.
        const float f = (h - 84.0f) / 9.0f;
        // At full weight a height of 90 gives f 0.67 and falls back to 84, because only the last
        // 30 percent of each 9-block step climbs to the next plateau.
        const float q = std::floor(f);
        h += S(0.3f, 0.7f, w[24]) * (84.0f + 9.0f * (q + S(0.7f, 1.0f, f - q)) - h);
    }
    // The last ramp fades the spikes in between y 94 and 124, so there is no ledge where the
    // height test begins to hold.
    if (w[35] > 0.0f && h > 94.0f) {
        const float ridge = RidgedNoise2D(g, Q * 0.0065f + 211.0f, R * 0.0065f - 97.0f);
        h += 34.0f * ridge * ridge * ridge * S(0.3f, 0.7f, w[35]) * S(94.0f, 124.0f, h);
    }
    if (w[33] > 0.0f) {
        const float pit = S(0.3f, 0.7f, w[33]) * S(0.12f, 0.30f, F(g, 2, x * 0.0035f - 1907.0f, z * 0.0035f + 4421.0f));
        // The min keeps a pit from lifting ground that is already lower than its floor.
        h = std::min(h, h + pit * (60.0f + 1.5f * D - h));
        out.lava = S(0.3f, 0.6f, w[33]);
    }
    if (w[23] > 0.0f) {
        const float o = F(g, 2, x * 0.006f + 913.0f, z * 0.006f - 451.0f);
        // The oasis share starts at noise 0.30 and the hollow only at 0.42, so a rim of oasis
        // surrounds the pool. The hollow's floor near y 61 lies under sea level and fills with
        // water.
        out.oasis = S(0.30f, 0.42f, o) * w[23];
        h = std::min(h, h + S(0.42f, 0.52f, o) * w[23] * (D + 61.0f - h));
    }
    // Stretches the land about y 68: with a scale of 2, a height of 78 becomes 88. The sea floor
    // is left alone because it is blended in afterwards.
    if (settings.reliefScale != 1.0f) {
        h = (h - 68.0f) * settings.reliefScale + 68.0f;
    }
    // Zero on full land, so only gorges at sea can pass the shallowest-floor clamp below.
    const float trench = (1.0f - L) * gorge;
    const float landHeight = seaFloor + (h - seaFloor) * L;
    float Y = landHeight;
    if (heightOnly) {
        out.height = static_cast<std::int32_t>(std::floor(Y));
        return out;
    }
    out.trench = trench;

    // Rivers and lakes. Without river land (j zero) k is that zero whatever the noise.
    const float v = noiseRiver >= 0 ? ring[noiseRiver] : 0.0f;
    // The river follows the line where its noise is zero, so a serves as a distance from the
    // middle of the stream.
    const float a = std::fabs(v);
    const float j = riverLand;
    const float k = (1.0f - S(0.0042f, 0.012f, a)) * j;
    float channel = static_cast<float>(kSeaLevel);
    // The limit equals the outer end of the bank ramp below, so the pull on the ground has faded
    // to nothing where the corridor stops.
    if (a < 0.03f && j > 0.0f) {
        out.nearRiver = true;
        const float c0 = RiverChannelLevel(xi, zi, v);
        channel = SettledRiverLevel(xi, zi, c0);
        // Draws the ground towards 1.5 blocks above the channel, fully up to a 0.012 and fading
        // out at 0.030, so the valley meets the river's level before the bed is cut.
        Y += (1.0f - S(0.012f, 0.030f, a)) * j * (channel + 1.5f - Y);
    }
    // The bed is deepest in mid-stream: with channel 70, k 1 and a 0 it is 66.5, so the ground is
    // y 66 with four blocks of water above it. The min means the cut never raises ground.
    Y = std::min(Y, Y + k * (2.0f * a / 0.012f + channel - 3.5f - Y));
    // The 0.02 limit is the one MayRiseToRiverBank uses on water, so a column too weakly cut to
    // hold the river counts as bank.
    if (k > 0.02f && channel > static_cast<float>(kSeaLevel)) {
        out.waterLevel = static_cast<std::int32_t>(std::floor(channel));
    }
    // Uses the height from before the river cut; lakes fade out between y 67 and 72, so high
    // ground has none.
    const float lakeOpen = (1.0f - mountain) * L * (1.0f - out.swamp) * (1.0f - S(67.0f, 72.0f, landHeight));
    float lake = 0.0f;
    if (lakeOpen > 0.0f) {
        lake = lakeOpen * S(0.5f, 0.6f, ring[noiseLake]);
    }
    // A full lake with D 0 has its floor at y 59, which leaves five blocks of water up to sea
    // level.
    Y = std::min(Y, Y + lake * (D + 59.0f - Y));
    if (lake > 0.02f) {
        // Lakes are filled to sea level.
        out.waterLevel = kNoWaterLevel;
    }
    out.water = std::max(k, lake);

    if (settings.shape == kWorldShapeFlat) {
        out.swamp = 0.0f;
        out.water = 0.0f;
        out.mountain = 0.0f;
        // A flat world has no rivers: a channel level taken from the unflattened land
        // would otherwise leave water standing above the flat ground.
        out.waterLevel = kNoWaterLevel;
        out.nearRiver = false;
        // The flat height still goes through the clamps below.
        Y = static_cast<float>(settings.flatHeight);
    }

    // The line drops from y 145 to 99 as K goes from 0 to 1, and w[24] lifts it by up to 24.
    out.snowLine = 145 - static_cast<std::int32_t>(46.0f * K) + static_cast<std::int32_t>(24.0f * S(0.3f, 0.6f, w[24]));

    std::int32_t height = static_cast<std::int32_t>(std::floor(Y));
    // Raises columns that have no trench share; this has to come before the general limits.
    if (height < kShallowestSeaFloor && !(trench > 0.0f)) {
        height = kShallowestSeaFloor;
    }
    height = std::max(height, kLowestHeight);
    height = std::min(height, lowHeight ? kClassicHeightCeiling : kHeightCeiling);
    out.height = height;

    // Base biome, then the zone biome.
    out.baseBiome = ChooseBaseBiome(out, L, K);
    out.biome = out.baseBiome;
    out.biomeWeight = 0.0f;
    const bool plains = out.baseBiome == biome::kPlains;
    // Plains with a forest share up to 0.2 get no forest-ramped biome; from 0.4 up the weights
    // count in full.
    const float forestRamp = S(0.2f, 0.4f, out.forest);
    if (!PickZoneBiome(kFirstLists[out.baseBiome], w, plains, forestRamp, out)) {
        PickZoneBiome(kSecondLists[out.baseBiome], w, plains, forestRamp, out);
    }

    // Void rifts and the world's edge.
    if (out.biome == biome::kVoidTearWastes) {
        // Rifts open along the zero line of this noise, and only where the biome's weight exceeds
        // 0.6, so they stay clear of its borders.
        const float rift = std::fabs(F(g, 2, Q * 0.0045f + 811.0f, R * 0.0045f - 2917.0f));
        out.voidness = (1.0f - S(0.018f, 0.040f, rift)) * S(0.6f, 0.9f, out.biomeWeight);
    }
    // Runs after the picks so that the edge replaces whatever biome and void share they left.
    if (E > 0.5f) {
        out.biome = biome::kWorldsEdge;
        out.biomeWeight = E;
        // Plain distance without the ring noise that Z carries.
        const float d = dist * 0.001f / zd;
        // Moves the hole threshold outwards: at the edge p is 0 and only noise below about -0.5
        // opens holes; three scaled kilometres on p is 0.95 and noise below about 0.4 does.
        const float p = 0.95f * S(edgeG, edgeG + 3.0f, d);
        out.voidness = 1.0f - S(p - 0.55f, p - 0.5f, F(g, 3, x * 0.011f - 6007.0f, z * 0.011f + 401.0f));
        if (settings.edgeKm < kDefaultEdgeKm) {
            // The world ends 4 scaled kilometres past its edge.
            out.voidness = std::max(out.voidness, S(edgeG + 3.0f, edgeG + 4.0f, d));
        }
    }
    // Comes after the clamps and biome choice, so the hole keeps the biome of the land it replaced
    // and its floor of y 2 is not lifted back to 8.
    if (out.voidness > 0.5f) {
        out.height = kVoidHoleHeight;
        out.water = 0.0f;
    }
    return out;
}

namespace {

// Banks never lie below the river surface beside them: a dry column by a river rises to the
// surface of each raw neighbour whose river stands above its own ground, in the axis order.
bool MayRiseToRiverBank(const ColumnSample& sample)
{
    // The column must be dry, at or above its water surface, and no more void than 0.15, the share
    // beyond which column generation pours no fluid.
    return sample.nearRiver && sample.water <= 0.02f && sample.height >= std::max(kSeaLevel, sample.waterLevel) &&
           sample.voidness <= 0.15f;
}

// Returns the higher of the two levels, so feeding the result through the four neighbours gives
// the highest river beside the column. A height of 68 next to a river at 70 over ground at 66
// becomes 70.
std::int32_t BankHeightBeside(std::int32_t height, const ColumnSample& rawNeighbour)
{
    const ColumnSample& n = rawNeighbour;
    return n.waterLevel > kSeaLevel && n.waterLevel > n.height && n.voidness <= 0.15f && n.waterLevel > height
               ? n.waterLevel
               : height;
}

}  // namespace

// Reads neighbours with SampleColumnRaw rather than itself: calling itself would recurse and let
// one raised bank lift the next. A bank costs four further raw samples.
ColumnSample WorldGenerator::SampleColumn(std::int32_t x, std::int32_t z) const
{
    ColumnSample sample = SampleColumnRaw(x, z, false);
    if (MayRiseToRiverBank(sample)) {
        for (const DirectionStep& step : kAxisDirections) {
            sample.height =
                BankHeightBeside(sample.height, SampleColumnRaw(WrapAdd(x, step.dx), WrapAdd(z, step.dz), false));
        }
    }
    return sample;
}

// Fills edge * edge samples, row by row in z, and out must have room for them. Cells match what
// SampleColumn gives for the same position.
void WorldGenerator::SampleColumnGrid(std::int32_t x0, std::int32_t z0, int edge, ColumnSample* out) const
{
    for (int z = 0; z < edge; ++z) {
        for (int x = 0; x < edge; ++x) out[z * edge + x] = SampleColumnRaw(WrapAdd(x0, x), WrapAdd(z0, z), false);
    }
    // The banks read raw neighbours, so their new heights are found first and set after.
    std::vector<std::pair<int, std::int32_t>> raised;
    for (int z = 0; z < edge; ++z) {
        for (int x = 0; x < edge; ++x) {
            const ColumnSample& sample = out[z * edge + x];
            if (!MayRiseToRiverBank(sample)) continue;
            std::int32_t height = sample.height;
            for (const DirectionStep& step : kAxisDirections) {
                const int nx = x + step.dx;
                const int nz = z + step.dz;
                // Neighbours inside the grid are reused from the first pass; only those past its
                // border are sampled again.
                if (nx >= 0 && nx < edge && nz >= 0 && nz < edge) {
                    height = BankHeightBeside(height, out[nz * edge + nx]);
                } else {
                    height = BankHeightBeside(
                        height, SampleColumnRaw(WrapAdd(x0, nx), WrapAdd(z0, nz), false));
                }
            }
            if (height != sample.height) raised.emplace_back(z * edge + x, height);
        }
    }
    // Changes the height alone; the biome and other fields keep the values chosen for the raw
    // ground.
    for (const auto& [index, height] : raised) out[index].height = height;
}
