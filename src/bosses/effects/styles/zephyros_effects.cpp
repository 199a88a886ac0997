// The sky lord's hazards: where the celestial arc's beam ends, the two tornadoes that sweep
// across its aim and pull whoever they reach, and the meteors that rain round the aim one after
// another.
#include <algorithm>
#include <cmath>

#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/sky_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kCelestialArc;
using boss_moves::kTwinTornadoes;
using boss_moves::kMeteorRain;

constexpr float kTornadoRadius = 6.0f;
constexpr float kTornadoSwirl = 0.7f;
constexpr float kTornadoLowest = -2.0f;
constexpr float kTornadoHighest = 14.0f;

// The WithoutEntry values stand in when the species has no entry for the attack, so meteors still
// fall; the tornadoes have no such values and need an entry.
constexpr std::uint32_t kMeteorsWithoutEntry = 5;
constexpr std::uint32_t kFewestMeteors = 1;
constexpr std::uint32_t kMostMeteors = 8;
constexpr float kMeteorIntervalWithoutEntry = 0.5f;
constexpr float kMeteorRadiusWithoutEntry = 2.5f;
constexpr float kMeteorFallHeight = 26.0f;
constexpr std::int32_t kMeteorCeilingSearch = 26;
constexpr float kMeteorDelaySeconds = 1.0f;
constexpr float kMeteorLingerSeconds = 2.0f;
constexpr float kMeteorSize = 1.8f;

void AimBeam(const CreatureEffects& effects)
{
    Creature& boss = effects.creature;
    boss.boss.styleMarks.presence.beamEnd = LeftHandBeamEnd(boss, effects.species, effects.context.world);
}

// Adds one zone for each side on every pass of the step, placed by the time elapsed in the attack.
// If side 0 has no point the function returns, so side 1 is not tried either.
void SweepTornadoes(const CreatureEffects& effects, const BossAttack& entry)
{
    const Creature& boss = effects.creature;
    auto& zones = effects.context.creatures.bossEffects.tornadoZones;
    // The size test is part of the loop condition, so a list with one free place takes side 0
    // alone.
    for (std::int32_t side = 0; side < 2 && zones.size() < creatures::kMaxTornadoZones; ++side) {
        creatures::TornadoZone zone;
        if (!SweepLinePoint(boss, entry, effects.context.world, side, boss.attackElapsed, zone.centre)) return;
        zone.radius = kTornadoRadius;
        zone.pull = entry.pull;
        zone.swirl = kTornadoSwirl;
        zone.bandLow = kTornadoLowest;
        zone.bandHigh = kTornadoHighest;
        zone.kind = creatures::TornadoKind::kTwinTornado;
        zone.ownerId = boss.id;
        zones.push_back(zone);
    }
}

void DropMeteor(const CreatureEffects& effects, const BossAttack* entry, std::int32_t i)
{
    const Creature& boss = effects.creature;
    const World& world = effects.context.world;
    const Vector3& strike = StrikePoint(boss);
    const Vector3 p = creatures::ScatterPointGolden(strike, static_cast<std::uint32_t>(boss.id), i);
    // The search result is not checked, so ground starts at the strike height and holds a usable
    // value even if no floor is written to it.
    float ground = strike.y;
    FloorTopFrom(world, p, static_cast<std::int32_t>(std::floor(strike.y)), ground);
    RockDrop meteor;
    meteor.landing = {p.x, ground, p.z};
    // Needs the ground found above, so the floor search has to come first.
    meteor.startHeight = RockStartHeight(world, p, ground, kMeteorCeilingSearch, kMeteorFallHeight, false);
    meteor.delaySeconds = kMeteorDelaySeconds;
    meteor.lingerSeconds = kMeteorLingerSeconds;
    meteor.radius = entry != nullptr ? entry->radius : kMeteorRadiusWithoutEntry;
    // Without an entry the meteor deals the boss's plain damage, a share of 1.
    meteor.damage = boss.stats.damage * (entry != nullptr ? entry->damage : 1.0f);
    meteor.size = kMeteorSize;
    AddRockDrop(effects.context.creatures, boss, meteor);
}

// Called on every pass of the step and keeps no count of what has fallen: each meteor has a fixed
// moment, and only those whose moment belongs to this pass are dropped.
void RainMeteors(const CreatureEffects& effects, const BossAttack* entry)
{
    const Creature& boss = effects.creature;
    const std::uint32_t count =
        std::clamp(entry != nullptr ? entry->count : kMeteorsWithoutEntry, kFewestMeteors, kMostMeteors);
    const float interval = entry != nullptr ? entry->delay : kMeteorIntervalWithoutEntry;
    const auto& hazards = effects.context.creatures.bossEffects.hazards;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Checked again for each meteor, since a drop earlier in the same loop may have taken the
        // last place.
        if (hazards.size() >= creatures::kMaxFallingHazards) return;
        // With the fallback values the five moments are 0, 0.5, 1.0, 1.5 and 2.0 seconds.
        const float moment = static_cast<float>(i) * interval;
        if (DropFallsThisPass(effects.newStep, moment, boss.attackElapsed, effects.dt))
            DropMeteor(effects, entry, static_cast<std::int32_t>(i));
    }
}

}  // namespace

void ZephyrosHazards(const CreatureEffects& effects)
{
    const Creature& boss = effects.creature;
    // Everything below aims at the strike point, so nothing happens until one is set.
    if (!StrikePointSet(boss)) return;
    const BossAttack* entry = FindBossAttack(effects.species.boss, boss.attackId);
    // Stands before the step test on purpose of order: the beam end is refreshed in every step of
    // the arc, while tornadoes and meteors belong to step 1 alone.
    if (boss.attackId == kCelestialArc) AimBeam(effects);
    if (boss.attackStep != 1) return;
    if (boss.attackId == kTwinTornadoes && entry != nullptr) SweepTornadoes(effects, *entry);
    if (boss.attackId == kMeteorRain) RainMeteors(effects, entry);
}

}  // namespace game
