#pragma once

#include <cstdint>
#include <string>

#include "content/inventory.h"

// Where the session's hero comes from and goes to, and the live inventory it plays with.
struct CharacterLoadState {
    std::string serverFolder;     // the per-server folder of a server-kept hero; empty when none
    std::string characterFolder;  // the folder the hero is loaded from and saved to
    bool saveCharacterAtExit = false;
    std::int32_t level = 1;
    std::uint64_t experience = 0;
    game::Inventory inventory;  // the live inventory
};
