/*
 * Counts player actions towards waking a unique and works out the levels uniques take.
 * RegisterTriggerEvent finds a trigger through TakesEvent, checks the defeats in the same table,
 * then updates that trigger's list of event times. The level functions keep no state and depend
 * only on their arguments.
 */
#include "session/play/gameplay/uniques/unique_waking.h"

#include <algorithm>
#include <cmath>

#include "session/state/gameplay/uniques/unique_rules.h"
#include "session/state/gameplay/uniques/unique_triggers.h"

namespace game {

namespace {

constexpr std::int32_t kLowestLevel = 1;
constexpr std::int32_t kHighestLevel = 500;

bool Listed(const std::vector<std::string>& list, std::string_view id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The tier test lets a trigger of base level 50, tier 3, take events from zone level 45 upwards.
bool TakesEvent(const UniqueTrigger& trigger, std::uint8_t kind, std::uint16_t id, const UniqueSpawnContext& context,
                const UniqueRules& rules)
{
    return trigger.kind == kind && !Listed(rules.neverRandom, trigger.speciesId) &&
           UniqueTriggerAccepts(trigger, id) &&
           (Listed(trigger.biomes, context.biome) || Listed(trigger.biomes, context.baseBiome)) &&
           DangerTier(context.danger) >= DangerTier(trigger.baseLevel);
}

}  // namespace

TriggerResult RegisterTriggerEvent(UniqueTable& table, std::uint8_t kind, std::uint16_t id,
                                   const UniqueSpawnContext& context, double now, const UniqueRules& rules)
{
    TriggerResult result;
    // Only the first match in table order receives the event; later triggers that would also
    // accept it do not count it.
    const auto found = std::find_if(table.triggers.begin(), table.triggers.end(), [&](const UniqueTrigger& trigger) {
        return TakesEvent(trigger, kind, id, context, rules);
    });
    if (found == table.triggers.end()) return result;
    UniqueTrigger& trigger = *found;
    result.speciesIndex = trigger.speciesIndex;
    result.needed = trigger.triggerCount;
    // The species and the needed count are already filled in, so the caller can still name the
    // unique. The event itself is not recorded.
    if (!CanUniqueReturn(table.defeats, trigger.speciesId, context.cell, context.day, context.hour, rules)) {
        result.status = kTriggerFellLately;
        return result;
    }
    // Old events go before the new one is added. With a window of 60 and now at 100, an event at
    // 40 stays and one at 39 goes.
    std::erase_if(trigger.eventTimes, [&](double time) { return now - time > trigger.windowSeconds; });
    trigger.eventTimes.push_back(now);
    result.counted = static_cast<std::int32_t>(trigger.eventTimes.size());
    // The new event is already counted, so a needed count of 0 or 1 wakes the unique at once.
    if (result.counted < result.needed) {
        result.status = kTriggerCounted;
        return result;
    }
    // Emptied so that another waking needs a full count again; result.counted keeps the number
    // reached.
    trigger.eventTimes.clear();
    result.status = kTriggerWoken;
    return result;
}

std::int32_t UniqueSpawnLevel(std::int32_t zoneLevel, float x, float z, std::int32_t baseLevel)
{
    // The products wrap in 32 bits, as the other machines of a shared world compute them.
    const auto column = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(z))) * 19349663u ^
                        static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(x))) * 73856093u;
    // Summed in 64 bits so a huge zone level cannot overflow before the clamp. Zone 30 with jitter
    // 2 gives 32, which a base level of 33 raises to 33.
    const std::int64_t level = std::int64_t{zoneLevel} + static_cast<std::int64_t>(column % 5u);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::max<std::int64_t>(level, baseLevel), kLowestLevel,
                                                              kHighestLevel));
}

bool CrimsonMoonRaises(bool crimsonMoon, std::int32_t level, const UniqueRules& rules)
{
    return crimsonMoon && rules.crimsonBoostMaxLevel >= level;
}

std::int32_t CrimsonRaisedLevel(std::int32_t ownLevel, std::int32_t level, const UniqueRules& rules)
{
    // The cast drops the fraction: a boost of 0.5 on level 41 gives 61.5, so 61. A creature
    // already above that keeps its own level.
    return std::max(ownLevel, static_cast<std::int32_t>((1.0f + rules.crimsonLevelBoost) * static_cast<float>(level)));
}

}  // namespace game
