#include "scene/voxel_mesher.h"

#include <algorithm>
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
    // Most rows hold only plain blocks and air: a class no cell has needs no gathering.
    const std::uint64_t present = words[0] | words[1] | words[2] | words[3];
    const auto gather = [&words, present](std::uint8_t classBit) {
        return (present & (0x0101010101010101ull * classBit)) != 0 ? GatherRow(words, classBit) : 0;
    };
    RowClasses row{};
    row.meshed = gather(kMeshed);
    row.occluder = gather(kOccluder);
    row.leaf = gather(kLeaf);
    row.water = gather(kWaterLike);
    row.glass = gather(kGlassLike);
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


// A candidate face packed into one word so that equal shading compares in one step:
// colour (bits 0-7), ambient occlusion per corner (2 bits each from bit 8), block light
// per corner (4 bits each from bit 16), sky light per corner (4 bits each from bit 32)
// and the flow code (bits 48-50). Zero means no face: a drawn face has a non-zero colour.
using FaceRecord = std::uint64_t;

constexpr int kAoShift = 8;
constexpr int kBlockLightShift = 16;
constexpr int kSkyLightShift = 32;
constexpr int kFlowShift = 48;

// What an absent light volume reads as.
constexpr std::uint8_t kAbsentBlockLight = 0;
constexpr std::uint8_t kAbsentSkyLight = 15;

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

// Turns a 32 x 32 bit matrix across in place: bit c of word r becomes bit r of word c. Five
// rounds swap ever smaller blocks between the upper right and the lower left.
void TurnBitsAcross(std::uint32_t* words)
{
    // Thirty-two equal words (an empty or a full layer) turn into words all clear or all set.
    bool equal = true;
    for (int r = 1; r < kEdge; ++r) equal = equal && words[r] == words[0];
    if (equal) {
        const std::uint32_t bits = words[0];
        for (int c = 0; c < kEdge; ++c) words[c] = ((bits >> c) & 1u) ? ~0u : 0u;
        return;
    }
    std::uint32_t keep = 0x0000FFFFu;
    for (int step = 16; step != 0; step >>= 1, keep ^= keep << step) {
        for (int r = 0; r < kEdge; r = (r + step + 1) & ~step) {
            const std::uint32_t swap = ((words[r] >> step) ^ words[r + step]) & keep;
            words[r] ^= swap << step;
            words[r + step] ^= swap;
        }
    }
}

// One plane x = k of occluders turned across: entry y + 1 holds bit z + 1 of cell (k, y, z).
using OccluderPlane = std::array<std::uint64_t, kPaddedEdge>;

// A light volume as a run reads it: the bytes, or, when it is absent or holds one value
// throughout (open sky, deep rock), the four corners' bits that every face gets.
struct LightSource {
    const std::uint8_t* volume = nullptr;
    FaceRecord evenBits = 0;
};

FaceRecord EvenLightBits(std::uint32_t value, int shift) { return static_cast<FaceRecord>((value & 15u) * 0x1111u) << shift; }

LightSource LightSourceOf(const std::uint8_t* volume, std::uint8_t absentValue, int shift)
{
    if (volume == nullptr) return {nullptr, EvenLightBits(absentValue, shift)};
    if (std::memcmp(volume, volume + 1, kLightVolumeSize - 1) == 0) return {nullptr, EvenLightBits(volume[0], shift)};
    return {volume, 0};
}

constexpr int kUneven = -1;

// The value of a row of the volume (its 34 cells along x) when they all hold it, else kUneven.
int EvenRowValue(const std::uint8_t* volume, int y, int z)
{
    const std::uint8_t* row = volume + LightVolumeIndex(-1, y, z);
    std::array<std::uint64_t, 4> words;
    std::memcpy(words.data(), row, sizeof(words));
    const std::uint64_t same = 0x0101010101010101ull * row[0];
    const bool even = words[0] == same && words[1] == same && words[2] == same && words[3] == same &&
                      row[32] == row[0] && row[33] == row[0];
    return even ? row[0] : kUneven;
}

// The light a whole row of faces reads from one volume, when its samples hold one value:
// such faces need no corner averages.
struct EvenLight {
    bool even = false;
    FaceRecord bits = 0;
};

EvenLight EvenOverRows(const LightSource& light, int shift, const std::array<std::array<int, 2>, 3>& rows)
{
    if (light.volume == nullptr) return {true, light.evenBits};
    const int value = EvenRowValue(light.volume, rows[0][0], rows[0][1]);
    if (value == kUneven) return {};
    for (int r = 1; r < 3; ++r) {
        if (EvenRowValue(light.volume, rows[r][0], rows[r][1]) != value) return {};
    }
    return {true, EvenLightBits(static_cast<std::uint32_t>(value), shift)};
}

// The same for the whole plane k across axis d, which the d faces of slice k -/+ 1 read.
EvenLight EvenOverPlane(const LightSource& light, int shift, int d, int k)
{
    if (light.volume == nullptr) return {true, light.evenBits};
    const auto at = [d, k](int a, int b) {
        return d == 0 ? LightVolumeIndex(k, a, b) : d == 1 ? LightVolumeIndex(a, k, b) : LightVolumeIndex(a, b, k);
    };
    const std::uint8_t value = light.volume[at(-1, -1)];
    for (int a = -1; a <= kEdge; ++a) {
        for (int b = -1; b <= kEdge; ++b) {
            if (light.volume[at(a, b)] != value) return {};
        }
    }
    return {true, EvenLightBits(value, shift)};
}

