/*
 * Fills a table of display texts, indexed by block id, from a JSON object keyed by block name. The
 * loader reads the file under a size limit and hands its text to the parser, which writes just the
 * entries it can resolve, so other texts already in the table survive.
 */
#include "session/hud/block_display_names.h"

#include "content/content_ids.h"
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
    for (std::size_t i = 0; i < table->keys.size(); ++i) {
        const data::JsonValue& value = table->values[i];
        BlockId id = 0;
        if (value.kind == data::kJsonString && FindBlockByName(table->keys[i], id))
            names[id] = value.text;
    }
    // True even when no entry matched, so an empty 'names' object is valid.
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
