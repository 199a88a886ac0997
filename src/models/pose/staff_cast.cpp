/*
 * Poses the hands, body, head and feet of a figure that charges or releases a staff spell.
 * AnimateStaffCast picks the phase, packs resting hands, anchors, sizes and clocks into a CastRig
 * and gets a CastPose back. A charge layers timed blends over the resting pose; a release goes
 * from the charge pose reached to CastStrikePose and then back to rest. Habits of some races come
 * on top. The hands are then written out whole, while the body, head and feet receive added
 * offsets that other movement scales down.
 */
#include "models/pose/staff_cast.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "models/pose/biped_curves.h"
#include "models/pose/motion_math.h"

namespace {

constexpr float kFrogmanLeadSeconds = 0.14f;
constexpr float kStrikeSeconds = 0.16f;
constexpr float kGolemReach = 0.35f;

constexpr std::uint8_t kFire = 0;
constexpr std::uint8_t kIce = 1;
constexpr std::uint8_t kLightning = 2;
constexpr std::uint8_t kPoison = 3;
constexpr std::uint8_t kShadow = 4;
constexpr std::uint8_t kHoly = 5;

// The phases below count on 0 for negative input and 1 for input above 1: when a charge begins, (t
// - 0.35) / 0.65 is about -0.54.
float S(float x) { return Smoothstep(x); }

Vector3 Toward(const Vector3& current, const Vector3& target, float w) { return current + (target - current) * w; }

float Lead(RaceKind kind) { return kind == RaceKind::kFrogman ? kFrogmanLeadSeconds : 0.0f; }

// Length of a release after the lead, with the strike included. AnimateStaffCast and
// CastReleasePose both build their end time from it, so the pose is back at rest when the cast
// stops being drawn.
float HoldSeconds(std::uint8_t tier) { return tier < 3 ? 0.5f : 0.8f; }

// A key position of each hand in its reach units.
Vector3 Right(const CastRig& rig, float a, float b, float c) { return Vector3{a, b, c} * rig.rightUnit; }
// The left hand sits at negative x, so positive a moves it inward, while for the right hand inward
// is negative.
Vector3 Left(const CastRig& rig, float a, float b, float c) { return Vector3{a, b, c} * rig.leftUnit; }

// AnimateStaffCast draws a charge only from tier 2 up, so from there this pose serves just as the
// starting point of a release.
void ChargeTierOne(const CastRig& rig, float t, CastPose& p)
{
    p.rightOffset = rig.rest.rightOffset + Vector3{-0.2f * t * rig.rightAnchor.x, 3.5f * t, -0.5f * t};
    p.rightRotation = {-1.3f - 0.25f * t, 0.0f, 0.12f};
    p.leftOffset = {-0.35f * t * rig.leftAnchor.x, 2.8f * t, 4.5f * t};
    p.leftRotation = {rig.aimPitch - 1.2f * t, 0.0f, p.leftRotation.z};
    // Full grip is reached at a third of the charge.
    p.gripWeight = Clamp01(3.0f * t);
}

// Both hands on the staff, the left one on the shaft below the right.
void ChargeTierTwo(const CastRig& rig, float t, CastPose& p)
{
    // m brings the hands to the staff during the first 35 percent of the charge; o then raises the
    // right hand and lets the tremble w in over the rest.
    const float m = S(t / 0.35f);
    const float o = S((t - 0.35f) / 0.65f);
    const float w = std::sin(38.0f * rig.now);
    p.rightOffset = Toward(p.rightOffset, Right(rig, -2.5f, 2.4f + 0.4f * o + 0.15f * o * w, 3.2f - 0.8f * o), m);
    p.rightRotation = Toward(p.rightRotation, {-0.95f, 0.0f, 0.0f}, m);
    // Takes the right hand's position, steps down the shaft and subtracts the left anchor to get
    // an offset, so rightOffset must be final by now. With anchors at x 6 and -6, a unit of 1 and
    // a right offset of (-2.5, 2.8, 2.4), the left offset is (7.9, 0.4, 1.6).
    p.leftOffset = rig.rightAnchor + p.rightOffset - Vector3{1.6f, 2.4f, 0.8f} * rig.rightUnit - rig.leftAnchor;
    p.leftRotation = p.rightRotation;
    p.gripWeight = m;
    p.bodyTilt = -0.06f * o;
}

void ChargeFire(const CastRig& rig, float t, float w, CastPose& p)
{
    const float e = S(std::min(t / 0.3f, 1.0f));
    p.rightOffset = Toward(p.rightOffset, Right(rig, -5.0f, 9.0f, 1.0f), e);
    p.rightRotation = Toward(p.rightRotation, {-1.3f, 0.0f, 0.0f}, e);
    p.leftOffset = Toward(p.leftOffset, Left(rig, 7.0f, 9.5f, 1.0f), e);
    p.leftRotation = {-2.0f, 0.0f, 0.0f};
    p.gripWeight = e;
    p.feetSpread = e;
    p.rightOffset.y += w * rig.rightUnit;
    p.leftOffset.y += w * rig.leftUnit;
}

void ChargeIce(const CastRig& rig, float t, float a, float r, float w, CastPose& p)
{
    const float v = rig.leftUnit;
    const float c = S(std::min(t / 0.3f, 1.0f));
    const float g = S(t / 0.1f);
    // With a reach of 4 the arc starts at x -3, y 3, passes x 1, y 7 halfway and ends at x 5, y 3,
    // in left units. For an elf the reach is 5.4. g draws the hand onto the arc during the first
    // tenth of the charge.
    const float k = 4.0f * rig.elfReach;
    // The left hand traces half a circle, then hovers.
    p.leftOffset = Toward(p.leftOffset,
                          {(1.0f - std::cos(kPi * c) * k) * v, (std::sin(kPi * c) * k + 3.0f) * v, 2.0f * v}, g);
    p.leftOffset = Toward(p.leftOffset, {(std::sin(1.5f * rig.now) - 2.5f) * v, 5.0f * v, 3.0f * v},
                          S((t - 0.3f) / 0.1f));
    p.leftRotation = {-0.6f, 0.0f, 0.0f};
    p.gripWeight = g;
    p.rightOffset = Toward(rig.rest.rightOffset, Right(rig, -1.0f, 1.0f, 1.0f), a);
    p.rightRotation = Toward(rig.rest.rightRotation, {-0.9f, 0.0f, 0.0f}, a);
    p.bodyAdvance = -0.6f * c;
    // Blends the raised staff over the low hold set above, from t = 0.7 on, and so has to follow
    // it.
    p.rightOffset = Toward(p.rightOffset, Right(rig, -1.5f, 8.0f, 1.5f), r);
    p.rightRotation = Toward(p.rightRotation, {-1.3f, 0.0f, 0.0f}, r);
    p.bodyLift = 0.4f * r;
    p.rightOffset.y += w * rig.rightUnit;
}

void ChargeLightning(const CastRig& rig, float t, CastPose& p)
{
    // Three stages lie over one another: shaking hands from the start, the spin from t = 0.15 and
    // the lowering from 0.7. A blend hides the earlier ones once its weight is 1, so the order of
    // the lines is the order in time.
    const float e = S(t / 0.05f);
    const float d = std::sin(40.0f * rig.now * rig.swingScale) * 0.6f;
    p.rightOffset = Toward(p.rightOffset, Right(rig, d - 3.0f, 1.5f, 3.0f), e);
    p.rightRotation = Toward(p.rightRotation, {-0.4f, 0.0f, 0.0f}, e);
    p.leftOffset = Toward(p.leftOffset, Left(rig, 3.0f - d, 1.5f, 3.0f), e);
    p.leftRotation = {0.0f, 0.0f, 0.0f};
    p.gripWeight = e;
    const float g2 = S((t - 0.15f) / 0.1f);
    const float f = S((t - 0.7f) / 0.1f);
    const float h = WrapAngle(rig.chargeTime * 14.0f * rig.swingScale);  // the staff spins
    p.rightOffset = Toward(p.rightOffset, Right(rig, -2.0f, 7.0f, 0.5f), g2);
    // The factor 1 - f takes the spin angle out as the staff is lowered.
    p.rightRotation = Toward(p.rightRotation, {-0.15f, h * (1.0f - f), 0.0f}, g2);
    p.leftOffset = Toward(p.leftOffset, Left(rig, 1.0f, 4.0f, 1.0f), g2);
    p.rightOffset = Toward(p.rightOffset, Right(rig, -1.0f, 4.5f, 2.5f), f);
    p.rightRotation = Toward(p.rightRotation, {-0.8f, 0.0f, 0.0f}, f);
    p.leftOffset = Toward(p.leftOffset, Left(rig, 3.0f, 3.0f, 2.0f), f);
    p.leftRotation = Toward(p.leftRotation, {-1.2f, 0.0f, 0.0f}, f);
}

void ChargePoison(const CastRig& rig, float t, float a, float w, CastPose& p)
{
    const float d = S((t - 0.12f) / 0.28f);
    const float k = rig.chargeTime * 4.0f * rig.swingScale;
    p.rightOffset = Toward(p.rightOffset, Right(rig, -1.5f, 7.5f, 1.0f), d);
    // The two sines run at different speeds, k and 1.3 k, so the stirring hand doesn't repeat one
    // simple loop.
    p.leftOffset =
        Toward(p.leftOffset, Left(rig, 2.0f * std::sin(k) + 1.5f, 2.0f * std::sin(1.3f * k) + 4.0f, 2.0f), d);
    p.leftRotation = {-1.0f, 0.0f, 0.0f};
    p.gripWeight = d;
    p.feetSpread = 0.6f * a;
    // A crouch that is deepest, at -0.6, when t = 0.12, where a is 1 and d still 0; it is gone by
    // t = 0.4.
    p.bodyLift = -0.6f * a * (1.0f - d);
    p.rightOffset.y += w * rig.rightUnit;
}

// The free hand draws a rune circle; tier 4 then traces a figure of eight.
void ChargeRuneCircle(const CastRig& rig, float t, float a, float r, float w, CastPose& p)
{
    const float u = rig.rightUnit;
    const float v = rig.leftUnit;
    const float radius = 5.0f * rig.elfReach;
    const bool tierThree = rig.tier == 3;
    // The circle starts at t = 0.12 and closes at 0.75 for tier 3 or at 0.42 for tier 4.
    const float progress = (t - 0.12f) / (tierThree ? 0.63f : 0.3f);
    const auto circlePoint = [&](float angle) {
        return Vector3{(std::cos(angle) * radius + 6.0f) * v, (std::sin(angle) * radius + 4.0f) * v, 7.5f * v};
    };
    // a reaches 1 just as progress leaves 0, so the hand has arrived at the starting point, angle
    // pi, when the circle begins. It runs from pi to 3 pi and ends where it started.
    if (progress < 0.0f)
        p.leftOffset = Toward(p.leftOffset, circlePoint(kPi), a);
    else
        p.leftOffset = circlePoint(std::min(progress, 1.0f) * 2.0f * kPi + kPi);
    // Has to match the moment the circle closes, 0.12 + 0.63 or 0.12 + 0.3; otherwise the next
    // movement would cut the circle short or leave a pause.
    const float z = tierThree ? 0.75f : 0.42f;
    const float e = S((t - z) / 0.1f);
    if (tierThree) {
        p.leftOffset = Toward(p.leftOffset, Left(rig, 6.0f, 4.0f, 7.5f), e);
    } else {
        const float k = rig.chargeTime * 9.0f * rig.swingScale;
        p.leftOffset = Toward(p.leftOffset,
                              Left(rig, 2.5f * rig.elfReach * std::cos(k) + 6.0f,
                                   2.0f * rig.elfReach * std::sin(2.0f * k) + 4.0f, 5.0f),
                              e);
        // The sway of the staff fades with 1 - r, so it has died away when the blends below have
        // raised both hands.
        p.rightOffset.x += std::sin(0.7f * k) * 0.6f * u * (1.0f - r) * e;
        p.rightOffset.y += std::cos(k) * 0.6f * u * (1.0f - r) * e;
        p.rightOffset = Toward(p.rightOffset, Right(rig, -1.0f, 9.0f, 3.0f), r);
        p.leftOffset = Toward(p.leftOffset, Left(rig, 4.0f, 7.0f, 4.5f), r);
        p.leftRotation = Toward(p.leftRotation, {-2.0f, 0.0f, 0.0f}, r);
        p.rightOffset.y += w * u;
        p.leftOffset.y += 0.6f * w * v;
    }
    // Dwarves stamp as the circle closes.
    if (rig.raceKind == RaceKind::kDwarf && progress >= 1.0f && t - z >= 0.0f && t - z < 0.1f) {
        // Half a sine over a tenth of the charge, zero at both ends so nothing jumps. For tier 3
        // it peaks at t = 0.8, with the hand 3 units further forward and the body 0.5 lower.
        const float b = std::sin((t - z) * kPi / 0.1f);
        p.leftOffset.z += 3.0f * v * b;
        p.bodyLift -= 0.5f * b;
    }
}

void ChargeTierThreeOrFour(const CastRig& rig, float t, CastPose& p)
{
    const float a = S(t / 0.12f);
    p.rightOffset = Toward(p.rightOffset, Right(rig, -1.0f, 2.0f, 4.0f), a);
    p.rightRotation = Toward(p.rightRotation, {-1.3f, 0.0f, 0.0f}, a);
    p.leftRotation = {-1.2f, 0.0f, 0.0f};
    p.gripWeight = a;
    // r raises the staff between t = 0.7 and 0.85, and the tremble w fades in after it, up to
    // 0.95. Tier 3 and lightning use neither.
    const float r = S((t - 0.7f) / 0.15f);
    const float w = std::sin(38.0f * rig.now) * 0.15f * S((t - 0.85f) / 0.1f);
    // Shadow and holy share the rune circle with tier 3. The default case takes poison and also
    // any element value not listed above.
    if (rig.tier == 4 && rig.element != kShadow && rig.element != kHoly) {
        switch (rig.element) {
        case kFire:
            ChargeFire(rig, t, w, p);
            return;
        case kIce:
            ChargeIce(rig, t, a, r, w, p);
            return;
        case kLightning:
            ChargeLightning(rig, t, p);
            return;
        default:
            ChargePoison(rig, t, a, w, p);
            return;
        }
    }
    ChargeRuneCircle(rig, t, a, r, w, p);
}

// p arrives as the resting pose with full grip, so fields that a case leaves out stay at rest. d
// carries the aim, and only lightning and fire turn the staff by it; the others hold a fixed pitch
// of -1.3.
void StrikeTierFour(const CastRig& rig, float d, CastPose& p)
{
    const float rz = rig.rest.rightRotation.z;
    switch (rig.element) {
    case kIce:
        p.rightOffset = Right(rig, -1.0f, 0.5f, 2.5f);
        p.rightRotation = {-1.3f, 0.0f, rz};
        p.leftOffset = Left(rig, -4.0f, 2.0f, 1.0f);
        p.leftRotation = {};
        return;
    case kLightning:
        p.rightOffset = Right(rig, -1.0f, 2.5f, 5.0f);
        p.rightRotation = {d, 0.0f, rz};
        p.leftOffset = Left(rig, 4.0f, 2.5f, 4.0f);
        p.leftRotation = {-1.2f, 0.0f, 0.0f};
        p.bodyAdvance = 0.6f;
        p.bodyTilt = 0.15f;
        return;
    case kPoison:
        p.rightOffset = Right(rig, -1.0f, 0.0f, 3.0f);
        p.rightRotation = {-1.3f, 0.0f, rz};
        p.leftOffset = Left(rig, 2.0f, 2.0f, 2.0f);
        p.leftRotation = {};
        p.bodyLift = -0.6f;
        return;
    case kFire:
        p.rightOffset = Right(rig, -2.0f, 3.5f, 4.0f);
        p.rightRotation = {d, 0.0f, rz};
        p.leftOffset = Left(rig, 6.0f, 3.0f, 3.0f);
        p.leftRotation = {rig.aimPitch - 1.45f, 0.0f, 0.0f};
        p.bodyTilt = 0.2f;
        p.bodyAdvance = 0.4f;
        p.bodyLift = -1.4f;
        return;
    default:  // shadow, holy and any other
        p.rightOffset = Right(rig, -1.0f, -1.5f, 5.0f);
        p.rightRotation = {-1.3f, 0.0f, rz};
        p.leftOffset = Left(rig, 1.0f, 1.0f, 2.0f);
        p.leftRotation = {};
        p.bodyTilt = 0.25f;
        p.bodyAdvance = 0.4f;
        p.bodyLift = -1.4f;
        return;
    }
}

// Pulls n back toward the last of the even steps, by the share jerk. With n = 0.5, 9 steps and
// jerk 1 the result is 4/9, about 0.44; with jerk 0.5 it is about 0.47.
float StepToward(float n, float steps, float jerk)
{
    return jerk > 0.0f ? n + (std::floor(steps * n) / steps - n) * jerk : n;
}

}  // namespace

