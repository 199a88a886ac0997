// Escila, gorgona and rey_triton: swimming bosses with their own strokes and attack poses.
#include <algorithm>
#include <array>
#include <cmath>

#include "models/pose/boss_animator_steps.h"
#include "models/pose/boss_animators.h"
#include "models/pose/boss_pose_parts.h"
#include "models/pose/motion_math.h"
#include "models/pose/swimmer_boss_frame.h"

namespace {

using game::BoneId;

constexpr float kHiddenScale = 0.01f;

// Escila's smoothed values, in their order in bossSmooth.
enum Escila : std::size_t { kJaw, kSecondJaw, kStroke, kTailLash, kEscilaPitch, kEscilaYaw, kShake, kEscilaCount };

// The targets arrive holding rest values and k the default rate, so a row names only what it
// changes. A branch that sets k alone, like step 3 of attack 54, lets the boss ease back to rest
// at that rate; an attack without a case keeps both as they came.
void EscilaRow(const SwimmerFrame& f, std::array<float, kEscilaCount>& t, float& k)
{
    const float R = f.R;
    const float T = f.T;
    const std::uint8_t s = f.step;
    switch (f.attack) {
    case 6: Row(k, 10.0f, t, {{kJaw, 0.7f}, {kShake, 1.0f}, {kEscilaPitch, 0.15f}}); break;
    case 54:
        if (s == 0) Row(k, 8.0f, t, {{kJaw, 0.18f}, {kEscilaPitch, -0.12f * R}});
        else if (s == 1) Row(k, 30.0f, t, {{kJaw, 0.55f}, {kStroke, 0.3f}, {kEscilaPitch, 0.08f}});
        else if (s == 2) Row(k, 30.0f, t, {{kJaw, -0.1f}});
        else if (s == 3) k = 6.0f;
        else Row(k, 6.0f, t, {{kStroke, 0.35f}});
        break;
    case 55:
        if (s == 0) Row(k, 10.0f, t, {{kJaw, 0.75f * R}, {kEscilaPitch, -0.18f * R}});
        else if (s == 1) Row(k, 30.0f, t, {{kJaw, -0.1f}});
        else if (s == 2) Row(k, 9.0f, t, {{kJaw, 0.6f}, {kSecondJaw, 1.0f}, {kEscilaYaw, 0.12f * std::sin(6.0f * T)}});
        else Row(k, 6.0f, t, {{kJaw, 0.45f}});
        break;
    case 57:
        if (s == 0) Row(k, 8.0f, t, {{kJaw, 0.45f}, {kShake, 0.6f * R}});
        else Row(k, 10.0f, t, {{kJaw, 0.65f}, {kStroke, 0.45f}, {kEscilaPitch, -0.2f}});
        break;
    case 58:
        t[kStroke] = 0.04f;
        // The wind-up takes the lash to 0.9; step 1 starts from that value, so the target does not
        // jump, and reaches 0.9 - 2.5 = -1.6 at T = 0.25. Later steps name no lash and let it
        // return to 0.
        if (s == 0) Row(k, 10.0f, t, {{kTailLash, 0.9f * R}});
        else if (s == 1) Row(k, 30.0f, t, {{kTailLash, 0.9f - 2.5f * Smoothstep(4.0f * T)}});
        else k = 5.0f;
        break;
    default: break;
    }
}

enum Gorgona : std::size_t {
    kSpread,
    kArmPitch,
    kGorgonaHeadPitch,
    kGorgonaHeadYaw,
    kGorgonaBodyPitch,
    kRise,
    kGorgonaTail,
    kRestArm,
    kTremor,
    kGorgonaCount
};

void GorgonaRow(const SwimmerFrame& f, std::array<float, kGorgonaCount>& t, float& k)
{
    const float R = f.R;
    const float T = f.T;
    const std::uint8_t s = f.step;
    switch (f.attack) {
    case 6: Row(k, 10.0f, t, {{kTremor, 1.0f}, {kGorgonaHeadPitch, 0.3f}, {kSpread, 0.1f}, {kArmPitch, -0.8f}}); break;
    case 65:
        if (s == 0) {
            k = 10.0f;
            Set(t, {{kGorgonaHeadPitch, -0.25f * R}, {kGorgonaBodyPitch, -0.15f * R}});
            Set(t, {{kSpread, 1.3f * R}, {kArmPitch, -0.4f * R}});
        } else if (s == 1) {
            // In 0.15 s the spread goes from 1.3 to -0.35 and the arm pitch from -0.4 to -1.3.
            // Both start at the values step 0 ends on, so a change there has to be repeated here.
            const float u = Smoothstep(T / 0.15f);
            k = 30.0f;
            Set(t, {{kGorgonaBodyPitch, 0.25f * u}, {kSpread, 1.3f - 1.65f * u}, {kArmPitch, -0.4f - 0.9f * u}});
        } else {
            Row(k, 8.0f, t, {{kGorgonaHeadPitch, -0.35f}, {kSpread, 0.6f}, {kTremor, 1.0f}});
        }
        break;
    case 66:
        if (s == 0) {
            k = 8.0f;
            Set(t, {{kGorgonaHeadPitch, -0.15f * R}, {kRise, 1.5f * R}, {kSpread, 0.8f * R}, {kTremor, 0.3f * R}});
        } else if (s == 1) {
            Row(k, 25.0f, t, {{kGorgonaHeadPitch, 0.2f}, {kRise, 1.5f}, {kGorgonaBodyPitch, 0.2f}, {kSpread, 1.1f}});
        } else {
            k = 5.0f;
        }
        break;
    case 67:
        if (s == 0) Row(k, 10.0f, t, {{kGorgonaHeadPitch, -0.3f * R}, {kGorgonaBodyPitch, -0.25f * R}});
        else if (s == 1)
            Row(k, 14.0f, t,
                {{kGorgonaHeadPitch, 0.25f}, {kGorgonaBodyPitch, 0.15f}, {kGorgonaHeadYaw, 0.15f * std::sin(8.0f * T)}});
        else k = 5.0f;
        break;
    case 68:
        if (s == 0) {
            k = 8.0f;
            Set(t, {{kGorgonaHeadPitch, -0.3f * R}, {kSpread, R}, {kRise, R}, {kArmPitch, -0.6f * R}});
        } else if (s == 1) {
            k = 6.0f;
            // The sways run on T, not on the pose clock, so the head yaw starts at 0 whenever the
            // step begins.
            Set(t, {{kGorgonaHeadPitch, -0.2f}, {kRise, 1.0f}, {kGorgonaHeadYaw, 0.25f * std::sin(1.6f * T)}});
            Set(t, {{kGorgonaTail, 0.3f}, {kArmPitch, -0.5f}, {kSpread, 1.2f + 0.2f * std::sin(2.0f * T)}});
        } else {
            k = 5.0f;
        }
        break;
    default: break;
    }
}

enum Triton : std::size_t {
    kRightSpread,
    kRightTwist,
    kLeftSpread,
    kLeftPitch,
    kTritonHeadPitch,
    kTritonHeadYaw,
    kLean,
    kTritonRise,
    kTritonTail,
    kTrident,
    kLunge,
    kTritonCount
};
// One slot past the smoothed values, index 11. ApproachBossSmooth is given t.size(), so it covers
// 0 to 10 and leaves the clock alone. bossSmooth needs at least 12 entries for this.
constexpr std::size_t kTritonAlertClock = kTritonCount;

// Values that go around the smoothing. They are built afresh on every call, so a step that does
// not set them has no spin, no sweep and a visible trident at once.
struct TritonExtras {
    float spin = 0.0f;   // added to the trident's pitch
    float sweep = 0.0f;  // added to the right arm's yaw
    bool hidden = false;
};

// Picks one of three base poses: asleep, the first 1.6 s of the alert clock, or swimming. During
// an attack the swimming values are the base that TritonRow writes over.
void TritonRest(const SwimmerFrame& f, float alertClock, std::array<float, kTritonCount>& t, float& k)
{
    const float stroke = 0.28f * f.m + 0.22f;
    if (f.asleep) {
        // Only the positive half of the sine counts, and the fourth power narrows it to a short
        // twitch: at e = 0.5 the spread is still 0.134, at e = 1 it is -0.1. One comes about every
        // 1.6 s.
        const float e = std::max(0.0f, std::sin(3.9f * f.c));
        k = 4.0f;
        t[kRightSpread] = 0.15f - 0.25f * e * e * e * e;
        Set(t, {{kLeftSpread, 0.05f}, {kLean, -0.15f}, {kTritonHeadYaw, 0.25f * std::sin(0.5f * f.c)}});
        Set(t, {{kTritonTail, 0.08f}, {kTritonHeadPitch, 0.15f}});
    } else if (f.attack == 0 && alertClock < 1.6f) {  // waking: the trident raised
        k = 9.0f;
        Set(t, {{kTrident, 1.5f}, {kRightTwist, -0.6f}, {kTritonHeadPitch, -0.2f}, {kTritonRise, 1.5f}});
        Set(t, {{kRightSpread, 0.2f}, {kLeftSpread, 0.2f}, {kTritonTail, stroke}});
    } else {
        k = 6.0f;
        Set(t, {{kRightSpread, 0.2f}, {kLeftSpread, 0.2f}, {kTritonTail, stroke}, {kTrident, 1.35f * f.m}});
    }
}

void TritonRow(const SwimmerFrame& f, std::array<float, kTritonCount>& t, float& k, TritonExtras& x)
{
    const float R = f.R;
    const float T = f.T;
    const std::uint8_t s = f.step;
    const float swimTrident = 1.35f * f.m;
    // A default for these attacks, set before the switch so that rows naming kTrident can override
    // it. It lasts only in steps 1 to 3 of attack 78 and step 0 of attack 79.
    if (f.attack == 44 || (f.attack >= 78 && f.attack <= 81))
        t[kTrident] = 1.5f;
    switch (f.attack) {
    case 44:
        if (s <= 1) {
            const float v = s == 0 ? R : 1.0f;
            Row(k, 8.0f, t, {{kTritonHeadPitch, -0.25f}, {kLeftSpread, 1.1f * v}, {kLeftPitch, -0.9f * v}});
            t[kTrident] = 0.0f;
        } else {
            Row(k, 5.0f, t, {{kTrident, swimTrident}});
        }
        break;
    case 78:
        if (s == 0) {
            Row(k, 10.0f, t, {{kRightSpread, 1.3f * R}, {kTrident, 0.0f}, {kTritonHeadPitch, -0.2f * R}});
            // Time and progress multiply, so the spin gathers speed from a standstill: T = 0.5
            // with R = 0.5 gives 3.5 radians.
            x.spin = 14.0f * T * R;
        } else if (s <= 3) {
            // A rise times a fall: thrust climbs to 1 by T = 0.12, holds until 0.18 and is back at
            // 0 by 0.32. T counts from the start of a step, so steps 1, 2 and 3 play one thrust
            // each.
            const float u = Smoothstep((T - 0.18f) / 0.14f);
            const float thrust = (1.0f - u) * Smoothstep(T / 0.12f);
            Row(k, 30.0f, t, {{kRightTwist, -0.5f}, {kLean, 0.25f * thrust}, {kLunge, 5.0f * thrust}});
        } else {
            Row(k, 6.0f, t, {{kTrident, 0.0f}, {kTritonHeadPitch, -0.3f}, {kLean, -0.2f}, {kTritonRise, 0.8f}});
        }
        break;
    case 79:
        if (s == 0) {
            Row(k, 9.0f, t, {{kRightTwist, 0.9f * R}, {kRightSpread, 0.5f * R}, {kLeftPitch, -R}, {kLean, -0.2f * R}});
        } else if (s == 1) {
            Row(k, 25.0f, t, {{kRightTwist, -0.9f}, {kLean, 0.3f}, {kTrident, swimTrident}});
            x.hidden = true;
        } else if (s == 2) {
            Row(k, 6.0f, t, {{kRightSpread, 0.6f}, {kRightTwist, -0.9f}, {kLean, 0.15f}, {kTritonHeadPitch, 0.1f}});
            Set(t, {{kLeftSpread, 0.6f}, {kTrident, swimTrident}});
            x.hidden = true;
        } else {
            Row(k, 10.0f, t, {{kRightSpread, 1.0f - R}, {kTrident, 0.0f}});
        }
        break;
    case 80:
        if (s == 0) Row(k, 8.0f, t, {{kRightSpread, 0.9f * R}, {kRightTwist, 0.6f * R}, {kTrident, 0.0f}});
        else if (s == 1) {
            Row(k, 8.0f, t, {{kRightSpread, 0.5f}, {kTrident, 0.4f}});
            // Runs from 0.6 to -1.6 as R goes from 0 to 1, without the lag of smoothing. The
            // smoothed twist is added to it and heads for 0 meanwhile.
            x.sweep = 0.6f - 2.2f * R;
        }
        else Row(k, 5.0f, t, {{kTrident, swimTrident}});
        break;
    case 81:
        if (s == 0)
            Row(k, 6.0f, t,
                {{kTritonRise, 1.5f * R}, {kRightSpread, 1.6f * R}, {kTritonHeadPitch, -0.35f * R}, {kTrident, 0.0f}});
        else if (s == 1) Row(k, 20.0f, t, {{kRightSpread, 0.4f}, {kLean, 0.3f}, {kTrident, 1.2f}});
        else Row(k, 5.0f, t, {{kTrident, swimTrident}});
        break;
    default: break;
    }
}

}  // namespace

