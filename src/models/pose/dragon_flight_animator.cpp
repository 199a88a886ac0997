// The dragon body plan (four legs, two wings, a long neck and tail) driven by the dragon's
// attacks: it flies, lands with folded wings, walks, breathes fire, whips, bites and crashes.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/vector_math.h"
#include "models/definitions/boss_queries.h"
#include "models/pose/boss_animator_steps.h"
#include "models/pose/boss_animators.h"
#include "models/pose/boss_pose_parts.h"
#include "models/pose/motion_math.h"

namespace {

// The dragon's attacks.
constexpr std::uint8_t kPerched = 19;
// An attack with no row of its own: it keeps the grounded resting pose from RestTargets.
constexpr std::uint8_t kOnTheGround = 35;
constexpr std::uint8_t kFireBreath = 36;
constexpr std::uint8_t kFlamingPass = 37;
constexpr std::uint8_t kLanding = 38;
constexpr std::uint8_t kTakeOff = 39;
constexpr std::uint8_t kTailWhip = 40;
constexpr std::uint8_t kGeysers = 41;
constexpr std::uint8_t kSnap = 42;
constexpr std::uint8_t kCauldron = 43;

// dragonSmooth, in order: the fourteen smoothed values, the wing roll and sweep, the phases.
enum DragonValue : std::size_t {
    // The order is a contract: these indices address both DragonTargets::value and dragonSmooth,
    // so a new smoothed value belongs before kSmoothedCount.
    kGrounded,
    kFolded,
    kBodyPitch,
    kBodyDrop,
    kBodyYaw,
    kHeadPitch,
    kHeadYaw,
    kHeadRoll,
    kJaw,
    kTailPitch,
    kTailYaw,
    kLegTuck,
    kReach,
    kSquat,
    // Entries below this are eased together in AnimateDragonFlight. Those from here on share the
    // array but are advanced on their own, so dragonSmooth needs at least 18 entries.
    kSmoothedCount,
    kWingRoll = kSmoothedCount,
    kWingSweep,
    kWingPhase,
    kWalkPhase,
};

// The whole sweep, not half of it, used when the species has no fire-breath entry.
constexpr float kNoEntryAngleDegrees = 60.0f;
constexpr float kFastClimb = 1.5f;
// Wings follow at least this fast; at the default rate of 5 the smoothing would flatten the beat.
constexpr float kMinWingRate = 12.0f;
constexpr float kShortestStep = 0.05f;

// What one frame asks for. It is rebuilt every frame, so a row needs to set only what differs from
// rest, and nothing lingers from the previous step.
struct DragonTargets {
    std::array<float, kSmoothedCount> value{};
    float rate = 5.0f;
    float beat = 0.7f;  // wing beats per second
    float amplitude = 0.9f;
    bool wingFixed = false;
    float wingAngle = 0.0f;
    float sweepBase = 0.0f;
    float shake = 0.0f;

