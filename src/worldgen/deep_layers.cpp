// The deep pass: rock bands, caves, liquids and decorations below y 0, ocean trenches,
// ore veins and colossal carving, section by section.

#include "worldgen/deep_layers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "content/ore_veins.h"
#include "content/world_gen_settings.h"
#include "worldgen/cell_hash.h"
#include "worldgen/colossal_queries.h"
#include "worldgen/column_scratch.h"
#include "worldgen/deep_lanes.h"
#include "worldgen/dungeon_carving.h"
#include "worldgen/dungeon_sites.h"
#include "worldgen/feature_builders.h"
#include "worldgen/noise.h"
#include "worldgen/world_generator.h"

namespace {

using namespace deep_lanes;

constexpr int kColumns = kEdge * kEdge;
constexpr std::int32_t kBandBlocks = 100;
constexpr int kDeepBandTops = 3;  // the tops of bands 1, 2 and 3; band 0 reaches up to y 0
constexpr std::int32_t kLowestCaveY = -444;
constexpr std::int32_t kFloorTopY = -446;  // void stone up to here
constexpr std::int32_t kCaveCloseFromY = -15;
constexpr std::int32_t kTunnelBelowY = -6;
constexpr float kTunnelWidth = 0.085f;
constexpr float kNoFlood = -10000.0f;
constexpr std::uint32_t kCellSalt = 0x1C0C3761u;
constexpr std::uint32_t kOreSalt = 0x0AAB3761u;
constexpr std::int32_t kOreCellBlocks = 9;
constexpr std::int32_t kLowestOreY = -443;
constexpr std::int32_t kHighestOreY = -5;
constexpr float kOreDistanceCap = 63.0f;
constexpr std::int32_t kOreQueryY = 20;
constexpr std::uint32_t kStalactiteTipChance = 39;
constexpr std::uint32_t kCrystalColumnChance = 70;
constexpr std::uint32_t kMossFloorChance = 299;
// The lattice spans the section and 8 blocks below and above it.
constexpr int kLatticeBelow = 8;
// Cave flags are decided from 4 below the section to its top + 1.
constexpr int kFlagBelow = 4;
constexpr int kFlagCount = kFlagBelow + kEdge + 1;

// The cells of a section that are not air: sixteen at a time where SSE2 is there, each air cell
// counted in its byte lane (at most 255 times before the lanes are summed).
std::int32_t CountNonAir(const ChunkSection& section)
{
    static_assert(blocks::kAir == 0);
    const std::int32_t cells = static_cast<std::int32_t>(section.blocks.size());
#if defined(__SSE2__)
    constexpr std::size_t kLaneBytes = 16;
    constexpr std::size_t kRunBytes = kLaneBytes * 255;
    static_assert(kSectionBlockCount % kLaneBytes == 0);
    const __m128i zero = _mm_setzero_si128();
    std::int32_t air = 0;
    for (std::size_t run = 0; run < section.blocks.size(); run += kRunBytes) {
        const std::size_t end = std::min(section.blocks.size(), run + kRunBytes);
        __m128i counts = zero;
        for (std::size_t i = run; i < end; i += kLaneBytes) {
            __m128i bytes;
            std::memcpy(&bytes, section.blocks.data() + i, sizeof bytes);
            counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(bytes, zero));  // a true comparison is -1
        }
        const __m128i sums = _mm_sad_epu8(counts, zero);
        air += _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
    }
    return cells - air;
#else
    return cells - static_cast<std::int32_t>(std::count(section.blocks.begin(), section.blocks.end(), blocks::kAir));
#endif
}

struct DeepBand {
    BlockId rock;
    BlockId rockHigh;  // where the variant is above hi
    BlockId rockLow;   // where the variant is below lo
    float hi;
    float lo;
    float caveThreshold;
    BlockId floorDecoration;
    std::uint32_t floorChance;  // per mille
    BlockId ceilingDecoration;
    std::uint32_t ceilingChance;
    float oreDistanceOffset;
};

constexpr std::array<DeepBand, 4> kBands = {{
    {blocks::kSlate, blocks::kLimestone, blocks::kMossyStone, 0.30f, -0.70f, 0.40f, blocks::kGlowCap, 25,
     blocks::kGlowLichen, 60, 4.0f},
    {blocks::kCalcite, blocks::kMarble, blocks::kMilkyQuartz, 0.25f, -0.65f, 0.36f, blocks::kCrystal, 70,
     blocks::kResonantAmethyst, 45, 10.0f},
    {blocks::kBasalt, blocks::kObsidian, blocks::kBrimstone, 0.45f, -0.55f, 0.34f, blocks::kMagma, 20, blocks::kAir,
     0, 20.0f},
    {blocks::kVoidStone, blocks::kDuskObsidian, blocks::kDarkStone, 0.50f, -0.45f, 0.26f, blocks::kVoidGlow, 40,
     blocks::kVoidGlow, 30, 40.0f},
}};

struct DeepColumnMaps {
    std::array<float, kColumns> wobble{};
    std::array<float, kColumns> flood{};
    std::array<float, kColumns> lava{};
    // The highest flood and lava level along each row of block columns.
    std::array<float, kEdge> rowHighestFlood{};
    std::array<float, kEdge> rowHighestLava{};
    std::array<float, kColumns> trenchSurface{};  // below 0 only where a trench cuts in
    std::array<std::int32_t, kColumns> darkStoneAbove{};  // solid cells above this y are dark stone
    std::int32_t lowestDarkStoneLine = 0;                 // the lowest of darkStoneAbove
    // Block column i lies in band b + 1 or deeper up to y bandTop[b][i] and above it no more.
    std::array<std::array<std::int32_t, kColumns>, kDeepBandTops> bandTop{};
    // The lowest and highest of each band top along each row of block columns.
    std::array<std::array<std::int32_t, kEdge>, kDeepBandTops> rowLowestBandTop{};
    std::array<std::array<std::int32_t, kEdge>, kDeepBandTops> rowHighestBandTop{};
    bool trench = false;
};