// Blends field by field, so a field added to CastPose must be added here too or it drops to its
// default during blends. Angles mix as plain numbers, without seeking the shorter way round.
CastPose LerpCastPose(const CastPose& a, const CastPose& b, float w)
{
    const auto mix = [w](float x, float y) { return x + (y - x) * w; };
    CastPose p;
    p.rightOffset = Toward(a.rightOffset, b.rightOffset, w);
    p.rightRotation = Toward(a.rightRotation, b.rightRotation, w);
    p.leftOffset = Toward(a.leftOffset, b.leftOffset, w);
    p.leftRotation = Toward(a.leftRotation, b.leftRotation, w);
    p.gripWeight = mix(a.gripWeight, b.gripWeight);
    p.bodyLift = mix(a.bodyLift, b.bodyLift);
    p.bodyAdvance = mix(a.bodyAdvance, b.bodyAdvance);
    p.bodyTilt = mix(a.bodyTilt, b.bodyTilt);
    p.rightFootLift = mix(a.rightFootLift, b.rightFootLift);
    p.feetLift = mix(a.feetLift, b.feetLift);
    p.feetSpread = mix(a.feetSpread, b.feetSpread);
    return p;
}

CastPose CastChargePose(const CastRig& rig, float charge)
{
    CastPose p = rig.rest;
    if (rig.tier <= 1)
        ChargeTierOne(rig, charge, p);
    else if (rig.tier == 2)
        ChargeTierTwo(rig, charge, p);
    else
        ChargeTierThreeOrFour(rig, charge, p);
    return p;
}

