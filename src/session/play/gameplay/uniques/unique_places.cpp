/*
 * Decides which unique monster, if any, appears at a point. RollUniqueSpawn runs the timer and
 * draws from the list that CollectUniqueCandidates builds, which in turn asks UniqueFitsPlace
 * about the terrain and CanUniqueReturn about earlier defeats. RecordUniqueDefeat writes the
 * defeats that this last test reads, so both have to use the same region cells.
 */
#include "session/play/gameplay/uniques/unique_places.h"

#include <algorithm>
#include <cmath>

#include "core/random.h"
#include "models/definitions/creature_species.h"
#include "session/state/gameplay/uniques/unique_rules.h"
#include "session/state/gameplay/uniques/unique_triggers.h"

namespace game {

namespace {

constexpr std::uint8_t kWeatherWet = 1;
constexpr std::uint8_t kWeatherDry = 2;

bool Listed(std::span<const std::string> ids, std::string_view id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

bool UniqueFitsPlace(const UniqueSpec& spec, const UniqueSpawnContext& context)
{
    if (!spec.valid || spec.biomes.empty())
        return false;
    const bool biome = std::any_of(spec.biomes.begin(), spec.biomes.end(), [&context](const std::string& id) {
        return id == context.biome || id == context.baseBiome;
    });
    if (!biome)
        return false;
    // Placed after the biome test and before the others: a cosmic storm lifts the trigger, hour,
    // weather and height limits, but not the biome.
    if (context.cosmic && spec.cosmic)
        return true;
    if (spec.trigger != 0 && spec.triggerOnly)
        return false;
    if (spec.hoursFrom >= 0.0f && spec.hoursTo >= 0.0f && !InHourWindow(context.hour, spec.hoursFrom, spec.hoursTo))
        return false;
    if (spec.weather == kWeatherWet && !context.wet)
        return false;
    if (spec.weather == kWeatherDry && context.wet)
        return false;
    // Both height limits are inclusive.
    return spec.yMin <= context.y && context.y <= spec.yMax;
}

bool CanUniqueReturn(std::span<const UniqueDefeat> defeats, std::string_view speciesId, UniqueRegion cell,
                     std::uint32_t day, float hour, const UniqueRules& rules)
{
    const bool crimson = IsCrimsonNight(day, hour, rules);
    const std::uint32_t nightDay = UniqueNightDay(day, hour, rules);
    for (const UniqueDefeat& defeat : defeats) {
        if (defeat.speciesId != speciesId || defeat.cellX != cell.x || defeat.cellZ != cell.z)
            continue;
        // With respawnDays at 3, a defeat on day 10 holds through day 12 and lapses on day 13.
        // Adding in float allows part days and avoids an unsigned subtraction that could wrap.
        if (static_cast<float>(day) >= static_cast<float>(defeat.day) + rules.respawnDays)
            continue;
        // On the crimson night of day 15 a defeat from day 14 is lifted, but one from day 15 still
        // holds, so a unique killed that night does not return in it. After midnight nightDay is
        // still 15.
        if (crimson && defeat.day < nightDay)
            continue;
        return false;
    }
    return true;
}

void RecordUniqueDefeat(std::vector<UniqueDefeat>& defeats, std::string_view speciesId, UniqueRegion cell,
                        std::uint32_t day)
{
    for (UniqueDefeat& defeat : defeats) {
        if (defeat.speciesId == speciesId && defeat.cellX == cell.x && defeat.cellZ == cell.z) {
            // Overwriting keeps one entry per species and region, so the list does not grow with
            // repeated defeats.
            defeat.day = day;
            return;
        }
    }
    defeats.push_back({std::string(speciesId), cell.x, cell.z, day});
}

std::vector<std::int32_t> CollectUniqueCandidates(std::span<const UniqueDefeat> defeats,
                                                  std::span<const CreatureSpecies> species,
                                                  const UniqueSpawnContext& context, const UniqueRules& rules,
                                                  std::span<const std::string> excluded)
{
    std::vector<std::int32_t> candidates;
    const std::int32_t placeTier = DangerTier(context.danger);
    for (std::size_t index = 0; index < species.size(); ++index) {
        const CreatureSpecies& entry = species[index];
        if (!entry.unique.valid || !UniqueFitsPlace(entry.unique, context))
            continue;
        if (Listed(rules.neverRandom, entry.id) || Listed(excluded, entry.id))
            continue;
        // Tiers are compared, not levels: a level 40 unique may appear in a zone of level 12, both
        // being tier 2, but a level 45 one is tier 3 and may not.
        if (DangerTier(entry.stats.level) > placeTier)
            continue;
        if (!CanUniqueReturn(defeats, entry.id, context.cell, context.day, context.hour, rules))
            continue;
        candidates.push_back(static_cast<std::int32_t>(index));
    }
    return candidates;
}

std::int32_t RollUniqueSpawn(UniqueTable& table, float stepSeconds, std::span<const CreatureSpecies> species,
                             const UniqueSpawnContext& context, bool roaming, const UniqueRules& rules,
                             std::uint32_t& random, std::span<const std::string> excluded)
{
    table.checkTimer += stepSeconds;
    if (table.checkTimer < rules.checkSeconds)
        return -1;
    // Reset before the roaming test, so a check made while a unique roams is used up and the next
    // waits the full interval.
    table.checkTimer = 0.0f;
    if (roaming)
        return -1;
    const std::vector<std::int32_t> candidates =
        CollectUniqueCandidates(table.defeats, species, context, rules, excluded);
    if (candidates.empty())
        return -1;
    if (context.cosmic) {
        // Takes the first cosmic candidate with no chance test and no random draw; with none in
        // the list the ordinary roll below goes on.
        for (const std::int32_t index : candidates) {
            if (species[static_cast<std::size_t>(index)].unique.cosmic)
                return index;
        }
    }
    const auto count = static_cast<std::int64_t>(candidates.size());
    const float pick = DrawSessionRandom(random) * static_cast<float>(count);
    // Three candidates and a draw of 0.7 give 2.1, so slot 2. The remainder keeps the slot in
    // range if the product reaches the count.
    const std::int64_t slot = static_cast<std::int64_t>(std::trunc(pick)) % count;
    const std::int32_t chosen = candidates[static_cast<std::size_t>(slot)];
    const UniqueSpec& spec = species[static_cast<std::size_t>(chosen)].unique;
    // This second draw is made whether or not the unique appears. A chance of 0.5 scaled by 0.5
    // needs a draw below 0.25.
    return DrawSessionRandom(random) < spec.chance * rules.chanceScale ? chosen : -1;
}

}  // namespace game
