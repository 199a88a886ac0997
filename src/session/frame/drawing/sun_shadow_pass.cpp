#include "session/frame/drawing/sun_shadow_pass.h"

#include <cmath>

#include "render/render_device.h"
#include "session/frame/creatures/creature_drawing_frame.h"
#include "session/frame/drawing/character_frame.h"
#include "session/frame/game_session.h"
#include "session/frame/pet/pet_step.h"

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

void DrawSunShadowPass(GameSession& session)
{
    IRenderDevice* device = session.device != nullptr ? session.device->get() : nullptr;
    World* world = session.world.world.get();
    if (device == nullptr || world == nullptr)
        return;
    const Vector3& camera = session.player.camera.position;
    const SunShadowViews views =
        SunShadowViewProjections(camera, session.view.daylight.sunDirection, session.app.drawing.drawOrigin);
    device->BeginShadowPass(views.device, kSunShadowHalfSize);
    world->Draw(device, views.world, camera);
    // The vehicles, dungeon models and ambient effects join with their rooms.
    DrawSessionCreatures(session, *device, views.world, true);
    DrawSessionCharacterShadows(session);
    DrawSessionPet(session, *device, true);
    device->EndShadowPass();
}
