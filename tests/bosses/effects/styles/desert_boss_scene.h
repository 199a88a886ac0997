// One desert boss (the gorgon, the mud drowned or the sun priest) in the boss test world with a
// particle system: its style's blocks are called by hand with the new-step flag the test picks,
// or the whole attack-effects pass is run as on the host or on a joined client.
#pragma once

#include <cstdint>

#include "bosses/effects/attack_look_scene.h"
#include "bosses/effects/named_style_blocks.h"

namespace desert_testing {

using effects_testing::AddAttack;
using effects_testing::kStep;

inline constexpr std::uint8_t kGorgona = 7;
inline constexpr std::uint8_t kMorkath = 8;
inline constexpr std::uint8_t kAkhenSun = 9;

struct DesertScene : effects_testing::AttackLookScene {
    explicit DesertScene(std::uint8_t style) { kind->dungeon = style; }

    void AsJoinedClient() { creatures.joinedClient = 1; }

    template <typename Block>
    void Call(Block block, bool newStep, float dt = kStep)
    {
        const game::EffectContext context{creatures, world, nullptr};
        block(Effects(context, newStep, dt));
    }
    void Hazards(bool newStep, float dt = kStep) { Call(game::AkhenSunHazards, newStep, dt); }
};

}  // namespace desert_testing