std::uint32_t DeepCellHash(std::int32_t x, std::int32_t y, std::int32_t z)
{
    return MixHash(static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^
                   static_cast<std::uint32_t>(z) * 0xCB1AB31Fu ^ kCellSalt);
}

// clamp(floor((wobble - y) / 100), 0, 3); below 0 truncation and floor clamp alike.
int BandAt(float wobble, std::int32_t y)
{
    const float band = (wobble - static_cast<float>(y)) / static_cast<float>(kBandBlocks);
    return band < 0.0f ? 0 : std::min(3, static_cast<int>(band));
}

// The highest y at which BandAt(wobble, y) is `band` or more (1..3): found from the rounded
// estimate and settled with BandAt itself, which never rises with y.
std::int32_t BandTop(float wobble, int band)
{
    auto y = static_cast<std::int32_t>(std::floor(wobble)) - kBandBlocks * band;
    while (BandAt(wobble, y + 1) >= band) ++y;
    while (BandAt(wobble, y) < band) --y;
    return y;
}

void FindBandTops(DeepColumnMaps& maps)
{
    for (int b = 0; b < kDeepBandTops; ++b) {
        for (int i = 0; i < kColumns; ++i) maps.bandTop[b][i] = BandTop(maps.wobble[i], b + 1);
        for (int z = 0; z < kEdge; ++z) {
            const auto row = maps.bandTop[b].begin() + z * kEdge;
            const auto [lowest, highest] = std::minmax_element(row, row + kEdge);
            maps.rowLowestBandTop[b][z] = *lowest;
            maps.rowHighestBandTop[b][z] = *highest;
        }
    }
}

// The deep ore veins grow in the stones and in the deep bands' marble and obsidians.
bool IsDeepOreHost(BlockId id)
{
    return IsStoneBlock(id) || id == blocks::kMarble || id == blocks::kObsidian || id == blocks::kDuskObsidian;
}

// The surface height at local (x, z), 0..32, from the column's sample grid when there is one.
std::int32_t HeightAt(const WorldGenerator& generator, const ColumnSample* grid, std::int32_t x0, std::int32_t z0,
                      int x, int z)
{
    if (grid != nullptr) return grid[(z + 1) * kSampleGridEdge + (x + 1)].height;
    return generator.SampleColumn(WrapAdd(x0, x), WrapAdd(z0, z)).height;
}

void PrepareMaps(const WorldGenerator& generator, const ColumnSample* grid, std::int32_t x0, std::int32_t z0,
                 DeepColumnMaps& maps)
{
    for (int z = 0; z < kEdge; ++z) {
        for (int x = 0; x < kEdge; ++x) {
            const float wx = static_cast<float>(WrapAdd(x0, x));
            const float wz = static_cast<float>(WrapAdd(z0, z));
            const int i = z * kEdge + x;
            maps.wobble[i] = 8.0f * SimplexNoise2D(generator, wx * 0.015f + 311.0f, wz * 0.015f - 77.0f);
            const float n = SimplexNoise2D(generator, wx * 0.008f - 500.0f, wz * 0.008f + 90.0f);
            maps.flood[i] = n > 0.25f ? 12.0f * n - 70.0f : kNoFlood;
            maps.lava[i] = 6.0f * SimplexNoise2D(generator, wx * 0.02f + 77.0f, wz * 0.02f - 13.0f) - 268.0f;
            maps.darkStoneAbove[i] = static_cast<std::int32_t>(maps.wobble[i] / 4.0f) - 6;
        }
    }
    maps.lowestDarkStoneLine = *std::min_element(maps.darkStoneAbove.begin(), maps.darkStoneAbove.end());
    for (int z = 0; z < kEdge; ++z) {
        maps.rowHighestFlood[z] = *std::max_element(maps.flood.begin() + z * kEdge, maps.flood.begin() + (z + 1) * kEdge);
        maps.rowHighestLava[z] = *std::max_element(maps.lava.begin() + z * kEdge, maps.lava.begin() + (z + 1) * kEdge);
    }
    FindBandTops(maps);
    std::int32_t lowest = 0;
    for (int j = 0; j <= 4 && lowest >= 0; ++j) {
        for (int i = 0; i <= 4; ++i) {
            lowest = std::min(lowest, HeightAt(generator, grid, x0, z0, 8 * i, 8 * j));
        }
    }
    maps.trench = lowest < 0;
    if (!maps.trench) {
        return;
    }
    std::array<float, 81> heights{};
    for (int j = 0; j <= 8; ++j) {
        for (int i = 0; i <= 8; ++i) {
            heights[j * 9 + i] = static_cast<float>(HeightAt(generator, grid, x0, z0, 4 * i, 4 * j));
        }
    }
    for (int z = 0; z < kEdge; ++z) {
        for (int x = 0; x < kEdge; ++x) {
            const int i = x >> 2;
            const int j = z >> 2;
            const float fx = static_cast<float>(x & 3) * 0.25f;
            const float fz = static_cast<float>(z & 3) * 0.25f;
            const float low = heights[j * 9 + i] + (heights[j * 9 + i + 1] - heights[j * 9 + i]) * fx;
            const float high =
                heights[(j + 1) * 9 + i] + (heights[(j + 1) * 9 + i + 1] - heights[(j + 1) * 9 + i]) * fx;
            maps.trenchSurface[z * kEdge + x] = low + (high - low) * fz;
        }
    }
}

int LatticeIndex(int field, int i, int k, int j)
{
    return ((field * kDeepLatticeHeight + k) * kDeepLatticeEdge + j) * kDeepLatticeEdge + i;
}

