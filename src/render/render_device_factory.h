#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "render/render_device.h"

// A new, uninitialised device of the given backend kind (0 Direct3D 11, 1 OpenGL, 3 null);
// none for any other kind. No GPU work happens until Initialize.
std::unique_ptr<IRenderDevice> CreateRenderDevice(std::uint8_t kind);

// The start-up's device: the requested kind initialised for the window with vertical sync on;
// when it cannot be made or initialised, the other kind (OpenGL unless OpenGL was asked for,
// then Direct3D 11) with one problem line saying so. None when both fail; the backend setting
// is never changed here.
std::unique_ptr<IRenderDevice> CreateRenderDeviceWithFallback(std::uint8_t kind, platform::AppWindow* window,
                                                              std::uint32_t width, std::uint32_t height,
                                                              std::vector<std::string>& problems);

// Makes a new, uninitialised device of a kind; CreateRenderDevice, or a test's own.
using RenderDeviceMaker = std::function<std::unique_ptr<IRenderDevice>(std::uint8_t kind)>;

// The device a backend switch puts in place of the old one: the requested kind initialised
// for the window, else the fallback kind (the backend the session ran on), else the null
// device (which always starts), so the session never holds a device that did not start.
// None only when the maker cannot make even the null device.
std::unique_ptr<IRenderDevice> CreateSwitchedRenderDevice(std::uint8_t kind, platform::AppWindow* window,
                                                          std::uint32_t width, std::uint32_t height,
                                                          std::uint8_t fallbackKind = kBackendOpenGL,
                                                          const RenderDeviceMaker& makeDevice = CreateRenderDevice);
