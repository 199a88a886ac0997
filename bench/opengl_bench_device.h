#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "render/opengl_render_device.h"
#include "render/render_test_scene.h"

// An OpenGL device on the test window shared by the benchmark program, without vsync; null,
// with the benchmark skipped, when there is no display or the device does not start.
inline std::unique_ptr<OpenGLRenderDevice> StartBenchDevice(benchmark::State& state)
{
    platform::AppWindow* window = render_test::SharedWindow();
    if (window == nullptr) {
        state.SkipWithError("no display for an OpenGL window");
        return nullptr;
    }
    auto device = std::make_unique<OpenGLRenderDevice>();
    if (!device->Initialize(window, render_test::kWidth, render_test::kHeight, 0)) {
        state.SkipWithError("the OpenGL device did not start");
        return nullptr;
    }
    return device;
}