// The section below's top layers lie where this section's bottom layers do: the lattice
// starts 8 below y0 and the one below 8 above its own top.
constexpr int kSharedLayers = (2 * kLatticeBelow) / 4 + 1;
constexpr int kLayerBlocksUp = kEdge / 4;
static_assert(kLayerBlocksUp + kSharedLayers == kDeepLatticeHeight);

// Fills the lattice of the section at y0; with `belowFilled` the lattice still holds the
// section below's, whose top layers are moved down instead of sampled again.
void FillLattice(const WorldGenerator& generator, std::int32_t x0, std::int32_t y0, std::int32_t z0,
                 bool belowFilled, DeepNoiseLattice& lattice)
{
    constexpr int kLayer = kDeepLatticeEdge * kDeepLatticeEdge;
    int firstK = 0;
    if (belowFilled) {
        for (int field = 0; field < kDeepNoiseFields; ++field) {
            float* values = lattice.values.data() + LatticeIndex(field, 0, 0, 0);
            std::copy(values + kLayerBlocksUp * kLayer, values + (kLayerBlocksUp + kSharedLayers) * kLayer, values);
        }
        firstK = kSharedLayers;
    }
    for (int k = firstK; k < kDeepLatticeHeight; ++k) {
        const float y = static_cast<float>(y0 - kLatticeBelow + 4 * k);
        for (int j = 0; j < kDeepLatticeEdge; ++j) {
            const float z = static_cast<float>(WrapAdd(z0, 4 * j));
            for (int i = 0; i < kDeepLatticeEdge; ++i) {
                const float x = static_cast<float>(WrapAdd(x0, 4 * i));
                // The four fields at the point, one lane each.
                const NoiseLanes values = SimplexNoise3DFour(
                    generator, {x * 0.016f, x * 0.035f + 101.0f, x * 0.035f, x * 0.05f + 900.0f},
                    {y * 0.026f, y * 0.045f, y * 0.045f + 57.0f, y * 0.07f},
                    {z * 0.016f, z * 0.035f, z * 0.035f - 201.0f, z * 0.05f});
                for (int field = 0; field < kDeepNoiseFields; ++field) {
                    lattice.values[LatticeIndex(field, i, k, j)] = values[field];
                }
            }
        }
    }
}

// The lattice layers a section reads each field from: the cave fields over its flags (4 below
// the section to its top + 1), the rock variant over its own cells; each read between two
// layers takes the one above too. The lowest and highest layers serve the sections beside.
struct LayerSpan {
    int first;
    int last;
};
constexpr LayerSpan LayersRead(int fromBlock, int blocks)
{
    return {fromBlock / 4, std::min((fromBlock + blocks - 1) / 4 + 1, kDeepLatticeHeight - 1)};
}
constexpr LayerSpan kCaveFieldLayers = LayersRead(kLatticeBelow - kFlagBelow, kFlagCount);
constexpr LayerSpan kRockFieldLayers = LayersRead(kLatticeBelow, kEdge);
constexpr int kRockField = 3;
constexpr LayerSpan FieldLayers(int field) { return field == kRockField ? kRockFieldLayers : kCaveFieldLayers; }

// The lattice fields blended over x along every lattice row, layer by layer: each lattice row
// serves the four rows of block columns between it and the next.
struct LatticeRows {
    std::array<float, kDeepNoiseFields * kDeepLatticeHeight * kDeepLatticeEdge * kEdge> values{};  // [field][layer][j][x]

    static int Index(int field, int k, int j) { return ((field * kDeepLatticeHeight + k) * kDeepLatticeEdge + j) * kEdge; }

    void Fill(const DeepNoiseLattice& lattice)
    {
        for (int field = 0; field < kDeepNoiseFields; ++field) {
            for (int k = FieldLayers(field).first; k <= FieldLayers(field).last; ++k) {
                for (int j = 0; j < kDeepLatticeEdge; ++j) {
                    const float* points = lattice.values.data() + LatticeIndex(field, 0, k, j);
                    float* out = values.data() + Index(field, k, j);
                    // Block column x = 4 i + step lies between lattice points i and i + 1; the
                    // four steps are one lane each, with the same operations.
                    const Float4 tx = {0.0f, 0.25f, 0.5f, 0.75f};
                    for (int i = 0; i < kEdge / 4; ++i) {
                        const Float4 low = {points[i], points[i], points[i], points[i]};
                        const Float4 high = {points[i + 1], points[i + 1], points[i + 1], points[i + 1]};
                        const Float4 blended = low + (high - low) * tx;
                        std::memcpy(out + 4 * i, &blended, sizeof blended);
                    }
                }
            }
        }
    }
};

// The lattice fields blended over x and z for one row of block columns (one z), layer by
// layer; reading them along y gives exactly SampleDeepNoise at each block column.
struct RowNoise {
    float layers[kDeepNoiseFields * kDeepLatticeHeight * kEdge]{};  // [field][layer][x]

    void Fill(const LatticeRows& rows, int z)
    {
        const int j0 = std::min(z >> 2, kDeepLatticeEdge - 1);
        const int j1 = std::min(j0 + 1, kDeepLatticeEdge - 1);
        const float tz = static_cast<float>(z & 3) * 0.25f;
        for (int field = 0; field < kDeepNoiseFields; ++field) {
            for (int k = FieldLayers(field).first; k <= FieldLayers(field).last; ++k) {
                Blend(rows.values.data() + LatticeRows::Index(field, k, j0),
                      rows.values.data() + LatticeRows::Index(field, k, j1), tz,
                      layers + (field * kDeepLatticeHeight + k) * kEdge);
            }
        }
    }

