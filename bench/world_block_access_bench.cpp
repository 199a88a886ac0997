/*
 * Times GetBlock in two access orders, scattered single cells and a small box that slides along x,
 * over one world that both cases share. The world is built on first use from RollingGround, and
 * the scattered positions are drawn before timing starts. The scattered case also reports the
 * average memory and section count of a column.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "rolling_ground.h"
#include "world/world.h"

// Block lookups on a loaded area of 9 x 9 columns, and what a loaded column holds.

namespace {

constexpr std::int32_t kAreaRadiusColumns = 4;
// Must stay a power of two, because the lookup loop wraps its index with a mask of this value
// minus one.
constexpr int kLookupPositions = 1 << 14;

// The static local is built by the first caller and never freed, so later benchmarks and repeated
// runs reuse it without paying for generation again.
World& LoadedArea()
{
    static World* world = [] {
        auto* w = new World;
        for (std::int32_t cx = -kAreaRadiusColumns; cx <= kAreaRadiusColumns; ++cx) {
            for (std::int32_t cz = -kAreaRadiusColumns; cz <= kAreaRadiusColumns; ++cz) {
                ChunkColumn& column = w->blocks.columns[ColumnKey(cx, cz)];
                for (int s = 0; s < kColumnSlotCount; ++s) {
                    column.slots[s].ready = 1;
                    auto section = std::make_unique<ChunkSection>(cx, s - kSlotOfYZero, cz);
                    for (int lz = 0; lz < 32; ++lz)
                        for (int ly = 0; ly < 32; ++ly)
                            for (int lx = 0; lx < 32; ++lx)
                                section->Set(lx, ly, lz, RollingGround(32 * cx + lx, SlotBottomY(s) + ly, 32 * cz + lz));
                    // An all-air section is not kept: its ready slot reads as air.
                    if (section->nonAirCount > 0) column.slots[s].section = std::move(section);
                }
                // Runs once all slots of the column are filled, since the heights depend on the
                // blocks in them.
                ComputeColumnHeights(column);
            }
        }
        return w;
    }();
    return *world;
}

// Adds up the column, its key and each section present by sizeof, so the map's own overhead and
// anything those types allocate elsewhere are not counted.
double BytesPerColumn(const World& world)
{
    std::uint64_t bytes = 0;
    for (const auto& [key, column] : world.blocks.columns) {
        bytes += sizeof(ChunkColumn) + sizeof(key);
        for (const SectionSlot& slot : column.slots) {
            if (slot.section) bytes += sizeof(ChunkSection);
        }
    }
    return static_cast<double>(bytes) / static_cast<double>(world.blocks.columns.size());
}

std::vector<Vector3i> RandomPositions()
{
    std::vector<Vector3i> positions(kLookupPositions);
    // A fixed seed gives the same positions on every run. It must not be zero, as the shifts and
    // xors below would then yield zero forever.
    std::uint32_t state = 0x12345678u;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    const std::int32_t span = 32 * (2 * kAreaRadiusColumns + 1);
    for (Vector3i& p : positions) {
        // The span is 288, so the remainder is 0 to 287 and x runs from -128 to 159, exactly the
        // loaded columns -4 to 4.
        p.x = static_cast<std::int32_t>(next() % span) - 32 * kAreaRadiusColumns;
        p.z = static_cast<std::int32_t>(next() % span) - 32 * kAreaRadiusColumns;
        // Heights run from -448 to 319.
        p.y = static_cast<std::int32_t>(next() % 768) - 448;
    }
    return positions;
}

void BM_GetBlockRandom(benchmark::State& state)
{
    const World& world = LoadedArea();
    const std::vector<Vector3i> positions = RandomPositions();
    std::size_t i = 0;
    for (auto _ : state) {
        const Vector3i& p = positions[i++ & (kLookupPositions - 1)];
        benchmark::DoNotOptimize(world.GetBlock(p.x, p.y, p.z));
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["bytes_per_column"] = BytesPerColumn(world);
    state.counters["sections_per_column"] =
        [&world] {
            double n = 0;
            for (const auto& entry : world.blocks.columns)
                for (const SectionSlot& slot : entry.second.slots) n += slot.section ? 1 : 0;
            return n / static_cast<double>(world.blocks.columns.size());
        }();
}
BENCHMARK(BM_GetBlockRandom);

// The access pattern of bodies and effects: a small box read cell by cell.
void BM_GetBlockNeighbourhood(benchmark::State& state)
{
    const World& world = LoadedArea();
    std::int32_t origin = 0;
    for (auto _ : state) {
        int sum = 0;
        // The box start steps by 5 from -100 to 95 and repeats after 40 iterations, so x stays
        // between -100 and 102, inside the loaded area.
        const std::int32_t ox = (origin * 5) % 200 - 100;
        for (std::int32_t y = 58; y < 66; ++y)
            for (std::int32_t z = -4; z < 4; ++z)
                for (std::int32_t x = ox; x < ox + 8; ++x) sum += world.GetBlock(x, y, z);
        benchmark::DoNotOptimize(sum);
        ++origin;
    }
    // Each iteration reads 8 x 8 x 8 cells, so the rate is per block and compares with the
    // scattered case.
    state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(BM_GetBlockNeighbourhood);

}  // namespace
