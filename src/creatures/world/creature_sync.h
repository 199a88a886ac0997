// The creatures a host shows its guests: the snapshot of one guest's view, built on the
// host, and a guest's records following the snapshots (see creature_state_entry.h for the
// bytes). Only the host simulates; a guest creates, updates and retires records by id.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "creatures/world/creature_state_entry.h"
#include "creatures/world/creature_world.h"

namespace creatures {

// What a guest's apply keeps between calls so that it allocates only to grow: the ids a
// snapshot named and the records by id.
struct SnapshotScratch {
    std::vector<EntityId> ids;
    std::unordered_map<EntityId, std::uint32_t> index;
};

// Host: the creatures one guest sees, most important and nearest first, at most 120
// within the radius of the centre (and, unless `centreOnly`, of every remote player),
// with one leap record per entry when `leaps` is given. Both lists are emptied first.
void BuildCreatureSnapshot(const CreatureWorld& world, std::vector<CreatureStateEntry>& entries, const Vector3& centre,
                           float radius, bool centreOnly, std::vector<LeapRecord>* leaps);

// Joined client: the records follow the entries gathered for the stamp; a record that no
// entry named for 2 s stops being awake. An entry whose position is not a number is
// dropped. Nothing happens unless the world is a joined client's; the species list becomes
// the world's.
void ApplyCreatureSnapshot(CreatureWorld& world, SnapshotScratch& scratch, const CreatureStateEntry* entries,
                           std::uint32_t count, const SpeciesList& speciesList, float dt, const LeapRecord* leaps,
                           std::uint32_t stamp);

}  // namespace creatures
