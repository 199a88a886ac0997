/*
 * Starts the spells that act on a spot on the ground, runs the charge-up before a cast and
 * produces the bursts that go with both. SpawnGroundSpellEffect finds the surface under the point
 * and, by kind, adds a zone, a projectile, a fire whirl or an immediate area hit, sized by the
 * power. The records live in the SpellEffectSystem and are not moved or removed here. A charge is
 * kept up by repeated UpdateSpellCharge calls and ended by one ReleaseSpellCharge, which hands
 * back the level reached. DetonateMeteor is the one place here that breaks blocks, and only for a
 * system that is not remote.
 */
#include "scene/spells/spell_ground.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "world/particle_system.h"
#include "world/world.h"

namespace {

using game::SpellId;

constexpr float kMeteorDrop = 26.0f;
constexpr float kMeteorBack = 4.0f;
constexpr float kStarDrop = 22.0f;
constexpr float kStarFallSeconds = 0.7f;
constexpr std::uint32_t kWhirlFlashColour = 0xFF8A30;
constexpr std::uint32_t kMeteorFlashColour = 0xFF9A30;
constexpr std::uint32_t kRingFlashColour = 0xFFD24A;

// A particle count from a scaled amount: never negative and never more than the list can hold,
// so a huge scale costs no more than a full list.
int BurstCount(float amount)
{
    // NaN fails this test as well and yields 0. The limit below has to come before the cast,
    // because converting a float too large for an int is undefined.
    if (!(amount > 0.0f)) return 0;
    return static_cast<int>(std::min(amount, static_cast<float>(kSpellParticleCap)));
}

// The projectile list has no add method that enforces its cap, so the spawners here must ask
// before they push.
bool ProjectilesFull(const SpellEffectSystem& system) { return system.projectiles.size() >= kSpellProjectileCap; }

void SpawnMeteor(SpellEffectSystem& system, const Vector3& ground, const Vector3& dir, float a)
{
    if (ProjectilesFull(system)) return;
    SpellProjectile meteor;
    meteor.kind = SpellKind(SpellId::kMeteor);
    // The start lies 26 above the ground and 4 back along dir, and the velocity is that same
    // offset per second. At constant speed the meteor reaches its target after 1 second, well
    // within its life of 3.
    meteor.position = {ground.x - kMeteorBack * dir.x, ground.y + kMeteorDrop, ground.z - kMeteorBack * dir.z};
    meteor.velocity = {kMeteorBack * dir.x, -kMeteorDrop, kMeteorBack * dir.z};
    meteor.life = 3.0f;
    // Two different radii: power is the block blast that DetonateMeteor uses, radius the wider
    // impact. At a = 0.5 they are 1.4 and 3.75.
    meteor.power = 0.8f + 1.2f * a;
    meteor.target = ground;
    meteor.radius = 2.5f + 2.5f * a;
    system.projectiles.push_back(meteor);
}

void SpawnStarFall(SpellEffectSystem& system, const World* world, const Vector3& point, const Vector3& dir, float a)
{
    // The stars come from behind the caster's view.
    const float o = -3.0f * dir.x;
    const float q = -3.0f * dir.z;
    // The cap is tested before each star, so a nearly full list gives a smaller shower instead of
    // none.
    for (int i = 0; i < 5 && !ProjectilesFull(system); ++i) {
        const float theta = kTwoPi * system.NextRandom();
        // The first star lands on the point itself, the others between about 1.36 and 3.5 away.
        // The square root spreads them evenly over that ring's area instead of crowding its inner
        // edge.
        const float w = i == 0 ? 0.0f : 3.5f * std::sqrt(0.15f + 0.85f * system.NextRandom());
        const float lx = point.x + std::cos(theta) * w;
        const float lz = point.z + std::sin(theta) * w;
        // Each star gets its own surface height, scanned from 2 cells above the point, so on a
        // slope they land on the ground and not all at one level.
        const Vector3 landing{lx, SurfaceHeightBelow(world, {lx, point.y, lz}, 2), lz};
        // The random part is smaller than the 0.22 step, so the stars keep their order; the fifth
        // waits 0.88 to 0.96 seconds.
        const float delay = 0.08f * system.NextRandom() + 0.22f * static_cast<float>(i);
        SpellProjectile star;
        star.kind = SpellKind(SpellId::kStarFall);
        star.position = {landing.x + o, landing.y + kStarDrop, landing.z + q};
        // Covers the whole offset in 0.7 seconds, so the star arrives exactly at its landing
        // point.
        star.velocity = {-o / kStarFallSeconds, -kStarDrop / kStarFallSeconds, -q / kStarFallSeconds};
        star.timer = delay;
        // The delay is added so that waiting does not eat into the flight time of the later stars.
        star.life = delay + 2.5f;
        star.phase = 6.0f * system.NextRandom();
        star.target = landing;
        star.radius = 1.6f + 0.6f * a;
        system.projectiles.push_back(star);
    }
}

}  // namespace

