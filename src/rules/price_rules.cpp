/*
 * Turns the economy JSON into a PriceRules and ranks terrain biomes by zone. LoadPriceRules resets
 * the record to its defaults, looks up the coin ids and then lets one reader after another
 * overwrite the fields its key supplies, so an absent key leaves the default. The readers share
 * one EconomyFileContext, whose allValid flag becomes the result, and a bad value in one section
 * doesn't stop the sections after it. BiomeZone works without the file, on a fixed table of biome
 * ids.
 */
#include "rules/price_rules.h"

#include <algorithm>
#include <array>

#include "content/biome_names.h"
#include "core/file_read.h"
#include "rules/economy_file.h"

namespace game {

namespace {

constexpr std::string_view kPricesDisplayName = "economy/prices.json";
constexpr double kMaxCategoryPrice = 10000000.0;
constexpr float kMinZonePrice = 0.01f;

// The first biome id of each zone, zone 1 first: the zone biomes of the content's list run
// in zone order (11 and 12 zone 1 ... 32 to 39 zone 6); the base biomes before them and
// unknown names count as zone 1.
constexpr std::array<BiomeId, 6> kFirstBiomeOfZone = {11, 13, 15, 19, 25, 32};

// Later matches overwrite earlier ones, so the table must stay in ascending order. Id 20 passes
// 11, 13, 15 and 19 but not 25, which leaves zone 4.
std::uint8_t ZoneOfBiome(std::string_view biome)
{
    BiomeId id = 0;
    if (!ParseBiomeName(biome, id)) {
        return 1;
    }
    std::uint8_t zone = 1;
    for (std::size_t i = 0; i < kFirstBiomeOfZone.size(); ++i) {
        if (id >= kFirstBiomeOfZone[i]) {
            zone = static_cast<std::uint8_t>(i + 1);
        }
    }
    return zone;
}

// A list of exactly N prices: a number below `floor` becomes `floor`, a non-number
// becomes `other`. Another shape reports `message` and keeps the defaults.
template <std::size_t N>
void ReadPriceList(EconomyFileContext& context, const data::JsonValue& root, const char* key,
                   std::array<float, N>& list, float floor, float other, std::string_view message)
{
    const data::JsonValue* value = root.Find(key);
    if (value == nullptr) {
        return;
    }
    // The exact length is checked before anything is written, so a list of the wrong shape never
    // leaves the defaults half replaced.
    if (value->kind != data::kJsonArray || value->values.size() != N) {
        ReportEconomyProblem(context, message);
        return;
    }
    for (std::size_t i = 0; i < N; ++i) {
        const data::JsonValue& element = value->values[i];
        // For zonePrice (floor 0.01, other 1) an entry of 0 becomes 0.01 and a string becomes 1;
        // neither is reported here.
        list[i] = element.kind == data::kJsonNumber ? std::max(NarrowToFloat(element.number), floor) : other;
    }
}

void ReadCategoryPrices(EconomyFileContext& context, const data::JsonValue& root, PriceRules& rules)
{
    const data::JsonValue* section = root.Find("categoryPrice");
    if (section == nullptr || section->kind != data::kJsonObject) {
        return;
    }
    // The order must match the indexes of PriceRules::categoryPrice; swapping two names would swap
    // their prices.
    static constexpr const char* kKeys[kCategoryPriceCount] = {"material", "block", "tool", "weapon", "equipment"};
    for (std::size_t i = 0; i < kCategoryPriceCount; ++i) {
        ReadEconomyNumber(context, *section, kKeys[i], rules.categoryPrice[i], 0.0, kMaxCategoryPrice,
                          "categoryPrice: ");
    }
}

void ReadRarityMultipliers(EconomyFileContext& context, const data::JsonValue& root, PriceRules& rules)
{
    const data::JsonValue* value = root.Find("rarityMult");
    if (value == nullptr) {
        return;
    }
    // An empty list is refused too, so loading can't leave rarityMult without its entry for the
    // common rarity.
    if (value->kind != data::kJsonArray || value->values.empty()) {
        ReportEconomyProblem(context, "'rarityMult' debe ser una lista (común primero)");
        return;
    }
    // The list is replaced as a whole and may end up shorter or longer than the six defaults, so
    // code that indexes it can't count on six entries.
    rules.rarityMult.clear();
    for (const data::JsonValue& element : value->values) {
        rules.rarityMult.push_back(element.kind == data::kJsonNumber ? std::max(NarrowToFloat(element.number), 0.0f)
                                                                     : 1.0f);
    }
}

void ReadFixedPrices(EconomyFileContext& context, const data::JsonValue& root, const ItemRegistry& registry,
                     PriceRules& rules)
{
    const data::JsonValue* items = root.Find("items");
    if (items == nullptr || items->kind != data::kJsonObject) {
        return;
    }
    // Keys and values run in parallel, so one index serves both. A bad entry is reported and
    // skipped while the rest still load.
    for (std::size_t i = 0; i < items->keys.size(); ++i) {
        const std::string& name = items->keys[i];
        const data::JsonValue& price = items->values[i];
        const std::uint16_t item = registry.FindByName(name);
        if (item == kNoItem) {
            ReportEconomyProblem(context, "'items': el objeto '" + name + "' no existe; se salta");
        } else if (price.kind == data::kJsonNumber && price.number >= 0.0) {
            rules.items.push_back({item, NarrowToFloat(price.number)});
        } else {
            ReportEconomyProblem(context, "'items': el precio de '" + name + "' debe ser un número de 0 o más");
        }
    }
}

}  // namespace

bool LoadPriceRules(const std::string& path, const ItemRegistry& registry, PriceRules& rules,
                    ProblemList& problems)
{
    // The readers keep what they don't replace, and fixed prices are appended: without this reset,
    // entries of an earlier load would remain.
    rules = PriceRules{};
    // Looked up before the file test, so the coin ids are set even when there is no file.
    rules.copperCoin = registry.FindByName("copper_coin");
    rules.silverCoin = registry.FindByName("silver_coin");
    rules.goldCoin = registry.FindByName("gold_coin");
    if (!FileExists(path)) {
        return true;
    }
    data::JsonValue root;
    if (!ReadEconomyFile(kPricesDisplayName, path, root, problems)) {
        return false;
    }
    EconomyFileContext context{kPricesDisplayName, problems};
    ReadEconomyNumber(context, root, "craftMarkup", rules.craftMarkup, 0.1, 10.0);
    ReadEconomyNumber(context, root, "buyRate", rules.buyRate, 0.01, 100.0);
    ReadEconomyNumber(context, root, "sellRate", rules.sellRate, 0.0, 1.0);
    ReadEconomyNumber(context, root, "craftSellRate", rules.craftSellRate, 0.0, 1.0);
    ReadEconomyNumber(context, root, "lootBase", rules.lootBase, 0.0, 1000000.0);
    ReadEconomyNumber(context, root, "lootExp", rules.lootExp, 0.0, 4.0);
    ReadEconomyNumber(context, root, "upgradePerLevel", rules.upgradePerLevel, 0.0, 10.0);
    ReadEconomyNumber(context, root, "fishMult", rules.fishMult, 0.0, 1000.0);
    ReadEconomyNumber(context, root, "seedMult", rules.seedMult, 0.0, 1000.0);
    ReadEconomyWholeNumber(context, root, "sellZoneMargin", rules.sellZoneMargin, 0.0, 6.0);
    ReadPriceList(context, root, "zonePrice", rules.zonePrice, kMinZonePrice, 1.0f,
                  "'zonePrice' debe ser una lista de 6 precios (zona 1 a 6)");
    // The upper limit keeps a gold coin, the ratio squared, at 100,000,000 copper or less, which
    // still fits in 32 bits.
    ReadEconomyWholeNumber(context, root, "coinRatio", rules.coinRatio, 2.0, 10000.0);
    ReadPriceList(context, root, "gradePrice", rules.gradePrice, 0.0f, 0.0f,
                  "'gradePrice' debe ser una lista de 7 precios (grado 0 a VI)");
    ReadCategoryPrices(context, root, rules);
    ReadRarityMultipliers(context, root, rules);
    ReadFixedPrices(context, root, registry, rules);
    return context.allValid;
}

std::uint8_t BiomeZone(const std::vector<std::string_view>& biomes)
{
    if (biomes.empty()) {
        return 1;
    }
    // Starts at the highest zone, so a biome can only keep or lower it. Ids 20 and 14 are zones 4
    // and 2, giving 2.
    std::uint8_t zone = 6;
    for (std::string_view biome : biomes) {
        zone = std::min(zone, ZoneOfBiome(biome));
    }
    return zone;
}

}  // namespace game
