// The road carriage's record: the road it runs on, where its timetable puts it, the table of
// what blocks the road metre by metre, and the timers of its sounds, pushes and ambushes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct RoadPath;  // worldgen/road_network.h

inline constexpr int kRoadLanes = 9;        // lanes centred 4 blocks to one side .. 4 to the other
inline constexpr int kCentreLane = 4;
inline constexpr std::uint8_t kLaneBlocked = 3;
inline constexpr float kFarAway = 1e9f;     // no stop ahead, no road searched yet
inline constexpr std::uint32_t kCarriageRandomSeed = 5369127u;

// One metre of the road: its ground and how blocked each lane across it is.
struct RoadMetre {
    std::int32_t terrainSurface = 0;
    bool surfaceCached = false;
    std::int32_t roadLevel = 0;
    std::int32_t worstX = 0;  // the column of the highest blocking point of the centre lane
    std::int32_t worstZ = 0;
    std::array<std::uint8_t, kRoadLanes> lanes{};
    bool loaded = false;
    bool playerBlock = false;  // the centre lane is blocked by a block a player placed
    bool closed = false;       // every lane blocked, by players
};

// Where the carriage is or should be along its road.
struct CarriagePoint {
    float x = 0.0f;
    float z = 0.0f;
    float heading = 0.0f;
    float distance = 0.0f;
    bool atPost = false;
    bool atPostB = false;
};

struct RoadObstacles {
    std::uint64_t roadKey = 0;
    std::vector<RoadMetre> metres;
    std::size_t cursor = 0;
    float scanTimer = 0.0f;
    float lastDistance = 0.0f;
    float smoothX = 0.0f;
    float smoothZ = 0.0f;
    float smoothHeading = 0.0f;
    bool smoothSet = false;
    float speed = 0.0f;
    float offset = 0.0f;
    bool stopped = false;
    bool swerveReported = false;
    bool stopReported = false;
};

struct CarriageState {
    std::shared_ptr<const RoadPath> road;
    RoadObstacles obstacles;
    CarriagePoint point;
    std::int32_t vehicleId = 0;
    float replanTimer = 0.0f;
    float searchX = kFarAway;
    float searchY = 0.0f;
    float searchZ = kFarAway;
    float soundTimer = 0.0f;
    float ambushTimer = 0.0f;
    std::uint32_t random = kCarriageRandomSeed;       // the ambushes' draws
    std::uint32_t soundRandom = kCarriageRandomSeed;  // the hooves' pitch
    bool forceAmbush = false;
    float height = 0.0f;
    float pushTimer = 0.0f;
    float pushProbeTimer = 0.0f;
    std::uint32_t pushedThisSecond = 0;
    bool pushedPlayerThisSecond = false;
    float probeTimer = 0.0f;
};
