// The bone dragon that lies collapsed until it wakes, and the magma behemoth with its
// tentacles; both laid over a posed quadruped.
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

// Attack ids, compared with params.attackId in the rows below; attackStep then picks the pose
// within the attack.
constexpr std::uint8_t kStunned = 6;
constexpr std::uint8_t kAwakening = 28;

// ---- Vorgrath ----

enum VorgrathValue : std::size_t {
    // Indexes into BossTargets::value and state.bossSmooth alike. BehemothValue numbers the same
    // array differently, so eased values left by one animator mean something else to the other.
    kVHeadPitch,
    kVHeadYaw,
    kVJaw,
    kVCrouch,
    kVRear,
    kVWingsOpen,
    kVSpurs,
    kVTailSway,
    kVCollapse,
    kVPaw,
    kVSplay,
    kVLunge,
    // Has to stay last: its value, 12, tells ApproachBossSmooth how many entries to ease, and an
    // entry placed after it would be left out.
    kVSmoothedCount,
};

constexpr std::uint8_t kBoneBite = 100;
constexpr std::uint8_t kBrokenFlight = 101;
constexpr std::uint8_t kBoneWalls = 102;
constexpr std::uint8_t kCausticAsh = 103;
constexpr float kVorgrathTurnRate = 4.0f;
// Rising from the heap in five jerks of a tenth each.
constexpr float kRisingJerks = 5.0f;

// Overwrites the resting targets with those of the current attack step; a value that a step leaves
// alone keeps what AnimateVorgrath put there. r scales the opening step of the attacks, while p
// drives changes within a step. These are goals rather than poses, and t.rate sets how hard the
// eased copies chase them: 3 for drawing back before the bite, 25 for the snap. An unlisted attack
// id changes nothing.
void VorgrathRow(const PoseParams& params, float r, BossTargets& t)
{
    auto& x = t.value;
    const std::uint8_t step = params.attackStep;
    const float time = params.attackTime;
    const float p = BossStepShare(params);
    switch (params.attackId) {
    case kAwakening:
        x[kVJaw] = 0.0f;
        if (step == 0) {
            t.rate = 20.0f;
            x[kVCollapse] = 1.0f;
        } else if (step == 1) {
            t.rate = 30.0f;
            // The target falls in tenths from 1 to 0.5: at p = 0.5, floor(2.5) is 2 and the target
            // is 0.8. The high rate keeps each jerk visible instead of blurring it into a glide.
            x[kVCollapse] = 1.0f - 0.1f * std::floor(kRisingJerks * p);
        } else if (step == 2) {
            t.rate = 8.0f;
            x[kVHeadPitch] = -0.2f;
            // Starts from the 0.5 where the jerks end, so the two steps join. Change the jerk
            // count or size and this factor has to follow.
            x[kVCollapse] = 0.5f * (1.0f - Smoothstep(p));
        } else {
            t.rate = 7.0f;
            x[kVHeadPitch] = -0.55f;
            x[kVRear] = 0.12f;
            x[kVJaw] = 0.7f;
        }
        break;
    case kBoneBite:
        if (step == 0) {
            t.rate = 3.0f;
            x[kVHeadPitch] = -0.5f * r;
            x[kVRear] = 0.12f * r;
            x[kVLunge] = -3.0f * r;
            x[kVJaw] = 0.75f * r;
        } else if (step == 1) {
            t.rate = 25.0f;
            x[kVJaw] = -0.05f;
            x[kVHeadPitch] = 0.6f;
            x[kVLunge] = 5.0f;
        } else {
            t.rate = 30.0f;
            // The jaw reopens for the first half of the step and shuts for the second, giving one
            // more chew while the head shake dies away with 1 - p.
            x[kVJaw] = p < 0.5f ? 0.5f : -0.05f;
            x[kVHeadPitch] = 0.1f;
            x[kVHeadYaw] = 0.3f * std::sin(12.0f * time) * (1.0f - p);
        }
        break;
    case kBrokenFlight:
        if (step == 0) {
            t.rate = 6.0f;
            x[kVHeadPitch] = -0.3f * r;
            x[kVRear] = 0.15f * r;
            x[kVWingsOpen] = r;
            x[kVJaw] = 0.4f * r;
        } else if (step == 1) {
            t.rate = 8.0f;
            x[kVHeadPitch] = -0.1f;
            x[kVJaw] = 0.2f;
            x[kVWingsOpen] = 1.0f;
        } else if (step == 2) {
            t.rate = 30.0f;
            x[kVHeadPitch] = 0.45f;
            x[kVCrouch] = 4.0f;
            x[kVSplay] = 1.0f;
        } else {
            t.rate = 6.0f;
            x[kVSpurs] = 1.0f;
            x[kVCrouch] = 2.0f;
            x[kVHeadPitch] = 0.35f;
            x[kVJaw] = 0.25f;
            // The legs slide back under the body over the whole step: a quarter of the way in, the
            // splay target is 0.75.
            x[kVSplay] = 1.0f - p;
        }
        break;
    case kBoneWalls:
        if (step == 0) {
            t.rate = 7.0f;
            x[kVHeadPitch] = 0.15f * r;
            x[kVPaw] = r;
            x[kVJaw] = 0.4f * r;
        } else {
            t.rate = 25.0f;
            x[kVHeadPitch] = 0.1f;
            x[kVCrouch] = 2.0f;
            x[kVJaw] = 0.0f;
        }
        break;
    case kCausticAsh:
        if (step == 0) {
            t.rate = 5.0f;
            x[kVHeadPitch] = -0.45f * r;
            x[kVSpurs] = 0.6f * r;
            x[kVRear] = 0.1f * r;
            x[kVJaw] = 0.3f * r;
        } else if (step == 1) {
            t.rate = 10.0f;
            x[kVHeadPitch] = 0.25f;
            x[kVSpurs] = 0.3f;
            // Sweeps the head 0.3 rad to either side, one full sweep taking about 3.5 s of attack
            // time.
            x[kVHeadYaw] = 0.3f * std::sin(1.8f * time);
            x[kVJaw] = 0.85f;
        } else {
            t.rate = 6.0f;
            x[kVHeadPitch] = 0.35f;
            x[kVSpurs] = 1.0f;
            x[kVCrouch] = 2.0f;
            x[kVJaw] = 0.25f + 0.15f * std::sin(7.0f * time);
        }
        break;
    default: break;
    }
}

