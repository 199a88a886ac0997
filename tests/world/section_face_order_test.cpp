/*
 * Checks how a section mesh is regrouped so that the faces turned towards a camera form a few
 * index runs. Small meshes are built from Face records, passed through ArrangeSectionFaces, and
 * compared with the triangles they had before. FacingIndexRuns is then asked for the runs of each
 * surface, and the quads they cover are marked and judged one by one against a plain geometric
 * test. FrustumPlaneWindow, which narrows those runs to planes that may be in view, is checked
 * against the box test of the frustum. Meshes that cannot be arranged have to come back untouched.
 */
#include "world/section_face_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>
#include <vector>

#include "render/shader_block_ids.h"

namespace {

constexpr std::uint32_t kStone = 3;
constexpr std::uint32_t kLeaves = 7;
constexpr std::uint32_t kWater = 8;

struct Face {
    std::uint32_t normal;  // packed normal: 0 +X, 1 -X, 2 +Y, 3 -Y, 4 +Z, 5 -Z
    std::uint32_t plane;
    std::uint32_t u;  // the unit square's corner on the two other axes
    std::uint32_t v;
    std::uint32_t colour;
    std::uint32_t ao = 3;
};

// A unit quad on its plane, four corners and six indices as the voxel mesher writes them.
void AddQuad(MeshData& mesh, const Face& face)
{
    // Each axis has two normals, even for + and odd for -, so halving gives the axis. The corners
    // then run along the next two axes in cyclic order: for a +Y face, u goes along z and v along
    // x.
    const std::uint32_t axis = face.normal / 2;
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const std::uint32_t corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& corner : corners) {
        std::uint32_t p[3];
        p[axis] = face.plane;
        p[(axis + 1) % 3] = face.u + corner[0];
        p[(axis + 2) % 3] = face.v + corner[1];
        mesh.vertices.push_back(MakeChunkVertex(p[0], p[1], p[2], face.normal, face.ao, face.colour, 0, 15));
    }
    // The first of the six indices is corner 0. The tests below read a quad's plane and identity
    // from that index, so they rely on arranging to keep the order within a quad.
    for (std::uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) mesh.indices.push_back(base + i);
}

MeshData MeshOf(const std::vector<Face>& faces)
{
    MeshData mesh;
    // Quads share no vertices here: each face adds four, even where two faces touch. Any sharing
    // seen later comes from the arranging.
    for (const Face& face : faces) AddQuad(mesh, face);
    return mesh;
}

using Triangle = std::tuple<std::uint64_t, std::uint64_t, std::uint64_t>;

std::uint64_t Bits(const ChunkVertex& v) { return (static_cast<std::uint64_t>(v.light) << 32) | v.packed; }

// Every triangle as its three corners' full values, starting at the smallest corner so the
// winding shows.
std::vector<Triangle> Triangles(const MeshData& mesh)
{
    std::vector<Triangle> triangles;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::uint64_t c[3] = {Bits(mesh.vertices[mesh.indices[i]]), Bits(mesh.vertices[mesh.indices[i + 1]]),
                              Bits(mesh.vertices[mesh.indices[i + 2]])};
        // Rotating keeps the cyclic order: corners 5, 2, 9 become 2, 9, 5, while the flipped
        // triangle 9, 2, 5 becomes 2, 5, 9. Corner values are compared instead of indices, so
        // renumbered or merged vertices make no difference.
        std::rotate(c, std::min_element(c, c + 3), c + 3);
        triangles.emplace_back(c[0], c[1], c[2]);
    }
    // Sorting drops the draw order, which arranging is free to change.
    std::sort(triangles.begin(), triangles.end());
    return triangles;
}

