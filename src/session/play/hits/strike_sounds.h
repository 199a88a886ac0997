// The sound of a creature's blow on the player, chosen by the attacker's kind. Pure; the
// hits room plays what it returns.
#pragma once

#include <cstdint>

namespace game {
struct CreatureSpecies;
}

// The sound a creature's blow adds where it comes from when it hurts the player, chosen by
// the attacker's kind: ogres smash, the walking dead bite, insects sting; others add none.
struct StrikeSound {
    std::uint16_t id = 0xFFFF;  // no sound
    float volume = 0.0f;
    float pitch = 1.0f;
};

StrikeSound AttackerStrikeSound(const game::CreatureSpecies& species);
