/*
 * Maps times, phases and progress values to pose offsets and weights, from the arguments and the
 * constant tables alone, so callers may sample in any order. Swaps, climbs and the use action
 * interpolate key rows. The eating functions share one 13-unit timeline, which keeps hand, chew,
 * hold and bite count in step, so their constants must change together.
 */
#include "models/pose/biped_curves.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "core/vector_math.h"
#include "models/pose/motion_math.h"

namespace {

constexpr std::array<std::pair<std::string_view, MotionTraits>, 9> kRaceTraits{{
    {"avian", {0.8f, 0.6f, 0.0f}},
    {"dwarf", {1.35f, 0.0f, 0.0f}},
    {"elf", {0.8f, 0.0f, 0.0f}},
    {"frogman", {0.9f, 0.4f, 0.0f}},
    {"goblin", {0.7f, 0.9f, 0.0f}},
    {"golem", {1.9f, 0.0f, 0.0f}},
    {"orc", {1.5f, 0.0f, 0.0f}},
    {"sylva", {1.1f, 0.0f, 0.0f}},
    {"undead", {0.9f, 0.0f, 0.8f}},
}};

// Hand drop and pitch keys of the raise after a swap; the hand overshoots before settling.
constexpr std::array<std::array<float, 2>, 5> kSwapKeys{{
    {-3.5f, -1.2f}, {-0.8f, -0.45f}, {0.9f, -0.22f}, {0.2f, 0.05f}, {0.0f, 0.0f},
}};

// Columns are body height, body advance, hand height, hand reach, foot height, foot reach and body
// pitch. The last row's 9.5 and 11 are also the offsets subtracted in ClimbOverKeys, so the body
// ends at zero displacement; change them together.
constexpr std::array<std::array<float, 7>, 4> kClimbOverKeys{{
    {3.0f, 1.0f, 5.0f, 5.0f, 2.0f, 2.0f, 0.25f},
    {6.5f, 3.0f, 2.0f, 6.0f, 4.5f, 3.0f, 0.45f},
    {8.5f, 7.0f, 0.5f, 3.0f, 3.0f, 4.0f, 0.3f},
    {9.5f, 11.0f, 0.0f, 0.5f, 0.0f, 1.0f, 0.05f},
}};

constexpr std::array<float, 10> kUseLiftKnots{0.0f, 0.5f, 1.0f, 1.5f, 1.75f, 1.75f, 1.75f, 1.5f, 0.8f, 0.0f};
constexpr std::array<float, 10> kUseTiltKnots{0.0f, 3.0f, 6.0f, 7.0f, 7.0f, 7.0f, 4.0f, 1.0f, 0.0f, 0.0f};

// The eating action runs over 13 equal units of its normalised time.
constexpr float kEatFirstBite = 3.0f / 13.0f;
constexpr float kEatLastBiteEnd = 12.0f / 13.0f;
constexpr float kEatBitesLength = 9.0f / 13.0f;
constexpr float kEatRise = 2.5f / 13.0f;
constexpr float kEatLeaveStart = 11.5f / 13.0f;
constexpr float kEatLeave = 1.5f / 13.0f;
constexpr int kEatBites = 3;

// Passes through p1 at f = 0 and p2 at f = 1; p0 and p3 only shape the slope there.
float CatmullRom(float p0, float p1, float p2, float p3, float f)
{
    return 0.5f * ((p2 - p0) * f + 2.0f * p1 + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * f * f +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * f * f * f);
}

float KnotCurve(const std::array<float, 10>& knots, float x)
{
    // Ten knots make nine equal spans. Capping the index at 8 keeps i + 1 inside the table, so x =
    // 1 gives the last knot. For the tilt, x = 0.25 gives a = 2.25 and 6 + 0.25 * (7 - 6) = 6.25.
    const float a = x < 0.0f ? 0.0f : Clamp01(x) * 9.0f;
    const auto i = std::min(static_cast<std::size_t>(a), std::size_t{8});
    return knots[i] + (knots[i + 1] - knots[i]) * (a - static_cast<float>(i));
}

}  // namespace

MotionTraits RaceMotionTraits(const game::CreatureSpecies& species)
{
    for (const auto& [id, traits] : kRaceTraits)
        if (species.id == id)
            return traits;
    return MotionTraits{};
}

float EaseHalfCosine(float x) { return 0.5f - 0.5f * std::cos(kPi * Clamp01(x)); }

float FidgetClock(const PoseState& state, float jerk)
{
    float a = state.fidgetClock;
    // Pulls the clock back toward the last seventh of a second. At jerk 0.8 a clock of 0.5 becomes
    // about 0.443; at jerk 1 it moves purely in steps.
    if (jerk > 0.0f)
        a += (std::floor(7.0f * a) / 7.0f - a) * jerk;
    return Clamp01(a / std::max(state.fidgetLength, 0.1f)) * 11.0f;
}

float FidgetEnvelope(std::uint8_t kind, float k)
{
    // The rise has already saturated at 1 when the fall takes over, so the weight doesn't jump at
    // key 9 or 8.
    switch (kind) {
    case 2:
    case 4:
        return k < 9.0f ? EaseHalfCosine(k / 3.0f) : EaseHalfCosine((11.0f - k) * 0.5f);
    case 3:
        return k < 8.0f ? EaseHalfCosine(k * 0.25f) : EaseHalfCosine((11.0f - k) / 3.0f);
    default:
        return 1.0f;
    }
}

