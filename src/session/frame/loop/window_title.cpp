#include "session/frame/loop/window_title.h"

#include <algorithm>
#include <cstdio>

#include "core/translation.h"

namespace {

constexpr double kMsPerSecond = 1000.0;

}  // namespace

std::string PlayWindowTitle(double framesPerSecond, double longestFrameMs, std::string_view networkStatus,
                            bool paused)
{
    char head[96];
    std::snprintf(head, sizeof head, "Velk Orvane | FPS: %.0f (máx %.0f ms) | RED: ", framesPerSecond,
                  longestFrameMs);
    std::string title = head;
    title += TranslateString(networkStatus);
    if (paused)
        title += " | " + TranslateString("PAUSA");
    return title;
}

std::optional<std::string> AddTitleFrame(FrameTiming& timing, double workSeconds, double presentSeconds,
                                         std::string_view networkStatus, bool paused)
{
    TitleStats& sums = timing.titleStats;
    sums.workSeconds += workSeconds;
    sums.workMaxSeconds = std::max(sums.workMaxSeconds, workSeconds);
    sums.presentSeconds += presentSeconds;
    sums.presentMaxSeconds = std::max(sums.presentMaxSeconds, presentSeconds);
    ++sums.frames;
    sums.seconds += timing.measuredDt;
    sums.longestFrameMs = std::max(sums.longestFrameMs, timing.measuredDt * kMsPerSecond);
    if (sums.seconds < kTitlePeriodSeconds)
        return std::nullopt;
    const double frames = sums.frames;
    FrameTimeStats& stats = timing.frameStats;
    stats.framesPerSecond = frames / sums.seconds;
    stats.averageFrameMs = sums.seconds * kMsPerSecond / frames;
    stats.longestFrameMs = sums.longestFrameMs;
    stats.workMs = sums.workSeconds * kMsPerSecond / frames;
    stats.workMaxMs = sums.workMaxSeconds * kMsPerSecond;
    stats.presentMs = sums.presentSeconds * kMsPerSecond / frames;
    stats.presentMaxMs = sums.presentMaxSeconds * kMsPerSecond;
    std::string title = PlayWindowTitle(stats.framesPerSecond, stats.longestFrameMs, networkStatus, paused);
    sums = {};
    return title;
}
