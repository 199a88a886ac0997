#pragma once

#include <array>
#include <string>
#include <string_view>

// The display names of blocks that have no item, from the data folder's
// "world/block_names.json": {"names": {"<block name>": "<text>", ...}}.

using BlockDisplayNames = std::array<std::string, 256>;

// Fills the names of the known blocks whose value is a string; unknown names and other
// values are skipped. False when the text does not parse or has no "names" object.
bool ParseBlockDisplayNames(std::string_view text, BlockDisplayNames& names);

// Reads the file (at most 1 MiB) from the data folder. A missing file is silent; a
// malformed one costs one log line. Each block keeps its item name where nothing is read.
void LoadBlockDisplayNames(const std::string& dataFolder, BlockDisplayNames& names);
