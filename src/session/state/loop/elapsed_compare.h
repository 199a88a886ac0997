// Clock readings in nanoseconds weighed against delays given in seconds.
#pragma once

#include <cstdint>

// -1 when the nanoseconds fall short of the seconds, 0 when they are the same time, 1 when
// they pass it.
int CompareElapsed(std::int64_t nanoseconds, double seconds);
