// What the reserve passes did since the last reserve report; the report prints and clears it.
// The sets are sorted vectors, so that clearing them keeps their storage.
#pragma once

#include <cstdint>
#include <vector>

namespace creatures {

struct FailedGroup {
    std::int32_t groupId = 0;
    std::uint32_t speciesIndex = 0;
    std::uint32_t count = 0;
};

struct ReserveCounters {
    float reportClock = 0.0f;
    std::uint32_t reserveAttempts = 0;
    std::uint32_t reserveSuccesses = 0;
    std::uint32_t reserveFailures = 0;
    std::vector<std::int32_t> triedGroups;      // distinct, sorted
    std::vector<FailedGroup> failedGroups;      // one entry per group id, sorted by id
    std::uint32_t wokenInPlace = 0;
    std::vector<std::int32_t> noHabitatGroups;  // distinct, sorted
    std::uint32_t broughtNear = 0;
};

// One biome cell near a player while the fauna picks where to go: its key, the first sample
// point in it, its possible creatures plus the owner's live fauna there, and whether no
// species could be placed in it.
struct FaunaCellEntry {
    std::uint16_t key = 0;
    std::uint32_t firstPoint = 0;
    std::uint32_t value = 0;
    bool exhausted = false;
};

// Adds the id to a sorted set of distinct ids.
void InsertGroupId(std::vector<std::int32_t>& set, std::int32_t groupId);

}  // namespace creatures
