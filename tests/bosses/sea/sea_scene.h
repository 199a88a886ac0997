// A sea for the swimming bosses' tests: the boss scene's stone floor up to y 63 with water from
// y 64 to 79 over x and z from -24 to 24 (air above), a swimming boss species of a chosen
// style and one step of the sea AI.
#pragma once

#include <cstdint>
#include <string>

#include "bosses/boss_ai_steps.h"
#include "bosses/sea/sea_boss_frame.h"
#include "models/definitions/creature_species.h"
#include "bosses/boss_fixture.h"

namespace sea_testing {

inline constexpr std::int32_t kSeaLow = 64;
inline constexpr std::int32_t kSeaHigh = 79;
inline constexpr std::int32_t kSeaHalf = 24;
inline constexpr float kSurface = 80.0f;

struct SeaScene : bosses_testing::BossScene {
    SeaScene()
    {
        for (std::int32_t x = -kSeaHalf; x <= kSeaHalf; ++x) {
            for (std::int32_t z = -kSeaHalf; z <= kSeaHalf; ++z) {
                for (std::int32_t y = kSeaLow; y <= kSeaHigh; ++y) Put(x, y, z, blocks::kWater);
            }
        }
    }

    // A swimming boss species of the style (an `anim.dungeon` kind; 0 none), 2 blocks tall.
    game::CreatureSpecies& NewSeaBoss(const std::string& id, std::uint8_t style)
    {
        game::CreatureSpecies& s = NewBossSpecies(id);
        s.movementType = game::MovementType::kWater;
        s.dungeon = style;
        s.height = 2.0f;
        s.width = 1.2f;
        return s;
    }

    // A fighting boss at the point under the surface.
    creatures::Creature& AddSeaBoss(std::uint32_t speciesIndex, const Vector3& at, float health = 400.0f)
    {
        creatures::Creature& boss = AddBoss(speciesIndex, at, health);
        boss.waterSurfaceY = kSurface;
        boss.chaseTimer = 30.0f;
        return boss;
    }

    creatures::Creature& Boss(std::size_t i = 0) { return creatures.creatures[i]; }

    // One sea step of the boss toward the target (the local player's feet when not given).
    bool Step(creatures::Creature& boss, float dt = bosses_testing::kStep)
    {
        return game::RunWaterBossAi(creatures, boss, species[boss.speciesIndex], world, dt, creatures.playerPos);
    }
    // Steps for the seconds; false as soon as a step hands the boss back.
    bool StepFor(creatures::Creature& boss, float seconds)
    {
        bool handled = true;
        for (float t = 0.0f; t < seconds - 1e-4f; t += bosses_testing::kStep) handled = Step(boss) && handled;
        return handled;
    }

    // The frame a script would receive for the boss this step, with its terms unmeasured.
    game::SeaBossFrame FrameOf(creatures::Creature& boss, float dt = bosses_testing::kStep)
    {
        const game::CreatureSpecies& s = species[boss.speciesIndex];
        const game::BossStep step = StepOf(boss, dt);
        return game::SeaBossFrame{creatures, boss, s, world, dt, creatures.playerPos,
                                  static_cast<std::uint8_t>(step.usable), step.life,
                                  static_cast<std::uint8_t>(step.phase), boss.chaseTimer > 0.0f, s.height * boss.scale,
                                  0.5f * s.width * boss.scale + 1.1f, 1.0f, 0.5f, 0.0f, Vector3{0.0f, 0.0f, 1.0f},
                                  0.0f, step, nullptr, false};
    }
};

}  // namespace sea_testing
