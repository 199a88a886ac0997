/*
 * Builds the glow lights of two player effects: the evolution burst and the glints on levelled
 * gear. The burst's timer picks charge or blast, and each light's place and strength is worked out
 * from the timer and the clock, so nothing is remembered between frames. Gear glints come from a
 * fixed table of points in the body frame, turned by the player's yaw and filtered by what is
 * worn, hidden and levelled. Both append to the caller's list.
 */
#include "session/view/fx/player_glow_points.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "creatures/drawing/creature_lights.h"
#include "session/state/shared_records.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
// Serves as the length of both halves: the blast begins at 1.6 and has faded out by 3.2.
constexpr float kChargeSeconds = 1.6f;  // the charge, then as long again of blast
constexpr float kRingLift = 0.25f;
constexpr float kRingTurnPerSecond = 0.6f;
const Vector3 kHeartLift{0.0f, 1.0f, 0.0f};

void Add(std::vector<creatures::GlowLight>& lights, const Vector3& at, std::uint32_t colour, float size, float alpha)
{
    lights.push_back({at.x, at.y, at.z, colour, size, alpha});
}

struct Ring {
    int points;
    float radius;
    float size;
    float alpha;
    std::uint32_t colour;
};

// Evenly spaced round the centre, a little above the feet, turning slowly with the clock.
void AddRing(std::vector<creatures::GlowLight>& lights, const Vector3& centre, double realTime, const Ring& ring)
{
    // Multiplied in double and narrowed afterwards, so a long-running clock keeps its precision up
    // to the product.
    const float turn = static_cast<float>(kRingTurnPerSecond * realTime);
    for (int i = 0; i < ring.points; ++i) {
        const float a = static_cast<float>(i) * kTwoPi / static_cast<float>(ring.points) + turn;
        Add(lights, {centre.x + ring.radius * std::cos(a), centre.y + kRingLift, centre.z + ring.radius * std::sin(a)},
            ring.colour, ring.size, ring.alpha);
    }
}

// Three spirals winding in towards the player while a wide ring closes on him.
void AddCharge(const EvolutionBurstView& view, std::vector<creatures::GlowLight>& lights)
{
    // Progress of the charge, from 0 to just under 1, since the caller switches to the blast at
    // the full time.
    const float p = view.timer / kChargeSeconds;
    const Vector3& centre = view.centre;
    const float spin = static_cast<float>(5.0 * view.realTime);
    for (int s = 0; s < 3; ++s) {
        for (int j = 0; j < 12; ++j) {
            const float jf = static_cast<float>(j);
            // 2.0944 is a third of a turn, which sets the three arms evenly apart; each further
            // point along an arm lags 0.45 rad and so bends it into a spiral.
            const float angle = spin + 2.0944f * static_cast<float>(s) + 0.45f * jf;
            // The first point closes in from 1.5 to 0.675 blocks, and the last of an arm stays at
            // 0.67 of that.
            const float radius = (1.0f - 0.55f * p) * 1.5f * (1.0f - 0.03f * jf);
            // The arms stretch upward as they tighten: the last point climbs from about 0.97 to
            // 3.39 blocks.
            const float height = 0.22f * jf * (p + 0.4f);
            Add(lights, {centre.x + radius * std::cos(angle), centre.y + height, centre.z + radius * std::sin(angle)},
                view.colour, 0.45f, 0.6f * p + 0.4f);
        }
    }
    // The ring narrows from 5.2 to 0.7 while its alpha rises from 0.3 to 1.
    AddRing(lights, centre, view.realTime, {28, (1.0f - p) * 4.5f + 0.7f, 0.32f, 0.7f * p + 0.3f, view.colour});
    Add(lights, centre + kHeartLift, kWhite, 2.2f * p * p + 0.6f, 0.6f * p + 0.3f);
}

// A flash at the heart, two rings running out, a fading column and sparks thrown up.
void AddBlast(const EvolutionBurstView& view, float strength, std::vector<creatures::GlowLight>& lights)
{
    const float k = strength;
    // Clamped, so past 3.2 seconds q stays 1 and the lights below are still added, with alpha 0.
    // Ending the burst is up to the timer's owner.
    const float q = std::clamp((view.timer - kChargeSeconds) / kChargeSeconds, 0.0f, 1.0f);
    const float u = 1.0f - q;
    const Vector3& centre = view.centre;
    // The flash fills only the first 0.48 seconds; m falls from 1 to 0 across it, so it ends
    // without a jump in alpha.
    if (q < 0.3f) {
        const float m = 1.0f - q / 0.3f;
        Add(lights, centre + kHeartLift, kWhite, (3.5f * k + 3.0f) * m + 0.5f, m);
        Add(lights, centre + kHeartLift, view.colour, (5.0f * k + 4.5f) * m + 0.5f, 0.7f * m);
    }
    // At strength 1 this ring runs from 0.6 to 11.6 blocks and the white one behind it from 0.4 to
    // 6.9.
    AddRing(lights, centre, view.realTime, {44, 11.0f * k * q + 0.6f, 0.5f, u, view.colour});
    AddRing(lights, centre, view.realTime, {30, 6.5f * k * q + 0.4f, 0.32f, 0.7f * u, kWhite});
    for (int i = 0; i < 16; ++i)
        Add(lights, centre + Vector3{0.0f, 0.65f * static_cast<float>(i), 0.0f}, view.colour,
            (0.3f * k + 0.9f) * u + 0.15f, 0.65f * u);
    for (int c = 0; c < 20; ++c) {
        const float cf = static_cast<float>(c);
        const float angle = 2.39996f * cf;
        // The remainders scatter the sparks by index without random numbers, so each keeps its
        // angle and radius from frame to frame. At strength 1, spark 1 sits at 1.97 and spark 2 at
        // 0.74.
        const float radius = std::fmod(1.37f * cf, 2.6f) * k + 0.6f;
        // Scaled by u: the sparks start 3 to 4.5 blocks up and sink to the feet as the blast
        // fades.
        const float height = (std::fmod(0.61f * cf, 1.5f) + 3.0f) * u;
        Add(lights, {centre.x + radius * std::cos(angle), centre.y + height, centre.z + radius * std::sin(angle)},
            view.colour, 0.2f, u);
    }
}

