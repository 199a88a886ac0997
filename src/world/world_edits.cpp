#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "world/section_touch.h"
#include "world/world.h"

namespace {

// The lowest y a crop may stand on: it needs a cell below it.
inline constexpr std::int32_t kLowestCropY = kMinBlockY + 1;

// Air and the plants a crop or a piece may take the place of.
constexpr std::array<BlockId, 12> kReplaceablePlants = {
    blocks::kAir,          blocks::kFlowerRed,      blocks::kFlowerYellow, blocks::kTallGrass,
    blocks::kPebbles,      blocks::kMushroomRed,    blocks::kMushroomBrown, blocks::kDryTallGrass,
    blocks::kDeadBush,     blocks::kFlowerBlue,     blocks::kFlowerWhite,  blocks::kFlowerPink,
};

bool IsReplaceablePlant(BlockId id)
{
    return std::find(kReplaceablePlants.begin(), kReplaceablePlants.end(), id) != kReplaceablePlants.end();
}

// Passable cells that a piece still may not be built over.
bool BlocksPiecePlacement(BlockId id)
{
    switch (id) {
        case blocks::kLadder:
        case blocks::kCrop:
        case blocks::kRail:
        case blocks::kRailSwitch:
        case blocks::kSpikes:
        case blocks::kFlare:
            return true;
        default:
            return !IsPassableBlock(id);
    }
}

bool IsFurnitureBlock(BlockId id) { return id == blocks::kFurniture || id == blocks::kFurnitureLight; }

// Slot s of a loaded column, or null.
SectionSlot* FindSlot(BlockStore& store, std::int32_t x, std::int32_t y, std::int32_t z, ChunkColumn*& column)
{
    auto found = store.columns.find(ColumnKey(ColumnOf(x), ColumnOf(z)));
    if (found == store.columns.end()) return nullptr;
    column = &found->second;
    return &column->slots[SlotOfY(y)];
}

// Writes one cell of a loaded, ready slot and keeps its heights; false when the
// column or slot is not there, or when air would go into a slot without a section.
bool WriteLoadedCell(BlockStore& store, WorldLight& light, std::int32_t x, std::int32_t y, std::int32_t z,
                     BlockId id)
{
    ChunkColumn* column = nullptr;
    SectionSlot* slot = FindSlot(store, x, y, z, column);
    if (slot == nullptr || !slot->ready) return false;
    if (!slot->section) {
        if (id == blocks::kAir) return false;
        slot->section = std::make_unique<ChunkSection>(ColumnOf(x), SlotOfY(y) - kSlotOfYZero, ColumnOf(z));
    }
    ChunkSection& section = *slot->section;
    const BlockId old = section.blocks[SectionIndex(LocalOf(x), LocalOf(y), LocalOf(z))];
    section.Set(LocalOf(x), LocalOf(y), LocalOf(z), id);
    // The emitter list changes only with an emitting block; liquid spreading through
    // air would otherwise rescan whole sections on every write.
    if (LightLevelOf(light, old) > 0 || LightLevelOf(light, id) > 0) slot->emittersValid = 0;
    UpdateHeightAt(light, store, *column, x, y, z, id);
    return true;
}

// The edit of one cell on the block side: the cell and its heights when its slot is loaded,
// with the sections to re-mesh going to remeshList when given. False when the slot is not
// loaded: the save's lists of changed cells, fed from the edit list, give it the change later.
bool EditCell(BlockStore& store, WorldLight& light, std::int32_t x, std::int32_t y, std::int32_t z, BlockId id,
              SectionKeyList* remeshList)
{
    if (!WriteLoadedCell(store, light, x, y, z, id)) return false;
    if (remeshList != nullptr) AppendSectionWithBorders(*remeshList, x, y, z);
    return true;
}

// A removed second forge half keeps only its facing in the state store.
void KeepForgeFacingOnly(BlockStore& store, std::int32_t x, std::int32_t y, std::int32_t z)
{
    auto found = store.blockStates.find(MakeBlockStateKey(x, y, z));
    if (found == store.blockStates.end() || (found->second & kStateSecondHalf) == 0) return;
    found->second &= kStateFacingMask;
    store.changedStateKeys.push_back(found->first);
}

// The forge half that pairs with the one at (x, y, z), when there is one.
bool FindPairedForgeHalf(const World& world, std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t& px,
                         std::int32_t& pz)
{
    if ((world.GetBlockState(x, y, z) & kStateSecondHalf) == 0) return world.FindForgePartner(x, y, z, px, pz);
    constexpr std::array<std::array<std::int32_t, 2>, 4> kSides = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    for (const auto& side : kSides) {
        const std::int32_t nx = x + side[0];
        const std::int32_t nz = z + side[1];
        if (world.GetBlock(nx, y, nz) != blocks::kForge) continue;
        if (world.GetBlockState(nx, y, nz) & kStateSecondHalf) continue;
        std::int32_t bx = 0;
        std::int32_t bz = 0;
        if (world.FindForgePartner(nx, y, nz, bx, bz) && bx == x && bz == z) {
            px = nx;
            pz = nz;
            return true;
        }
    }
    return false;
}

// One cell of an edit's work list: the write and how far what the cell held has gone. The
// cells that go with another are written before it, as they always were, each a full edit.
enum class HeldStep : std::uint8_t { kForgeHalf, kCrop, kPiece, kPieceCells, kWrite };

struct CellWrite {
    Vector3i cell;
    BlockId old = blocks::kAir;
    BlockId now = blocks::kAir;
    BlockEditCause cause = BlockEditCause::kWorld;
    bool forgeHalf = false;  // a forge's other half: its partner is the cell it goes with
    HeldStep step = HeldStep::kForgeHalf;
    std::vector<Vector3i> pieceCells;  // the removed piece's other cells
    std::size_t nextPieceCell = 0;
};

CellWrite StartWrite(const World& world, const Vector3i& cell, BlockId id, BlockEditCause cause)
{
    CellWrite write;
    write.cell = cell;
    write.old = world.GetBlock(cell.x, cell.y, cell.z);
    write.now = id;
    write.cause = cause;
    return write;
}

// A cell that goes to air with another.
CellWrite FollowingWrite(const World& world, const Vector3i& cell)
{
    return StartWrite(world, cell, blocks::kAir, BlockEditCause::kFollowing);
}

// A forge is two cells: breaking either half breaks its partner too.
std::optional<CellWrite> ForgeHalfGoing(World& world, const CellWrite& write)
{
    if (write.old != blocks::kForge || write.now == blocks::kForge || write.forgeHalf) return std::nullopt;
    const Vector3i& at = write.cell;
    std::int32_t px = 0;
    std::int32_t pz = 0;
    const bool hasPartner = FindPairedForgeHalf(world, at.x, at.y, at.z, px, pz);
    KeepForgeFacingOnly(world.blocks, at.x, at.y, at.z);
    if (!hasPartner) return std::nullopt;
    KeepForgeFacingOnly(world.blocks, px, at.y, pz);
    CellWrite half = FollowingWrite(world, {px, at.y, pz});
    half.forgeHalf = true;
    return half;
}

// Crops: the record goes with its block, and a crop cannot float.
std::optional<CellWrite> CropGoing(World& world, const CellWrite& write)
{
    const Vector3i& at = write.cell;
    if (write.now != blocks::kCrop) {
        RemovedCrop removed;
        if (world.TakeCropAt(at.x, at.y, at.z, removed.record)) {
            removed.position = at;
            world.edits.removedCrops.push_back(removed);
        }
    }
    if (IsPassableBlock(write.now) && at.y < kMaxBlockY &&
        world.marks.cropRecords.count(MakeBlockPosKey(at.x, at.y + 1, at.z)) != 0)
        return FollowingWrite(world, {at.x, at.y + 1, at.z});
    return std::nullopt;
}

// Block entities: a piece goes whole, its other cells listed on the write; a container
// gives up its stacks. Both are listed beside the edits for the session.
void TakeBlockEntity(World& world, CellWrite& write)
{
    WorldMarks& marks = world.marks;
    if (IsFurnitureBlock(write.now) || marks.suppressPieceHandling) return;
    const Vector3i& at = write.cell;
    PlacedFurniture piece;
    std::vector<Vector3i> cells;
    if (marks.pieceStore.RemoveAt(at.x, at.y, at.z, piece, cells)) {
        RemovedEntity entity;
        entity.position = at;
        entity.hasPiece = true;
        entity.piece = piece;
        if (marks.takeContainer) entity.contents = marks.takeContainer(MakeBlockPosKey(piece.x, piece.y, piece.z));
        world.edits.removedEntities.push_back(std::move(entity));
        for (const Vector3i& cell : cells) {
            if (cell != at) write.pieceCells.push_back(cell);
        }
    } else if (write.now != blocks::kChest && marks.takeContainer) {
        if (std::unique_ptr<ContainerContents> contents = marks.takeContainer(MakeBlockPosKey(at.x, at.y, at.z))) {
            RemovedEntity entity;
            entity.position = at;
            entity.contents = std::move(contents);
            world.edits.removedEntities.push_back(std::move(entity));
        }
    }
}

// The next cell that goes with the write's cell, taking what the cell held step by step;
// none when the write's own cell is due.
std::optional<CellWrite> NextFollowingCell(World& world, CellWrite& write)
{
    while (write.step != HeldStep::kWrite) {
        std::optional<CellWrite> follower;
        switch (write.step) {
            case HeldStep::kForgeHalf:
                write.step = HeldStep::kCrop;
                follower = ForgeHalfGoing(world, write);
                break;
            case HeldStep::kCrop:
                write.step = HeldStep::kPiece;
                follower = CropGoing(world, write);
                break;
            case HeldStep::kPiece:
                write.step = HeldStep::kPieceCells;
                TakeBlockEntity(world, write);
                break;
            case HeldStep::kPieceCells:
                if (write.nextPieceCell < write.pieceCells.size()) {
                    follower = FollowingWrite(world, write.pieceCells[write.nextPieceCell++]);
                } else {
                    write.step = HeldStep::kWrite;
                }
                break;
            case HeldStep::kWrite:
                break;
        }
        if (follower && IsBlockYInRange(follower->cell.y)) return follower;
    }
    return std::nullopt;
}

// A cell's own full edit: it joins the list, the cell changes on the block side, its sections
// wait for the drain's meshing and the light the change reaches is queued.
void WriteFullEdit(World& world, const CellWrite& write)
{
    const Vector3i& at = write.cell;
    AppendBlockEdit(world.edits, at, write.old, write.now, write.cause, true);
    // An unloaded column or unready slot gets the change from the saved edits later.
    if (EditCell(world.blocks, world.light, at.x, at.y, at.z, write.now, &world.edits.sectionsNow))
        QueueEditRelight(world.light, world.blocks, at.x, at.y, at.z, write.old, write.now);
}

}  // namespace