// The even light of a volume the run does not read, or nothing.
EvenLight WhenAbsent(const LightSource& light) { return {light.volume == nullptr, light.evenBits}; }

// Block and sky light of a row of faces.
struct RowLight {
    EvenLight block;
    EvenLight sky;
};

struct MeshRun {
    const MeshInput& input;
    const ClassTable& classes;
    bool worldMode = true;
    bool ambientOcclusion = true;
    FlowScan flowScan = FlowScan::kNotYet;
    LightSource blockLight;
    LightSource skyLight;
    std::array<RowClasses, kRowCount> rows;
    // Planes x = -1..32 at index x + 1; the outer two are air.
    std::array<OccluderPlane, kPaddedEdge> occludersAcrossX;
    MeshData out;

    explicit MeshRun(const MeshInput& in)
        : input(in),
          classes(ClassesOf(in)),
          worldMode(!in.modelMode),
          ambientOcclusion(meshAmbientOcclusion.load(std::memory_order_relaxed)),
          blockLight(LightSourceOf(in.blockLight, kAbsentBlockLight, kBlockLightShift)),
          skyLight(LightSourceOf(in.skyLight, kAbsentSkyLight, kSkyLightShift))
    {
    }

    // The light of the faces whose cells in front lie in the rows (y, z) given.
    RowLight LightOverRows(const std::array<std::array<int, 2>, 3>& rows) const
    {
        return {EvenOverRows(blockLight, kBlockLightShift, rows), EvenOverRows(skyLight, kSkyLightShift, rows)};
    }
    // The light of the x faces whose cells in front lie in the plane x = k: even only on the
    // outer planes, in the neighbouring columns, where open sky or deep rock is common.
    RowLight LightOverPlaneX(int k) const
    {
        if (k != -1 && k != kEdge) return {WhenAbsent(blockLight), WhenAbsent(skyLight)};
        return LightOverPlane(0, k);
    }
    RowLight LightOverPlane(int d, int k) const
    {
        return {EvenOverPlane(blockLight, kBlockLightShift, d, k), EvenOverPlane(skyLight, kSkyLightShift, d, k)};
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

// The rows around the section: the layers below and above, and the air beside it in z.
void ClassifyOuterRows(MeshRun& run)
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
    }
}

// Whether every cell of the section holds one block.
bool IsOneBlockThroughout(const ChunkSection& section)
{
    const BlockId* cells = section.blocks.data();
    return section.nonAirCount == kSectionBlockCount && std::memcmp(cells, cells + 1, kSectionBlockCount - 1) == 0;
}

void ClassifyRows(MeshRun& run)
{
    const MeshInput& in = run.input;
    ClassifyOuterRows(run);
    // A section of one block throughout is one row repeated.
    if (IsOneBlockThroughout(*in.section)) {
        const RowClasses row = UniformRow(run.classes[in.section->blocks[0]]);
        for (int z = 0; z < kEdge; ++z) {
            for (int y = 0; y < kEdge; ++y) run.rows[RowIndex(y, z)] = row;
        }
        return;
    }
    for (int z = 0; z < kEdge; ++z) {
        for (int y = 0; y < kEdge; ++y) {
            run.rows[RowIndex(y, z)] = ClassifyRow(&in.section->blocks[SectionIndex(0, y, z)], run.classes);
        }
    }
}

// The occluder rows of every layer turned across into the planes of x.
void TurnOccludersAcrossX(MeshRun& run)
{
    run.occludersAcrossX.front().fill(0);
    run.occludersAcrossX.back().fill(0);
    for (int y = -1; y <= kEdge; ++y) {
        std::array<std::uint32_t, kEdge> layer;  // [z] bit x, then [x] bit z
        for (int z = 0; z < kEdge; ++z) layer[z] = static_cast<std::uint32_t>(run.rows[RowIndex(y, z)].occluder >> 1);
        TurnBitsAcross(layer.data());
        for (int x = 0; x < kEdge; ++x) run.occludersAcrossX[x + 1][y + 1] = static_cast<std::uint64_t>(layer[x]) << 1;
    }
}

// Water on the x and z borders shows its side faces only where the neighbouring column
// lets it (the mask); without a mask it shows none there.
bool BorderWaterShows(const MeshInput& in, int plane, int y, int t)
{
    return in.waterBorderMask != nullptr && in.waterBorderMask[WaterBorderIndex(plane, y, t)] != 0;
}

// The ring of eight cells around the cell in front of a face, in the face plane: bit
// (a + 1) * 3 + (b + 1) for a step a along u and b along v (bit 4, the centre, unused).
constexpr int RingBit(int a, int b) { return (a + 1) * 3 + (b + 1); }

// Per ring of occluders, for the four corners of one side: ambient occlusion (2 bits per
// corner) and, one byte per corner in corner order, which light samples the corner averages
// besides the centre (0xFF where it takes the side along u, the side along v, the diagonal)
// and how many it averages in all.
struct CornerShade {
    std::uint32_t ao = 0;
    std::uint32_t takeSideU = 0;
    std::uint32_t takeSideV = 0;
    std::uint32_t takeDiagonal = 0;
    std::uint32_t count = 0;
};

