/*
 * Builds one counter's offer without storing anything: the assortment period and the position are
 * hashed into the seed of a single random source, and its draws decide the gear, the rarity and
 * the trade goods. MerchantStock gathers a list of candidates, removes picks from it one by one
 * and passes each through Offer, which prices it and drops what has no price. As all draws share
 * one source, their order and number are part of the result: a draw added or moved changes
 * whatever follows it.
 */
#include "rules/merchant_stock.h"

#include <algorithm>
#include <cmath>

#include "core/random.h"
#include "rules/coins.h"
#include "rules/rarity_rolls.h"

namespace game {

namespace {

constexpr float kMinRestockDays = 0.1f;
constexpr std::uint32_t kHighestStationZone = 6;

// The merchant's one random source.
using StockRandom = LinearCongruentialDraw;

// The price of one unit: the stack's value at the buy rate, nearest whole copper (ties
// to even), at least 1; 0 when it is not offered.
std::uint64_t OfferPrice(const PriceBook& book, const ItemStack& stack)
{
    const float price = book.StackValue(stack) * book.rules.buyRate;
    // Written as a negated test so that a NaN price is refused along with zero and negative ones.
    if (!(price > 0.0f)) {
        return 0;
    }
    // A positive price must not end up as 0, which means not offered: 0.3 rounds to 0 and becomes
    // 1, while 2.5 rounds to the even 2.
    return static_cast<std::uint64_t>(std::max<std::int64_t>(RoundHalfEven(price), 1));
}

// Draws an index into a list of `count` candidates.
std::size_t PickIndex(StockRandom& random, std::size_t count)
{
    // The modulo below keeps the index inside the list if this product rounds up to `count`. The
    // list must not be empty, so callers test for that first.
    const float scaled = random.Next() * static_cast<float>(count);
    return static_cast<std::size_t>(static_cast<std::uint64_t>(scaled) % count);
}

ItemStack SingleItem(std::uint16_t item)
{
    ItemStack stack;
    stack.item = item;
    stack.count = 1;
    return stack;
}

void Offer(std::vector<StockEntry>& entries, const PriceBook& book, ItemStack stack, std::uint16_t stock)
{
    const std::uint64_t price = OfferPrice(book, stack);
    if (price != 0) {
        entries.push_back({std::move(stack), price, stock});
    }
}

const MerchantTrade* FindTrade(const MerchantRules& rules, std::string_view name)
{
    if (name.empty()) {
        return nullptr;
    }
    for (const MerchantTrade& trade : rules.trades) {
        if (trade.name == name) {
            return &trade;
        }
    }
    return nullptr;
}

// Equipment made at a station of the highest zone at or below `zone` that makes any.
std::vector<std::uint16_t> EquipmentCandidates(const MerchantRules& rules, const ItemRegistry& registry,
                                               const RecipeBook& recipes, const MerchantTrade* trade,
                                               std::uint32_t zone)
{
    std::vector<std::uint16_t> candidates;
    // Several recipes may give the same item; listing it once gives it a single chance of being
    // picked.
    std::vector<bool> taken(registry.Count(), false);
    // No station byte is above zone 6, so higher zones start there.
    for (std::uint32_t z = std::min(zone, kHighestStationZone); z >= 1 && candidates.empty(); --z) {
        for (const Recipe& recipe : recipes.recipes) {
            const ItemDefinition* definition = registry.Get(recipe.result);
            if (definition == nullptr || taken[recipe.result]) {
                continue;
            }
            const EquipClass equipClass = ItemEquipClass(*definition);
            const auto station = static_cast<std::size_t>(recipe.station);
            // The bounds test has to precede the lookup in stationZone. A station of zone 0 never
            // matches, as z stops at 1.
            if (equipClass == EquipClass::kNone || station >= rules.stationZone.size() ||
                rules.stationZone[station] != z) {
                continue;
            }
            if (trade != nullptr && (trade->classes & EquipClassBit(equipClass)) == 0) {
                continue;
            }
            taken[recipe.result] = true;
            candidates.push_back(recipe.result);
        }
    }
    return candidates;
}

void RollMerchantRarity(const MerchantRules& rules, const RarityRules& rarity, const ItemDefinition& definition,
                        std::int32_t zoneLevel, StockRandom& random, ItemStack& stack)
{
    if (rarity.rarities.size() < 2 || ItemEquipClass(definition) == EquipClass::kNone) {
        return;
    }
    const float luck = static_cast<float>(std::max(zoneLevel, 1)) * rarity.luckPerLevel + rarity.rankLuck[0] +
                       rules.gearLuck;
    std::size_t k = 0;
    // Each step up needs both the zone level and a winning draw, and the first failure ends the
    // climb. The level is tested first, so a rarity out of reach uses up no draw.
    while (k + 1 < rarity.rarities.size() && zoneLevel >= rarity.rarities[k + 1].minDanger) {
        // With luck 0.5 and a chance of 0.2 the step succeeds at 1.5 * 0.2 = 0.3, unless maxChance
        // is lower.
        const float chance = std::min(std::max(luck + 1.0f, 0.0f) * rarity.rarities[k + 1].chance, rarity.maxChance);
        if (!(chance > random.Next())) {
            break;
        }
        ++k;
    }
    stack.rarity = static_cast<std::uint8_t>(k);
    RollAffixes(rarity, definition, stack, [&random] { return random.Next(); });
}

bool EndsWithCoin(std::string_view id)
{
    constexpr std::string_view kCoinSuffix = "_coin";
    // The length test comes first because the subtraction would wrap for a shorter id. An id of
    // "gold_coin" has 9 characters, so the text from position 4 on is compared.
    return id.size() > kCoinSuffix.size() && id.substr(id.size() - kCoinSuffix.size()) == kCoinSuffix;
}

bool IsGood(const ItemDefinition& definition, GoodsKind kind)
{
    if (kind == GoodsKind::kFood) {
        return definition.isFood && !definition.hasPermanent;
    }
    return definition.category == ItemCategory::kMaterial && !definition.isFood;
}

std::vector<std::uint16_t> GoodsCandidates(const ItemRegistry& registry, const PriceBook& book, GoodsKind kind,
                                           std::uint32_t zone, const std::vector<float>& maxPrices)
{
    const bool capped = !maxPrices.empty();
    // `zone` must be at least 1. Zones past the end of the list share its last cap, and an empty
    // list means no cap.
    const float cap = capped ? maxPrices[std::min<std::size_t>(zone - 1, maxPrices.size() - 1)] : 0.0f;
    std::vector<std::uint16_t> candidates;
    for (std::size_t id = 0; id < registry.Count(); ++id) {
        const auto item = static_cast<std::uint16_t>(id);
        const ItemDefinition& definition = *registry.Get(item);
        if (ItemEquipClass(definition) != EquipClass::kNone || item >= book.prices.size()) {
            continue;
        }
        const float price = book.prices[item];
        const PriceOrigin origin = book.OriginOf(item);
        if (!(price > 0.0f) || (capped && price > cap) || book.ZoneOf(item) > zone ||
            origin == PriceOrigin::kLoot || origin == PriceOrigin::kCategory || EndsWithCoin(definition.id) ||
            !IsGood(definition, kind)) {
            continue;
        }
        candidates.push_back(item);
    }
    return candidates;
}

}  // namespace

std::uint32_t RestockPeriod(const MerchantRules& rules, std::uint32_t day)
{
    // With restockDays at 2, days 6 and 7 give 3.0 and 3.5, so both belong to period 3. The lower
    // bound keeps a zero or negative setting out of the division.
    const float period = static_cast<float>(day) / std::max(rules.restockDays, kMinRestockDays);
    // At most 2^32 / 0.1, well inside 64 bits; the seed keeps the low 32.
    const auto whole = static_cast<std::uint64_t>(std::trunc(period));
    return static_cast<std::uint32_t>(whole & 0xFFFFFFFFu);
}

std::vector<StockEntry> MerchantStock(const MerchantRules& rules, const ItemRegistry& registry,
                                      const RecipeBook& recipes, const PriceBook& book, const RarityRules& rarity,
                                      Vector3i position, std::uint32_t day, std::int32_t zoneLevel,
                                      std::string_view trade)
{
    const MerchantTrade* merchantTrade = FindTrade(rules, trade);

    std::uint32_t h = MixBits32(RestockPeriod(rules, day) + 0x9E3779B9u);
    // The casts to unsigned let negative coordinates wrap in a defined way, so every position
    // gives a repeatable seed.
    h ^= (static_cast<std::uint32_t>(position.x) * 73856093u) ^ (static_cast<std::uint32_t>(position.y) * 19349663u) ^
         (static_cast<std::uint32_t>(position.z) * 83492791u);
    StockRandom random{MixBits32(h)};

    std::vector<StockEntry> entries;
    if (merchantTrade == nullptr) {
        // Provisions make no draws, so a change to their list leaves a counter's gear and goods as
        // they were.
        for (std::uint16_t item : rules.provisions) {
            Offer(entries, book, SingleItem(item), rules.provisionStock);
        }
    }

    const std::uint32_t zone = ZoneForLevel(rules, zoneLevel);
    std::vector<std::uint16_t> candidates = EquipmentCandidates(rules, registry, recipes, merchantTrade, zone);
    const std::int32_t picks = merchantTrade != nullptr ? merchantTrade->gear : rules.gearCount;
    for (std::int32_t pick = 0; pick < picks && !candidates.empty(); ++pick) {
        const std::size_t index = PickIndex(random, candidates.size());
        const std::uint16_t item = candidates[index];
        // Erased so that no item is picked twice. The rest keep their order, which the next index
        // depends on.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
        ItemStack stack = SingleItem(item);
        RollMerchantRarity(rules, rarity, *registry.Get(item), zoneLevel, random, stack);
        // A pick without a price is dropped but still counts, so the offer can hold less gear than
        // asked for.
        Offer(entries, book, std::move(stack), 1);
    }

    if (merchantTrade != nullptr && merchantTrade->goods != GoodsKind::kNone && merchantTrade->count > 0) {
        std::vector<std::uint16_t> goods =
            GoodsCandidates(registry, book, merchantTrade->goods, zone, rules.goodsMaxPrice);
        for (std::int32_t pick = 0; pick < merchantTrade->count && !goods.empty(); ++pick) {
            const std::size_t index = PickIndex(random, goods.size());
            const std::uint16_t item = goods[index];
            goods.erase(goods.begin() + static_cast<std::ptrdiff_t>(index));
            Offer(entries, book, SingleItem(item), merchantTrade->stock);
        }
    }
    return entries;
}

}  // namespace game
