// Leviatan, karybdis and kraken: the deep swimmers, a sea serpent, a whirlpool and an
// eight-armed kraken.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/vector_math.h"
#include "models/pose/boss_animator_steps.h"
#include "models/pose/boss_animators.h"
#include "models/pose/boss_pose_parts.h"
#include "models/pose/motion_math.h"
#include "models/pose/swimmer_boss_frame.h"

// Gathers the attack, clock and motion inputs into one frame record, without changing the state,
// for the swimming bosses' animators here and in the companion source. The three animators below
// fill rest targets, let an attack row overwrite some, ease state.bossSmooth toward them and add
// the result to the parts. Karybdis also keeps a running spin angle in that array and turns its
// body about the model's axis, with the head undoing the spin; the kraken sweeps its tentacles by
// step time, outside the smoothing. A boss counts as asleep only with no alert and no attack, so
// sleeping targets never meet an attack row.
SwimmerFrame MeasureSwimmer(const PoseParams& params, const PoseState& state)
{
    SwimmerFrame f;
    f.attack = params.attackId;
    f.step = params.attackStep;
    f.T = params.attackTime;
    f.D = params.attackLength;
    f.R = BossStepProgress(params);
    f.c = state.clock;
    f.phase = state.cyclePhase;
    f.m = state.moveBlend;
    f.vy = params.velocity.y;
    f.bossPhase = params.bossPhase;
    f.asleep = params.alert == 0 && params.attackId == 0;
    return f;
}