constexpr std::array<CornerShade, 512> MakeCornerShades(const std::array<CornerOffset, 4>& corners)
{
    std::array<CornerShade, 512> table{};
    for (unsigned ring = 0; ring < 512; ++ring) {
        CornerShade entry;
        for (int c = 0; c < 4; ++c) {
            const int su = corners[c].du ? 1 : -1;
            const int sv = corners[c].dv ? 1 : -1;
            const int o1 = static_cast<int>((ring >> RingBit(su, 0)) & 1u);
            const int o2 = static_cast<int>((ring >> RingBit(0, sv)) & 1u);
            const int oc = static_cast<int>((ring >> RingBit(su, sv)) & 1u);
            const int ao = (o1 && o2) ? 0 : 3 - o1 - o2 - oc;
            const bool diagonal = !oc && (!o1 || !o2);
            const int byte = 8 * c;
            entry.ao |= static_cast<std::uint32_t>(ao) << (2 * c);
            entry.takeSideU |= (o1 ? 0u : 0xFFu) << byte;
            entry.takeSideV |= (o2 ? 0u : 0xFFu) << byte;
            entry.takeDiagonal |= (diagonal ? 0xFFu : 0u) << byte;
            entry.count |= static_cast<std::uint32_t>(1 + !o1 + !o2 + diagonal) << byte;
        }
        table[ring] = entry;
    }
    return table;
}

constexpr std::array<CornerShade, 512> kNegativeCornerShades = MakeCornerShades(kNegativeCorners);
constexpr std::array<CornerShade, 512> kPositiveCornerShades = MakeCornerShades(kPositiveCorners);
constexpr std::uint32_t kAllCornersOpen = 0xFF;

// x / count for counts 1..4 and every x up to four light bytes and a half count.
constexpr int kMostSampled = 64;
constexpr std::array<std::array<std::uint8_t, kMostSampled>, 5> MakeQuotients()
{
    std::array<std::array<std::uint8_t, kMostSampled>, 5> table{};
    for (int count = 1; count <= 4; ++count) {
        for (int x = 0; x < kMostSampled; ++x) table[count][x] = static_cast<std::uint8_t>(x / count);
    }
    return table;
}
constexpr auto kQuotients = MakeQuotients();

// The light of the four corners from the nine samples around the cell in front of the face:
// each corner's (sum + count / 2) / count, the four sums added side by side, a byte each.
template <int U, int V, bool Positive>
FaceRecord CornerLights(const std::uint8_t* volume, int centre, const CornerShade& shade, int shift)
{
    constexpr const std::array<CornerOffset, 4>& corners = Positive ? kPositiveCorners : kNegativeCorners;
    constexpr int alongU = kLightStride[U];
    constexpr int alongV = kLightStride[V];
    const std::uint8_t* at = volume + centre;
    const std::uint32_t middle = at[0];
    // [a][b] for a step along u and one along v, each 0 for -1 and 1 for +1.
    const std::uint32_t sideU[2] = {at[-alongU], at[alongU]};
    const std::uint32_t sideV[2] = {at[-alongV], at[alongV]};
    const std::uint32_t diagonal[2][2] = {{at[-alongU - alongV], at[-alongU + alongV]},
                                          {at[alongU - alongV], at[alongU + alongV]}};
    const std::uint32_t differ = (sideU[0] ^ middle) | (sideU[1] ^ middle) | (sideV[0] ^ middle) |
                                 (sideV[1] ^ middle) | (diagonal[0][0] ^ middle) | (diagonal[0][1] ^ middle) |
                                 (diagonal[1][0] ^ middle) | (diagonal[1][1] ^ middle);
    // Even light averages to itself whichever samples a corner takes.
    if (differ == 0) return static_cast<FaceRecord>((middle & 15u) * 0x1111u) << shift;
    // Without branches: which samples a corner takes follows its occluders, which the
    // processor cannot guess.
    std::uint32_t bytesU = 0;
    std::uint32_t bytesV = 0;
    std::uint32_t bytesDiagonal = 0;
    for (int c = 0; c < 4; ++c) {
        bytesU |= sideU[corners[c].du] << (8 * c);
        bytesV |= sideV[corners[c].dv] << (8 * c);
        bytesDiagonal |= diagonal[corners[c].du][corners[c].dv] << (8 * c);
    }
    // At most 4 x 15 + 2 a byte: the sums never carry into the next corner.
    const std::uint32_t sums = middle * 0x01010101u + (bytesU & shade.takeSideU) + (bytesV & shade.takeSideV) +
                               (bytesDiagonal & shade.takeDiagonal) + ((shade.count >> 1) & 0x7F7F7F7Fu);
    FaceRecord lights = 0;
    for (int c = 0; c < 4; ++c) {
        const std::uint32_t count = (shade.count >> (8 * c)) & 0xFFu;
        const std::uint32_t value = kQuotients[count][(sums >> (8 * c)) & 0xFFu];
        lights |= static_cast<FaceRecord>(value & 15u) << (shift + 4 * c);
    }
    return lights;
}

// Bits 0, 1, 2 spread to bits 0, 3, 6.
constexpr std::array<std::uint32_t, 8> kSpreadTriple = {0, 1, 8, 9, 64, 65, 72, 73};

// The occluder ring around the cells in front of the y faces of row (y, z): the three
// rows of layer y at z - 1, z, z + 1 give x - 1, x, x + 1 each (u = z, v = x).
struct RingAlongZ {
    std::array<std::uint64_t, 3> rows;
    RingAlongZ(const MeshRun& run, int y, int z)
        : rows{run.rows[RowIndex(y, z - 1)].occluder, run.rows[RowIndex(y, z)].occluder,
               run.rows[RowIndex(y, z + 1)].occluder}
    {
    }
    std::uint32_t At(int x) const
    {
        std::uint32_t ring = 0;
        for (int a = 0; a < 3; ++a) ring |= static_cast<std::uint32_t>((rows[a] >> x) & 7u) << (3 * a);
        return ring;
    }
};

