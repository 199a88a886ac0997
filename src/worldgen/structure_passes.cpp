/*
 * Adds dungeons, settlements, roads and colossal structures to one column of 32 by 32 blocks, in a
 * sequence where a later step can overwrite an earlier one. Placements are gathered by world
 * position from the cells around the column, then filtered by whether their box meets it. Building
 * and furniture writes are clipped to the column, so a piece crossing a border is completed when
 * the neighbouring column is built. The steps share one column view and the natural surface
 * heights, which are not updated as the ground changes.
 */
#include "worldgen/structure_passes.h"

#include <vector>

#include "worldgen/city_ground.h"
#include "worldgen/city_plans.h"
#include "worldgen/colossal_queries.h"
#include "worldgen/dungeon_carving.h"
#include "worldgen/dungeon_sites.h"
#include "worldgen/feature_builders.h"
#include "worldgen/planned_furniture.h"
#include "worldgen/road_pass.h"
#include "worldgen/settlement_furniture.h"
#include "worldgen/structure_cells.h"
#include "worldgen/structure_stamper.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kColumnEdge = 32;
// Measured from the column's middle, x0 + 16, so the query spans x0 to x0 + 32.
constexpr std::int32_t kCityQueryRadius = 16;
constexpr std::int32_t kFurnitureQueryRadius = 20;
constexpr std::int32_t kCellReachBlocks = 6;
constexpr std::int32_t kDungeonReachBefore = 100;
// The reach before plus the column's 32 blocks, so cells are searched 100 blocks out on both
// sides.
constexpr std::int32_t kDungeonReachAfter = 132;

// The dungeons of the 1024-block cells within reach whose box meets the column.
void CarveDungeonsInColumn(WorldGenerator& generator, std::int32_t x0, std::int32_t z0, ColumnView column,
                           const std::int32_t* surface)
{
    const std::int64_t wideX0 = x0;
    const std::int64_t wideZ0 = z0;
    // Cell range for x0 = 1920: (1920 - 100) / 1024 gives cell 1 and (1920 + 132) / 1024 gives
    // cell 2, so both are asked although the column lies wholly in cell 1.
    const std::int32_t lastZ = FloorDiv64(wideZ0 + kDungeonReachAfter, kDungeonCellBlocks);
    const std::int32_t lastX = FloorDiv64(wideX0 + kDungeonReachAfter, kDungeonCellBlocks);
    for (std::int32_t cellZ = FloorDiv64(wideZ0 - kDungeonReachBefore, kDungeonCellBlocks); cellZ <= lastZ; ++cellZ) {
        for (std::int32_t cellX = FloorDiv64(wideX0 - kDungeonReachBefore, kDungeonCellBlocks); cellX <= lastX;
             ++cellX) {
            const DungeonPlanPtr plan = DungeonPlanAt(generator, cellX, cellZ, false);
            // A cell may have no plan. The box bounds are inclusive, hence the column's last
            // block, x0 + 31, in the test.
            if (plan && plan->maxX >= wideX0 && wideX0 + kColumnEdge - 1 >= plan->minX && plan->maxZ >= wideZ0 &&
                wideZ0 + kColumnEdge - 1 >= plan->minZ) {
                CarveDungeon(generator, *plan, x0, z0, column, surface);
            }
        }
    }
}

}  // namespace

void ReserveFurnitureFootprint(const FurniturePlacement& placement, std::int32_t x0, std::int32_t z0,
                               ColumnView column)
{
    for (std::int32_t i = 0; i < placement.height; ++i) {
        for (std::int32_t j = 0; j < placement.depth; ++j) {
            for (std::int32_t k = 0; k < placement.width; ++k) {
                // The piece's own width and depth axes are turned by its facing before the offset
                // is added to its anchor, so width need not run along world x.
                const FootprintOffset cell = TurnFootprintCell(k, j, placement.facing);
                const std::int64_t lx = static_cast<std::int64_t>(placement.x) + cell.dx - x0;
                const std::int64_t lz = static_cast<std::int64_t>(placement.z) + cell.dz - z0;
                // Cells outside the column are skipped one by one, not the whole piece; the
                // neighbour reserves them in its own call.
                if (lx < 0 || lz < 0 || lx >= kColumnEdge || lz >= kColumnEdge) continue;
                SetColumnBlock(column, static_cast<int>(lx), placement.y + i, static_cast<int>(lz), blocks::kFurniture);
            }
        }
    }
}

