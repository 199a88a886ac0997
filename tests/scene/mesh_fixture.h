#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "render/mesh_data.h"
#include "scene/voxel_mesher.h"
#include "world/chunk_section.h"

// Small helpers for building grids and reading meshes back in the scene tests.

struct Cell {
    int x = 0;
    int y = 0;
    int z = 0;
    BlockId id = 0;
};

inline std::unique_ptr<ChunkSection> NewGrid(const std::vector<Cell>& cells = {})
{
    auto grid = std::make_unique<ChunkSection>();
    for (const Cell& c : cells) grid->Set(c.x, c.y, c.z, c.id);
    return grid;
}

inline void FillBox(ChunkSection& grid, int x0, int y0, int z0, int x1, int y1, int z1, BlockId id)
{
    for (int z = z0; z <= z1; ++z) {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) grid.Set(x, y, z, id);
        }
    }
}

// One vertex with every packed field taken apart.
struct DecodedVertex {
    int x = 0;
    int y = 0;
    int z = 0;
    int normal = 0;
    int ao = 0;
    int colour = 0;
    int blockLight = 0;
    int skyLight = 0;
    int flow = 0;
    int reservedBits = 0;  // every bit outside the fields
};

inline DecodedVertex Decode(const ChunkVertex& v)
{
    DecodedVertex d;
    d.x = static_cast<int>(v.packed & 63u);
    d.y = static_cast<int>((v.packed >> 6) & 63u);
    d.z = static_cast<int>((v.packed >> 12) & 63u);
    d.normal = static_cast<int>((v.packed >> 18) & 7u);
    d.ao = static_cast<int>((v.packed >> 21) & 3u);
    d.colour = static_cast<int>((v.packed >> 23) & 255u);
    d.blockLight = static_cast<int>(v.light & 15u);
    d.skyLight = static_cast<int>((v.light >> 4) & 15u);
    d.flow = static_cast<int>((v.light >> 20) & 7u);
    d.reservedBits = static_cast<int>((v.packed >> 31) | ((v.light >> 8) & 0xFFFu) | (v.light >> 23));
    return d;
}

// A mesh as quads: four vertices and the six indices that follow them, relative to the first.
struct Quad {
    std::array<DecodedVertex, 4> corner;
    std::array<std::uint32_t, 6> index;
    int Normal() const { return corner[0].normal; }
    // Extent along each axis (one of them is 0).
    std::array<int, 3> Size() const
    {
        std::array<int, 3> lo = {corner[0].x, corner[0].y, corner[0].z};
        std::array<int, 3> hi = lo;
        for (const DecodedVertex& c : corner) {
            const std::array<int, 3> p = {c.x, c.y, c.z};
            for (int a = 0; a < 3; ++a) {
                lo[a] = p[a] < lo[a] ? p[a] : lo[a];
                hi[a] = p[a] > hi[a] ? p[a] : hi[a];
            }
        }
        return {hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]};
    }
    int Area() const
    {
        const std::array<int, 3> s = Size();
        return (s[0] ? s[0] : 1) * (s[1] ? s[1] : 1) * (s[2] ? s[2] : 1);
    }
    std::array<int, 3> Min() const
    {
        std::array<int, 3> lo = {corner[0].x, corner[0].y, corner[0].z};
        for (const DecodedVertex& c : corner) {
            lo[0] = c.x < lo[0] ? c.x : lo[0];
            lo[1] = c.y < lo[1] ? c.y : lo[1];
            lo[2] = c.z < lo[2] ? c.z : lo[2];
        }
        return lo;
    }
};

// Splits a mesh into quads; empty when the lists do not have the 4-and-6 shape.
inline std::vector<Quad> QuadsOf(const MeshData& mesh)
{
    std::vector<Quad> quads;
    if (mesh.vertices.size() % 4 != 0 || mesh.indices.size() != mesh.vertices.size() / 4 * 6) return quads;
    for (std::size_t q = 0; q < mesh.vertices.size() / 4; ++q) {
        Quad quad;
        for (int c = 0; c < 4; ++c) quad.corner[c] = Decode(mesh.vertices[q * 4 + c]);
        for (int i = 0; i < 6; ++i) quad.index[i] = mesh.indices[q * 6 + i] - static_cast<std::uint32_t>(q * 4);
        quads.push_back(quad);
    }
    return quads;
}

// Normal codes: 0 +x, 1 -x, 2 +y, 3 -y, 4 +z, 5 -z.
inline constexpr std::array<std::array<int, 3>, 6> kNormalVector = {
    {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};

inline constexpr std::array<std::uint32_t, 6> kSplitFirstDiagonal = {0, 1, 2, 2, 3, 0};
inline constexpr std::array<std::uint32_t, 6> kSplitSecondDiagonal = {1, 2, 3, 3, 0, 1};

// Sky light 15 down to the first occluding cell of each block column of the section, 0 below
// it; the cells round the section let the sky through.
inline std::vector<std::uint8_t> SkyColumnsOf(const MeshInput& input)
{
    std::vector<std::uint8_t> sky(kLightVolumeSize, 0);
    for (int z = -1; z <= 32; ++z) {
        for (int x = -1; x <= 32; ++x) {
            std::uint8_t light = 15;
            for (int y = 32; y >= -1; --y) {
                const bool inside = x >= 0 && x < 32 && z >= 0 && z < 32;
                if (inside && input.IsOccluder(input.BlockAt(x, y, z))) light = 0;
                sky[LightVolumeIndex(x, y, z)] = light;
            }
        }
    }
    return sky;
}
