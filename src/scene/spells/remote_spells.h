// Other players' spell effects replayed in the remote spell system from the visual effect
// messages they send. Touches only the system it is handed; never breaks blocks.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "rules/hit_targets.h"
#include "scene/spells/spell_effect_system.h"

struct World;

// Another player's visual effect as the type-46 message carries it, already read from its
// fixed fields: kind 0 a spell travelling from `from` to `to` at `speed`; kind 1 a ground
// spell at `to` along `direction` with `power`; kind 2 a level-up ring at `from`; kind 3 a
// shot of the player's weapon (an arrow of the rules; nothing for the spell effects).
struct RemoteSpellEffect {
    std::uint8_t kind = 0;
    std::uint8_t spell = 0;  // game::SpellId
    Vector3 from;
    Vector3 to;
    Vector3 direction;
    float power = 0.0f;  // first parameter
    float speed = 0.0f;  // second parameter
    std::uint8_t senderSlot = 0;  // the player who fired it
};

inline constexpr std::uint8_t kRemoteTravellingSpell = 0;
inline constexpr std::uint8_t kRemoteGroundSpell = 1;
inline constexpr std::uint8_t kRemoteLevelUp = 2;
inline constexpr std::uint8_t kRemoteWeaponShot = 3;

// Whether a peer's effect may be replayed: a kind of 0..3, a spell id below 24, every point
// finite and within a million blocks, and both parameters finite.
bool IsAcceptableRemoteEffect(const RemoteSpellEffect& effect);

// Replays the effect on the remote system with the speed held within 0..300 and the power
// within 0..1, so a crafted message costs no more than a real one. False when it was refused
// (and for weapon shots, which the caller fires itself).
bool ReplayRemoteEffect(SpellEffectSystem& remote, const RemoteSpellEffect& effect, const World* world,
                        const game::HitTargets* creatures);
