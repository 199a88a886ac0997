/*
 * Poses the attack step a creature is in. The entry point picks a routine by attack id and hands
 * it a clock with the step, the seconds into it and its length. The routine changes slots that the
 * gait layer has filled, mostly by adding offsets, and returns a jaw opening in radians for the
 * caller to apply. Nothing is kept between frames, so two steps join smoothly only where one
 * starts with the values the previous one ends on. Keep such pairs equal when changing a number.
 */
#include "models/pose/quadruped_attack_poses.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/vector_math.h"
#include "models/pose/motion_math.h"
#include "models/pose/quadruped_animator.h"

namespace {

constexpr float kMinAttackSeconds = 0.05f;

// The attack clock: R seconds into step `step` of a step lasting D; p = R / D.
struct AttackClock {
    // A reference, so a clock must not outlive the call it is built for.
    const game::CreatureSpecies& species;
    unsigned step;
    float r;
    float d;
    // Exceeds 1 when the time overruns the step; Smoothstep then holds the end pose.
    float p;
};

float S(float x) { return Smoothstep(x); }
float SR(float x, float lo, float hi) { return SmoothstepRange(x, lo, hi); }
float Clamp01(float x) { return Clamp(x, 0.0f, 1.0f); }

PartTransform& Body(ModelPose& pose) { return pose.slots[kSlotBody]; }
PartTransform& Head(ModelPose& pose) { return pose.slots[kSlotHead]; }
PartTransform& Tail(ModelPose& pose) { return pose.slots[kSlotTail]; }

constexpr std::array<std::size_t, 2> kFrontFeet{kSlotFootR, kSlotFootL};
constexpr std::array<std::size_t, 2> kHindFeet{kSlotFootBackR, kSlotFootBackL};

// Multiplies instead of setting, so a scale already in the slot is kept.
void ScaleAll(PartTransform& slot, float factor)
{
    slot.scale.x *= factor;
    slot.scale.y *= factor;
    slot.scale.z *= factor;
}

// 1 and 2: a raised paw (even step) comes down in a swipe (odd step); steps 2 and 3 use the
// left paw.
float Swipe(const AttackClock& k, ModelPose& pose)
{
    // Steps 0 and 1 raise and strike with the right paw, 2 and 3 with the left, and step 4 starts
    // over.
    const bool right = k.step % 4u < 2u;
    const float side = right ? 1.0f : -1.0f;
    float a = 0.0f;
    float m = 0.0f;
    float n = 1.0f;
    // The strike starts at a = 1, where the raise ended, and trades it for m over 0.22 s: at 0.11
    // s both are 0.5 and the paw has 2.25 of its 4.5 lift left. n holds 1 until 0.25 s and reaches
    // 0 at 0.45 s, which hands the creature back to its gait even if the step lasts longer.
    if (k.step % 2u == 1u) {
        m = S(k.r / 0.22f);
        n = 1.0f - S((k.r - 0.25f) / 0.2f);
        a = 1.0f - m;
    } else {
        a = S(k.p);
    }
    PartTransform& body = Body(pose);
    body.rotation.x += (0.1f * m - 0.1f * a) * n;
    body.offset.z += (0.6f * m - 0.8f * a) * n;
    body.rotation.y -= 0.3f * side * m * n;
    PartTransform& paw = pose.slots[right ? kSlotFootR : kSlotFootL];
    paw.offset.y += 4.5f * a * n;
    paw.offset.z += (2.0f * m + a) * n;
    paw.rotation.x += (0.3f * m - 1.4f * a) * n;
    paw.rotation.z += (0.45f * a - 0.6f * m) * side * n;
    PartTransform& head = Head(pose);
    head.rotation.x += (0.1f * m - 0.15f * a) * n;
    head.rotation.y += (0.2f * a - 0.35f * m) * side * n;
    return (0.12f * a + 0.25f * m) * n;
}

// 3: pawing the ground and snorting, running, then braking with a head shake.
float Charge(const AttackClock& k, ModelPose& pose)
{
    PartTransform& body = Body(pose);
    PartTransform& head = Head(pose);
    if (k.step == 0) {
        const float a = S(4.0f * k.r);
        head.rotation.x += 0.45f * a;
        body.offset.y -= 0.6f * a;
        body.rotation.x += 0.08f * a;
        // Two paw strokes fit into the step. The minimum step length keeps half above zero, which
        // fmod and the division need.
        const float half = k.d / 2.0f;
        const float h = std::fmod(k.r, half) / half;
        const float angle = kTwoPi * h;
        PartTransform& paw = pose.slots[kSlotFootR];
        paw.offset.z += 1.8f * std::cos(angle) * a;
        paw.offset.y += 1.2f * std::max(0.0f, std::sin(angle)) * a;
        paw.rotation.x -= 0.4f * std::cos(angle) * a;
        // A narrow bell around 85 % of each stroke: in a step of 1.2 s the snorts peak at 0.51 and
        // 1.11 s.
        const float pulse = 9.0f * (h - 0.85f);
        const float snort = std::exp(-pulse * pulse);
        head.rotation.x -= 0.18f * snort;
        return 0.12f * snort;
    }
    // GaitWeights already forces the bound in this step, so only the head is lowered here.
    if (k.step == 1) {
        head.rotation.x += 0.3f;
        return 0.0f;
    }
    const float a = 1.0f - S(Clamp01(k.r / 0.7f));
    body.rotation.x -= 0.18f * a;
    for (std::size_t slot : kFrontFeet) {
        pose.slots[slot].offset.z += 2.0f * a;
        pose.slots[slot].rotation.x -= 0.6f * a;
    }
    head.rotation.x += 0.3f * (1.0f - S(k.r / 0.3f));
    // The shake opens between 0.25 and 0.35 s and closes between 0.55 and 0.7 s, so it begins as
    // the lowered head has nearly come up.
    head.rotation.z += (1.0f - S((k.r - 0.55f) / 0.15f)) * S((k.r - 0.25f) / 0.1f) * 0.35f * std::sin(28.0f * k.r);
    return 0.0f;
}

// 4: rearing up, crashing down on the front feet, settling.
float Crush(const AttackClock& k, ModelPose& pose)
{
    // Clears the roll that the amble left on the body, so that it rears without leaning sideways.
    Body(pose).rotation.z = 0.0f;
    Head(pose).rotation.z = 0.0f;
    if (k.step == 0) {
        const float a = 1.05f * S(k.r / 0.8f);
        PitchFrontAboutHindFeet(k.species, a, pose);
        for (std::size_t slot : kFrontFeet)
            pose.slots[slot].rotation.x -= 0.5f * a;
        // The rear is complete at 0.8 s. Only then does the jaw open, and it closes in the last
        // 0.15 s, so a step of 0.8 s or less shows no open jaw.
        const float r = (1.0f - S((k.r - (k.d - 0.15f)) / 0.15f)) * S((k.r - 0.8f) / 0.25f);
        Head(pose).rotation.x -= 0.35f * r;
        return 0.5f * r;
    }
    if (k.step == 1) {
        const float a = S(k.r / 0.22f);
        // Starts at the 1.05 rad of the full rear and ends at -0.12, the dip from which the last
        // step eases back to 0. The -0.525 of the legs is likewise the 0.5 * 1.05 they held when
        // reared.
        PitchFrontAboutHindFeet(k.species, 1.05f * (1.0f - a) - 0.12f * a, pose);
        for (std::size_t slot : kFrontFeet)
            pose.slots[slot].rotation.x += 0.25f * a - 0.525f * (1.0f - a);
        return 0.0f;
    }
    const float a = 1.0f - S(k.r / 0.6f);
    PitchFrontAboutHindFeet(k.species, -0.12f * a, pose);
    Body(pose).offset.y -= 0.5f * a;
    return 0.0f;
}

// 5: drawing breath with a swelling chest, then the roar.
float Roar(const AttackClock& k, ModelPose& pose)
{
    PartTransform& body = Body(pose);
    PartTransform& head = Head(pose);
    if (k.step == 0) {
        // In seconds: the head shake dies out by 0.5, the stance widens from 0.45 to 0.8, the
        // chest swells from 0.55 to 1.0 and the head goes back from 0.6 to 1.0.
        head.rotation.z += 0.3f * std::sin(25.0f * k.r) * (1.0f - S((k.r - 0.35f) / 0.15f));
        const float b = S((k.r - 0.45f) / 0.35f);
        body.offset.y -= 0.6f * b;
        pose.slots[kSlotFootR].offset.x += 1.2f * b;
        pose.slots[kSlotFootL].offset.x -= 1.2f * b;
        ScaleAll(body, 1.0f + 0.06f * S((k.r - 0.55f) / 0.45f));
        head.rotation.x -= 0.2f * S((k.r - 0.6f) / 0.4f);
        return 0.0f;
    }
    // Holds 1 until the last 0.4 s, so the wide stance of the first step carries on through the
    // roar and is released at its end.
    const float a = 1.0f - SR(k.r, k.d - 0.4f, k.d);
    head.rotation.x -= (0.03f * std::sin(30.0f * k.r) + 0.35f) * a;
    head.rotation.y += 0.25f * std::sin(2.5f * k.r) * a;
    body.offset.y -= 0.6f * a;
    pose.slots[kSlotFootR].offset.x += 1.2f * a;
    pose.slots[kSlotFootL].offset.x -= 1.2f * a;
    return 0.65f * a;
}

// 6: sitting down dazed, the head circling.
float Stunned(const AttackClock& k, ModelPose& pose)
{
    const float b = (1.0f - SR(k.r, k.d - 0.45f, k.d)) * S(k.r / 0.35f);
    SitOnHaunches(k.species, b, pose);
    // The circling ends before the creature rises. In a 3 s stun it fades from 2.1 to 2.4 s, a
    // quick head shake runs from 2.1 to 2.6 s, and the rise takes from 2.55 s to the end.
    const float w = (1.0f - SR(k.r, k.d - 0.9f, k.d - 0.6f)) * b;
    PartTransform& head = Head(pose);
    // Cosine on the yaw and sine on the roll are a quarter turn apart, which makes the head circle
    // about once a second.
    head.rotation.y += 0.3f * std::cos(6.0f * k.r) * w;
    head.rotation.z += 0.3f * std::sin(6.0f * k.r) * w +
                       (1.0f - SR(k.r, k.d - 0.5f, k.d - 0.4f)) * SR(k.r, k.d - 0.9f, k.d - 0.75f) * 0.35f *
                           std::sin(30.0f * k.r);
    return 0.0f;
}

// 7: crouch, leap, bite, land.
float LeapAndBite(const AttackClock& k, ModelPose& pose)
{
    PartTransform& body = Body(pose);
    PartTransform& head = Head(pose);
    PartTransform& tail = Tail(pose);
    switch (k.step % 4u) {
    case 0: {
        const float a = S(k.r / 0.2f);
        // One sway drives body, hind feet and tail together, a little over twice a second.
        const float g = std::sin(14.0f * k.r);
        PitchFrontAboutHindFeet(k.species, -0.08f * a, pose);
        body.offset.y -= 2.0f * a;
        body.offset.z -= 0.6f * a;
        body.rotation.y += 0.08f * g * a;
        for (std::size_t slot : kHindFeet)
            pose.slots[slot].offset.x += 0.5f * g * a;
        for (std::size_t slot : kFrontFeet)
            pose.slots[slot].offset.z += a;
        head.rotation.x += 0.25f * a;
        tail.rotation.y += 0.5f * g * a;
        tail.rotation.x -= 0.2f * a;
        return 0.08f * a;
    }
    case 1:
        // The body tilts from 0.25 rad up to 0.25 rad down within 0.7 s and is level at 0.35 s,
        // which follows the arc of a leap.
        PitchFrontAboutHindFeet(k.species, 0.25f - 0.5f * Clamp01(k.r / 0.7f), pose);
        for (std::size_t slot : kFrontFeet) {
            pose.slots[slot].offset.y += 2.0f;
            pose.slots[slot].offset.z += 3.5f;
            pose.slots[slot].rotation.x -= 1.0f;
        }
        for (std::size_t slot : kHindFeet) {
            pose.slots[slot].offset.y += 1.5f;
            pose.slots[slot].offset.z -= 3.5f;
            pose.slots[slot].rotation.x += 1.0f;
        }
        head.rotation.x -= 0.1f;
        tail.rotation.x -= 0.3f;
        return 0.5f;
    case 2: {
        const float a = 1.0f - S(k.r / 0.55f);
        PitchFrontAboutHindFeet(k.species, 0.15f * a, pose);
        for (std::size_t slot : kFrontFeet) {
            pose.slots[slot].offset.z += 3.0f * a;
            pose.slots[slot].rotation.x -= 0.6f * a;
        }
        // Starts at the 0.5 that the leap held and snaps shut in 0.12 s.
        return 0.5f * (1.0f - S(k.r / 0.12f));
    }
    default:
        return 0.0f;
    }
}

// 8: inhaling, breathing out, closing.
float Breath(const AttackClock& k, ModelPose& pose)
{
    PartTransform& body = Body(pose);
    PartTransform& head = Head(pose);
    if (k.step == 0) {
        // Runs on p, so the lungs are full at the end of the step whatever its length.
        const float a = S(k.p);
        body.offset.z -= 0.5f * a;
        body.offset.y += 0.8f * a;
        body.rotation.x -= 0.05f * a;
        head.rotation.x -= 0.45f * a;
        ScaleAll(body, 1.0f + 0.05f * a);
        return 0.0f;
    }
    if (k.step == 1) {
        // The breath opens within 0.15 s and closes over the last 0.2 s; both ramps keep their
        // duration however long the step is.
        const float a = (1.0f - SR(k.r, k.d - 0.2f, k.d)) * S(k.r / 0.15f);
        body.offset.y -= 0.3f * a;
        body.offset.z += 0.3f * a;
        for (std::size_t slot : kFrontFeet)
            pose.slots[slot].offset.z += a;
        head.rotation.x += (0.25f - 0.05f * std::sin(9.0f * k.r)) * a;
        head.rotation.y += 0.12f * std::sin(4.5f * k.r) * a;
        return 0.55f * a;
    }
    const float a = 1.0f - S(k.p);
    head.rotation.x += 0.1f * a;
    return 0.15f * a;
}

// 9: sitting down and howling with the head thrown back.
float PackHowl(const AttackClock& k, ModelPose& pose)
{
    // This value serves the steps after 1, in which the creature gets up; steps 0 and 1 replace
    // it.
    float sit = 1.0f - S(k.p);
    float howl = 0.0f;
    if (k.step == 0) {
        // The min lets a step shorter than 0.5 s still end fully seated: one of 0.3 s sits down in
        // 0.3 s.
        sit = S(k.r / std::min(k.d, 0.5f));
        howl = SR(k.r, 0.6f * k.d, k.d);
    } else if (k.step == 1) {
        sit = 1.0f;
        howl = 1.0f - SR(k.r, k.d - 0.25f, k.d);
    }
    SitOnHaunches(k.species, sit, pose);
    Tail(pose).rotation.x += 0.9f * sit;
    // Sitting tips the head 0.6 rad forward, so a full howl leaves it 0.9 rad back.
    Head(pose).rotation.x -= 1.5f * howl;
    return k.step == 1 ? howl * (0.5f + 0.05f * std::sin(7.0f * k.r)) : 0.1f * howl;
}

// 10: a hop to the side (to the left when bit 4 of the step is set), a crouch, a lunge, and
// the snap closing.
float Dodge(const AttackClock& k, ModelPose& pose)
{
    PartTransform& body = Body(pose);
    PartTransform& head = Head(pose);
    PartTransform& tail = Tail(pose);
    switch (k.step % 4u) {
    case 0: {
        // The bit is worth 16, a multiple of 4, so it picks the side without changing the phase:
        // steps 0 and 16 both hop.
        const float side = (k.step & 16u) != 0 ? -1.0f : 1.0f;
        // Only the body's roll follows this 0.7 s arc; head, tail and feet hold their offsets for
        // the whole step.
        const float h = std::sin(kPi * Clamp01(k.r / 0.7f));
        body.rotation.z += 0.35f * side * h;
        head.rotation.y -= 0.6f * side;
        tail.rotation.y += 0.6f * side;
        for (std::size_t slot : {kSlotFootR, kSlotFootL, kSlotFootBackR, kSlotFootBackL}) {
            pose.slots[slot].offset.x += side;
            pose.slots[slot].offset.y += 1.5f;
        }
        return 0.0f;
    }
    case 1:
        body.offset.y -= 1.5f;
        head.rotation.x += 0.2f;
        tail.rotation.x -= 0.3f;
        tail.rotation.y += 0.5f * std::sin(12.0f * k.r);
        return 0.0f;
    case 2:
        head.rotation.x -= 0.1f;
        for (std::size_t slot : kFrontFeet) {
            pose.slots[slot].offset.y += 1.5f;
            pose.slots[slot].offset.z += 3.0f;
        }
        return 0.5f;
    default:
        return 0.5f * (1.0f - S(k.r / 0.12f));
    }
}

// 11: creeping low with the head turned to one side.
float Stalk(const AttackClock& k, ModelPose& pose)
{
    // A step shorter than 0.7 s never gets fully low, as its two ramps of 0.35 s overlap.
    const float u = (1.0f - SR(k.r, k.d - 0.35f, k.d)) * S(k.r / 0.35f);
    Body(pose).offset.y -= 2.5f * u;
    PartTransform& head = Head(pose);
    head.rotation.x += 0.3f * u;
    const float look = k.step % 2u == 1u ? -0.75f : 0.75f;
    // Blends towards the look angle instead of adding to it, so at u = 1 the yaw is 0.75 or -0.75
    // whatever the gait layer wrote. From 0.15 towards 0.75, u = 0.5 gives 0.45.
    head.rotation.y += (look - head.rotation.y) * u;
    Tail(pose).rotation.x += 0.5f * u;
    return 0.0f;
}

// 12: a trembling build-up, then a long howl with the front feet spread.
float PhaseHowl(const AttackClock& k, ModelPose& pose)
{
    PartTransform& head = Head(pose);
    if (k.step == 0) {
        const float a = S(k.r / 0.3f);
        Body(pose).offset.y -= 0.6f * a;
        Body(pose).rotation.z += 0.04f * std::sin(31.0f * k.r) * a;
        head.rotation.x += 0.1f * a;
        head.rotation.y += 0.3f * std::sin(12.0f * k.r) * a;
        // The last 0.4 s of the build-up bring the front feet to the spread with which the howl
        // starts.
        const float b = SR(k.r, k.d - 0.4f, k.d);
        pose.slots[kSlotFootR].offset.x += b;
        pose.slots[kSlotFootL].offset.x -= b;
        for (std::size_t slot : kFrontFeet)
            pose.slots[slot].offset.z += 0.6f * b;
        head.rotation.x -= 0.9f * b;
        return 0.3f * b;
    }
    const float a = 1.0f - SR(k.r, k.d - 0.4f, k.d);
    pose.slots[kSlotFootR].offset.x += a;
    pose.slots[kSlotFootL].offset.x -= a;
    for (std::size_t slot : kFrontFeet)
        pose.slots[slot].offset.z += 0.6f * a;
    head.rotation.x -= (0.03f * std::sin(8.0f * k.r) + 0.9f) * a;
    return 0.55f * a;
}

using AttackPose = float (*)(const AttackClock&, ModelPose&);

// Index attackId - 1.
constexpr std::array<AttackPose, 12> kAttackPoses{
    Swipe, Swipe, Charge, Crush, Roar, Stunned, LeapAndBite, Breath, PackHowl, Dodge, Stalk, PhaseHowl,
};

}  // namespace

float PoseQuadrupedAttack(const game::CreatureSpecies& species, const PoseParams& params, ModelPose& pose)
{
    // An id outside 1..12 leaves the pose untouched and adds no jaw opening.
    if (params.attackId < 1 || params.attackId > kAttackPoses.size())
        return 0.0f;
    // The floor keeps the divisions by the step length, here and in Charge, away from zero.
    const float d = std::max(params.attackLength, kMinAttackSeconds);
    const AttackClock clock{species, params.attackStep, params.attackTime, d, params.attackTime / d};
    return kAttackPoses[params.attackId - 1u](clock, pose);
}