void AnimateEscila(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                   ModelPose& pose)
{
    const SwimmerFrame f = MeasureSwimmer(params, state);
    std::array<float, kEscilaCount> t{};
    t[kJaw] = (std::sin(1.5f * f.c) * 0.5f + 0.5f) * 0.15f + 0.1f;
    t[kStroke] = 0.3f * f.m + 0.08f;
    t[kEscilaYaw] = 0.12f * std::sin(0.8f * f.c);
    float k = 8.0f;
    EscilaRow(f, t, k);
    ApproachBossSmooth(state, t.data(), t.size(), k, dt);

    const auto& v = state.bossSmooth;
    const float A = v[kStroke];
    // The stroke travels along the body as three waves, each 1.1 radians behind the one before. w0
    // already contains the amplitude A; w1 and w2 are bare sines and are multiplied by it where
    // they are used.
    const float w0 = 0.35f * A * std::sin(f.phase);
    const float w1 = std::sin(f.phase - 1.1f);
    const float w2 = std::sin(f.phase - 2.2f);
    // The shake enters with alternating signs, 0.4 j on the body, -j on the neck and 1.3 j on the
    // tail, so the boss whips instead of turning as one piece.
    const float j = 0.45f * v[kShake] * std::sin(12.0f * f.c);
    if (PartTransform* body = BonePartSlot(species, BoneId::kBody, pose)) {
        body->rotation.y += 0.4f * j + w0;
        body->rotation.x += Clamp(-0.25f * f.vy, -0.5f, 0.5f);
    }
    // The neck takes back the body's w0 and the tail takes back A * w1. Added up over body, neck
    // and tail, the stroke is just 1.5 * A * w2, so the bends do not pile up.
    if (PartTransform* neck = ExtraPartSlot(species, game::SegmentExtraSlot(1), pose))
        neck->rotation.y += A * w1 - w0 + 0.6f * v[kTailLash] - j;
    if (PartTransform* tail = BonePartSlot(species, BoneId::kTail, pose))
        tail->rotation.y += 1.5f * A * w2 - A * w1 + 0.9f * v[kTailLash] + 1.3f * j;
    if (PartTransform* head = BonePartSlot(species, BoneId::kHead, pose)) {
        head->rotation.x += v[kEscilaPitch];
        head->rotation.y += v[kEscilaYaw] - 0.5f * w0;
    }
    if (PartTransform* jaw = BonePartSlot(species, BoneId::kHandR, pose))
        jaw->rotation.x += v[kJaw];
    // The second jaw stays folded away, never quite gone, until it shoots out.
    if (PartTransform* second = BonePartSlot(species, BoneId::kHandL, pose)) {
        // The clamp matters because g sets both size and reach: at 1 the jaw has full size and
        // sits 8 further along z, at 0 it is not moved.
        const float g = Clamp(v[kSecondJaw], 0.0f, 1.0f);
        SetUniformScale(*second, std::max(0.02f, g));
        second->offset.z += 8.0f * g;
    }
    TurnTowardWorldYaw(params, 10.0f, dt, state);
}

