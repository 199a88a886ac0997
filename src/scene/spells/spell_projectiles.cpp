/*
 * Moves the flying spell bodies by one step and turns what they meet into hits, zones, ground
 * marks, particles and sounds on the system. Each body is aged, pulled by gravity, steered or made
 * to zap if its kind does so, and then flown in short sub-steps. Flight ends in Impact, which
 * picks the outcome by kind, while a body still flying either lays its trail or, with its life
 * used up, goes through Expire. The homing, the zaps and the contact test share system.scratchIds;
 * each clears it before its own query, so no ids may be kept there across these calls.
 */
#include "scene/spells/spell_projectiles.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/vector_math.h"
#include "scene/mesh_block_classes.h"
#include "scene/spells/spell_ground.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace {

using game::SpellId;

// Sub-steps are shorter than 0.5 as long as kMaxSubSteps does not cut their number, so spheres of
// this radius overlap along the path and leave no gap between two tests.
constexpr float kContactRadius = 0.35f;
constexpr float kSkullSearchRadius = 10.0f;
constexpr float kSkullMinCosine = 0.3f;
constexpr float kZapSeconds = 0.45f;
constexpr float kZapRadius = 5.5f;
constexpr int kZapsPerPulse = 2;
// Also bounds the writes into piercedIds, so that array must hold at least this many ids.
constexpr std::uint8_t kLancePierceLimit = 4;
constexpr float kStarRoofClearance = 1.5f;
// A broken or absurd velocity must not spin the sub-step loop; real spells need a few dozen.
constexpr float kMaxSubSteps = 4096.0f;

// Blocks every projectile flies through (besides the small plants).
constexpr std::array<bool, 256> MakeOpenBlocks()
{
    std::array<bool, 256> open{};
    for (const int id : {0, 52, 228, 229, 230, 231, 232, 234, 237, 188, 198, 199, 200, 213, 249}) open[id] = true;
    return open;
}
// Indexed directly by block id, so an id must stay below 256.
constexpr std::array<bool, 256> kOpenBlocks = MakeOpenBlocks();

bool FliesThrough(BlockId block, bool throughFoliage)
{
    // Fly tests water separately and stops there in any case, so the answer given for water does
    // not let a projectile through.
    if (kOpenBlocks[block] || scene::IsBlockInGroupA(block)) return true;
    return throughFoliage && IsLeavesBlock(block);
}

bool PassesFoliage(std::uint8_t kind) { return kind == SpellKind(SpellId::kMeteor) || kind == SpellKind(SpellId::kBlizzard); }

// Downward pull in blocks per second squared. Fireballs, ice bolts, spore clouds and ember sprays
// take the default of 2.
float GravityOf(std::uint8_t kind)
{
    switch (static_cast<SpellId>(kind)) {
    case SpellId::kMeteor:
    case SpellId::kStarFall:
        return 9.0f;
    case SpellId::kFrostLance:
    case SpellId::kBallLightning:
    case SpellId::kShadowSkull:
    case SpellId::kArcaneMissiles:
    case SpellId::kThornVolley:
    case SpellId::kBlizzard:
        return 0.0f;
    default:
        return 2.0f;
    }
}

// Glow particles per second. LayTrail carries the fraction over, so low rates work too: 35 a
// second at a step of 1/60 s gives 0.58 a step, which is a particle about every second step.
float TrailRate(std::uint8_t kind)
{
    switch (static_cast<SpellId>(kind)) {
    case SpellId::kMeteor: return 420.0f;
    case SpellId::kStarFall: return 240.0f;
    case SpellId::kArcaneMissiles: return 90.0f;
    case SpellId::kEmberSpray: return 60.0f;
    case SpellId::kThornVolley: return 35.0f;
    case SpellId::kBlizzard: return 30.0f;
    default: return 170.0f;
    }
}

// A target of 0 means no particular creature. Zaps and lance pierces name one creature with radius
// 0; the impacts give a radius, plus the creature touched where their kind passes it on.
void AddHit(SpellEffectSystem& system, std::uint8_t kind, const Vector3& point, float radius, std::int32_t target,
            float scale)
{
    system.hits.push_back({kind, point, radius, target, scale});
}

