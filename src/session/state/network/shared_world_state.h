// What the players share of the world beside the ground objects and the use locks: the
// arrows other players fire, a guest's altar offering waiting for the host's answer, the
// open chest's contents as last shared, and the weather last written to the log.
#pragma once

#include <cstdint>
#include <vector>

#include "content/item_stack.h"
#include "rules/projectiles.h"

struct SharedWorldState {
    // Other players' arrows: they fly and stick in blocks, but hit nobody here.
    game::ProjectileList remoteArrows;
    // On a guest: the item offered at an altar until the host answers (empty: none waits).
    game::ItemStack pendingOffering;
    float offeringWait = 0.0f;
    // The weather state last logged: bit 0 rain, bit 1 storm.
    std::uint8_t loggedWeather = 0;
};
