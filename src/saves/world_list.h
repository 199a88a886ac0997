#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The worlds of the saves folder. This is the least form start-up needs: the
// entries carry what the menu shows, and no world folder is read yet, so the
// list is empty.

struct WorldListEntry {
    std::string name;       // shown unless the state is 1
    std::string shownName;  // shown when the state is 1
    std::uint8_t state = 0;
    std::string folder;
};

// The worlds of `savesFolder` in list order.
std::vector<WorldListEntry> ListWorlds(const std::string& savesFolder);