namespace {

using game::BoneId;

enum Leviatan : std::size_t { kJaw, kStroke, kPitch, kYaw, kRoll, kShiver, kFins, kLeviatanCount };

// Writes over the rest targets that AnimateLeviatan has set, and what a step does not name stays
// at rest: in attack 105 the fins stop in step 0, beat at 0.6 in step 1 and are back to their
// swimming value after that.
void LeviatanRow(const SwimmerFrame& f, std::array<float, kLeviatanCount>& t, float& k)
{
    const float R = f.R;
    const float T = f.T;
    const std::uint8_t s = f.step;
    switch (f.attack) {
    case 104:
        k = 6.0f;
        t[kStroke] = s == 0 ? 0.02f : 0.0f;
        t[kRoll] = s == 0 ? 0.3f * std::sin(3.0f * T) : 0.25f * std::sin(2.0f * T);
        break;
    case 105:
        if (s == 0) {
            k = 12.0f;
            Set(t, {{kJaw, 0.1f}, {kStroke, 0.0f}, {kPitch, -0.05f}, {kFins, 0.0f}});
        } else if (s == 1) {
            k = 20.0f;
            Set(t, {{kJaw, 0.95f}, {kStroke, 0.55f}, {kFins, 0.6f}});
        } else {
            k = 8.0f;
            Set(t, {{kJaw, 0.05f}, {kStroke, 0.18f}});
        }
        break;
    case 106:
        k = 10.0f;
        t[kShiver] = s == 0 ? 1.0f : 0.4f;
        t[kStroke] = 0.02f;
        break;
    case 107:
        if (s == 0) {
            k = 5.0f;
            Set(t, {{kJaw, 1.3f * R}, {kPitch, -0.25f * R}});
        } else if (s == 1) {
            k = 5.0f;
            // Holds the jaw and pitch that step 0 reaches at R = 1, so the targets do not jump
            // between the steps. The yaw sway runs on T and starts from 0.
            Set(t, {{kJaw, 1.3f}, {kPitch, -0.25f}, {kYaw, 0.12f * std::sin(2.0f * T)}});
        } else {
            k = 6.0f;
            t[kJaw] = 0.1f;
        }
        break;
    default: break;
    }
}

enum Karybdis : std::size_t { kRise, kSink, kLunge, kBite, kSwallow, kCrown, kGlare, kKarybdisCount };
// The spin angle sits one slot past the smoothed values, at index 7. ApproachBossSmooth is given
// only the first seven, and AnimateKarybdis moves this one itself, so bossSmooth needs at least 8
// entries.
constexpr std::size_t kSpinAngle = kKarybdisCount;
constexpr float kFreeSpin = -1.0f;  // a spin speed below 0: the spin is locked to the front

// Fills the targets and the rate; answers the spin speed, or kFreeSpin when the spin is locked.
float KarybdisRow(const SwimmerFrame& f, std::array<float, kKarybdisCount>& t, float& k)
{
    const float R = f.R;
    const std::uint8_t s = f.step;
    switch (f.attack) {
    case 132:
        if (s == 0) Row(k, 6.0f, t, {{kLunge, R}});
        else if (s == 1) Row(k, 30.0f, t, {{kBite, 1.0f}});
        else Row(k, 12.0f, t, {{kBite, 1.0f - R}});
        return kFreeSpin;
    case 133:
        if (s == 0) Row(k, 4.0f, t, {{kSwallow, R}});
        else if (s == 1) Row(k, 4.0f, t, {{kSwallow, 1.0f}});
        else if (s == 2) Row(k, 8.0f, t, {{kSwallow, 0.1f}, {kLunge, 0.4f}});
        else if (s == 3) Row(k, 25.0f, t, {{kSwallow, 1.2f}});
        return kFreeSpin;
    case 134:
        k = 3.0f;
        t[kRise] = s == 0 ? R : s == 1 ? 1.0f : 0.0f;
        // The speed climbs from the waking 0.5 to 2.5 over step 0, turns at 2.6 in step 1 and
        // drops back to 0.5. It may step like this because the caller adds it up into an angle,
        // which stays continuous.
        return s == 0 ? 2.0f * R + 0.5f : s == 1 ? 2.6f : 0.5f;
    case 135:
        k = 6.0f;
        t[kCrown] = s == 0 ? R : s == 1 ? 1.0f : 0.0f;
        t[kGlare] = s <= 1 ? 1.0f : 0.0f;
        return kFreeSpin;
    default: return f.asleep ? 0.08f : 0.5f;
    }
}

float Lift(const game::ModelPart& part, float rise, float sink)
{
    // Heights are measured from 8: rising stretches them by 15 percent and sinking draws them 45
    // percent of the way back. A part at height 18 goes up 1.5 at full rise and down 4.5 at full
    // sink; a part below 8 moves the opposite way.
    const float above = part.at.y - 8.0f;
    return 0.15f * above * rise - 0.45f * above * sink;
}

// The head rides the spin: reaching, biting, aiming at the target when the phase says so.
void KarybdisHead(const game::CreatureSpecies& species, const PoseParams& params, const PoseState& state,
                  ModelPose& pose)
{
    PartTransform* head = BonePartSlot(species, BoneId::kHead, pose);
    if (head == nullptr)
        return;
    const auto& v = state.bossSmooth;
    const float sigma = v[kSpinAngle];
    const float q = Clamp(v[kSink], 0.0f, 1.0f);
    const float l = Clamp(v[kLunge], 0.0f, 1.0f);
    const float b = Clamp(v[kBite], 0.0f, 1.0f);
    const float g = Clamp(v[kGlare], 0.0f, 1.0f);
    const float w = Clamp(v[kSwallow], 0.0f, 1.5f);
    Vector3 reach{0.0f, 6.0f * l, -6.0f * l};
    float pitch = 0.3f * q - 0.5f * l + 0.4f * g;
    const float theta = WrapAngle(params.facingYaw - state.bodyYaw);
    float yaw = (1.0f - q) * Clamp(theta, -1.2f, 1.2f);
    const float phase = params.bossPhase;
    // Between -0.5 and 0.5 the head follows the target by itself, within 1.2 radians and less so
    // while sunk. Outside that range this block replaces the yaw, dropping both limits. A negative
    // phase aims fully; a positive one aims at 0.3 at least and fully once the bite is at 1.
    if (phase > 0.5f || phase < -0.5f) {
        const float aim = Clamp(params.lookPitch, -1.2f, 1.4f);
        const float u = phase <= 0.5f ? 1.0f : std::max(b, 0.3f);
        pitch += aim * u;
        yaw = u * theta;
        if (phase > 0.5f) {
            // Here the phase acts as a distance: the head reaches along the aim by whatever
            // exceeds 14.8, scaled by the bite. A phase of 16.8 with b = 1 gives 2, and one below
            // 14.8 gives nothing.
            const float d = std::max(0.0f, phase - 14.8f) * b;
            reach.x += std::sin(theta) * std::cos(aim) * d;
            reach.y -= std::sin(aim) * d;
            reach.z += std::cos(theta) * std::cos(aim) * d;
        }
    }
    // The head rides the spinning body, so the reach is turned back by sigma, the inverse of the
    // turn AnimateKarybdis gives the body, and the yaw below drops sigma too. With sigma at a
    // quarter turn, a reach of -6 in z becomes an offset of 6 in x, which the body's turn carries
    // back to -6 in z.
    head->offset.x += reach.x * std::cos(sigma) - reach.z * std::sin(sigma);
    head->offset.y += reach.y;
    head->offset.z += reach.x * std::sin(sigma) + reach.z * std::cos(sigma);
    head->rotation.x -= pitch - 0.25f * w;
    head->rotation.y += yaw - kPi - sigma;
    head->rotation.z += 0.03f * v[kCrown] * std::sin(29.0f * state.clock);
    head->scale = {1.0f + 0.06f * w, 1.0f + 0.06f * w, 1.0f};
}

enum Kraken : std::size_t { kKrakenSink, kCurl, kSlam, kSpreadArms, kKrakenShake, kKrakenCount };

// The tentacles' sweep in attack 155 step 1: back and forth once per period.
float TentacleSweep(const SwimmerFrame& f)
{
    if (f.attack != 155 || f.step != 1)
        return 0.0f;
    // A pass takes half the step, and odd passes run the other way. With D = 2 the period is 1: T
    // = 0.25 gives -0.7, T = 1 gives 1.4 from either side, and T = 1.25 gives 0.7. The floor of
    // 0.2 keeps a zero step length from dividing by zero.
    const float period = std::max(0.2f, 0.5f * f.D);
    const float n = std::floor(f.T / period);
    const float along = Clamp((f.T - n * period) / period, 0.0f, 1.0f);
    return static_cast<int>(n) % 2 == 0 ? 2.8f * along - 1.4f : 1.4f - 2.8f * along;
}

void KrakenRow(const SwimmerFrame& f, std::array<float, kKrakenCount>& t, float& k)
{
    switch (f.attack) {
    case 153:
        k = f.step == 0 ? 6.0f : 20.0f;
        // The sign picks the motion in KrakenTentacles: a positive slam turns the first right
        // tentacle by up to -1.4 about x, and -0.6 turns it by 0.54 the other way.
        t[kSlam] = f.step == 0 ? f.R : -0.6f;
        break;
    case 155:
        if (f.step == 0) Row(k, 6.0f, t, {{kSpreadArms, f.R}});
        else if (f.step == 1) Row(k, 4.0f, t, {{kSpreadArms, 1.0f}});
        break;
    case 156:
        if (f.step <= 1)
            t[kKrakenShake] = 1.0f;
        break;
    default: break;  // 154: the active arm comes in through the phase
    }
}

void KrakenTentacles(const game::CreatureSpecies& species, const SwimmerFrame& f, const PoseState& state,
                     ModelPose& pose)
{
    const auto& v = state.bossSmooth;
    const float cu = Clamp(v[kCurl], 0.0f, 1.0f);
    const float sp = Clamp(v[kSpreadArms], 0.0f, 1.0f);
    const float sweep = TentacleSweep(f);
    float i = 0.0f;
    for (std::uint32_t ring = 1; ring <= 4; ++ring) {
        for (bool left : {false, true}) {
            PartTransform* leg = ExtraPartSlot(species, game::LegExtraSlot(ring, left), pose);
            if (leg == nullptr)
                continue;
            // i counts only the tentacles found, so the wave keeps its even 0.8 spacing when one
            // is missing. Spreading the arms fades the wave out, leaving the sweep to move them.
            const float wave = std::sin(1.6f * f.c + 0.8f * i) * (0.1f * f.m + 0.18f) * (1.0f - sp);
            if (ring <= 2) {
                leg->rotation.x += wave + 0.9f * cu - 0.1f * sp;
                leg->rotation.y += 0.1f * std::sin(1.1f * f.c + 0.8f * i) * (1.0f - sp) + sweep;
            } else {
                leg->rotation.y += sweep;
                leg->rotation.z += (wave - 0.9f * cu) * (left ? -1.0f : 1.0f);
            }
            i += 1.0f;
        }
    }
    if (PartTransform* slammer = ExtraPartSlot(species, game::LegExtraSlot(1, false), pose))
        slammer->rotation.x += 0.9f * std::max(0.0f, -v[kSlam]) - 1.4f * std::max(0.0f, v[kSlam]);
    // The four great arms, the one of the active origin raised.
    const game::ExtraSlot arms[] = {game::LegExtraSlot(5, false), game::LegExtraSlot(5, true),
                                    game::LegExtraSlot(6, false), game::LegExtraSlot(6, true)};
    // Rounds the phase to an arm number from 1 to 4, where 0 raises none: 2.4 gives 2, the left
    // arm of ring 5. The clamp turns a negative phase into 0. The loop counts from 1 to match, and
    // odd numbers are right arms.
    const int active = static_cast<int>(std::floor(Clamp(f.bossPhase, 0.0f, 4.0f) + 0.5f));
    for (int n = 1; n <= 4; ++n) {
        PartTransform* arm = ExtraPartSlot(species, arms[n - 1], pose);
        if (arm == nullptr)
            continue;
        const float side = n % 2 == 1 ? 1.0f : -1.0f;
        arm->rotation.z += (0.08f * std::sin(0.9f * f.c + static_cast<float>(n - 1)) + 0.5f * cu) * side;
        if (n == active)
            arm->rotation.x += 0.7f;
    }
}

}  // namespace