    // The lattice layers a read at ly (counted from the lattice's lowest point) blends, and its
    // weight. Forced inline, as the other helpers read per row: the checked test build inlines
    // no helper called twice.
    __attribute__((always_inline)) static int LowerLayer(int ly)
    {
        const int k = ly >> 2;
        return k < 0 ? 0 : (k > kDeepLatticeHeight - 1 ? kDeepLatticeHeight - 1 : k);
    }
    __attribute__((always_inline)) static int UpperLayer(int ly)
    {
        const int k = LowerLayer(ly) + 1;
        return k < kDeepLatticeHeight - 1 ? k : kDeepLatticeHeight - 1;
    }
    __attribute__((always_inline)) static float Weight(int ly) { return static_cast<float>(ly & 3) * 0.25f; }
    __attribute__((always_inline)) const float* Layer(int field, int k) const
    {
        return layers + (field * kDeepLatticeHeight + k) * kEdge;
    }

    // The field at ly for every block column of the row.
    void Line(int field, int ly, std::array<float, kEdge>& out) const
    {
        Blend(Layer(field, LowerLayer(ly)), Layer(field, UpperLayer(ly)), Weight(ly), out.data());
    }

    // The field at ly for block columns x .. x + 3, as Line has it (at weight 0 but for the sign
    // of a zero).
    __attribute__((always_inline)) Float4 Lanes(int field, int ly, int x) const
    {
        const Float4 low = Load4(Layer(field, LowerLayer(ly)) + x);
        return low + (Load4(Layer(field, UpperLayer(ly)) + x) - low) * Splat4(Weight(ly));
    }
};

struct SectionContext {
    const DeepColumnMaps* maps = nullptr;
    const LatticeRows* latticeRows = nullptr;
    RowNoise row;  // of the row of block columns being filled
    std::int32_t x0 = 0;
    std::int32_t y0 = 0;
    std::int32_t z0 = 0;
    bool caves = true;
};

// The cave flags and bands of one row of block columns for y0 - 4 .. y0 + 32, by flag then x.
struct RowCaves {
    std::array<std::uint32_t, kFlagCount> caveBits{};  // bit x for a cave cell of block column x
    std::array<std::array<std::uint8_t, kEdge>, kFlagCount> band{};
    std::array<std::int8_t, kFlagCount> rowBand{};  // the band every block column has at the flag, or -1

    bool Cave(int f, int x) const { return (caveBits[f] >> x & 1u) != 0; }
};

// The bands of the row at z, from the band tops of its block columns. A block column's band at y
// is the number of its band tops at y or above (they fall with the band), so at a flag where
// no band top of the row lies between its lowest and highest the whole row has one band.
void FindBands(const SectionContext& c, int z, RowCaves& row)
{
    // Commonly no band top of the row lies among the flags: the row has one band for all of them.
    const std::int32_t lowestFlag = c.y0 - kFlagBelow;
    const std::int32_t highestFlag = lowestFlag + kFlagCount - 1;
    int bandThroughout = 0;
    bool throughout = true;
    for (int b = 0; b < kDeepBandTops; ++b) {
        const bool above = c.maps->rowLowestBandTop[b][z] >= highestFlag;
        bandThroughout += above ? 1 : 0;
        throughout = throughout && (above || c.maps->rowHighestBandTop[b][z] < lowestFlag);
    }
    if (throughout) {
        for (std::array<std::uint8_t, kEdge>& bands : row.band) bands.fill(static_cast<std::uint8_t>(bandThroughout));
        row.rowBand.fill(static_cast<std::int8_t>(bandThroughout));
        return;
    }
    for (int f = 0; f < kFlagCount; ++f) {
        const std::int32_t y = c.y0 - kFlagBelow + f;
        int band = 0;
        bool oneBand = true;
        for (int b = 0; b < kDeepBandTops; ++b) {
            band += c.maps->rowLowestBandTop[b][z] >= y ? 1 : 0;
            oneBand = oneBand && (c.maps->rowLowestBandTop[b][z] >= y || c.maps->rowHighestBandTop[b][z] < y);
        }
        if (oneBand) {
            row.band[f].fill(static_cast<std::uint8_t>(band));
            row.rowBand[f] = static_cast<std::int8_t>(band);
            continue;
        }
        RowLanes bands;
        for (int x = 0; x < kEdge; x += kLanes) {
            Int4 count = Splat4(0);
            for (int b = 0; b < kDeepBandTops; ++b) {
                Int4 top;
                std::memcpy(&top, c.maps->bandTop[b].data() + z * kEdge + x, sizeof top);
                count -= top >= Splat4(y);  // a true comparison is -1
            }
            bands[x / kLanes] = count;
        }
        PackRow(bands, row.band[f].data());
        row.rowBand[f] = -1;
    }
}

// Every read of a field between two lattice layers lies between the layers' values, give or
// take the rounding of one blend (a few ten-millionths for fields of magnitude about 1).
constexpr float kBlendMargin = 1.0e-4f;

// Where the tunnel test (both tunnel fields within their width) is settled in every read of the
// row between lattice layers k and k + 1, from the two layers' values alone: bit x of `known`
// where it is true or false for block column x over the four reads, of `tunnel` where true.
struct SettledTunnels {
    std::uint32_t known = 0;
    std::uint32_t tunnel = 0;
};

SettledTunnels SettleTunnels(const RowNoise& row, int k)
{
    // A field is within the width everywhere when both bounds are, and outside it everywhere
    // when both lie beyond it on one side.
    const Float4 inside = Splat4(kTunnelWidth - kBlendMargin);
    const Float4 outside = Splat4(kTunnelWidth + kBlendMargin);
    SettledTunnels settled;
    for (int x = 0; x < kEdge; x += kLanes) {
        const Float4 lowA = Load4(row.Layer(1, k) + x);
        const Float4 highA = Load4(row.Layer(1, k + 1) + x);
        const Float4 lowB = Load4(row.Layer(2, k) + x);
        const Float4 highB = Load4(row.Layer(2, k + 1) + x);
        const Float4 leastA = Min4(lowA, highA);
        const Float4 greatestA = Max4(lowA, highA);
        const Float4 leastB = Min4(lowB, highB);
        const Float4 greatestB = Max4(lowB, highB);
        const Int4 tunnel = (leastA > -inside) & (greatestA < inside) & (leastB > -inside) & (greatestB < inside);
        const Int4 solid = (leastA > outside) | (greatestA < -outside) | (leastB > outside) | (greatestB < -outside);
        settled.tunnel |= LaneBits(tunnel) << x;
        settled.known |= LaneBits(tunnel | solid) << x;
    }
    return settled;
}

