/*
 * Adds short reactions to an already posed creature: a mount's jump and rears, a weapon swing and
 * strike, an attack wind-up, a parry stagger and a hit flinch. ApplyReactionOverlays runs them in
 * turn on one ModelPose, and each builds on the slots as the earlier ones left them. Event ages
 * arrive in PoseParams, while clocks, blends and peaks live in PoseState, so a creature needs the
 * same state from frame to frame. Swing, strike and flinch move only bipeds and the mount motion
 * only quadrupeds; wind-up and stagger have a variant for each body style. Offsets grow with the
 * creature's size, angles do not.
 */
#include "models/pose/reaction_overlays.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "models/pose/motion_math.h"

namespace {

using game::BodyStyle;
using game::BoneId;

constexpr float kHitSeconds = 0.55f;
constexpr float kSwingSeconds = 0.4f;
constexpr float kStrikeSeconds = 0.7f;
constexpr float kShownOutside = 10.0f;  // an event clock outside its window
// The full length of a stagger, from which ApplyParryStagger turns the time left into time
// elapsed.
constexpr float kStaggerSeconds = 1.5f;
constexpr float kStaggerRate = 14.0f;
constexpr float kWindupSeconds = 0.6f;
// Far beyond the 0.75 seconds of the longest rear, so a clock this high means that no rear is
// showing.
constexpr float kRearClockIdle = 10.0f;

// A missing part counts as height 0, which RigScale answers with its fallback of 1.
float PartOffsetY(const game::CreatureSpecies& species, BoneId bone)
{
    const game::ModelPart* part = species.FindPart(bone);
    return part != nullptr ? part->offset.y : 0.0f;
}

PartTransform& Slot(ModelPose& pose, std::size_t slot) { return pose.slots[slot]; }

// Keeps the event's age while it lies in its window, else marks it long ago; true inside.
bool TrackEventAge(float age, float windowSeconds, float& shown)
{
    // The window is half open: with 0.4 seconds an age of exactly 0.4 is already outside, and so
    // is a negative age.
    const bool inside = age >= 0.0f && age < windowSeconds;
    shown = inside ? age : kShownOutside;
    return inside;
}

void AddOffset(ModelPose& pose, std::size_t slot, const Vector3& add)
{
    PartTransform& part = pose.slots[slot];
    part.offset = part.offset + add;
}

// The quarter the hit came from, seen from the body: 0 front, 1 back, 2 and 3 the sides.
std::uint8_t HitSide(float fromYaw, float bodyYaw)
{
    const float d = WrapAngle(fromYaw - bodyYaw);
    const float c = std::cos(d);
    const float s = std::sin(d);
    // The larger of the two components picks the axis and its sign the end. At 100 degrees the
    // sine is 0.98 and the cosine -0.17, which gives 2. A tie goes to front or back.
    if (std::fabs(c) < std::fabs(s))
        return s > 0.0f ? 2 : 3;
    return c >= 0.0f ? 0 : 1;
}

// m is the short jolt that throws the body back and the hands up, u the slump that follows, and v
// a sway that shows only during the slump. ApplyParryStagger works out all three.
void StaggerBiped(ModelPose& pose, float k, float m, float u, float v, float t)
{
    PartTransform& body = Slot(pose, kSlotBody);
    body.rotation.x += 0.35f * u - 0.45f * m;
    body.rotation.z += 0.12f * v * u;
    body.offset.z -= 1.4f * k * m;
    body.offset.y -= 1.6f * k * u;
    PartTransform& head = Slot(pose, kSlotHead);
    head.rotation.x += 0.5f * u - 0.5f * m;
    head.rotation.z += 0.2f * std::sin(4.0f * t + 1.0f) * u;
    AddOffset(pose, kSlotHandR, Vector3{2.0f * m, 3.5f * m - 2.0f * u, 0.8f * u} * k);
    AddOffset(pose, kSlotHandL, Vector3{-2.0f * m, 3.5f * m - 2.0f * u, 0.8f * u} * k);
    Slot(pose, kSlotHandR).rotation.x += 0.5f * u - 1.2f * m;
    Slot(pose, kSlotHandL).rotation.x += 0.5f * u - 1.2f * m;
    Slot(pose, kSlotFootR).offset.z -= m * k;
}

void StaggerQuadruped(ModelPose& pose, float k, float m, float u, float v, float t)
{
    PartTransform& body = Slot(pose, kSlotBody);
    body.rotation.x -= 0.3f * m;
    body.rotation.z += 0.1f * v * u;
    body.offset.y -= 1.2f * k * u;
    Slot(pose, kSlotFootR).offset.y += 2.0f * k * m;
    Slot(pose, kSlotFootL).offset.y += 2.0f * k * m;
    PartTransform& head = Slot(pose, kSlotHead);
    head.rotation.x += 0.7f * u - 0.4f * m;
    head.offset.y -= 1.5f * k * u;
    // The head swings at 4 radians per second and the body at 5.5, so the two do not sway in step.
    head.rotation.y += 0.25f * std::sin(4.0f * t) * u;
    Slot(pose, kSlotFootR).offset.x += u * k;
    Slot(pose, kSlotFootL).offset.x -= u * k;
    Slot(pose, kSlotTail).rotation.x -= 0.5f * u;
}

// Touches only body and head, since other body styles may have no hands or feet to move.
void StaggerOther(ModelPose& pose, float k, float m, float u, float v)
{
    PartTransform& body = Slot(pose, kSlotBody);
    body.offset.y -= 0.8f * (u + m) * k;
    body.rotation.x -= 0.3f * m;
    body.rotation.z += 0.25f * (0.5f * m + u) * v;
    Slot(pose, kSlotHead).rotation.x += 0.3f * u;
}

// f is the strength of the wind-up and q a tremble added near its end; both come from
// ApplyTelegraphWindup.
void WindupBiped(ModelPose& pose, float k, float f, float q)
{
    AddOffset(pose, kSlotHandR, Vector3{0.5f, 3.5f, -2.0f} * (k * f));
    PartTransform& hand = Slot(pose, kSlotHandR);
    hand.rotation.x -= 1.3f * f + q;
    hand.rotation.z -= 0.3f * f;
    Slot(pose, kSlotHandL).offset.z += 1.2f * k * f;
    PartTransform& body = Slot(pose, kSlotBody);
    body.rotation.y += 0.35f * f;
    body.rotation.x -= 0.15f * f;
    body.offset.y -= 0.5f * k * f;
    // The head turns against the body's twist, by 0.25 of its 0.35, and so stays closer to where
    // it faced.
    Slot(pose, kSlotHead).rotation.y -= 0.25f * f;
}

void WindupQuadruped(ModelPose& pose, float k, float f, float q, float c)
{
    // The body sinks and shifts back while the front feet go forward and the hind feet back, a
    // crouch before a leap.
    PartTransform& body = Slot(pose, kSlotBody);
    body.offset.y -= k * f;
    body.offset.z -= k * f;
    body.rotation.x += 0.2f * f + 0.5f * q;
    PartTransform& head = Slot(pose, kSlotHead);
    head.offset.y -= 0.8f * k * f;
    head.rotation.x -= 0.15f * f;
    Slot(pose, kSlotFootR).offset.z += 0.8f * k * f;
    Slot(pose, kSlotFootL).offset.z += 0.8f * k * f;
    Slot(pose, kSlotFootBackR).offset.z -= 0.8f * k * f;
    Slot(pose, kSlotFootBackL).offset.z -= 0.8f * k * f;
    Slot(pose, kSlotTail).rotation.y += 0.5f * std::sin(14.0f * c) * f;
}

void WindupOther(ModelPose& pose, float k, float f, float q)
{
    PartTransform& body = Slot(pose, kSlotBody);
    body.rotation.z += q;
    body.offset.y -= 0.8f * k * f;
    body.offset.z -= 0.6f * k * f;
}

// Steps 2 to 6 of the mount jump: flight, landing, gallop, rears and the pull-up timer.
void TrackMountMotion(const PoseParams& params, float dt, float speed, float k, bool active, PoseState& state)
{
    const float vy = params.velocity.y;
    const bool onGround = params.onGround != 0;
    if (!onGround) {
        state.mountAirTime += dt;
        // Only an upward speed above 3 within the first 0.3 seconds off the ground counts as a
        // jump, so dropping off a ledge does not. The jumping flag limits this to one event per
        // flight.
        if (active && state.jumping == 0 && state.mountAirTime < 0.3f && vy > 3.0f) {
            state.jumping = 1;
            state.mountEvents |= kMountJumped;
        }
        // Keeps the fastest fall of this flight; while the mount rises, -vy is negative and
        // changes nothing.
        state.mountFallSpeed = std::max(state.mountFallSpeed, -vy);
    } else {
        state.mountAirTime = 0.0f;
        // Must be tested before the resets below and before mountWasAirborne is updated, as it
        // needs the values of the flight that has just ended. A fall of 4 or slower lands without
        // an event.
        if (state.mountWasAirborne != 0 && state.jumping != 0 && active && state.mountFallSpeed > 4.0f)
            state.mountEvents |= kMountLanded;
        state.jumping = 0;
        state.mountFallSpeed = 0.0f;
    }
    state.mountWasAirborne = onGround ? 0 : 1;

    const bool tucked = active && !onGround && state.jumping != 0;
    state.jumpBlend = ExpApproach(state.jumpBlend, tucked ? 1.0f : 0.0f, 10.0f, dt);
    // Falling at 3 aims for 0.5, falling at 6 or faster for 1, and rising for 0.
    state.mountFallBlend = ExpApproach(state.mountFallBlend, Clamp(-vy / 6.0f, 0.0f, 1.0f), 6.0f, dt);
    state.rearClock += dt;

    // Speed must stay above the limit for half a second before it is remembered. Afterwards the
    // memory fades by 8 per second: with k 1, a dead stop from 10 leaves half a second before it
    // falls to 6 and no longer allows a rear.
    if (speed <= 6.0f * k) {
        state.runTime = 0.0f;
        state.gallopPeak = std::max(0.0f, state.gallopPeak - 8.0f * dt);
    } else {
        state.runTime += dt;
        if (state.runTime >= 0.5f)
            state.gallopPeak = speed;
        else
            state.gallopPeak = std::max(0.0f, state.gallopPeak - 8.0f * dt);
    }
    // A ridden mount rears when it stops hard from a gallop. The 0.75 seconds are the full length
    // of this kind of rear, so one ends before the next begins, and clearing the peak keeps the
    // same stop from causing a second.
    if (active && params.ridden != 0 && onGround && state.gallopPeak > 6.0f * k && speed < 1.5f * k &&
        state.rearClock > 0.75f) {
        state.mountEvents |= kMountReared;
        state.rearClock = 0.0f;
        state.rearKind = 1;
        state.gallopPeak = 0.0f;
    }

    const float w = std::hypot(params.steerVelocity.x, params.steerVelocity.z);
    const bool steering = params.steering != 0;
    if (steering && w > 9.0f)
        state.steerPeak = w;
    else
        state.steerPeak = std::max(0.0f, state.steerPeak - 8.0f * dt);
    // Without a rider the cue is a steering speed that collapses while the body is still moving.
    // The rear then waits 0.1 seconds on stopTimer, where a negative value means that none is
    // pending.
    if (active && steering && params.ridden == 0 && state.steerPeak > 9.0f && w < 1.5f && speed > 2.0f * k &&
        state.stopTimer < 0.0f && state.rearClock > 0.65f) {
        state.stopTimer = 0.1f;
        state.steerPeak = 0.0f;
    }

    if (state.stopTimer >= 0.0f) {
        state.stopTimer -= dt;
        if (state.stopTimer < 0.0f) {
            state.stopTimer = -1.0f;
            // If the mount is inactive or in the air when the timer runs out, the rear is dropped,
            // not postponed.
            if (active && onGround) {
                state.mountEvents |= kMountReared;
                state.rearClock = 0.0f;
                state.rearKind = 0;
            }
        }
    }
}

// Fades out the gait's leg offset as the tuck comes in. The tuck arrives already scaled by the
// jump blend, so it is not multiplied by j again.
void TuckLeg(ModelPose& pose, std::size_t slot, float j, const Vector3& tuck)
{
    PartTransform& leg = pose.slots[slot];
    leg.offset = leg.offset * (1.0f - j) + tuck;
    leg.rotation.x *= 1.0f - j;
}

}  // namespace

