// The flying dungeon bosses: the feathered serpent, the wind lord with its orbiting stones and
// the six-winged star.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "models/pose/boss_animator_steps.h"
#include "models/pose/boss_animators.h"
#include "models/pose/boss_pose_parts.h"
#include "models/pose/motion_math.h"

namespace {

using game::BoneId;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;

// ---- Kukulcan ----

enum KukulcanValue : std::size_t {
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

struct KukulcanTargets {
    std::array<float, kKSmoothedCount> value{};
    float rate = 6.0f;
};

KukulcanTargets KukulcanRest(const PoseParams& params, const PoseState& state, float v)
{
    KukulcanTargets t;
    t.value = {0.2f * v + 0.1f, 0.15f, 0.05f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f};
    if (BossAsleep(params)) {
        t.value[kKWave] = 0.03f;
        t.value[kKHeadPitch] = -0.35f;
        t.value[kKRuff] = 0.0f;
        t.value[kKWings] = 0.0f;
        t.value[kKCoil] = 1.0f;
        t.rate = 3.0f;
    } else if (params.attackId == 0 && state.bossSmooth[kKAlertClock] < kWakingSeconds) {
        t.value[kKJaw] = 0.35f;
        t.value[kKRuff] = 1.2f;
        t.value[kKHeadPitch] = -0.3f;
        t.rate = 8.0f;
    }
    return t;
}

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
    const float yawRate = dt > 0.0f ? WrapAngle(params.worldYaw - s[kKLastYaw]) / dt : 0.0f;
    s[kKLastYaw] = params.worldYaw;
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
    const float wing = ((0.7f * std::sin(s[kKWingPhase]) + 0.3f) * 0.75f + 1.1f) * spread - 1.1f;
    pose.slots[kSlotWingR].rotation.z = wing;
    pose.slots[kSlotWingL].rotation.z = -wing;

    const float omega = (0.25f * v + 0.45f) * kTwoPi * c;
    const float w0 = 0.4f * amp * std::sin(omega);
    const float w1 = std::sin(omega - 1.2f);
    const float w2 = std::sin(omega - 2.4f);
    const float p0 = 0.5f * amp * std::sin(omega + 0.8f);
    const float p1 = 0.8f * amp * std::sin(omega - 0.4f);
    const float p2 = std::sin(omega - 1.6f);

    PartTransform& body = pose.slots[kSlotBody];
    body.rotation.y += 0.9f * coil + w0;
    body.rotation.x += p0 + s[kKBodyPitch] + (1.0f - coil) * Clamp(-0.05f * params.velocity.y, -0.3f, 0.4f);
    body.offset.y += 0.6f * std::sin(1.3f * c) * (1.0f - coil) + s[kKDrop];
    PartTransform& segment = pose.slots[kFirstExtraPoseSlot + game::SegmentExtraSlot(1)];
    segment.rotation.y += amp * w1 - w0 - bank + 1.6f * coil;
    segment.rotation.x += p1 - p0;
    if (PartTransform* tail = BonePartSlot(species, BoneId::kTail, pose)) {
        tail->rotation.y += 1.5f * amp * w2 - amp * w1 - 0.8f * bank + 1.6f * coil + s[kKTailYaw];
        tail->rotation.x += amp * p2 - p1 + s[kKTailPitch];
    }
    PartTransform& head = pose.slots[kSlotHead];
    head.rotation.x += s[kKHeadPitch] - 0.6f * p0;
    head.rotation.y += s[kKHeadYaw] - 0.5f * w0 - 0.9f * coil + 0.5f * bank;
    if (PartTransform* jaw = BonePartSlot(species, BoneId::kHandR, pose))
        jaw->rotation.x += s[kKJaw];
    if (PartTransform* ruff = BonePartSlot(species, BoneId::kHandL, pose)) {
        float r = std::max(0.0f, s[kKRuff]);
        if (r > 0.6f)
            r += 0.04f * std::sin(40.0f * c);  // the raised ruff quivers
        ruff->scale = {1.0f + r, 1.0f + r, 1.0f};
    }
}

// ---- Zephyros ----

enum ZephyrosValue : std::size_t {
    kZHeadPitch,
    kZWings,
    kZBodyPitch,
    kZRightX,
    kZRightY,
    kZRightZ,
    kZLeftX,
    kZLeftY,
    kZLeftZ,
    kZLeftPitch,
    kZScatter,
    kZGather,
    kZSmoothedCount,
    kZTailSpin = kZSmoothedCount,
    kZOrbit,
};

constexpr std::uint8_t kSkyArc = 124;
constexpr std::uint8_t kGravity = 125;
constexpr std::uint8_t kTwinTornadoes = 126;
constexpr std::uint8_t kMeteorRain = 127;
constexpr std::size_t kOrbitingStones = 3;
constexpr float kStoneGatherRise = 40.0f;

struct ZephyrosTargets {
    std::array<float, kZSmoothedCount> value{};
    float rate = 4.0f;
    float spin = 1.4f;
    float orbit = 0.6f;
    Vector3 restRight{0.0f, 0.0f, 0.0f};
    Vector3 restLeft{0.0f, 0.0f, 0.0f};

