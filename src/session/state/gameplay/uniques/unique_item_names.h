#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the uniques ask of the item registry: item ids by their id text, and the name the
// hunting board shows for a thing a trigger names.
namespace game {

struct ItemRegistry;

inline constexpr std::uint16_t kNoUniqueItem = 0xFFFF;

// The item whose id text is exactly `id`; kNoUniqueItem when there is none.
std::uint16_t UniqueItemId(const ItemRegistry& items, std::string_view id);

// The display name of the item with that id text, else of the item that stands for the
// block of that name, else the name as written.
std::string UniqueThingName(const ItemRegistry& items, std::string_view name);

}  // namespace game
