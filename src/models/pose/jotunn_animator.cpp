/*
 * Builds a new set of targets on each call from the walk blend and the current attack step, eases
 * state.jotunnSmooth toward them, and adds the eased values to the pose the biped animator left.
 * The attack helpers touch neither state nor pose: they overwrite the targets a step needs and
 * usually choose the easing rate. Targets they leave alone keep the walking values, and a step
 * they do not handle eases back to walking at the default rate. The memory outlives the attack, so
 * a change of step does not make the giant jump.
 */
#include "models/pose/jotunn_animator.h"

#include <algorithm>
#include <cmath>

#include "models/pose/motion_math.h"

namespace {

constexpr std::uint8_t kAwakening = 28;
constexpr std::uint8_t kClubSmash = 29;
constexpr std::uint8_t kSweep = 30;
constexpr std::uint8_t kStomp = 31;
constexpr std::uint8_t kIceThrow = 32;
constexpr std::uint8_t kIceNeedles = 33;
constexpr std::uint8_t kExhausted = 34;

constexpr float kDefaultRate = 4.0f;
constexpr float kTurnRate = 2.5f;  // the giant turns slowly toward its heading

using T = JotunnTarget;

// In these helpers o rises smoothly from 0 to 1 over the step and u = 1 - o falls. The crouch is
// held through two steps and released by u in the third; later steps roar. The head pitch is set
// after JotunnCrouch because that writes its own.
void Awakening(int step, float o, float u, JotunnTargets& t, float& rate)
{
    if (step == 0) {
        JotunnCrouch(t, 1.0f);
        t[T::kJotunnHeadPitch] = 0.6f;
        rate = 20.0f;
    } else if (step == 1) {
        JotunnCrouch(t, 1.0f);
        t[T::kJotunnTremble] = 0.35f;
        t[T::kJotunnHeadPitch] = 0.6f - 0.3f * o;
        rate = 6.0f;
    } else if (step == 2) {
        JotunnCrouch(t, u);
        rate = 3.0f;
    } else {  // the roar
        t[T::kJotunnLeftHandX] = -6.0f;
        t[T::kJotunnLeftHandY] = 8.0f;
        t[T::kJotunnLeftHandZ] = 2.0f;
        t[T::kJotunnLeftHandPitch] = -1.2f;
        t[T::kJotunnHeadPitch] = -0.55f;
        t[T::kJotunnClubHold] = 1.0f;
        t[T::kJotunnClubAngle] = -0.9f;
        t[T::kJotunnLean] = -0.18f;
        t[T::kJotunnTremble] = 0.12f;
        rate = 6.0f;
    }
}

// r is the step's time in seconds, not a fraction. The raise swings the club from 0.1 to -3.55,
// the blow brings it to -1.49, and the last branch fades that pose out with u.
void ClubSmash(int step, float r, float o, float u, JotunnTargets& t, float& rate)
{
    t[T::kJotunnClubHold] = 1.0f;
    if (step == 0) {  // raise
        t[T::kJotunnCrouchDepth] = o;
        t[T::kJotunnLeftHandPitch] = -2.4f * o;
        t[T::kJotunnLeftHandX] = 12.0f * o;
        t[T::kJotunnLeftHandY] = 12.0f * o;
        t[T::kJotunnLeftHandZ] = 3.0f * o;
        t[T::kJotunnHeadPitch] = -0.25f * o;
        t[T::kJotunnLean] = -0.18f * o;
        t[T::kJotunnClubAngle] = 0.1f - 3.65f * o;
        rate = 8.0f;
    } else if (step == 1 || step == 2) {  // smash, then the club stuck and straining
        t[T::kJotunnCrouchDepth] = 4.0f;
        t[T::kJotunnRightFootZ] = -1.5f;
        t[T::kJotunnLeftFootZ] = 3.0f;
        t[T::kJotunnLean] = 0.6f;
        t[T::kJotunnClubAngle] = -1.49f;
        rate = 22.0f;
        // Straining rides on the smash pose set just above. The negative half of the sine is cut
        // off, so the lean moves between 0.55 and 0.6 and does not bend deeper, while the club
        // rocks by 0.04 both ways.
        if (step == 2) {
            t[T::kJotunnLean] = 0.6f - 0.05f * std::max(0.0f, std::sin(8.0f * r));
            t[T::kJotunnClubAngle] = -1.49f + 0.04f * std::sin(8.0f * r);
            t[T::kJotunnTremble] = 0.12f;
            rate = 12.0f;
        }
    } else {
        t[T::kJotunnCrouchDepth] = 4.0f * u;
        t[T::kJotunnRightFootZ] = -1.5f * u;
        t[T::kJotunnLeftFootZ] = 3.0f * u;
        t[T::kJotunnLeftHandX] = 9.0f * u;
        t[T::kJotunnLeftHandY] = 6.0f * u;
        t[T::kJotunnLeftHandZ] = 6.0f * u;
        t[T::kJotunnHeadPitch] = -0.3f * u;
        t[T::kJotunnLean] = 0.6f * u;
        t[T::kJotunnClubAngle] = -1.49f * u;
        rate = 5.0f;
    }
}

void Sweep(int step, float r, float o, JotunnTargets& t, float& rate)
{
    if (step == 0) {
        t[T::kJotunnClubHold] = 1.0f;
        t[T::kJotunnTwist] = o;
        t[T::kJotunnLeftHandY] = 4.0f * o;
        t[T::kJotunnCrouchDepth] = 6.0f * o;
        t[T::kJotunnLeftHandX] = 6.0f * o;
        t[T::kJotunnLean] = 0.3f * o;
        t[T::kJotunnClubAngle] = 0.1f - 1.35f * o;
        rate = 6.0f;
    } else if (step == 1) {
        t[T::kJotunnClubHold] = 1.0f;
        t[T::kJotunnCrouchDepth] = 6.0f;
        // The swing takes 0.35 s whatever the step's length: the twist goes from 1, where the
        // wind-up ended, through -0.075 at 0.175 s to -1.15. The high rate below lets the smoothed
        // twist keep up.
        t[T::kJotunnTwist] = 1.0f - 2.15f * Smoothstep(r / 0.35f);
        t[T::kJotunnLean] = 0.3f;
        t[T::kJotunnClubAngle] = -1.25f;
        rate = 28.0f;
    }
}

// The foot comes down because step 1 leaves kJotunnRightFootY at 0: the raised 9 voxels vanish at
// rate 30, while the crouch and tremble give the impact.
void Stomp(int step, float o, JotunnTargets& t, float& rate)
{
    if (step == 0) {
        t[T::kJotunnRightFootY] = 9.0f * o;
        t[T::kJotunnLeftHandX] = -4.0f * o;
        t[T::kJotunnRightFootZ] = 2.0f * o;
        t[T::kJotunnRoll] = -0.08f * o;
        t[T::kJotunnLeftHandY] = 4.0f * o;
        t[T::kJotunnLean] = -0.1f * o;
        rate = 6.0f;
    } else if (step == 1) {
        t[T::kJotunnRightFootZ] = 3.0f;
        t[T::kJotunnCrouchDepth] = 3.0f;
        t[T::kJotunnTremble] = 0.2f;
        t[T::kJotunnLean] = 0.2f;
        rate = 30.0f;
    }
}

// Takes the plain fraction f because step 0 has two phases, each with its own smooth curve. They
// join at f = 0.4 with the hand at (8, -10, 9); at f = 0.7, w = 0.5 puts its height at 32 * 0.5 -
// 10 = 6, and it ends at 22.
void IceThrow(int step, float f, JotunnTargets& t, float& rate)
{
    if (step == 0) {
        t[T::kJotunnClubHold] = 1.0f;
        if (f < 0.4f) {  // gathering the ice low
            const float a = Smoothstep(f / 0.4f);
            t[T::kJotunnCrouchDepth] = 5.0f * a;
            t[T::kJotunnLeftHandX] = 8.0f * a;
            t[T::kJotunnLeftHandY] = -10.0f * a;
            t[T::kJotunnLeftHandZ] = 9.0f * a;
            t[T::kJotunnHeadPitch] = 0.2f * a;
            t[T::kJotunnClubAngle] = -1.7f * a;
            t[T::kJotunnLean] = 0.7f * a;
        } else {  // lifting it overhead
            const float w = Smoothstep((f - 0.4f) / 0.6f);
            t[T::kJotunnLeftHandX] = 5.0f * w + 8.0f;
            t[T::kJotunnCrouchDepth] = 5.0f * (1.0f - w);
            t[T::kJotunnLeftHandY] = 32.0f * w - 10.0f;
            t[T::kJotunnLeftHandPitch] = -2.6f * w;
            t[T::kJotunnLeftHandZ] = 9.0f - 10.0f * w;
            t[T::kJotunnHeadPitch] = -0.2f * w;
            t[T::kJotunnLean] = 0.7f - 0.9f * w;
            t[T::kJotunnClubAngle] = -1.7f * (1.0f - w);
        }
        rate = 9.0f;
    } else if (step == 1) {  // release
        t[T::kJotunnLeftHandPitch] = -1.6f;
        t[T::kJotunnLeftHandY] = 14.0f;
        t[T::kJotunnLeftHandZ] = 14.0f;
        t[T::kJotunnLeftHandX] = 8.0f;
        t[T::kJotunnLean] = 0.3f;
        rate = 24.0f;
    }
}

void IceNeedles(int step, float o, float u, JotunnTargets& t, float& rate)
{
    if (step == 0) {
        JotunnBrace(t, o);
        rate = 7.0f;
    } else if (step == 1) {
        JotunnBrace(t, 1.0f);
        t[T::kJotunnTremble] = 0.15f;
        rate = 12.0f;
    } else {
        JotunnBrace(t, u);
        rate = 3.0f;
    }
}

void Exhausted(int step, float r, float o, float u, JotunnTargets& t, float& rate)
{
    if (step == 0) {
        JotunnCrouch(t, o);
        rate = 6.0f;
    } else if (step == 1) {  // panting
        JotunnCrouch(t, 1.0f);
        // Added after JotunnCrouch, which assigns the depth: breathing moves it between 6.4 and
        // 7.6. The head's sine is shifted by one radian, so head and body do not move as one.
        t[T::kJotunnCrouchDepth] += 0.6f * std::sin(6.5f * r);
        t[T::kJotunnHeadPitch] = 0.35f + 0.1f * std::sin(6.5f * r + 1.0f);
        rate = 10.0f;
    } else {
        JotunnCrouch(t, u);
        rate = 4.0f;
    }
}

}  // namespace