    void Beat(float perSecond, float size)
    {
        beat = perSecond;
        amplitude = size;
    }
    // Holds the wings at an angle in place of beating. It also stops the body's bob, though the
    // wing phase keeps running underneath.
    void FixWing(float angle)
    {
        wingFixed = true;
        wingAngle = angle;
    }
};

// Steps 4..7 of the fire breath are its version on the ground.
constexpr std::uint8_t kBreathGroundBit = 4;

// Decides whether RestTargets starts from standing with folded wings or from flying. An attack not
// listed counts as flying.
bool OnTheGroundDuring(std::uint8_t attack, std::uint8_t step)
{
    switch (attack) {
    case kPerched: return step == 1 || step == 2;
    case kOnTheGround:
    case kTailWhip:
    case kGeysers:
    case kSnap: return true;
    // Step 6 is binary 110, so the bit is set and it counts as grounded; step 2 is the same phase
    // in the air.
    case kFireBreath: return (step & kBreathGroundBit) != 0;
    case kLanding:
    case kCauldron: return step >= 2;
    case kTakeOff: return step == 0;
    default: return false;
    }
}

// The half-angle of the breath's sweep, from the species' fire-breath entry.
float BreathHalfAngle(const game::CreatureSpecies& species)
{
    const game::BossAttack* entry = game::FindBossAttack(species.boss, kFireBreath);
    const float degrees = entry != nullptr ? entry->angle : kNoEntryAngleDegrees;
    // Sixty degrees gives 0.524 rad. The upper limit of 0.9 rad caps entries wider than about 103
    // degrees.
    return Clamp(0.5f * degrees * kPi / 180.0f, 0.1f, 0.9f);
}

// Runs before the attack's row, which then overrides single values.
void RestTargets(const PoseParams& params, const PoseState& state, bool grounded, DragonTargets& t)
{
    if (grounded) {
        t.value[kGrounded] = 1.0f;
        t.value[kFolded] = 1.0f;
    } else {
        // Climbing at 5 gives -0.15 rad; beyond a vertical speed of 10 either way the tilt stops
        // growing.
        t.value[kBodyPitch] = Clamp(-0.03f * params.velocity.y, -0.3f, 0.3f);
        if (params.velocity.y > kFastClimb)
            t.Beat(0.95f, 1.05f);
    }
    t.value[kHeadYaw] = 0.5f * state.headYaw;
    // Set on the ground too, where it has no effect once kGrounded has eased to 1.
    t.value[kLegTuck] = 1.2f;
}

void PerchRow(std::uint8_t step, float c, DragonTargets& t)
{
    if (step == 1 || step == 2) {
        t.rate = 3.0f;
        t.value[kSquat] = 1.0f;
        // Slow breathing: the drop moves between 3.5 and 3.2.
        t.value[kBodyDrop] = 3.5f - 0.3f * (0.5f + 0.5f * std::sin(1.3f * c));
        t.value[kTailYaw] = 1.4f;
        if (step == 1) {
            t.value[kHeadPitch] = 0.4f;
            t.value[kHeadYaw] = -0.9f;
            t.value[kHeadRoll] = 0.2f;
        } else {
            t.value[kHeadPitch] = 0.0f;
            t.value[kHeadYaw] = -0.5f;
            t.value[kHeadRoll] = 0.0f;
        }
        return;
    }
    // Steps other than 1 and 2 are flown, with a stronger beat than at rest.
    t.Beat(0.95f, 1.05f);
}

void BreathRow(const game::CreatureSpecies& species, const PoseParams& params, float r, bool grounded,
               DragonTargets& t)
{
    // Removes the ground bit, so steps 5 and 6 run the same branches as 1 and 2, and only the
    // grounded flag changes the angles.
    const std::uint8_t step = params.attackStep & static_cast<std::uint8_t>(~kBreathGroundBit);
    if (step == 1) {
        t.value[kBodyPitch] = (grounded ? -0.15f : -0.35f) * r;
        t.value[kHeadPitch] = -0.45f * r;
        t.value[kJaw] = 0.12f * r;
        t.Beat(0.55f, 0.7f);
    } else if (step == 2) {
        t.rate = 12.0f;
        const float half = BreathHalfAngle(species);
        const float p = Clamp(params.attackTime / std::max(params.attackLength, kShortestStep), 0.0f, 1.0f);
        // Sweeps linearly from -half to +half over the step, so the fire crosses the arc at an
        // even pace.
        const float sweep = 2.0f * half * p - half;
        // Head and body share the turn three to one. For a half-angle of 0.524 the head goes to
        // 0.393 and the body to 0.131, which add up to the full angle.
        t.value[kHeadYaw] = 0.75f * sweep;
        t.value[kBodyYaw] = 0.25f * sweep;
        t.value[kBodyPitch] = grounded ? 0.1f : -0.3f;
        t.value[kHeadPitch] = grounded ? 0.35f : 0.75f;
        t.value[kHeadRoll] = 0.0f;
        t.value[kJaw] = 0.55f;
        t.Beat(0.6f, 0.6f);
    }
}

void FlamingPassRow(std::uint8_t step, float time, float length, DragonTargets& t)
{
    if (step == 0) {
        t.Beat(0.95f, 1.05f);
    } else if (step == 1) {
        // Together, u opens the jaw during the first 0.3 s and e closes it over the last 30
        // percent of the step.
        const float e = 1.0f - SmoothstepAfter(time, 0.7f * length, 0.3f * length);
        const float u = Smoothstep(time / 0.3f);
        t.value[kBodyPitch] = -0.3f;
        t.value[kHeadPitch] = -0.6f * e * u;
        t.value[kJaw] = 0.6f * e * u;
    } else if (step == 2) {
        t.rate = 8.0f;
        t.value[kHeadPitch] = 0.5f;
        t.value[kBodyPitch] = 0.12f;
        t.value[kJaw] = 0.5f;
        t.value[kLegTuck] = 1.3f;
        // Glides with the wings held still and swept back a little.
        t.sweepBase = 0.4f;
        t.FixWing(0.2f);
    } else {
        t.value[kBodyPitch] = -0.3f;
        t.value[kHeadPitch] = 0.0f;
        t.Beat(1.0f, 1.1f);
    }
}

// Step 0 matches no branch and keeps the resting flight.
void LandingRow(std::uint8_t step, float time, float length, float r, DragonTargets& t)
{
    if (step == 1) {
        t.rate = 8.0f;
        t.value[kBodyPitch] = -0.25f;
        t.value[kLegTuck] = -0.3f;
        t.FixWing(1.1f);
    } else if (step == 2) {
        t.rate = 20.0f;
        t.value[kHeadPitch] = 0.2f;
        // The step already counts as grounded, which would fold the wings; this keeps them open
        // for the impact. Step 3 leaves the value alone, so they fold there.
        t.value[kFolded] = 0.0f;
        t.FixWing(1.0f - 0.6f * r);
        // Shake and crouch are strongest at touchdown and fade out with the step.
        t.shake = 0.4f * (1.0f - r);
        t.value[kBodyDrop] = 3.0f * (1.0f - r);
    } else if (step == 3) {
        t.value[kHeadPitch] = -0.35f;
        t.value[kJaw] = 0.5f * (1.0f - SmoothstepAfter(time, length - 0.3f, 0.3f));
    }
}

void TakeOffRow(std::uint8_t step, float time, float r, DragonTargets& t)
{
    // Still on the ground: the wings unfold and rise to 1 rad as the body crouches by 2. The early
    // return keeps the flight values below from applying.
    if (step == 0) {
        t.value[kHeadPitch] = -0.3f * r;
        t.value[kFolded] = 1.0f - r;
        t.value[kBodyDrop] = 2.0f * r;
        t.FixWing(r);
        return;
    }
    t.value[kBodyPitch] = -0.4f;
    // Brings the legs up gradually over the first 0.6 s, replacing the resting tuck that would
    // apply at once.
    t.value[kLegTuck] = 1.2f * Smoothstep(time / 0.6f);
    t.Beat(1.1f, 1.15f);
}

void TailWhipRow(std::uint8_t step, float time, float r, DragonTargets& t)
{
    if (step == 0) {
        t.value[kHeadYaw] = -0.4f * r;
        t.value[kBodyDrop] = r;
        t.value[kBodyYaw] = -0.6f * r;
        t.value[kTailYaw] = -1.2f * r;
    } else if (step == 1) {
        t.rate = 25.0f;
        const float u = Smoothstep(time / 0.3f);
        t.value[kHeadYaw] = -0.4f;
        t.value[kBodyDrop] = 1.0f;
        // Starts from the -0.6 where the wind-up ended and reaches 1.6 in 0.3 s, while the tail
        // goes from -1.2 to 1.2.
        t.value[kBodyYaw] = 2.2f * u - 0.6f;
        t.value[kTailYaw] = 2.4f * u - 1.2f;
    } else {
        t.rate = 3.0f;
    }
}

void GeysersRow(std::uint8_t step, float time, float length, float r, DragonTargets& t)
{
    if (step == 0) {
        // In a step of 2 s the head stays raised until 0.6 s and is down by 0.9 s; the feet start
        // with it but take until 1.2 s to reach out.
        const float e = SmoothstepAfter(time, 0.3f * length, 0.15f * length);
        t.value[kJaw] = 0.45f * (1.0f - e);
        t.value[kHeadPitch] = 0.3f - 0.8f * (1.0f - e);
        t.value[kReach] = SmoothstepAfter(time, 0.3f * length, 0.3f * length);
    } else if (step == 1) {
        t.value[kHeadPitch] = -0.2f;
        t.shake = 0.2f;
        t.value[kReach] = 1.0f;
        t.value[kHeadRoll] = 0.0f;
        t.value[kJaw] = 0.3f;
    } else {
        // Draws the feet back over the step, so the reach is gone before the next attack.
        t.value[kReach] = 1.0f - r;
    }
}

void SnapRow(std::uint8_t step, float time, float r, DragonTargets& t)
{
    if (step == 0) {
        t.value[kHeadPitch] = -0.4f * r;
        t.value[kBodyDrop] = 0.8f * r;
        t.value[kJaw] = 0.6f * r;
    } else if (step == 1) {
        t.rate = 30.0f;
        const float u = Smoothstep(time / 0.15f);
        t.value[kBodyPitch] = 0.12f * u;
        // The bite takes 0.15 s: the head goes from -0.4 to 0.3 while the jaw shuts.
        t.value[kHeadPitch] = 0.7f * u - 0.4f;
        t.value[kJaw] = 0.6f * (1.0f - u);
    }
}

void CauldronRow(std::uint8_t step, float time, float length, float c, DragonTargets& t)
{
    if (step == 0) {
        t.value[kBodyPitch] = -0.2f;
        t.Beat(1.0f, 1.0f);
    } else if (step == 1) {
        t.rate = 8.0f;
        t.value[kBodyPitch] = 0.5f;
        t.value[kLegTuck] = -0.4f;
        t.sweepBase = 0.9f;
        t.FixWing(0.3f);
    } else {
        // Stays 0 for the first 60 percent of the step, then rises to 1: the jaw closes from 0.6
        // to 0.1 and the head comes down from -0.6 to 0.1.
        const float e = SmoothstepAfter(time, 0.6f * length, 0.4f * length);
        // Overrides the grounded default, so the wings stay spread and waver between 0.5 and 0.7
        // rad.
        t.value[kFolded] = 0.0f;
        t.value[kHeadPitch] = 0.1f - 0.7f * (1.0f - e);
        t.value[kJaw] = 0.5f * (1.0f - e) + 0.1f;
        t.FixWing(0.6f + 0.1f * std::sin(2.0f * c));
    }
}

// Lays the attack's row over the resting targets. The order matters, because the rows assign and
// do not add.
DragonTargets ChooseTargets(const game::CreatureSpecies& species, const PoseParams& params, const PoseState& state)
{
    const std::uint8_t attack = params.attackId;
    const std::uint8_t step = params.attackStep;
    const bool grounded = OnTheGroundDuring(attack, step);
    const float r = BossStepProgress(params);
    const float time = params.attackTime;
    // Keeps the fractions of the length used by the rows above zero.
    const float length = std::max(params.attackLength, kShortestStep);
    DragonTargets t;
    RestTargets(params, state, grounded, t);
    switch (attack) {
    case kPerched: PerchRow(step, state.clock, t); break;
    case kFireBreath: BreathRow(species, params, r, grounded, t); break;
    case kFlamingPass: FlamingPassRow(step, time, length, t); break;
    case kLanding: LandingRow(step, time, length, r, t); break;
    case kTakeOff: TakeOffRow(step, time, r, t); break;
    case kTailWhip: TailWhipRow(step, time, r, t); break;
    case kGeysers: GeysersRow(step, time, length, r, t); break;
    case kSnap: SnapRow(step, time, r, t); break;
    case kCauldron: CauldronRow(step, time, length, state.clock, t); break;
    default: break;
    }
    t.value[kTailPitch] = 0.0f;
    return t;
}

// Eases the wing values here, not in the common loop, because they follow at their own rate. The
// wing phase must already have been advanced for this frame.
void PoseWings(const DragonTargets& t, float dt, std::array<float, kDragonSmoothCount>& v, ModelPose& pose)
{
    const float f = std::sin(v[kWingPhase]);
    const float folded = Clamp(v[kFolded], 0.0f, 1.0f);
    // The beat is lopsided, higher above the body than below: with the resting amplitude of 0.9 it
    // runs from -0.27 to 0.9 rad.
    const float angle = t.wingFixed ? t.wingAngle : (0.65f * f + 0.35f) * t.amplitude;
    const float wingRate = std::max(t.rate, kMinWingRate);
    // Blends from the flying angle to a folded -0.55. When fully folded, beat and fixed angle no
    // longer matter.
    v[kWingRoll] = ExpApproach(v[kWingRoll], (-0.55f - angle) * folded + angle, wingRate, dt);
    v[kWingSweep] = ExpApproach(v[kWingSweep], (1.4f - t.sweepBase) * folded + t.sweepBase, wingRate, dt);
    const float sweep = std::fabs(v[kWingSweep]);
    // A folded wing shortens.
    const float length = sweep <= 0.5f ? 1.0f : std::max(0.5f, 1.0f - 0.55f * (sweep - 0.5f));
    // At the folded sweep of 1.4 the length is 1 - 0.55 * 0.9 = 0.505, and the depth shrinks only
    // to about 0.8.
    const Vector3 scale{length, 1.0f, 0.4f * length + 0.6f};
    PartTransform& right = pose.slots[kSlotWingR];
    right.rotation = {0.0f, v[kWingSweep], v[kWingRoll]};
    right.scale = scale;
    PartTransform& left = pose.slots[kSlotWingL];
    left.rotation = {0.0f, -v[kWingSweep], -v[kWingRoll]};
    left.scale = scale;
}

void PoseBodyAndLimbs(const game::CreatureSpecies& species, const DragonTargets& t, float speed, float c,
                      const std::array<float, kDragonSmoothCount>& v, ModelPose& pose)
{
    const float f = std::sin(v[kWingPhase]);
    // Clamped because this value and the squat serve as blend weights below.
    const float g = Clamp(v[kGrounded], 0.0f, 1.0f);
    const float q = Clamp(v[kSquat], 0.0f, 1.0f);
    const float flap = t.wingFixed ? 0.0f : 1.0f - g;
    // Walking needs ground contact and no squat, and reaches full swing at a speed of 3.
    const float walk = (1.0f - q) * g * Clamp(speed / 3.0f, 0.0f, 1.0f);
    const float sw = std::sin(v[kWalkPhase]);
    // Two sines of unrelated speed make a rattle that does not visibly repeat; it vanishes when
    // shake is 0.
    const float n = (0.6f * std::sin(23.0f * c) + std::sin(37.0f * c)) * t.shake;

    PartTransform& body = pose.slots[kSlotBody];
    body.offset.x = 0.4f * n;
    // The body sinks as the wings go up and rises as they come down.
    body.offset.y = -2.0f * f * flap - v[kBodyDrop] - 0.4f * std::fabs(sw) * walk;
    body.rotation = {0.05f * q + v[kBodyPitch], v[kBodyYaw], 0.04f * sw * walk + 0.03f * n};
    pose.slots[kSlotHead].rotation = {v[kHeadPitch], v[kHeadYaw], v[kHeadRoll]};
    pose.slots[kSlotTail].rotation = {v[kTailPitch] - 0.1f * f * flap,
                                      0.2f * std::sin(0.5f * v[kWalkPhase]) * walk +
                                          0.15f * std::cos(v[kWingPhase]) * flap + v[kTailYaw],
                                      0.0f};

    // Diagonal pairs step together; the front feet reach out for the geysers.
    const float l = 0.45f * sw * walk;
    const float tuck = v[kLegTuck];
    const float reach = v[kReach];
    // Works out to l * g + tuck * (1 - g): the walking swing on the ground, the tuck in the air
    // and a mix during landing. A squat then turns the leg by up to -1.3.
    const float a = (l - tuck) * g + tuck - 1.3f * q;
    const float b = (-l - tuck) * g + tuck - 1.3f * q;
    for (auto [slot, pitch] : {std::pair{kSlotFootR, a}, std::pair{kSlotFootL, b}}) {
        PartTransform& foot = pose.slots[slot];
        foot.rotation.x = pitch - 0.6f * reach;
        // Offsets are added while rotations are replaced, so the slots must arrive with this
        // frame's base offsets or the feet would drift.
        foot.offset.z += 3.0f * reach + 1.5f * q;
        foot.offset.y -= 1.5f * reach;
    }
    for (auto [slot, pitch] : {std::pair{kSlotFootBackR, b}, std::pair{kSlotFootBackL, a}}) {
        PartTransform& foot = pose.slots[slot];
        foot.rotation.x = pitch;
        foot.offset.z += 1.5f * q;
    }
    // On this body the part under the right-hand bone is the jaw; a species without that part
    // skips it.
    if (PartTransform* jaw = BonePartSlot(species, game::BoneId::kHandR, pose))
        jaw->rotation.x += v[kJaw];
}

}  // namespace

