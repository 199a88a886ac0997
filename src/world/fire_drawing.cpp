/*
 * Draws burning cells as small coloured voxels: rising flame tongues, a pulsing glow at the base
 * and, near the camera, a puff of smoke. DrawFires goes through fire.visible, and AddFire turns a
 * cell into instances, sorted by colour into five lists that are each sent as one instanced draw.
 * No state is kept per fire: shape and motion come from the cell's key and fire.clock. Lists and
 * meshes live in fire.drawing, and the meshes are made on the first draw.
 */
#include "world/fire_drawing.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "world/fire_simulation.h"

namespace {

constexpr std::uint8_t kGlowColour = 240;
constexpr std::uint8_t kYellowFlameColour = 241;
constexpr std::uint8_t kOrangeFlameColour = 242;
constexpr std::uint8_t kRedFlameColour = 243;
constexpr std::uint8_t kSmokeColour = 245;
// A fire gives at most 8 instances (6 tongues, a glow, a puff), so a frame holds at most 768 * 8 =
// 6144.
constexpr std::size_t kMaxDrawnFires = 768;
constexpr float kDrawReachSquared = 96.0f * 96.0f;
constexpr float kSmokeReachSquared = 56.0f * 56.0f;
// Must not go above 6: the sixth tongue shifts the 32-bit hash by 29 in AddFire, and a seventh
// would shift it by 33, which is undefined.
constexpr int kTonguesPerFire = 6;
// Negative scales ask the device for emissive drawing: the scale is -(size + 64).
constexpr float kEmissiveOffset = 64.0f;

float Fraction(float v) { return v - std::floor(v); }

GpuMesh MeshOfColour(const FireDrawing& drawing, IRenderDevice& device, std::uint8_t colour)
{
    if (!drawing.mesher) return GpuMesh{};
    return device.CreateMesh(drawing.mesher(colour));
}

void AddFire(FireDrawing& drawing, CellKey key, float clock, float distanceSquared)
{
    const Vector3i cell = DecodeCellKey(key);
    const float x = static_cast<float>(cell.x);
    const float y = static_cast<float>(cell.y);
    const float z = static_cast<float>(cell.z);
    // Bits of a hash of the key shape each fire, so neighbouring flames differ.
    const auto h = static_cast<std::uint32_t>((key * 0x9E3779B97F4A7C15ull) >> 32);
    const float p = static_cast<float>(h & 255u) / 255.0f;

    for (int j = 0; j < kTonguesPerFire; ++j) {
        const int o = 9 + 4 * j;
        // The tongue's age, running from 0 to 1 and starting over. Tongues make 1.3, 1.55 or 1.8
        // rounds per unit of clock and start at an eighth picked by the hash, so they do not pulse
        // together.
        const float a = Fraction((static_cast<float>(j % 3) * 0.25f + 1.3f) * clock +
                                 static_cast<float>((h >> (3 * j)) & 7u) * 0.125f);
        // Tongues shrink as they rise: the first two from 0.46 to 0.138, the others from 0.34 to
        // 0.102.
        const float s = (0.4f - 0.28f * a) * (j > 1 ? 0.85f : 1.15f);
        const float w = std::sin(1.7f * static_cast<float>(j) + 6.0f * clock + 6.0f * p);
        const float jitterX = (static_cast<float>((h >> (o - 8)) & 15u) / 15.0f - 0.5f) * 0.55f;
        const float jitterZ = (static_cast<float>((h >> o) & 15u) / 15.0f - 0.5f) * 0.55f;
        // The position is a corner, so half the size is taken off to centre the tongue. A size of
        // 0.4 is sent as -64.4.
        const MeshInstance tongue{x + 0.5f - s / 2.0f + 0.05f * w + jitterX, y + 0.02f + a,
                                  z + 0.5f - s / 2.0f + jitterZ, -(s + kEmissiveOffset)};
        // Young tongues near the base are yellow, older ones orange, the tips red.
        auto& list = a < 0.25f ? drawing.yellowList : (a < 0.6f ? drawing.orangeList : drawing.redList);
        list.push_back(tongue);
    }

    // Swings between 0.16 and 0.28, with a phase of its own from p.
    const float g = 0.22f + 0.06f * std::sin(2.0f * std::numbers::pi_v<float> * p + 11.0f * clock);
    drawing.glowList.push_back({x + 0.5f - g / 2.0f, y + 0.02f, z + 0.5f - g / 2.0f, -(g + kEmissiveOffset)});

    if (distanceSquared < kSmokeReachSquared) {
        // As t goes from 0 to 1, the puff climbs from 1.1 to 3.3 above the cell's base and grows
        // from 0.25 to 0.65. Its scale stays positive, so it is not emissive.
        const float t = Fraction(0.35f * clock + p);
        const float u = 0.4f * t + 0.25f;
        drawing.smokeList.push_back(
            {x + 0.5f - u / 2.0f + 0.2f * std::sin(6.0f * p + clock), y + 1.1f + 2.2f * t, z + 0.5f - u / 2.0f, u});
    }
}

void DrawList(IRenderDevice& device, const GpuMesh& mesh, const std::vector<MeshInstance>& list)
{
    if (list.empty() || mesh.vertexBuffer == 0) return;
    device.DrawInstanced(mesh, list.data(), static_cast<std::uint32_t>(list.size()), 0.0f);
}

}  // namespace

