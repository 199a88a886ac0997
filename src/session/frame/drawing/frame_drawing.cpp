/*
 * Draws the session's scene for one frame and, in a separate call, feeds the world's streaming.
 * The scene call first settles the draw origin, the camera matrices and the lighting, because the
 * passes after it read them from the session's view and run state. The view is kept twice: in
 * world coordinates, and relative to the draw origin for the device. The passes then run from far
 * to near: backdrop, distant terrain, world, clouds, models and held item. A helper that swaps the
 * device's camera or fog puts the main one back before it returns.
 */
#include "session/frame/drawing/frame_drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "models/draw/placed_model_drawing.h"
#include "platform/app_window.h"
#include "render/sky_backdrop.h"
#include "render/ui_batch.h"
#include "saves/settings.h"
#include "scene/sky_event_drawing.h"
#include "session/view/drawing/drawing_origin.h"
#include "session/frame/drawing/drawing_seams.h"
#include "session/view/drawing/targeted_piece.h"
#include "session/frame/game_session.h"
#include "session/frame/session_device.h"
#include "session/play/network/guest_streaming_centres.h"
#include "session/play/world_objects/session_ground_objects.h"
#include "world/danger_bands.h"
#include "world/mesh_uploads.h"
#include "world/world.h"

namespace {

constexpr double kDeviceClockWrapSeconds = 3600.0;
// Compared with the y of the sun's direction: at or below this the sun is too near the horizon, or
// under it, and the shadow pass is skipped.
constexpr float kShadowSunHeight = 0.02f;
// A near plane this far out keeps depth precision usable over the long range of the far camera;
// the world itself is drawn with the main camera's own planes.
constexpr float kFarCameraNear = 8.0f;
constexpr float kFarCameraBeyondHorizon = 600.0f;
constexpr float kCloudFogEnd = 760.0f;
// The body counts as visible beyond the same 1.2 in character_frame.cpp. If the two values drift
// apart, hands and body show together or neither shows.
constexpr float kFirstPersonReach = 1.2f;  // the camera within this of the eye
// With the swing below, the glow runs between 0.55 - 0.35 = 0.20 and 0.55 + 0.35 = 0.90; at pace 5
// one pulse lasts 2π / 5, about 1.26 seconds.
constexpr float kHighlightBase = 0.55f;
constexpr float kHighlightSwing = 0.35f;
constexpr float kHighlightPace = 5.0f;

// The camera as the device sees it: the same view from the position relative to the origin.
Matrix4 DeviceViewProjection(Camera camera, const Vector3& origin, float aspect)
{
    // The camera came by value, so the shift stays in this copy. With the origin at x = 1000 and
    // the camera at 1010, the device sees 10, and small numbers keep float precision far from the
    // world's centre.
    camera.position = camera.position - origin;
    return ComputeCameraViewProjection(camera, aspect);
}

void SetMainCamera(const GameSession& session, IRenderDevice& device)
{
    device.SetCameraWithOrigin(session.view.deviceViewProjection, session.player.camera.position,
                               session.app.drawing.drawOrigin);
}

// The gradient with its stars, then the sky event, in window pixels.
void DrawSkyBackdropAndEvent(GameSession& session, IRenderDevice& device)
{
    UiBatch* batch = session.app.backdropBatch;
    if (batch == nullptr)
        return;
    // Static, so that the reference below has a list to bind to when there is no starfield.
    static const std::vector<Star> kNoStars;
    const std::vector<Star>& stars = session.app.starfield != nullptr ? *session.app.starfield : kNoStars;
    const float width = static_cast<float>(session.window->Width());
    const float height = static_cast<float>(session.window->Height());
    const Vector3 viewer = session.player.camera.position - session.app.drawing.drawOrigin;
    batch->BeginFrame();
    DrawSkyBackdrop(*batch, session.view.daylight, session.view.deviceViewProjection, viewer, stars, width, height);
    DrawSkyEvent(session.world.sky.events, *batch, session.view.daylight, session.view.deviceViewProjection, viewer,
                 width, height);
    batch->SetScale(1.0f);
    batch->Flush(&device);
}

// The distant terrain under a far camera, then the depth is cleared for the world; true
// when it was drawn. Switched off, its tiles are dropped.
bool DrawDistantTerrain(GameSession& session, IRenderDevice& device, float viewDistance)
{
    HorizonBuilder& horizon = session.world.sky.horizon;
    const Vector3& player = session.player.playerBody.position;
    const float km = session.settings != nullptr ? session.settings->graphics.horizonKm : 0.0f;
    if (km <= 0.0f) {
        // A reach of zero still goes through the scheduler, which is how tiles left from an
        // earlier setting get dropped.
        ScheduleHorizonTiles(horizon, player, viewDistance, 0.0f, &device);
        return false;
    }
    // The horizon setting counts from the edge of the view distance, not from the player.
    const float reach = viewDistance + kBlocksPerKm * km;
    ScheduleHorizonTiles(horizon, player, viewDistance, reach, &device);
    Camera far = session.player.camera;
    far.zNear = kFarCameraNear;
    far.zFar = reach + kFarCameraBeyondHorizon;
    const Vector3& origin = session.app.drawing.drawOrigin;
    device.SetCameraWithOrigin(DeviceViewProjection(far, origin, session.view.aspect), far.position, origin);
    DrawHorizonTiles(horizon, &device, ComputeCameraViewProjection(far, session.view.aspect), far.position);
    // These depths come from the far camera's planes and can't be compared with the main camera's.
    // Left in place, they could hide parts of the world drawn next.
    device.ClearDepth();
    SetMainCamera(session, device);
    return true;
}

// Above the distant terrain the clouds get a fog of their own, so they fade at their range.
void DrawCloudLayer(GameSession& session, IRenderDevice& device, bool distantTerrain)
{
    const bool clouds = session.settings == nullptr || session.settings->clouds;
    const Vector3& camera = session.player.camera.position;
    // Without distant terrain the clouds keep the scene's own fog; under the surface they are not
    // drawn at all.
    if (!distantTerrain || session.view.submerged) {
        if (clouds && !session.view.submerged)
            UpdateClouds(session.world.sky.clouds, &device, camera);
        return;
    }
    SceneLighting cloudFog = session.view.sceneLighting;
    cloudFog.fogStart = 0.0f;
    cloudFog.fogEnd = kCloudFogEnd;
    device.SetSceneLighting(cloudFog);
    if (clouds)
        UpdateClouds(session.world.sky.clouds, &device, camera);
    // The models and effects drawn after the clouds need the scene's fog again.
    device.SetSceneLighting(session.view.sceneLighting);
}

void DrawModelsAndEffects(GameSession& session)
{
    DrawSessionGroundDrops(session.world.groundObjects, Device(session), session.items);
    DrawPlayersAndCreatures(session);
    DrawPetsVehiclesAndDungeonModels(session);
    DrawWorldEffects(session);
    DrawSessionCompanion(session);
    DrawParticlesAndTrails(session);
    DrawMenhirsAndPrecipitation(session);
    const Vector3 fromEye = session.player.camera.position - session.view.eye;
    // Squared lengths save the root: the limit is 1.2 * 1.2 = 1.44. A camera pulled back or moved
    // to another view fails this, and no held model is drawn.
    if (Dot(fromEye, fromEye) <= kFirstPersonReach * kFirstPersonReach)
        DrawHeldModel(session);
}

}  // namespace

