/*
 * Moves one critter by one step in the manner of its colony. StepCritter picks a function by the
 * colony's behaviour value; that function tests c.timer, which the caller has already counted
 * down, and updates motion, pose and state. What state means belongs to the behaviour: 1 is a rest
 * for hoverers, darters, walkers and perchers, but wing beats for soarers. Flyers with goals steer
 * through the air, while ground animals advance through StepCritterOnGround, which shares a
 * one-column height cache with CritterGroundHeight.
 */
#include "creatures/ambient/critter_movement.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace creatures {
namespace {

float Length(const Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

Vector3 Position(const Critter& c) { return {c.posX, c.posY, c.posZ}; }
Vector3 Velocity(const Critter& c) { return {c.velX, c.velY, c.velZ}; }
Vector3 Target(const Critter& c) { return {c.targetX, c.targetY, c.targetZ}; }
void SetVelocity(Critter& c, const Vector3& v)
{
    c.velX = v.x;
    c.velY = v.y;
    c.velZ = v.z;
}
void MoveByVelocity(Critter& c, float dt)
{
    c.posX += c.velX * dt;
    c.posY += c.velY * dt;
    c.posZ += c.velZ * dt;
}

bool IsWetSpot(BlockId id) { return id == blocks::kWater || id == blocks::kKelp || id == blocks::kSeaGrass; }

bool TimerExpired(const Critter& c) { return c.timer <= 0.0f; }

// Negative pitch is nose up. The added 0.1 avoids a division by zero at rest, and the clamp keeps
// asin in its domain: velY 1 at speed 1.9 gives 0.5 and a pitch of about -0.52.
float ClimbPitch(const Critter& c, float speed, float limit)
{
    return -std::asin(std::clamp(c.velY / (speed + 0.1f), -limit, limit));
}

// Height of the critter's origin above the ground when it sits. At scale 0.05 the listed species
// sit 0.06 up, the others 0.11.
float PerchOffset(const Critter& c, std::uint8_t species)
{
    const bool small = species == 1 || species == 2 || species == 3 || species == 7 || species == 8 || species == 9;
    return c.scale * (small ? 1.0f : 2.0f) + 0.01f;
}

// Picks a point in the ring between the two radii and inside the colony's flight band. Distance is
// drawn evenly, so goals lie denser near the inner radius.
void PickGoal(Critter& c, const CritterColony& colony, CritterField& field, float minRadius, float maxRadius)
{
    const float a = kTwoPi * field.random.Unit();
    const float distance = minRadius + (maxRadius - minRadius) * field.random.Unit();
    const float height = colony.baseY + colony.minHeight + (colony.maxHeight - colony.minHeight) * field.random.Unit();
    c.targetX = colony.centreX + std::cos(a) * distance;
    c.targetY = height;
    c.targetZ = colony.centreZ + std::sin(a) * distance;
}

// The walker reads x and z of this goal; its height comes from the terrain as it goes.
void PickGroundGoal(Critter& c, const CritterColony& colony, CritterField& field, float minRadius, float maxRadius)
{
    const float a = kTwoPi * field.random.Unit();
    const float distance = minRadius + (maxRadius - minRadius) * field.random.Unit();
    c.targetX = colony.centreX + std::cos(a) * distance;
    c.targetY = colony.baseY;
    c.targetZ = colony.centreZ + std::sin(a) * distance;
}

// Steers the velocity toward the goal at speed s with the gain; false when the goal is within reach.
bool SteerToGoal(Critter& c, float reach, float s, float gain)
{
    // The gain is the share of the velocity error removed in this step, so callers pass a rate
    // times dt: 8 * 0.05 closes 40 percent. When false is returned the velocity is untouched, and
    // a caller that still moves lets the critter coast.
    const Vector3 toGoal = Target(c) - Position(c);
    const float d = Length(toGoal);
    if (d <= reach) return false;
    const Vector3 want = toGoal * (s / d);
    SetVelocity(c, Velocity(c) + (want - Velocity(c)) * gain);
    return true;
}

// Alternates between hanging in place (state 1, 1.5 to 3.5 s) and a short flight to a new goal
// (state 0, 0.4 to 1 s).
void StepHover(Critter& c, const CritterColony& colony, CritterField& field, float dt)
{
    c.phase += 38.0f * dt;
    c.pose = c.state == 1 ? -0.85f : -1.2f;
    if (TimerExpired(c)) {
        if (c.state == 1) {
            c.state = 0;
            c.timer = 0.4f + 0.6f * field.random.Unit();
            PickGoal(c, colony, field, 1.0f, colony.radius);
        } else {
            c.state = 1;
            c.timer = 1.5f + 2.0f * field.random.Unit();
        }
    }
    if (c.state == 1) {
        // Braking by a share per step: at dt 0.05 the velocity keeps 70 percent.
        SetVelocity(c, Velocity(c) * (1.0f - 6.0f * dt));
        c.pitch = 0.0f;
        c.posY += std::sin(0.4f * c.phase) * 0.005f;
    } else {
        const float s = 2.2f * c.speed;
        if (SteerToGoal(c, 0.1f, s, 8.0f * dt)) {
            c.yaw = std::atan2(c.velX, c.velZ);
            c.pitch = ClimbPitch(c, s, 0.5f);
        }
    }
    MoveByVelocity(c, dt);
}

void StepFlutter(Critter& c, const CritterColony& colony, CritterField& field, float dt)
{
    c.pose = -1.0f;
    c.phase += 6.5f * dt;
    if (TimerExpired(c)) {
        c.timer = 2.5f + 2.5f * field.random.Unit();
        PickGoal(c, colony, field, 0.5f, colony.radius);
    }
    if (SteerToGoal(c, 0.2f, c.speed, 2.5f * dt))
        c.yaw += (std::atan2(c.velX, c.velZ) - c.yaw) * 3.5f * dt;  // not wrapped: may turn the long way
    // The bob is added to the position and never enters velY, so the steering does not work
    // against it.
    const float b = std::sin(c.phase);
    c.posX += c.velX * dt;
    c.posY += c.velY * dt + 0.85f * dt * b;
    c.posZ += c.velZ * dt;
    c.pitch = 0.12f * b;
}

// Rests motionless in state 1 and flies in state 0. The velocity is set outright instead of
// blended, which gives straight lines and sharp turns.
void StepDart(Critter& c, const CritterColony& colony, CritterField& field, float dt)
{
    c.phase += 26.0f * dt;
    c.pose = c.state == 1 ? -0.2f : -0.7f;
    if (TimerExpired(c)) {
        if (c.state == 1) {
            c.state = 0;
            c.timer = 0.6f + 0.8f * field.random.Unit();
            PickGoal(c, colony, field, 1.0f, colony.radius);
        } else {
            c.state = 1;
            c.timer = 1.2f + 1.6f * field.random.Unit();
            SetVelocity(c, {});
            return;
        }
    }
    if (c.state == 1) {
        SetVelocity(c, {});
        return;
    }
    const Vector3 toGoal = Target(c) - Position(c);
    const float d = Length(toGoal);
    // Closer than this the last velocity stays in force; the test also keeps the division below
    // away from zero.
    if (d > 0.15f) {
        SetVelocity(c, toGoal * (1.8f * c.speed / d));
        c.yaw = std::atan2(c.velX, c.velZ);
    }
    MoveByVelocity(c, dt);
}

// Gives a unit vector and reports the speed. Below 0.05 the velocity is too small to name a
// direction, so the heading stands in and the turning code still has a valid start.
Vector3 CurrentDirection(const Critter& c, float& speed)
{
    speed = Length(Velocity(c));
    if (speed > 0.05f) return Velocity(c) * (1.0f / speed);
    return {std::sin(c.yaw), 0.0f, std::cos(c.yaw)};
}

// A landing spot for a percher: a loaded column near the colony's ground, not under water.
void LookForLandingSpot(Critter& c, const CritterColony& colony, CritterField& field, const World& world)
{
    const float a = kTwoPi * field.random.Unit();
    const float distance = 0.5f + (colony.radius - 0.5f) * field.random.Unit();
    const auto x = static_cast<std::int32_t>(std::floor(colony.centreX + std::cos(a) * distance));
    const auto z = static_cast<std::int32_t>(std::floor(colony.centreZ + std::sin(a) * distance));
    // Tested before the height and the blocks are read.
    if (world.HasColumn(x, z)) {
        const std::int32_t s = world.GetSurfaceY(x, z);
        // Water is not ground, so a flooded spot shows its water at s, above the bed at s - 1.
        const bool wet = IsWetSpot(world.GetBlock(x, s - 1, z)) || IsWetSpot(world.GetBlock(x, s, z));
        // Limits the height difference to under 14, so a percher does not head for a far cliff top
        // or ravine floor.
        if (s > 0 && std::fabs(static_cast<float>(s) - colony.groundY) < 14.0f && !wet) {
            c.targetX = static_cast<float>(x) + 0.5f;
            c.targetY = static_cast<float>(s) + PerchOffset(c, colony.species);
            c.targetZ = static_cast<float>(z) + 0.5f;
            c.state = 2;
            // Time allowed for the approach; StepPerch gives up the landing when it runs out.
            c.timer = 12.0f;
            return;
        }
    }
    // No spot found: the critter stays in flight and tries again in 1.5 s.
    c.timer = 1.5f;
}

// State 0 flies between goals, 2 approaches a landing spot and 1 sits. An expired timer leads from
// 0 to 2 through LookForLandingSpot, arrival leads from 2 to 1, and the end of the rest leads back
// to 0.
void StepPerch(Critter& c, const CritterColony& colony, CritterField& field, const World& world, float dt)
{
    if (c.state == 1) {
        c.pose = 0.0f;
        c.pitch = 0.0f;
        SetVelocity(c, {});
        // A chance of 0.5 * dt per step means a glance about every two seconds, turning up to 0.7
        // radians either way.
        if (0.5f * dt > field.random.Unit()) c.yaw += 1.4f * field.random.Unit() - 0.7f;
        if (TimerExpired(c)) {
            c.state = 0;
            c.timer = 5.0f + 5.0f * field.random.Unit();
            // Take-off: up and forward along the heading, with flapping forced on for 0.6 s so the
            // climb does not begin as a glide.
            SetVelocity(c, {std::sin(c.yaw) * 0.5f * c.speed, 0.8f * c.speed, std::cos(c.yaw) * 0.5f * c.speed});
            c.flapping = true;
            c.flapTimer = 0.6f;
            PickGoal(c, colony, field, 1.0f, colony.radius);
        }
        return;
    }
    const bool landing = c.state == 2;
    const Vector3 toTarget = Target(c) - Position(c);
    const float h = Length(toTarget);
    // Slows within 3.5 blocks of the spot: half speed at 1.75. The floor of 0.3, reached at 1.05,
    // keeps the critter from stalling short of it.
    const float wanted = landing ? c.speed * std::clamp(h / 3.5f, 0.3f, 1.0f) : c.speed;
    float l = 0.0f;
    const Vector3 current = CurrentDirection(c, l);
    const Vector3 desired = h > 0.01f ? toTarget * (1.0f / h) : current;
    Vector3 direction = RotateTowards(current, desired, (landing ? 5.0f : 2.6f) * dt);
    // The limit is the sine of the climb angle: 0.55 is about 33 degrees. The last 2.5 blocks of a
    // landing allow 0.85, about 58 degrees, for a steep drop onto the spot.
    direction = LimitPitch(direction, landing && h < 2.5f ? 0.85f : 0.55f, c.yaw);

    // Uses the current scale, so a critter that fades below 0.045 takes on the quicker small wing
    // beat.
    const bool big = c.scale >= 0.045f;
    c.flapTimer -= dt;
    if (c.flapTimer <= 0.0f) {
        c.flapping = !c.flapping;
        const float r = field.random.Unit();
        if (c.flapping)
            c.flapTimer = big ? 0.9f + 0.9f * r : 0.35f + 0.35f * r;
        else
            c.flapTimer = big ? 0.8f + 1.2f * r : 0.25f + 0.2f * r;
    }
    l += (wanted - l) * std::min(2.5f * dt, 1.0f);
    if (c.flapping || landing) {
        c.pose = big ? -0.8f : -0.95f;
        c.phase += (big ? 12.0f : 26.0f) * dt;
    } else {
        c.pose = 0.0f;
        direction.y -= (big ? 0.12f : 0.35f) * dt;
        const float len = Length(direction);
        // Back to unit length after the sink, so that l remains the speed in the velocity set
        // below.
        if (len > 0.001f) direction = direction * (1.0f / len);
    }
    SetVelocity(c, direction * l);
    MoveByVelocity(c, dt);
    const float g = CritterGroundHeight(c, world, c.posX, c.posZ);
    // A landing may come down to the perch height. Free flight is held 1.2 above the ground, a
    // clearance that would keep a landing critter off its spot.
    if (landing) {
        const float floor = g + PerchOffset(c, colony.species);
        if (c.posY < floor) {
            c.posY = floor;
            c.velY = std::max(0.0f, c.velY);
        }
    } else if (c.posY < g + 1.2f) {
        c.posY = g + 1.2f;
        c.velY = std::max(0.6f, c.velY);
    }
    c.yaw = TurnHeadingTowards(c.yaw, Velocity(c), 6.0f, dt);
    c.pitch = ClimbPitch(c, l, 0.5f);
    if (landing) {
        if (h < 1.2f) c.pitch = -0.4f;
        // h was measured before this step's move. Snapping to the target removes the remaining
        // error, so the critter sits exactly at perch height.
        if (h < 0.2f) {
            c.posX = c.targetX;
            c.posY = c.targetY;
            c.posZ = c.targetZ;
            c.state = 1;
            c.timer = 2.5f + 4.5f * field.random.Unit();
            SetVelocity(c, {});
            c.pose = 0.0f;
            c.pitch = 0.0f;
        } else if (TimerExpired(c)) {
            c.state = 0;
            c.timer = 3.0f + 3.0f * field.random.Unit();
        }
        // Leaves before the goal pick below, which would overwrite the landing spot.
        return;
    }
    // Must come before the landing search: in the other order a fresh flight goal could replace
    // the spot just found while state is already 2.
    if (h < 1.5f) PickGoal(c, colony, field, 1.0f, colony.radius);
    if (TimerExpired(c)) LookForLandingSpot(c, colony, field, world);
}

// Circles a slowly wandering centre by chasing an aim point, worked out anew in each step; the
// stored target is not used.
void StepSoar(Critter& c, const CritterColony& colony, CritterField& field, const World& world, float dt)
{
    const float circle = std::max(16.0f, 2.4f * colony.radius);
    // The colony's x shifts the phase, so colonies at different x wander out of step. The clock
    // term takes about 157 s for one turn.
    const float u = colony.centreX * 0.013f + field.clock * 0.04f;
    const float cx = colony.centreX + 7.0f * std::sin(u);
    const float cz = colony.centreZ + 7.0f * std::cos(0.8f * u);
    const float sense = static_cast<float>(c.circleDirection);
    // Aims along the circle to where a bird at 1.2 times its speed would be 0.6 s later. Speed 5
    // on a circle of 16 gives 6 / 16 * 0.6 = 0.225 radians ahead; a circleDirection of -1 reverses
    // the sense.
    const float a = std::atan2(c.posZ - cz, c.posX - cx) + (1.2f * c.speed / circle) * sense * 0.6f;
    const Vector3 aim{cx + std::cos(a) * circle,
                      colony.groundY + colony.maxHeight - 2.0f +
                          3.0f * std::sin(0.17f * field.clock + 1.3f * sense + 0.01f * colony.centreZ),
                      cz + std::sin(a) * circle};
    float l = 0.0f;
    const Vector3 current = CurrentDirection(c, l);
    const Vector3 toAim = aim - Position(c);
    const float d = Length(toAim);
    const Vector3 desired = d > 0.01f ? toAim * (1.0f / d) : current;
    const Vector3 direction = LimitPitch(RotateTowards(current, desired, 1.1f * dt), 0.3f, c.yaw);
    l += std::min(0.8f * dt, 1.0f) * (1.2f * c.speed - l);
    SetVelocity(c, direction * l);
    MoveByVelocity(c, dt);
    const float g = CritterGroundHeight(c, world, c.posX, c.posZ);
    if (c.posY < g + 4.0f) {
        c.posY = g + 4.0f;
        c.velY = std::max(0.5f, c.velY);
    }
    c.yaw = TurnHeadingTowards(c.yaw, Velocity(c), 3.0f, dt);
    c.pitch = ClimbPitch(c, l, 0.25f);
    if (TimerExpired(c)) {
        // State 1 beats the wings for 1.2 to 2.4 s, state 0 glides for 6 to 12 s.
        c.state = c.state == 1 ? 0 : 1;
        c.timer = c.state == 1 ? 1.2f + 1.2f * field.random.Unit() : 6.0f + 6.0f * field.random.Unit();
    }
    if (c.state == 1) {
        c.phase += 4.5f * dt;
        c.pose = -0.45f;
    } else {
        c.pose = 0.0f;
    }
}

// Timings in seconds and factors for StepWalker. StepCritter fills them by position, so reordering
// the fields means reordering its values.
struct WalkRules {
    float walkBase, walkSpan, goalMin, restBase, restSpan, speedFactor;
};

void StepWalker(Critter& c, const CritterColony& colony, CritterField& field, const World& world, float dt,
                const WalkRules& rules)
{
    c.pose = 0.0f;
    c.pitch = 0.0f;
    // Also brings the height cache to the column stood in, which the leash may have changed since
    // the last step. StepCritterOnGround takes that cached height as its starting level.
    c.posY = CritterGroundHeight(c, world, c.posX, c.posZ) + c.scale * 2.0f + 0.01f;
    if (TimerExpired(c)) {
        if (c.state == 1) {
            c.state = 0;
            c.timer = rules.walkBase + rules.walkSpan * field.random.Unit();
            PickGroundGoal(c, colony, field, rules.goalMin, colony.radius);
        } else {
            c.state = 1;
            c.timer = rules.restBase + rules.restSpan * field.random.Unit();
            SetVelocity(c, {});
        }
    }
    if (c.state == 1) return;
    const float dx = c.targetX - c.posX;
    const float dz = c.targetZ - c.posZ;
    const float d = std::sqrt(dx * dx + dz * dz);
    // At the goal: stand until the timer starts the rest. This also keeps the divisions by d away
    // from zero.
    if (d <= 0.1f) return;
    const float s = c.speed * rules.speedFactor;
    SetVelocity(c, {dx / d * s, 0.0f, dz / d * s});
    c.yaw = std::atan2(c.velX, c.velZ);
    // Ending the walk makes the next step begin a rest, after which a new goal is picked, so a
    // walker does not push on against a ledge.
    if (!StepCritterOnGround(c, world, c.posX + c.velX * dt, c.posZ + c.velZ * dt)) c.timer = 0.0f;
}

// Has no goal: it follows its yaw, with a nudge of up to 0.6 radians every 8 to 16 s. The leash in
// UpdateCritters is what brings it back to the colony.
void StepCreep(Critter& c, CritterField& field, const World& world, float dt)
{
    c.pose = 0.0f;
    c.pitch = 0.0f;
    c.posY = CritterGroundHeight(c, world, c.posX, c.posZ) + c.scale * 2.0f + 0.01f;
    if (TimerExpired(c)) {
        c.timer = 8.0f + 8.0f * field.random.Unit();
        c.yaw += 1.2f * field.random.Unit() - 0.6f;
    }
    SetVelocity(c, {std::sin(c.yaw) * c.speed, 0.0f, std::cos(c.yaw) * c.speed});
    if (!StepCritterOnGround(c, world, c.posX + c.velX * dt, c.posZ + c.velZ * dt))
        c.yaw += 1.8f + 1.2f * field.random.Unit();
}

void StepDrift(Critter& c, const CritterColony& colony, CritterField& field, float dt)
{
    c.pose = -0.4f;
    c.phase += 3.5f * dt;
    if (TimerExpired(c)) {
        c.timer = 2.5f + 2.5f * field.random.Unit();
        PickGoal(c, colony, field, 0.3f, colony.radius);
    }
    // The result is ignored on purpose of drifting: near the goal the velocity stays and the
    // critter floats on.
    SteerToGoal(c, 0.1f, c.speed, 1.5f * dt);
    c.posX += c.velX * dt;
    // Phase and yaw both advance, by 2.8 and 0.5 radians a second inside the sine, so one bob
    // takes about 1.9 s.
    c.posY += c.velY * dt + std::sin(0.8f * c.phase + c.yaw) * 0.45f * dt;
    c.posZ += c.velZ * dt;
    c.yaw += 0.5f * dt;
}

void StepSwoop(Critter& c, const CritterColony& colony, CritterField& field, float dt)
{
    c.pose = -1.1f;
    c.phase += 13.0f * dt;
    if (TimerExpired(c)) {
        c.timer = 0.4f + 0.7f * field.random.Unit();
        // Goals may lie up to 1.2 radii out, beyond the leash, which then pulls the critter back.
        PickGoal(c, colony, field, 1.0f, 1.2f * colony.radius);
    }
    const float s = 1.5f * c.speed;
    if (SteerToGoal(c, 0.2f, s, 6.0f * dt)) {
        c.yaw = std::atan2(c.velX, c.velZ);
        c.pitch = ClimbPitch(c, s, 0.7f);
    }
    MoveByVelocity(c, dt);
}

}  // namespace

// Expects the timer to be counted down already. A behaviour value outside the enum leaves the
// critter where it is.
void StepCritter(Critter& critter, const CritterColony& colony, CritterField& field, const World& world, float dt)
{
    static constexpr WalkRules kCrawl{1.5f, 2.0f, 0.5f, 0.6f, 0.8f, 1.0f};
    static constexpr WalkRules kScurry{0.8f, 1.0f, 1.0f, 2.5f, 2.5f, 1.3f};
    switch (static_cast<CritterBehaviour>(colony.behaviour)) {
    case CritterBehaviour::Hover: StepHover(critter, colony, field, dt); break;
    case CritterBehaviour::Flutter: StepFlutter(critter, colony, field, dt); break;
    case CritterBehaviour::Dart: StepDart(critter, colony, field, dt); break;
    case CritterBehaviour::Perch: StepPerch(critter, colony, field, world, dt); break;
    case CritterBehaviour::Soar: StepSoar(critter, colony, field, world, dt); break;
    case CritterBehaviour::Crawl: StepWalker(critter, colony, field, world, dt, kCrawl); break;
    case CritterBehaviour::Scurry: StepWalker(critter, colony, field, world, dt, kScurry); break;
    case CritterBehaviour::Creep: StepCreep(critter, field, world, dt); break;
    case CritterBehaviour::Drift: StepDrift(critter, colony, field, dt); break;
    case CritterBehaviour::Swoop: StepSwoop(critter, colony, field, dt); break;
    default: break;
    }
}

// Turns a unit vector toward another by at most maxAngle radians. From (0, 0, 1) toward (1, 0, 0)
// with 0.13 the result is about (0.130, 0, 0.992).
Vector3 RotateTowards(const Vector3& from, const Vector3& to, float maxAngle)
{
    // Rounding can push the product of two unit vectors just past 1, where acos would give NaN.
    const float dot = std::clamp(from.x * to.x + from.y * to.y + from.z * to.z, -1.0f, 1.0f);
    const float angle = std::acos(dot);
    if (angle <= maxAngle || angle < 0.0001f) return to;
    // The part of the goal direction at right angles to the start; with it the result stays a unit
    // vector.
    Vector3 p = to - from * dot;
    float length = Length(p);
    if (length < 0.0001f) {
        // Opposite directions leave no such part, so the turn goes sideways in the horizontal
        // plane. A vertical start has no sideways direction here either, and the goal is returned
        // at once.
        p = {from.z, 0.0f, -from.x};
        length = Length(p);
        if (length < 0.0001f) return to;
    }
    return from * std::cos(maxAngle) + p * (std::sin(maxAngle) / length);
}

// Expects a unit vector and returns one: y is cut to the limit and the horizontal part is
// stretched to fit, so a limit of 0.6 gives a horizontal length of 0.8.
Vector3 LimitPitch(const Vector3& direction, float limit, float yaw)
{
    if (std::fabs(direction.y) <= limit) return direction;
    const float y = direction.y < 0.0f ? -limit : limit;
    const float horizontalLength = std::sqrt(1.0f - limit * limit);
    float hx = direction.x, hz = direction.z;
    float h = std::sqrt(hx * hx + hz * hz);
    // Straight up or down has no horizontal direction to stretch, so the heading supplies it.
    if (h < 0.001f) {
        hx = std::sin(yaw);
        hz = std::cos(yaw);
        h = 1.0f;
    }
    return {hx / h * horizontalLength, y, hz / h * horizontalLength};
}

float TurnHeadingTowards(float yaw, const Vector3& velocity, float rate, float dt)
{
    // Nearly vertical or still: atan2 would give a jittery heading, so the old one stays.
    if (std::sqrt(velocity.x * velocity.x + velocity.z * velocity.z) < 0.05f) return yaw;
    // Wrapped below to within half a turn, so the turn takes the short way: from yaw 3.0 to
    // heading -3.0 the difference of -6.0 becomes about 0.28.
    float diff = std::atan2(velocity.x, velocity.z) - yaw;
    while (diff > kPi) diff -= kTwoPi;
    while (diff < -kPi) diff += kTwoPi;
    return yaw + std::clamp(diff, -rate * dt, rate * dt);
}

// Asks the world again when the column changes. While a critter stays in one column, a change of
// the ground there goes unnoticed.
float CritterGroundHeight(Critter& critter, const World& world, float x, float z)
{
    // floor, not a plain cast, so that -0.5 falls in column -1 and not in 0.
    const auto cx = static_cast<std::int32_t>(std::floor(x));
    const auto cz = static_cast<std::int32_t>(std::floor(z));
    if (cx == critter.cachedColumnX && cz == critter.cachedColumnZ) return critter.cachedGroundY;
    critter.cachedGroundY = static_cast<float>(world.GetSurfaceY(cx, cz));
    critter.cachedColumnX = cx;
    critter.cachedColumnZ = cz;
    return critter.cachedGroundY;
}

// Moves the critter unless the ground differs by more than one block: from 64 it may step to 65 or
// 63, not to 66 or 62. The cache must describe the current column before the call, as the
// difference is taken from it.
bool StepCritterOnGround(Critter& critter, const World& world, float newX, float newZ)
{
    const float oldY = critter.cachedGroundY;
    const std::int32_t oldX = critter.cachedColumnX;
    const std::int32_t oldZ = critter.cachedColumnZ;
    const float h = CritterGroundHeight(critter, world, newX, newZ);
    if (std::fabs(h - oldY) > 1.01f) {
        // The lookup has moved the cache to the refused column; putting it back keeps it matched
        // to where the critter still stands.
        critter.cachedGroundY = oldY;
        critter.cachedColumnX = oldX;
        critter.cachedColumnZ = oldZ;
        return false;
    }
    critter.posX = newX;
    critter.posZ = newZ;
    critter.posY = h + critter.scale * 2.0f + 0.01f;
    return true;
}

}  // namespace creatures