// The cave flags of the row. The cavern field is read everywhere; the two tunnel fields only in
// the groups of four block columns where neither the cavern nor the bounds of the tunnel fields
// settle the flag.
void DecideCaves(const SectionContext& c, RowCaves& row)
{
    std::array<float, kEdge> cavern{};
    SettledTunnels settled;
    int settledLayer = -1;
    for (int f = 0; f < kFlagCount; ++f) {
        const std::int32_t y = c.y0 - kFlagBelow + f;
        if (!c.caves || y < kLowestCaveY || y >= 0) {
            row.caveBits[f] = 0;
            continue;
        }
        const int ly = y - (c.y0 - kLatticeBelow);
        const float close = y < kCaveCloseFromY ? 0.0f : static_cast<float>(y + 16) * 0.04f;
        c.row.Line(0, ly, cavern);
        // A row of one band has one threshold; in a row of several each block column has its own.
        std::uint32_t bits = 0;
        if (row.rowBand[f] >= 0) {
            const Float4 cut = Splat4(close + kBands[row.rowBand[f]].caveThreshold);
            for (int x = 0; x < kEdge; x += kLanes) bits |= LaneBits(Load4(cavern.data() + x) > cut) << x;
        } else {
            std::array<float, kEdge> threshold{};
            for (int x = 0; x < kEdge; ++x) threshold[x] = close + kBands[row.band[f][x]].caveThreshold;
            for (int x = 0; x < kEdge; x += kLanes) bits |= LaneBits(Load4(cavern.data() + x) > Load4(threshold.data() + x)) << x;
        }
        if (y < kTunnelBelowY) {
            const int k = RowNoise::LowerLayer(ly);
            if (k != settledLayer) {
                settled = SettleTunnels(c.row, k);
                settledLayer = k;
            }
            bits |= settled.tunnel;
            const Float4 width = Splat4(kTunnelWidth);
            for (std::uint32_t open = ~(bits | settled.known); open != 0;) {
                const int x = std::countr_zero(open) & ~(kLanes - 1);
                const Int4 tunnel = (Magnitude4(c.row.Lanes(1, ly, x)) < width) & (Magnitude4(c.row.Lanes(2, ly, x)) < width);
                bits |= LaneBits(tunnel) << x;
                open &= ~(0xFu << x);
            }
        }
        row.caveBits[f] = bits;
    }
}

// Whether a band-1 crystal column standing on the floor under cell `f` of block column x reaches it.
bool InCrystalColumn(const SectionContext& c, const RowCaves& row, int f, int x, std::int32_t wx, std::int32_t wz)
{
    for (int level = 1; level <= 3 && f - level >= 0; ++level) {
        if (!row.Cave(f - level + 1, x)) {
            return false;
        }
        if (!row.Cave(f - level, x)) {
            const std::int32_t lowest = c.y0 - kFlagBelow + f - level + 1;
            const std::uint32_t h = DeepCellHash(wx, lowest, wz);
            return h % 1000u < kCrystalColumnChance && static_cast<int>((h >> 12) % 3u) + 1 >= level;
        }
    }
    return false;
}

// The two draws of a cell, per mille, from its hash; the hash is made only for a cell that asks.
struct CellDraws {
    std::int32_t x, y, z;
    std::uint32_t Hash() const { return DeepCellHash(x, y, z); }
    std::uint32_t G() const { return Hash() % 1000u; }
    std::uint32_t B() const { return (Hash() >> 10) % 1000u; }
};

BlockId CaveBlock(const SectionContext& c, const RowCaves& row, int f, int x, int column, const CellDraws& cell,
                  int band)
{
    const std::int32_t y = cell.y;
    if (band == 0 && static_cast<float>(y) < c.maps->flood[column]) return blocks::kWater;
    if (band == 2 && static_cast<float>(y) < c.maps->lava[column]) return blocks::kMagma;
    const DeepBand& bandRow = kBands[band];
    const bool onFloor = !row.Cave(f - 1, x);
    const bool underCeiling = !row.Cave(f + 1, x);
    if (band == 1) return InCrystalColumn(c, row, f, x, cell.x, cell.z) ? blocks::kCrystal : blocks::kAir;
    const bool floorDrawn = onFloor && bandRow.floorDecoration != blocks::kMagma;
    const bool tipDrawn = band == 0 && underCeiling;
    if (!floorDrawn && !tipDrawn) return blocks::kAir;
    const std::uint32_t g = cell.G();
    if (floorDrawn && g < bandRow.floorChance) return bandRow.floorDecoration;
    if (tipDrawn && g <= kStalactiteTipChance) return blocks::kStalactiteLimeTip;
    return blocks::kAir;
}

// The band's rock where the rock variant field is `r`.
BlockId BandRock(const DeepBand& band, float r)
{
    return r > band.hi ? band.rockHigh : (r < band.lo ? band.rockLow : band.rock);
}

