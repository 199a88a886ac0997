// The magic shown around a character holding a staff: sparks when a swing starts, the glowing
// trail the off hand draws while a spell charges, the rings, flakes, sparks, spores and motes
// of a tier-4 charge by its element, and the burst when a cast is released. The
// particles go to the session's spell effects within the frame's spell budget; nothing here
// changes the character or the world.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "models/assets/held_model.h"
#include "models/draw/character_effects.h"

namespace game {
struct CreatureSpecies;
struct ItemDefinition;
}
struct ModelPose;
struct PoseState;

inline constexpr std::size_t kMaxCharacterSpellParticles = 9000;

// What the staff effects read of one drawn character this frame.
struct StaffEffectsInput {
    const game::CreatureSpecies* species = nullptr;
    const ModelPose* pose = nullptr;
    Vector3 position;  // feet
    HeldModel held;
    int tier = 0;                  // 1..4 from the staff's level; 0 none
    std::uint8_t swingElement = 0;  // the element group of the staff's spell
    float swingCooldown = 0.45f;   // the staff's weapon cooldown, else its mining interval
    float charge = 0.0f;           // 0..1; remote players always 0
    float dt = 0.0f;
};

// The swing's element (of the staff's primary spell, else its secondary) and its length (the
// weapon's cooldown, else the mining interval when above 0, else 0.45 s).
void SetStaffSwing(const game::ItemDefinition& staff, StaffEffectsInput& input);

// ((2 u1 - 1) r, (2 u2 - 1) r, (2 u3 - 1) r) from three fractions drawn in that order.
Vector3 RandomOffset(CharacterEffectsFrame& frame, float radius);

// One spell particle within the frame's budget; the budget is spent even when the particle is
// refused (a full list or no life).
void EmitSpellParticle(CharacterEffectsFrame& frame, const Vector3& position, const Vector3& velocity, float life,
                       float size, std::uint8_t element, std::uint8_t motion);

void EmitStaffEffects(CharacterEffectsFrame& frame, const StaffEffectsInput& input, const PoseState& pose,
                      CharacterEffectsState& state);
