/*
 * Measures the processor cost of issuing the vehicles' draw calls, with no GPU work behind them.
 * The benchmark builds a fixed scene by hand, uploads the part models and particle meshes through
 * a counting device, then draws that scene again and again. Nothing steps or resets the scene
 * between iterations, so the device's running totals divided by the iteration count give calls per
 * frame.
 */
#include <benchmark/benchmark.h>

#include <cstdint>

#include "models/model_library.h"
#include "render/inert_render_device.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/view/vehicles/vehicle_drawing.h"

// The main pass over 64 three-part boats and a full 3,000 particles of the three kinds around
// the viewer, through a device that counts its calls: every particle of a kind goes out in one
// instanced call.

namespace {

class CountingDevice final : public InertRenderDevice {
public:
    std::uint64_t instancedCalls = 0;
    std::uint64_t modelCalls = 0;
    void DrawInstanced(const GpuMesh&, const MeshInstance*, std::uint32_t, float) override { ++instancedCalls; }
    void DrawModel(const GpuMesh&, const Matrix4&, std::uint32_t) override { ++modelCalls; }
    // Returns a made-up non-zero buffer and the mesh's real index count, so no graphics context is
    // needed.
    GpuMesh CreateMesh(const MeshData& data) override
    {
        GpuMesh mesh;
        mesh.vertexBuffer = 1;
        mesh.indexCount = static_cast<std::uint32_t>(data.indices.size());
        return mesh;
    }
};

void BM_DrawVehiclesMainPass(benchmark::State& state)
{
    ModelLibrary library;
    CountingDevice device;
    VehicleSystem vehicles;
    VehicleDefinition boat;
    for (const char* name : {"hull", "oar_r", "oar_l"}) {
        VehiclePart& part = boat.parts.emplace_back();
        part.name = name;
        // The three parts share one shape but are registered under separate names, such as
        // "bench/hull".
        part.model = library.AddGenerated(std::string("bench/") + name, BuildCargoHeapModel(0.5f));
    }
    library.UploadPending(&device);
    vehicles.definitions.push_back(boat);
    for (int i = 0; i < 64; ++i) {
        VehicleInstance& instance = vehicles.instances.emplace_back();
        instance.id = i + 1;
        // An 8 x 8 grid 6 apart: boat 63 stands at x = 42, z = 42.
        instance.position = {static_cast<float>(i % 8) * 6.0f, 62.0f, static_cast<float>(i / 8) * 6.0f};
        instance.stroke = 0.1f * static_cast<float>(i);
    }
    for (std::size_t i = 0; i < kMaxVehicleParticles; ++i) {
        VehicleParticle& particle = vehicles.particles.emplace_back();
        particle.kind = static_cast<std::uint8_t>(i % 3);
        particle.position = {static_cast<float>(i % 50), 62.0f + static_cast<float>(i % 7) * 0.1f,
                             static_cast<float>(i / 50)};
        particle.maxLife = 1.0f;
        // Lives run from 0.2 to 0.83, above zero and below maxLife.
        particle.life = 0.2f + 0.7f * static_cast<float>(i % 10) / 10.0f;
        particle.size = 0.15f;
        // Since 3 and 4 share no factor, each kind gets both landed and flying particles.
        particle.landed = static_cast<std::uint8_t>(i % 4 == 0);
        particle.waterLevel = 62.0f;
    }
    vehicles.waves = true;
    CreateVehicleParticleMeshes(vehicles, &device);
    const Vector3 viewer{20.0f, 64.0f, 20.0f};
    for (auto _ : state) {
        DrawVehicles(vehicles, &device, library, nullptr, viewer, kVehicleDrawDistance, false);
        benchmark::ClobberMemory();
    }
    // Totals cover the whole timed loop: 3,000 calls over 1,000 iterations would report 3.
    state.counters["instanced_calls_per_frame"] =
        static_cast<double>(device.instancedCalls) / static_cast<double>(state.iterations());
    state.counters["model_calls_per_frame"] =
        static_cast<double>(device.modelCalls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DrawVehiclesMainPass)->Unit(benchmark::kMicrosecond);

}  // namespace
