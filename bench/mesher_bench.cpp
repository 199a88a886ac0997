/*
 * Times BuildVoxelMesh on single sections, and the visibility and face ordering passes on the
 * terrain ones. A MeshCase owns the sections and sky light, and Input() lends them out as raw
 * pointers, so a case must outlive every input taken from it. Pattern makes a case from a cell
 * function, while Terrain generates the surface cases once and shares them, read-only, between the
 * terrain benchmarks. RunOne repeats one case; the surface benchmarks go round the list, one
 * section per iteration.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "scene/mesh_fixture.h"
#include "scene/section_visibility.h"
#include "scene/voxel_mesher.h"
#include "world/section_face_order.h"
#include "worldgen/world_generator.h"

// One 32x32x32 section meshed on one thread: five synthetic patterns and the surface
// sections of generated terrain, each with the neighbours and light a chunk job passes.

namespace {

constexpr std::int32_t kTerrainSeed = 20240611;
constexpr int kTerrainColumnsPerSide = 4;  // 16 columns around the origin
constexpr int kRepetitions = 7;

// Null neighbours are allowed: the patterns set neither, and a terrain section in the top slot has
// none above.
struct MeshCase {
    std::unique_ptr<ChunkSection> section;
    std::unique_ptr<ChunkSection> below;
    std::unique_ptr<ChunkSection> above;
    std::vector<std::uint8_t> skyLight;

    MeshInput Input() const
    {
        MeshInput input;
        input.section = section.get();
        input.below = below.get();
        input.above = above.get();
        // An empty buffer is passed as null. This lets a case be filled in two stages:
        // SkyColumnsOf is given an input without sky light, and its result is then stored for the
        // inputs taken later.
        input.skyLight = skyLight.empty() ? nullptr : skyLight.data();
        return input;
    }
};

std::unique_ptr<ChunkSection> Filled(BlockId (*cell)(int x, int y, int z))
{
    auto grid = std::make_unique<ChunkSection>();
    for (int z = 0; z < 32; ++z)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) grid->Set(x, y, z, cell(x, y, z));
    return grid;
}

// A missing section stays missing: null gives null.
std::unique_ptr<ChunkSection> Copy(const ChunkSection* from)
{
    return from ? std::make_unique<ChunkSection>(*from) : nullptr;
}

MeshCase Pattern(BlockId (*cell)(int x, int y, int z))
{
    MeshCase c;
    c.section = Filled(cell);
    c.skyLight = SkyColumnsOf(c.Input());
    return c;
}

BlockId AllAir(int, int, int) { return blocks::kAir; }
BlockId AllStone(int, int, int) { return blocks::kStone; }
BlockId HalfFilled(int, int y, int) { return y < 16 ? blocks::kStone : blocks::kAir; }
// Stone at odd x makes 16 walls one cell thick with air between them, so no wall hides another's
// faces.
BlockId Striped(int x, int, int) { return (x & 1) ? blocks::kStone : blocks::kAir; }
BlockId RandomCell(int x, int y, int z)
{
    // Air stands twice among the eight entries, so about a quarter of the cells are empty.
    static constexpr BlockId kMix[] = {blocks::kAir,  blocks::kAir,   blocks::kStone, blocks::kDirt,
                                       blocks::kGrass, blocks::kWater, blocks::kLeaves, blocks::kGlass};
    // A hash of the position instead of a random generator, so the section is the same in every
    // run. Unsigned overflow wraps by definition and is relied on here.
    const std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                            static_cast<std::uint32_t>(z) * 83492791u;
    // The top three bits of a 32-bit product give 0 to 7, exactly the table's range. Cell (0, 0,
    // 0) hashes to 0 and is air. A table of another size needs another shift.
    return kMix[(h * 2654435761u) >> 29];
}

// The most mixed section of each generated column's upper slots: the surface.
std::vector<MeshCase> TerrainSurfaceSections()
{
    std::vector<MeshCase> cases;
    WorldGenerator generator(kTerrainSeed);
    for (int cx = 0; cx < kTerrainColumnsPerSide; ++cx) {
        for (int cz = 0; cz < kTerrainColumnsPerSide; ++cz) {
            // The generator fills the sections through the raw pointers in slots, while owned
            // keeps them alive. Both go at the end of this column, which is why the chosen
            // sections are copied below.
            std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
            std::array<ChunkSection*, kColumnSlotCount> slots{};
            for (int s = 0; s < kColumnSlotCount; ++s) {
                owned[s] = std::make_unique<ChunkSection>(cx, s - kSlotOfYZero, cz);
                slots[s] = owned[s].get();
            }
            generator.GenerateColumn(cx, cz, slots);
            int best = -1;
            int bestMix = 0;
            for (int s = kSlotOfYZero; s < kColumnSlotCount; ++s) {
                // The smaller of the filled and empty counts, so a full or an empty section scores
                // 0 and a half-filled one highest. With 30000 of 32768 cells filled the score is
                // 2768.
                const int mix = std::min(slots[s]->nonAirCount, kSectionBlockCount - slots[s]->nonAirCount);
                // Strictly greater, so a tie keeps the lower slot, and a column with only full or
                // empty sections leaves best at -1 and adds no case.
                if (mix > bestMix) {
                    best = s;
                    bestMix = mix;
                }
            }
            if (best < 0) continue;
            MeshCase c;
            c.section = Copy(slots[best]);
            // Needs no check as long as kSlotOfYZero is at least 1, since the search starts there;
            // the top end is checked on the next line.
            c.below = Copy(slots[best - 1]);
            c.above = best + 1 < kColumnSlotCount ? Copy(slots[best + 1]) : nullptr;
            // Comes after both neighbours are set, so that the input handed over includes them.
            c.skyLight = SkyColumnsOf(c.Input());
            cases.push_back(std::move(c));
        }
    }
    return cases;
}

const std::vector<MeshCase>& Terrain()
{
    // Built on the first call. The benchmarks call Terrain before their timed loops, so generating
    // the columns is not measured.
    static const std::vector<MeshCase> cases = TerrainSurfaceSections();
    return cases;
}

void RunOne(benchmark::State& state, const MeshCase& c)
{
    const MeshInput input = c.Input();
    std::size_t vertices = 0;
    for (auto _ : state) {
        // The mesh is built and freed within the iteration, so both its allocations and their
        // release are timed.
        MeshData mesh = BuildVoxelMesh(input);
        vertices = mesh.vertices.size();
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}

// The temporary case lives until RunOne returns, which keeps the pointers in its input valid.
void BM_MeshAllAir(benchmark::State& state) { RunOne(state, Pattern(AllAir)); }
void BM_MeshAllStone(benchmark::State& state) { RunOne(state, Pattern(AllStone)); }
void BM_MeshHalfFilled(benchmark::State& state) { RunOne(state, Pattern(HalfFilled)); }
void BM_MeshStriped(benchmark::State& state) { RunOne(state, Pattern(Striped)); }
void BM_MeshRandom(benchmark::State& state) { RunOne(state, Pattern(RandomCell)); }

// Every surface section in turn: the time per iteration is one section.
void BM_MeshTerrainSurface(benchmark::State& state)
{
    const std::vector<MeshCase>& cases = Terrain();
    if (cases.empty()) {
        state.SkipWithError("the generator gave no surface section");
        return;
    }
    std::vector<MeshInput> inputs;
    for (const MeshCase& c : cases) inputs.push_back(c.Input());
    std::size_t next = 0;
    std::size_t vertices = 0;
    for (auto _ : state) {
        MeshData mesh = BuildVoxelMesh(inputs[next]);
        // Summed over all iterations and reported as an average, since the sections differ in
        // size. When the iteration count is no multiple of the section count, the first sections
        // weigh slightly more.
        vertices += mesh.vertices.size();
        benchmark::DoNotOptimize(mesh.vertices.data());
        next = (next + 1) % inputs.size();
    }
    state.counters["sections"] = static_cast<double>(inputs.size());
    state.counters["vertices"] =
        benchmark::Counter(static_cast<double>(vertices), benchmark::Counter::kAvgIterations);
}

// The surface section with the most faces.
void BM_MeshTerrainHeaviest(benchmark::State& state)
{
    const std::vector<MeshCase>& cases = Terrain();
    if (cases.empty()) {
        state.SkipWithError("the generator gave no surface section");
        return;
    }
    const MeshCase* heaviest = &cases[0];
    std::size_t most = 0;
    for (const MeshCase& c : cases) {
        // Each case is meshed once before timing starts, with the vertex count as the measure of
        // its faces. On a tie the earlier case stays.
        const std::size_t n = BuildVoxelMesh(c.Input()).vertices.size();
        if (n > most) {
            most = n;
            heaviest = &c;
        }
    }
    RunOne(state, *heaviest);
}

// The visibility flood that the chunk job runs after meshing.
void BM_VisibilityTerrainSurface(benchmark::State& state)
{
    const std::vector<MeshCase>& cases = Terrain();
    if (cases.empty()) {
        state.SkipWithError("the generator gave no surface section");
        return;
    }
    std::size_t next = 0;
    std::array<std::uint8_t, 6> bytes{};
    for (auto _ : state) {
        ComputeSectionVisibility(*cases[next].section, bytes);
        benchmark::DoNotOptimize(bytes.data());
        next = (next + 1) % cases.size();
    }
}

// Ordering a surface section's faces for drawing, which the chunk job does after meshing:
// by surface kind, side and plane, with equal corners made one vertex.
void BM_ArrangeTerrainSurfaceFaces(benchmark::State& state)
{
    const std::vector<MeshCase>& cases = Terrain();
    if (cases.empty()) {
        state.SkipWithError("the generator gave no surface section");
        return;
    }
    std::vector<MeshData> meshes;
    // Meshed ahead of the loop so that only the ordering is timed.
    for (const MeshCase& c : cases) meshes.push_back(BuildVoxelMesh(c.Input()));
    std::size_t next = 0;
    std::size_t before = 0;
    std::size_t after = 0;
    // Kept outside the loop, so one object serves every iteration.
    SectionFaceOrder order;
    for (auto _ : state) {
        state.PauseTiming();
        // ArrangeSectionFaces changes the mesh in place, so each iteration needs a fresh copy of
        // the unordered one; the copy is made with the clock stopped.
        MeshData mesh = meshes[next];
        state.ResumeTiming();
        ArrangeSectionFaces(mesh, kFullMeshScale, order);
        benchmark::DoNotOptimize(mesh.indices.data());
        // Read from the untouched original, and before next moves on, so that both counts belong
        // to the same section.
        before += meshes[next].vertices.size();
        after += mesh.vertices.size();
        next = (next + 1) % meshes.size();
    }
    // The share of vertices left after merging: 4000 reduced to 3000 gives 0.75. The lower bound
    // of 1 avoids dividing by zero when nothing was counted.
    state.counters["vertices_kept"] = static_cast<double>(after) / static_cast<double>(std::max<std::size_t>(before, 1));
}

// Runs each benchmark seven times and prints only the aggregates, such as mean and median, not the
// single runs.
#define VELK_MESH_BENCH(fn) \
    BENCHMARK(fn)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true)

VELK_MESH_BENCH(BM_MeshAllAir);
VELK_MESH_BENCH(BM_MeshAllStone);
VELK_MESH_BENCH(BM_MeshHalfFilled);
VELK_MESH_BENCH(BM_MeshStriped);
VELK_MESH_BENCH(BM_MeshRandom);
VELK_MESH_BENCH(BM_MeshTerrainSurface);
VELK_MESH_BENCH(BM_MeshTerrainHeaviest);
VELK_MESH_BENCH(BM_VisibilityTerrainSurface);
VELK_MESH_BENCH(BM_ArrangeTerrainSurfaceFaces);

}  // namespace