// A head height of 8.5 gives 1 and 17 gives 2, within 0.5 to 2.2. The negated test also catches a
// height that is not a number.
float RigScale(const game::CreatureSpecies& species)
{
    const float h = PartOffsetY(species, BoneId::kHead);
    if (!(h > 0.5f))
        return 1.0f;
    return Clamp(h / 8.5f, 0.5f, 2.2f);
}

// A voxel size of 0.1 gives 1; 0.4 would give 4 and is held at 3.
float OverlaySizeFactor(const game::CreatureSpecies& species) { return Clamp(species.voxelSize / 0.1f, 0.5f, 3.0f); }

// With 0.15, 0.2 and 0.3 the value at 0.5 seconds is halfway down the fall. Long after the end it
// stays at 0, so an idle clock adds nothing. The fall time must not be zero.
float TrapezoidEnvelope(float t, float rise, float hold, float fall)
{
    if (t < rise)
        return Smoothstep(t / rise);
    if (t < rise + hold)
        return 1.0f;
    return 1.0f - Smoothstep((t - rise - hold) / fall);
}

// A positive angle lifts the front. The pivot is the right hind foot alone, so the left one is
// taken to stand at the same height and depth. Without a body or that foot nothing happens.
void PitchAboutHindFeet(const game::CreatureSpecies& species, float angle, ModelPose& pose)
{
    const game::ModelPart* body = species.FindPart(BoneId::kBody);
    const game::ModelPart* foot = species.FindPart(BoneId::kFootBackR);
    if (std::fabs(angle) < 0.0001f || body == nullptr || foot == nullptr)
        return;
    // Turns the rest-pose vector from foot to body and adds only the difference. With dy 0, dz 5
    // and angle 0.1 the body rises by 0.5 and moves back by 0.025.
    const float dy = body->offset.y - foot->offset.y;
    const float dz = body->offset.z - foot->offset.z;
    const float s = std::sin(angle);
    const float c = std::cos(angle);
    PartTransform& slot = pose.slots[kSlotBody];
    slot.offset.y += dz * s + dy * c - dy;
    slot.offset.z += dz * c - dy * s - dz;
    slot.rotation.x -= angle;
}

