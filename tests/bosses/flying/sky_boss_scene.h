// A hall for the two sky bosses' tests: the boss scene's stone floor up to y 63, a flying boss
// species of the sky lord's or the six-winged boss's style, players anywhere, and one step of
// the style's script toward a target the test chooses (so a target need not be a player).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "bosses/flying/flying_boss_frame.h"
#include "bosses/flying/flying_boss_scripts.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "bosses/boss_fixture.h"

namespace sky_testing {

inline constexpr float kGround = 64.0f;

using Script = bool (*)(game::FlyingBossFrame&);

struct SkyScene : bosses_testing::BossScene {
    // A winged boss species of the style with no attacks yet.
    game::CreatureSpecies& NewSkyBoss(const std::string& id, std::uint8_t style)
    {
        game::CreatureSpecies& s = NewBossSpecies(id);
        s.movementType = game::MovementType::kAir;
        s.dungeon = style;
        s.speed = 6.0f;
        return s;
    }

    // An engaged boss hovering at the point, facing the yaw.
    creatures::Creature& AddSkyBoss(std::uint32_t speciesIndex, const Vector3& at, float yaw = 0.0f)
    {
        creatures::Creature& boss = AddBoss(speciesIndex, at);
        boss.chaseTimer = 30.0f;
        boss.view.yaw = yaw;
        boss.targetYaw = yaw;
        return boss;
    }

    creatures::Creature& Boss() { return creatures.creatures.front(); }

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

    // The frame the winged step hands the script, measured as that step measures it.
    game::FlyingBossFrame FrameOf(creatures::Creature& boss, const Vector3& target)
    {
        const game::CreatureSpecies& s = species[boss.speciesIndex];
        game::FlyingBossFrame frame{StepOf(boss), target};
        frame.flightSpeed = std::max(3.0f, s.speed);
        frame.bodyRadius = boss.scale * s.width * 0.5f;
        frame.bodyHeight = boss.scale * s.height;
        frame.toTargetX = target.x - boss.position.x;
        frame.toTargetZ = target.z - boss.position.z;
        frame.targetDistance = std::hypot(frame.toTargetX, frame.toTargetZ);
        frame.engaged = boss.chaseTimer > 0.0f;
        return frame;
    }

    bool Step(creatures::Creature& boss, const Vector3& target, Script script)
    {
        game::FlyingBossFrame frame = FrameOf(boss, target);
        return script(frame);
    }

    // Steps the script for the seconds toward a fixed target.
    void StepFor(creatures::Creature& boss, const Vector3& target, Script script, float seconds)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += bosses_testing::kStep) Step(boss, target, script);
    }

    // The hits queued so far with the status code.
    std::size_t HitsWith(std::uint8_t status) const
    {
        return static_cast<std::size_t>(std::count_if(creatures.playerHits.begin(), creatures.playerHits.end(),
                                                      [&](const auto& hit) { return hit.sideEffect == status; }));
    }
};

}  // namespace sky_testing
