/*
 * Poses a two-legged creature for one frame by laying weighted layers over the slots of a
 * ModelPose. AnimateBiped first boils the parameters and the smoothed state down to one Frame of
 * weights, then sets gait, player states and riding on body, head and feet. The hands take a
 * separate path: a rest pose is built for each, the hold turns it into a target, and ApplyHands
 * blends the two into the slots. Later layers add to a slot or pull it toward their own target, so
 * call order decides which wins. Some fields are only added to, so values already in the pose
 * carry through.
 */
#include "models/pose/biped_animator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/vector_math.h"
#include "models/pose/biped_curves.h"
#include "models/pose/motion_math.h"
#include "models/pose/staff_cast.h"

namespace {

// Floor for the divisor of the swing progress: a swing time of 0 with the clock at 0.02 s gives
// 0.4 instead of a division by zero.
constexpr float kMinSwingSeconds = 0.05f;
// Equals the end of the fade-out in MakeFrame (0.4 + 0.15), so the climb-over weight has already
// reached 0 when the clock test cuts it off.
constexpr float kClimbOverSeconds = 0.55f;
constexpr float kSeatHeightMetres = 0.44f;
constexpr float kSeatHandHeightMetres = 0.92f;
constexpr float kSeatHandReachMetres = 0.68f;
constexpr float kSeatGesturePeriodSeconds = 7.0f;
constexpr float kSeatGestureSeconds = 1.4f;
constexpr float kMinVoxelSize = 1e-4f;
// Start and length of the closing part of a drink as shares of the use amount. They add up to 1,
// so the half sine built on them ends at 0 exactly when the amount reaches 1.
constexpr float kEatLeaveStart = 11.5f / 13.0f;
constexpr float kEatLeave = 1.5f / 13.0f;
// Head turn of the looking-around fidget at key positions 0..11.
constexpr std::array<float, 12> kLookAroundKeys{0.0f, -0.3f, -0.6f, -0.6f, -0.6f, -0.3f,
                                                0.0f, 0.3f,  0.6f,  0.6f,  0.3f,  0.0f};

// The weight is not clamped: 0 keeps the current value, 1 replaces it, and anything outside that
// range overshoots.
Vector3 Toward(const Vector3& current, const Vector3& target, float w) { return current + (target - current) * w; }
float Toward(float current, float target, float w) { return current + (target - current) * w; }

// A species without the part gets a zero anchor, so targets scaled by that anchor lose the scaled
// share and keep only their constants.
Vector3 PartAt(const game::CreatureSpecies& species, game::BoneId bone)
{
    const game::ModelPart* part = species.FindPart(bone);
    return part != nullptr ? part->at : Vector3{0.0f, 0.0f, 0.0f};
}

// Offset and rotation move by the same weight. An empty rotation target therefore does not leave
// the rotation alone but turns it back toward zero.
void MoveSlot(PartTransform& slot, const Vector3& offset, const Vector3& rotation, float w)
{
    slot.offset = Toward(slot.offset, offset, w);
    slot.rotation = Toward(slot.rotation, rotation, w);
}

// Same blend as MoveSlot, for the hand poses that are still being prepared outside the model's
// slots.
void MoveHand(HandPose& hand, const Vector3& offset, const Vector3& rotation, float w)
{
    hand.offset = Toward(hand.offset, offset, w);
    hand.rotation = Toward(hand.rotation, rotation, w);
}

// Holds in which the left hand follows the weapon too. ApplyHands then ignores an off-hand item,
// and Fidget gestures with the right hand.
bool TwoHanded(std::uint8_t hold)
{
    return hold == kHoldGun || hold == kHoldHeavy || hold == kHoldThrust || hold == kHoldBow;
}

// Everything the layers share, worked out once.
struct Frame {
    // Slot offsets are relative to these anchors. A target meant as a point in the model has the
    // anchor subtracted first, as the left hand's targets in HoldTargets do.
    Vector3 ar, al, fr, fl, b;  // anchors of the hands, feet and body
    float t = 0.0f;
    float phase = 0.0f;
    float sp = 0.0f;  // sin of the gait phase
    float cp = 0.0f;
    float breath = 0.0f;
    float ride = 0.0f;
    float air = 0.0f;
    float walk = 0.0f;
    float sprint = 0.0f;
    float fall = 0.0f;
    float jump = 0.0f;
    float free = 0.0f;
    float skid = 0.0f;
    float takeOff = 0.0f;
    float hardLand = 0.0f;
    float water = 0.0f;
    float sneak = 0.0f;
    float climb = 0.0f;
    float climbOver = 0.0f;
    float k = 0.0f;
    float fs = 0.0f;
    // Gates the weights from sprint to climbOver, jump and free aside: for other creatures they
    // stay 0, so the shared formulas drop those terms without further tests.
    bool player = false;
    bool swinging = false;
    bool charging = false;
};

Frame MakeFrame(const game::CreatureSpecies& species, const PoseParams& params, const PoseState& state)
{
    Frame f;
    f.ar = PartAt(species, game::BoneId::kHandR);
    f.al = PartAt(species, game::BoneId::kHandL);
    f.fr = PartAt(species, game::BoneId::kFootR);
    f.fl = PartAt(species, game::BoneId::kFootL);
    f.b = PartAt(species, game::BoneId::kBody);
    f.t = state.clock;
    f.phase = state.gaitPhase;
    f.sp = std::sin(f.phase);
    f.cp = std::cos(f.phase);
    f.breath = std::sin(2.2f * f.t);
    f.player = params.isPlayer != 0;
    f.swinging = state.swinging != 0;
    f.charging = params.charge > 0.0f;
    f.ride = state.stillLegsBlend;
    // Riding takes its share first, then air and walk split the rest. With ride 0.25, air blend
    // 0.4 and full movement, air is 0.3 and walk 0.45, together the 0.75 that riding left.
    f.air = state.airBlend * (1.0f - f.ride);
    f.walk = (1.0f - state.airBlend) * state.moveBlend * (1.0f - f.ride);
    // A product, so gliding, riding or sitting at full weight is enough to switch off the player
    // states scaled by it.
    f.free = (1.0f - state.glideBlend) * (1.0f - f.ride) * (1.0f - state.seatBlend);
    if (f.player) {
        f.sprint = (1.0f - f.ride) * state.sprintBlend;
        f.fall = f.air * state.airPoseBlend;
        f.skid = f.free * state.skid;
        f.takeOff = f.free * state.takeoff;
        f.hardLand = f.free * state.landSquash;
        f.water = f.free * state.waterBlend;
        // Reads f.water, which must be set first: deep in water the crouch gives way to swimming,
        // and in the air it vanishes.
        f.sneak = f.free * state.sneakBlend * (1.0f - state.airBlend) * (1.0f - f.water);
        f.climb = f.free * state.climbBlend;
        const float c = state.climbClock;
        // Fades in over 0.06 s, holds until 0.4 s and fades out by 0.55 s. Past that the weight
        // keeps its default of 0.
        if (c < kClimbOverSeconds)
            f.climbOver = f.free * Smoothstep(c / 0.06f) * (1.0f - Smoothstep((c - 0.4f) / 0.15f));
    }
    // Stays outside the player branch because fall is 0 for other creatures, which puts their
    // whole air time into the jump pose.
    f.jump = f.air - f.fall;
    // Reaches 1 at half the walk weight, so sneaking steps have their full size early and are 0
    // when standing.
    f.k = Clamp01(2.0f * f.walk);
    f.fs = state.fallBlend;
    return f;
}

void GaitBodyAndHead(const PoseParams& params, const PoseState& state, const Frame& f, ModelPose& pose)
{
    PartTransform& body = pose.slots[kSlotBody];
    PartTransform& head = pose.slots[kSlotHead];
    // The absolute sine gives two bobs per gait cycle, one for each step. The peak is 0.7 voxels
    // walking and 1.1 - 0.3 = 0.8 at full sprint; breathing fades in as the walk fades out.
    body.offset.y = std::fabs(f.sp) * (0.4f * f.sprint + 0.7f) * f.walk - 0.3f * f.sprint * f.walk +
                    0.12f * f.breath * (1.0f - f.walk);
    body.rotation.x = (0.2f * f.sprint + 0.12f) * f.walk + 0.1f * f.jump + (0.05f - 0.13f * f.fs) * f.fall;
    body.rotation.y = -0.12f * f.sp * f.walk;
    body.rotation.z = 0.05f * f.sp * f.walk;
    if (params.wingsOut != 0) {
        body.offset.y += 0.45f * std::sin(2.8f * f.t);
        body.rotation.x += 0.18f * state.moveBlend;
    }
    // Taking the body's turn away keeps the head aimed while the torso leans and twists. It has to
    // follow the wing lean above, or that lean would tip the gaze.
    head.rotation.x = 0.7f * state.headPitch - body.rotation.x;
    head.rotation.y = state.headYaw - body.rotation.y;
    head.offset.y = 0.08f * f.breath - 0.4f * f.walk * f.sprint;
    // Subtracts from the value already in the slot, while the head's height and turn above are
    // assigned.
    head.offset.z -= f.walk * f.sprint;
}

// Each foot is raised while it travels forward and planted while it travels back, because the
// cosine is the rate of change of the sine that drives the stride. At phase 0 while walking, the
// right foot passes the middle 1.6 voxels up and the left is on the ground. The left foot repeats
// the right with both signs flipped.
void GaitFeet(const PoseParams& params, const Frame& f, ModelPose& pose)
{
    PartTransform& footR = pose.slots[kSlotFootR];
    PartTransform& footL = pose.slots[kSlotFootL];
    const float h = 0.8f * f.sprint + 1.6f;
    const float stride = (1.6f * f.sprint + 3.2f) * f.sp;
    // The sprint term lifts the foot again at the rear of its stride: with the sine at -1 and full
    // sprint it is 2.2 voxels up and 4.2 behind.
    footR.offset = {0.0f, (std::max(0.0f, f.cp) * h + 2.2f * f.sprint * std::max(0.0f, -f.sp)) * f.walk,
                    (stride + 0.6f * f.sprint) * f.walk};
    footR.rotation.x = (0.44f * f.sprint * std::max(0.0f, -f.sp) - 0.35f * f.cp) * f.walk;
    footL.offset = {0.0f, (std::max(0.0f, -f.cp) * h + 2.2f * f.sprint * std::max(0.0f, f.sp)) * f.walk,
                    (0.6f * f.sprint - stride) * f.walk};
    footL.rotation.x = (0.44f * f.sprint * std::max(0.0f, f.sp) + 0.35f * f.cp) * f.walk;

    // As fallBlend goes from 0 to 1 the feet sink from 1.6 voxels above their rest to 0.6 below
    // it, and r draws them back from 1.2 to 0.6 ahead.
    const float u = (1.6f - 2.2f * f.fs) * f.fall;
    const float r = 1.2f - 0.6f * f.fs;
    // The air poses are added, not blended. Walk and air share one total weight, so the stride has
    // faded by as much as these have grown.
    footR.offset.y += 1.2f * f.jump + u;
    footR.offset.z += 1.6f * f.jump + (r + 0.8f) * f.fall;
    footR.rotation.x -= 0.35f * f.jump;
    footL.offset.y += 0.4f * f.jump + u;
    footL.offset.z += -1.2f * f.jump + (r - 0.8f) * f.fall;
    footL.rotation.x += 0.25f * f.jump;

    if (params.wingsOut != 0) {
        const float dangle = 0.05f * std::sin(2.5f * f.t);
        // A weight of 0.85 leaves 15% of the gait visible, so the dangling legs still stir. The
        // shared sine has opposite signs for the two feet.
        footR.offset = Toward(footR.offset, {0.2f, -0.3f, -0.8f}, 0.85f);
        footR.rotation.x = Toward(footR.rotation.x, 0.4f + dangle, 0.85f);
        footL.offset = Toward(footL.offset, {-0.2f, -0.6f, -1.1f}, 0.85f);
        footL.rotation.x = Toward(footL.rotation.x, 0.35f - dangle, 0.85f);
    }
}

// The player's own body states: skid, take-off and landing, sneak, swimming and ladders.
void PlayerBodyStates(const game::CreatureSpecies& species, const PoseState& state, const Frame& f,
                      float reference, ModelPose& pose)
{
    PartTransform& body = pose.slots[kSlotBody];
    PartTransform& head = pose.slots[kSlotHead];
    PartTransform& footR = pose.slots[kSlotFootR];
    PartTransform& footL = pose.slots[kSlotFootL];

    // The body leans back while both feet slide ahead, one further than the other. At weight 0
    // these lines change nothing, which is why the states can run one after another without tests.
    const float sk = f.skid;
    body.rotation.x = Toward(body.rotation.x, -0.28f, sk);
    body.offset.y -= 0.8f * sk;
    body.offset.z -= 0.5f * sk;
    head.offset.z += 0.6f * sk;
    footR.offset = Toward(footR.offset, {0.0f, 0.0f, 4.5f}, sk);
    footL.offset = Toward(footL.offset, {0.0f, 0.0f, 2.5f}, sk);
    footR.rotation.x = Toward(footR.rotation.x, -0.3f, sk);
    footL.rotation.x = Toward(footL.rotation.x, -0.3f, sk);

    body.offset.y += 0.8f * f.takeOff;
    body.rotation.x = Toward(body.rotation.x, -0.05f, f.takeOff);
    footR.offset = Toward(footR.offset, {0.0f, -0.5f, 0.2f}, f.takeOff);
    footL.offset = Toward(footL.offset, {0.0f, -0.5f, -1.4f}, f.takeOff);
    // Added on top instead of blended, so a landing squash deepens the stance it meets, whether
    // that is a run or a skid.
    body.offset.y -= 2.4f * f.hardLand;
    body.rotation.x += 0.26f * f.hardLand;
    footR.offset.z += 1.4f * f.hardLand;
    footL.offset.z += 1.4f * f.hardLand;

    const float sn = f.sneak;
    const float k = f.k;
    // The crouch replaces the gait's bob and most of its turns, while the sideways sway and the
    // shift back are added to what is there.
    body.offset.y = Toward(body.offset.y, -2.6f, sn);
    body.offset.x += 0.25f * f.sp * k * sn;
    body.offset.z -= 0.4f * sn;
    body.rotation.y *= 1.0f - sn;
    body.rotation.x = Toward(body.rotation.x, 0.3f, sn);
    body.rotation.z = Toward(body.rotation.z, 0.04f * f.sp * k, sn);
    // With k at 0 this leaves a staggered stance, the right foot 0.6 voxels ahead and the left 0.4
    // behind. Moving swings both around those points.
    footR.offset = Toward(footR.offset, {0.8f, 0.6f * k * std::max(0.0f, f.cp), 1.6f * k * f.sp + 0.6f}, sn);
    footR.rotation.x = Toward(footR.rotation.x, -0.12f * k * f.cp, sn);
    footL.offset = Toward(footL.offset, {-0.8f, 0.6f * k * std::max(0.0f, -f.cp), -0.4f - 1.6f * k * f.sp}, sn);
    footL.rotation.x = Toward(footL.rotation.x, 0.12f * k * f.cp, sn);
    head.rotation.y += 0.35f * std::sin(f.phase / 2.0f) * k * sn;
    // The head keeps looking where it looked while the body leans.
    head.rotation.x -= body.rotation.x - reference;

    // Treading water when still, a breast stroke when moving.
    const float w = f.water;
    // Mixes two motions in each formula below: terms with (1 - m) tread water on the spot, terms
    // with m swim.
    const float m = state.waterSpeedBlend;
    const float psi = state.strokePhase;
    // Swimming lifts the body and feet by 0.8 m at full speed, expressed in voxels: 20 of them at
    // a voxel size of 0.04.
    const float c = 0.8f * m / std::max(species.voxelSize, kMinVoxelSize);
    const float s1 = std::sin(psi);
    const float c1 = std::cos(psi);
    const float s2 = std::sin(2.0f * psi);
    MoveSlot(body, {0.0f, 0.4f * s2 * (1.0f - m) + c, 0.0f}, {1.25f * m, 0.0f, 0.1f * s1 * m}, w);
    head.offset = Toward(head.offset, {0.0f, -m, 0.4f * m}, w);
    head.rotation.x = Toward(head.rotation.x, 0.4f * state.headPitch - 0.85f * m, w);
    // With m at 0 the foot pedals a circle whose lower half is cut flat, half a turn apart from
    // the left one. With m at 1 it trails about 5 voxels behind and kicks.
    footR.offset = Toward(footR.offset,
                          {0.0f, (1.2f * s2 + c + 3.0f - 1.5f * std::max(0.0f, s1)) * m + 1.5f * std::max(0.0f, s1),
                           (-5.0f - 1.5f * c1) * m + 1.5f * c1},
                          w);
    footL.offset =
        Toward(footL.offset,
               {0.0f, (c + 3.0f - 1.2f * s2 - 1.5f * std::max(0.0f, -s1)) * m + 1.5f * std::max(0.0f, -s1),
                (-5.0f + 1.5f * c1) * m - 1.5f * c1},
               w);
    footR.rotation = Toward(footR.rotation, {1.25f * m, 0.0f, 0.0f}, w);
    footL.rotation = Toward(footL.rotation, {1.25f * m, 0.0f, 0.0f}, w);

    const float cl = f.climb;
    // One sine drives all four limbs. The left foot rises while it is positive, as does the right
    // hand in PlayerHandExtras, so opposite limbs climb together.
    const float sc = std::sin(state.climbPhase);
    const float d = state.climbDownBlend;
    MoveSlot(body, {0.0f, -1.2f * sc, 0.8f}, {0.06f - 0.1f * d, 0.0f, 0.0f}, cl);
    // The bracketed term repeats the body pitch target of the line that moves the body. Change
    // both together, or the head will tip with the climb.
    head.rotation.x = Toward(head.rotation.x, 0.4f * state.headPitch + 0.32f * d - (0.06f - 0.1f * d), cl);
    MoveSlot(footR, {-0.5f, 2.5f * std::max(0.0f, -sc), 0.6f * std::max(0.0f, -sc) + 1.8f}, {}, cl);
    MoveSlot(footL, {0.5f, 2.5f * std::max(0.0f, sc), 0.6f * std::max(0.0f, sc) + 1.8f}, {}, cl);

    const float co = f.climbOver;
    // Evaluated even when the climb-over is finished; the clock may then exceed the duration, but
    // the zero weight discards the result.
    const ClimbOverPose over = ClimbOverKeys(state.climbClock / kClimbOverSeconds);
    body.offset.y += over.bodyLift * co;
    body.offset.z += over.bodyAdvance * co;
    body.rotation.x += over.bodyPitch * co;
    // Cancels the pitch just given to the body, so the gaze stays level through the climb-over.
    head.rotation.x -= over.bodyPitch * co;
    footR.offset = Toward(footR.offset, {-0.5f, over.rightFootHeight, over.rightFootReach}, co);
    footL.offset = Toward(footL.offset, {0.5f, over.leftFootHeight, over.leftFootReach}, co);
}

void Riding(const PoseState& state, const Frame& f, ModelPose& pose)
{
    const float w = f.ride;
    // Zero when the mount stands still. Its absolute value makes the rider bounce twice per sway
    // of the hands, which use the same 7 rad/s sine.
    const float d = std::sin(7.0f * f.t) * state.moveBlend;
    PartTransform& body = pose.slots[kSlotBody];
    body.rotation.x = Toward(body.rotation.x, 0.06f + 0.04f * d, w);
    body.offset.y = Toward(body.offset.y, 0.45f * std::fabs(d) - 0.6f, w);
    MoveSlot(pose.slots[kSlotFootR], {1.8f, 0.6f, 1.6f}, {-0.45f, 0.0f, 0.35f}, w);
    MoveSlot(pose.slots[kSlotFootL], {-1.8f, 0.6f, 1.6f}, {-0.45f, 0.0f, -0.35f}, w);
}

void HandRest(const Frame& f, HandPose& r0, HandPose& l0)
{
    const float ac = std::fabs(f.cp);
    // Walking lifts the hand by half the absolute cosine. At full sprint those terms cancel and
    // leave 0.8, plus up to 1.8 more while the sine is negative.
    const float aR = ((1.8f * std::max(0.0f, -f.sp) + 0.8f - 0.5f * ac) * f.sprint + 0.5f * ac) * f.walk;
    const float aL = ((1.8f * std::max(0.0f, f.sp) + 0.8f - 0.5f * ac) * f.sprint + 0.5f * ac) * f.walk;
    const float q = 0.2f * f.breath * (1.0f - f.walk) + 2.5f * f.jump + (2.6f * f.fs + 2.0f) * f.fall;
    // Swings each hand against the foot on its side: with the sine at 1 in a plain walk the right
    // foot is 3.2 voxels ahead and the right hand 2.8 behind.
    const float swing = (1.2f * f.sprint + 2.8f) * f.sp;
    const float z0 = 0.5f * f.jump + (0.8f - 0.8f * f.fs) * f.fall;
    r0.offset = {1.5f * f.jump + 0.8f * f.fall, aR + q, (0.6f * f.sprint - swing) * f.walk + z0};
    r0.rotation = {0.5f * f.sp * f.walk, 0.0f, 0.5f * f.air};
    l0.offset = {-1.5f * f.jump - 0.8f * f.fall, aL + q, (0.6f * f.sprint + swing) * f.walk + z0};
    l0.rotation = {-0.5f * f.sp * f.walk, 0.0f, -0.5f * f.air};
}

// Shapes the rest poses with the same weights as PlayerBodyStates. It runs before the hold, so
// one-handed holds inherit part of these offsets; ladder grips come after the hold instead.
void PlayerHandStates(const PoseState& state, const Frame& f, HandPose& r0, HandPose& l0)
{
    const Vector3 zero{0.0f, 0.0f, 0.0f};
    MoveHand(r0, {0.6f, 1.8f, 2.2f}, zero, f.skid);
    MoveHand(l0, {-0.6f, 1.8f, 2.2f}, zero, f.skid);
    r0.offset = Toward(r0.offset, {0.8f, 3.0f, 1.0f}, f.takeOff);
    l0.offset = Toward(l0.offset, {-0.8f, 3.0f, 1.0f}, f.takeOff);
    r0.offset = Toward(r0.offset, {0.8f, 0.6f, 2.4f}, f.hardLand);
    l0.offset = Toward(l0.offset, {-0.8f, 0.6f, 2.4f}, f.hardLand);
    MoveHand(r0, {-0.8f, -1.6f, 2.6f - 0.8f * f.sp * f.k}, zero, f.sneak);
    MoveHand(l0, {0.8f, -1.6f, 2.6f + 0.8f * f.sp * f.k}, zero, f.sneak);
    const float m = state.waterSpeedBlend;
    const float psi = state.strokePhase;
    const float s1 = std::sin(psi);
    const float c1 = std::cos(psi);
    const float s2 = std::sin(2.0f * psi);
    // Treading water sculls both hands in small circles. At full speed they stroke in turn: with
    // the cosine at 1 the right reaches 7 voxels ahead while the left is 1 behind.
    MoveHand(r0,
             {1.5f * c1 * (1.0f - m), 2.5f * s1 * m + 0.4f * s2 * (1.0f - m),
              (4.0f * c1 + 3.0f) * m + (s1 + 1.0f) * (1.0f - m)},
             zero, f.water);
    MoveHand(l0,
             {-1.5f * c1 * (1.0f - m), -2.5f * s1 * m + 0.4f * s2 * (1.0f - m),
              (3.0f - 4.0f * c1) * m + (1.0f - s1) * (1.0f - m)},
             zero, f.water);
}

float ToolSwingAngle(const PoseParams& params, const Frame& f, float r)
{
    if (!f.swinging)
        return -0.9f;
    float a = 0.0f;
    if (r < 0.35f) {
        a = -0.9f - 1.2f * (2.0f - r / 0.35f) * (r / 0.35f);
    } else if (r < 0.55f) {
        const float u = (r - 0.35f) / 0.2f;
        a = 3.0f * u * u - 2.1f;
    } else {
        const float u = (r - 0.55f) / 0.45f;
        a = 0.9f - 1.8f * u * u * (3.0f - 2.0f * u);
    }
    // Scales only the distance below the rest angle, so the wind-up still joins the strike's rest
    // crossing without a step. A depth of 1 takes the lowest angle from -2.1 to -2.52, a depth of
    // -1 to -1.68.
    if (a < -0.9f && f.player)
        a = (1.0f + 0.35f * Clamp(params.swingDepth, -1.0f, 1.0f)) * (a + 0.9f) - 0.9f;
    return a;
}

// Negative values are the wind-up, positive ones the cut: -0.35 at r 0.25, 1 at 0.5, back to 0 at
// 1. HoldTargets splits the two by sign.
float SlashProgress(const Frame& f, float r)
{
    if (!f.swinging)
        return 0.0f;
    if (r < 0.25f)
        return -1.4f * r;
    if (r < 0.5f) {
        const float u = 4.0f * (r - 0.25f);
        return 1.35f * u * u * (3.0f - 2.0f * u) - 0.35f;
    }
    return 1.0f - (2.0f * r - 1.0f) * (2.0f * r - 1.0f);
}

// Pulls back to -0.3 at r 0.2, stabs to 1 at 0.4, then returns evenly to 0 at 1.
float ThrustProgress(const Frame& f, float r)
{
    if (!f.swinging)
        return 0.0f;
    if (r < 0.2f)
        return -1.5f * r;
    if (r < 0.4f)
        return 6.5f * (r - 0.2f) - 0.3f;
    return 1.0f - (r - 0.4f) / 0.6f;
}

// The staff hold: its swing, a charge without a tier, and the cast keyframes with one.
float StaffTargets(const game::CreatureSpecies& species, const PoseParams& params, const PoseState& state,
                   const Frame& f, const HandPose& l0, float lp, float r, HandPose& tr, HandPose& tl,
                   ModelPose& pose)
{
    // Keeps the hold as it was before swing and charge alter it, because the cast animation below
    // needs both the plain and the altered hand.
    const HandPose plain = tr;
    const Vector3 ar = f.ar;
    if (f.swinging) {
        // Zero at both ends of the swing and about 0.71 at its middle, which pushes the hand some
        // 2.9 voxels forward. The pitch follows it from the upright -1.3 toward the aim.
        const float e = std::sin(std::min(1.6f * r, 1.0f) * kPi / 2.0f) * (1.0f - r * r);
        const Vector3 thrust{0.1f * ar.x * e, 1.2f * e, 4.0f * e};
        tr.offset = tr.offset + thrust;
        tr.rotation.x = (lp - 0.15f + 1.3f) * e - 1.3f;
        // With a spell tier the push keeps 55% of its size. The extra dip is over by 40% of the
        // swing, and tiers above 2 add a whole turn, which ends at the same attitude it began
        // with.
        if (f.player && params.spellTier != 0) {
            tr.offset = tr.offset - thrust * 0.45f;
            tr.rotation.x += 0.35f * std::sin(Clamp01(r / 0.4f) * kPi);
            if (params.spellTier > 2)
                tr.rotation.x += kTwoPi * Smoothstep(r / 0.4f);
        }
    }
    const float c = Clamp01(params.charge);
    if (c > 0.0f) {
        // The tremble is scaled by the charge here and again where it is added, so it grows with
        // the square: a quarter voxel at full charge, a sixteenth at half.
        const float j = 0.25f * c * std::sin(38.0f * f.t);
        tr.offset.x -= 0.2f * ar.x * c;
        tr.offset.y += (j + 3.5f) * c;
        tr.offset.z -= 0.5f * c;
        // Assigned, not added: any charge replaces the swing's pitch, while the offsets above
        // stack on the swing.
        tr.rotation.x = -1.3f - 0.25f * c;
        tl.offset = {-0.35f * f.al.x * c, (j + 2.8f) * c, 4.5f * c};
        tl.rotation = {lp - 1.2f * c, 0.0f, 0.0f};
    }
    if (f.player && params.spellTier != 0)
        return AnimateStaffCast(species, params, state, plain, l0, ar, f.al, lp, f.walk, tr, tl, pose);
    return 0.0f;
}

// The hand targets of the hold; returns the staff's grip weight.
float HoldTargets(const game::CreatureSpecies& species, const PoseParams& params, const PoseState& state,
                  const Frame& f, const HandPose& r0, const HandPose& l0, float lp, HandPose& tr, HandPose& tl,
                  ModelPose& pose)
{
    const Vector3 ar = f.ar;
    const Vector3 al = f.al;
    // Starting from the rest poses means a hold that sets only one hand leaves the other at rest.
    tr = r0;
    tl = l0;
    // Clamped, so a clock that runs past the swing time stays at the end pose instead of
    // extrapolating the curves.
    const float r = f.swinging ? Clamp01(state.swingClock / std::max(params.swingTime, kMinSwingSeconds)) : 0.0f;
    switch (params.holdPose) {
    case kHoldGun: {
        // Recoil pushes both hands back by 1.5 voxels and up by 0.3, so their spacing survives the
        // kick. A negative pitch points up, so the right hand's turn raises the weapon.
        const float rho = state.recoil;
        tr.offset = {-0.65f * ar.x, 2.0f + 0.3f * rho, 4.0f - 1.5f * rho};
        tr.rotation = {lp - 0.35f * rho, 0.0f, 0.0f};
        // 5.5 voxels ahead of the right hand along the aim.
        tl.offset = {0.35f * ar.x - 0.5f - al.x, ar.y + 1.2f - 5.5f * std::sin(lp) + 0.3f * rho - al.y,
                     ar.z + 4.0f + 5.5f * std::cos(lp) - 1.5f * rho - al.z};
        tl.rotation = {lp, 0.0f, 0.0f};
        return 0.0f;
    }
    case kHoldTool: {
        const float a = ToolSwingAngle(params, f, r);
        // Maps the swing angle -0.9..0.9 to 0..1, lowering the hand and pushing it forward during
        // the strike. Angles of the wind-up clamp to 0, so only the wrist moves then.
        const float a1 = Clamp01((a + 0.9f) / 1.8f);
        tr.offset = {0.3f * r0.offset.x - 0.3f * ar.x, 1.2f - 1.2f * a1 + 0.3f * r0.offset.y,
                     2.0f + 2.0f * a1 + 0.3f * r0.offset.z};
        tr.rotation = {0.5f * Clamp(params.lookPitch, -0.8f, 0.8f) + a, 0.0f, 0.0f};
        return 0.0f;
    }
    case kHoldBlock:
        tr.offset = {0.3f * r0.offset.x - 0.2f * ar.x, 0.3f * r0.offset.y + 1.2f, 0.3f * r0.offset.z + 2.5f};
        tr.rotation = {-0.2f, 0.0f, 0.0f};
        return 0.0f;
    case kHoldStaff:
        tr.offset = {0.3f * r0.offset.x - 0.15f * ar.x, 0.3f * r0.offset.y + 0.6f, 0.3f * r0.offset.z + 2.0f};
        tr.rotation = {-1.3f, 0.0f, 0.12f};
        return StaffTargets(species, params, state, f, l0, lp, r, tr, tl, pose);
    case kHoldSlash: {
        const float p = SlashProgress(f, r);
        // Splits the signed progress: s is the cut, b the wind-up, full at -0.35. At most one of
        // them is above 0.
        const float s = Clamp01(p);
        const float b = Clamp01(-p / 0.35f);
        tr.offset = {b - 0.15f * ar.x - 5.0f * s + 0.3f * r0.offset.x, 1.5f * b + 1.8f - 0.6f * s + 0.3f * r0.offset.y,
                     2.5f * s + 2.5f + 0.3f * r0.offset.z};
        tr.rotation = {0.2f * b - 1.0f + 0.8f * s, 0.8f * b - 1.6f * s, 0.35f - s};
        // Adds to the gait's turn, so the torso winds up and follows through with the blade.
        pose.slots[kSlotBody].rotation.y += 0.25f * b - 0.35f * s;
        return 0.0f;
    }
    case kHoldHeavy: {
        float v = 0.0f;
        float w = 0.0f;
        if (f.swinging) {
            v = r < 0.4f ? std::sin((r / 0.4f) * kPi / 2.0f) : 0.0f;
            w = r < 0.4f ? 0.0f : r < 0.6f ? (r - 0.4f) / 0.2f : 1.0f - (r - 0.6f) / 0.4f;
        }
        tr.offset = {-0.4f * ar.x, 1.2f + 5.0f * v - 1.5f * w, 2.0f - 1.5f * v + 3.0f * w};
        tr.rotation = {-0.9f - 1.6f * v + 1.4f * w, 0.0f, 0.0f};
        pose.slots[kSlotBody].rotation.x += 0.15f * w - 0.1f * v;
        // Adding one anchor and subtracting the other turns the right hand's moved position into a
        // left-hand offset. The left hand thus stays on the shaft through the swing, and must be
        // set after the right.
        tl.offset = tr.offset + ar - al + Vector3{-1.0f, -0.8f, -2.0f};
        tl.rotation = {tr.rotation.x, 0.0f, 0.0f};
        return 0.0f;
    }
    case kHoldThrust: {
        const float p = ThrustProgress(f, r);
        tr.offset = {-0.6f * ar.x, 0.5f, 2.0f + 4.5f * p};
        tr.rotation = {0.8f * lp, -0.1f, 0.0f};
        // Carries the same 4.5 * p as the right hand, which keeps the grip spacing constant during
        // the stab.
        tl.offset = {0.4f * ar.x - 1.5f - al.x, ar.y + 0.2f - al.y, ar.z - 1.5f + 4.5f * p - al.z};
        tl.rotation = {0.8f * lp, -0.1f, 0.0f};
        return 0.0f;
    }
    case kHoldBow: {
        // Out of a swing a0 is 1 and the string is slack. While attacking the draw is full, 4
        // voxels back; in the swing that follows it falls to 0 by a third of the way.
        const float a0 = f.swinging ? r : 1.0f;
        const float d = params.attacking != 0 ? 1.0f : Clamp01(1.0f - 3.0f * a0);
        tr.offset = {-0.8f * ar.x, 2.2f, 5.0f};
        tr.rotation = {lp - 1.45f, 0.0f, 0.2f};
        tl.offset = {0.2f * ar.x - 1.0f - al.x, ar.y + 2.4f - al.y, ar.z + 3.5f - 4.0f * d - al.z};
        tl.rotation = {lp, 0.0f, 0.0f};
        return 0.0f;
    }
    default:
        // Other hold values without a case keep their rest poses; only empty hands punch, out and
        // back over one half sine.
        if (params.holdPose == kHoldNone && f.swinging) {
            const float o = std::sin(r * kPi);  // a punch
            tr.offset.z += 4.0f * o;
            tr.offset.y += 1.5f * o;
            tr.offset.x -= 0.4f * ar.x * o;
        }
        return 0.0f;
    }
}

void ApplyHands(const PoseParams& params, const PoseState& state, const Frame& f, const HandPose& r0,
                const HandPose& l0, const HandPose& tr, const HandPose& tl, float grip, float lp, ModelPose& pose)
{
    // Fast swimming takes the hands off the hold: at full speed in full water n becomes 0 and they
    // do the stroke. A swing or charge keeps the hold, so the action stays visible.
    const float sw = f.player && !f.swinging && !f.charging ? state.waterSpeedBlend * f.water : 0.0f;
    const float n = state.holdBlend * (1.0f - sw);
    PartTransform& handR = pose.slots[kSlotHandR];
    PartTransform& handL = pose.slots[kSlotHandL];
    // Assigns the slot from the rest pose and the target, dropping whatever it held. Hand changes
    // of other layers must therefore come after this function.
    handR.offset = Toward(r0.offset, tr.offset, n);
    handR.rotation = Toward(r0.rotation, tr.rotation, n);
    const std::uint8_t hold = params.holdPose;
    const bool oneHanded = hold == kHoldNone || hold == kHoldTool || hold == kHoldBlock || hold == kHoldStaff ||
                           hold == kHoldSlash;
    // An off-hand item claims the left hand only beside a one-handed hold. The early return then
    // skips the staff grip and the hold's left target.
    if (params.offHand != 0 && oneHanded) {
        if (params.offHandUp != 0) {
            handL.offset = {-0.45f * f.al.x, 1.8f, 3.2f};
            handL.rotation = {0.75f * lp - 0.15f, 0.3f, 0.15f};
        } else {
            handL.offset = {0.3f * l0.offset.x - 0.12f * f.al.x, 0.3f * l0.offset.y + 0.4f, 0.3f * l0.offset.z + 1.0f};
            handL.rotation = {0.3f * l0.rotation.x - 0.1f, 0.15f, 0.0f};
        }
        return;
    }
    // Weight of the hold on the left hand; 0 leaves it swinging at rest. A staff draws it in
    // quickly: a charge of 0.2 gives 0.6, and a third or more gives the full grip.
    float h = 0.0f;
    if (TwoHanded(hold))
        h = n;
    else if (hold == kHoldStaff)
        h = std::max(Clamp01(3.0f * params.charge), grip) * n;
    handL.offset = Toward(l0.offset, tl.offset, h);
    handL.rotation = Toward(l0.rotation, tl.rotation, h);
}

void PlayerHandExtras(const PoseParams& params, const PoseState& state, const Frame& f, ModelPose& pose)
{
    PartTransform& handR = pose.slots[kSlotHandR];
    PartTransform& handL = pose.slots[kSlotHandL];
    // The same swim factor as in ApplyHands, where the player test is part of it; here the caller
    // has made that test. Keep the two formulas in step.
    const float sw = !f.swinging && !f.charging ? state.waterSpeedBlend * f.water : 0.0f;
    const float n = state.holdBlend * (1.0f - sw);
    const std::uint8_t hold = params.holdPose;
    // A range test on the hold values, so their numeric order matters: a new value placed between
    // tool and slash would get the walking bob as well.
    if (hold >= kHoldTool && hold <= kHoldSlash && !f.swinging && !f.charging) {
        handR.rotation.x += ToolWalkBob(f.phase, f.walk) * n;
        handR.offset.y += 0.35f * std::fabs(f.cp) * f.walk * n;
    }
    float drop = 0.0f;
    float pitch = 0.0f;
    // The dip of an equipment swap is added whatever the hold or action, so it also shows during a
    // swing.
    EquipSwapCurve(state.swapClock, drop, pitch);
    handR.offset.y += drop;
    handR.rotation.x += pitch;
    // Skipped during a swing or charge so the action keeps its hands; the feet go on climbing in
    // PlayerBodyStates.
    if (!f.swinging && !f.charging && f.climb > 0.001f) {
        const float sc = std::sin(state.climbPhase);
        MoveSlot(handR, {-0.25f * f.ar.x, 4.0f + 4.0f * std::max(0.0f, sc), 3.5f}, {}, f.climb);
        MoveSlot(handL, {-0.25f * f.al.x, 4.0f + 4.0f * std::max(0.0f, -sc), 3.5f}, {}, f.climb);
    }
    if (f.climbOver > 0.001f) {
        // Uses the same clock and keys as the body layer, so hands and feet reach the ledge
        // together.
        const ClimbOverPose over = ClimbOverKeys(state.climbClock / kClimbOverSeconds);
        handR.offset = Toward(handR.offset, {-0.25f * f.ar.x, over.handHeight, over.handReach}, f.climbOver);
        handL.offset = Toward(handL.offset, {-0.25f * f.al.x, over.handHeight, over.handReach}, f.climbOver);
    }
}

void Eating(const PoseState& state, const Frame& f, ModelPose& pose)
{
    const float ew = (1.0f - state.glideBlend) * (1.0f - state.seatBlend) * state.useBlend;
    if (ew <= 0.001f)
        return;
    PartTransform& handR = pose.slots[kSlotHandR];
    PartTransform& head = pose.slots[kSlotHead];
    PartTransform& body = pose.slots[kSlotBody];
    const float x = state.useAmount;
    const float e = EatHandEnvelope(x) * ew;
    const float c = EatChewPulse(x) * ew;
    // Scales sideways targets to the species: 1 for a hand anchored 6 voxels out, 1.5 for one at
    // 9. Its sign follows the anchor, so the hand moves inward either way.
    const float unit = f.ar.x / 6.0f;
    if (state.useFromAge != 0) {  // drinking
        const float h = EatHoldEnvelope(x) * ew;
        // A half sine over the last 1.5 of 13 parts of the drink, a brief dip of body and left
        // hand that starts and ends at 0.
        const float z = x >= kEatLeaveStart ? std::sin((x - kEatLeaveStart) * kPi / kEatLeave) * ew : 0.0f;
        MoveSlot(handR, {-3.4f * unit, 5.0f + 0.6f * h, 5.2f}, {0.0f, 0.0f, 0.9f}, e);
        // Has to follow MoveSlot, which would otherwise pull this extra tilt back toward its own
        // 0.9.
        handR.rotation.z += 0.75f * h;
        head.rotation.x -= 0.32f * e + 0.18f * h;
        body.offset.y += 0.45f * h - 0.5f * z;
        body.rotation.x -= 0.08f * h;
        pose.slots[kSlotHandL].offset.y -= 0.6f * z;
    } else if (state.useAltFlag != 0) {  // biting
        MoveSlot(handR, {-3.4f * unit, 5.0f, 5.2f}, {0.0f, 0.0f, 0.9f}, e);
        handR.rotation.z += 0.15f * c;
        head.rotation.x -= 0.32f * e;
        body.offset.y += 0.3f * c;
    } else {
        MoveSlot(handR, {-3.0f * unit, 4.2f, 5.0f}, {}, e);
        head.rotation.x += 0.12f * c;  // a nod per bite
    }
}

void BodyAction(const PoseState& state, const Frame& f, ModelPose& pose)
{
    const float aw = (1.0f - state.glideBlend) * (1.0f - state.seatBlend) * state.actionBlend;
    if (aw <= 0.001f)
        return;
    const float x = state.actionAmount;
    const float p = UseEnvelope(x) * aw;
    PartTransform& body = pose.slots[kSlotBody];
    if (state.actionStyleKept == 0) {  // lifting
        const float o = UseLiftCurve(x);
        MoveSlot(pose.slots[kSlotHandR], {-f.ar.x / 6.0f, o + 2.0f, 3.0f}, {o, 0.0f, 0.0f}, p);
        MoveSlot(pose.slots[kSlotHandL], {-f.al.x / 6.0f, 0.6f * o + 2.5f, 3.5f}, {}, p);
        body.rotation.x += 0.15f * p;
    } else {  // reaching down
        const float o = UseTiltCurve(x);
        // The body bends with the reach, fully once o is 4: at o 2 and full weight it pitches
        // 0.125 and sinks 0.4 voxels. The hand's own tilt starts later, at 3, and is complete at
        // 4.5.
        const float g2 = Clamp01(0.25f * o);
        MoveSlot(pose.slots[kSlotHandR], {0.0f, 2.0f - o, 5.0f}, {-0.25f * Clamp01((o - 3.0f) / 1.5f), 0.0f, 0.0f},
                 p);
        MoveSlot(pose.slots[kSlotHandL], {0.0f, 0.0f, 1.0f}, {}, p);
        body.rotation.x += 0.25f * g2 * p;
        body.offset.y -= 0.8f * g2 * p;
    }
}

void Fidget(const game::CreatureSpecies& species, const PoseParams& params, const PoseState& state, const Frame& f,
            ModelPose& pose)
{
    if (state.fidgetKind == 0 || state.fidgetBlend <= 0.001f)
        return;
    // Bulk up to 1.2 keeps the full amount below, 1.55 gives 70%, and 1.9 or more gives 40%. The
    // jerk trait goes into the fidget's clock.
    const MotionTraits traits = RaceMotionTraits(species);
    // Heavy races fidget less.
    const float amount = state.fidgetBlend * f.free * (1.0f - 0.6f * Clamp01((traits.bulk - 1.2f) / 0.7f));
    const float k = FidgetClock(state, traits.jerk);
    const float e = FidgetEnvelope(state.fidgetKind, k) * amount;
    // Picks the hand that may gesture: the right with nothing held, with the left busy with an
    // item, or with a two-handed hold. Otherwise the left moves and the held item stays still.
    const bool rightGestures = params.holdPose == kHoldNone || params.offHand != 0 || TwoHanded(params.holdPose);
    const float side = rightGestures ? 1.0f : -1.0f;
    PartTransform& hand = pose.slots[rightGestures ? kSlotHandR : kSlotHandL];
    const float ax = rightGestures ? f.ar.x : f.al.x;
    PartTransform& head = pose.slots[kSlotHead];
    PartTransform& body = pose.slots[kSlotBody];
    switch (state.fidgetKind) {
    case 1: {  // looking around
        // Limits the index so that i + 1 never passes the table's last entry, 11, and a negative
        // position cannot wrap when converted. Position 1.5 lands halfway between -0.3 and -0.6,
        // at -0.45.
        const auto i = std::min(static_cast<std::size_t>(std::max(k, 0.0f)), std::size_t{10});
        const float track =
            kLookAroundKeys[i] + (kLookAroundKeys[i + 1] - kLookAroundKeys[i]) * EaseHalfCosine(k - static_cast<float>(i));
        // Uses the plain amount instead of the envelope, since the key table itself starts and
        // ends at 0.
        head.rotation.y += amount * track;
        break;
    }
    case 2: {  // waving
        // The wobble exists only between positions 3 and 8, under a half sine that is 0 at both
        // ends, so it starts and stops without a jump.
        const float wave =
            k >= 3.0f && k <= 8.0f ? 0.6f * std::sin(13.3f * state.fidgetClock) * std::sin((k - 3.0f) * kPi / 5.0f)
                                   : 0.0f;
        MoveSlot(hand, {-0.4f * ax / 6.0f, 7.5f + wave, -0.5f}, {}, e);
        head.rotation.y += 0.15f * side * e;
        head.rotation.x += 0.08f * e;
        break;
    }
    case 3:  // stretching
        body.offset.y += 0.8f * e;
        MoveSlot(pose.slots[kSlotHandR], {-0.5f * f.ar.x, 14.5f, -0.6f}, {}, e);
        MoveSlot(pose.slots[kSlotHandL], {-0.5f * f.al.x, 14.5f, -0.6f}, {}, e);
        pose.slots[kSlotFootR].offset.y += 0.4f * e;
        pose.slots[kSlotFootL].offset.y += 0.4f * e;
        head.rotation.x -= 0.28f * e;
        break;
    case 4:  // yawning
        body.offset.y += 0.4f * e;
        MoveSlot(hand, {-3.2f * ax / 6.0f, 4.4f, 5.6f}, {}, e);
        head.rotation.x -= 0.3f * e;
        break;
    default:
        break;
    }
}

void Wings(const PoseParams& params, const PoseState& state, const Frame& f, ModelPose& pose)
{
    // Leaves the wing slots untouched when the wings are folded away.
    if (params.wingsOut == 0)
        return;
    const float m = state.moveBlend;
    const float b = 0.08f * std::sin(1.8f * f.t);
    const float beat = std::sin((3.5f * m + 2.4f) * f.t);
    float x = 0.12f * m;
    float y = b * (1.0f - m) + 0.22f + 0.28f * m * beat;
    float z = 0.5f * b * (1.0f - m) + 0.18f + 0.24f * m * beat;
    const float flap = state.wingFlapBlend;
    if (flap > 0.001f || state.wingRestBlend > 0.001f) {
        const float g = std::sin(9.5f * f.t);
        x = Toward(x, 0.1f * g + 0.28f, flap);
        y = Toward(y, 0.5f * g - 0.02f, flap);
        z = Toward(z, 0.62f * g + 0.12f, flap);
        // Resting gets only what flapping leaves: with flap at 0.25 and a full rest blend it
        // weighs 0.75, and a full flap hides it.
        const float rest = (1.0f - flap) * state.wingRestBlend;
        x = Toward(x, 0.04f, rest);
        y = Toward(y, 0.3f * b - 0.14f, rest);
        z = Toward(z, 0.2f * b + 0.03f, rest);
    }
    pose.slots[kSlotWingR].rotation = {x, y, z};
    // The left wing mirrors the right by negating yaw and roll; pitch keeps its sign.
    pose.slots[kSlotWingL].rotation = {x, -y, -z};
}

void Gliding(const PoseParams& params, const PoseState& state, const Frame& f, ModelPose& pose)
{
    const float g = state.glideBlend;
    // The empty rotation target also levels out any lean the earlier layers gave the body.
    MoveSlot(pose.slots[kSlotBody], {0.0f, 0.15f * std::sin(1.6f * f.t), 0.0f}, {}, g);
    PartTransform& head = pose.slots[kSlotHead];
    head.rotation.x = Toward(head.rotation.x, 0.4f * Clamp(params.lookPitch, -0.4f, 0.6f) - 1.05f, g);
    head.rotation.y = Toward(head.rotation.y, 0.5f * state.headYaw, g);
    const float j = 0.08f * std::sin(6.0f * f.t);
    // Draws the foot inward by 55% of its anchor distance, so one anchored 4 voxels out ends 1.8
    // from the middle. The flutter j runs opposite ways in the two legs.
    MoveSlot(pose.slots[kSlotFootR], {-0.55f * f.fr.x, 0.3f + 2.0f * j, -0.6f}, {0.7f + j, 0.0f, 0.0f}, g);
    MoveSlot(pose.slots[kSlotFootL], {-0.55f * f.fl.x, 0.3f - 2.0f * j, -0.6f}, {0.7f - j, 0.0f, 0.0f}, g);
    // The hands hold the glider's bar.
    MoveSlot(pose.slots[kSlotHandR], {-0.5f * f.ar.x, 0.8f * f.ar.y, -1.1f * f.ar.y}, {-1.3f, 0.0f, 0.0f}, g);
    MoveSlot(pose.slots[kSlotHandL], {-0.5f * f.al.x, 0.8f * f.al.y, -1.1f * f.al.y}, {-1.3f, 0.0f, 0.0f}, g);
}

void Seat(const game::CreatureSpecies& species, const PoseState& state, const Frame& f, ModelPose& pose)
{
    const float s = state.seatBlend;
    const float voxel = std::max(species.voxelSize, kMinVoxelSize);
    const float b = kSeatHeightMetres / voxel;
    // Subtracting the body's own anchor height puts it at seat height for any proportions: at a
    // voxel size of 0.04 the seat is 11 voxels up, so an anchor at 13 moves down by 2.
    MoveSlot(pose.slots[kSlotBody], {0.0f, b - f.b.y + 0.1f * f.breath, 0.0f}, {0.05f, 0.0f, 0.0f}, s);
    PartTransform& head = pose.slots[kSlotHead];
    head.rotation.y = Toward(head.rotation.y, 0.55f * std::sin(0.45f * f.t), s);
    head.rotation.x = Toward(head.rotation.x, 0.05f + 0.06f * std::sin(0.8f * f.t), s);
    MoveSlot(pose.slots[kSlotFootR], {-0.75f * f.fr.x, 0.6f - f.fr.y + 0.35f * b, 2.6f}, {0.0f, -0.9f, 0.0f}, s);
    MoveSlot(pose.slots[kSlotFootL], {-0.75f * f.fl.x, 1.0f - f.fr.y + 0.35f * b, 2.2f}, {0.0f, 0.9f, 0.0f}, s);
    // Every 7 s the right hand makes a short gesture.
    const float cycle = std::fmod(f.t, kSeatGesturePeriodSeconds);
    // The gesture fills the end of each cycle, from 5.6 s to 7 s with its peak at 6.3 s, and its
    // half sine is 0 at both ends.
    const float gestureStart = kSeatGesturePeriodSeconds - kSeatGestureSeconds;
    const float e = cycle > gestureStart ? std::sin((cycle - gestureStart) / kSeatGestureSeconds * kPi) : 0.0f;
    // Hand height above the seat, less the hand's anchor: at a voxel size of 0.04 that is 23 - 11
    // = 12 voxels, so an anchor at 10 gives 2.
    const float hy = kSeatHandHeightMetres / voxel - b - f.ar.y;
    const float hz = kSeatHandReachMetres / voxel;
    // The share e carries the hand from its resting place to the raised gesture and back: the
    // height goes from hy to 0.9 of the anchor height, and the forward offset ends at 1.5.
    MoveSlot(pose.slots[kSlotHandR],
             {-0.4f * f.ar.x + 0.5f * f.ar.x * e, hy + (0.9f * f.ar.y - hy) * e, (hz - f.ar.z) * (1.0f - e) + 1.5f * e},
             {-0.2f - 1.2f * e, 0.0f, 0.5f * std::sin(14.0f * f.t) * e}, s);
    MoveSlot(pose.slots[kSlotHandL], {-0.4f * f.al.x, hy, hz - f.al.z}, {-0.2f, 0.0f, 0.0f}, s);
}

}  // namespace