// `r` is the rock variant field at the cell.
// A cell that is no cave cell, above or below one; `rock` is its plain rock, which stays on
// the floor and above the dark-stone line.
BlockId SolidBlock(const SectionContext& c, const RowCaves& row, int f, int x, int column, const CellDraws& cell,
                   int band, BlockId rock)
{
    if (cell.y < kFloorTopY + 1 || cell.y > c.maps->darkStoneAbove[column]) return rock;
    const DeepBand& bandRow = kBands[band];
    if (row.Cave(f - 1, x)) {
        return bandRow.ceilingDecoration != blocks::kAir && cell.B() < bandRow.ceilingChance ? bandRow.ceilingDecoration
                                                                                              : rock;
    }
    if (row.Cave(f + 1, x) && band != 1) {
        const std::uint32_t b = cell.B();
        if (band == 2 && b < 20) return blocks::kMagma;
        if (band == 3 && b < 40) return blocks::kVoidGlow;
        if (band == 0 && b <= kMossFloorChance) return blocks::kMossyStone;
    }
    return rock;
}

// The row of cells at y of the row of block columns z laid as plain rock, as SolidBlock lays a
// cell that is no floor or ceiling: void stone at the floor, dark stone above a block column's
// dark-stone line, else the band's rock for the rock variant.
void LayPlainRock(const SectionContext& c, const RowCaves& row, int f, int z, std::int32_t y,
                  const std::array<float, kEdge>& rock, BlockId* out)
{
    if (y < kFloorTopY + 1) {
        std::fill_n(out, kEdge, blocks::kVoidStone);
        return;
    }
    if (row.rowBand[f] >= 0) {
        // One band for the whole row: four block columns at a time, dark stone included.
        const DeepBand& band = kBands[row.rowBand[f]];
        const float hi = band.hi;
        const float lo = band.lo;
        // The variant's rock as the middle one moved up to the high or down to the low one
        // (above hi and below lo never both).
        const Int4 middle = Splat4(std::int32_t{band.rock});
        const Int4 towardHigh = Splat4(std::int32_t{band.rockHigh} - std::int32_t{band.rock});
        const Int4 towardLow = Splat4(std::int32_t{band.rockLow} - std::int32_t{band.rock});
        const bool darkStone = y > c.maps->lowestDarkStoneLine;
        const Int4 height = Splat4(y);
        const Int4 dark = Splat4(std::int32_t{blocks::kDarkStone});
        const std::int32_t* line = c.maps->darkStoneAbove.data() + z * kEdge;
        RowLanes ids;
        for (int x = 0; x < kEdge; x += kLanes) {
            const Float4 r = Load4(rock.data() + x);
            Int4 id = middle + ((r > Splat4(hi)) & towardHigh) + ((r < Splat4(lo)) & towardLow);
            if (darkStone) {
                Int4 above;
                std::memcpy(&above, line + x, sizeof above);
                id = height > above ? dark : id;
            }
            ids[x / kLanes] = id;
        }
        PackRow(ids, out);
        return;
    }
    for (int x = 0; x < kEdge; ++x) out[x] = BandRock(kBands[row.band[f][x]], rock[x]);
    if (y <= c.maps->lowestDarkStoneLine) return;
    const std::int32_t* line = c.maps->darkStoneAbove.data() + z * kEdge;
    for (int x = 0; x < kEdge; ++x) out[x] = y > line[x] ? blocks::kDarkStone : out[x];
}

// The cave cells of the row at flag f where CaveBlock draws no decoration in `band`: band 0
// draws on the floor and under the ceiling, the crystal band a column at most three cells up
// from the floor, band 2 nothing (its floor decoration is its own liquid) and band 3 on the
// floor. There are always three flags below a section's cells.
std::uint32_t UndecoratedCaveBits(const RowCaves& row, int f, int band)
{
    static_assert(kFlagBelow > 3);
    const std::uint32_t cave = row.caveBits[f];
    switch (band) {
    case 0: return cave & row.caveBits[f - 1] & row.caveBits[f + 1];
    case 1: return cave & row.caveBits[f - 1] & row.caveBits[f - 2] & row.caveBits[f - 3];
    case 2: return cave;
    default: return cave & row.caveBits[f - 1];
    }
}

// The undecorated cave cells of the row at flag f in a row of one band, but for trench cells
// (`trenchBits`), laid as CaveBlock lays them: the band's flood or lava, or air. The block
// columns laid, as bits.
std::uint32_t LayCaveInteriors(const SectionContext& c, const RowCaves& row, int f, int z, std::int32_t y,
                               std::uint32_t trenchBits, BlockId* out)
{
    const int band = row.rowBand[f];
    if (band < 0) return 0;
    const std::uint32_t inside = UndecoratedCaveBits(row, f, band) & ~trenchBits;
    if (inside == 0) return 0;
    const float* level = band == 0 ? c.maps->flood.data() : band == 2 ? c.maps->lava.data() : nullptr;
    const float highestLevel = band == 0 ? c.maps->rowHighestFlood[z] : band == 2 ? c.maps->rowHighestLava[z] : 0.0f;
    std::array<std::uint8_t, kEdge> fill{};  // air, unless the row's liquid reaches above y somewhere
    static_assert(blocks::kAir == 0);
    if (level != nullptr && static_cast<float>(y) < highestLevel) {
        const BlockId liquid = band == 0 ? blocks::kWater : blocks::kMagma;
        const Float4 height = Splat4(static_cast<float>(y));
        const Int4 wet = Splat4(std::int32_t{liquid});
        const Int4 dry = Splat4(std::int32_t{blocks::kAir});
        RowLanes fills;
        for (int x = 0; x < kEdge; x += kLanes) fills[x / kLanes] = height < Load4(level + z * kEdge + x) ? wet : dry;
        PackRow(fills, fill.data());
    }
    // Eight block columns to a word: the laid ones take the fill, the others keep their rock.
    for (int part = 0; part < kEdge / 8; ++part) {
        std::uint64_t was = 0;
        std::uint64_t now = 0;
        std::memcpy(&was, out + 8 * part, sizeof was);
        std::memcpy(&now, fill.data() + 8 * part, sizeof now);
        const std::uint64_t laid = kByteMasks[(inside >> (8 * part)) & 0xFFu];
        was = (now & laid) | (was & ~laid);
        std::memcpy(out + 8 * part, &was, sizeof was);
    }
    return inside;
}

