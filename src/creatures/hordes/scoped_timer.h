// A scope guard that writes the milliseconds its scope took into a float (horde steps and
// drawing passes time themselves with it).
#pragma once

#include <chrono>

namespace creatures {

class ScopedTimerMs {
public:
    explicit ScopedTimerMs(float& destination) : destination_(destination), start_(std::chrono::steady_clock::now()) {}
    ~ScopedTimerMs()
    {
        const auto elapsed = std::chrono::steady_clock::now() - start_;
        destination_ =
            static_cast<float>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) / 1000000.0f;
    }
    ScopedTimerMs(const ScopedTimerMs&) = delete;
    ScopedTimerMs& operator=(const ScopedTimerMs&) = delete;

private:
    float& destination_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace creatures
