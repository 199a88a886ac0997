// What a cielo plan holds beyond the fields every colossal plan has; the cielo planner fills it
// and its carver, names and queries read it.
#pragma once

#include <cstdint>
#include <vector>

// Local frame positions; y values are structure heights (world height - 64).
struct SkyIsland {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float radius = 0.0f;
    float angle = 0.0f;  // radians, its place on the spiral round the eye
};

struct SkyBridge {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float z0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
    float z1 = 0.0f;
};

// An updraft from an island up to the next island's height.
struct WindLift {
    float x = 0.0f;
    float y = 0.0f;  // the foot
    float z = 0.0f;
    float top = 0.0f;
    float dirX = 0.0f;
    float dirZ = 0.0f;
};

struct FloatingRock {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float size = 0.0f;
};

struct CieloFields {
    std::int32_t entranceY = 0;  // world height, as the dungeon plan's
    std::vector<SkyIsland> islands;   // twelve, climbing the spiral
    std::vector<SkyBridge> bridges;   // thirteen, the entry bridge last
    std::vector<WindLift> lifts;      // three, one per 24-block rise
    std::vector<FloatingRock> rocks;  // fifty-four, three rings of eighteen
};