void JotunnCrouch(JotunnTargets& t, float a)
{
    t[T::kJotunnCrouchDepth] = 7.0f * a;
    t[T::kJotunnLean] = 0.25f * a;
    t[T::kJotunnRightFootZ] = -4.0f * a;
    t[T::kJotunnLeftFootZ] = 3.0f * a;
    t[T::kJotunnLeftHandX] = 4.0f * a;
    t[T::kJotunnLeftHandY] = -5.0f * a;
    t[T::kJotunnLeftHandZ] = 6.0f * a;
    t[T::kJotunnClubAngle] = -a;
    // The other values are assigned, but the hold takes the larger weight, so a weak crouch does
    // not loosen the walking grip: with 0.7 from walking and a = 0.2 it stays 0.7.
    t[T::kJotunnClubHold] = std::max(t[T::kJotunnClubHold], a);
    t[T::kJotunnHeadPitch] = 0.35f * a;
}

void JotunnBrace(JotunnTargets& t, float a)
{
    t[T::kJotunnCrouchDepth] = 6.0f * a;
    t[T::kJotunnLean] = 0.75f * a;
    t[T::kJotunnClubAngle] = -1.8f * a;
    t[T::kJotunnClubHold] = std::max(t[T::kJotunnClubHold], a);
    t[T::kJotunnLeftHandX] = 8.0f * a;
    t[T::kJotunnLeftHandY] = -12.0f * a;
    t[T::kJotunnLeftHandZ] = 10.0f * a;
    t[T::kJotunnHeadPitch] = -0.4f * a;
    t[T::kJotunnLeftFootZ] = 3.0f * a;
}