void AnimateGorgona(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                    ModelPose& pose)
{
    const SwimmerFrame f = MeasureSwimmer(params, state);
    std::array<float, kGorgonaCount> t{};
    t[kSpread] = 0.25f;
    float k = 6.0f;
    if (f.asleep) {
        k = 3.0f;
        t[kGorgonaHeadPitch] = 0.25f + 0.05f * std::sin(2.2f * f.c);
        t[kGorgonaHeadYaw] = 0.15f * std::sin(0.6f * f.c);
        t[kGorgonaTail] = 0.1f;
        t[kRestArm] = 1.0f;
    } else {
        t[kGorgonaTail] = 0.22f * f.m + 0.18f;
    }
    GorgonaRow(f, t, k);
    ApproachBossSmooth(state, t.data(), t.size(), k, dt);

    const auto& v = state.bossSmooth;
    const float phase = f.phase;
    const float B = v[kGorgonaBodyPitch];
    if (PartTransform* body = BonePartSlot(species, BoneId::kBody, pose)) {
        body->rotation.x += Clamp(-0.25f * f.vy, -0.4f, 0.4f) + B;
        body->rotation.y += 0.04f * std::sin(phase);
        body->offset.y += 1.2f * std::sin(1.1f * f.c) + v[kRise];
    }
    if (PartTransform* tail = BonePartSlot(species, BoneId::kTail, pose)) {
        tail->rotation.x += v[kGorgonaTail] * std::sin(phase);
        tail->rotation.y += 0.4f * v[kGorgonaTail] * std::sin(0.5f * phase);
    }
    if (PartTransform* head = BonePartSlot(species, BoneId::kHead, pose)) {
        // Half of the body's pitch is taken back, so the head tips less than the body: B = 0.25
        // gives it -0.125.
        head->rotation.x += v[kGorgonaHeadPitch] - 0.5f * B;
        head->rotation.y += v[kGorgonaHeadYaw];
        head->rotation.z += 0.08f * v[kTremor] * std::sin(21.0f * f.c);
    }
    const float breathe = 0.12f * std::sin(1.4f * f.c);
    // The weight of the sleeping arm pose, heading for 1 asleep and 0 awake. It bends the arms
    // unequally, by -1.6 on the right and -0.7 on the left, and only the right one sways with it.
    const float E = v[kRestArm];
    if (PartTransform* wing = BonePartSlot(species, BoneId::kWingR, pose)) {
        wing->rotation.z += breathe + v[kSpread];
        wing->rotation.x += v[kArmPitch] - 1.6f * E;
        wing->rotation.y += 0.3f * E * std::sin(2.5f * f.c);
    }
    if (PartTransform* wing = BonePartSlot(species, BoneId::kWingL, pose)) {
        wing->rotation.z -= breathe + v[kSpread];
        wing->rotation.x += v[kArmPitch] - 0.7f * E;
    }
    TurnTowardWorldYaw(params, 6.0f, dt, state);
}