// A few stone, leaves and water faces on every side and on several planes, in a mixed order.
std::vector<Face> MixedFaces()
{
    return {
        {0, 5, 1, 1, kStone},  {2, 9, 0, 0, kWater},  {1, 3, 2, 2, kLeaves}, {4, 31, 4, 4, kStone},
        {3, 0, 3, 3, kStone},  {5, 17, 6, 6, kStone}, {0, 32, 7, 7, kLeaves}, {1, 12, 8, 8, kStone},
        {2, 1, 9, 9, kStone},  {2, 20, 1, 2, kStone}, {0, 2, 3, 4, kStone},  {5, 4, 5, 6, kLeaves},
        {1, 30, 0, 1, kWater}, {3, 16, 2, 5, kStone}, {4, 0, 6, 2, kStone},  {2, 9, 1, 0, kWater},
    };
}

int SideOf(std::uint32_t normal)
{
    // The face tables put the negative side of each axis first, the reverse of the packed normals:
    // +X is normal 0 but side 1.
    constexpr int kSides[6] = {1, 0, 3, 2, 5, 4};
    return kSides[normal];
}

TEST(SectionFaceOrder, ArrangingKeepsEveryTriangleAndOrdersBySurfaceSideAndPlane)
{
    MeshData mesh = MeshOf(MixedFaces());
    const std::vector<Triangle> before = Triangles(mesh);
    SectionFaceOrder order;
    ArrangeSectionFaces(mesh, 1.0f, order);
    ASSERT_TRUE(order.Arranged());
    EXPECT_EQ(Triangles(mesh), before);

    // Plain stone first, then the water top, the leaves and the falling water side.
    std::vector<std::uint32_t> kinds;
    // The 16 mixed faces hold ten of plain stone, two water tops, three of leaves and one water
    // side, hence four surfaces.
    for (const SurfaceFaces& faces : order.surfaces) kinds.push_back(faces.surfacePaths);
    EXPECT_EQ(kinds, (std::vector<std::uint32_t>{0, shader_blocks::kPathWater, shader_blocks::kPathLeaves,
                                                  shader_blocks::kPathFalling}));

    // Quad by quad, (surface, side, plane) never goes down, and the tables count what is there.
    std::tuple<std::size_t, int, std::uint32_t> last{0, 0, 0};
    for (std::size_t q = 0; q < mesh.indices.size() / 6; ++q) {
        const ChunkVertex corner = mesh.vertices[mesh.indices[q * 6]];
        // The packed word holds x, y and z in six bits each, then the normal in three bits from
        // bit 18 and the colour from bit 23. The plane is the coordinate along the normal's own
        // axis, so a +Z face reads it from bit 12.
        const std::uint32_t normal = (corner.packed >> 18) & 7u;
        const std::uint32_t plane = (corner.packed >> (6 * (normal / 2))) & 63u;
        // Needs the same 1.0f that was given to ArrangeSectionFaces, since the paths worked out
        // here are looked up among those it stored.
        const std::uint32_t paths = shader_blocks::SurfacePathsOfChunkFace(corner.packed >> 23, normal, 1.0f);
        const auto surface = static_cast<std::size_t>(
            std::find(kinds.begin(), kinds.end(), paths) - kinds.begin());
        const std::tuple<std::size_t, int, std::uint32_t> key{surface, SideOf(normal), plane};
        EXPECT_LE(last, key) << "quad " << q;
        last = key;
        const SurfaceFaces& faces = order.surfaces[surface];
        EXPECT_GE(q, faces.firstQuad);
    }
    std::uint32_t counted = 0;
    for (const SurfaceFaces& faces : order.surfaces) {
        // With a bound past the last plane, Below gives the count of the whole side. Summed over
        // sides and surfaces, that has to be all 16 quads, including the one on plane 32.
        for (int side = 0; side < kFaceOrderSides; ++side) counted += faces.Below(side, kFaceOrderPlanes);
    }
    EXPECT_EQ(counted, mesh.indices.size() / 6);
}

