#include "models/draw/staff_effects.h"

#include <algorithm>
#include <cmath>

#include "models/definitions/creature_species.h"
#include "models/draw/bone_matrices.h"
#include "models/pose/pose_state.h"
#include "models/pose/species_lookups.h"
#include "scene/spells/spell_effect_system.h"

namespace {

constexpr float kTwoPi = 6.28318530717959f;
constexpr std::uint32_t kTrailPoints = 20;
constexpr float kStaffRangeSq = 32.0f * 32.0f;

Vector3 Add(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vector3 Scale(const Vector3& a, float k) { return {a.x * k, a.y * k, a.z * k}; }

// What one call derives from the character.
struct StaffCall {
    Vector3 p;
    float L = 0.6f;
    float s = 0.036f;
    float m = 1.0f;
    float F = 1.0f;
    float o = 0.0f;
    Vector3 fw;
    Vector3 rt;
    Vector3 head;
    std::uint8_t element = 0;
};

int Burst(const StaffCall& call, int n)
{
    return std::max(1, static_cast<int>(std::floor(static_cast<float>(n) * call.m * call.F + 0.5f)));
}

// A rate-driven emitter on the shared accumulator: the number of particles owed now.
int Owed(CharacterEffectsState& state, const StaffCall& call, float rate, float dt)
{
    state.staffAccumulator = std::min(6.0f, state.staffAccumulator + rate * dt * call.m);
    const int n = static_cast<int>(std::floor(state.staffAccumulator));
    state.staffAccumulator -= static_cast<float>(n);
    return n;
}

bool TrailMode(int tier, std::uint8_t element)
{
    return tier == 3 || (tier == 4 && (element == kShadowElement || element == kHolyElement));
}

void CastBurst(CharacterEffectsFrame& frame, const StaffCall& c, const StaffEffectsInput& in,
               CharacterEffectsState& state)
{
    if (in.tier == 2) {
        for (int i = 0, n = Burst(c, 6); i < n; ++i) {
            const Vector3 v = Add(Scale(c.fw, 4.0f), RandomOffset(frame, 0.6f));
            EmitSpellParticle(frame, c.head, v, 0.3f, c.s, c.element, kMotionLine);
        }
        return;
    }
    if (!(in.tier == 3 || (in.tier == 4 && TrailMode(4, c.element)))) return;
    if (state.trailCount > 0) {
        // The recorded trail is thrown forward.
        const std::uint32_t step = (frame.reducedParticles || in.tier == 4) ? 2 : 1;
        for (std::uint32_t j = 0; j < state.trailCount; j += step) {
            const Vector3 v = Add(Scale(c.fw, 4.0f), RandomOffset(frame, 0.4f));
            EmitSpellParticle(frame, Add(c.p, state.trail[j]), v, 0.35f, c.s, c.element, kMotionLine);
        }
        return;
    }
    // Without a trail: a ring standing across the facing direction.
    const int n = Burst(c, 12);
    const Vector3 centre = Add(Add(c.p, Scale(c.fw, 0.7f * c.L)), {0.0f, 1.3f * c.L, 0.0f});
    for (int i = 0; i < n; ++i) {
        const float t = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
        const Vector3 ring = Add(Scale(c.rt, std::cos(t)), {0.0f, std::sin(t), 0.0f});
        const Vector3 v = Add(Scale(c.fw, 4.0f), RandomOffset(frame, 0.3f));
        EmitSpellParticle(frame, Add(centre, Scale(ring, 0.45f * c.L)), v, 0.35f, c.s, c.element, kMotionLine);
    }
}

}  // namespace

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
    if (frame.spellEffects == nullptr || frame.spellBudget <= 0) return;
    --frame.spellBudget;
    std::vector<SpellParticle>& list = frame.spellEffects->particles;
    if (list.size() >= kMaxCharacterSpellParticles || !(life > 0.0f)) return;
    SpellParticle particle;
    particle.position = position;
    particle.velocity = velocity;
    particle.life = life;
    particle.invLife = 1.0f / life;
    particle.size = size * frame.spellEffects->ParticleDistanceFactor(position);
    particle.motion = motion;
    particle.element = element;
    list.push_back(particle);
}

