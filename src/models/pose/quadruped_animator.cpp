/*
 * Builds a four-legged creature's pose in two layers. The body layer turns the speed and the phase
 * and blends kept in PoseState into leg strokes, body motion and head and tail angles, writing
 * most of them outright. The second layer adds attack offsets, then the fury heave and the idle
 * fidgets, so it has to run after the body layer in the same frame or its offsets would be
 * overwritten. A jaw opening travels through the second layer and reaches its slot once, near the
 * end. The helpers that pitch the front and sit down are shared with the attack poses.
 */
#include "models/pose/quadruped_animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "core/vector_math.h"
#include "models/pose/motion_math.h"
#include "models/pose/quadruped_attack_poses.h"

namespace {

using game::BoneId;

constexpr std::uint8_t kGaitAmble = 1;
constexpr std::uint8_t kGaitBound = 2;
constexpr std::uint8_t kGaitTrotBound = 3;
// These ids have to agree with the order of kAttackPoses, where entry attackId - 1 is run.
constexpr std::uint8_t kAttackCharge = 3;
constexpr std::uint8_t kAttackRoar = 5;
constexpr std::uint8_t kAttackStalk = 11;

// An ambler breaks into a bound between 1.5 and 2.1 times its own speed.
constexpr float kAmbleBoundStartRatio = 1.5f;
constexpr float kAmbleBoundSpanRatio = 0.6f;
constexpr float kBaseStride = 2.4f;
constexpr float kTrotBoundStrideScale = 1.25f;
constexpr float kAirLegTuck = 0.8f;

// Same order as GaitStroke::legPhase, which is read with the same index.
constexpr std::array<std::size_t, 4> kLegSlots{kSlotFootR, kSlotFootL, kSlotFootBackR, kSlotFootBackL};

// One gait's leg stroke: offset y = lift * max(0, cos a) (+ bodyLift * max(0, sin phase)),
// z = stride * sin a, rotation x = -swing * sin a; a is the gait phase plus the leg's offset.
struct GaitStroke {
    float lift;
    float bodyLift;
    float stride;
    float swing;
    // Legs with equal offsets swing together: in the trot foot_r and foot_back_l share 0 and the
    // other diagonal shares pi, while in the amble the two legs of one side are only 0.4 rad
    // apart.
    std::array<float, 4> legPhase;  // foot_r, foot_l, foot_back_r, foot_back_l
};

// Indexes both the rows of kStrokes and the weights of GaitWeights, so the three orders must stay
// equal.
enum GaitIndex : std::size_t { kTrot, kAmble, kBound, kGallop, kGaitCount };

// The trot's stride and swing are scaled by the stride length at run time.
constexpr std::array<GaitStroke, kGaitCount> kStrokes{{
    {1.2f, 0.0f, 1.0f, 0.3f / kBaseStride, {0.0f, kPi, kPi, 0.0f}},
    {1.0f, 0.0f, 2.6f, 0.325f, {0.0f, kPi, 0.4f, kPi + 0.4f}},
    {2.0f, 0.0f, 3.4f, 0.425f, {0.0f, 0.35f, kPi, kPi + 0.35f}},
    {1.8f, 1.2f, 4.0f, 0.7f, {0.0f, 0.44f, kPi, kPi + 0.44f}},
}};

float Clamp01(float x) { return Clamp(x, 0.0f, 1.0f); }

// The weight of each gait, summing to 1.
std::array<float, kGaitCount> GaitWeights(const game::CreatureSpecies& species, const PoseParams& params)
{
    const float speed = std::hypot(params.velocity.x, params.velocity.z);
    // The floor of 0.5 keeps a species without a speed of its own from dividing by zero.
    const float ratio = speed / std::max(species.speed, 0.5f);
    float bound = 0.0f;
    // An ambler at 1.8 times its speed gets (1.8 - 1.5) / 0.6 = 0.5 bound and 0.5 amble; from 2.1
    // on it only bounds.
    if (species.gait == kGaitBound)
        bound = 1.0f;
    else if (species.gait == kGaitAmble)
        bound = Clamp01((ratio - kAmbleBoundStartRatio) / kAmbleBoundSpanRatio);
    // The running step of a charge bounds whatever the species' gait or speed.
    if (params.attackId == kAttackCharge && params.attackStep == 1)
        bound = 1.0f;
    const float amble = species.gait == kGaitAmble ? 1.0f - bound : 0.0f;
    // An alert trot_bound creature passes from trot to gallop between 0.75 and 1 times its speed,
    // with half of each at 0.875. The stalk is left out, so a creeping creature keeps trotting.
    float gallop = 0.0f;
    if (species.gait == kGaitTrotBound && params.alert != 0 && params.attackId != kAttackStalk)
        gallop = Clamp01((ratio - 0.75f) * 4.0f);
    // A charging trot_bound creature both bounds and gallops: the gallop then takes the
    // bound's share, so no weight turns negative and the weights keep summing to 1.
    gallop = std::min(gallop, 1.0f - bound);
    return {1.0f - bound - amble - gallop, amble, bound, gallop};
}

const game::ModelPart* PartOn(const game::CreatureSpecies& species, BoneId bone) { return species.FindPart(bone); }

// The slot takes the motion; the bone finds the part whose rest offset gives the lever arm.
constexpr std::array<std::pair<std::size_t, BoneId>, 3> kFrontSlots{{
    {kSlotBody, BoneId::kBody},
    {kSlotFootR, BoneId::kFootR},
    {kSlotFootL, BoneId::kFootL},
}};

// Fidget lengths by kind 1..3.
constexpr std::array<float, 3> kWolfFidgetSeconds{4.0f, 4.6f, 6.5f};
constexpr std::array<float, 3> kBearFidgetSeconds{3.2f, 4.6f, 3.6f};
constexpr std::uint32_t kFidgetSeedStart = 0x9E3779B9u;
constexpr float kShakeSeconds = 1.3f;

// A linear congruential step that wraps modulo 2^32, as unsigned arithmetic does. Models whose
// seed starts at 0 run through the same sequence.
std::uint32_t StepFidgetSeed(std::uint32_t& seed)
{
    if (seed == 0)
        seed = kFidgetSeedStart;
    seed = seed * 1664525u + 1013904223u;
    return seed;
}

// t is the seconds into the fidget and y its weight. Every offset is scaled by y, so the pose
// grows out of the gait layer and sinks back into it without a jump.
void PoseWolfFidget(const game::CreatureSpecies& species, std::uint8_t kind, float t, float y, ModelPose& pose)
{
    PartTransform& body = pose.slots[kSlotBody];
    PartTransform& head = pose.slots[kSlotHead];
    PartTransform& tail = pose.slots[kSlotTail];
    if (kind == 1) {  // sniffing the ground
        head.rotation.x += (0.75f + 0.05f * std::sin(11.0f * t)) * y;
        head.rotation.y += 0.25f * std::sin(2.2f * t) * y;
        body.rotation.x += 0.05f * y;
    } else if (kind == 2) {  // sitting
        SitOnHaunches(species, y, pose);
        tail.rotation.x += 0.9f * y;
        head.rotation.x -= 0.2f * y;
        head.rotation.y += 0.7f * std::sin(1.1f * t) * y;
    } else {  // lying down
        body.offset.y -= 5.0f * y;
        for (std::size_t slot : {kSlotFootR, kSlotFootL}) {
            pose.slots[slot].offset.z += 0.5f * y;
            pose.slots[slot].offset.y -= 4.6f * y;
            pose.slots[slot].rotation.x -= 1.5f * y;
        }
        pose.slots[kSlotFootBackR].offset.x += 0.6f * y;
        pose.slots[kSlotFootBackL].offset.x -= 0.6f * y;
        for (std::size_t slot : {kSlotFootBackR, kSlotFootBackL}) {
            pose.slots[slot].rotation.x += 1.4f * y;
            pose.slots[slot].offset.y -= 4.4f * y;
        }
        tail.rotation.y += 0.6f * y;
        tail.rotation.x += 0.3f * y;
        head.offset.y -= 1.5f * y;
        head.rotation.x += 0.35f * y;
        head.rotation.y += 0.2f * y;
    }
}

void PoseBearFidget(const game::CreatureSpecies& species, std::uint8_t kind, float t, float y, float& jaw,
                    ModelPose& pose)
{
    PartTransform& head = pose.slots[kSlotHead];
    if (kind == 1) {  // sniffing the air
        head.rotation.x -= (0.45f + 0.05f * std::sin(14.0f * t)) * y;
        head.rotation.y += 0.3f * std::sin(1.3f * t) * y;
        // Taking the larger value keeps the sniff from narrowing a jaw that the fury heave holds
        // wider.
        jaw = std::max(jaw, 0.04f * y);
    } else if (kind == 2) {  // scratching with a hind leg
        SitOnHaunches(species, y, pose);
        PartTransform& leg = pose.slots[kSlotFootBackR];
        leg.offset.y += 2.0f * y;
        leg.rotation.z -= 0.35f * y;
        leg.rotation.x += 0.4f * std::sin(15.0f * t) * y;
        head.rotation.z += 0.35f * y;
        head.rotation.y += 0.3f * y;
    } else {  // rearing to look around
        // At full weight the pitch turns the front legs by -0.85 rad with the body; the 1 rad
        // added below leaves them hanging at 0.15.
        PitchFrontAboutHindFeet(species, 0.85f * y, pose);
        pose.slots[kSlotFootR].rotation.x += y;
        pose.slots[kSlotFootL].rotation.x += y;
        head.rotation.x += 0.7f * y;
        head.rotation.y += 0.6f * std::sin(1.2f * t) * y;
    }
}

// Fidgets of a standing creature with idle motion, and its shake after leaving water.
void AnimateIdle(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                 float& jaw, ModelPose& pose)
{
    const bool calm = params.attackId == 0 && params.alert == 0 && state.moveBlend < 0.15f &&
                      params.onGround != 0 && params.inWater == 0;
    const std::array<float, 3>& lengths = species.wolfIdle ? kWolfFidgetSeconds : kBearFidgetSeconds;
    // A fidget ends at its full length, or early once an interrupted one has faded below 0.01.
    // Clearing the kind sooner would drop the pose within one frame.
    if (state.idleKind != 0) {
        state.idleTime += dt;
        const float length = lengths[state.idleKind - 1u];
        if (state.idleTime >= length || (!calm && state.idleBlend < 0.01f)) {
            state.idleKind = 0;
            const std::uint32_t seed = StepFidgetSeed(state.idleSeed);
            // Bits 8 to 15 of the seed spread the next wait over 8 to 15 seconds: 0 gives 8, 128
            // about 11.5 and 255 gives 15.
            state.idleWait = static_cast<float>((seed >> 8) & 255u) * 7.0f / 255.0f + 8.0f;
        }
    } else if (calm) {
        // The wait runs down only while calm and is kept, not restarted, through an interruption.
        state.idleWait -= dt;
        if (state.idleWait <= 0.0f) {
            const std::uint32_t seed = StepFidgetSeed(state.idleSeed);
            state.idleTime = 0.0f;
            // The kind must stay within 1..3, since idleKind - 1 indexes the lengths.
            state.idleKind = static_cast<std::uint8_t>((seed >> 16) % 3u + 1u);
        }
    }
    state.idleBlend = ExpApproach(state.idleBlend, state.idleKind != 0 && calm ? 1.0f : 0.0f, 4.0f, dt);

    if (state.idleKind != 0) {
        const float t = state.idleTime;
        const float length = lengths[state.idleKind - 1u];
        // The weight rises over the first 0.45 s and falls over the last 0.55 s, so a 4 s fidget
        // is past its ramps from 0.45 to 3.45 s. idleBlend adds the fade of an interruption.
        const float y = (1.0f - Smoothstep((t - (length - 0.55f)) / 0.55f)) * Smoothstep(t / 0.45f) * state.idleBlend;
        if (species.wolfIdle) {
            // Lying down lasts 6.5 s, so its shake starts at 5.9 s. The test on shakeTime stops
            // the following frames from restarting it, and the fidget is over before the 1.3 s
            // shake ends.
            PoseWolfFidget(species, state.idleKind, t, y, pose);
            // Getting up from lying down ends with a shake.
            if (state.idleKind == 3 && t >= length - 0.6f && state.shakeTime >= kShakeSeconds)
                state.shakeTime = 0.0f;
        } else {
            PoseBearFidget(species, state.idleKind, t, y, jaw, pose);
        }
    }

    // The water is remembered until the feet touch ground, so a creature that leaps out shakes on
    // landing. Clearing the flag there keeps the shake from restarting every frame.
    if (params.inWater != 0) {
        state.wasInWater = 1;
    } else if (params.onGround != 0 && state.wasInWater != 0) {
        state.shakeTime = 0.0f;
        state.wasInWater = 0;
    }
    if (state.shakeTime < kShakeSeconds) {
        state.shakeTime += dt;
        // A half sine lets the shake swell and die away. The last step may carry shakeTime past
        // 1.3, where the envelope would turn negative without the min.
        const float h = std::sin(kPi * std::min(state.shakeTime, kShakeSeconds) / kShakeSeconds);
        const float x = 38.0f * state.shakeTime;
        pose.slots[kSlotBody].rotation.z += 0.22f * std::sin(x) * h;
        pose.slots[kSlotHead].rotation.z += 0.3f * std::sin(x + 1.0f) * h;
        pose.slots[kSlotTail].rotation.y += 0.4f * std::sin(x + 2.0f) * h;
    }
}

}  // namespace

