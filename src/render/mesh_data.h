#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The packed 8-byte vertex of every voxel mesh (terrain sections, models, particles, items).
// Word 0: x, y, z corner (6 bits each, voxel units), face normal index (3 bits: 0 +X, 1 -X,
// 2 +Y, 3 -Y, 4 +Z, 5 -Z; 6 and 7 read as -Z), ambient occlusion (2 bits, 3 = full
// brightness), colour index (8 bits: block id, or model palette entry), one reserved bit.
// Word 1: block light (4 bits), sky light (4 bits), reserved, liquid flow direction in bits
// 20-22 (0 still, 1 +X, 2 -X, 3 +Z, 4 -Z), reserved.
struct ChunkVertex {
    std::uint32_t packed = 0;
    std::uint32_t light = 0;
};
static_assert(sizeof(ChunkVertex) == 8, "a chunk vertex is two 32-bit words");

enum FaceNormal : std::uint8_t {
    kFacePosX = 0,
    kFaceNegX = 1,
    kFacePosY = 2,
    kFaceNegY = 3,
    kFacePosZ = 4,
    kFaceNegZ = 5,
};

// Packs one vertex; every field is masked to its width.
constexpr ChunkVertex MakeChunkVertex(std::uint32_t x, std::uint32_t y, std::uint32_t z, std::uint32_t normal,
                                      std::uint32_t ao, std::uint32_t colorIndex, std::uint32_t blockLight,
                                      std::uint32_t skyLight, std::uint32_t flow = 0)
{
    ChunkVertex v;
    v.packed = (x & 63u) | ((y & 63u) << 6) | ((z & 63u) << 12) | ((normal & 7u) << 18) | ((ao & 3u) << 21) |
               ((colorIndex & 255u) << 23);
    v.light = (blockLight & 15u) | ((skyLight & 15u) << 4) | ((flow & 7u) << 20);
    return v;
}

// The visibility byte of a face when nothing has been computed: every face reaches every face.
inline constexpr std::uint8_t kAllFacesVisible = 0x3F;

// One instance of DrawInstanced: absolute world position of the mesh's origin and the scale in
// blocks per voxel. Negative w marks a particle without its own shading: -64 < w < 0 a weather
// particle of scale |w| lit by the ambient light only, w <= -64 an emissive one of scale -w - 64.
struct MeshInstance {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
};
static_assert(sizeof(MeshInstance) == 16);

// A box of cells a world mesh draws as whole opaque blocks, in the grid's cell units: low
// corner included, high corner excluded, 0..32 on every axis. What is behind such a box from
// the camera cannot show through it. A box of leaves sways: its sides flagged in `swaying`
// (bit 0 -x, 1 +x, 2 -z, 3 +z) face cells that are not leaves, and the program moves their
// corners sideways by a fraction of a block.
struct OccluderBox {
    std::array<std::uint8_t, 3> low{};
    std::array<std::uint8_t, 3> high{};
    std::uint8_t swaying = 0;
};

// The CPU mesh the voxel mesher fills and the render device uploads: vertices, then 32-bit
// indices (three per triangle, each below the vertex count), then for each of the six section
// faces (-x, +x, -y, +y, -z, +z) the set of faces reachable from it. The devices read only the
// two lists, copy them and keep no reference; an empty list means no mesh. A world mesh also
// lists its opaque boxes, for the drawing to judge what they hide.
struct MeshData {
    std::vector<ChunkVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<OccluderBox> occluders;
    std::array<std::uint8_t, 6> visibility{kAllFacesVisible, kAllFacesVisible, kAllFacesVisible,
                                           kAllFacesVisible, kAllFacesVisible, kAllFacesVisible};
};
