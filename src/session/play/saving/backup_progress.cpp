/*
 * Reports a running backup on screen without slowing it: calls that come too early or too soon
 * after the last frame return true, which lets the copy go on.
 */
#include "session/play/saving/backup_progress.h"

#include "platform/frame_pacing.h"

namespace {

constexpr std::int64_t kQuietStartNanoseconds = 150000000;  // 0.15 s
constexpr std::int64_t kFrameGapNanoseconds = 100000000;    // 0.1 s

}  // namespace

std::string BackupProgressDetail(std::uint32_t done, std::uint32_t total)
{
    return std::to_string(done) + " de " + std::to_string(total) + " regiones";
}

bool ShowBackupProgress(BackupProgress& progress, std::uint32_t done, std::uint32_t total)
{
    progress.totalRegions = total;
    const std::int64_t now = progress.now ? progress.now() : platform::SteadyNanoseconds();
    if (now - progress.startNanoseconds < kQuietStartNanoseconds)
        return true;
    // Before the first frame there is no drawn time to compare with, so the gap applies only once
    // a frame has been counted.
    if (progress.screensDrawn > 0 && now - progress.lastDrawnNanoseconds < kFrameGapNanoseconds)
        return true;
    progress.lastDrawnNanoseconds = now;
    ++progress.screensDrawn;
    if (!progress.draw)
        return true;
    // A backup of zero regions shows a full bar instead of dividing by zero.
    const float fraction = total == 0 ? 1.0f : static_cast<float>(done) / static_cast<float>(total);
    return progress.draw(fraction, kBackupProgressTitle, BackupProgressDetail(done, total));
}
