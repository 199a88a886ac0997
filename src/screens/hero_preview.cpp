/*
 * Shows a turning hero on a pedestal beside the heroes screen's lists. UpdatePreviewRotation keeps
 * the yaw, PedestalTop and PlacePreviewFigure work out where the figure stands, and
 * DrawHeroPreview poses and draws it. The placing inverts the projection of PreviewViewProjection
 * by hand, so both have to use the same camera constants and the same aspect.
 */
#include "screens/hero_preview.h"

#include <cmath>
#include <numbers>

#include "models/assets/model_assets.h"
#include "models/draw/posed_model_drawing.h"
#include "models/pose/pose_dispatcher.h"
#include "render/render_device.h"
#include "render/ui_batch.h"

namespace screens {
namespace {

constexpr float kPedestalDropList = 230.0f;
constexpr float kPedestalAboveMenu = 44.0f;
constexpr float kPedestalPlateHeight = 14.0f;
constexpr float kPedestalStripInset = 12.0f;
constexpr float kPedestalStripWidth = 196.0f;
constexpr float kPedestalStripHeight = 6.0f;
constexpr std::uint32_t kPedestalFill = PackRgba(32, 38, 48, 220);
constexpr std::uint32_t kPedestalOutline = PackRgba(70, 85, 105, 180);
constexpr std::uint32_t kPedestalStrip = PackRgba(12, 14, 18, 190);

// The camera: 4.5 units in front of a point 1 unit up, vertical half-angle 0.34.
constexpr float kEyeDistance = 4.5f;
constexpr float kEyeHeight = 1.0f;
constexpr float kHalfFov = 0.34f;
constexpr float kNearPlane = 0.02f;
constexpr float kFarPlane = 32.0f;
constexpr float kFigureHeight = 1.9f;     // world units the figure's drawn height stands for
constexpr float kFeetBelowTop = 3.0f;     // UI units below the pedestal's top edge
constexpr float kListFigureUnits = 180.0f;
constexpr float kCreateFigureShare = 0.85f;
constexpr float kCreateFigureMargin = 44.0f;

}  // namespace

void InitHeroPreview(HeroPreviewState& preview)
{
    preview.yaw = kPreviewStartYaw;
    preview.dragging = false;
    preview.pose = PoseState{};
    // Comes after the reset above, which would otherwise wipe the tuning.
    InitMovementTuning(preview.pose);
}

// A drag starts when the usable button is down inside the panel and goes on outside it until the
// button is released. Holding the button outside without an earlier drag leaves the slow turn
// running.
void UpdatePreviewRotation(HeroPreviewState& preview, float dtSeconds, float mouseX, float mouseY, float dx,
                           bool buttonUsable, const PreviewPanel& panel)
{
    const bool inside =
        mouseX >= panel.left && mouseX < panel.left + panel.width && mouseY >= panel.top && mouseY < panel.bottom;
    if (buttonUsable && inside) {
        preview.dragging = true;
        preview.yaw -= kPreviewDragRadiansPerUnit * dx;
    } else if (buttonUsable) {
        if (preview.dragging)
            preview.yaw -= kPreviewDragRadiansPerUnit * dx;
        else
            preview.yaw += kPreviewTurnRadiansPerSecond * dtSeconds;
    } else {
        preview.dragging = false;
        preview.yaw += kPreviewTurnRadiansPerSecond * dtSeconds;
    }
}

// With the creation menu at 600 the pedestal top is at 556; in list mode a panel top of 100 puts
// it at 330.
float PedestalTop(bool createMode, float creationMenuTop, float panelTop)
{
    return createMode ? creationMenuTop - kPedestalAboveMenu : panelTop + kPedestalDropList;
}

void DrawPedestal(UiBatch& batch, const PreviewPanel& panel, float pedestalTop)
{
    const float x = panel.left + (panel.width - kPedestalWidth) * 0.5f;
    batch.FillRect(x, pedestalTop, kPedestalWidth, kPedestalPlateHeight, kPedestalFill);
    batch.DrawRectOutline(x, pedestalTop, kPedestalWidth, kPedestalPlateHeight, 1.0f, kPedestalOutline);
    // The strip is centred only while kPedestalWidth equals 12 + 196 + 12 = 220.
    batch.FillRect(x + kPedestalStripInset, pedestalTop + 2.0f, kPedestalStripWidth, kPedestalStripHeight,
                   kPedestalStrip);
}

// Finds the world point on the plane z = 0 that appears at the pedestal's centre. u and v are
// offsets from the screen centre as shares of its size, with v pointing up. On a 1280 by 720
// screen, a panel centre of 960 and a pedestal top of 537 give u = 0.25 and v = -0.25, hence about
// x = -1.41 and y = 0.20. Width and height must not be zero.
PreviewFigure PlacePreviewFigure(float width, float height, const PreviewPanel& panel, float pedestalTop,
                                 bool createMode)
{
    const float t = std::tan(kHalfFov);
    const float aspect = width / height;
    const float u = (panel.left + panel.width * 0.5f) / width - 0.5f;
    const float v = 0.5f - (pedestalTop + kFeetBelowTop) / height;
    PreviewFigure figure;
    // The look-at camera faces -z, so the screen's right is the world's -x.
    figure.position = {-2.0f * u * aspect * kEyeDistance * t, kEyeHeight + 2.0f * v * kEyeDistance * t, 0.0f};
    // In create mode the figure fills 85% of the room above the pedestal after the margin: (556 -
    // 100 - 44) * 0.85 = 350.2 units. The pedestal has to lie more than 44 units below the panel
    // top for a positive scale.
    const float figureUnits =
        createMode ? (pedestalTop - panel.top - kCreateFigureMargin) * kCreateFigureShare : kListFigureUnits;
    // Converts UI units to world units through half the screen height, then divides by the
    // figure's own height: 180 units on a 720-high screen give a scale of about 0.42.
    figure.scale = figureUnits / (0.5f * height) * kEyeDistance * t / kFigureHeight;
    return figure;
}

Vector3 PreviewEye() { return {0.0f, kEyeHeight, kEyeDistance}; }

Matrix4 PreviewViewProjection(float aspect)
{
    Camera camera;
    camera.position = PreviewEye();
    camera.yaw = std::numbers::pi_v<float>;  // towards -z, at the figure
    // A level camera keeps the screen centre at kEyeHeight, which PlacePreviewFigure counts on.
    camera.pitch = 0.0f;
    // fovY is the full angle, hence twice the half-angle.
    camera.fovY = 2.0f * kHalfFov;
    camera.zNear = kNearPlane;
    camera.zFar = kFarPlane;
    return ComputeCameraViewProjection(camera, aspect);
}

// Call it once per frame: PoseModel is given dtSeconds and the pose state kept in preview. Without
// a race it returns before touching the device or that state.
void DrawHeroPreview(IRenderDevice& device, const ModelAssets& assets, HeroPreviewState& preview,
                     const PreviewModel& model, const PreviewFigure& figure, float aspect, float dtSeconds)
{
    if (model.race == nullptr)
        return;
    // Clears the depth left by earlier drawing, which could otherwise hide the figure.
    device.ClearDepth();
    device.SetCamera(PreviewViewProjection(aspect), PreviewEye());
    PoseParams params;
    InitPoseParams(params);
    params.facingYaw = preview.yaw;
    ModelPose pose;
    ResetModelPose(pose);
    PoseModel(*model.race, params, dtSeconds, preview.pose, pose);
    // Set after PoseModel, so the model is drawn with exactly the preview's yaw.
    pose.modelYaw = preview.yaw;
    device.SetModelLight(0.0f, 1.0f);
    device.BeginModelBatch();
    const GearAppearance noGear;
    DrawPosedModel(&device, assets.library, *model.race, pose, figure.position, model.hand, model.modelSet,
                   HeldModel{}, figure.scale, noGear);
    device.EndModelBatch();
}

}  // namespace screens