// One edit in steps: the cells that go with this one (a forge's other half, a crop on it,
// the rest of a piece) are written first from a small work list, each a following edit of
// its own, and what they held is listed beside the edits; then the cell's own edit.
void World::SetBlock(std::int32_t x, std::int32_t y, std::int32_t z, BlockId id, BlockEditCause cause)
{
    if (!IsBlockYInRange(y)) return;
    CellWrite write = StartWrite(*this, {x, y, z}, id, cause);
    std::optional<CellWrite> follower = NextFollowingCell(*this, write);
    if (!follower) {
        WriteFullEdit(*this, write);
        return;
    }
    std::vector<CellWrite> pending;
    pending.push_back(std::move(write));
    pending.push_back(std::move(*follower));
    while (!pending.empty()) {
        if ((follower = NextFollowingCell(*this, pending.back()))) {
            pending.push_back(std::move(*follower));
            continue;
        }
        WriteFullEdit(*this, pending.back());
        pending.pop_back();
    }
}

void World::SetBlockQuiet(std::int32_t x, std::int32_t y, std::int32_t z, BlockId id, SectionKeyList* remeshList,
                          BlockEditCause cause)
{
    if (!IsBlockYInRange(y)) return;
    const BlockId old = GetBlock(x, y, z);
    AppendBlockEdit(edits, {x, y, z}, old, id, cause, false);
    if (!EditCell(blocks, light, x, y, z, id, remeshList)) return;
    QueueEditRelight(light, blocks, x, y, z, old, id);
}

