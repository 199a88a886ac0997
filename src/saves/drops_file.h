// drops.json of a world folder: the items lying on the ground when the world was
// saved, each with the seconds it has left.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/item_stack.h"
#include "saves/world_file_support.h"

namespace game {
struct ItemRegistry;
}

inline constexpr const char* kDropsFileName = "drops.json";

struct DropRecord {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    game::ItemStack stack;
    float seconds = 60.0f;  // 1 to 7,200
};

// Fills `drops` from the world folder's drops.json: 0 no file, 1 loaded, 2 unreadable
// or without a `drops` array; such a file is set aside under its ".damaged-" name
// with a line in `problems` before the next save writes the name.
std::uint8_t LoadDropsJson(const std::string& worldFolder, const game::ItemRegistry& registry,
                           std::vector<DropRecord>& drops, std::vector<std::string>& problems);

// The whole file's text.
std::string BuildDropsJson(const std::vector<DropRecord>& drops, const game::ItemRegistry& registry);

// Writes drops.json, also for an empty list. A file there that does not read as a
// drops file is set aside first, with a line in `problems`; while that fails nothing
// is written (false).
bool SaveDropsJson(const std::string& worldFolder, const std::vector<DropRecord>& drops,
                   const game::ItemRegistry& registry, std::vector<std::string>& problems, std::string& error);
