/*
 * Poses a flying creature from its clock, its velocity and the current attack step. AnimateRoc
 * fills a RocPosture with flight defaults, ApplyAttack overwrites the fields its step cares about,
 * and the result is turned into slot rotations. The glide and perch blends are eased and kept in
 * PoseState between frames; the rest of the posture is rebuilt each frame and changes at once with
 * the step. The slot angles are assigned rather than added, so anything to be laid over this pose
 * has to come afterwards.
 */
#include "models/pose/roc_animator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/vector_math.h"
#include "models/pose/motion_math.h"

namespace {

constexpr std::uint8_t kDive = 14;
constexpr std::uint8_t kGrabAndDrop = 15;
constexpr std::uint8_t kGale = 16;
constexpr std::uint8_t kLightning = 17;
constexpr std::uint8_t kStorm = 18;
constexpr std::uint8_t kPerched = 19;

// Every 4.2 s the bird flaps for 1.6 s and glides for the rest.
constexpr float kGlideCycleSeconds = 4.2f;
constexpr float kFlapSeconds = 1.6f;
constexpr float kClimbFlapSpeed = 1.5f;
constexpr float kGlideRate = 3.0f;
constexpr float kPerchRate = 5.0f;
constexpr float kBeatsPerSecond = 2.2f;
constexpr float kFoldedSweep = 1.45f;
constexpr float kGroomCycleSeconds = 7.0f;
constexpr std::array<float, 4> kLookAround{0.0f, 0.7f, -0.6f, 0.2f};

// What the attack steps change; the last step turns it into slot rotations.
struct RocPosture {
    float beat = 0.0f;
    // Scales the stroke. AnimateRoc starts it at the species' flap angle, and an attack that sets
    // it replaces that angle instead of multiplying it.
    float span = 1.0f;
    float glide = 0.0f;
    float held = -1.0f;  // 0 or more: wings held at this angle, no beat
    float pitch = 0.0f;
    float legs = 1.25f;
    float tailLift = 0.0f;
    Vector3 look{0.0f, 0.0f, 0.0f};
    float roll = 0.0f;
    float wingY = 0.0f;
    float perch = 0.0f;
    bool buffet = false;
    float groom = 0.0f;
    float ruffle = 0.0f;
};

// Repeats a 7 s routine: 2 s of looking around, preening until 4.4, a shake until 5.4, then
// stillness. r is the time within the perched step.
void GroomOnPerch(float r, RocPosture& p)
{
    const float i = std::fmod(r, kGroomCycleSeconds);
    if (i < 2.0f) {
        // Each look lasts half a second: at i = 0.6 the index is 1 and the head turns by 0.7 rad.
        p.look.y = kLookAround[static_cast<std::size_t>(2.0f * i) % kLookAround.size()];
    } else if (i < 4.4f) {
        // Fades in from 2.0 to 2.3 and out from 4.1 to 4.4, so the head and right wing don't snap
        // into the preening pose.
        p.groom = Smoothstep((i - 2.0f) / 0.3f) * (1.0f - Smoothstep((i - 4.1f) / 0.3f));
        p.look.x = 0.7f * p.groom;
        p.look.y = (1.0f + 0.15f * std::sin(9.0f * i)) * p.groom;
        p.look.z = -0.3f * p.groom;
    } else if (i < 5.4f) {
        // Half a sine wave, zero at both ends and 1 at i = 4.9. Head and body roll in opposite
        // directions under it.
        p.ruffle = std::sin((i - 4.4f) * kPi);
        const float k = std::sin(30.0f * i);
        p.look.z = 0.24f * k * p.ruffle;
        p.roll = -0.12f * k * p.ruffle;
    }
}

// Fields a step doesn't mention keep the flight defaults, so the same attack can still tilt with
// vertical speed or follow the head yaw.
void ApplyAttack(const PoseParams& params, float t, RocPosture& p)
{
    // Attack beats run off the clock instead of cyclePhase, which keeps their tempo independent of
    // the ordinary flap.
    const float fast = kTwoPi * kBeatsPerSecond * t;
    const float slow = 0.8f * fast;
    const float r = params.attackTime;
    // The lower bound keeps r / d finite when the attack length is zero.
    const float d = std::max(params.attackLength, 0.05f);
    const int step = params.attackStep;
    switch (params.attackId) {
    case kDive:
        if (step == 0) {
            p.glide = 0.0f;
            p.beat = slow;
        } else if (step == 1) {
            p.glide = 0.0f;
            p.span = 0.6f;
            p.look.x = -0.5f;
        } else if (step == 2) {
            p.pitch = 0.95f;
            p.glide = 1.0f;
            p.legs = 1.3f;
            p.tailLift = -0.2f;
            p.wingY = 0.95f;
        } else if (step == 3) {
            p.pitch = -0.5f;
            p.legs = -1.0f;
            p.held = 1.1f;
        } else {
            p.pitch = -0.35f;
            p.glide = 0.0f;
            p.beat = fast;
            p.span = 1.1f;
        }
        break;
    case kGrabAndDrop:
        p.glide = 0.0f;
        if (step == 0) {
            p.beat = slow;
        } else if (step == 1) {
            p.pitch = -0.35f;
            p.beat = fast;
            p.legs = -0.9f;  // talons forward
            p.span = 1.0f;
        } else if (step == 2) {
            p.pitch = -0.25f;
            p.beat = 1.1f * fast;
            p.legs = -0.3f;
            p.span = 1.15f;
        } else {
            p.span = 0.9f;
        }
        break;
    case kGale:
        if (step == 0) {
            p.glide = 0.0f;
            p.beat = 0.7f * fast;
        } else if (step == 1) {
            const float h = Smoothstep(r / d);
            p.pitch = -0.6f * h;
            p.glide = 0.0f;
            // Swings the legs from their trailing 1.25 to -0.6, the angle the next step holds;
            // halfway through they are at 0.325.
            p.legs = 1.25f - 1.85f * h;
            p.span = 0.7f;
        } else if (step == 2) {
            p.buffet = true;
            p.pitch = -0.75f;
            p.legs = -0.6f;
        } else {
            p.pitch = -0.4f * (1.0f - Smoothstep(r / d));
            p.glide = 0.0f;
        }
        break;
    case kLightning:
        p.glide = 0.0f;
        if (step == 0) {
            p.look.x = -0.9f * Smoothstep(r / 0.3f);
            p.span = 0.8f;
        } else {
            p.span = 0.7f;
        }
        break;
    case kStorm:
        if (step == 0) {
            p.glide = 0.0f;
            p.beat = fast;
            p.span = 1.1f;
        } else {
            p.held = 0.55f + 0.08f * std::sin(2.0f * t);
            p.pitch = -0.25f;
            p.tailLift = -0.3f;
            p.look.x = r < 1.2f ? -0.8f : -0.2f;
        }
        break;
    case kPerched:
        p.pitch = 0.0f;
        p.legs = 0.0f;
        if (step == 0) {  // settling
            p.pitch = -0.5f;
            p.glide = 0.0f;
            p.beat = 0.9f * fast;
            p.legs = -0.6f;
            p.span = 1.1f;
        } else if (step == 1) {
            // A target only: state.rocPerch eases toward it, so the wings fold gradually, and they
            // unfold the same way once a step leaves it at zero.
            p.perch = 1.0f;
            GroomOnPerch(r, p);
        } else if (step == 2) {
            p.perch = 1.0f;
            p.look.x = -0.9f * Smoothstep(r / 0.2f);
        } else {  // taking off
            p.pitch = -0.3f;
            p.glide = 0.0f;
            p.beat = fast;
            p.legs = 1.25f * Smoothstep(2.0f * r);
            p.span = 1.15f;
        }
        break;
    default:
        break;
    }
}

// A wing swept past 0.5 rad narrows as it folds.
void NarrowFoldedWing(PartTransform& wing)
{
    const float sweep = std::fabs(wing.rotation.y);
    // Equals 1 at a sweep of 0.5, so narrowing starts without a jump. The dive's 0.95 gives about
    // 0.75, and a full fold of 1.45 would give 0.48 but stops at 0.5.
    const float x = sweep > 0.5f ? std::max(0.5f, 1.0f - 0.55f * (sweep - 0.5f)) : 1.0f;
    wing.scale = {x, 1.0f, 0.4f * x + 0.6f};
}

}  // namespace

