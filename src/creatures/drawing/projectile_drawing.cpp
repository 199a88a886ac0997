/*
 * Projectile records become matrices here and are drawn one at a time. ViewPlanesOf supplies the
 * planes that DrawCreatureProjectiles culls with, and ProjectileMatrix then places what is left.
 * No state is kept between calls, so the record and the model's size alone decide the pose.
 */
#include "creatures/drawing/projectile_drawing.h"

#include <algorithm>
#include <cmath>

#include "creatures/ai/point_patterns.h"
#include "models/model_library.h"
#include "render/render_device.h"
#include "world/frustum_planes.h"

namespace creatures {

namespace {

constexpr std::uint8_t kArrowKind = 1;
constexpr std::uint8_t kDartKind = 2;
constexpr std::uint8_t kBoulderKind = 3;
constexpr float kPointedScale = 0.045f;
constexpr float kBoulderScale = 0.11f;
constexpr float kTumblerScale = 0.08f;
constexpr float kTipInset = 3.0f;  // voxels from the tip to the point that sits on the path
constexpr float kLeastSpeed = 0.0001f;
constexpr float kSecondSpinShare = 0.7f;
constexpr float kCullRadius = 1.0f;

// Applies a first and b second, so the chains below read in the order the model goes through them.
Matrix4 Then(const Matrix4& a, const Matrix4& b) { return MultiplyMatrix4(a, b); }

}  // namespace

void ViewPlanesOf(const Matrix4& viewProjection, float planes[4][4])
{
    FrustumPlanes frustum;
    ExtractFrustumPlanes(frustum, viewProjection);
    for (std::size_t i = 0; i < 4 && i < frustum.size(); ++i) {
        planes[i][0] = frustum[i].a;
        planes[i][1] = frustum[i].b;
        planes[i][2] = frustum[i].c;
        planes[i][3] = frustum[i].d;
    }
}

bool ProjectileMatrix(const CreatureProjectile& projectile, const Vector3& size, Matrix4& matrix)
{
    if (projectile.kind == kArrowKind || projectile.kind == kDartKind) {
        const Vector3& v = projectile.velocity;
        const float speed = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        // Dividing by a speed near zero would give no usable direction; matrix is left untouched.
        if (speed < kLeastSpeed)
            return false;
        const Vector3 d = v * (1.0f / speed);
        // The model points along +z. With size.z 16 it shifts by -13, so voxel 13 sits on the
        // position and the tip is 3 * 0.045 = 0.135 ahead of it.
        matrix = TranslationMatrix4({-size.x / 2.0f, -size.y / 2.0f, -(size.z - kTipInset)});
        matrix = Then(matrix, ScaleMatrix4(kPointedScale));
        // Rounding can push d.y just past 1, where asin gives NaN, hence the clamp. Pitch must
        // come before yaw, while the model still points along +z.
        matrix = Then(matrix, MakeRotationX(-std::asin(std::clamp(d.y, -1.0f, 1.0f))));
        matrix = Then(matrix, RotationYMatrix4(std::atan2(d.x, d.z)));
        matrix = Then(matrix, TranslationMatrix4(projectile.position));
        return true;
    }
    matrix = TranslationMatrix4({-size.x / 2.0f, -size.y / 2.0f, -size.z / 2.0f});
    matrix = Then(matrix, ScaleMatrix4(projectile.kind == kBoulderKind ? kBoulderScale : kTumblerScale));
    matrix = Then(matrix, MakeRotationX(projectile.spin));
    // At 0.7 of the first angle the tumble repeats only after ten turns about X, when this one has
    // made seven.
    matrix = Then(matrix, RotationYMatrix4(kSecondSpinShare * projectile.spin));
    matrix = Then(matrix, TranslationMatrix4(projectile.position));
    return true;
}

void DrawCreatureProjectiles(const std::vector<CreatureProjectile>& projectiles, IRenderDevice& device,
                             const ModelLibrary& library, const float planes[4][4])
{
    for (const CreatureProjectile& projectile : projectiles) {
        const VoxelModel* model = library.GetModel(projectile.model);
        if (model == nullptr || !SphereInsideViewPlanes(planes, projectile.position, kCullRadius))
            continue;
        Matrix4 matrix;
        if (!ProjectileMatrix(projectile, {float(model->sizeX), float(model->sizeY), float(model->sizeZ)}, matrix))
            continue;
        // The light is set before each draw, so what earlier drawing left on the device does not
        // tint the projectile.
        device.SetModelLight(0.0f, 1.0f);
        library.Draw(&device, projectile.model, false, matrix);
    }
}

}  // namespace creatures
