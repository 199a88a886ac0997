// How a character holds an item, from its weapon style and id; read once per item while the
// held models load.
#pragma once

#include <array>
#include <string_view>

#include "models/definitions/creature_species.h"

namespace game {
struct ItemDefinition;
}  // namespace game

// The style names of the hold styles 1 to 16, as an item's weapon style text may give them.
inline constexpr std::array<std::string_view, 16> kHoldStyleNames = {
    "sword", "axe",     "dagger", "heavy",  "thrust", "scythe", "bow",  "staff",
    "wand",  "tome",    "hitscan", "rocket", "twin",  "whip",   "pick", "shield",
};

// How a character holds the item: a weapon style from its weapon section and id; 17 (one
// past the last style) for a plain item in the hand.
inline constexpr std::uint8_t kPlainHoldStyle = 17;
std::uint8_t HeldItemStyle(const game::ItemDefinition& item);
