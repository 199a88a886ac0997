/*
 * Turns the stacks of a death into tomb pieces with containers near the player, and later empties
 * such a tomb back into his inventory. Placing looks for a free cell, fills the container, notes
 * which slot each stack came from and calls itself again for what did not fit. Recovery reads
 * those notes by container index, so the stacks must stay at their index until they are moved out.
 * The death record's cursor links the graves of one death: it tells how many of the former slots
 * are already used up.
 */
#include "session/play/death/graves.h"

#include <algorithm>
#include <cmath>

#include "content/furniture_catalog.h"
#include "content/item_definition.h"
#include "core/translation.h"
#include "net/lan_sends.h"
#include "rules/difficulty.h"
#include "session/play/death/death_drops.h"
#include "saves/world_map.h"
#include "session/play/progression/equipment_recompute.h"
#include "session/state/death/session_death.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/use/session_use.h"
#include "content/item_registry.h"
#include "net/lan_session.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/world_objects/ground_drops.h"
#include "session/play/world_objects/session_ground_objects.h"
#include "session/state/world_objects/shared_ground_objects.h"
#include "world/block_ids.h"
#include "world/container_slots.h"
#include "world/world.h"
#include "world/world_coords.h"

namespace {

constexpr std::int32_t kLowestGraveY = -447;
constexpr std::int32_t kHighestGraveY = kMaxBlockY;
constexpr std::int32_t kGroundSearchBlocks = 256;
constexpr std::int32_t kGraveHeights = 5;  // 0..4 above the ground
constexpr std::int32_t kGraveRings = 3;    // radius 0..2
constexpr std::uint8_t kGraveMarkerKind = 3;
constexpr float kSecondsPerMinute = 60.0f;

bool IsWaterLike(BlockId block)
{
    return IsWaterBlock(block) || block == blocks::kKelp || block == blocks::kSeaGrass;
}

// Rounds down where a plain cast goes towards zero: -0.5 lies in block -1, not in block 0.
std::int32_t Floor(float value) { return static_cast<std::int32_t>(std::floor(value)); }

ContainerMap<game::ItemStack>& Containers(GraveWorld& graves)
{
    return graves.world.sideFiles.furniture.containers;
}

// Null means that no grave can be placed: the rules name no tomb (0xFFFF), there is no catalogue,
// or the search found no piece for the item.
const game::FurniturePiece* GravePiece(const GraveWorld& graves)
{
    const std::uint16_t tomb = graves.rules.tomb;
    if (tomb == 0xFFFF || graves.furniture == nullptr) return nullptr;
    return game::FindPieceByItem(*graves.furniture, tomb);
}

// The first cell below the player's feet that stands on something solid or on water.
std::int32_t GroundBelow(const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    // With feet at 70 and the topmost solid block at 64 the result is 65. When the step limit or
    // the lowest height ends the search, the height reached is returned without any ground under
    // it.
    for (std::int32_t step = 0; step < kGroundSearchBlocks && y - 1 >= kLowestGraveY; ++step) {
        const BlockId below = world.GetBlock(x, y - 1, z);
        if (!IsPassableBlock(below) || IsWaterLike(below)) break;
        --y;
    }
    return y;
}

bool CellMayHoldGrave(const World& world, const Vector3i& cell)
{
    if (cell.y < kLowestGraveY || cell.y > kHighestGraveY) return false;
    const BlockId block = world.GetBlock(cell.x, cell.y, cell.z);
    if (!IsPassableBlock(block) && !IsWaterBlock(block)) return false;
    // The block alone does not settle it: the cell must also be free of pieces recorded in the
    // piece store.
    return FindPieceAt(world.marks.pieceStore, cell.x, cell.y, cell.z) == nullptr;
}

// Heights 0..4 above the ground, rings of radius 0..2 around the column, edge cells only.
bool SetGraveNearPlayer(GraveWorld& graves, PlacedFurniture& piece)
{
    World& world = *graves.world.world;
    const Vector3& feet = graves.feet;
    const std::int32_t px = Floor(feet.x);
    const std::int32_t pz = Floor(feet.z);
    const std::int32_t ground = GroundBelow(world, px, Floor(feet.y), pz);
    // A lower height is tried in full before the next one: the column itself, then the 8 cells at
    // radius 1, then the 16 at radius 2. That makes 25 cells a height and 125 in all.
    for (std::int32_t h = 0; h < kGraveHeights; ++h) {
        for (std::int32_t r = 0; r < kGraveRings; ++r) {
            for (std::int32_t dz = -r; dz <= r; ++dz) {
                for (std::int32_t dx = -r; dx <= r; ++dx) {
                    // Skips the inside of the ring, which smaller radii have already tried: at
                    // radius 2 the offset (1, 2) passes and (1, 1) does not.
                    if (std::max(std::abs(dx), std::abs(dz)) != r) continue;
                    const Vector3i cell{px + dx, ground + h, pz + dz};
                    if (!CellMayHoldGrave(world, cell)) continue;
                    piece.x = cell.x;
                    piece.y = cell.y;
                    piece.z = cell.z;
                    // The piece must hold the cell before this call. On success it keeps it, and
                    // PlaceGrave reads the grave's position from there; a refusal moves on to the
                    // next cell.
                    if (world.SetPieceBlocks(piece, false)) return true;
                }
            }
        }
    }
    return false;
}

// The pointer leads into the death record's vector, so it must not be used after a grave is added
// or erased.
GraveSlotMap* FindSlotMap(SessionDeath& death, const Vector3i& position)
{
    for (GraveSlotMap& map : death.graves)
        if (map.position == position) return &map;
    return nullptr;
}

// Slots before the backpack are usable at any time; those of the backpack and the pouch only up to
// their present size. With a backpack size of 10, its first ten slots pass and the eleventh does
// not.
bool IsUsableSlot(const game::Inventory& inventory, std::uint32_t slot)
{
    if (slot < game::kBackpackFirstSlot) return true;
    if (slot < game::kPouchFirstSlot) return slot < game::kBackpackFirstSlot + inventory.backpackSize;
    return slot < game::kInventorySlots && slot < game::kPouchFirstSlot + inventory.pouchSize;
}

// A worn piece onto the first free position of its kind; true when it went on.
bool PutOn(game::Inventory& inventory, const game::ItemRegistry& items, game::ItemStack& stack)
{
    const game::ItemDefinition* definition = items.Get(stack.item);
    if (definition == nullptr || definition->slot == game::EquipSlot::kNone) return false;
    for (std::uint32_t position = 0; position < game::kEquipmentPositions; ++position) {
        // An occupied position is passed over, so what the player wears now is not replaced.
        if (!inventory.equipment[position].IsEmpty() || !game::FitsEquipmentSlot(position, definition)) continue;
        inventory.equipment[position] = stack;
        // Clearing the source keeps the stack from existing twice; the callers also tell by it
        // what is still in the grave.
        stack.Clear();
        return true;
    }
    return false;
}

void PutBack(game::Inventory& inventory, const game::ItemRegistry& items, game::ItemStack& stack,
             std::uint16_t former)
{
    // kWornGraveIndex (65535) lies beyond the inventory and fails the first test, which also
    // guards the array access after it.
    if (former < game::kInventorySlots && IsUsableSlot(inventory, former) && inventory.slots[former].IsEmpty()) {
        inventory.slots[former] = stack;
        stack.Clear();
        return;
    }
    // A stack with a level goes whole into the first free usable slot and is not handed to
    // AddStack. Without such a slot it stays in the grave unchanged.
    if (stack.level > 0) {
        for (std::uint32_t slot = 0; slot < game::kInventorySlots; ++slot) {
            if (!IsUsableSlot(inventory, slot) || !inventory.slots[slot].IsEmpty()) continue;
            inventory.slots[slot] = stack;
            stack.Clear();
            return;
        }
        return;
    }
    const std::uint32_t left = inventory.AddStack(stack, items);
    // What did not fit stays in the grave: if 38 of 50 go in, the grave keeps 12.
    stack.count = static_cast<std::uint16_t>(left);
    if (left == 0) stack.Clear();
}

// Needs a non-null item registry, which RecoverGraveContents checks before it gets here.
void EquipmentChanged(GraveWorld& graves)
{
    graves.character.hero.inventory.UpdateBagCapacity(*graves.items);
    RecomputeEquipment(graves.progression);
}

}  // namespace