// Scatters glows on the circle of the projectile's radius round its target, which marks where a
// falling body will land. Each draw has its own statement because C++ leaves the evaluation order
// of call arguments open, and the random sequence would then depend on the compiler.
void EmitRing(SpellEffectSystem& system, const SpellProjectile& projectile, int count, std::uint8_t element,
              float riseMin, float riseMax, float sizeMin, float sizeMax, float lifeMin, float lifeMax)
{
    for (int i = 0; i < count; ++i) {
        const float a = system.NextRandom() * kTwoPi;
        const Vector3 at{projectile.target.x + projectile.radius * std::cos(a), projectile.target.y + 0.15f,
                         projectile.target.z + projectile.radius * std::sin(a)};
        const float rise = system.Range(riseMin, riseMax);
        const float size = system.Range(sizeMin, sizeMax);
        const float life = system.Range(lifeMin, lifeMax);
        system.EmitParticle(at, {0.0f, rise, 0.0f}, life, size, kMotionGlow, element);
    }
}

// The lift is added to every direction: zero gives an even ball of debris, while the blizzard's
// upward 1.5 makes its shards leap off the ground.
void EmitDebris(SpellEffectSystem& system, const Vector3& from, int count, std::uint8_t element, float speedMin,
                float speedMax, const Vector3& lift, float sizeMin, float sizeMax, float lifeMin, float lifeMax)
{
    for (int i = 0; i < count; ++i) {
        const Vector3 unit = system.RandomUnitVector();
        const float speed = system.Range(speedMin, speedMax);
        const float size = system.Range(sizeMin, sizeMax);
        const float life = system.Range(lifeMin, lifeMax);
        system.EmitParticle(from, unit * speed + lift, life, size, kMotionGlow, element);
    }
}

void EmitPuff(SpellEffectSystem& system, const Vector3& at, std::uint8_t element, float rise, float sizeMin,
              float sizeMax, float lifeMin, float lifeMax)
{
    const float size = system.Range(sizeMin, sizeMax);
    const float life = system.Range(lifeMin, lifeMax);
    system.EmitParticle(at, {0.0f, rise, 0.0f}, life, size, kMotionPuff, element);
}

// Turns the velocity towards an aim without changing the speed. Missiles fall back on their stored
// target point when their creature cannot be found; skulls look for a new creature and fly
// straight on if there is none.
void SteerHoming(SpellEffectSystem& system, SpellProjectile& projectile, float dt, const game::HitTargets* creatures)
{
    const bool missiles = projectile.kind == SpellKind(SpellId::kArcaneMissiles);
    Vector3 aim = projectile.target;
    bool steer = missiles;
    Vector3 centre;
    if (projectile.targetId != 0 && creatures != nullptr && creatures->GetEntityCentre(projectile.targetId, centre)) {
        aim = centre;
        steer = true;
    } else if (!missiles && creatures != nullptr) {
        const float speed = projectile.velocity.Length();
        system.scratchIds.clear();
        creatures->CollectEntitiesInRadius(projectile.position, kSkullSearchRadius, system.scratchIds);
        // Starting at the limit rejects creatures too far to the side. The largest cosine wins,
        // not the shortest distance: one 8 blocks away at 0.95 beats one 2 blocks away at 0.5.
        float best = kSkullMinCosine;
        for (const std::int32_t id : system.scratchIds) {
            Vector3 c;
            if (!creatures->GetEntityCentre(id, c)) continue;
            const Vector3 offset = c - projectile.position;
            const float d = offset.Length();
            // Both lengths are divisors of the cosine below.
            if (d < 0.01f || speed < 0.01f) continue;
            const float cosine = Dot(projectile.velocity, offset) / (speed * d);
            if (cosine > best) {
                best = cosine;
                // Kept on the projectile, so the next step follows this creature by its id and
                // skips the search for as long as its centre can be found.
                projectile.targetId = id;
                aim = c;
                steer = true;
            }
        }
    }
    if (!steer) return;
    const Vector3 toAim = aim - projectile.position;
    const float distance = toAim.Length();
    const float speed = projectile.velocity.Length();
    // Both lengths divide or scale below; a missile that sits on its aim keeps its velocity.
    if (distance <= 0.01f || speed <= 0.01f) return;
    const float k = missiles ? 7.0f : 3.5f;
    // Blends towards the velocity that points straight at the aim. At a step of 1/60 s missiles
    // close about 12% of the difference and skulls about 6%; the cap of 1 keeps a long step from
    // overshooting.
    projectile.velocity =
        projectile.velocity + (toAim * (speed / distance) - projectile.velocity) * std::min(1.0f, k * dt);
    // Blending two directions shortens the vector, for a right angle blended half way to about
    // 0.71 of the speed, so the length is restored.
    const float length = projectile.velocity.Length();
    if (length > 0.01f) projectile.velocity = projectile.velocity * (speed / length);
}

