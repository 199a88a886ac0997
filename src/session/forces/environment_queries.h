#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/vector_math.h"

struct PhysicsBody;

// The questions the environment forces ask the boss zones and the colossal structures about
// the player's body. Those services are not built yet: an empty query answers "none" (no
// push, no zone, no hold), so the forces do nothing until their owners fill them in.

// The wind over the sky islands: an updraft lifts the body towards a height.
struct SkyWindAnswer {
    bool updraft = false;
    float baseHeight = 0.0f;
    bool thermal = false;  // lifts an open glider
};

// The storm around the nest: a gust pushes, a warning comes before it.
struct NestStormAnswer {
    bool gust = false;
    bool warning = false;
    Vector3 push;
};

// A timed hazard of a colossal structure at the body.
struct ColossalHazardAnswer {
    bool pushes = false;
    Vector3 push;
    float damageFraction = 0.0f;  // of maximum health
    Vector3 knockBack;
};

// A looping room of the flooded sanctuary sends the body elsewhere.
struct LoopRoomAnswer {
    Vector3 position;
    std::uint8_t kind = 0;  // 1: the corridor repeats; 0: the stair that returns
};

struct EnvironmentQueries {
    // Boss zones: currents and whirlpools, pull zones, danger zones and the holding boss.
    std::function<bool(const PhysicsBody&, Vector3& push)> currentPush;
    std::function<bool(const PhysicsBody&, Vector3& metalPull, Vector3& generalPull)> pullZones;
    std::function<bool(const PhysicsBody&)> dangerZone;
    std::function<bool(std::int32_t holder, Vector3& anchor)> heldAnchor;
    // Colossal structures.
    std::function<bool(const PhysicsBody&, SkyWindAnswer&)> skyWind;
    std::function<bool(const PhysicsBody&, Vector3& flow)> liquidFlow;
    std::function<bool(const PhysicsBody&, float clock, NestStormAnswer&)> nestStorm;
    std::function<bool(const PhysicsBody&, Vector3& pull)> lodestone;
    std::function<bool(const PhysicsBody&, float clock, ColossalHazardAnswer&)> hazard;
    std::function<bool(const PhysicsBody&, const Vector3& forward, LoopRoomAnswer&)> loopRoom;
    std::function<bool(const PhysicsBody&)> slowFall;
};
