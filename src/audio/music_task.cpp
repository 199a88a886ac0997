#include <exception>
#include <system_error>

#include "audio/audio_engine.h"
#include "core/log.h"
#include "platform/thread_priority.h"

// The background task that makes the full biome tracks, and their hand-over to the engine.
namespace audio {
namespace {

// Runs on a pool thread and touches nothing of the engine but its stop flag, which ends it
// early when the game quits before every track is made. A failure (running out of
// memory while making a track) is contained here: the tracks made so far are handed over
// and the rest keep their placeholders.
MadeTracks MakeBiomeTracks(std::vector<std::uint8_t> missing, bool (*make)(std::uint8_t, SoundBuffer&, const std::atomic<bool>&),
                           const std::atomic<bool>* stop)
{
    MadeTracks made;
    if (make == nullptr)
        return made;
    // The placeholders play meanwhile: the full tracks wait behind the chunk workers (which
    // run one step below normal) for the processor, so a new world's terrain comes first.
    platform::LowerCurrentThreadPriority();
    platform::LowerCurrentThreadPriority();
    try {
        made.reserve(missing.size());
        for (std::uint8_t track : missing) {
            if (*stop)
                break;
            SoundBuffer buffer;
            if (make(track, buffer, *stop))
                made.emplace_back(track, std::move(buffer));
        }
    } catch (const std::exception& failure) {
        LogPrintf("Música de bioma: fallo al generarla en otro hilo (%s); siguen las pistas provisionales",
                  failure.what());
    } catch (...) {
        LogPrintf("Música de bioma: fallo al generarla en otro hilo; siguen las pistas provisionales");
    }
    return made;
}

}  // namespace

void AudioEngine::StartMusicTask(std::vector<std::uint8_t> missing, const SoundMakers& makers)
{
    try {
        musicTaskStop_ = false;
        musicTask_ =
            std::async(std::launch::async, MakeBiomeTracks, std::move(missing), makers.biomeTrack, &musicTaskStop_);
    } catch (const std::system_error& failure) {
        LogPrintf("Música de bioma: no se pudo empezar a generarla (%s); siguen las pistas provisionales",
                  failure.what());
    }
}

void AudioEngine::TakeMadeTracks()
{
    if (!musicTask_.valid() || musicTask_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    AwaitPlaceholders();  // the full tracks replace placeholders the task may still be writing
    MadeTracks made;
    try {
        made = musicTask_.get();
    } catch (...) {
        // The task catches its own failures; whatever still gets here leaves the placeholders.
    }
    int now = 0;
    int later = 0;
    for (auto& [track, buffer] : made) {
        if (track >= kMusicTrackCount)
            continue;
        // A voice may still be reading a track already played: its full version waits.
        if (playedMask_ & (1u << track)) {
            pendingBuffers_[track] = std::move(buffer);
            ++later;
        } else {
            trackBuffers_[track] = std::move(buffer);
            ++now;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - loadFinished_).count();
    LogPrintf("Música: %d pistas de bioma nuevas listas en otro hilo (a los %.1f s); %d ya, %d desde el próximo "
              "cambio de bioma",
              now + later, seconds, now, later);
}

}  // namespace audio