void ZapAround(SpellEffectSystem& system, SpellProjectile& projectile, float dt, const game::HitTargets& creatures)
{
    projectile.timer -= dt;
    if (projectile.timer > 0.0f) return;
    // Set afresh instead of added to, so a long step gives one pulse and not several. The wait
    // restarts even when nobody was in reach.
    projectile.timer = kZapSeconds;
    system.scratchIds.clear();
    creatures.CollectEntitiesInRadius(projectile.position, kZapRadius, system.scratchIds);
    int zapped = 0;
    // Takes the first two creatures in the order of the query; ids whose centre cannot be found do
    // not use up a zap.
    for (std::size_t i = 0; i < system.scratchIds.size() && zapped < kZapsPerPulse; ++i) {
        const std::int32_t id = system.scratchIds[i];
        Vector3 centre;
        if (!creatures.GetEntityCentre(id, centre)) continue;
        ++zapped;
        system.AddLightningArc(projectile.position, centre, 0.6f);
        system.PlaySound(kSpellZapSound, centre, 0.75f, system.Range(1.15f, 1.35f), 2.5f, 40.0f);
        AddHit(system, projectile.kind, centre, 0.0f, id, 0.6f);
    }
}

// p is the sub-step point that collided, while projectile.position is still the last free one.
// contact is 0 when water or a block stopped the flight. The caller drops the projectile
// afterwards.
void Impact(SpellEffectSystem& system, const SpellProjectile& projectile, const Vector3& p, bool inWater,
            std::int32_t contact, World* world, ParticleSystem* blockParticles,
            game::HitTargets* creatures)
{
    const std::uint8_t kind = projectile.kind;
    switch (static_cast<SpellId>(kind)) {
    case SpellId::kFireball:
        DetonateMeteor(system, projectile, p, inWater, world, blockParticles, creatures);
        // In water a fireball hurts only if it touched a creature. The radius grows with the
        // power: 2 gives 3.5.
        if (!inWater || contact != 0) AddHit(system, kind, p, projectile.power + 1.5f, contact, 1.0f);
        return;
    case SpellId::kIceBolt:
        SpawnElementBurst(system, p, kIceElement, 0.7f);
        AddHit(system, kind, p, 1.5f, contact, 1.0f);
        return;
    case SpellId::kSporeCloud: {
        SpawnElementBurst(system, p, kPoisonElement, 0.5f);
        // In the air the cloud settles on the surface below the impact; in water it stays at the
        // height where it burst.
        const float h = inWater ? p.y : SurfaceHeightBelow(world, p, 1);
        system.AddSpellZone(kind, {p.x, h, p.z}, 2.5f, 4.0f, 1.0f);
        return;
    }
    case SpellId::kMeteor:
        DetonateMeteor(system, projectile, p, inWater, world, blockParticles, creatures);
        SpawnElementBurst(system, p, kFireElement, 1.6f);
        system.AddGroundMark(p + Vector3{0.0f, 0.3f, 0.0f}, projectile.radius, 0.4f, kFireElement);
        // Unlike the fireball's, this hit is listed in water as well.
        AddHit(system, kind, p, projectile.radius, contact, 1.0f);
        return;
    case SpellId::kFrostLance:
        // No hit here, because Fly has already listed one for each creature as it was pierced.
        SpawnElementBurst(system, p, kIceElement, 0.6f);
        return;
    case SpellId::kBallLightning:
        SpawnElementBurst(system, p, kLightningElement, 0.9f);
        system.PlaySound(kSpellZapSound, p, 0.95f, 0.9f, 4.0f, 55.0f);
        system.PlaySound(kSpellThunderSound, p, 0.75f, 1.3f, 10.0f, 120.0f);
        AddHit(system, kind, p, 2.5f, 0, 1.0f);
        return;
    case SpellId::kShadowSkull:
        SpawnElementBurst(system, p, kShadowElement, 0.8f);
        AddHit(system, kind, p, 1.0f, contact, 1.0f);
        return;
    case SpellId::kArcaneMissiles:
        SpawnElementBurst(system, p, kHolyElement, 0.45f);
        AddHit(system, kind, p, 1.0f, contact, 1.0f);
        return;
    case SpellId::kStarFall: {
        SpawnElementBurst(system, p, kHolyElement, 0.5f);
        const Vector3 from = p + Vector3{0.0f, 0.2f, 0.0f};
        for (int i = 0; i < 10; ++i) {
            // Ten sparks 36 degrees apart, all at the same sideways speed, form an even star.
            const float a = static_cast<float>(i) * kTwoPi / 10.0f;
            const float rise = system.Range(0.5f, 1.5f);
            const float size = system.Range(0.08f, 0.14f);
            const float life = system.Range(0.25f, 0.4f);
            system.EmitParticle(from, {5.0f * std::cos(a), rise, 5.0f * std::sin(a)}, life, size, kMotionSpark,
                                kHolyElement);
        }
        system.AddGroundMark(p + Vector3{0.0f, 0.25f, 0.0f}, projectile.radius, 0.3f, kHolyElement);
        // Target 0 makes this an area hit only, even if a creature was touched.
        AddHit(system, kind, p, projectile.radius, 0, 1.0f);
        return;
    }
    case SpellId::kEmberSpray:
        if (!inWater) {
            EmitDebris(system, p, 8, kFireElement, 1.5f, 3.5f, {}, 0.07f, 0.14f, 0.15f, 0.35f);
            EmitPuff(system, p, kFireElement, 1.0f, 0.15f, 0.25f, 0.6f, 1.0f);
        }
        // Embers that go out in water without touching a creature leave neither particles nor a
        // hit.
        if (!inWater || contact != 0) AddHit(system, kind, p, 0.8f, contact, projectile.hitScale);
        return;
    case SpellId::kThornVolley:
        EmitDebris(system, p, 8, kPoisonElement, 1.0f, 2.5f, {}, 0.06f, 0.11f, 0.2f, 0.4f);
        AddHit(system, kind, p, 0.5f, contact, projectile.hitScale);
        return;
    case SpellId::kBlizzard:
        EmitDebris(system, p + Vector3{0.0f, 0.2f, 0.0f}, 10, kIceElement, 1.5f, 3.5f, {0.0f, 1.5f, 0.0f}, 0.07f,
                   0.13f, 0.25f, 0.45f);
        EmitPuff(system, p, kIceElement, 0.5f, 0.2f, 0.3f, 0.6f, 1.0f);
        AddHit(system, kind, p, 1.4f, 0, projectile.hitScale);
        return;
    default:
        return;
    }
}

