/*
 * Turns the particle pools of WeatherState into instanced draws. Each layer clears the shared
 * instanceScratch, appends one position and w per instance, and flushes the list with the mesh of
 * its slot. CreateWeatherGpuResources has to run with a device first, since it fills the mesh
 * slots and also sizes the pools the simulation works in. Positions refer to a corner of the
 * little block mesh, which is why centred shapes subtract half their size before appending.
 */
#include "scene/weather_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "scene/voxel_mesher.h"
#include "scene/weather_precipitation.h"
#include "world/chunk_section.h"

namespace {

// An entry's index in the table below is its slot number, so the table and WeatherMeshSlot have to
// be changed together.
struct WeatherMeshShape {
    BlockId colour;  // only its palette colour matters
    // Height in stacked blocks, before scaling: 8 cells at the rain scale of 0.025 make a streak
    // 0.2 blocks long.
    int cells;
};

// In slot order; see WeatherMeshSlot.
constexpr std::array<WeatherMeshShape, kWeatherMeshCount> kWeatherMeshShapes = {{
    {18, 8},   // rain streak, the cloud colour
    {11, 1},   // snowflake
    {18, 1},   // splash droplet
    {239, 8},  // cosmic-storm rain
    {238, 1},  // cosmic-storm splash
    {232, 1},  // thin bolt core
    {238, 1},  // thick bolt
    {228, 1},  // bubble
    {5, 1},    // sand grain
    {5, 2},    // dust-devil grain
    {236, 8},  // acid rain streak
    {234, 1},  // acid splash
}};

// w of an instance: scale s with ambient-only light is -s, emissive is -(s + 64).
constexpr float kEmissiveOffset = 64.0f;
// As w this becomes -0.025 for ordinary rain and -64.025 for emissive cosmic rain.
constexpr float kRainScale = 0.025f;
constexpr float kSnowScale = 0.055f;
// UpdateLightning removes bolts by the constant of the same name in weather_lightning.h; the
// flicker in BoltVisible fits a bolt's real lifetime only while the two values agree.
constexpr float kBoltLifeSeconds = 0.36f;
constexpr float kBoltThickSize = 0.9f;
constexpr float kBoltThickSpacing = 0.6f;
constexpr float kBoltThinSize = 0.32f;
constexpr float kBoltThinSpacing = 0.24f;
// In radians, about 137.5 degrees. Successive grains turned by this angle spread around the funnel
// without lining up in spokes.
constexpr float kGoldenAngle = 2.39996f;
constexpr int kColumnGridEdge = 32;

void Append(WeatherState& state, float x, float y, float z, float w)
{
    MeshInstance instance;
    instance.x = x;
    instance.y = y;
    instance.z = z;
    instance.w = w;
    state.instanceScratch.push_back(instance);
}

// Leaves the scratch list filled, so every layer must clear it before appending or it would draw
// the previous layer's instances again. An empty list issues no draw call.
void Flush(WeatherState& state, IRenderDevice& device, std::size_t slot)
{
    if (state.instanceScratch.empty()) return;
    device.DrawInstanced(state.meshes[slot], state.instanceScratch.data(),
                         static_cast<std::uint32_t>(state.instanceScratch.size()), 0.0f);
}

// Draws the half-open range first to end, so equal bounds draw nothing. The caller keeps end
// within the size of rainDrops.
void DrawDrops(WeatherState& state, IRenderDevice& device, std::uint32_t first, std::uint32_t end, std::size_t slot,
               float w)
{
    state.instanceScratch.clear();
    for (std::uint32_t i = first; i < end; ++i) {
        const Vector3& p = state.rainDrops[i].position;
        Append(state, p.x, p.y, p.z, w);
    }
    Flush(state, device, slot);
}

// Two flickers within the bolt's life: visible while age/life is below 0.3 or in (0.45, 0.75).
bool BoltVisible(const LightningBolt& bolt)
{
    // With a life of 0.36 seconds the bolt shows until about 0.108 seconds and again between 0.162
    // and 0.27.
    const float t = bolt.age / kBoltLifeSeconds;
    return t < 0.3f || (t > 0.45f && t < 0.75f);
}

void AppendBoltBoxes(WeatherState& state, const LightningBolt& bolt, float size, float spacing, float w)
{
    if (!BoltVisible(bolt) || bolt.points.size() < 2) return;
    const float half = size * 0.5f;
    for (std::size_t k = 0; k + 1 < bolt.points.size(); ++k) {
        const Vector3& p0 = bolt.points[k];
        const Vector3& p1 = bolt.points[k + 1];
        // Testing x is enough because BuildBolt puts the NaN there. Without the skip, the NaN
        // length would reach the cast to int below, which is undefined.
        if (std::isnan(p0.x) || std::isnan(p1.x)) continue;  // separators break the polyline
        const Vector3 delta = p1 - p0;
        // At least one box, so short segments still show and the division below is never by zero.
        // A length of 3.2 at spacing 0.6 gives 5 boxes 0.64 apart. The segment's end point gets no
        // box here; the next segment starts with it.
        const int count = std::max(1, static_cast<int>(delta.Length() / spacing));
        for (int j = 0; j < count; ++j) {
            const Vector3 at = p0 + delta * (static_cast<float>(j) / static_cast<float>(count));
            Append(state, at.x - half, at.y - half, at.z - half, w);
        }
    }
}

void DrawBolts(WeatherState& state, IRenderDevice& device, float size, float spacing, std::size_t slot)
{
    state.instanceScratch.clear();
    for (const LightningBolt& bolt : state.bolts) {
        AppendBoltBoxes(state, bolt, size, spacing, -(size + kEmissiveOffset));
    }
    Flush(state, device, slot);
}

// Grains have no stored state: each one is recomputed from its index, the devil and state.elapsed,
// so the funnel turns without a per-grain update.
void AppendDustDevil(WeatherState& state, const DustDevil& devil)
{
    // Grains grow over the first two seconds and shrink over the last two: at age 1 they have half
    // their size.
    const float fade = std::min(1.0f, std::min(devil.life - devil.age, devil.age) * 0.5f);
    for (int i = 0; i < kDustDevilGrains; ++i) {
        const float fi = static_cast<float>(i);
        const float f = fi / static_cast<float>(kDustDevilGrains);
        const float h = f * devil.height;
        // The turning rate falls from 1.4 times spin at the foot to about 0.8 times spin at the
        // top, so the funnel shears as it turns.
        const float angle = (1.4f - 0.6f * f) * state.elapsed * devil.spin + fi * kGoldenAngle;
        const float l = (0.07f + 0.05f * f) * fade;
        if (l < 0.01f) continue;
        // The radius widens with height, from 0.3 at the foot to 3.1 at height 10, and pulses
        // between 0.55 and 1.15 times that value.
        const float radius = (std::sin(state.elapsed * 3.0f + fi) * 0.3f + 0.85f) * (h * 0.28f + 0.3f);
        Append(state, devil.position.x + std::cos(angle) * radius - l * 0.5f, devil.position.y + h,
               devil.position.z + std::sin(angle) * radius - l * 0.5f, -l);
    }
}

}  // namespace