// The faces a camera at `local` can see: a +axis face from above its plane, a -axis face from below.
bool FacesTheCamera(const Face& face, const Vector3& local)
{
    const float camera[3] = {local.x, local.y, local.z};
    const float at = camera[face.normal / 2];
    const auto plane = static_cast<float>(face.plane);
    // Strict on both sides: a camera lying exactly in the plane sees neither face. The camera at x
    // = 5 is such a case for the +X face on plane 5.
    return face.normal % 2 == 0 ? at > plane : at < plane;
}

TEST(SectionFaceOrder, FacingRunsHoldEveryFaceThatCanFaceTheCameraAndNoneFarBehind)
{
    const std::vector<Face> faces = MixedFaces();
    MeshData mesh = MeshOf(faces);
    SectionFaceOrder order;
    ArrangeSectionFaces(mesh, 1.0f, order);
    ASSERT_TRUE(order.Arranged());
    // A face turned away but within this distance of the camera may be drawn or left out, and the
    // test accepts both. Beyond it, a face turned away has to be missing.
    constexpr float kMargin = 0.5f;
    // Inside, on the border of and outside the section. From x = 100 all +X faces are turned to
    // the camera and no -X face is.
    const Vector3 cameras[] = {{16.0f, 16.0f, 16.0f}, {-40.0f, 50.0f, 3.5f}, {5.0f, 9.0f, 31.0f},
                               {100.0f, -3.0f, -7.0f}, {2.25f, 20.5f, 0.0f}, {32.0f, 0.0f, 12.0f}};
    for (const Vector3& camera : cameras) {
        SCOPED_TRACE(testing::Message() << camera.x << ", " << camera.y << ", " << camera.z);
        std::vector<bool> drawn(mesh.indices.size() / 6, false);
        for (const SurfaceFaces& surface : order.surfaces) {
            FacingRuns runs;
            const std::uint32_t count = FacingIndexRuns(surface, camera, kMargin, runs);
            for (std::uint32_t r = 0; r < count; ++r) {
                ASSERT_EQ(runs[r].first % 6, 0u);
                ASSERT_EQ(runs[r].count % 6, 0u);
                // Runs are given in indices, six to a quad. The two checks above make this
                // division exact.
                for (std::uint32_t q = runs[r].first / 6; q < (runs[r].first + runs[r].count) / 6; ++q) drawn[q] = true;
            }
        }
        // Match each arranged quad to its face by its first corner's position, normal and colour.
        for (std::size_t q = 0; q < drawn.size(); ++q) {
            const std::uint32_t packed = mesh.vertices[mesh.indices[q * 6]].packed;
            // Works because no two mixed faces share position, normal and colour, so the packed
            // value of the first corner names one face.
            const auto face = std::find_if(faces.begin(), faces.end(), [&](const Face& f) {
                MeshData one = MeshOf({f});
                return one.vertices[0].packed == packed;
            });
            ASSERT_NE(face, faces.end());
            const float at[3] = {camera.x, camera.y, camera.z};
            const float gap = std::fabs(at[face->normal / 2] - static_cast<float>(face->plane));
            if (FacesTheCamera(*face, camera)) {
                EXPECT_TRUE(drawn[q]) << "quad " << q << " faces the camera";
            } else if (gap > kMargin) {
                EXPECT_FALSE(drawn[q]) << "quad " << q << " faces away";
            }
        }
    }
}

// Views that cut a section near the camera at a slant, beside it, above it and at a distance.
struct WindowCase {
    Vector3 eye;
    float yaw;
    float pitch;
    Vector3 position;  // the mesh's origin
    float scale;
};

const WindowCase kWindowCases[] = {
    {{16.0f, 40.0f, 16.0f}, 0.7f, 0.1f, {0.0f, 32.0f, 0.0f}, 1.0f},
    {{16.0f, 40.0f, 16.0f}, 2.5f, -0.4f, {32.0f, 32.0f, -32.0f}, 1.0f},
    {{-5.0f, 70.0f, 3.0f}, 1.6f, 1.2f, {0.0f, 32.0f, 0.0f}, 1.0f},
    {{100.0f, 20.0f, -50.0f}, -2.2f, 0.0f, {0.0f, 1.0f, 0.0f}, 2.0f},
    {{10.0f, 10.0f, 10.0f}, 0.0f, 0.0f, {-40.0f, 0.0f, 20.0f}, 1.0f},
};

