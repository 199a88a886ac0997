// One boss of a star style (ankhor, behemoth, aethelgard, kraken) in the boss test world, run
// through its style's hazard block by hand: the test sets its attack and strike point, calls
// the block with the new-step flag it chooses and moves the attack clock as a script would.
#pragma once

#include <cstdint>

#include "bosses/effects/boss_effects_scene.h"
#include "bosses/effects/named_style_blocks.h"

namespace star_testing {

using effects_testing::AddAttack;
using effects_testing::kStep;

inline constexpr game::BossAnimation kAnkhorStyle = 25;
inline constexpr game::BossAnimation kBehemothStyle = 26;
inline constexpr game::BossAnimation kAethelgardStyle = 27;
inline constexpr game::BossAnimation kKrakenStyle = 28;

struct StarScene : effects_testing::EffectsBossScene {
    using Block = void (*)(const game::CreatureEffects&);
    Block hazards = nullptr;

    StarScene(game::BossAnimation style, Block block) : hazards(block) { kind->dungeon = style; }

    void JoinAsClient() { creatures.joinedClient = 1; }

    void Run(bool newStep, float dt = kStep)
    {
        const game::EffectContext context{creatures, world, nullptr};
        hazards(Effects(context, newStep, dt));
    }

    // The step's first pass, then passes with the clock moved on by dt until it reaches the seconds.
    template <typename EachPass>
    void RunStep(float seconds, EachPass&& eachPass, float dt = kStep)
    {
        Run(true, dt);
        eachPass();
        while (Boss().attackElapsed + dt <= seconds + 1e-4f) {
            Boss().attackElapsed += dt;
            Run(false, dt);
            eachPass();
        }
    }
};

}  // namespace star_testing
