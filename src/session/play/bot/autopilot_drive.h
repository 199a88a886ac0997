// The test bot's hand at the controls: one autopilot step a frame with the window's input,
// the camera, the key bindings, the world and the network session's players.
#pragma once

#include "core/vector_math.h"

class LanSession;
struct AutopilotState;
struct Settings;
struct World;

namespace platform {
struct AppWindow;
}

inline constexpr float kAutopilotLongestFrameSeconds = 0.25f;

// What the bot's step reads of the session.
struct AutopilotWorld {
    platform::AppWindow& window;
    Camera& camera;
    const Settings* settings = nullptr;
    const World* world = nullptr;
    const LanSession& lan;
    Vector3 position;  // the player's feet
    bool dead = false;
};

// Runs before the physics steps with the frame time, cut to a quarter of a second.
void DriveAutopilot(AutopilotState& state, const AutopilotWorld& where, double frameSeconds);
