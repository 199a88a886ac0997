/*
 * Reads the merchants' economy file into MerchantRules and turns a level into a zone number.
 * LoadMerchantRules resets the rules, then runs one reader per section over the same parsed tree.
 * A section that is absent keeps its defaults, and bad entries are mostly reported in the problem
 * list while reading goes on. Item and station names are resolved during the load, so the item
 * registry must be filled beforehand.
 */
#include "rules/merchant_rules.h"

#include <algorithm>
#include <cmath>

#include "core/file_read.h"
#include "rules/economy_file.h"
#include "rules/rarity_rules.h"

namespace game {

namespace {

constexpr std::string_view kMerchantsDisplayName = "economy/merchants.json";
// The order must follow EquipClass, whose values for these start at 1: ReadTradeClasses turns the
// position found here plus one into the class, so "armor" at index 1 becomes 2.
constexpr std::array<std::string_view, 4> kTradeClassNames = {"weapon", "armor", "jewel", "shield"};

// The view points into the parsed tree and must not outlive it. A value that is not a string gives
// an empty view instead of an error.
std::string_view TextOf(const data::JsonValue& value)
{
    return value.kind == data::kJsonString ? std::string_view(value.text) : std::string_view();
}

// A bounded number stored truncated into a 16-bit field.
void ReadStockNumber(EconomyFileContext& context, const data::JsonValue& object, const char* key,
                     std::uint16_t& field, std::string_view prefix)
{
    // The shared reader works on 32-bit numbers, so the field passes through a wider copy that
    // starts from its present value. The upper bound of 999 fits in 16 bits, so the cast back
    // loses nothing.
    std::int32_t value = field;
    ReadEconomyWholeNumber(context, object, key, value, 1.0, 999.0, prefix);
    field = static_cast<std::uint16_t>(value);
}

void ReadProvisions(EconomyFileContext& context, const data::JsonValue& root, const ItemRegistry& registry,
                    MerchantRules& rules)
{
    const data::JsonValue* list = root.Find("provisions");
    if (list == nullptr || list->kind != data::kJsonArray) {
        return;
    }
    for (const data::JsonValue& element : list->values) {
        const std::string_view name = TextOf(element);
        const std::uint16_t item = registry.FindByName(name);
        if (item == kNoItem) {
            ReportEconomyProblem(context, "'provisions': el objeto '" + std::string(name) + "' no existe; se salta");
        } else {
            // Items are added in file order and repeats are kept; an unknown name is reported and
            // costs only its own entry.
            rules.provisions.push_back(item);
        }
    }
}

void ReadZoneLevels(EconomyFileContext& context, const data::JsonValue& root, MerchantRules& rules)
{
    const data::JsonValue* list = root.Find("zoneLevels");
    if (list == nullptr) {
        return;
    }
    if (list->kind != data::kJsonArray || list->values.empty()) {
        ReportEconomyProblem(context, "'zoneLevels' debe ser una lista de niveles crecientes");
        return;
    }
    // Cleared only once the list is known to be usable, so a wrong type or an empty list leaves
    // the default levels in place.
    rules.zoneLevels.clear();
    for (const data::JsonValue& element : list->values) {
        // Clamped to the 32-bit range before the cut, so 1e300 stays the highest level.
        rules.zoneLevels.push_back(element.kind == data::kJsonNumber ? TruncateToInt32(element.number) : 1);
    }
    // A wrong order is only reported; the list is kept as read.
    if (std::is_sorted(rules.zoneLevels.begin(), rules.zoneLevels.end()) == false) {
        ReportEconomyProblem(context, "'zoneLevels' debe ir de menor a mayor");
    }
}

void ReadTradeClasses(EconomyFileContext& context, const data::JsonValue& trade, const std::string& prefix,
                      MerchantTrade& result)
{
    const data::JsonValue* classes = trade.Find("classes");
    if (classes == nullptr || classes->kind != data::kJsonArray) {
        return;
    }
    for (const data::JsonValue& element : classes->values) {
        const std::string_view name = TextOf(element);
        const auto found = std::find(kTradeClassNames.begin(), kTradeClassNames.end(), name);
        if (found == kTradeClassNames.end()) {
            ReportEconomyProblem(context,
                                 prefix + "clase '" + std::string(name) + "' no existe (weapon, armor, jewel, shield)");
        } else {
            // Classes are gathered as bits, so naming one twice changes nothing and their order in
            // the file does not matter.
            result.classes |= EquipClassBit(static_cast<EquipClass>(found - kTradeClassNames.begin() + 1));
        }
    }
}

void ReadTrades(EconomyFileContext& context, const data::JsonValue& root, MerchantRules& rules)
{
    const data::JsonValue* trades = root.Find("trades");
    if (trades == nullptr || trades->kind != data::kJsonObject) {
        return;
    }
    // Keys and values are parallel arrays, so one index serves both, and trades keep the order of
    // the file.
    for (std::size_t i = 0; i < trades->keys.size(); ++i) {
        const std::string& name = trades->keys[i];
        const data::JsonValue& trade = trades->values[i];
        const std::string prefix = "'trades." + name + "': ";
        if (trade.kind != data::kJsonObject) {
            ReportEconomyProblem(context, prefix + "debe ser un objeto");
            // One malformed trade is left out without stopping the rest.
            continue;
        }
        MerchantTrade result;
        result.name = name;
        ReadTradeClasses(context, trade, prefix, result);
        ReadEconomyWholeNumber(context, trade, "gear", result.gear, 0.0, 40.0, prefix);
        ReadEconomyWholeNumber(context, trade, "count", result.count, 0.0, 40.0, prefix);
        ReadStockNumber(context, trade, "stock", result.stock, prefix);
        const data::JsonValue* goods = trade.Find("goods");
        if (goods != nullptr && goods->kind == data::kJsonString) {
            if (goods->text == "food") {
                result.goods = GoodsKind::kFood;
            } else if (goods->text == "materials") {
                // An empty text leaves the default goods without a complaint; other unknown words
                // are reported, and the trade is still added with its remaining fields.
                result.goods = GoodsKind::kMaterials;
            } else if (!goods->text.empty()) {
                ReportEconomyProblem(context, prefix + "'goods' debe ser \"food\" o \"materials\"");
            }
        }
        rules.trades.push_back(std::move(result));
    }
}

void ReadGoodsMaxPrice(EconomyFileContext& context, const data::JsonValue& root, MerchantRules& rules)
{
    const data::JsonValue* list = root.Find("goodsMaxPrice");
    if (list == nullptr) {
        return;
    }
    if (list->kind != data::kJsonArray || list->values.empty()) {
        ReportEconomyProblem(context, "'goodsMaxPrice' debe ser una lista de precios por zona");
        return;
    }
    rules.goodsMaxPrice.clear();
    for (const data::JsonValue& element : list->values) {
        // An entry that is not a number becomes 0 instead of being skipped, so each later price
        // stays with its zone.
        rules.goodsMaxPrice.push_back(element.kind == data::kJsonNumber ? NarrowToFloat(element.number) : 0.0f);
    }
}

void ReadStationZones(EconomyFileContext& context, const data::JsonValue& root, MerchantRules& rules)
{
    const data::JsonValue* stations = root.Find("stationZone");
    if (stations == nullptr || stations->kind != data::kJsonObject) {
        return;
    }
    for (std::size_t i = 0; i < stations->keys.size(); ++i) {
        CraftStation station = CraftStation::kHand;
        // An unknown station is reported and skipped before its value is looked at; stations the
        // file does not name keep their defaults.
        if (!ParseStationName(stations->keys[i], station)) {
            ReportEconomyProblem(context, "'stationZone': la estación '" + stations->keys[i] + "' no existe");
            continue;
        }
        const data::JsonValue& value = stations->values[i];
        // Clamping comes before the cut, so 7.9 gives 6 and 2.9 gives 2. NaN has to be ruled out
        // first because it passes through the clamp, and converting it to an integer is undefined.
        const double zone = value.kind == data::kJsonNumber && !std::isnan(value.number)
                                ? std::trunc(std::clamp(value.number, 0.0, 6.0))
                                : 0.0;
        rules.stationZone[static_cast<std::size_t>(station)] = static_cast<std::uint8_t>(zone);
    }
}

}  // namespace

void LoadMerchantRules(const std::string& path, const ItemRegistry& registry, MerchantRules& rules,
                       std::vector<std::string>& problems)
{
    // The provision and trade readers append to their lists, so without this reset a second load
    // would double the entries.
    rules = MerchantRules{};
    if (!FileExists(path)) {
        return;
    }
    data::JsonValue root;
    if (!ReadEconomyFile(kMerchantsDisplayName, path, root, problems)) {
        return;
    }
    EconomyFileContext context{kMerchantsDisplayName, problems};
    ReadProvisions(context, root, registry, rules);
    ReadStockNumber(context, root, "provisionStock", rules.provisionStock, {});
    ReadEconomyWholeNumber(context, root, "gearCount", rules.gearCount, 0.0, 40.0);
    ReadEconomyNumber(context, root, "gearLuck", rules.gearLuck, -1.0, 10.0);
    ReadEconomyNumber(context, root, "restockDays", rules.restockDays, 0.1, 100.0);
    ReadZoneLevels(context, root, rules);
    ReadTrades(context, root, rules);
    ReadGoodsMaxPrice(context, root, rules);
    ReadStationZones(context, root, rules);
}

// The last threshold reached wins: with levels 1, 10 and 20, level 15 is zone 2 and level 20 is
// zone 3. Zones count from 1, which is also the answer below the first threshold or for an empty
// list.
std::uint32_t ZoneForLevel(const MerchantRules& rules, std::int32_t level)
{
    std::uint32_t zone = 1;
    for (std::size_t i = 0; i < rules.zoneLevels.size(); ++i) {
        if (level >= rules.zoneLevels[i]) {
            zone = static_cast<std::uint32_t>(i + 1);
        }
    }
    return zone;
}

}  // namespace game