void LayTrail(SpellEffectSystem& system, SpellProjectile& projectile, float dt)
{
    const std::uint8_t element = SpellElementOf(projectile.kind);
    const Vector3 position = projectile.position;
    const Vector3 velocity = projectile.velocity;
    switch (static_cast<SpellId>(projectile.kind)) {
    case SpellId::kMeteor: {
        // Adding a random fraction before cutting to a whole number keeps the average rate: 90 a
        // second at 1/60 s is 1.5, so one or two particles come with equal chance.
        EmitRing(system, projectile, static_cast<int>(system.NextRandom() + 90.0f * dt), kFireElement, 0.5f, 1.5f,
                 0.1f, 0.18f, 0.2f, 0.4f);
        for (int i = 0; i < 3; ++i) {
            const Vector3 at = position + system.RandomUnitVector() * 0.6f;
            const Vector3 v = system.RandomUnitVector() * 0.5f - velocity * 0.05f;
            const float size = system.Range(0.4f, 0.7f);
            const float life = system.Range(1.2f, 2.0f);
            system.EmitParticle(at, v, life, size, kMotionPuff, kFireElement);
        }
        break;
    }
    case SpellId::kStarFall:
        EmitRing(system, projectile, static_cast<int>(system.NextRandom() + 50.0f * dt), kHolyElement, 0.5f, 1.2f,
                 0.08f, 0.13f, 0.2f, 0.35f);
        // A chance per step, which yields one spark at most; from 1/60 s upwards it is certain.
        if (system.NextRandom() < 60.0f * dt) {
            const Vector3 at = position + system.RandomUnitVector() * 0.4f;
            const Vector3 v = system.RandomUnitVector() * 1.5f;
            system.EmitParticle(at, v, system.Range(0.5f, 0.9f), 0.06f, kMotionSpark, kHolyElement);
        }
        break;
    case SpellId::kBallLightning:
        if (system.NextRandom() < 30.0f * dt) {
            const Vector3 at = position + system.RandomUnitVector() * 0.5f;
            const Vector3 v = system.RandomUnitVector() * 4.0f;
            system.EmitParticle(at, v, system.Range(0.1f, 0.25f), 0.06f, kMotionSpark, kLightningElement);
        }
        break;
    default:
        break;
    }
    projectile.trailDebt += TrailRate(projectile.kind) * dt;
    // Pays out whole particles and keeps the remainder for the next step, so the trail's density
    // does not depend on the step length.
    while (projectile.trailDebt >= 1.0f) {
        projectile.trailDebt -= 1.0f;
        const Vector3 at = position + system.RandomUnitVector() * 0.15f;
        const Vector3 v = system.RandomUnitVector() * 0.8f - velocity * 0.08f;
        const float size = system.Range(0.1f, 0.2f);
        const float life = system.Range(0.2f, 0.45f);
        system.EmitParticle(at, v, life, size, kMotionGlow, element);
        // Smoke and sparks are drawn per glow particle and so scale with TrailRate: a meteor gets
        // about 63 puffs and 42 sparks a second.
        if (system.NextRandom() < 0.15f) {
            const float smokeSize = system.Range(0.12f, 0.22f);
            const float smokeLife = system.Range(0.8f, 1.4f);
            system.EmitParticle(position, velocity * -0.08f + Vector3{0.0f, 0.6f, 0.0f}, smokeLife, smokeSize,
                                kMotionPuff, element);
        }
        if (system.NextRandom() < 0.1f) {
            const Vector3 sparkVelocity = system.RandomUnitVector() * 3.0f;
            system.EmitParticle(position, sparkVelocity, system.Range(0.4f, 0.8f), 0.05f, kMotionSpark, element);
        }
    }
}

