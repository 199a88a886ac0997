// boats.json of a world folder: the vehicles left standing, with their cargo.
// Items of content that is no longer loaded are lost, with a message.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/item_stack.h"
#include "saves/world_file_support.h"

namespace game {
struct ItemRegistry;
}

inline constexpr const char* kBoatsFileName = "boats.json";
inline constexpr unsigned kBoatsFormatVersion = 2;

struct BoatRecord {
    std::string type;  // the vehicle definition's id
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float yaw = 0.0f;
    std::vector<game::ItemStack> cargo;  // by slot
};

// Fills `boats` from the world folder's boats.json: 0 no file, 1 loaded, 2 refused or
// unreadable (the session then never writes the file). A file that cannot be read or
// has no `boats` array is set aside under its ".damaged-" name; a newer one stays.
std::uint8_t LoadBoatsJson(const std::string& worldFolder, const game::ItemRegistry& registry,
                           std::vector<BoatRecord>& boats, std::vector<std::string>& problems);

// The whole file's text.
std::string BuildBoatsJson(const std::vector<BoatRecord>& boats, const game::ItemRegistry& registry);

// Writes boats.json, also for an empty list.
bool SaveBoatsJson(const std::string& worldFolder, const std::vector<BoatRecord>& boats,
                   const game::ItemRegistry& registry, std::string& error);
