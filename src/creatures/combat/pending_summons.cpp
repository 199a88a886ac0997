// The creatures that boss attacks ask for, spawned at the start of the step after the ask.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/vector_math.h"
#include "creatures/spawn/level_and_rank.h"
#include "creatures/world/creature_world.h"
#include "world/block_ids.h"
#include "world/particle_system.h"

namespace creatures {

namespace {

constexpr float kMinSpread = 0.2f;
constexpr float kSummonChaseSeconds = 12.0f;
constexpr int kSummonBurstAmount = 6;
constexpr float kSummonBurstSize = 0.8f;
constexpr float kSummonBurstRise = 0.4f;
constexpr BlockId kDefaultBurstBlock = blocks::kBone;

}  // namespace

void CreatureWorld::SpawnPendingSummons(const World& world, const SpeciesList& speciesList)
{
    // Summons queued while these spawn wait for the next step.
    std::vector<PendingSummon> taken = std::move(pendingSummons);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly before new
    // summons can be queued.
    pendingSummons.clear();
    // A guest never spawns: its queue is only emptied, its generator left alone.
    if (joinedClient != 0) return;
    for (const PendingSummon& summon : taken) {
        // An index outside the species list is dropped before the random draw, so it does not
        // shift the draws of the others.
        if (summon.speciesIndex >= speciesList.size()) continue;
        const float angle = kTwoPi * RandomUnit();
        // At least 0.2 blocks off the asked position, even for a spread of 0. A spread of 3 at a
        // quarter turn moves the creature 3 blocks along x; the height is kept.
        const float spread = std::max(summon.spread, kMinSpread);
        const Vector3 at{summon.position.x + spread * std::sin(angle), summon.position.y,
                         summon.position.z + spread * std::cos(angle)};
        const EntityId id = SpawnCreature(speciesList, world, summon.speciesIndex, at, angle, summon.level, 1.0f,
                                          false);
        // Id 0 means that nothing was spawned; that summon is dropped, not queued again.
        Creature* creature = id != 0 ? FindCreatureById(id) : nullptr;
        if (creature == nullptr) continue;

        const game::CreatureSpecies& kind = speciesList[summon.speciesIndex];
        creature->stats = game::ScaledCreatureStats(kind.stats, ClampCreatureLevel(summon.level), 0, Rules(),
                                                    kind.boss.present, Challenge());
        // Applied after the scaling, which overwrites the stats: 40 scaled health with a factor of
        // 0.25 gives 10. The floor of 1 keeps a tiny or zero factor from making a creature without
        // health, and setting both fields lets it start full.
        const float health = std::max(1.0f, creature->stats.maxHealth * summon.healthFactor);
        creature->stats.maxHealth = health;
        creature->stats.health = health;
        creature->summonTag = summon.summoner;
        creature->summonArmed = summon.armed;
        creature->chaseTimer = kSummonChaseSeconds;
        if (particles != nullptr) {
            BlockId block = kDefaultBurstBlock;
            // The table may be shorter than the species list, and 0 in it means no block of its
            // own; both cases keep the bone burst.
            if (summon.speciesIndex < speciesBurstBlock.size() && speciesBurstBlock[summon.speciesIndex] != 0) {
                block = speciesBurstBlock[summon.speciesIndex];
            }
            particles->EmitBurst(creature->position + Vector3{0.0f, kSummonBurstRise, 0.0f}, block,
                                 kSummonBurstAmount, kSummonBurstSize);
        }
    }
}

}  // namespace creatures
