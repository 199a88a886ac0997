/*
 * Fills the air around the camera with drifting, glowing motes while a storm blows. Each update
 * turns elapsed time into new motes, then ages and moves the living ones in a fixed pool; drawing
 * sorts them by colour into instance lists and issues one instanced call per colour. Dead entries
 * are reused, and when none is free a new mote is dropped. The meshes must be created before
 * drawing shows anything, while updating needs no device.
 */
#include "scene/ambient_effects.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "scene/effect_cells.h"
#include "scene/voxel_mesher.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace {

constexpr float kMotesPerSecond = 34.0f;  // at strength 1 and density 1
constexpr float kInnerRing = 3.0f;
constexpr float kRingWidth = 27.0f;
constexpr float kLowestRise = 10.0f;
constexpr float kHighestRise = 24.0f;
constexpr float kSideDrift = 0.7f;
constexpr float kSlowestFall = 2.2f;
constexpr float kFastestFall = 3.8f;
constexpr float kShortestLife = 7.0f;
constexpr float kLongestLife = 10.0f;
constexpr float kSmallestSize = 0.1f;
constexpr float kLargestSize = 0.19f;
constexpr float kLifeAfterLanding = 0.6f;  // a mote that met a block glows a moment longer
constexpr float kFadeInSeconds = 0.6f;
constexpr float kFadeOutSeconds = 1.5f;
constexpr float kEmissiveScale = 64.0f;
// The storm's dust: violet, purple and a rose pink, as the storm's sky.
constexpr std::array<BlockId, kAmbientMoteKinds> kMoteColours = {181, 65, 62};

float Between(std::uint32_t& random, float low, float high) { return low + (high - low) * NextEffectUnit(random); }

// Floor, not a plain cast: -0.5 belongs to cell -1, and truncation would put it in cell 0.
std::int32_t Cell(float v) { return static_cast<std::int32_t>(std::floor(v)); }

bool LetsMotesThrough(const World& world, const Vector3& p)
{
    const BlockId block = world.GetBlock(Cell(p.x), Cell(p.y), Cell(p.z));
    return block == blocks::kAir || block == blocks::kWater;
}

AmbientMote* FreeEntry(AmbientEffectSystem& system)
{
    for (AmbientMote& mote : system.entries)
        if (!mote.alive) return &mote;
    return nullptr;
}

// The draws happen whether or not the spot is free, so the sequence does not depend on the world.
void SpawnMote(AmbientEffectSystem& system, const World& world, const Vector3& camera)
{
    std::uint32_t& r = system.random;
    const float angle = Between(r, 0.0f, kTwoPi);
    // The square root pushes motes outwards, where the ring has more area; without it they would
    // crowd near the camera. A draw of 0.25 gives 0.5 * 27 + 3 = 16.5 blocks.
    const float radius = std::sqrt(NextEffectUnit(r)) * kRingWidth + kInnerRing;
    const float rise = Between(r, kLowestRise, kHighestRise);
    const Vector3 spot{camera.x + std::cos(angle) * radius, camera.y + rise, camera.z + std::sin(angle) * radius};
    const Vector3 velocity{Between(r, -kSideDrift, kSideDrift), -Between(r, kSlowestFall, kFastestFall),
                           Between(r, -kSideDrift, kSideDrift)};
    const float life = Between(r, kShortestLife, kLongestLife);
    const float size = Between(r, kSmallestSize, kLargestSize);
    // The min keeps the index valid even if the draw, once scaled, reaches kAmbientMoteKinds.
    const auto kind = static_cast<std::uint8_t>(std::min(static_cast<int>(NextEffectUnit(r) * kAmbientMoteKinds),
                                                         kAmbientMoteKinds - 1));
    AmbientMote* entry = FreeEntry(system);
    // A mote must start in air, although it may later sink through water, so none appears inside a
    // roof, a hill or the sea.
    if (entry == nullptr || world.GetBlock(Cell(spot.x), Cell(spot.y), Cell(spot.z)) != blocks::kAir) return;
    *entry = AmbientMote{spot, velocity, life, life, size, kind, true};
}

}  // namespace

