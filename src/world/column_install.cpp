/*
 * Turns freshly generated sections into part of the loaded world. The sections first get the
 * recorded edits, then their furniture, and are then moved into a new or already loaded column.
 * From the slots really taken follow the mesh requests, the liquid scans and the relighting of
 * neighbours. The order matters: furniture is checked against the edited blocks, and the heights
 * must exist before the lowest wanted section is derived from them.
 */
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "world/world.h"

namespace {

constexpr std::int32_t kLowestHeightStart = 320;
constexpr std::size_t kMaxSectionsToScan = 4096;
constexpr std::int32_t kFurnitureSearchRadius = 16;
// The relight search looks this far beyond the column's footprint and slot range.
constexpr std::int32_t kEmitterSearchMargin = 14;

struct ColumnOffset {
    std::int32_t dx = 0;
    std::int32_t dz = 0;
};
constexpr std::array<ColumnOffset, 4> kNeighbours = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

// The pointers are borrowed: `sections` stays the owner, and a slot without a section gives null.
// They hold until a section is moved out or reset.
std::array<ChunkSection*, kColumnSlotCount> SectionPointers(const ColumnSections& sections)
{
    std::array<ChunkSection*, kColumnSlotCount> pointers{};
    for (int s = 0; s < kColumnSlotCount; ++s) pointers[s] = sections[s].get();
    return pointers;
}

// Whether the plane of a section that faces the neighbour at offset holds water, kelp or sea grass.
bool HasLiquidOnPlane(const ChunkSection& section, ColumnOffset towards)
{
    for (int ly = 0; ly < 32; ++ly) {
        for (int u = 0; u < 32; ++u) {
            int index;
            // The offset picks the outer plane on that side: {-1, 0} reads the cells with lx = 0,
            // {1, 0} those with lx = 31, and dz does the same for lz.
            if (towards.dx != 0) {
                index = SectionIndex(towards.dx < 0 ? 0 : 31, ly, u);
            } else {
                index = SectionIndex(u, ly, towards.dz < 0 ? 0 : 31);
            }
            if (IsWaterBlock(section.blocks[index])) return true;
        }
    }
    return false;
}

bool IsServicePiece(std::string_view name)
{
    return name == "bounty_board" || name == "tavern_bar" || name.starts_with("merchant_counter");
}

// The generator's furniture whose origin lies in the column, within the world's heights.
void CollectColumnPlacements(ColumnSource& generator, std::int32_t cx, std::int32_t cz,
                             std::vector<WorldFurniturePlacement>& out)
{
    // The search is centred on the column but may also return pieces of its neighbours; the filter
    // leaves each piece to the column holding its origin. The height test lets callers turn y into
    // a slot index without checking it again.
    generator.CollectFurniturePlacements(32 * cx + 16, 32 * cz + 16, kFurnitureSearchRadius, out);
    std::erase_if(out, [cx, cz](const WorldFurniturePlacement& placement) {
        return ColumnOf(placement.x) != cx || ColumnOf(placement.z) != cz || !IsBlockYInRange(placement.y);
    });
}

// A piece standing with its origin where the generator places that same piece is the
// generator's, whatever file it was read from.
void MarkIfPlacedThere(const WorldMarks& marks, PlacedFurniture& piece, const WorldFurniturePlacement& placement)
{
    if (piece.x != placement.x || piece.y != placement.y || piece.z != placement.z ||
        marks.furnitureLookup(placement.piece) != piece.item)
        return;
    piece.generated = 1;
    // The mark is set but not cleared here, so a piece that already carries it keeps it.
    if (IsServicePiece(placement.piece)) piece.serviceMark = 1;
}

// Whether an open piece of furniture starts in slot s of column (cx, cz).
bool HoldsOpenPiece(const PieceStore& store, std::int32_t cx, std::int32_t cz, int s)
{
    // A piece belongs to the slot holding its origin, even if it is tall enough to reach into the
    // next one.
    const std::int32_t bottom = SlotBottomY(s);
    for (BlockPosKey open : store.openPieces) {
        auto piece = store.pieces.find(open);
        if (piece == store.pieces.end()) continue;
        const PlacedFurniture& p = piece->second;
        if (ColumnOf(p.x) == cx && ColumnOf(p.z) == cz && p.y >= bottom && p.y < bottom + kSectionEdgeBlocks)
            return true;
    }
    return false;
}

void AppendToScan(SectionKeyList& list, std::uint64_t key, int slot)
{
    // Once the list holds 4096 entries, further sections are left out, which bounds the scan work
    // that can pile up.
    if (list.size() < kMaxSectionsToScan) list.emplace_back(key, slot);
}

}  // namespace