void SpawnGroundSpellEffect(SpellEffectSystem& system, std::uint8_t kind, const World* world, const Vector3& point,
                            const Vector3& dir, float power)
{
    // One NaN or infinity here would spread into positions, radii and durations of lasting
    // records, so the cast is dropped whole.
    if (!IsFinite(point) || !IsFinite(dir) || !std::isfinite(power)) return;
    // Replayed casts are held to 0..1, which bounds all sizes below; a local power is taken as
    // given.
    if (system.remote != 0) power = std::clamp(power, 0.0f, 1.0f);
    // Scans from the point's own cell downward. With no surface in reach g is point.y and the
    // effect stays at the height it was aimed at.
    const float g = SurfaceHeightBelow(world, point, 0);
    const Vector3 ground{point.x, g, point.z};
    const float a = power;
    switch (static_cast<SpellId>(kind)) {
    case SpellId::kFireWhirl:
        // Fire whirl and star fall take the raw point because they look up the surface themselves.
        SpawnFireWhirl(system, world, point, dir, a);
        return;
    case SpellId::kIceNova: {
        // The mark and the hit share this radius, 4.25 at half power, so the ring shows the area
        // that is hit. If the mark list is full only the picture is lost.
        const float r = 2.5f + 3.5f * a;
        system.AddGroundMark(ground + Vector3{0.0f, 0.3f, 0.0f}, r, 0.45f, kIceElement);
        system.AddPendingHit(kind, ground, r, 0, a);
        SpawnElementBurst(system, ground + Vector3{0.0f, 0.5f, 0.0f}, kIceElement, 0.8f + 0.6f * a);
        return;
    }
    case SpellId::kThunderstorm:
        system.AddSpellZone(kind, ground, 4.0f + 3.0f * a, 3.0f + 2.0f * a, a);
        return;
    case SpellId::kBloom:
        // At the zone cap the returned null is ignored: the burst still shows but nothing lingers.
        system.AddSpellZone(kind, ground, 3.0f + 3.0f * a, 5.0f + 2.0f * a, a);
        SpawnElementBurst(system, ground + Vector3{0.0f, 0.4f, 0.0f}, kPoisonElement, 0.6f);
        return;
    case SpellId::kShadowVortex:
        system.AddSpellZone(kind, ground, 3.0f + 2.0f * a, 3.0f + 2.0f * a, a);
        return;
    case SpellId::kMeteor:
        SpawnMeteor(system, ground, dir, a);
        return;
    case SpellId::kThornRing:
        system.AddSpellZone(kind, ground, 2.5f + 3.0f * a, 3.0f + 1.5f * a, a);
        SpawnElementBurst(system, ground + Vector3{0.0f, 0.3f, 0.0f}, kPoisonElement, 0.5f + 0.5f * a);
        return;
    case SpellId::kTimeStop: {
        const float r = 6.0f + 6.0f * a;
        // The zone lasts 4 seconds at any power; power only widens it, from 6 to 12. The hit is
        // queued separately at once, so it lands even when no zone could be added.
        system.AddSpellZone(kind, ground, r, 4.0f, a);
        system.AddPendingHit(kind, ground + Vector3{0.0f, 1.0f, 0.0f}, r, 0, a);
        system.AddGroundMark(ground + Vector3{0.0f, 0.3f, 0.0f}, r, 0.6f, kHolyElement);
        SpawnElementBurst(system, ground + Vector3{0.0f, 1.0f, 0.0f}, kHolyElement, 1.2f);
        return;
    }
    case SpellId::kStarFall:
        SpawnStarFall(system, world, point, dir, a);
        return;
    case SpellId::kBlizzard:
        system.AddSpellZone(kind, ground, 3.5f + 3.0f * a, 4.0f + 2.0f * a, a);
        SpawnElementBurst(system, ground + Vector3{0.0f, 0.5f, 0.0f}, kIceElement, 0.5f);
        return;
    case SpellId::kTeslaOrb:
        // The pointer is null at the zone cap and may go stale with the next zone added, so it is
        // used here and not kept.
        if (SpellZone* zone = system.AddSpellZone(kind, ground, 5.0f + 2.5f * a, 4.0f + 2.0f * a, a)) {
            zone->strikeTimer = 0.3f;
        }
        SpawnElementBurst(system, ground + Vector3{0.0f, 2.4f, 0.0f}, kLightningElement, 0.6f);
        return;
    case SpellId::kGraveHands:
        // Timer and duration belong together: 0.45 must stay below the 1.55 seconds the zone
        // lives.
        if (SpellZone* zone = system.AddSpellZone(kind, ground, 3.0f + 3.0f * a, 1.55f, a)) zone->strikeTimer = 0.45f;
        return;
    default:
        return;
    }
}

