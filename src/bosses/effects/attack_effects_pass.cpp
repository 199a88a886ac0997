#include "bosses/effects/attack_effects_pass.h"

#include "bosses/effects/effect_context.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/hazards_simulation.h"
#include "bosses/effects/later_attack_effects.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using creatures::BossEffectLists;
using creatures::Creature;
using creatures::CreatureWorld;

// Particles, sounds and shakes are only made for bosses this near the local player.
constexpr float kPresentationRangeSq = 96.0f * 96.0f;
constexpr std::uint8_t kFrostTrail = 1;

// Emptied at every pass, keeping their storage.
void ClearStepLists(BossEffectLists& lists)
{
    lists.gales.clear();
    lists.warningCells.clear();
    lists.vortexZones.clear();
    lists.shakes.clear();
    lists.debris.clear();
    lists.swallowZones.clear();
    lists.magnetZones.clear();
    lists.sandstormZones.clear();
    lists.currentStrips.clear();
    lists.tornadoZones.clear();
}

void AgeTimedLists(BossEffectLists& lists, float dt)
{
    AgeTimedRecords(lists.planes, dt);
    AgeTimedRecords(lists.boneWalls, dt);
    AgeTimedCellRecords(lists, lists.frostRings, dt);
    AgeTimedRecords(lists.frostPatches, dt);
}

bool TakesPart(const Creature& creature, const CreatureSpecies* species)
{
    if (creature.awake == 0 || creature.removed != 0 || species == nullptr) return false;
    return species->trail == kFrostTrail || (species->boss.present && !species->boss.attacks.empty());
}

// The first pass that sees another attack or another step of it; one-off effects fire then.
bool NoteNewStep(Creature& creature)
{
    const bool changed =
        creature.attackId != creature.boss.seenAttackId || creature.attackStep != creature.boss.seenAttackStep;
    creature.boss.seenAttackId = creature.attackId;
    creature.boss.seenAttackStep = creature.attackStep;
    return changed;
}

// A dedicated server has nobody of its own to show anything to.
bool NearLocalPlayer(const CreatureWorld& creatures, const Creature& creature)
{
    if (creatures.noLocalPlayer != 0) return false;
    const float dx = creature.position.x - creatures.playerPos.x;
    const float dz = creature.position.z - creatures.playerPos.z;
    return dx * dx + dz * dz <= kPresentationRangeSq;
}

void RunCreatureEffects(const EffectContext& context, Creature& creature, const CreatureSpecies& species, float dt)
{
    CreatureWorld& creatures = context.creatures;
    // A joined client runs no boss script, so it keeps the attack clock going itself.
    if (creatures.joinedClient != 0 && creature.attackId != 0) creature.attackElapsed += dt;
    const CreatureEffects effects{context, creature, species, dt, NoteNewStep(creature)};

    LaunchBodyStyleHazards(effects);
    LaunchStrikePointHazards(effects);
    LaunchNamedStyleHazards(effects);

    if (!NearLocalPlayer(creatures, creature)) return;
    PresentGenericAttack(effects);
    PresentBodyStyle(effects);
    PresentDungeonBossAttack(effects);
    PresentNamedStyleAttack(effects);
    RunFrostTrail(effects);
}

}  // namespace

void UpdateAttackEffects(CreatureWorld& creatures, float dt, const World& world,
                         const std::vector<CreatureSpecies>& species)
{
    BossEffectLists& lists = creatures.bossEffects;
    ClearStepLists(lists);
    lists.effectsClock += dt;
    AgeTimedLists(lists, dt);

    const EffectContext context{creatures, world, creatures.sounds};
    for (Creature& creature : creatures.creatures) {
        const CreatureSpecies* record = GetCreatureSpecies(species, creature.speciesIndex);
        if (TakesPart(creature, record)) RunCreatureEffects(context, creature, *record, dt);
    }
    // The hazards every boss left, after all of them have added this step's.
    UpdateHazards(context, dt);
}

}  // namespace game