void AnimateDragonFlight(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                         ModelPose& pose)
{
    const DragonTargets targets = ChooseTargets(species, params, state);
    std::array<float, kDragonSmoothCount>& v = state.dragonSmooth;
    // Makes the easing independent of the frame rate: at rate 5, two steps of 0.05 s cover the
    // same 39 percent as one of 0.1 s.
    const float share = 1.0f - std::exp(-targets.rate * dt);
    for (std::size_t i = 0; i < kSmoothedCount; ++i)
        v[i] += (targets.value[i] - v[i]) * share;

    const float speed = std::hypot(params.velocity.x, params.velocity.z);
    // The phase is accumulated, not computed from the clock, so a change of beat speeds the wings
    // up without a jump.
    v[kWingPhase] = std::fmod(v[kWingPhase] + targets.beat * kTwoPi * dt, kTwoPi);
    // Tied to distance: one walk cycle per 2.2 units at scale 1, and longer strides for larger
    // dragons.
    v[kWalkPhase] = std::fmod(v[kWalkPhase] + kTwoPi / (2.2f * std::max(params.sizeScale, 0.3f)) * speed * dt, kTwoPi);

    PoseWings(targets, dt, v, pose);
    PoseBodyAndLimbs(species, targets, speed, state.clock, v, pose);
}
