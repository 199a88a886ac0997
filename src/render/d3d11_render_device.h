#pragma once

#include <cstdint>

#include "render/inert_render_device.h"

// Direct3D 11 exists only on Windows. On this platform the device keeps the settings it is
// handed but can never be initialised, so start-up falls back to OpenGL. It stores no palette
// page and no glyph texture; every other call does nothing.
class D3D11RenderDevice final : public InertRenderDevice {
public:
    bool Initialize(platform::AppWindow* window, std::uint32_t width, std::uint32_t height, std::uint8_t vsync) override;
    void SetCamera(const Matrix4&, const Vector3&) override;
    void SetCameraWithOrigin(const Matrix4&, const Vector3&, const Vector3& origin) override;
    void SetShaderOptions(const GraphicsOptions& options) override { options_ = options; }
    void SetMinimalShading(bool on) override { minimalShading_ = on; }
    void SetRenderScale(float scale) override;
    bool SetModelPalette(std::uint32_t, const std::uint8_t*) override { return false; }
    bool CreateGlyphTexture(const std::uint8_t*, std::uint32_t, std::uint32_t) override { return false; }
    void SetColorFilter(std::uint8_t mode, float strength) override;
    std::uint8_t GetBackendKind() override { return kBackendD3D11; }

private:
    GraphicsOptions options_{};
    bool minimalShading_ = false;
    float renderScale_ = 1.0f;
    std::uint8_t filterMode_ = 0;
    float filterStrength_ = 1.0f;
};
