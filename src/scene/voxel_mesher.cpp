#include "scene/voxel_mesher.h"

#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <memory>

#include "scene/liquid_flow.h"
#include "scene/mesh_block_classes.h"

namespace {

// Written by the main thread (the meshAO setting), read by every run without a lock.
std::atomic<bool> meshAmbientOcclusion{true};

constexpr int kEdge = 32;
constexpr std::size_t kReservedVertices = 4096;
constexpr std::size_t kReservedIndices = 6144;

// ---- Cell classes ------------------------------------------------------------------

constexpr std::uint8_t kMeshed = 1u << 0;    // the cell gets faces
constexpr std::uint8_t kOccluder = 1u << 1;  // hides faces that touch it, darkens corners
constexpr std::uint8_t kLeaf = 1u << 2;
constexpr std::uint8_t kWaterLike = 1u << 3;
constexpr std::uint8_t kGlassLike = 1u << 4;

enum class CellRule { kWorld, kWorldPartial, kModel };

using ClassTable = std::array<std::uint8_t, 256>;

constexpr ClassTable MakeCellClasses(CellRule rule)
{
    ClassTable table{};
    for (int i = 1; i < 256; ++i) {
        const auto id = static_cast<BlockId>(i);
        if (rule == CellRule::kModel) {
            table[i] = kMeshed | kOccluder;
            continue;
        }
        const bool excluded = rule == CellRule::kWorldPartial ? (block_class::kTable[id] & block_class::kPartial) != 0
                                                              : IsBlockDrawnAsModel(id);
        if (block_class::kTable[id] & block_class::kWater) {
            table[i] = kMeshed | kWaterLike;  // kelp and sea grass are meshed as water
        } else if (scene::IsBlockInGroupA(id) || excluded) {
            table[i] = 0;
        } else if (id == blocks::kGlass) {
            table[i] = kMeshed | kGlassLike;
        } else if (block_class::kTable[id] & block_class::kLeaves) {
            table[i] = kMeshed | kOccluder | kLeaf;
        } else {
            table[i] = kMeshed | kOccluder;
        }
    }
    return table;
}

constexpr ClassTable kWorldClasses = MakeCellClasses(CellRule::kWorld);
constexpr ClassTable kWorldPartialClasses = MakeCellClasses(CellRule::kWorldPartial);
constexpr ClassTable kModelClasses = MakeCellClasses(CellRule::kModel);

const ClassTable& ClassesOf(const MeshInput& input)
{
    if (input.modelMode) return kModelClasses;
    return input.partialRule ? kWorldPartialClasses : kWorldClasses;
}

// The colour byte a world cell is drawn with: kelp and sea grass look like the water around them.
BlockId WorldColourOf(BlockId id) { return (id == blocks::kKelp || id == blocks::kSeaGrass) ? blocks::kWater : id; }

// ---- Class rows ----------------------------------------------------------------------
// One bit mask per class for each row of 32 cells along x, for y and z from -1 to 32.
// Cell x sits at bit x + 1, so bit 0 (x = -1) and bit 33 (x = 32) stay clear: air.

constexpr int kPaddedEdge = kEdge + 2;
constexpr int kRowCount = kPaddedEdge * kPaddedEdge;
constexpr std::uint64_t kInsideBits = 0xFFFFFFFFull << 1;

// Left uninitialised on purpose: every run writes all rows before reading them.
struct RowClasses {
    std::uint64_t meshed;
    std::uint64_t occluder;
    std::uint64_t leaf;
    std::uint64_t water;
    std::uint64_t glass;
};

constexpr int RowIndex(int y, int z) { return (y + 1) * kPaddedEdge + (z + 1); }

RowClasses UniformRow(std::uint8_t c)
{
    RowClasses row{};
    row.meshed = (c & kMeshed) ? kInsideBits : 0;
    row.occluder = (c & kOccluder) ? kInsideBits : 0;
    row.leaf = (c & kLeaf) ? kInsideBits : 0;
    row.water = (c & kWaterLike) ? kInsideBits : 0;
    row.glass = (c & kGlassLike) ? kInsideBits : 0;
    return row;
}

// Gathers bit `bit` of each of the eight bytes of `bytes` into one byte, byte 0 lowest.
constexpr std::uint64_t GatherBit(std::uint64_t bytes, int bit)
{
    return (((bytes >> bit) & 0x0101010101010101ull) * 0x0102040810204080ull) >> 56;
}

std::uint64_t GatherRow(const std::array<std::uint64_t, 4>& classWords, std::uint8_t classBit)
{
    const int bit = std::countr_zero(classBit);
    std::uint64_t mask = 0;
    for (int w = 0; w < 4; ++w) mask |= GatherBit(classWords[w], bit) << (8 * w);
    return mask << 1;
}

RowClasses ClassifyRow(const BlockId* cells, const ClassTable& classes)
{
    std::array<std::uint64_t, 4> words;
    std::memcpy(words.data(), cells, sizeof(words));
    const std::uint64_t same = 0x0101010101010101ull * cells[0];
    if (words[0] == same && words[1] == same && words[2] == same && words[3] == same) {
        return UniformRow(classes[cells[0]]);
    }
    std::array<std::uint8_t, kEdge> cellClasses;
    for (int x = 0; x < kEdge; ++x) cellClasses[x] = classes[cells[x]];
    std::memcpy(words.data(), cellClasses.data(), sizeof(words));
    RowClasses row{};
    row.meshed = GatherRow(words, kMeshed);
    row.occluder = GatherRow(words, kOccluder);
    row.leaf = GatherRow(words, kLeaf);
    row.water = GatherRow(words, kWaterLike);
    row.glass = GatherRow(words, kGlassLike);
    return row;
}

// The faces of the cells of `cells` towards neighbours of classes (o, l, w, g), bit aligned:
// an occluder hides the face unless only the neighbour is leaves; water hides water and
// glass hides glass.
std::uint64_t VisibleFaces(const RowClasses& cells, std::uint64_t o, std::uint64_t l, std::uint64_t w,
                           std::uint64_t g)
{
    const std::uint64_t hidden = (o & ~(~cells.leaf & l)) | (cells.water & w) | (cells.glass & g);
    return cells.meshed & ~hidden;
}

std::uint64_t VisibleFaces(const RowClasses& cells, const RowClasses& next)
{
    return VisibleFaces(cells, next.occluder, next.leaf, next.water, next.glass);
}

// ---- One run -------------------------------------------------------------------------

// Corner offsets (du, dv) in the order that keeps a quad counter-clockwise from outside.
struct CornerOffset {
    int du = 0;
    int dv = 0;
};
constexpr std::array<CornerOffset, 4> kNegativeCorners = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
constexpr std::array<CornerOffset, 4> kPositiveCorners = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

// Light volume strides for a step along x, y and z.
constexpr std::array<int, 3> kLightStride = {1, kLightVolumeEdge * kLightVolumeEdge, kLightVolumeEdge};

constexpr std::uint8_t kDefaultBlockLight = 0;
constexpr std::uint8_t kDefaultSkyLight = 15;

// A candidate face packed into one word so that equal shading compares in one step:
// colour (bits 0-7), ambient occlusion per corner (2 bits each from bit 8), block light
// per corner (4 bits each from bit 16), sky light per corner (4 bits each from bit 32)
// and the flow code (bits 48-50). Zero means no face: a drawn face has a non-zero colour.
using FaceRecord = std::uint64_t;

constexpr int kAoShift = 8;
constexpr int kBlockLightShift = 16;
constexpr int kSkyLightShift = 32;
constexpr int kFlowShift = 48;

// The faces of one slice towards one side, [v][u], with a presence mask per v row.
struct SliceSide {
    std::array<FaceRecord, kEdge * kEdge> record;
    std::array<std::uint32_t, kEdge> rowMask{};

