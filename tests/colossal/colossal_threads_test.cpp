// Every shape carves the same blocks whatever thread, order or cache state asks: the chunk
// workers each plan and carve on their own generator, and a world must not depend on which
// worker reached a column first.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_cleanup.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/anillo.h"
#include "colossal/shapes/atlantida.h"
#include "colossal/shapes/caldera.h"
#include "colossal/shapes/canon.h"
#include "colossal/shapes/cantera.h"
#include "colossal/shapes/cielo.h"
#include "colossal/shapes/ciudad.h"
#include "colossal/shapes/columnata.h"
#include "colossal/shapes/crater.h"
#include "colossal/shapes/dunas.h"
#include "colossal/shapes/ferrocarril.h"
#include "colossal/shapes/forja.h"
#include "colossal/shapes/fosa.h"
#include "colossal/shapes/guarida.h"
#include "colossal/shapes/jotunn.h"
#include "colossal/shapes/maelstrom.h"
#include "colossal/shapes/nido.h"
#include "colossal/shapes/raiz.h"
#include "colossal/shapes/roble.h"
#include "colossal/shapes/santuario.h"
#include "colossal/shapes/taller.h"
#include "colossal/shapes/templo.h"
#include "terrain_heights.h"
#include "worldgen/world_generator.h"

