/*
 * Sends a boss's sounds to the step's sound requests and its dust and block bursts to the world's
 * particle system. Without a particle system the two particle functions do nothing.
 */
#include "bosses/state/boss_sound_dust.h"

#include <cmath>

#include "audio/sound_requests.h"
#include "creatures/world/creature_world.h"
#include "world/particle_system.h"
#include "world/world.h"

namespace game {

namespace {

constexpr float kSoundReferenceBlocks = 4.0f;
constexpr float kDustRaise = 0.2f;
constexpr BlockId kFirstColourlessId = 250;

}  // namespace

void PlayBossSound(const BossStep& step, std::uint16_t soundId, float volume, float pitch, float maxDistance)
{
    audio::RequestSoundAt(step.sounds, soundId, step.boss.position, volume, pitch, kSoundReferenceBlocks, maxDistance,
                          Vector3{});
}

void EmitGroundDust(const BossStep& step, const Vector3& point, int amount, float size)
{
    ParticleSystem* particles = step.creatures.particles;
    if (particles == nullptr) return;
    // The cell below the point is read: feet at y = 64.0 give cell 63.
    const BlockId under =
        step.world.GetBlock(static_cast<std::int32_t>(std::floor(point.x)),
                            static_cast<std::int32_t>(std::floor(point.y)) - 1,
                            static_cast<std::int32_t>(std::floor(point.z)));
    // Id 0 and ids from 250 up fall back to dirt, so dust still appears over them.
    const BlockId colour = under >= 1 && under < kFirstColourlessId ? under : blocks::kDirt;
    particles->EmitBurst(point + Vector3{0.0f, kDustRaise, 0.0f}, colour, amount, size);
}

void EmitBlockBurst(const BossStep& step, std::int32_t x, std::int32_t y, std::int32_t z, BlockId id, int amount,
                    float size)
{
    ParticleSystem* particles = step.creatures.particles;
    // Unlike the ground dust, an id without a colour gives no burst here, not a dirt one.
    if (particles == nullptr || id >= kFirstColourlessId) return;
    // Block coordinates name the low corner, so block -3 has its centre at -2.5.
    const Vector3 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, static_cast<float>(z) + 0.5f};
    particles->EmitBurst(centre, id, amount, size);
}

}  // namespace game