// The same for the z faces: rows y - 1, y, y + 1 of slice z (u = x, v = y).
struct RingAlongY {
    std::array<std::uint64_t, 3> rows;
    RingAlongY(const MeshRun& run, int y, int z)
        : rows{run.rows[RowIndex(y - 1, z)].occluder, run.rows[RowIndex(y, z)].occluder,
               run.rows[RowIndex(y + 1, z)].occluder}
    {
    }
    std::uint32_t At(int x) const
    {
        std::uint32_t ring = 0;
        for (int b = 0; b < 3; ++b) ring |= kSpreadTriple[(rows[b] >> x) & 7u] << b;
        return ring;
    }
};

// The ring of the x faces reads the occluders of the plane x = k turned across: entry y + 1
// of plane k holds bit z + 1 for the cell (k, y, z); three entries give the ring, as for the
// y faces (u = y, v = z).
std::uint32_t RingAcrossX(const OccluderPlane& plane, int y, int z)
{
    std::uint32_t ring = 0;
    for (int a = 0; a < 3; ++a) ring |= static_cast<std::uint32_t>((plane[y + a] >> z) & 7u) << (3 * a);
    return ring;
}

// The corner lights of a face on axis D whose cell in front is n, from one volume.
template <int D, bool Positive>
FaceRecord LightOf(const LightSource& light, const EvenLight& even, const std::array<int, 3>& n,
                   const CornerShade& shade, int shift)
{
    if (even.even) return even.bits;
    constexpr int U = (D + 1) % 3;
    constexpr int V = (D + 2) % 3;
    return CornerLights<U, V, Positive>(light.volume, LightVolumeIndex(n[0], n[1], n[2]), shade, shift);
}

// Shading of the face of cell (x, y, z) on axis D towards its positive or negative side;
// kept inline in the slice loops, which call it for every face.
template <int D, bool Positive>
__attribute__((always_inline)) inline FaceRecord MakeFace(MeshRun& run, int x, int y, int z, BlockId colour, std::uint32_t ring, const RowLight& light)
{
    std::array<int, 3> n = {x, y, z};
    n[D] += Positive ? 1 : -1;

    const CornerShade& shade = (Positive ? kPositiveCornerShades : kNegativeCornerShades)[ring];

    FaceRecord face = colour;
    face |= static_cast<FaceRecord>(run.ambientOcclusion ? shade.ao : kAllCornersOpen) << kAoShift;
    face |= LightOf<D, Positive>(run.blockLight, light.block, n, shade, kBlockLightShift);
    face |= LightOf<D, Positive>(run.skyLight, light.sky, n, shade, kSkyLightShift);
    if constexpr (D == 1 && Positive) {
        if (run.worldMode && (colour == blocks::kWater || colour == blocks::kMagma) && run.NeedsFlow()) {
            face |= static_cast<FaceRecord>(LiquidFlowDirection(run.input, x, y, z, colour)) << kFlowShift;
        }
    }
    return face;
}

// Where one side's quads go: its share of the mesh's lists, made longer by what they need.
struct QuadSink {
    ChunkVertex* vertex = nullptr;
    std::uint32_t* index = nullptr;
    std::uint32_t base = 0;  // the number of the next vertex
};

// The list made longer by `extra` elements, and where they start.
template <typename T>
T* Lengthen(std::vector<T>& list, std::size_t extra)
{
    const std::size_t size = list.size();
    list.resize(size + extra);
    return list.data() + size;
}

// Field positions of a packed vertex (see MakeChunkVertex): x, y and z, then the rest.
constexpr std::array<int, 3> kCoordinateShift = {0, 6, 12};
constexpr int kNormalShift = 18;
constexpr int kCornerAoShift = 21;
constexpr int kColourShift = 23;
constexpr int kVertexSkyShift = 4;
constexpr int kVertexFlowShift = 20;

