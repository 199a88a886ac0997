#pragma once

// The faces of a section mesh in the order the device gets them, so that a draw sends only
// the faces that can face the camera and runs only the surface treatments they need.
//
// A face whose normal points away from the camera is culled by the device anyway, but only
// after its corners were shaded; on a software renderer that shading is most of a frame. And
// the pixel stage skips a treatment (water, leaves, ores, ...) only when no face of the draw
// needs it.
//
// The quads are grouped by surface kind (the treatments they need), then by the axis of their
// normal (x, y, z); within an axis the faces towards -axis come first, then those towards
// +axis, each side in ascending plane order. Seen from a camera at plane coordinate t on that
// axis, the -axis faces that can show are those with a plane above t (the end of the first
// side) and the +axis faces those with a plane below t (the start of the second side): one
// run per axis and surface kind.

#include <array>
#include <cstdint>
#include <vector>

#include "render/mesh_data.h"
#include "render/render_device.h"
#include "world/frustum_planes.h"

// Voxel units of the full-detail, half- and quarter-resolution section meshes, in blocks.
inline constexpr float kFullMeshScale = 1.0f;
inline constexpr float kHalfMeshScale = 2.0f;
inline constexpr float kQuarterMeshScale = 4.0f;

inline constexpr int kFaceOrderSides = 6;    // -x, +x, -y, +y, -z, +z
inline constexpr int kFaceOrderPlanes = 33;  // section corner coordinates 0..32
// Two runs per axis at most: the faces towards -axis and those towards +axis.
inline constexpr std::uint32_t kMaxFacingRuns = 6;
using FacingRuns = std::array<IndexRun, kMaxFacingRuns>;

// For each axis, the planes low..high (both included) on which a face of the mesh may lie
// inside the view; the whole section by default.
struct PlaneWindow {
    std::array<int, 3> low{0, 0, 0};
    std::array<int, 3> high{kFaceOrderPlanes - 1, kFaceOrderPlanes - 1, kFaceOrderPlanes - 1};
};

// The faces of one surface kind.
struct SurfaceFaces {
    std::uint32_t surfacePaths = 0;  // the treatments they need (render/shader_block_ids.h)
    std::uint32_t firstQuad = 0;
    // For each side, the quads of that side whose plane is below p, p = 0..33.
    std::array<std::uint16_t, kFaceOrderSides * (kFaceOrderPlanes + 1)> planesBelow{};

    std::uint32_t Below(int side, int plane) const
    {
        return planesBelow[static_cast<std::size_t>(side * (kFaceOrderPlanes + 1) + plane)];
    }
};

struct SectionFaceOrder {
    // In drawing order; empty when the mesh is not arranged (empty, or not made of whole quads
    // within these planes), and it is then drawn whole.
    std::vector<SurfaceFaces> surfaces;

    bool Arranged() const { return !surfaces.empty(); }
};

// Reorders the quads of a mesh drawn at `scale` (four vertices and six indices each, as the
// voxel mesher makes them) into the drawing order above and fills the order. Same faces, same
// corners, same winding; only their order changes, and corners equal in every bit become one
// vertex that the device shades once.
void ArrangeSectionFaces(MeshData& mesh, float scale, SectionFaceOrder& order);

// The index runs of one surface kind whose faces may face a camera at `local`, given in the
// mesh's own units (world position minus the mesh's origin, divided by its scale). A face
// within `margin` units of the camera's plane counts as facing it, which covers vertices the
// programs move (waves, swaying leaves). Only faces on the planes of `window` are kept.
// Adjacent runs are joined; returns how many were written (0 to 6).
std::uint32_t FacingIndexRuns(const SurfaceFaces& faces, const Vector3& local, float margin, FacingRuns& runs,
                              const PlaneWindow& window = PlaneWindow{});

// The planes of a mesh drawn at `position` and `scale` on which a face may show inside the
// frustum: a plane is left out only when the slab of the section box around it, grown by
// `margin` blocks on every side, lies wholly outside one of the frustum's planes. The slabs
// of an axis that pass a plane form one span, so the window keeps every face in view.
PlaneWindow FrustumPlaneWindow(const FrustumPlanes& planes, const Vector3& position, float scale, float margin);
