#pragma once

// What riding the pet does to the rider's body in one step: the pet room fills it, the
// player's step reads it.
struct MountMotion {
    bool mounted = false;
    float speedFactor = 1.0f;  // on the walking and swimming speeds
    float jumpFactor = 1.0f;
    bool flying = false;       // holding jump climbs, letting go sinks slowly
    bool water = false;        // a water mount: its rider breathes under water
    float flyRise = 6.0f;      // climbing speed on a flying mount
    float flyFall = 0.0f;      // largest sinking speed on a flying mount; 0 none
    float heightBonus = 0.0f;  // the saddle's height: added to the body and the eye
    float leastWidth = 0.0f;   // the rider's body is at least this wide
};
