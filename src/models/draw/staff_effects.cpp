/*
 * Turns the swing, charge and cast state of a character into spell particles around its staff.
 * EmitStaffEffects first updates the clocks and the hand trail kept in CharacterEffectsState,
 * returns early if nothing may be drawn, and then emits for the swing, the charge and the cast in
 * that order. Continuous effects take their particle counts from one shared accumulator through
 * Owed, while one-off effects mostly size themselves with Burst. The trail recorded during a
 * charge is what the cast later throws forward, so it has to outlive the charge. Each particle
 * passes through EmitSpellParticle, which spends the frame's budget.
 */
#include "models/draw/staff_effects.h"

#include <algorithm>
#include <cmath>

#include "content/item_definition.h"
#include "core/vector_math.h"
#include "models/definitions/creature_species.h"
#include "models/draw/bone_matrices.h"
#include "models/pose/pose_state.h"
#include "models/pose/species_lookups.h"
#include "rules/area_hits.h"
#include "scene/spells/spell_effect_system.h"

namespace {

// The star drawn over a full trail takes five points at a spacing of 4, so it covers the whole
// trail at exactly 20.
constexpr std::uint32_t kTrailPoints = 20;
// Kept squared so the range test can compare squared distances without a root: 32 units become
// 1024.
constexpr float kStaffRangeSq = 32.0f * 32.0f;
constexpr float kDefaultSwingSeconds = 0.45f;

Vector3 Add(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vector3 Scale(const Vector3& a, float k) { return {a.x * k, a.y * k, a.z * k}; }

// What one call derives from the character.
struct StaffCall {
    Vector3 p;
    // Ten voxels of the species, but at least 0.6. Ring radii and heights are multiples of it, so
    // the effects grow with the character.
    float L = 0.6f;
    // The base particle size, 0.06 of L; the default matches the smallest L, 0.06 x 0.6 = 0.036.
    float s = 0.036f;
    // Halved to 0.5 under reduced particles; it scales both Burst counts and Owed rates.
    float m = 1.0f;
    // 1.3 for orcs and dwarves. It raises Burst counts and the speed of some cast rings, but not
    // the rates given to Owed.
    float F = 1.0f;
    // Delays the moment a cast fires, by 0.14 for frogmen.
    float o = 0.0f;
    Vector3 fw;
    Vector3 rt;
    // The staff's tip in the world. It is filled in after the range test, so the bookkeeping
    // before that test must not read it.
    Vector3 head;
    std::uint8_t element = 0;
};

// Scales a count and rounds it to the nearest whole number, never below one. For an orc with
// reduced particles, 6 x 0.5 x 1.3 = 3.9 gives 4.
int Burst(const StaffCall& call, int n)
{
    return std::max(1, static_cast<int>(std::floor(static_cast<float>(n) * call.m * call.F + 0.5f)));
}

// A rate-driven emitter on the shared accumulator: the number of particles owed now.
int Owed(CharacterEffectsState& state, const StaffCall& call, float rate, float dt)
{
    // The fraction left over carries to the next call: at rate 30 and a step of 0.01 each call
    // adds 0.3, so the fourth reaches 1.2, emits one and keeps 0.2. The cap of 6 stops a long step
    // from releasing a flood. Since the remainder is shared, emitters running in the same call
    // pass it on to one another.
    state.staffAccumulator = std::min(6.0f, state.staffAccumulator + rate * dt * call.m);
    const int n = static_cast<int>(std::floor(state.staffAccumulator));
    state.staffAccumulator -= static_cast<float>(n);
    return n;
}

// Tier 3 uses the hand trail for every element, tier 4 just for shadow and holy; the other tier-4
// elements rely on ElementCharge and ElementBurst alone.
bool TrailMode(int tier, std::uint8_t element)
{
    return tier == 3 || (tier == 4 && (element == kShadowElement || element == kHolyElement));
}

// The point at angle theta on a flat circle of the given radius around a centre.
Vector3 OnCircle(const Vector3& centre, float radius, float theta, float height = 0.0f)
{
    return Add(centre, {radius * std::cos(theta), height, radius * std::sin(theta)});
}

// Angle i of n evenly spread around the circle.
float RingAngle(int i, int n) { return kTwoPi * static_cast<float>(i) / static_cast<float>(n); }

// A trail point picked by one fraction: floor(u x count) mod count.
std::uint32_t PickTrailPoint(CharacterEffectsFrame& frame, const CharacterEffectsState& state)
{
    // The trail must not be empty, or the modulo divides by zero; callers test trailCount first.
    // With 20 points a fraction of 0.37 gives 7.4 and picks point 7, and the modulo folds a
    // product that rounds up to 20 back to 0.
    return static_cast<std::uint32_t>(std::floor(DrawFraction(frame.drawRandom) * static_cast<float>(state.trailCount))) %
           state.trailCount;
}

// Trail points are offsets from the character, so their mean is added to its present position. At
// least one point is needed for the division.
Vector3 TrailCentroid(const StaffCall& c, const CharacterEffectsState& state)
{
    Vector3 sum;
    for (std::uint32_t j = 0; j < state.trailCount; ++j) sum = Add(sum, state.trail[j]);
    return Add(c.p, Scale(sum, 1.0f / static_cast<float>(state.trailCount)));
}

// The trail casts: the recorded trail thrown forward, or without one a ring standing across
// the facing direction.
void TrailCast(CharacterEffectsFrame& frame, const StaffCall& c, const StaffEffectsInput& in,
               const CharacterEffectsState& state)
{
    if (state.trailCount > 0) {
        // Tier 4 throws every second point because ElementBurst adds its own particles to the same
        // cast; a full trail of 20 then gives 10 particles instead of 20.
        const std::uint32_t step = (frame.reducedParticles || in.tier == 4) ? 2 : 1;
        for (std::uint32_t j = 0; j < state.trailCount; j += step) {
            const Vector3 v = Add(Scale(c.fw, 4.0f), RandomOffset(frame, 0.4f));
            EmitSpellParticle(frame, Add(c.p, state.trail[j]), v, 0.35f, c.s, c.element, kMotionLine);
        }
        return;
    }
    // Reached when no hand position was recorded, for example when the left hand bone could not be
    // found.
    const int n = Burst(c, 12);
    const Vector3 centre = Add(Add(c.p, Scale(c.fw, 0.7f * c.L)), {0.0f, 1.3f * c.L, 0.0f});
    for (int i = 0; i < n; ++i) {
        const float t = RingAngle(i, n);
        // Right and up span the ring's plane, so it stands upright and its particles fly through
        // it along the facing direction.
        const Vector3 ring = Add(Scale(c.rt, std::cos(t)), {0.0f, std::sin(t), 0.0f});
        const Vector3 v = Add(Scale(c.fw, 4.0f), RandomOffset(frame, 0.3f));
        EmitSpellParticle(frame, Add(centre, Scale(ring, 0.45f * c.L)), v, 0.35f, c.s, c.element, kMotionLine);
    }
}

// The tier-4 cast, by element: a ring over the ground and what rises or flies from it.
void ElementBurst(CharacterEffectsFrame& frame, const StaffCall& c)
{
    const float L = c.L;
    switch (c.element) {
    case kFireElement: {
        for (int i = 0, n = Burst(c, 16); i < n; ++i) {
            const float t = RingAngle(i, n);
            EmitSpellParticle(frame, OnCircle(c.p, 0.4f * L, t, 0.1f),
                              {3.0f * c.F * std::cos(t), 0.8f, 3.0f * c.F * std::sin(t)}, 0.5f, 1.3f * c.s,
                              c.element, kMotionGlow);
        }
        // The random offset is at most 2 on each axis, so the upward speed stays between 2 and 6
        // and no spark starts downward.
        for (int i = 0, n = Burst(c, 6); i < n; ++i)
            EmitSpellParticle(frame, Add(c.p, {0.0f, 0.2f, 0.0f}), Add(RandomOffset(frame, 2.0f), {0.0f, 4.0f, 0.0f}),
                              0.7f, 1.3f * c.s, c.element, kMotionSpark);
        break;
    }
    case kIceElement: {
        // Six spokes of a flake, each ending in a tip thrown outward.
        const int points = frame.reducedParticles ? 2 : 3;
        // The counts here are fixed instead of coming from Burst, so race does not change them:
        // six spokes of three points and a tip make 24 particles, or 18 when reduced.
        for (int i = 0; i < 6; ++i) {
            const float t = RingAngle(i, 6);
            const Vector3 out{std::cos(t), 0.0f, std::sin(t)};
            for (int j = 1; j <= points; ++j)
                EmitSpellParticle(frame, OnCircle(c.p, 0.35f * static_cast<float>(j) * L, t, 0.05f), Scale(out, 0.6f),
                                  0.7f, c.s, c.element, kMotionLine);
            // The tips start at the radius and height of the hexagon that ElementCharge turns
            // above the head, so the cast seems to fling its corners outward.
            EmitSpellParticle(frame, OnCircle(c.p, 0.85f * L, t, 1.15f * L), Scale(out, 5.0f), 0.3f, 1.9f * c.s,
                              c.element, kMotionLine);
        }
        break;
    }
    case kLightningElement: {
        for (int i = 0, n = Burst(c, 14); i < n; ++i)
            EmitSpellParticle(frame, c.head, RandomOffset(frame, 4.0f), 0.35f, 0.8f * c.s, c.element, kMotionSpark);
        for (int i = 0, n = Burst(c, 8); i < n; ++i) {
            const float t = RingAngle(i, n);
            EmitSpellParticle(frame, OnCircle(c.p, 0.3f * L, t, 0.08f), {3.0f * std::cos(t), 0.0f, 3.0f * std::sin(t)},
                              0.4f, c.s, c.element, kMotionLine);
        }
        break;
    }
    case kPoisonElement: {
        // Eight directions with starting points at 0.3 L and 0.7 L give 16 particles; reduced
        // particles keep the inner ring alone, giving 8.
        const int reach = frame.reducedParticles ? 1 : 2;
        for (int i = 0; i < 8; ++i) {
            const float t = RingAngle(i, 8);
            for (int j = 0; j < reach; ++j)
                EmitSpellParticle(frame, OnCircle(c.p, (0.3f + 0.4f * static_cast<float>(j)) * L, t, 0.05f),
                                  {2.2f * std::cos(t), 0.0f, 2.2f * std::sin(t)}, 0.6f, c.s, c.element, kMotionGlow);
        }
        for (int i = 0, n = Burst(c, 8); i < n; ++i)
            EmitSpellParticle(frame, Add(c.p, {0.0f, 0.4f, 0.0f}), Add(RandomOffset(frame, 1.5f), {0.0f, 3.0f, 0.0f}),
                              0.8f, c.s, c.element, kMotionSpark);
        break;
    }
    case kShadowElement:
    case kHolyElement: {  // a ring, then a line running ahead of the character
        for (int i = 0, n = Burst(c, 14); i < n; ++i) {
            const float t = RingAngle(i, n);
            EmitSpellParticle(frame, OnCircle(c.p, 0.35f * L, t, 0.08f),
                              {3.5f * c.F * std::cos(t), 0.0f, 3.5f * c.F * std::sin(t)}, 0.45f, c.s, c.element,
                              kMotionLine);
        }
        for (int j = 0, n = Burst(c, 8); j < n; ++j) {
            const float jf = static_cast<float>(j);
            // The line starts 0.6 L ahead and advances 0.4 L per particle, so eight of them reach
            // 3.4 L, while the sine sways it up to 0.15 to either side. Life grows with distance,
            // so the far end fades last.
            const Vector3 at = Add(Add(c.p, Scale(c.fw, (0.6f + 0.4f * jf) * L)), Scale(c.rt, 0.15f * std::sin(2.1f * jf)));
            EmitSpellParticle(frame, Add(at, {0.0f, 0.05f, 0.0f}), {0.0f, 0.5f, 0.0f}, 0.35f + 0.05f * jf, c.s,
                              c.element, kMotionLine);
        }
        break;
    }
    default: break;
    }
}

// Tier 2 gets a plain puff from the staff head and nothing more. Tier 3 throws the trail, and tier
// 4 adds the element's burst, preceded by the trail for shadow and holy.
void CastBurst(CharacterEffectsFrame& frame, const StaffCall& c, const StaffEffectsInput& in,
               const CharacterEffectsState& state)
{
    if (in.tier == 2) {
        for (int i = 0, n = Burst(c, 6); i < n; ++i) {
            const Vector3 v = Add(Scale(c.fw, 4.0f), RandomOffset(frame, 0.6f));
            EmitSpellParticle(frame, c.head, v, 0.3f, c.s, c.element, kMotionLine);
        }
        return;
    }
    if (TrailMode(in.tier, c.element)) TrailCast(frame, c, in, state);
    if (in.tier == 4) ElementBurst(frame, c);
}

// The tier-4 charge by element: rings, flakes, sparks, spores and motes drawn to the staff.
void ElementCharge(CharacterEffectsFrame& frame, const StaffCall& c, const StaffEffectsInput& in,
                   const PoseState& pose, CharacterEffectsState& state, RaceKind race)
{
    const float L = c.L;
    const float charge = in.charge;
    const std::uint8_t e = c.element;
    const float spin = 0.5f * pose.clock;
    if (e == kFireElement || e == kIceElement || e == kPoisonElement) {
        // Growth of the ground figure, from 0 at a charge of 0.12 to 1 at 0.42; a charge of 0.27
        // gives 0.5, half of the ring.
        const float g = std::clamp((charge - 0.12f) / (0.42f - 0.12f), 0.0f, 1.0f);
        const Vector3 centre = Add(Add(c.p, Scale(c.fw, 0.1f * L)), {0.0f, 0.06f, 0.0f});
        // Owed is skipped while nothing has grown yet, so this emitter does not use up the
        // accumulator before its figure can be seen.
        const int n = g > 0.0f ? Owed(state, c, 26.0f, in.dt) : 0;
        for (int i = 0; i < n; ++i) {
            const bool odd = (i & 1) != 0;
            float theta = 0.0f;
            float radius = 0.95f * L;
            if (e == kIceElement && odd) {  // the six spokes of a flake
                const float u1 = DrawFraction(frame.drawRandom);
                const float u2 = DrawFraction(frame.drawRandom);
                // One fraction selects a spoke in steps of 60 degrees and the other, below, a
                // distance along it, whose limit grows with g so the spokes lengthen from the
                // centre.
                theta = static_cast<float>(static_cast<int>(std::floor(6.0f * u1)) % 6) * (kTwoPi / 6.0f) + spin;
                radius = u2 * 0.95f * L * g;
            } else {
                // The random angle covers just the share g of a full turn, so the arc lengthens as
                // the charge builds and closes into a ring at g = 1.
                theta = kTwoPi * DrawFraction(frame.drawRandom) * g + spin;
            }
            const Vector3 at = OnCircle(centre, radius, theta);
            if (e == kFireElement)
                EmitSpellParticle(frame, at, {0.0f, 0.5f, 0.0f}, 0.45f, 1.2f * c.s, e, kMotionGlow);
            else if (e == kIceElement)
                EmitSpellParticle(frame, at, {}, 0.5f, c.s, e, kMotionLine);
            else
                EmitSpellParticle(frame, at, {-0.8f * std::sin(theta), 0.15f, 0.8f * std::cos(theta)}, 0.5f, c.s, e,
                                  kMotionGlow);
            // This extra particle is not counted by Owed, so the frame's budget is its only limit.
            // Poison is excluded since its own particles already have that element.
            if (race == RaceKind::kSylva && odd && e != kPoisonElement)
                EmitSpellParticle(frame, at, {0.0f, 0.3f, 0.0f}, 0.6f, c.s, kPoisonElement, kMotionGlow);
        }
    }
    switch (e) {
    case kIceElement:
        if (charge >= 0.12f && charge < 0.7f) {
            for (int i = 0, n = Owed(state, c, 16.0f, in.dt); i < n; ++i) {
                const float theta = kTwoPi * DrawFraction(frame.drawRandom);
                const float u2 = DrawFraction(frame.drawRandom);
                // Particles start anywhere on an upright cylinder up to 1.6 L high, and the
                // velocity runs along its wall and upward, which makes a rising swirl.
                EmitSpellParticle(frame, OnCircle(c.p, 0.75f * L, theta, 1.6f * L * u2),
                                  {-1.4f * std::sin(theta), 1.0f, 1.4f * std::cos(theta)}, 0.6f, 0.7f * c.s, e,
                                  kMotionLine);
            }
        }
        if (charge >= 0.42f && !frame.reducedParticles) {  // the hexagon turning above the head
            for (int i = 0, n = Owed(state, c, 48.0f, in.dt); i < n; ++i) {
                // The counter lives in the state so that successive particles take successive
                // corners even when a call owes a single one. At 48 a second each corner is
                // renewed every 0.125, just inside the particle life of 0.14, so all six stay lit.
                const int corner = state.hexCounter++;
                const float theta = static_cast<float>(corner % 6) * (kTwoPi / 6.0f) + 1.4f * pose.clock;
                // The speed 1.19 L is the radius 0.85 L times the turning rate 1.4, directed along
                // the circle, so a particle keeps pace with its corner. Change these three numbers
                // together.
                EmitSpellParticle(frame, OnCircle(c.p, 0.85f * L, theta, 1.15f * L),
                                  {-1.19f * L * std::sin(theta), 0.0f, 1.19f * L * std::cos(theta)}, 0.14f,
                                  1.9f * c.s, e, kMotionLine);
            }
        }
        break;
    case kLightningElement:
        if (charge < 0.15f) {  // an arc between the hands
            Vector3 right;
            Vector3 left;
            // Both hands are needed for a midpoint; without a pose or either bone this stage draws
            // nothing and leaves the accumulator alone.
            if (in.pose == nullptr || !BonePosition(*in.species, *in.pose, c.p, game::BoneId::kHandR, right) ||
                !BonePosition(*in.species, *in.pose, c.p, game::BoneId::kHandL, left))
                break;
            const Vector3 middle = Scale(Add(right, left), 0.5f);
            for (int i = 0, n = Owed(state, c, 28.0f, in.dt); i < n; ++i)
                EmitSpellParticle(frame, middle, RandomOffset(frame, 1.5f), 0.18f, 0.7f * c.s, e, kMotionSpark);
        } else if (charge < 0.7f) {
            for (int i = 0, n = Owed(state, c, 28.0f, in.dt); i < n; ++i)
                EmitSpellParticle(frame, c.head, RandomOffset(frame, 2.5f), 0.22f, 0.7f * c.s, e, kMotionSpark);
        } else {
            for (int i = 0, n = Owed(state, c, 28.0f, in.dt); i < n; ++i) {
                const float u1 = DrawFraction(frame.drawRandom);
                const float u2 = DrawFraction(frame.drawRandom);
                // Late in the charge the sparks rain down from the staff head, drifting at most
                // 0.75 to each side.
                const Vector3 v{1.5f * (u1 - 0.5f), -2.5f, 1.5f * (u2 - 0.5f)};
                EmitSpellParticle(frame, Add(c.head, RandomOffset(frame, 0.12f)), v, 0.3f, 0.7f * c.s, e, kMotionSpark);
            }
        }
        break;
    case kPoisonElement:
        if (charge < 0.24f) {  // a ring spreading over the ground
            for (int i = 0, n = Owed(state, c, 14.0f, in.dt); i < n; ++i) {
                const float theta = kTwoPi * DrawFraction(frame.drawRandom);
                EmitSpellParticle(frame, OnCircle(c.p, 0.15f * L, theta, 0.04f),
                                  {1.6f * L * std::cos(theta), 0.0f, 1.6f * L * std::sin(theta)}, 0.4f, 0.8f * c.s, e,
                                  kMotionLine);
            }
        } else {  // rising spores
            // Spores start between 0.2 L and 0.8 L above the character's position and circle it as
            // they rise.
            for (int i = 0, n = Owed(state, c, 16.0f, in.dt); i < n; ++i) {
                const float theta = kTwoPi * DrawFraction(frame.drawRandom);
                const float u2 = DrawFraction(frame.drawRandom);
                EmitSpellParticle(frame, OnCircle(c.p, 0.7f * L, theta, (0.2f + 0.6f * u2) * L),
                                  {-1.2f * std::sin(theta), 0.9f, 1.2f * std::cos(theta)}, 0.8f, c.s, e, kMotionGlow);
            }
        }
        break;
    case kShadowElement:
    case kHolyElement:
        if (charge >= 0.85f) {  // motes that reach the staff head as they die
            for (int i = 0, n = Owed(state, c, 14.0f, in.dt); i < n; ++i) {
                const float theta = kTwoPi * DrawFraction(frame.drawRandom);
                const float u2 = DrawFraction(frame.drawRandom);
                // Motes begin 0.9 L out from the head and up to 0.3 L above or below it. Their
                // velocity is the way to the head divided by their life, so the divisor and the
                // life of 0.45 must stay equal.
                const Vector3 at = OnCircle(c.head, 0.9f * L, theta, 0.6f * L * (u2 - 0.5f));
                EmitSpellParticle(frame, at, Scale(c.head - at, 1.0f / 0.45f), 0.45f, c.s, e, kMotionLine);
            }
        }
        break;
    case kFireElement:  // motes drawn in from the ring to the staff head
        // 0.42 is where g above reaches 1, so the ring is closed before motes start to leave it.
        // As with the shadow motes, the 0.55 in the velocity must equal the life.
        if (charge >= 0.42f) {
            for (int i = 0, n = Owed(state, c, 18.0f, in.dt); i < n; ++i) {
                const Vector3 at = OnCircle(c.p, 0.95f * L, kTwoPi * DrawFraction(frame.drawRandom), 0.1f);
                EmitSpellParticle(frame, at, Scale(c.head - at, 1.0f / 0.55f), 0.55f, c.s, e, kMotionLine);
            }
        }
        break;
    default: break;
    }
}

}  // namespace

// The secondary spell gives the element when there is no primary one. A staff with a weapon kind
// uses its cooldown as it stands; otherwise the mining interval is used, or 0.45 if that is not
// positive. EmitStaffEffects uses the result to time the tier-4 swing trail.
void SetStaffSwing(const game::ItemDefinition& staff, StaffEffectsInput& input)
{
    const game::SpellId spell = staff.primarySpell != game::SpellId::kNone ? staff.primarySpell : staff.secondarySpell;
    input.swingElement = static_cast<std::uint8_t>(game::DamageKindGroup(static_cast<std::uint8_t>(spell)));
    if (staff.weaponKind != game::WeaponKind::kNone)
        input.swingCooldown = staff.cooldown;
    else
        input.swingCooldown = staff.mineInterval > 0.0f ? staff.mineInterval : kDefaultSwingSeconds;
}

// The result lies in a cube, not a sphere: each axis is independently within radius of zero, so a
// corner is about 1.73 times the radius away. It takes three draws from the frame's random state,
// in the order x, y, z.
Vector3 RandomOffset(CharacterEffectsFrame& frame, float radius)
{
    const float u1 = DrawFraction(frame.drawRandom);
    const float u2 = DrawFraction(frame.drawRandom);
    const float u3 = DrawFraction(frame.drawRandom);
    return {(2 * u1 - 1) * radius, (2 * u2 - 1) * radius, (2 * u3 - 1) * radius};
}

void EmitSpellParticle(CharacterEffectsFrame& frame, const Vector3& position, const Vector3& velocity, float life,
                       float size, std::uint8_t element, std::uint8_t motion)
{
    // Without an effect system or budget the call does nothing.
    if (frame.spellEffects == nullptr || frame.spellBudget <= 0) return;
    // The budget is spent before the checks below, so a particle refused for a full list or a bad
    // life still counts against it.
    --frame.spellBudget;
    std::vector<SpellParticle>& list = frame.spellEffects->particles;
    // The negated comparison also refuses a life that is not a number, and it keeps the division
    // below from meeting zero.
    if (list.size() >= kMaxCharacterSpellParticles || !(life > 0.0f)) return;
    SpellParticle particle;
    particle.position = position;
    particle.velocity = velocity;
    particle.life = life;
    particle.invLife = 1.0f / life;
    // The distance factor is taken once, at the place of birth, and is not updated here as the
    // particle moves.
    particle.size = size * frame.spellEffects->ParticleDistanceFactor(position);
    particle.motion = motion;
    particle.element = element;
    list.push_back(particle);
}

void EmitStaffEffects(CharacterEffectsFrame& frame, const StaffEffectsInput& in, const PoseState& pose,
                      CharacterEffectsState& state)
{
    // Returns before any bookkeeping, so a missing species leaves the state exactly as it was.
    if (in.species == nullptr) return;
    const game::CreatureSpecies& species = *in.species;
    const RaceKind race = RaceKindOf(species);
    StaffCall c;
    c.p = in.position;
    // A voxel size of 0.1 gives L = 1.0, while 0.05 would give 0.5 and is raised to 0.6.
    c.L = std::max(10.0f * species.voxelSize, 0.6f);
    c.s = 0.06f * c.L;
    c.m = frame.reducedParticles ? 0.5f : 1.0f;
    c.F = (race == RaceKind::kOrc || race == RaceKind::kDwarf) ? 1.3f : 1.0f;
    c.o = race == RaceKind::kFrogman ? 0.14f : 0.0f;
    // At yaw 0 the character faces +z and its right is +x.
    c.fw = {std::sin(pose.bodyYaw), 0.0f, std::cos(pose.bodyYaw)};
    c.rt = {std::cos(pose.bodyYaw), 0.0f, -std::sin(pose.bodyYaw)};
    c.element = pose.castElement;

    // Bookkeeping runs on every call, so a character coming into range replays nothing old.
    const bool swingStarted = pose.swinging != 0 && state.lastSwingClock > pose.swingClock;
    state.lastSwingClock = pose.swinging != 0 ? pose.swingClock : 10.0f;
    const float w = c.o + 0.16f;
    // True on the one call in which the cast clock crosses w, 0.16 or 0.30 for a frogman. Going
    // from 0.15 to 0.17 fires, and the next call starts past w and does not. A jump from 0.10 to
    // 0.50 lands beyond the window of 0.25 and is skipped.
    const bool castStarted = state.lastCastClock < w && w <= pose.castClock && pose.castClock < w + 0.25f;
    state.lastCastClock = pose.castClock;
    // The trail is kept until well after the cast moment; cleared sooner, TrailCast would find it
    // empty and fall back to the ring.
    if (in.charge <= 0.0f && pose.castClock >= c.o + (in.tier < 3 ? 0.5f : 0.8f)) {
        state.trailCount = 0;
        state.lastChargeFraction = -1.0f;
    }
    float f = -1.0f;
    // Progress of the trail: 0 at a charge of 0.12 and 1 at 0.75 for tier 3 or 0.42 for tier 4, so
    // a tier-3 charge of 0.435 gives 0.5. It is negative before the trail begins and can pass 1
    // when the charge goes on.
    if (in.charge > 0.0f && in.tier >= 3) f = (in.charge - 0.12f) / ((in.tier == 3 ? 0.75f : 0.42f) - 0.12f);
    const bool trailMode = TrailMode(in.tier, c.element);
    Vector3 hand;
    bool handKnown = false;
    if (trailMode && f >= 0.0f && in.pose != nullptr &&
        BonePosition(species, *in.pose, c.p, game::BoneId::kHandL, hand)) {
        handKnown = true;
        if (f < state.lastChargeFraction) state.trailCount = 0;  // a new charge
        // Half progress wants 11 points, and full progress 21, cut to 20. All slots still missing
        // are filled with the present hand position, so a long step repeats a point instead of
        // leaving a gap. Points are stored relative to the character and therefore move with it.
        const auto n = std::min<std::uint32_t>(kTrailPoints, static_cast<std::uint32_t>(std::floor(std::min(f, 1.0f) * 20.0f)) + 1);
        while (state.trailCount < n) state.trail[state.trailCount++] = hand - c.p;
    }
    // Saved before being overwritten, because the dwarf's burst below must see progress cross 1
    // between two calls.
    const float prevFraction = state.lastChargeFraction;
    if (in.charge > 0.0f) state.lastChargeFraction = f;

    const float dx = c.p.x - frame.viewer.x;
    const float dy = c.p.y - frame.viewer.y;
    const float dz = c.p.z - frame.viewer.z;
    // This has to follow the bookkeeping. A cast whose moment passes while the character is out of
    // range is recorded as past and is not shown later. The negated test also stops a step that is
    // zero or not a number.
    if (frame.spellEffects == nullptr || frame.spellBudget < 1 || !(in.dt > 0.0f) || in.tier == 0 ||
        dx * dx + dy * dy + dz * dz > kStaffRangeSq)
        return;
    if (in.pose == nullptr || !HeldItemTipPosition(species, *in.pose, c.p, in.held, c.head))
        c.head = Add(c.p, {0.0f, 1.4f * c.L, 0.0f});

    if (pose.swinging != 0 && in.tier >= 2) {
        if (swingStarted) {
            for (int i = 0, n = Burst(c, in.tier + 3); i < n; ++i)
                EmitSpellParticle(frame, c.head, Add(RandomOffset(frame, 2.2f), {0.0f, 1.0f, 0.0f}), 0.3f,
                                  0.8f * c.s, in.swingElement, kMotionSpark);
        }
        // The trail lasts for the first 40 percent of the swing: with a cooldown of 0.45 that is
        // 0.18, or about 12 particles at 70 a second.
        if (in.tier == 4 && pose.swingClock < 0.4f * in.swingCooldown) {
            for (int i = 0, n = Owed(state, c, 70.0f, in.dt); i < n; ++i)
                EmitSpellParticle(frame, Add(c.head, RandomOffset(frame, 0.03f)), {}, 0.25f, c.s, in.swingElement,
                                  kMotionLine);
        }
    }

    if (in.charge > 0.0f && in.tier >= 3 && trailMode && f >= 0.0f) {
        // The hand glows just while it is still drawing the trail; past full progress the recorded
        // points carry on alone.
        if (handKnown && f <= 1.0f) {
            for (int i = 0, n = Owed(state, c, 30.0f, in.dt); i < n; ++i)
                EmitSpellParticle(frame, hand, {}, 0.35f, 1.2f * c.s, c.element, kMotionLine);
        }
        if (state.trailCount > 0) {
            for (int i = 0, n = Owed(state, c, 22.0f, in.dt); i < n; ++i) {
                const std::uint32_t j = PickTrailPoint(frame, state);
                EmitSpellParticle(frame, Add(Add(c.p, state.trail[j]), RandomOffset(frame, 0.02f)), {}, 0.3f, c.s,
                                  c.element, kMotionLine);
            }
        }
        // Waits for a full trail because it reads fixed slots up to 16.
        if (in.tier == 4 && state.trailCount >= kTrailPoints) {
            for (int i = 0, n = Owed(state, c, 10.0f, in.dt); i < n; ++i) {
                const auto j = static_cast<std::uint32_t>(std::floor(5.0f * DrawFraction(frame.drawRandom))) % 5;
                const float u2 = DrawFraction(frame.drawRandom);
                const Vector3& a = state.trail[4 * j];
                // Joins each of the points 0, 4, 8, 12 and 16 to the one two places on, so 0 goes
                // to 8 and 16 wraps round to 4. If the hand traced a loop, the five lines form a
                // star, and u2 places the particle along one of them.
                const Vector3& b = state.trail[(4 * j + 8) % kTrailPoints];
                EmitSpellParticle(frame, Add(c.p, Add(a, Scale(b - a, u2))), {}, 0.3f, 0.8f * c.s, c.element,
                                  kMotionLine);
            }
        }
        // A sylva's trail sheds rising spores; a dwarf's bursts once when the charge fills.
        if (race == RaceKind::kSylva && state.trailCount > 0) {
            for (int i = 0, n = Owed(state, c, 6.0f, in.dt); i < n; ++i)
                EmitSpellParticle(frame, Add(c.p, state.trail[PickTrailPoint(frame, state)]), {0.0f, 0.35f, 0.0f},
                                  0.7f, c.s, kPoisonElement, kMotionGlow);
        }
        if (race == RaceKind::kDwarf && prevFraction < 1.0f && f >= 1.0f && state.trailCount > 0) {
            const Vector3 centre = TrailCentroid(c, state);
            for (int i = 0, n = Burst(c, 8); i < n; ++i)
                EmitSpellParticle(frame, centre, RandomOffset(frame, 1.6f), 0.3f, c.s, c.element, kMotionSpark);
        }
    }
    // Shadow and holy reach this after their trail emitters and draw on the same accumulator, so
    // the order decides which of them gets the carried fraction.
    if (in.charge > 0.0f && in.tier == 4) ElementCharge(frame, c, in, pose, state, race);

    // Relies on castStarted from the bookkeeping above, so the burst comes once per cast however
    // many calls the cast lasts.
    if (castStarted && in.tier >= 2) CastBurst(frame, c, in, state);
}