void SpawnFireWhirl(SpellEffectSystem& system, const World* world, const Vector3& point, const Vector3& dir,
                    float power)
{
    auto slot = std::find_if(system.fireWhirls.begin(), system.fireWhirls.end(),
                             [](const FireWhirl& whirl) { return whirl.id == 0; });
    // With all slots taken the new whirl is dropped and no running one is replaced.
    if (slot == system.fireWhirls.end()) return;
    const float h = std::sqrt(dir.x * dir.x + dir.z * dir.z);
    // Built from the defaults and copied over the whole slot, so age, debts and timers of the
    // slot's last whirl do not carry over.
    FireWhirl whirl;
    // Only the horizontal part counts: a dir of (0.6, 0.8, 0) drifts along (1, 0, 0). Aiming
    // straight up or down leaves nothing to normalise, so the whirl then drifts along +z.
    whirl.drift = h > 0.001f ? Vector3{dir.x / h, 0.0f, dir.z / h} : Vector3{0.0f, 0.0f, 1.0f};
    whirl.id = system.nextWhirlId;
    system.nextWhirlId = static_cast<std::uint16_t>(system.nextWhirlId + 1);
    // After 65535 the id wraps to 0, which marks a free slot, so 0 is skipped.
    if (system.nextWhirlId == 0) system.nextWhirlId = 1;
    whirl.position = {point.x, SurfaceHeightBelow(world, point, 0), point.z};
    whirl.radius = 1.0f + 1.6f * power;
    whirl.height = 4.0f + 6.0f * power;
    whirl.duration = 3.0f + 3.0f * power;
    whirl.power = power;
    *slot = whirl;
    system.AddFlash(whirl.position, 0.4f, 0.4f, 1.5f, kWhirlFlashColour);
}

