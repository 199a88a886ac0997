/*
 * Chooses the uniques a hunting board offers and computes what a contract pays. The candidates are
 * ranked by closeness to the board's level, cut to a pool, shuffled with a seed made of position
 * and period, then cut to the number of offers. No state is kept, so with the same species and
 * rules a board shows the same list throughout a period. The reward text takes its amounts from
 * ComputeBountyReward, which is also what a payment calls.
 */
#include "session/play/board/bounty_offers.h"

#include <algorithm>
#include <cmath>

#include "content/item_registry.h"
#include "models/definitions/creature_species.h"

namespace game {
namespace {

constexpr float kLeastRefreshDays = 0.25f;
constexpr std::uint64_t kPeriodMix = 0x27D4EB2F165667C5ull;
constexpr std::uint64_t kYMix = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kZMix = 0x165667B19E3779F9ull;
constexpr std::uint64_t kXMix = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t kStepMix = 0xFF51AFD7ED558CCDull;

struct Candidate {
    std::int32_t index = 0;
    float distance = 0.0f;
};

bool Listed(const std::vector<std::string>& ids, const std::string& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::uint64_t Pattern(std::int32_t coordinate)
{
    // Going through 32 bits keeps a negative coordinate from filling the upper half: -1 becomes
    // 0x00000000FFFFFFFF.
    return static_cast<std::uint32_t>(coordinate);
}

void Shuffle(std::vector<Candidate>& candidates, std::uint32_t period, const Vector3i& board)
{
    // The seed depends on nothing but period and position. Changing a constant or a step below
    // gives boards other lists for the same day.
    std::uint64_t seed = static_cast<std::uint64_t>(period) * kPeriodMix;
    seed ^= Pattern(board.y) * kYMix;
    seed ^= Pattern(board.z) * kZMix;
    seed ^= Pattern(board.x) * kXMix;
    // Walks from the back and swaps the last open place with one at or before it, so places
    // already filled aren't touched again.
    for (std::size_t n = candidates.size(); n >= 2; --n) {
        seed ^= seed >> 33;
        seed *= kStepMix;
        seed ^= seed >> 33;
        std::swap(candidates[n - 1], candidates[seed % n]);
    }
}

}  // namespace

std::uint32_t BountyPeriod(const BountyRules& rules, std::uint32_t day)
{
    // With refreshDays at 3, days 6 to 8 all give period 2. The lower bound of a quarter day rules
    // out a division by zero.
    const float period = static_cast<float>(day) / std::max(rules.refreshDays, kLeastRefreshDays);
    // The negated test also catches NaN, which fails every comparison.
    if (!(period >= 0.0f) || !std::isfinite(period)) return 0;
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(period));
}

std::vector<std::int32_t> BuildBountyOffers(const std::vector<CreatureSpecies>& species, std::int32_t boardLevel,
                                            const Vector3i& board, std::uint32_t day, const BountyRules& rules)
{
    const float boardLog = std::log(static_cast<float>(std::max(boardLevel, 1)));
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < species.size(); ++i) {
        const CreatureSpecies& entry = species[i];
        if (!entry.unique.valid || Listed(rules.neverRandom, entry.id)) continue;
        const float level = static_cast<float>(std::max(entry.stats.level, 1));
        // Logarithms compare levels by ratio: for a board of level 10, levels 5 and 20 are about
        // equally far, both a factor of 2 away.
        candidates.push_back({static_cast<std::int32_t>(i), std::fabs(std::log(level) - boardLog)});
    }
    std::sort(candidates.begin(), candidates.end(), [&species](const Candidate& a, const Candidate& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        // Ties go by id, so the pool doesn't hang on the order in which species were loaded.
        return species[static_cast<std::size_t>(a.index)].id < species[static_cast<std::size_t>(b.index)].id;
    });
    if (candidates.size() > static_cast<std::size_t>(std::max(rules.pool, 0)))
        candidates.resize(static_cast<std::size_t>(std::max(rules.pool, 0)));
    // The shuffle sits between the two cuts on purpose: with a pool of 8 and 3 offers, any of the
    // 8 nearest can appear. After the second cut it would merely reorder the nearest 3.
    if (candidates.size() >= 2) Shuffle(candidates, BountyPeriod(rules, day), board);
    if (candidates.size() > static_cast<std::size_t>(std::max(rules.offers, 0)))
        candidates.resize(static_cast<std::size_t>(std::max(rules.offers, 0)));

