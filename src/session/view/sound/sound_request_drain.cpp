/*
 * Walks the pending list once and hands each entry to the engine call its kind selects, so the two
 * functions together turn stored records into sound.
 */
#include "session/view/sound/sound_request_drain.h"

#include "audio/audio_engine.h"
#include "audio/sound_requests.h"

namespace {

void PlayRequest(audio::AudioEngine& engine, const audio::SoundRequest& request)
{
    // The fields read depend on the kind: a plain sound ignores position and distances, and amount
    // serves both the explosion and the combat music.
    switch (request.kind) {
    case audio::SoundRequestKind::kAt:
        engine.PlayAt(request.soundId, request.position, request.volume, request.pitch, request.referenceDistance,
                      request.maxDistance, request.velocity);
        break;
    case audio::SoundRequestKind::kPlain:
        engine.Play(request.soundId, request.volume, request.pitch);
        break;
    case audio::SoundRequestKind::kExplosion:
        engine.PlayExplosion(request.position, request.amount);
        break;
    case audio::SoundRequestKind::kCombatMusic:
        engine.HoldCombatMusic(request.amount);
        break;
    }
}

}  // namespace

void PlaySoundRequests(audio::AudioEngine& engine, audio::SoundRequests& sounds)
{
    // Nothing reached from PlayRequest may append to pending, since growth would invalidate this
    // loop's iterators.
    for (const audio::SoundRequest& request : sounds.pending)
        PlayRequest(engine, request);
    sounds.pending.clear();  // keeps its room: no allocation in the frames that follow
}
