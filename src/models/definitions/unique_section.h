#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The "unique" section of a creature file: where, when and on what trigger the one
// unique monster of its kind may appear. Its reader belongs to the unique-monster rules.
namespace game {

struct UniqueDefinition {
    bool present = false;  // the section was read
    std::vector<std::string> biomes;
    float hoursFrom = -1.0f;
    float hoursTo = -1.0f;
    std::uint8_t weather = 0;  // 0 any, 1 wet, 2 dry
    float yMin = -1e9f;
    float yMax = 1e9f;
    float chance = 0.15f;
    std::uint8_t triggerKind = 0;  // 0 none
    std::vector<std::string> triggerIds;
    std::int32_t triggerCount = 1;
    float triggerMinutes = 5.0f;
    bool only = true;
    bool cosmic = false;
};

}  // namespace game
