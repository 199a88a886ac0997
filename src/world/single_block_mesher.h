#pragma once

#include <functional>

#include "render/mesh_data.h"
#include "world/block_ids.h"

// The mesh of one block alone in an empty section; the voxel mesher lives above the world.
using SingleBlockMesher = std::function<MeshData(BlockId id)>;