// Row by row of block columns, each row's cells in rising y and then x, the order the
// section stores them in. Every cell is first laid as plain rock; only the cave cells, their
// floors and ceilings and the trench cells are then decided one by one.
void FillSectionBlocks(SectionContext& c, ChunkSection& section)
{
    RowCaves row;
    for (int z = 0; z < kEdge; ++z) {
        const std::int32_t wz = WrapAdd(c.z0, z);
        c.row.Fill(*c.latticeRows, z);
        FindBands(c, z, row);
        DecideCaves(c, row);
        std::array<bool, kEdge> trench{};
        std::array<std::int32_t, kEdge> floor{};
        // A trench cell lies from 2 below the trench floor up; none lies below the row's lowest.
        std::array<std::int32_t, kEdge> trenchFrom{};
        trenchFrom.fill(std::numeric_limits<std::int32_t>::max());
        std::int32_t lowestTrenchCell = std::numeric_limits<std::int32_t>::max();
        for (int x = 0; x < kEdge; ++x) {
            const int column = z * kEdge + x;
            trench[x] = c.maps->trench && c.maps->trenchSurface[column] < 0.0f;
            floor[x] = trench[x] ? static_cast<std::int32_t>(std::floor(c.maps->trenchSurface[column])) : 0;
            if (trench[x]) trenchFrom[x] = floor[x] - 2;
            lowestTrenchCell = std::min(lowestTrenchCell, trenchFrom[x]);
        }
        std::array<float, kEdge> rock{};
        for (int ly = 0; ly < kEdge; ++ly) {
            const std::int32_t y = c.y0 + ly;
            const int f = ly + kFlagBelow;
            c.row.Line(kRockField, ly + kLatticeBelow, rock);
            BlockId* out = section.blocks.data() + SectionIndex(0, ly, z);
            LayPlainRock(c, row, f, z, y, rock, out);

            // Cave cells, their floors and ceilings and trench cells are decided one by one.
            const std::uint32_t drawnBits = row.caveBits[f] | row.caveBits[f - 1] | row.caveBits[f + 1];
            std::uint32_t trenchBits = 0;
            if (y >= lowestTrenchCell) {
                for (int x = 0; x < kEdge; ++x) trenchBits |= static_cast<std::uint32_t>(y >= trenchFrom[x]) << x;
            }
            const std::uint32_t interiors = LayCaveInteriors(c, row, f, z, y, trenchBits, out);
            for (std::uint32_t rest = (drawnBits | trenchBits) & ~interiors; rest != 0; rest &= rest - 1) {
                const int x = std::countr_zero(rest);
                const int column = z * kEdge + x;
                const CellDraws cell{WrapAdd(c.x0, x), y, wz};
                const int band = row.band[f][x];
                BlockId id;
                if (trench[x] && y > floor[x]) {
                    id = blocks::kWater;
                } else if (trench[x] && y == floor[x]) {
                    const std::uint32_t g = cell.G();
                    id = g <= 24 ? blocks::kMagma : g <= 59 ? blocks::kVoidGlow : g < 400 ? blocks::kBasalt : blocks::kGravel;
                } else if (trench[x] && y >= floor[x] - 2) {
                    id = blocks::kBasalt;
                } else if (row.Cave(f, x)) {
                    id = CaveBlock(c, row, f, x, column, cell, band);
                } else {
                    id = SolidBlock(c, row, f, x, column, cell, band, out[x]);
                }
                out[x] = id;
            }
        }
    }
}

