// A session's population from scratch: the creature world emptied and, on the host, the
// host's reserve made asleep in groups, the groups of the current hour placed at once, and
// the fauna placeholders after them.
#include <array>

#include "core/diagnostic_probe.h"
#include "core/log.h"
#include "core/vector_math.h"
#include "creatures/ai/creature_kinds.h"
#include "creatures/spawn/fauna_scheme.h"
#include "creatures/spawn/population_rules.h"
#include "creatures/world/creature_world.h"
#include "world/world.h"

namespace creatures {

namespace {

// Each new reserve record draws its idle timer from 0 up to this many seconds, so the members of a
// group don't all leave their first idle at the same moment.
constexpr float kIdleSpread = 3.0f;
constexpr float kLongDeadSeconds = 1000.0f;

// Sums by temper (hostile, defensive, passive) of the scaled and the plain counts.
void LogReserveDifficulty(const SpeciesList& speciesList, const game::CurrentChallengeRules& challenge,
                          std::uint8_t ownerSlot)
{
    // Slot 0 is hostile, 1 defensive, and 2 takes any other temper.
    std::array<std::uint32_t, 3> scaled{};
    std::array<std::uint32_t, 3> plain{};
    for (std::uint32_t i = 0; i < speciesList.size(); ++i) {
        const game::CreatureSpecies& kind = speciesList[i];
        const std::size_t slot = kind.temper == game::Temper::kHostile     ? 0
                                 : kind.temper == game::Temper::kDefensive ? 1
                                                                           : 2;
        scaled[slot] += ScaledSpawnCount(kind, i, challenge);
        // The max comes before the cast: a spawnCount of -1 counts as 0 here instead of turning
        // into 4294967295.
        plain[slot] += static_cast<std::uint32_t>(std::max(0, kind.spawnCount));
    }
    LogPrintf("SONDA dificultad: reserva de %s: %u hostiles (sin la dificultad, %u), %u neutrales (%u), %u pacíficos "
              "(%u)",
              ownerSlot == 0 ? "el anfitrión" : "un invitado", scaled[0], plain[0], scaled[1], plain[1], scaled[2],
              plain[2]);
}

}  // namespace

void CreatureWorld::ResetPopulation(const SpeciesList& speciesList, const World& world, const Vector3& start)
{
    // The clearing runs on host and joined client alike, since records and group ids of the
    // previous session must not mix with the new ones.
    creatures.clear();
    projectiles.clear();
    villagerHomes.clear();
    playerHits.clear();
    remoteTracks.clear();
    species = &speciesList;
    villagerTimer = 0.0f;
    trackTimer = 0.0f;
    nextGroupId = 0;
    playerPos = start;
    playerPosAfter = start;
    // A joined client stops here with its lists empty; the zone level, fauna table and reserve
    // below are set up on the host alone.
    if (joinedClient != 0) return;

    BuildFaunaTable(speciesList);
    playerSpeed = 0.0f;
    trackElapsed = 0.0f;
    faunaProbeClock = 0.0f;
    zoneLevel = world.ZoneLevelAtPosition(start, false);
    FillReserve(speciesList, world, start, 0);
}

// Appends to the creature list without clearing it, and numbers groups on from nextGroupId, so one
// owner's reserve can be added behind another's.
void CreatureWorld::FillReserve(const SpeciesList& speciesList, const World& world, const Vector3& centre,
                                std::uint8_t ownerSlot)
{
    species = &speciesList;
    if (ownerSlot == 0) SampleHabitat(world, centre);
    std::int32_t group = nextGroupId;
    for (std::uint32_t i = 0; i < speciesList.size(); ++i) {
        const game::CreatureSpecies& kind = speciesList[i];
        // A spawnGroup of zero or less becomes 1; with a step of 0 the loop over the count would
        // not advance.
        const std::uint32_t per = static_cast<std::uint32_t>(std::max(1, kind.spawnGroup));
        const std::uint32_t count = ScaledSpawnCount(kind, i, Challenge());
        // The last group takes the remainder: a count of 10 with groups of 4 gives sizes 4, 4 and
        // 2.
        for (std::uint32_t start = 0; start < count; start += per) {
            const std::uint32_t size = std::min(count - start, per);
            const std::int32_t variant = static_cast<std::int32_t>(PickVariant(kind, RandomUnit()));
            for (std::uint32_t k = 0; k < size; ++k) {
                // Members are appended one after another, which makes each group a contiguous run
                // as StartsRun and RunEnd expect. The reference holds for this pass of the loop,
                // because the next emplace_back may move the list.
                Creature& record = creatures.emplace_back();
                InitCreatureDefaults(record);
                record.ownerSlot = ownerSlot;
                record.speciesIndex = i;
                record.groupId = group;
                record.leader = k == 0 ? 1 : 0;
                record.variant = variant;
                record.awake = 0;
                InitCreature(record, kind);
                // Each follower points at the member made just before it. After the append the
                // record's own index is size - 1, so with 6 records it is 5 and follows 4. These
                // are list positions, so removing or reordering records would break the chain.
                if (kind.behavior == game::WanderBehavior::kTrail && k > 0) {
                    record.followIndex = static_cast<std::int32_t>(creatures.size()) - 2;
                }
                SetUnscaledBody(record, kind);
                record.view.yaw = kTwoPi * RandomUnit();
                record.targetYaw = record.view.yaw;
                record.idleTimer = kIdleSpread * RandomUnit();
                record.position = centre;
                record.body.position = centre;
            }
            // A group out of its hours, or one that finds no place, stays asleep at the centre and
            // is left to the later reserve passes.
            if (IsInHours(kind, hour) && PlaceGroupForOwner(group, ownerSlot, speciesList, world, centre)) {
                WakeGroup(creatures, group);
            }
            ++group;
        }
    }
    // Placeholders are created already removed, with a long dead time, and borrow the first fauna
    // species so that speciesIndex is valid. Their faunaSlot flag keeps the refill and respawn
    // passes from treating them as reserve groups.
    if (!faunaSpecies.empty()) {
        for (std::uint32_t g = 0; g < kFaunaGroups; ++g) {
            for (std::uint32_t k = 0; k < kFaunaGroupSize; ++k) {
                Creature& record = creatures.emplace_back();
                InitCreatureDefaults(record);
                record.ownerSlot = ownerSlot;
                record.speciesIndex = faunaSpecies.front();
                record.groupId = group;
                record.leader = k == 0 ? 1 : 0;
                record.faunaSlot = 1;
                record.removed = 1;
                record.deadTime = kLongDeadSeconds;
                record.position = centre;
                record.body.position = centre;
            }
            ++group;
        }
    }
    // Stored after both loops, so the next fill starts past the reserve ids and the fauna ids.
    nextGroupId = group;
    if (IsProbeVariableSet("VELK_SONDA_DIFICULTAD")) LogReserveDifficulty(speciesList, Challenge(), ownerSlot);
}

}  // namespace creatures