void BuildColumnStructures(WorldGenerator& generator, std::int32_t cx, std::int32_t cz,
                           const std::array<ChunkSection*, kColumnSlotCount>& sections, const std::int32_t* surface)
{
    const ColumnView column = ColumnOrigin(sections.data());
    const std::int32_t x0 = cx * kColumnEdge;
    const std::int32_t z0 = cz * kColumnEdge;

    // Dungeons are carved first; cities then flatten their ground.
    CarveDungeonsInColumn(generator, x0, z0, column, surface);
    std::vector<CityPlanPtr> cities;
    FindCitiesNear(generator, x0 + kCityQueryRadius, z0 + kCityQueryRadius, kCityQueryRadius, cities);
    // City ground must be ready before the stamping below, because StampStructure does no
    // levelling for city buildings.
    for (const CityPlanPtr& city : cities) BuildCityGround(generator, *city, x0, z0, column, surface);

    PlacementList placements;
    // In 64 bits: the outermost columns reach past the 32-bit range.
    const std::int64_t wideX0 = x0;
    const std::int64_t wideZ0 = z0;
    // A column near a cell border asks both cells: for x0 = 160, 154 falls in cell 0 and 198 in
    // cell 1.
    const std::int32_t lastCellZ = FloorDiv64(wideZ0 + kColumnEdge + kCellReachBlocks, kStructureCellBlocks);
    const std::int32_t lastCellX = FloorDiv64(wideX0 + kColumnEdge + kCellReachBlocks, kStructureCellBlocks);
    for (std::int32_t cellZ = FloorDiv64(wideZ0 - kCellReachBlocks, kStructureCellBlocks); cellZ <= lastCellZ;
         ++cellZ) {
        for (std::int32_t cellX = FloorDiv64(wideX0 - kCellReachBlocks, kStructureCellBlocks); cellX <= lastCellX;
             ++cellX) {
            StructuresOfCell(generator, cellX, cellZ, placements);
        }
    }
    for (const StructurePlacement& p : placements) {
        const std::int64_t px0 = p.x0;
        const std::int64_t pz0 = p.z0;
        // Keeps placements whose footprint, widened by the stamp margin, meets the column; a
        // building wholly outside can still reshape the ground at its edge. The ends are
        // exclusive, so the comparisons are strict.
        if (px0 - kStampMarginBlocks < std::int64_t{x0} + kColumnEdge && x0 < px0 + p.width + kStampMarginBlocks &&
            pz0 - kStampMarginBlocks < std::int64_t{z0} + kColumnEdge && z0 < pz0 + p.depth + kStampMarginBlocks) {
            StampStructure(generator, p, x0, z0, column, surface);
        }
    }

    // Without a settlement hook no furniture is collected and no cells are reserved.
    if (generator.settlementHook) {
        std::vector<FurniturePlacement> furniture;
        CollectSettlementFurniture(generator, x0 + kColumnEdge / 2, z0 + kColumnEdge / 2, kFurnitureQueryRadius,
                                   furniture);
        for (const FurniturePlacement& f : furniture) ReserveFurnitureFootprint(f, x0, z0, column);
    }

    // Roads come after the furniture footprints; colossal structures are written last.
    BuildRoads(generator, x0, z0, sections, surface);
    GeneratorCarveColossals(generator, cx, cz, sections, 0, kHeightLimit, surface);
}
