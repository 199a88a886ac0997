#pragma once

// A creature world with hand-built species on solid library models, a device that records
// every model draw, and a camera at (0, 65, -10) looking along +z.

#include <cstdint>
#include <map>
#include <vector>

#include "core/vector_math.h"
#include "creatures/drawing/creature_drawing.h"
#include "creatures/world/creature_world.h"
#include "models/model_library.h"
#include "models/pose_fixtures.h"
#include "scene/voxel_mesher.h"

namespace creatures::drawing_test {

// A device that also keeps the order of batch, light and model calls.
class PassDevice : public library_test::RecordingDevice {
public:
    std::uint32_t batchesOpened = 0;
    std::uint32_t batchesClosed = 0;
    std::vector<std::pair<float, float>> lights;

    void BeginModelBatch() override { ++batchesOpened; }
    void EndModelBatch() override { ++batchesClosed; }
    void SetModelLight(float block, float sky) override { lights.emplace_back(block, sky); }
};

struct DrawingScene {
    ModelLibrary library;
    PassDevice device;
    std::vector<game::CreatureSpecies> species;
    CreatureWorld world;
    Camera camera;
    std::map<std::uint64_t, std::uint16_t> modelOfMesh;

    DrawingScene()
    {
        species.push_back(pose_test::FixtureWolf(library));
        species[0].drawDistance = 40.0f;
        species[0].width = 0.8f;
        species[0].height = 0.9f;
        camera.position = {0.0f, 65.0f, -10.0f};
        camera.yaw = 0.0f;
        camera.pitch = 0.0f;
        world.species = &species;
        world.playerPosAfter = {500.0f, 64.0f, 500.0f};
    }

    // Sends the models to the device; call after every species is added.
    void Upload()
    {
        for (ModelRecord& record : library.records)
            record.requestFlags |= kModelRequestMirrored;
        library.UploadPending(&device);
        for (std::uint16_t id = 0; id < library.records.size(); ++id) {
            modelOfMesh[library.records[id].mesh.vertexBuffer] = id;
            modelOfMesh[library.records[id].mirroredMesh.vertexBuffer] = id;
        }
    }

    Creature& Add(std::uint32_t speciesIndex, const Vector3& at)
    {
        Creature creature;
        InitCreatureDefaults(creature);
        creature.speciesIndex = speciesIndex;
        world.InitCreature(creature, species[speciesIndex]);
        creature.position = at;
        creature.body.position = at;
        creature.body.onGround = 1;
        creature.awake = 1;
        world.creatures.push_back(creature);
        return world.creatures.back();
    }

    Matrix4 ViewProjection() const { return ComputeCameraViewProjection(camera, 1.0f); }

    void Draw(float timeStep, bool shadow)
    {
        device.draws.clear();
        device.lights.clear();
        DrawCreatures(world, device, library, species, ViewProjection(), camera.position, timeStep, shadow,
                      MeshSingleBlock);
    }

    // Draws of the model (either mesh) in the last pass.
    std::size_t DrawsOf(std::uint16_t model) const
    {
        std::size_t count = 0;
        for (const auto& call : device.draws) {
            const auto found = modelOfMesh.find(call.mesh);
            count += found != modelOfMesh.end() && found->second == model ? 1u : 0u;
        }
        return count;
    }
};

}  // namespace creatures::drawing_test
