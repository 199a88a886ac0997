/*
 * Turns the player's strikes on an aimed block into refusals, counted hits or a break, and carries
 * out what a break brings with it. A strike passes the cooldown and reach tests, then the
 * refusals, then the hit count kept in the hand; the last hit removes the block and, with a chain
 * or area tool, further cells around it. Each removal reads what it needs from the world before
 * writing air, because the drops, the spilled containers and the natural-break callback depend on
 * what stood there.
 */
#include "session/input/block_breaking.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <unordered_set>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "core/hash.h"
#include "rules/mining_rules.h"
#include "session/block_queries/site_probes.h"
#include "session/input/block_drops.h"
#include "world/liquid_simulation.h"
#include "world/ray_pick.h"
#include "world/world.h"

namespace {

constexpr std::int32_t kBottomY = -448;
constexpr float kBareHandInterval = 0.45f;
constexpr float kShortestInterval = 0.05f;

// A positive mining interval is what marks a tool; any other item in the hand mines at the
// bare-hand pace.
bool IsTool(const game::ItemDefinition* item) { return item != nullptr && item->mineInterval > 0.0f; }

bool IsChestOrFurniture(BlockId block)
{
    return block == blocks::kChest || block == blocks::kFurniture || block == blocks::kFurnitureLight;
}

// The cell whose container a block keeps: a piece's origin, else the cell itself.
Vector3i ContainerCell(const World& world, const Vector3i& cell)
{
    if (const PlacedFurniture* piece = FindPieceAt(world.marks.pieceStore, cell.x, cell.y, cell.z)) {
        return {piece->x, piece->y, piece->z};
    }
    return cell;
}

// A slot counts as empty when its item is 0xFFFF or its count is 0, so a container that exists but
// has only such slots does not hold the block back. The lookup goes through the piece's origin, so
// any cell of a large piece finds the same container.
bool HoldsStacks(const HandWorld& world, const Vector3i& cell)
{
    if (world.containers == nullptr) return false;
    const Vector3i at = ContainerCell(world.world, cell);
    const auto found = world.containers->find(MakeBlockPosKey(at.x, at.y, at.z));
    if (found == world.containers->end()) return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [](const game::ItemStack& stack) { return stack.item != 0xFFFF && stack.count > 0; });
}

// Magma whose cell is listed in the lava levels is part of the flowing liquid; the drop code uses
// this to leave no item for it.
bool IsHeldLava(const HandWorld& world, const Vector3i& cell, BlockId block)
{
    return block == blocks::kMagma && world.lava != nullptr && world.lava->levels.count(MakeCellKey(cell)) != 0;
}

// Counts as placed only if the recorded edit matches the block now there. Ask before writing the
// cell, while the block and its record still belong together.
bool PlacedByPlayer(const World& world, const Vector3i& cell, BlockId block)
{
    BlockId edited = blocks::kAir;
    return world.FindEditedBlock(cell.x, cell.y, cell.z, edited) && edited == block;
}

void TellNaturalBreak(HandWorld& world, const Vector3i& cell, BlockId block, bool placed)
{
    if (!placed && world.naturalBlockBroken) world.naturalBlockBroken(cell, block);
}

void DropCellItem(HandWorld& world, const Vector3i& cell, BlockId block)
{
    if (IsHeldLava(world, cell, block)) return;
    DropBlockItem(world.drops, world.items, cell, block);
}

// The stacks of a container that a removal took away go to the ground at its cell.
void SpillContainerAt(HandWorld& world, const Vector3i& at)
{
    if (world.containers == nullptr) return;
    ContainerSlotList<game::ItemStack> stacks =
        TakeContainer(*world.containers, MakeBlockPosKey(at.x, at.y, at.z));
    const Vector3 point{static_cast<float>(at.x) + 0.5f, static_cast<float>(at.y) + 0.1f,
                        static_cast<float>(at.z) + 0.5f};
    for (const game::ItemStack& stack : stacks) SpawnBlockDrop(world.drops, point, stack);
}

// Whether the pieces a write removed drop as items too, or only what they held.
enum class PieceItems : std::uint8_t { kDrop, kKeep };

