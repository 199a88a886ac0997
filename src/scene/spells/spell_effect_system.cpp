/*
 * Keeps the capped lists a spell effect is made of, and the small helpers that fill and place
 * them. Spawning code calls the add methods, which drop a record once their list is full, so
 * callers need no room check of their own unless they use a returned pointer. Random numbers come
 * from one shared state, so the order of calls decides how an effect looks.
 * CreateParticleGpuResources has to run before fire whirls can start, since it creates their
 * slots. The free functions at the end map elements to colours and positions to blocks, without
 * touching the system.
 */
#include "scene/spells/spell_effect_system.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "rules/area_hits.h"
#include "scene/voxel_mesher.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace {

constexpr int kSurfaceScanCells = 20;
constexpr float kArcSeconds = 0.18f;
constexpr float kArcFlashSeconds = 0.15f;
constexpr std::uint32_t kLightningColour = 0xC8D4FF;
constexpr float kViewerFadeDistance = 2.5f;
// A cosine: candidates must lie within about 10 degrees of the aim direction.
constexpr float kTargetCone = 0.985f;

}  // namespace

void SpellEffectSystem::SetViewer(const Vector3& position)
{
    viewerPos = position;
    viewerKnown = 1;
}

void SpellEffectSystem::AddGlowPoint(const Vector3& position, float size) { glowPoints.push_back({position, size}); }

float SpellEffectSystem::NextRandom()
{
    // Xorshift never leaves a state of 0 and never reaches it from another one, so the seed must
    // not be 0.
    random ^= random << 13;
    random ^= random >> 17;
    random ^= random << 5;
    // A float holds 24 bits exactly, so the largest result is 16777215 / 16777216 and 1 itself is
    // never returned.
    return static_cast<float>(random >> 8) * (1.0f / 16777216.0f);
}

float SpellEffectSystem::Range(float a, float b) { return a + (b - a) * NextRandom(); }

Vector3 SpellEffectSystem::RandomUnitVector()
{
    // A uniform height with a uniform angle spreads the points evenly over the sphere; two uniform
    // angles would crowd them at the poles.
    const float y = 2.0f * NextRandom() - 1.0f;
    const float theta = kTwoPi * NextRandom();
    const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
    return {std::cos(theta) * r, y, std::sin(theta) * r};
}

void SpellEffectSystem::EmitParticle(const Vector3& position, const Vector3& velocity, float life, float size,
                                     std::uint8_t motion, std::uint8_t element)
{
    // Written as a negation so that a NaN life is refused too; 1 / life below relies on it.
    if (particles.size() >= kSpellParticleCap || !(life > 0.0f)) return;
    particles.push_back({position, velocity, life, 1.0f / life, size, motion, element});
}

void SpellEffectSystem::AddFlash(const Vector3& position, float remaining, float duration, float radius,
                                 std::uint32_t colour)
{
    if (flashes.size() >= kEffectFlashCap) return;
    flashes.push_back({position, remaining, duration, radius, colour});
}

void SpellEffectSystem::AddGroundMark(const Vector3& position, float radius, float duration, std::uint8_t element)
{
    if (groundMarks.size() >= kGroundMarkCap) return;
    groundMarks.push_back({position, radius, 0.0f, duration, element});
}

void SpellEffectSystem::AddPendingHit(std::uint8_t kind, const Vector3& point, float radius, std::int32_t targetId,
                                      float scale)
{
    // Nobody reads the remote system's hits: a flood of peer effects must not grow the queue.
    if (remote != 0 && pendingHits.size() >= kSpellHitReserve) return;
    // The local system's queue has no cap and may grow past its reserved size, so none of the
    // player's own hits is lost here.
    pendingHits.push_back({kind, point, radius, targetId, scale});
}

