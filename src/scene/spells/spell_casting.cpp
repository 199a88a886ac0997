/*
 * Turns one aimed cast into live state on the system it is handed: projectiles, a burst and flash
 * at the hand, lightning arcs, pending hits or a drain zone. SpawnSpellEffect is the entry point.
 * It rejects values that are not finite, bounds remote input, derives a unit direction and then
 * branches on the kind. Flying spells push projectiles up to a shared cap, while chain lightning
 * and shadow drain look for a creature at once and take effect there. Random values come from the
 * system, and the drawing code later reads what is stored here.
 */
#include "scene/spells/spell_casting.h"

#include <algorithm>
#include <cmath>

#include "scene/spells/spell_ground.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace {

using game::SpellId;

constexpr float kProjectileLifeSeconds = 4.0f;
// Starting timer of frost lance, ball lightning and shadow skull; the other kinds keep the
// projectile's default.
constexpr float kFirstZapSeconds = 0.225f;
constexpr float kTargetRange = 30.0f;
// Applied before the per-spell factors, so a remote frost lance can still fly at 300 · 1.5 = 450.
constexpr float kMaxRemoteSpeed = 300.0f;
constexpr std::uint32_t kFireFlashColour = 0xFFB050;
constexpr std::uint32_t kArcaneColour = 0xE878FF;
constexpr std::uint32_t kThornColour = 0x8CF070;
constexpr std::uint32_t kLightningColour = 0xC8D4FF;
// Measured from the creature struck last, not from the caster, so the search moves along with the
// chain.
constexpr float kChainJumpRadius = 8.0f;
constexpr float kLineProbeStep = 0.4f;

// n particles from the hand: velocity (aBase + aSpan u) · unit + (bBase + bSpan u) · dir.
struct HandBurst {
    // The presets below fill these fields by position, so reordering them silently changes every
    // burst.
    int count = 0;
    float aBase = 0.0f, aSpan = 0.0f;
    float bBase = 0.0f, bSpan = 0.0f;
    float lifeBase = 0.0f, lifeSpan = 0.0f;
    float sizeBase = 0.0f, sizeSpan = 0.0f;
};

// Read as 14 particles with a in 1..3, b fixed at 2, life 0.15..0.3 and size 0.08..0.16. A zero
// span gives a constant.
constexpr HandBurst kFireballBurst{14, 1.0f, 2.0f, 2.0f, 0.0f, 0.15f, 0.15f, 0.08f, 0.08f};
constexpr HandBurst kBoltBurst{12, 1.0f, 1.5f, 2.0f, 0.0f, 0.15f, 0.15f, 0.07f, 0.07f};
// With both b values zero the particles get no push along the aim and spread evenly around the
// hand.
constexpr HandBurst kArcaneBurst{16, 1.0f, 2.0f, 0.0f, 0.0f, 0.2f, 0.2f, 0.06f, 0.06f};
constexpr HandBurst kEmberBurst{18, 1.5f, 0.0f, 3.0f, 3.0f, 0.12f, 0.13f, 0.07f, 0.07f};
constexpr HandBurst kThornBurst{10, 1.0f, 1.5f, 2.0f, 0.0f, 0.15f, 0.15f, 0.06f, 0.06f};

void EmitHandBurst(SpellEffectSystem& system, const HandBurst& burst, const Vector3& from, const Vector3& dir,
                   std::uint8_t element)
{
    for (int i = 0; i < burst.count; ++i) {
        // The draws are separate statements because C++ leaves the evaluation order of call
        // arguments open; this keeps the random sequence fixed.
        const float a = system.Range(burst.aBase, burst.aBase + burst.aSpan);
        const Vector3 unit = system.RandomUnitVector();
        const float b = system.Range(burst.bBase, burst.bBase + burst.bSpan);
        const float life = system.Range(burst.lifeBase, burst.lifeBase + burst.lifeSpan);
        const float size = system.Range(burst.sizeBase, burst.sizeBase + burst.sizeSpan);
        system.EmitParticle(from, unit * a + dir * b, life, size, kMotionGlow, element);
    }
}