void AnimateReyTriton(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                      ModelPose& pose)
{
    const SwimmerFrame f = MeasureSwimmer(params, state);
    // A reference into the state, so the clock lasts between frames. It has to be advanced before
    // TritonRest reads it. An attack resets it, so the raised pose plays again for 1.6 s when the
    // attack ends and the boss is still alert.
    float& alertClock = state.bossSmooth[kTritonAlertClock];
    if (params.alert != 0 && f.attack == 0)
        alertClock += dt;
    else
        alertClock = 0.0f;
    std::array<float, kTritonCount> t{};
    float k = 6.0f;
    TritonRest(f, alertClock, t, k);
    TritonExtras x;
    TritonRow(f, t, k, x);
    ApproachBossSmooth(state, t.data(), t.size(), k, dt);

    const auto& v = state.bossSmooth;
    const float phase = f.phase;
    const float B = v[kLean];
    if (PartTransform* body = BonePartSlot(species, BoneId::kBody, pose)) {
        body->rotation.x += Clamp(-0.2f * f.vy, -0.35f, 0.35f) + B;
        body->rotation.y += 0.05f * std::sin(phase);
        body->offset.y += 0.8f * std::sin(1.2f * f.c) + v[kTritonRise];
        body->offset.z += v[kLunge];
    }
    if (PartTransform* tail = BonePartSlot(species, BoneId::kTail, pose)) {
        tail->rotation.x += v[kTritonTail] * std::sin(phase);
        tail->rotation.y += 0.3f * v[kTritonTail] * std::sin(0.5f * phase);
    }
    if (PartTransform* head = BonePartSlot(species, BoneId::kHead, pose)) {
        head->rotation.x += v[kTritonHeadPitch] - 0.5f * B;
        head->rotation.y += v[kTritonHeadYaw];
    }
    if (PartTransform* arm = BonePartSlot(species, BoneId::kWingR, pose)) {
        arm->rotation.z += v[kRightSpread];
        arm->rotation.y += v[kRightTwist] + x.sweep;
    }
    if (PartTransform* arm = BonePartSlot(species, BoneId::kWingL, pose)) {
        arm->rotation.z -= v[kLeftSpread];
        arm->rotation.x += v[kLeftPitch];
    }
    // The thrown trident is out of his hand until it comes back.
    if (PartTransform* trident = BonePartSlot(species, BoneId::kHandR, pose)) {
        trident->rotation.x += v[kTrident] + x.spin;
        // Only hidden frames touch the scale; otherwise the trident keeps the one the pose came in
        // with.
        if (x.hidden)
            SetUniformScale(*trident, kHiddenScale);
    }
    TurnTowardWorldYaw(params, 6.0f, dt, state);
}