namespace {

// Every generator here, the probe's and the workers', is built from this seed, and the rows that
// pass a roll state derive it from the same value, so repeated plans of one row have equal inputs.
// The sites in ShapeRows go with it: under another seed a planner may turn its site down, and the
// test then stops at its plan check.
constexpr std::int32_t kSeed = 20261220;
// ColumnsOver divides by this less one, so it must be at least 2. With 3 the samples on an axis
// are the box's low edge, its middle and its high edge.
constexpr int kColumnsAcross = 3;  // per axis, spread over the structure's box

using PlanMaker = std::function<std::shared_ptr<const DungeonPlan>(WorldGenerator&, const ColossalDefinition&)>;

// One structure per shape: the shipped definition and a site its planner accepts.
struct ShapeRow {
    // Must equal a definition's id exactly; it also names the shape in failure messages.
    const char* definitionId;
    // Called once for the probe and once in every worker, at the same time on several threads, so
    // a row's function must not keep state of its own. The rows' lambdas capture nothing.
    PlanMaker plan;
};

// Each shape's owner adds its row once its planner and carver are built.
std::vector<ShapeRow> ShapeRows()
{
    return {
        {"raiz",
         [](WorldGenerator& g, const ColossalDefinition& d) {
             return PlanRaiz(g, d, 0, 0, 1200, 900, 210, ColossalRollState(kSeed));
         }},
        {"cielo",
         [](WorldGenerator& g, const ColossalDefinition& d) {
             return PlanCielo(g, d, 0, 0, 2300, 1700, ColossalRollState(kSeed));
         }},
        {"anillo",
         [](WorldGenerator& g, const ColossalDefinition& d) {
             return PlanAnillo(g, d, 0, 0, 3100, 2500, ColossalRollState(kSeed));
         }},
        {"columnata",
         [](WorldGenerator& g, const ColossalDefinition& d) {
             return PlanColumnata(g, d, 0, 0, 1400, -700, ColossalRollState(kSeed));
         }},
        {"crater",
         [](WorldGenerator& g, const ColossalDefinition& d) {
             return PlanCrater(g, d, 0, 0, 2700, 1900, ColossalRollState(kSeed));
         }},
        {"taller",
         [](WorldGenerator& g, const ColossalDefinition& d) {
             return PlanTaller(g, d, 0, 0, 5200, 3300, ColossalRollState(kSeed));
         }},
        {"canon",
         [](WorldGenerator& g, const ColossalDefinition& d) {
             return PlanCanon(g, d, 0, 0, 6100, 4200, ColossalRollState(kSeed));
         }},
        {"nido", [](WorldGenerator& g, const ColossalDefinition& d) { return PlanNido(g, d, -1, -2, -3129, -10182); }},
        {"dunas",
         [](WorldGenerator& g, const ColossalDefinition& d) {
             return PlanDunas(g, d, 0, -2, 2036, -9172, ColossalRollState(kSeed));
         }},
        {"ferrocarril",
         [](WorldGenerator& g, const ColossalDefinition& d) {
             return PlanFerrocarril(g, d, 0, 0, 4300, -1500, 220, ColossalRollState(kSeed));
         }},
        {"cantera",
         [](WorldGenerator& g, const ColossalDefinition& d) {
             return PlanCantera(g, d, 0, 0, 1800, 2600, ColossalRollState(kSeed));
         }},
        {"forja",
         [](WorldGenerator& g, const ColossalDefinition& d) {
             return PlanForja(g, d, 0, 0, 3600, 1200, ColossalRollState(kSeed));
         }},
        {"caldera",
         [](WorldGenerator& g, const ColossalDefinition& d) {
             // The numbers are the region's x and z, then the site's x and z in blocks, and last
             // the roll state.
             return PlanCaldera(g, d, 0, 0, 3000, 2000, ColossalRollState(kSeed));
         }},
        {"guarida",
         [](WorldGenerator& g, const ColossalDefinition& d) {
             return PlanGuarida(g, d, 0, 0, 1700, 2900, ColossalRollState(kSeed));
         }},
        {"roble",
         [](WorldGenerator& g, const ColossalDefinition& d) {
             return PlanRoble(g, d, 0, 0, 2400, -1800, ColossalRollState(kSeed));
         }},
        {"santuario",
         [](WorldGenerator& g, const ColossalDefinition& d) {
             return PlanSantuario(g, d, 0, 0, -2600, 3100, ColossalRollState(kSeed));
         }},
        {"maelstrom",
         [](WorldGenerator& g, const ColossalDefinition& d) {
             return PlanMaelstrom(g, d, -1, -1, -2081, -4577, ColossalRollState(kSeed));
         }},
        {"fosa",
         [](WorldGenerator& g, const ColossalDefinition& d) {
             // The same region and site as the maelstrom's row. The two plans never meet, since
             // each row is planned and carved on generators made for it alone.
             return PlanFosa(g, d, -1, -1, -2081, -4577, ColossalRollState(kSeed));
         }},
        {"atlantida",
         [](WorldGenerator& g, const ColossalDefinition& d) {
             return PlanAtlantida(g, d, 0, 0, 2900, 3300, ColossalRollState(kSeed));
         }},
        {"templo",
         [](WorldGenerator& g, const ColossalDefinition& d) {
             return PlanTemplo(g, d, 0, -1, 1616, -2400, ColossalRollState(kSeed));
         }},
        {"ciudad",
         [](WorldGenerator& g, const ColossalDefinition& d) {
             return PlanCiudad(g, d, -1, 0, -2800, 3000, ColossalRollState(kSeed));
         }},
        {"jotunn",
         [](WorldGenerator& g, const ColossalDefinition& d) {
             return PlanJotunn(g, d, 0, 0, 2400, -3000, ColossalRollState(kSeed));
         }},
    };
}

// Gives a pointer into the definitions' own list, not a copy, so it holds only while that list
// stays in place.
const ColossalDefinition* FindDefinition(const std::string& id)
{
    for (const ColossalDefinition& d : ColossalDefinitions())
        if (d.id == id)
            return &d;
    // An id that no definition carries ends here; the test checks for null before it uses the
    // result.
    return nullptr;
}

// Counted in chunk columns of 32 blocks, not in blocks.
struct Column {
    std::int32_t cx = 0;
    std::int32_t cz = 0;
};

// Nine columns on a grid over the plan's box, then the entrance's, ten in all. A small box can
// give the same column more than once; each entry is still carved on its own and compared at its
// own index.
std::vector<Column> ColumnsOver(const DungeonPlan& plan)
{
    std::vector<Column> columns;
    // The shift rounds down, also below zero: block -1 lies in column -1, where a division by 32
    // would give 0. Several of the rows' sites have negative coordinates.
    const auto chunkOf = [](std::int32_t block) { return block >> 5; };
    for (int j = 0; j < kColumnsAcross; ++j)
        for (int i = 0; i < kColumnsAcross; ++i) {
            // Multiplying before dividing makes the last sample land exactly on the box's edge:
            // for a box from 30 to 40 the samples are 30, 35 and 40. The 64-bit difference keeps
            // the product from overflowing.
            const std::int64_t x = plan.minX + (std::int64_t{plan.maxX} - plan.minX) * i / (kColumnsAcross - 1);
            const std::int64_t z = plan.minZ + (std::int64_t{plan.maxZ} - plan.minZ) * j / (kColumnsAcross - 1);
            columns.push_back({chunkOf(static_cast<std::int32_t>(x)), chunkOf(static_cast<std::int32_t>(z))});
        }
    // The grid can step over the entrance, so its column is added by name.
    columns.push_back({chunkOf(plan.entranceX), chunkOf(plan.entranceZ)});
    return columns;
}

// Every block of a column, slot after slot.
using ColumnBlocks = std::vector<BlockId>;

// Terrain, then the structure and the clean-up: every block of the column, kept whole so that
// the runs compare block for block.
ColumnBlocks CarvedColumnBlocks(WorldGenerator& generator, const DungeonPlan& plan, const Column& c)
{
    // Owns the sections while the carving works through the raw pointers beside it; both must last
    // until the blocks are copied out.
    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
    ColumnSectionPointers sections{};
    for (int s = 0; s < kColumnSlotCount; ++s) {
        // Slot 0 is section -14, whose lowest block is at height -448; slot 14 begins at height 0.
        owned[static_cast<std::size_t>(s)] = std::make_unique<ChunkSection>(c.cx, s - 14, c.cz);
        sections[static_cast<std::size_t>(s)] = owned[static_cast<std::size_t>(s)].get();
    }
    // Terrain must come first: the carve and the clean-up both work on its blocks and are handed
    // these surface heights, which are taken before the structure changes anything.
    const SurfaceHeights heights = GenerateTerrainColumn(generator, c.cx, c.cz, sections);
    CarveColossal(generator, plan, c.cx, c.cz, sections, kCarveLowestY, kCarveTopY, heights.data());
    // The clean-up wants shared pointers, but the plan arrives as a plain reference. Sharing with
    // an empty owner gives a pointer that never deletes the plan, so the caller has to keep the
    // plan alive through the call.
    const std::vector<std::shared_ptr<const DungeonPlan>> carved = {std::shared_ptr<const DungeonPlan>(
        std::shared_ptr<const DungeonPlan>{}, &plan)};
    CleanUpAfterColossalCarve(generator, carved, c.cx, c.cz, sections, kCarveLowestY, kCarveTopY, heights.data());
    ColumnBlocks blocks;
    blocks.reserve(owned.size() * kSectionBlockCount);
    for (const auto& section : owned)
        blocks.insert(blocks.end(), section->blocks.begin(), section->blocks.end());
    return blocks;
}

// Carves `columns` in the given order over `workers` threads, each with a generator of its
// own (fresh caches) that makes its own plan; the columns come back in column order.
std::vector<ColumnBlocks> CarveAll(const ShapeRow& row, const ColossalDefinition& definition,
                                   const std::vector<Column>& columns, const std::vector<std::size_t>& order,
                                   int workers)
{
    // Sized before any thread starts and never resized after. Each worker writes only its own
    // elements, so no lock is needed as long as `order` names no column twice.
    std::vector<ColumnBlocks> carved(columns.size());
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w)
        threads.emplace_back([&, w] {
            WorldGenerator generator(kSeed);
            const std::shared_ptr<const DungeonPlan> plan = row.plan(generator, definition);
            // A worker without a plan leaves its columns empty, and they then differ from those of
            // a run that carved them.
            if (plan == nullptr)
                return;
            // Workers take turns through `order`: with ten columns and three workers, the first
            // takes positions 0, 3, 6 and 9, the second 1, 4 and 7, the third 2, 5 and 8. In the
            // backward order the first worker therefore carves columns 9, 6, 3 and 0.
            for (std::size_t k = static_cast<std::size_t>(w); k < order.size(); k += static_cast<std::size_t>(workers))
                carved[order[k]] = CarvedColumnBlocks(generator, *plan, columns[order[k]]);
        });
    // The threads hold references to `carved` and to the arguments, so all must finish before the
    // function returns.
    for (std::thread& t : threads)
        t.join();
    return carved;
}

