/*
 * Creates a hidden window and a null device and wires both, with the drawing buffers, into a
 * screen kit.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/app_window.h"
#include "render/glyph_atlas.h"
#include "render/sky_backdrop.h"
#include "render/null_render_device.h"
#include "render/screen_kit.h"
#include "render/ui_batch.h"

namespace testing_support {

// The screen kit of a windowless window with the device that draws nothing.
struct HeadlessScreenKit {
    HeadlessScreenKit()
    {
        window.CreateHiddenWindow();
        device = std::make_unique<NullRenderDevice>();
        device->Initialize(&window, window.width, window.height, 1);
        // The kit keeps addresses of this object's members, so the object must not move while the
        // kit is used.
        kit.window = &window;
        kit.device = &device;
        kit.foregroundBatch = &foreground;
        kit.backdropBatch = &backdrop;
        kit.starfield = &stars;
        kit.atlas = &atlas;
    }

    platform::AppWindow window;
    // Declared after the window, so it is destroyed first.
    std::unique_ptr<IRenderDevice> device;
    GlyphAtlas atlas;
    UiBatch foreground;
    UiBatch backdrop;
    std::vector<Star> stars;
    screens::ScreenKit kit;
};

}  // namespace testing_support