// The four vertices of a quad, the fields its corners share packed once. Kept inline in the
// merge, which calls it for every quad.
template <int D, bool Positive>
__attribute__((always_inline)) inline void EmitQuad(QuadSink& sink, int s, int p, int q, int w, int h, FaceRecord face)
{
    constexpr int U = (D + 1) % 3;
    constexpr int V = (D + 2) % 3;
    constexpr const std::array<CornerOffset, 4>& corners = Positive ? kPositiveCorners : kNegativeCorners;
    constexpr std::uint32_t normal = static_cast<std::uint32_t>(2 * D + (Positive ? 0 : 1));
    const auto colour = static_cast<std::uint32_t>(face & 0xFFu);
    const auto flow = static_cast<std::uint32_t>((face >> kFlowShift) & 7u);
    const auto plane = static_cast<std::uint32_t>(Positive ? s + 1 : s);
    const std::uint32_t shared = (plane << kCoordinateShift[D]) | (normal << kNormalShift) | (colour << kColourShift);
    const std::array<std::uint32_t, 2> alongU = {static_cast<std::uint32_t>(p) << kCoordinateShift[U],
                                                 static_cast<std::uint32_t>(p + w) << kCoordinateShift[U]};
    const std::array<std::uint32_t, 2> alongV = {static_cast<std::uint32_t>(q) << kCoordinateShift[V],
                                                 static_cast<std::uint32_t>(q + h) << kCoordinateShift[V]};
    const std::uint32_t base = sink.base;
    std::array<std::uint32_t, 4> ao{};
    for (int c = 0; c < 4; ++c) {
        ao[c] = static_cast<std::uint32_t>((face >> (kAoShift + 2 * c)) & 3u);
        const auto bl = static_cast<std::uint32_t>((face >> (kBlockLightShift + 4 * c)) & 15u);
        const auto sl = static_cast<std::uint32_t>((face >> (kSkyLightShift + 4 * c)) & 15u);
        sink.vertex[c].packed = shared | alongU[corners[c].du] | alongV[corners[c].dv] | (ao[c] << kCornerAoShift);
        sink.vertex[c].light = bl | (sl << kVertexSkyShift) | (flow << kVertexFlowShift);
    }
    // Split along the brighter diagonal so the occlusion gradient does not crease.
    const std::uint32_t first = ao[0] + ao[2] > ao[1] + ao[3] ? base : base + 1;
    const std::array<std::uint32_t, 6> triangles = {first, first + 1, first + 2, first + 2,
                                                    first == base ? base + 3 : base, first == base ? base : base + 1};
    std::copy(triangles.begin(), triangles.end(), sink.index);
    sink.vertex += 4;
    sink.index += 6;
    sink.base += 4;
}

// One merged quad of a side before it is written: corner (p, q), size w x h. Left without
// initialisers so that a side's list costs nothing until written.
struct PendingQuad {
    std::uint8_t p;
    std::uint8_t q;
    std::uint8_t w;
    std::uint8_t h;
    FaceRecord face;
};

// Greedy merge of one side of a slice: rows of equal faces along u, then as many following
// v rows as match the whole run. Consumes every face of the side; the quads are listed
// first, so the mesh grows once by what they need.
template <int D, bool Positive>
void MergeSide(MeshData& out, SliceSide& side, int s)
{
    std::array<PendingQuad, kEdge * kEdge> quads;
    std::size_t count = 0;
    // The device moves water surfaces vertex by vertex, so their top faces stay single.
    constexpr bool noMergeWaterTops = D == 1 && Positive;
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
            const auto cell = [](int v) { return static_cast<std::uint8_t>(v); };
            quads[count++] = {cell(p), cell(q), cell(w), cell(h), face};
        }
    }
    if (count == 0) return;
    QuadSink sink{Lengthen(out.vertices, 4 * count), Lengthen(out.indices, 6 * count),
                  static_cast<std::uint32_t>(out.vertices.size() - 4 * count)};
    for (std::size_t i = 0; i < count; ++i) {
        const PendingQuad& quad = quads[i];
        EmitQuad<D, Positive>(sink, s, quad.p, quad.q, quad.w, quad.h, quad.face);
    }
}

template <int D>
void MergeSlice(MeshRun& run, std::array<SliceSide, 2>& sides, int s)
{
    MergeSide<D, false>(run.out, sides[0], s);
    MergeSide<D, true>(run.out, sides[1], s);
}

// Set bits of a word, by halves (the target machines may lack a counting instruction).
std::size_t CountBits(std::uint64_t bits)
{
    if (bits == 0) return 0;
    bits = bits - ((bits >> 1) & 0x5555555555555555ull);
    bits = (bits & 0x3333333333333333ull) + ((bits >> 2) & 0x3333333333333333ull);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<std::size_t>((bits * 0x0101010101010101ull) >> 56);
}

// The visible faces of one axis towards each side: [slice][row] with a bit per cell along
// the row (x faces: row z, bit y; y faces: row z, bit x; z faces: row y, bit x).
struct AxisFaces {
    std::array<std::uint32_t, kEdge * kEdge> neg;
    std::array<std::uint32_t, kEdge * kEdge> pos;

    std::size_t Count() const
    {
        std::size_t count = 0;
        for (int i = 0; i < kEdge * kEdge; ++i) count += CountBits(neg[i] | (std::uint64_t{pos[i]} << 32));
        return count;
    }
};

// Neighbours along x are the same row shifted by one bit.
void FindFacesX(const MeshRun& run, AxisFaces& faces)
{
    std::array<std::uint32_t, kEdge * kEdge> towardsNeg;  // [z][y], bit x
    std::array<std::uint32_t, kEdge * kEdge> towardsPos;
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
        }
    }
    // Each row of faces turned across, [z][x] bit y, then stored by slice x.
    for (int z = 0; z < kEdge; ++z) {
        TurnBitsAcross(&towardsNeg[z * kEdge]);
        TurnBitsAcross(&towardsPos[z * kEdge]);
        for (int x = 0; x < kEdge; ++x) {
            faces.neg[x * kEdge + z] = towardsNeg[z * kEdge + x];
            faces.pos[x * kEdge + z] = towardsPos[z * kEdge + x];
        }
    }
}

// Neighbours are the rows one layer down and up.
void FindFacesY(const MeshRun& run, AxisFaces& faces)
{
    for (int s = 0; s < kEdge; ++s) {
        for (int z = 0; z < kEdge; ++z) {
            const RowClasses& row = run.rows[RowIndex(s, z)];
            const bool meshed = row.meshed != 0;
            faces.neg[s * kEdge + z] = meshed ? static_cast<std::uint32_t>(VisibleFaces(row, run.rows[RowIndex(s - 1, z)]) >> 1) : 0;
            faces.pos[s * kEdge + z] = meshed ? static_cast<std::uint32_t>(VisibleFaces(row, run.rows[RowIndex(s + 1, z)]) >> 1) : 0;
        }
    }
}