void PlaceDeepOres(const WorldGenerator& generator, const OreVeinSet& table, float distanceKm,
                   const ColumnSample& centre, std::int32_t x0, std::int32_t y0, std::int32_t z0, ChunkSection& section)
{
    const auto span = [](std::int32_t c0, std::int32_t& from, std::int32_t& to) {
        from = FloorDiv64(static_cast<std::int64_t>(c0) - 3, kOreCellBlocks);
        to = FloorDiv64(static_cast<std::int64_t>(c0) + 34, kOreCellBlocks);
    };
    std::int32_t xl, xh, yl, yh, zl, zh;
    span(x0, xl, xh);
    span(y0, yl, yh);
    span(z0, zl, zh);
    (void)generator;
    for (std::int32_t zc = zl; zc <= zh; ++zc) {
        for (std::int32_t yc = yl; yc <= yh; ++yc) {
            for (std::int32_t xc = xl; xc <= xh; ++xc) {
                const std::uint32_t h = MixHash(static_cast<std::uint32_t>(xc) * 0x8DA6B343u ^
                                                static_cast<std::uint32_t>(yc) * 0xD8163841u ^
                                                static_cast<std::uint32_t>(zc) * 0xCB1AB31Fu ^ kOreSalt);
                const std::int32_t py = kOreCellBlocks * yc + static_cast<std::int32_t>((h >> 10) % 9u);
                if (py < kLowestOreY || py > kHighestOreY) {
                    continue;
                }
                const std::int32_t px = WrapAdd(CellOrigin(xc, kOreCellBlocks), static_cast<std::int32_t>(h % 9u));
                const std::int32_t pz =
                    WrapAdd(CellOrigin(zc, kOreCellBlocks), static_cast<std::int32_t>((h >> 5) % 9u));
                const int k = 1 + static_cast<int>((h >> 14) & 1u);
                // The blob's centre in section-local blocks; its steps are clipped to the section.
                const int cx = WrapSub(px, x0);
                const int cy = py - y0;
                const int cz = WrapSub(pz, z0);
                // The ore is drawn only for a blob that reaches into the section.
                const auto reaches = [k](int centre) { return centre >= -k && centre <= kEdge - 1 + k; };
                if (!reaches(cx) || !reaches(cy) || !reaches(cz)) {
                    continue;
                }
                const int band = std::clamp(py / -100, 0, 3);
                const float value = std::min(distanceKm + kBands[band].oreDistanceOffset, kOreDistanceCap);
                const BlockId ore = PickOreVein(table, value, kOreQueryY, centre.baseBiome, h >> 16, centre.biome);
                if (ore == blocks::kAir) {
                    continue;
                }
                const auto from = [k](int centre) { return std::max(-k, -centre); };
                const auto to = [k](int centre) { return std::min(k, kEdge - 1 - centre); };
                for (int dz = from(cz); dz <= to(cz); ++dz) {
                    for (int dy = from(cy); dy <= to(cy); ++dy) {
                        for (int dx = from(cx); dx <= to(cx); ++dx) {
                            if (dx * dx + dy * dy + dz * dz > k * k + 1) continue;
                            BlockId& cell = section.blocks[SectionIndex(cx + dx, cy + dy, cz + dz)];
                            if (IsDeepOreHost(cell)) cell = ore;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace

float SampleDeepNoise(const DeepNoiseLattice& lattice, int field, int x, int y, int z)
{
    const auto axis = [](int v, int last, int& i0, int& i1, float& t) {
        i0 = std::clamp(v >> 2, 0, last);
        i1 = std::min(i0 + 1, last);
        t = static_cast<float>(v & 3) * 0.25f;
    };
    int i0, i1, j0, j1, k0, k1;
    float tx, ty, tz;
    axis(x, kDeepLatticeEdge - 1, i0, i1, tx);
    axis(y, kDeepLatticeHeight - 1, k0, k1, ty);
    axis(z, kDeepLatticeEdge - 1, j0, j1, tz);
    const auto at = [&](int i, int k, int j) { return lattice.values[LatticeIndex(field, i, k, j)]; };
    const auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    const float low = lerp(lerp(at(i0, k0, j0), at(i1, k0, j0), tx), lerp(at(i0, k0, j1), at(i1, k0, j1), tx), tz);
    const float high = lerp(lerp(at(i0, k1, j0), at(i1, k1, j0), tx), lerp(at(i0, k1, j1), at(i1, k1, j1), tx), tz);
    return lerp(low, high, ty);
}

void GenerateDeepLayers(WorldGenerator& generator, std::int32_t cx, std::int32_t cz,
                        const std::array<ChunkSection*, kColumnSlotCount>& sections, const ColumnSample* sampleGrid)
{
    if (std::none_of(sections.begin(), sections.begin() + kDeepSlotCount, [](ChunkSection* s) { return s != nullptr; })) {
        return;
    }
    const std::int32_t x0 = static_cast<std::int32_t>(static_cast<std::uint32_t>(cx) * kEdge);
    const std::int32_t z0 = static_cast<std::int32_t>(static_cast<std::uint32_t>(cz) * kEdge);
    const WorldGenSettings& settings = generator.Settings();
    DeepColumnMaps maps;
    PrepareMaps(generator, sampleGrid, x0, z0, maps);
    const OreVeinSet& table = generator.OreVeins();
    const ColumnSample centre = sampleGrid != nullptr ? sampleGrid[17 * kSampleGridEdge + 17]
                                                      : generator.SampleColumn(WrapAdd(x0, 16), WrapAdd(z0, 16));
    const double toX = static_cast<double>(x0) + 16.0 - generator.spawnX;
    const double toZ = static_cast<double>(z0) + 16.0 - generator.spawnZ;
    const float distanceKm = static_cast<float>(std::sqrt(toX * toX + toZ * toZ) * 0.001 / settings.zoneDistance);

    DeepNoiseLattice lattice;
    LatticeRows latticeRows;
    SectionContext context;
    context.maps = &maps;
    context.latticeRows = &latticeRows;
    context.x0 = x0;
    context.z0 = z0;
    context.caves = settings.caves;
    // The dungeons that reach below y 0, carved section by section; the shells treat
    // everything under the trench floor (or under y 0) as covered ground.
    std::vector<DungeonPlanPtr> dungeons;
    FindStructurePlansNear(generator, WrapAdd(x0, 16), WrapAdd(z0, 16), 16, dungeons);
    dungeons.erase(std::remove_if(dungeons.begin(), dungeons.end(),
                                  [](const DungeonPlanPtr& p) { return !p || p->colossal || p->minY >= 0; }),
                   dungeons.end());
    std::array<std::int32_t, kColumns> deepSurface{};
    for (std::size_t i = 0; i < deepSurface.size(); ++i) {
        deepSurface[i] = std::min(0, static_cast<std::int32_t>(std::floor(maps.trenchSurface[i])));
    }
    bool latticeBelow = false;  // the lattice holds the section just below
    for (int slot = 0; slot < kDeepSlotCount; ++slot) {
        ChunkSection* section = sections[slot];
        if (section == nullptr) {
            latticeBelow = false;
            continue;
        }
        // Every block of the section is laid below, so it is not cleared first.
        const std::int32_t y0 = kMinBlockY + kEdge * slot;
        context.y0 = y0;
        FillLattice(generator, x0, y0, z0, latticeBelow, lattice);
        latticeBelow = true;
        latticeRows.Fill(lattice);
        FillSectionBlocks(context, *section);
        PlaceDeepOres(generator, table, distanceKm, centre, x0, y0, z0, *section);
        section->nonAirCount = CountNonAir(*section);
        section->dirty = 1;

        std::array<ChunkSection*, kColumnSlotCount> only{};
        only[slot] = section;
        threadGeneration.deepRange = true;
        for (const DungeonPlanPtr& plan : dungeons) {
            if (plan->minY < y0 + kEdge && plan->maxY >= y0) {
                CarveDungeon(generator, *plan, x0, z0, ColumnOrigin(only.data()), deepSurface.data());
            }
        }
        GeneratorCarveColossals(generator, cx, cz, only, y0, y0 + kEdge, nullptr);
        threadGeneration.deepRange = false;
    }
}
