#pragma once

#include <array>

#include "core/vector_math.h"

// The four side planes of a camera's view frustum. There is no near or far
// plane: what lies beyond the far end is removed by the view distance instead.

// A point (x, y, z) is on the inner side when a x + b y + c z + d >= 0; not normalised.
struct FrustumPlane {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;
};

// Left, right, bottom, top.
using FrustumPlanes = std::array<FrustumPlane, 4>;

// Fills the planes from a row-major view-projection matrix used with row vectors.
void ExtractFrustumPlanes(FrustumPlanes& planes, const Matrix4& viewProjection);

// True when the point is on the inner side of every plane.
bool IsPointInsideFrustum(const FrustumPlanes& planes, const Vector3& point);

// True when the axis-aligned box lies wholly outside one of the planes: its corner
// furthest along that plane's normal is on the outer side.
bool IsBoxOutsideFrustum(const FrustumPlanes& planes, const Vector3& boxMin, const Vector3& boxMax);
