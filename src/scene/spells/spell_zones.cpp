/*
 * Runs the lingering spell zones: UpdateSpellZones ages each zone, removes the finished ones and
 * hands the rest to StepZone, which picks the behaviour by spell kind. Emission goes through
 * EmitAtRate and the zone's own emitDebt, while strikeTimer counts down to the next strike.
 * Strikes do not harm creatures here; they append to system.hits, or to system.projectiles for
 * blizzard shards, and the caller's later stages take them from there. The entity searches share
 * system.scratchIds, so a list found by one search is valid only until the next.
 */
#include "scene/spells/spell_zones.h"

#include <array>
#include <cmath>

#include "core/vector_math.h"
#include "scene/spells/spell_ground.h"

namespace {

using game::SpellId;

constexpr float kZoneFadeIn = 0.3f;
constexpr float kZoneFadeOut = 0.6f;
// Storms, blizzards and tesla orbs hold their strikes while the zone's fade is at or below this
// value, so none falls from a zone that is barely visible.
constexpr float kStrikeFade = 0.3f;
constexpr float kGraveHandsCloseSeconds = 0.45f;
constexpr std::size_t kGraveHandsGrab = 8;
constexpr std::size_t kGraveHandsShown = 4;
constexpr std::size_t kTeslaTargets = 3;
constexpr float kShardSpeed = 22.0f;

// Calls emit once for each whole unit the rate owes.
template <class Emit>
void EmitAtRate(SpellZone& zone, float rate, float dt, Emit emit)
{
    // The fraction left over stays in the zone. A rate of 40 at 1/60 s owes about 0.67 a step, so
    // roughly two steps in three emit one particle. A zone has a single debt, so it can serve only
    // one rate.
    zone.emitDebt += rate * dt;
    while (zone.emitDebt >= 1.0f) {
        zone.emitDebt -= 1.0f;
        emit();
    }
}

// Height is an absolute y, not an offset from the zone. Angle 0 points along +x and a quarter turn
// along +z.
Vector3 OnDisc(const SpellZone& zone, float angle, float distance, float height)
{
    return {zone.position.x + distance * std::cos(angle), height, zone.position.z + distance * std::sin(angle)};
}

// One of the entities listed within the zone's radius round its raised centre, drawn at random;
// false when none is listed, when the drawn id is 0 or when its centre is unknown.
bool DrawEntity(SpellEffectSystem& system, const SpellZone& zone, const game::HitTargets* creatures,
                std::int32_t& id, Vector3& centre)
{
    if (creatures == nullptr) return false;
    system.scratchIds.clear();
    creatures->CollectEntitiesInRadius(zone.position + Vector3{0.0f, 1.0f, 0.0f}, zone.radius, system.scratchIds);
    if (system.scratchIds.empty()) return false;
    std::size_t index = static_cast<std::size_t>(system.NextRandom() * static_cast<float>(system.scratchIds.size()));
    // Covers a draw of exactly 1, which would point one past the end: with 5 ids the index 5
    // becomes 4.
    if (index >= system.scratchIds.size()) index = system.scratchIds.size() - 1;
    id = system.scratchIds[index];
    // The id has already been written when the centre lookup fails, so a caller that gets false
    // must not use it.
    return id != 0 && creatures->GetEntityCentre(id, centre);
}

Vector3 GroundPointInZone(SpellEffectSystem& system, const World* world, const SpellZone& zone, bool disc)
{
    const float a = system.NextRandom() * kTwoPi;
    const float u = system.NextRandom();
    // The square root spreads points evenly over the disc: a quarter of them fall within half the
    // radius. Without it half of them do, which crowds them towards the centre.
    const float d = (disc ? std::sqrt(u) : u) * zone.radius;
    // The search for the surface starts 2 above the zone's height, so the point can also land on
    // ground somewhat higher than the zone.
    Vector3 point = OnDisc(zone, a, d, zone.position.y + 2.0f);
    point.y = SurfaceHeightBelow(world, point, 4);
    return point;
}

void EmitSpores(SpellEffectSystem& system, const SpellZone& zone, bool ring)
{
    const float a = system.NextRandom() * kTwoPi;
    // As a ring, the spores keep to the outer 30 percent of the radius; otherwise they fill the
    // disc evenly.
    const float d = ring ? system.Range(0.7f, 1.0f) * zone.radius : std::sqrt(system.NextRandom()) * zone.radius;
    const Vector3 at = OnDisc(zone, a, d, zone.position.y + system.Range(0.1f, 1.2f));
    if (system.NextRandom() < 0.6f) {
        const Vector3 v{system.Range(-0.3f, 0.3f), system.Range(0.1f, 0.4f), system.Range(-0.3f, 0.3f)};
        const float size = system.Range(0.25f, 0.45f);
        system.EmitParticle(at, v, system.Range(1.0f, 1.8f), size, kMotionPuff, kPoisonElement);
    } else {
        const Vector3 v{0.0f, system.Range(0.3f, 0.8f), 0.0f};
        const float size = system.Range(0.05f, 0.1f);
        system.EmitParticle(at, v, system.Range(0.8f, 1.4f), size, kMotionGlow, kPoisonElement);
    }
}

void StepThunderstorm(SpellEffectSystem& system, SpellZone& zone, float dt, float k, const World* world,
                      const game::HitTargets* creatures)
{
    // The puffs form a cloud layer 13.5 to 15 above the zone, about where the lightning arcs below
    // begin.
    EmitAtRate(zone, 40.0f * k, dt, [&] {
        const float a = system.NextRandom() * kTwoPi;
        const Vector3 at = OnDisc(zone, a, system.NextRandom() * zone.radius, zone.position.y + system.Range(13.5f, 15.0f));
        const Vector3 v{system.Range(-0.3f, 0.3f), 0.0f, system.Range(-0.3f, 0.3f)};
        const float size = system.Range(0.5f, 0.9f);
        system.EmitParticle(at, v, system.Range(0.8f, 1.4f), size, kMotionPuff, kLightningElement);
    });
    zone.strikeTimer -= dt;
    // The timer keeps falling while the fade is too low, so the first strike comes as soon as the
    // fade passes the limit.
    if (zone.strikeTimer > 0.0f || k <= kStrikeFade) return;
    // Set afresh rather than added to, so a long step still gives at most one strike.
    zone.strikeTimer = system.Range(0.2f, 0.35f);
    std::int32_t target = 0;
    Vector3 struck;
    if (!DrawEntity(system, zone, creatures, target, struck)) {
        // DrawEntity may have left an id behind when it failed. Clearing it keeps this ground
        // strike from being credited to an entity whose centre is unknown.
        target = 0;
        struck = GroundPointInZone(system, world, zone, false);
    }
    const Vector3 top{struck.x + system.Range(-1.5f, 1.5f), struck.y + 14.0f, struck.z + system.Range(-1.5f, 1.5f)};
    system.AddLightningArc(top, struck, 1.2f);
    system.PlaySound(kSpellZapSound, struck, 0.95f, system.Range(0.85f, 1.05f), 4.0f, 65.0f);
    system.PlaySound(kSpellThunderSound, struck, 0.78f, system.Range(1.1f, 1.3f), 12.0f, 160.0f);
    SpawnElementBurst(system, struck, kLightningElement, 0.4f);
    system.hits.push_back({zone.kind, struck, 1.2f, target, zone.power});
}

void StepBlizzard(SpellEffectSystem& system, SpellZone& zone, float dt, float k, const World* world,
                  const game::HitTargets* creatures)
{
    EmitAtRate(zone, 130.0f * k, dt, [&] {
        const float a = system.NextRandom() * kTwoPi;
        const float d = std::sqrt(system.NextRandom()) * zone.radius;
        // A quarter of the particles are slow cloud puffs overhead; the others are flakes at mixed
        // heights, falling with a fixed sideways wind.
        if (system.NextRandom() < 0.25f) {
            const Vector3 at = OnDisc(zone, a, d, zone.position.y + system.Range(7.6f, 8.8f));
            const Vector3 v{system.Range(-0.3f, 0.3f), 0.0f, system.Range(-0.3f, 0.3f)};
            const float size = system.Range(0.5f, 0.9f);
            system.EmitParticle(at, v, system.Range(1.0f, 1.6f), size, kMotionPuff, kIceElement);
        } else {
            const Vector3 at = OnDisc(zone, a, d, zone.position.y + system.Range(0.5f, 8.0f));
            const Vector3 v{2.5f, -system.Range(4.0f, 6.0f), 1.0f};
            const float size = system.Range(0.06f, 0.11f);
            system.EmitParticle(at, v, system.Range(0.5f, 1.0f), size, kMotionGlow, kIceElement);
        }
    });
    zone.strikeTimer -= dt;
    // The cap is tested before the timer is reset, so a shard that finds no room stays due and is
    // launched in the first step that has some.
    if (zone.strikeTimer > 0.0f || k <= kStrikeFade || system.projectiles.size() >= kSpellProjectileCap) return;
    zone.strikeTimer = system.Range(0.12f, 0.2f);
    std::int32_t target = 0;
    Vector3 aim;
    // Half of the shards seek an entity when there are creatures. A failed draw falls back to a
    // ground point, which also replaces whatever was written to aim.
    const bool atEntity = creatures != nullptr && system.NextRandom() < 0.5f &&
                          DrawEntity(system, zone, creatures, target, aim);
    if (!atEntity) aim = GroundPointInZone(system, world, zone, true);
    SpellProjectile shard{};
    shard.kind = zone.kind;
    // The start offset and the flight direction are opposites, so the straight path runs through
    // the aim point. The offset is about 8.1 long, covered at speed 22 in about 0.37 s, well
    // within the life of 1.2 s. The aim is fixed at launch and does not follow a moving entity.
    shard.position = aim + Vector3{-1.2f, 8.0f, -0.5f};
    shard.velocity = Vector3{1.2f, -8.0f, 0.5f}.Normalized() * kShardSpeed;
    shard.life = 1.2f;
    shard.hitScale = 0.45f * zone.power;
    system.projectiles.push_back(shard);
}

void StepTeslaOrb(SpellEffectSystem& system, SpellZone& zone, float dt, float k, const game::HitTargets* creatures)
{
    const Vector3& at = zone.position;
    // The orb bobs 0.15 up and down around 2.4 above the zone, once in about 2.1 s. Sparks, search
    // and arcs all start from this moving point, not from the zone's position.
    const Vector3 orb{at.x, at.y + 2.4f + 0.15f * std::sin(3.0f * zone.age), at.z};
    EmitAtRate(zone, 50.0f * k, dt, [&] {
        const Vector3 start = orb + system.RandomUnitVector() * 0.6f;
        const Vector3 v = system.RandomUnitVector() * 3.0f;
        system.EmitParticle(start, v, system.Range(0.1f, 0.25f), 0.06f, kMotionSpark, kLightningElement);
    });
    zone.strikeTimer -= dt;
    if (zone.strikeTimer > 0.0f || k <= kStrikeFade) return;
    zone.strikeTimer = 0.4f;
    // The three nearest entities with a known centre, nearest first.
    struct Struck {
        std::int32_t id = 0;
        Vector3 centre;
        float distance = 0.0f;
    };
    std::array<Struck, kTeslaTargets> nearest{};
    std::size_t count = 0;
    if (creatures != nullptr) {
        system.scratchIds.clear();
        creatures->CollectEntitiesInRadius(orb, zone.radius, system.scratchIds);
        for (const std::int32_t id : system.scratchIds) {
            Vector3 centre;
            // Entities without a known centre are passed over before they can take one of the
            // places.
            if (!creatures->GetEntityCentre(id, centre)) continue;
            const Struck candidate{id, centre, (centre - orb).Length()};
            // Insertion into a short sorted list. With distances 5, 2, 4 already held as 2, 4, 5,
            // a new 3 moves to place 1, the 4 shifts to the end and the 5 drops out, leaving 2, 3,
            // 4. Equal distances keep the order in which they were listed.
            std::size_t place = count;
            while (place > 0 && nearest[place - 1].distance > candidate.distance) --place;
            // Farther than all three held, so the candidate is dropped before anything is shifted.
            if (place >= kTeslaTargets) continue;
            // Shifts from the back so that no entry is overwritten before it is copied. The start
            // is limited to the last place, which keeps a full list inside the array.
            for (std::size_t j = std::min(count, kTeslaTargets - 1); j > place; --j) nearest[j] = nearest[j - 1];
            nearest[place] = candidate;
            if (count < kTeslaTargets) ++count;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        system.AddLightningArc(orb, nearest[i].centre, 0.7f);
        system.hits.push_back({zone.kind, nearest[i].centre, 0.0f, nearest[i].id, 0.6f * zone.power});
    }
    if (count > 0) {
        system.PlaySound(kSpellZapSound, orb, 0.7f, system.Range(1.2f, 1.4f), 4.0f, 45.0f);
    } else {
        // With nobody in reach the orb still discharges, to a point 1.5 from the zone's centre
        // near its base. This arc adds no hit and plays no sound.
        const float a = system.NextRandom() * kTwoPi;
        system.AddLightningArc(orb, OnDisc(zone, a, 1.5f, at.y + 0.1f), 0.35f);
    }
}

void StepGraveHands(SpellEffectSystem& system, SpellZone& zone, float dt, const World* world,
                    const game::HitTargets* creatures)
{
    if (zone.strikeTimer <= 0.0f) return;  // the hands have closed; the zone waits for its end
    EmitAtRate(zone, 140.0f, dt, [&] {
        const float a = system.NextRandom() * kTwoPi;
        // The smoke spreads as the timer runs down: at 0.45 s left it covers 40 percent of the
        // radius, at half that time 70 percent, and at zero the whole disc.
        const float d = std::sqrt(system.NextRandom()) * zone.radius *
                        (1.0f - 0.6f * zone.strikeTimer / kGraveHandsCloseSeconds);
        const Vector3 at = OnDisc(zone, a, d, zone.position.y + 0.1f);
        if (system.NextRandom() < 0.5f) {
            const Vector3 v{0.0f, system.Range(0.1f, 0.3f), 0.0f};
            const float size = system.Range(0.25f, 0.4f);
            system.EmitParticle(at, v, system.Range(0.6f, 1.0f), size, kMotionPuff, kShadowElement);
        } else {
            // Points back towards the centre, against the direction in which the particle was
            // placed.
            const Vector3 v{-1.5f * std::cos(a), system.Range(0.2f, 0.6f), -1.5f * std::sin(a)};
            const float size = system.Range(0.06f, 0.1f);
            system.EmitParticle(at, v, system.Range(0.3f, 0.5f), size, kMotionLine, kShadowElement);
        }
    });
    zone.strikeTimer -= dt;
    // The timer crosses zero in one step only, and the check at the top stops later ones, so the
    // grab below happens once per zone. It does not depend on the fade, but a zone that ends
    // before the timer does never grabs.
    if (zone.strikeTimer > 0.0f) return;
    std::size_t grabbed = 0;
    if (creatures != nullptr) {
        system.scratchIds.clear();
        creatures->CollectEntitiesInRadius(zone.position + Vector3{0.0f, 1.0f, 0.0f}, zone.radius, system.scratchIds);
        // Takes entities in the order they were listed, not by distance. One without a known
        // centre does not use up any of the eight grabs.
        for (std::size_t i = 0; i < system.scratchIds.size() && grabbed < kGraveHandsGrab; ++i) {
            const std::int32_t id = system.scratchIds[i];
            Vector3 centre;
            if (!creatures->GetEntityCentre(id, centre)) continue;
            ++grabbed;
            const float yaw = system.Range(0.0f, 6.3f);
            // The cap limits only the visible hands; the hit is recorded even when no hand can be
            // added.
            if (system.graveHands.size() < kGraveHandCap) {
                system.graveHands.push_back({{centre.x, SurfaceHeightBelow(world, centre, 1), centre.z}, 0.0f, yaw});
            }
            // Half of the strength is fixed: power 0 gives 0.5, power 1 gives 1 and power 2 gives
            // 1.5.
            system.hits.push_back({zone.kind, centre, 0.0f, id, 0.5f * zone.power + 0.5f});
        }
    }
    // Fills up to four hands so that the spell shows even when it caught few or none: after one
    // grab three more appear at random places. These carry no hit.
    for (std::size_t i = grabbed; i < kGraveHandsShown && system.graveHands.size() < kGraveHandCap; ++i) {
        const float a = system.NextRandom() * kTwoPi;
        const float d = system.Range(0.2f, 0.9f) * zone.radius;
        const Vector3 above = OnDisc(zone, a, d, zone.position.y + 1.0f);
        const float yaw = system.Range(0.0f, 6.3f);
        system.graveHands.push_back({{above.x, SurfaceHeightBelow(world, above, 2), above.z}, 0.0f, yaw});
    }
    SpawnElementBurst(system, zone.position + Vector3{0.0f, 0.3f, 0.0f}, kShadowElement, 0.5f);
}

// The argument k is the zone's current fade and thins out emission and pull. The shadow drain and
// the grave hands ignore it and run at full rate until they end.
void StepZone(SpellEffectSystem& system, SpellZone& zone, float dt, float k, const World* world,
              game::HitTargets* creatures)
{
    const Vector3 at = zone.position;
    switch (static_cast<SpellId>(zone.kind)) {
    case SpellId::kThunderstorm:
        StepThunderstorm(system, zone, dt, k, world, creatures);
        return;
    case SpellId::kSporeCloud:
        EmitAtRate(zone, 60.0f * k, dt, [&] { EmitSpores(system, zone, false); });
        return;
    case SpellId::kBloom:
        EmitAtRate(zone, 90.0f * k, dt, [&] { EmitSpores(system, zone, true); });
        return;
    case SpellId::kShadowDrain:
        EmitAtRate(zone, 120.0f, dt, [&] {
            const Vector3 start = at + system.RandomUnitVector() * 0.3f;
            // Life is the distance at 14 units a second, and the velocity divides that distance by
            // the life, so the particle arrives just as it expires. A distance of 7 takes 0.5 s;
            // the floor of 0.15 s slows very short trips and prevents a division by zero.
            const float life = std::max((zone.drainPoint - start).Length() / 14.0f, 0.15f);
            const float size = system.Range(0.06f, 0.12f);
            system.EmitParticle(start, (zone.drainPoint - start) * (1.0f / life), life, size, kMotionLine,
                                kShadowElement);
        });
        return;
    case SpellId::kShadowVortex:
        EmitAtRate(zone, 160.0f * k, dt, [&] {
            const float a = system.NextRandom() * kTwoPi;
            const Vector3 start{at.x + zone.radius * std::cos(a), at.y + system.Range(0.2f, 2.5f),
                                at.z + zone.radius * std::sin(a)};
            const float life = system.Range(0.5f, 0.8f);
            // The first term alone would reach the axis at the end of the life. The tangential 2
            // bends the stream into a swirl, so a particle living 0.5 s ends 1 unit beside the
            // axis.
            const Vector3 v = (Vector3{at.x, at.y + 1.2f, at.z} - start) * (1.0f / life) +
                              Vector3{-2.0f * std::sin(a), 0.0f, 2.0f * std::cos(a)};
            system.EmitParticle(start, v, life, system.Range(0.07f, 0.14f), kMotionLine, kShadowElement);
        });
        if (creatures != nullptr) {
            // The negative strength pulls inward. Its reach is 1.5 times the radius, so creatures
            // are drawn in from outside the visible rim.
            creatures->ApplyRadialImpulse({at.x, at.y + 1.0f, at.z}, 1.5f * zone.radius, -7.0f * dt * k,
                                          3.0f * dt * k, 0.5f * dt * k);
        }
        return;
    case SpellId::kThornRing:
        EmitAtRate(zone, 150.0f * k, dt, [&] {
            const float a = system.NextRandom() * kTwoPi;
            // Six in ten thorns stand in the outer 15 percent of the radius and draw the ring; the
            // others are spread evenly over the disc.
            const float d = system.NextRandom() < 0.6f ? system.Range(0.85f, 1.0f) * zone.radius
                                                       : std::sqrt(system.NextRandom()) * zone.radius;
            const Vector3 start = OnDisc(zone, a, d, at.y + 0.05f);
            const Vector3 up{0.0f, system.Range(3.0f, 5.5f), 0.0f};
            const float size = system.Range(0.08f, 0.14f);
            system.EmitParticle(start, up, system.Range(0.2f, 0.35f), size, kMotionGlow, kPoisonElement);
            if (system.NextRandom() < 0.25f) {
                const Vector3 v{system.Range(-0.4f, 0.4f), system.Range(0.2f, 0.6f), system.Range(-0.4f, 0.4f)};
                const float puffSize = system.Range(0.2f, 0.35f);
                system.EmitParticle(start, v, system.Range(0.8f, 1.4f), puffSize, kMotionPuff, kPoisonElement);
            }
        });
        return;
    case SpellId::kTimeStop:
        EmitAtRate(zone, 110.0f * k, dt, [&] {
            const float a = system.NextRandom() * kTwoPi;
            // Taking the arcsine of an even draw makes the height even, which covers the dome
            // uniformly instead of crowding its top. A draw of 0.5 gives 30 degrees and half the
            // radius in height.
            const float e = std::asin(system.NextRandom());
            const float r = zone.radius;
            const Vector3 start{at.x + r * std::cos(e) * std::cos(a), at.y + r * std::sin(e),
                                at.z + r * std::cos(e) * std::sin(a)};
            const float size = system.Range(0.07f, 0.13f);
            system.EmitParticle(start, {-0.4f * std::sin(a), 0.0f, 0.4f * std::cos(a)}, system.Range(0.8f, 1.4f),
                                size, kMotionLine, kHolyElement);
        });
        // A chance per step instead of a debt, since emitDebt already serves the dome. At 1/60 s
        // the chance is 0.4, about 24 marks a second.
        if (system.NextRandom() < 24.0f * dt) {
            // The remainder turns a draw of exactly 1 from hour 12 into hour 0. Each hour is 30
            // degrees, so hour 3 lies along +z.
            const int hour = static_cast<int>(12.0f * system.NextRandom()) % 12;
            const float angle = static_cast<float>(hour) * kPi / 6.0f;
            for (const float reach : {0.82f, 0.88f, 0.94f}) {
                const Vector3 mark = OnDisc(zone, angle, reach * zone.radius, at.y + 0.2f);
                system.EmitParticle(mark, {}, system.Range(0.4f, 0.6f), 0.16f, kMotionGlow, kHolyElement);
            }
        }
        return;
    case SpellId::kBlizzard:
        StepBlizzard(system, zone, dt, k, world, creatures);
        return;
    case SpellId::kTeslaOrb:
        StepTeslaOrb(system, zone, dt, k, creatures);
        return;
    case SpellId::kGraveHands:
        StepGraveHands(system, zone, dt, world, creatures);
        return;
    default:
        return;  // the zone only ages and fades
    }
}

}  // namespace

void UpdateSpellZones(SpellEffectSystem& system, float dt, const World* world, game::HitTargets* creatures)
{
    for (std::size_t i = 0; i < system.zones.size();) {
        // StepZone works through this reference, so nothing it calls may add to system.zones:
        // growing the list could move the zone away under it.
        SpellZone& zone = system.zones[i];
        zone.age += dt;
        if (zone.kind == SpellKind(SpellId::kShadowDrain)) {
            Vector3 centre;
            if (creatures != nullptr && creatures->GetEntityCentre(zone.targetId, centre)) {
                zone.position = centre;
            } else {
                // A victim that can no longer be found ends the drain in this very step, through
                // the expiry test below.
                zone.age = zone.duration;
            }
        }
        if (zone.duration <= zone.age) {
            // The last zone fills the gap and i stays put, so the moved zone still gets its turn
            // in this step. The order of zones is not kept.
            if (i + 1 != system.zones.size()) system.zones[i] = system.zones.back();
            system.zones.pop_back();
            continue;
        }
        StepZone(system, zone, dt, FadeInOut(zone.age, zone.duration, kZoneFadeIn, kZoneFadeOut), world, creatures);
        ++i;
    }
}