void AnimateRoc(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                ModelPose& pose)
{
    const float t = state.clock;

    // Climbing birds flap; otherwise the bird alternates flapping and gliding.
    const float glideTarget =
        params.velocity.y > kClimbFlapSpeed ? 0.0f : (std::fmod(t, kGlideCycleSeconds) >= kFlapSeconds ? 1.0f : 0.0f);
    // An attack overrides p.glide, not this stored value, so the normal cycle keeps easing
    // underneath and is picked up again afterwards.
    state.rocGlide = ExpApproach(state.rocGlide, glideTarget, kGlideRate, dt);

    RocPosture p;
    p.beat = state.cyclePhase;
    p.span = species.flapAngle;
    p.glide = state.rocGlide;
    // Climbing raises the nose and sinking lowers it: a climb of 5 gives -0.15, and the limit is
    // reached at a speed of 10.
    p.pitch = Clamp(-0.03f * params.velocity.y, -0.3f, 0.3f);
    p.look = {0.0f, 0.5f * state.headYaw, 0.0f};
    ApplyAttack(params, t, p);

    state.rocPerch = ExpApproach(state.rocPerch, p.perch, kPerchRate, dt);
    const float h = state.rocPerch;
    const float q = 1.0f - h;

    const float b = std::sin(p.beat);
    // With a span of 1 the stroke runs from -0.3 to 1, reaching further above the level position
    // than below it.
    const float j = (0.65f * b + 0.35f) * p.span;
    float lift = p.held >= 0.0f ? p.held : j + (0.1f - j) * p.glide;  // gliding wings rest at 0.1
    // A held or gliding wing makes no beat, so body and tail must not bob either.
    const float beatFactor = p.held >= 0.0f ? 0.0f : 1.0f - p.glide;
    float sweepR = p.wingY;
    float sweepL = -p.wingY;
    if (p.buffet) {
        lift = 0.4f;
        sweepR = -0.8f * std::sin(20.0f * t);
        sweepL = 0.8f * std::sin(20.0f * t);
    }

    PartTransform& wingR = pose.slots[kSlotWingR];
    // Blends from flight to the folded pose by h. The groom terms appear on the right wing alone,
    // which opens slightly for preening; the left wing otherwise mirrors it.
    wingR.rotation.y = sweepR + (kFoldedSweep - 0.25f * p.groom - 0.15f * p.ruffle - sweepR) * h;
    wingR.rotation.z = lift + (0.05f * p.groom - 0.5f + 0.4f * p.ruffle - lift) * h;
    PartTransform& wingL = pose.slots[kSlotWingL];
    wingL.rotation.y = sweepL + (-(kFoldedSweep - 0.15f * p.ruffle) - sweepL) * h;
    wingL.rotation.z = -lift + (0.5f - 0.4f * p.ruffle + lift) * h;
    // Has to follow the final sweep angles, since the scale is computed from rotation.y.
    NarrowFoldedWing(wingR);
    NarrowFoldedWing(wingL);

    // The body dips with each downbeat.
    PartTransform& body = pose.slots[kSlotBody];
    body.rotation.z = p.roll;
    body.offset.y = -2.0f * b * beatFactor * q;
    body.rotation.x = p.pitch * q;
    pose.slots[kSlotTail].rotation.x = p.tailLift - 0.1f * b * beatFactor * q;
    pose.slots[kSlotHead].rotation = p.look;
    // All four foot slots share one angle, and q brings it to zero as the perch blend completes.
    for (std::size_t slot : {kSlotFootR, kSlotFootL, kSlotFootBackR, kSlotFootBackL})
        pose.slots[slot].rotation.x = p.legs * q;
}
