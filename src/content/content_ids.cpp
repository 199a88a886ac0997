/*
 * Checks content ids byte by byte and finds block ids by a linear scan of the name table.
 */
#include "content/content_ids.h"

bool IsValidContentId(std::string_view text)
{
    if (text.empty() || text.size() > kMaxContentIdBytes) {
        return false;
    }
    for (const char c : text) {
        // Explicit ranges keep the test independent of the locale; "Iron" fails at its capital,
        // "iron_2" passes.
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

bool FindBlockByName(std::string_view name, BlockId& id)
{
    for (const BlockNameRow& row : BlockNameTable()) {
        if (row.name.size() == name.size() && row.name == name) {
            id = row.id;
            return true;
        }
    }
    return false;
}
