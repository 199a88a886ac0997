/*
 * Checks the vector, matrix, camera, colour and sine table functions against values worked out by
 * hand. Matrices are tested by their effect: a point goes through TransformPoint, which fixes the
 * row-vector convention, and the result is compared with the expected position. The camera tests
 * build on the same convention and look at clip coordinates before and after the division by w.
 */
#include "core/vector_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

namespace {

constexpr float kTolerance = 1e-5f;

// A homogeneous result, kept undivided so that tests can check w itself.
struct Clip {
    float x, y, z, w;
};

// p · M for the row vector (p, 1).
Clip TransformPoint(const Vector3& p, const Matrix4& m)
{
    // Element m[row * 4 + column] is used, so a translation sits in elements 12 to 14. Reading the
    // matrix as columns would swap rotations for their inverses.
    const float* e = m.m;
    return {p.x * e[0] + p.y * e[4] + p.z * e[8] + e[12], p.x * e[1] + p.y * e[5] + p.z * e[9] + e[13],
            p.x * e[2] + p.y * e[6] + p.z * e[10] + e[14], p.x * e[3] + p.y * e[7] + p.z * e[11] + e[15]};
}

// For transforms without perspective, which must leave w at 1.
void ExpectPoint(const Clip& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
    EXPECT_NEAR(actual.w, 1.0f, kTolerance);
}

// A vector that is too short gives zero instead of a division by almost nothing. The others keep
// their direction: (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8).
TEST(VectorMath, NormalizedAndLength)
{
    struct Case {
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0.000001f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},  // too short to have a direction
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{0.0f, 3.0f, 4.0f}, {0.0f, 0.6f, 0.8f}},
        {{-2.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const Vector3 n = c.input.Normalized();
        EXPECT_NEAR(n.x, c.expected.x, kTolerance);
        EXPECT_NEAR(n.y, c.expected.y, kTolerance);
        EXPECT_NEAR(n.z, c.expected.z, kTolerance);
    }
    EXPECT_FLOAT_EQ(Vector3(0.0f, 3.0f, 4.0f).Length(), 5.0f);

    Vector3 v(1.0f, 2.0f, 3.0f);
    v.Zero();
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_EQ(v.y, 0.0f);
    EXPECT_EQ(v.z, 0.0f);
}

TEST(VectorMath, DotCrossAndOperators)
{
    const Vector3 a(1.0f, 2.0f, 3.0f);
    const Vector3 b(4.0f, -5.0f, 6.0f);
    // 1·4 + 2·(-5) + 3·6 = 12.
    EXPECT_FLOAT_EQ(Dot(a, b), 12.0f);
    // Left-handed axes: x × y = z, y × z = x.
    const Vector3 z = Cross(Vector3(1, 0, 0), Vector3(0, 1, 0));
    EXPECT_EQ(z.z, 1.0f);
    const Vector3 x = Cross(Vector3(0, 1, 0), Vector3(0, 0, 1));
    EXPECT_EQ(x.x, 1.0f);
    // The product comes first, so x is 1 + 8 - 1 = 8, y is 2 - 10 - 1 = -9 and z is 3 + 12 - 1 =
    // 14.
    const Vector3 sum = a + b * 2.0f - Vector3(1.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(sum.x, 8.0f);
    EXPECT_FLOAT_EQ(sum.y, -9.0f);
    EXPECT_FLOAT_EQ(sum.z, 14.0f);
}

TEST(VectorMath, BasicTransforms)
{
    const Matrix4 identity = IdentityMatrix4();
    // Indices 0, 5, 10 and 15 are the diagonal.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(identity.m[i], (i % 5 == 0) ? 1.0f : 0.0f) << i;

    // A positive turn about y takes +z to +x, which is the direction that matters to code that
    // turns a yaw into a heading.
    ExpectPoint(TransformPoint({0, 0, 1}, RotationYMatrix4(std::numbers::pi_v<float> / 2)), {1, 0, 0});
    ExpectPoint(TransformPoint({1, 2, 3}, TranslationMatrix4({10, 20, 30})), {11, 22, 33});
    ExpectPoint(TransformPoint({1, 2, 3}, ScaleMatrix4(2.0f)), {2, 4, 6});
    ExpectPoint(TransformPoint({1, 2, 3}, ScaleMatrix4(Vector3{2, 3, -1})), {2, 6, -3});
    // A quarter turn about x takes +y to +z; about z it takes +x to +y.
    const float quarter = std::numbers::pi_v<float> / 2;
    ExpectPoint(TransformPoint({0, 1, 0}, MakeRotationX(quarter)), {0, 0, 1});
    ExpectPoint(TransformPoint({0, 0, 1}, MakeRotationX(quarter)), {0, -1, 0});
    ExpectPoint(TransformPoint({1, 0, 0}, MakeRotationZ(quarter)), {0, 1, 0});
    ExpectPoint(TransformPoint({0, 1, 0}, MakeRotationZ(quarter)), {-1, 0, 0});
}

TEST(VectorMath, MultiplyAppliesTheLeftMatrixFirst)
{
    // Translate then scale moves (1, 0, 0) to (4, 0, 0); the other order would give (3, 0, 0).
    const Matrix4 both = MultiplyMatrix4(TranslationMatrix4({1, 0, 0}), ScaleMatrix4(2.0f));
    ExpectPoint(TransformPoint({1, 0, 0}, both), {4, 0, 0});

    const Matrix4 turn = RotationYMatrix4(0.7f);
    const Matrix4 same = MultiplyMatrix4(IdentityMatrix4(), turn);
    // Compares bytes, so multiplying by the identity must not round anything or even turn 0.0 into
    // -0.0.
    EXPECT_EQ(std::memcmp(same.m, turn.m, sizeof turn.m), 0);
}

// The eye becomes the origin, and the target, 10 units further along z, ends at depth 10. The two
// offset points show that neither x nor y is mirrored.
TEST(VectorMath, LookAtPutsTheTargetOnThePositiveZAxis)
{
    const Vector3 eye(5.0f, 2.0f, -3.0f);
    const Vector3 target(5.0f, 2.0f, 7.0f);
    const Matrix4 view = LookAtMatrix(eye, target, {0, 1, 0});
    ExpectPoint(TransformPoint(eye, view), {0, 0, 0});
    ExpectPoint(TransformPoint(target, view), {0, 0, 10});
    ExpectPoint(TransformPoint(eye + Vector3(1, 0, 0), view), {1, 0, 0});  // +x stays to the right
    ExpectPoint(TransformPoint(eye + Vector3(0, 1, 0), view), {0, 1, 0});
}

TEST(VectorMath, CameraDefaultsAndDepthRange)
{
    const Camera camera;
    EXPECT_EQ(camera.position.x, 16.0f);
    EXPECT_EQ(camera.position.y, 25.0f);
    EXPECT_EQ(camera.position.z, -25.0f);
    EXPECT_EQ(camera.yaw, 0.0f);
    EXPECT_EQ(camera.pitch, 0.35f);
    EXPECT_NEAR(camera.fovY, 70.0f * std::numbers::pi_v<float> / 180.0f, 1e-6f);
    EXPECT_EQ(camera.zNear, 0.1f);
    EXPECT_EQ(camera.zFar, 1000.0f);
    EXPECT_EQ(camera.reserve, 25.0f);
    EXPECT_EQ(camera.sensitivity, 0.0025f);

    const Vector3 forward = CameraForward(camera);
    EXPECT_NEAR(forward.Length(), 1.0f, kTolerance);
    EXPECT_LT(forward.y, 0.0f);  // positive pitch looks down

    const float aspect = 16.0f / 9.0f;
    const Matrix4 viewProjection = ComputeCameraViewProjection(camera, aspect);
    struct Case {
        float distance;
        float depth;
    };
    // The near plane must land at depth 0 and the far plane at depth 1, after dividing by w. Both
    // points lie on the view axis, so x and y must be 0.
    for (const Case c : {Case{camera.zNear, 0.0f}, Case{camera.zFar, 1.0f}}) {
        const Clip clip = TransformPoint(camera.position + forward * c.distance, viewProjection);
        // The tolerance grows with the distance, because float rounding does: 0.1 is allowed at
        // 1000.
        EXPECT_NEAR(clip.w, c.distance, c.distance * 1e-4f);  // clip w is the view depth
        EXPECT_NEAR(clip.z / clip.w, c.depth, 1e-4f) << c.distance;
        EXPECT_NEAR(clip.x / clip.w, 0.0f, 1e-4f);
        EXPECT_NEAR(clip.y / clip.w, 0.0f, 1e-4f);
    }

    // A point on the upper edge of the view lands at clip y = w; wider targets squeeze x.
    Camera level;
    level.position = {0, 0, 0};
    level.pitch = 0.0f;
    const Matrix4 levelProjection = ComputeCameraViewProjection(level, aspect);
    // Half the height of the view at depth 10: tan(35°) · 10, about 7.0. Multiplied by the 16:9
    // aspect it gives about 12.4, the right edge. Yaw and pitch are 0, so z is the view depth.
    const float halfHeight = std::tan(level.fovY / 2.0f) * 10.0f;
    const Clip top = TransformPoint({0.0f, halfHeight, 10.0f}, levelProjection);
    EXPECT_NEAR(top.y / top.w, 1.0f, 1e-4f);
    const Clip right = TransformPoint({halfHeight * aspect, 0.0f, 10.0f}, levelProjection);
    EXPECT_NEAR(right.x / right.w, 1.0f, 1e-4f);
}

TEST(VectorMath, PackRgbaPutsRedInTheLowestByte)
{
    EXPECT_EQ(PackRgba(0x11, 0x22, 0x33, 0x44), 0x44332211u);
    EXPECT_EQ(PackRgba(255, 255, 255, 255), 0xFFFFFFFFu);
    // The bytes kept are FF, FF, 00 and 80 for red, green, blue and alpha, and with alpha on top
    // they read 0x8000FFFF.
    EXPECT_EQ(PackRgba(0x1FF, -1, 0x100, 0x280), 0x8000FFFFu);  // only the low byte of each counts

    const ColorRgba8 colour = MakeColorRgba8(0x11, 0x22, 0x133, -1);
    const std::uint32_t packed = PackRgba(0x11, 0x22, 0x133, -1);
    EXPECT_EQ(std::memcmp(&colour, &packed, sizeof packed), 0);  // same bytes as the packed word (little-endian)
}

// One turn is split into 4096 steps, and the extra last entry repeats the start, so 1024 is a
// quarter turn and 3072 three quarters. Entries 2048 and 4096 get a tolerance, because the sine of
// a rounded multiple of pi is not exactly 0.
TEST(VectorMath, SineTable)
{
    const auto& table = SineTable();
    ASSERT_EQ(table.size(), 4097u);
    EXPECT_EQ(table[0], 0.0f);
    EXPECT_EQ(table[1024], 1.0f);
    EXPECT_NEAR(table[2048], 0.0f, 1e-6f);
    EXPECT_EQ(table[3072], -1.0f);
    EXPECT_NEAR(table[4096], table[0], 1e-6f);
    // Index 512 is an eighth of a turn, with a sine of about 0.7071.
    EXPECT_FLOAT_EQ(table[512], std::sin(512.0f * 6.2831855f / 4096.0f));
    EXPECT_EQ(&SineTable(), &table);  // computed once
}

}  // namespace