TEST(SectionFaceOrder, ThePlaneWindowLeavesOutOnlySlabsWhollyOutsideTheFrustum)
{
    constexpr float kMargin = 1.0f;
    int cut = 0;
    for (const WindowCase& c : kWindowCases) {
        SCOPED_TRACE(testing::Message() << c.eye.x << ", " << c.eye.y << ", " << c.eye.z << " yaw " << c.yaw);
        Camera camera;
        camera.position = c.eye;
        camera.yaw = c.yaw;
        camera.pitch = c.pitch;
        FrustumPlanes planes;
        ExtractFrustumPlanes(planes, ComputeCameraViewProjection(camera, 16.0f / 9.0f));
        const PlaneWindow window = FrustumPlaneWindow(planes, c.position, c.scale, kMargin);
        const float origin[3] = {c.position.x, c.position.y, c.position.z};
        // A section is 32 cells wide, so at scale 2 it spans 64 blocks.
        const float edge = 32.0f * c.scale;
        for (int axis = 0; axis < 3; ++axis) {
            for (int plane = 0; plane <= 32; ++plane) {
                float low[3];
                float high[3];
                for (int k = 0; k < 3; ++k) {
                    // The slab of one plane is flat along its axis and covers the whole section on
                    // the other two, grown by the margin. With origin y = 1 and scale 2, plane 10
                    // on the y axis lies at 21 and its slab reaches from 20 to 22.
                    low[k] = (k == axis ? origin[k] + static_cast<float>(plane) * c.scale : origin[k]) - kMargin;
                    high[k] = (k == axis ? origin[k] + static_cast<float>(plane) * c.scale : origin[k] + edge) + kMargin;
                }
                const bool outside =
                    IsBoxOutsideFrustum(planes, {low[0], low[1], low[2]}, {high[0], high[1], high[2]});
                const auto a = static_cast<std::size_t>(axis);
                const bool kept = plane >= window.low[a] && plane <= window.high[a];
                // Checked in one direction: a slab that may be in view has to be kept, while
                // keeping one that is outside costs drawing time but loses no face.
                if (!outside) {
                    EXPECT_TRUE(kept) << "axis " << axis << " plane " << plane;
                }
                if (!kept) ++cut;
            }
        }
    }
    // The views cut the sections, so the window has planes to leave out.
    EXPECT_GT(cut, 0);
}

TEST(SectionFaceOrder, FacingRunsKeepOnlyThePlanesOfTheWindow)
{
    const std::vector<Face> faces = MixedFaces();
    MeshData mesh = MeshOf(faces);
    SectionFaceOrder order;
    ArrangeSectionFaces(mesh, 1.0f, order);
    ASSERT_TRUE(order.Arranged());
    // Half a block off every plane: with a margin of half a block, exactly the faces towards it.
    const Vector3 camera{16.5f, 15.5f, 16.5f};
    PlaneWindow window;
    // Both ends are inclusive. The -X face on plane 30 and the -Y face on plane 16 lie on the
    // upper bounds and have to be drawn. The +X face on plane 2 and the +Z face on plane 0 also
    // face the camera but fall outside the window.
    window.low = {3, 0, 4};
    window.high = {30, 16, 31};
    std::vector<bool> drawn(mesh.indices.size() / 6, false);
    for (const SurfaceFaces& surface : order.surfaces) {
        FacingRuns runs;
        const std::uint32_t count = FacingIndexRuns(surface, camera, 0.5f, runs, window);
        for (std::uint32_t r = 0; r < count; ++r) {
            for (std::uint32_t q = runs[r].first / 6; q < (runs[r].first + runs[r].count) / 6; ++q) drawn[q] = true;
        }
    }
    for (std::size_t q = 0; q < drawn.size(); ++q) {
        const std::uint32_t packed = mesh.vertices[mesh.indices[q * 6]].packed;
        const std::uint32_t normal = (packed >> 18) & 7u;
        const std::size_t axis = normal / 2;
        const auto plane = static_cast<int>((packed >> (6 * axis)) & 63u);
        const float at[3] = {camera.x, camera.y, camera.z};
        const bool facing = normal % 2 == 0 ? at[axis] > static_cast<float>(plane) : at[axis] < static_cast<float>(plane);
        const bool inWindow = plane >= window.low[axis] && plane <= window.high[axis];
        // An exact match with no tolerance, unlike the test without a window, because no face lies
        // closer than half a block to the camera's coordinate.
        EXPECT_EQ(drawn[q], facing && inWindow) << "quad " << q << " on axis " << axis << " plane " << plane;
    }
}