// hi must differ from lo, as their distance is the divisor. With lo 2.6 and hi 3, x = 2.8 gives
// 0.5.
float SmoothstepRange(float x, float lo, float hi) { return Smoothstep((x - lo) / (hi - lo)); }

void AnimateQuadrupedBody(const game::CreatureSpecies& species, const PoseParams& params, const PoseState& state,
                          ModelPose& pose)
{
    const std::array<float, kGaitCount> weight = GaitWeights(species, params);
    // Off the ground the strokes fade out with airBlend, and the legs are drawn up by kAirLegTuck
    // instead.
    const float walk = (1.0f - state.airBlend) * state.moveBlend;
    const float stride = species.gait == kGaitTrotBound ? kBaseStride * kTrotBoundStrideScale : kBaseStride;
    const float phase = state.gaitPhase;
    const float s = std::sin(phase);
    const float c = std::cos(phase);
    const float rise = std::max(0.0f, s);

    for (std::size_t leg = 0; leg < kLegSlots.size(); ++leg) {
        PartTransform& slot = pose.slots[kLegSlots[leg]];
        slot = PartTransform{};
        for (std::size_t gait = 0; gait < kGaitCount; ++gait) {
            const GaitStroke& stroke = kStrokes[gait];
            const float w = weight[gait] * walk;
            // The trot row is stored per unit of stride: 2.4 gives a swing of 0.3 rad, and the 3.0
            // of a trot_bound creature gives 0.375.
            const float scale = gait == kTrot ? stride : 1.0f;
            const float a = phase + stroke.legPhase[leg];
            slot.offset.y += (stroke.lift * std::max(0.0f, std::cos(a)) + stroke.bodyLift * rise) * w;
            slot.offset.z += stroke.stride * scale * std::sin(a) * w;
            slot.rotation.x -= stroke.swing * scale * std::sin(a) * w;
        }
        slot.offset.y += kAirLegTuck * state.airBlend;
    }

    const float u = weight[kTrot] * walk;
    const float m = weight[kAmble] * walk;
    const float f = weight[kBound] * walk;
    const float o = weight[kGallop] * walk;
    const float t = state.clock;

    PartTransform& body = pose.slots[kSlotBody];
    // Trot and amble bob twice per cycle through |s|; bound and gallop rise once, on the positive
    // half of the sine. The first term runs on the clock, so a standing creature still moves.
    body.offset.y = 0.1f * std::sin(1.8f * t) + 0.45f * std::fabs(s) * u + 0.3f * std::fabs(s) * m + 1.2f * rise * f +
                    (1.6f * rise + 1.0f) * o;
    body.rotation.x = 0.03f * std::sin(2.0f * phase) * u + 0.14f * c * f - 0.1f * c * o;
    body.rotation.z = 0.07f * s * m;  // the amble rolls

    // Standing, the head dips now and then as if grazing; less for creatures with fidgets.
    const float graze = species.idle ? 0.4f : 1.0f;
    PartTransform& head = pose.slots[kSlotHead];
    // The graze term keeps the positive half of a sine with a period of about 14 s: the head dips
    // for some 7 s, then stays up as long. It fades as the creature starts to walk.
    head.rotation.x = 0.1f * std::sin(2.0f * phase) * u + 0.18f * m - 0.12f * c * f + (0.1f * c + 0.2f) * o +
                      (1.0f - state.moveBlend) * std::max(0.0f, std::sin(0.45f * t)) * 0.55f * graze +
                      0.3f * state.headPitch;
    head.rotation.y = 0.6f * state.headYaw - 0.15f * s * m;

    PartTransform& tail = pose.slots[kSlotTail];
    tail.rotation.y = std::sin(7.0f * t) * (0.35f * state.moveBlend + 0.25f);
    // Unlike the yaw above, the pitch is subtracted from what the slot already holds.
    tail.rotation.x -= 0.15f * o;
}

