/*
 * Checks the mesher on small hand-built grids whose faces can be counted by hand. The face tests
 * fill a grid, point a MeshInput at it, call BuildVoxelMesh directly or through MeshWorld, and
 * decode the packed vertices into quads with QuadsOf to compare normals, areas, corner shading and
 * flow. MeshInput holds bare pointers, so grids, light volumes and masks have to live until the
 * mesh is built. Ambient occlusion is one switch for the whole process, so tests that change it
 * use a scope object. The last tests check the mesh's opaque boxes instead of its faces.
 */
#include "scene/voxel_mesher.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "scene/mesh_fixture.h"

namespace {

// Six bytes with their low six bits set: the visibility expected when the section is missing,
// empty or holds a single stone.
constexpr std::array<std::uint8_t, 6> kAllVisible = {0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F};

// Restores the process-wide switch however a test ends.
struct AmbientOcclusionScope {
    explicit AmbientOcclusionScope(bool on) { SetMeshAmbientOcclusion(on); }
    // Runs also when an ASSERT leaves the test early. It turns the switch on rather than back to
    // its earlier value, so scopes should not be nested.
    ~AmbientOcclusionScope() { SetMeshAmbientOcclusion(true); }
};

// Meshes the section alone in world mode with no neighbours, light or mask: below it reads as
// stone, above as air, block light is 0 and sky light 15.
MeshData MeshWorld(const ChunkSection& section)
{
    MeshInput input;
    input.section = &section;
    return BuildVoxelMesh(input);
}

// Cross product of the edges a to b and a to c. For (0,0,0), (1,0,0), (0,1,0) it is (0,0,1): it
// points at the viewer who sees the three corners turn counter-clockwise.
std::array<int, 3> Cross(const DecodedVertex& a, const DecodedVertex& b, const DecodedVertex& c)
{
    const int ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const int vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    return {uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
}

// Every triangle of the quad turns counter-clockwise seen from the side its normal points to.
void ExpectFacesOutward(const Quad& quad)
{
    const std::array<int, 3>& n = kNormalVector[quad.Normal()];
    for (int t = 0; t < 2; ++t) {
        const auto& i = quad.index;
        const std::array<int, 3> c = Cross(quad.corner[i[3 * t]], quad.corner[i[3 * t + 1]], quad.corner[i[3 * t + 2]]);
        // Strictly positive, so a triangle without area fails as well.
        EXPECT_GT(c[0] * n[0] + c[1] * n[1] + c[2] * n[2], 0) << "normal " << quad.Normal() << " triangle " << t;
    }
}

// Both ways of having nothing to mesh must give the same result: no vertices, no indices, and full
// visibility rather than zeroed bytes.
TEST(VoxelMesher, NullOrEmptySectionGivesEmptyMesh)
{
    MeshInput none;
    const MeshData fromNull = BuildVoxelMesh(none);
    EXPECT_TRUE(fromNull.vertices.empty());
    EXPECT_TRUE(fromNull.indices.empty());
    EXPECT_EQ(fromNull.visibility, kAllVisible);

    const auto empty = NewGrid();
    const MeshData fromEmpty = MeshWorld(*empty);
    EXPECT_TRUE(fromEmpty.vertices.empty());
    EXPECT_TRUE(fromEmpty.indices.empty());
    EXPECT_EQ(fromEmpty.visibility, kAllVisible);
}

TEST(VoxelMesher, OneStoneIsAnUnoccludedBoxWithCornersOnTheCell)
{
    const auto grid = NewGrid({{10, 12, 14, blocks::kStone}});
    for (bool aoOn : {true, false}) {
        AmbientOcclusionScope scope(aoOn);
        const MeshData mesh = MeshWorld(*grid);
        ASSERT_EQ(mesh.vertices.size(), 24u);
        ASSERT_EQ(mesh.indices.size(), 36u);
        EXPECT_EQ(mesh.visibility, kAllVisible);
        std::set<int> normals;
        for (const Quad& quad : QuadsOf(mesh)) {
            normals.insert(quad.Normal());
            const std::array<int, 3>& n = kNormalVector[quad.Normal()];
            std::set<std::array<int, 3>> corners;
            for (const DecodedVertex& v : quad.corner) {
                EXPECT_EQ(v.ao, 3);
                EXPECT_EQ(v.colour, blocks::kStone);
                EXPECT_EQ(v.blockLight, 0);
                EXPECT_EQ(v.skyLight, 15);
                EXPECT_EQ(v.flow, 0);
                EXPECT_EQ(v.reservedBits, 0);
                // Corners lie on the cell's box, on the plane of the face's own side.
                EXPECT_TRUE(v.x == 10 || v.x == 11);
                EXPECT_TRUE(v.y == 12 || v.y == 13);
                EXPECT_TRUE(v.z == 14 || v.z == 15);
                // The normal has one non-zero component, and the corner must lie on that side of
                // the cell: for +x at x = 11, for -x at x = 10.
                if (n[0]) {
                    EXPECT_EQ(v.x, n[0] > 0 ? 11 : 10);
                }
                if (n[1]) {
                    EXPECT_EQ(v.y, n[1] > 0 ? 13 : 12);
                }
                if (n[2]) {
                    EXPECT_EQ(v.z, n[2] > 0 ? 15 : 14);
                }
                corners.insert({v.x, v.y, v.z});
            }
            // Four different corners on that plane can only be the whole face.
            EXPECT_EQ(corners.size(), 4u);
            // With all corners at ao 3 the two diagonals tie, and a tie takes the second split.
            EXPECT_EQ(quad.index, kSplitSecondDiagonal);
            ExpectFacesOutward(quad);
        }
        EXPECT_EQ(normals.size(), 6u);
    }
}

// kMissing and kMissingSolid both pass a null grid; kMissingSolid also sets aboveSolid and so has
// a meaning only for the grid above.
enum class Neighbour { kMissing, kMissingSolid, kAir, kStone };

// The quad count shows how faces merge and the area shows how many are drawn, so a wrong merge and
// a wrong cull can be told apart.
struct QuadCountCase {
    std::string name;
    std::function<void(ChunkSection&)> build;
    std::array<int, 6> quads;  // per normal: +x, -x, +y, -y, +z, -z
    std::array<int, 6> area;   // cell faces covered per normal
    std::set<int> colours;     // every vertex colour seen
    bool modelMode = false;
    bool partialRule = false;
    Neighbour below = Neighbour::kMissing;
    Neighbour above = Neighbour::kMissing;
};

void Put(ChunkSection& g, std::initializer_list<Cell> cells)
{
    for (const Cell& c : cells) g.Set(c.x, c.y, c.z, c.id);
}

TEST(VoxelMesher, CullsAndMergesFacesByNeighbour)
{
    using namespace blocks;
    // Two stones along x give one end face each way, area 1, and four long sides merged to area 2.
    // With leaves at +x of the stone, +x has two quads, the stone's face behind the leaves and the
    // leaves' outer one, but -x has just the stone's own.
    const std::vector<QuadCountCase> cases = {
        {"two stones along x share no face and merge the long sides",
         [](ChunkSection& g) { Put(g, {{10, 10, 10, kStone}, {11, 10, 10, kStone}}); },
         {1, 1, 1, 1, 1, 1}, {1, 1, 2, 2, 2, 2}, {kStone}},
        {"2x2 water tops stay single, its other sides merge",
         [](ChunkSection& g) { FillBox(g, 10, 10, 10, 11, 10, 11, kWater); },
         {1, 1, 4, 1, 1, 1}, {2, 2, 4, 4, 2, 2}, {kWater}},
        {"2x2 stone tops merge into one",
         [](ChunkSection& g) { FillBox(g, 10, 10, 10, 11, 10, 11, kStone); },
         {1, 1, 1, 1, 1, 1}, {2, 2, 4, 4, 2, 2}, {kStone}},
        {"stone shows its face to leaves, leaves hide theirs",
         [](ChunkSection& g) { Put(g, {{10, 10, 10, kStone}, {11, 10, 10, kLeaves}}); },
         {2, 1, 2, 2, 2, 2}, {2, 1, 2, 2, 2, 2}, {kStone, kLeaves}},
        {"leaves beside leaves show neither face",
         [](ChunkSection& g) { Put(g, {{10, 10, 10, kLeaves}, {11, 10, 10, kPineLeaves}}); },
         {1, 1, 2, 2, 2, 2}, {1, 1, 2, 2, 2, 2}, {kLeaves, kPineLeaves}},
        {"glass beside glass shows no face between",
         [](ChunkSection& g) { Put(g, {{10, 10, 10, kGlass}, {11, 10, 10, kGlass}}); },
         {1, 1, 1, 1, 1, 1}, {1, 1, 2, 2, 2, 2}, {kGlass}},
        {"water beside glass shows both faces",
         [](ChunkSection& g) { Put(g, {{10, 10, 10, kWater}, {11, 10, 10, kGlass}}); },
         {2, 2, 2, 2, 2, 2}, {2, 2, 2, 2, 2, 2}, {kWater, kGlass}},
        {"kelp inside water is water",
         [](ChunkSection& g) {
             // The kelp in the middle would open faces inside the box if it were not read as
             // water, and the sea grass lies in the top layer, where it has to give one of the
             // nine single water tops.
             FillBox(g, 10, 10, 10, 12, 12, 12, kWater);
             Put(g, {{11, 11, 11, kKelp}, {11, 12, 11, kSeaGrass}});
         },
         {1, 1, 9, 1, 1, 1}, {9, 9, 9, 9, 9, 9}, {kWater}},
        {"plants and model blocks give no faces and hide none",
         [](ChunkSection& g) {
             Put(g, {{10, 10, 10, kStone}, {11, 10, 10, kFlowerRed}, {9, 10, 10, kWorkbench}, {10, 11, 10, kCactus},
                     {10, 9, 10, kFire}});
         },
         {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, {kStone}},
        {"the partial rule meshes cactus, crate, dwarf pillar and cobalt beam",
         [](ChunkSection& g) {
             // The blocks stand two cells apart, so no faces touch. The first four give one quad
             // per side under the partial rule; workbench and tall grass give nothing even then.
             Put(g, {{10, 10, 10, kCactus}, {12, 10, 10, kCrate}, {14, 10, 10, kDwarfPillar},
                     {16, 10, 10, kCobaltBeam}, {18, 10, 10, kWorkbench}, {20, 10, 10, kTallGrass}});
         },
         {4, 4, 4, 4, 4, 4}, {4, 4, 4, 4, 4, 4}, {kCactus, kCrate, kDwarfPillar, kCobaltBeam}, false, true},
        {"a missing grid below reads as stone",
         [](ChunkSection& g) { Put(g, {{10, 0, 10, kStone}}); },
         {1, 1, 1, 0, 1, 1}, {1, 1, 1, 0, 1, 1}, {kStone}},
        {"an air grid below shows the bottom",
         [](ChunkSection& g) { Put(g, {{10, 0, 10, kStone}}); },
         {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, {kStone}, false, false, Neighbour::kAir},
        {"a missing grid above reads as air unless said solid",
         [](ChunkSection& g) { Put(g, {{10, 31, 10, kStone}}); },
         {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, {kStone}},
        {"a missing solid grid above hides the top",
         [](ChunkSection& g) { Put(g, {{10, 31, 10, kStone}}); },
         {1, 1, 0, 1, 1, 1}, {1, 1, 0, 1, 1, 1}, {kStone}, false, false, Neighbour::kMissing, Neighbour::kMissingSolid},
        {"a stone grid above hides the top",
         [](ChunkSection& g) { Put(g, {{10, 31, 10, kStone}}); },
         {1, 1, 0, 1, 1, 1}, {1, 1, 0, 1, 1, 1}, {kStone}, false, false, Neighbour::kAir, Neighbour::kStone},
        {"solid stone between stone grids is four walls",
         [](ChunkSection& g) { FillBox(g, 0, 0, 0, 31, 31, 31, kStone); },
         {1, 1, 0, 0, 1, 1}, {1024, 1024, 0, 0, 1024, 1024}, {kStone}, false, false, Neighbour::kStone, Neighbour::kStone},
        {"model colours hide each other and merge only with their own",
         [](ChunkSection& g) { Put(g, {{10, 10, 10, 5}, {11, 10, 10, 7}, {12, 10, 10, kFlowerRed}}); },
         {1, 1, 3, 3, 3, 3}, {1, 1, 3, 3, 3, 3}, {5, 7, kFlowerRed}, true, false, Neighbour::kAir},
    };
    const auto airGrid = NewGrid();
    auto stoneGrid = NewGrid();
    FillBox(*stoneGrid, 0, 0, 0, 31, 31, 31, blocks::kStone);
    for (const QuadCountCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto grid = NewGrid();
        c.build(*grid);
        MeshInput input;
        input.section = grid.get();
        input.modelMode = c.modelMode;
        input.partialRule = c.partialRule;
        input.below = c.below == Neighbour::kAir ? airGrid.get() : c.below == Neighbour::kStone ? stoneGrid.get() : nullptr;
        input.above = c.above == Neighbour::kAir ? airGrid.get() : c.above == Neighbour::kStone ? stoneGrid.get() : nullptr;
        input.aboveSolid = c.above == Neighbour::kMissingSolid;
        const MeshData mesh = BuildVoxelMesh(input);
        const std::vector<Quad> quads = QuadsOf(mesh);
        ASSERT_EQ(quads.size() * 4, mesh.vertices.size());
        std::array<int, 6> count{};
        std::array<int, 6> area{};
        std::set<int> colours;
        for (const Quad& q : quads) {
            ++count[q.Normal()];
            area[q.Normal()] += q.Area();
            for (const DecodedVertex& v : q.corner) colours.insert(v.colour);
            ExpectFacesOutward(q);
        }
        EXPECT_EQ(count, c.quads);
        EXPECT_EQ(area, c.area);
        EXPECT_EQ(colours, c.colours);
    }
}

TEST(VoxelMesher, ThePartialRuleOffLeavesOutEveryModelBlock)
{
    const auto grid = NewGrid({{10, 10, 10, blocks::kCactus}, {12, 10, 10, blocks::kCrate},
                               {14, 10, 10, blocks::kDwarfPillar}, {16, 10, 10, blocks::kCobaltBeam}});
    EXPECT_TRUE(MeshWorld(*grid).vertices.empty());
}

// The top face of a lone stone at (5, 5, 5), with occluders placed on the layer above it.
struct CornerShadeCase {
    std::string name;
    std::vector<Cell> occluders;
    std::map<std::pair<int, int>, int> aoAt;  // (x, z) of a corner at y = 6 -> ao
    std::array<std::uint32_t, 6> split;
    bool aoOn = true;
};

// Occluders stand on layer 6 and have their tops at y = 7, so they never match. The result points
// into quads, which has to outlive it; null means no such face was found.
const Quad* TopFaceAtSix(const std::vector<Quad>& quads)
{
    for (const Quad& q : quads) {
        if (q.Normal() == 2 && q.corner[0].y == 6 && q.Min()[0] == 5 && q.Min()[2] == 5) return &q;
    }
    return nullptr;
}

TEST(VoxelMesher, CornerOcclusionFollowsTheNeighboursOfEachCorner)
{
    using blocks::kStone;
    // The stone at (6, 6, 5) is a side of corners (6, 5) and (6, 6), each 3 - 1 = 2. With (5, 6,
    // 6) added, corner (6, 6) has both sides closed and falls to 0. In corner order, the stone at
    // (4, 6, 6) gives 3, 2, 3, 3; since 3 + 3 > 2 + 3 the split turns.
    const std::vector<CornerShadeCase> cases = {
        {"nothing around", {}, {{{5, 5}, 3}, {{5, 6}, 3}, {{6, 6}, 3}, {{6, 5}, 3}}, kSplitSecondDiagonal},
        {"one side block darkens its two corners", {{6, 6, 5, kStone}},
         {{{5, 5}, 3}, {{5, 6}, 3}, {{6, 6}, 2}, {{6, 5}, 2}}, kSplitSecondDiagonal},
        {"two side blocks close their shared corner", {{6, 6, 5, kStone}, {5, 6, 6, kStone}},
         {{{5, 5}, 3}, {{5, 6}, 2}, {{6, 6}, 0}, {{6, 5}, 2}}, kSplitSecondDiagonal},
        {"a diagonal block darkens one corner", {{6, 6, 6, kStone}},
         {{{5, 5}, 3}, {{5, 6}, 3}, {{6, 6}, 2}, {{6, 5}, 3}}, kSplitSecondDiagonal},
        {"a dark second corner turns the split", {{4, 6, 6, kStone}},
         {{{5, 5}, 3}, {{5, 6}, 2}, {{6, 6}, 3}, {{6, 5}, 3}}, kSplitFirstDiagonal},
        {"a water neighbour does not occlude", {{6, 6, 5, blocks::kWater}, {6, 6, 6, blocks::kGlass}},
         {{{5, 5}, 3}, {{5, 6}, 3}, {{6, 6}, 3}, {{6, 5}, 3}}, kSplitSecondDiagonal},
        {"the switch off leaves every corner open", {{6, 6, 5, kStone}, {5, 6, 6, kStone}},
         {{{5, 5}, 3}, {{5, 6}, 3}, {{6, 6}, 3}, {{6, 5}, 3}}, kSplitSecondDiagonal, false},
    };
    for (const CornerShadeCase& c : cases) {
        SCOPED_TRACE(c.name);
        AmbientOcclusionScope scope(c.aoOn);
        auto grid = NewGrid({{5, 5, 5, kStone}});
        for (const Cell& o : c.occluders) grid->Set(o.x, o.y, o.z, o.id);
        const std::vector<Quad> quads = QuadsOf(MeshWorld(*grid));
        const Quad* top = TopFaceAtSix(quads);
        ASSERT_NE(top, nullptr);
        std::map<std::pair<int, int>, int> ao;
        for (const DecodedVertex& v : top->corner) ao[{v.x, v.z}] = v.ao;
        EXPECT_EQ(ao, c.aoAt);
        EXPECT_EQ(top->index, c.split);
    }
}

// Light of the corner (5, 6, 5) of the top face of a stone at (5, 5, 5). Around it, on
// layer 6: the cell over the stone holds 12, the one towards -z 3, towards -x 6, the
// diagonal 2; stones placed there close those cells.
struct CornerLightCase {
    std::string name;
    std::vector<Cell> occluders;
    int expected;
};

TEST(VoxelMesher, CornerLightAveragesTheOpenNeighbours)
{
    using blocks::kStone;
    // The open cells are averaged with rounding: all four give 23 / 4, so 6; without -z 20 / 3, so
    // 7; without the diagonal 21 / 3 = 7. With both sides closed only the 12 over the stone is
    // left, as the diagonal 2 no longer counts.
    const std::vector<CornerLightCase> cases = {
        {"all four open, rounded to nearest", {}, 6},
        {"one side closed, the diagonal still seen", {{5, 6, 4, kStone}}, 7},
        {"both sides closed hide the diagonal", {{5, 6, 4, kStone}, {4, 6, 5, kStone}}, 12},
        {"the diagonal closed", {{4, 6, 4, kStone}}, 7},
    };
    std::vector<std::uint8_t> volume(kLightVolumeSize, 0);
    volume[LightVolumeIndex(5, 6, 5)] = 12;
    volume[LightVolumeIndex(5, 6, 4)] = 3;
    volume[LightVolumeIndex(4, 6, 5)] = 6;
    volume[LightVolumeIndex(4, 6, 4)] = 2;
    for (const CornerLightCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto grid = NewGrid({{5, 5, 5, kStone}});
        for (const Cell& o : c.occluders) grid->Set(o.x, o.y, o.z, o.id);
        // The same volume is used once as block light and once as sky light; the one left null
        // must come out as its fallback, 0 for block light and 15 for sky.
        for (int variant = 0; variant < 2; ++variant) {
            MeshInput input;
            input.section = grid.get();
            (variant == 0 ? input.blockLight : input.skyLight) = volume.data();
            const std::vector<Quad> quads = QuadsOf(BuildVoxelMesh(input));
            const Quad* top = TopFaceAtSix(quads);
            ASSERT_NE(top, nullptr);
            // Without this flag a quad lacking the corner would pass with nothing checked.
            bool found = false;
            for (const DecodedVertex& v : top->corner) {
                if (v.x != 5 || v.z != 5) continue;
                found = true;
                EXPECT_EQ(variant == 0 ? v.blockLight : v.skyLight, c.expected);
                EXPECT_EQ(variant == 0 ? v.skyLight : v.blockLight, variant == 0 ? 15 : 0);
            }
            EXPECT_TRUE(found);
        }
    }
}

TEST(VoxelMesher, OnlyEqualShadingMerges)
{
    // Two stones side by side whose top corners see different sky light do not merge.
    const auto grid = NewGrid({{5, 5, 5, blocks::kStone}, {6, 5, 5, blocks::kStone}});
    std::vector<std::uint8_t> sky(kLightVolumeSize, 15);
    MeshInput input;
    input.section = grid.get();
    input.skyLight = sky.data();
    // Meshes anew on each call. input points at the data of sky, so the later change to the volume
    // is seen without setting the pointer again.
    auto topCount = [&] {
        int n = 0;
        for (const Quad& q : QuadsOf(BuildVoxelMesh(input))) n += q.Normal() == 2;
        return n;
    };
    EXPECT_EQ(topCount(), 1);
    // This cell touches only the corners at x = 7; one of them averages three cells of 15 and this
    // 0, (45 + 2) / 4 = 11, while the first stone keeps 15 at all four. Unequal shading splits the
    // top in two.
    sky[LightVolumeIndex(7, 6, 5)] = 0;
    EXPECT_EQ(topCount(), 2);
}

// Flow codes of water tops on a sheet of water at y = 10 over stone.
struct FlowCase {
    std::string name;
    BlockId liquid;
    std::vector<Cell> changes;
    std::vector<std::pair<Cell, int>> probes;  // cell whose top face is read -> flow code
};

TEST(VoxelMesher, LiquidTopsFlowTowardsOpeningsAndAwayFromHigherLiquid)
{
    using namespace blocks;
    // With air at x = 16, the cell at 15 flows +x (1) and the one at 17 flows -x (2). Higher water
    // at 16 turns this round: 17 gets 1 and 15 gets 2. With gaps at 12 and 15, cell 14 is one step
    // from 15 and two from 12, so it flows +x.
    const std::vector<FlowCase> cases = {
        {"an air gap pulls its four neighbours and fades with distance",
         kWater,
         {{16, 10, 16, kAir}},
         {{{15, 10, 16}, 1}, {{17, 10, 16}, 2}, {{16, 10, 15}, 3}, {{16, 10, 17}, 4}, {{13, 10, 16}, 1},
          {{15, 10, 15}, 0}, {{3, 10, 3}, 0}}},
        {"a flower gap is open too", kWater, {{16, 10, 16, kFlowerRed}}, {{{15, 10, 16}, 1}, {{16, 10, 17}, 4}}},
        {"kelp in the gap is water, not an opening",
         kWater,
         {{16, 10, 16, kKelp}},
         {{{15, 10, 16}, 0}, {{16, 10, 17}, 0}, {{16, 10, 16}, 0}}},
        {"higher water pushes away",
         kWater,
         {{16, 11, 16, kWater}},
         {{{17, 10, 16}, 1}, {{15, 10, 16}, 2}, {{16, 10, 14}, 4}, {{16, 11, 16}, 0}}},
        {"the nearer side wins", kWater, {{12, 10, 16, kAir}, {15, 10, 16, kAir}}, {{{14, 10, 16}, 1}, {{13, 10, 16}, 2}}},
        {"magma flows like water", kMagma, {{16, 10, 16, kAir}}, {{{15, 10, 16}, 1}, {{16, 10, 15}, 3}}},
        {"a stone shore adds nothing",
         kWater,
         {{16, 10, 16, kStone}, {0, 11, 0, kStone}},
         {{{15, 10, 16}, 0}, {{16, 10, 17}, 0}, {{0, 10, 1}, 0}}},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto grid = NewGrid();
        // Box bounds are inclusive: a stone floor at y = 9 carries the liquid sheet at y = 10.
        FillBox(*grid, 0, 9, 0, 31, 9, 31, kStone);
        FillBox(*grid, 0, 10, 0, 31, 10, 31, c.liquid);
        for (const Cell& cell : c.changes) grid->Set(cell.x, cell.y, cell.z, cell.id);
        const MeshData mesh = MeshWorld(*grid);
        std::map<std::array<int, 3>, int> topFlow;
        for (const Quad& q : QuadsOf(mesh)) {
            for (const DecodedVertex& v : q.corner) {
                EXPECT_EQ(v.flow, q.corner[0].flow);
                if (q.Normal() != 2) {
                    EXPECT_EQ(v.flow, 0);
                }
            }
            if (q.Normal() != 2) continue;
            // Magma tops of equal flow merge; every covered cell takes the quad's code.
            const std::array<int, 3> lo = q.Min();
            const std::array<int, 3> size = q.Size();
            for (int z = lo[2]; z < lo[2] + size[2]; ++z) {
                // A top face lies one above its cell, so the face at y = 11 is filed under y = 10.
                for (int x = lo[0]; x < lo[0] + size[0]; ++x) topFlow[{x, lo[1] - 1, z}] = q.corner[0].flow;
            }
        }
        for (const auto& [cell, code] : c.probes) {
            SCOPED_TRACE(testing::Message() << "cell " << cell.x << "," << cell.y << "," << cell.z);
            // Looked up with find, since operator[] would add a 0 for a face that was never drawn,
            // and that would pass for the probes expecting 0.
            const auto it = topFlow.find({cell.x, cell.y, cell.z});
            ASSERT_NE(it, topFlow.end());
            EXPECT_EQ(it->second, code);
        }
    }
}

// One cell on the section's border; which of its faces towards the border is drawn.
struct BorderCase {
    std::string name;
    Cell cell;
    int borderNormal;
    int maskPlane;  // -1: no mask
    int maskY;
    int maskT;
    bool drawn;
};

TEST(VoxelMesher, WaterOnTheBorderShowsItsSideOnlyWhereTheMaskSays)
{
    using namespace blocks;
    // The cell (0, 10, 7) needs the byte at y = 10, t = 7. Setting y = 7, t = 10 must leave the
    // face hidden, which catches swapped coordinates. Stone shows its border face without a mask,
    // so the mask does not decide it.
    const std::vector<BorderCase> cases = {
        {"water at x = 0 without a mask", {0, 10, 7, kWater}, 1, -1, 0, 0, false},
        {"water at x = 0 with its byte set", {0, 10, 7, kWater}, 1, kBorderNegX, 10, 7, true},
        {"water at x = 0 with another byte set", {0, 10, 7, kWater}, 1, kBorderNegX, 7, 10, false},
        {"water at x = 31", {31, 4, 9, kWater}, 0, kBorderPosX, 4, 9, true},
        {"water at z = 0 reads its plane by x", {6, 3, 0, kWater}, 5, kBorderNegZ, 3, 6, true},
        {"water at z = 31 with the -z plane set", {6, 3, 31, kWater}, 4, kBorderNegZ, 3, 6, false},
        {"kelp at z = 31", {6, 3, 31, kKelp}, 4, kBorderPosZ, 3, 6, true},
        {"stone on the border always shows", {0, 10, 7, kStone}, 1, -1, 0, 0, true},
    };
    for (const BorderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto grid = NewGrid({c.cell});
        std::vector<std::uint8_t> mask(kWaterBorderMaskSize, 0);
        MeshInput input;
        input.section = grid.get();
        if (c.maskPlane >= 0) {
            mask[WaterBorderIndex(c.maskPlane, c.maskY, c.maskT)] = 1;
            input.waterBorderMask = mask.data();
        }
        std::set<int> normals;
        for (const Quad& q : QuadsOf(BuildVoxelMesh(input))) normals.insert(q.Normal());
        EXPECT_EQ(normals.count(c.borderNormal), c.drawn ? 1u : 0u);
        // The other five faces are drawn in every case: the cells lie above y = 0, where the
        // missing grid below would hide the bottom.
        EXPECT_EQ(normals.size(), c.drawn ? 6u : 5u);
    }
}

// Ids that world mode leaves out, such as the flower, workbench and fire, still give a full box,
// while air gives nothing.
TEST(VoxelMesher, SingleBlockIsAFullUnitBoxOfItsColour)
{
    EXPECT_TRUE(MeshSingleBlock(blocks::kAir).vertices.empty());
    EXPECT_TRUE(MeshSingleBlock(blocks::kAir).indices.empty());
    for (BlockId id : {blocks::kStone, blocks::kFlowerRed, blocks::kWorkbench, blocks::kWater, blocks::kFire,
                       static_cast<BlockId>(255)}) {
        SCOPED_TRACE(static_cast<int>(id));
        const MeshData mesh = MeshSingleBlock(id);
        ASSERT_EQ(mesh.vertices.size(), 24u);
        ASSERT_EQ(mesh.indices.size(), 36u);
        std::set<int> normals;
        for (const Quad& q : QuadsOf(mesh)) {
            normals.insert(q.Normal());
            for (const DecodedVertex& v : q.corner) {
                EXPECT_TRUE(v.x <= 1 && v.y <= 1 && v.z <= 1);
                EXPECT_EQ(v.ao, 3);
                EXPECT_EQ(v.colour, id);
                EXPECT_EQ(v.blockLight, 0);
                EXPECT_EQ(v.skyLight, 15);
                EXPECT_EQ(v.flow, 0);
            }
            ExpectFacesOutward(q);
        }
        // Six normals include the bottom, which a section at y = 0 with no grid below would hide.
        EXPECT_EQ(normals.size(), 6u);
    }
}

TEST(VoxelMesher, CellReadsUseTheNeighbourGridsAndFallbacks)
{
    // The layer y = 31 of the grid below touches y = 0 of the section, and y = 0 of the grid above
    // touches y = 31; the marked blocks stand exactly there.
    auto section = NewGrid({{3, 4, 5, blocks::kSand}});
    auto below = NewGrid({{3, 31, 5, blocks::kDirt}});
    auto above = NewGrid({{3, 0, 5, blocks::kSnow}});
    MeshInput input;
    input.section = section.get();
    EXPECT_EQ(input.BlockAt(3, 4, 5), blocks::kSand);
    // Sideways there is no neighbour grid, so cells beyond x or z read as air, unlike below, where
    // a missing grid reads as stone.
    EXPECT_EQ(input.BlockAt(-1, 4, 5), blocks::kAir);
    EXPECT_EQ(input.BlockAt(3, 4, 32), blocks::kAir);
    EXPECT_EQ(input.BlockAt(3, -1, 5), blocks::kStone);
    EXPECT_EQ(input.BlockAt(3, 32, 5), blocks::kAir);
    input.aboveSolid = true;
    EXPECT_EQ(input.BlockAt(3, 32, 5), blocks::kStone);
    // aboveSolid is still true here, so reading snow shows that a real grid above comes before the
    // flag.
    input.below = below.get();
    input.above = above.get();
    EXPECT_EQ(input.BlockAt(3, -1, 5), blocks::kDirt);
    EXPECT_EQ(input.BlockAt(3, 32, 5), blocks::kSnow);

    EXPECT_FALSE(input.IsOccluder(blocks::kWater));
    EXPECT_FALSE(input.IsOccluder(blocks::kGlass));
    EXPECT_FALSE(input.IsOccluder(blocks::kTallGrass));
    EXPECT_FALSE(input.IsOccluder(blocks::kCrate));
    EXPECT_TRUE(input.IsOccluder(blocks::kLeaves));
    // The partial rule changes what occludes as well as what is meshed: the crate now hides faces.
    input.partialRule = true;
    EXPECT_TRUE(input.IsOccluder(blocks::kCrate));
    input.modelMode = true;
    EXPECT_TRUE(input.IsOccluder(blocks::kWater));
    EXPECT_FALSE(input.IsOccluder(blocks::kAir));
}

TEST(VoxelMesher, RunsOnSeveralThreadsAlike)
{
    // Uneven ground with water and leaves, built the same way each run.
    auto grid = NewGrid();
    for (int z = 0; z < 32; ++z) {
        for (int x = 0; x < 32; ++x) {
            // Heights run from 8 to 16: x = 1, z = 2 gives 8 + 13 % 9 = 12. Leaves go one cell
            // above the ground, where they may replace the lowest water cell.
            const int height = 8 + (x * 7 + z * 3) % 9;
            FillBox(*grid, x, 0, z, x, height, z, (x + z) % 5 == 0 ? blocks::kDirt : blocks::kStone);
            if (height < 11) FillBox(*grid, x, height + 1, z, x, 11, z, blocks::kWater);
            if ((x * 13 + z * 5) % 17 == 0) grid->Set(x, height + 1, z, blocks::kLeaves);
        }
    }
    MeshInput input;
    input.section = grid.get();
    const MeshData expected = BuildVoxelMesh(input);
    ASSERT_FALSE(expected.vertices.empty());
    // One counter per thread, so no two threads write the same element, and the result is read
    // only after the joins.
    std::vector<int> mismatches(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop goes on changing it; input and expected are
        // shared and only read.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 10; ++i) {
                const MeshData mesh = BuildVoxelMesh(input);
                // The sizes are compared first, because the three-iterator std::equal would
                // otherwise run past a shorter second range.
                const bool same = mesh.indices == expected.indices && mesh.vertices.size() == expected.vertices.size() &&
                                  std::equal(mesh.vertices.begin(), mesh.vertices.end(), expected.vertices.begin(),
                                             [](const ChunkVertex& a, const ChunkVertex& b) {
                                                 return a.packed == b.packed && a.light == b.light;
                                             });
                mismatches[t] += same ? 0 : 1;
            }
        });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

}  // namespace

namespace {

// Which box of the mesh's opaque boxes holds each cell: -1 none, -2 more than one.
std::vector<int> BoxOfEachCell(const MeshData& mesh)
{
    // -1 and -2 can never be box numbers. Once a cell is claimed twice it stays at -2, however
    // many boxes follow.
    std::vector<int> owner(32 * 32 * 32, -1);
    for (std::size_t b = 0; b < mesh.occluders.size(); ++b) {
        const OccluderBox& box = mesh.occluders[b];
        for (int y = box.low[1]; y < box.high[1]; ++y) {
            for (int z = box.low[2]; z < box.high[2]; ++z) {
                for (int x = box.low[0]; x < box.high[0]; ++x) {
                    int& cell = owner[static_cast<std::size_t>(SectionIndex(x, y, z))];
                    cell = cell == -1 ? static_cast<int>(b) : -2;
                }
            }
        }
    }
    return owner;
}

// The opaque boxes hold every cell drawn as a whole opaque block once, and nothing else; a box
// holds leaves only or no leaves.
TEST(VoxelMesher, OpaqueBoxesHoldExactlyTheOpaqueCells)
{
    ChunkSection grid;
    for (int y = 0; y < 12; ++y) {
        for (int z = 0; z < 32; ++z) {
            for (int x = 0; x < 32; ++x) {
                // A fixed scatter of 0 to 10: above y = 3, 0 to 2 is stone, 3 and 4 leaves, 5
                // water, 6 glass, 7 tall grass, the rest air. Cell (1, 5, 2) has 7 + 26 + 25 = 58,
                // and 58 % 11 = 3, so leaves.
                const int h = (x * 7 + z * 13 + y * 5) % 11;
                BlockId id = blocks::kAir;
                if (y < 4 || h < 3) id = blocks::kStone;
                else if (h < 5) id = blocks::kLeaves;
                else if (h == 5) id = blocks::kWater;
                else if (h == 6) id = blocks::kGlass;
                else if (h == 7) id = blocks::kTallGrass;
                if (id != blocks::kAir) grid.Set(x, y, z, id);
            }
        }
    }
    const MeshData mesh = MeshWorld(grid);
    ASSERT_FALSE(mesh.occluders.empty());
    const std::vector<int> owner = BoxOfEachCell(mesh);
    // Air marks a box whose kind is not known yet; this works because only opaque cells get that
    // far.
    std::vector<BlockId> kindOfBox(mesh.occluders.size(), blocks::kAir);
    for (int y = 0; y < 32; ++y) {
        for (int z = 0; z < 32; ++z) {
            for (int x = 0; x < 32; ++x) {
                const BlockId id = grid.blocks[SectionIndex(x, y, z)];
                const int box = owner[static_cast<std::size_t>(SectionIndex(x, y, z))];
                const bool opaque = id == blocks::kStone || id == blocks::kLeaves;
                // An opaque cell fails with -1, held by no box, and with -2, held by several.
                // Stopping here also keeps a negative number from being used as an index below.
                ASSERT_EQ(box >= 0, opaque) << x << " " << y << " " << z << " id " << int(id) << " box " << box;
                if (!opaque) continue;
                BlockId& kind = kindOfBox[static_cast<std::size_t>(box)];
                if (kind == blocks::kAir) kind = id;
                EXPECT_EQ(kind, id) << "box " << box << " mixes leaves and stone at " << x << " " << y << " " << z;
                if (id == blocks::kStone) EXPECT_EQ(mesh.occluders[static_cast<std::size_t>(box)].swaying, 0) << box;
            }
        }
    }
}

// A slab of leaves with a short row beside it: every side that faces air or another block is
// marked as swaying; the side of the row that faces the slab's leaves is not. Stone stays put.
TEST(VoxelMesher, LeafBoxesMarkTheSidesTheirSwayMoves)
{
    ChunkSection grid;
    for (int z = 1; z <= 4; ++z) {
        for (int x = 1; x <= 4; ++x) grid.Set(x, 0, z, blocks::kLeaves);
    }
    grid.Set(1, 0, 5, blocks::kLeaves);
    grid.Set(2, 0, 5, blocks::kLeaves);
    grid.Set(3, 0, 5, blocks::kStone);
    const MeshData mesh = MeshWorld(grid);
    struct Expected {
        OccluderBox box;
        std::uint8_t swaying;
    };
    // The list is in the order the boxes come out, the stone first. 0x0B is 0x0F without bit 2,
    // the -z side of the row. The slab keeps all four bits although the row covers part of its +z
    // side, since stone and air lie beside the rest.
    const Expected expected[] = {
        {{{3, 0, 5}, {4, 1, 6}, 0}, 0},
        {{{1, 0, 1}, {5, 1, 5}, 0}, 0x0F},
        {{{1, 0, 5}, {3, 1, 6}, 0}, 0x0B},  // -z faces the slab
    };
    // Asserted before the loop, which would otherwise index past the end of a shorter list.
    ASSERT_EQ(mesh.occluders.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const OccluderBox& box = mesh.occluders[i];
        EXPECT_EQ(box.low, expected[i].box.low) << i;
        EXPECT_EQ(box.high, expected[i].box.high) << i;
        EXPECT_EQ(box.swaying, expected[i].swaying) << i;
    }
}

}  // namespace
