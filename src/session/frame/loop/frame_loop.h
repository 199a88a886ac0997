// The frame loop: runs until `leaveRequested` is set or the window's quit message
// arrives. Each frame reads as its list of sections, one call into each room.
#pragma once

struct GameSession;

void RunFrameLoop(GameSession& session);

// One frame of the loop, in its order: the frame time, the sections before the fixed
// steps, the steps, the network, streaming, drawing, present, the frame cap, then the
// performance log, presence and the window title.
void RunFrame(GameSession& session);

// Loop preparation: the exit flags but `leaveRequested` cleared, the stopwatch started,
// every timing sum at 0, VELK_PERF read and the profiler's first lap.
void PrepareFrameLoop(GameSession& session);
