// The winged bosses' scene for the two sky bosses: one step of the style's script toward a
// target the test chooses (so a target need not be a player), a boss that may strike at once,
// far-off players to reach a chosen player index, and the hits a run leaves by status.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "bosses/flying/flying_boss_frame.h"
#include "bosses/flying/flying_boss_scene.h"
#include "bosses/flying/flying_boss_scripts.h"
#include "creatures/world/creature_world.h"

namespace sky_testing {

inline constexpr float kGround = flying_testing::kFloor;

using Script = bool (*)(game::FlyingBossFrame&);

struct SkyScene : flying_testing::FlyingScene {
    // An engaged boss hovering at the point, facing the yaw.
    creatures::Creature& AddSkyBoss(std::uint32_t speciesIndex, const Vector3& at, float yaw = 0.0f)
    {
        creatures::Creature& boss = AddFlyer(speciesIndex, at);
        boss.view.yaw = yaw;
        boss.targetYaw = yaw;
        return boss;
    }

    // Past its first pause: the next step may start an attack where the boss stands.
    static void ReadyToStrike(creatures::Creature& boss)
    {
        boss.boss.flying.woke = 1;
        boss.boss.flying.restPause = 0.01f;
    }

    // Remote players far off to one side, so the next one added has the index `index`.
    void FillRemotePlayersUpTo(std::uint32_t index, const Vector3& farAway)
    {
        while (creatures.remotePlayers.size() + 1 < index) {
            AddRemotePlayer(farAway + Vector3{static_cast<float>(creatures.remotePlayers.size()), 0.0f, 0.0f});
        }
    }

    bool ScriptStep(creatures::Creature& boss, const Vector3& target, Script script)
    {
        game::FlyingBossFrame frame = FrameOf(boss, target);
        return script(frame);
    }

    // Steps the script for the seconds toward a fixed target.
    void StepFor(creatures::Creature& boss, const Vector3& target, Script script, float seconds)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += bosses_testing::kStep) ScriptStep(boss, target, script);
    }

    // The hits queued so far with the status code.
    std::size_t HitsWith(std::uint8_t status) const
    {
        return static_cast<std::size_t>(std::count_if(creatures.playerHits.begin(), creatures.playerHits.end(),
                                                      [&](const auto& hit) { return hit.sideEffect == status; }));
    }
};

}  // namespace sky_testing