// The jaw yawns now and then while nothing happens.
float IdleYawn(const PoseParams& params, float c)
{
    // Any attack suppresses the yawn, so it can't add to a jaw angle chosen by VorgrathRow.
    if (params.attackId != 0)
        return 0.0f;
    // Fractional part of a slow ramp that wraps about every 4.8 s. The jaw is open for 0.13 of
    // that, roughly 0.6 s, and the 0.3 offset puts the first yawn near clock 2.5 rather than at
    // the start.
    const float beat = (0.21f * c + 0.3f) - std::floor(0.21f * c + 0.3f);
    return beat >= 0.82f && beat <= 0.95f ? 0.35f : 0.0f;
}

// Adds to the four legs a loose rattle, a spread and a drop. The arguments come from LayVorgrath:
// m is the move blend, c the clock, cl the collapse, sl the splay and q = 1 - cl, which silences
// the rattle as the dragon falls into its heap.
void LayVorgrathLegs(const game::CreatureSpecies& species, float m, float c, float cl, float sl, float q,
                     ModelPose& pose)
{
    // Right and left have to alternate, because the side sign below is taken from whether the
    // index is even.
    constexpr std::array<BoneId, 4> kLegs{BoneId::kFootR, BoneId::kFootL, BoneId::kFootBackR, BoneId::kFootBackL};
    for (std::size_t i = 0; i < kLegs.size(); ++i) {
        PartTransform* leg = BonePartSlot(species, kLegs[i], pose);
        if (leg == nullptr)
            continue;
        // Gives each leg its own number, 3 to 6, so that their swings and twitches fall at
        // different times.
        const auto k = static_cast<float>(i + 3);
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        // The sine needs movement, since m scales it, but the twitch goes on while the dragon
        // stands still.
        leg->rotation.x +=
            (0.12f * std::sin(1.7f * k + 2.3f * c) * m + 0.18f * Twitch((0.05f * k + 0.37f) * c + 0.618f * k)) * q;
        leg->rotation.z += (0.9f * cl + 0.5f * sl) * side;
        leg->offset.x += (4.0f * sl + 3.0f * cl) * side;
        leg->offset.y -= 4.0f * cl;
    }
}

