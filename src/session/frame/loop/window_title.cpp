/*
 * Sums frame times over a short period, then turns them into statistics and a translated window
 * title. AddTitleFrame is called once a frame and keeps its running sums in the shared
 * FrameTiming. Until the period is full it returns nothing, so the caller leaves the title alone.
 */
#include "session/frame/loop/window_title.h"

#include <algorithm>
#include <cstdio>

#include "core/translation.h"

namespace {

constexpr double kMsPerSecond = 1000.0;

// The title is a row of pieces between " | " (the network status brings its own); each
// piece is translated alone, as none of them is worded across a bar.
std::string TranslatedPieces(std::string_view title)
{
    constexpr std::string_view kBar = " | ";
    std::string shown;
    // For "A | B" the bar is found at 1, "A" is translated, and the search goes on at 4; no bar
    // follows, so "B" is the last piece. Empty pieces skip the translation but keep their bars.
    for (std::size_t start = 0;;) {
        const std::size_t bar = title.find(kBar, start);
        const std::string_view piece = title.substr(start, bar == std::string_view::npos ? bar : bar - start);
        shown += piece.empty() ? std::string() : TranslateString(piece);
        if (bar == std::string_view::npos)
            return shown;
        shown += kBar;
        start = bar + kBar.size();
    }
}

}  // namespace

std::string PlayWindowTitle(double framesPerSecond, double longestFrameMs, std::string_view networkStatus,
                            bool paused)
{
    char head[96];
    // A text longer than the buffer is cut by snprintf, not written past its end. The head ends in
    // the network label, so the status must follow directly.
    std::snprintf(head, sizeof head, "Velk Orvane | FPS: %.0f (máx %.0f ms) | RED: ", framesPerSecond,
                  longestFrameMs);
    std::string title = head;
    title += networkStatus;
    if (paused)
        title += " | PAUSA";
    return TranslatedPieces(title);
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
    // With frames of 20 ms, twelve sum to 0.24 s and return nothing; the thirteenth makes 0.26 s,
    // which gives 13 / 0.26 = 50 frames per second and an average of 20 ms. Neither divisor below
    // can be zero here.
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
    // Whatever ran over the period is dropped, not carried on: after 0.26 s the next sum starts at
    // 0. The maxima restart too, so each title shows the longest frame of its own period.
    sums = {};
    return title;
}
