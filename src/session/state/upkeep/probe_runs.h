#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/vector_math.h"
#include "world/settlement_buildings.h"

// Test probes that run once per program, not once per session: AppContext holds their
// clocks, so a second session of the same run neither repeats nor restarts them.

// The fence probe: a ring of fences around the player 25 s after the program's first step,
// then a line a second on how far he got from its centre.
struct FenceProbeRun {
    std::int64_t firstStepNanoseconds = 0;  // monotonic; 0 until the first step
    bool built = false;
    Vector3i centre;                        // the feet block the ring went up around
    float startY = 0.0f;                    // the feet's height when it went up
    std::uint32_t reports = 0;              // distance lines written
    std::int64_t nextReportNanoseconds = 0;
};

// The colossal search probe: simulation seconds counted up to its one run.
struct ColossalSearchProbeRun {
    float stepSeconds = 0.0f;
    bool done = false;
};

// The village probe (VELK_SONDA_ALDEA): whether it is on, when it looks next, and the wells it
// has reported, each once per run.
struct VillageProbe {
    bool on = false;
    double nextAt = 0.0;                    // real time of the next look
    std::vector<std::uint64_t> reportedWells;  // wells already logged, each once per process
    std::vector<StructurePlacement> pieces;    // scratch of the search
};

// The incursion probe forces one start in the run, at the first session that reaches the
// incursions' step, and only when the world that session opened held no saved incursion.
struct IncursionProbeRun {
    std::optional<bool> savedHeldBoss;  // what the first session's world held, once seen
    bool forced = false;
};
