// The block events the peers sent, written into this world: it touches the world's blocks,
// pieces, crops and water, the player's camera shake, the upkeep's re-mesh list, falling
// blocks and fire, and on the host what the hand's refusals and spilled stacks would.
#pragma once

#include <optional>

#include "session/play/hand/hand_world.h"
#include "session/play/uniques/unique_spawning.h"
#include "world/block_edit_types.h"

class LanSession;
struct ForgePairing;
struct SessionPlayer;
struct SessionUpkeep;
struct SessionWorld;
namespace game {
struct CombatJuice;
struct CropBook;
struct FurnitureCatalog;
struct ItemRegistry;
}  // namespace game

// What a drain reads and changes, gathered by the frame (BlockEventsWorldOf) for one drain.
struct BlockEventsWorld {
    LanSession& lan;        // the queue of received events, and where the other players stand
    SessionWorld& world;    // the blocks and pieces, and the water a guest's currents mirror
    SessionPlayer& player;  // a blast shakes the camera
    SessionUpkeep& upkeep;  // the re-mesh list, the falling blocks and the fire
    ForgePairing& forgePairing;  // the last received forge cell, for its second half
    const game::CombatJuice& juice;
    const game::CropBook* crops = nullptr;               // null: crop events are dropped
    const game::FurnitureCatalog* furniture = nullptr;   // null: piece events are dropped
    double realTime = 0.0;                               // a received forge's pairing time
    std::optional<HandWorld> hand;  // the hand's world while one is open: the host's refusals and spills
    std::optional<UniqueWorld> uniques;  // the host's breaks and blasts wake them; none: nothing wakes
    const game::ItemRegistry* items = nullptr;  // the weapons a guest's blast must come from; null: none
};

// Only the host's world tells the uniques of a block a received change broke.
bool ReceivedChangeWakesUniques(bool host, BlockId before, BlockId after);

// Drains the network session's block events into the world, in arrival order, then empties
// the queue: blasts with their camera shake, crop growth and planting, doors, block changes
// and furniture pieces. A guest writes what its own simulations animate quietly and
// re-meshes those sections once, after the last event. The host refuses a change that
// takes away a container still holding stacks, the world's bottom layer or a wall of a
// dungeon whose boss lives, and puts on the ground the stacks of a container a change removed.
// A guest's blast passes only when the weapon it holds makes one that large, at most as
// often as that weapon fires.
void DrainReceivedBlockEvents(BlockEventsWorld records);
