/*
 * Finds the text shown for an aimed block from two tables: names read from a JSON file and an item
 * chosen for each block. Both are indexed by block id and must be filled before AimedBlockName
 * reads them. A file that is absent or malformed leaves the name table as it was, so lookups fall
 * through to the item's name.
 */
#include "session/state/hud/block_display_names.h"

#include "content/content_ids.h"
#include "content/item_definition.h"
#include "content/item_registry.h"
#include "core/file_read.h"
#include "core/json_value.h"
#include "core/log.h"

namespace {

constexpr std::uint64_t kMostFileBytes = 1u << 20;

}  // namespace

bool ParseBlockDisplayNames(std::string_view text, BlockDisplayNames& names)
{
    data::JsonValue root;
    data::JsonError error;
    if (!data::ParseJson(text, root, error) || root.kind != data::kJsonObject)
        return false;
    const data::JsonValue* table = root.Find("names");
    if (table == nullptr || table->kind != data::kJsonObject)
        return false;
    // Both failure returns come before this loop, so a rejected text never leaves the names half
    // changed.
    for (std::size_t i = 0; i < table->keys.size(); ++i) {
        const data::JsonValue& value = table->values[i];
        BlockId id = 0;
        if (value.kind == data::kJsonString && FindBlockByName(table->keys[i], id))
            names[id] = value.text;
    }
    return true;
}

void LoadBlockDisplayNames(const std::string& dataFolder, BlockDisplayNames& names)
{
    std::string text;
    if (!ReadTextFile(dataFolder + "/world/block_names.json", text, kMostFileBytes))
        return;
    if (!ParseBlockDisplayNames(text, names))
        LogPrintf("world/block_names.json: falta el objeto 'names'");
}

void BuildBlockItems(const game::ItemRegistry& items, std::array<std::uint16_t, 256>& itemOf)
{
    itemOf.fill(game::kNoItem);
    for (std::size_t i = 0; i < items.Count(); ++i) {
        const game::ItemDefinition* def = items.Get(static_cast<std::uint16_t>(i));
        // Ids are visited in ascending order and a filled slot is kept: if items 5 and 9 both
        // place block 3, the slot stays 5.
        if (def != nullptr && def->placesBlock != blocks::kAir && itemOf[def->placesBlock] == game::kNoItem)
            itemOf[def->placesBlock] = static_cast<std::uint16_t>(i);
    }
    for (std::uint32_t block = 0; block < itemOf.size(); ++block)
        if (itemOf[block] == game::kNoItem)
            itemOf[block] = items.ItemForBlock(block);
}

std::string AimedBlockName(const AimedBlockNames& names, const game::ItemRegistry& items, BlockId block,
                           std::uint16_t pieceItem)
{
    std::uint16_t item = pieceItem;
    // A furniture piece's own item skips the file's name, since the block id alone does not tell
    // which piece it is.
    if (item == game::kNoItem) {
        if (!names.display[block].empty())
            return names.display[block];
        item = names.itemOf[block];
    }
    const game::ItemDefinition* def = items.Get(item);
    return def != nullptr ? def->name : std::string();
}