// The order of calls is part of the result. The feet, body and head come first because the aim
// depends on the body's pitch; the hands follow; gliding and sitting come last, so at full weight
// they override the slots they move.
void AnimateBiped(const game::CreatureSpecies& species, const PoseParams& params, const PoseState& state,
                  ModelPose& pose)
{
    const Frame f = MakeFrame(species, params, state);
    GaitBodyAndHead(params, state, f, pose);
    // The body's pitch from the gait alone, taken before the player states bend it.
    // PlayerBodyStates turns the head back by the difference: a crouch from 0.12 to 0.3 tips the
    // head by -0.18.
    const float reference = pose.slots[kSlotBody].rotation.x;
    GaitFeet(params, f, pose);
    if (f.player)
        PlayerBodyStates(species, state, f, reference, pose);
    Riding(state, f, pose);

    // Kept out of the slots until ApplyHands, since the hold needs the plain rest pose both as a
    // base for its targets and as the start of its blend.
    HandPose r0;
    HandPose l0;
    HandRest(f, r0, l0);
    if (f.player)
        PlayerHandStates(state, f, r0, l0);
    const float y = 0.4f + 0.25f * std::sin(7.0f * f.t) * state.moveBlend;
    // Blended in before the hold, so a rider with a one-handed weapon keeps the left hand in the
    // riding position.
    MoveHand(r0, {-0.45f * f.ar.x, y, 3.0f}, {-0.5f, 0.0f, 0.0f}, f.ride);
    MoveHand(l0, {-0.45f * f.al.x, y, 3.0f}, {-0.5f, 0.0f, 0.0f}, f.ride);

    // The look pitch relative to the torso: looking down 0.5 with the body leaning 0.12 gives
    // 0.38. Taken once the layers above have set the lean, and before the hold adds its own body
    // motion.
    const float lp = Clamp(params.lookPitch, -1.2f, 1.2f) - pose.slots[kSlotBody].rotation.x;
    HandPose tr;
    HandPose tl;
    const float grip = HoldTargets(species, params, state, f, r0, l0, lp, tr, tl, pose);
    ApplyHands(params, state, f, r0, l0, tr, tl, grip, lp, pose);

    if (f.player) {
        // These four run after ApplyHands, which would overwrite their hand changes, and before
        // the wing, glide and seat layers.
        PlayerHandExtras(params, state, f, pose);
        Eating(state, f, pose);
        BodyAction(state, f, pose);
        Fidget(species, params, state, f, pose);
    }
    Wings(params, state, f, pose);
    Gliding(params, state, f, pose);
    Seat(species, state, f, pose);
}
