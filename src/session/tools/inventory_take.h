#pragma once

#include <cstdint>

#include "content/inventory.h"

// Takes one item of this id from the first slot holding it; false when none holds it.
bool RemoveOneOf(game::Inventory& inventory, std::uint16_t item);
