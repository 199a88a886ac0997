// The session's own producers of the frame light list and of the effects' creature
// spheres: the ring of a charging spell, the glow of a levelled held item, the red eyes of
// unique monsters, and a sphere round every nearby creature. They only append.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "creatures/drawing/creature_lights.h"
#include "creatures/world/creature_world.h"
#include "scene/spells/spell_effect_system.h"

// One entry of the frame light list.
using PointLight = creatures::GlowLight;

// The ring a charging spell draws round the player, closing in as the charge grows.
inline constexpr int kChargeRingLightCount = 28;
inline constexpr float kChargeRingLightRadius = 0.3f;
float ChargeRingRadius(float charge);
float ChargeRingIntensity(float charge);

// `count` lights on a level ring round `centre`, turning with the session clock `t` (seconds).
void AddChargeRingLights(std::vector<PointLight>& lights, const Vector3& centre, float radius, std::uint32_t colour,
                         int count, float lightRadius, float intensity, float t);

// Held items glow from this level on.
inline constexpr std::uint8_t kHeldLightFirstLevel = 7;
// The glow of a held item of `level` at the hand point (already carried through the hand's
// transform by the character drawing); nothing below level 7.
void AddHeldItemLight(std::vector<PointLight>& lights, const Vector3& handPoint, std::uint8_t level, float size,
                      float phase, float t);

// Two red eyes on every unique monster within 96 blocks of the camera.
inline constexpr float kUniqueEyeReach = 96.0f;
void AddUniqueEyeLights(std::vector<PointLight>& lights, const creatures::CreatureWorld& world,
                        const creatures::SpeciesList& species, const Vector3& camera, float t);

// A sphere round every awake, living creature and standing horde unit within 64 blocks.
inline constexpr float kCreatureSphereReach = 64.0f;
void AddCreatureSpheres(std::vector<CreatureSphere>& spheres, const creatures::CreatureWorld& world,
                        const creatures::SpeciesList& species, const Vector3& camera);

// What the session's own lights read of the frame.
struct SessionLightInputs {
    bool charging = false;     // a spell is charging: the ring shows
    float charge = 0.0f;       // 0..1
    Vector3 ringCentre;        // the player's feet
    std::uint32_t ringColour = 0;  // the charging element's light
    Vector3 handPoint;         // the held item's working end
    std::uint8_t heldLevel = 0;  // of the held stack; 0 for an empty hand
    double clock = 0.0;        // the session clock, seconds
};

inline constexpr float kHeldLightSize = 1.2f;      // blocks, before the level's factor
inline constexpr float kLocalHeldLightPhase = 0.0f;

// The charge ring, the held item's glow and the unique monsters' eyes (none without a world).
void AddSessionLights(std::vector<PointLight>& lights, const SessionLightInputs& inputs,
                      const creatures::CreatureWorld* world, const creatures::SpeciesList& species,
                      const Vector3& camera);
