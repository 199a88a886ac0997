#pragma once

#include <cstdint>
#include <string>

// Where the session's hero comes from and goes to.
struct CharacterLoadState {
    std::string serverFolder;     // the per-server folder of a server-kept hero; empty when none
    std::string characterFolder;  // the folder the hero is loaded from and saved to
    bool saveCharacterAtExit = false;
    std::int32_t level = 1;
    std::uint64_t experience = 0;
};
