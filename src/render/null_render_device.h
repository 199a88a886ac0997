#pragma once

#include <cstdint>

#include "render/render_device.h"

// The device that draws nothing, for the dedicated server and the test bot: every drawing
// operation is accepted and dropped, meshes get harmless handles, and the frame end paces the
// loop to 60 frames per second so a headless process does not spin.
class NullRenderDevice final : public IRenderDevice {
public:
    // The handles every non-empty mesh gets: fixed, non-null and never looked at.
    static constexpr std::uint64_t kDummyVertexBuffer = 0x4E554C4C56420001ull;
    static constexpr std::uint64_t kDummyIndexBuffer = 0x4E554C4C49420001ull;

    bool Initialize(platform::AppWindow* window, std::uint32_t width, std::uint32_t height, std::uint8_t vsync) override;
    void Resize(std::uint32_t width, std::uint32_t height) override;
    void Shutdown() override {}
    void BeginFrame(float, float, float) override {}
    void EndFrame() override;
    void SetCamera(const Matrix4&, const Vector3&) override {}
    void SetCameraWithOrigin(const Matrix4& viewProjection, const Vector3& cameraPosition, const Vector3&) override
    {
        SetCamera(viewProjection, cameraPosition);
    }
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
    bool SetModelPalette(std::uint32_t slot, const std::uint8_t*) override { return slot < kModelPaletteSlots; }
    void SetTime(float) override {}
    void SetSceneLighting(const SceneLighting&) override {}
    GpuMesh CreateMesh(const MeshData& data) override;
    void DestroyMesh(GpuMesh& mesh) override { mesh = GpuMesh{}; }
    bool CreateGlyphTexture(const std::uint8_t*, std::uint32_t, std::uint32_t) override { return true; }
    void DrawUi(const UiVertex*, std::uint32_t, const std::uint32_t*, std::uint32_t) override {}
    bool CaptureFrame(std::vector<std::uint8_t>&, std::uint32_t&, std::uint32_t&) override { return false; }
    void SetColorFilter(std::uint8_t, float) override {}
    void IncludeFilterInCapture() override {}
    std::uint8_t GetBackendKind() override { return kBackendNull; }
    float GetGpuFrameMs() override { return -1.0f; }
    FrameStats GetFrameStats() override { return FrameStats{}; }

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }

private:
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    double lastFrameEnd_ = 0.0;  // steady-clock seconds at the end of the previous frame
};