void AnimateLeviatan(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                     ModelPose& pose)
{
    const SwimmerFrame f = MeasureSwimmer(params, state);
    std::array<float, kLeviatanCount> t{};
    t[kJaw] = 0.12f + 0.06f * std::sin(0.8f * f.c);
    t[kStroke] = 0.22f * f.m + 0.06f;
    t[kFins] = 0.25f * f.m + 0.15f;
    float k = 4.0f;
    if (f.asleep) {
        k = 3.0f;
        Set(t, {{kFins, 0.08f}, {kJaw, 0.18f}, {kStroke, 0.04f}, {kPitch, 0.08f}});
    } else if (f.attack == 0 && f.m < 0.15f) {  // hovering, rolling slowly
        t[kStroke] = 0.03f;
        t[kRoll] = 0.35f * std::sin(1.6f * f.c);
        t[kYaw] = 0.15f * std::sin(0.8f * f.c);
    }
    LeviatanRow(f, t, k);
    ApproachBossSmooth(state, t.data(), t.size(), k, dt);

    const auto& v = state.bossSmooth;
    const float A = v[kStroke];
    // As each part takes back the wave of the one before, the yaws of body, neck and tail add up
    // to the tail's wave alone. Here w1 already includes the amplitude A.
    const float w0 = 0.3f * A * std::sin(f.phase);
    const float w1 = A * std::sin(f.phase - 1.1f);
    if (PartTransform* body = BonePartSlot(species, BoneId::kBody, pose)) {
        body->rotation.y += w0;
        body->rotation.x += Clamp(-0.15f * f.vy, -0.35f, 0.35f);
        body->rotation.z += 0.05f * v[kShiver] * std::sin(40.0f * f.c);
    }
    if (PartTransform* neck = ExtraPartSlot(species, game::SegmentExtraSlot(1), pose))
        neck->rotation.y += w1 - w0;
    if (PartTransform* tail = BonePartSlot(species, BoneId::kTail, pose))
        tail->rotation.y += 1.5f * A * std::sin(f.phase - 2.2f) - w1;
    if (PartTransform* head = BonePartSlot(species, BoneId::kHead, pose)) {
        head->rotation.x += v[kPitch];
        head->rotation.y += v[kYaw] - 0.5f * w0;
        head->rotation.z += v[kRoll];
    }
    if (PartTransform* jaw = BonePartSlot(species, BoneId::kHandR, pose))
        jaw->rotation.x += v[kJaw];
    const float fin = v[kFins] * std::sin(0.5f * f.phase);
    if (PartTransform* wing = BonePartSlot(species, BoneId::kWingR, pose))
        wing->rotation.z += fin;
    if (PartTransform* wing = BonePartSlot(species, BoneId::kWingL, pose))
        wing->rotation.z -= fin;
    TurnTowardWorldYaw(params, 3.0f, dt, state);
}

