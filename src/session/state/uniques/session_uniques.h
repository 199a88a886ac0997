#pragma once

#include <cstdint>

// What the session keeps of the unique monsters' sky while it runs: the cosmic storm and its
// check, the crimson moon and the state last announced, and the spawn roll's generator. The
// defeats and the rules live with the session's rules (SessionRuleState::uniques).
struct SessionUniques {
    bool cosmicStorm = false;
    float cosmicCheckSeconds = 0.0f;  // to the next storm check; the first step checks at once
    bool crimsonMoon = false;
    bool crimsonMoonShown = false;  // so a session that starts under the moon announces it
    std::uint32_t spawnRandom = 0;  // the spawn roll's state; 0 is replaced before use
};
