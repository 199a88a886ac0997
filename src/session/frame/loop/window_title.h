#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "session/state/loop/frame_state.h"

// The window title during play, rewritten every 0.25 s, and the frame statistics it
// publishes for the debug overlay.

inline constexpr double kTitlePeriodSeconds = 0.25;

std::string PlayWindowTitle(double framesPerSecond, double longestFrameMs, std::string_view networkStatus,
                            bool paused);

// Adds one frame (its measured time, work and present seconds); once 0.25 s are summed
// returns the new title, fills the frame statistics and restarts the sums.
std::optional<std::string> AddTitleFrame(FrameTiming& timing, double workSeconds, double presentSeconds,
                                         std::string_view networkStatus, bool paused);