void AnimateKarybdis(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                     ModelPose& pose)
{
    const game::ModelPart* bodyPart = species.FindPart(BoneId::kBody);
    if (bodyPart == nullptr)
        return;
    // The turn comes first here, unlike in the other two animators, because KarybdisHead later
    // measures the target's direction from state.bodyYaw.
    TurnTowardWorldYaw(params, 2.0f, dt, state);
    const SwimmerFrame f = MeasureSwimmer(params, state);
    std::array<float, kKarybdisCount> t{};
    float k = 4.0f;
    if (f.asleep)
        Row(k, 1.5f, t, {{kSink, 1.0f}});
    const float spinSpeed = KarybdisRow(f, t, k);
    ApproachBossSmooth(state, t.data(), t.size(), k, dt);

    // The whirl turns the body about the model's axis; locked, it brings the head to the front.
    float& sigma = state.bossSmooth[kSpinAngle];
    if (spinSpeed < 0.0f) {
        const game::ModelPart* headPart = species.FindPart(BoneId::kHead);
        // The angle at which the body's turn brings the head to x = 0 with z positive. A head at x
        // = 3, z = 3 gives a quarter of pi, negated. Without a head part the spin settles at 0.
        const float front = headPart != nullptr ? -std::atan2(headPart->at.x, headPart->at.z) : 0.0f;
        sigma = ExpApproachAngle(sigma, front, 6.0f, dt);
    } else {
        // Adding a full turn keeps the sum from going negative, since a locked spin can leave
        // sigma below 0: -0.8 comes out near 5.48.
        sigma = std::fmod(sigma + spinSpeed * dt + kTwoPi, kTwoPi);
    }

    const auto& v = state.bossSmooth;
    const float rise = Clamp(v[kRise], 0.0f, 1.0f);
    const float sink = Clamp(v[kSink], 0.0f, 1.0f);
    const float bodyLift = Lift(*bodyPart, rise, sink);
    PartTransform& body = pose.slots[kSlotBody];
    const float ax = bodyPart->at.x;
    const float az = bodyPart->at.z;
    body.rotation.y += sigma;
    // Rotation alone would turn the body about its own anchor, so the offset carries that anchor
    // around the model's axis. An anchor at x = 2, z = 0 after a quarter turn belongs at x = 0, z
    // = -2, which makes both offsets -2.
    body.offset.x += (std::sin(sigma) * az + std::cos(sigma) * ax) - ax;
    body.offset.z += (std::cos(sigma) * az - std::sin(sigma) * ax) - az;
    body.offset.y += bodyLift;
    body.rotation.z += 0.02f * v[kCrown] * std::sin(37.0f * f.c);
    for (std::uint32_t n = 1; n <= 5; ++n) {
        const bool tail = n == 5;
        const game::ModelPart* part =
            tail ? species.FindPart(BoneId::kTail) : FindExtraPart(species, game::SegmentExtraSlot(n));
        PartTransform* slot =
            tail ? BonePartSlot(species, BoneId::kTail, pose) : ExtraPartSlot(species, game::SegmentExtraSlot(n), pose);
        if (part == nullptr || slot == nullptr)
            continue;
        slot->offset.x -= 0.3f * part->at.x * rise;
        // The segments and the tail ride the body, so its lift is taken off and only their own
        // remains. At full rise, a body at height 18 lifts 1.5 and a part at 28 should lift 3, so
        // the part adds 1.5. The x and z terms meanwhile draw it 30 percent toward the axis.
        slot->offset.y += Lift(*part, rise, sink) - bodyLift;
        slot->offset.z -= 0.3f * part->at.z * rise;
        slot->rotation.y += 0.05f * std::sin(0.9f * f.c + static_cast<float>(n));
    }
    KarybdisHead(species, params, state, pose);
}

