/*
 * Turns a boat's motion over one step into short-lived water particles, appended to the list
 * shared by the whole vehicle set. ThrowBoatSpray adds a fractional particle count to accumulators
 * kept on the boat, spends each whole unit on one wake particle or splash, and carries the rest to
 * the next step, so the rate does not depend on the step length. Random choices go through
 * NextParticleRandom, which advances one state held in the set. Particles are born here, while
 * UpdateVehicleParticles moves, lands and removes them.
 */
#include "session/state/gameplay/vehicles/vehicle_spray.h"

#include <algorithm>
#include <cmath>

#include "session/state/gameplay/vehicles/vehicle_system.h"

namespace {

constexpr float kWakeSpeed = 1.2f;      // blocks/s: slower boats leave no wake
constexpr float kWakeRate = 26.0f;      // particles per block/s over the wake speed and second
constexpr float kWakeSpeedCap = 12.0f;
constexpr float kWakeLineShare = 0.6f;  // of the wake particles; bow spray up to 0.85, foam the rest
constexpr float kBowSprayShare = 0.85f;
constexpr float kStrokeSplashRate = 26.0f;  // per second while a blade is in the water
// The cosine passes 0.55 within about 57 degrees either side of stroke 0, so a blade counts as wet
// for roughly a third of each turn.
constexpr float kBladeInWater = 0.55f;      // cos(stroke) above this
constexpr float kSteamSplashSpeed = 0.3f;
constexpr float kSteamSplashRate = 18.0f;
constexpr float kSplashLift = 0.05f;

// A particle born landed is foam: it skips gravity and drifts at the water level. A flying one
// falls until it meets the surface and becomes foam there.
enum : std::uint8_t { kFlying = 0, kLanded = 1 };
constexpr std::uint8_t kSpray = 0;

// Heading 0 looks along +z and a quarter turn along +x. Starboard is +x and then -z for the same
// two headings. HullBlocked turns its probes by the same convention, so both must change together.
Vector3 Ahead(const VehicleInstance& boat) { return Vector3(std::sin(boat.yaw), 0.0f, std::cos(boat.yaw)); }
Vector3 Starboard(const VehicleInstance& boat) { return Vector3(std::cos(boat.yaw), 0.0f, -std::sin(boat.yaw)); }

// A full list drops the new particle and leaves the older ones alone. The caller has already drawn
// its random values by then, so the stream advances whether or not there was room.
void Add(VehicleSystem& vehicles, const VehicleParticle& particle)
{
    if (vehicles.particles.size() < kMaxVehicleParticles) vehicles.particles.push_back(particle);
}

// life counts down from here while maxLife keeps the starting value, so the two must begin equal.
VehicleParticle Spray(const Vector3& position, const Vector3& velocity, float life, float size, float level,
                      std::uint8_t landed)
{
    VehicleParticle particle;
    particle.position = position;
    particle.velocity = velocity;
    particle.life = particle.maxLife = life;
    particle.size = size;
    particle.waterLevel = level;
    particle.landed = landed;
    particle.kind = kSpray;
    return particle;
}

// One particle of the wake: a spreading line, spray off the bow, or foam at the stern.
void WakeParticle(VehicleSystem& vehicles, const VehicleInstance& boat, const VehicleDefinition& definition,
                  const BoatWater& water, float speed)
{
    // The first draw picks the kind: below 0.6 a wake line, from 0.6 up to 0.85 bow spray, above
    // that stern foam. A draw of 0.7 gives bow spray.
    const float r = NextParticleRandom(vehicles);
    const float sideSign = NextParticleRandom(vehicles) < 0.5f ? -1.0f : 1.0f;
    // In reverse this points astern, so the wake trails from the bow and the spray flies at the
    // leading stern.
    const Vector3 motion = Ahead(boat) * (water.forwardSpeed < 0.0f ? -1.0f : 1.0f);
    const Vector3 outward = Starboard(boat) * sideSign;
    const float capped = std::min(speed, kWakeSpeedCap);
    Vector3 middle(boat.position.x, water.level, boat.position.z);
    if (r < kWakeLineShare) {
        const Vector3 at = middle - motion * (0.95f * definition.halfLength) +
                           outward * ((0.5f + 0.4f * NextParticleRandom(vehicles)) * definition.halfWidth);
        // The line spreads sideways faster at speed: at 10 blocks/s it drifts 0.48 to 1.2
        // blocks/s. The cap stops the spread from growing beyond 12 blocks/s.
        const Vector3 drift = outward * ((0.4f + 0.6f * NextParticleRandom(vehicles)) * capped * 0.12f);
        const float size = 0.18f + 0.16f * NextParticleRandom(vehicles);
        const float life = 1.8f + 1.6f * NextParticleRandom(vehicles) + 0.1f * capped;
        Add(vehicles, Spray(at, drift, life, size, water.level, kLanded));
    } else if (r < kBowSprayShare) {
        Vector3 at = middle + motion * (0.85f * definition.halfLength) + outward * (0.95f * definition.halfWidth);
        at.y += kSplashLift;
        Vector3 thrown = outward * ((0.8f + 1.2f * NextParticleRandom(vehicles)) * capped * 0.12f);
        // The upward throw grows with speed until 8 blocks/s. At 4 blocks/s it is halved, to
        // between 0.5 and 1.25 blocks/s.
        thrown.y = (1.0f + 1.5f * NextParticleRandom(vehicles)) * std::min(speed / 8.0f, 1.0f);
        const float size = 0.08f + 0.08f * NextParticleRandom(vehicles);
        const float life = 0.5f + 0.4f * NextParticleRandom(vehicles);
        Add(vehicles, Spray(at, thrown, life, size, water.level, kFlying));
    } else {
        // Foam gets no velocity, so it stays where it was dropped and the boat leaves it behind as
        // a trail.
        const Vector3 at = middle - motion * definition.halfLength +
                           outward * ((NextParticleRandom(vehicles) - 0.5f) * 0.6f * definition.halfWidth);
        const float size = 0.2f + 0.15f * NextParticleRandom(vehicles);
        const float life = 2.0f + 1.5f * NextParticleRandom(vehicles);
        Add(vehicles, Spray(at, Vector3(), life, size, water.level, kLanded));
    }
}

void Splash(VehicleSystem& vehicles, const Vector3& point, const Vector3& push, float level)
{
    Vector3 at(point.x + (NextParticleRandom(vehicles) - 0.5f) * 0.5f, level + kSplashLift,
               point.z + (NextParticleRandom(vehicles) - 0.5f) * 0.5f);
    Vector3 velocity = push * (0.6f + 0.6f * NextParticleRandom(vehicles));
    velocity.x += NextParticleRandom(vehicles) - 0.5f;
    velocity.z += NextParticleRandom(vehicles) - 0.5f;
    const float life = 0.45f + 0.3f * NextParticleRandom(vehicles);
    const float size = 0.07f + 0.07f * NextParticleRandom(vehicles);
    Add(vehicles, Spray(at, velocity, life, size, level, kFlying));
}

// Oars and paddles splash beside the hull while a blade is in; a paddle wheel behind the stern.
void StrokeSplashes(VehicleSystem& vehicles, VehicleInstance& boat, const VehicleDefinition& definition,
                    const BoatWater& water, float speed, float h)
{
    const Vector3 ahead = Ahead(boat);
    const Vector3 starboard = Starboard(boat);
    const Vector3 middle(boat.position.x, water.level, boat.position.z);
    const bool rowed = definition.drive == kDriveOars || definition.drive == kDrivePaddle;
    if (rowed && water.effort > 0.0f && std::cos(boat.stroke) > kBladeInWater) {
        boat.splashAccumulator += kStrokeSplashRate * h;
        const float reach = definition.halfWidth + (definition.drive == kDrivePaddle ? 0.8f : 1.1f);
        while (boat.splashAccumulator >= 1.0f) {
            boat.splashAccumulator -= 1.0f;
            // A paddle's side follows the sign of the stroke's sine, whereas oars work on both
            // sides and draw a side for each splash.
            float sideSign = std::sin(boat.stroke) <= 0.0f ? 1.0f : -1.0f;
            if (definition.drive == kDriveOars) sideSign = NextParticleRandom(vehicles) < 0.5f ? -1.0f : 1.0f;
            const Vector3 outward = starboard * sideSign;
            Vector3 push = outward * 0.4f;
            push.y = 1.4f;
            Splash(vehicles, middle + outward * reach - ahead * 0.2f, push, water.level);
        }
    } else if (definition.drive == kDriveSteam && speed > kSteamSplashSpeed) {
        // The wheel reaches its full rate of 18 splashes a second at 4 blocks/s; at 2 blocks/s it
        // makes 9.
        boat.splashAccumulator += std::min(speed / 4.0f, 1.0f) * kSteamSplashRate * h;
        while (boat.splashAccumulator >= 1.0f) {
            boat.splashAccumulator -= 1.0f;
            Vector3 push = ahead * -1.2f;
            push.y = 1.6f;
            Splash(vehicles, middle - ahead * (1.05f * definition.halfLength), push, water.level);
        }
    }
}

}  // namespace

