#pragma once

#include "content/item_stack.h"

struct GameSession;

// The local player's death, once per death: the stall packed up, the carried and thrown
// stacks put away, the loss of the death level dropped or buried, the Dark Velk echo left
// behind, the map marked and the death screen's line written. A hero lost for good is
// saved at once.
void HandleLocalPlayerDeath(GameSession& session);

// Throws a stack ahead of the player's view. A bound stack is never thrown while an
// ordinary one can go in its place.
void DropStackFromPlayer(GameSession& session, const game::ItemStack& stack);

// Walking within 2 blocks of the Dark Velk echo gives its experience back.
void RecoverEchoNearPlayer(GameSession& session);