void World::FlushRemeshList(SectionKeyList& remeshList)
{
    edits.sectionsBatched.insert(edits.sectionsBatched.end(), remeshList.begin(), remeshList.end());
    remeshList.clear();
}

bool World::PlantCrop(const Vector3i& position, std::uint32_t value, std::int64_t stamp)
{
    if (position.y < kLowestCropY || position.y > kMaxBlockY) return false;
    if (!IsReplaceablePlant(GetBlock(position.x, position.y, position.z))) return false;
    const BlockPosKey key = MakeBlockPosKey(position.x, position.y, position.z);
    if (marks.cropRecords.count(key) != 0) return false;
    marks.cropRecords[key] = CropRecord{value, 0.0f, stamp};
    SetBlock(position.x, position.y, position.z, blocks::kCrop, BlockEditCause::kCrop);
    return true;
}

bool World::SetPieceBlocks(const PlacedFurniture& piece, bool lit)
{
    std::vector<Vector3i> cells;
    ListPieceCells({piece.x, piece.y, piece.z}, piece.width, piece.depth, piece.height, piece.facing, cells);
    for (const Vector3i& cell : cells) {
        if (!IsBlockYInRange(cell.y) || BlocksPiecePlacement(GetBlock(cell.x, cell.y, cell.z))) return false;
    }
    if (!marks.pieceStore.Place(piece)) return false;
    const std::int32_t topY = piece.y + piece.height - 1;
    for (const Vector3i& cell : cells) {
        const BlockId id = lit && cell.y == topY ? blocks::kFurnitureLight : blocks::kFurniture;
        SetBlock(cell.x, cell.y, cell.z, id, BlockEditCause::kPiece);
    }
    return true;
}

bool World::SetPieceState(const Vector3i& position, std::uint8_t state)
{
    PlacedFurniture* piece = FindPieceAt(marks.pieceStore, position.x, position.y, position.z);
    if (piece == nullptr || piece->x != position.x || piece->y != position.y || piece->z != position.z) return false;
    if (piece->open == state) return true;
    piece->open = state;
    const BlockPosKey origin = MakeBlockPosKey(position.x, position.y, position.z);
    if (state != 0) {
        marks.pieceStore.openPieces.insert(origin);
    } else {
        marks.pieceStore.openPieces.erase(origin);
    }
    std::vector<Vector3i> cells;
    ListPieceCells(position, piece->width, piece->depth, piece->height, piece->facing, cells);
    const BlockId id = state != 0 ? blocks::kAir : blocks::kFurniture;
    marks.suppressPieceHandling = 1;
    for (const Vector3i& cell : cells) SetBlock(cell.x, cell.y, cell.z, id, BlockEditCause::kPiece);
    marks.suppressPieceHandling = 0;
    return true;
}
