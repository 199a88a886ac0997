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
#include "render/render_device.h"
#include "render/ui_batch.h"

namespace ui_test {

struct UiDrawCall {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
};

class RecordingDevice final : public IRenderDevice {
public:
    std::vector<UiDrawCall> uiDraws;
    std::vector<Vector3> clearColors;
    int endFrames = 0;
    int filterIncludes = 0;
    bool captureWorks = true;
    std::uint32_t captureWidth = 4;
    std::uint32_t captureHeight = 2;

    bool Initialize(platform::AppWindow*, std::uint32_t, std::uint32_t, std::uint8_t) override { return true; }
    void Resize(std::uint32_t, std::uint32_t) override {}
    void Shutdown() override {}
    void BeginFrame(float r, float g, float b) override { clearColors.emplace_back(r, g, b); }
    void EndFrame() override { ++endFrames; }
    void SetCamera(const Matrix4&, const Vector3&) override {}
    void SetCameraWithOrigin(const Matrix4&, const Vector3&, const Vector3&) override {}
    void ClearDepth() override {}
    void SetShaderOptions(const GraphicsOptions&) override {}
    void SetMinimalShading(bool) override {}
    void SetRenderScale(float) override {}
    void BeginShadowPass(const Matrix4&, float) override {}
    void EndShadowPass() override {}
    void DrawChunkMesh(const GpuMesh&, const Vector3&, float) override {}
    void DrawInstanced(const GpuMesh&, const MeshInstance*, std::uint32_t, float) override {}
    void DrawSwarmInstances(const GpuMesh&, const SwarmInstance*, std::uint32_t) override {}
    void DrawModel(const GpuMesh&, const Matrix4&, std::uint32_t) override {}
    void SetModelLight(float, float) override {}
    void BeginModelBatch() override {}
    void EndModelBatch() override {}
    bool SetModelPalette(std::uint32_t, const std::uint8_t*) override { return true; }
    void SetTime(float) override {}
    void SetSceneLighting(const SceneLighting&) override {}
    GpuMesh CreateMesh(const MeshData&) override { return {}; }
    void DestroyMesh(GpuMesh& mesh) override { mesh = GpuMesh{}; }
    bool CreateGlyphTexture(const std::uint8_t*, std::uint32_t, std::uint32_t) override { return true; }
    void DrawUi(const UiVertex* vertices, std::uint32_t vertexCount, const std::uint32_t* indices,
                std::uint32_t indexCount) override
    {
        uiDraws.push_back({std::vector<UiVertex>(vertices, vertices + vertexCount),
                           std::vector<std::uint32_t>(indices, indices + indexCount)});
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
    void SetColorFilter(std::uint8_t, float) override {}
    void IncludeFilterInCapture() override { ++filterIncludes; }
    std::uint8_t GetBackendKind() override { return kBackendNull; }
    float GetGpuFrameMs() override { return -1.0f; }
    FrameStats GetFrameStats() override { return {}; }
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
