/*
 * Samples the bound movement keys into a plain record, looking each action up by name on every
 * call, so a changed binding takes effect at the next read.
 */
#include "session/state/step/step_input.h"

#include <cstdint>

#include "platform/app_window.h"
#include "saves/key_bindings.h"
#include "saves/settings.h"

namespace {

bool Held(const platform::AppWindow& window, const Settings& settings, const char* action)
{
    const std::uint8_t code = BoundKey(&settings, action);
    // Code 0 stands for no key, so an unbound action is never held.
    return code != 0 && window.IsKeyDown(code);
}

float Axis(bool positive, bool negative)
{
    // Opposite keys held together cancel to 0.
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

}  // namespace

StepInput ReadStepInput(const platform::AppWindow& window, const Settings& settings)
{
    StepInput input;
    input.forward = Axis(Held(window, settings, "move_forward"), Held(window, settings, "move_back"));
    input.sideways = Axis(Held(window, settings, "move_right"), Held(window, settings, "move_left"));
    input.jumpHeld = Held(window, settings, "jump");
    input.sprintHeld = Held(window, settings, "sprint");
    input.sneakHeld = Held(window, settings, "sneak");
    return input;
}