// Adds the eased values to the quadruped pose already in the slots. It reads state.bossSmooth, so
// it has to run after ApproachBossSmooth for this frame. Parts looked up by bone may be absent and
// are then skipped.
void LayVorgrath(const game::CreatureSpecies& species, const PoseParams& params, const PoseState& state,
                 ModelPose& pose)
{
    const auto& s = state.bossSmooth;
    const float c = state.clock;
    const float m = state.moveBlend;
    const float cl = Clamp(s[kVCollapse], 0.0f, 1.0f);
    const float sl = Clamp(s[kVSplay], 0.0f, 1.0f);
    // Weight of the living motion. At a collapse of 0.5, twitches and sways run at half strength
    // and the body lies 4.5 lower; at 1 they stop and just the heap offsets remain.
    const float q = 1.0f - cl;

    PartTransform& body = pose.slots[kSlotBody];
    body.offset.y += -s[kVCrouch] - 9.0f * cl;
    body.offset.z += s[kVLunge];
    body.rotation.z += (0.05f * std::sin(1.7f * c) * m + 0.12f * Twitch(0.42f * c + 0.618f)) * q + 0.15f * cl;
    // Scaled by q, so a rear still easing out can't lift a collapsed body.
    PitchFrontAboutHindFeet(species, q * s[kVRear], pose);

    PartTransform& head = pose.slots[kSlotHead];
    head.rotation.x += 0.25f * Twitch(0.47f * c + 1.236f) * q + s[kVHeadPitch] + 0.5f * cl;
    head.rotation.y += 0.6f * cl + s[kVHeadYaw];
    head.rotation.z += 0.15f * std::sin(1.1f * c) * q + 0.2f * cl;
    head.offset.y -= 5.0f * cl + 3.0f * sl;
    head.offset.z += 3.0f * sl;
    // This model's jaw hangs on the right hand bone. The yawn is added after easing, so it opens
    // and shuts at once, while the attack's jaw angle moves smoothly.
    if (PartTransform* jaw = BonePartSlot(species, BoneId::kHandR, pose))
        jaw->rotation.x += IdleYawn(params, c) * q + s[kVJaw] + 0.15f * cl;

    LayVorgrathLegs(species, m, c, cl, sl, q, pose);
    const float paw = s[kVPaw];
    // Comes on top of the leg pose above and lifts the right front foot alone. Remnants below 0.01
    // are ignored.
    if (PartTransform* foot = BonePartSlot(species, BoneId::kFootR, pose); foot != nullptr && paw > 0.01f) {
        foot->offset.y += 8.0f * paw;
        foot->offset.z += 4.0f * paw;
        foot->rotation.x -= 0.5f * paw;
    }
    if (PartTransform* tail = BonePartSlot(species, BoneId::kTail, pose)) {
        tail->offset.x += 3.0f * sl;
        tail->rotation.y += 0.3f * Twitch(0.82f * c + 5.562f) * q + s[kVTailSway] + cl;
    }

    const float open = Clamp(s[kVWingsOpen], 0.0f, 1.0f);
    // Tested on the raw step rather than an eased value, so the flapping starts and stops exactly
    // with the step.
    const bool beating = params.attackId == kBrokenFlight && params.attackStep == 1;
    // The wings beat at different speeds, 9 and 7.3, and so drift out of time with each other.
    const float beatRight = beating ? 0.6f * std::sin(9.0f * c) : 0.0f;
    const float beatLeft = beating ? 0.6f * std::sin(7.3f * c + 1.0f) : 0.0f;
    // Runs from -0.9 when folded to 0.7 when fully open, -0.1 at the halfway point. The left wing
    // mirrors every sign, so a change here needs its counterpart there.
    if (PartTransform* wing = BonePartSlot(species, BoneId::kWingR, pose))
        wing->rotation.z += 0.7f * open - 0.9f * (1.0f - open) + beatRight - 0.4f * cl;
    if (PartTransform* wing = BonePartSlot(species, BoneId::kWingL, pose))
        wing->rotation.z += 0.9f * (1.0f - open) - 0.7f * open - beatLeft + 0.4f * cl;

    // Clamped before scaling, so the spurs turn by 1.1 rad at most, in opposite directions on the
    // two sides.
    const float spurs = 1.1f * Clamp(s[kVSpurs], 0.0f, 1.0f);
    if (PartTransform* spur = ExtraPartSlot(species, game::LegExtraSlot(1, false), pose))
        spur->rotation.z -= spurs;
    if (PartTransform* spur = ExtraPartSlot(species, game::LegExtraSlot(1, true), pose))
        spur->rotation.z += spurs;
}

