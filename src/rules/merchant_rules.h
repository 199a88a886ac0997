// The values of economy/merchants.json: what general and specialised merchants offer,
// the first level of each zone, and how often the assortment changes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "content/item_registry.h"
#include "content/recipe_book.h"

namespace game {

// What a specialised merchant sells besides equipment.
enum class GoodsKind : std::uint8_t {
    kNone = 0,
    kFood = 1,
    kMaterials = 2,
};

// One member of `trades`.
struct MerchantTrade {
    std::string name;
    // EquipClassBit of each equipment class sold.
    std::uint8_t classes = 0;
    std::int32_t gear = 0;
    GoodsKind goods = GoodsKind::kNone;
    std::int32_t count = 0;
    std::uint16_t stock = 20;

    bool operator==(const MerchantTrade&) const = default;
};

struct MerchantRules {
    // Offered by every general merchant, in file order; duplicates allowed.
    std::vector<std::uint16_t> provisions;
    std::uint16_t provisionStock = 20;
    std::int32_t gearCount = 6;
    // The first level of each zone: zone n begins at entry n - 1.
    std::vector<std::int32_t> zoneLevels{1, 12, 45, 110, 220, 380};
    // By crafting station: the zone whose merchants offer what it makes; 0 never.
    std::array<std::uint8_t, kCraftStationCount> stationZone{0, 1, 2, 2, 0, 1, 3, 4, 5, 6, 0, 0, 0, 0};
    float gearLuck = 0.0f;
    // Days of one assortment.
    float restockDays = 1.0f;
    std::vector<MerchantTrade> trades;
    // The highest base price of goods, by zone (entry n - 1 for zone n).
    std::vector<float> goodsMaxPrice{40.0f, 160.0f, 640.0f, 2560.0f, 10240.0f, 40960.0f};

    bool operator==(const MerchantRules&) const = default;
};

// Writes the defaults, then reads `path`; each problem is appended as
// "economy/merchants.json: ...". Provision names are looked up in the registry.
void LoadMerchantRules(const std::string& path, const ItemRegistry& registry, MerchantRules& rules,
                       std::vector<std::string>& problems);

// The zone (at least 1) of a level: one more than the last entry of `zoneLevels` the
// level reaches, scanning the whole list.
std::uint32_t ZoneForLevel(const MerchantRules& rules, std::int32_t level);

}  // namespace game