void StreamWorldAroundCamera(GameSession& session)
{
    World* world = session.world.world.get();
    if (world == nullptr)
        return;
    const Vector3 forward = CameraForward(session.player.camera);
    // Direction and extra centres are set before the update so that this frame's streaming already
    // works with them.
    world->SetViewDirection(forward.x, forward.z);
    world->SetExtraCentres(GuestStreamingCentres(session.lanSession));
    IRenderDevice* device = Device(session);
    UpdateWorldStreaming(*world, session.world.drawing, session.player.playerBody.position, device, 1);
}

void DrawSessionScene(GameSession& session, IRenderDevice& device)
{
    World* world = session.world.world.get();
    // A window of zero height would make the aspect divide by zero. The frame is still begun,
    // cleared to the default fog colour.
    if (world == nullptr || session.window == nullptr || session.window->Height() == 0) {
        const SceneLighting plain;
        device.BeginFrame(plain.fogColor.x, plain.fogColor.y, plain.fogColor.z);
        return;
    }
    SessionView& view = session.view;
    DrawingRunState& run = session.app.drawing;
    const Camera& camera = session.player.camera;
    view.aspect = static_cast<float>(session.window->Width()) / static_cast<float>(session.window->Height());
    view.viewProjection = ComputeCameraViewProjection(camera, view.aspect);

    // The origin has to be settled before the device matrix and the main camera, which are both
    // relative to it; the later passes use the same one.
    run.drawOrigin = FollowDrawOrigin(run.drawOrigin, camera.position, IsNoOriginProbeOn());
    view.deviceViewProjection = DeviceViewProjection(camera, run.drawOrigin, view.aspect);
    SetMainCamera(session, device);
    // The remainder is taken in double before narrowing, so a long session keeps fine time steps:
    // 3605.25 seconds reaches the device as 5.25.
    device.SetTime(static_cast<float>(std::fmod(session.timing.realTime, kDeviceClockWrapSeconds)));

    // Refreshes the view's light, so it comes before the lighting is handed over and before the
    // clear colour is chosen from it.
    LightSessionScene(session, run);
    device.SetSceneLighting(view.sceneLighting);
    const Vector3 clear = view.submerged ? view.sceneLighting.fogColor : view.daylight.horizonColor;
    device.BeginFrame(clear.x, clear.y, clear.z);
    if (!view.submerged)
        DrawSkyBackdropAndEvent(session, device);

    // Missing settings turn the shadows off, whereas clouds and critters are drawn without
    // settings.
    const bool shadows = session.settings != nullptr && session.settings->graphics.sunShadows != 0;
    if (shadows && !view.submerged && view.daylight.sunDirection.y > kShadowSunHeight)
        DrawSunShadowPass(session);
    const bool distantTerrain = DrawDistantTerrain(session, device, world->GetViewDistance());

    // Set ahead of the world's drawing, which takes this record: sight ends where the fog is full.
    session.world.drawing.sightDistance = view.sceneLighting.fogEnd;
    DrawWorld(session.world.drawing, *world, &device, view.viewProjection, camera.position);
    if (session.app.models != nullptr) {
        // The aimed piece glows within the pass itself, so every face of it shows the glow.
        const float pulse = std::sin(kHighlightPace * static_cast<float>(session.timing.realTime));
        const std::optional<PieceGlow> aimed =
            TargetedPieceGlow(session.use.aimedPiece, world, kHighlightBase + kHighlightSwing * pulse);
        // Null when no piece is aimed at; otherwise the pointer is into the local optional, which
        // outlives the call.
        DrawWorldPlacedModels(*session.app.models, &device, *world, session.world.drawing, aimed ? &*aimed : nullptr);
    }
    DrawFishingLine(session);
    DrawCloudLayer(session, device, distantTerrain);
    if (session.settings == nullptr || session.settings->critters)
        CollectFishAndCritters(session);
    DrawModelsAndEffects(session);
}
