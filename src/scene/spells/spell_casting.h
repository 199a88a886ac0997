#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "rules/hit_targets.h"
#include "scene/spells/spell_effect_system.h"

// Spells aimed from a caster toward a point: the flying bodies, the burst and flash at the
// hand, and the instant chain lightning and shadow drain. Ground-targeted kinds start through
// SpawnGroundSpellEffect instead and do nothing here, as do unknown kinds and points that are
// not finite. On the remote system the power is held within 0..1 and the speed within 0..300.
void SpawnSpellEffect(SpellEffectSystem& system, std::uint8_t kind, const Vector3& from, const Vector3& to,
                      float speed, float power, const game::HitTargets* creatures);