// Builds three layers: a fast glow, slow puffs and falling sparks. Only the glow's count follows
// scale, 35 at 0.5. When the particle list fills up the later layers go missing, but the flash has
// its own list. Fire goes to SpawnFireBurst, which adds no flash.
void SpawnElementBurst(SpellEffectSystem& system, const Vector3& point, std::uint8_t element, float scale)
{
    if (element == kFireElement) {
        SpawnFireBurst(system, point, scale);
        return;
    }
    const int sparks = BurstCount(70.0f * scale);
    for (int i = 0; i < sparks; ++i) {
        // The draws are named one by one because C++ leaves the order of evaluating arguments
        // open; inside the call, the same seed could give different bursts.
        const float speed = system.Range(2.0f, 6.0f) * scale;
        const Vector3 unit = system.RandomUnitVector();
        const float life = system.Range(0.25f, 0.55f);
        const float size = system.Range(0.08f, 0.18f) * scale;
        system.EmitParticle(point, unit * speed, life, size, kMotionGlow, element);
    }
    for (int i = 0; i < 20; ++i) {
        const float life = system.Range(0.8f, 1.6f);
        const Vector3 velocity = system.RandomUnitVector() * 1.2f + Vector3{0.0f, 0.6f, 0.0f};
        const Vector3 start = point + system.RandomUnitVector() * 0.5f;
        const float size = system.Range(0.2f, 0.35f) * scale;
        system.EmitParticle(start, velocity, life, size, kMotionPuff, element);
    }
    for (int i = 0; i < 24; ++i) {
        const float life = system.Range(0.5f, 1.0f);
        const float speed = system.Range(4.0f, 9.0f);
        const Vector3 velocity = system.RandomUnitVector() * speed + Vector3{0.0f, 3.0f, 0.0f};
        const float size = system.Range(0.05f, 0.09f);
        system.EmitParticle(point, velocity, life, size, kMotionSpark, element);
    }
    system.AddFlash(point, 0.3f, 0.3f, 1.4f * scale, ElementLightColour(element));
}

void SpawnFireBurst(SpellEffectSystem& system, const Vector3& point, float scale)
{
    // A scale of 1.5 gives 210 embers; the puffs and sparks below keep their counts at any scale.
    const int embers = BurstCount(140.0f * scale);
    for (int i = 0; i < embers; ++i) {
        const float life = system.Range(0.3f, 0.7f);
        const float speed = system.Range(3.0f, 9.0f) * scale;
        const Vector3 velocity = system.RandomUnitVector() * speed;
        const float size = system.Range(0.12f, 0.26f) * scale;
        system.EmitParticle(point, velocity, life, size, kMotionGlow, kFireElement);
    }
    for (int i = 0; i < 40; ++i) {
        const float life = system.Range(1.2f, 2.2f);
        const Vector3 velocity = system.RandomUnitVector() * 1.5f + Vector3{0.0f, 1.5f, 0.0f};
        const Vector3 start = point + system.RandomUnitVector() * 0.6f;
        const float size = system.Range(0.25f, 0.45f) * scale;
        system.EmitParticle(start, velocity, life, size, kMotionPuff, kFireElement);
    }
    for (int i = 0; i < 30; ++i) {
        const float life = system.Range(0.6f, 1.2f);
        const float speed = system.Range(6.0f, 12.0f);
        const Vector3 velocity = system.RandomUnitVector() * speed + Vector3{0.0f, 4.0f, 0.0f};
        const float size = system.Range(0.05f, 0.09f);
        system.EmitParticle(point, velocity, life, size, kMotionSpark, kFireElement);
    }
}