    void Put(int u, int v, FaceRecord face)
    {
        record[v * kEdge + u] = face;
        rowMask[v] |= 1u << u;
    }
    bool Any() const
    {
        std::uint32_t any = 0;
        for (std::uint32_t m : rowMask) any |= m;
        return any != 0;
    }
};

enum class FlowScan : std::uint8_t { kNotYet, kNeeded, kNotNeeded };

struct MeshRun {
    const MeshInput& input;
    const ClassTable& classes;
    bool worldMode = true;
    bool ambientOcclusion = true;
    FlowScan flowScan = FlowScan::kNotYet;
    std::array<RowClasses, kRowCount> rows;
    MeshData out;

    explicit MeshRun(const MeshInput& in)
        : input(in),
          classes(ClassesOf(in)),
          worldMode(!in.modelMode),
          ambientOcclusion(meshAmbientOcclusion.load(std::memory_order_relaxed))
    {
    }

    int Occluder(int x, int y, int z) const
    {
        return static_cast<int>((rows[RowIndex(y, z)].occluder >> (x + 1)) & 1u);
    }

    BlockId ColourAt(int x, int y, int z) const
    {
        const BlockId id = input.section->blocks[SectionIndex(x, y, z)];
        return worldMode ? WorldColourOf(id) : id;
    }

