/*
 * Toggles a door between open and closed in three steps: check that it may close, change the piece
 * in the world, then tell the peers and the log. The peers hear of it only after the world has
 * accepted the change, so a refused use sends nothing.
 */
#include "session/frame/use/door_use.h"

#include <vector>

#include "core/log.h"
#include "net/lan_sends.h"
#include "session/play/hand/block_placing.h"
#include "session/play/use/use_messages.h"
#include "session/play/use/use_world.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "world/world.h"

namespace {

// The piece event's flags: a door change, and the door now open.
constexpr std::int32_t kPieceEventDoor = 0x80;
// Joined with the door flag, opening sends 0xC0 and closing sends 0x80.
constexpr std::int32_t kPieceEventOpen = 0x40;

}  // namespace

bool UseDoor(UseWorld& world, const PlacedFurniture& door)
{
    const bool opening = door.open == 0;
    // Only closing is checked against the player's body, cell by cell over the whole piece.
    if (!opening) {
        std::vector<Vector3i> cells;
        ListPieceCells({door.x, door.y, door.z}, door.width, door.depth, door.height, door.facing, cells);
        for (const Vector3i& cell : cells) {
            if (CellOverlapsBody(cell, world.player.playerBody)) {
                PushUseHint(world.messages, world.hand, "Apártate de la puerta para cerrarla");
                return false;
            }
        }
    }
    // Position and item are copied out first, so the event and the log do not read the door record
    // after the world has changed it.
    const Vector3i origin{door.x, door.y, door.z};
    const std::uint16_t item = door.item;
    if (!world.world.world->SetPieceState(origin, opening ? 1 : 0)) return false;
    LanSendDoorEvent(world.lan, origin.x, origin.y, origin.z, item,
                     kPieceEventDoor | (opening ? kPieceEventOpen : 0));
    LogPrintf("Puerta: %s en (%d, %d, %d)", opening ? "abierta" : "cerrada", origin.x, origin.y, origin.z);
    return true;
}
