// A sky for the winged bosses' tests: the boss scene's stone floor (standing height 64), a
// winged boss species of a chosen style, one step of the winged AI, the frame a script would
// receive, and the hits and strike marks a run leaves.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "bosses/boss_ai_steps.h"
#include "bosses/boss_fixture.h"
#include "bosses/flying/flying_boss_frame.h"
#include "models/definitions/creature_species.h"

namespace flying_testing {

inline constexpr float kFloor = 64.0f;  // where a body stands on the scene's floor

struct FlyingScene : bosses_testing::BossScene {
    // A winged boss species of the style (an `anim.dungeon` kind; 0 none) and flight (`anim.flight`:
    // 0 none, 1 roc, 2 dragon), 2 blocks wide and tall, flying at 6 blocks/s.
    game::CreatureSpecies& NewFlyer(const std::string& id, std::uint8_t style = 0, std::uint8_t flight = 1)
    {
        game::CreatureSpecies& s = NewBossSpecies(id);
        s.movementType = game::MovementType::kAir;
        s.dungeon = style;
        s.flight = flight;
        s.width = 2.0f;
        s.height = 2.0f;
        s.speed = 6.0f;
        return s;
    }

    // A fighting boss (its alert timer running) at the point.
    creatures::Creature& AddFlyer(std::uint32_t speciesIndex, const Vector3& at, float health = 400.0f)
    {
        creatures::Creature& boss = AddBoss(speciesIndex, at, health);
        boss.chaseTimer = 1000.0f;
        return boss;
    }

    creatures::Creature& Boss(std::size_t i = 0) { return creatures.creatures[i]; }

    // One winged step of the boss toward the target (the local player's feet when not given).
    bool Step(creatures::Creature& boss, float dt = bosses_testing::kStep)
    {
        return game::RunFlyingBossAi(creatures, boss, species[boss.speciesIndex], world, dt, creatures.playerPos);
    }

    // The frame a script would receive for the boss this step toward the target, measured as
    // the winged step measures it for a boss at its normal pace.
    game::FlyingBossFrame FrameOf(creatures::Creature& boss, const Vector3& target, float dt = bosses_testing::kStep)
    {
        const game::CreatureSpecies& s = species[boss.speciesIndex];
        game::FlyingBossFrame frame{StepOf(boss, dt), target};
        frame.flightSpeed = std::max(3.0f, s.speed);
        frame.bodyRadius = boss.scale * s.width * 0.5f;
        frame.bodyHeight = boss.scale * s.height;
        frame.toTargetX = target.x - boss.position.x;
        frame.toTargetZ = target.z - boss.position.z;
        frame.targetDistance = std::hypot(frame.toTargetX, frame.toTargetZ);
        frame.engaged = boss.chaseTimer > 0.0f;
        return frame;
    }

    // Puts the boss into the running attack of the entry at the step, the step's clock at 0.
    static void Run(creatures::Creature& boss, std::uint8_t slot, std::uint8_t move, std::uint8_t step,
                    float seconds)
    {
        boss.attackVariant = slot;
        boss.attackId = move;
        boss.attackStep = step;
        boss.attackElapsed = 0.0f;
        boss.attackDuration = seconds;
    }

    // Fills the box of blocks (both corners included).
    void Fill(std::int32_t x0, std::int32_t y0, std::int32_t z0, std::int32_t x1, std::int32_t y1, std::int32_t z1,
              BlockId id)
    {
        for (std::int32_t x = x0; x <= x1; ++x) {
            for (std::int32_t y = y0; y <= y1; ++y) {
                for (std::int32_t z = z0; z <= z1; ++z) Put(x, y, z, id);
            }
        }
    }
};

}  // namespace flying_testing
