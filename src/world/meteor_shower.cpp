/*
 * Animates falling meteors and their embers and draws them as instanced block meshes. AddMeteor
 * starts a fall. Update ages it, sheds trail embers where MeteorHead puts it and, when its time
 * runs out, records an impact and adds a burst. Draw rebuilds the instance lists from the meteors
 * and embers left, making the meshes first if one is missing. Trails and bursts share one ember
 * cap, and Draw takes numbers from the same random generator as the other two.
 */
#include "world/meteor_shower.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "world/block_ids.h"

namespace {

// Counted per Update call, not per second, so the trail's density follows the update rate.
constexpr int kTrailEmbersPerUpdate = 6;
constexpr int kArrivalEmbers = 60;
constexpr float kRisingLiftPerSecond2 = 1.5f;
constexpr float kEmberGravityPerSecond2 = 9.0f;

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void AddTrail(MeteorShower& shower, const Vector3& head)
{
    XorShift32& r = shower.random;
    // At the cap no new embers are made; the ones already flying are kept.
    for (int i = 0; i < kTrailEmbersPerUpdate && shower.embers.size() < kMaxMeteorEmbers; ++i) {
        MeteorEmber ember;
        ember.position.x = head.x + (r.Unit() - 0.5f) * 1.2f;
        ember.position.y = head.y + (r.Unit() - 0.5f) * 1.2f;
        ember.position.z = head.z + (r.Unit() - 0.5f) * 1.2f;
        ember.velocity.x = (r.Unit() - 0.5f) * 2.0f;
        ember.velocity.y = (r.Unit() - 0.2f) * 2.0f;
        ember.velocity.z = (r.Unit() - 0.5f) * 2.0f;
        if (i < 3) {
            ember.life = 0.4f + 0.4f * r.Unit();
            ember.size = 0.3f + 0.4f * r.Unit();
        } else {
            ember.rising = 1;
            ember.life = 1.6f + r.Unit();
            ember.size = 0.8f + 0.8f * r.Unit();
        }
        shower.embers.push_back(ember);
    }
}

void AddArrivalBurst(MeteorShower& shower, const Vector3& target)
{
    XorShift32& r = shower.random;
    for (int j = 0; j < kArrivalEmbers && shower.embers.size() < kMaxMeteorEmbers; ++j) {
        MeteorEmber ember;
        ember.position = {target.x, target.y + 0.5f, target.z};
        const float theta = r.Unit() * kTwoPi;
        const float vy = 4.0f + 9.0f * r.Unit();
        const float sx = 3.0f + 7.0f * r.Unit();
        const float sz = 3.0f + 7.0f * r.Unit();
        ember.velocity = {std::cos(theta) * sx, vy, std::sin(theta) * sz};
        // Every third ember rises, so a full burst of 60 has 20 rising and 40 falling.
        if (j % 3 == 0) {
            ember.rising = 1;
            ember.life = 2.5f + 1.5f * r.Unit();
            ember.size = 1.0f + 1.2f * r.Unit();
        } else {
            ember.life = 0.8f + 0.6f * r.Unit();
            ember.size = 0.3f + 0.3f * r.Unit();
        }
        shower.embers.push_back(ember);
    }
}

// Emissive instances carry -(scale + 64) as their fourth value.
MeshInstance Glowing(const Vector3& corner, float scale) { return {corner.x, corner.y, corner.z, -(scale + 64.0f)}; }

float DistanceSquared(const Vector3& a, const Vector3& b)
{
    const Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

void AddMeteorInstances(MeteorShower& shower, const FallingMeteor& meteor, const Vector3& camera)
{
    XorShift32& r = shower.random;
    const Vector3& t = meteor.target;
    // a runs from 0 at the start to 1 on arrival, and b, the ring's radius, shrinks with it from
    // 1.6 to 1.0 times the size. Size 4 starts at radius 6.4 and lands at 4, where the ring has 10
    // * 4 + 24 = 64 markers.
    const float a = 1.0f - std::max(meteor.life, 0.0f) / meteor.maxLife;
    const float b = (1.6f - 0.6f * a) * meteor.size;

    const int markers = static_cast<int>(std::floor(10.0f * b + 24.0f));
    for (int k = 0; k < markers; ++k) {
        const float phi = static_cast<float>(k) * kTwoPi / static_cast<float>(markers) + 0.8f * shower.clock;
        const float h = 0.25f + 0.12f * std::sin(14.0f * shower.clock + static_cast<float>(k));
        shower.glowInstances.push_back(
            Glowing({t.x + std::cos(phi) * b - h / 2.0f, t.y + 0.08f, t.z + std::sin(phi) * b - h / 2.0f}, h));
    }
    for (int i = 0; i < 18; ++i) {
        const float psi = r.Unit() * kTwoPi;
        // The square root spreads the glints evenly over the disc's area; a plain uniform radius
        // would crowd them at the centre.
        const float radius = std::sqrt(r.Unit()) * 0.9f * b;
        const float s = 0.12f + 0.18f * r.Unit() * (a + 0.5f);
        const float lift = 0.4f * r.Unit() * a;
        shower.glowInstances.push_back(Glowing(
            {t.x + std::cos(psi) * radius - s / 2.0f, t.y + 0.05f + lift, t.z + std::sin(psi) * radius - s / 2.0f}, s));
    }

    const Vector3 head = MeteorHead(meteor);
    // Beyond the draw distance only the head and its glow are left out; the ring on the target has
    // been added by now.
    if (DistanceSquared(head, camera) > kMeteorDrawDistanceSquared) return;
    const float h = 1.2f + 0.15f * meteor.size;
    // Instances are placed by a corner, so half the side is taken off to centre the cube on the
    // head.
    shower.headInstances.push_back(Glowing(head - Vector3{h / 2.0f, h / 2.0f, h / 2.0f}, h));
    for (int i = 0; i < 10; ++i) {
        const float g = (0.5f + 0.5f * r.Unit()) * h;
        const float ox = (r.Unit() - 0.5f) * 1.4f * h;
        const float oy = (r.Unit() - 0.5f) * 1.4f * h;
        const float oz = (r.Unit() - 0.5f) * 1.4f * h;
        shower.glowInstances.push_back(Glowing(head + Vector3{ox - g / 2.0f, oy - g / 2.0f, oz - g / 2.0f}, g));
    }
}

void DrawList(IRenderDevice* device, const GpuMesh& mesh, const std::vector<MeshInstance>& instances)
{
    if (instances.empty() || mesh.indexCount == 0) return;
    device->DrawInstanced(mesh, instances.data(), static_cast<std::uint32_t>(instances.size()), 0.0f);
}

}  // namespace

void CreateRingEffectMeshes(MeteorShower& shower, IRenderDevice* device, const SingleBlockMesher& mesher)
{
    if (device == nullptr || !mesher) return;
    shower.meshA = device->CreateMesh(mesher(blocks::kLimestoneBricksSlab));
    shower.meshB = device->CreateMesh(mesher(blocks::kCobblestoneSlab));
    shower.meshC = device->CreateMesh(mesher(blocks::kCobblestoneStairs));
}

void MeteorShower::Draw(IRenderDevice* device, const Vector3& camera, const SingleBlockMesher& mesher)
{
    if (device == nullptr || (meteors.empty() && embers.empty())) return;
    if (meshA.indexCount == 0 || meshB.indexCount == 0 || meshC.indexCount == 0)
        CreateRingEffectMeshes(*this, device, mesher);
    glowInstances.clear();
    headInstances.clear();
    emberInstances.clear();
    for (const FallingMeteor& meteor : meteors) AddMeteorInstances(*this, meteor, camera);
    for (const MeteorEmber& ember : embers) {
        if (DistanceSquared(ember.position, camera) > kMeteorDrawDistanceSquared) continue;
        // Full size until half a second is left, then a linear shrink: size 0.6 with 0.25 seconds
        // left is drawn at 0.3.
        const float scale = std::min(2.0f * ember.life, 1.0f) * ember.size;
        if (scale < 0.02f) continue;
        const Vector3 corner = ember.position - Vector3{scale / 2.0f, scale / 2.0f, scale / 2.0f};
        // Rising embers are smoke-like: unshaded but not glowing.
        if (ember.rising)
            emberInstances.push_back({corner.x, corner.y, corner.z, -scale});
        else
            glowInstances.push_back(Glowing(corner, scale));
    }
    DrawList(device, meshC, emberInstances);
    DrawList(device, meshA, glowInstances);
    DrawList(device, meshB, headInstances);
}

Vector3 MeteorHead(const FallingMeteor& meteor)
{
    // The share of time left times 140 blocks: 1 second left of 4 puts the head 35 blocks out.
    // Life can be below zero in the update that ends the fall; the clamp then holds the head on
    // the target.
    return meteor.target + meteor.direction * (std::max(meteor.life, 0.0f) / meteor.maxLife * kMeteorFallBlocks);
}

bool MeteorShower::AddMeteor(const Vector3& target, float size, float duration)
{
    if (!IsFinite(target) || !std::isfinite(size) || !std::isfinite(duration)) return false;
    FallingMeteor meteor;
    meteor.target = target;
    meteor.size = std::clamp(size, kMeteorMinSize, kMeteorMaxSize);
    meteor.life = meteor.maxLife = std::clamp(duration, kMeteorMinSeconds, kMeteorMaxSeconds);
    const float theta = random.Unit() * kTwoPi;
    // A random heading with a fixed slant: before scaling the length is sqrt(1 + 0.45 * 0.45),
    // about 1.097, so a fall starts about 128 blocks above its target.
    meteor.direction = Vector3{kMeteorTilt * std::cos(theta), 1.0f, kMeteorTilt * std::sin(theta)}.Normalized();
    // New meteors go at the back, so the front one is the oldest; dropped here, it leaves no
    // impact or burst.
    if (meteors.size() >= kMaxMeteors) meteors.erase(meteors.begin());
    meteors.push_back(meteor);
    return true;
}

void MeteorShower::Update(float dt)
{
    // Written as a negation so a NaN step is refused too, before it can spread into the clock and
    // positions.
    if (!(dt > 0.0f)) return;
    // A long frame slows the shower instead of making it jump: 0.2 seconds moves it by 0.05.
    dt = std::min(dt, kMaxMeteorStepSeconds);
    clock += dt;
    for (FallingMeteor& meteor : meteors) {
        meteor.life -= dt;
        AddTrail(*this, MeteorHead(meteor));
        if (meteor.life > 0.0f) continue;
        // A meteor gets here once, since the erase below removes it in the same update. Without a
        // list the burst still plays.
        if (impacts != nullptr) impacts->push_back({meteor.target.x, meteor.target.y, meteor.target.z, meteor.size});
        AddArrivalBurst(*this, meteor.target);
    }
    std::erase_if(meteors, [](const FallingMeteor& m) { return m.life <= 0.0f; });

    for (MeteorEmber& ember : embers) {
        ember.life -= dt;
        ember.velocity.y += (ember.rising ? kRisingLiftPerSecond2 : -kEmberGravityPerSecond2) * dt;
        ember.position = ember.position + ember.velocity * dt;
    }
    std::erase_if(embers, [](const MeteorEmber& e) { return e.life <= 0.0f; });

    // Eases in quickly while meteors fall, out slowly after the last arrival.
    const float goal = meteors.empty() ? 0.0f : 1.0f;
    // The arrived meteors are already erased, so fading starts in the update of the last arrival.
    // With steps of 0.05 a rise from 0 goes to 0.1, then 0.19.
    activity += std::min((goal > activity ? 2.0f : 0.5f) * dt, 1.0f) * (goal - activity);
}
