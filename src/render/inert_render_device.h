#pragma once

#include <cstdint>
#include <vector>

#include "render/render_device.h"

// A device that draws nothing and keeps nothing: every call is accepted and dropped, meshes
// get all-zero handles, a valid palette slot and a glyph texture are accepted, a capture
// fails. The null device, the Direct3D 11 stand-in and the tests' devices derive from it and
// override only the calls that behave differently.
class InertRenderDevice : public IRenderDevice {
public:
    bool Initialize(platform::AppWindow*, std::uint32_t, std::uint32_t, std::uint8_t) override { return true; }
    void Resize(std::uint32_t, std::uint32_t) override {}
    void Shutdown() override {}
    void BeginFrame(float, float, float) override {}
    void EndFrame() override {}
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
    bool SetModelPalette(std::uint32_t slot, const std::uint8_t*) override { return slot < kModelPaletteSlots; }
    void SetTime(float) override {}
    void SetSceneLighting(const SceneLighting&) override {}
    GpuMesh CreateMesh(const MeshData&) override { return GpuMesh{}; }
    void DestroyMesh(GpuMesh& mesh) override { mesh = GpuMesh{}; }
    bool CreateGlyphTexture(const std::uint8_t*, std::uint32_t, std::uint32_t) override { return true; }
    void DrawUi(const UiVertex*, std::uint32_t, const std::uint32_t*, std::uint32_t) override {}
    void DrawUiPicture(const UiPicture&, bool, const UiVertex*) override {}
    bool CaptureFrame(std::vector<std::uint8_t>&, std::uint32_t&, std::uint32_t&) override { return false; }
    void SetColorFilter(std::uint8_t, float) override {}
    void IncludeFilterInCapture() override {}
    std::uint8_t GetBackendKind() override { return kBackendNull; }
    float GetGpuFrameMs() override { return -1.0f; }
    FrameStats GetFrameStats() override { return FrameStats{}; }
};
