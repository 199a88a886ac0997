#include "render/render_device.h"

#include <algorithm>

std::uint8_t ClampColorFilterMode(std::uint8_t mode)
{
    return mode < kColorFilterModeCount ? mode : 0;
}

float ClampColorFilterStrength(float strength)
{
    return std::clamp(strength, 0.0f, 1.0f);
}
