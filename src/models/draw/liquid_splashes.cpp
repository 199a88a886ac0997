/*
 * Adds splash rings, droplets and drips to the shared effects state, then draws the live ones. The
 * two spawn functions append to the capped ring and particle lists and take their variety from the
 * one random state, so each draw shifts the values that follow. Drawing changes nothing in that
 * state: it turns age, size and kind into a model and a scale, skips what is far or tiny, and
 * submits the rest in a single batch with a light set per item.
 */
#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "models/draw/liquid_effects.h"
#include "models/model_library.h"

namespace {

// Squared, so the distance test needs no square root.
constexpr float kDrawReachSq = 32.0f * 32.0f;
constexpr float kParticleVoxel = 0.0625f;  // a sixteenth of a block at size 1
constexpr float kSplashVoxel = 0.1f;
constexpr float kFrameSeconds = 0.12f;
constexpr float kSmallestDrawn = 0.004f;

// This is a factor on the size, not on opacity: particles appear and vanish by growing and
// shrinking. With t the share of life spent, foam starts at half size, is full from t = 0.25 and
// shrinks over its last third.
float ParticleFade(const LiquidParticle& p)
{
    // The floor of 0.01 s keeps a zero lifetime from dividing by zero.
    const float t = p.age / std::max(p.lifetime, 0.01f);
    const float u = 1.0f - t;
    switch (p.type) {
    case kWaterBubble: return std::min(6.0f * t, 1.0f);
    case kWaterFoam: return std::min(2.0f * t + 0.5f, 1.0f) * std::min(3.0f * u, 1.0f);
    case kWaterMist:
    // The two factors overlap: the puff swells from 0.6 to 1.26 at t = 0.6, then shrinks to
    // nothing at t = 1.
    case kLavaSmoke: return std::min(2.5f * u, 1.0f) * (1.1f * t + 0.6f);
    case kLavaBubble: return 0.8f * t + 0.3f;
    case kLavaEmber: return std::min(2.0f * u, 1.0f);
    case kLavaCrust: return std::min(4.0f * u, 1.0f) * std::min(4.0f * t, 1.0f);
    default: return 1.0f;
    }
}

// The model stands on the point, its x and z extent centred, scaled and turned about y.
Matrix4 StandingTransform(const VoxelModel& model, float scale, float angle, float x, float y, float z)
{
    // Centring comes first, while lengths are still in model voxels; after the scale or the turn
    // the half extents would no longer fit. The height is left alone, so the base rests on y.
    const Matrix4 centre = TranslationMatrix4({-0.5f * static_cast<float>(model.sizeX), 0.0f,
                                               -0.5f * static_cast<float>(model.sizeZ)});
    Matrix4 m = MultiplyMatrix4(centre, ScaleMatrix4(scale));
    m = MultiplyMatrix4(m, RotationYMatrix4(angle));
    return MultiplyMatrix4(m, TranslationMatrix4({x, y, z}));
}

bool Near(float x, float y, float z, const Vector3& camera)
{
    const float dx = x - camera.x, dy = y - camera.y, dz = z - camera.z;
    return dx * dx + dy * dy + dz * dz <= kDrawReachSq;
}

void DrawStanding(IRenderDevice& device, const ModelLibrary& library, std::uint16_t id, float scale, float angle,
                  float x, float y, float z)
{
    const VoxelModel* model = library.GetModel(id);
    if (model == nullptr) return;
    library.Draw(&device, id, false, StandingTransform(*model, scale, angle, x, y, z));
}

std::uint16_t RingModel(const LiquidEffects& effects, const SplashRing& ring)
{
    // Marks have no frames and no row in the splash table, so they must leave before the lookup.
    if (ring.kind == kSplashMark) return effects.splatModelId;
    int frame = 0;
    // A quiet ring holds frame 1 all its life, and a small one jumps from frame 0 to 4 after 0.12
    // s. A full ring plays all five: age 0.3 gives frame 2, and from 0.48 s it stays on frame 4.
    if (ring.style == kSplashQuiet)
        frame = 1;
    else if (ring.style == kSplashSmall)
        frame = ring.age < kFrameSeconds ? 0 : 4;
    else
        frame = std::min(static_cast<int>(ring.age / kFrameSeconds), kSplashFrames - 1);
    return effects.splashModelIds[ring.kind == kSplashLava ? 1 : 0][frame];
}

}  // namespace

