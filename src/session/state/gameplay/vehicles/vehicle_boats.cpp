/*
 * Moves a boat through one physics step. Four points near the hull's corners probe the blocks
 * below them, and the heights they yield drive a spring for the heave and, by their differences,
 * springs for pitch and roll. The horizontal velocity is split into forward and sideways parts,
 * changed by throttle, wind and drag, and put together again along the heading the turn leaves.
 * The hull is read before anything moves, and the move comes after the turn because it tests the
 * new yaw. Sound and spray follow only while a corner has water.
 */
#include "session/state/gameplay/vehicles/vehicle_boats.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "audio/audio_engine.h"
#include "audio/sound_types.h"
#include "session/state/gameplay/vehicles/vehicle_spray.h"
#include "session/state/gameplay/vehicles/vehicle_step.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "world/block_ids.h"
#include "world/liquid_simulation.h"
#include "world/world.h"

namespace {

constexpr float kCornerInset = 0.75f;       // the corners sit inside the hull's outline
constexpr int kScanAbove = 2;               // blocks the keel scan starts above the waterline
constexpr int kScanBelow = 4;               // and goes below it
constexpr float kSurfaceDrop = 0.16f;       // the water's surface lies this far under a block's top
constexpr float kOverheadAllowance = 0.5f;  // blocks above the waterline the keel ignores
constexpr float kNoSurfaceDrop = 1.0f;      // a corner over nothing aims a block lower
constexpr float kHeaveSpring = 25.0f;
constexpr float kHeaveDamping = 6.0f;
constexpr float kFallAcceleration = 20.0f;  // blocks/s² out of the water
constexpr float kHardLanding = 1.0f;        // blocks/s: a faster fall is remembered
constexpr float kTurnHeel = 0.025f;
constexpr float kTurnHeelLimit = 0.12f;
constexpr float kStrokePitch = 0.02f;
constexpr float kSailHeel = 0.08f;
constexpr float kTiltLimit = 0.5f;
constexpr float kPitchSpring = 30.0f;
constexpr float kPitchDamping = 7.0f;
constexpr float kRollSpring = 22.0f;
constexpr float kRollDamping = 5.0f;
constexpr float kSteerEffort = 0.7f;
constexpr float kCalmWind = 0.01f;
constexpr float kIdleRate = 0.35f;           // the speed settles this fast with no throttle
constexpr float kAgroundRateFactor = 4.0f;
constexpr float kAgroundSpeedShare = 0.08f;  // of the target speed, pushed over the bottom
constexpr float kSideDecay = 3.0f;
constexpr float kSteerageSpeedShare = 0.4f;  // sail and steam steer fully from this share of the speed
constexpr float kSteerageFloor = 0.25f;
constexpr float kAgroundSteerage = 0.2f;
constexpr float kTurnResponse = 4.0f;
constexpr float kBackOff = 0.08f;            // blocks a boat backs off to turn beside a wall
// Applied to both horizontal speeds, so a boat stopped at 5 blocks/s leaves at 1 the other way.
constexpr float kBounce = -0.2f;             // a boat stopped on both axes bounces back
constexpr float kOarStrokeRate = 5.5f;
constexpr float kPaddleStrokeRate = 6.5f;
constexpr float kPaddleWheelRadius = 0.65f;
constexpr float kRudderTurn = -0.6f;
constexpr float kRudderResponse = 6.0f;
constexpr float kSailResponse = 1.5f;
constexpr float kSoundSeconds = 0.82f;
constexpr float kSoundThrottle = 0.1f;
constexpr float kSoundSpeed = 0.8f;
constexpr float kCreakTurn = 0.6f;

// Wind scaling of a sail: the strength over 3 b/s within 0.6..1, the heading within 0.45..1.
constexpr float kSailWindReference = 3.0f;
constexpr float kSailWindLow = 0.6f;
constexpr float kSailHeadingLow = 0.45f;

struct Corner {
    float x = 0.0f;  // vehicle space, sideways
    float z = 0.0f;  // vehicle space, forward
    // How far the current pitch and roll lift this corner above the boat's origin.
    float offset = 0.0f;
    float waterlineHeight = 0.0f;
    float wx = 0.0f;  // world point
    float wz = 0.0f;
    std::int32_t bx = 0;
    std::int32_t bz = 0;
    bool hasSurface = false;
    float surface = 0.0f;
    bool hasGround = false;
    float ground = 0.0f;
    // The height the origin should take as far as this corner is concerned, not the height of the
    // corner itself.
    float target = 0.0f;
};

// The three flowers are listed beside the passable blocks so that the keel does not come to rest
// on them.
bool IsSeeThroughForKeel(BlockId id)
{
    return IsPassableBlock(id) || id == blocks::kFlowerBlue || id == blocks::kFlowerWhite || id == blocks::kFlowerPink;
}

// Rounds down before the cast, which alone would cut toward zero and put -0.5 in block 0 instead
// of block -1.
std::int32_t Floor(float value) { return static_cast<std::int32_t>(std::floor(value)); }

// Down from above the waterline: the first water with air (or anything not watery) over it
// is the surface, the first solid block that is not overhead is the ground.
void ScanKeel(const World& world, Corner& corner, float time, bool waves)
{
    // Both ends are included: a waterline at 10.3 scans blocks 12 down to 6.
    const std::int32_t start = Floor(corner.waterlineHeight) + kScanAbove;
    const std::int32_t end = Floor(corner.waterlineHeight) - kScanBelow;
    for (std::int32_t y = start; y >= end; --y) {
        const BlockId id = world.GetBlock(corner.bx, y, corner.bz);
        const float top = static_cast<float>(y + 1);
        if (IsWaterBlock(id)) {
            // Only the topmost open water counts; lower pockets are ignored once a surface is
            // found. A block with top 10 gives a surface at 9.84 before waves.
            if (!corner.hasSurface && !IsWaterBlock(world.GetBlock(corner.bx, y + 1, corner.bz))) {
                corner.hasSurface = true;
                corner.surface = top - kSurfaceDrop + (waves ? WaveHeight(corner.wx, corner.wz, time) : 0.0f);
            }
            // Water does not end the scan, because the bottom under it still has to be found for
            // shallow places.
            continue;
        }
        // With the waterline at 10.3, a solid block with its top at 11 is overhead and skipped,
        // while one with its top at 10 is ground.
        if (IsSeeThroughForKeel(id) || top > corner.waterlineHeight + kOverheadAllowance)
            continue;
        corner.hasGround = true;
        corner.ground = top;
        return;
    }
}

// What the four corners found together, read once per step and then used by both the heave and the
// rocking.
struct Hull {
    std::array<Corner, 4> corners;
    bool afloat = false;
    bool hasLowest = false;
    float lowest = 0.0f;  // the origin may not sink under this
};

Hull ReadHull(const VehicleInstance& boat, const VehicleDefinition& definition, const BoatSurroundings& around)
{
    Hull hull;
    const float a = kCornerInset * definition.halfWidth;
    const float b = kCornerInset * definition.halfLength;
    // The order is +x front, -x front, +x back, -x back; Rock subtracts the corners by these
    // indices, so the two must change together.
    const std::array<std::array<float, 2>, 4> places = {{{a, b}, {-a, b}, {a, -b}, {-a, -b}}};
    const float s = std::sin(boat.yaw);
    const float c = std::cos(boat.yaw);
    for (std::size_t i = 0; i < places.size(); ++i) {
        Corner& corner = hull.corners[i];
        corner.x = places[i][0];
        corner.z = places[i][1];
        // A positive pitch raises the bow and a positive roll raises the +x side.
        corner.offset = corner.z * std::sin(boat.pitch) + corner.x * std::sin(boat.roll);
        corner.waterlineHeight = boat.position.y + corner.offset + definition.waterline;
        // Turns the corner by the yaw on the same axes StepBoat uses: at yaw 0 forward is +z and
        // sideways +x.
        corner.wx = boat.position.x + corner.x * c + corner.z * s;
        corner.wz = boat.position.z + corner.z * c - corner.x * s;
        corner.bx = Floor(corner.wx);
        corner.bz = Floor(corner.wz);
        ScanKeel(around.world, corner, around.time, around.waves);
        // One corner over water is enough to float the whole boat.
        hull.afloat = hull.afloat || corner.hasSurface;
    }
    // The sum must be complete before the next loop, which hands its mean to the corners without
    // water.
    float surfaceSum = 0.0f;
    int surfaces = 0;
    for (Corner& corner : hull.corners) {
        if (!corner.hasSurface) continue;
        corner.target = corner.surface - definition.waterline;
        // In shallow water the bottom wins over the surface once it is higher than the floating
        // height.
        if (corner.hasGround) corner.target = std::max(corner.ground, corner.target);
        surfaceSum += corner.target;
        ++surfaces;
    }
    for (Corner& corner : hull.corners) {
        // A corner over the bank of a floating boat takes the mean of the wet ones, so the bank
        // does not tilt the hull. The division is sound because afloat means at least one surface
        // was counted. Out of the water each corner aims at its ground, or a block below itself.
        if (hull.afloat && !corner.hasSurface)
            corner.target = surfaceSum / static_cast<float>(surfaces);
        else if (!hull.afloat)
            corner.target = corner.hasGround ? corner.ground : boat.position.y + corner.offset - kNoSurfaceDrop;
        if (corner.hasGround) {
            // Ground at 5 under a corner lifted by 0.2 lets the origin down to 4.8; the highest
            // such limit among the corners holds.
            const float lowest = corner.ground - corner.offset;
            hull.lowest = hull.hasLowest ? std::max(hull.lowest, lowest) : lowest;
            hull.hasLowest = true;
        }
    }
    return hull;
}

// Changes the speed first and moves by the new speed. Floating 0.1 too low at rest with h 0.05,
// the boat gains 0.125 blocks/s and rises 0.00625.
void Heave(VehicleInstance& boat, const Hull& hull, float h)
{
    float mean = 0.0f;
    for (const Corner& corner : hull.corners) mean += corner.target * 0.25f;
    if (hull.afloat)
        boat.velocity.y += ((mean - boat.position.y) * kHeaveSpring - boat.velocity.y * kHeaveDamping) * h;
    else
        boat.velocity.y -= kFallAcceleration * h;
    boat.position.y += boat.velocity.y * h;
    boat.grounded = false;
    // The landing speed has to be noted before the velocity is cleared below. Only a fall out of
    // the water counts, and the largest value so far is kept.
    if (hull.hasLowest && hull.lowest > boat.position.y) {
        if (!hull.afloat && boat.velocity.y < -kHardLanding)
            boat.maxFallSpeed = std::max(boat.maxFallSpeed, -boat.velocity.y);
        boat.position.y = hull.lowest;
        boat.grounded = true;
        // Only downward speed is dropped, so a boat already rising off the bottom keeps its lift.
        if (boat.velocity.y < 0.0f) boat.velocity.y = 0.0f;
    }
}

bool Rowed(const VehicleDefinition& definition)
{
    return definition.drive == kDriveOars || definition.drive == kDrivePaddle;
}

void Rock(VehicleInstance& boat, const VehicleDefinition& definition, const Hull& hull, float forward, float effort,
          float h)
{
    const auto& k = hull.corners;
    const float a = kCornerInset * definition.halfWidth;
    const float b = kCornerInset * definition.halfLength;
    // Front mean minus back mean is half this difference, and the pairs lie 2b apart, hence 4b.
    // With b 1.5 and targets of 10.1 in front and 9.9 behind, the slope is 0.4 / 6, about 0.067
    // rad.
    float pitchTarget = std::atan2((k[0].target + k[1].target) - (k[2].target + k[3].target), 4.0f * b);
    float rollTarget = std::atan2((k[0].target + k[2].target) - (k[1].target + k[3].target), 4.0f * a) +
                       std::clamp(forward * boat.turnRate * kTurnHeel, -kTurnHeelLimit, kTurnHeelLimit);
    if (Rowed(definition)) pitchTarget += std::sin(boat.stroke) * kStrokePitch * effort;
    // Uses the sail angle left by the previous step, since Animate runs later. The heel is full
    // once the angle reaches 1 either way.
    if (definition.drive == kDriveSail) rollTarget -= std::clamp(boat.sailAngle * kSailHeel, -kSailHeel, kSailHeel);
    pitchTarget = std::clamp(pitchTarget, -kTiltLimit, kTiltLimit);
    rollTarget = std::clamp(rollTarget, -kTiltLimit, kTiltLimit);
    // The damping is below critical, 7 against about 11 (2·√30), so the hull swings past its
    // target before settling. The tilt limit binds the target, not the pitch itself.
    boat.pitchRate += ((pitchTarget - boat.pitch) * kPitchSpring - boat.pitchRate * kPitchDamping) * h;
    boat.pitch += boat.pitchRate * h;
    boat.rollRate += ((rollTarget - boat.roll) * kRollSpring - boat.rollRate * kRollDamping) * h;
    boat.roll += boat.rollRate * h;
}

// Wind scales only a sail's forward speed. Full throttle at speed 26 with wind 1.5 straight from
// the side gives 26 · 0.6 · 0.45, about 7; the two floors keep a sail from being becalmed.
float TargetSpeed(const VehicleInstance& boat, const VehicleDefinition& definition, float windDot,
                  float windStrength)
{
    if (boat.throttle < 0.0f) return boat.throttle * definition.reverse;
    if (definition.drive != kDriveSail) return boat.throttle * definition.speed;
    if (boat.throttle == 0.0f) return 0.0f;
    return boat.throttle * definition.speed * std::clamp(windStrength / kSailWindReference, kSailWindLow, 1.0f) *
           std::clamp((windDot + 0.5f) / 1.5f, kSailHeadingLow, 1.0f);
}

float Steerage(const VehicleDefinition& definition, float forward, bool afloat)
{
    float steerage = 1.0f;
    // Sail and steam need way on to steer, ahead or astern alike. At speed 18 steering is full
    // from 7.2 blocks/s, 0.625 at 3.6 and 0.25 at rest. The lower bound of 1 keeps the divisor
    // from getting tiny for slow boats.
    if (definition.drive == kDriveSail || definition.drive == kDriveSteam)
        steerage = std::min(std::fabs(forward) / std::max(kSteerageSpeedShare * definition.speed, 1.0f), 1.0f) *
                       (1.0f - kSteerageFloor) +
                   kSteerageFloor;
    return afloat ? steerage : steerage * kAgroundSteerage;
}

// Turns unless the hull would swing into a block; beside a wall it backs off a little first.
void Turn(VehicleInstance& boat, const VehicleDefinition& definition, const World& world, float forward,
          bool afloat, float h)
{
    // Closes a share of the gap to the wanted rate; the cap at 1 keeps a long step from
    // overshooting it.
    boat.turnRate += (definition.turn * boat.steer * Steerage(definition, forward, afloat) - boat.turnRate) *
                     std::min(kTurnResponse * h, 1.0f);
    const float yaw = boat.yaw + boat.turnRate * h;
    if (!HullBlocked(world, definition, boat.position, yaw)) {
        boat.yaw = yaw;
        return;
    }
    // A boat that is not turning is never shifted here, even if its present place is blocked.
    if (boat.turnRate != 0.0f) {
        const Vector3 back(boat.position.x - std::sin(boat.yaw) * kBackOff, boat.position.y,
                           boat.position.z - std::cos(boat.yaw) * kBackOff);
        if (!HullBlocked(world, definition, back, yaw)) {
            boat.position = back;
            boat.yaw = yaw;
            return;
        }
    }
    // Clears the blocked turn so that it does not build up against the wall.
    boat.turnRate = 0.0f;
}

// Moves on both axes, else along one of them, else bounces back.
void Move(VehicleInstance& boat, const VehicleDefinition& definition, const World& world, const Vector3& flow,
          float h)
{
    // The current shifts the position but is not added to the boat's own velocity, so it cannot
    // build up from step to step.
    const float dx = (boat.velocity.x + flow.x) * h;
    const float dz = (boat.velocity.z + flow.z) * h;
    const Vector3 both(boat.position.x + dx, boat.position.y, boat.position.z + dz);
    if (!HullBlocked(world, definition, both, boat.yaw)) {
        boat.position = both;
        return;
    }
    // x is tried first, so it wins when either axis alone would be free. The blocked axis loses
    // its speed, which makes the boat slide along the wall.
    const Vector3 alongX(boat.position.x + dx, boat.position.y, boat.position.z);
    if (!HullBlocked(world, definition, alongX, boat.yaw)) {
        boat.position = alongX;
        boat.velocity.z = 0.0f;
        return;
    }
    const Vector3 alongZ(boat.position.x, boat.position.y, boat.position.z + dz);
    if (!HullBlocked(world, definition, alongZ, boat.yaw)) {
        boat.position = alongZ;
        boat.velocity.x = 0.0f;
        return;
    }
    boat.velocity.x *= kBounce;
    boat.velocity.z *= kBounce;
}

void Animate(VehicleInstance& boat, const VehicleDefinition& definition, float forward, float effort,
             float windSide, float windDot, float h)
{
    if (definition.drive == kDriveOars) boat.stroke += kOarStrokeRate * effort * h;
    if (definition.drive == kDrivePaddle) boat.stroke += kPaddleStrokeRate * effort * h;
    // Distance over radius is the angle of a wheel rolling on the water, so it turns backward when
    // the boat goes astern.
    if (definition.drive == kDriveSteam) boat.stroke += forward * h / kPaddleWheelRadius;
    if (boat.stroke > kStrokeWrap) boat.stroke -= kStrokeWrap;
    boat.rudderAngle += (kRudderTurn * boat.steer - boat.rudderAngle) * std::min(kRudderResponse * h, 1.0f);
    // The sail swings out to the side the wind blows toward.
    const float sailTarget =
        definition.drive == kDriveSail ? (windSide < 0.0f ? -1.0f : 1.0f) * (0.5f * windDot + 0.75f) : 0.0f;
    // The target is 1.25 with the wind from behind, 0.75 from the side and 0.25 from ahead;
    // without a sail it eases back to 0.
    boat.sailAngle += (sailTarget - boat.sailAngle) * std::min(kSailResponse * h, 1.0f);
}

void Sound(VehicleSystem& vehicles, VehicleInstance& boat, float h)
{
    boat.soundTimer -= h;
    if (boat.soundTimer > 0.0f) return;
    // Restarted before the check for movement, so an idle boat looks again only every 0.82 seconds
    // and may start its sound that late.
    boat.soundTimer = kSoundSeconds;
    const float speed = std::hypot(boat.velocity.x, boat.velocity.z);
    if (boat.throttle <= kSoundThrottle && speed <= kSoundSpeed) return;
    audio::AudioEngine& engine = audio::GetAudioEngine();
    engine.PlayAt(audio::kSoundBoatPaddle, boat.position, 0.78f, 0.95f + 0.09f * NextParticleRandom(vehicles), 2.0f,
                  36.0f, boat.velocity);
    // A hard turn creaks every time and skips this random draw; otherwise a draw below one sixth
    // decides.
    const bool creak = std::fabs(boat.turnRate) > kCreakTurn || NextParticleRandom(vehicles) * 6.0f < 1.0f;
    if (creak)
        engine.PlayAt(audio::kSoundBoatCreak, boat.position, 0.6f, 0.98f + 0.09f * NextParticleRandom(vehicles), 2.0f,
                      30.0f, boat.velocity);
}

}  // namespace

