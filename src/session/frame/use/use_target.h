// The use key on what the crosshair rests on (doors, containers, seats, beds, menhirs,
// altars, counters, the board), through the use rooms' view (use_world.h).
#pragma once

#include <cstdint>
#include <string>

#include "core/vector_math.h"

struct LookTarget;
struct UseWorld;

// The use of what the crosshair rests on: doors, chests, containers, seats, menhirs,
// beds, graves, altars, merchant counters and the bounty board. True when the target
// had a use, which takes the press (also when the use was refused). It touches what the
// use rooms' view (use_world.h) holds.
bool UseLookTarget(UseWorld& world, const LookTarget& target);

// Closes the inventory with the container, shop or board beside it; false when it was not
// open. The stack on the cursor goes back into the inventory on the next frame.
struct UsePanels;
bool CloseInventoryPanels(UsePanels& panels);

// Opens a shared container: the container panel beside the inventory.
void OpenSharedContainer(UsePanels& panels, const Vector3i& cell, std::uint8_t kind, const std::string& name);

// The goods kind of a merchant counter's item id: the id without "merchant_counter_",
// "food" for the tavern bar, empty for any other id.
std::string ShopKindOfCounter(const std::string& itemId);
