#pragma once

#include <string>

// The hunting board's sentence for a unique monster: where, when and what wakes it.
namespace game {

struct ItemRegistry;
struct UniqueSpec;

// One Spanish sentence: the biomes, the hour window, the weather, then what wakes it.
std::string DescribeUniqueConditions(const ItemRegistry& items, const UniqueSpec& spec);

}  // namespace game
