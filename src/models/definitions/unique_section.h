// The "unique" section of a creature file: where, when and on what trigger the one
// unique monster of its kind may appear.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_value.h"

namespace game {

struct UniqueSpec {
    bool valid = false;  // the section was read without fault
    std::vector<std::string> biomes;
    float hoursFrom = -1.0f;  // negative: no hour window; the window may wrap midnight
    float hoursTo = -1.0f;
    std::uint8_t weather = 0;  // 0 any, 1 wet, 2 dry
    float yMin = -1e9f;
    float yMax = 1e9f;
    float chance = 0.15f;
    std::uint8_t trigger = 0;  // 0 none, 1 break, 2 throw, 3 explode, 4 altar
    std::vector<std::string> triggerWhat;
    std::int32_t triggerCount = 1;
    float triggerMinutes = 5.0f;
    bool triggerOnly = true;  // with a trigger it appears only through it
    bool cosmic = false;
};
using UniqueDefinition = UniqueSpec;

// Resets `spec`, then reads the unique object. False at the first fault with one message.
bool ParseUniqueSection(const data::JsonValue& unique, UniqueSpec& spec, std::string& error);

// A [from, to] pair within low..high; an absent key leaves both and returns true.
bool ParseUniqueRange(const data::JsonValue& unique, std::string_view key, float low, float high, float& from,
                      float& to, std::string& error);

}  // namespace game