void DropDeathStack(GraveWorld& graves, const Vector3& point, const game::ItemStack& stack)
{
    if (stack.IsEmpty()) return;
    SessionGroundObjects& objects = graves.world.groundObjects;
    const float lifetime = graves.rules.deathDropMinutes * kSecondsPerMinute;
    DropItemStackWithLifetime(objects.drops, point, stack, lifetime);
    // Has to follow the drop directly, as it shares the newest one in the list.
    ShareNewestDrop(objects.shared, graves.shared, objects.drops);
}

bool PlaceGrave(GraveWorld& graves, const std::vector<game::ItemStack>& stacks, std::uint32_t depth)
{
    const game::FurniturePiece* definition = GravePiece(graves);
    if (definition == nullptr || graves.world.world == nullptr) return false;
    PlacedFurniture piece;
    piece.item = graves.rules.tomb;
    piece.width = definition->width;
    piece.depth = definition->depth;
    piece.height = definition->height;
    if (!SetGraveNearPlayer(graves, piece)) return false;
    const Vector3i cell{piece.x, piece.y, piece.z};

    ContainerSlotList<game::ItemStack>& slots =
        GetContainerSlots(Containers(graves), MakeBlockPosKey(cell.x, cell.y, cell.z), definition->slots);
    std::vector<game::ItemStack> overflow;
    std::size_t next = 0;
    std::size_t placed = 0;
    // Slots already taken are skipped, so no stack is overwritten; once the container is full the
    // remaining stacks go to the overflow in their order.
    for (const game::ItemStack& stack : stacks) {
        while (next < slots.size() && !slots[next].IsEmpty()) ++next;
        if (next < slots.size()) {
            slots[next++] = stack;
            ++placed;
        } else {
            overflow.push_back(stack);
        }
    }

    SessionDeath& death = graves.death;
    GraveSlotMap map;
    map.position = cell;
    for (std::size_t i = 0; i < placed; ++i) {
        // The cursor is where this grave's share of the former slots begins. If the first grave
        // took 27 stacks, the second reads from index 27.
        const std::size_t index = death.graveCursor + i;
        map.slots.push_back(index < death.graveSlots.size() ? death.graveSlots[index] : kWornGraveIndex);
    }
    // Must move on before the call for the overflow below, or the next grave would note the slots
    // of this one again.
    death.graveCursor += placed;
    death.graves.push_back(std::move(map));

    LanSendDoorEvent(graves.lan, cell.x, cell.y, cell.z, piece.item, 0);
    AddMapMarker(graves.world.map, MapMarker{kGraveMarkerKind, cell.x, cell.z, kGraveMarkerName, false});

    // Depths 0, 1 and 2 may open another grave, so depth 3 is the last. A deeper call that placed
    // its grave has dealt with its own overflow and returns true; the stacks fall here only when
    // the limit is reached or no grave could be placed.
    if (!overflow.empty() && (depth >= kMostOverflowGraves || !PlaceGrave(graves, overflow, depth + 1))) {
        const Vector3 point = graves.feet + Vector3{0.0f, 0.5f, 0.0f};
        for (const game::ItemStack& stack : overflow) DropDeathStack(graves, point, stack);
    }
    // Written after the deeper calls, so when a death leaves several graves the first one is the
    // position that remains.
    death.hasLastGrave = true;
    death.lastGrave = cell;
    return true;
}

