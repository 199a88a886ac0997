#pragma once

#include <cstdint>

#include "render/render_device.h"

// Direct3D 11 exists only on Windows. On this platform the device keeps the settings it is
// handed but can never be initialised, so start-up falls back to OpenGL.
class D3D11RenderDevice final : public IRenderDevice {
public:
    bool Initialize(platform::AppWindow* window, std::uint32_t width, std::uint32_t height, std::uint8_t vsync) override;
    void Resize(std::uint32_t, std::uint32_t) override {}
    void Shutdown() override {}
    void BeginFrame(float, float, float) override {}
    void EndFrame() override {}
    void SetCamera(const Matrix4&, const Vector3&) override;
    void SetCameraWithOrigin(const Matrix4&, const Vector3&, const Vector3& origin) override;
    void ClearDepth() override {}
    void SetShaderOptions(const GraphicsOptions& options) override { options_ = options; }
    void SetMinimalShading(bool on) override { minimalShading_ = on; }
    void SetRenderScale(float scale) override;
    void BeginShadowPass(const Matrix4&, float) override {}
    void EndShadowPass() override {}
    void DrawChunkMesh(const GpuMesh&, const Vector3&, float) override {}
    void DrawInstanced(const GpuMesh&, const MeshInstance*, std::uint32_t, float) override {}
    void DrawSwarmInstances(const GpuMesh&, const SwarmInstance*, std::uint32_t) override {}
    void DrawModel(const GpuMesh&, const Matrix4&, std::uint32_t) override {}
    void SetModelLight(float, float) override {}
    void BeginModelBatch() override {}
    void EndModelBatch() override {}
    bool SetModelPalette(std::uint32_t, const std::uint8_t*) override { return false; }
    void SetTime(float) override {}
    void SetSceneLighting(const SceneLighting&) override {}
    GpuMesh CreateMesh(const MeshData&) override { return GpuMesh{}; }
    void DestroyMesh(GpuMesh& mesh) override { mesh = GpuMesh{}; }
    bool CreateGlyphTexture(const std::uint8_t*, std::uint32_t, std::uint32_t) override { return false; }
    void DrawUi(const UiVertex*, std::uint32_t, const std::uint32_t*, std::uint32_t) override {}
    bool CaptureFrame(std::vector<std::uint8_t>&, std::uint32_t&, std::uint32_t&) override { return false; }
    void SetColorFilter(std::uint8_t mode, float strength) override;
    void IncludeFilterInCapture() override {}
    std::uint8_t GetBackendKind() override { return kBackendD3D11; }
    float GetGpuFrameMs() override { return -1.0f; }
    FrameStats GetFrameStats() override { return FrameStats{}; }

private:
    GraphicsOptions options_{};
    bool minimalShading_ = false;
    float renderScale_ = 1.0f;
    std::uint8_t filterMode_ = 0;
    float filterStrength_ = 1.0f;
};