// Each column of `run` holds the same blocks as the one of `alone`.
void ExpectSameColumns(const std::vector<ColumnBlocks>& run, const std::vector<ColumnBlocks>& alone, const char* id,
                       const char* how)
{
    // Stops here on unequal sizes, since the loop indexes both lists by the length of `alone`.
    ASSERT_EQ(run.size(), alone.size()) << id << " " << how;
    // Goes on after a difference, so every differing column is named. Comparing inside EXPECT_TRUE
    // keeps whole columns of blocks out of the message.
    for (std::size_t i = 0; i < alone.size(); ++i)
        EXPECT_TRUE(run[i] == alone[i]) << id << " " << how << ": column " << i << " differs from the lone run's";
}

TEST(ColossalThreads, EachShapeCarvesTheSameBlocksOnAnyThreadInAnyOrder)
{
    const std::vector<ShapeRow> rows = ShapeRows();
    if (rows.empty())
        GTEST_SKIP() << "no shape is carved yet";
    for (const ShapeRow& row : rows) {
        const ColossalDefinition* definition = FindDefinition(row.definitionId);
        ASSERT_NE(definition, nullptr) << row.definitionId << " is a shipped definition";
        // Used only to find the plan's box and entrance, from which the columns are picked; the
        // workers never see this generator or its caches.
        WorldGenerator probe(kSeed);
        const std::shared_ptr<const DungeonPlan> plan = row.plan(probe, *definition);
        ASSERT_NE(plan, nullptr) << row.definitionId << ": its planner takes the row's site";
        const std::vector<Column> columns = ColumnsOver(*plan);
        std::vector<std::size_t> forward(columns.size());
        for (std::size_t i = 0; i < forward.size(); ++i)
            forward[i] = i;
        std::vector<std::size_t> backward(forward.rbegin(), forward.rend());

        // The yardstick: one generator carves every column in order, so its caches carry over from
        // each column to the next.
        const std::vector<ColumnBlocks> alone = CarveAll(row, *definition, columns, forward, 1);
        // Changes both the order and the split: each worker's generator meets only about a third
        // of the columns, from the last to the first.
        ExpectSameColumns(CarveAll(row, *definition, columns, backward, 3), alone, row.definitionId,
                          "3 threads, backwards");
        // Keeps the lone run's order, so a difference found here but not above points to the split
        // over threads rather than to the direction.
        ExpectSameColumns(CarveAll(row, *definition, columns, forward, 3), alone, row.definitionId,
                          "3 threads, forwards");
    }
}

}  // namespace
