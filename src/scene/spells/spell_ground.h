// Spells cast at a point on the ground, the shared explosion bursts, the meteor's landing, the
// glow of a spell being charged and the ring of a level-up.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "rules/hit_targets.h"
#include "scene/spells/spell_effect_system.h"

struct ParticleSystem;
struct World;

// The ground spell of the kind at the ground below point; dir is the caster's view. Nothing for
// other kinds or values that are not finite; on the remote system the power is held within 0..1.
void SpawnGroundSpellEffect(SpellEffectSystem& system, std::uint8_t kind, const World* world, const Vector3& point,
                            const Vector3& dir, float power);
// Takes the first free fire-whirl slot; nothing when all twelve are busy.
void SpawnFireWhirl(SpellEffectSystem& system, const World* world, const Vector3& point, const Vector3& dir,
                    float power);
// Sparks, puffs, droplets and a flash of the element; fire hands over to SpawnFireBurst.
void SpawnElementBurst(SpellEffectSystem& system, const Vector3& point, std::uint8_t element, float scale);
// Embers, smoke and sparks, no flash.
void SpawnFireBurst(SpellEffectSystem& system, const Vector3& point, float scale);
// A meteor or fireball landing: steam in water; else fire, a flash, a push of the creatures
// and, on the local system with a power above 0, a block blast listed in blasts.
void DetonateMeteor(SpellEffectSystem& system, const SpellProjectile& projectile, const Vector3& point, bool inWater,
                    World* world, ParticleSystem* blockParticles,
                    game::HitTargets* creatures);

// A full charge takes 1.2 s of calls.
inline constexpr float kFullChargeSeconds = 1.2f;
inline constexpr float kFizzleCharge = 0.2f;
void UpdateSpellCharge(SpellEffectSystem& system, float dt, const Vector3& point, std::uint8_t kind);
// The charge reached; 0 when none runs or when it fizzles below 0.2.
float ReleaseSpellCharge(SpellEffectSystem& system);

// The ring of a level-up round the player's feet, the local one and those other players send.
void SpawnGroundRing(SpellEffectSystem& system, const Vector3& point);