    bool NeedsFlow()
    {
        if (flowScan == FlowScan::kNotYet) {
            flowScan = SectionNeedsLiquidFlow(input) ? FlowScan::kNeeded : FlowScan::kNotNeeded;
        }
        return flowScan == FlowScan::kNeeded;
    }
};

void ClassifyRows(MeshRun& run)
{
    const MeshInput& in = run.input;
    const RowClasses stone = UniformRow(run.classes[blocks::kStone]);
    const RowClasses air{};
    const RowClasses aboveFallback = in.aboveSolid ? stone : air;
    for (int y = -1; y <= kEdge; ++y) {
        run.rows[RowIndex(y, -1)] = air;
        run.rows[RowIndex(y, kEdge)] = air;
    }
    for (int z = 0; z < kEdge; ++z) {
        run.rows[RowIndex(-1, z)] =
            in.below ? ClassifyRow(&in.below->blocks[SectionIndex(0, kEdge - 1, z)], run.classes) : stone;
        run.rows[RowIndex(kEdge, z)] =
            in.above ? ClassifyRow(&in.above->blocks[SectionIndex(0, 0, z)], run.classes) : aboveFallback;
        for (int y = 0; y < kEdge; ++y) {
            run.rows[RowIndex(y, z)] = ClassifyRow(&in.section->blocks[SectionIndex(0, y, z)], run.classes);
        }
    }
}

// Water on the x and z borders shows its side faces only where the neighbouring column
// lets it (the mask); without a mask it shows none there.
bool BorderWaterShows(const MeshInput& in, int plane, int y, int t)
{
    return in.waterBorderMask != nullptr && in.waterBorderMask[WaterBorderIndex(plane, y, t)] != 0;
}

int AverageLight(const std::uint8_t* volume, int centre, int side1, int side2, int corner, int o1, int o2, int oc)
{
    int sum = volume[centre];
    int count = 1;
    if (!o1) {
        sum += volume[side1];
        ++count;
    }
    if (!o2) {
        sum += volume[side2];
        ++count;
    }
    if (!oc && (!o1 || !o2)) {
        sum += volume[corner];
        ++count;
    }
    return (sum + count / 2) / count;
}

// Shading of the face of cell (x, y, z) on axis D towards its positive or negative side.
template <int D, bool Positive>
FaceRecord MakeFace(MeshRun& run, int x, int y, int z, BlockId colour)
{
    constexpr int U = (D + 1) % 3;
    constexpr int V = (D + 2) % 3;
    constexpr const std::array<CornerOffset, 4>& corners = Positive ? kPositiveCorners : kNegativeCorners;
    std::array<int, 3> n = {x, y, z};
    n[D] += Positive ? 1 : -1;

    // Occluders of the ring around n in the face plane, [a + 1][b + 1] for a step a along u, b along v.
    int ring[3][3];
    for (int a = -1; a <= 1; ++a) {
        for (int b = -1; b <= 1; ++b) {
            std::array<int, 3> p = n;
            p[U] += a;
            p[V] += b;
            ring[a + 1][b + 1] = (a == 0 && b == 0) ? 0 : run.Occluder(p[0], p[1], p[2]);
        }
    }

    const std::uint8_t* blockLight = run.input.blockLight;
    const std::uint8_t* skyLight = run.input.skyLight;
    const int centre = LightVolumeIndex(n[0], n[1], n[2]);
    FaceRecord face = colour;
    for (int c = 0; c < 4; ++c) {
        const int su = corners[c].du ? 1 : -1;
        const int sv = corners[c].dv ? 1 : -1;
        const int o1 = ring[su + 1][1];
        const int o2 = ring[1][sv + 1];
        const int oc = ring[su + 1][sv + 1];
        int ao = 3;
        if (run.ambientOcclusion) ao = (o1 && o2) ? 0 : 3 - o1 - o2 - oc;
        const int side1 = centre + su * kLightStride[U];
        const int side2 = centre + sv * kLightStride[V];
        const int corner = side1 + sv * kLightStride[V];
        const int bl = blockLight ? AverageLight(blockLight, centre, side1, side2, corner, o1, o2, oc) : kDefaultBlockLight;
        const int sl = skyLight ? AverageLight(skyLight, centre, side1, side2, corner, o1, o2, oc) : kDefaultSkyLight;
        face |= static_cast<FaceRecord>(ao) << (kAoShift + 2 * c);
        face |= static_cast<FaceRecord>(bl & 15) << (kBlockLightShift + 4 * c);
        face |= static_cast<FaceRecord>(sl & 15) << (kSkyLightShift + 4 * c);
    }
    if constexpr (D == 1 && Positive) {
        if (run.worldMode && (colour == blocks::kWater || colour == blocks::kMagma) && run.NeedsFlow()) {
            face |= static_cast<FaceRecord>(LiquidFlowDirection(run.input, x, y, z, colour)) << kFlowShift;
        }
    }
    return face;
}

void EmitQuad(MeshData& out, int d, bool positive, int s, int p, int q, int w, int h, FaceRecord face)
{
    if (out.vertices.capacity() < kReservedVertices) out.vertices.reserve(kReservedVertices);
    if (out.indices.capacity() < kReservedIndices) out.indices.reserve(kReservedIndices);
    const int u = (d + 1) % 3;
    const int v = (d + 2) % 3;
    const auto& corners = positive ? kPositiveCorners : kNegativeCorners;
    const std::uint32_t normal = static_cast<std::uint32_t>(2 * d + (positive ? 0 : 1));
    const std::uint32_t colour = static_cast<std::uint32_t>(face & 0xFFu);
    const std::uint32_t flow = static_cast<std::uint32_t>((face >> kFlowShift) & 7u);
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    std::array<std::uint32_t, 4> ao{};
    for (int c = 0; c < 4; ++c) {
        std::array<int, 3> at{};
        at[d] = positive ? s + 1 : s;
        at[u] = p + w * corners[c].du;
        at[v] = q + h * corners[c].dv;
        ao[c] = static_cast<std::uint32_t>((face >> (kAoShift + 2 * c)) & 3u);
        const auto bl = static_cast<std::uint32_t>((face >> (kBlockLightShift + 4 * c)) & 15u);
        const auto sl = static_cast<std::uint32_t>((face >> (kSkyLightShift + 4 * c)) & 15u);
        out.vertices.push_back(MakeChunkVertex(static_cast<std::uint32_t>(at[0]), static_cast<std::uint32_t>(at[1]),
                                               static_cast<std::uint32_t>(at[2]), normal, ao[c], colour, bl, sl, flow));
    }
    // Split along the brighter diagonal so the occlusion gradient does not crease.
    if (ao[0] + ao[2] > ao[1] + ao[3]) {
        out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    } else {
        out.indices.insert(out.indices.end(), {base + 1, base + 2, base + 3, base + 3, base, base + 1});
    }
}

// Greedy merge of one side of a slice: rows of equal faces along u, then as many following
// v rows as match the whole run. Consumes every face of the side.
void MergeSide(MeshData& out, SliceSide& side, int d, bool positive, int s)
{
    // The device moves water surfaces vertex by vertex, so their top faces stay single.
    const bool noMergeWaterTops = d == 1 && positive;
    for (int q = 0; q < kEdge; ++q) {
        while (side.rowMask[q] != 0) {
            const std::uint32_t bits = side.rowMask[q];
            const int p = std::countr_zero(bits);
            const FaceRecord face = side.record[q * kEdge + p];
            int w = 1;
            int h = 1;
            if (!(noMergeWaterTops && (face & 0xFFu) == blocks::kWater)) {
                while (p + w < kEdge && ((bits >> (p + w)) & 1u) && side.record[q * kEdge + p + w] == face) ++w;
            }
            const std::uint32_t span = static_cast<std::uint32_t>(((std::uint64_t{1} << w) - 1) << p);
            if (!(noMergeWaterTops && (face & 0xFFu) == blocks::kWater)) {
                while (q + h < kEdge && (side.rowMask[q + h] & span) == span) {
                    const FaceRecord* row = &side.record[(q + h) * kEdge + p];
                    int i = 0;
                    while (i < w && row[i] == face) ++i;
                    if (i < w) break;
                    ++h;
                }
            }
            for (int r = q; r < q + h; ++r) side.rowMask[r] &= ~span;
            EmitQuad(out, d, positive, s, p, q, w, h, face);
        }
    }
}

void MergeSlice(MeshRun& run, std::array<SliceSide, 2>& sides, int d, int s)
{
    MergeSide(run.out, sides[0], d, false, s);
    MergeSide(run.out, sides[1], d, true, s);
}

// Axis x: u = y, v = z. Neighbours along x are the same row shifted by one bit.
void MeshAxisX(MeshRun& run, std::array<SliceSide, 2>& sides)
{
    std::array<std::uint32_t, kEdge * kEdge> towardsNeg;  // [z][y], bit x
    std::array<std::uint32_t, kEdge * kEdge> towardsPos;
    std::uint32_t usedSlices = 0;
    for (int z = 0; z < kEdge; ++z) {
        for (int y = 0; y < kEdge; ++y) {
            const RowClasses& row = run.rows[RowIndex(y, z)];
            std::uint64_t neg = 0;
            std::uint64_t pos = 0;
            if (row.meshed != 0) {
                neg = VisibleFaces(row, row.occluder << 1, row.leaf << 1, row.water << 1, row.glass << 1);
                pos = VisibleFaces(row, row.occluder >> 1, row.leaf >> 1, row.water >> 1, row.glass >> 1);
                const std::uint64_t firstBit = 1ull << 1;
                const std::uint64_t lastBit = 1ull << kEdge;
                if ((neg & row.water & firstBit) && !BorderWaterShows(run.input, kBorderNegX, y, z)) neg &= ~firstBit;
                if ((pos & row.water & lastBit) && !BorderWaterShows(run.input, kBorderPosX, y, z)) pos &= ~lastBit;
            }
            towardsNeg[z * kEdge + y] = static_cast<std::uint32_t>(neg >> 1);
            towardsPos[z * kEdge + y] = static_cast<std::uint32_t>(pos >> 1);
            usedSlices |= static_cast<std::uint32_t>((neg | pos) >> 1);
        }
    }
    while (usedSlices != 0) {
        const int s = std::countr_zero(usedSlices);
        usedSlices &= usedSlices - 1;
        for (int z = 0; z < kEdge; ++z) {
            for (int y = 0; y < kEdge; ++y) {
                const int i = z * kEdge + y;
                const bool neg = (towardsNeg[i] >> s) & 1u;
                const bool pos = (towardsPos[i] >> s) & 1u;
                if (!neg && !pos) continue;
                const BlockId colour = run.ColourAt(s, y, z);
                if (neg) sides[0].Put(y, z, MakeFace<0, false>(run, s, y, z, colour));
                if (pos) sides[1].Put(y, z, MakeFace<0, true>(run, s, y, z, colour));
            }
        }
        MergeSlice(run, sides, 0, s);
    }
}

// Axis y: u = z, v = x. Neighbours are the rows one layer down and up.
void MeshAxisY(MeshRun& run, std::array<SliceSide, 2>& sides)
{
    for (int s = 0; s < kEdge; ++s) {
        bool any = false;
        for (int z = 0; z < kEdge; ++z) {
            const RowClasses& row = run.rows[RowIndex(s, z)];
            if (row.meshed == 0) continue;
            std::uint64_t neg = VisibleFaces(row, run.rows[RowIndex(s - 1, z)]) >> 1;
            std::uint64_t pos = VisibleFaces(row, run.rows[RowIndex(s + 1, z)]) >> 1;
            any = any || neg != 0 || pos != 0;
            for (std::uint64_t bits = neg | pos; bits != 0; bits &= bits - 1) {
                const int x = std::countr_zero(bits);
                const BlockId colour = run.ColourAt(x, s, z);
                if ((neg >> x) & 1u) sides[0].Put(z, x, MakeFace<1, false>(run, x, s, z, colour));
                if ((pos >> x) & 1u) sides[1].Put(z, x, MakeFace<1, true>(run, x, s, z, colour));
            }
        }
        if (any) MergeSlice(run, sides, 1, s);
    }
}

// Axis z: u = x, v = y. Neighbours are the rows one step back and forward in z.
void MeshAxisZ(MeshRun& run, std::array<SliceSide, 2>& sides)
{
    for (int s = 0; s < kEdge; ++s) {
        bool any = false;
        for (int y = 0; y < kEdge; ++y) {
            const RowClasses& row = run.rows[RowIndex(y, s)];
            if (row.meshed == 0) continue;
            std::uint64_t neg = VisibleFaces(row, run.rows[RowIndex(y, s - 1)]) >> 1;
            std::uint64_t pos = VisibleFaces(row, run.rows[RowIndex(y, s + 1)]) >> 1;
            if (s == 0) {
                for (std::uint64_t bits = neg & (row.water >> 1); bits != 0; bits &= bits - 1) {
                    const int x = std::countr_zero(bits);
                    if (!BorderWaterShows(run.input, kBorderNegZ, y, x)) neg &= ~(1ull << x);
                }
            }
            if (s == kEdge - 1) {
                for (std::uint64_t bits = pos & (row.water >> 1); bits != 0; bits &= bits - 1) {
                    const int x = std::countr_zero(bits);
                    if (!BorderWaterShows(run.input, kBorderPosZ, y, x)) pos &= ~(1ull << x);
                }
            }
            any = any || neg != 0 || pos != 0;
            for (std::uint64_t bits = neg | pos; bits != 0; bits &= bits - 1) {
                const int x = std::countr_zero(bits);
                const BlockId colour = run.ColourAt(x, y, s);
                if ((neg >> x) & 1u) sides[0].Put(x, y, MakeFace<2, false>(run, x, y, s, colour));
                if ((pos >> x) & 1u) sides[1].Put(x, y, MakeFace<2, true>(run, x, y, s, colour));
            }
        }
        if (any) MergeSlice(run, sides, 2, s);
    }
}

}  // namespace