void RecoverGraveContents(GraveWorld& graves, const Vector3i& position, std::uint8_t capacity)
{
    if (graves.items == nullptr || graves.world.world == nullptr) return;
    const game::ItemRegistry& items = *graves.items;
    game::Inventory& inventory = graves.character.hero.inventory;
    const BlockPosKey key = MakeBlockPosKey(position.x, position.y, position.z);
    ContainerSlotList<game::ItemStack>& grave = GetContainerSlots(Containers(graves), key, capacity);
    const GraveSlotMap* map = FindSlotMap(graves.death, position);

    // Equipment goes on first because it can change the bag sizes. This covers whatever stack fits
    // a free position, whether or not it was worn at death.
    for (game::ItemStack& stack : grave)
        if (!stack.IsEmpty()) PutOn(inventory, items, stack);
    // The sizes must be up to date before the next loop, which tests the former slots against
    // them; a backpack slot would otherwise be refused although its bag is back on.
    EquipmentChanged(graves);
    for (std::size_t i = 0; i < grave.size(); ++i) {
        game::ItemStack& stack = grave[i];
        if (stack.IsEmpty() || PutOn(inventory, items, stack)) continue;
        // Without a note for this index the stack counts as having no former slot.
        const std::uint16_t former = map != nullptr && i < map->slots.size() ? map->slots[i] : kWornGraveIndex;
        PutBack(inventory, items, stack, former);
    }
    EquipmentChanged(graves);

    const bool left = std::any_of(grave.begin(), grave.end(), [](const game::ItemStack& s) { return !s.IsEmpty(); });
    // A partly emptied grave keeps its block, container, marker and slot notes, so a later visit
    // can carry on with the rest.
    if (left) {
        PushHudMessage(graves.messages, TranslateString(kGraveMissingText));
        return;
    }
    World& world = *graves.world.world;
    // From here on the `grave` reference must not be used, as its container is taken out of the
    // map.
    TakeContainer(Containers(graves), key);
    world.SetBlock(position.x, position.y, position.z, blocks::kAir, BlockEditCause::kHand);
    world.edits.removedEntities.clear();
    UsePanels& panels = graves.panels;
    // An open panel is closed only if it shows this very cell.
    if (panels.containerOpen && panels.containerCell == position) panels.containerOpen = false;
    RemoveMapMarkersNear(graves.world.map, kGraveMarkerKind, position.x, position.z);
    // This ends the use of `map`, which pointed into the same vector.
    std::erase_if(graves.death.graves, [&](const GraveSlotMap& m) { return m.position == position; });
    PushHudMessage(graves.messages, TranslateString(kGraveRecoveredText));
}
