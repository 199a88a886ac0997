#include "render/d3d11_render_device.h"

#include <algorithm>

namespace {

constexpr float kMinRenderScale = 0.5f;
constexpr float kMaxRenderScale = 1.0f;

}  // namespace

// There is no Direct3D runtime here: initialisation always fails, which the start-up answers
// by creating the OpenGL device instead.
bool D3D11RenderDevice::Initialize(platform::AppWindow*, std::uint32_t, std::uint32_t, std::uint8_t)
{
    return false;
}

void D3D11RenderDevice::SetCamera(const Matrix4&, const Vector3&)
{
    drawingOrigin_ = Vector3{};
}

void D3D11RenderDevice::SetCameraWithOrigin(const Matrix4&, const Vector3&, const Vector3& origin)
{
    drawingOrigin_ = origin;
}

void D3D11RenderDevice::SetRenderScale(float scale)
{
    renderScale_ = std::clamp(scale, kMinRenderScale, kMaxRenderScale);
}

void D3D11RenderDevice::SetColorFilter(std::uint8_t mode, float strength)
{
    filterMode_ = ClampColorFilterMode(mode);
    filterStrength_ = ClampColorFilterStrength(strength);
}
