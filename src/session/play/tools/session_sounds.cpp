/*
 * Wraps positioned sound requests with fixed distances, so that callers share the same reach: 48
 * blocks for buckets and 40 for the player's own sounds.
 */
#include "session/play/tools/session_sounds.h"

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "core/vector_math.h"

namespace {

constexpr float kBucketVolume = 0.9f;
constexpr float kBucketReferenceDistance = 1.5f;
constexpr float kBucketMaximumDistance = 48.0f;
constexpr float kPlayerReferenceDistance = 2.0f;
constexpr float kPlayerMaximumDistance = 40.0f;

}  // namespace

void PlayBucketSound(audio::SoundRequests* sounds, std::int32_t x, std::int32_t y, std::int32_t z)
{
    // Block coordinates name a corner, and half a block on each axis reaches the middle: block 3,
    // 64, -2 sounds from 3.5, 64.5, -1.5.
    const Vector3 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, static_cast<float>(z) + 0.5f};
    audio::RequestSoundAt(sounds, audio::kSoundStepWater, centre, kBucketVolume, 1.0f, kBucketReferenceDistance,
                          kBucketMaximumDistance, Vector3{});
}

void PlaySoundAtPlayer(audio::SoundRequests* sounds, const Vector3& player, std::uint16_t sound, float volume,
                       float pitch)
{
    audio::RequestSoundAt(sounds, sound, player, volume, pitch, kPlayerReferenceDistance, kPlayerMaximumDistance,
                          Vector3{});
}