CastPose CastStrikePose(const CastRig& rig)
{
    CastPose p = rig.rest;
    const float d = rig.aimPitch - 0.15f;
    const float rz = rig.rest.rightRotation.z;
    if (rig.tier <= 1) {
        p.rightOffset = Right(rig, -0.6f, 1.2f, 5.0f);
        // Only pitch and yaw change, so the resting roll stays, as does the whole left hand.
        p.rightRotation.x = d;
        p.rightRotation.y = 0.0f;
        p.bodyTilt = 0.08f;
        return p;
    }
    p.gripWeight = 1.0f;
    if (rig.tier == 2) {
        p.rightOffset = Right(rig, -2.0f, 2.0f, 6.0f);
        p.rightRotation = {d, 0.0f, rz};
        p.leftOffset = rig.rightAnchor + p.rightOffset - Vector3{1.2f, 0.3f, 2.4f} * rig.rightUnit - rig.leftAnchor;
        p.leftRotation = {d, 0.0f, 0.0f};
        p.bodyTilt = 0.12f;
        p.bodyAdvance = 0.5f;
    } else if (rig.tier == 3) {
        p.rightOffset = Right(rig, -1.0f, 3.0f, 6.5f);
        p.rightRotation = {d, 0.0f, rz};
        p.leftOffset = Left(rig, 6.0f, 4.0f, 8.5f);
        p.leftRotation = {-1.2f, 0.0f, 0.0f};
        p.bodyTilt = 0.1f;
    } else {
        StrikeTierFour(rig, d, p);
    }
    return p;
}