// Turns each part's rest offset from the hind joint, (dz, dy), by the angle and adds the
// difference to its slot. A part 10 ahead of the joint and level with it, at 0.1 rad, rises by
// about 1.0 and moves back by 0.05.
void PitchFrontAboutHindFeet(const game::CreatureSpecies& species, float angle, ModelPose& pose)
{
    const game::ModelPart* hind = PartOn(species, BoneId::kFootBackR);
    if (std::fabs(angle) < 0.0001f || hind == nullptr)
        return;
    const float sinA = std::sin(angle);
    const float cosA = std::cos(angle);
    for (const auto& [slot, bone] : kFrontSlots) {
        const game::ModelPart* part = PartOn(species, bone);
        if (part == nullptr)
            continue;
        const float dz = part->offset.z - hind->offset.z;
        const float dy = part->offset.y - hind->offset.y;
        PartTransform& transform = pose.slots[slot];
        transform.offset.y += dz * sinA + dy * cosA - dy;
        transform.offset.z += dz * cosA - dy * sinA - dz;
        transform.rotation.x -= angle;
    }
}

// The front legs get back 0.55 of the 0.75 rad that the pitch takes, so at full weight they lean
// by -0.2 while the body keeps its whole tilt.
void SitOnHaunches(const game::CreatureSpecies& species, float weight, ModelPose& pose)
{
    if (weight <= 0.001f)
        return;
    PitchFrontAboutHindFeet(species, 0.75f * weight, pose);
    for (std::size_t slot : {kSlotBody, kSlotFootR, kSlotFootL})
        pose.slots[slot].offset.y -= 2.2f * weight;
    for (std::size_t slot : {kSlotFootR, kSlotFootL})
        pose.slots[slot].rotation.x += 0.55f * weight;
    for (std::size_t slot : {kSlotFootBackR, kSlotFootBackL}) {
        pose.slots[slot].rotation.x -= 1.25f * weight;
        pose.slots[slot].offset.z += 1.5f * weight;
        pose.slots[slot].offset.y -= 0.6f * weight;
    }
    pose.slots[kSlotHead].rotation.x += 0.6f * weight;
}

