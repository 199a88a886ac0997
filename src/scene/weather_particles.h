#pragma once

#include <vector>

#include "render/render_device.h"  // Vector3

// The weather's particle records: plain floats in world coordinates, kept in the
// pools of the weather record and simulated around the local player.

struct PrecipitationParticle {  // a rain drop or a snowflake
    Vector3 position;
    float fallSpeed = 0.0f;
    float phase = 0.0f;
    float groundTimer = 0.0f;
};

struct SandGrain {
    Vector3 position;
    float speed = 0.0f;
    float phase = 0.0f;
    float size = 0.0f;
};

struct DustDevil {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float life = 0.0f;
    float spin = 0.0f;
    float height = 0.0f;
};

struct SplashDrop {
    Vector3 position;
    Vector3 velocity;
    float life = 0.0f;
};

struct LightningBolt {
    std::vector<Vector3> points;  // polylines separated by a point whose x is NaN
    float age = 0.0f;
};

struct Bubble {
    Vector3 position;
    float riseSpeed = 0.0f;
    float phase = 0.0f;
    float size = 0.0f;
    float age = 0.0f;
};
