/*
 * Turns a world time into a place on the road without keeping any state. CarriageScheduleAt folds
 * the time into one cycle of wait, way out, wait and way back, and asks TravelDistance how far a
 * leg has got. TravelTime gives the leg's length in seconds, and CarriagePeriod and the schedule
 * must both use it or the phases would not add up to the period.
 */
#include "session/play/gameplay/vehicles/carriage_timetable.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "models/pose/motion_math.h"

namespace {

constexpr float kTurnStart = kPostWaitSeconds - kTurnSeconds;
constexpr float kRampDistance = 18.0f;  // accelerating to top speed and braking from it take 9 blocks each
constexpr std::uint64_t kPhaseModulus = 997;
constexpr double kPhasePerRoad = 1.37;

float Smooth(float w) { return w * w * (3.0f - 2.0f * w); }

// The turn at a post: half a turn eased over the last seconds of the wait.
float TurnAt(float secondsIntoWait)
{
    return kPi * Smooth(std::clamp((secondsIntoWait - kTurnStart) / kTurnSeconds, 0.0f, 1.0f));
}

}  // namespace

float TravelTime(float distance)
{
    // A short leg never reaches top speed: it speeds up for half the way and brakes for the other
    // half. Both formulas give 6 seconds at 18 blocks, so there is no jump between them; 78 blocks
    // take 60 / 6 + 6 = 16 seconds.
    if (distance <= kRampDistance) return 2.0f * std::sqrt(distance / kCarriageAcceleration);
    return (distance - kRampDistance) / kCarriageTopSpeed + kCarriageTopSpeed / kCarriageAcceleration * 2.0f;
}

float TravelDistance(float distance, float seconds)
{
    const float total = TravelTime(distance);
    const float f = std::clamp(seconds, 0.0f, total);
    const float ramp = std::min(total / 2.0f, kCarriageTopSpeed / kCarriageAcceleration);
    // Half the acceleration times the time squared; the factor is missing because half of 2 is 1.
    // The squares here hold only for that kCarriageAcceleration.
    if (f < ramp) return f * f;
    if (f > total - ramp) return distance - (total - f) * (total - f);
    // Over 78 blocks, 5 seconds give (5 - 3) * 6 + 9 = 21 blocks.
    return (f - ramp) * kCarriageTopSpeed + ramp * ramp;
}

// The floor of one block keeps a road too short for two posts from giving a zero or negative leg.
float UsableRoadLength(const RoadPath& road) { return std::max(road.length - 2.0f * kPostFromEnd, 1.0f); }

float CarriagePeriod(const RoadPath& road) { return 2.0f * (TravelTime(UsableRoadLength(road)) + kPostWaitSeconds); }

CarriagePoint CarriageScheduleAt(const RoadPath& road, double worldSeconds)
{
    const float d = UsableRoadLength(road);
    const float e = TravelTime(d);
    const double period = CarriagePeriod(road);
    // The road's key shifts its cycle, so roads don't all run in step. The remainder is taken in
    // double and only then narrowed, as a float would lose fractions of a second at large world
    // times.
    double u = std::fmod(static_cast<double>(road.key % kPhaseModulus) * kPhasePerRoad + worldSeconds, period);
    if (u < 0.0) u += period;
    const float t = static_cast<float>(u);

    CarriagePoint point;
    float heading = 0.0f;
    if (t < kPostWaitSeconds) {
        point.distance = kPostFromEnd;
        point.atPost = true;
        road.PointAt(point.distance, &heading);
        // The carriage came in against the road's direction, so it starts half a turn round and
        // ends a full turn round, which is the heading of the way out. At the other post the turn
        // starts at the road's heading and ends at that of the way back.
        heading += kPi + TurnAt(t);
    } else if (t < kPostWaitSeconds + e) {
        point.distance = kPostFromEnd + TravelDistance(d, t - kPostWaitSeconds);
        road.PointAt(point.distance, &heading);
    } else if (t < e + 2.0f * kPostWaitSeconds) {
        point.distance = kPostFromEnd + d;
        point.atPost = true;
        point.atPostB = true;
        road.PointAt(point.distance, &heading);
        heading += TurnAt(t - kPostWaitSeconds - e);
    } else {
        point.distance = kPostFromEnd + d - TravelDistance(d, t - 2.0f * kPostWaitSeconds - e);
        road.PointAt(point.distance, &heading);
        heading += kPi;
    }
    const RoadPoint at = road.PointAt(point.distance);
    point.x = at.x;
    point.z = at.z;
    point.heading = WrapAngle(heading);
    return point;
}
