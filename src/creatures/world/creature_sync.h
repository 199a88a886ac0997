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

// Host: a creature shown to guests, as every guest's snapshot of one send looks at it.
struct ShownCreature {
    float x = 0.0f;
    float z = 0.0f;
    float remoteSquared = 0.0f;  // horizontal distance squared to the nearest remote player
    std::uint8_t priority = 0;   // 0 bosses, leapers and leaders, 1 notable, 2 the rest
    std::uint32_t index = 0;     // into the world's creatures
};

struct SnapshotCandidate {
    std::uint8_t priority = 0;
    float distanceSquared = 0.0f;
    std::uint32_t index = 0;
};

// Host: what the snapshots of one send start from, gathered once for all guests (the
// creatures change only between sends), and the sorting scratch, kept between sends.
struct SnapshotSources {
    std::vector<ShownCreature> shown;
    std::vector<SnapshotCandidate> candidates;
};

// Host: the creatures shown to guests, in the order of the world's list; their distances to
// the remote players only when the snapshots built from them are not `centreOnly`.
void GatherSnapshotSources(const CreatureWorld& world, SnapshotSources& sources, bool centreOnly);

// Host: the creatures one guest sees, most important and nearest first, at most 120
// within the radius of the centre (and, unless `centreOnly`, of every remote player),
// with one leap record per entry when `leaps` is given. Both lists are emptied first. The
// sources are gathered, with the same `centreOnly`, since the creatures last changed.
void BuildCreatureSnapshot(const CreatureWorld& world, SnapshotSources& sources,
                           std::vector<CreatureStateEntry>& entries, const Vector3& centre, float radius,
                           bool centreOnly, std::vector<LeapRecord>* leaps);

// Host: what one guest was last sent of each creature in his view. A guest keeps a creature
// it stopped hearing about for 2 s and moves it on from its last two states, so an unchanged
// creature need not go in every send: it goes when it changes (the near ones at once, the far
// ones at a lower rate), once more a little after it stopped (the guest then ends its glide)
// and at least once a second.
struct SentCreature {
    CreatureStateEntry entry{};  // as it was sent last
    Vector3 position;            // its place then
    std::uint32_t sentAt = 0;    // the send that carried it last
    std::uint32_t movedAt = 0;   // the last send that carried it moved
    std::uint32_t seenAt = 0;    // the last send that found it in view
    bool settled = true;         // a still state went after its last move
};

struct GuestViewMemory {
    std::uint32_t sends = 0;
    std::unordered_map<EntityId, SentCreature> creatures;
};

// Host: of one guest's built snapshot, keeps in order only the entries (and their leap
// records) that guest needs in this send, and remembers them; the creatures that left his
// view are forgotten, so one coming back goes at once.
void KeepEntriesTheGuestNeeds(GuestViewMemory& memory, std::vector<CreatureStateEntry>& entries,
                              std::vector<LeapRecord>* leaps, const Vector3& guest);

// Joined client: the records follow the entries gathered for the stamp; a record that no
// entry named for 2 s stops being awake. An entry whose position is not a number is
// dropped. Nothing happens unless the world is a joined client's; the species list becomes
// the world's.
void ApplyCreatureSnapshot(CreatureWorld& world, SnapshotScratch& scratch, const CreatureStateEntry* entries,
                           std::uint32_t count, const SpeciesList& speciesList, float dt, const LeapRecord* leaps,
                           std::uint32_t stamp);

}  // namespace creatures