CastPose CastReleasePose(const CastRig& rig, float n, float c)
{
    // c is the charge held at release. Starting from that charge pose lets the strike continue
    // from where the hands were.
    const CastPose a = c > 0.0f ? CastChargePose(rig, c) : rig.rest;
    CastPose b = CastStrikePose(rig);
    if (rig.raceKind == RaceKind::kOrc) {
        b.bodyLift *= 1.6f;
        b.bodyTilt *= 1.4f;
    }
    if (rig.raceKind == RaceKind::kAvian && rig.tier >= 2) {
        b.gripWeight = 1.0f;
        b.leftOffset = Left(rig, -3.0f, 4.0f, 0.0f);
        b.leftRotation = {};
    }
    const float lead = Lead(rig.raceKind);
    // Lead is 0 for other races, so they pass over this branch and its division by lead. The half
    // sine peaks at 0.07 seconds, where with a unit of 1 the body is 2.5 up and the feet 4.
    if (n < lead) {
        // The frogman's hop before the strike.
        const float h = std::sin(n * kPi / lead);
        CastPose p = a;
        p.bodyLift += 2.5f * rig.rightUnit * h;
        p.feetLift += (2.5f * rig.rightUnit + 1.5f) * h;
        return p;
    }
    if (n < lead + kStrikeSeconds) {
        const float c2 = (n - lead) / kStrikeSeconds;
        // Squaring makes the strike start slowly and speed up: halfway through its time it has
        // covered a quarter of the way.
        CastPose p = LerpCastPose(a, b, c2 * c2);
        if (rig.raceKind == RaceKind::kOrc || (rig.tier == 4 && rig.element == kFire)) {
            // Replaces the blended foot values with a single stamp: the right foot rises by 1.5
            // and is down again as the strike lands.
            p.rightFootLift = a.rightFootLift + std::sin(c2 * kPi) * 1.5f;
            p.feetLift = a.feetLift;
        }
        return p;
    }
    // Without a lead, tier 1 strikes until 0.16 seconds, holds until 0.25 and is back at rest at
    // 0.5.
    const float end = lead + HoldSeconds(rig.tier);
    const float mid = lead + (end - lead) / 2.0f;
    if (n < mid)
        return b;
    return LerpCastPose(b, rig.rest, S((n - mid) / (end - mid)));
}

