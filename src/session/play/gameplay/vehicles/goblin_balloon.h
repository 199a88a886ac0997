// The goblin balloon: it shuttles between two stations near the player (village wells and
// city landing places), waiting, climbing, cruising and sinking as a pure function of the
// world time, so every player near the same stations sees it in the same place. Touches the
// balloon's record and its one vehicle instance.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "session/state/gameplay/vehicles/balloon_state.h"

struct VehicleSystem;
struct World;

inline constexpr float kBalloonWaitSeconds = 45.0f;
inline constexpr float kBalloonClimbSpeed = 3.5f;   // blocks per second, up and down
inline constexpr float kBalloonCruiseSpeed = 16.0f;  // blocks per second
inline constexpr char kBalloonDefinition[] = "goblin_balloon";

// One flight from a dock to the other at cruise height; times in seconds.
struct BalloonLeg {
    Vector3 start;
    Vector3 end;
    float cruiseHeight = 0.0f;
    float climbTime = 0.0f;
    float cruiseTime = 0.0f;
    float descentTime = 0.0f;
    float distance = 0.0f;  // horizontal
    float Duration() const { return kBalloonWaitSeconds + climbTime + cruiseTime + descentTime; }
};
BalloonLeg MakeBalloonLeg(const Vector3& start, const Vector3& end, float cruiseHeight);

struct BalloonPoint {
    Vector3 position;
    float yaw = 0.0f;
    bool docked = false;
    bool flying = false;
    int leg = 0;  // 0 the way out, 1 the way back
};
// Where the balloon is `t` seconds into a leg.
BalloonPoint LegPoint(const BalloonLeg& leg, float t, int legNumber);

struct BalloonRoute {
    bool found = false;
    Vector3 dockA;  // the dock with the smaller x (equal x: the smaller z)
    Vector3 dockB;
    float cruiseHeight = 0.0f;
    std::uint64_t routeId = 0;
};
// The two stations for the player: the nearest within 900 blocks, and the nearest to it at
// least 250 and at most 2,200 blocks away; their docks and the height that clears the land.
// The cities' landing places found go into the record.
BalloonRoute PlanBalloonRoute(BalloonState& balloon, const World& world, const Vector3& player);

// Once per frame: re-plans when the player walked away, puts the balloon where the world
// time says and lets its propeller be heard. `riddenVehicle` is the player's, 0 none.
void UpdateBalloon(BalloonState& balloon, float dt, const World& world, VehicleSystem& vehicles,
                   const Vector3& player, double worldSeconds, std::int32_t riddenVehicle);
// Takes the balloon's instance away and forgets the route.
void RemoveBalloon(BalloonState& balloon, VehicleSystem& vehicles);