void SpellEffectSystem::AddLightningArc(const Vector3& from, const Vector3& to, float width)
{
    if (arcs.size() >= kLightningArcCap) return;
    // The value is thrown away: the call only moves the state on, so that two arcs added in a row
    // store different seeds.
    NextRandom();
    arcs.push_back({from, to, kArcSeconds, width, random});
    AddFlash(to, kArcFlashSeconds, kArcFlashSeconds, 1.2f * width, kLightningColour);
}

SpellZone* SpellEffectSystem::AddSpellZone(std::uint8_t kind, const Vector3& position, float radius, float duration,
                                           float power)
{
    if (zones.size() >= kSpellZoneCap) return nullptr;
    SpellZone zone;
    zone.kind = kind;
    zone.position = position;
    zone.radius = radius;
    zone.duration = duration;
    zone.power = power;
    zones.push_back(zone);
    return &zones.back();
}

// Shrinks effects close to the viewer's eye: a point 1 unit away gives 0.4, and anything nearer
// than 0.25 stays at 0.1 instead of vanishing.
float SpellEffectSystem::ParticleDistanceFactor(const Vector3& point) const
{
    if (viewerKnown == 0) return 1.0f;
    const float d = (point - viewerPos).Length() / kViewerFadeDistance;
    return std::clamp(d, 0.1f, 1.0f);
}

// The direction must have unit length, as both the search sphere and the cosine test depend on it.
// Without creatures id is left untouched; after a failed cone search it is 0. The point is only
// meaningful when the result is true.
bool SpellEffectSystem::FindSpellTarget(const game::HitTargets* creatures, const Vector3& origin,
                                        const Vector3& direction, float range, std::int32_t& id, Vector3& point)
{
    if (creatures == nullptr) return false;
    std::int32_t picked = 0;
    float distance = 0.0f;
    if (creatures->RayPickEntity(origin, direction, range, picked, distance)) {
        Vector3 centre;
        if (creatures->GetEntityCentre(picked, centre)) {
            id = picked;
            point = centre;
            return id != 0;  // 0 names no target
        }
    }
    scratchIds.clear();
    // The sphere spans the whole ray with 1 unit to spare at both ends: for a range of 20 its
    // centre is 10 along the ray and its radius 11.
    creatures->CollectEntitiesInRadius(origin + direction * (range * 0.5f), range * 0.5f + 1.0f, scratchIds);
    id = 0;
    // Starting at the cone's edge lets one comparison do both jobs, refusing whatever lies outside
    // and keeping the smallest angle. A distant creature closer to the aim line therefore beats a
    // near one further off it.
    float best = kTargetCone;
    for (const std::int32_t candidate : scratchIds) {
        Vector3 centre;
        if (!creatures->GetEntityCentre(candidate, centre)) continue;
        const Vector3 offset = centre - origin;
        const float d = offset.Length();
        // Right at the origin the direction to a centre means little and the division below nears
        // 0 / 0; the upper bound trims the sphere's spare unit.
        if (d < 0.5f || d > range) continue;
        const float cosine = Dot(offset, direction) / d;
        if (cosine > best) {
            best = cosine;
            id = candidate;
            point = centre;
        }
    }
    return id != 0;
}

void SpellEffectSystem::PlaySound(int id, const Vector3& position, float volume, float pitch, float reference,
                                  float maximum) const
{
    if (sound) sound({id, position, volume, pitch, reference, maximum});
}

void CreateParticleGpuResources(SpellEffectSystem& system, IRenderDevice* device)
{
    if (device != nullptr) {
        for (std::size_t i = 0; i < kEffectMeshCount; ++i) {
            if (system.meshes[i].indexCount != 0) device->DestroyMesh(system.meshes[i]);
            // Slot i holds block value 228 + i, so the value 231 from ElementEffectMesh belongs to
            // slot 3.
            system.meshes[i] = device->CreateMesh(MeshSingleBlock(static_cast<BlockId>(kFirstEffectMesh + i)));
        }
    }
    system.projectiles.reserve(kSpellProjectileCap);
    // Resized rather than reserved, because SpawnFireWhirl looks for a free slot and never adds
    // one. A repeated call keeps the whirls already running.
    system.fireWhirls.resize(kFireWhirlSlots);
    system.flashes.reserve(kEffectFlashCap);
    system.groundMarks.reserve(kGroundMarkCap);
    system.arcs.reserve(kLightningArcCap);
    system.zones.reserve(kSpellZoneCap);
    system.graveHands.reserve(kGraveHandCap);
    system.hits.reserve(kSpellHitReserve);
    system.pendingHits.reserve(kSpellHitReserve);
    system.scratchIds.reserve(kSpellHitReserve);
}

