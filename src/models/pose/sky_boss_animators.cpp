// The sky bosses: the wind lord with its hands and three orbiting stones, and the six-winged
// star that folds its wings asleep.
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
    // The entries above are goals that ApproachBossSmooth receives every frame, while this one and
    // kZOrbit are angles that AnimateZephyros advances itself. Sharing the number 12 with the
    // count puts them directly behind the smoothed range, so a new smoothed value belongs above
    // kZSmoothedCount, and bossSmooth needs room for 14 entries.
    kZTailSpin = kZSmoothedCount,
    kZOrbit,
};

constexpr std::uint8_t kSkyArc = 124;
constexpr std::uint8_t kGravity = 125;
constexpr std::uint8_t kTwinTornadoes = 126;
constexpr std::uint8_t kMeteorRain = 127;
constexpr std::size_t kOrbitingStones = 3;
constexpr float kStoneGatherRise = 40.0f;

// The goal for one frame. value starts at zero, so an entry that no attack sets aims at neutral,
// or at the resting offsets that ZephyrosRest fills in for the hands. spin and orbit are speeds in
// radians per second.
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
    // Hands writes all six hand entries, so the sleeping left hand gets its own y and z only after
    // this call. Its goal ends as (11, -3, 9), while restLeft stays (11, 0, 0).
    t.Hands(t.restRight, t.restLeft);
    if (BossAsleep(params)) {
        t.value[kZHeadPitch] = 0.4f;
        t.value[kZWings] = -1.0f;
        t.value[kZLeftY] = -3.0f;
        t.value[kZLeftZ] = 9.0f;
    }
    return t;
}

