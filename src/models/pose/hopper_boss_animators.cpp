// The serpent that rolls as a ring and the gliding statue with a heartbeat, instead of the
// plain hop.
#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "models/pose/boss_animator_steps.h"
#include "models/pose/boss_animators.h"
#include "models/pose/boss_pose_parts.h"
#include "models/pose/motion_math.h"

namespace {

using game::BoneId;

constexpr std::uint8_t kStunned = 6;

// ---- Ouroboros ----

enum OuroborosValue : std::size_t {
    kOHeadPitch,
    kOReach,
    kOMouth,
    kOSink,
    kOShiver,
    kOHeadFollow,
    kOSmoothedCount,
    // Values from here on share state.bossSmooth with the ones above but are advanced by
    // RollTheRing, so they must stay past kOSmoothedCount, or the common easing would also pull on
    // them.
    kOUpright = kOSmoothedCount,
    kORoll,
    kORingYaw,
};

constexpr std::uint8_t kRingBite = 128;
constexpr std::uint8_t kRebirth = 129;
constexpr std::uint8_t kClimbTheWall = 130;
constexpr std::uint8_t kRockRain = 131;
constexpr std::uint8_t kRollAroundTheRing = 148;
constexpr float kOuroborosTurnRate = 5.0f;
constexpr float kRollingSpeed = 1.2f;
// The ring's radius in voxels: a speed of 27.4 voxels per second turns it once per radian.
constexpr float kRollRadiusVoxels = 27.4f;
constexpr float kRingCentreHeight = 5.5f;
constexpr float kUprightRise = 21.9f;
constexpr float kBiteLyingYaw = -1.107f;
constexpr float kSettledRoll = 0.03f;

struct RingTargets {
    BossTargets smooth{{}, 4.0f};
    bool rolling = false;
    float rollRate = 0.0f;
    float lyingYaw = 0.0f;
};

// Picks the frame's targets from speed, then sleep, then the attack, so a later stage overrides an
// earlier one. r is the step's progress; values left unset are 0 and ease back to rest.
RingTargets OuroborosChoose(const game::CreatureSpecies& species, const PoseParams& params, float r)
{
    RingTargets t;
    auto& x = t.smooth.value;
    const float speed = std::sqrt(params.velocity.x * params.velocity.x + params.velocity.y * params.velocity.y +
                                  params.velocity.z * params.velocity.z);
    // Rolling without slipping: the angular rate is speed over radius in world units. With
    // voxelSize 0.05 the radius is 1.37, so a speed of 1.37 gives 1 radian per second. The floor
    // of 0.05 prevents a division by zero.
    t.rollRate = speed / (std::max(species.voxelSize, 0.05f) * kRollRadiusVoxels);
    t.rolling = speed > kRollingSpeed;
    if (BossAsleep(params)) {
        x[kOHeadPitch] = -0.1f;
        t.rolling = false;
        t.smooth.rate = 2.0f;
    }
    const std::uint8_t step = params.attackStep;
    auto lieDown = [&] {
        x[kOMouth] = 0.0f;
        x[kOSink] = 1.0f;
        t.rolling = false;
    };
    switch (params.attackId) {
    case kStunned:
        t.smooth.rate = 6.0f;
        x[kOHeadPitch] = -0.4f;
        x[kOSink] = 1.0f;
        x[kOShiver] = 0.6f;
        t.rolling = false;
        break;
    case kRingBite:
        t.rolling = false;
        t.lyingYaw = kBiteLyingYaw;
        // LayOuroboros scales the reach by this weight, so it is held at 1 through all steps of
        // the bite; at 0 the reach would not show.
        x[kOHeadFollow] = 1.0f;
        if (step == 0) {
            t.smooth.rate = 6.0f;
            x[kOHeadPitch] = 0.6f * r;
            x[kOMouth] = r;
            x[kOReach] = -2.0f * r;
        } else if (step == 1) {
            t.smooth.rate = 20.0f;
            x[kOHeadPitch] = 0.2f;
            x[kOMouth] = 1.0f;
            x[kOReach] = 10.0f;
        } else {
            t.smooth.rate = 3.0f;
            x[kOHeadPitch] = -0.25f;
            x[kOSink] = 1.0f;
            x[kOReach] = 4.0f;
        }
        break;
    case kRebirth:
        t.smooth.rate = 5.0f;
        t.rolling = false;
        if (step == 1)
            x[kOShiver] = 0.4f;
        break;
    case kClimbTheWall:
        if (step >= 4) {
            lieDown();
        } else {
            // Steps 0 and 1 turn at the rate of the real speed, step 2 stands without turning, and
            // step 3 turns at a fixed rate even if the creature does not move.
            t.rolling = true;
            if (step == 2)
                t.rollRate = 0.0f;
            else if (step == 3)
                t.rollRate = 6.0f;
        }
        break;
    case kRockRain:
    case kRollAroundTheRing:
        if (params.attackId == kRollAroundTheRing && step >= 3) {
            lieDown();
        } else if (step <= (params.attackId == kRockRain ? 1 : 2)) {
            t.rolling = true;
            if (step == 0)
                t.rollRate = 8.0f * r + 2.0f;
        }
        break;
    default: break;
    }
    return t;
}

// The ring stands up and rolls, or finishes its turn to a whole revolution and lies down.
void RollTheRing(const PoseParams& params, const RingTargets& t, float dt, PoseState& state)
{
    auto& s = state.bossSmooth;
    const bool attacking = params.attackId != 0;
    if (t.rolling) {
        // The remainder keeps the angle below one turn, which the choice of the nearer whole turn
        // below relies on.
        s[kORoll] = std::fmod(s[kORoll] + t.rollRate * dt, kTwoPi);
        // The rolling ring leans more as bossPhase grows: phase 0 aims at 1, phase 1 at 0.62, a
        // tilt of about 56 degrees instead of 90.
        s[kOUpright] = ExpApproach(s[kOUpright], 1.0f - 0.38f * Clamp(params.bossPhase, 0.0f, 1.0f), 3.0f, dt);
        s[kORingYaw] = ExpApproachAngle(s[kORingYaw], 0.0f, 4.0f, dt);
        return;
    }
    // Takes the nearer whole turn: a roll of 2.0 goes back to 0, one of 4.0 goes on to 6.28.
    const float whole = s[kORoll] <= kPi ? 0.0f : kTwoPi;
    s[kORoll] = ExpApproach(s[kORoll], whole, attacking ? 9.0f : 4.0f, dt);
    // Uprightness starts to fall only when the roll is within 0.03 radians of a whole turn, so the
    // ring does not topple in mid-turn. Replacing a full turn by 0 shows the same pose and keeps
    // the next frame aiming at 0.
    if (std::fabs(s[kORoll] - whole) <= kSettledRoll) {
        s[kORoll] = 0.0f;
        s[kOUpright] = ExpApproach(s[kOUpright], 0.0f, attacking ? 5.0f : 2.5f, dt);
    }
    // Awake, the ring waits until it is more than half down before turning to lyingYaw, so a
    // standing ring that has stopped rolling keeps its yaw.
    if (BossAsleep(params))
        s[kORingYaw] = std::fmod(s[kORingYaw] + 0.15f * dt, kTwoPi);
    else if (s[kOUpright] < 0.5f)
        s[kORingYaw] = ExpApproachAngle(s[kORingYaw], t.lyingYaw, 3.0f, dt);
}

void LayOuroboros(const game::CreatureSpecies& species, const PoseState& state, ModelPose& pose)
{
    const auto& s = state.bossSmooth;
    const float c = state.clock;
    const float u = Clamp(s[kOUpright], 0.0f, 1.0f);
    const float tau = 0.5f * kPi * u;
    const float rho = s[kORoll];
    const float zeta = s[kORingYaw];
    if (const game::ModelPart* bodyPart = species.FindPart(BoneId::kBody)) {
        // The body turns about the ring's centre, above the model origin.
        const Vector3 at = bodyPart->at;
        // Turning about the ring's centre takes an extra offset of d minus the rotated d, where d
        // runs from attachment to centre. The rotation goes by tau about z, rho about x, then zeta
        // about y. With the attachment at the origin, u = 1 and no roll or yaw, d = (0, 5.5, 0)
        // turns to (-5.5, 0, 0), and the offset (5.5, 27.4, 0) puts the centre at (0, 27.4, 0).
        const Vector3 d{-at.x, kRingCentreHeight - at.y, -at.z};
        const float e1 = std::cos(tau) * d.y + std::sin(tau) * d.x;
        const float e2 = std::cos(tau) * d.x - std::sin(tau) * d.y;
        const float e3 = std::sin(rho) * e1 + std::cos(rho) * d.z;
        PartTransform& body = pose.slots[kSlotBody];
        body.rotation.x += rho;
        body.rotation.y += zeta;
        body.rotation.z += tau + 0.03f * s[kOShiver] * std::sin(40.0f * c);
        body.offset.x += d.x - (std::sin(zeta) * e3 + std::cos(zeta) * e2);
        body.offset.y += kUprightRise * u + kRingCentreHeight - at.y - (std::cos(rho) * e1 - std::sin(rho) * d.z) -
                         s[kOSink];
        body.offset.z += d.z - (std::cos(zeta) * e3 - std::sin(zeta) * e2);
    }
    if (PartTransform* head = BonePartSlot(species, BoneId::kHead, pose)) {
        const float follow = Clamp(s[kOHeadFollow], 0.0f, 1.0f);
        const float reach = s[kOReach] * follow;
        head->rotation.x += s[kOHeadPitch];
        // At full follow this takes back the ring's yaw and adds half a turn. The reach direction
        // (-sin zeta, cos zeta), seen in a frame turned by zeta, becomes (0, 1), so the lunge
        // points along +z whichever way the ring lies.
        head->rotation.y += (-kPi - zeta) * follow;
        head->offset.x -= std::sin(zeta) * reach;
        head->offset.y += 6.0f * std::max(0.0f, s[kOHeadPitch]);
        head->offset.z += std::cos(zeta) * reach;
        const float open = 1.0f + 0.08f * Clamp(s[kOMouth], 0.0f, 1.0f);
        head->scale = {open, open, open};
    }
}

// ---- Ankhor ----

enum AnkhorValue : std::size_t {
    kNSink,
    kNBodyPitch,
    kNArmsPitch,
    kNArmsSpread,
    kNHeadPitch,
    kNShake,
    kNSmoothedCount,
};

constexpr std::uint8_t kLavaFists = 140;
constexpr std::uint8_t kHeartbeat = 141;
constexpr std::uint8_t kColumnsUnderfoot = 142;
constexpr std::uint8_t kLavaFissures = 143;
constexpr float kAnkhorTurnRate = 2.0f;

// Writes the attack's values over the walking or sleeping ones AnimateAnkhor has already set.
// Whatever a step leaves alone keeps them, so steps past the last handled one return to that base.
void AnkhorRow(const PoseParams& params, float r, BossTargets& t)
{
    auto& x = t.value;
    const std::uint8_t step = params.attackStep;
    const float v = HoldingProgress(params, r);
    switch (params.attackId) {
    case kStunned:
        t.rate = 6.0f;
        x[kNBodyPitch] = 0.15f;
        x[kNSink] = 3.0f;
        x[kNHeadPitch] = 0.3f;
        x[kNShake] = 0.5f;
        break;
    case kLavaFists:
        if (step == 0) {
            t.rate = 6.0f;
            x[kNArmsPitch] = -2.6f * r;
            x[kNBodyPitch] = -0.1f * r;
            x[kNHeadPitch] = -0.15f * r;
        } else if (step == 1) {
            t.rate = 30.0f;
            // The blow is timed in seconds, not step progress: over 0.12 s the arms go from -2.6,
            // where the raise ended, to -1.0, which the next step holds.
            const float u = Smoothstep(params.attackTime / 0.12f);
            x[kNSink] = 2.0f * u;
            x[kNBodyPitch] = 0.2f * u;
            x[kNArmsPitch] = 1.6f * u - 2.6f;
        } else {
            t.rate = 3.0f;
            x[kNSink] = 2.0f;
            x[kNArmsPitch] = -1.0f;
            x[kNBodyPitch] = 0.2f;
        }
        break;
    case kHeartbeat:
        if (step == 0) {
            t.rate = 4.0f;
            x[kNBodyPitch] = -0.08f * r;
            x[kNHeadPitch] = -0.2f * r;
            x[kNArmsSpread] = 0.5f * r;
        } else if (step == 1) {
            t.rate = 10.0f;
            x[kNBodyPitch] = 0.12f;
            x[kNArmsSpread] = 0.2f;
        }
        break;
    case kColumnsUnderfoot:
    case kLavaFissures:
        if (step <= 1) {
            const bool fissures = params.attackId == kLavaFissures;
            t.rate = 5.0f;
            x[kNArmsPitch] = -0.7f * v;
            x[kNBodyPitch] = 0.3f * v;
            x[kNSink] = (fissures ? 5.0f : 3.0f) * v;
            x[kNShake] = (fissures ? 1.0f : 0.3f) * v;
        }
        break;
    default: break;
    }
}

// A double beat over the heart's cycle b in 0..1.
float HeartPulse(float b)
{
    // Both beats jump to their peak and fall in a straight line: b = 0.06 gives 0.5, b = 0.33
    // gives 0.3, and the rest of the cycle gives 0.
    float pulse = 0.0f;
    if (b < 0.12f)
        pulse += 1.0f - b / 0.12f;
    if (b >= 0.28f && b < 0.38f)
        pulse += 0.6f * (1.0f - (b - 0.28f) / 0.1f);
    return pulse;
}

void LayAnkhor(const game::CreatureSpecies& species, const PoseParams& params, const PoseState& state,
               ModelPose& pose)
{
    const auto& s = state.bossSmooth;
    const float c = state.clock;
    // The pulse is read straight from bossPhase without easing, which would blunt its sudden
    // peaks.
    const float pulse = HeartPulse(Clamp(params.bossPhase, 0.0f, 1.0f));
    const float width = 1.0f + 0.03f * pulse * (BossAsleep(params) ? 0.2f : 1.0f);
    PartTransform& body = pose.slots[kSlotBody];
    body.scale = {width, 1.0f + 0.01f * pulse, width};
    body.offset.y -= s[kNSink];
    body.rotation.x += s[kNBodyPitch];
    body.rotation.z += 0.02f * s[kNShake] * std::sin(33.0f * c) + 0.03f * std::sin(0.9f * c) * (state.moveBlend + 0.3f);
    if (PartTransform* head = BonePartSlot(species, BoneId::kHead, pose))
        head->rotation.x += s[kNHeadPitch] - 0.5f * s[kNBodyPitch];
    // side mirrors the spread and also shifts the idle swing by one radian each way, so the hands
    // do not move in step.
    for (auto [bone, side] : {std::pair{BoneId::kHandR, 1.0f}, std::pair{BoneId::kHandL, -1.0f}}) {
        if (PartTransform* hand = BonePartSlot(species, bone, pose)) {
            hand->rotation.x += 0.05f * std::sin(1.3f * c + side) + s[kNArmsPitch];
            hand->rotation.z += side * s[kNArmsSpread];
        }
    }
}

}  // namespace