void ReserveSpellDrawingLists(SpellEffectSystem& system)
{
    for (auto& list : system.instances) list.reserve(kInstanceReserve);
    system.particles.reserve(kSpellParticleCap);
    system.whirlParticles.reserve(kWhirlParticleCap);
}

void ReleaseParticleGpuResources(SpellEffectSystem& system, IRenderDevice* device)
{
    if (device == nullptr) return;
    for (GpuMesh& mesh : system.meshes) device->DestroyMesh(mesh);
}

std::uint8_t ElementEffectMesh(std::uint8_t element, float f)
{
    switch (element) {
    case kIceElement:
        return f > 0.75f ? 228 : f > 0.45f ? 229 : f > 0.2f ? 230 : 231;
    case kLightningElement:
        return f > 0.5f ? 232 : f > 0.2f ? 233 : 231;
    case kPoisonElement:
        return f > 0.7f ? 234 : f > 0.35f ? 235 : 236;
    case kShadowElement:
        return f > 0.5f ? 238 : 239;
    case kHolyElement:
        return f > 0.75f ? 232 : f > 0.45f ? 237 : f > 0.2f ? 238 : 239;
    default:
        return f > 0.85f ? 240 : f > 0.6f ? 241 : f > 0.38f ? 242 : f > 0.18f ? 243 : 244;
    }
}

std::uint32_t ElementLightColour(std::uint8_t element)
{
    switch (element) {
    case kIceElement: return 0x8FD8FF;
    case kLightningElement: return 0xC8D4FF;
    case kPoisonElement: return 0x8CF070;
    case kShadowElement: return 0xB060FF;
    case kHolyElement: return 0xE878FF;
    default: return 0xFF8A28;
    }
}

std::uint8_t SpellElementOf(std::uint8_t kind) { return static_cast<std::uint8_t>(game::DamageKindGroup(kind)); }

std::int32_t BlockCoord(float value)
{
    // Far or broken positions read as a cell no column holds rather than overflowing.
    if (!(value > -1.0e9f && value < 1.0e9f)) return value > 0.0f ? 1000000000 : -1000000000;
    // Floor, not a plain cast, puts -0.5 in cell -1 instead of cell 0.
    return static_cast<std::int32_t>(std::floor(value));
}

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Both fade times must be above 0. Beyond the duration the second term turns negative and the
// result stays 0.
float FadeInOut(float age, float duration, float fadeIn, float fadeOut)
{
    return std::clamp(std::min(age / fadeIn, (duration - age) / fadeOut), 0.0f, 1.0f);
}

float SurfaceHeightBelow(const World* world, const Vector3& point, int up)
{
    if (world == nullptr) return point.y;
    const std::int32_t x = BlockCoord(point.x);
    const std::int32_t z = BlockCoord(point.z);
    // BlockCoord stops at one billion, which leaves room to add a small up without overflow. With
    // y 64.3 and up 2 the scan covers cells 66 down to 47, and solid ground in cell 63 gives 64.
    const std::int32_t top = BlockCoord(point.y) + up;
    for (int i = 0; i < kSurfaceScanCells; ++i) {
        const std::int32_t y = top - i;
        const BlockId block = world->GetBlock(x, y, z);
        if (!IsPassableBlock(block) && !IsLeavesBlock(block)) return static_cast<float>(y) + 1.0f;
    }
    return point.y;
}
