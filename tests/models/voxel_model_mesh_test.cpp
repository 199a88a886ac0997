/*
 * Turns small voxel models into meshes and checks the faces that come out. Corners unpacks a mesh
 * into sorted records, so a test can compare two meshes or read the colours of one. What a mesh
 * should hold comes from a known count, from the model's own cells, or from a second model filled
 * to have the same visible cells.
 */
#include "models/voxel_model_mesh.h"

#include "models/builtin_models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// The mesh's faces as sorted (x, y, z, normal, colour) corner records, so two meshes of the
// same cells compare equal whatever order the mesher emitted them in.
std::vector<std::tuple<int, int, int, int, int>> Corners(const MeshData& mesh)
{
    // Reads x, y and z from six bits apiece starting at bit 0, the normal from three bits at 18
    // and the colour from eight at 23. Bits 21, 22 and 31 are left out, so meshes that differ only
    // there compare equal.
    std::vector<std::tuple<int, int, int, int, int>> out;
    for (const ChunkVertex& v : mesh.vertices) {
        out.emplace_back(v.packed & 63u, (v.packed >> 6) & 63u, (v.packed >> 12) & 63u, (v.packed >> 18) & 7u,
                         (v.packed >> 23) & 255u);
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(VoxelModelMesh, EmptyModelGivesAnEmptyMesh)
{
    VoxelModel model;
    EXPECT_TRUE(MeshVoxelModel(model, false).indices.empty());
    ASSERT_TRUE(model.Allocate(4, 4, 4, 32));
    EXPECT_TRUE(MeshVoxelModel(model, true).indices.empty());
}

TEST(VoxelModelMesh, OneCellIsABoxWithItsColour)
{
    VoxelModel model;
    ASSERT_TRUE(model.Allocate(1, 1, 1, 32));
    model.SetVoxel(0, 0, 0, 42);
    const MeshData mesh = MeshVoxelModel(model, false);
    // Six faces, bottom and top included, of two triangles each.
    EXPECT_EQ(mesh.indices.size(), 36u);
    for (const auto& corner : Corners(mesh)) EXPECT_EQ(std::get<4>(corner), 42);
}

TEST(VoxelModelMesh, CellsPastTheGridAreDropped)
{
    VoxelModel wide;
    ASSERT_TRUE(wide.Allocate(40, 8, 8, 64));
    VoxelModel cut;
    ASSERT_TRUE(cut.Allocate(32, 8, 8, 64));
    for (int z = 0; z < 8; ++z)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 40; ++x) {
                const auto index = static_cast<std::uint8_t>(1 + (x + y + z) % 3);
                wide.SetVoxel(x, y, z, index);
                cut.SetVoxel(x, y, z, index);
            }
    // Both models got the same writes, but the cut one has no x 32 to 39 to keep them. In the wide
    // one x 32 is filled, so the two match only if the outer faces at x 31 are still emitted
    // beside that dropped neighbour.
    EXPECT_EQ(Corners(MeshVoxelModel(wide, false)), Corners(MeshVoxelModel(cut, false)));
}

TEST(VoxelModelMesh, MirrorFlipsAcrossX)
{
    VoxelModel model;
    ASSERT_TRUE(model.Allocate(5, 3, 2, 32));
    model.SetVoxel(0, 0, 0, 1);
    model.SetVoxel(1, 0, 0, 1);
    model.SetVoxel(1, 1, 0, 2);
    model.SetVoxel(4, 2, 1, 3);
    VoxelModel flipped;
    ASSERT_TRUE(flipped.Allocate(5, 3, 2, 32));
    for (int z = 0; z < 2; ++z)
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) flipped.SetVoxel(4 - x, y, z, model.VoxelAt(x, y, z));
    const auto mirrored = Corners(MeshVoxelModel(model, true));
    EXPECT_EQ(mirrored, Corners(MeshVoxelModel(flipped, false)));
    // Proves the cells are not symmetric in x. With a symmetric model the comparison above would
    // pass even if the flag did nothing.
    EXPECT_NE(mirrored, Corners(MeshVoxelModel(model, false)));
}

TEST(VoxelModelMesh, EveryBuiltinModelMeshesWhole)
{
    for (const BuiltinModelEntry& entry : CopyBuiltinModelTable()) {
        VoxelModel model;
        ASSERT_TRUE(BuildBuiltinModel(entry.name, model));
        const MeshData plain = MeshVoxelModel(model, false);
        EXPECT_FALSE(plain.indices.empty()) << entry.name;
        // Every face carries a palette index the model uses.
        for (const auto& corner : Corners(plain)) {
            const int colour = std::get<4>(corner);
            EXPECT_TRUE(std::find(model.voxels.begin(), model.voxels.end(), colour) != model.voxels.end())
                << entry.name << " colour " << colour;
        }
        EXPECT_FALSE(MeshVoxelModel(model, true).indices.empty()) << entry.name;
    }
}

}  // namespace
