#include <cmath>

#include "creatures/world/creature_world.h"
#include "creatures/world/tick_probes.h"
#include "creatures/world/tick_steps.h"
#include "world/world.h"

// The order of the whole creature step. A joined client only moves the pieces, the boss
// effects and the summons queue, then follows the host's snapshots; everything else runs
// where the creatures are simulated.
namespace creatures {

namespace {

constexpr float kTrackPeriodSeconds = 3.0f;
constexpr float kTrackMoveSq = 24.0f * 24.0f;
constexpr float kMinTrackSeconds = 0.25f;
constexpr float kFearSeconds = 6.0f;
constexpr float kFearReachSq = 14.0f * 14.0f;

bool IsChasingLiving(const Creature& creature)
{
    return creature.awake != 0 && creature.removed == 0 && creature.chaseTimer > 0.0f;
}

}  // namespace

void SampleCreatureLight(Creature& creature, World& world, const Vector3& at)
{
    creature.blockLight = static_cast<float>(world.BlockLightAt(at)) / 15.0f;
    creature.skyLight = static_cast<float>(world.SkyLightAt(at)) / 15.0f;
}

float CreatureWorld::NearestPlayerDistanceSq(const Vector3& point, const Vector3& hostPos) const
{
    float best = HorizontalDistanceSq(point, hostPos);
    for (const Vector3& remote : remotePlayers) best = std::min(best, HorizontalDistanceSq(point, remote));
    return best;
}

void CreatureWorld::Tick(float dt, World& world, const SpeciesList& speciesList, const Vector3& localPlayer,
                         float hourOfDay)
{
    species = &speciesList;
    ClassifySpeciesKinds(speciesList);
    playerPos = localPlayer;
    playerPosAfter = localPlayer;
    hour = hourOfDay;

    UpdateBodyPieces(world, dt);
    if (bossPort != nullptr) bossPort->UpdateAttackEffects(*this, dt, world, speciesList);
    if (!pendingSummons.empty()) SpawnPendingSummons(world, speciesList);

    if (joinedClient != 0) {
        RunClientPass(*this, world, dt);
        return;
    }

    // The local player's track: every 3 s, or at once after a move of 24 blocks.
    trackTimer -= dt;
    trackElapsed += dt;
    const HabitatPoint& centre = localSample.points[0];
    const float movedSq = HorizontalDistanceSq({centre.x, 0.0f, centre.z}, playerPos);
    const bool refreshed = trackTimer <= 0.0f || movedSq > kTrackMoveSq;
    if (refreshed) {
        trackTimer = kTrackPeriodSeconds;
        playerSpeed = std::sqrt(movedSq) / std::max(trackElapsed, kMinTrackSeconds);
        trackElapsed = 0.0f;
        zoneLevel = world.ZoneLevelAtPosition(playerPos, false);
        SampleHabitat(world, playerPos);
    }

    SpawnVillagers(world, speciesList, playerPos, dt);

    // Villagers keep away from errands while a chaser is near. The chasers are gathered once:
    // the records are large, and reading every one again for every villager made the step
    // grow with villagers times creatures.
    chaserPositions.clear();
    for (const Creature& other : creatures) {
        if (IsChasingLiving(other)) chaserPositions.push_back(other.position);
    }
    for (Creature& villager : creatures) {
        if (villager.villager == 0 || villager.removed != 0) continue;
        const game::CreatureSpecies* villagerSpecies = SpeciesOf(villager);
        if (villagerSpecies == nullptr || villagerSpecies->factionRole != game::FactionRole::kVillager) continue;
        villager.fearTimer -= dt;
        for (const Vector3& chaser : chaserPositions) {
            if (HorizontalDistanceSq(chaser, villager.position) < kFearReachSq) {
                villager.fearTimer = kFearSeconds;
                break;
            }
        }
    }

    const bool oldReserve = IsOldReserveOn();
    aiCount = 0;
    frozenCount = 0;
    villagerNearCount = 0;
    villagerFrozenCount = 0;
    aiRan.clear();
    const bool underground = IsUnderground(world, playerPos);

    SpawnFauna(speciesList, world, playerPos, refreshed, underground, dt);
    if (!oldReserve) {
        RefillReserve(speciesList, world, playerPos, underground, dt);
        BringReserveNear(speciesList, world, playerPos, underground, dt);
    }
    ReportReserve(speciesList, playerPos, underground, dt);

    RunCreaturePass(*this, {world, speciesList, dt, oldReserve, refreshed, underground});

    PushApart(world, playerPos, dt);
    LogPhysicsProbe(dt);
    playerPosAfter = playerPos;
    UpdateProjectiles(dt, world);

    // Hordes belong to the session's combat; without its rules they stay still.
    if (combatRules != nullptr) {
        hordeShots.clear();
        hordes.targets = remotePlayers;
        hordes.Tick(dt, world, speciesList, combatRules, playerPos, playerHits, hordeShots);
        for (const HordeShot& shot : hordeShots) {
            const game::CreatureSpecies* shooter = game::GetCreatureSpecies(speciesList, shot.speciesIndex);
            if (shooter == nullptr) continue;
            FireProjectile(*shooter, shot.attacker, shot.damage, shot.level, shot.origin, shot.yaw, &shot.aimPoint);
        }
    }
}

}  // namespace creatures