void InitAmbientEffects(AmbientEffectSystem& system, IRenderDevice* device)
{
    if (device == nullptr) return;
    for (int k = 0; k < kAmbientMoteKinds; ++k) {
        system.meshes[k] = device->CreateMesh(MeshSingleBlock(kMoteColours[k]));
        system.instances[k].reserve(kAmbientEntries);
    }
}

// Each handle is reset after it is destroyed, so a second call finds nothing to destroy and
// drawing skips the empty meshes.
void ReleaseAmbientEffects(AmbientEffectSystem& system, IRenderDevice* device)
{
    if (device == nullptr) return;
    for (GpuMesh& mesh : system.meshes) {
        if (mesh.indexCount != 0 || mesh.vertexBuffer != 0) device->DestroyMesh(mesh);
        mesh = GpuMesh{};
    }
}

// Zero, negative, NaN and infinite values all select the default, so a density of 0 does not
// switch the motes off.
void SetAmbientDensity(AmbientEffectSystem& system, float density)
{
    system.density = density > 0.0f && std::isfinite(density) ? density : kDefaultAmbientDensity;
}

void UpdateAmbientEffects(AmbientEffectSystem& system, float dt, const World& world, const Vector3& camera,
                          float stormStrength)
{
    if (stormStrength > 0.0f && dt > 0.0f) {
        // Carries the fraction of a mote between frames, so the rate does not depend on frame
        // length. At full strength and density 1, a 0.016 s frame adds 0.544; the second frame
        // reaches 1.088, spawns one mote and keeps 0.088.
        system.carry += dt * kMotesPerSecond * std::min(stormStrength, 1.0f) * system.density;
        while (system.carry >= 1.0f) {
            system.carry -= 1.0f;
            SpawnMote(system, world, camera);
        }
    } else {
        // Drops the leftover fraction, so the next storm starts from zero. Motes already in the
        // air still live out their time below.
        system.carry = 0.0f;
    }
    for (AmbientMote& mote : system.entries) {
        if (!mote.alive) continue;
        mote.life -= dt;
        if (mote.life <= 0.0f) {
            mote.alive = false;
            continue;
        }
        const Vector3 next = mote.position + mote.velocity * dt;
        if (LetsMotesThrough(world, next)) {
            mote.position = next;
        } else {
            mote.velocity = Vector3{};
            // The min only ever shortens: a mote with 0.3 s left keeps 0.3. The position is not
            // advanced, so the mote rests just short of the block.
            mote.life = std::min(mote.life, kLifeAfterLanding);
        }
    }
}

void DrawAmbientEffects(AmbientEffectSystem& system, IRenderDevice* device, const Vector3& camera)
{
    if (device == nullptr) return;
    for (auto& list : system.instances) list.clear();
    for (const AmbientMote& mote : system.entries) {
        if (!mote.alive) continue;
        const float age = mote.maxLife - mote.life;
        // The smallest of three terms wins: full size, growth from 0.3 that reaches 1 at 0.42 s of
        // age, and shrinking over the last 1.5 s. A mote that has just landed with 0.6 s left
        // drops to at most 0.4.
        const float fade = std::min({1.0f, age / kFadeInSeconds + 0.3f, mote.life / kFadeOutSeconds});
        const Vector3 d = mote.position - camera;
        const float distanceSq = d.x * d.x + d.y * d.y + d.z * d.z;
        const float e = fade * mote.size * NearCameraScale(distanceSq);
        if (e < 0.01f) continue;
        // Shifting by half the edge keeps the cube centred on the mote as its size changes. The
        // fourth value carries the size with an offset and a negative sign: an edge of 0.15 is
        // sent as -64.15.
        system.instances[mote.kind % kAmbientMoteKinds].push_back(
            {mote.position.x - e / 2.0f, mote.position.y - e / 2.0f, mote.position.z - e / 2.0f, -(e + kEmissiveScale)});
    }
    for (int k = 0; k < kAmbientMoteKinds; ++k) {
        const auto& list = system.instances[k];
        if (list.empty() || system.meshes[k].indexCount == 0) continue;
        device->DrawInstanced(system.meshes[k], list.data(), static_cast<std::uint32_t>(list.size()), 0.0f);
    }
}