// ---- Behemoth ----

enum BehemothValue : std::size_t {
    kBSink,
    kBRear,
    kBHeadPitch,
    kBHeadYaw,
    kBBodyPitch,
    kBBodyRoll,
    kBTentacles,
    kBPaw,
    kBSmoothedCount,
};

constexpr std::uint8_t kMagmaCharge = 144;
constexpr std::uint8_t kVoid = 145;
constexpr std::uint8_t kAntimatter = 146;
constexpr std::uint8_t kTearTheArena = 147;
constexpr float kBehemothTurnRate = 3.0f;

// Works like VorgrathRow: it replaces the resting or sleeping targets that AnimateBehemoth set
// beforehand and leaves the others as they were.
void BehemothRow(const PoseParams& params, float r, BossTargets& t)
{
    auto& x = t.value;
    const std::uint8_t step = params.attackStep;
    const float time = params.attackTime;
    switch (params.attackId) {
    case kStunned:
        t.rate = 6.0f;
        x[kBHeadPitch] = 0.35f;
        x[kBSink] = 2.0f;
        x[kBBodyRoll] = 0.12f * std::sin(5.0f * time);
        break;
    case kMagmaCharge:
        if (step == 0) {
            t.rate = 6.0f;
            x[kBPaw] = 1.0f;
            x[kBHeadPitch] = 0.35f * r;
            x[kBBodyPitch] = 0.05f * r;
        } else if (step == 1) {
            t.rate = 10.0f;
            x[kBHeadPitch] = 0.4f;
            x[kBBodyPitch] = 0.08f;
        } else {
            t.rate = 4.0f;
            x[kBHeadPitch] = 0.1f;
            x[kBBodyRoll] = 0.15f;
            x[kBHeadYaw] = 0.5f;
        }
        break;
    case kVoid:
        if (step == 0) {
            t.rate = 6.0f;
            x[kBHeadPitch] = -0.4f * r;
            x[kBTentacles] = r;
        } else if (step == 1) {
            t.rate = 6.0f;
            x[kBHeadPitch] = -0.15f;
            x[kBTentacles] = 1.0f;
        } else {
            t.rate = 8.0f;
            // An explicit zero, because the resting target may be 0.25 in the second form; without
            // it the tentacles would not drop fully.
            x[kBTentacles] = 0.0f;
        }
        break;
    case kAntimatter:
        // Later steps set nothing, so the body eases back to its resting targets at the caller's
        // rate.
        if (step <= 2) {
            t.rate = 4.0f;
            x[kBTentacles] = 0.5f;
            x[kBHeadPitch] = 0.3f;
        }
        break;
    case kTearTheArena:
        if (step == 0) {
            t.rate = 5.0f;
            x[kBRear] = r;
        } else if (step == 1) {
            t.rate = 20.0f;
            x[kBHeadPitch] = 0.2f;
            // The front comes down within 0.2 s: at 0.05 s the target is 0.75, and past 0.2 s the
            // max holds it at zero instead of letting it go negative.
            x[kBRear] = std::max(0.0f, 1.0f - time / 0.2f);
            x[kBBodyPitch] = 0.06f;
        }
        break;
    default: break;
    }
}

