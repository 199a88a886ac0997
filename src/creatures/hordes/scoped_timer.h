// A scope guard that writes the milliseconds its scope took into a float (horde steps and
// drawing passes time themselves with it).
#pragma once

#include <chrono>

namespace creatures {

struct ScopedTimerMs {
    float& destination;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

    ~ScopedTimerMs()
    {
        const auto elapsed = std::chrono::steady_clock::now() - start;
        destination =
            static_cast<float>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) / 1000000.0f;
    }
};

}  // namespace creatures
