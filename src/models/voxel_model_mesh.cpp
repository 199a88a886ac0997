#include "models/voxel_model_mesh.h"

#include <memory>

#include "scene/voxel_mesher.h"
#include "world/chunk_section.h"

namespace {
constexpr int kMeshGridEdge = 32;
}

MeshData MeshVoxelModel(const VoxelModel& model, bool mirror)
{
    // The model goes into one scratch section at (0, 0, 0); an empty section under it makes
    // the mesher draw the bottom faces, and no section above (read as empty) the top faces.
    auto grid = std::make_unique<ChunkSection>();
    grid->cx = 0;
    grid->sy = 0;
    grid->cz = 0;
    grid->dirty = 1;
    auto below = std::make_unique<ChunkSection>();
    below->sy = -1;
    if (model.voxels.size() == static_cast<std::size_t>(model.sizeX) * static_cast<std::size_t>(model.sizeY) *
                                   static_cast<std::size_t>(model.sizeZ)) {
        for (int z = 0; z < model.sizeZ; ++z) {
            for (int y = 0; y < model.sizeY; ++y) {
                for (int x = 0; x < model.sizeX; ++x) {
                    const std::uint8_t index = model.voxels[model.Index(x, y, z)];
                    if (index == 0) continue;
                    const int column = mirror ? model.sizeX - 1 - x : x;
                    if (column < kMeshGridEdge && y < kMeshGridEdge && z < kMeshGridEdge) {
                        grid->Set(column, y, z, index);
                    }
                }
            }
        }
    }
    MeshInput input;
    input.section = grid.get();
    input.below = below.get();
    input.above = nullptr;
    input.aboveSolid = false;
    input.modelMode = true;
    input.partialRule = false;
    return BuildVoxelMesh(input);
}