BlockId MeshInput::BlockAt(int x, int y, int z) const
{
    if (static_cast<unsigned>(x) >= static_cast<unsigned>(kEdge) || static_cast<unsigned>(z) >= static_cast<unsigned>(kEdge)) {
        return blocks::kAir;
    }
    if (y < 0) return below ? below->blocks[SectionIndex(x, y + kEdge, z)] : blocks::kStone;
    if (y >= kEdge) {
        if (above) return above->blocks[SectionIndex(x, y - kEdge, z)];
        return aboveSolid ? blocks::kStone : blocks::kAir;
    }
    return section ? section->blocks[SectionIndex(x, y, z)] : blocks::kAir;
}

bool MeshInput::IsOccluder(BlockId id) const { return (ClassesOf(*this)[id] & kOccluder) != 0; }

MeshData BuildVoxelMesh(const MeshInput& input)
{
    if (input.section == nullptr || input.section->nonAirCount == 0) return MeshData{};
    // All scratch of a run lives on this stack frame (about 70 KB).
    MeshRun run(input);
    ClassifyRows(run);
    // Each side's presence masks start clear and every merge consumes what was put in.
    std::array<SliceSide, 2> sides;
    MeshAxisX(run, sides);
    MeshAxisY(run, sides);
    MeshAxisZ(run, sides);
    return std::move(run.out);
}

MeshData MeshSingleBlock(BlockId id)
{
    static const ChunkSection kAirGrid{};
    auto grid = std::make_unique<ChunkSection>();
    grid->Set(0, 0, 0, id);
    MeshInput input;
    input.section = grid.get();
    input.below = &kAirGrid;
    input.modelMode = true;
    return BuildVoxelMesh(input);
}

void SetMeshAmbientOcclusion(bool enabled) { meshAmbientOcclusion.store(enabled, std::memory_order_relaxed); }