    std::vector<std::int32_t> offers;
    offers.reserve(candidates.size());
    for (const Candidate& candidate : candidates) offers.push_back(candidate.index);
    std::sort(offers.begin(), offers.end(), [&species](std::int32_t a, std::int32_t b) {
        return species[static_cast<std::size_t>(a)].stats.level < species[static_cast<std::size_t>(b)].stats.level;
    });
    return offers;
}

BountyReward ComputeBountyReward(std::int32_t level, const BountyRules& rules)
{
    const double shownLevel = level < 2 ? 1.0 : static_cast<double>(level);
    const double copper = std::floor(std::pow(shownLevel, static_cast<double>(rules.copperExp)) *
                                     static_cast<double>(rules.copperBase));
    constexpr double kTwoTo64 = 18446744073709551616.0;
    // NaN and negative amounts become 0, and amounts from 2^64 up take the largest value, because
    // converting them directly is undefined.
    const std::uint64_t total = !(copper > 0.0)      ? 0
                                : copper >= kTwoTo64 ? ~std::uint64_t{0}
                                                     : static_cast<std::uint64_t>(copper);
    // A ratio of 0 or 1 becomes 2, so the divisions below stay defined and carry into silver and
    // gold.
    const std::uint64_t base =
        static_cast<std::uint32_t>(rules.coinRatio) < 2u ? 2u : static_cast<std::uint32_t>(rules.coinRatio);
    BountyReward reward;
    // With a ratio of 100, a total of 12345 splits into 45 copper, 23 silver and 1 gold.
    reward.copper = static_cast<std::uint32_t>(total % base);
    reward.silver = static_cast<std::uint32_t>((total / base) % base);
    reward.gold = static_cast<std::uint32_t>(total / base / base);
    if (!rules.oreTiers.empty()) {
        // The first tier that reaches the level wins, so the tiers must be sorted by rising
        // maxLevel. With limits 10, 20 and 40, level 15 takes the second and level 60 falls back
        // to the last.
        const auto tier = std::find_if(rules.oreTiers.begin(), rules.oreTiers.end(),
                                       [level](const OreTier& entry) { return entry.maxLevel >= level; });
        const OreTier& chosen = tier != rules.oreTiers.end() ? *tier : rules.oreTiers.back();
        reward.oreItem = chosen.item;
        reward.oreCount = chosen.count;
    }
    return reward;
}

std::string FormatBountyCoins(const BountyReward& reward)
{
    std::vector<std::string> parts;
    if (reward.gold > 0) parts.push_back(std::to_string(reward.gold) + " de oro");
    if (reward.silver > 0) parts.push_back(std::to_string(reward.silver) + " de plata");
    if (reward.copper > 0) parts.push_back(std::to_string(reward.copper) + " de cobre");
    if (parts.empty()) return "nada";
    std::string text = parts.front();
    // The last part is joined with " y " and the earlier ones with commas: "1 de oro, 23 de plata
    // y 45 de cobre".
    for (std::size_t i = 1; i < parts.size(); ++i) text += (i + 1 == parts.size() ? " y " : ", ") + parts[i];
    return text;
}

std::string FormatBountyReward(std::int32_t level, const BountyRules& rules, const ItemRegistry& items)
{
    const BountyReward reward = ComputeBountyReward(level, rules);
    std::string text = FormatBountyCoins(reward);
    // An ore the registry doesn't know is left out of the text, and the coins are still listed.
    if (const ItemDefinition* ore = reward.oreItem != kNoItem ? items.Get(reward.oreItem) : nullptr)
        text += " · " + ore->name + " x" + std::to_string(reward.oreCount);
    return text;
}

}  // namespace game
