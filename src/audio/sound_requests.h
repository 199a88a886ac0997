// The sounds the rules ask for in a frame, as plain records in the order asked. Rules,
// creatures and bosses only push onto the list; the session's sound drain plays it on the
// audio engine once a frame and empties it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/vector_math.h"

namespace audio {

enum class SoundRequestKind : std::uint8_t {
    kAt,           // an effect at a world position
    kPlain,        // an effect without position
    kExplosion,    // a blast of `amount` power at the position
    kCombatMusic,  // holds the combat music up for `amount` seconds
};

struct SoundRequest {
    SoundRequestKind kind = SoundRequestKind::kPlain;
    std::uint16_t soundId = 0;
    Vector3 position;
    float volume = 1.0f;
    float pitch = 1.0f;
    float referenceDistance = 0.0f;
    float maxDistance = 0.0f;
    Vector3 velocity;
    float amount = 0.0f;
};

// Far more than a frame asks for; a list nothing drains (no frame running) stops here
// instead of growing for as long as the program runs.
inline constexpr std::size_t kMostSoundRequests = 1024;

struct SoundRequests {
    std::vector<SoundRequest> pending;  // in the order asked
    std::uint64_t dropped = 0;          // asked while the list was full
};

// Each pushes one request; a null list (a rule run without a session's sounds, as in tests
// of its own) asks for nothing.
void RequestSoundAt(SoundRequests* sounds, std::uint16_t soundId, const Vector3& position, float volume, float pitch,
                    float referenceDistance, float maxDistance, const Vector3& velocity);
void RequestSound(SoundRequests* sounds, std::uint16_t soundId, float volume, float pitch);
void RequestExplosion(SoundRequests* sounds, const Vector3& position, float power);
void RequestCombatMusic(SoundRequests* sounds, float seconds);

}  // namespace audio
