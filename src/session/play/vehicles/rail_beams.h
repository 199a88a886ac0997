// A low beam over the track that a cart's rider did not duck under: a quarter of the
// rider's health, past armour, and off the cart.
#pragma once

#include <string>

namespace audio {
struct SoundRequests;
}  // namespace audio
struct HudMessageList;
struct SessionPlayer;
struct VehicleSystem;
namespace game {
struct CombatRules;
}

inline constexpr float kBeamHealthShare = 0.25f;
inline constexpr float kBeamFlashSeconds = 0.6f;

struct BeamWorld {
    SessionPlayer& player;
    VehicleSystem& vehicles;
    const game::CombatRules* combatRules = nullptr;  // null: no hit can be dealt
    HudMessageList& messages;
    std::string crouchKey;  // the shown name of the crouch binding
    audio::SoundRequests* sounds = nullptr;  // the blow's hurt; none: silent
};

// "¡Una viga! Agáchate (Ctrl) al pasar por debajo" for the key Ctrl.
std::string BeamWarning(const std::string& crouchKey);

// Strikes the local rider when the vehicle he rides is among the struck ones, and empties the list.
void StrikeRidersUnderBeams(BeamWorld& beams);