bool SpawnLiquidSplash(LiquidEffects& effects, float x, float y, float z, bool lava, float strength, float scale,
                       float light, bool quiet)
{
    const auto& frames = effects.splashModelIds[lava ? 1 : 0];
    // Frames 0, 1 and 4 are the ones the quiet and small styles need; 2 and 3 are used by full
    // rings alone and are not required here.
    if (frames[0] == kNoLiquidModel || frames[1] == kNoLiquidModel || frames[4] == kNoLiquidModel) return false;
    // With the ring list full the droplets are dropped too. The result is still true, since it
    // reports that the models exist, not that a ring was added.
    if (effects.rings.size() >= kMaxSplashRings) return true;
    SplashRing ring;
    ring.x = x;
    ring.y = y;
    ring.z = z;
    // At scale 1 a strength of 1 gives 1.35, while strength 0 gives a ring of 0.6.
    ring.size = (strength > 0.0f ? 1.0f + 0.35f * strength : 0.6f) * scale;
    ring.light = lava ? 1.0f : light;
    ring.angle = kTwoPi * NextLiquidUnit(effects.random);
    ring.kind = lava ? kSplashLava : kSplashWater;
    // Quiet is tested first, so a quiet splash keeps its style whatever its strength.
    ring.style = quiet ? kSplashQuiet : strength <= 0.0f ? kSplashSmall : kSplashFull;
    effects.rings.push_back(ring);
    if (quiet || strength <= 0.0f) return true;

    // Strength 0.05 gives 2 droplets and strength 1 gives 6, fewer if the particle list fills up.
    const int droplets = static_cast<int>(strength * 4.0f) + 2;
    for (int n = 0; n < droplets && effects.liveParticles.size() < kMaxLiquidParticles; ++n) {
        std::uint32_t& rs = effects.random;
        LiquidParticle p;
        const float theta = kTwoPi * NextLiquidUnit(rs);
        // Outward speed; the angle theta also places the droplet on its start circle, so it flies
        // straight away from the centre. At strength 1 the speed lies between 1.92 and 4.48.
        const float m = (1.2f + 1.6f * NextLiquidUnit(rs)) * (strength + 0.6f);
        p.angle = kTwoPi * NextLiquidUnit(rs);
        p.x = x + 0.35f * scale * std::cos(theta);
        p.y = y + 0.05f;
        p.z = z + 0.35f * scale * std::sin(theta);
        p.vx = m * std::cos(theta);
        p.vy = (2.5f + 2.0f * NextLiquidUnit(rs)) * (strength + 0.6f);
        p.vz = m * std::sin(theta);
        p.lifetime = lava ? 0.8f + 0.6f * NextLiquidUnit(rs) : 2.0f;
        p.size = 0.9f + 0.5f * NextLiquidUnit(rs);
        p.light = ring.light;
        // The floor is the liquid surface itself, just below the starting height. The splat flag
        // stays false, so these droplets ask for no mark.
        p.floorY = y;
        p.type = lava ? kLavaEmber : kWaterDrop;
        effects.liveParticles.push_back(p);
    }
    return true;
}