void AnimateBipedJotunn(const game::CreatureSpecies& /*species*/, const PoseParams& params, float dt,
                        PoseState& state, ModelPose& pose)
{
    const float m = state.moveBlend;
    const float t = state.clock;
    JotunnTargets targets{};
    targets[T::kJotunnLean] = 0.05f * m;
    targets[T::kJotunnRoll] = 0.07f * std::sin(state.gaitPhase) * m;
    targets[T::kJotunnClubAngle] = 0.22f * m;
    targets[T::kJotunnClubHold] = 0.7f * m;

    const float r = params.attackTime;
    // The floor of 0.05 s keeps a zero attackLength from dividing by zero, and the clamp holds the
    // last pose if the step runs over.
    const float f = Clamp(r / std::max(params.attackLength, 0.05f), 0.0f, 1.0f);
    const float o = Smoothstep(f);
    const float u = 1.0f - o;
    const int step = params.attackStep;
    float rate = kDefaultRate;
    switch (params.attackId) {
    case kAwakening:
        Awakening(step, o, u, targets, rate);
        break;
    case kClubSmash:
        ClubSmash(step, r, o, u, targets, rate);
        break;
    case kSweep:
        Sweep(step, r, o, targets, rate);
        break;
    case kStomp:
        Stomp(step, o, targets, rate);
        break;
    case kIceThrow:
        IceThrow(step, f, targets, rate);
        break;
    case kIceNeedles:
        IceNeedles(step, o, u, targets, rate);
        break;
    case kExhausted:
        Exhausted(step, r, o, u, targets, rate);
        break;
    default:
        break;
    }

    JotunnTargets& s = state.jotunnSmooth;
    // One rate serves all targets in a frame, so a step's rate also governs how fast the values it
    // leaves alone return.
    for (std::size_t i = 0; i < kJotunnTargetCount; ++i)
        s[i] = ExpApproach(s[i], targets[i], rate, dt);

    PartTransform& body = pose.slots[kSlotBody];
    PartTransform& head = pose.slots[kSlotHead];
    body.rotation.x += s[T::kJotunnLean];
    // The head takes back half of the body's lean: a lean of 0.6 turns it by -0.3, before its own
    // pitch is added below.
    head.rotation.x -= 0.5f * s[T::kJotunnLean];
    body.rotation.y += s[T::kJotunnTwist];
    body.rotation.z += s[T::kJotunnRoll];
    body.offset.y -= s[T::kJotunnCrouchDepth];
    PartTransform& club = pose.slots[kSlotHandR];
    // Assigned, not added, since the hold fades out the arm's swing: at 1 only the club angle
    // remains, at 0.7 the swing keeps 30 percent. The clamp keeps the weight from reversing or
    // enlarging the swing.
    club.rotation.x = (1.0f - Clamp(s[T::kJotunnClubHold], 0.0f, 1.0f)) * club.rotation.x + s[T::kJotunnClubAngle];
    PartTransform& leftHand = pose.slots[kSlotHandL];
    leftHand.offset.x += s[T::kJotunnLeftHandX];
    leftHand.offset.y += s[T::kJotunnLeftHandY];
    leftHand.offset.z += s[T::kJotunnLeftHandZ];
    leftHand.rotation.x += s[T::kJotunnLeftHandPitch];
    pose.slots[kSlotFootR].offset.y += s[T::kJotunnRightFootY];
    pose.slots[kSlotFootR].offset.z += s[T::kJotunnRightFootZ];
    pose.slots[kSlotFootL].offset.z += s[T::kJotunnLeftFootZ];
    head.rotation.x += s[T::kJotunnHeadPitch];
    // Two sines of unlike frequency make the shaking look irregular. Their sum stays within 1.6,
    // so a tremble of 0.35 shifts the body by at most about 0.22 voxels.
    const float q = (0.6f * std::sin(23.0f * t) + std::sin(37.0f * t)) * s[T::kJotunnTremble];
    body.offset.x += 0.4f * q;
    body.rotation.z += 0.03f * q;
    // The sleeping giant does not look around.
    if (params.attackId == kAwakening && step <= 1)
        head.rotation.y = 0.0f;

    // Without a world yaw the body keeps its last heading.
    if (params.hasWorldYaw != 0)
        state.bodyYaw = ExpApproachAngle(state.bodyYaw, params.worldYaw, kTurnRate, dt);
}