void ApplyHitFlinch(const game::CreatureSpecies& species, const PoseParams& params, PoseState& state,
                    ModelPose& pose)
{
    const float a = params.hitAge;
    // An age that drops marks a new hit. The side is fixed at that moment, so a body that turns
    // during the flip does not change its direction.
    if (a < state.hitAgeSeen - 0.00001f)
        state.hitSide = HitSide(params.hitFromYaw, state.bodyYaw);
    state.hitAgeSeen = a;
    state.hitAgeShown = a >= kHitSeconds ? kShownOutside : a;
    if (!(a >= 0.0f && a < kHitSeconds) || species.style != BodyStyle::kBiped)
        return;

    const float k = RigScale(species);
    // The tuck closes in 0.08 seconds, holds until 0.42 and opens over the last 0.13, so it is
    // gone when the window ends.
    float e = 1.0f;
    if (a < 0.08f)
        e = Smoothstep(a / 0.08f);
    else if (a > 0.42f)
        e = Smoothstep((kHitSeconds - a) / 0.13f);
    // A half sine over the opening phase, largest at 0.485 seconds: a brief dip as the figure
    // lands.
    const float r = a > 0.42f ? std::sin((a - 0.42f) * kPi / 0.13f) : 0.0f;
    // The turn runs from 0.06 to 0.42 seconds, so it begins when the tuck is nearly closed and
    // ends just as it opens.
    const float u = Smoothstep((a - 0.06f) / 0.36f);

    PartTransform& body = Slot(pose, kSlotBody);
    body.offset.y -= (0.8f * r + 1.5f * e) * k;
    body.rotation.x += 0.12f * r + 0.35f * e;
    PartTransform& head = Slot(pose, kSlotHead);
    head.offset.y -= 2.5f * e * k;
    head.offset.z += 0.8f * e * k;
    head.rotation.x += 0.5f * e;
    // Fades out the head yaw left by the gait and earlier overlays while the body is tucked.
    head.rotation.y *= 1.0f - e;
    AddOffset(pose, kSlotHandR, Vector3{-2.2f, -1.0f, 2.2f} * (k * e));
    AddOffset(pose, kSlotHandL, Vector3{2.2f, -1.0f, 2.2f} * (k * e));
    Slot(pose, kSlotHandR).rotation.x -= 0.6f * e;
    Slot(pose, kSlotHandL).rotation.x -= 0.6f * e;
    for (std::size_t foot : {kSlotFootR, kSlotFootL}) {
        PartTransform& part = Slot(pose, foot);
        part.offset.y += 3.5f * e * k;
        part.offset.z += 1.2f * e * k;
        part.rotation.x -= 0.5f * e;
    }
    const bool side = state.hitSide == 2 || state.hitSide == 3;
    if (side) {
        Slot(pose, kSlotFootR).offset.x -= 0.6f * e * k;
        Slot(pose, kSlotFootL).offset.x += 0.6f * e * k;
    }

    // A full turn looks the same as none, so leaving out both ends causes no jump.
    if (u > 0.0f && u < 1.0f) {
        const float headY = PartOffsetY(species, BoneId::kHead);
        const float bodyY = PartOffsetY(species, BoneId::kBody);
        // With the head at 8.5, the body at 5 and k 1 the pivot lies at 9, so the figure spins
        // about its upper part and not its feet.
        pose.pivotHeight = (2.0f * headY + bodyY - 4.0f * k) * 0.5f;
        const float turn = 2.0f * kPi * u;
        switch (state.hitSide) {
        case 0: pose.bodyPitch = turn; break;
        case 1: pose.bodyPitch = -turn; break;
        case 2: pose.bodyRoll = -turn; break;
        default: pose.bodyRoll = turn; break;
        }
    }
}