void SpawnLiquidDrop(LiquidEffects& effects, float x, float y, float z, float floorY, bool lava, float light)
{
    if (effects.liveParticles.size() >= kMaxLiquidParticles) return;
    std::uint32_t& rs = effects.random;
    LiquidParticle p;
    p.x = x;
    p.y = y;
    p.z = z;
    p.light = lava ? 1.0f : light;
    p.angle = kTwoPi * NextLiquidUnit(rs);
    const float c = NextLiquidUnit(rs);
    const float d = NextLiquidUnit(rs);
    // All four values are drawn before the choice, so ember and smoke advance the random state
    // equally. One lava drop in five is an ember.
    if (lava) {
        const float m = NextLiquidUnit(rs);
        const float o = NextLiquidUnit(rs);
        const float t = NextLiquidUnit(rs);
        const float q = NextLiquidUnit(rs);
        if (c < 0.2f) {  // an ember falling away
            p.type = kLavaEmber;
            p.vx = (d - 0.5f) * 0.3f;
            p.vy = -(1.2f + 0.8f * m);
            p.vz = (o - 0.5f) * 0.3f;
            p.lifetime = 0.5f + 0.3f * t;
            p.size = 0.7f + 0.3f * q;
        } else {  // smoke rising
            p.type = kLavaSmoke;
            p.vx = (d - 0.5f) * 0.15f;
            p.vy = 0.35f + 0.25f * m;
            p.vz = (o - 0.5f) * 0.15f;
            p.lifetime = 1.4f + 0.8f * t;
            p.size = 0.45f + 0.25f * q;
        }
    } else {
        p.type = kWaterDrop;
        // The hang lasts 0.08 to 0.25 s and is added to the lifetime, so a longer hang does not
        // shorten the fall.
        p.delay = 0.08f + 0.17f * c;
        p.lifetime = p.delay + 2.5f;
        p.size = 0.8f + 0.3f * d;
        p.floorY = floorY;
        p.splat = true;
    }
    effects.liveParticles.push_back(p);
}

void DrawLiquidEffects(const LiquidEffects& effects, IRenderDevice* device, const ModelLibrary& library,
                       const Vector3& camera)
{
    if (device == nullptr || (effects.liveParticles.empty() && effects.rings.empty())) return;
    device->BeginModelBatch();
    for (const LiquidParticle& p : effects.liveParticles) {
        // The type indexes a table of nine models, so it is checked before the lookup.
        if (!Near(p.x, p.y, p.z, camera) || p.type >= kLiquidParticleTypes) continue;
        const std::uint16_t id = effects.modelIds[p.type];
        if (library.GetModel(id) == nullptr) continue;
        const float scale = ParticleFade(p) * p.size * kParticleVoxel;
        if (scale < kSmallestDrawn) continue;
        // Relies on the enum order: the lava types are numbered from kLavaBubble to the end.
        const bool lava = p.type >= kLavaBubble;
        device->SetModelLight(lava ? 1.0f : 0.0f, lava ? 1.0f : p.light);
        DrawStanding(*device, library, id, scale, p.angle, p.x, p.y, p.z);
    }
    for (const SplashRing& ring : effects.rings) {
        if (!Near(ring.x, ring.y, ring.z, camera)) continue;
        // A mark shrinks to 0.4 of its size during its first half second and then holds; at age
        // 0.25 the factor is 0.7. Splash rings keep their size and change frame instead.
        const float scale = ring.kind == kSplashMark
                                ? (1.0f - 0.6f * std::min(2.0f * ring.age, 1.0f)) * ring.size * kParticleVoxel
                                : ring.size * kSplashVoxel;
        const std::uint16_t id = RingModel(effects, ring);
        if (scale < kSmallestDrawn || library.GetModel(id) == nullptr) continue;
        const bool lava = ring.kind == kSplashLava;
        device->SetModelLight(lava ? 1.0f : 0.0f, lava ? 1.0f : ring.light);
        DrawStanding(*device, library, id, scale, ring.angle, ring.x, ring.y, ring.z);
    }
    device->EndModelBatch();
    // The light is device state, so it goes back to full sky light and no block light for whatever
    // is drawn next.
    device->SetModelLight(0.0f, 1.0f);
}
