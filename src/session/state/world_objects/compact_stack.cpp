/*
 * Packs an item stack into a fixed 16-byte array and rebuilds a stack from such bytes, checking
 * the fields against the item and rarity tables. A sculpt text stays outside the bytes, in a table
 * keyed by the whole array. The text is therefore found only when it was stored under exactly the
 * bytes being unpacked.
 */
#include "session/state/world_objects/compact_stack.h"

#include <algorithm>

#include "content/stack_values.h"
#include "content/item_registry.h"
#include "rules/rarity_rules.h"

namespace {

constexpr std::uint8_t kWearMax = 7;
constexpr std::uint8_t kPackedLevelMax = 31;
constexpr std::uint8_t kUnpackedLevelMax = 20;
constexpr std::size_t kAffixIdsAt = 6;
constexpr std::size_t kAffixRollsAt = 11;

std::uint16_t U16At(const CompactStack& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

}  // namespace

bool StoreSculptText(SculptTextTable& table, const CompactStack& key, const std::string& text)
{
    for (auto it = table.entries.rbegin(); it != table.entries.rend(); ++it) {
        if (it->key != key)
            continue;
        if (it->text == text)
            return false;
        it->text = text;
        return true;
    }
    // Only a new key gets this far, since a known one returned inside the loop.
    if (table.entries.size() >= kSculptTextsKept)
        return false;
    table.entries.push_back({key, text});
    return true;
}

const std::string* FindSculptText(const SculptTextTable& table, const CompactStack& key)
{
    for (auto it = table.entries.rbegin(); it != table.entries.rend(); ++it) {
        if (it->key == key)
            return &it->text;
    }
    return nullptr;
}

CompactStack PackStackBytes(const game::ItemStack& stack)
{
    CompactStack out{};
    out[0] = static_cast<std::uint8_t>(stack.item);
    out[1] = static_cast<std::uint8_t>(stack.item >> 8);
    out[2] = static_cast<std::uint8_t>(stack.count);
    out[3] = static_cast<std::uint8_t>(stack.count >> 8);
    // Both values are capped before they share the byte, so a high level cannot spill into the
    // wear bits. Wear 3 and level 12 give 96 + 12 = 108; wear 9 and level 40 give 255.
    out[4] = static_cast<std::uint8_t>((std::min(stack.wear, kWearMax) << 5) | std::min(stack.level, kPackedLevelMax));
    out[5] = stack.rarity;
    for (std::size_t i = 0; i < game::kAffixPositions; ++i) {
        out[kAffixIdsAt + i] = stack.affixes[i];
        out[kAffixRollsAt + i] = stack.affixRolls[i];
    }
    return out;
}

game::ItemStack UnpackCompactStack(const CompactStack& compact, const game::ItemRegistry& items,
                                   const game::RarityRules& rarity, const SculptTextTable& sculpts)
{
    game::ItemStack stack = game::EmptyItemStack();
    const std::uint16_t item = U16At(compact, 0);
    const std::uint16_t count = U16At(compact, 2);
    const game::ItemDefinition* definition = items.Get(item);
    if (definition == nullptr || count == 0)
        return stack;
    stack.item = item;
    stack.count = std::min(count, definition->maxStack);
    // 108 gives back level 12 and wear 3; a packed level of 31 becomes 20.
    stack.level = std::min(static_cast<std::uint8_t>(compact[4] & 0x1F), kUnpackedLevelMax);
    stack.wear = static_cast<std::uint8_t>(compact[4] >> 5);
    stack.rarity = compact[5] < rarity.rarities.size() ? compact[5] : 0;
    for (std::size_t i = 0; i < game::kAffixPositions; ++i) {
        const std::uint8_t id = compact[kAffixIdsAt + i];
        // Affix ids count from 1, so an id equal to the table's size is still valid.
        if (id == 0 || id > rarity.affixes.size())
            continue;
        stack.affixes[i] = id;
        stack.affixRolls[i] = compact[kAffixRollsAt + i];
    }
    // The key is the bytes as received, not the corrected stack, which could pack differently.
    if (const std::string* text = FindSculptText(sculpts, compact))
        stack.sculpt = *text;
    return stack;
}
