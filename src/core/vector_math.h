// Vectors and matrices of a left-handed world: x right, y up, z forward.
// Matrices are row-major and multiply row vectors (translation in the fourth row).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numbers>

// Angles are worked in float everywhere; these are the one pi and the factors made from it.
inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kTwoPi = 2.0f * kPi;
inline constexpr float kRadiansPerDegree = kPi / 180.0f;
inline constexpr float kDegreesPerRadian = 180.0f / kPi;
// 180 / pi rounded straight to a float: one float step above kDegreesPerRadian. The shapes and
// boss choices measured with it keep it, so their angles stay as they were.
inline constexpr float kDegreesPerRadianRounded = 57.29578f;
// The few places that work angles in double.
inline constexpr double kPiDouble = std::numbers::pi;

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vector3() = default;
    Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    float Length() const;
    // The unit vector; the zero vector when the length is not above 0.00001.
    Vector3 Normalized() const;
    void Zero() { x = y = z = 0.0f; }
};

// The blends of colours, light and terrain.
inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
// The smooth step of t in 0..1: 3t^2 - 2t^3.
inline float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

struct Vector3i {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;

    bool operator==(const Vector3i&) const = default;
};

struct Matrix4 {
    float m[16] = {};
};

float Dot(const Vector3& a, const Vector3& b);
Vector3 Cross(const Vector3& a, const Vector3& b);

// 1 on the diagonal, 0 elsewhere.
Matrix4 IdentityMatrix4();
// The row-major product a × b: a point transformed by the result goes through a first, then b.
Matrix4 MultiplyMatrix4(const Matrix4& a, const Matrix4& b);
// The view matrix of an eye looking at target; the target lands on the +z axis.
Matrix4 LookAtMatrix(const Vector3& eye, const Vector3& target, const Vector3& up);
Matrix4 ScaleMatrix4(float s);
Matrix4 TranslationMatrix4(const Vector3& t);
// Turns +z toward (sin a, 0, cos a), the facing of yaw a.
Matrix4 RotationYMatrix4(float radians);
// Rows (1, 0, 0), (0, cos a, sin a), (0, -sin a, cos a).
Matrix4 MakeRotationX(float radians);
// Rows (cos a, sin a, 0), (-sin a, cos a, 0), (0, 0, 1).
Matrix4 MakeRotationZ(float radians);
// A scale per axis.
Matrix4 ScaleMatrix4(const Vector3& s);

// The eye of the world and the menus. The session sets fovY and sensitivity
// each frame from the settings (degrees times pi/180; the setting times 0.0025).
struct Camera {
    Vector3 position{16.0f, 25.0f, -25.0f};
    float yaw = 0.0f;           // radians about y; 0 looks along +z, positive turns toward +x
    float pitch = 0.35f;        // radians; positive looks down
    float fovY = 1.2217300f;    // vertical field of view in radians (70 degrees)
    float zNear = 0.1f;
    float zFar = 1000.0f;
    float reserve = 25.0f;      // kept for the record layout; nothing here reads it
    float sensitivity = 0.0025f;  // radians of turn per unit of mouse motion
};

// (sin yaw · cos pitch, −sin pitch, cos yaw · cos pitch).
Vector3 CameraForward(const Camera& camera);
// View × projection for a target of aspect width / height; clip depth 0 at zNear, 1 at zFar.
Matrix4 ComputeCameraViewProjection(const Camera& camera, float aspect);

// An RGBA8 colour word with red in the lowest byte, the order the drawing kit takes.
constexpr std::uint32_t PackRgba(int r, int g, int b, int a)
{
    return (static_cast<std::uint32_t>(r) & 255u) | (static_cast<std::uint32_t>(g) & 255u) << 8 |
           (static_cast<std::uint32_t>(b) & 255u) << 16 | (static_cast<std::uint32_t>(a) & 255u) << 24;
}

// The same colour as four bytes in memory order r, g, b, a.
struct ColorRgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const ColorRgba8&) const = default;
};

constexpr ColorRgba8 MakeColorRgba8(int r, int g, int b, int a)
{
    return {static_cast<std::uint8_t>(r & 255), static_cast<std::uint8_t>(g & 255),
            static_cast<std::uint8_t>(b & 255), static_cast<std::uint8_t>(a & 255)};
}

// One period of sin in 4,096 steps plus a repeat of the first entry, so that the
// synthesiser can always read entries i and i + 1 and interpolate between them.
inline constexpr std::size_t kSineTableSteps = 4096;
const std::array<float, kSineTableSteps + 1>& SineTable();
