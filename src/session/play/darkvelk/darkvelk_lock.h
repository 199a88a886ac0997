// The lock-on of a Dark Velk world: a press picks the hostile creature nearest the view
// within 24 blocks (or the nearest one under 12 behind), another press lets it go; while
// locked the camera turns toward it until it dies or goes beyond 30 blocks.
#pragma once

#include <cstdint>

struct ModelAssets;
struct SessionDarkVelk;
struct SessionPlayer;

namespace creatures {
class CreatureWorld;
}  // namespace creatures

inline constexpr float kLockSearchRadius = 24.0f;
inline constexpr float kLockNearRadius = 12.0f;
inline constexpr float kLockKeepRadius = 30.0f;
inline constexpr float kLockCone = 0.7f;  // cosine of the view cone that is preferred

// What a lock looks among: the creatures and their species; either may be null (nothing locks).
struct LockSight {
    const creatures::CreatureWorld* creatures = nullptr;
    const ModelAssets* models = nullptr;
};

// The locked enemy's id, or 0 when nothing can be locked.
std::int32_t PickLockTarget(const LockSight& sight, const SessionPlayer& player);
void ToggleLockOn(SessionDarkVelk& moves, const LockSight& sight, const SessionPlayer& player);
// Turns the player's camera toward the target; drops it when it is gone, dead or too far.
void TrackLockTarget(SessionDarkVelk& moves, const creatures::CreatureWorld* world, SessionPlayer& player,
                     float frameSeconds);