void ApplyAttackSwing(const game::CreatureSpecies& species, const PoseParams& params, PoseState& state,
                      ModelPose& pose)
{
    const float a = params.swingAge;
    // TrackEventAge stands first in the condition so that the shown age is updated for every body
    // style, not just for bipeds.
    if (!TrackEventAge(a, kSwingSeconds, state.swingAgeShown) || species.style != BodyStyle::kBiped)
        return;
    const float k = RigScale(species);
    float e = 1.0f;
    // Full strength comes at 0.06 seconds and holds until 0.16, then decays; about 0.06 of it is
    // left at the end of the window.
    if (a < 0.06f)
        e = Smoothstep(a / 0.06f);
    else if (a > 0.16f)
        e = std::exp(-12.0f * (a - 0.16f));

    PartTransform& body = Slot(pose, kSlotBody);
    if (params.offHand != 0) {
        AddOffset(pose, kSlotHandL, Vector3{-2.4f, 0.8f, 3.2f} * (k * e));
        PartTransform& hand = Slot(pose, kSlotHandL);
        hand.rotation.y -= 1.2f * e;
        hand.rotation.z += 0.25f * e;
        body.rotation.y -= 0.35f * e;
        Slot(pose, kSlotHandR).offset.z -= 0.8f * k * e;
    } else {
        // f carries the hand across: its sideways offset goes from -3.6 to 2.4 before scaling, and
        // the body yaw changes sign halfway.
        const float f = Smoothstep(a / 0.06f);
        AddOffset(pose, kSlotHandR, Vector3{6.0f * f - 3.6f, 2.0f, 3.4f} * (k * e));
        PartTransform& hand = Slot(pose, kSlotHandR);
        hand.rotation.z -= 1.6f * e;
        hand.rotation.y += 0.7f * (f - 0.5f) * e;
        body.rotation.y += 0.3f * (2.0f * f - 1.0f) * e;
        AddOffset(pose, kSlotHandL, Vector3{0.6f, 0.4f, 1.0f} * (k * e));
    }
    body.offset.z += 0.4f * k * e;
    body.offset.y -= 0.3f * k * e;
    Slot(pose, kSlotHead).rotation.x -= 0.12f * e;
    Slot(pose, kSlotFootL).offset.z += 0.8f * k * e;
}

