// The drilling machine, which replaces every four-legged layer, and the frost mammoth, laid
// over a posed quadruped.
#include <algorithm>
#include <array>
#include <cmath>

#include "models/pose/boss_animator_steps.h"
#include "models/pose/boss_animators.h"
#include "models/pose/boss_pose_parts.h"
#include "models/pose/motion_math.h"
#include "models/pose/quadruped_animator.h"

namespace {

using game::BoneId;

// ---- Excavadora ----

enum ExcavadoraValue : std::size_t {
    // These entries index both the targets a row writes and the smoothed values kept in PoseState,
    // so one order serves both arrays.
    kEPitch,
    kERoll,
    kESink,
    kERumble,
    kEDrillSpeed,
    kEMovement,
    kESmoothedCount,
    // The angle shares the state array but starts where the smoothed range ends. It has no target
    // to ease toward; AnimateExcavadora adds the eased speed to it instead.
    kEDrillAngle = kESmoothedCount,
};

constexpr std::uint8_t kOverheated = 61;
constexpr std::uint8_t kCharge = 62;
constexpr std::uint8_t kSteamJets = 63;
constexpr std::uint8_t kRunaway = 64;
constexpr float kExcavadoraTurnRate = 10.0f;
// The machine's heading never trails where it drives by more than this.
constexpr float kMostYawLag = 0.3f;

// Overwrites the idle targets with those of the current attack step, so it must run after they are
// set and before the smoothing. What a step leaves unwritten, such as movement, keeps its idle
// value.
void ExcavadoraRow(const PoseParams& params, float r, BossTargets& t)
{
    auto& x = t.value;
    const std::uint8_t step = params.attackStep;
    const float time = params.attackTime;
    // Sink and roll are not among these four, so a step that needs them writes them itself.
    auto set = [&](float rate, float pitch, float speed, float rumble) {
        t.rate = rate;
        x[kEPitch] = pitch;
        x[kEDrillSpeed] = speed;
        x[kERumble] = rumble;
    };
    switch (params.attackId) {
    case kOverheated:
        // As r goes from 0 to 1 the drill target runs down from 4 to 0 while the rumble grows from
        // 0.6 to 2.2.
        if (step == 0) {
            set(8.0f, 0.0f, 4.0f * (1.0f - r), 1.6f * r + 0.6f);
        } else if (step == 1) {
            set(6.0f, 0.05f, 0.0f, 0.15f);
            x[kESink] = 1.0f;
        } else {
            set(4.0f, 0.0f, 2.0f, 0.4f);
        }
        break;
    case kCharge:
        switch (step) {
        case 0: set(8.0f, -0.08f * r, 10.0f * r + 6.0f, 0.6f * r + 0.6f); break;
        case 1: set(14.0f, 0.06f, 22.0f, 1.2f); break;
        case 2: set(20.0f, 0.14f, 30.0f, 1.6f); break;
        case 3: set(8.0f, -0.06f, 8.0f, 0.6f); break;
        // The eased speed has to pass through zero to get from a positive value to -6, so the
        // drill slows down before it reverses.
        default: set(8.0f, -0.05f, -6.0f, 0.8f); break;  // the drill turns back
        }
        break;
    case kSteamJets:
        t.rate = 10.0f;
        x[kESink] = step == 1 ? 0.4f : 0.0f;
        x[kERumble] = step == 1 ? 1.0f : 0.5f;
        break;
    case kRunaway:
        t.rate = 10.0f;
        x[kEDrillSpeed] = step == 0 ? 15.0f * r + 10.0f : 25.0f;
        x[kERumble] = 1.4f;
        // The sway is itself only a target, so what shows is its smoothed version at rate 10.
        if (step == 1)
            x[kERoll] = 0.1f * std::sin(5.0f * time);
        break;
    default: break;
    }
}

// ---- Hrimfaxi ----

enum HrimfaxiValue : std::size_t {
    // Unlike the drill's angle, each of these values is eased; none lies past the smoothed range.
    kHHeadPitch,
    kHHeadYaw,
    kHHeadRoll,
    kHBodyYaw,
    kHDrop,
    kHPaw,
    kHShiver,
    kHRear,
    kHSmoothedCount,
};

constexpr std::uint8_t kAwakening = 28;
constexpr std::uint8_t kTusks = 86;
constexpr std::uint8_t kTrunk = 87;
constexpr std::uint8_t kFrostBlow = 88;
constexpr std::uint8_t kShakeOffIce = 89;
constexpr std::uint8_t kFrostCharge = 90;
constexpr float kHrimfaxiTurnRate = 5.0f;
// The crests are shed in the phase that opens the ice shake-off.
constexpr float kCrestsShedPhase = 0.5f;

// Rearing with the head thrown back: the wind-up of several mammoth attacks.
void Rear(std::array<float, 12>& x)
{
    x[kHRear] = 0.1f;
    x[kHHeadPitch] = -0.55f;
}

// Targets start afresh each frame, so a value the current step does not write heads back to zero
// instead of holding the last step's pose. The idle head yaw is the one exception, since it is set
// before this call.
void HrimfaxiRow(const PoseParams& params, float r, BossTargets& t)
{
    auto& x = t.value;
    const std::uint8_t step = params.attackStep;
    const float time = params.attackTime;
    const float p = BossStepShare(params);
    switch (params.attackId) {
    case kAwakening:
        if (step == 0) {
            t.rate = 20.0f;
            x[kHHeadPitch] = 0.1f;
        } else if (step == 1) {
            t.rate = 6.0f;
            x[kHShiver] = 0.3f * r;
        } else if (step == 2) {
            t.rate = 4.0f;
            x[kHHeadPitch] = -0.2f;
        } else {
            t.rate = 6.0f;
            // For the last four tenths of the step nothing is written, which lets the rear and the
            // head sink back.
            if (p < 0.6f) {
                x[kHRear] = 0.12f;
                x[kHHeadPitch] = -0.55f;
            }
        }
        break;
    case kTusks:
        if (step == 0) {
            t.rate = 7.0f;
            if (p < 0.45f) {
                Rear(x);
            } else {
                x[kHDrop] = -1.5f;
                x[kHHeadPitch] = 0.45f;
            }
        } else if (step <= 2) {
            // The high rate keeps the smoothed head close to a sweep that lasts only 0.3 seconds.
            t.rate = 25.0f;
            const float u = Smoothstep(time / 0.3f);
            const float side = step == 1 ? 1.0f : -1.0f;
            x[kHDrop] = -1.5f;
            // Step 1 swings the yaw from 0.7 to -0.7. Step 2 flips the side and so starts at -0.7,
            // where step 1 ended, and the two sweeps join without a jump.
            x[kHHeadYaw] = (0.7f - 1.4f * u) * side;
            x[kHHeadRoll] = (1.0f - 2.0f * u) * side * 0.15f;
            // The body takes the small roll value as its yaw, at most 0.15 against the head's 0.7.
            x[kHBodyYaw] = x[kHHeadRoll];
            x[kHHeadPitch] = 0.4f;
        } else {
            t.rate = 4.0f;
            x[kHHeadYaw] = 0.12f * std::sin(5.0f * time);
            x[kHHeadPitch] = 0.2f;
        }
        break;
    case kTrunk:
        switch (step) {
        case 0:
            t.rate = 8.0f;
            x[kHDrop] = -0.8f * r;
            x[kHHeadPitch] = 0.2f * r;
            break;
        case 1:
            t.rate = 8.0f;
            x[kHHeadPitch] = -0.45f * Smoothstep(p);
            break;
        case 2:
            t.rate = 12.0f;
            x[kHHeadYaw] = 0.15f * std::sin(14.0f * time);
            x[kHHeadPitch] = -0.5f;
            break;
        case 3:
            t.rate = 14.0f;
            x[kHHeadYaw] = 0.6f;
            x[kHHeadRoll] = 0.2f;
            x[kHHeadPitch] = 0.1f;
            break;
        // With only the rate set, the whole pose eases back to zero.
        default: t.rate = 4.0f; break;
        }
        break;
    case kFrostBlow:
        if (step == 0) {
            t.rate = 6.0f;
            x[kHDrop] = -r;
            x[kHHeadPitch] = 0.6f * r;
        } else if (step == 1) {
            t.rate = 8.0f;
            x[kHHeadYaw] = 0.2f * std::sin(2.5f * time);
            x[kHHeadPitch] = -0.1f;
        } else {
            t.rate = 4.0f;
        }
        break;
    case kShakeOffIce:
        if (step == 0) {
            t.rate = 8.0f;
            if (p < 0.25f) {
                Rear(x);
            } else {
                // The shiver fades in between shares 0.25 and 0.45 of the step; at 0.35 it stands
                // at half.
                x[kHShiver] = Clamp((p - 0.25f) / 0.2f, 0.0f, 1.0f);
                x[kHHeadPitch] = 0.1f;
            }
        } else {
            t.rate = 4.0f;
            x[kHHeadPitch] = -0.15f;
        }
        break;
    case kFrostCharge:
        if (step == 0) {
            t.rate = 8.0f;
            if (p < 0.4f) {
                Rear(x);
            } else {
                x[kHDrop] = -1.0f;
                x[kHPaw] = 1.0f;
                x[kHHeadPitch] = 0.4f;
            }
        } else if (step == 1) {
            t.rate = 10.0f;
            x[kHHeadPitch] = 0.45f;
        } else {
            t.rate = 6.0f;
            // The factor 1 - p lets the head shaking die out toward the end of the step.
            x[kHHeadYaw] = 0.3f * std::sin(9.0f * time) * (1.0f - p);
            x[kHHeadPitch] = 0.15f;
        }
        break;
    default: break;
    }
}

// Adds the eased values, not the raw targets, to a pose that must already hold the gait.
void LayHrimfaxi(const game::CreatureSpecies& species, const PoseParams& params, const PoseState& state,
                 ModelPose& pose)
{
    const auto& s = state.bossSmooth;
    const float c = state.clock;
    const float shiver = 0.22f * s[kHShiver] * std::sin(16.0f * c);
    PartTransform& body = pose.slots[kSlotBody];
    body.rotation.y += s[kHBodyYaw];
    body.rotation.z += shiver;
    // The drop is negative when the body goes down, the reverse of the drilling machine's sink,
    // which is subtracted.
    body.offset.y += s[kHDrop];
    PartTransform& head = pose.slots[kSlotHead];
    head.rotation.x += s[kHHeadPitch];
    head.rotation.y += s[kHHeadYaw];
    // The head rolls against the body and further than it: a body roll of 0.1 gives the head
    // -0.14.
    head.rotation.z += s[kHHeadRoll] - 1.4f * shiver;
    PitchFrontAboutHindFeet(species, s[kHRear], pose);
    const float paw = s[kHPaw];
    if (paw > 0.01f) {
        if (PartTransform* foot = BonePartSlot(species, BoneId::kFootR, pose)) {
            // v runs between 0 and 1. At 1 the foot is 1.5 up and at z -2, at 0 it is down and at
            // z +2, which makes one scraping stroke.
            const float v = 0.5f * std::sin(9.0f * c) + 0.5f;
            foot->offset.y += 1.5f * v * paw;
            foot->offset.z += (2.0f - 4.0f * v) * paw;
        }
    }
    const bool shed = params.bossPhase > kCrestsShedPhase;
    for (BoneId bone : {BoneId::kWingR, BoneId::kWingL}) {
        PartTransform* crest = BonePartSlot(species, bone, pose);
        if (crest == nullptr)
            continue;
        // Shed crests shrink at once, with no easing. Until then they tremble only as far as the
        // shiver value allows.
        if (shed)
            crest->scale = {0.01f, 0.01f, 0.01f};
        else
            crest->offset.y += 0.6f * s[kHShiver] * std::sin(37.0f * c);
    }
}

}  // namespace