// Swapping the list out first leaves the world's own list empty, so a removal handled here is not
// spilled again after the next write.
void SpillRemovedEntities(HandWorld& world, PieceItems pieceItems)
{
    std::vector<RemovedEntity> removed;
    removed.swap(world.world.marks.removedEntities);
    for (const RemovedEntity& entity : removed) {
        // Whichever mode is chosen, the stacks inside still spill below; the mode decides only
        // about the piece itself.
        if (pieceItems == PieceItems::kDrop && entity.hasPiece && entity.piece.item != kNoFurnitureItem) {
            game::ItemStack stack;
            stack.item = entity.piece.item;
            stack.count = 1;
            SpawnBlockDrop(world.drops,
                           {static_cast<float>(entity.position.x) + 0.5f, static_cast<float>(entity.position.y) + 0.1f,
                            static_cast<float>(entity.position.z) + 0.5f},
                           stack);
        }
        // A piece keeps its container at its origin.
        SpillContainerAt(world, entity.hasPiece ? Vector3i{entity.piece.x, entity.piece.y, entity.piece.z}
                                                : entity.position);
    }
}

// The pieces and containers a write took away, and a chest's stacks: a chest keeps them
// under its cell, so none wait for the next chest placed there.
void SpillWhatTheWriteRemoved(HandWorld& world, BlockId old, BlockId id, const Vector3i& containerCell,
                              PieceItems pieceItems)
{
    SpillRemovedEntities(world, pieceItems);
    // A chest overwritten by a chest keeps its stacks, as the container under that cell is still
    // in use.
    if (old == blocks::kChest && id != blocks::kChest) SpillContainerAt(world, containerCell);
}

// Falls back to a general wording when the piece, the registry or the item's definition is absent,
// so the hint has a subject in every case.
std::string PieceName(const HandWorld& world, const Vector3i& cell)
{
    const PlacedFurniture* piece = FindPieceAt(world.world.marks.pieceStore, cell.x, cell.y, cell.z);
    const game::ItemDefinition* item =
        piece != nullptr && world.items != nullptr ? world.items->Get(piece->item) : nullptr;
    return item != nullptr ? item->name : std::string("Este mueble");
}

bool IsVillagePiece(const HandWorld& world, const Vector3i& cell, BlockId block)
{
    if (block != blocks::kFurniture && block != blocks::kFurnitureLight) return false;
    const PlacedFurniture* piece = FindPieceAt(world.world.marks.pieceStore, cell.x, cell.y, cell.z);
    return piece != nullptr && piece->serviceMark != 0;
}

// The refusals in their order; true when one held the block this frame.
bool RefuseHit(HandWorld& world, SessionHand& hand, const HeldTool& tool, const Vector3i& cell, BlockId block)
{
    // Found once but answered in three places: stacks come before all other refusals, while the
    // world's bottom and dungeon walls wait until the block's own reasons are tested. A cracked
    // wall in a dungeon wall therefore gives the cracked-wall hint.
    const BreakGuard guard = GuardOfBreak(world, cell, block);
    if (guard == BreakGuard::kContainerHoldsStacks) {
        PushHandHint(world, hand, "Vacíalo antes de romperlo");
        return true;
    }
    // Refuses without a hint while the latch is set, so a held button does not go on from
    // harvesting to breaking the crop or its soil.
    if (hand.harvestLatch && (block == blocks::kFarmland || block == blocks::kCrop)) {
        return true;
    }
    if (IsVillagePiece(world, cell, block)) {
        PushHandHint(world, hand, PieceName(world, cell) + " es del pueblo: no te lo puedes llevar");
        return true;
    }
    if (block == blocks::kCrackedWall) {
        PushHandHint(world, hand, "La pared está agrietada: sólo cae con una explosión");
        return true;
    }
    if (block == blocks::kLockedGate) {
        PushHandHint(world, hand,
                     "Una reja de calavera: la abre la llave que guarda el carcelero (" + tool.useKeyName + " o " +
                         tool.placeKeyName + " con ella en la mano)");
        return true;
    }
    if (guard == BreakGuard::kWorldBottom) {
        PushHandHint(world, hand, "El fondo del mundo no se puede romper");
        return true;
    }
    if (guard == BreakGuard::kDungeonWall) {
        PushHandHint(world, hand, "Los muros de la mazmorra aguantan: no caen hasta que vences a su jefe");
        return true;
    }
    if (!game::CanMineBlock(tool.item, block, world.mining)) {
        const std::int32_t held = game::ToolGrade(tool.item);
        PushHandHint(world, hand,
                     "Necesitas un pico de grado " + std::string(game::ToolGradeName(world.mining.grade[block])) +
                         " (llevas " + std::string(game::ToolGradeName(held)) + ")");
        return true;
    }
    return false;
}

