// The feathered serpent: a wave down its segments, a bank into its turns, a ruff and wings
// that open as it wakes and strikes.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/vector_math.h"
#include "models/pose/boss_animator_steps.h"
#include "models/pose/boss_animators.h"
#include "models/pose/boss_pose_parts.h"
#include "models/pose/motion_math.h"

namespace {

using game::BoneId;

// ---- Kukulcan ----

enum KukulcanValue : std::size_t {
    // The values from here to kKDrop are indices into both the targets and state.bossSmooth, and
    // KukulcanRest fills them by position, so a new one needs its place in that list too.
    kKWave,
    kKRuff,
    kKJaw,
    kKHeadPitch,
    kKHeadYaw,
    kKCoil,
    kKTailPitch,
    kKTailYaw,
    kKBodyPitch,
    kKWings,
    kKDrop,
    // Divides the eased values from the plain state. The 11 before it move toward their targets
    // each frame; the last yaw, bank, alert clock and wing phase share the array but are updated
    // on their own.
    kKSmoothedCount,
    kKLastYaw = kKSmoothedCount,
    kKBank,
    kKAlertClock,
    kKWingPhase,
};

constexpr std::uint8_t kStunned = 6;
constexpr std::uint8_t kAirBite = 82;
constexpr std::uint8_t kPassingLash = 83;
constexpr std::uint8_t kAcidFromAbove = 84;
constexpr std::uint8_t kSpiralDive = 85;
constexpr float kKukulcanTurnRate = 8.0f;
constexpr float kWakingSeconds = 1.8f;

// One pose to ease toward, with a single rate shared by all its values; a higher rate gets there
// sooner.
struct KukulcanTargets {
    std::array<float, kKSmoothedCount> value{};
    float rate = 6.0f;
};

KukulcanTargets KukulcanRest(const PoseParams& params, const PoseState& state, float v)
{
    KukulcanTargets t;
    // In enum order, so the 1.0 is the open wings. The wave grows from 0.1 at rest to 0.3 at full
    // speed.
    t.value = {0.2f * v + 0.1f, 0.15f, 0.05f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f};
    if (BossAsleep(params)) {
        t.value[kKWave] = 0.03f;
        t.value[kKHeadPitch] = -0.35f;
        t.value[kKRuff] = 0.0f;
        t.value[kKWings] = 0.0f;
        t.value[kKCoil] = 1.0f;
        // For the first 1.8 seconds of the alert clock, and only without an attack, the serpent
        // shows its ruff and open jaw.
        t.rate = 3.0f;
    } else if (params.attackId == 0 && state.bossSmooth[kKAlertClock] < kWakingSeconds) {
        t.value[kKJaw] = 0.35f;
        t.value[kKRuff] = 1.2f;
        t.value[kKHeadPitch] = -0.3f;
        t.rate = 8.0f;
    }
    return t;
}

// Overwrites just the values an attack step needs; the others, and steps not handled here, keep
// what KukulcanRest chose. r is the step's progress, so the wind-up poses multiplied by it build
// up gradually.
void KukulcanRow(const PoseParams& params, float r, KukulcanTargets& t)
{
    auto& x = t.value;
    const std::uint8_t step = params.attackStep;
    const float time = params.attackTime;
    switch (params.attackId) {
    case kStunned:
        t.rate = 6.0f;
        x[kKWave] = 0.02f;
        x[kKJaw] = 0.35f;
        x[kKWings] = 0.0f;
        x[kKHeadPitch] = 0.25f;
        x[kKDrop] = -6.0f;
        x[kKHeadYaw] = 0.35f * std::sin(3.0f * time);
        break;
    case kAirBite:
        if (step == 1) {
            t.rate = 8.0f;
            x[kKJaw] = 0.3f * r;
            x[kKRuff] = 1.2f * r;
            x[kKHeadPitch] = -0.35f * r;
            x[kKBodyPitch] = -0.25f * r;
        } else if (step == 2) {
            t.rate = 18.0f;
            x[kKRuff] = 1.2f;
            // The jaw is open for the first quarter second of the strike and then snaps shut,
            // which the high rate of 18 lets the eased value follow.
            x[kKJaw] = time < 0.25f ? 0.7f : 0.0f;
            x[kKBodyPitch] = 0.35f;
            x[kKHeadPitch] = 0.2f;
            x[kKWings] = 0.3f;
        } else if (step == 3) {
            t.rate = 2.5f;
            x[kKBodyPitch] = -0.2f;
        }
        break;
    case kPassingLash:
        if (step == 2) {
            t.rate = 10.0f;
            x[kKRuff] = 0.5f;
            x[kKTailPitch] = -0.9f * r;
        } else if (step == 3) {
            t.rate = 30.0f;
            // The tail swings over in 0.2 s, from the -0.9 where the wind-up ended to 1.1, while
            // its yaw goes out to 0.5 and back to 0. At 0.1 s u is 0.5, the pitch 0.1 and the yaw
            // at its widest. A rate much below 30 would blur the lash.
            const float u = Smoothstep(time / 0.2f);
            x[kKTailPitch] = 2.0f * u - 0.9f;
            x[kKTailYaw] = 0.5f * std::sin(kPi * u);
        }
        break;
    case kAcidFromAbove:
        if (step == 1) {
            t.rate = 8.0f;
            x[kKRuff] = 0.9f * r;
            x[kKJaw] = 0.5f * r;
            x[kKHeadPitch] = 0.45f * r;
            x[kKBodyPitch] = 0.3f * r;
        } else if (step == 2) {
            t.rate = 8.0f;
            x[kKRuff] = 0.9f;
            // The fabs keeps the jaw between 0.35 and 0.65, so it works open and shut without
            // closing fully.
            x[kKJaw] = 0.35f + 0.3f * std::fabs(std::sin(7.0f * time));
            x[kKHeadPitch] = 0.45f;
            x[kKBodyPitch] = 0.3f;
        }
        break;
    case kSpiralDive:
        if (step == 0) {
            t.rate = 5.0f;
            x[kKWave] = 0.3f;
            x[kKBodyPitch] = -0.3f;
        } else if (step == 1) {
            t.rate = 7.0f;
            x[kKBodyPitch] = 0.25f;
            x[kKRuff] = 1.2f;
            x[kKJaw] = 0.5f;
            x[kKHeadPitch] = 0.5f;
        } else if (step == 2) {
            t.rate = 12.0f;
            x[kKJaw] = 0.6f;
            x[kKWave] = 0.04f;
            x[kKRuff] = 1.2f;
            x[kKBodyPitch] = 1.0f;
            x[kKWings] = 0.0f;
        } else {
            t.rate = 4.0f;
            x[kKBodyPitch] = -0.4f;
        }
        break;
    default: break;
    }
}

// The bank follows how fast the serpent turns in the world.
void UpdateKukulcanBank(const PoseParams& params, float dt, PoseState& state)
{
    auto& s = state.bossSmooth;
    // Wrapping the difference keeps the rate right across the seam: from 3.1 to -3.1 is a turn of
    // about 0.08, not -6.2. A dt of 0 gives no turn instead of a division by zero.
    const float yawRate = dt > 0.0f ? WrapAngle(params.worldYaw - s[kKLastYaw]) / dt : 0.0f;
    s[kKLastYaw] = params.worldYaw;
    // The limit of 0.6 is reached at about 1.7 rad/s; faster turns bank no further.
    s[kKBank] = ExpApproach(s[kKBank], Clamp(0.35f * yawRate, -0.6f, 0.6f), 3.0f, dt);
    s[kKAlertClock] = params.alert != 0 ? s[kKAlertClock] + dt : 0.0f;
}

void LayKukulcan(const game::CreatureSpecies& species, const PoseParams& params, float v, const PoseState& state,
                 ModelPose& pose)
{
    const auto& s = state.bossSmooth;
    const float c = state.clock;
    const float amp = s[kKWave];
    const float coil = s[kKCoil];
    const float bank = s[kKBank];

    const float spread = Clamp(s[kKWings], 0.0f, 1.0f);
    // With spread 0 the flapping cancels out and the wing lies folded at -1.1. With spread 1 it
    // beats between -0.3 and 0.75.
    const float wing = ((0.7f * std::sin(s[kKWingPhase]) + 0.3f) * 0.75f + 1.1f) * spread - 1.1f;
    pose.slots[kSlotWingR].rotation.z = wing;
    pose.slots[kSlotWingL].rotation.z = -wing;

    const float omega = (0.25f * v + 0.45f) * kTwoPi * c;
    // Each later section lags by 1.2 rad, in yaw and in pitch, so the wave runs toward the tail.
    // w0, p0 and p1 already include amp; w1, w2 and p2 don't and get it where they are used.
    const float w0 = 0.4f * amp * std::sin(omega);
    const float w1 = std::sin(omega - 1.2f);
    const float w2 = std::sin(omega - 2.4f);
    const float p0 = 0.5f * amp * std::sin(omega + 0.8f);
    const float p1 = 0.8f * amp * std::sin(omega - 0.4f);
    const float p2 = std::sin(omega - 1.6f);

    PartTransform& body = pose.slots[kSlotBody];
    body.rotation.y += 0.9f * coil + w0;
    // Climbing and diving pitch the body, held to -0.3 from 6 units/s upward and 0.4 from 8
    // downward. The 1 - coil factor switches this off while it lies coiled.
    body.rotation.x += p0 + s[kKBodyPitch] + (1.0f - coil) * Clamp(-0.05f * params.velocity.y, -0.3f, 0.4f);
    body.offset.y += 0.6f * std::sin(1.3f * c) * (1.0f - coil) + s[kKDrop];
    PartTransform& segment = pose.slots[kFirstExtraPoseSlot + game::SegmentExtraSlot(1)];
    // Takes off the body's own w0, so that body and segment together add up to amp * w1. The tail
    // does the same with amp * w1, which leaves 1.5 * amp * w2 over the whole chain.
    segment.rotation.y += amp * w1 - w0 - bank + 1.6f * coil;
    segment.rotation.x += p1 - p0;
    if (PartTransform* tail = BonePartSlot(species, BoneId::kTail, pose)) {
        tail->rotation.y += 1.5f * amp * w2 - amp * w1 - 0.8f * bank + 1.6f * coil + s[kKTailYaw];
        tail->rotation.x += amp * p2 - p1 + s[kKTailPitch];
    }
    PartTransform& head = pose.slots[kSlotHead];
    head.rotation.x += s[kKHeadPitch] - 0.6f * p0;
    // The -0.9 * coil cancels the body's share of the coil, and half of w0 is removed so the head
    // sways less than the body.
    head.rotation.y += s[kKHeadYaw] - 0.5f * w0 - 0.9f * coil + 0.5f * bank;
    if (PartTransform* jaw = BonePartSlot(species, BoneId::kHandR, pose))
        jaw->rotation.x += s[kKJaw];
    if (PartTransform* ruff = BonePartSlot(species, BoneId::kHandL, pose)) {
        float r = std::max(0.0f, s[kKRuff]);
        if (r > 0.6f)
            r += 0.04f * std::sin(40.0f * c);  // the raised ruff quivers
        // Widens x and y and leaves the depth alone: a raised ruff of 1.2 is drawn at 2.2 times
        // its size.
        ruff->scale = {1.0f + r, 1.0f + r, 1.0f};
    }
}

}  // namespace

void AnimateKukulcan(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                     ModelPose& pose)
{
    const float speed = std::hypot(params.velocity.x, params.velocity.z);
    // The floor of 1 avoids dividing by zero for a species without speed.
    const float v = Clamp(speed / std::max(species.speed, 1.0f), 0.0f, 1.0f);
    // Runs before KukulcanRest, which reads the alert clock updated here. The attack row then has
    // to come after the rest pose, since it overwrites parts of it.
    UpdateKukulcanBank(params, dt, state);
    KukulcanTargets targets = KukulcanRest(params, state, v);
    KukulcanRow(params, BossStepProgress(params), targets);
    ApproachBossSmooth(state, targets.value.data(), targets.value.size(), targets.rate, dt);
    auto& phase = state.bossSmooth[kKWingPhase];
    // Adding up the phase lets a change of speed alter the flapping rate, from 0.9 to 1.5 beats a
    // second, without a jump in the wing's position; fmod keeps it within one turn.
    phase = std::fmod((0.6f * v + 0.9f) * kTwoPi * dt + phase, kTwoPi);
    LayKukulcan(species, params, v, state, pose);
    TurnTowardWorldYaw(params, kKukulcanTurnRate, dt, state);
}
