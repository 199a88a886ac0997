/*
 * Decides when and where a species may live, and which neighbouring records form one group, for
 * the passes that place, wake and move creatures. The hour and habitat tests choose candidates,
 * while StartsRun and RunEnd let a pass step through the creature list one group at a time. Run
 * detection relies on a group's members lying next to each other, whereas WakeGroup searches the
 * whole list by id. Apart from ScatterAround, which advances the world's random sequence, the
 * functions work on their arguments alone.
 */
#include "creatures/spawn/population_rules.h"

#include <algorithm>

#include "content/biome_names.h"
#include "creatures/world/creature_world.h"
#include "models/spawn_rule.h"

namespace creatures {

namespace {
constexpr float kMinActivityRadius = 32.0f;
constexpr float kActivityMargin = 8.0f;
constexpr std::uint32_t kPlainsBiome = 2;
}  // namespace

bool IsInHours(const game::CreatureSpecies& species, float hour)
{
    const float from = species.spawnHoursFrom;
    const float to = species.spawnHoursTo;
    // The start hour is inside and the end hour outside. Equal hours give an empty window, so 5 to
    // 5 matches nothing, while 0 to 24 covers the day.
    if (to >= from) return from <= hour && hour < to;
    // For a window from 20 to 6, hours 23 and 3 pass and 6 does not.
    return hour >= from || hour < to;
}

bool IsCaveDweller(const game::CreatureSpecies& species) { return species.spawnCaves != 0; }

bool HabitatPointMatches(const game::CreatureSpecies& species, const HabitatPoint& point)
{
    const bool usable = species.swimmer || species.movementType == game::MovementType::kAir || point.baseBiome != 0;
    if (!usable) return false;
    const SpawnRule rule{species.spawnBiomes, species.temperatureMin, species.temperatureMax, species.humidityMin,
                         species.humidityMax};
    return MatchesMaskAndRange(rule, point.baseBiome, point.zoneBiome, point.temperature, point.humidity);
}

float ActivityRadius(const game::CreatureSpecies& species, float drawDistanceFactor)
{
    // A drawing distance of 60 at factor 1 gives 68; 20 at factor 0.5 gives 18, which is raised to
    // 32.
    return std::max(kMinActivityRadius, species.drawDistance * drawDistanceFactor + kActivityMargin);
}

std::uint32_t BringNearTarget(float drawDistanceFactor)
{
    // The clamp comes first and the cast then drops the fraction: factor 0.7 gives 16.8, hence 16,
    // and factor 3 gives 72, hence 48.
    return static_cast<std::uint32_t>(std::clamp(24.0f * drawDistanceFactor, 8.0f, 48.0f));
}

std::uint16_t BiomeCellKey(std::uint32_t baseBiome, std::uint32_t zoneBiome)
{
    // Base 3 and zone 5 give 3 * 64 + 5 = 197. The masks hold each part to six bits, so an id of
    // 64 would wrap to 0.
    return static_cast<std::uint16_t>((baseBiome & 63u) * 64u + (zoneBiome & 63u));
}

std::string BiomeCellName(std::uint16_t key)
{
    const auto name = [](std::uint32_t id) {
        return std::string(kBiomeNames[id < static_cast<std::uint32_t>(kBiomeCount) ? id : kPlainsBiome]);
    };
    // Reverses BiomeCellKey: 197 splits into zone 5 and base 3.
    const std::uint32_t zone = key & 63u;
    const std::uint32_t base = key >> 6;
    std::string text = name(zone);
    if (base != zone) text += "/" + name(base);
    return text;
}

void WakeGroup(std::vector<Creature>& list, std::int32_t groupId)
{
    for (Creature& record : list) {
        if (record.groupId == groupId && record.removed == 0) record.awake = 1;
    }
}

void SetUnscaledBody(Creature& record, const game::CreatureSpecies& kind)
{
    record.body.walkSpeed = kind.speed;
    record.body.width = kind.width;
    record.body.height = kind.height;
    record.body.swimSpeed = kind.speed * (kind.swimmer ? 0.8f : 0.5f);
    record.body.floatDepth = kind.floatDepth;
    record.view.pitch = 0.0f;
}

Vector3 ScatterAround(CreatureWorld& world, const Vector3& spot, float spread)
{
    // Two statements fix the order of the draws, x before z. With spread 1.2, a draw of 0.25 moves
    // the spot by 0.3 - 0.6 = -0.3.
    const float ox = spread * world.RandomUnit() - spread * 0.5f;
    const float oz = spread * world.RandomUnit() - spread * 0.5f;
    return {spot.x + ox, spot.y, spot.z + oz};
}

bool StartsRun(const std::vector<Creature>& list, std::size_t i)
{
    if (i == 0) return true;
    const Creature& before = list[i - 1];
    return before.groupId != list[i].groupId || !IsReserveKind(before) || !IsReserveKind(list[i]);
}

std::size_t RunEnd(const std::vector<Creature>& list, std::size_t i)
{
    // The result is greater than i, so a cursor that jumps to it makes progress even over a
    // villager or one-off record, which forms a run of one. The index must lie inside the list.
    std::size_t end = i + 1;
    if (!IsReserveKind(list[i])) return end;
    while (end < list.size() && list[end].groupId == list[i].groupId && IsReserveKind(list[end])) ++end;
    return end;
}

}  // namespace creatures
