// Scheduling priority of the calling thread, for background workers that must
// leave the main thread its frame time.
#pragma once

namespace platform {

// Below normal: raises the calling thread's nice value by 5 (capped at the lowest priority).
// Gives whether the change took effect.
bool LowerCurrentThreadPriority();

// The calling thread's nice value (0 normal, higher is lower priority).
int CurrentThreadNiceValue();

}  // namespace platform