void AnimateExcavadora(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                       ModelPose& pose)
{
    const float m = state.moveBlend;
    // All targets start at zero with rate 6, which holds unless an attack step sets another.
    BossTargets targets{{}, 6.0f};
    auto& x = targets.value;
    const bool asleep = BossAsleep(params);
    x[kEDrillSpeed] = asleep ? 0.0f : 4.0f;
    x[kESink] = asleep ? 0.6f : 0.0f;
    x[kERumble] = asleep ? 0.0f : 0.5f * m + 0.25f;
    // Movement goes through the same easing as the other values, so the bob follows the current
    // rate.
    x[kEMovement] = m;
    ExcavadoraRow(params, BossStepProgress(params), targets);
    ApproachBossSmooth(state, x.data(), kESmoothedCount, targets.rate, dt);

    auto& s = state.bossSmooth;
    // Adding up the eased speed keeps the drill from jumping when its target speed changes. At
    // speed 30 a frame of 0.02 seconds turns it by 0.6.
    s[kEDrillAngle] = WrapTurn(s[kEDrillAngle] + s[kEDrillSpeed] * dt);
    const float c = state.clock;
    // Two sines of different pace make the shaking look irregular; n stays within 1.5 times the
    // rumble.
    const float n = (0.5f * std::sin(27.0f * c) + std::sin(41.0f * c)) * s[kERumble];
    // Cutting off the negative half makes the body hop for half of each cycle and rest for the
    // other half.
    const float bob = std::max(0.0f, std::sin(9.0f * c)) * s[kEMovement];
    PartTransform& body = pose.slots[kSlotBody];
    body.rotation.x += s[kEPitch] - 0.04f * bob;
    body.rotation.z += 0.01f * n + s[kERoll];
    body.offset.y += 0.35f * bob - s[kESink] + 0.15f * n;
    body.offset.x += 0.12f * n;
    if (PartTransform* drill = BonePartSlot(species, BoneId::kHead, pose))
        drill->rotation.x += s[kEDrillAngle];
    // The opposite signs lift the feet of one side while those of the other side sink.
    for (auto [bone, side] : {std::pair{BoneId::kFootR, -1.0f}, std::pair{BoneId::kFootBackR, -1.0f},
                              std::pair{BoneId::kFootL, 1.0f}, std::pair{BoneId::kFootBackL, 1.0f}})
        if (PartTransform* foot = BonePartSlot(species, bone, pose))
            foot->offset.y += 0.1f * n * side;

    TurnTowardWorldYaw(params, kExcavadoraTurnRate, dt, state);
    if (params.hasWorldYaw != 0) {
        // The limit comes after the turn, because it corrects the heading the turn has just
        // produced. A lag of 0.5 is cut to 0.3 on the same side, and WrapAngle measures it the
        // short way round.
        const float lag = WrapAngle(state.bodyYaw - params.worldYaw);
        if (std::fabs(lag) > kMostYawLag)
            state.bodyYaw = params.worldYaw + (lag > 0.0f ? kMostYawLag : -kMostYawLag);
    }
}

void AnimateHrimfaxi(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                     ModelPose& pose)
{
    BossTargets targets{{}, 6.0f};
    // A slow look from side to side, about 16 seconds per cycle. It is set before the row so that
    // an attack step can replace it.
    if (params.alert == 0)
        targets.value[kHHeadYaw] = 0.15f * std::sin(0.4f * state.clock);
    HrimfaxiRow(params, BossStepProgress(params), targets);
    ApproachBossSmooth(state, targets.value.data(), kHSmoothedCount, targets.rate, dt);
    // This has to happen before LayHrimfaxi, which adds to these slots; otherwise the eased head
    // pitch of this step would be wiped as well.
    if (params.attackId == kAwakening && params.attackStep == 0) {
        // Still frozen in the ice: whatever the gait did, body, head and tail stand at rest.
        for (std::size_t slot : {kSlotBody, kSlotHead, kSlotTail})
            pose.slots[slot] = PartTransform{};
    }
    LayHrimfaxi(species, params, state, pose);
    TurnTowardWorldYaw(params, kHrimfaxiTurnRate, dt, state);
}