void World::ResetSlot(SectionSlot& slot)
{
    // The slot's place in the block store names its device meshes.
    for (auto& [key, column] : blocks.columns) {
        // The slot is recognised by its address. A slot that lies in no loaded column has no key
        // to name device meshes with, so it is merely cleared.
        if (&slot >= column.slots.data() && &slot < column.slots.data() + kColumnSlotCount) {
            ::ResetSlot(meshes, streaming, key, column, static_cast<int>(&slot - column.slots.data()));
            return;
        }
    }
    ::ClearSlot(streaming, slot);
}

void World::ResetSlot(std::uint64_t key, ChunkColumn& column, int s)
{
    ::ResetSlot(meshes, streaming, key, column, s);
}

// Brings the slot back to unready, with its contents unknown again. Device meshes are not touched
// here, since they live in the mesh store and not in the slot.
void ClearSlot(ColumnStreaming& streaming, SectionSlot& slot)
{
    slot.section.reset();
    slot.vertexCount = 0;
    slot.triangleCount = 0;
    slot.propInstances.Clear();
    slot.placedModels.clear();
    slot.emitters.clear();
    // A number no job has carried yet, so no job made before the reset is accepted.
    slot.meshTicket = ++streaming.meshSequence;
    slot.emittersValid = 0;
    slot.hasMesh = 0;
    slot.ready = 0;
}

void World::PlaceColumnFurniture(std::int32_t cx, std::int32_t cz, const ColumnSections& sections)
{
    ::PlaceColumnFurniture(marks, generator.get(), cx, cz, sections);
}

void PlaceColumnFurniture(WorldMarks& marks, ColumnSource* generator, std::int32_t cx, std::int32_t cz,
                          const ColumnSections& sections)
{
    if (!marks.furnitureLookup || generator == nullptr) return;
    std::vector<WorldFurniturePlacement> placements;
    CollectColumnPlacements(*generator, cx, cz, placements);
    for (const WorldFurniturePlacement& placement : placements) {
        PlacedFurniture* existing = FindPieceAt(marks.pieceStore, placement.x, placement.y, placement.z);
        // A piece already registered at this position stays as it is; at most it is recognised as
        // the generator's own. Installing the same column again therefore does not duplicate
        // furniture.
        if (existing != nullptr) {
            MarkIfPlacedThere(marks, *existing, placement);
            continue;
        }
        const ChunkSection* section = sections[SlotOfY(placement.y)].get();
        if (section == nullptr) continue;
        const BlockId block = section->blocks[SectionIndex(LocalOf(placement.x), LocalOf(placement.y), LocalOf(placement.z))];
        // The edits are already in the sections at this point, so a piece whose block the player
        // has removed or replaced is not registered again.
        if (block != blocks::kFurniture && block != blocks::kFurnitureLight) continue;
        const std::uint16_t item = marks.furnitureLookup(placement.piece);
        if (item == kNoFurnitureItem) continue;
        PlacedFurniture piece;
        piece.x = placement.x;
        piece.y = placement.y;
        piece.z = placement.z;
        piece.item = item;
        piece.facing = placement.facing;
        piece.width = placement.width;
        piece.depth = placement.depth;
        piece.height = placement.height;
        piece.serviceMark = IsServicePiece(placement.piece) ? 1 : 0;
        piece.generated = 1;
        piece.open = 0;
        marks.pieceStore.Place(piece);
    }
}

