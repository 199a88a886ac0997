/*
 * Finds which village cells, dungeon cells and colossal regions a world's recorded changes touch,
 * and returns them as sorted keys. Edits, placed pieces and crops are first reduced to rectangles
 * of columns. Village cells follow from those rectangles and a margin alone; for dungeons and
 * colossals the rectangles are grouped by cell, so that each cell is planned once and its plan
 * boxes are compared with the changes inside it.
 */
#include "colossal/legacy_keys.h"

#include <algorithm>
#include <map>
#include <utility>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_siting.h"
#include "world/world.h"
#include "worldgen/dungeon_sites.h"
#include "worldgen/feature_builders.h"
#include "worldgen/world_column_source.h"

namespace {

// Extra blocks on every side of a bioma structure that count as its ground; other site kinds get
// 0.
constexpr std::int32_t kBiomaMargin = 208;

// The 24-bit x and z of a packed block position (x in bits 40-63, z in bits 16-39).
std::int32_t SignExtend24(std::uint64_t bits)
{
    // The mask drops whatever lies above the 24 bits, so callers only shift. 0xFFFFFF becomes
    // 16777215 - 16777216 = -1.
    const auto raw = static_cast<std::int32_t>(bits & 0xFFFFFFu);
    return raw >= 0x800000 ? raw - 0x1000000 : raw;
}

KeyRectangle BlockRectangle(std::uint64_t packed)
{
    const std::int32_t x = SignExtend24(packed >> 40);
    const std::int32_t z = SignExtend24(packed >> 16);
    return {x, z, x, z};
}

// std::unique removes only neighbouring equals, so the sort has to come first.
void SortUnique(std::vector<std::uint64_t>& keys)
{
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

// Bounds are inclusive on both sides: columns 0 to 15 overlap 15 to 20, but not 16 to 20.
bool Overlaps(const KeyRectangle& r, std::int32_t minX, std::int32_t minZ, std::int32_t maxX, std::int32_t maxZ)
{
    return !(maxX < r.x0 || r.x1 < minX || maxZ < r.z0 || r.z1 < minZ);
}

// The rectangles grouped by the cells of `size` blocks they touch, in cell order.
std::map<std::pair<std::int32_t, std::int32_t>, std::vector<KeyRectangle>> GroupByCell(
    const std::vector<KeyRectangle>& rectangles, std::int32_t size)
{
    // A rectangle across a border is copied whole into every cell it touches: with size 8192, x
    // from -1 to 0 lands in cells -1 and 0.
    std::map<std::pair<std::int32_t, std::int32_t>, std::vector<KeyRectangle>> cells;
    for (const KeyRectangle& r : rectangles)
        for (std::int32_t cz = FloorDiv(r.z0, size); cz <= FloorDiv(r.z1, size); ++cz)
            for (std::int32_t cx = FloorDiv(r.x0, size); cx <= FloorDiv(r.x1, size); ++cx)
                cells[{cx, cz}].push_back(r);
    return cells;
}

// Water the simulation spreads from the generator's rivers and lakes into a fresh world is
// saved as edits too, though nobody dug; a column whose every edit is water is no change.
bool HasPlayerEdit(const EditList& list)
{
    // One entry other than water is enough; an empty list counts as no edit.
    return std::any_of(list.begin(), list.end(), [](std::uint32_t entry) { return EditBlockId(entry) != blocks::kWater; });
}

}  // namespace

std::uint64_t VillageCellLegacyKey(std::int32_t cellX, std::int32_t cellZ)
{
    // The cast to 32 unsigned bits keeps a negative z from spilling its sign into the x half: cell
    // (1, -1) gives 0x00000001FFFFFFFF.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cellX)) << 32) | static_cast<std::uint32_t>(cellZ);
}

// The top byte holds the tag 0x5A, which leaves x only its low 24 bits: cell (-1, 2) gives
// 0x5AFFFFFF00000002.
std::uint64_t DungeonCellLegacyKey(std::int32_t cellX, std::int32_t cellZ)
{
    return (0x5Aull << 56) | ((static_cast<std::uint64_t>(static_cast<std::uint32_t>(cellX)) & 0xFFFFFFu) << 32) |
           static_cast<std::uint32_t>(cellZ);
}

// Rectangles come out unsorted and may overlap or repeat, so callers that build keys from them
// have to cope with duplicates.
std::vector<KeyRectangle> ChangedAreasOf(const World& world, const PieceFilter& filter)
{
    std::vector<KeyRectangle> areas;
    for (const auto& [key, list] : world.blocks.editLists) {
        if (!HasPlayerEdit(list)) continue;
        const std::int32_t x0 = ColumnKeyX(key) * kSectionEdgeBlocks;
        const std::int32_t z0 = ColumnKeyZ(key) * kSectionEdgeBlocks;
        areas.push_back({x0, z0, x0 + kSectionEdgeBlocks - 1, z0 + kSectionEdgeBlocks - 1});
    }
    for (const auto& [key, piece] : world.marks.pieceStore.pieces) {
        // A filter returning true leaves the piece out. An empty filter leaves none out and must
        // be tested before it is called.
        if (piece.generated != 0 || piece.serviceMark != 0 || (filter && filter(piece))) continue;
        areas.push_back({piece.x, piece.z, piece.x, piece.z});
    }
    for (const auto& [key, crop] : world.marks.cropRecords) areas.push_back(BlockRectangle(key));
    return areas;
}

// Null when the world has no generator or one that is not a WorldColumnSource, so callers must
// check.
WorldGenerator* GeneratorOfWorld(World& world)
{
    auto* source = dynamic_cast<WorldColumnSource*>(world.generator.get());
    return source != nullptr ? &source->Generator() : nullptr;
}

// No village plan is consulted: a change within `margin` of a cell border marks the neighbouring
// cell too.
std::vector<std::uint64_t> CollectChangedVillageCells(const World& world, std::int32_t margin,
                                                      const PieceFilter& filter)
{
    std::vector<std::uint64_t> keys;
    for (const KeyRectangle& r : ChangedAreasOf(world, filter))
        for (std::int32_t cx = FloorDiv(r.x0 - margin, kLegacyVillageCellBlocks);
             cx <= FloorDiv(r.x1 + margin, kLegacyVillageCellBlocks); ++cx)
            for (std::int32_t cz = FloorDiv(r.z0 - margin, kLegacyVillageCellBlocks);
                 cz <= FloorDiv(r.z1 + margin, kLegacyVillageCellBlocks); ++cz)
                keys.push_back(VillageCellLegacyKey(cx, cz));
    SortUnique(keys);
    return keys;
}

std::vector<std::uint64_t> CollectChangedDungeonKeys(const World& world, WorldGenerator& generator,
                                                     const std::vector<std::uint64_t>& extraKeys)
{
    std::vector<std::uint64_t> keys;
    for (const auto& [cell, rectangles] : GroupByCell(ChangedAreasOf(world, {}), kLegacyDungeonCellBlocks)) {
        const DungeonPlanPtr plans[2] = {DungeonPlanAt(generator, cell.first, cell.second, true),
                                         TrenchDungeonPlanAt(generator, cell.first, cell.second, true)};
        for (const DungeonPlanPtr& plan : plans) {
            // Either kind of plan may be missing. When both are hit they push the same key, which
            // SortUnique reduces to one.
            if (plan == nullptr) continue;
            if (std::any_of(rectangles.begin(), rectangles.end(), [&](const KeyRectangle& r) {
                    return Overlaps(r, plan->minX, plan->minZ, plan->maxX, plan->maxZ);
                }))
                keys.push_back(DungeonCellLegacyKey(cell.first, cell.second));
        }
    }
    // Extra keys are taken without a plan test; their top byte is replaced by the tag, so
    // 0x0000000300000004 becomes 0x5A00000300000004.
    for (const std::uint64_t extra : extraKeys) keys.push_back((extra & 0x00FFFFFFFFFFFFFFull) | (0x5Aull << 56));
    SortUnique(keys);
    return keys;
}

// Missing definitions or an index out of range give an empty list. `rectangles` are further areas
// treated just like the world's own changes.
std::vector<std::uint64_t> CollectChangedColossalRegions(const World& world, WorldGenerator& generator,
                                                         const std::vector<KeyRectangle>& rectangles,
                                                         std::int32_t definitionIndex)
{
    std::vector<std::uint64_t> keys;
    const std::vector<ColossalDefinition>* definitions = generator.colossal.definitions;
    if (definitions == nullptr || definitionIndex < 0 ||
        static_cast<std::size_t>(definitionIndex) >= definitions->size())
        return keys;
    const ColossalDefinition& definition = (*definitions)[static_cast<std::size_t>(definitionIndex)];
    const std::int32_t margin = definition.site == kSiteBioma ? kBiomaMargin : 0;
    std::vector<KeyRectangle> areas = ChangedAreasOf(world, {});
    areas.insert(areas.end(), rectangles.begin(), rectangles.end());
    for (const auto& [region, changedAreas] : GroupByCell(areas, kColossalRegionBlocks)) {
        const std::vector<KeyRectangle>& inside = changedAreas;
        const auto seen = [&inside](std::int32_t x0, std::int32_t z0, std::int32_t x1, std::int32_t z1) {
            return std::any_of(inside.begin(), inside.end(), [&](const KeyRectangle& r) { return Overlaps(r, x0, z0, x1, z1); });
        };
        // Forced, so that a region already sited in this world still yields its plan to compare
        // with.
        const auto plan = ColossalPlanForRegion(generator, region.first, region.second, definitionIndex, true);
        bool kept = plan != nullptr &&
                    seen(plan->minX - margin, plan->minZ - margin, plan->maxX + margin, plan->maxZ + margin);
        // A site an earlier kind claims away plans nothing, yet settlements and dungeons keep off
        // it all the same: one on seen ground would move that ground, so its region keeps this
        // kind out as well.
        std::int32_t sx = 0;
        std::int32_t sz = 0;
        if (!kept && plan == nullptr && HasColossalFootprintSite(definition) &&
            ColossalSiteForRegion(generator, region.first, region.second, definitionIndex, sx, sz)) {
            // Rebuilds the box a plan would have had round the bare site: a footprint radius of
            // 100 on a bioma site reaches 100 + 208 = 308 blocks each way.
            const std::int32_t reach = definition.footprintRadius + margin;
            kept = seen(sx - reach, sz - reach, sx + reach, sz + reach);
        }
        if (kept) keys.push_back(ColossalRegionLegacyKey(region.first, region.second, definition.priority));
    }
    // Each region is visited once and adds at most one key, so sorting is all that is left to do.
    std::sort(keys.begin(), keys.end());
    return keys;
}