void CreateFireMeshes(FireDrawing& drawing, IRenderDevice* device)
{
    // Set even when nothing gets made, so DrawFires does not try again each frame; the mesher has
    // to be in place before the first draw.
    drawing.meshesCreated = true;
    if (device == nullptr) return;
    drawing.glowMesh = MeshOfColour(drawing, *device, kGlowColour);
    drawing.flameMeshYellow = MeshOfColour(drawing, *device, kYellowFlameColour);
    drawing.flameMeshOrange = MeshOfColour(drawing, *device, kOrangeFlameColour);
    drawing.flameMeshRed = MeshOfColour(drawing, *device, kRedFlameColour);
    drawing.smokeMesh = MeshOfColour(drawing, *device, kSmokeColour);
}

void DestroyFireMeshes(FireDrawing& drawing, IRenderDevice* device)
{
    if (device != nullptr) {
        for (GpuMesh* mesh : {&drawing.glowMesh, &drawing.flameMeshYellow, &drawing.flameMeshOrange,
                              &drawing.flameMeshRed, &drawing.smokeMesh}) {
            if (mesh->vertexBuffer != 0) device->DestroyMesh(*mesh);
        }
    }
    // The reset below would wipe the mesher too, and the next draw could then make no meshes.
    SingleVoxelMesher mesher = std::move(drawing.mesher);
    drawing = FireDrawing{};
    drawing.mesher = std::move(mesher);
}

void DrawFires(FireSimulation& fire, IRenderDevice* device, const Vector3& cameraPosition)
{
    if (device == nullptr || fire.visible.empty()) return;
    FireDrawing& drawing = fire.drawing;
    if (!drawing.meshesCreated) CreateFireMeshes(drawing, device);
    for (auto* list : {&drawing.glowList, &drawing.yellowList, &drawing.orangeList, &drawing.redList,
                       &drawing.smokeList})
        list->clear();

    std::size_t drawn = 0;
    for (const CellKey key : fire.visible) {
        // Only fires within reach count, in the order of fire.visible, so past 768 the later ones
        // are left out even if they are nearer.
        if (drawn >= kMaxDrawnFires) break;
        const Vector3i cell = DecodeCellKey(key);
        const float dx = static_cast<float>(cell.x) + 0.5f - cameraPosition.x;
        const float dy = static_cast<float>(cell.y) - cameraPosition.y;
        const float dz = static_cast<float>(cell.z) + 0.5f - cameraPosition.z;
        const float distanceSquared = dx * dx + dy * dy + dz * dz;
        if (distanceSquared > kDrawReachSquared) continue;
        AddFire(drawing, key, fire.clock, distanceSquared);
        ++drawn;
    }

    DrawList(*device, drawing.smokeMesh, drawing.smokeList);
    DrawList(*device, drawing.glowMesh, drawing.glowList);
    DrawList(*device, drawing.flameMeshYellow, drawing.yellowList);
    DrawList(*device, drawing.flameMeshOrange, drawing.orangeList);
    DrawList(*device, drawing.flameMeshRed, drawing.redList);
}