void ApplyAttackStrike(const game::CreatureSpecies& species, const PoseParams& params, PoseState& state,
                       ModelPose& pose)
{
    const float a = params.strikeAge;
    if (!TrackEventAge(a, kStrikeSeconds, state.strikeAgeShown) || species.style != BodyStyle::kBiped)
        return;
    const float k = RigScale(species);
    // The strike runs in phases: drawing back until 0.25 seconds, driving forward until 0.35, then
    // a roll of the right hand until 0.5.
    const float c1 = Smoothstep(4.0f * a);
    const float d = Smoothstep((a - 0.25f) / 0.1f);
    const float w = Smoothstep((a - 0.35f) / 0.15f);
    // A short recoil from 0.42 to 0.58 seconds; at its peak the right hand's reach drops from 6 to
    // 4.8.
    const float f = a > 0.42f ? std::sin(kPi * Clamp((a - 0.42f) / 0.16f, 0.0f, 1.0f)) : 0.0f;
    // Reaches 0 at 0.7 seconds, exactly the end of the window, so the pose ends without a jump.
    const float g = 1.0f - Smoothstep((a - 0.5f) / 0.2f);
    const float h = g * k;
    // The draw-back, cancelled by d as the hand drives forward.
    const float l = (1.0f - d) * c1;

    AddOffset(pose, kSlotHandR, Vector3{-d, 0.3f * d + 1.5f * l, 6.0f * d - 2.5f * l - 1.2f * f} * h);
    PartTransform& right = Slot(pose, kSlotHandR);
    right.rotation.x += (0.85f * d + 1.2f * l) * g;
    right.rotation.z += 0.6f * w * g;
    // In these two holds the left hand goes forward with the right, 4.6 against 6. In the others
    // it moves back as the right one strikes.
    if (params.holdPose == kHoldHeavy || params.holdPose == kHoldThrust) {
        AddOffset(pose, kSlotHandL, Vector3{2.0f * d, 1.2f * l, 4.6f * d - 1.5f * l - 1.2f * f} * h);
        Slot(pose, kSlotHandL).rotation.x += (0.7f * d + l) * g;
    } else {
        AddOffset(pose, kSlotHandL, Vector3{0.5f * l, 0.8f * l, 2.0f * l - 1.5f * d} * h);
    }
    PartTransform& body = Slot(pose, kSlotBody);
    body.rotation.y += (0.5f * l - 0.25f * d) * g;
    body.rotation.x += 0.4f * d * g;
    body.offset.y -= (1.3f * d + 0.4f * c1) * h;
    body.offset.z += (2.4f * d - 0.6f * l) * h;
    Slot(pose, kSlotHead).rotation.x -= 0.1f * d * g;
    Slot(pose, kSlotFootR).offset.z += 3.2f * d * k * g;
    Slot(pose, kSlotFootL).offset.z -= 1.6f * d * k * g;
}

