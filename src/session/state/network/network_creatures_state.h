// The creatures across the network: the host's sending clock, what it sent each guest and
// the largest hit it takes from a guest; a guest's memory of the kill credits it has heard.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "creatures/world/creature_sync.h"
#include "net/lan_session.h"

struct NetworkCreaturesState {
    float creatureSyncTimer = 0.0f;  // seconds towards the next creature states
    // The largest hit the loaded weapons and spells can deal; worked out once, when the
    // first guest hit comes (0: not yet).
    float largestGuestHit = 0.0f;
    // A guest: the kill credits heard, by event id, with their age in seconds.
    std::unordered_map<std::uint32_t, float> seenKillCredits;
    // The host's scratch for one guest's states, kept so that sending allocates only to grow.
    std::vector<creatures::CreatureStateEntry> entries;
    std::vector<creatures::LeapRecord> leaps;
    creatures::SnapshotSources snapshotSources;  // gathered once per send for every guest
    // What each guest slot was sent of the creatures in its view; emptied while it is free.
    std::array<creatures::GuestViewMemory, kLanPlayerSlots> guestViews;
    // A guest's scratch for following the host's snapshots.
    creatures::SnapshotScratch followed;
};