// The quiet counterpart of the refusals for cells the player did not aim at: no hints, and chests
// and furniture are left alone even when empty.
bool MayExtraCellBreak(HandWorld& world, const game::ItemDefinition& tool, const Vector3i& cell, BlockId broken)
{
    if (cell.y == kBottomY || IsInProtectedWall(world.world, cell)) return false;
    const BlockId block = world.world.GetBlock(cell.x, cell.y, cell.z);
    if (IsChestOrFurniture(block) || HoldsStacks(world, cell)) return false;
    // Passing either rule is enough. The chain rule compares with the block first broken, the area
    // rule looks only at the cell itself.
    if (tool.chain > 0 && game::CanChainMineBlock(&tool, broken, block, world.mining)) return true;
    return game::CanAreaMineBlock(&tool, block, world.mining);
}

}  // namespace

// The small subtraction keeps rounding noise from adding a hit when the division comes out whole.
// Hardness 3 needs 3 hits at grade 0 and 2 at grade 1 (3 / 1.5); at grade 2 the 1.5 rounds up to
// 2. Hardness 0 gives 0.
std::uint32_t HitsToBreak(float hardness, std::uint8_t grade)
{
    const double hits = std::ceil(hardness / (1.0 + 0.5 * grade) - 0.0001);
    return hits <= 0.0 ? 0u : static_cast<std::uint32_t>(hits);
}

float MiningInterval(const HeldTool& tool, std::uint8_t block)
{
    float base = kBareHandInterval;
    if (IsTool(tool.item)) {
        base = tool.item->mineInterval;
        // A tool with a list of fast blocks has its interval multiplied by slowFactor on blocks
        // outside that list.
        if (tool.item->hasFastOn && !tool.item->fastOnBlocks[block]) base *= tool.item->slowFactor;
    }
    // Speed and level divide one after the other. A base of 0.4 with speed 0.25 and level 10 gives
    // 0.4 / 1.25 / 1.3, about 0.246 seconds. A negative speed counts as 0, and the floor below
    // limits how far bonuses can go.
    const float interval = base / (1.0f + std::max(0.0f, tool.mineSpeed)) / (1.0f + 0.03f * tool.level);
    return std::max(kShortestInterval, interval);
}

// Reports the first guard that applies, so a filled chest on the bottom row answers with its
// stacks, not with the world's bottom.
BreakGuard GuardOfBreak(const HandWorld& world, const Vector3i& cell, BlockId block)
{
    if (IsChestOrFurniture(block) && HoldsStacks(world, cell)) return BreakGuard::kContainerHoldsStacks;
    if (cell.y == kBottomY) return BreakGuard::kWorldBottom;
    if (IsInProtectedWall(world.world, cell)) return BreakGuard::kDungeonWall;
    return BreakGuard::kNone;
}

// Checks no guard itself; the aimed path runs its refusals first, and any other caller has to
// decide beforehand whether the cell may go.
void BreakBlock(HandWorld& world, const Vector3i& cell)
{
    const BlockId block = world.world.GetBlock(cell.x, cell.y, cell.z);
    // Resolved before the write, since the write can take the piece away and with it the way from
    // this cell to the container's origin.
    const Vector3i containerCell = ContainerCell(world.world, cell);
    const bool placed = PlacedByPlayer(world.world, cell, block);
    world.world.SetBlock(cell.x, cell.y, cell.z, blocks::kAir, world.device);
    DropCellItem(world, cell, block);
    SpillWhatTheWriteRemoved(world, block, blocks::kAir, containerCell, PieceItems::kDrop);
    TellNaturalBreak(world, cell, block, placed);
}

// For replacing a block rather than mining it: contents spill, but neither the block nor a removed
// piece becomes an item, and the natural-break callback is not told.
void WriteBlockSpillingStacks(HandWorld& world, const Vector3i& cell, BlockId id)
{
    const BlockId block = world.world.GetBlock(cell.x, cell.y, cell.z);
    const Vector3i containerCell = ContainerCell(world.world, cell);
    world.world.SetBlock(cell.x, cell.y, cell.z, id, world.device);
    SpillWhatTheWriteRemoved(world, block, id, containerCell, PieceItems::kKeep);
}

