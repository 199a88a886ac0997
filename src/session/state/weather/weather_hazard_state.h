// How the weather acts on the local player this frame, and the timers of its checks.
#pragma once

struct WeatherHazardState {
    float campfireTimer = 0.0f;  // to the next campfire scan; the first frame scans
    bool nearCampfire = false;
    float boltTimer = 0.0f;  // to the next lightning roll; the first stormy frame rolls
    bool sandstorm = false;  // sprinting costs more: the HUD's " · Arena"
    bool cold = false;       // stamina comes back slower: the HUD's " · Frío"
};
