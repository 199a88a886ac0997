/*
 * Decides, after a creature's AI step, whether it may stay where it is. LeashAfterAi takes three
 * kinds apart in order: one-offs are removed, villagers go home, and the rest rejoin a group mate
 * or, failing that, go through PlaceGroupAgain, which puts the group to sleep when no place is
 * found. The creature pass also calls the group helpers directly, for walkers over unready
 * sections and for stragglers out of sight. Times spent in water add up on the creature from pass
 * to pass.
 */
#include <algorithm>

#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/tick_steps.h"
#include "world/world.h"
#include "world/world_coords.h"

// The leash of the creature pass: groups too far from their owner are placed again (and sleep
// when that fails), strays rejoin their group, drowners go home and far encounters leave.
namespace creatures {

namespace {

constexpr float kPersistentReachSq = 200.0f * 200.0f;
constexpr float kOwnerLeashSq = 135.0f * 135.0f;
constexpr float kWorldBottomY = static_cast<float>(kMinBlockY);
constexpr float kDrownSeconds = 4.0f;
constexpr float kStrandedSwimSeconds = 30.0f;
constexpr float kHeadHeightShare = 0.8f;

}  // namespace

void SleepGroup(CreatureWorld& creatures, std::int32_t groupId)
{
    for (Creature& member : creatures.creatures) {
        if (member.groupId == groupId && member.removed == 0) member.awake = 0;
    }
}

void CountOwnerPlacement(CreatureWorld& creatures, std::uint8_t ownerSlot, bool placed)
{
    if (ownerSlot == 0) ++creatures.ownerCounts[placed ? 0 : 1];
}

bool PlaceGroupAgain(CreatureWorld& creatures, const CreaturePassStep& step, std::uint32_t index)
{
    const Creature& record = creatures.creatures[index];
    // Group and owner are copied out before placing, because the placement may change the list
    // behind the reference; the count and the sleep below still need them.
    const std::int32_t groupId = record.groupId;
    const std::uint8_t ownerSlot = record.ownerSlot;
    // A walker over a section that is not ready yet is brought to the host, whoever owns it.
    const game::CreatureSpecies* kind = creatures.SpeciesOf(record);
    const bool unreadyWalker = kind != nullptr && kind->movementType == game::MovementType::kGround &&
                               !step.world.IsSectionReady(FloorToInt(record.position.x),
                                                          FloorToInt(record.position.y),
                                                          FloorToInt(record.position.z));
    const bool placed =
        unreadyWalker
            ? creatures.PlaceGroupNearPlayer(groupId, step.speciesList, step.world, creatures.playerPos)
            : creatures.PlaceGroupForOwner(groupId, ownerSlot, step.speciesList, step.world, creatures.playerPos);
    CountOwnerPlacement(creatures, ownerSlot, placed);
    if (!placed) SleepGroup(creatures, groupId);
    return placed;
}

void LeashAfterAi(CreatureWorld& creatures, const CreaturePassStep& step, std::uint32_t index,
                  const game::CreatureSpecies& species)
{
    Creature& creature = creatures.creatures[index];
    const float dt = step.dt;
    const World& world = step.world;
    const float nearestSq = creatures.NearestPlayerDistanceSq(creature.position, creatures.playerPos);
    const bool belowWorld = creature.position.y < kWorldBottomY;

    if (creature.oneOff != 0) {
        if ((creature.persistent == 0 && nearestSq > kPersistentReachSq) || belowWorld) {
            // Removal with deadTime at zero lets Visit age the record as a fallen one from its
            // next pass. Persistent one-offs are spared for distance but not below the world.
            creature.removed = 1;
            creature.awake = 0;
            creature.deadTime = 0.0f;
        }
        return;
    }

    const bool ground = species.movementType == game::MovementType::kGround;
    if (creature.villager != 0 || ground) {
        const BlockId head = world.GetBlock(FloorToInt(creature.position.x),
                                            FloorToInt(creature.position.y + kHeadHeightShare * species.height),
                                            FloorToInt(creature.position.z));
        // The block is sampled at 0.8 of the height, so 1.6 above the position for a height of 2.
        // One pass with the head out of water resets the sum: drowning takes over 4 s without a
        // break.
        creature.drownTime = IsWaterCell(head) ? creature.drownTime + dt : 0.0f;
    }
    if (creature.villager != 0) {
        if (belowWorld || creature.drownTime > kDrownSeconds) {
            const Vector3 home = creature.homePoint;
            creatures.PlaceCreature(creature, species, world, home);
        }
        return;
    }
    if (ground) {
        const bool stranded = !species.swimmer && creature.body.flying == 0 &&
                              creature.body.waterFraction >= creature.body.swimDepth;
        creature.swimTime = stranded ? creature.swimTime + dt : 0.0f;
    }
    const bool drowning = creature.drownTime > kDrownSeconds;
    const bool swimming = creature.swimTime > kStrandedSwimSeconds;
    // The usual way out: near some player, inside the world and neither time limit passed.
    if (nearestSq <= kOwnerLeashSq && !belowWorld && !drowning && !swimming) return;

    // Beside the first member of its group still near the owner, else the whole group moves.
    const Vector3 owner = creatures.OwnerPosition(creature.ownerSlot, creatures.playerPos);
    for (std::size_t m = 0; m < creatures.creatures.size(); ++m) {
        const Creature& member = creatures.creatures[m];
        if (m == index || member.removed != 0 || member.groupId != creature.groupId ||
            member.ownerSlot != creature.ownerSlot || member.position.y < kWorldBottomY ||
            HorizontalDistanceSq(member.position, owner) > kOwnerLeashSq) {
            continue;
        }
        const Vector3 beside = member.position;
        const float ox = creatures.RandomRange(-1.0f, 1.0f);
        const float oz = creatures.RandomRange(-1.0f, 1.0f);
        creatures.PlaceCreature(creature, species, world, {beside.x + ox, beside.y, beside.z + oz});
        // Cleared so that a creature still in water gets the full time again instead of being
        // moved on the next pass.
        creature.drownTime = 0.0f;
        creature.swimTime = 0.0f;
        return;
    }

    // The health share is taken before the move, which may reset health. At 5 of 20 it is 0.25 and
    // is applied to the new maximum, with at least 1 left, so a rescue from water does not heal
    // this creature. A zero maximum counts as full and avoids the division.
    const float share = creature.stats.maxHealth > 0.0f ? creature.stats.health / creature.stats.maxHealth : 1.0f;
    if (PlaceGroupAgain(creatures, step, index) && (drowning || swimming)) {
        Creature& placed = creatures.creatures[index];
        placed.stats.health = std::max(1.0f, share * placed.stats.maxHealth);
    }
}

}  // namespace creatures
