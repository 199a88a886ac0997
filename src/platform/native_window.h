// Platform-internal: what an AppWindow's native handle holds. Only sources of
// src/platform/ (and the platform tests) include this header.
#pragma once

#include <SDL.h>

#include "platform/app_window.h"

namespace platform {

struct NativeWindow {
    SDL_Window* sdl = nullptr;
    // The window was made with an OpenGL-capable visual.
    bool openGl = false;
};

// The SDL window of an AppWindow; null for a windowless one.
inline SDL_Window* SdlWindowOf(const AppWindow& window)
{
    return window.hwnd != nullptr ? window.hwnd->sdl : nullptr;
}

// Sets the context attributes the program's OpenGL contexts use (3.3 core,
// double-buffered RGBA8 with 24-bit depth and 8-bit stencil). They must be set
// before an OpenGL window is created, since they choose its visual.
void SetGlContextAttributes();

// Creates a context on an OpenGL window and makes it current: 3.3 core when
// the driver offers it (core = true), else its default legacy context. Null
// when neither can be made.
SDL_GLContext CreateSdlGlContext(SDL_Window* window, bool& core);

// Brings up SDL's video subsystem (reference counted) on X11 or Wayland, or on
// the driver SDL_VIDEODRIVER names; false when no display can be reached. Each
// success needs one ReleaseSdlVideo.
bool AcquireSdlVideo();
void ReleaseSdlVideo();

}  // namespace platform
