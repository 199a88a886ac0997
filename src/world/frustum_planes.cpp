/*
 * Turns a view-projection matrix into side planes and tests points and boxes by the sign of a
 * plane equation. With row vectors each clip coordinate is a dot product with one matrix column,
 * so adding or subtracting columns gives the planes directly in the space the points are given in.
 */
#include "world/frustum_planes.h"

namespace {

// Element (row, column) of a row-major matrix.
float At(const Matrix4& m, int row, int column) { return m.m[row * 4 + column]; }

// Column 3 plus sign times the given column: clip w ± clip x (or y) >= 0.
FrustumPlane CombineColumns(const Matrix4& m, int column, float sign)
{
    return {At(m, 0, 3) + sign * At(m, 0, column), At(m, 1, 3) + sign * At(m, 1, column),
            At(m, 2, 3) + sign * At(m, 2, column), At(m, 3, 3) + sign * At(m, 3, column)};
}

float Evaluate(const FrustumPlane& p, float x, float y, float z) { return p.a * x + p.b * y + p.c * z + p.d; }

}  // namespace

void ExtractFrustumPlanes(FrustumPlanes& planes, const Matrix4& viewProjection)
{
    planes[0] = CombineColumns(viewProjection, 0, 1.0f);   // left
    planes[1] = CombineColumns(viewProjection, 0, -1.0f);  // right
    planes[2] = CombineColumns(viewProjection, 1, 1.0f);   // bottom
    planes[3] = CombineColumns(viewProjection, 1, -1.0f);  // top
}

bool IsPointInsideFrustum(const FrustumPlanes& planes, const Vector3& point)
{
    for (const FrustumPlane& p : planes) {
        if (Evaluate(p, point.x, point.y, point.z) < 0.0f) return false;
    }
    return true;
}

bool IsBoxOutsideFrustum(const FrustumPlanes& planes, const Vector3& boxMin, const Vector3& boxMax)
{
    // Only the corner with the largest plane value is tested: a = 1, b = -2 takes boxMax.x and
    // boxMin.y. A false result does not prove the box visible.
    for (const FrustumPlane& p : planes) {
        const float x = p.a >= 0.0f ? boxMax.x : boxMin.x;
        const float y = p.b >= 0.0f ? boxMax.y : boxMin.y;
        const float z = p.c >= 0.0f ? boxMax.z : boxMin.z;
        if (Evaluate(p, x, y, z) < 0.0f) return true;
    }
    return false;
}
