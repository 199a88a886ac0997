/*
 * Fills a BountyRules from JSON, starting from the defaults and overwriting what the file
 * supplies. LoadBountyRules reads the plain numbers through a table of keys, then the coin items,
 * then the ore tiers, and item names in both go through ResolveItem, so the registry must already
 * hold its items. Faults are collected as lines in the shared problem list, and reading goes on
 * past them, so one load can report several.
 */
#include "rules/bounty_rules.h"

#include <algorithm>
#include <array>

#include "content/item_registry.h"

namespace game {
namespace {

constexpr std::string_view kBountiesName = "world/bounties.json";

// Exactly one of the two member pointers is set in each row; the loader tests `number` first and
// uses `whole` when it is null.
struct BountyNumberKey {
    const char* key;
    double lower;
    double upper;
    float BountyRules::*number;         // or null for a truncated whole field
    std::int32_t BountyRules::*whole;
};

// In the order the file's keys are checked.
constexpr std::array<BountyNumberKey, 8> kBountyNumberKeys{{
    {"offers", 1, 8, nullptr, &BountyRules::offers},
    {"pool", 1, 64, nullptr, &BountyRules::pool},
    {"maxActive", 1, 8, nullptr, &BountyRules::maxActive},
    {"refreshDays", 0.25, 365, &BountyRules::refreshDays, nullptr},
    {"copperBase", 0, 1000000, &BountyRules::copperBase, nullptr},
    {"copperExp", 0, 3, &BountyRules::copperExp, nullptr},
    {"xpKills", 0, 100, &BountyRules::xpKills, nullptr},
    {"coinRatio", 2, 1000, nullptr, &BountyRules::coinRatio},
}};

constexpr double kOreMaxLevel = 100000.0;
constexpr double kOreMaxCount = 999.0;

std::string Prefix()
{
    return std::string(kBountiesName) + ": ";
}

// The item a name stands for; an unknown one adds its line and gives kNoItem.
std::uint16_t ResolveItem(const ItemRegistry& registry, const std::string& name, std::string_view keyPath,
                          ProblemList& problems)
{
    const std::uint16_t id = registry.FindByName(name);
    if (id == kNoItem)
        problems.push_back(Prefix() + "'" + std::string(keyPath) + "' nombra un objeto que no existe ('" + name +
                           "')");
    return id;
}

std::string TextOf(const data::JsonValue* value)
{
    return value != nullptr && value->kind == data::kJsonString ? value->text : std::string{};
}

double NumberOf(const data::JsonValue& object, std::string_view key, double fallback)
{
    // Find runs only on an object, so an array element of another kind yields the fallback.
    const data::JsonValue* value = object.kind == data::kJsonObject ? object.Find(key) : nullptr;
    return value != nullptr && value->kind == data::kJsonNumber ? value->number : fallback;
}

void ReadCoins(const data::JsonValue& root, const ItemRegistry& registry, BountyRules& rules, ProblemList& problems)
{
    const data::JsonValue* coins = root.Find("coins");
    if (coins == nullptr || coins->kind != data::kJsonObject) return;
    const std::array<std::pair<const char*, std::uint16_t BountyRules::*>, 3> slots{{
        {"copper", &BountyRules::copperItem},
        {"silver", &BountyRules::silverItem},
        {"gold", &BountyRules::goldItem},
    }};
    for (const auto& [key, field] : slots)
        rules.*field = ResolveItem(registry, TextOf(coins->Find(key)), std::string("coins.") + key, problems);
}

void ReadOreTiers(const data::JsonValue& root, const ItemRegistry& registry, BountyRules& rules,
                  ProblemList& problems)
{
    const data::JsonValue* ore = root.Find("ore");
    if (ore == nullptr || ore->kind != data::kJsonArray) return;
    for (const data::JsonValue& element : ore->values) {
        const double maxLevel = NumberOf(element, "maxLevel", -1.0);
        const double count = NumberOf(element, "count", 1.0);
        // The range tests are negated so that NaN fails them. A missing maxLevel reads as -1 and
        // is refused, while a missing count reads as 1 and passes.
        if (element.kind != data::kJsonObject || !(maxLevel >= 1.0 && maxLevel <= kOreMaxLevel) ||
            !(count >= 1.0 && count <= kOreMaxCount)) {
            problems.push_back(Prefix() +
                               "cada tramo de 'ore' necesita 'maxLevel' (1+), 'item' y 'count' (1-999)");
            continue;
        }
        const std::uint16_t item = ResolveItem(registry, TextOf(element.Find("item")), "ore.item", problems);
        if (item == kNoItem) continue;
        // Both casts drop the fraction, so a maxLevel of 10.9 is stored as 10; the range tests
        // above keep the values inside their types.
        rules.oreTiers.push_back({static_cast<std::int32_t>(maxLevel), item, static_cast<std::uint16_t>(count)});
    }
    // Tiers may stand in the file in whatever order; those with an equal maxLevel keep their file
    // order.
    std::stable_sort(rules.oreTiers.begin(), rules.oreTiers.end(),
                     [](const OreTier& a, const OreTier& b) { return a.maxLevel < b.maxLevel; });
}

}  // namespace

bool LoadBountyRules(const std::string& path, const ItemRegistry& registry, BountyRules& rules,
                     ProblemList& problems)
{
    rules = BountyRules();
    data::JsonValue root;
    const RuleFileRead read = LoadPositionedRuleFile(path, kBountiesName, root, problems);
    // A missing file counts as success with the defaults; other failed reads return false.
    if (read != RuleFileRead::kRead) return read == RuleFileRead::kMissing;
    // The list may already hold lines from earlier loads, so success is judged by growth, not by
    // emptiness.
    const std::size_t linesBefore = problems.size();
    const std::string prefix = Prefix();
    for (const BountyNumberKey& key : kBountyNumberKeys) {
        if (key.number != nullptr)
            ReadRulePrintfNumber(root, key.key, key.lower, key.upper, rules.*key.number, prefix, problems);
        else
            ReadRulePrintfTruncated(root, key.key, key.lower, key.upper, rules.*key.whole, prefix, problems);
    }
    // Runs after the whole loop because either key may have changed: offers 8 with the default
    // pool of 6 raises pool to 8.
    rules.pool = std::max(rules.pool, rules.offers);
    ReadCoins(root, registry, rules, problems);
    ReadOreTiers(root, registry, rules, problems);
    return problems.size() == linesBefore;
}

}  // namespace game