void ApplyParryStagger(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                       ModelPose& pose)
{
    const float r = params.parryStagger;
    float target = 0.0f;
    if (r > 0.0f) {
        // The parameter counts down: 1.2 seconds left means 0.3 elapsed. Once it reaches zero the
        // clock runs on by itself, so the jolt keeps decaying while the blend fades.
        state.staggerClock = std::max(0.0f, kStaggerSeconds - r);
        target = 1.0f;
    } else {
        state.staggerClock += dt;
    }
    state.staggerBlend = ExpApproach(state.staggerBlend, target, kStaggerRate, dt);
    if (state.staggerBlend < 0.001f)
        return;

    const float t = state.staggerClock;
    const float b = state.staggerBlend;
    // The jolt peaks at 0.08 seconds and then dies away quickly, to about 0.05 half a second
    // later.
    const float m = b * (t < 0.08f ? Smoothstep(t / 0.08f) : std::exp(-6.0f * (t - 0.08f)));
    // Lets the slump go during the last 0.3 seconds; with no time left it is zero at once.
    const float o = r > 0.0f ? Smoothstep(r / 0.3f) : 0.0f;
    const float u = Smoothstep((t - 0.15f) / 0.3f) * o * b;
    const float v = std::sin(5.5f * t);
    switch (species.style) {
    case BodyStyle::kBiped: StaggerBiped(pose, RigScale(species), m, u, v, t); break;
    case BodyStyle::kQuadruped: StaggerQuadruped(pose, OverlaySizeFactor(species), m, u, v, t); break;
    default: StaggerOther(pose, OverlaySizeFactor(species), m, u, v); break;
    }
}

