/*
 * Turns the phases, clocks and blends in the pose state into offsets, rotations and scales for the
 * slots of trotting, hopping, flapping, six-legged and swimming bodies. The functions read the
 * state without changing it, so its phases must already be advanced for the frame. Movement terms
 * are weighted by moveBlend and several resting motions by its complement, which lets a model pass
 * between standing and moving without a jump.
 */
#include "models/pose/plain_poses.h"

#include <algorithm>
#include <cmath>

#include "models/pose/leg_motion.h"
#include "models/pose/motion_math.h"

void PosePlainTrot(const PoseState& state, ModelPose& pose)
{
    const float phase = state.gaitPhase;
    const float s = std::sin(phase);
    const float c = std::cos(phase);
    const float m = state.moveBlend;
    const float t = state.clock;
    // Leg swing needs both movement and ground contact, so the stride fades out as airBlend rises
    // even if the model is still moving fast.
    const float gait = (1.0f - state.airBlend) * m;

    // Diagonal pairs move together.
    AnimateTrotLeg(pose, kSlotFootR, 1.0f, s, c, gait, state.airBlend);
    AnimateTrotLeg(pose, kSlotFootBackL, 1.0f, s, c, gait, state.airBlend);
    AnimateTrotLeg(pose, kSlotFootL, -1.0f, s, c, gait, state.airBlend);
    AnimateTrotLeg(pose, kSlotFootBackR, -1.0f, s, c, gait, state.airBlend);

    PartTransform& body = pose.slots[kSlotBody];
    // The absolute sine peaks twice per gait cycle, on top of a slow bob that runs even at rest.
    body.offset.y = 0.1f * std::sin(1.8f * t) + 0.45f * std::fabs(s) * gait;
    body.rotation.x = 0.03f * std::sin(2.0f * phase) * gait;

    PartTransform& head = pose.slots[kSlotHead];
    // The middle term tips the head only while standing, and only in the positive half of a sine
    // with a period of about 14 seconds; between dips it adds nothing.
    head.rotation.x = 0.1f * std::sin(2.0f * phase) * gait + 0.55f * (1.0f - m) * std::max(0.0f, std::sin(0.45f * t)) +
                      0.3f * state.headPitch;
    head.rotation.y = 0.6f * state.headYaw;

    pose.slots[kSlotTail].rotation.y = std::sin(7.0f * t) * (0.35f * m + 0.25f);
}

void PosePlainHop(const PoseState& state, ModelPose& pose)
{
    const float s = std::sin(state.gaitPhase);
    const float c = std::cos(state.gaitPhase);
    const float m = state.moveBlend;
    const float t = state.clock;
    const float a = std::fabs(s);
    const float w = 0.05f * std::sin(3.0f * t) * (1.0f - m);
    // Weight of the squash near the ground. At full speed the bottom of a hop gives width 1.14 and
    // height 0.78, while the top gives 0.95 and 1.12.
    const float k = (1.0f - a) * m;

    PartTransform& body = pose.slots[kSlotBody];
    body.offset.y = 6.0f * a * m;
    body.scale.x = body.scale.z = 1.0f - 0.6f * w + 0.14f * k - 0.05f * a * m;
    body.scale.y = 1.0f + w - 0.22f * k + 0.12f * a * m;
    body.rotation.x = 0.12f * c * m;

    PartTransform& head = pose.slots[kSlotHead];
    head.rotation.y = 0.6f * state.headYaw;
    head.rotation.x = -0.25f * std::max(0.0f, std::sin(1.3f * t)) * (1.0f - m);

    pose.slots[kSlotTail].rotation.x = 0.15f * std::sin(9.0f * t);
}

