#pragma once

#include <cstdint>

// The world's time of day: the hour, the count of days passed and the length of a day
// in real seconds. The session advances it with the simulation time.

struct WorldClock {
    float hour = 7.5f;  // 0 to below 24
    std::uint32_t day = 0;
    bool paused = false;
    float secondsPerDay = 1200.0f;

    // 60 to 86400 seconds is stored; any other value stores 1200.
    void SetSecondsPerDay(float seconds);
    float SecondsPerDay() const { return secondsPerDay; }
    float Hour() const { return hour; }
    std::uint32_t Day() const { return day; }
    bool IsPaused() const { return paused; }
    // Adds hours; every 24 passed add a day, and the hour stays within [0, 24). A
    // negative advance never lowers the day.
    void Advance(float hours);
    // Advances by 24 / secondsPerDay hours per second unless paused.
    void Tick(float seconds);
    void TogglePause() { paused = !paused; }
};