// For a body whose life ran out in flight. Only ball lightning still lists a hit here; the others
// just fade or burst.
void Expire(SpellEffectSystem& system, const SpellProjectile& projectile)
{
    const std::uint8_t element = SpellElementOf(projectile.kind);
    switch (static_cast<SpellId>(projectile.kind)) {
    case SpellId::kThornVolley:
    case SpellId::kBlizzard:
    case SpellId::kEmberSpray:
        EmitPuff(system, projectile.position, element, 0.8f, 0.12f, 0.2f, 0.5f, 0.9f);
        return;
    default:
        SpawnElementBurst(system, projectile.position, element, 0.5f);
        if (projectile.kind == SpellKind(SpellId::kBallLightning)) {
            system.PlaySound(kSpellZapSound, projectile.position, 0.85f, 1.1f, 3.0f, 40.0f);
            AddHit(system, projectile.kind, projectile.position, 2.5f, 0, 1.0f);
        }
        return;
    }
}

// The caller drops the projectile on kStopped and kEnded alike and skips Expire, as the closing
// effects have been emitted by then.
enum class Flight { kFlying, kStopped, kEnded };

// Flies the projectile through the step's sub-steps; kStopped after its impact, kEnded when a
// frost lance pierced its last creature.
Flight Fly(SpellEffectSystem& system, SpellProjectile& projectile, float dt, World* world,
           ParticleSystem* blockParticles, game::HitTargets* creatures)
{
    const Vector3 move = projectile.velocity * dt;
    // One more than the whole half blocks in the move, so a sub-step stays below 0.5: a move of
    // 1.5 gives 4 sub-steps of 0.375.
    const float steps = std::min(1.0f + std::floor(2.0f * move.Length()), kMaxSubSteps);
    // A NaN velocity fails the comparison and gets one sub-step; converting NaN to int would be
    // undefined.
    const int n = steps >= 1.0f ? static_cast<int>(steps) : 1;
    const Vector3 step = move * (1.0f / static_cast<float>(n));
    const bool lance = projectile.kind == SpellKind(SpellId::kFrostLance);
    const bool star = projectile.kind == SpellKind(SpellId::kStarFall);
    const bool foliage = PassesFoliage(projectile.kind);
    for (int k = 0; k < n; ++k) {
        const Vector3 p = projectile.position + step;
        const BlockId block =
            world != nullptr ? world->GetBlock(BlockCoord(p.x), BlockCoord(p.y), BlockCoord(p.z)) : blocks::kAir;
        const bool water = block == blocks::kWater;
        std::int32_t c = 0;
        if (creatures != nullptr) {
            system.scratchIds.clear();
            creatures->CollectEntitiesInRadius(p, kContactRadius, system.scratchIds);
            if (!system.scratchIds.empty()) c = system.scratchIds.front();
        }
        // A lance passes through creatures only where the block lets it fly on; in water or a
        // solid block it goes on to the impact below.
        if (lance && c != 0 && !water && FliesThrough(block, false)) {
            const auto pierced = projectile.piercedIds.begin() + projectile.piercedCount;
            // A creature stays within the contact radius for several sub-steps, so the ids already
            // pierced are checked to hit it only once.
            if (std::find(projectile.piercedIds.begin(), pierced, c) == pierced) {
                AddHit(system, projectile.kind, p, 0.0f, c, 1.0f);
                SpawnElementBurst(system, p, kIceElement, 0.45f);
                projectile.piercedIds[projectile.piercedCount++] = c;
                if (projectile.piercedCount >= kLancePierceLimit) return Flight::kEnded;
            }
            // Cleared so that the creature just pierced, or pierced before, does not stop the
            // lance below.
            c = 0;
        }
        // Ball lightning drifts through creatures and hurts them by its zaps and its final burst.
        const std::int32_t contact = projectile.kind == SpellKind(SpellId::kBallLightning) ? 0 : c;
        bool solid = !FliesThrough(block, foliage);
        // A star ignores solid blocks until it is near its target, so roofs do not catch it: with
        // a target height of 64 it passes everything above 65.5. Water and creatures still stop it
        // there.
        if (star && p.y > projectile.target.y + kStarRoofClearance) solid = false;
        if (water || contact != 0 || solid) {
            Impact(system, projectile, p, water, contact, world, blockParticles, creatures);
            return Flight::kStopped;
        }
        // Moved only after the tests, so the position is always a point the projectile could fly
        // through.
        projectile.position = p;
    }
    return Flight::kFlying;
}

}  // namespace