// Overwrites parts of the resting goal with those of the current attack step, r being the progress
// of that step. Entries that a case doesn't mention keep what ZephyrosRest gave them, so that
// function has to run first.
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
        // At r = 1 the left hand's goal is (12, 5, 12), the same as in the next step. Of the two
        // hands only the right one then gets a new goal, from (-17, 8, 2) to (-15, 8, -4), at the
        // much higher rate of 25.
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
        // With v at 0 this equals the default spin of 1.4, so the tail speeds up without a step;
        // at v = 1 it turns at 7.4 radians per second.
        t.spin = 6.0f * v + 1.4f;
        x[kZHeadPitch] = -0.25f * v;
        x[kZWings] = 0.6f * v;
        break;
    case kMeteorRain:
        if (step == 0) {
            t.rate = 6.0f;
            t.Hands({-6.0f * r, 18.0f * r, 0.0f}, {6.0f * r, 18.0f * r, 0.0f});
            x[kZHeadPitch] = -0.35f * r;
            // Lifts the stones as the step runs. The next step leaves this entry at 0 and sets
            // scatter to 1 instead, and from step 2 on both goals are 0 again.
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
    // Scatter is smoothed, but the stones don't fade with it: they shrink to a hundredth of their
    // size when it passes 0.5 and come back once it is at 0.5 or below.
    const bool thrown = Clamp(s[kZScatter], 0.0f, 1.0f) > 0.5f;
    const float rise = kStoneGatherRise * Clamp(s[kZGather], 0.0f, 1.0f);
    for (std::size_t i = 1; i <= kOrbitingStones; ++i) {
        // The stones occupy the extra slots of legs 1 to 3 with the left flag off. One that the
        // species doesn't define is skipped and the others still move.
        const game::ExtraSlot slot = game::LegExtraSlot(static_cast<std::uint32_t>(i), false);
        const game::ModelPart* part = FindExtraPart(species, slot);
        if (part == nullptr)
            continue;
        const float ox = part->offset.x;
        const float oz = part->offset.z;
        const auto fi = static_cast<float>(i);
        PartTransform& stone = pose.slots[kFirstExtraPoseSlot + slot];
        // Turns the stone's own offset about the vertical axis and adds only the difference from
        // where it stood. With ox = 10, oz = 0 and a quarter turn, x and z both gain -10, which
        // puts the stone at x 0, z -10; an angle of 0 adds nothing.
        stone.offset.x += oz * std::sin(theta) + ox * std::cos(theta) - ox;
        stone.offset.z += oz * std::cos(theta) - ox * std::sin(theta) - oz;
        // 2.1 radians is close to a third of a turn, so the three stones bob evenly out of step.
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
    // The smoothed wing value and a small idle sway share one angle, added on the right and
    // subtracted on the left so that the wings mirror each other. Asleep, the goal of -1 gives
    // -0.35 radians, give or take 0.06.
    const float wings = 0.35f * s[kZWings] + 0.06f * std::sin(1.3f * c);
    if (PartTransform* right = BonePartSlot(species, BoneId::kWingR, pose))
        right->rotation.z += wings;
    if (PartTransform* left = BonePartSlot(species, BoneId::kWingL, pose))
        left->rotation.z -= wings;
    // Added to one hand and subtracted from the other, so one rises while the other sinks.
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
    // Five smoothed values, then the flap phase at index 5. Zephyros uses the same bossSmooth
    // array with other meanings (its index 5 is kZRightZ), so the stored numbers make sense only
    // to the animator that wrote them.
    kASmoothedCount,
    kAFlapPhase = kASmoothedCount,
};

constexpr std::uint8_t kEtherBreath = 149;
constexpr std::uint8_t kSupernova = 150;
constexpr std::uint8_t kSixWings = 151;
constexpr std::uint8_t kDimensionalCollapse = 152;

// Only value is smoothed; amplitude and flapSpeed apply in full in the frame that chooses them. At
// 1.6 radians per second one beat lasts about 3.9 seconds.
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
            // Sweeps the head from one side to the other: a share of 0 gives 0.7, 0.5 gives 0 and
            // 1 gives -0.7.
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
            // Two full beats per second.
            t.flapSpeed = 4.0f * kPi;
        }
        break;
    case kDimensionalCollapse:
        // The goals are constant through steps 0 to 2, so the movement into this posture comes
        // entirely from the smoothing.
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
    // Spreading damps the flap and raises its centre. At the default amplitude with no spread,
    // beat runs from -0.3 to 0.6; fully spread at amplitude 0.8 it runs from -0.04 to 0.92. In
    // full sleep awake makes it 0 and leaves only the folding angles.
    const float beat = ((1.0f - 0.4f * open) * (f * t.amplitude + 0.15f) + 0.35f * open) * awake;

    // The roll of the main wings is assigned, which replaces anything already in the pose; the
    // extra wings below add to theirs.
    pose.slots[kSlotWingR].rotation.z = beat - 1.3f * rest;
    pose.slots[kSlotWingL].rotation.z = -(beat - 1.3f * rest);
    struct WingPair {
        std::uint32_t leg;
        float roll;
    };
    // In full sleep the first extra pair rolls by -0.9 and the second by 0.9, so they fold in
    // opposite directions. Awake they follow the main beat at 0.5 and 0.4 of its size.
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
    // The body moves against the flap sine by up to one unit. The lean from vertical speed below
    // reaches its limit of 0.3 at a speed of 2, and both fade out in sleep.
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

void AnimateZephyros(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                     ModelPose& pose)
{
    ZephyrosTargets targets = ZephyrosRest(params);
    ZephyrosRow(params, BossStepProgress(params), targets);
    ApproachBossSmooth(state, targets.value.data(), targets.value.size(), targets.rate, dt);
    auto& s = state.bossSmooth;
    // Both angles accumulate speed times dt. Taking speed times the clock instead would make them
    // leap whenever the speed changes. Wrapping at a full turn doesn't show and keeps the numbers
    // small.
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
    // The phase is read only through its sine, so dropping whole turns leaves the beat unbroken.
    phase = std::fmod(phase + targets.flapSpeed * dt, kTwoPi);
    LayAethelgard(species, params, targets, state, pose);
}
