/*
 * Drives one incursion at a time through the shared IncursionState. Each call of
 * PickIncursionCreature either follows the running boss or, when a new check period passes its
 * roll, filters the species that suit the place and spawns one of them with its escort.
 * RetreatAfterKill is a second way to end a running incursion, outside that step. The period roll
 * depends only on period and seed, while the choice of species and spot draws from the random
 * state kept in IncursionState. Both endings fill the event from the state before they set bossId
 * to 0.
 */
#include "session/play/gameplay/events/incursion_step.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/log.h"
#include "core/random.h"
#include "session/play/gameplay/uniques/unique_calendar.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace game {

namespace {

using creatures::EntityId;

// Longer than the 3 s between two re-aims, so while the player stays in range one alert has not
// run out when the next is given.
constexpr float kChaseAlertSeconds = 8.0f;
constexpr float kBossAlertSeconds = 60.0f;
constexpr float kEscortAlertSeconds = 40.0f;
constexpr std::uint8_t kEscortRank = 2;
constexpr float kEscortDistance = 4.0f;
constexpr float kEscortNearDistance = 1.5f;
constexpr float kEscortAngleStep = 1.3f;
constexpr std::int32_t kEscortLevelBelow = 5;
// Starting value for lastHealth, so high that the first followed step reads as a hit and the calm
// count begins at 0.
constexpr float kNotHurtYet = 1e30f;

bool IsWaterLike(BlockId block) { return block == blocks::kWater || block == blocks::kKelp || block == blocks::kSeaGrass; }

// Writes the advanced state back, so successive calls continue one sequence instead of repeating
// its first value.
std::uint32_t NextRandom(std::uint32_t& state)
{
    XorShift32 generator{state};
    const std::uint32_t value = generator.Next();
    state = generator.state;
    return value;
}

float HorizontalDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Numbers the check periods from world time 0: with checkMinutes 20 a period lasts 1200 s, so
// second 3000 falls in period 2. checkMinutes must be above 0, since it is part of the divisor.
std::int64_t PeriodIndex(double worldSeconds, float checkMinutes)
{
    return static_cast<std::int64_t>(std::floor(worldSeconds / (static_cast<double>(checkMinutes) * 60.0)));
}

bool Listed(const std::vector<std::string>& list, const std::string& id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Removes the record at once, as if it had walked off: it keeps its health.
void TakeFromWorld(creatures::CreatureWorld& creatures, EntityId id)
{
    if (creatures::Creature* creature = creatures.FindCreatureById(id)) {
        creature->removed = 1;
        creature->awake = 0;
        creature->deadTime = 0.0f;
    }
}

// The boss and its escorts leave together.
void TakeIncursionFromWorld(const IncursionState& state, creatures::CreatureWorld& creatures)
{
    TakeFromWorld(creatures, state.bossId);
    // Escorts that are already gone may still be listed; the lookup in TakeFromWorld passes over
    // them.
    for (EntityId escort : state.escortIds)
        TakeFromWorld(creatures, escort);
}

// Reads bossId from the state, so it has to run before the caller clears it.
void FillEvent(const IncursionState& state, IncursionEventKind kind, IncursionEvent& event)
{
    event.kind = kind;
    event.bossId = state.bossId;
    event.speciesIndex = state.speciesIndex;
    event.name = state.name;
    event.position = state.position;
    event.level = state.level;
}

// True only in the step that ends the incursion. While the boss lives and the calm has not run out
// it returns false and leaves the event untouched.
bool FollowRunningBoss(IncursionState& state, float dt, const IncursionRules& rules, const IncursionWorld& where,
                       const Vector3& player, IncursionEvent& event)
{
    Vector3 centre;
    const game::CombatStats* stats = where.creatures.FindCreatureById(state.bossId) != nullptr
                                         ? where.creatures.GetCombatStats(state.bossId)
                                         : nullptr;
    const bool alive = stats != nullptr && where.creatures.GetEntityCentre(state.bossId, centre);
    if (alive) {
        // Only a loss of more than 0.01 since the previous step counts as being fought. From 100
        // to 99 the calm restarts; from 100 to 99.995, or on healing, it goes on.
        state.calmSeconds = state.lastHealth - 0.01f > stats->health ? 0.0f : state.calmSeconds + dt;
        state.lastHealth = stats->health;
    } else {
        state.calmSeconds = 0.0f;
    }

    IncursionEventKind kind = IncursionEventKind::kRetreated;
    // With retreatMinutes 3 the boss leaves after more than 180 s without such a loss.
    if (alive && state.calmSeconds > rules.retreatMinutes * 60.0f) {
        TakeIncursionFromWorld(state, where.creatures);
    } else if (alive) {
        // Stored on each step, so an ending event can still tell the last known place once the
        // boss can no longer be read.
        state.position = centre;
        state.reaimTimer -= dt;
        if (state.reaimTimer <= 0.0f) {
            state.reaimTimer = kIncursionReaimSeconds;
            if (HorizontalDistance(centre, player) < rules.chaseRange)
                where.creatures.AlertCreature(state.bossId, player, kChaseAlertSeconds);
        }
        // A boss that can no longer be read counts as defeated unless LeftAlive reports it; in
        // that case the kind stays a retreat.
        return false;
    } else if (!where.creatures.LeftAlive(state.bossId)) {
        kind = IncursionEventKind::kDefeated;
    }
    // After a defeat only the list is emptied here: the escorts themselves are not taken from the
    // world.
    state.escortIds.clear();
    FillEvent(state, kind, event);
    state.bossId = 0;
    return true;
}

// Why the species may not come, counted for the probe's summary; empty when it fits.
struct CandidateCounts {
    // otherZone is counted by CollectCandidates, the others by RefusalOf.
    std::uint32_t otherZone = 0, otherBiome = 0, otherHeight = 0, fellHere = 0, twinNear = 0, water = 0,
                  triggerOnly = 0, dungeonBoss = 0;
};

// The first rule that fails decides, so a species raises one counter even when several rules would
// refuse it. Null means it fits; the texts serve only the probe's log.
const char* RefusalOf(const CreatureSpecies& species, const IncursionRules& rules, const IncursionFocus& focus,
                      std::span<const UniqueDefeat> defeats, const UniqueRules& uniqueRules, bool twinNear,
                      CandidateCounts& counts)
{
    const UniqueSpec& unique = species.unique;
    const UniqueSpawnContext& place = focus.place;
    if (Listed(rules.neverRandom, species.id)) {
        ++counts.dungeonBoss;
        return "es un jefe de mazmorra (neverRandom)";
    }
    if (species.movementType == MovementType::kWater) {
        ++counts.water;
        return "es de agua (no baja a tierra)";
    }
    if (unique.trigger != 0 && unique.triggerOnly) {
        ++counts.triggerOnly;
        return "sólo sale con su disparador";
    }
    // One match is enough, either the biome or its base biome.
    if (!Listed(unique.biomes, place.biome) && !Listed(unique.biomes, place.baseBiome)) {
        ++counts.otherBiome;
        return "no es su bioma";
    }
    if (place.y < unique.yMin || place.y > unique.yMax) {
        ++counts.otherHeight;
        return "no es su altura";
    }
    if (!CanUniqueReturn(defeats, species.id, place.cell, place.day, place.hour, uniqueRules)) {
        ++counts.fellHere;
        return "cayó en esta región hace menos de respawnDays";
    }
    if (twinNear) {
        ++counts.twinNear;
        return "ya anda otro igual cerca";
    }
    return nullptr;
}

// Returns indices into the species list, each at most once, so the later draw gives them equal
// weight. `forced` only marks the log line: a forced incursion goes through the same filters.
std::vector<std::int32_t> CollectCandidates(const IncursionRules& rules, const IncursionWorld& where,
                                            const IncursionFocus& focus, std::span<const UniqueDefeat> defeats,
                                            const UniqueRules& uniqueRules, bool forced)
{
    const bool probe = IsIncursionProbeOn();
    const std::uint32_t zone = IncursionZone(focus.place.danger);
    std::vector<EntityId> nearby;
    where.creatures.CollectEntitiesInRadius(focus.player, kIncursionCandidateRadius, nearby);
    // One radius query marks the species that are around, so the twin test below is a lookup per
    // species and not a search.
    std::vector<bool> present(where.species.size(), false);
    for (EntityId id : nearby) {
        const std::int32_t index = where.creatures.GetSpeciesIndex(id);
        // Ids without a species in this list, negative or past its end, are ignored.
        if (index >= 0 && static_cast<std::size_t>(index) < present.size())
            present[static_cast<std::size_t>(index)] = true;
    }

    CandidateCounts counts;
    std::vector<std::int32_t> candidates;
    for (std::size_t i = 0; i < where.species.size(); ++i) {
        const CreatureSpecies& species = where.species[i];
        if (!species.unique.valid)
            continue;
        const std::uint32_t speciesZone = IncursionZone(species.stats.level);
        // Keeps the place's own zone and up to zonesBelow beneath it. In zone 4 with zonesBelow 1,
        // zones 3 and 4 stay while 2 and 5 drop out. The addition on the species' side avoids an
        // unsigned subtraction that would wrap in low zones.
        if (speciesZone > zone || speciesZone + static_cast<std::uint32_t>(rules.zonesBelow) < zone) {
            ++counts.otherZone;
            continue;
        }
        const char* refusal = RefusalOf(species, rules, focus, defeats, uniqueRules, present[i], counts);
        if (refusal == nullptr)
            candidates.push_back(static_cast<std::int32_t>(i));
        if (probe)
            LogPrintf("SONDA incursión: %s (nivel %d, zona %u): %s", species.id.c_str(), species.stats.level,
                      speciesZone, refusal != nullptr ? refusal : "ENCAJA");
    }
    if (probe)
        LogPrintf("SONDA incursión: en %s (base %s), Y %.0f, peligro %d (zona %u)%s: %zu encajan; de otra zona %u, "
                  "otro bioma %u, otra altura %u, cayeron aquí hace poco %u, otro igual cerca %u, de agua %u, sólo "
                  "con su disparador %u, jefes de mazmorra %u",
                  focus.place.biome.c_str(), focus.place.baseBiome.c_str(), static_cast<double>(focus.place.y),
                  focus.place.danger, zone, forced ? ", forzada" : "", candidates.size(), counts.otherZone,
                  counts.otherBiome, counts.otherHeight, counts.fellHere, counts.twinNear, counts.water,
                  counts.triggerOnly, counts.dungeonBoss);
    return candidates;
}

// Where a escort stands: 4 blocks from the boss at its angle on the ground, else close by.
Vector3 EscortSpot(const World& world, const Vector3& boss, float angle, float height)
{
    const float x = boss.x + std::cos(angle) * kEscortDistance;
    const float z = boss.z + std::sin(angle) * kEscortDistance;
    // Searched with the escort's own height, so a spot too low for it is refused even if a smaller
    // creature would fit.
    const std::int32_t ground =
        FindIncursionGroundY(world, static_cast<std::int32_t>(std::floor(x)), static_cast<std::int32_t>(std::floor(z)), height);
    if (ground != kNoIncursionGround)
        return {x, static_cast<float>(ground + 1), z};
    // Without usable ground the escort takes the boss's own height, 1.5 blocks away.
    return {boss.x + std::cos(angle) * kEscortNearDistance, boss.y, boss.z + std::sin(angle) * kEscortNearDistance};
}

// Unknown species and failed spawns are skipped without stopping the incursion, so escortIds may
// end up shorter than the configured list, or empty.
void SpawnEscort(IncursionState& state, const IncursionWorld& where, const std::vector<std::string>& escort,
                 const Vector3& spot, float angle, float yaw, const IncursionFocus& focus)
{
    state.escortIds.clear();
    // Taken from the place's danger, not from the boss's level: danger 30 gives 25, danger 3 gives
    // 1.
    const std::int32_t level = std::max(1, focus.place.danger - kEscortLevelBelow);
    for (std::size_t j = 0; j < escort.size(); ++j) {
        const std::int32_t index = FindCreatureSpecies(where.species, escort[j]);
        if (index < 0)
            continue;
        const CreatureSpecies& species = where.species[static_cast<std::size_t>(index)];
        // The first escort stands beyond the boss as seen from the player, and each further entry
        // turns 1.3 radians, about 4.8 blocks along the 4-block ring. A skipped entry leaves its
        // place empty, because j still advances.
        const Vector3 at = EscortSpot(where.world, spot, angle + kEscortAngleStep * static_cast<float>(j), species.height);
        const EntityId id = where.creatures.SpawnCreature(where.species, where.world, static_cast<std::uint32_t>(index),
                                                          at, yaw, level, 1.0f, false);
        if (id == 0)
            continue;
        where.creatures.SetRank(id, kEscortRank);
        where.creatures.AlertCreature(id, focus.player, kEscortAlertSeconds);
        where.creatures.SetPersistent(id, true);
        state.escortIds.push_back(id);
    }
}

// `candidates` must not be empty, since the draw takes a remainder by its size. Apart from the
// random state, nothing in the state or the event changes until a boss has spawned.
bool StartIncursion(IncursionState& state, const IncursionRules& rules, const IncursionWorld& where,
                    const IncursionFocus& focus, std::span<const std::int32_t> candidates, IncursionEvent& event)
{
    const std::int32_t index = candidates[NextRandom(state.rng) % candidates.size()];
    const CreatureSpecies& species = where.species[static_cast<std::size_t>(index)];
    // The place can raise the level but not lower it: a level 20 species comes at 35 where the
    // danger is 35, and stays at 20 where it is 10.
    const std::int32_t level = std::clamp(std::max(focus.place.danger, species.stats.level), 1, 500);
    static const std::vector<std::string> kNoEscort;
    const auto listed = rules.escorts.find(species.id);
    const std::vector<std::string>& escort = listed != rules.escorts.end() ? listed->second : kNoEscort;
    const float scale = species.boss.present ? species.boss.scale : 1.0f;
    // The scaled height, so an enlarged boss asks for more free blocks: height 2.5 at scale 2
    // needs 5.
    const float headroom = species.height * scale;

    for (int attempt = 0; attempt < kIncursionSpotTries; ++attempt) {
        // Thousandths of a radian from 0 to 6.282, just short of a full turn.
        const float angle = static_cast<float>(NextRandom(state.rng) % 6283u) * 0.001f;
        // Between 40 and 60 blocks, a draw of 500 gives 50; distanceMax itself is not reached.
        const float distance = rules.distanceMin + static_cast<float>(NextRandom(state.rng) % 1000u) *
                                                       (rules.distanceMax - rules.distanceMin) * 0.001f;
        const float x = focus.player.x + std::cos(angle) * distance;
        const float z = focus.player.z + std::sin(angle) * distance;
        const std::int32_t column_x = static_cast<std::int32_t>(std::floor(x));
        const std::int32_t column_z = static_cast<std::int32_t>(std::floor(z));
        // A column the world does not have uses up one of the 24 tries.
        if (!where.world.HasColumn(column_x, column_z))
            continue;
        const std::int32_t ground = FindIncursionGroundY(where.world, column_x, column_z, headroom);
        if (ground == kNoIncursionGround)
            continue;
        const Vector3 spot{x, static_cast<float>(ground + 1), z};
        // The arguments are x and then z, so the angle is measured from the +z axis and points
        // from the spot to the player.
        const float yaw = std::atan2(focus.player.x - x, focus.player.z - z);
        const EntityId boss = where.creatures.SpawnCreature(where.species, where.world, static_cast<std::uint32_t>(index),
                                                            spot, yaw, level, scale, false);
        // The escort is spawned only after this check, so a failed try leaves no escorts behind.
        if (boss == 0)
            continue;

        SpawnEscort(state, where, escort, spot, angle, yaw, focus);
        where.creatures.AlertCreature(boss, focus.player, kBossAlertSeconds);
        where.creatures.SetPersistent(boss, true);
        state.bossId = boss;
        state.speciesIndex = index;
        state.position = spot;
        state.name = species.name;
        state.level = level;
        state.calmSeconds = 0.0f;
        state.lastHealth = kNotHurtYet;
        // A full interval, because the boss has just been alerted.
        state.reaimTimer = kIncursionReaimSeconds;
        FillEvent(state, IncursionEventKind::kStarted, event);
        if (IsIncursionProbeOn())
            LogPrintf("SONDA incursión: baja %s (nivel %d) en (%.0f, %.0f, %.0f), con %zu de escolta", species.id.c_str(),
                      level, static_cast<double>(spot.x), static_cast<double>(spot.y), static_cast<double>(spot.z),
                      state.escortIds.size());
        return true;
    }
    // Reached when no try succeeded. The caller has already recorded the period, so the next
    // unforced attempt waits for another one.
    if (IsIncursionProbeOn())
        LogPrintf("SONDA incursión: %s no encuentra sitio (en el suelo, fuera del agua y de los árboles) a %.0f-%.0f "
                  "bloques",
                  species.id.c_str(), static_cast<double>(rules.distanceMin), static_cast<double>(rules.distanceMax));
    return false;
}

// The previous period is judged by its roll alone, whether or not an incursion came of it. With
// chance 0.3 and rolls 0.5, 0.1, 0.2, 0.1, only the second period passes.
bool RollPasses(const IncursionRules& rules, std::int64_t period, std::uint32_t seed)
{
    // The comparison is strict: chance 0 never passes, and chance 1 always does because the roll
    // ends at 0.9999.
    if (!(rules.chance > IncursionPeriodRoll(period, seed)))
        return false;
    // A low chance never gives incursions in two periods in a row.
    return rules.chance >= 0.5f || !(rules.chance > IncursionPeriodRoll(period - 1, seed));
}

}  // namespace

bool IsIncursionProbeOn()
{
    static const bool on = [] {
        const char* value = std::getenv(kIncursionProbeVariable);
        return value != nullptr && value[0] != '\0';
    }();
    return on;
}

bool IsIncursionProbeSet()
{
    static const bool set = std::getenv(kIncursionProbeVariable) != nullptr;
    return set;
}

// Keeps no state, which lets RollPasses work out the previous period's roll again instead of
// remembering it.
float IncursionPeriodRoll(std::int64_t period, std::uint32_t seed)
{
    // Unsigned arithmetic wraps, so period -1, asked for when the current one is 0, is a valid
    // input too.
    std::uint32_t h = static_cast<std::uint32_t>(static_cast<std::uint64_t>(period) * 2654435761u) ^ seed;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    h *= 3266489917u;
    h ^= h >> 16;
    // The last four decimal digits become the fraction: a hash ending in 7325 gives 0.7325.
    return static_cast<float>(h % 10000u) * 0.0001f;
}

std::int32_t FindIncursionGroundY(const World& world, std::int32_t x, std::int32_t z, float height)
{
    // Walks down from the surface through leaves and dry passable blocks to the first block that
    // stops it.
    std::int32_t y = world.GetSurfaceY(x, z);
    for (;; --y) {
        if (y <= -447)
            return kNoIncursionGround;
        const BlockId block = world.GetBlock(x, y, z);
        // A trunk ends the search instead of being passed through, so its column is refused.
        if (IsTreeLogBlock(block))
            return kNoIncursionGround;
        // Water-like blocks stop the walk even if they are passable, so the check after the loop
        // can refuse them.
        if (!IsLeavesBlock(block) && !(IsPassableBlock(block) && !IsWaterLike(block)))
            break;
    }
    if (IsWaterLike(world.GetBlock(x, y, z)))
        return kNoIncursionGround;
    // Rounded up to whole blocks and at least 2: height 2.4 needs 3 free blocks above the ground,
    // height 1.2 needs 2.
    const std::int32_t room = std::max(2, static_cast<std::int32_t>(std::ceil(height)));
    for (std::int32_t i = 1; i <= room; ++i) {
        const BlockId above = world.GetBlock(x, y + i, z);
        if (!IsPassableBlock(above) || IsWaterLike(above))
            return kNoIncursionGround;
    }
    return y;
}

std::uint32_t IncursionZone(std::int32_t level) { return static_cast<std::uint32_t>(DangerTier(level)); }

bool RetreatAfterKill(IncursionState& state, creatures::CreatureWorld& creatures, std::int32_t killer,
                      IncursionEvent& event)
{
    // Killer 0 is ruled out first, because bossId is also 0 after an incursion ends and would
    // match it.
    const bool ours = killer != 0 && (killer == state.bossId || std::find(state.escortIds.begin(), state.escortIds.end(),
                                                                          killer) != state.escortIds.end());
    if (!state.IsActive() || !ours)
        return false;
    Vector3 centre;
    // Must come before the boss is taken from the world; if its centre cannot be read, the last
    // followed position stands.
    if (creatures.GetEntityCentre(state.bossId, centre))
        state.position = centre;
    TakeIncursionFromWorld(state, creatures);
    state.escortIds.clear();
    FillEvent(state, IncursionEventKind::kRetreated, event);
    state.bossId = 0;
    return true;
}

bool PickIncursionCreature(IncursionState& state, float dt, const IncursionRules& rules, const IncursionWorld& where,
                           const IncursionFocus& focus, std::span<const UniqueDefeat> defeats,
                           const UniqueRules& uniqueRules, IncursionEvent& event)
{
    const std::int64_t period = PeriodIndex(focus.worldSeconds, rules.checkMinutes);
    // A negative lastPeriod means no period has been seen yet, so the first step only records one.
    // Any change counts, including a clock set back.
    const bool newPeriod = state.lastPeriod >= 0 && state.lastPeriod != period;
    // Recorded before the early returns, so a period that begins while a boss is running or
    // incursions are suspended is used up and not made up for later.
    state.lastPeriod = period;
    if (state.IsActive())
        return FollowRunningBoss(state, dt, rules, where, focus.player, event);

    if (state.suspended)
        return false;
    // The probe forces one attempt per state. It comes after the suspended check, so a suspension
    // delays that attempt without spending it.
    if (IsIncursionProbeOn() && !state.probeUsed) {
        state.forced = true;
        state.probeUsed = true;
    }
    // Cleared before the search, so a forced attempt that finds no species or no spot is not
    // repeated on the next step.
    const bool forced = state.forced;
    state.forced = false;
    // Forcing skips the period, shelter and chance tests, but not the species filters or the
    // search for a spot.
    if (!forced && (!newPeriod || focus.sheltered || !RollPasses(rules, period, focus.seed)))
        return false;

    const std::vector<std::int32_t> candidates = CollectCandidates(rules, where, focus, defeats, uniqueRules, forced);
    if (candidates.empty())
        return false;
    return StartIncursion(state, rules, where, focus, candidates, event);
}

}  // namespace game
