// What the two-second pass over the structures round the player keeps. It lives for the whole
// run of the program (AppContext holds it), so a structure met in an earlier session of the run
// counts as seen and its stage is not announced again.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct DungeonPlan;

inline constexpr float kStructurePassSeconds = 2.0f;

struct StructurePassRun {
    float scanTimer = 0.0f;  // the pass runs when it reaches 0, then waits 2 s again
    std::vector<std::shared_ptr<const DungeonPlan>> nearbyPlans;  // found by the last pass
    std::uint32_t probeCount = 0;  // passes while the colossal probe is on
    // Structure keys already met, by stage kind; only a key met before a change is announced.
    std::vector<std::uint64_t> seenAtlantis;
    std::vector<std::uint64_t> seenTemples;
    std::vector<std::uint64_t> seenOakLairs;  // the Mother Oak and the Aurora lair
    std::vector<std::uint64_t> seenCalderas;
    // The stages are rebuilt in every session from the rooms done, so a session's first
    // reading of a structure is old news: only keys read before in this session are told.
    std::uint32_t session = 0xFFFFFFFFu;
    std::vector<std::uint64_t> readThisSession;
};