void ApplyTelegraphWindup(const game::CreatureSpecies& species, const PoseParams& params, float dt,
                          PoseState& state, ModelPose& pose)
{
    const float l = params.telegraphLeft;
    // A negative time means that no attack is announced. The level is left as it was, so the
    // wind-up fades from the pose it had reached.
    if (l < 0.0f || species.boss.present) {
        state.windupBlend = ExpApproach(state.windupBlend, 0.0f, 9.0f, dt);
    } else {
        state.windupLevel = 1.0f - Clamp(l / kWindupSeconds, 0.0f, 1.0f);
        state.windupBlend = ExpApproach(state.windupBlend, 1.0f, 20.0f, dt);
    }
    // A boss shows its own wind-up through its attack script.
    if (species.boss.present)
        return;
    const float f = Smoothstep(state.windupLevel) * state.windupBlend;
    if (f < 0.001f)
        return;
    const float c = state.clock;
    // Above level 0.8, the last 0.12 seconds before the attack, the pose begins to tremble.
    const float q = state.windupLevel > 0.8f ? 0.12f * f * std::sin(70.0f * c) : 0.0f;
    switch (species.style) {
    case BodyStyle::kBiped: WindupBiped(pose, RigScale(species), f, q); break;
    case BodyStyle::kQuadruped: WindupQuadruped(pose, OverlaySizeFactor(species), f, q, c); break;
    default: WindupOther(pose, OverlaySizeFactor(species), f, q); break;
    }
}

