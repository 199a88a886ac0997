#pragma once

// The faces of a section mesh in the order the device gets them, so that the faces that can
// face the camera are a few runs of indices and the rest are never sent. A face whose normal
// points away from the camera is culled by the device anyway, but only after its corners were
// shaded; on a software renderer that shading is most of a frame.
//
// The quads are grouped by the axis of their normal (x, y, z); within an axis the faces
// towards -axis come first, then those towards +axis, each side in ascending plane order.
// Seen from a camera at plane coordinate t on that axis, the -axis faces that can show are
// those with a plane above t (the end of the first side) and the +axis faces those with a
// plane below t (the start of the second side): one run per axis.

#include <array>
#include <cstdint>
#include <vector>

#include "render/mesh_data.h"
#include "render/render_device.h"

inline constexpr int kFaceOrderSides = 6;   // -x, +x, -y, +y, -z, +z
inline constexpr int kFaceOrderPlanes = 33;  // section corner coordinates 0..32

struct SectionFaceOrder {
    // For each side, the quads of that side whose plane is below p, p = 0..33; empty when the
    // mesh is not arranged (not made of whole quads within these planes, or empty), and is
    // then drawn whole.
    std::vector<std::uint16_t> planesBelow;

    bool Arranged() const { return !planesBelow.empty(); }
    std::uint32_t Below(int side, int plane) const
    {
        return planesBelow[static_cast<std::size_t>(side * (kFaceOrderPlanes + 1) + plane)];
    }
};

// Reorders the quads of a mesh (four vertices and six indices each, as the voxel mesher makes
// them) into the drawing order above and fills the order's table. Same faces, same corners,
// same winding; only their order changes.
void ArrangeSectionFaces(MeshData& mesh, SectionFaceOrder& order);

// The index runs of an arranged mesh whose faces may face a camera at `local`, given in the
// mesh's own units (world position minus the mesh's origin, divided by its scale). A face
// within `margin` units of the camera's plane counts as facing it, which covers vertices the
// programs move (waves, swaying leaves). Adjacent runs are joined; returns how many were
// written (0 to 3). Not for a mesh whose order is not arranged.
std::uint32_t FacingIndexRuns(const SectionFaceOrder& order, const Vector3& local, float margin,
                              std::array<IndexRun, 3>& runs);
