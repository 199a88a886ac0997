/*
 * Appends the session's own lights and the creature spheres to lists the caller owns, without
 * clearing them. One session clock drives the turning, flicker and pulse, so a light's look
 * follows from its inputs and no state is kept between frames. Creatures are filtered by state,
 * species and distance to the camera before they add anything. Lights and spheres go to separate
 * lists and are produced by separate calls.
 */
#include "session/view/fx/frame_lights.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "session/state/shared_records.h"

namespace {

// The charge ring: its lights turn 0.6 rad/s and sit a quarter block above the centre.
constexpr float kRingTurnPerSecond = 0.6f;
constexpr float kRingLift = 0.25f;
constexpr float kRingWidestRadius = 4.5f;
constexpr float kRingNarrowestRadius = 0.7f;

// The held item's flicker and its size by level.
constexpr float kHeldFlickerBase = 0.72f;
constexpr float kHeldFlickerDepth = 0.28f;
constexpr float kHeldFlickerPerSecond = 5.2f;
constexpr float kHeldIntensityShare = 0.85f;
// Levels from 15 up take the largest factor, up to 10 the smallest, and 11 to 14 the middle one.
constexpr std::uint8_t kHeldLargestFrom = 15;
constexpr std::uint8_t kHeldSmallestUpTo = 10;
constexpr float kHeldLargestFactor = 1.25f;
constexpr float kHeldSmallestFactor = 0.95f;
constexpr float kHeldMiddleFactor = 1.1f;

// A unique monster's eyes: ahead of its body at head height, a pair across its facing.
constexpr std::uint32_t kUniqueEyeColour = 0xFF2A1A;
constexpr float kEyeAheadShare = 0.45f;
constexpr float kEyeHeightShare = 0.82f;
constexpr float kEyeApartShare = 0.17f;
constexpr float kEyeRadiusShare = 0.14f;
constexpr float kEyeRadiusMin = 0.25f;
constexpr float kEyePulsePerSecond = 3.0f;
constexpr float kEyePhasePerId = 2.399f;  // the golden angle, so neighbours do not blink together

// The creature spheres: above the head, wide as the body.
constexpr float kSphereHeightShare = 1.1f;
constexpr float kSphereLift = 0.25f;
constexpr float kCreatureSphereShare = 0.32f;
constexpr float kHordeSphereShare = 0.22f;
constexpr float kSphereRadiusMin = 0.28f;

// Left squared to spare a root; callers compare it with a squared reach, 64 * 64 = 4096 for the
// spheres.
float DistanceSq(const Vector3& a, const Vector3& b)
{
    const Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

float HeldSizeFactor(std::uint8_t level)
{
    if (level >= kHeldLargestFrom) return kHeldLargestFactor;
    if (level <= kHeldSmallestUpTo) return kHeldSmallestFactor;
    return kHeldMiddleFactor;
}

void AddSphere(std::vector<CreatureSphere>& spheres, const Vector3& feet, float width, float height, float share)
{
    spheres.push_back({feet.x, feet.y + kSphereHeightShare * height + kSphereLift, feet.z,
                       std::max(share * std::max(width, height), kSphereRadiusMin)});
}

}  // namespace

// Shrinks in a straight line from 5.2 at charge 0, through 2.95 at 0.5, to 0.7 at 1. The charge is
// not clamped, so it must arrive within 0..1.
float ChargeRingRadius(float charge) { return (1.0f - charge) * kRingWidestRadius + kRingNarrowestRadius; }

// Runs from 0.3, so the ring shows from the start, up to 1 at full charge.
float ChargeRingIntensity(float charge) { return charge * 0.7f + 0.3f; }

void AddChargeRingLights(std::vector<PointLight>& lights, const Vector3& centre, float radius, std::uint32_t colour,
                         int count, float lightRadius, float intensity, float t)
{
    // Also keeps the division by the count below from meeting zero.
    if (count <= 0) return;
    const float turn = kRingTurnPerSecond * t;
    for (int i = 0; i < count; ++i) {
        // With 28 lights the step is about 0.224 rad, and the shared turn brings the ring full
        // circle in about 10.5 seconds.
        const float angle = static_cast<float>(i) * kTwoPi / static_cast<float>(count) + turn;
        lights.push_back({centre.x + std::cos(angle) * radius, centre.y + kRingLift, centre.z + std::sin(angle) * radius,
                          colour, lightRadius, intensity});
    }
}

void AddHeldItemLight(std::vector<PointLight>& lights, const Vector3& handPoint, std::uint8_t level, float size,
                      float phase, float t)
{
    // An empty hand has level 0 and stops here too.
    if (level < kHeldLightFirstLevel) return;
    // Swings between 0.44 and 1 and scales size and intensity alike. At level 12 and size 1.2 the
    // light's size runs from about 0.58 to 1.32, its intensity from about 0.37 to 0.85.
    const float flicker = kHeldFlickerBase + kHeldFlickerDepth * std::sin(kHeldFlickerPerSecond * t + phase);
    lights.push_back({handPoint.x, handPoint.y, handPoint.z, UpgradeGlowColour(level, t),
                      HeldSizeFactor(level) * size * flicker, kHeldIntensityShare * flicker});
}

void AddUniqueEyeLights(std::vector<PointLight>& lights, const creatures::CreatureWorld& world,
                        const creatures::SpeciesList& species, const Vector3& camera, float t)
{
    for (const creatures::Creature& c : world.creatures) {
        // Sleep and death are not tested here, unlike for the spheres: the eyes last until the
        // creature is marked removed.
        if (c.removed != 0) continue;
        const game::CreatureSpecies* kind = game::GetCreatureSpecies(species, c.speciesIndex);
        if (kind == nullptr || !kind->unique.valid) continue;
        if (DistanceSq(c.position, camera) > kUniqueEyeReach * kUniqueEyeReach) continue;
        const float s = kind->width * c.scale;
        const float h = kind->height * c.scale;
        const float forwardX = std::sin(c.Yaw());
        const float forwardZ = std::cos(c.Yaw());
        // The feet position moved forward and up by shares of the scaled body. At yaw 0 forward is
        // +z, so a body 2 wide and 3 high has its eyes 0.9 ahead and 2.46 up.
        const Vector3 eyes{c.position.x + forwardX * kEyeAheadShare * s, c.position.y + kEyeHeightShare * h,
                           c.position.z + forwardZ * kEyeAheadShare * s};
        // Across the facing: the forward direction turned a quarter round.
        const float apartX = forwardZ * kEyeApartShare * s;
        const float apartZ = -forwardX * kEyeApartShare * s;
        // The minimum takes over for bodies narrower than about 1.79 blocks.
        const float radius = std::max(kEyeRadiusMin, kEyeRadiusShare * s);
        const float phase = kEyePhasePerId * static_cast<float>(c.id);
        // Pulses between 0.5 and 1, about once in 2.1 seconds.
        const float intensity = 0.75f + 0.25f * std::sin(phase + kEyePulsePerSecond * t);
        // One eye goes to each side of the midpoint, so a body 2 wide has them 0.68 apart.
        for (const float side : {-1.0f, 1.0f}) {
            lights.push_back({eyes.x + side * apartX, eyes.y, eyes.z + side * apartZ, kUniqueEyeColour, radius,
                              intensity});
        }
    }
}

void AddCreatureSpheres(std::vector<CreatureSphere>& spheres, const creatures::CreatureWorld& world,
                        const creatures::SpeciesList& species, const Vector3& camera)
{
    constexpr float kReachSq = kCreatureSphereReach * kCreatureSphereReach;
    for (const creatures::Creature& c : world.creatures) {
        // The state checks come first as the cheapest, before the distance and the species lookup.
        if (c.awake == 0 || c.removed != 0 || c.stats.IsDead()) continue;
        if (DistanceSq(c.position, camera) > kReachSq) continue;
        const game::CreatureSpecies* kind = game::GetCreatureSpecies(species, c.speciesIndex);
        if (kind == nullptr) continue;
        AddSphere(spheres, c.position, kind->width * c.scale, kind->height * c.scale, kCreatureSphereShare);
    }
    // Horde units live in a list of their own, carry their size themselves and need no species;
    // their smaller share gives a 1 by 2 unit a radius of 0.44.
    for (const creatures::HordeUnit& unit : world.hordes.units) {
        // A unit's width and height are already scaled.
        if (unit.gone != 0 || unit.stats.IsDead()) continue;
        if (DistanceSq(unit.position, camera) > kReachSq) continue;
        AddSphere(spheres, unit.position, unit.width, unit.height, kHordeSphereShare);
    }
}

void AddSessionLights(std::vector<PointLight>& lights, const SessionLightInputs& inputs,
                      const creatures::CreatureWorld* world, const creatures::SpeciesList& species,
                      const Vector3& camera)
{
    const float t = static_cast<float>(inputs.clock);
    // The ring's inputs are read only while charging, so they may be stale otherwise.
    if (inputs.charging) {
        AddChargeRingLights(lights, inputs.ringCentre, ChargeRingRadius(inputs.charge), inputs.ringColour,
                            kChargeRingLightCount, kChargeRingLightRadius, ChargeRingIntensity(inputs.charge), t);
    }
    AddHeldItemLight(lights, inputs.handPoint, inputs.heldLevel, kHeldLightSize, kLocalHeldLightPhase, t);
    if (world != nullptr) AddUniqueEyeLights(lights, *world, species, camera, t);
}
