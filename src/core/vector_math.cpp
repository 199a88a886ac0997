/*
 * Computes vector, matrix and camera arithmetic, plus one shared sine table. Matrices act on row
 * vectors, so products read left to right: ComputeCameraViewProjection takes its direction from
 * CameraForward, builds the view with LookAtMatrix and multiplies the projection in second. Apart
 * from the table, which is built once and then only read, the functions keep no state and return
 * new values.
 */
#include "core/vector_math.h"

#include <cmath>

namespace {

// Below this length a vector has no usable direction.
constexpr float kMinNormalizableLength = 0.00001f;
constexpr float kSineTablePeriod = kTwoPi;

// Entry i holds sin(i · 2π / 4096), so entry 1024 is sin(π/2) = 1. The loop runs through entry
// 4096, the repeat of the start.
std::array<float, kSineTableSteps + 1> BuildSineTable()
{
    std::array<float, kSineTableSteps + 1> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = std::sin(static_cast<float>(i) * kSineTablePeriod / static_cast<float>(kSineTableSteps));
    return table;
}

}  // namespace

float Vector3::Length() const
{
    return std::sqrt(x * x + y * y + z * z);
}

Vector3 Vector3::Normalized() const
{
    const float length = Length();
    // The negated test also sends a NaN length to the zero vector; a plain <= would let it through
    // to the division.
    if (!(length > kMinNormalizableLength))
        return {};
    return {x / length, y / length, z / length};
}

float Dot(const Vector3& a, const Vector3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 Cross(const Vector3& a, const Vector3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Matrix4 IdentityMatrix4()
{
    Matrix4 result;
    result.m[0] = result.m[5] = result.m[10] = result.m[15] = 1.0f;
    return result;
}

Matrix4 MultiplyMatrix4(const Matrix4& a, const Matrix4& b)
{
    Matrix4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a.m[row * 4 + k] * b.m[k * 4 + column];
            result.m[row * 4 + column] = sum;
        }
    }
    return result;
}

Matrix4 LookAtMatrix(const Vector3& eye, const Vector3& target, const Vector3& up)
{
    // The axes fill the columns and the last row moves the eye to the origin. With eye (0, 0, -5),
    // target (0, 0, 0) and up (0, 1, 0), zAxis is (0, 0, 1), xAxis is (1, 0, 0) and the target
    // lands at z = 5. An up parallel to the view direction gives a zero xAxis and a flattened
    // matrix.
    const Vector3 zAxis = (target - eye).Normalized();
    const Vector3 xAxis = Cross(up, zAxis).Normalized();
    const Vector3 yAxis = Cross(zAxis, xAxis);
    return {{
        xAxis.x, yAxis.x, zAxis.x, 0.0f,
        xAxis.y, yAxis.y, zAxis.y, 0.0f,
        xAxis.z, yAxis.z, zAxis.z, 0.0f,
        -Dot(xAxis, eye), -Dot(yAxis, eye), -Dot(zAxis, eye), 1.0f,
    }};
}

Matrix4 ScaleMatrix4(float s)
{
    Matrix4 result;
    result.m[0] = result.m[5] = result.m[10] = s;
    result.m[15] = 1.0f;
    return result;
}

Matrix4 TranslationMatrix4(const Vector3& t)
{
    Matrix4 result = IdentityMatrix4();
    result.m[12] = t.x;
    result.m[13] = t.y;
    result.m[14] = t.z;
    return result;
}

Matrix4 RotationYMatrix4(float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {{
        c, 0.0f, -s, 0.0f,
        0.0f, 1.0f, 0.0f, 0.0f,
        s, 0.0f, c, 0.0f,
        0.0f, 0.0f, 0.0f, 1.0f,
    }};
}

Matrix4 MakeRotationX(float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {{
        1.0f, 0.0f, 0.0f, 0.0f,
        0.0f, c, s, 0.0f,
        0.0f, -s, c, 0.0f,
        0.0f, 0.0f, 0.0f, 1.0f,
    }};
}

Matrix4 MakeRotationZ(float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {{
        c, s, 0.0f, 0.0f,
        -s, c, 0.0f, 0.0f,
        0.0f, 0.0f, 1.0f, 0.0f,
        0.0f, 0.0f, 0.0f, 1.0f,
    }};
}

Matrix4 ScaleMatrix4(const Vector3& s)
{
    Matrix4 result;
    result.m[0] = s.x;
    result.m[5] = s.y;
    result.m[10] = s.z;
    result.m[15] = 1.0f;
    return result;
}

Vector3 CameraForward(const Camera& camera)
{
    const float cosPitch = std::cos(camera.pitch);
    return {std::sin(camera.yaw) * cosPitch, -std::sin(camera.pitch), std::cos(camera.yaw) * cosPitch};
}

Matrix4 ComputeCameraViewProjection(const Camera& camera, float aspect)
{
    const Matrix4 view =
        LookAtMatrix(camera.position, camera.position + CameraForward(camera), Vector3(0.0f, 1.0f, 0.0f));
    const float ys = 1.0f / std::tan(camera.fovY / 2.0f);
    const float xs = ys / aspect;
    const float depthRange = camera.zFar - camera.zNear;
    Matrix4 projection;
    projection.m[0] = xs;
    projection.m[5] = ys;
    projection.m[10] = camera.zFar / depthRange;
    // Copies view depth z into w, so the divide by w shrinks distant things. Depth becomes zFar ·
    // (z - zNear) / (depthRange · z), hence zNear and zFar must differ.
    projection.m[11] = 1.0f;
    projection.m[14] = -camera.zNear * camera.zFar / depthRange;
    return MultiplyMatrix4(view, projection);
}

const std::array<float, kSineTableSteps + 1>& SineTable()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::array<float, kSineTableSteps + 1> table = BuildSineTable();
    return table;
}