// Marks pieces that are already in the store, without placing new ones. The columns of the
// unmarked pieces are gathered in a set first, so the generator is asked once per column however
// many pieces stand in it.
void MarkGeneratedPieces(WorldMarks& marks, ColumnSource* generator)
{
    if (!marks.furnitureLookup || generator == nullptr) return;
    std::unordered_set<std::uint64_t> columns;
    for (const auto& [key, piece] : marks.pieceStore.pieces)
        if (piece.generated == 0) columns.insert(ColumnKey(ColumnOf(piece.x), ColumnOf(piece.z)));
    std::vector<WorldFurniturePlacement> placements;
    for (const std::uint64_t column : columns) {
        placements.clear();
        CollectColumnPlacements(*generator, ColumnKeyX(column), ColumnKeyZ(column), placements);
        for (const WorldFurniturePlacement& placement : placements)
            if (PlacedFurniture* existing = FindPieceAt(marks.pieceStore, placement.x, placement.y, placement.z))
                MarkIfPlacedThere(marks, *existing, placement);
    }
}

void World::InstallGeneratedColumn(std::int32_t cx, std::int32_t cz, ColumnSections& sections,
                                   ColumnMeshing meshing, std::uint32_t airSlots)
{
    const std::uint64_t key = ColumnKey(cx, cz);
    RecordEditsForSaving(edits, blocks.editLists);
    // An all-air slot gets back the empty section the generator made where an edit lands or
    // an open piece starts; the rest stay without one, as they would once installed.
    const std::uint32_t editedSlots = EditedSlotMask(blocks.editLists, cx, cz);
    for (int s = 0; s < kColumnSlotCount; ++s) {
        if ((airSlots & (1u << s)) == 0 || sections[s]) continue;
        if ((editedSlots & (1u << s)) != 0 || HoldsOpenPiece(marks.pieceStore, cx, cz, s))
            sections[s] = std::make_unique<ChunkSection>(cx, s - kSlotOfYZero, cz);
    }
    // Must come before the furniture, which looks at the blocks to see whether a piece is still
    // there.
    ApplyEditsToColumn(blocks.editLists, cx, cz, SectionPointers(sections));
    ::PlaceColumnFurniture(marks, generator.get(), cx, cz, sections);

    // The slots whose contents are known: sections in slots 14..16 and air in slot 20 give bits
    // 14, 15, 16 and 20. The mask is then narrowed to the slots actually installed, and everything
    // below works from it.
    std::uint32_t d = airSlots;
    for (int s = 0; s < kColumnSlotCount; ++s) {
        if (sections[s]) d |= 1u << s;
    }

    auto found = blocks.columns.find(key);
    const bool wasLoaded = found != blocks.columns.end();
    ChunkColumn* column = nullptr;
    if (wasLoaded) {
        column = &found->second;
        // Slots that are already ready are left out, so live sections are not overwritten: with
        // 16..23 ready and 14..23 delivered and wanted, only 14 and 15 are taken.
        d &= WantedSectionMask(cx, cz, column->lowestWantedSection, 0) & ~column->ReadyMask();
        if (d == 0) return;
        for (int s = 0; s < kColumnSlotCount; ++s) {
            if ((d & (1u << s)) == 0) continue;
            column->slots[s].section = std::move(sections[s]);
            column->slots[s].ready = 1;
            column->slots[s].emittersValid = 0;
        }
        ComputeColumnHeights(*column);
    } else {
        // A new column needs all its upper slots. The height scan runs from the top down and would
        // take a missing slot for a blocker, so an incomplete column is dropped and a refresh is
        // noted instead.
        if ((d & kUpperSlotsMask) != kUpperSlotsMask) {
            streaming.refreshPending = 1;
            return;
        }
        column = &blocks.columns[key];
        // Everything delivered is moved in first, wanted or not, because the heights and the
        // lowest wanted section are worked out from all of it. The unwanted slots are reset
        // afterwards.
        for (int s = 0; s < kColumnSlotCount; ++s) {
            column->slots[s].section = std::move(sections[s]);
            column->slots[s].ready = (d & (1u << s)) ? 1 : 0;
        }
        ComputeColumnHeights(*column);
        std::int32_t lowestHeight = kLowestHeightStart;
        for (std::int16_t h : column->heights) lowestHeight = std::min<std::int32_t>(lowestHeight, h);
        // Finds the section holding the block 8 below the lowest height: 70 gives 62 >> 5 = 1,
        // slot 15. Heights under 16 use 8 and give slot 14, so the result never goes below the
        // section at y 0.
        const std::int32_t shifted = (lowestHeight < 16 ? 8 : lowestHeight - 8) >> 5;
        column->lowestWantedSection = shifted <= 9 ? shifted + kSlotOfYZero : kColumnSlotCount - 1;
        // Squared column distances can overflow 32 bits, so the sums are done in 64.
        const std::int64_t r = streaming.viewRadius;
        const std::int64_t dx = static_cast<std::int64_t>(cx) - streaming.centreCx;
        const std::int64_t dz = static_cast<std::int64_t>(cz) - streaming.centreCz;
        // Remote means outside the circle round the main centre while extra centres exist. For a
        // radius of 8 the limit is 90: an offset of (9, 3) gives 90 and is not remote, (9, 4)
        // gives 97 and is. Remote columns get no mesh requests below.
        column->remoteOnly = (!streaming.extraCentres.empty() && streaming.centreCx != kUnknownCentre && (r + 1) * (r + 2) < dx * dx + dz * dz)
                                 ? 1
                                 : 0;
        d &= WantedSectionMask(cx, cz, column->lowestWantedSection, 0);
        for (int s = 0; s < kColumnSlotCount; ++s) {
            if ((d & (1u << s)) == 0) ::ResetSlot(meshes, streaming, key, *column, s);
        }
    }

    // All-air sections are dropped (the slot stays ready) unless an open piece starts in them.
    for (int s = 0; s < kColumnSlotCount; ++s) {
        SectionSlot& slot = column->slots[s];
        if ((d & (1u << s)) == 0 || !slot.section || slot.section->nonAirCount != 0) continue;
        if (!HoldsOpenPiece(marks.pieceStore, cx, cz, s)) slot.section.reset();
    }

    SectionKeyList requests;
    if (!column->remoteOnly) {
        for (int j = 0; j < kColumnSlotCount; ++j) {
            if (!column->slots[j].section) continue;
            const bool inD = (d & (1u << j)) != 0;
            // The sections directly above and below a new one were meshed without it, so they are
            // meshed again: new slot 15 also asks for 14 and 16. In a new column the slots outside
            // the mask were just reset and have no section.
            const bool nextToD = wasLoaded && ((j > 0 && (d & (1u << (j - 1)))) ||
                                               (j < kColumnSlotCount - 1 && (d & (1u << (j + 1)))));
            if (inD || nextToD) requests.emplace_back(key, j);
        }
    }

    for (int s = 0; s < kColumnSlotCount; ++s) {
        if ((d & (1u << s)) && column->slots[s].section) AppendToScan(streaming.sectionsToScan, key, s);
    }
    // Water next door may flow into the new sections: its sections mesh and scan again.
    for (const ColumnOffset offset : kNeighbours) {
        const std::uint64_t otherKey = ColumnKey(cx + offset.dx, cz + offset.dz);
        auto other = blocks.columns.find(otherKey);
        if (other == blocks.columns.end()) continue;
        ChunkColumn& neighbour = other->second;
        for (int j = 0; j < kColumnSlotCount; ++j) {
            if ((d & (1u << j)) == 0) continue;
            const SectionSlot& slot = neighbour.slots[j];
            if (!slot.ready || !slot.section) continue;
            // The offset is reversed because the neighbour's plane facing this column is meant:
            // the one at {1, 0} touches it with its lx = 0 plane.
            if (!HasLiquidOnPlane(*slot.section, {-offset.dx, -offset.dz})) continue;
            // A remote neighbour gets no mesh but is still scanned, so its water can flow in.
            if (!neighbour.remoteOnly) requests.emplace_back(otherKey, j);
            AppendToScan(streaming.sectionsToScan, otherKey, j);
        }
    }

    // With any other meshing value the requests are discarded.
    if (meshing == ColumnMeshing::kNow) {
        MeshSectionsNow(requests);
    } else if (meshing == ColumnMeshing::kQueued) {
        streaming.pendingMeshRequests.insert(streaming.pendingMeshRequests.end(), requests.begin(), requests.end());
    }

    // Emitters near the new sections light across the border: re-mesh what they reach.
    if (light.blockLightEnabled && d != 0) {
        int first = 0;
        while ((d & (1u << first)) == 0) ++first;
        int last = kColumnSlotCount - 1;
        while ((d & (1u << last)) == 0) --last;
        const std::int32_t x0 = 32 * cx;
        const std::int32_t z0 = 32 * cz;
        const std::int32_t x1 = x0 + 31;
        const std::int32_t z1 = z0 + 31;
        BlockBox search;
        search.x0 = x0 - kEmitterSearchMargin;
        search.x1 = x0 + 31 + kEmitterSearchMargin;
        search.z0 = z0 - kEmitterSearchMargin;
        search.z1 = z0 + 31 + kEmitterSearchMargin;
        search.y0 = SlotBottomY(first) - kEmitterSearchMargin;
        search.y1 = SlotBottomY(last) + 31 + kEmitterSearchMargin;
        std::vector<std::array<std::int32_t, 4>> reaching;
        const auto noteReaching = [&](std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t level) {
            // Light loses one level per block, so level 10 reaches 9 blocks. The distance is
            // counted along x plus z: an emitter 7 blocks outside needs level 8 or more. Height is
            // ignored, which can keep an emitter too many but loses none.
            const std::int32_t spread = level - 1;
            const std::int32_t ox = std::max({x0 - x, 0, x - x1});
            const std::int32_t oz = std::max({z0 - z, 0, z - z1});
            if (spread < ox + oz) return;
            const bool inside = ox == 0 && oz == 0;
            // An emitter inside the column whose light stays clear of the border planes changes
            // nothing next door. In column 0, one at x = z = 16 with level 10 lights 7..25 and is
            // skipped.
            if (inside && x - spread > x0 && x + spread < x1 && z - spread > z0 && z + spread < z1) return;
            reaching.push_back({x, y, z, level});
        };
        ForEachEmitterInBox(search, noteReaching);
        for (const auto& [x, y, z, level] : reaching)
            QueueRelightBox(x - level, y - level, z - level, x + level, y + level, z + level, key);
    }
}

// The synchronous way in: generates on the calling thread and installs at once, without the worker
// pool. For a loaded column it makes the sections still to be generated and returns early when
// none are needed.
void World::GenerateColumnNow(std::int32_t cx, std::int32_t cz, ColumnMeshing meshing)
{
    const std::uint64_t key = ColumnKey(cx, cz);
    if (blocks.columns.count(key) != 0 && !ColumnNeedsSections(key)) return;
    const std::uint32_t mask = SectionsToGenerate(key);
    ColumnSections sections;
    for (int s = 0; s < kColumnSlotCount; ++s) {
        // Creating a section is what asks the generator for that slot; the others are passed as
        // null. Without a generator the new sections stay all air and are installed as such.
        if (mask & (1u << s)) sections[s] = std::make_unique<ChunkSection>(cx, s - kSlotOfYZero, cz);
    }
    if (generator) generator->GenerateColumn(cx, cz, SectionPointers(sections));
    InstallGeneratedColumn(cx, cz, sections, meshing);
}
