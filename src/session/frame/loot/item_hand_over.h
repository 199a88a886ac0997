#pragma once

#include <cstdint>

struct GameSession;

// Hands items to the local player: what fits goes into the inventory with a pickup
// notice, what does not falls at the player's feet and is shared with the peers. The
// "obtain" goal counts the whole count.
void GiveItemOrDrop(GameSession& session, std::uint16_t item, std::uint32_t count);
