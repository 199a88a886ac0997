#pragma once

#include <string_view>
#include <vector>

// VELK_CAPTURA_EN: seconds of a session's real time at which a capture with the interface
// is taken, for tests. "30,10,abc,5" gives 10 and 30: reading stops where no number can be
// read, numbers not above 0 are ignored, the rest is sorted.

std::vector<double> ParseCaptureTimes(std::string_view text);

// The list the environment gives, read once at start-up into the app context, where
// TakeDueCaptureTime consumes it for the rest of the run (one list for every session of the run).
std::vector<double> CaptureTimesOfEnvironment();

// True when the list's first entry is at or below `realSeconds`; that entry is removed.
bool TakeDueCaptureTime(std::vector<double>& times, double realSeconds);
