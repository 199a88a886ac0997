#pragma once

#include <cstdint>

#include "core/vector_math.h"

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
