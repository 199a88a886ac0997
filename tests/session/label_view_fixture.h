// A camera for the HUD's floating labels and markers, and a batch that draws text.
#pragma once

#include "render/ui_batch.h"
#include "session/view/hud/hud_pieces.h"

namespace label_testing {

inline constexpr float kWidth = 800.0f;
inline constexpr float kHeight = 600.0f;

// A camera at the origin looking along +z: a point (x, y, z) lands at
// ((x / z * 0.5 + 0.5) * width, (0.5 - y / z * 0.5) * height), and nothing at z <= 0 shows.
inline NameLabelView AlongZ()
{
    NameLabelView view;
    view.viewProjection.m[0] = 1.0f;
    view.viewProjection.m[5] = 1.0f;
    view.viewProjection.m[11] = 1.0f;
    view.camera = {0.0f, 0.0f, 0.0f};
    view.forward = {0.0f, 0.0f, 1.0f};
    view.screenWidth = kWidth;
    view.screenHeight = kHeight;
    return view;
}

inline UiBatch TextBatch()
{
    UiBatch batch;
    batch.atlasReady = true;
    return batch;
}

}  // namespace label_testing