bool StepBoat(VehicleSystem& vehicles, VehicleInstance& boat, const VehicleDefinition& definition,
              const BoatSurroundings& around, float h)
{
    const Hull hull = ReadHull(boat, definition, around);
    boat.afloat = hull.afloat;
    Heave(boat, hull, h);

    Vector3 ahead(std::sin(boat.yaw), 0.0f, std::cos(boat.yaw));
    Vector3 side(std::cos(boat.yaw), 0.0f, -std::sin(boat.yaw));
    float forward = boat.velocity.x * ahead.x + boat.velocity.z * ahead.z;
    float sideways = boat.velocity.x * side.x + boat.velocity.z * side.z;
    // Steering alone works the oars at up to 0.7, so a boat turning on the spot still strokes.
    const float effort = std::max(kSteerEffort * std::fabs(boat.steer), std::fabs(boat.throttle));
    Rock(boat, definition, hull, forward, effort, h);

    const float windStrength = std::hypot(around.wind.x, around.wind.z);
    // Near calm the wind counts as blowing straight ahead, which avoids dividing by zero. A sail
    // of speed 26 then still aims for 26 · 0.6 = 15.6.
    const Vector3 windDirection = windStrength < kCalmWind
                                      ? ahead
                                      : Vector3(around.wind.x / windStrength, 0.0f, around.wind.z / windStrength);
    const float windDot = windDirection.x * ahead.x + windDirection.z * ahead.z;
    const float windSide = windDirection.x * side.x + windDirection.z * side.z;

    const float target = TargetSpeed(boat, definition, windDot, windStrength);
    // With no throttle the target is 0 and this slow rate lets the boat coast.
    const float rate = boat.throttle != 0.0f ? definition.accel : kIdleRate;
    if (hull.afloat)
        forward += std::min(rate * h, 1.0f) * (target - forward);
    else
        forward += std::min(kAgroundRateFactor * rate * h, 1.0f) * (kAgroundSpeedShare * target - forward);
    // The exponential makes the drift fade equally however time is cut into steps: about 5% is
    // left after a second.
    sideways *= std::exp(-kSideDecay * h);

    Turn(boat, definition, around.world, forward, hull.afloat, h);
    // The turn may have changed the yaw, so the axes are taken anew; the forward speed then
    // follows the bow instead of becoming sideways drift.
    ahead = Vector3(std::sin(boat.yaw), 0.0f, std::cos(boat.yaw));
    side = Vector3(std::cos(boat.yaw), 0.0f, -std::sin(boat.yaw));
    boat.velocity.x = ahead.x * forward + side.x * sideways;
    boat.velocity.z = ahead.z * forward + side.z * sideways;

    Vector3 flow;
    // The current is sampled in one block, at the boat's centre and waterline height, and not at
    // all when aground.
    if (hull.afloat && around.water != nullptr) {
        flow = WaterFlowAt(*around.water, around.world, Floor(boat.position.x),
                           Floor(boat.position.y + definition.waterline), Floor(boat.position.z));
        flow.y = 0.0f;
    }
    Move(boat, definition, around.world, flow, h);

    Animate(boat, definition, forward, effort, windSide, windDot, h);
    // Aground, the sound timer also stands still.
    if (!hull.afloat) return false;
    Sound(vehicles, boat, h);
    // Takes the wave out again, leaving the height of the still water for the spray.
    const float level = boat.position.y + definition.waterline -
                        (around.waves ? WaveHeight(boat.position.x, boat.position.z, around.time) : 0.0f);
    ThrowBoatSpray(vehicles, boat, definition, BoatWater{forward, effort, level}, h);
    // Tells of a current being there, not of movement: a boat held by walls in flowing water still
    // returns true.
    return flow.x != 0.0f || flow.z != 0.0f;
}