// Sets the four values shared by the flying spells. Everything else keeps the struct's defaults
// until the caller fills it in, which must happen before the push because the list stores a copy.
SpellProjectile NewProjectile(std::uint8_t kind, const Vector3& from, const Vector3& velocity, float life)
{
    SpellProjectile projectile;
    projectile.kind = kind;
    projectile.position = from;
    projectile.velocity = velocity;
    projectile.life = life;
    return projectile;
}

bool ProjectilesFull(const SpellEffectSystem& system) { return system.projectiles.size() >= kSpellProjectileCap; }

// Every cell on the way from a to b (ends excluded) lets a bolt through.
bool ClearLine(const World* world, const Vector3& a, const Vector3& b)
{
    // Without a world nothing can block, so every line counts as clear.
    if (world == nullptr) return true;
    const Vector3 offset = b - a;
    // Rounding down makes the real spacing slightly wider than the step: 2.2 blocks give n = 5 and
    // probes at 0.44, 0.88, 1.32 and 1.76. Below 0.8 blocks n is at most 1, so nothing is probed
    // and the line is clear.
    const int n = static_cast<int>(offset.Length() / kLineProbeStep);
    for (int k = 1; k < n; ++k) {
        const Vector3 p = a + offset * (static_cast<float>(k) / static_cast<float>(n));
        if (!IsPassableBlock(world->GetBlock(BlockCoord(p.x), BlockCoord(p.y), BlockCoord(p.z)))) return false;
    }
    return true;
}

// Strikes the first creature found along the aim, then jumps up to twice to the nearest unstruck
// creature in clear view, at strengths 1.0, 0.7 and 0.5. With no creature found, the arc ends at
// the aimed point with a half-strength hit that names no target.
void CastChainLightning(SpellEffectSystem& system, const Vector3& from, const Vector3& to, const Vector3& dir,
                        std::uint8_t element, const game::HitTargets* creatures)
{
    const std::uint8_t kind = SpellKind(SpellId::kChainLightning);
    // Searches slightly past the aimed point but never beyond 30: an aim 10 blocks away searches
    // 11.5, one 29 blocks away searches 30.
    const float range = std::min((to - from).Length() + 1.5f, kTargetRange);
    std::int32_t target = 0;
    Vector3 centre;
    // A found target must imply a non-null creatures, because the else branch dereferences it.
    if (!system.FindSpellTarget(creatures, from, dir, range, target, centre)) {
        system.AddLightningArc(from, to, 1.0f);
        system.PlaySound(kSpellZapSound, to, 0.95f, 0.95f, 4.0f, 50.0f);
        system.AddPendingHit(kind, to, 1.0f, 0, 0.5f);
        SpawnElementBurst(system, to, element, 0.5f);
    } else {
        system.AddLightningArc(from, centre, 1.0f);
        system.PlaySound(kSpellZapSound, centre, 1.0f, 1.0f, 4.0f, 55.0f);
        system.AddPendingHit(kind, centre, 0.0f, target, 1.0f);
        std::int32_t struck[3] = {target, 0, 0};
        Vector3 last = centre;
        for (int jump = 0; jump < 2; ++jump) {
            // The id buffer belongs to the system and is reused, so its earlier contents are lost
            // here and the second jump does not start with the first one's ids.
            system.scratchIds.clear();
            creatures->CollectEntitiesInRadius(last, kChainJumpRadius, system.scratchIds);
            std::int32_t best = 0;
            Vector3 bestCentre;
            float bestDistance = 0.0f;
            for (const std::int32_t id : system.scratchIds) {
                // Compares with the filled part of struck: one entry on the first jump, two on the
                // second. Id 0 means no creature and is skipped.
                if (id == 0 || std::find(struck, struck + 1 + jump, id) != struck + 1 + jump) continue;
                Vector3 c;
                if (!creatures->GetEntityCentre(id, c) || !ClearLine(system.world, last, c)) continue;
                const float d = (c - last).Length();
                // The strict comparison keeps the earlier creature when two are equally near.
                if (best == 0 || d < bestDistance) {
                    best = id;
                    bestCentre = c;
                    bestDistance = d;
                }
            }
            // With nobody in reach the chain ends here; a further jump would start from the same
            // place and find nothing new.
            if (best == 0) break;
            system.AddLightningArc(last, bestCentre, 0.7f);
            system.PlaySound(kSpellZapSound, bestCentre, 0.88f, 1.15f + 0.1f * static_cast<float>(jump), 4.0f, 50.0f);
            system.AddPendingHit(kind, bestCentre, 0.0f, best, jump == 0 ? 0.7f : 0.5f);
            struck[1 + jump] = best;
            last = bestCentre;
        }
    }
    system.AddFlash(from, 0.12f, 0.12f, 0.6f, kLightningColour);
}