void EmitStaffEffects(CharacterEffectsFrame& frame, const StaffEffectsInput& in, const PoseState& pose,
                      CharacterEffectsState& state)
{
    if (in.species == nullptr) return;
    const game::CreatureSpecies& species = *in.species;
    const RaceKind race = RaceKindOf(species);
    StaffCall c;
    c.p = in.position;
    c.L = std::max(10.0f * species.voxelSize, 0.6f);
    c.s = 0.06f * c.L;
    c.m = frame.reducedParticles ? 0.5f : 1.0f;
    c.F = (race == RaceKind::kOrc || race == RaceKind::kDwarf) ? 1.3f : 1.0f;
    c.o = race == RaceKind::kFrogman ? 0.14f : 0.0f;
    c.fw = {std::sin(pose.bodyYaw), 0.0f, std::cos(pose.bodyYaw)};
    c.rt = {std::cos(pose.bodyYaw), 0.0f, -std::sin(pose.bodyYaw)};
    c.element = pose.castElement;

    // Bookkeeping runs on every call, so a character coming into range replays nothing old.
    const bool swingStarted = pose.swinging != 0 && state.lastSwingClock > pose.swingClock;
    state.lastSwingClock = pose.swinging != 0 ? pose.swingClock : 10.0f;
    const float w = c.o + 0.16f;
    const bool castStarted = state.lastCastClock < w && w <= pose.castClock && pose.castClock < w + 0.25f;
    state.lastCastClock = pose.castClock;
    if (in.charge <= 0.0f && pose.castClock >= c.o + (in.tier < 3 ? 0.5f : 0.8f)) {
        state.trailCount = 0;
        state.lastChargeFraction = -1.0f;
    }
    float f = -1.0f;
    if (in.charge > 0.0f && in.tier >= 3) f = (in.charge - 0.12f) / ((in.tier == 3 ? 0.75f : 0.42f) - 0.12f);
    const bool trailMode = TrailMode(in.tier, c.element);
    Vector3 hand;
    bool handKnown = false;
    if (trailMode && f >= 0.0f && in.pose != nullptr &&
        BonePosition(species, *in.pose, c.p, game::BoneId::kHandL, hand)) {
        handKnown = true;
        if (f < state.lastChargeFraction) state.trailCount = 0;  // a new charge
        const auto n = std::min<std::uint32_t>(kTrailPoints, static_cast<std::uint32_t>(std::floor(std::min(f, 1.0f) * 20.0f)) + 1);
        while (state.trailCount < n) state.trail[state.trailCount++] = hand - c.p;
    }
    if (in.charge > 0.0f) state.lastChargeFraction = f;

    const float dx = c.p.x - frame.viewer.x;
    const float dy = c.p.y - frame.viewer.y;
    const float dz = c.p.z - frame.viewer.z;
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
        if (in.tier == 4 && pose.swingClock < 0.4f * in.swingCooldown) {
            for (int i = 0, n = Owed(state, c, 70.0f, in.dt); i < n; ++i)
                EmitSpellParticle(frame, Add(c.head, RandomOffset(frame, 0.03f)), {}, 0.25f, c.s, in.swingElement,
                                  kMotionLine);
        }
    }

    if (in.charge > 0.0f && in.tier >= 3 && trailMode && f >= 0.0f) {
        if (handKnown && f <= 1.0f) {
            for (int i = 0, n = Owed(state, c, 30.0f, in.dt); i < n; ++i)
                EmitSpellParticle(frame, hand, {}, 0.35f, 1.2f * c.s, c.element, kMotionLine);
        }
        if (state.trailCount > 0) {
            for (int i = 0, n = Owed(state, c, 22.0f, in.dt); i < n; ++i) {
                const auto j = static_cast<std::uint32_t>(std::floor(DrawFraction(frame.drawRandom) *
                                                                     static_cast<float>(state.trailCount))) %
                               state.trailCount;
                EmitSpellParticle(frame, Add(Add(c.p, state.trail[j]), RandomOffset(frame, 0.02f)), {}, 0.3f, c.s,
                                  c.element, kMotionLine);
            }
        }
        if (in.tier == 4 && state.trailCount >= kTrailPoints) {
            for (int i = 0, n = Owed(state, c, 10.0f, in.dt); i < n; ++i) {
                const auto j = static_cast<std::uint32_t>(std::floor(5.0f * DrawFraction(frame.drawRandom))) % 5;
                const float u2 = DrawFraction(frame.drawRandom);
                const Vector3& a = state.trail[4 * j];
                const Vector3& b = state.trail[(4 * j + 8) % kTrailPoints];
                EmitSpellParticle(frame, Add(c.p, Add(a, Scale(b - a, u2))), {}, 0.3f, 0.8f * c.s, c.element,
                                  kMotionLine);
            }
        }
    }

    if (castStarted && in.tier >= 2) CastBurst(frame, c, in, state);
}