void AnimateOuroboros(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                      ModelPose& pose)
{
    // Targets must be eased and the roll advanced before LayOuroboros reads the state, or the pose
    // would lag a frame.
    const RingTargets targets = OuroborosChoose(species, params, BossStepProgress(params));
    ApproachBossSmooth(state, targets.smooth.value.data(), kOSmoothedCount, targets.smooth.rate, dt);
    RollTheRing(params, targets, dt, state);
    LayOuroboros(species, state, pose);
    TurnTowardWorldYaw(params, kOuroborosTurnRate, dt, state);
}

void AnimateAnkhor(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                   ModelPose& pose)
{
    BossTargets targets{{}, 4.0f};
    auto& x = targets.value;
    x[kNArmsPitch] = 0.3f * state.moveBlend;
    if (BossAsleep(params)) {
        targets.rate = 1.2f;
        x[kNArmsPitch] = 0.6f;
        x[kNSink] = 18.0f;  // buried
        x[kNHeadPitch] = 0.35f;
    }
    AnkhorRow(params, BossStepProgress(params), targets);
    ApproachBossSmooth(state, x.data(), kNSmoothedCount, targets.rate, dt);
    LayAnkhor(species, params, state, pose);
    TurnTowardWorldYaw(params, kAnkhorTurnRate, dt, state);
}