void PosePlainFlap(const game::CreatureSpecies& species, const PoseParams& params, const PoseState& state,
                   ModelPose& pose)
{
    const float f = std::sin(state.cyclePhase);
    const float p = state.perchBlend;
    const float q = 1.0f - p;
    const float m = state.moveBlend;
    const float t = state.clock;

    // Perched, the wings fold toward their resting angle.
    float wing = (0.65f * f + 0.35f) * species.flapAngle;
    // The perched angle swings between 0.35 and 1.45 whatever the species' flapAngle, and
    // perchBlend mixes it with the flying stroke, which runs from -0.3 to 1 times flapAngle.
    wing += (1.45f - 1.1f * (0.5f * f + 0.5f) - wing) * p;
    pose.slots[kSlotWingR].rotation.z = wing;
    pose.slots[kSlotWingL].rotation.z = -wing;

    PartTransform& body = pose.slots[kSlotBody];
    body.offset.y = -1.2f * f * q;
    body.rotation.x = q * Clamp(-0.25f * params.velocity.y, -0.5f, 0.5f) + 0.08f * m;
    body.rotation.z = 0.08f * std::sin(1.7f * t) * q;

    pose.slots[kSlotHead].rotation.y = 0.4f * state.headYaw;
    pose.slots[kSlotTail].rotation.x = -0.12f * f * q;
}

void PosePlainTripodWalk(const PoseState& state, ModelPose& pose)
{
    const float phase = state.gaitPhase;
    const float s = std::sin(phase);
    const float m = state.moveBlend;
    const float t = state.clock;

    // Front-right, middle-left and back-right against the other three.
    AnimateTripodLeg(state, pose, kSlotFootR, 1.0f, 1.0f, m);
    // The first factor picks the tripod and the second the side, +1 for right feet and -1 for
    // left.
    AnimateTripodLeg(state, pose, kSlotFootMidL, 1.0f, -1.0f, m);
    AnimateTripodLeg(state, pose, kSlotFootBackR, 1.0f, 1.0f, m);
    AnimateTripodLeg(state, pose, kSlotFootL, -1.0f, -1.0f, m);
    AnimateTripodLeg(state, pose, kSlotFootMidR, -1.0f, 1.0f, m);
    AnimateTripodLeg(state, pose, kSlotFootBackL, -1.0f, -1.0f, m);

    PartTransform& body = pose.slots[kSlotBody];
    body.offset.y = 0.2f * std::fabs(std::sin(2.0f * phase)) * m;
    body.rotation.z = 0.04f * s * m;

    PartTransform& head = pose.slots[kSlotHead];
    head.rotation.y = 0.05f * std::sin(5.1f * t) + 0.12f * std::sin(2.3f * t) + 0.4f * state.headYaw;
    head.rotation.x = 0.08f * std::sin(1.7f * t);

    PartTransform& tail = pose.slots[kSlotTail];
    tail.rotation.y = -0.08f * s * m;
    tail.rotation.x = 0.04f * std::sin(3.0f * t);
}

void PosePlainSwim(const PoseParams& params, const PoseState& state, ModelPose& pose)
{
    const float f = std::sin(state.cyclePhase);
    const float m = state.moveBlend;
    const float t = state.clock;

    PartTransform& body = pose.slots[kSlotBody];
    body.rotation.y = -(0.06f * m + 0.05f) * f;
    body.rotation.x = Clamp(-0.35f * params.velocity.y, -0.6f, 0.6f);
    body.offset.y = 0.3f * std::sin(1.3f * t) * (1.0f - m);

    pose.slots[kSlotHead].rotation.y = -0.06f * f;
    // The tail swings against the body and head, with an amplitude of 0.3 at rest and 0.55 at full
    // speed.
    pose.slots[kSlotTail].rotation.y = (0.25f * m + 0.3f) * f;

    // The fins.
    const float fin = std::sin(0.5f * state.cyclePhase + 0.8f) * (0.15f * m + 0.25f) + 0.15f;
    pose.slots[kSlotWingR].rotation.z = fin;
    pose.slots[kSlotWingL].rotation.z = -fin;
}
