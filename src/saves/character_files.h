#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {
struct ItemRegistry;
}

// The heroes' character files. This is the least form start-up needs: the
// record carries what the menu shows, and no character file is read yet, so
// the list is empty and nothing loads.

struct Character {
    std::string name;
    std::int32_t level = 1;
    bool fellInHardcore = false;
};

// The names of the characters in `charactersFolder`, one per character file.
std::vector<std::string> ListCharacters(const std::string& charactersFolder, const game::ItemRegistry& registry);
// Reads the character `name` into `character`: 1 when it was loaded, else 0
// with the reason in `error`; problems are appended.
int LoadCharacterFile(const std::string& charactersFolder, const std::string& name,
                      const game::ItemRegistry& registry, Character& character, std::vector<std::string>& problems,
                      std::string& error);
