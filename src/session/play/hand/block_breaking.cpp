/*
 * Turns one strike of the player's hand at the aimed block into a refusal, a harvest, a hit or a
 * break. MineAimedBlock leads: it picks the block, runs the refusals on both sides of the crop
 * harvest, counts hits, and then breaks the block and the extra cells of a vein or area tool. A
 * write leaves the pieces and containers it removed in the world's removedEntities list, which has
 * to be emptied after each write, onto the ground or by discarding it. What depends on the old
 * block, such as its container cell, is read before the write.
 */
#include "session/play/hand/block_breaking.h"

#include <algorithm>
#include <cmath>

#include "content/stack_values.h"
#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "content/item_definition.h"
#include "content/item_registry.h"
#include "net/lan_session.h"
#include "rules/mining_rules.h"
#include "session/state/block_queries/mining_hits.h"
#include "session/play/block_queries/piece_queries.h"
#include "session/play/block_queries/site_probes.h"
#include "session/play/block_queries/station_and_vein_queries.h"
#include "session/play/hand/block_drops.h"
#include "session/play/hand/crop_harvesting.h"
#include "session/play/crime/break_ownership.h"
#include "session/play/crime/guard_posts.h"
#include "session/state/sound/near_sound_reach.h"
#include "world/liquid_simulation.h"
#include "world/particle_system.h"
#include "world/ray_pick.h"
#include "world/world.h"
#include "session/play/use/use_locks.h"

