#pragma once

// One index list for every quad mesh a device holds. The voxel mesher writes each quad as four
// vertices of its own, split along one diagonal or the other; once the corners of a quad split
// along the second diagonal are turned by one place, the same six indices per quad draw every
// such mesh, and the mesh needs no index list of its own on the device.

#include <cstdint>
#include <vector>

#include "render/mesh_data.h"

// Quads whose vertices 16-bit indices can number.
inline constexpr std::uint32_t kSharedQuadLimit = 16384;

// Fills `arranged` with the mesh's vertices in the order the shared indices draw exactly its
// triangles, each corner at the same place of its triangle, and returns true; returns false
// with `arranged` empty when the indices are not such quads or there are too many of them.
bool ArrangeForSharedQuadIndices(const MeshData& data, std::vector<ChunkVertex>& arranged);

// The shared list for `quads` quads: 0, 1, 2, 2, 3, 0 and the same four higher for each next one.
std::vector<std::uint16_t> SharedQuadIndices(std::uint32_t quads);
