// The "tame" section of a creature file: whether it can be tamed with which food, how
// many bites it takes, and how it carries a rider.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/json_value.h"

namespace game {

struct ItemRegistry;

struct TameDefinition {
    bool present = false;  // a tame object was read without fault
    std::uint16_t foodItem = 0xFFFF;
    std::string food;        // the food's item id as written
    std::uint8_t bites = 1;  // 1..10
    bool mount = false;
    float speed = 1.8f;  // riding: factor on the rider's speed, 0.5..5
    float jump = 1.0f;   // 0.5..3
    float seat = 1.0f;   // seat height, 0.3..5
};

// Resets `out`, then reads the tame object. False at the first fault with one message.
// Without an item registry the food is kept by name only.
bool ParseTameSection(const data::JsonValue& tame, const ItemRegistry* items, TameDefinition& out,
                      std::string& error);

// An absent key keeps `out`; a number within min..max is stored; anything else gives
// "'tame.<key>' debe estar entre <min> y <max>".
bool ReadTameNumber(const data::JsonValue& object, std::string_view key, double min, double max, float& out,
                    std::string& error);

}  // namespace game
