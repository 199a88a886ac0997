// The crops and farming rules of the data folder "farming".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/item_registry.h"
#include "core/json_value.h"
#include "world/block_ids.h"

namespace game {

struct FarmingRules {
    std::int32_t hydrateRadius = 4;  // blocks within which water waters a crop, 0..16
    std::uint8_t minLight = 9;       // lowest block light that counts as lit away from open sky, 0..15
    bool rainHydrates = true;
    float dryRate = 0.0f;   // growth factor without the water a crop needs, 0..1
    float darkRate = 0.0f;  // growth factor without the light a crop needs, 0..1
    std::vector<BlockId> tillable = {blocks::kDirt, blocks::kGrass};
    float updateSeconds = 1.0f;  // between two farming updates, 0.1..60
};

inline constexpr std::uint16_t kNoCropItem = 0xFFFF;

struct CropDefinition {
    std::string id;
    std::string name;
    std::uint16_t seedItem = kNoCropItem;
    std::uint16_t produceItem = kNoCropItem;
    std::uint8_t phases = 4;  // 2..8, the last one ripe
    float minutes = 8.0f;     // of growth from planting to ripe
    std::uint16_t yieldMin = 1;
    std::uint16_t yieldMax = 1;
    std::uint16_t seedsMin = 0;
    std::uint16_t seedsMax = 1;
    std::int8_t regrowPhase = -1;  // -1: a harvest removes the crop
    std::vector<BlockId> soil;     // empty: farmland only
    bool needsWater = true;
    bool needsLight = true;
    std::vector<std::string> wildBiomes;
    std::vector<BlockId> wildBlocks;
    float wildChance = 0.0f;
    std::string model;  // base name of the phase models "<model>_<n>"
};

// A crop's position in `crops` is its crop index, kept by planted crops in 16 bits.
inline constexpr std::size_t kMaxCrops = 65535;

struct CropBook {
    std::vector<CropDefinition> crops;
    FarmingRules rules;
};

// Starts from an empty book with the default rules and reads every "*.json" file of
// `folder`; crops name items, so the items folder is loaded first. Problems are appended.
void LoadFarming(CropBook& book, const std::string& folder, const ItemRegistry& registry,
                 std::vector<std::string>& problems);

// Reads the elements of a file's `crops` list into the book; `fileName` begins each
// problem line. Crops past the book's capacity are dropped with one line.
void ReadCropList(const data::JsonValue& crops, std::string_view fileName, const ItemRegistry& registry,
                  CropBook& book, std::vector<std::string>& problems);

// Reads one crop object into a fresh record; false with one message in `error`.
bool ParseCropDefinition(const data::JsonValue& value, const ItemRegistry& registry, CropDefinition& crop,
                         std::string& error);

// The index of the crop with exactly that id, or -1.
std::int32_t FindCrop(const CropBook& book, std::string_view id);
// The crop index a saved crop names: FindCrop of its id (the crop readers take it as a callback).
inline std::int32_t CropIndexOf(const CropBook& book, std::string_view id) { return FindCrop(book, id); }
// The growth minutes at which the crop enters `phase`.
float CropMinutesToPhase(const CropDefinition& crop, std::uint8_t phase);
// The model name of one growth phase: the crop's model, "_" and the phase in decimal.
std::string CropPhaseModel(const CropDefinition& crop, std::uint8_t phase);
bool CropAcceptsSoil(const CropDefinition& crop, BlockId block);
// The factor on the crop's growth speed given whether it is watered and lit.
float CropGrowthFactor(const CropDefinition& crop, const FarmingRules& rules, bool watered, bool lit);

// A whole count b (0..limit) or a pair [a, b] with 0 <= a <= b <= limit; an absent
// value (null) changes nothing and counts as good.
bool ReadCountRange(const data::JsonValue* value, std::uint16_t& min, std::uint16_t& max, double limit);
// An array of block names other than air, appended in order; absent changes nothing.
// On a bad element the ids before it stay appended.
bool ReadBlockList(const data::JsonValue* value, std::vector<BlockId>& out);

}  // namespace game
