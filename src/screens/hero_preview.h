// The hero turning on a pedestal in the preview column of the heroes screen: the yaw and its
// mouse drag, the pedestal, and the posed model drawn between the two 2D halves of a frame.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "models/assets/held_model.h"
#include "models/pose/pose_state.h"

class IRenderDevice;
struct ModelAssets;
struct UiBatch;
namespace game {
struct CreatureSpecies;
}

namespace screens {

inline constexpr float kPreviewStartYaw = 0.3f;
inline constexpr float kPreviewTurnRadiansPerSecond = 0.45f;
inline constexpr float kPreviewDragRadiansPerUnit = 0.015f;
inline constexpr float kPedestalWidth = 220.0f;

struct HeroPreviewState {
    float yaw = kPreviewStartYaw;  // not wrapped
    bool dragging = false;
    PoseState pose;
};

// The preview panel, in UI units.
struct PreviewPanel {
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float bottom = 0.0f;
};

void InitHeroPreview(HeroPreviewState& preview);

// One frame of turning: a drag that starts inside the panel turns the model by the mouse's
// motion `dx` (UI units) until the button is released; otherwise it turns by itself.
// `buttonUsable`: the left button is down, not held over from the previous screen and no
// text is being typed.
void UpdatePreviewRotation(HeroPreviewState& preview, float dtSeconds, float mouseX, float mouseY, float dx,
                           bool buttonUsable, const PreviewPanel& panel);

// The pedestal's top: above the creation menu in create mode, else a fixed drop from the panel top.
float PedestalTop(bool createMode, float creationMenuTop, float panelTop);
void DrawPedestal(UiBatch& batch, const PreviewPanel& panel, float pedestalTop);

// Where the figure stands and how large it is drawn, for a window of width x height UI units.
struct PreviewFigure {
    Vector3 position;
    float scale = 1.0f;
};
PreviewFigure PlacePreviewFigure(float width, float height, const PreviewPanel& panel, float pedestalTop,
                                 bool createMode);
// The preview camera for that window aspect (width / height).
Matrix4 PreviewViewProjection(float aspect);
Vector3 PreviewEye();

// What to draw: the race row and its model set, and the item in hand (model kNoModel for none).
struct PreviewModel {
    const game::CreatureSpecies* race = nullptr;
    std::int32_t modelSet = 0;
    HeldModel hand;
};

// Clears depth, sets the camera and draws the posed model, advancing its animation by dt.
void DrawHeroPreview(IRenderDevice& device, const ModelAssets& assets, HeroPreviewState& preview,
                     const PreviewModel& model, const PreviewFigure& figure, float aspect, float dtSeconds);

}  // namespace screens
