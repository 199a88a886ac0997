// The two lookups almost every content reader shares: the rule for ids and the
// block id of a block name. Pure functions over fixed tables, safe from any thread.
#pragma once

#include <string_view>

#include "world/block_ids.h"

// The longest content id, in bytes.
inline constexpr std::size_t kMaxContentIdBytes = 48;

// True for 1 to 48 bytes, each a-z, 0-9 or '_'.
bool IsValidContentId(std::string_view text);

// Scans the block-name table in order for the exact, case-sensitive name and sets
// `id` to the first match. False (and `id` untouched) when no block has that name.
// "air" is found: callers that must not accept air test the id themselves.
bool FindBlockByName(std::string_view name, BlockId& id);
