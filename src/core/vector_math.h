#pragma once

#include <cstdint>

// Vectors and matrices of a left-handed world: x right, y up, z forward.
// Matrices are row-major and multiply row vectors (translation in the fourth row).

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
