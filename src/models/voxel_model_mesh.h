// The device-ready mesh of a model through the world's voxel mesher in model mode: each
// cell a box of its palette colour. With `mirror` the model is flipped across x. Only
// cells with every coordinate in 0..31 are meshed; an empty model gives an empty mesh.
#pragma once

#include "models/voxel_model.h"
#include "render/mesh_data.h"

MeshData MeshVoxelModel(const VoxelModel& model, bool mirror);
