/*
 * Checks the shared 16-bit index list that quad meshes can draw with in place of their own. A
 * small builder makes meshes of quads split along either diagonal, the arranging step reorders
 * their vertices, and the tests look the result up through the shared list. Meshes that don't fit
 * the pattern must be refused with an empty output, and the largest mesh that fits is tried as
 * well.
 */
#include "render/shared_quad_indices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A mesh of `quads` quads of four distinct vertices each; quad q is split along the turned
// diagonal when bit q of `turned` is set, as the voxel mesher splits a quad by its shading.
MeshData QuadMesh(std::uint32_t quads, std::uint32_t turned)
{
    MeshData mesh;
    for (std::uint32_t q = 0; q < quads; ++q) {
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (std::uint32_t corner = 0; corner < 4; ++corner)
            mesh.vertices.push_back(MakeChunkVertex(corner, q % 64, q / 64, kFacePosY, corner, 7, 0, 15));
        // Bits exist for the first 32 quads only, and shifting a 32-bit value by 32 or more is
        // undefined, so later quads are left unturned.
        const bool turnedQuad = q < 32 && ((turned >> q) & 1u) != 0;
        // Starting one corner later moves the split: base 4 gives 4 5 6 6 7 4 unturned and 5 6 7 7
        // 4 5 turned.
        const std::uint32_t first = turnedQuad ? base + 1 : base;
        for (std::uint32_t index : {first, first + 1, first + 2, first + 2, turnedQuad ? base : base + 3,
                                    turnedQuad ? base + 1 : base})
            mesh.indices.push_back(index);
    }
    return mesh;
}

TEST(SharedQuadIndices, ArrangedQuadsDrawTheSameTrianglesWithEveryCornerInItsPlace)
{
    for (const std::uint32_t turned : {0u, 1u, 2u, 0b1011u}) {
        SCOPED_TRACE(turned);
        const MeshData mesh = QuadMesh(4, turned);
        std::vector<ChunkVertex> arranged;
        ASSERT_TRUE(ArrangeForSharedQuadIndices(mesh, arranged));
        const std::vector<std::uint16_t> shared = SharedQuadIndices(4);
        ASSERT_EQ(shared.size(), mesh.indices.size());
        ASSERT_EQ(arranged.size(), mesh.vertices.size());
        for (std::size_t i = 0; i < shared.size(); ++i) {
            SCOPED_TRACE(i);
            // Compared index by index, not as a set, so a rotated triangle fails too. A turned
            // quad passes only if its vertices were rotated by one place.
            EXPECT_EQ(arranged[shared[i]].packed, mesh.vertices[mesh.indices[i]].packed);
            EXPECT_EQ(arranged[shared[i]].light, mesh.vertices[mesh.indices[i]].light);
        }
    }
}

TEST(SharedQuadIndices, MeshesThatAreNotSuchQuadsKeepTheirOwnIndices)
{
    // Three stale vertices, so the first refusal must also clear the output.
    std::vector<ChunkVertex> arranged(3);
    const struct {
        const char* name;
        MeshData mesh;
    } cases[] = {
        {"nothing", MeshData{}},
        // The same two triangles with their corners at other places of the triangle.
        {"other corner order", [] {
             MeshData m = QuadMesh(2, 0);
             m.indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
             return m;
         }()},
        {"a corner of another quad", [] {
             MeshData m = QuadMesh(2, 0);
             m.indices[5] = 4;
             return m;
         }()},
        {"a vertex no quad has", [] {
             MeshData m = QuadMesh(2, 0);
             m.vertices.push_back(m.vertices.back());
             return m;
         }()},
        {"a quad drawn twice", [] {
             MeshData m = QuadMesh(2, 0);
             m.indices.insert(m.indices.end(), m.indices.begin(), m.indices.begin() + 6);
             return m;
         }()},
        {"more quads than 16 bits number", QuadMesh(kSharedQuadLimit + 1, 0)},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        EXPECT_FALSE(ArrangeForSharedQuadIndices(entry.mesh, arranged));
        EXPECT_TRUE(arranged.empty());
    }
    EXPECT_TRUE(ArrangeForSharedQuadIndices(QuadMesh(kSharedQuadLimit, 0b101u), arranged));
}

TEST(SharedQuadIndices, TheSharedListNumbersTheLastQuadsCornersIn16Bits)
{
    // Four corners a quad and a last corner of 65535 make the limit 16384 quads; one more would
    // need 65536.
    const std::vector<std::uint16_t> shared = SharedQuadIndices(kSharedQuadLimit);
    ASSERT_EQ(shared.size(), 6u * kSharedQuadLimit);
    const std::vector<std::uint16_t> last(shared.end() - 6, shared.end());
    EXPECT_EQ(last, (std::vector<std::uint16_t>{65532, 65533, 65534, 65534, 65535, 65532}));
}

}  // namespace