GpuMesh CreateBlockColumnMesh(IRenderDevice& device, BlockId id, int cells)
{
    auto grid = std::make_unique<ChunkSection>();
    const auto below = std::make_unique<ChunkSection>();
    if (cells >= 1 && cells <= kColumnGridEdge) {
        for (int y = 0; y < cells; ++y) grid->Set(0, y, 0, id);
    }
    // The input only borrows the two sections, so both must stay alive until BuildVoxelMesh has
    // returned.
    MeshInput input;
    input.section = grid.get();
    input.below = below.get();
    input.modelMode = true;
    return device.CreateMesh(BuildVoxelMesh(input));
}

void CreateWeatherGpuResources(WeatherState& state, IRenderDevice* device)
{
    if (device == nullptr) return;
    for (std::size_t slot = 0; slot < kWeatherMeshCount; ++slot) {
        state.meshes[slot] = CreateBlockColumnMesh(*device, kWeatherMeshShapes[slot].colour, kWeatherMeshShapes[slot].cells);
    }
    // A filled rain pool marks that an earlier call did the sizing. These sizes are also the upper
    // limits for the live counts in UpdatePrecipitation, so until this has run there is no rain,
    // snow or sand to simulate.
    if (!state.rainDrops.empty()) return;
    state.rainDrops.assign(kRainPoolSize, PrecipitationParticle{});
    state.snowflakes.assign(kSnowPoolSize, PrecipitationParticle{});
    state.sandGrains.assign(kSandPoolSize, SandGrain{});
    state.splashes.reserve(kSplashReserve);
    state.instanceScratch.reserve(kWeatherInstanceReserve);
}

