/*
 * Loads the quest rules, makes a board's offers, and measures and names quests. MakeQuestOffers
 * builds offers from its inputs alone, seeding its draws from the board's position and the refresh
 * period, so equal inputs give equal offers and the order of draws is part of the result.
 * QuestOfferKey goes through the same QuestPeriod, so keys change when that period does. Progress
 * comes from running goal counters, from which AcceptedQuestProgress subtracts the quest's base,
 * or, for gather quests, from the items carried.
 */
#include "rules/quests.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/inventory.h"
#include "content/item_registry.h"
#include "core/random.h"

namespace game {
namespace {

constexpr std::string_view kQuestsName = "guide/quests.json";
// Keeps QuestPeriod from dividing by zero or a negative number when a record was built in code
// instead of loaded.
constexpr float kMinRefreshDays = 0.1f;
// Hunt kills count from the offer's zone up to this one.
constexpr std::uint32_t kHighestKillZone = 16;
constexpr std::string_view kExploreBiomeName = "un bioma nuevo";
constexpr std::string_view kExplorePlaceName = "un lugar nuevo (una estructura o una aldea)";

// One row of the table that drives LoadQuestRules. Exactly one of the two member pointers is set,
// and the loader uses `whole` whenever `number` is null.
struct QuestNumberKey {
    const char* key;
    double lower;
    double upper;
    float QuestRules::*number;          // or null for a whole-number field
    std::uint32_t QuestRules::*whole;
};

constexpr QuestNumberKey kQuestNumberKeys[] = {
    {"offers", 1, 6, nullptr, &QuestRules::offers},
    {"maxActive", 1, 10, nullptr, &QuestRules::maxActive},
    {"refreshDays", 0.1, 100, &QuestRules::refreshDays, nullptr},
    {"copperBase", 0, 1000000, &QuestRules::copperBase, nullptr},
    {"copperExp", 0, 4, &QuestRules::copperExp, nullptr},
    {"xpBase", 0, 1000000, &QuestRules::xpBase, nullptr},
    {"xpExp", 0, 4, &QuestRules::xpExp, nullptr},
    {"gatherMult", 0, 100, &QuestRules::gatherMult, nullptr},
    {"huntMult", 0, 100, &QuestRules::huntMult, nullptr},
    {"exploreMult", 0, 100, &QuestRules::exploreMult, nullptr},
    {"huntMin", 1, 999, nullptr, &QuestRules::huntMin},
    {"huntMax", 1, 999, nullptr, &QuestRules::huntMax},
    {"huntMaxHealth", 1, 1000000, &QuestRules::huntMaxHealth, nullptr},
    {"huntLoneMin", 1, 999, nullptr, &QuestRules::huntLoneMin},
    {"huntLoneMax", 1, 999, nullptr, &QuestRules::huntLoneMax},
};

// A number member clamped before it is converted, so 1e300 gives the top, never
// undefined behaviour; the fallback when it is missing or not a number.
std::uint32_t ClampedWhole(const data::JsonValue& object, std::string_view key, double lower, double upper,
                           std::uint32_t fallback)
{
    const data::JsonValue* value = object.Find(key);
    if (value == nullptr || value->kind != data::kJsonNumber) {
        return fallback;
    }
    // Truncates after the clamp: with limits 1 and 999, 2.9 gives 2 and 0.5 gives 1.
    return static_cast<std::uint32_t>(std::clamp(value->number, lower, upper));
}

bool ReadGatherSet(const data::JsonValue& element, const ItemRegistry& registry, GatherSet& set,
                   ProblemList& problems)
{
    bool valid = true;
    set.zone = ClampedWhole(element, "zone", 1, 6, 1);
    set.min = ClampedWhole(element, "min", 1, 999, 10);
    // Raised to min so the count range is never negative: a set that gives only a min of 50 gets
    // the fallback max 30, then 50.
    set.max = std::max(ClampedWhole(element, "max", 1, 999, 30), set.min);
    const data::JsonValue* items = element.Find("items");
    if (items == nullptr || items->kind != data::kJsonArray) {
        // A set without an item list isn't reported; it stays empty and LoadQuestRules drops it.
        return valid;
    }
    for (const data::JsonValue& item : items->values) {
        const std::uint16_t id = registry.FindByName(item.text);
        if (id == kNoItem) {
            problems.push_back(std::string(kQuestsName) + ": 'gather': el objeto '" + item.text +
                               "' no existe; se salta");
            valid = false;
            continue;
        }
        set.items.push_back(id);
    }
    return valid;
}

// The offers' random source: one seed from the board and the period, the
// merchants' mix function and draw order.
using OfferRandom = LinearCongruentialDraw;

// Only x and z enter the seed, so boards in one vertical column draw the same numbers in a period.
// The unsigned casts make negative coordinates and large products wrap instead of overflowing.
std::uint32_t OfferSeed(std::uint32_t period, const Vector3i& position)
{
    std::uint32_t h = MixBits32(period * 0x9E3779B1u + 17u);
    h ^= (static_cast<std::uint32_t>(position.x) * 73856093u) ^ (static_cast<std::uint32_t>(position.z) * 83492791u);
    return MixBits32(h);
}

// trunc(r x n) mod n in single precision: an index below n.
std::uint32_t PickIndex(float r, std::uint32_t n)
{
    // n must not be 0. A draw of 0.5 with n = 5 gives 2, and the remainder brings a draw of 1 back
    // to 0 instead of one past the end.
    return static_cast<std::uint32_t>(r * static_cast<float>(n)) % n;
}

// The nearest integer, ties to even; a reward too large for 64 bits saturates.
std::uint64_t RoundReward(float value)
{
    // The negated test sends NaN to 0 along with zero and negative values.
    if (!(value > 0.0f)) {
        return 0;
    }
    constexpr float kTwoTo64 = 18446744073709551616.0f;
    const float rounded = std::nearbyint(value);
    // Converting a float of 2^64 or more to 64 bits is undefined, so the limit is tested first.
    return rounded >= kTwoTo64 ? std::numeric_limits<std::uint64_t>::max() : static_cast<std::uint64_t>(rounded);
}

// Picks the set with the highest zone not above the given one, the first listed on a tie; with
// sets for zones 1, 3 and 5, zone 4 gets the set of zone 3. Null when none fits. The result points
// into rules.gather, so it holds only while that vector is unchanged.
const GatherSet* GatherSetForZone(const QuestRules& rules, std::uint32_t zone)
{
    const GatherSet* chosen = nullptr;
    for (const GatherSet& set : rules.gather) {
        if (!set.items.empty() && set.zone <= zone && (chosen == nullptr || set.zone > chosen->zone)) {
            chosen = &set;
        }
    }
    return chosen;
}

}  // namespace

bool LoadQuestRules(const std::string& path, const ItemRegistry& registry, QuestRules& rules, ProblemList& problems)
{
    rules = QuestRules();
    data::JsonValue root;
    const RuleFileRead read = LoadPositionedRuleFile(path, kQuestsName, root, problems);
    if (read != RuleFileRead::kRead) {
        // A missing file counts as success and leaves the defaults; any other failed read gives
        // false.
        return read == RuleFileRead::kMissing;
    }
    bool valid = true;
    const std::string prefix = std::string(kQuestsName) + ": ";
    for (const QuestNumberKey& key : kQuestNumberKeys) {
        if (key.number != nullptr) {
            valid &= ReadRulePrintfNumber(root, key.key, key.lower, key.upper, rules.*key.number, prefix, problems);
            continue;
        }
        // Whole fields are read as floats and truncated, after the range test.
        float value = static_cast<float>(rules.*key.whole);
        valid &= ReadRulePrintfNumber(root, key.key, key.lower, key.upper, value, prefix, problems);
        // 3.7 is stored as 3. The whole-number ranges stop at 999, which a float holds exactly, so
        // the detour through float loses nothing in range.
        rules.*key.whole = static_cast<std::uint32_t>(value);
    }
    // Waits until both limits are read, since the file may give just one of them: a huntMin of 20
    // over a huntMax of 4 makes both 20.
    rules.huntMax = std::max(rules.huntMin, rules.huntMax);
    rules.huntLoneMax = std::max(rules.huntLoneMin, rules.huntLoneMax);

    const data::JsonValue* gather = root.Find("gather");
    if (gather != nullptr && gather->kind == data::kJsonArray) {
        for (const data::JsonValue& element : gather->values) {
            GatherSet set;
            valid &= ReadGatherSet(element, registry, set, problems);
            if (!set.items.empty()) {
                rules.gather.push_back(std::move(set));
            }
        }
    }
    return valid;
}

std::uint32_t QuestPeriod(const QuestRules& rules, std::uint32_t day)
{
    // Day 7 with refreshDays 2 gives 3.5, hence period 3; the offers then change on day 8.
    const float period = static_cast<float>(day) / std::max(rules.refreshDays, kMinRefreshDays);
    if (!(period >= 0.0f) || !std::isfinite(period)) {
        return 0;
    }
    // A day near 2^32 over 0.1 days passes 2^32: truncate through 64 bits and keep the low 32.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(period));
}

// Tries rules.offers places in turn. A gather or hunt place takes two draws, target and then
// count, and an explore place none, so adding or removing a draw shifts the results of the places
// after it.
std::vector<BoardQuest> MakeQuestOffers(const QuestRules& rules, const ItemRegistry& registry,
                                        const std::vector<HuntCandidate>& candidates, std::int32_t level,
                                        std::uint32_t zone, const Vector3i& position, std::uint32_t day,
                                        std::uint32_t biomesLeft)
{
    const std::uint32_t period = QuestPeriod(rules, day);
    OfferRandom random{OfferSeed(period, position)};
    // A level of 0 or less is paid as level 1, while the offer keeps the level as given.
    const float dangerLevel = static_cast<float>(std::max(level, 1));
    const float copperScale = std::pow(dangerLevel, rules.copperExp) * rules.copperBase;
    const float xpScale = std::pow(dangerLevel, rules.xpExp) * rules.xpBase;
    const GatherSet* gatherSet = GatherSetForZone(rules, zone);

    std::vector<BoardQuest> offers;
    offers.reserve(rules.offers);
    for (std::uint32_t i = 0; i < rules.offers; ++i) {
        // The kinds rotate with the period: for three offers, period 4 gives the enum values 1, 2
        // and 0.
        QuestKind kind = static_cast<QuestKind>((i + period) % 3u);
        // A kind that can't be made gives way to the other one that needs a target, and to explore
        // only when neither is possible. After this the list drawn from is never empty, which
        // PickIndex relies on.
        if (kind == QuestKind::kGather && gatherSet == nullptr) {
            kind = candidates.empty() ? QuestKind::kExplore : QuestKind::kHunt;
        } else if (kind == QuestKind::kHunt && candidates.empty()) {
            kind = gatherSet != nullptr ? QuestKind::kGather : QuestKind::kExplore;
        }

        BoardQuest offer;
        offer.kind = kind;
        offer.level = level;
        offer.zone = zone;
        if (kind == QuestKind::kExplore) {
            const bool biome = biomesLeft != 0;
            offer.target = biome ? "*" : "place";
            offer.name = biome ? kExploreBiomeName : kExplorePlaceName;
            offer.count = 1;
            offer.copper = RoundReward(copperScale * rules.exploreMult);
            offer.xp = RoundReward(xpScale * rules.exploreMult);
        } else {
            float factor = 0.0f;
            std::uint32_t top = 1;
            if (kind == QuestKind::kGather) {
                const std::uint32_t n = static_cast<std::uint32_t>(gatherSet->items.size());
                const std::uint16_t item = gatherSet->items[PickIndex(random.Next(), n)];
                if (const ItemDefinition* definition = registry.Get(item)) {
                    offer.target = definition->id;
                    offer.name = definition->name;
                }
                // The loader keeps max at or above min; a record built in code may not.
                top = std::max(gatherSet->max, gatherSet->min);
                // Both ends are included: 10 to 30 has 21 outcomes, and a draw of 0.5 gives 10 +
                // 10 = 20.
                offer.count = gatherSet->min + PickIndex(random.Next(), top - gatherSet->min + 1);
                factor = rules.gatherMult;
            } else {
                const std::uint32_t n = static_cast<std::uint32_t>(candidates.size());
                const HuntCandidate& candidate = candidates[PickIndex(random.Next(), n)];
                offer.target = candidate.species;
                offer.name = candidate.name;
                const std::uint32_t lo = candidate.lone ? rules.huntLoneMin : rules.huntMin;
                // Without the max, a top limit below lo would make the unsigned hi - lo wrap to a
                // huge range.
                const std::uint32_t hi = std::max(lo, candidate.lone ? rules.huntLoneMax : rules.huntMax);
                offer.count = lo + PickIndex(random.Next(), hi - lo + 1);
                factor = rules.huntMult;
                top = hi;
            }
            // The reward follows the count drawn: 20 out of at most 30 pays two thirds of the full
            // amount.
            const float share = static_cast<float>(offer.count) / static_cast<float>(top);
            offer.copper = RoundReward(copperScale * factor * share);
            offer.xp = RoundReward(xpScale * factor * share);
        }
        // Counts aren't compared, so a target can't appear twice with different amounts. Explore
        // offers of one call share a target, so at most one stays. Dropped places aren't refilled,
        // and the list may be shorter than rules.offers.
        const bool repeated = std::any_of(offers.begin(), offers.end(), [&](const BoardQuest& earlier) {
            return earlier.kind == offer.kind && earlier.target == offer.target;
        });
        if (!repeated) {
            offers.push_back(std::move(offer));
        }
    }
    return offers;
}

// Joins position, period, kind and target, as in "12,64,-5,3,1,wolf". Days of one period give the
// same key, and the target comes last so that a comma in it can't shift the other fields.
std::string QuestOfferKey(const QuestRules& rules, const BoardQuest& offer, const Vector3i& position,
                          std::uint32_t day)
{
    std::string key = std::to_string(position.x);
    key += ',';
    key += std::to_string(position.y);
    key += ',';
    key += std::to_string(position.z);
    key += ',';
    key += std::to_string(QuestPeriod(rules, day));
    key += ',';
    key += std::to_string(static_cast<unsigned>(offer.kind));
    key += ',';
    key += offer.target;
    return key;
}

// Gives the counters' running total, not the progress since acceptance. Gather gives 0 because
// AcceptedQuestProgress counts the carried items instead.
std::uint64_t QuestProgress(const BoardQuest& offer, const GoalCounters& counters)
{
    switch (offer.kind) {
    case QuestKind::kHunt: {
        std::uint64_t total = 0;
        // Zone 0 starts at 1. A "wolf" offer of zone 14 adds up "wolf@14", "wolf@15" and
        // "wolf@16"; a zone above 16 leaves the total at 0.
        for (std::uint32_t z = std::max(offer.zone, 1u); z <= kHighestKillZone; ++z) {
            const std::uint64_t kills = GoalCounter(counters, "killzone", offer.target + "@" + std::to_string(z));
            constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
            // Compares against the room left before adding, since the sum itself could wrap; the
            // total stays at the maximum once reached.
            total = kills > kMost - total ? kMost : total + kills;
        }
        return total;
    }
    case QuestKind::kExplore:
        return offer.target == "place" ? GoalCounter(counters, "discover", "*")
                                       : CountDistinctTargets(counters, "biome");
    case QuestKind::kGather:
        break;
    }
    return 0;
}

std::uint64_t AcceptedQuestProgress(const BoardQuest& quest, const GoalCounters& counters,
                                    const Inventory& inventory, const ItemRegistry& registry)
{
    std::uint64_t progress = 0;
    if (quest.kind == QuestKind::kGather) {
        // Reads what the inventory holds now, so this progress can fall again when items leave it.
        progress = inventory.CountPlain(registry.FindByName(quest.target));
    } else {
        const std::uint64_t total = QuestProgress(quest, counters);
        // With base 12 and total 15 the progress is 3; a total below the base gives 0, where the
        // unsigned difference would wrap.
        progress = total > quest.base ? total - quest.base : 0;
    }
    return std::min<std::uint64_t>(progress, quest.count);
}

// Explore titles leave out the count, which MakeQuestOffers sets to 1. Gather breaks out of the
// switch to the last return.
std::string QuestTitle(const BoardQuest& offer)
{
    switch (offer.kind) {
    case QuestKind::kExplore:
        return "Descubre " + offer.name;
    case QuestKind::kHunt:
        return "Caza " + std::to_string(offer.count) + " " + offer.name;
    case QuestKind::kGather:
        break;
    }
    return "Trae " + std::to_string(offer.count) + " " + offer.name;
}

}  // namespace game
