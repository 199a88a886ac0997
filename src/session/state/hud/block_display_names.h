// The display names of blocks that have no item, from the data folder's
// "world/block_names.json": {"names": {"<block name>": "<text>", ...}}.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "world/block_ids.h"

namespace game {
struct ItemRegistry;
}

using BlockDisplayNames = std::array<std::string, 256>;

// Fills the names of the known blocks whose value is a string; unknown names and other
// values are skipped. False when the text does not parse or has no "names" object.
bool ParseBlockDisplayNames(std::string_view text, BlockDisplayNames& names);

// Reads the file (at most 1 MiB) from the data folder. A missing file is silent; a
// malformed one costs one log line. Each block keeps its item name where nothing is read.
void LoadBlockDisplayNames(const std::string& dataFolder, BlockDisplayNames& names);

// The name of the block in front of the player, refreshed every 0.1 s.
struct AimedBlockNames {
    float timer = 0.0f;
    std::string aimed;
    bool built = false;  // the tables below are filled on the first refresh
    std::array<std::uint16_t, 256> itemOf{};
    BlockDisplayNames display;
};

inline constexpr float kAimedNameRefreshSeconds = 0.1f;

// The item shown for each block: the lowest item that places it, else the registry's item
// of that block; 0xFFFF for none.
void BuildBlockItems(const game::ItemRegistry& items, std::array<std::uint16_t, 256>& itemOf);

// The shown name of an aimed block: a furniture piece's item, else the file's name, else
// the block's item; empty when none is known.
std::string AimedBlockName(const AimedBlockNames& names, const game::ItemRegistry& items, BlockId block,
                           std::uint16_t pieceItem);