    void Hands(const Vector3& right, const Vector3& left)
    {
        value[kZRightX] = right.x;
        value[kZRightY] = right.y;
        value[kZRightZ] = right.z;
        value[kZLeftX] = left.x;
        value[kZLeftY] = left.y;
        value[kZLeftZ] = left.z;
    }
};

ZephyrosTargets ZephyrosRest(const PoseParams& params)
{
    ZephyrosTargets t;
    if (BossAsleep(params)) {
        t.rate = 2.0f;
        t.spin = 0.5f;
        t.orbit = 0.2f;
        t.restRight = {-12.0f, -1.0f, 8.0f};
        t.restLeft = {11.0f, 0.0f, 0.0f};
    }
    t.Hands(t.restRight, t.restLeft);
    if (BossAsleep(params)) {
        t.value[kZHeadPitch] = 0.4f;
        t.value[kZWings] = -1.0f;
        t.value[kZLeftY] = -3.0f;
        t.value[kZLeftZ] = 9.0f;
    }
    return t;
}

void ZephyrosRow(const PoseParams& params, float r, ZephyrosTargets& t)
{
    auto& x = t.value;
    const std::uint8_t step = params.attackStep;
    const float v = HoldingProgress(params, r);
    const std::uint8_t attack = params.attackId;
    if (step >= 2) {
        // The hands go back to rest; the tornadoes' arms at the rest rate, the others slower.
        if (attack == kSkyArc || attack == kGravity || attack == kMeteorRain)
            t.rate = 3.0f;
        return;
    }
    switch (attack) {
    case kSkyArc:
        if (step == 0) {
            t.rate = 8.0f;
            t.Hands({-17.0f * r, 8.0f * r, 2.0f * r}, {12.0f * r, 5.0f * r, 12.0f * r});
            x[kZLeftPitch] = 0.6f * r * params.lookPitch;
            x[kZBodyPitch] = -0.06f * r;
        } else {
            t.rate = 25.0f;
            t.Hands({-15.0f, 8.0f, -4.0f}, {12.0f, 5.0f, 12.0f});
            x[kZLeftPitch] = 0.6f * params.lookPitch;
            x[kZBodyPitch] = -0.1f;
        }
        break;
    case kGravity:
        t.rate = 6.0f;
        x[kZRightX] = -4.0f * v;
        x[kZRightY] = -6.0f * v;
        x[kZRightZ] = 12.0f * v;
        x[kZLeftX] = t.restLeft.x;
        x[kZHeadPitch] = 0.15f * v;
        x[kZBodyPitch] = 0.12f * v;
        break;
    case kTwinTornadoes:
        t.rate = 6.0f;
        t.Hands({-4.0f * v, 16.0f * v, 2.0f * v}, {4.0f * v, 16.0f * v, 2.0f * v});
        t.spin = 6.0f * v + 1.4f;
        x[kZHeadPitch] = -0.25f * v;
        x[kZWings] = 0.6f * v;
        break;
    case kMeteorRain:
        if (step == 0) {
            t.rate = 6.0f;
            t.Hands({-6.0f * r, 18.0f * r, 0.0f}, {6.0f * r, 18.0f * r, 0.0f});
            x[kZHeadPitch] = -0.35f * r;
            x[kZGather] = r;
        } else {
            t.rate = 5.0f;
            t.Hands({-6.0f, 12.0f, 2.0f}, {6.0f, 12.0f, 2.0f});
            x[kZHeadPitch] = -0.2f;
            x[kZScatter] = 1.0f;
        }
        break;
    default: break;
    }
}

void LayZephyrosStones(const game::CreatureSpecies& species, const PoseState& state, ModelPose& pose)
{
    const auto& s = state.bossSmooth;
    const float c = state.clock;
    const float theta = s[kZOrbit];
    const bool thrown = Clamp(s[kZScatter], 0.0f, 1.0f) > 0.5f;
    const float rise = kStoneGatherRise * Clamp(s[kZGather], 0.0f, 1.0f);
    for (std::size_t i = 1; i <= kOrbitingStones; ++i) {
        const game::ExtraSlot slot = game::LegExtraSlot(static_cast<std::uint32_t>(i), false);
        const game::ModelPart* part = FindExtraPart(species, slot);
        if (part == nullptr)
            continue;
        const float ox = part->offset.x;
        const float oz = part->offset.z;
        const auto fi = static_cast<float>(i);
        PartTransform& stone = pose.slots[kFirstExtraPoseSlot + slot];
        stone.offset.x += oz * std::sin(theta) + ox * std::cos(theta) - ox;
        stone.offset.z += oz * std::cos(theta) - ox * std::sin(theta) - oz;
        stone.offset.y += 2.0f * std::sin(1.3f * c + 2.1f * fi) + rise;
        stone.rotation.y += WrapTurn((0.2f * fi + 0.7f) * c);
        stone.rotation.x += WrapTurn(0.4f * c);
        if (thrown)
            stone.scale = {0.01f, 0.01f, 0.01f};
    }
}

void LayZephyros(const game::CreatureSpecies& species, const PoseState& state, ModelPose& pose)
{
    const auto& s = state.bossSmooth;
    const float c = state.clock;
    pose.slots[kSlotBody].offset.y += 1.2f * std::sin(0.8f * c);
    pose.slots[kSlotBody].rotation.x += s[kZBodyPitch];
    pose.slots[kSlotHead].rotation.x += s[kZHeadPitch];
    if (PartTransform* tail = BonePartSlot(species, BoneId::kTail, pose))
        tail->rotation.y += s[kZTailSpin];
    const float wings = 0.35f * s[kZWings] + 0.06f * std::sin(1.3f * c);
    if (PartTransform* right = BonePartSlot(species, BoneId::kWingR, pose))
        right->rotation.z += wings;
    if (PartTransform* left = BonePartSlot(species, BoneId::kWingL, pose))
        left->rotation.z -= wings;
    const float drift = std::sin(1.1f * c);
    if (PartTransform* right = BonePartSlot(species, BoneId::kHandR, pose))
        right->offset = right->offset + Vector3{s[kZRightX], s[kZRightY] + drift, s[kZRightZ]};
    if (PartTransform* left = BonePartSlot(species, BoneId::kHandL, pose)) {
        left->offset = left->offset + Vector3{s[kZLeftX], s[kZLeftY] - drift, s[kZLeftZ]};
        left->rotation.x += s[kZLeftPitch];
    }
    LayZephyrosStones(species, state, pose);
}

// ---- Aethelgard ----

enum AethelgardValue : std::size_t {
    kARest,
    kAHeadPitch,
    kAHeadYaw,
    kABodyPitch,
    kASpread,
    kASmoothedCount,
    kAFlapPhase = kASmoothedCount,
};

constexpr std::uint8_t kEtherBreath = 149;
constexpr std::uint8_t kSupernova = 150;
constexpr std::uint8_t kSixWings = 151;
constexpr std::uint8_t kDimensionalCollapse = 152;

struct AethelgardTargets {
    std::array<float, kASmoothedCount> value{};
    float rate = 4.0f;
    float amplitude = 0.45f;
    float flapSpeed = 1.6f;  // radians per second
};

AethelgardTargets AethelgardChoose(const PoseParams& params, float r)
{
    AethelgardTargets t;
    auto& x = t.value;
    if (BossAsleep(params)) {
        x[kARest] = 1.0f;
        t.rate = 1.0f;
    }
    const std::uint8_t step = params.attackStep;
    switch (params.attackId) {
    case kEtherBreath:
        if (step == 0) {
            t.rate = 6.0f;
            x[kAHeadPitch] = -0.6f * r;
            x[kABodyPitch] = -0.1f * r;
        } else if (step == 1) {
            t.rate = 12.0f;
            x[kAHeadPitch] = 0.35f;
            x[kAHeadYaw] = 0.7f - 1.4f * BossStepShare(params);
        }
        break;
    case kSupernova:
        if (step <= 1) {
            t.amplitude = 0.15f;
            x[kASpread] = 1.0f;
            x[kABodyPitch] = -0.3f * HoldingProgress(params, r);
            x[kAHeadPitch] = -0.3f;
        }
        break;
    case kSixWings:
        t.rate = 6.0f;
        x[kASpread] = 1.0f;
        if (step == 1) {
            t.amplitude = 0.8f;
            t.flapSpeed = 4.0f * kPi;
        }
        break;
    case kDimensionalCollapse:
        if (step <= 2) {
            t.rate = 3.0f;
            x[kAHeadPitch] = -0.7f;
            x[kABodyPitch] = -0.2f;
            x[kASpread] = 0.6f;
        }
        break;
    default: break;
    }
    return t;
}

void LayAethelgard(const game::CreatureSpecies& species, const PoseParams& params, const AethelgardTargets& t,
                   const PoseState& state, ModelPose& pose)
{
    const auto& s = state.bossSmooth;
    const float c = state.clock;
    const float f = std::sin(s[kAFlapPhase]);
    const float rest = Clamp(s[kARest], 0.0f, 1.0f);
    const float open = Clamp(s[kASpread], 0.0f, 1.0f);
    const float awake = 1.0f - rest;
    const float beat = ((1.0f - 0.4f * open) * (f * t.amplitude + 0.15f) + 0.35f * open) * awake;

    pose.slots[kSlotWingR].rotation.z = beat - 1.3f * rest;
    pose.slots[kSlotWingL].rotation.z = -(beat - 1.3f * rest);
    struct WingPair {
        std::uint32_t leg;
        float roll;
    };
    for (const WingPair& pair : {WingPair{1, 0.5f * beat - 0.9f * rest}, WingPair{2, 0.9f * rest + 0.4f * beat}}) {
        if (PartTransform* right = ExtraPartSlot(species, game::LegExtraSlot(pair.leg, false), pose))
            right->rotation.z += pair.roll;
        if (PartTransform* left = ExtraPartSlot(species, game::LegExtraSlot(pair.leg, true), pose))
            left->rotation.z -= pair.roll;
    }
    for (std::uint32_t leg : {3u, 4u})
        for (bool left : {false, true})
            if (PartTransform* part = ExtraPartSlot(species, game::LegExtraSlot(leg, left), pose))
                part->rotation.x += 0.7f;

    PartTransform& body = pose.slots[kSlotBody];
    body.offset.y = -f * awake;
    body.rotation.x = awake * Clamp(-0.15f * params.velocity.y, -0.3f, 0.3f) + s[kABodyPitch];
    body.rotation.y += WrapTurn(0.25f * c) * rest;  // a slow turn at rest
    body.rotation.z = 0.05f * std::sin(0.9f * c) * awake;
    if (PartTransform* head = BonePartSlot(species, BoneId::kHead, pose)) {
        head->rotation.x += 0.35f * rest + s[kAHeadPitch];
        head->rotation.y += s[kAHeadYaw];
    }
    if (PartTransform* tail = BonePartSlot(species, BoneId::kTail, pose))
        tail->rotation.y += 0.15f * std::sin(0.8f * c) + 0.6f * rest;
}

}  // namespace