// Neighbours are the rows one step back and forward in z.
void FindFacesZ(const MeshRun& run, AxisFaces& faces)
{
    for (int s = 0; s < kEdge; ++s) {
        for (int y = 0; y < kEdge; ++y) {
            const RowClasses& row = run.rows[RowIndex(y, s)];
            std::uint64_t neg = 0;
            std::uint64_t pos = 0;
            if (row.meshed != 0) {
                neg = VisibleFaces(row, run.rows[RowIndex(y, s - 1)]) >> 1;
                pos = VisibleFaces(row, run.rows[RowIndex(y, s + 1)]) >> 1;
            }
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
            faces.neg[s * kEdge + y] = static_cast<std::uint32_t>(neg);
            faces.pos[s * kEdge + y] = static_cast<std::uint32_t>(pos);
        }
    }
}

// Slice s of axis x: u = y, v = z.
void MeshSliceX(MeshRun& run, const AxisFaces& faces, std::array<SliceSide, 2>& sides, int s)
{
    const OccluderPlane& behind = run.occludersAcrossX[s];
    const OccluderPlane& ahead = run.occludersAcrossX[s + 2];
    const RowLight lightBehind = run.LightOverPlaneX(s - 1);
    const RowLight lightAhead = run.LightOverPlaneX(s + 1);
    bool any = false;
    for (int z = 0; z < kEdge; ++z) {
        const std::uint32_t neg = faces.neg[s * kEdge + z];
        const std::uint32_t pos = faces.pos[s * kEdge + z];
        for (std::uint32_t bits = neg | pos; bits != 0; bits &= bits - 1) {
            any = true;
            const int y = std::countr_zero(bits);
            const BlockId colour = run.ColourAt(s, y, z);
            if ((neg >> y) & 1u) sides[0].Put(y, z, MakeFace<0, false>(run, s, y, z, colour, RingAcrossX(behind, y, z), lightBehind));
            if ((pos >> y) & 1u) sides[1].Put(y, z, MakeFace<0, true>(run, s, y, z, colour, RingAcrossX(ahead, y, z), lightAhead));
        }
    }
    if (any) MergeSlice<0>(run, sides, s);
}

// Slice s of axis y: u = z, v = x.
void MeshSliceY(MeshRun& run, const AxisFaces& faces, std::array<SliceSide, 2>& sides, int s)
{
    bool any = false;
    for (int z = 0; z < kEdge; ++z) {
        const std::uint32_t neg = faces.neg[s * kEdge + z];
        const std::uint32_t pos = faces.pos[s * kEdge + z];
        if ((neg | pos) == 0) continue;
        any = true;
        const RingAlongZ below(run, s - 1, z);
        const RingAlongZ above(run, s + 1, z);
        const RowLight lightBelow = run.LightOverRows({{{s - 1, z - 1}, {s - 1, z}, {s - 1, z + 1}}});
        const RowLight lightAbove = run.LightOverRows({{{s + 1, z - 1}, {s + 1, z}, {s + 1, z + 1}}});
        for (std::uint32_t bits = neg | pos; bits != 0; bits &= bits - 1) {
            const int x = std::countr_zero(bits);
            const BlockId colour = run.ColourAt(x, s, z);
            if ((neg >> x) & 1u) sides[0].Put(z, x, MakeFace<1, false>(run, x, s, z, colour, below.At(x), lightBelow));
            if ((pos >> x) & 1u) sides[1].Put(z, x, MakeFace<1, true>(run, x, s, z, colour, above.At(x), lightAbove));
        }
    }
    if (any) MergeSlice<1>(run, sides, s);
}

// Slice s of axis z: u = x, v = y.
void MeshSliceZ(MeshRun& run, const AxisFaces& faces, std::array<SliceSide, 2>& sides, int s)
{
    bool any = false;
    for (int y = 0; y < kEdge; ++y) {
        const std::uint32_t neg = faces.neg[s * kEdge + y];
        const std::uint32_t pos = faces.pos[s * kEdge + y];
        if ((neg | pos) == 0) continue;
        any = true;
        const RingAlongY back(run, y, s - 1);
        const RingAlongY front(run, y, s + 1);
        const RowLight lightBack = run.LightOverRows({{{y - 1, s - 1}, {y, s - 1}, {y + 1, s - 1}}});
        const RowLight lightFront = run.LightOverRows({{{y - 1, s + 1}, {y, s + 1}, {y + 1, s + 1}}});
        for (std::uint32_t bits = neg | pos; bits != 0; bits &= bits - 1) {
            const int x = std::countr_zero(bits);
            const BlockId colour = run.ColourAt(x, y, s);
            if ((neg >> x) & 1u) sides[0].Put(x, y, MakeFace<2, false>(run, x, y, s, colour, back.At(x), lightBack));
            if ((pos >> x) & 1u) sides[1].Put(x, y, MakeFace<2, true>(run, x, y, s, colour, front.At(x), lightFront));
        }
    }
    if (any) MergeSlice<2>(run, sides, s);
}

using SliceMesher = void (*)(MeshRun&, const AxisFaces&, std::array<SliceSide, 2>&, int);
constexpr std::array<SliceMesher, 3> kSliceMeshers = {MeshSliceX, MeshSliceY, MeshSliceZ};

