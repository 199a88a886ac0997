// A boss of one of the bell, blood caster, trident or dwarf king styles (or any boss with the
// magnet) in the boss test world, run through the named styles' hazard block by hand, as a
// host or as a joined client.
#pragma once

#include <cstdint>

#include "bosses/effects/boss_effects_scene.h"
#include "bosses/effects/later_attack_effects.h"

namespace effects_testing {

inline constexpr std::uint8_t kCarillonStyle = 17;
inline constexpr std::uint8_t kKharraStyle = 18;
inline constexpr std::uint8_t kPoseidonStyle = 19;
inline constexpr std::uint8_t kReyEnanoStyle = 20;

struct BeatStyleScene : EffectsBossScene {
    explicit BeatStyleScene(std::uint8_t style, bool joined = false)
    {
        kind->dungeon = style;
        creatures.joinedClient = joined ? 1 : 0;
    }

    void RunStyle(bool newStep = false, float dt = kStep)
    {
        const game::EffectContext context{creatures, world, nullptr};
        game::LaunchNamedStyleHazards(Effects(context, newStep, dt));
    }

    // Passes of the step from its start, the attack clock moved on by dt before each (the first
    // pass is the step's new one); the callback sees each pass after it ran.
    template <typename AfterPass>
    void RunStep(std::int32_t passes, AfterPass&& afterPass, float dt = kStep)
    {
        for (std::int32_t i = 0; i < passes; ++i) {
            Boss().attackElapsed += dt;
            RunStyle(i == 0, dt);
            afterPass(i);
        }
    }
    void RunStep(std::int32_t passes, float dt = kStep)
    {
        RunStep(passes, [](std::int32_t) {}, dt);
    }
};

}  // namespace effects_testing