void AnimateMountJump(const game::CreatureSpecies& species, const PoseParams& params, float dt, float speed,
                      PoseState& state, ModelPose& pose)
{
    // Events last for one call and are cleared even when the function returns early, so they have
    // to be read before the next call.
    state.mountEvents = 0;
    if (species.style != BodyStyle::kQuadruped)
        return;
    bool active = false;
    if (params.mountActive == 0) {
        // After the mount is released, the tracking goes on until tuck, rear and timer have run
        // out. With active false it raises no new events in that time.
        if (state.jumpBlend <= 0.0f && state.rearClock >= kRearClockIdle && state.stopTimer < 0.0f)
            return;
    } else {
        active = params.inLiquid == 0 && params.flying == 0;
    }
    const float k = species.voxelSize / 0.1f;
    TrackMountMotion(params, dt, speed, k, active, state);

    const bool onGround = params.onGround != 0;
    float p = 0.0f;
    float lift = 0.0f;
    float kick = 0.0f;
    if (onGround) {
        if (state.rearKind == 0) {
            p = TrapezoidEnvelope(state.rearClock, 0.15f, 0.2f, 0.3f);
        } else {
            // Moving off again fades the rear: at speed 1.5 k half of it is left, at 3 k nothing.
            const float h = Clamp(speed / (3.0f * k), 0.0f, 1.0f);
            lift = TrapezoidEnvelope(state.rearClock, 0.25f, 0.2f, 0.3f) * (1.0f - h);
            kick = std::sin(kPi * Clamp((state.rearClock - 0.2f) / 0.45f, 0.0f, 1.0f)) * (1.0f - h);
        }
    }
    const game::ModelPart* foot = species.FindPart(BoneId::kFootR);
    // Leg length sets the size of the motion. A foot at 7 gives A 1 and B 1.75, and 7 also stands
    // in for a missing foot.
    const float legY = foot != nullptr ? foot->offset.y : 7.0f;
    const float A = Clamp(legY / 7.0f, 0.3f, 3.0f);
    const float B = Clamp(legY / 4.0f, 0.3f, 3.0f);

    const float j = state.jumpBlend;
    if (j > 0.001f) {
        const float fall = state.mountFallBlend;
        // A full fall halves the tuck, so the legs reach down again before landing.
        const float J = (1.0f - 0.5f * fall) * j * A;
        TuckLeg(pose, kSlotFootR, j, {0.0f, 4.0f * J, 2.0f * J});
        TuckLeg(pose, kSlotFootL, j, {0.0f, 4.0f * J, 2.0f * J});
        TuckLeg(pose, kSlotFootBackR, j, {0.0f, 3.0f * J, -2.5f * J});
        TuckLeg(pose, kSlotFootBackL, j, {0.0f, 3.0f * J, -2.5f * J});
        PartTransform& head = Slot(pose, kSlotHead);
        head.offset.y += (1.0f - 1.5f * fall) * j * A;
        head.offset.z += 0.5f * J;
        Slot(pose, kSlotTail).offset.y += 1.5f * J;
        Slot(pose, kSlotTail).offset.z -= J;
        // The body tilts by -0.25 while rising and by 0.2 in a full fall.
        Slot(pose, kSlotBody).rotation.x += (0.45f * fall - 0.25f) * j;
    }
    if (lift > 0.001f || kick > 0.001f) {
        const float l = A * lift;
        const float q = A * kick;
        Slot(pose, kSlotFootR).offset.y += 4.0f * q;
        Slot(pose, kSlotFootR).offset.z += 0.5f * q + 3.0f * l;
        Slot(pose, kSlotFootL).offset.y += 5.0f * q;
        Slot(pose, kSlotFootL).offset.z += 3.5f * l + q;
        Slot(pose, kSlotFootBackR).offset.z += 1.5f * l;
        Slot(pose, kSlotFootBackL).offset.z += l;
        Slot(pose, kSlotHead).offset.y += 1.5f * l + q;
        Slot(pose, kSlotHead).offset.z -= l;
        Slot(pose, kSlotTail).offset.y += 2.0f * l;
        Slot(pose, kSlotBody).offset.y -= 1.5f * l;
        PitchAboutHindFeet(species, 0.12f * lift + 0.28f * kick, pose);
    }
    if (p > 0.001f) {
        const float b = B * p;
        Slot(pose, kSlotFootR).offset.z += 2.5f * b;
        Slot(pose, kSlotFootL).offset.z += 2.5f * b;
        Slot(pose, kSlotBody).offset.y -= b;
        Slot(pose, kSlotHead).offset.y += b;
        PitchAboutHindFeet(species, 0.25f * p, pose);
    }
}

void ApplyReactionOverlays(const game::CreatureSpecies& species, const PoseParams& params, float dt, float speed,
                           PoseState& state, ModelPose& pose)
{
    // The mount motion must come first, because TuckLeg scales down whatever leg offsets are
    // already there and would weaken those of the wind-up and the stagger.
    AnimateMountJump(species, params, dt, speed, state, pose);
    ApplyAttackSwing(species, params, state, pose);
    ApplyAttackStrike(species, params, state, pose);
    ApplyTelegraphWindup(species, params, dt, state, pose);
    ApplyParryStagger(species, params, dt, state, pose);
    ApplyHitFlinch(species, params, state, pose);
}
