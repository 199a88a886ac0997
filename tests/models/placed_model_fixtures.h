#pragma once

// Fixtures of the placed-model tests: a device that logs batches, lights and draws in order,
// and model assets on a tiny World with one solid model per role, told apart by colour.

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "library_fixtures.h"
#include "models/draw/matrix_chain.h"
#include "models/assets/model_assets.h"
#include "world/world.h"
#include "world/world_drawing.h"
#include "world/world_fixture.h"

namespace placed_test {

struct Event {
    enum class Kind { kBegin, kEnd, kLight, kDraw };
    Kind kind = Kind::kDraw;
    float blockLight = 0.0f;
    float skyLight = 0.0f;
    std::uint64_t mesh = 0;
    std::uint32_t page = 0;
    Matrix4 matrix;
    float glow = 0.0f;              // a draw's glow amount and colour at the time
    std::uint32_t glowColour = 0;
};

class LoggingDevice : public library_test::RecordingDevice {
public:
    std::vector<Event> events;
    float glow = 0.0f;
    std::uint32_t glowColour = 0;

    void DrawModel(const GpuMesh& mesh, const Matrix4& model, std::uint32_t page) override
    {
        Event e;
        e.mesh = mesh.vertexBuffer;
        e.page = page;
        e.matrix = model;
        e.glow = glow;
        e.glowColour = glowColour;
        events.push_back(e);
    }
    void SetModelGlow(float amount, std::uint32_t colour) override
    {
        glow = amount;
        glowColour = colour;
    }
    void SetModelLight(float block, float sky) override
    {
        Event e;
        e.kind = Event::Kind::kLight;
        e.blockLight = block;
        e.skyLight = sky;
        events.push_back(e);
    }
    void BeginModelBatch() override { events.push_back({Event::Kind::kBegin}); }
    void EndModelBatch() override { events.push_back({Event::Kind::kEnd}); }
};

// One drawn model: its id, where its point `probe` lands and its quarter turns about y.
struct Drawn {
    std::uint16_t model = kNoModel;
    Matrix4 matrix;
    float glow = 0.0f;
    std::uint32_t glowColour = 0;

    Vector3 Land(const Vector3& point) const { return matrix_chain::TransformPoint(point, matrix); }
    // 0..3 from the turned x axis; -1 when the matrix is no quarter turn about y.
    int QuarterTurns() const
    {
        const float c = matrix.m[0] / (matrix.m[5] != 0.0f ? matrix.m[5] : 1.0f);
        const float s = -matrix.m[2] / (matrix.m[5] != 0.0f ? matrix.m[5] : 1.0f);
        if (std::abs(c - 1.0f) < 1e-4f && std::abs(s) < 1e-4f) return 0;
        if (std::abs(s - 1.0f) < 1e-4f && std::abs(c) < 1e-4f) return 1;
        if (std::abs(c + 1.0f) < 1e-4f && std::abs(s) < 1e-4f) return 2;
        if (std::abs(s + 1.0f) < 1e-4f && std::abs(c) < 1e-4f) return 3;
        return -1;
    }
};

inline constexpr std::int32_t kY = 40;

// Every model is a solid block of a size and colour of its own (identical generated models
// would share one id).
struct PlacedScene {
    ModelAssets assets;
    World world;
    WorldDrawing drawing;  // the placed models the world's drawing listed
    LoggingDevice device;
    std::map<std::uint64_t, std::uint16_t> byMesh;
    std::uint32_t nextColour = 0xFF000001u;

    std::uint16_t Model(const std::string& name, int x, int y, int z)
    {
        return assets.library.AddGenerated(name, library_test::SolidModel(x, y, z, 1, nextColour++));
    }

    // Uploads every model and attaches the World; call once the models are made.
    void Ready(bool attachWorld = true)
    {
        assets.library.UploadPending(&device);
        for (std::uint16_t id = 0; id < assets.library.records.size(); ++id)
            byMesh[assets.library.records[id].mesh.vertexBuffer] = id;
        assets.world = attachWorld ? &world : nullptr;
    }

    void Put(std::int32_t x, std::int32_t y, std::int32_t z, BlockId id) { world_testing::PutBlock(world, x, y, z, id); }

    std::vector<Drawn> DrawsOf(const std::vector<Event>& events) const
    {
        std::vector<Drawn> drawn;
        for (const Event& e : events)
            if (e.kind == Event::Kind::kDraw)
                drawn.push_back({byMesh.at(e.mesh), e.matrix, e.glow, e.glowColour});
        return drawn;
    }
    std::vector<Drawn> Draws() const { return DrawsOf(device.events); }
};

}  // namespace placed_test
