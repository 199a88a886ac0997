#pragma once

#include "core/vector_math.h"

// The whole sky light of one frame: 21 floats in this order. Colours are linear RGB,
// nominally 0-1 (the sunset horizon passes 1 in red). The session keeps one per frame
// and lets the sky events, its own tints and the weather change it before drawing.
struct DaylightState {
    Vector3 skyColor;        // top of the sky
    Vector3 horizonColor;    // horizon; also the fog colour and the frame's clear colour
    Vector3 sunDirection;    // unit vector toward the sun
    Vector3 lightDirection;  // toward the main light: the sun above the horizon, else the moon
    Vector3 lightColor;      // colour of the main light
    float ambient = 0.0f;    // ambient light level
    float sunVisibility = 0.0f;
    float moonVisibility = 0.0f;  // 1 - sunVisibility
    float starVisibility = 0.0f;
    float dayFactor = 0.0f;  // 0 at night, 1 in full day
    float redMoon = 0.0f;  // 0 the plain moon, up to 1 fully reddened; always 0 from ComputeDaylight
};

// A pure function of the hour (0 <= hour < 24; other values continue the circle):
// the sun rises toward +x at 6, is highest at 12 and sets toward -x at 18.
DaylightState ComputeDaylight(float hour);
