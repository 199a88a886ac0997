/*
 * Feeds the audio engine from the player's state: the camera as listener, the body's velocity, and
 * the track that suits the ground underfoot. The chosen track is remembered in the player's step
 * state, which serves only to log changes here.
 */
#include "session/view/sound/session_audio.h"

#include <cmath>

#include "audio/audio_engine.h"
#include "audio/sound_types.h"
#include "core/log.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/view/sound/music_choice.h"
#include "world/column_source.h"
#include "world/world.h"

// The vector has length 1 at any angle. At pitch 0 it is (0, 1, 0), and a positive pitch tips it
// towards the horizontal direction of the yaw.
Vector3 CameraUp(const Camera& camera)
{
    const float sinPitch = std::sin(camera.pitch);
    return {std::sin(camera.yaw) * sinPitch, std::cos(camera.pitch), std::cos(camera.yaw) * sinPitch};
}

void UpdateSessionAudio(const SessionPlayer& player, const World* world, double seconds)
{
    const Camera& camera = player.camera;
    audio::GetAudioEngine().Update(static_cast<float>(seconds), camera.position, CameraForward(camera),
                                   CameraUp(camera), player.playerBody.velocity, world);
}

void RequestSessionMusic(SessionPlayer& player, const SessionWorld& sessionWorld, bool night)
{
    const World* world = sessionWorld.world.get();
    // Without a terrain generator there is no biome to hear.
    if (world == nullptr || world->generator == nullptr)
        return;
    const Vector3& feet = player.playerBody.position;
    TerrainSample column;
    // floor keeps negative coordinates in the right column: -0.5 belongs to block -1, while a bare
    // cast would give 0.
    world->SampleColumn(static_cast<std::int32_t>(std::floor(feet.x)), static_cast<std::int32_t>(std::floor(feet.z)),
                        column);
    const std::uint8_t track = ChooseBiomeTrack(column, feet.y, night);
    // The request is repeated on every call, even for an unchanged track; the comparison below
    // holds back only the log line.
    audio::GetAudioEngine().RequestMusic(track);
    // A reference, so the assignment further down updates the player's state.
    std::uint8_t& asked = player.step.musicTrack;
    if (track == asked)
        return;
    asked = track;
    const std::string_view name = audio::MusicTrackName(track);
    // A string_view need not end in a zero byte, so its length is passed along with the pointer.
    LogPrintf("Música: se pide la pista %u (%.*s)", static_cast<unsigned>(track), static_cast<int>(name.size()),
              name.data());
}
