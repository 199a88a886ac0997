// The death room's glue in the frame: the local player's death calls into the stall, the
// graves, the echo, the map and saving with the whole session.
#pragma once

#include "content/item_stack.h"
#include "session/play/death/graves.h"

struct GameSession;

// The graves' view of the whole session, for one death or one grave's use.
GraveWorld GraveWorldOf(GameSession& session);

// The local player's death, once per death: the stall packed up, the carried and thrown
// stacks put away, the loss of the death level dropped or buried, the Dark Velk echo left
// behind, the map marked and the death screen's line written. A hero lost for good is
// saved at once.
void HandleLocalPlayerDeath(GameSession& session);

// Throws a stack ahead of the player's view. A bound stack is never thrown while an
// ordinary one can go in its place.
void DropStackFromPlayer(GameSession& session, const game::ItemStack& stack);