void ReleaseWeatherGpuResources(WeatherState& state, IRenderDevice* device)
{
    for (GpuMesh& mesh : state.meshes) {
        if (device != nullptr) device->DestroyMesh(mesh);
        mesh = GpuMesh{};
    }
}

void DrawPrecipitation(WeatherState& state, IRenderDevice* device)
{
    if (device == nullptr) return;
    IRenderDevice& d = *device;

    // Cosmic rain takes the front share of the drops, acid rain a share of the rest.
    const auto n = static_cast<std::uint32_t>(std::min<std::size_t>(state.rainCount, state.rainDrops.size()));
    // With 1000 drops, cosmicLevel 0.25 and acid 0.5, drops 0 to 249 are cosmic, 250 to 624 acid
    // and 625 to 999 plain. The min calls keep the bounds within n.
    const auto cosmicEnd = std::min(n, static_cast<std::uint32_t>(static_cast<float>(n) * state.cosmicLevel));
    const auto acidEnd = std::min(
        cosmicEnd + static_cast<std::uint32_t>(static_cast<float>(n - cosmicEnd) * state.acid), n);
    DrawDrops(state, d, cosmicEnd, acidEnd, kAcidRainMesh, -kRainScale);
    DrawDrops(state, d, acidEnd, n, kRainStreakMesh, -kRainScale);
    DrawDrops(state, d, 0, cosmicEnd, kCosmicRainMesh, -(kRainScale + kEmissiveOffset));

    state.instanceScratch.clear();
    const auto snow = std::min<std::size_t>(state.snowCount, state.snowflakes.size());
    for (std::size_t i = 0; i < snow; ++i) {
        const Vector3& p = state.snowflakes[i].position;
        Append(state, p.x, p.y, p.z, -kSnowScale);
    }
    Flush(state, d, kSnowflakeMesh);

    state.instanceScratch.clear();
    const auto sand = std::min<std::size_t>(state.sandCount, state.sandGrains.size());
    for (std::size_t i = 0; i < sand; ++i) {
        const SandGrain& g = state.sandGrains[i];
        Append(state, g.position.x - g.size * 0.5f, g.position.y, g.position.z - g.size * 0.5f, -g.size);
    }
    Flush(state, d, kSandGrainMesh);

    state.instanceScratch.clear();
    for (const DustDevil& devil : state.dustDevils) AppendDustDevil(state, devil);
    Flush(state, d, kDustDevilMesh);

    // A splash does not record which drop made it, so all of them share one look chosen from the
    // current levels, with cosmic taking precedence over acid.
    std::size_t splashSlot = kSplashMesh;
    float splashW = -kRainScale;
    if (state.cosmicLevel > 0.5f) {
        splashSlot = kCosmicSplashMesh;
        splashW = -(kRainScale + kEmissiveOffset);
    } else if (state.acid > 0.5f) {
        splashSlot = kAcidSplashMesh;
    }
    state.instanceScratch.clear();
    for (const SplashDrop& s : state.splashes) Append(state, s.position.x, s.position.y, s.position.z, splashW);
    Flush(state, d, splashSlot);

    if (!state.bolts.empty()) {
        DrawBolts(state, d, kBoltThickSize, kBoltThickSpacing, kBoltThickMesh);
        DrawBolts(state, d, kBoltThinSize, kBoltThinSpacing, kBoltCoreMesh);
    }

    state.instanceScratch.clear();
    for (const Bubble& b : state.bubbles) {
        // Only x and z are centred. The y stays the underside, matching UpdateBubbles, which looks
        // for water at y plus size.
        Append(state, b.position.x - b.size * 0.5f, b.position.y, b.position.z - b.size * 0.5f,
               -(b.size + kEmissiveOffset));
    }
    Flush(state, d, kBubbleMesh);
}
