/*
 * Keeps the age and direction of the player's last hit and copies them to the drawn character.
 */
#include "session/state/posing/player_reactions.h"

#include <cmath>

#include "models/draw/character_pose_inputs.h"

namespace {

constexpr float kSameSpotSquared = 1e-6f;

}  // namespace

void StartHitReaction(PlayerReactionClocks& clocks, const Vector3& position, const Vector3& source,
                      float facingYaw)
{
    // Restarted before the points are checked, so a hit without a usable direction still counts.
    clocks.hitAge = 0.0f;
    const float dx = source.x - position.x;
    const float dz = source.z - position.z;
    if (!std::isfinite(dx) || !std::isfinite(dz)) {
        if (std::isfinite(facingYaw))
            clocks.hitFromYaw = facingYaw;
        return;
    }
    // Yaw 0 points along +z: a source straight along +x gives a quarter turn.
    clocks.hitFromYaw = dx * dx + dz * dz > kSameSpotSquared ? std::atan2(dx, dz) : facingYaw;
}

void AdvanceReactionClocks(PlayerReactionClocks& clocks, float seconds)
{
    // A clock resting at kReactionNever stays there.
    if (clocks.hitAge < kReactionNever && std::isfinite(seconds) && seconds > 0.0f)
        clocks.hitAge = std::fmin(kReactionNever, clocks.hitAge + seconds);
}

void CopyReactionClocks(const PlayerReactionClocks& clocks, EventClocks& drawn)
{
    drawn.hitAge = clocks.hitAge;
    drawn.hitFromYaw = clocks.hitFromYaw;
}