void AnimateQuadruped(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                      ModelPose& pose)
{
    // The attack goes first because it returns the opening that the heave and the fidgets may
    // widen but not narrow.
    float jaw = PoseQuadrupedAttack(species, params, pose);

    // The roar is left out, as it moves chest, head and jaw itself. At phase 1 the heave's jaw
    // swings between 0.06 and 0.22 rad.
    if (params.attackId != kAttackRoar && params.bossPhase > 0.0f) {
        const float g = std::sin(9.0f * state.clock);
        jaw = std::max(jaw, (0.08f * g + 0.14f) * params.bossPhase);
        pose.slots[kSlotBody].scale.y *= 1.0f + 0.025f * g * params.bossPhase;
        pose.slots[kSlotHead].rotation.x += 0.06f * params.bossPhase;
    }

    if (species.idle)
        AnimateIdle(species, params, dt, state, jaw, pose);

    if (PartOn(species, BoneId::kHandR) != nullptr)
        pose.slots[kSlotHandR].rotation.x += jaw;

    if (species.furyPiece && PartOn(species, BoneId::kHandL) != nullptr) {
        // The piece grows and shrinks gradually as the fury comes and goes; the floor of 0.02
        // below keeps its scale from reaching zero.
        state.furyPieceBlend = ExpApproach(state.furyPieceBlend, params.bossPhase > 0.0f ? 1.0f : 0.0f, 0.9f, dt);
        const float size = std::max(0.02f, state.furyPieceBlend);
        pose.slots[kSlotHandL].scale = {size, size, size};
    }
}