// Room for a quad per face, the most the merge can give, so the lists never move.
void ReserveForFaces(MeshData& out, std::size_t faceCount)
{
    if (faceCount == 0) return;
    out.vertices.reserve(std::max(4 * faceCount, kReservedVertices));
    out.indices.reserve(std::max(6 * faceCount, kReservedIndices));
}

// The one face of an outer side of a section of one block throughout, when it shows all
// of its cells, open all around (no occluder in the plane in front) and in even light: the
// whole side is a single quad, as merging its equal faces would give.
template <int D, bool Positive>
bool MeshWholeSideOf(MeshRun& run, const AxisFaces& faces)
{
    constexpr int kSlice = Positive ? kEdge - 1 : 0;
    constexpr int kFront = Positive ? kEdge : -1;
    const std::array<std::uint32_t, kEdge * kEdge>& shown = Positive ? faces.pos : faces.neg;
    for (int r = 0; r < kEdge; ++r) {
        if (shown[kSlice * kEdge + r] != ~0u) return false;
    }
    if constexpr (D == 1) {
        for (int z = 0; z < kEdge; ++z) {
            if (run.rows[RowIndex(kFront, z)].occluder != 0) return false;
        }
    }
    const RowLight light = run.LightOverPlane(D, kFront);
    if (!light.block.even || !light.sky.even) return false;
    std::array<int, 3> cell = {0, 0, 0};
    cell[D] = kSlice;
    const FaceRecord face = MakeFace<D, Positive>(run, cell[0], cell[1], cell[2], run.ColourAt(0, 0, 0), 0, light);
    QuadSink sink{Lengthen(run.out.vertices, 4), Lengthen(run.out.indices, 6),
                  static_cast<std::uint32_t>(run.out.vertices.size() - 4)};
    EmitQuad<D, Positive>(sink, kSlice, 0, 0, kEdge, kEdge, face);
    return true;
}

bool MeshWholeSide(MeshRun& run, const AxisFaces& faces, int d, bool positive)
{
    using WholeSide = bool (*)(MeshRun&, const AxisFaces&);
    static constexpr std::array<std::array<WholeSide, 2>, 3> kSides = {{
        {MeshWholeSideOf<0, false>, MeshWholeSideOf<0, true>},
        {MeshWholeSideOf<1, false>, MeshWholeSideOf<1, true>},
        {MeshWholeSideOf<2, false>, MeshWholeSideOf<2, true>},
    }};
    return kSides[d][positive ? 1 : 0](run, faces);
}

// A section of one opaque block throughout: only its six outer layers can show faces, each
// towards its own side (a cell inside hides every face of its neighbours). The x and z
// walls face the air beyond the section; the bottom and top follow the layers below and
// above. The slices between are never visited.
void MeshOneOpaqueBlock(MeshRun& run)
{
    ClassifyOuterRows(run);
    const std::uint8_t cellClass = run.classes[run.input.section->blocks[0]];
    const RowClasses inside = UniformRow(cellClass);
    // The rings of the y and z faces read the rows; those of the x walls only the planes of
    // air beyond them, as the faces of the inner sides never come.
    for (int z = 0; z < kEdge; ++z) {
        for (int y = 0; y < kEdge; ++y) run.rows[RowIndex(y, z)] = inside;
    }
    run.occludersAcrossX.front().fill(0);
    run.occludersAcrossX.back().fill(0);
    std::array<AxisFaces, 3> faces;
    constexpr std::uint32_t kWholeRow = ~0u;
    constexpr int kLast = kEdge - 1;
    std::size_t faceCount = 4 * kEdge * kEdge;
    for (int r = 0; r < kEdge; ++r) {
        for (AxisFaces* wall : {&faces[0], &faces[2]}) {
            wall->neg[r] = kWholeRow;
            wall->pos[r] = 0;
            wall->neg[kLast * kEdge + r] = 0;
            wall->pos[kLast * kEdge + r] = kWholeRow;
        }
        faces[1].neg[r] = static_cast<std::uint32_t>(VisibleFaces(inside, run.rows[RowIndex(-1, r)]) >> 1);
        faces[1].pos[r] = 0;
        faces[1].neg[kLast * kEdge + r] = 0;
        faces[1].pos[kLast * kEdge + r] = static_cast<std::uint32_t>(VisibleFaces(inside, run.rows[RowIndex(kEdge, r)]) >> 1);
        faceCount += CountBits(faces[1].neg[r] | (std::uint64_t{faces[1].pos[kLast * kEdge + r]} << 32));
    }
    ReserveForFaces(run.out, faceCount);
    std::array<SliceSide, 2> sides;
    for (int d = 0; d < 3; ++d) {
        if (!MeshWholeSide(run, faces[d], d, false)) kSliceMeshers[d](run, faces[d], sides, 0);
        if (!MeshWholeSide(run, faces[d], d, true)) kSliceMeshers[d](run, faces[d], sides, kLast);
    }
    // One box of the whole grid; leaves there touch every side, so every side sways.
    if (run.worldMode) {
        constexpr std::uint8_t kEverySide = 1u | 2u | 4u | 8u;
        run.out.occluders.push_back({{0, 0, 0}, {kEdge, kEdge, kEdge}, (cellClass & kLeaf) ? kEverySide : std::uint8_t{0}});
    }
}

bool IsOneOpaqueBlock(const MeshRun& run)
{
    const ChunkSection& section = *run.input.section;
    return (run.classes[section.blocks[0]] & kOccluder) != 0 && IsOneBlockThroughout(section);
}

