// The OpenGL context on the main window: creating it, making it current, swapping and vsync.
// The render device is its user; only this layer sees the SDL context inside.
#pragma once

#include <string>

namespace platform {

struct AppWindow;

// An OpenGL context on the main window. The window must outlive it.
struct GlContext;

// Creates an OpenGL 3.3 core context on the window and makes it current; when
// the driver refuses a core context, a default (legacy) one is made instead.
// Null with the reason in `error` when the window has no OpenGL surface
// (windowless, or no display) or no context can be made.
GlContext* CreateGlContext(const AppWindow& window, std::string* error);
// Releases the context (made not current first). Null is accepted.
void DestroyGlContext(GlContext* context);
// True when the context asked for was a 3.3 core profile and got it.
bool IsCoreGlContext(const GlContext* context);

// Makes the context current on this thread; null releases the current one.
bool MakeGlContextCurrent(const GlContext* context);
void SwapGlBuffers(const GlContext* context);
// Vertical sync: 1 waits for the display, 0 does not. False when the driver
// does not let the interval be set (its default then applies).
bool SetGlSwapInterval(int interval);
// The size in pixels of the context's drawing surface.
void GetGlDrawableSize(const GlContext* context, int& width, int& height);

// The address of an OpenGL entry point of the current context's library, or
// null when the library does not know the name.
void* GetGlProcAddress(const char* name);

}  // namespace platform