void DetonateMeteor(SpellEffectSystem& system, const SpellProjectile& projectile, const Vector3& point, bool inWater,
                    World* world, ParticleSystem* blockParticles,
                    game::HitTargets* creatures)
{
    // Water swallows the impact: slow rising puffs only, with no flash, no push on creatures and
    // no broken blocks.
    if (inWater) {
        for (int i = 0; i < 40; ++i) {
            const Vector3 velocity = system.RandomUnitVector() * 1.2f + Vector3{0.0f, 2.5f, 0.0f};
            const Vector3 start = point + system.RandomUnitVector() * 0.4f;
            const float life = system.Range(0.8f, 1.6f);
            const float size = system.Range(0.18f, 0.32f);
            system.EmitParticle(start, velocity, life, size, kMotionPuff, kFireElement);
        }
        return;
    }
    const float power = projectile.power;
    SpawnFireBurst(system, point, 1.0f + 0.25f * power);
    system.AddFlash(point, 0.35f, 0.35f, 1.8f + 0.4f * power, kMeteorFlashColour);
    // The push also happens on a remote system; only the blast below is reserved for the local
    // one.
    if (creatures != nullptr) creatures->ApplyRadialImpulse(point, power + 4.5f, 9.0f, 0.0f, 5.0f);
    if (power > 0.0f && system.remote == 0) {
        const BlastEvent blast{BlockCoord(point.x), BlockCoord(point.y), BlockCoord(point.z), power};
        if (world != nullptr) {
            BurstEmitter chips;
            if (blockParticles != nullptr) {
                chips = [blockParticles](const Vector3& at, BlockId block, int amount, float sizeFactor) {
                    blockParticles->EmitBurst(at, block, amount, sizeFactor);
                };
            }
            // Uses the centre of the block holding the point, not the point itself, so the blast
            // matches the recorded event: x 10.7 becomes block 10 and centre 10.5, x -0.3 becomes
            // block -1 and centre -0.5.
            world->BlastSphere(Vector3(static_cast<float>(blast.x) + 0.5f, static_cast<float>(blast.y) + 0.5f,
                                       static_cast<float>(blast.z) + 0.5f),
                               power, chips);
        }
        // Recorded even without a world, so readers of Blasts() learn of it either way.
        system.blasts.push_back(blast);
    }
}

void UpdateSpellCharge(SpellEffectSystem& system, float dt, const Vector3& point, std::uint8_t kind)
{
    // Set on every call, so changing the spell in mid-charge recolours new particles while those
    // in flight keep their element.
    system.chargeElement = SpellElementOf(kind);
    // The first call after a release starts from zero; no separate begin call is needed.
    if (system.charging == 0) {
        system.charging = 1;
        system.chargeLevel = 0.0f;
        system.chargeEmitDebt = 0.0f;
    }
    if (std::isfinite(dt) && dt > 0.0f) system.chargeLevel = std::min(1.0f, system.chargeLevel + dt / kFullChargeSeconds);
    system.chargePoint = point;
    const float e = system.ParticleDistanceFactor(point);
    // The rate climbs from 50 to 310 particles a second. At full charge a dt of 0.02 adds 6.2, so
    // 6 are emitted and 0.2 waits for the next call, which keeps the rate independent of the frame
    // rate.
    if (std::isfinite(dt) && dt > 0.0f) system.chargeEmitDebt += (260.0f * system.chargeLevel + 50.0f) * dt;
    while (system.chargeEmitDebt >= 1.0f) {
        system.chargeEmitDebt -= 1.0f;
        const float d = system.Range(0.8f, 1.6f);
        const Vector3 start = point + system.RandomUnitVector() * (d * (1.0f + 0.4f * system.chargeLevel) * e);
        const float life = system.Range(0.25f, 0.45f);
        const float size = system.Range(0.06f, 0.13f) * e;
        // Distance divided by life makes each particle reach the charge point just as it dies.
        // This needs the straight-line motion; one that slows down would stop short.
        system.EmitParticle(start, (point - start) * (1.0f / life), life, size, kMotionLine, system.chargeElement);
    }
}