namespace {

constexpr std::int32_t kBottomY = kMinBlockY;
constexpr float kBareHandInterval = 0.45f;
constexpr float kShortestInterval = 0.05f;
// Particle units: a refusal, a cracked wall's refusal, an extra cell, the main break.
constexpr int kRefusalParticles = 1;
constexpr int kCrackedWallParticles = 2;
constexpr int kExtraCellParticles = 2;
constexpr int kBreakParticles = 5;
// From this hardness a hit also raises dust; the crack of the chips is scaled around 6.
constexpr float kHeavyHardness = 8.0f;
constexpr float kCrackHardness = 6.0f;
constexpr float kBreakSoundVolume = 0.85f;
constexpr float kHitSoundVolume = 0.35f;
constexpr float kHitSoundPitch = 0.75f;  // rising by kHitSoundRise as the block nears breaking
constexpr float kHitSoundRise = 0.35f;

// An item without a mining interval counts as a bare hand for the pace.
bool IsTool(const game::ItemDefinition* item) { return item != nullptr && item->mineInterval > 0.0f; }

bool IsChestOrFurniture(BlockId block)
{
    return block == blocks::kChest || block == blocks::kFurniture || block == blocks::kFurnitureLight;
}

// The cell whose container a block keeps: a piece's origin, else the cell itself.
Vector3i ContainerCell(const World& world, const Vector3i& cell)
{
    // Locks and stacks belong to a piece's origin, so striking another cell of a large piece has
    // to lead there.
    if (const PlacedFurniture* piece = FindPieceAt(world.marks.pieceStore, cell.x, cell.y, cell.z)) {
        return {piece->x, piece->y, piece->z};
    }
    return cell;
}

bool HoldsStacks(const HandWorld& world, const Vector3i& cell)
{
    return world.containers != nullptr && ContainerHasItems(world.world, *world.containers, cell);
}

Vector3 CentreOf(const Vector3i& cell)
{
    return {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f, static_cast<float>(cell.z) + 0.5f};
}

void Burst(HandWorld& world, const Vector3i& cell, BlockId block, int amount)
{
    if (world.particles != nullptr) world.particles->EmitBurst(CentreOf(cell), block, amount, 1.0f);
}

// Chips out of the struck face: harder blocks crack into a second spray, the hardest raise dust.
void BurstChips(HandWorld& world, const BlockRayHit& hit)
{
    if (world.particles == nullptr) return;
    // The crack runs from -1 to 1 around hardness 6: hardness 9 gives 0.5, and 12 or more gives 1.
    // Dust starts separately, at 8.
    const float hardness = world.mining.hardness[hit.block];
    const float crack = std::clamp((hardness - kCrackHardness) / kCrackHardness, -1.0f, 1.0f);
    const Vector3 normal{static_cast<float>(hit.normal.x), static_cast<float>(hit.normal.y),
                         static_cast<float>(hit.normal.z)};
    world.particles->EmitImpact(hit.point, normal, hit.block, crack, hardness >= kHeavyHardness);
}

// Magma that has a level in the lava simulation is liquid, and DropCellItem gives no item for it.
bool IsHeldLava(const HandWorld& world, const Vector3i& cell, BlockId block)
{
    return block == blocks::kMagma && world.lava != nullptr && world.lava->levels.count(MakeCellKey(cell)) != 0;
}

// The edit must still name this same block, so this has to be asked before the cell is
// overwritten. A cell edited to something else does not count as placed.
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

void SpillRemovedEntities(HandWorld& world, PieceItems pieceItems)
{
    std::vector<RemovedEntity> removed;
    // The swap leaves the world's list empty before anything is dropped, so the next write's spill
    // cannot drop the same pieces again. It takes the whole list, including anything an earlier
    // write left there.
    removed.swap(world.world.edits.removedEntities);
    for (const RemovedEntity& entity : removed) {
        if (pieceItems == PieceItems::kDrop && entity.hasPiece && entity.piece.item != kNoFurnitureItem) {
            game::ItemStack stack = game::EmptyItemStack();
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
    // Writing a chest over a chest leaves the stacks where they are; only a change to another
    // block spills them.
    if (old == blocks::kChest && id != blocks::kChest) SpillContainerAt(world, containerCell);
}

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

// A refusal's particles and hint; true, the block held.
bool Refuse(HandWorld& world, SessionHand& hand, const Vector3i& cell, BlockId block, const std::string& hint,
            int particles = kRefusalParticles)
{
    // An empty hint gives the particles alone, for refusals that should stay silent or whose
    // warning has been shown already.
    Burst(world, cell, block, particles);
    if (!hint.empty()) PushHandHint(world, hand, hint);
    return true;
}

// The refusals before a crop is harvested; true when one held the block this frame.
bool RefuseBeforeHarvest(HandWorld& world, SessionHand& hand, const Vector3i& cell, BlockId block,
                         const GuardPost& owner)
{
    // The lock is looked up at the container's own cell, so a piece in use is held whichever of
    // its cells is struck.
    if (world.locks != nullptr && IsChestOrFurniture(block) &&
        IsLockedByAnother(*world.locks, ContainerCell(world.world, cell), world.ownSlot)) {
        return Refuse(world, hand, cell, block, "Lo está usando otro jugador: espera a que lo cierre");
    }
    // Only the stacks matter at this point; the world's bottom and the dungeon walls are left for
    // RefuseAfterHarvest, so they do not get in the way of a harvest.
    if (GuardOfBreak(world, cell, block) == BreakGuard::kContainerHoldsStacks) {
        return Refuse(world, hand, cell, block, "Vacíalo antes de romperlo");
    }
    // The owner's warning shows at once, whenever the last hint showed.
    if (world.owners && WarnBeforeBreak(*world.owners, owner)) return Refuse(world, hand, cell, block, {});
    // Holding the button on after a harvest neither tramples the farmland nor takes the
    // next unripe crop; ripe ones are still picked.
    const bool unripeCrop = block == blocks::kCrop && !IsCropRipeAt(world, cell);
    if (hand.harvestLatch && (block == blocks::kFarmland || unripeCrop)) {
        return Refuse(world, hand, cell, block, {});
    }
    return false;
}

// The refusals after the harvest, in their order; true when one held the block this frame.
bool RefuseAfterHarvest(HandWorld& world, SessionHand& hand, const HeldTool& tool, const BlockRayHit& hit)
{
    const Vector3i& cell = hit.cell;
    const BlockId block = hit.block;
    // The first match decides the hint, so a village piece names itself before any wall or grade
    // is mentioned. The case of a container with stacks cannot come up here, since
    // RefuseBeforeHarvest has already held it.
    const BreakGuard guard = GuardOfBreak(world, cell, block);
    if (IsVillagePiece(world, cell, block)) {
        return Refuse(world, hand, cell, block, PieceName(world, cell) + " es del pueblo: no te lo puedes llevar");
    }
    if (block == blocks::kCrackedWall) {
        return Refuse(world, hand, cell, block, "La pared está agrietada: sólo cae con una explosión",
                      kCrackedWallParticles);
    }
    if (block == blocks::kLockedGate) {
        return Refuse(world, hand, cell, block,
                      "Una reja de calavera: la abre la llave que guarda el carcelero (" + tool.useKeyName + " o " +
                          tool.placeKeyName + " con ella en la mano)");
    }
    if (guard == BreakGuard::kWorldBottom) {
        return Refuse(world, hand, cell, block, "El fondo del mundo no se puede romper");
    }
    if (guard == BreakGuard::kDungeonWall) {
        return Refuse(world, hand, cell, block, "Los muros de la mazmorra aguantan: no caen hasta que vences a su jefe");
    }
    // The grade comes last, so a block that no tool may break never asks for a better pick. The
    // chips show that the blow landed, along with the refusal's own particles.
    if (!game::CanMineBlock(tool.item, block, world.mining)) {
        BurstChips(world, hit);
        const std::int32_t held = game::ToolGrade(tool.item);
        return Refuse(world, hand, cell, block,
                      "Necesitas un pico de grado " + std::string(game::ToolGradeName(world.mining.grade[block])) +
                          " (llevas " + std::string(game::ToolGradeName(held)) + ")");
    }
    return false;
}

// Extra cells are skipped without a hint. Chests and furniture are left out even when empty, as is
// any cell whose container holds stacks. A block that fails the chain test may still pass the area
// test.
bool MayExtraCellBreak(HandWorld& world, const game::ItemDefinition& tool, const Vector3i& cell, BlockId broken)
{
    if (cell.y == kBottomY || IsInProtectedWall(world.world, cell)) return false;
    const BlockId block = world.world.GetBlock(cell.x, cell.y, cell.z);
    if (IsChestOrFurniture(block) || HoldsStacks(world, cell)) return false;
    if (tool.chain > 0 && game::CanChainMineBlock(&tool, broken, block, world.mining)) return true;
    return game::CanAreaMineBlock(&tool, block, world.mining);
}

}  // namespace

float MiningInterval(const HeldTool& tool, std::uint8_t block)
{
    float base = kBareHandInterval;
    if (IsTool(tool.item)) {
        base = tool.item->mineInterval;
        if (tool.item->hasFastOn && !tool.item->fastOnBlocks[block]) base *= tool.item->slowFactor;
    }
    const float interval = base / (1.0f + std::max(0.0f, tool.mineSpeed)) / (1.0f + 0.03f * tool.level);
    return std::max(kShortestInterval, interval);
}

// The order decides which reason wins: a full chest at the world's bottom reports its stacks, so
// the player is told to empty it.
BreakGuard GuardOfBreak(const HandWorld& world, const Vector3i& cell, BlockId block)
{
    if (IsChestOrFurniture(block) && HoldsStacks(world, cell)) return BreakGuard::kContainerHoldsStacks;
    if (cell.y == kBottomY) return BreakGuard::kWorldBottom;
    if (IsInProtectedWall(world.world, cell)) return BreakGuard::kDungeonWall;
    return BreakGuard::kNone;
}

// Breaks without asking any guard, so the caller must have run the refusals. The block, its
// container cell and whether a player placed it are read before SetBlock, because afterwards the
// cell holds air and a piece there may no longer be found.
void BreakBlock(HandWorld& world, const Vector3i& cell)
{
    const BlockId block = world.world.GetBlock(cell.x, cell.y, cell.z);
    const Vector3i containerCell = ContainerCell(world.world, cell);
    const bool placed = PlacedByPlayer(world.world, cell, block);
    world.world.SetBlock(cell.x, cell.y, cell.z, blocks::kAir, BlockEditCause::kHand);
    Burst(world, cell, block, kBreakParticles);
    DropCellItem(world, cell, block);
    SpillWhatTheWriteRemoved(world, block, blocks::kAir, containerCell, PieceItems::kDrop);
    TellNaturalBreak(world, cell, block, placed);
}

// Puts any block in the cell. Stacks held by what was there fall to the ground, but the pieces
// themselves give no item, and there are no particles and no report of a natural break.
void WriteBlockSpillingStacks(HandWorld& world, const Vector3i& cell, BlockId id, BlockEditCause cause)
{
    const BlockId block = world.world.GetBlock(cell.x, cell.y, cell.z);
    const Vector3i containerCell = ContainerCell(world.world, cell);
    world.world.SetBlock(cell.x, cell.y, cell.z, id, cause);
    SpillWhatTheWriteRemoved(world, block, id, containerCell, PieceItems::kKeep);
}

// Appends the vein first and then, from area 2 up, the square across the struck face. Both can
// name the same cell, and nothing here checks whether a cell may be broken; BreakExtraCells does
// that for each one.
void CollectExtraCells(const World& world, const game::MiningRules& mining, const game::ItemDefinition& tool,
                       const Vector3i& cell, std::uint8_t brokenBlock, const Vector3i& faceNormal,
                       std::vector<Vector3i>& cells)
{
    // The broken cell is air now, so the vein follows the block that was there.
    GatherVein(world, cell, brokenBlock, &tool, mining, tool.chain, cells);
    if (tool.area >= 2) {
        std::vector<Vector3i> square;
        game::AreaMiningCells(cell, faceNormal, tool.area, square);
        cells.insert(cells.end(), square.begin(), square.end());
    }
}

// Starts its pass with the owner already reported for the main break. Each block is read again at
// its turn, so a cell listed twice is judged the second time by what the first break left. Items
// of the blocks drop as usual, but removed entities are discarded; left in the list, they would
// fall at the next spill.
void BreakExtraCells(HandWorld& world, const game::ItemDefinition& tool, const Vector3i& cell,
                     std::uint8_t brokenBlock, const Vector3i& faceNormal, std::uint64_t reportedOwner)
{
    std::vector<Vector3i> cells;
    CollectExtraCells(world.world, world.mining, tool, cell, brokenBlock, faceNormal, cells);
    BreakPass pass{reportedOwner, 0};
    for (const Vector3i& extra : cells) {
        if (!MayExtraCellBreak(world, tool, extra, brokenBlock)) continue;
        const BlockId block = world.world.GetBlock(extra.x, extra.y, extra.z);
        if (world.owners && !MayBreakInPass(*world.owners, pass, OwnerOfBlock(world.world, extra, block))) continue;
        const bool placed = PlacedByPlayer(world.world, extra, block);
        world.world.SetBlock(extra.x, extra.y, extra.z, blocks::kAir, BlockEditCause::kHand);
        Burst(world, extra, block, kExtraCellParticles);
        DropCellItem(world, extra, block);
        TellNaturalBreak(world, extra, block, placed);
        // What the write removed stays out of the world's list, not on the ground.
        world.world.edits.removedEntities.clear();
    }
}

// A running cooldown or a miss returns the empty outcome and changes nothing in the hand. Once a
// block in reach is struck, the checks run in a fixed order: early refusals, harvest, late
// refusals, hit count, break.
MiningOutcome MineAimedBlock(HandWorld& world, SessionHand& hand, const HandAim& aim, const HeldTool& tool)
{
    if (hand.mineCooldown > 0.0f) return {};
    // The ray starts at aim.origin, but reach is measured from aim.eye, so a block the ray finds
    // can still be too far away.
    const BlockRayHit hit = RayPickBlock(world.world, aim.origin, aim.direction, aim.rayLength, false);
    if (!hit.hit || (hit.point - aim.eye).Length() > kBlockReach) return {};

    const BlockId block = hit.block;
    hand.struckThisFrame = true;
    const float interval = MiningInterval(tool, block);
    // The cooldown is set before the refusals, so holding the button on a refused block repeats
    // its particles and hint at mining pace and not every frame.
    hand.mineCooldown = interval;
    // The owner is worked out while the block still stands, because the report after the break
    // needs it and the cell is air by then.
    const GuardPost owner = world.owners ? OwnerOfBlock(world.world, hit.cell, block) : GuardPost{};
    if (RefuseBeforeHarvest(world, hand, hit.cell, block, owner)) return {MiningResult::kRefused, {}};
    if (block == blocks::kCrop) {
        // The latch is set before the harvest result is known. From then on RefuseBeforeHarvest
        // holds farmland and unripe crops while it stays set.
        hand.harvestLatch = true;
        return {MiningResult::kHarvested, HarvestCrop(world, hit.cell)};
    }
    if (RefuseAfterHarvest(world, hand, tool, hit)) return {MiningResult::kRefused, {}};

    // Creative skips only the counting of hits; all the refusals above have applied by now.
    // Clearing the count leaves no progress behind for later mining.
    if (tool.creative) {
        hand.mining.hits = 0;
    } else if (MiningHitsNeeded(hand.mining, tool.item, hit.cell, block, world.mining, interval)) {
        BurstChips(world, hit);
        // The pitch climbs with progress: 3 hits of 4 give 0.75 + 0.35 * 0.75, about 1.01.
        const float done = static_cast<float>(hand.mining.hits) / static_cast<float>(hand.mining.hitsNeeded);
        audio::RequestSoundAt(world.sounds, audio::kSoundBlockBreak, BlockSoundPoint(hit.cell), kHitSoundVolume,
                              kHitSoundPitch + kHitSoundRise * done, kNearSoundReference, kNearSoundMaximum, Vector3{});
        return {MiningResult::kHit, {}};
    }
    BreakBlock(world, hit.cell);
    // A settlementKey of 0 means that nobody owns the block, so there is nothing to report.
    if (world.owners && owner.settlementKey != 0) ReportBrokenBlock(*world.owners, owner);
    audio::RequestSoundAt(world.sounds, audio::kSoundBlockBreak, BlockSoundPoint(hit.cell), kBreakSoundVolume, 1.0f,
                          kNearSoundReference, kNearSoundMaximum, Vector3{});
    // Runs after the main break, since the vein is gathered from the block that stood there, which
    // is passed on by id. A bare hand or a tool with neither area nor chain stops at the one cell.
    if (tool.item != nullptr && (tool.item->area >= 2 || tool.item->chain > 0)) {
        BreakExtraCells(world, *tool.item, hit.cell, block, hit.normal, owner.settlementKey);
    }
    return {MiningResult::kBroken, {}};
}
