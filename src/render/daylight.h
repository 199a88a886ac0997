#pragma once

#include "core/vector_math.h"

// The sky light of an hour of the day, as far as the sky backdrop reads it.
// Colours are linear RGB, nominally 0-1 (the sunset horizon passes 1 in red).
struct DaylightState {
    Vector3 skyColor;       // top of the sky
    Vector3 horizonColor;   // horizon; also the frame's clear colour
    Vector3 sunDirection;   // unit vector toward the sun
    float sunVisibility = 0.0f;
    float moonVisibility = 0.0f;  // 1 - sunVisibility
    float starVisibility = 0.0f;
    float redMoon = 0.0f;  // 0 the plain moon, up to 1 fully reddened; always 0 from ComputeDaylight
};

// A pure function of the hour (0 <= hour < 24; other values continue the circle):
// the sun rises toward +x at 6, is highest at 12 and sets toward -x at 18.
DaylightState ComputeDaylight(float hour);
