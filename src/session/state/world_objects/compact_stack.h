// The 16-byte form in which item stacks travel in messages, and the table of sculpt
// texts that do not fit in it, keyed by the whole packed form.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "content/item_stack.h"

namespace game {
struct ItemRegistry;
struct RarityRules;
}  // namespace game

inline constexpr std::size_t kCompactStackBytes = 16;
inline constexpr std::size_t kSharedSculptBytesMax = 512;
inline constexpr std::size_t kSculptTextsKept = 4096;

// Little-endian: item id (2), count (2), wear << 5 | level (1), rarity (1), affix ids (5), rolls (5).
using CompactStack = std::array<std::uint8_t, kCompactStackBytes>;

struct SculptTextEntry {
    CompactStack key{};
    std::string text;
};
// Linear lookup; the last text written for a key wins.
struct SculptTextTable {
    std::vector<SculptTextEntry> entries;
};

// True when the key was new or its text changed. A full table (kSculptTextsKept) still
// changes the texts it has but takes no new key.
bool StoreSculptText(SculptTextTable& table, const CompactStack& key, const std::string& text);
const std::string* FindSculptText(const SculptTextTable& table, const CompactStack& key);

// The packed form alone; wear is capped at 7 and the level at 31.
CompactStack PackStackBytes(const game::ItemStack& stack);
// Back to a stack, with every field checked: an unknown item or a count of 0 gives the
// empty stack, the count is capped at the item's maxStack, the level at 20, an unknown
// rarity becomes 0 and an unknown affix (0, 0); the sculpt text comes from the table.
game::ItemStack UnpackCompactStack(const CompactStack& compact, const game::ItemRegistry& items,
                                   const game::RarityRules& rarity, const SculptTextTable& sculpts);
