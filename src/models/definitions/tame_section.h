#pragma once

#include <cstdint>
#include <string>

#include "core/json_value.h"

// The "tame" section of a creature file: whether it can be tamed with which food, how
// many bites it takes, and how it carries a rider.
namespace game {

struct ItemRegistry;

struct TameDefinition {
    bool tameable = false;
    std::uint16_t foodItem = 0xFFFF;
    std::string foodName;
    std::uint8_t bites = 1;  // 1..10
    bool mountable = false;
    float mountSpeed = 1.8f;  // 0.5..5
    float jump = 1.0f;        // 0.5..3
    float seat = 1.0f;        // 0.3..5
};

// Resets `out`, then reads the tame object. False at the first fault with one message.
bool ParseTameSection(const data::JsonValue& tame, const ItemRegistry* items, TameDefinition& out,
                      std::string& error);

}  // namespace game