float ReleaseSpellCharge(SpellEffectSystem& system)
{
    if (system.charging == 0) return 0.0f;
    // Copied before the reset below, which lets the next UpdateSpellCharge begin afresh. Element
    // and point are left in place for the effects that follow.
    const float level = system.chargeLevel;
    system.chargeLevel = 0.0f;
    system.charging = 0;
    const float e = system.ParticleDistanceFactor(system.chargePoint);
    // Too short a charge ends in six puffs and returns 0, the same answer as when nothing was
    // being charged.
    if (level < kFizzleCharge) {
        for (int i = 0; i < 6; ++i) {
            const Vector3 velocity = (system.RandomUnitVector() * 0.6f + Vector3{0.0f, 0.8f, 0.0f}) * e;
            const float life = system.Range(0.5f, 0.9f);
            const float size = system.Range(0.08f, 0.14f) * e;
            system.EmitParticle(system.chargePoint, velocity, life, size, kMotionPuff, system.chargeElement);
        }
        return 0.0f;
    }
    system.AddFlash(system.chargePoint, 0.25f, 0.25f, 0.8f * e, ElementLightColour(system.chargeElement));
    return level;
}

void SpawnGroundRing(SpellEffectSystem& system, const Vector3& point)
{
    if (!IsFinite(point)) return;
    const float dx = point.x - system.viewerPos.x;
    const float dz = point.z - system.viewerPos.z;
    // Within 0.6 of the viewer horizontally (0.36 is the square), whatever the height. Until a
    // viewer is set the ring counts as far.
    const bool near = system.viewerKnown != 0 && dx * dx + dz * dz < 0.36f;
    const float reach = near ? 1.5f : 0.75f;
    for (int i = 0; i < 56; ++i) {
        // The step is a full turn divided by 56, so the particles close the circle evenly.
        const float theta = static_cast<float>(i) * 0.11219974f;
        const Vector3 start{point.x + 0.4f * std::cos(theta), point.y + 0.15f, point.z + 0.4f * std::sin(theta)};
        const float speed = system.Range(4.5f, 5.5f);
        const float life = system.Range(0.45f, 0.6f);
        const float size = system.Range(0.08f, 0.12f) * system.ParticleDistanceFactor(start);
        system.EmitParticle(start, Vector3{std::cos(theta), 0.0f, std::sin(theta)} * speed, life, size, kMotionLine,
                            kFireElement);
    }
    for (int i = 0; i < 110; ++i) {
        const float b = static_cast<float>(i) / 110.0f;
        // Odd particles start half a turn round, which makes two interleaved spirals. Each climbs
        // 2.2 units in four turns, and the sideways velocity below follows the direction of the
        // turn.
        const float c = ((i & 1) != 0 ? kPi : 0.0f) + 8.0f * kPi * b;
        const Vector3 start{point.x + reach * std::cos(c), point.y + 0.1f + 2.2f * b, point.z + reach * std::sin(c)};
        const float rise = system.Range(2.2f, 3.4f);
        const float life = system.Range(0.7f, 1.2f);
        const float size = system.Range(0.07f, 0.13f) * system.ParticleDistanceFactor(start);
        system.EmitParticle(start, {-1.2f * std::sin(c), rise, 1.2f * std::cos(c)}, life, size, kMotionLine,
                            kFireElement);
    }
    // These sparks rise from the ring's axis, which for a near ring is almost where the viewer
    // stands, so they are left out there.
    if (!near) {
        for (int i = 0; i < 40; ++i) {
            const Vector3 start{point.x, point.y + system.Range(0.5f, 1.8f), point.z};
            const float speed = system.Range(2.0f, 4.0f);
            const Vector3 velocity = system.RandomUnitVector() * speed + Vector3{0.0f, 4.0f, 0.0f};
            const float life = system.Range(0.8f, 1.3f);
            const float size = system.Range(0.05f, 0.08f) * system.ParticleDistanceFactor(start);
            system.EmitParticle(start, velocity, life, size, kMotionSpark, kFireElement);
        }
    }
    const Vector3 above = point + Vector3{0.0f, 1.0f, 0.0f};
    system.AddFlash(above, 0.6f, 0.6f, 3.0f * system.ParticleDistanceFactor(above), kRingFlashColour);
}