// A glint in the body frame: x to the right, y up, z forward.
struct GlintPoint {
    float x, y, z;
    float size;
    float phase;
};

// Only the first `count` points are meant to be read; the rest of the array is zero filler.
struct GlintPiece {
    std::uint32_t position;  // in the equipment
    int hiddenBit;           // -1: never hidden
    std::array<GlintPoint, 7> points;
    std::size_t count;       // 0: the shield, whose one point depends on whether it is raised
};

// The shield glints in front of the chest while raised, at the side while it hangs.
constexpr GlintPoint kShieldRaised{-0.28f, 1.1f, 0.4f, 0.42f, 2.7f};
constexpr GlintPoint kShieldLowered{-0.55f, 0.85f, 0.12f, 0.42f, 2.7f};
constexpr std::array<GlintPiece, 5> kGlintPieces = {{
    {1, 1, {{{0.0f, 0.95f, 0.25f, 0.4f, 0.0f}, {0.45f, 1.15f, -0.05f, 0.45f, 1.8f},
             {-0.45f, 1.15f, -0.05f, 0.45f, 3.6f}}}, 3},  // chest
    {0, 0, {{{0.0f, 1.55f, 0.28f, 0.38f, 2.5f}}}, 1},     // helmet
    {3, 3, {{{0.22f, 0.25f, 0.08f, 0.32f, 4.2f}, {-0.22f, 0.25f, 0.08f, 0.32f, 5.5f}}}, 2},  // boots
    {8, -1, {}, 0},  // shield
    {7, -1, {{{1.25f, 1.75f, -0.35f, 0.5f, 0.8f}, {-1.25f, 1.75f, -0.35f, 0.5f, 2.9f},
              {1.4f, 1.25f, -0.4f, 0.42f, 2.0f}, {-1.4f, 1.25f, -0.4f, 0.42f, 4.1f},
              {0.95f, 0.7f, -0.45f, 0.38f, 3.4f}, {-0.95f, 0.7f, -0.45f, 0.38f, 5.2f},
              {0.0f, 1.25f, -0.4f, 0.42f, 1.2f}}}, 7},  // wings
}};

// The same steps as HeldSizeFactor in frame_lights.cpp; change both to keep held and worn items
// alike.
float GlintScale(std::uint8_t level)
{
    if (level >= 15) return 1.25f;
    if (level <= 10) return 0.95f;
    return 1.1f;
}

struct BodyFrame {
    Vector3 origin;
    Vector3 right;
    Vector3 forward;
};

void AddGlint(std::vector<creatures::GlowLight>& lights, const BodyFrame& body, const GlintPoint& point,
              std::uint8_t level, const GearGlintView& view)
{
    // Between 0.44 and 1; the phase of each point keeps the glints from flashing together.
    const float flicker = 0.72f + 0.28f * static_cast<float>(std::sin(5.2 * view.realTime + point.phase));
    // The height is added straight up, so the frame turns with the yaw but does not lean.
    const Vector3 at = body.origin + body.right * point.x + Vector3{0.0f, point.y, 0.0f} + body.forward * point.z;
    Add(lights, at, UpgradeGlowColour(level, static_cast<float>(view.realTime)),
        GlintScale(level) * point.size * flicker, 0.85f * flicker);
}

}  // namespace

void AppendEvolutionBurstLights(const EvolutionBurstView& view, std::vector<creatures::GlowLight>& lights)
{
    // Written as a negation so that a NaN timer is turned away along with a negative one.
    if (!(view.timer >= 0.0f)) return;
    // The stage sets the blast's strength: 0.8 at stage 1, 1.0 at stage 2.
    if (view.timer < kChargeSeconds)
        AddCharge(view, lights);
    else
        AddBlast(view, 0.2f * static_cast<float>(view.stage) + 0.6f, lights);
}

void AppendGearGlintLights(const GearGlintView& view, std::vector<creatures::GlowLight>& lights)
{
    if (view.glowLevel < kFirstGlintLevel || !view.thirdPerson) return;
    // At yaw 0 right is +x and forward is +z; both stay level and of unit length.
    const BodyFrame body{view.origin, {std::cos(view.yaw), 0.0f, -std::sin(view.yaw)},
                         {std::sin(view.yaw), 0.0f, std::cos(view.yaw)}};
    for (const GlintPiece& piece : kGlintPieces) {
        const game::ItemStack& stack = view.equipment[piece.position];
        // The sign is tested first, because shifting by -1 is undefined.
        const bool hidden = piece.hiddenBit >= 0 && ((view.hiddenArmour >> piece.hiddenBit) & 1u) != 0;
        // Each piece must reach the level itself, whatever the view's overall glow level.
        if (stack.IsEmpty() || stack.level < kFirstGlintLevel || hidden) continue;
        // The shield takes one of its two points here, and its count of 0 makes the loop below add
        // nothing more.
        if (piece.count == 0) AddGlint(lights, body, view.shieldRaised ? kShieldRaised : kShieldLowered, stack.level, view);
        for (std::size_t i = 0; i < piece.count; ++i) AddGlint(lights, body, piece.points[i], stack.level, view);
    }
}