// Starts a short drain zone on the creature found along the aim, or lets a few puffs drift from
// the hand when there is none.
void CastShadowDrain(SpellEffectSystem& system, const Vector3& from, const Vector3& to, const Vector3& dir,
                     std::uint8_t element, const game::HitTargets* creatures)
{
    const float range = std::min((to - from).Length() + 1.5f, kTargetRange);
    std::int32_t target = 0;
    Vector3 centre;
    if (system.FindSpellTarget(creatures, from, dir, range, target, centre)) {
        // A null zone means none was added. The cast still ends without the puffs, since a target
        // was found.
        if (SpellZone* zone = system.AddSpellZone(SpellKind(SpellId::kShadowDrain), centre, 0.6f, 1.0f, 1.0f)) {
            zone->targetId = target;
            zone->drainPoint = from;
        }
        return;
    }
    const Vector3 start = from + dir * 0.4f;
    for (int i = 0; i < 10; ++i) {
        const Vector3 unit = system.RandomUnitVector();
        const float life = system.Range(0.3f, 0.6f);
        const float size = system.Range(0.06f, 0.12f);
        system.EmitParticle(start, unit * 0.6f + dir, life, size, kMotionPuff, element);
    }
}

}  // namespace

void SpawnSpellEffect(SpellEffectSystem& system, std::uint8_t kind, const Vector3& from, const Vector3& to,
                      float speed, float power, const game::HitTargets* creatures)
{
    // Must come before the clamps: std::clamp returns NaN unchanged, and a bad position would
    // otherwise reach the stored projectiles and the float-to-int conversion in ClearLine.
    if (!IsFinite(from) || !IsFinite(to) || !std::isfinite(speed) || !std::isfinite(power)) return;
    if (system.remote != 0) {
        speed = std::clamp(speed, 0.0f, kMaxRemoteSpeed);
        power = std::clamp(power, 0.0f, 1.0f);
    }
    const Vector3 offset = to - from;
    // When hand and target nearly coincide there is no direction to normalise, so +z stands in and
    // the division by zero is avoided.
    const Vector3 dir = offset.Length() > 0.001f ? offset * (1.0f / offset.Length()) : Vector3{0.0f, 0.0f, 1.0f};
    const std::uint8_t element = SpellElementOf(kind);
    const std::uint32_t elementColour = ElementLightColour(element);

    switch (static_cast<SpellId>(kind)) {
    case SpellId::kFireball: {
        // At the cap a single-shot spell leaves no burst or flash either; the volleys below still
        // show theirs when no projectile fits.
        if (ProjectilesFull(system)) return;
        SpellProjectile projectile = NewProjectile(kind, from, dir * speed, kProjectileLifeSeconds);
        projectile.power = power;
        system.projectiles.push_back(projectile);
        EmitHandBurst(system, kFireballBurst, from, dir, kFireElement);
        system.AddFlash(from, 0.18f, 0.18f, 0.5f, kFireFlashColour);
        return;
    }
    case SpellId::kIceBolt:
    case SpellId::kSporeCloud:
    case SpellId::kFrostLance:
    case SpellId::kBallLightning:
    case SpellId::kShadowSkull: {
        if (ProjectilesFull(system)) return;
        const SpellId spell = static_cast<SpellId>(kind);
        float flightSpeed = speed;
        float life = kProjectileLifeSeconds;
        float flashRadius = 0.6f;
        if (spell == SpellId::kIceBolt) flashRadius = 0.5f;
        if (spell == SpellId::kSporeCloud) flightSpeed = speed * 0.7f, flashRadius = 0.5f;
        if (spell == SpellId::kFrostLance) flightSpeed = speed * 1.5f;
        // The floor keeps slow casts moving: speed 10 gives 6 rather than 3, while speed 40 gives
        // 12.
        if (spell == SpellId::kBallLightning) flightSpeed = std::max(6.0f, 0.3f * speed), life = 3.5f;
        if (spell == SpellId::kShadowSkull) flightSpeed = speed * 0.75f;
        SpellProjectile projectile = NewProjectile(kind, from, dir * flightSpeed, life);
        if (spell == SpellId::kFrostLance || spell == SpellId::kBallLightning || spell == SpellId::kShadowSkull) {
            projectile.timer = kFirstZapSeconds;
        }
        if (spell == SpellId::kShadowSkull) {
            std::int32_t target = 0;
            Vector3 centre;
            if (system.FindSpellTarget(creatures, from, dir, kTargetRange, target, centre)) projectile.targetId = target;
        }
        system.projectiles.push_back(projectile);
        EmitHandBurst(system, kBoltBurst, from, dir, element);
        system.AddFlash(from, 0.18f, 0.18f, flashRadius, elementColour);
        return;
    }
    case SpellId::kArcaneMissiles: {
        std::int32_t target = 0;
        Vector3 centre;
        // Resets the id so that a failed search cannot leave a stale one for the missiles.
        if (!system.FindSpellTarget(creatures, from, dir, kTargetRange, target, centre)) target = 0;
        for (int i = -1; i <= 1 && !ProjectilesFull(system); ++i) {
            const float side = 0.55f * static_cast<float>(i);
            // The sideways part is the aim turned a quarter in the horizontal plane, and the sum
            // is not normalised again. Aiming along +z at speed 20, the last missile gets (-8.8,
            // 5.6, 16).
            const Vector3 velocity =
                Vector3{dir.x - side * dir.z, dir.y + 0.35f, dir.z + side * dir.x} * (0.8f * speed);
            SpellProjectile projectile = NewProjectile(kind, from, velocity, kProjectileLifeSeconds);
            projectile.target = to;
            projectile.targetId = target;
            system.projectiles.push_back(projectile);
        }
        EmitHandBurst(system, kArcaneBurst, from, dir, kHolyElement);
        system.AddFlash(from, 0.2f, 0.2f, 0.7f, kArcaneColour);
        return;
    }
    case SpellId::kEmberSpray: {
        for (int i = 0; i < 6 && !ProjectilesFull(system); ++i) {
            const float a = system.Range(-0.15f, 0.15f);
            const float b = system.Range(-0.06f, 0.1f);
            const float f = system.Range(0.85f, 1.1f) * speed;
            const float life = system.Range(0.4f, 0.6f);
            SpellProjectile projectile =
                NewProjectile(kind, from, Vector3{dir.x - a * dir.z, dir.y + b, dir.z + a * dir.x} * f, life);
            // Gives each ember its own flicker and side-box placement when drawn.
            projectile.phase = system.Range(0.0f, 6.0f);
            projectile.hitScale = 0.25f;
            system.projectiles.push_back(projectile);
        }
        EmitHandBurst(system, kEmberBurst, from, dir, kFireElement);
        system.AddFlash(from, 0.18f, 0.18f, 0.7f, kFireFlashColour);
        return;
    }
    case SpellId::kThornVolley: {
        for (int i = -1; i <= 1 && !ProjectilesFull(system); ++i) {
            const float side = static_cast<float>(i);
            // The three thorns start 0.12 apart and fan out by about 2 degrees. The sideways
            // vector shrinks as the aim steepens, so straight up they share one start and one
            // path.
            const Vector3 start = from + Vector3{-dir.z, 0.0f, dir.x} * (0.12f * side);
            const float j = 0.035f * side;
            SpellProjectile projectile = NewProjectile(
                kind, start, Vector3{dir.x - j * dir.z, dir.y, dir.z + j * dir.x} * (1.3f * speed),
                kProjectileLifeSeconds);
            projectile.hitScale = 0.45f;
            system.projectiles.push_back(projectile);
        }
        EmitHandBurst(system, kThornBurst, from, dir, kPoisonElement);
        system.AddFlash(from, 0.15f, 0.15f, 0.5f, kThornColour);
        return;
    }
    case SpellId::kChainLightning:
        CastChainLightning(system, from, to, dir, element, creatures);
        return;
    case SpellId::kShadowDrain:
        CastShadowDrain(system, from, to, dir, element, creatures);
        return;
    default:
        return;  // ground-targeted and unknown kinds
    }
}
