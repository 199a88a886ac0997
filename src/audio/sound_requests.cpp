/*
 * Builds one record per request and passes it to Push, which alone decides whether it joins the
 * list. Nothing is played or checked here, so an unknown sound id is stored like any other.
 */
#include "audio/sound_requests.h"

namespace audio {

namespace {

void Push(SoundRequests* sounds, const SoundRequest& request)
{
    if (sounds == nullptr)
        return;
    // A full list keeps its oldest requests and counts the new one as dropped.
    if (sounds->pending.size() >= kMostSoundRequests) {
        ++sounds->dropped;
        return;
    }
    sounds->pending.push_back(request);
}

}  // namespace

void RequestSoundAt(SoundRequests* sounds, std::uint16_t soundId, const Vector3& position, float volume, float pitch,
                    float referenceDistance, float maxDistance, const Vector3& velocity)
{
    // The values are matched by position, so they must follow the field order of SoundRequest;
    // `amount` is left at its default.
    Push(sounds, {SoundRequestKind::kAt, soundId, position, volume, pitch, referenceDistance, maxDistance, velocity});
}

void RequestSound(SoundRequests* sounds, std::uint16_t soundId, float volume, float pitch)
{
    SoundRequest request;
    request.soundId = soundId;
    request.volume = volume;
    request.pitch = pitch;
    Push(sounds, request);
}

void RequestExplosion(SoundRequests* sounds, const Vector3& position, float power)
{
    SoundRequest request;
    request.kind = SoundRequestKind::kExplosion;
    request.position = position;
    request.amount = power;
    Push(sounds, request);
}

void RequestCombatMusic(SoundRequests* sounds, float seconds)
{
    SoundRequest request;
    request.kind = SoundRequestKind::kCombatMusic;
    request.amount = seconds;
    Push(sounds, request);
}

}  // namespace audio