void UpdateSpellProjectiles(SpellEffectSystem& system, float dt, World* world,
                            ParticleSystem* blockParticles, game::HitTargets* creatures)
{
    for (std::size_t i = 0; i < system.projectiles.size();) {
        // A reference into the vector: nothing called during this pass may add to
        // system.projectiles, because a reallocation would leave it dangling.
        SpellProjectile& projectile = system.projectiles[i];
        projectile.life -= dt;
        projectile.phase += 9.0f * dt;
        bool ended = false;
        // A star waits until its timer runs out and only circles its landing ring with glows. Its
        // life runs down meanwhile, so it must cover the wait as well as the fall.
        if (projectile.kind == SpellKind(SpellId::kStarFall) && projectile.timer > 0.0f) {
            projectile.timer -= dt;
            if (system.NextRandom() < 40.0f * dt) {
                // The phase grows by 9 a second, so the glow's angle advances 5.4 radians a
                // second, a little under one round.
                const float a = 0.6f * projectile.phase + system.Range(-0.3f, 0.3f);
                const Vector3 at{projectile.target.x + projectile.radius * std::cos(a), projectile.target.y + 0.15f,
                                 projectile.target.z + projectile.radius * std::sin(a)};
                const float rise = system.Range(0.4f, 1.0f);
                const float size = system.Range(0.07f, 0.12f);
                system.EmitParticle(at, {0.0f, rise, 0.0f}, system.Range(0.2f, 0.35f), size, kMotionGlow,
                                    kHolyElement);
            }
            ++i;
            continue;
        }
        // Gravity and steering come before the flight, so this step already moves with the new
        // velocity.
        projectile.velocity.y -= GravityOf(projectile.kind) * dt;
        if (projectile.kind == SpellKind(SpellId::kShadowSkull) ||
            projectile.kind == SpellKind(SpellId::kArcaneMissiles)) {
            SteerHoming(system, projectile, dt, creatures);
        }
        if (projectile.kind == SpellKind(SpellId::kBallLightning) && creatures != nullptr) {
            ZapAround(system, projectile, dt, *creatures);
        }
        // Life is looked at only after the flight, so a projectile can still hit something in its
        // last step.
        const Flight flight = Fly(system, projectile, dt, world, blockParticles, creatures);
        if (flight != Flight::kFlying) {
            ended = true;
        } else if (projectile.life > 0.0f) {
            LayTrail(system, projectile, dt);
        } else {
            Expire(system, projectile);
            ended = true;
        }
        if (ended) {
            // The last projectile takes the freed place and is handled next, which is why i does
            // not advance here.
            if (i + 1 != system.projectiles.size()) system.projectiles[i] = system.projectiles.back();
            system.projectiles.pop_back();
        } else {
            ++i;
        }
    }
}
