// What every front-end screen draws with: the window, the device and the batches that
// start-up owns and lends to each screen.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "render/render_device.h"
#include "render/sky_backdrop.h"

namespace platform {
struct AppWindow;
}
struct GlyphAtlas;
struct UiBatch;

namespace screens {

// Stores a captured picture (the device's capture bytes, width, height) and
// returns the text to show, its own success or failure line.
using ScreenshotSaver =
    std::function<std::string(const std::vector<std::uint8_t>& pixels, std::uint32_t width, std::uint32_t height)>;

// What every front-end screen draws with. Start-up owns everything it points
// to; the device may be replaced behind its owning pointer.
struct ScreenKit {
    platform::AppWindow* window = nullptr;
    std::unique_ptr<IRenderDevice>* device = nullptr;
    UiBatch* backdropBatch = nullptr;
    UiBatch* foregroundBatch = nullptr;
    const std::vector<Star>* starfield = nullptr;
    const GlyphAtlas* atlas = nullptr;
    ScreenshotSaver saveScreenshot;
};

}  // namespace screens