void AnimateKukulcan(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                     ModelPose& pose)
{
    const float speed = std::hypot(params.velocity.x, params.velocity.z);
    const float v = Clamp(speed / std::max(species.speed, 1.0f), 0.0f, 1.0f);
    UpdateKukulcanBank(params, dt, state);
    KukulcanTargets targets = KukulcanRest(params, state, v);
    KukulcanRow(params, BossStepProgress(params), targets);
    ApproachBossSmooth(state, targets.value.data(), targets.value.size(), targets.rate, dt);
    auto& phase = state.bossSmooth[kKWingPhase];
    phase = std::fmod((0.6f * v + 0.9f) * kTwoPi * dt + phase, kTwoPi);
    LayKukulcan(species, params, v, state, pose);
    TurnTowardWorldYaw(params, kKukulcanTurnRate, dt, state);
}

void AnimateZephyros(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                     ModelPose& pose)
{
    ZephyrosTargets targets = ZephyrosRest(params);
    ZephyrosRow(params, BossStepProgress(params), targets);
    ApproachBossSmooth(state, targets.value.data(), targets.value.size(), targets.rate, dt);
    auto& s = state.bossSmooth;
    s[kZTailSpin] = std::fmod(s[kZTailSpin] + targets.spin * dt, kTwoPi);
    s[kZOrbit] = std::fmod(s[kZOrbit] + targets.orbit * dt, kTwoPi);
    LayZephyros(species, state, pose);
}

void AnimateAethelgard(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                       ModelPose& pose)
{
    const AethelgardTargets targets = AethelgardChoose(params, BossStepProgress(params));
    ApproachBossSmooth(state, targets.value.data(), targets.value.size(), targets.rate, dt);
    auto& phase = state.bossSmooth[kAFlapPhase];
    phase = std::fmod(phase + targets.flapSpeed * dt, kTwoPi);
    LayAethelgard(species, params, targets, state, pose);
}
