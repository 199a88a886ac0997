#pragma once

// Every duration inside a fixed step uses this length, never the frame time: the step of
// frame_state.h as the float the step's rules count in.
inline constexpr float kStepSecondsFloat = 0.01666667f;
