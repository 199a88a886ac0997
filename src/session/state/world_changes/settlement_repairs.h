// The blocks of villages and cities that creatures broke, waiting to be put back once
// nobody has been near for a game day.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "world/block_ids.h"

inline constexpr std::size_t kMostSettlementRepairs = 20000;

struct SettlementRepair {
    Vector3i cell;
    BlockId before = 0;        // the block that was there
    double brokenAtHour = 0.0;  // game hours: days × 24 + hour
};

struct SettlementRepairs {
    std::vector<SettlementRepair> entries;  // at most 20000; not saved with the world
    float timer = 0.0f;                     // seconds towards the next pass, every 5 s
};