ClimbOverPose ClimbOverKeys(float u)
{
    const float s = Clamp01(u) * 3.0f;
    // The cap at 2 leaves a following row to blend with, and u = 1 lands on the last row with f =
    // 1.
    const std::size_t i = s >= 2.0f ? 2 : static_cast<std::size_t>(s);
    const float f = Clamp01(s - static_cast<float>(i));
    const float w = f * f * (3.0f - 2.0f * f);
    std::array<float, 7> c{};
    for (std::size_t n = 0; n < c.size(); ++n)
        c[n] = kClimbOverKeys[i][n] + (kClimbOverKeys[i + 1][n] - kClimbOverKeys[i][n]) * w;
    ClimbOverPose pose;
    // At u = 0.5 the height is midway between 6.5 and 8.5, so the lift is (7.5 - 9.5) / 2 = -1.
    // The feet add this same displacement and so travel with the body.
    pose.bodyLift = (c[0] - 9.5f) * 0.5f;
    pose.bodyAdvance = (c[1] - 11.0f) * 0.5f;
    pose.handHeight = c[2];
    pose.handReach = c[3];
    pose.rightFootHeight = c[4] + pose.bodyLift;
    pose.rightFootReach = c[5] + pose.bodyAdvance;
    pose.leftFootHeight = 0.6f * c[4] + pose.bodyLift;
    pose.leftFootReach = 0.8f * c[5] + pose.bodyAdvance;
    pose.bodyPitch = c[6];
    return pose;
}

float ToolWalkBob(float phase, float walk)
{
    // The cosine term peaks twice per phase cycle and the sine term once; a walk weight of 0
    // removes both.
    return (std::fabs(std::cos(phase)) * 0.06f - std::sin(phase - 1.0f) * 0.32f) * walk;
}

void EquipSwapCurve(float t, float& drop, float& pitch)
{
    drop = 0.0f;
    pitch = 0.0f;
    if (t < 0.0f || t >= 0.4f)
        return;
    // The drop ends exactly on the first swap key, so the raise continues without a jump.
    if (t < 0.15f) {
        const float c = Smoothstep(t / 0.15f);
        drop = -3.5f * c;
        pitch = -1.2f * c;
        return;
    }
    // The remaining 0.25 s spans four key segments. At t = 0.275, k is 2 and the hand sits on the
    // overshoot key, 0.9 above rest. End keys are repeated where a neighbour would fall outside
    // the table.
    const float k = 4.0f * Clamp01((t - 0.15f) * 4.0f);
    const std::size_t i = std::min(static_cast<std::size_t>(k), std::size_t{3});
    const float f = k - static_cast<float>(i);
    const auto& p0 = kSwapKeys[i > 0 ? i - 1 : 0];
    const auto& p1 = kSwapKeys[i];
    const auto& p2 = kSwapKeys[i + 1];
    const auto& p3 = kSwapKeys[std::min(i + 2, std::size_t{4})];
    drop = CatmullRom(p0[0], p1[0], p2[0], p3[0], f);
    pitch = CatmullRom(p0[1], p1[1], p2[1], p3[1], f);
}

float EatHandEnvelope(float x)
{
    if (x < 0.0f || x > 1.0f)
        return 0.0f;
    // The hand is fully up at 2.5/13, before the first bite at 3/13, and starts leaving at
    // 11.5/13, shortly before the last bite ends.
    return x < kEatLeaveStart ? EaseHalfCosine(x / kEatRise) : EaseHalfCosine((1.0f - x) / kEatLeave);
}

float EatChewPulse(float x)
{
    if (x < kEatFirstBite || x >= kEatLastBiteEnd)
        return 0.0f;
    // Each bite lasts 3/13, the same as the delay before the first, so one constant serves as both
    // start and length. The pulse is zero at each bite's edges and peaks halfway.
    const float b = (x - kEatFirstBite) / kEatFirstBite;
    return std::sin((b - std::floor(b)) * kPi);
}

int EatBiteCount(float x)
{
    if (x < kEatFirstBite)
        return 0;
    // Bites land at 3/13, 6/13 and 9/13, so x = 0.5 gives 2. Without the cap, x past 12/13 would
    // count a fourth.
    return std::min(1 + static_cast<int>(std::floor((x - kEatFirstBite) / kEatFirstBite)), kEatBites);
}

float EatHoldEnvelope(float x)
{
    if (x < kEatFirstBite || x >= kEatLastBiteEnd)
        return 0.0f;
    // Eases in over the first quarter of the three bites and out over the last.
    const float t = (x - kEatFirstBite) / kEatBitesLength;
    if (t < 0.25f)
        return EaseHalfCosine(4.0f * t);
    if (t < 0.75f)
        return 1.0f;
    return EaseHalfCosine(4.0f * (1.0f - t));
}

// Both factors are clamped, so the weight is 0 outside 0..1 and full between 0.1 and 0.88.
float UseEnvelope(float x) { return EaseHalfCosine(x / 0.1f) * EaseHalfCosine((1.0f - x) / 0.12f); }

float UseLiftCurve(float x) { return KnotCurve(kUseLiftKnots, x); }

float UseTiltCurve(float x) { return KnotCurve(kUseTiltKnots, x); }