// One bit mask per row of cells, [y][z], bit x.
using CellRows = std::array<std::uint32_t, kEdge * kEdge>;

constexpr bool RowsHold(const CellRows& rows, int y, int z, std::uint32_t span)
{
    return (rows[static_cast<std::size_t>(y * kEdge + z)] & span) == span;
}

// Whether every cell of the box's layers y0..y1 and rows z0..z1 holds the span.
bool RowsHoldAll(const CellRows& rows, int y0, int y1, int z0, int z1, std::uint32_t span)
{
    for (int y = y0; y < y1; ++y) {
        for (int z = z0; z < z1; ++z) {
            if (!RowsHold(rows, y, z, span)) return false;
        }
    }
    return true;
}

// Which sides of a box of leaves face cells other than leaves of this grid, whose corners
// the program moves (see OccluderBox).
std::uint8_t SwayingSides(const CellRows& leaves, const OccluderBox& box)
{
    const int x0 = box.low[0];
    const int x1 = box.high[0];
    const int y0 = box.low[1];
    const int y1 = box.high[1];
    const int z0 = box.low[2];
    const int z1 = box.high[2];
    const std::uint32_t span = static_cast<std::uint32_t>(((std::uint64_t{1} << (x1 - x0)) - 1) << x0);
    std::uint8_t sides = 0;
    if (x0 == 0 || !RowsHoldAll(leaves, y0, y1, z0, z1, 1u << (x0 - 1))) sides |= 1u;
    if (x1 == kEdge || !RowsHoldAll(leaves, y0, y1, z0, z1, 1u << x1)) sides |= 2u;
    if (z0 == 0 || !RowsHoldAll(leaves, y0, y1, z0 - 1, z0, span)) sides |= 4u;
    if (z1 == kEdge || !RowsHoldAll(leaves, y0, y1, z1, z1 + 1, span)) sides |= 8u;
    return sides;
}

// Gathers the cells of `cells` into boxes: runs along x, grown along z while every row holds
// the run, then along y while every layer does. Consumes the cells.
void GatherBoxes(CellRows& cells, std::vector<OccluderBox>& boxes)
{
    for (int y = 0; y < kEdge; ++y) {
        for (int z = 0; z < kEdge; ++z) {
            std::uint32_t& row = cells[static_cast<std::size_t>(y * kEdge + z)];
            while (row != 0) {
                const int x = std::countr_zero(row);
                const int width = std::countr_one(row >> x);
                const std::uint32_t span = static_cast<std::uint32_t>(((std::uint64_t{1} << width) - 1) << x);
                int zEnd = z + 1;
                while (zEnd < kEdge && RowsHold(cells, y, zEnd, span)) ++zEnd;
                int yEnd = y + 1;
                while (yEnd < kEdge && RowsHoldAll(cells, yEnd, yEnd + 1, z, zEnd, span)) ++yEnd;
                for (int layer = y; layer < yEnd; ++layer) {
                    for (int r = z; r < zEnd; ++r) cells[static_cast<std::size_t>(layer * kEdge + r)] &= ~span;
                }
                const auto cell = [](int v) { return static_cast<std::uint8_t>(v); };
                boxes.push_back({{cell(x), cell(y), cell(z)}, {cell(x + width), cell(yEnd), cell(zEnd)}, 0});
            }
        }
    }
}

// The cells drawn as whole opaque blocks, as boxes: those that stay in place, then the leaves
// with the sides their swaying moves.
void ListOccluderBoxes(const MeshRun& run, std::vector<OccluderBox>& boxes)
{
    CellRows solid;
    CellRows leaves;
    std::uint32_t any = 0;
    for (int y = 0; y < kEdge; ++y) {
        for (int z = 0; z < kEdge; ++z) {
            const RowClasses& row = run.rows[RowIndex(y, z)];
            const auto i = static_cast<std::size_t>(y * kEdge + z);
            solid[i] = static_cast<std::uint32_t>((row.occluder & ~row.leaf) >> 1);
            leaves[i] = static_cast<std::uint32_t>((row.occluder & row.leaf) >> 1);
            any |= solid[i] | leaves[i];
        }
    }
    if (any == 0) return;
    GatherBoxes(solid, boxes);
    const std::size_t firstLeafBox = boxes.size();
    const CellRows allLeaves = leaves;
    GatherBoxes(leaves, boxes);
    for (std::size_t b = firstLeafBox; b < boxes.size(); ++b) boxes[b].swaying = SwayingSides(allLeaves, boxes[b]);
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
    if (IsOneOpaqueBlock(run)) {
        MeshOneOpaqueBlock(run);
        return std::move(run.out);
    }
    ClassifyRows(run);
    TurnOccludersAcrossX(run);
    std::array<AxisFaces, 3> faces;
    FindFacesX(run, faces[0]);
    FindFacesY(run, faces[1]);
    FindFacesZ(run, faces[2]);
    ReserveForFaces(run.out, faces[0].Count() + faces[1].Count() + faces[2].Count());
    // Each side's presence masks start clear and every merge consumes what was put in.
    std::array<SliceSide, 2> sides;
    for (int d = 0; d < 3; ++d) {
        for (int s = 0; s < kEdge; ++s) kSliceMeshers[d](run, faces[d], sides, s);
    }
    if (run.worldMode) ListOccluderBoxes(run, run.out.occluders);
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
