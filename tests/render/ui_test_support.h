#pragma once

// Fixtures of the 2D kit's tests: a device that records the interface draws,
// frame starts and captures and drops everything else; a batch with the
// default metrics and text switched on; an English table of given texts.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/translation.h"
#include "render/inert_render_device.h"
#include "render/render_device.h"
#include "render/ui_batch.h"

namespace ui_test {

struct UiDrawCall {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    const UiPicture* picture = nullptr;  // set for a picture's quad
    bool reload = false;
    std::vector<UiPictureRegion> regions;  // the picture's changed regions when it was drawn
};

class RecordingDevice final : public InertRenderDevice {
public:
    std::vector<UiDrawCall> uiDraws;
    std::vector<Vector3> clearColors;
    int endFrames = 0;
    int filterIncludes = 0;
    bool captureWorks = true;
    std::uint32_t captureWidth = 4;
    std::uint32_t captureHeight = 2;

    void BeginFrame(float r, float g, float b) override { clearColors.emplace_back(r, g, b); }
    void EndFrame() override { ++endFrames; }
    void DrawUi(const UiVertex* vertices, std::uint32_t vertexCount, const std::uint32_t* indices,
                std::uint32_t indexCount) override
    {
        uiDraws.push_back({std::vector<UiVertex>(vertices, vertices + vertexCount),
                           std::vector<std::uint32_t>(indices, indices + indexCount)});
    }
    void DrawUiPicture(const UiPicture& picture, bool reload, const UiVertex* corners) override
    {
        uiDraws.push_back({std::vector<UiVertex>(corners, corners + 4), {}, &picture, reload, picture.changedRegions});
    }
    bool CaptureFrame(std::vector<std::uint8_t>& pixels, std::uint32_t& width, std::uint32_t& height) override
    {
        if (!captureWorks) {
            return false;
        }
        width = captureWidth;
        height = captureHeight;
        pixels.assign(static_cast<std::size_t>(width) * height * 4, 0x7F);
        return true;
    }
    void IncludeFilterInCapture() override { ++filterIncludes; }
};

// A vertex's colour as the RGBA word it was given.
inline std::uint32_t ColorOf(const UiVertex& vertex)
{
    return static_cast<std::uint32_t>(vertex.r) | static_cast<std::uint32_t>(vertex.g) << 8 |
           static_cast<std::uint32_t>(vertex.b) << 16 | static_cast<std::uint32_t>(vertex.a) << 24;
}

// Glyph advance 8 and line height 16, as an attached default atlas gives.
inline UiBatch TextBatch()
{
    UiBatch batch;
    batch.atlasReady = true;
    return batch;
}

// While alive, the interface language is English with only the given texts.
class ScopedEnglish {
public:
    ScopedEnglish(std::initializer_list<std::pair<std::string, std::string>> texts)
    {
        LanguageTable& table = GetLanguageTable();
        table.language = 1;
        table.drawCache.clear();
        for (const auto& [spanish, english] : texts) {
            table.exact[spanish] = english;
        }
    }
    ~ScopedEnglish()
    {
        LanguageTable& table = GetLanguageTable();
        table.language = 0;
        table.exact.clear();
        table.drawCache.clear();
        table.missShapes.clear();
    }
    ScopedEnglish(const ScopedEnglish&) = delete;
    ScopedEnglish& operator=(const ScopedEnglish&) = delete;
};

}  // namespace ui_test
