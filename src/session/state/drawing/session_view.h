#pragma once

#include "core/vector_math.h"
#include "render/daylight.h"
#include "render/render_device.h"

// How the session looks at its world this frame: the view the player chose, and the
// camera's matrices and the scene's light as the frame's drawing makes them.
struct SessionView {
    bool thirdPerson = false;
    float cameraDistance = 0.0f;  // blocks behind the eye, 0..25
    Vector3 eye;                  // this frame's eye, where reach is measured from
    Matrix4 viewProjection;       // absolute: for culling and picking
    Matrix4 deviceViewProjection; // relative to the drawing origin: what the device gets
    float aspect = 1.0f;
    DaylightState daylight;
    SceneLighting sceneLighting;
    bool submerged = false;  // the camera is in water, kelp, sea grass or magma
};