TEST(SectionFaceOrder, AnUnknownCameraGetsEveryFace)
{
    MeshData mesh = MeshOf(MixedFaces());
    SectionFaceOrder order;
    ArrangeSectionFaces(mesh, 1.0f, order);
    std::uint32_t indices = 0;
    for (const SurfaceFaces& surface : order.surfaces) {
        FacingRuns runs;
        // One undefined coordinate is enough to give up culling on all three axes. Comparisons
        // with NaN are false, so without a fallback faces could silently vanish; here all 96
        // indices have to come back.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const std::uint32_t count = FacingIndexRuns(surface, {nan, 0.0f, 0.0f}, 0.5f, runs);
        for (std::uint32_t r = 0; r < count; ++r) indices += runs[r].count;
    }
    EXPECT_EQ(indices, mesh.indices.size());
}

TEST(SectionFaceOrder, CornersEqualInEveryBitAreOneVertex)
{
    // Two tops side by side share an edge with the same shading; a third one's shared corners
    // differ in ambient occlusion and stay apart.
    MeshData mesh = MeshOf({{2, 4, 0, 0, kStone}, {2, 4, 1, 0, kStone}, {2, 4, 2, 0, kStone, 1}});
    const std::vector<Triangle> before = Triangles(mesh);
    SectionFaceOrder order;
    ArrangeSectionFaces(mesh, 1.0f, order);
    // Three quads bring 12 vertices. The first two share two corners with equal bits, which merge
    // and leave 10; the third touches the second at two positions but has occlusion 1 instead of
    // 3.
    EXPECT_EQ(mesh.vertices.size(), 10u);
    EXPECT_EQ(Triangles(mesh), before);
}

TEST(SectionFaceOrder, AMeshNotMadeOfWholeQuadsIsLeftAsItWas)
{
    MeshData crossing = MeshOf({{0, 1, 0, 0, kStone}, {2, 3, 0, 0, kStone}});
    crossing.indices[0] = 7;  // the first quad borrows a corner of the second
    MeshData triangle;
    triangle.vertices.resize(3);
    // Three indices do not fill a quad of six.
    triangle.indices = {0, 1, 2};
    // Plane 40 fits in the six bits of a packed coordinate but lies beyond the section's last
    // plane, 32.
    MeshData tooFar = MeshOf({{0, 40, 0, 0, kStone}});
    for (MeshData* mesh : {&crossing, &triangle, &tooFar}) {
        // A copy taken before the call, as the mesh is changed in place when arranging succeeds.
        const MeshData before = *mesh;
        SectionFaceOrder order;
        ArrangeSectionFaces(*mesh, 1.0f, order);
        EXPECT_FALSE(order.Arranged());
        EXPECT_EQ(mesh->indices, before.indices);
        EXPECT_EQ(mesh->vertices.size(), before.vertices.size());
    }
    // With no quads there is nothing to arrange, so an empty mesh reports the same state as a
    // refused one.
    MeshData empty;
    SectionFaceOrder order;
    ArrangeSectionFaces(empty, 1.0f, order);
    EXPECT_FALSE(order.Arranged());
}

}  // namespace
