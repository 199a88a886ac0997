#pragma once

// Every duration inside a fixed step uses this length, never the frame time.
inline constexpr float kStepSeconds = 0.01666667f;
