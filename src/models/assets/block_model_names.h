// The model of each block drawn as a model: "stations/<name>" for the twelve crafting
// stations, "blocks/<name>" (without "_placed") for the others, in load order.
#pragma once

#include <array>
#include <string_view>

#include "world/block_ids.h"

struct BlockModelName {
    BlockId block = 0;
    std::string_view model;
};

inline constexpr std::size_t kBlockModelNameCount = 60;
extern const std::array<BlockModelName, kBlockModelNameCount> kBlockModelNames;

// A block an item can place: 1 to 249.
constexpr bool IsPlaceableBlock(BlockId block)
{
    return block >= 1 && block <= 249;
}
