// Short names for the matrix chains of model drawing; a chain applies its first matrix first.
#pragma once

#include <initializer_list>

#include "core/vector_math.h"

namespace matrix_chain {

inline Matrix4 Chain(std::initializer_list<Matrix4> matrices)
{
    Matrix4 result = IdentityMatrix4();
    for (const Matrix4& m : matrices)
        result = MultiplyMatrix4(result, m);
    return result;
}

inline Matrix4 T(float x, float y, float z) { return TranslationMatrix4({x, y, z}); }
inline Matrix4 T(const Vector3& v) { return TranslationMatrix4(v); }
inline Vector3 Negated(const Vector3& v) { return {-v.x, -v.y, -v.z}; }

// The point through the matrix (row vector, w = 1).
inline Vector3 TransformPoint(const Vector3& p, const Matrix4& m)
{
    const float* e = m.m;
    return {p.x * e[0] + p.y * e[4] + p.z * e[8] + e[12], p.x * e[1] + p.y * e[5] + p.z * e[9] + e[13],
            p.x * e[2] + p.y * e[6] + p.z * e[10] + e[14]};
}

inline Vector3 MatrixOrigin(const Matrix4& m) { return {m.m[12], m.m[13], m.m[14]}; }

}  // namespace matrix_chain
