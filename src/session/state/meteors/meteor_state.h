// The meteor showers of a session: when the sky is next looked at, the running shower and
// the boss whose fiery rain was called, the falling meteors with their trails and the
// impacts they reported this frame.
#pragma once

#include <cstdint>
#include <vector>

#include "core/random.h"
#include "world/meteor_shower.h"

inline constexpr float kFirstMeteorCheckSeconds = 120.0f;
inline constexpr std::uint32_t kMeteorDecisionSeed = 0x6D2B79F5u;

struct SessionMeteors {
    float checkTimer = kFirstMeteorCheckSeconds;  // simulation seconds to the next look at the sky
    float showerLeft = 0.0f;                       // seconds of the running shower; 0 none
    float nextMeteor = 0.0f;                       // seconds to the shower's next meteor
    bool furyRain = false;                         // the running shower is a boss's fiery rain
    std::int32_t furyBoss = 0;                     // the boss that already called its rain
    XorShift32 random{kMeteorDecisionSeed};
    MeteorShower shower;                    // every instance animates the same meteors
    std::vector<MeteorImpact> impacts;      // the shower's arrivals, emptied every frame
};