// Adds the eased values to the posed quadruped, so ApproachBossSmooth has to come first. Tentacle
// scale is the exception: it is assigned and replaces what was there.
void LayBehemoth(const game::CreatureSpecies& species, const PoseState& state, ModelPose& pose)
{
    const auto& s = state.bossSmooth;
    const float c = state.clock;
    const float rear = Clamp(s[kBRear], 0.0f, 1.0f);
    const float reach = Clamp(s[kBTentacles], 0.0f, 1.0f);
    const float sink = s[kBSink];
    PartTransform& body = pose.slots[kSlotBody];
    // The gait term uses the absolute sine, so the body dips twice per full turn of gaitPhase, and
    // not at all once moveBlend is zero.
    body.offset.y += 5.0f * rear - (0.8f * std::fabs(std::sin(state.gaitPhase)) * state.moveBlend + sink);
    body.rotation.x += s[kBBodyPitch] - 0.6f * rear;
    body.rotation.z += s[kBBodyRoll];
    if (PartTransform* head = BonePartSlot(species, BoneId::kHead, pose)) {
        head->rotation.x += s[kBHeadPitch];
        head->rotation.y += s[kBHeadYaw];
    }
    for (auto [bone, front] : {std::pair{BoneId::kFootR, true}, std::pair{BoneId::kFootL, true},
                               std::pair{BoneId::kFootBackR, false}, std::pair{BoneId::kFootBackL, false}}) {
        PartTransform* leg = BonePartSlot(species, bone, pose);
        if (leg == nullptr)
            continue;
        // The legs go down nearly as far as the body: asleep, with a sink of 7, they drop 6.3.
        leg->offset.y -= 0.9f * sink;
        if (front) {
            leg->offset.y += 10.0f * rear;
            leg->offset.z += 4.0f * rear;
        }
    }
    // Scrapes the foot back and forth by up to 2 units. kBPaw is the eased strength, so the
    // scraping fades in and out.
    if (PartTransform* foot = BonePartSlot(species, BoneId::kFootR, pose))
        foot->offset.z += 2.0f * s[kBPaw] * std::sin(14.0f * c);

    // Counts the tentacles actually found, keeping neighbours 1.7 rad apart in phase even when the
    // species lacks some.
    float n = 0.0f;
    for (auto [leg, left] : {std::pair{1u, false}, std::pair{1u, true}, std::pair{2u, false}, std::pair{2u, true}}) {
        PartTransform* tentacle = ExtraPartSlot(species, game::LegExtraSlot(leg, left), pose);
        if (tentacle == nullptr)
            continue;
        tentacle->scale = {1.0f + 0.8f * reach, 1.0f, 1.0f + 0.8f * reach};
        // Reaching damps this sway to 40 percent at full reach, while the sway about z keeps its
        // strength.
        tentacle->rotation.y += 0.35f * std::sin(1.3f * c + 1.7f * n) * (1.0f - 0.6f * reach);
        tentacle->rotation.z += 0.25f * std::sin(1.9f * c + 1.7f * n);
        tentacle->rotation.x -= 0.3f * reach;
        n += 1.0f;
    }
}

}  // namespace

// Sets resting targets, lets the attack row replace them, eases state.bossSmooth toward the result
// and poses from it. The resting head and tail sway must be written before the row, or it would
// wipe out the attack's values.
void AnimateVorgrath(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                     ModelPose& pose)
{
    const float c = state.clock;
    BossTargets targets{{}, 5.0f};
    auto& x = targets.value;
    x[kVHeadPitch] = 0.22f;
    x[kVHeadYaw] = 0.12f * std::sin(0.9f * c);
    x[kVTailSway] = 0.25f * std::sin(0.7f * c + 1.3f);
    VorgrathRow(params, BossStepProgress(params), targets);
    ApproachBossSmooth(state, x.data(), kVSmoothedCount, targets.rate, dt);
    LayVorgrath(species, params, state, pose);
    TurnTowardWorldYaw(params, kVorgrathTurnRate, dt, state);
}

// Same order as AnimateVorgrath, with sleep placed between the resting targets and the attack row.
void AnimateBehemoth(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                     ModelPose& pose)
{
    BossTargets targets{{}, 4.0f};
    auto& x = targets.value;
    // The second form carries its tentacles half raised.
    x[kBTentacles] = 0.25f * Clamp(params.bossPhase, 0.0f, 1.0f);
    // Comes before the row so that an attack or stun overrides the sleeping sink and its slow rate
    // of 1.2.
    if (BossAsleep(params)) {
        targets.rate = 1.2f;
        x[kBHeadPitch] = 0.3f;
        x[kBSink] = 7.0f;
    }
    BehemothRow(params, BossStepProgress(params), targets);
    ApproachBossSmooth(state, x.data(), kBSmoothedCount, targets.rate, dt);
    LayBehemoth(species, state, pose);
    TurnTowardWorldYaw(params, kBehemothTurnRate, dt, state);
}
