#include "session/view/drawing/sun_shadow_pass.h"

#include <cmath>


namespace {

constexpr float kSteepSun = 0.99f;  // above this the sun is overhead and the view needs another up

Matrix4 OrthographicBox(float halfSize, float depth)
{
    Matrix4 projection;
    projection.m[0] = 1.0f / halfSize;
    projection.m[5] = 1.0f / halfSize;
    projection.m[10] = 1.0f / depth;
    projection.m[15] = 1.0f;
    return projection;
}

// Moves the projection so that the world's origin falls on a texel corner; every point
// then keeps its place on the texel grid while the box follows the camera.
void SnapToTexels(Matrix4& viewProjection)
{
    const float texel = 2.0f / kSunShadowMapSize;
    const float x = viewProjection.m[12];
    const float y = viewProjection.m[13];
    viewProjection.m[12] = std::round(x / texel) * texel;
    viewProjection.m[13] = std::round(y / texel) * texel;
}

}  // namespace

SunShadowViews SunShadowViewProjections(const Vector3& camera, const Vector3& sunDirection,
                                        const Vector3& drawOrigin)
{
    const Vector3 up = std::fabs(sunDirection.y) > kSteepSun ? Vector3(0.0f, 0.0f, 1.0f) : Vector3(0.0f, 1.0f, 0.0f);
    const Vector3 eye = camera + sunDirection * (kSunShadowDepth * 0.5f);
    SunShadowViews views;
    views.world = MultiplyMatrix4(LookAtMatrix(eye, camera, up), OrthographicBox(kSunShadowHalfSize, kSunShadowDepth));
    SnapToTexels(views.world);
    views.device = MultiplyMatrix4(TranslationMatrix4(drawOrigin), views.world);
    return views;
}