// Lists candidates only and clears what the caller had in `cells`. Chain cells come first, up to
// tool.chain of them, then the area square, which is appended without comparing the two groups.
void CollectExtraCells(const World& world, const game::MiningRules& mining, const game::ItemDefinition& tool,
                       const Vector3i& cell, std::uint8_t brokenBlock, const Vector3i& faceNormal,
                       std::vector<Vector3i>& cells)
{
    cells.clear();
    if (tool.chain > 0) {
        // Breadth first over the 26 neighbours; the broken cell is air now, so the test
        // is against the block that was there.
        std::unordered_set<std::uint64_t, Fnv1aKeyHash> seen{MakeCellKey(cell)};
        std::deque<Vector3i> open{cell};
        while (!open.empty() && cells.size() < tool.chain) {
            const Vector3i at = open.front();
            open.pop_front();
            for (int dy = -1; dy <= 1 && cells.size() < tool.chain; ++dy)
                for (int dz = -1; dz <= 1 && cells.size() < tool.chain; ++dz)
                    for (int dx = -1; dx <= 1 && cells.size() < tool.chain; ++dx) {
                        const Vector3i next{at.x + dx, at.y + dy, at.z + dz};
                        // Marks a cell as seen whether or not it qualifies, so each is tested
                        // once. The start cell is in the set from the beginning and cannot be
                        // returned.
                        if (!seen.insert(MakeCellKey(next)).second) continue;
                        const BlockId block = world.GetBlock(next.x, next.y, next.z);
                        if (!game::CanChainMineBlock(&tool, brokenBlock, block, mining)) continue;
                        cells.push_back(next);
                        // Queueing at the back makes the search spread outward, so when the limit
                        // cuts it short the cells nearest in steps to the broken one have been
                        // taken.
                        open.push_back(next);
                    }
        }
    }
    if (tool.area >= 2) {
        std::vector<Vector3i> square;
        game::AreaMiningCells(cell, faceNormal, tool.area, square);
        cells.insert(cells.end(), square.begin(), square.end());
    }
}

void BreakExtraCells(HandWorld& world, const game::ItemDefinition& tool, const Vector3i& cell,
                     std::uint8_t brokenBlock, const Vector3i& faceNormal)
{
    std::vector<Vector3i> cells;
    // The whole list is gathered before the first extra cell is broken, so the holes made below
    // cannot alter the search.
    CollectExtraCells(world.world, world.mining, tool, cell, brokenBlock, faceNormal, cells);
    for (const Vector3i& extra : cells) {
        if (!MayExtraCellBreak(world, tool, extra, brokenBlock)) continue;
        const BlockId block = world.world.GetBlock(extra.x, extra.y, extra.z);
        const bool placed = PlacedByPlayer(world.world, extra, block);
        world.world.SetBlock(extra.x, extra.y, extra.z, blocks::kAir, world.device);
        DropCellItem(world, extra, block);
        TellNaturalBreak(world, extra, block, placed);
        // What the write removed stays out of the world's list, not on the ground.
        world.world.marks.removedEntities.clear();
    }
}

MiningResult MineAimedBlock(HandWorld& world, SessionHand& hand, const HandAim& aim, const HeldTool& tool)
{
    if (hand.mineCooldown > 0.0f) return MiningResult::kNone;
    const BlockRayHit hit = RayPickBlock(world.world, aim.origin, aim.direction, aim.rayLength, false);
    // The ray starts at the aim's origin but reach is measured from the eye, so an origin set back
    // from the player neither lengthens nor shortens the reach.
    if (!hit.hit || (hit.point - aim.eye).Length() > kBlockReach) return MiningResult::kNone;

    const BlockId block = hit.block;
    hand.struckThisFrame = true;
    const float interval = MiningInterval(tool, block);
    // Set before the refusals, so a refused strike costs the same wait as a good one and a held
    // button does not repeat its hint every frame.
    hand.mineCooldown = interval;
    if (RefuseHit(world, hand, tool, hit.cell, block)) return MiningResult::kRefused;

    if (!tool.creative) {
        const std::uint32_t needed = HitsToBreak(world.mining.hardness[block], game::ToolGrade(tool.item));
        if (needed > 1) {
            // Progress belongs to one cell: aiming at another restarts the count. With 3 hits
            // needed, the first two return kHit and the third goes on to the break.
            if (hand.mineHits == 0 || !(hand.minePos == hit.cell)) {
                hand.minePos = hit.cell;
                hand.mineHits = 0;
            }
            hand.mineHitsNeeded = needed;
            hand.mineIdle = 0.0f;
            // Allows for slow tools: an interval of 0.45 gives the minimum of 1 second, one of 0.8
            // gives 1.45, so the limit stays longer than the wait between two strikes.
            hand.mineIdleLimit = std::max(1.0f, interval * 1.5f + 0.25f);
            hand.mineHits += 1;
            if (hand.mineHits < needed) return MiningResult::kHit;
        }
    }
    hand.mineHits = 0;
    BreakBlock(world, hit.cell);
    if (tool.item != nullptr && (tool.item->area >= 2 || tool.item->chain > 0)) {
        // Passes the block read before the break, because the cell itself now holds air and could
        // not be matched against its neighbours.
        BreakExtraCells(world, *tool.item, hit.cell, block, hit.normal);
    }
    return MiningResult::kBroken;
}
