/*
 * Makes render devices by kind and, for start-up and backend switching, returns only one whose
 * Initialize succeeded. Both paths share a helper that makes a device, initialises it and destroys
 * it on failure. Start-up tries one other kind and reports the change, while a switch walks a list
 * ending in the null device and reports nothing.
 */
#include "render/render_device_factory.h"

#include "render/d3d11_render_device.h"
#include "render/null_render_device.h"
#include "render/opengl_render_device.h"

namespace {

constexpr std::uint8_t kStartupVsync = 1;

std::unique_ptr<IRenderDevice> CreateInitialized(std::uint8_t kind, platform::AppWindow* window, std::uint32_t width,
                                                 std::uint32_t height,
                                                 const RenderDeviceMaker& makeDevice = CreateRenderDevice)
{
    // An empty maker counts as a failed kind, since calling an empty std::function would throw.
    std::unique_ptr<IRenderDevice> device = makeDevice ? makeDevice(kind) : nullptr;
    if (device && !device->Initialize(window, width, height, kStartupVsync)) {
        // Destroyed here, before the caller makes the next device for the same window.
        device.reset();
    }
    return device;
}

}  // namespace

std::unique_ptr<IRenderDevice> CreateRenderDevice(std::uint8_t kind)
{
    switch (kind) {
    case kBackendD3D11:
        return std::make_unique<D3D11RenderDevice>();
    case kBackendOpenGL:
        return std::make_unique<OpenGLRenderDevice>();
    case kBackendNull:
        return std::make_unique<NullRenderDevice>();
    default:
        return nullptr;
    }
}

std::unique_ptr<IRenderDevice> CreateRenderDeviceWithFallback(std::uint8_t kind, platform::AppWindow* window,
                                                              std::uint32_t width, std::uint32_t height,
                                                              std::vector<std::string>& problems)
{
    if (std::unique_ptr<IRenderDevice> device = CreateInitialized(kind, window, width, height)) {
        return device;
    }
    // Kind 0 tries 0 then 1; kind 1 tries 1 then 0. When both fail, problems is left untouched and
    // the null return is the only sign.
    const bool wantedOpenGL = kind == kBackendOpenGL;
    std::unique_ptr<IRenderDevice> device =
        CreateInitialized(wantedOpenGL ? kBackendD3D11 : kBackendOpenGL, window, width, height);
    if (device) {
        problems.push_back(wantedOpenGL ? "Gráficos: OpenGL 3.3 no arrancó; se usa DirectX 11"
                                        : "Gráficos: DirectX 11 no arrancó; se usa OpenGL 3.3");
    }
    return device;
}

std::unique_ptr<IRenderDevice> CreateSwitchedRenderDevice(std::uint8_t kind, platform::AppWindow* window,
                                                          std::uint32_t width, std::uint32_t height,
                                                          std::uint8_t fallbackKind,
                                                          const RenderDeviceMaker& makeDevice)
{
    // Kind 0 with fallback 1 gives the order 0, 1, 3. The device returned may be of another kind
    // than asked for, so callers that care must ask GetBackendKind.
    for (std::uint8_t tried : {kind, fallbackKind, kBackendNull}) {
        if (std::unique_ptr<IRenderDevice> device = CreateInitialized(tried, window, width, height, makeDevice))
            return device;
    }
    return nullptr;
}
