#pragma once

struct GameSession;

// The frame loop: runs until `leaveRequested` is set or the window's quit message
// arrives. Each frame reads as its list of sections, one call into each room; sections
// built later are empty calls in their places.
void RunFrameLoop(GameSession& session);

// Loop preparation: the exit flags but `leaveRequested` cleared, the stopwatch started,
// every timing sum at 0, VELK_PERF read and the profiler's first lap.
void PrepareFrameLoop(GameSession& session);