float AnimateStaffCast(const game::CreatureSpecies& species, const PoseParams& params, const PoseState& state,
                       const HandPose& restRight, const HandPose& restLeft, const Vector3& rightAnchor,
                       const Vector3& leftAnchor, float aimPitch, float walk, HandPose& rightHand,
                       HandPose& leftHand, ModelPose& pose)
{
    // A weapon swing takes precedence. On this and the next early return the hands and the pose
    // are left untouched, and the grip weight of 0 tells the caller that no cast was applied.
    if (state.swinging != 0)
        return 0.0f;
    const float t = Clamp01(params.charge);
    const std::uint8_t tier = params.spellTier;
    const RaceKind kind = RaceKindOf(species);
    const bool releasing = t <= 0.0f && state.castClock < Lead(kind) + HoldSeconds(tier);
    const bool charging = t > 0.0f && tier >= 2;
    if (!releasing && !charging)
        return 0.0f;

    const MotionTraits traits = RaceMotionTraits(species);
    CastRig rig;
    rig.rest.rightOffset = restRight.offset;
    rig.rest.rightRotation = restRight.rotation;
    rig.rest.leftOffset = restLeft.offset;
    rig.rest.leftRotation = restLeft.rotation;
    rig.rightAnchor = rightAnchor;
    rig.leftAnchor = leftAnchor;
    // Scales the key positions to the figure: an anchor at x 6 gives a unit of 1, one at 3 gives
    // 0.5. The lower limit keeps the unit positive for anchors at or across the middle.
    rig.rightUnit = std::max(rightAnchor.x, 1.0f) / 6.0f;
    rig.leftUnit = std::max(-leftAnchor.x, 1.0f) / 6.0f;
    rig.aimPitch = aimPitch;
    rig.swingScale = (traits.spring * 0.9f + 1.0f) * (kind == RaceKind::kElf ? 0.7f : 1.0f);
    rig.elfReach = kind == RaceKind::kElf ? 1.35f : 1.0f;
    rig.now = state.clock;
    rig.chargeTime = state.chargeClock;
    rig.raceKind = kind;
    rig.tier = tier;
    rig.element = params.spellElement;

    CastPose p;
    if (releasing) {
        // castClock is in seconds, so a full jerk shows 7 poses a second here, while the charge
        // below is cut into 9 steps over its whole length.
        p = CastReleasePose(rig, StepToward(state.castClock, 7.0f, traits.jerk), state.castCharge);
    } else {
        p = CastChargePose(rig, StepToward(t, 9.0f, traits.jerk));
        if (kind == RaceKind::kGoblin) {
            // Body and feet get the same lift, so the whole figure hops, nearly four times a
            // second.
            const float q = std::fabs(std::sin(12.0f * rig.now)) * 0.8f;
            p.bodyLift += q;
            p.feetLift += q;
        }
    }
    if (traits.jerk > 0.0f)
        p.leftRotation.z += std::sin(23.0f * rig.now) * traits.jerk * 0.25f * p.gripWeight;
    // Keeps 35 percent of the way from rest. It comes last so that it also shrinks the shaking and
    // the grip weight.
    if (kind == RaceKind::kGolem)
        p = LerpCastPose(rig.rest, p, kGolemReach);

    rightHand = {p.rightOffset, p.rightRotation};
    leftHand = {p.leftOffset, p.leftRotation};
    // Weight for the body, head and feet only; the hands above keep the full pose. Any one blend
    // at 1 switches these parts off, while full walking merely halves them: half seated at full
    // walk leaves 0.25.
    const float s = (1.0f - state.glideBlend) * (1.0f - state.stillLegsBlend) * (1.0f - state.seatBlend) *
                    (1.0f - state.waterBlend) * (1.0f - 0.5f * walk);
    PartTransform& body = pose.slots[kSlotBody];
    PartTransform& footR = pose.slots[kSlotFootR];
    PartTransform& footL = pose.slots[kSlotFootL];
    body.offset.y += s * p.bodyLift;
    body.offset.z += s * p.bodyAdvance;
    body.rotation.x += s * p.bodyTilt;
    // Takes the body's tilt back out of the head, so that it doesn't nod with the strike.
    pose.slots[kSlotHead].rotation.x -= s * p.bodyTilt;
    footR.offset.y += s * (p.rightFootLift + p.feetLift);
    footL.offset.y += s * p.feetLift;
    footR.offset.x += s * p.feetSpread;
    footL.offset.x -= s * p.feetSpread;
    return p.gripWeight;
}
