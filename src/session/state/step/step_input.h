// What the player asks of the body for one fixed step, read from the window's keys once a
// frame into a plain record, so a step runs without a window.
#pragma once

struct Settings;
namespace platform {
struct AppWindow;
}

// What the player asks of the body for one fixed step, read from the keys before the
// steps of a frame; a plain record so a step can be run without a window.
struct StepInput {
    float sideways = 0.0f;  // -1 left .. 1 right
    float forward = 0.0f;   // -1 back .. 1 forward
    bool jumpHeld = false;
    bool sprintHeld = false;
    bool sneakHeld = false;
};

// The movement keys of the settings' bindings as they are held in the window now.
StepInput ReadStepInput(const platform::AppWindow& window, const Settings& settings);
