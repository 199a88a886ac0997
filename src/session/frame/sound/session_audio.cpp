/*
 * Passes the camera, the player's velocity and the world to the shared audio engine, and picks the
 * music from the terrain column under the player, his height and the hour. The last track asked
 * for is kept in the player's step state, solely to tell when to log.
 */
#include "session/frame/sound/session_audio.h"

#include <cmath>

#include "audio/audio_engine.h"
#include "audio/sound_types.h"
#include "core/log.h"
#include "session/frame/game_session.h"
#include "session/view/sound/music_choice.h"
#include "session/frame/step/player_stats_refresh.h"
#include "world/column_source.h"
#include "world/world.h"

Vector3 CameraUp(const Camera& camera)
{
    const float sinPitch = std::sin(camera.pitch);
    // Unit length at any angle, as the squares add up to sin² + cos² of the pitch. Pitch 0 gives
    // (0, 1, 0), straight up; a quarter turn at yaw 0 gives (0, 0, 1).
    return {std::sin(camera.yaw) * sinPitch, std::cos(camera.pitch), std::cos(camera.yaw) * sinPitch};
}

void UpdateSessionAudio(GameSession& session, double seconds)
{
    const Camera& camera = session.player.camera;
    audio::GetAudioEngine().Update(static_cast<float>(seconds), camera.position, CameraForward(camera),
                                   CameraUp(camera), session.player.playerBody.velocity, session.world.world.get());
}

void RequestSessionMusic(GameSession& session)
{
    const World* world = session.world.world.get();
    // Without a terrain generator there is no biome to hear.
    if (world == nullptr || world->generator == nullptr || session.server.config != nullptr)
        return;
    const Vector3& feet = session.player.playerBody.position;
    TerrainSample column;
    // Floor, not a plain cast, which rounds toward zero: x = -0.5 lies in column -1, and a cast
    // would sample column 0.
    world->SampleColumn(static_cast<std::int32_t>(std::floor(feet.x)), static_cast<std::int32_t>(std::floor(feet.z)),
                        column);
    const std::uint8_t track = ChooseBiomeTrack(column, feet.y, IsNightHour(session.world.clock.Hour()));
    audio::GetAudioEngine().RequestMusic(track);
    std::uint8_t& asked = session.player.step.musicTrack;
    // The request has already gone out; an unchanged track skips only the log line.
    if (track == asked)
        return;
    asked = track;
    const std::string_view name = audio::MusicTrackName(track);
    LogPrintf("Música: se pide la pista %u (%.*s)", static_cast<unsigned>(track), static_cast<int>(name.size()),
              name.data());
}
