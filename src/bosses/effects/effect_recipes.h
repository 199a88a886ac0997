// The fixed looks and sounds the attack effects play when an effect starts or strikes:
// particle bursts, sounds at a point, rings of gust and snow, debris and frost on the ground,
// and the shakes that go with the heavy ones. Nothing is shown without a particle system and
// nothing is heard without a sound engine.
#pragma once

#include <cstdint>

#include "bosses/effects/effect_context.h"
#include "core/vector_math.h"
#include "world/block_ids.h"

namespace game {

// One burst: count particles of the block's colour in the box round the position, moving with
// the velocity give or take the jitter, sized 0.75..1.25 × size, living 0.7..1.3 × life.
void EmitBurst(const EffectContext& context, const Vector3& position, const Vector3& velocity, const Vector3& box,
               float jitter, float size, float life, float gravity, BlockId block, std::int32_t count);

// A sound at the point, full up to 4 blocks and heard up to the maximum distance.
void PlaySoundAt(const EffectContext& context, const Vector3& position, std::uint16_t soundId, float volume,
                 float pitch, float maxDistance);

// The cry and the ring of 14 cloud puffs of a diving or wind attack.
void GustRing(const EffectContext& context, const Vector3& point, float pitch, float range, float scale);

// count + 1 loose blocks of the ground's colour round the centre (one at the centre), drawn
// only, never placed in the world.
void SpawnDebrisRing(const EffectContext& context, const Vector3& centre, float radius, float scale,
                     std::int32_t count, float phase);

// Three shrinking blocks of blue ice stacked on the point.
void StackDebris(const EffectContext& context, const Vector3& point, float height);

// An icy blow along the direction: ice and snow thrown, frost patches on six rays, the smash
// and a shake.
void FrostImpact(const EffectContext& context, const Vector3& point, const Vector3& direction, float scale);

// A bellow with a ring of snow.
// The named styles play it.
void BellowRing(const EffectContext& context, const Vector3& point);

// The toll, clank, rubble and shake of bone walls rising round the boss at the point.
// The named styles play it.
void BoneWallBurst(const EffectContext& context, const Vector3& point, float scale);

// A thunderbolt striking the point: thunder, sparks, dust of the ground and a shake.
// The named styles play it.
void LightningImpact(const EffectContext& context, const Vector3& point);

}  // namespace game