void AnimateKraken(const game::CreatureSpecies& species, const PoseParams& params, float dt, PoseState& state,
                   ModelPose& pose)
{
    const SwimmerFrame f = MeasureSwimmer(params, state);
    std::array<float, kKrakenCount> t{};
    float k = 4.0f;
    // The sink is a distance, not a weight like the other targets: the body goes down by 6 at the
    // slow rate of 1.
    if (f.asleep)
        Row(k, 1.0f, t, {{kKrakenSink, 6.0f}, {kCurl, 1.0f}});
    KrakenRow(f, t, k);
    ApproachBossSmooth(state, t.data(), t.size(), k, dt);

    const auto& v = state.bossSmooth;
    // Pitch and roll are the kraken's own: whatever came before is replaced.
    if (PartTransform* body = BonePartSlot(species, BoneId::kBody, pose)) {
        body->offset.y -= v[kKrakenSink] - 0.6f * std::sin(0.8f * f.c);
        body->rotation.x = Clamp(-0.2f * f.vy, -0.3f, 0.3f);
        body->rotation.z = 0.03f * v[kKrakenShake] * std::sin(37.0f * f.c) + 0.04f * std::sin(0.6f * f.c);
    }
    KrakenTentacles(species, f, state, pose);
    TurnTowardWorldYaw(params, 2.0f, dt, state);
}
