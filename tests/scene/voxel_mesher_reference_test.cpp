// The mesher against a plain cell-by-cell mesher written straight from the face, corner,
// light and merge rules, on mixed random grids: every vertex and index must match.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "scene/liquid_flow.h"
#include "scene/mesh_block_classes.h"
#include "scene/mesh_fixture.h"
#include "scene/voxel_mesher.h"

namespace {

// id, ao x4, block light x4, sky light x4, flow
using Record = std::array<int, 14>;

// Run fills a grid of face records for either side of each slice through Meshed, Drawn and Face,
// then merges equal records into rectangles that Emit appends to out. The input is held by
// reference and must outlive the struct. Quad order is part of the result, as vertices and indices
// are compared position by position.
struct Reference {
    const MeshInput& in;
    bool aoOn;
    MeshData out;

    // Kelp and sea grass count as water in world mode, so they share its faces and flow. The
    // section is read directly, so the coordinates must lie in 0..31.
    BlockId CellId(int x, int y, int z) const
    {
        const BlockId a = in.section->blocks[SectionIndex(x, y, z)];
        return (!in.modelMode && (a == blocks::kKelp || a == blocks::kSeaGrass)) ? blocks::kWater : a;
    }
    // Whether a cell gives faces of its own; whether it hides a neighbour's is up to Occ.
    bool Meshed(BlockId a) const
    {
        if (a == 0) return false;
        if (in.modelMode) return true;
        if (scene::IsBlockInGroupA(a)) return false;
        return !(in.partialRule ? IsPartialBlock(a) : IsBlockDrawnAsModel(a));
    }
    bool Occ(const std::array<int, 3>& p) const { return in.IsOccluder(in.BlockAt(p[0], p[1], p[2])); }
    // The tests run in order: an occluding neighbour settles the answer first, so the water and
    // glass rules only see neighbours that do not occlude.
    bool Drawn(BlockId a, const std::array<int, 3>& n, int d) const
    {
        const BlockId nb = in.BlockAt(n[0], n[1], n[2]);
        // Leaves occlude yet still let the face behind them show: stone beside leaves is drawn,
        // leaves beside stone or other leaves are not.
        if (in.IsOccluder(nb)) return !in.modelMode && !IsLeavesBlock(a) && IsLeavesBlock(nb);
        if (in.modelMode) return true;
        if (a == blocks::kWater && IsWaterBlock(nb)) return false;
        if (a == blocks::kGlass && nb == blocks::kGlass) return false;
        if (a == blocks::kWater && d != 1 && (n[0] < 0 || n[0] > 31 || n[2] < 0 || n[2] > 31)) {
            // Planes run -x, +x, -z, +z with 1024 bytes each, one row of 32 per y. The face of
            // cell (0, 10, 7) towards -x has n = (-1, 10, 7), so plane 0, t = 7 and byte 10 * 32 +
            // 7 = 327. Without a mask the face stays hidden.
            const int plane = n[0] < 0 ? 0 : n[0] > 31 ? 1 : n[2] < 0 ? 2 : 3;
            const int t = plane < 2 ? n[2] : n[0];
            return in.waterBorderMask && in.waterBorderMask[plane * 1024 + n[1] * 32 + t];
        }
        return true;
    }
    // Averages the cells in use, rounded to nearest by adding half the count: 12, 3, 6 and 2 give
    // (23 + 2) / 4 = 6. At least one entry of use must be true or the division is by zero; Face
    // sets the first one every time.
    static int Light(const std::uint8_t* vol, int fallback, const std::array<std::array<int, 3>, 4>& at,
                     const std::array<bool, 4>& use)
    {
        if (!vol) return fallback;
        int sum = 0, count = 0;
        for (int i = 0; i < 4; ++i) {
            if (!use[i]) continue;
            sum += vol[LightVolumeIndex(at[i][0], at[i][1], at[i][2])];
            ++count;
        }
        return (sum + count / 2) / count;
    }
    // Reads the shading of the four corners in the layer of cells in front of the face. Only equal
    // records merge, so whatever must keep two faces apart has to be stored here.
    Record Face(BlockId a, const std::array<int, 3>& cell, int d, bool positive) const
    {
        // Cyclic order makes u cross v point along +d; for d = 1, u is z and v is x. The negative
        // side therefore needs the opposite corner order to turn counter-clockwise seen from
        // outside.
        const int u = (d + 1) % 3, v = (d + 2) % 3;
        static constexpr int kNeg[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static constexpr int kPos[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        std::array<int, 3> n = cell;
        n[d] += positive ? 1 : -1;
        Record r{};
        r[0] = a;
        for (int c = 0; c < 4; ++c) {
            const int su = (positive ? kPos : kNeg)[c][0] ? 1 : -1;
            const int sv = (positive ? kPos : kNeg)[c][1] ? 1 : -1;
            std::array<int, 3> s1 = n, s2 = n, cc = n;
            s1[u] += su;
            s2[v] += sv;
            cc[u] += su;
            cc[v] += sv;
            const bool o1 = Occ(s1), o2 = Occ(s2), oc = Occ(cc);
            // Two closed sides give 0 whatever the diagonal is, otherwise each closed cell takes
            // one from 3. aoOn changes only this value; the light still leaves occluders out.
            r[1 + c] = !aoOn ? 3 : (o1 && o2) ? 0 : 3 - o1 - o2 - oc;
            // The cell in front counts even if it occludes, as leaves before stone do. With both
            // sides closed the diagonal is cut off from the corner and is dropped.
            const std::array<bool, 4> use = {true, !o1, !o2, !oc && (!o1 || !o2)};
            r[5 + c] = Light(in.blockLight, 0, {n, s1, s2, cc}, use);
            r[9 + c] = Light(in.skyLight, 15, {n, s1, s2, cc}, use);
        }
        // Only tops of water and magma carry a flow; elsewhere r[13] stays 0.
        if (!in.modelMode && d == 1 && positive && (a == blocks::kWater || a == blocks::kMagma)) {
            r[13] = LiquidFlowDirection(in, cell[0], cell[1], cell[2], a);
        }
        return r;
    }
    // The rectangle starts at p along u and q along v and covers w by h cells of slice s. Its
    // corners can take the shading of a single cell because all merged records are equal.
    void Emit(int d, bool positive, int s, int p, int q, int w, int h, const Record& r)
    {
        static constexpr int kNeg[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static constexpr int kPos[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const int u = (d + 1) % 3, v = (d + 2) % 3;
        const auto b = static_cast<std::uint32_t>(out.vertices.size());
        for (int c = 0; c < 4; ++c) {
            std::array<int, 3> at{};
            at[d] = positive ? s + 1 : s;
            at[u] = p + w * (positive ? kPos : kNeg)[c][0];
            at[v] = q + h * (positive ? kPos : kNeg)[c][1];
            out.vertices.push_back(MakeChunkVertex(at[0], at[1], at[2], 2 * d + (positive ? 0 : 1), r[1 + c], r[0],
                                                   r[5 + c], r[9 + c], r[13]));
        }
        // The triangles share the diagonal with the larger ao sum, and a tie goes to corners 1 and
        // 3. With ao 3, 2, 3, 3 the sums are 6 and 5, so the split joins corners 0 and 2.
        if (r[1] + r[3] > r[2] + r[4]) {
            out.indices.insert(out.indices.end(), {b, b + 1, b + 2, b + 2, b + 3, b});
        } else {
            out.indices.insert(out.indices.end(), {b + 1, b + 2, b + 3, b + 3, b, b + 1});
        }
    }
    void Run()
    {
        if (!in.section || in.section->nonAirCount == 0) return;
        for (int d = 0; d < 3; ++d) {
            const int u = (d + 1) % 3, v = (d + 2) % 3;
            for (int s = 0; s < 32; ++s) {
                // All zero at the start: id 0 marks a place without a face, which works because
                // Meshed turns air away.
                std::vector<Record> grid[2] = {std::vector<Record>(1024), std::vector<Record>(1024)};
                for (int cu = 0; cu < 32; ++cu) {
                    for (int cv = 0; cv < 32; ++cv) {
                        std::array<int, 3> cell{};
                        cell[d] = s;
                        cell[u] = cu;
                        cell[v] = cv;
                        const BlockId a = CellId(cell[0], cell[1], cell[2]);
                        if (!Meshed(a)) continue;
                        for (int side = 0; side < 2; ++side) {
                            std::array<int, 3> n = cell;
                            n[d] += side ? 1 : -1;
                            if (Drawn(a, n, d)) grid[side][cv * 32 + cu] = Face(a, cell, d, side == 1);
                        }
                    }
                }
                for (int side = 0; side < 2; ++side) {
                    std::vector<Record>& g = grid[side];
                    for (int q = 0; q < 32; ++q) {
                        for (int p = 0; p < 32;) {
                            // A copy, because the cells it came from are cleared before Emit uses
                            // it.
                            const Record r = g[q * 32 + p];
                            if (r[0] == 0) {
                                ++p;
                                continue;
                            }
                            int w = 1, h = 1;
                            // Water tops stay one cell each even where their records are equal;
                            // other faces grow along u first, then along v by whole rows.
                            if (!(d == 1 && side == 1 && r[0] == blocks::kWater)) {
                                while (p + w < 32 && g[q * 32 + p + w] == r) ++w;
                                for (; q + h < 32; ++h) {
                                    bool all = true;
                                    for (int i = 0; i < w; ++i) all = all && g[(q + h) * 32 + p + i] == r;
                                    if (!all) break;
                                }
                            }
                            for (int j = q; j < q + h; ++j) {
                                // Without the clearing, later rows would send the same faces
                                // again.
                                for (int i = p; i < p + w; ++i) g[j * 32 + i] = Record{};
                            }
                            Emit(d, side == 1, s, p, q, w, h, r);
                            p += w;
                        }
                    }
                }
            }
        }
    }
};

// Blocky random grids: 2x2x2 lumps of one id with a sprinkle of single cells, so that
// faces both merge and break up.
void FillRandom(ChunkSection& grid, std::mt19937& rng, const std::vector<BlockId>& palette)
{
    // The upper bound is inclusive, and the palette must not be empty. An id listed several times
    // is drawn that much more often.
    std::uniform_int_distribution<std::size_t> pick(0, palette.size() - 1);
    for (int z = 0; z < 32; z += 2) {
        for (int y = 0; y < 32; y += 2) {
            for (int x = 0; x < 32; x += 2) FillBox(grid, x, y, z, x + 1, y + 1, z + 1, palette[pick(rng)]);
        }
    }
    for (int i = 0; i < 3000; ++i) {
        // Fifteen bits hold the whole position: 1061 is x = 5, y = 1, z = 1. Positions can repeat.
        const int c = static_cast<int>(rng() % 32768);
        grid.Set(c & 31, (c >> 5) & 31, c >> 10, palette[pick(rng)]);
    }
}

// Repeated values act as weights: {0, 0, 7, 14} leaves about half the bytes at 0. The list must
// not be empty.
std::vector<std::uint8_t> RandomBytes(std::mt19937& rng, std::size_t size, std::vector<std::uint8_t> values)
{
    std::vector<std::uint8_t> bytes(size);
    for (auto& b : bytes) b = values[rng() % values.size()];
    return bytes;
}

// Meshes the input with the mesher and with the reference and expects every vertex and index
// alike; returns the reference mesh.
MeshData ExpectReferenceMesh(const MeshInput& input, bool aoOn)
{
    // The switch is shared by the process, so it goes back on as soon as the mesh is built. The
    // reference gets aoOn as a field instead.
    SetMeshAmbientOcclusion(aoOn);
    const MeshData mesh = BuildVoxelMesh(input);
    SetMeshAmbientOcclusion(true);
    Reference reference{input, aoOn, {}};
    reference.Run();

    EXPECT_EQ(mesh.vertices.size(), reference.out.vertices.size());
    for (std::size_t i = 0; i < std::min(mesh.vertices.size(), reference.out.vertices.size()); ++i) {
        const DecodedVertex got = Decode(mesh.vertices[i]);
        const DecodedVertex want = Decode(reference.out.vertices[i]);
        // Comparing the packed words also catches bits the message does not print.
        if (mesh.vertices[i].packed == reference.out.vertices[i].packed &&
            mesh.vertices[i].light == reference.out.vertices[i].light)
            continue;
        ADD_FAILURE() << "vertex " << i << ": got (" << got.x << "," << got.y << "," << got.z << ") n" << got.normal
                      << " ao" << got.ao << " c" << got.colour << " bl" << got.blockLight << " sl" << got.skyLight
                      << " f" << got.flow << ", want (" << want.x << "," << want.y << "," << want.z << ") n"
                      << want.normal << " ao" << want.ao << " c" << want.colour << " bl" << want.blockLight << " sl"
                      << want.skyLight << " f" << want.flow;
        // One report is enough, since a quad missing early shifts every vertex after it.
        break;
    }
    EXPECT_EQ(mesh.indices, reference.out.indices);
    // out is a member, so without the move it would be copied.
    return std::move(reference.out);
}

// The cases fill these fields by position, so their order matters.
struct ReferenceCase {
    std::string name;
    bool modelMode = false;
    bool partialRule = false;
    bool neighbours = true;
    bool aboveSolid = false;
    bool lights = true;
    bool mask = true;
    bool aoOn = true;
};

TEST(VoxelMesherReference, MatchesTheCellByCellRulesOnMixedGrids)
{
    using namespace blocks;
    const std::vector<BlockId> palette = {kAir,   kAir,  kAir,      kAir,         kStone, kGrass,   kLeaves,
                                          kPineLeaves, kWater, kWater, kKelp,  kSeaGrass, kGlass, kFlowerRed,
                                          kWorkbench,  kCactus, kCrate, kMagma, kAir,    kWater};
    const std::vector<ReferenceCase> cases = {
        {"world, full detail", false, false, true, false, true, true, true},
        {"world, partial rule, no lights", false, true, true, false, false, false, true},
        {"world, no neighbours, solid above", false, false, false, true, true, false, true},
        {"world, occlusion off", false, false, true, false, true, true, false},
        {"model mode", true, false, true, false, false, false, true},
    };
    for (const ReferenceCase& c : cases) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(c.name + " seed " + std::to_string(seed));
            // Seeding anew gives all cases with the same seed the same three grids, so they differ
            // only in their settings.
            std::mt19937 rng(seed);
            auto section = NewGrid();
            auto below = NewGrid();
            auto above = NewGrid();
            FillRandom(*section, rng, palette);
            FillRandom(*below, rng, palette);
            FillRandom(*above, rng, palette);
            const auto blockLight = RandomBytes(rng, kLightVolumeSize, {0, 0, 7, 14});
            const auto skyLight = RandomBytes(rng, kLightVolumeSize, {15, 15, 15, 9});
            const auto mask = RandomBytes(rng, kWaterBorderMaskSize, {0, 1});
            MeshInput input;
            input.section = section.get();
            input.below = c.neighbours ? below.get() : nullptr;
            input.above = c.neighbours ? above.get() : nullptr;
            input.aboveSolid = c.aboveSolid;
            input.modelMode = c.modelMode;
            input.partialRule = c.partialRule;
            input.blockLight = c.lights ? blockLight.data() : nullptr;
            input.skyLight = c.lights ? skyLight.data() : nullptr;
            input.waterBorderMask = c.mask ? mask.data() : nullptr;

            const MeshData reference = ExpectReferenceMesh(input, c.aoOn);
            // Keeps two nearly empty meshes from passing as a match.
            EXPECT_GT(reference.vertices.size(), 1000u);
        }
    }
}

enum class Around { kSame, kOpen, kMixed, kLeaves };
enum class Light { kNone, kSky, kRandom };

struct OneBlockCase {
    std::string name;
    BlockId id;
    Around around;
    Light light;
    bool aoOn = true;
    bool modelMode = false;
    std::size_t quads;  // 0: not checked
};

// A section of one block throughout meets every kind of neighbour and light; only its outer
// layers may show faces. Stone between stone shows just its four side walls.
TEST(VoxelMesherReference, ASectionOfOneBlockMatchesTheCellByCellRules)
{
    using namespace blocks;
    // Each wall of uniform shading merges into one 32 by 32 quad. Open above gives five: four
    // walls and the top, while the missing grid below hides the bottom.
    const std::vector<OneBlockCase> cases = {
        {"stone between stone, unlit", kStone, Around::kSame, Light::kNone, true, false, 4},
        {"stone open above, sky", kStone, Around::kOpen, Light::kSky, true, false, 5},
        {"stone between mixed grids, random light", kStone, Around::kMixed, Light::kRandom, true, false, 0},
        {"stone between mixed grids, occlusion off", kStone, Around::kMixed, Light::kRandom, false, false, 0},
        {"stone under and over leaves, random light", kStone, Around::kLeaves, Light::kRandom, true, false, 0},
        {"stone under and over leaves, unlit", kStone, Around::kLeaves, Light::kNone, true, false, 0},
        {"leaves between leaves, random light", kLeaves, Around::kSame, Light::kRandom, true, false, 0},
        {"leaves between mixed grids, sky", kLeaves, Around::kMixed, Light::kSky, true, false, 0},
        {"glass between mixed grids", kGlass, Around::kMixed, Light::kRandom, true, false, 0},
        {"one colour in model mode", 42, Around::kOpen, Light::kNone, true, true, 5},
    };
    const std::vector<BlockId> palette = {kAir, kAir, kStone, kGrass, kLeaves, kWater, kGlass, kFlowerRed, kCactus};
    for (const OneBlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 rng(7);
        auto section = NewGrid();
        FillBox(*section, 0, 0, 0, 31, 31, 31, c.id);
        auto below = NewGrid();
        auto above = NewGrid();
        if (c.around == Around::kSame || c.around == Around::kLeaves) {
            const BlockId around = c.around == Around::kSame ? c.id : kLeaves;
            FillBox(*below, 0, 0, 0, 31, 31, 31, around);
            FillBox(*above, 0, 0, 0, 31, 31, 31, around);
        } else if (c.around == Around::kMixed) {
            FillRandom(*below, rng, palette);
            FillRandom(*above, rng, palette);
        }
        MeshInput input;
        input.section = section.get();
        // Open: nothing above, and the missing grid below reads as stone.
        input.below = c.around == Around::kOpen ? nullptr : below.get();
        input.above = c.around == Around::kOpen ? nullptr : above.get();
        input.modelMode = c.modelMode;
        // Declared outside the branches because input keeps bare pointers into them until the mesh
        // is built.
        std::vector<std::uint8_t> skyLight;
        std::vector<std::uint8_t> blockLight;
        if (c.light == Light::kSky) skyLight = SkyColumnsOf(input);
        if (c.light == Light::kRandom) {
            skyLight = RandomBytes(rng, kLightVolumeSize, {15, 15, 15, 9});
            blockLight = RandomBytes(rng, kLightVolumeSize, {0, 0, 7, 14});
        }
        // An unfilled vector must become null to get the fallback light, as data() of an empty
        // vector need not be null.
        input.skyLight = skyLight.empty() ? nullptr : skyLight.data();
        input.blockLight = blockLight.empty() ? nullptr : blockLight.data();

        const MeshData reference = ExpectReferenceMesh(input, c.aoOn);
        if (c.quads != 0) EXPECT_EQ(reference.vertices.size(), 4 * c.quads);
    }
}

}  // namespace