// The state must start nonzero, because xorshift maps zero to zero and would return 0 for good.
// The top 24 bits divided by 2^24 fit a float exactly, so the result can be 0 but stays below 1. A
// state of 1 becomes 270369, which gives 1056 / 16777216.
float NextParticleRandom(VehicleSystem& vehicles)
{
    std::uint32_t x = vehicles.random;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    vehicles.random = x;
    return static_cast<float>(x >> 8) / 16777216.0f;
}

void ThrowBoatSpray(VehicleSystem& vehicles, VehicleInstance& boat, const VehicleDefinition& definition,
                    const BoatWater& water, float h)
{
    const float speed = std::fabs(water.forwardSpeed);
    if (speed > kWakeSpeed) {
        // Wider hulls throw more, within 0.7 to 1.6 times. A hull of half width 0.7 at 3.2
        // blocks/s over 0.05 s adds 2 * 0.05 * 26 = 2.6: two particles now, 0.6 carried on.
        boat.sprayAccumulator +=
            (speed - kWakeSpeed) * h * kWakeRate * std::clamp(definition.halfWidth / 0.7f, 0.7f, 1.6f);
        while (boat.sprayAccumulator >= 1.0f) {
            boat.sprayAccumulator -= 1.0f;
            WakeParticle(vehicles, boat, definition, water, speed);
        }
    } else {
        // Dropping the remainder keeps a boat that speeds up again from starting with a leftover
        // fraction.
        boat.sprayAccumulator = 0.0f;
    }
    // This runs below the wake speed too, since a rower pulling away from rest already splashes.
    StrokeSplashes(vehicles, boat, definition, water, speed, h);
}
