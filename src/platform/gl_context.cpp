/*
 * Creates an OpenGL context on an SDL window, trying 3.3 core first and SDL's legacy default
 * second, and wraps it with its window for the calls that bind, swap, measure and destroy it. The
 * requested attributes are SDL's global state, so they are set before each core attempt and put
 * back after a fallback. The swap interval and entry-point lookups take no context and work on the
 * one that is current, so creation or binding has to come first.
 */
#include "platform/gl_context.h"

#include "platform/native_window.h"

namespace platform {

// The window is borrowed and must outlive this; the SDL context is owned and deleted in
// DestroyGlContext.
struct GlContext {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool core = false;
};

namespace {

constexpr int kGlMajorVersion = 3;
constexpr int kGlMinorVersion = 3;
// SDL's own default request, which gets a plain legacy context.
constexpr int kLegacyMajorVersion = 2;
constexpr int kLegacyMinorVersion = 1;
constexpr int kColourChannelBits = 8;
constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;

// Call it right after the failing SDL call, because SDL keeps only its latest error text, which is
// appended here when there is one.
void SetError(std::string* error, const char* what)
{
    if (error != nullptr) {
        *error = what;
        const char* detail = SDL_GetError();
        if (detail != nullptr && detail[0] != '\0') {
            *error += ": ";
            *error += detail;
        }
    }
}

}  // namespace

// SDL reads the colour, depth and stencil sizes when an OpenGL window is created and the version
// and profile when a context is, so this must also run before the window is made.
void SetGlContextAttributes()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, kColourChannelBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, kColourChannelBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, kColourChannelBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, kColourChannelBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
}

// The caller owns the result, which is null when both attempts fail. It does not promise that the
// context is current.
SDL_GLContext CreateSdlGlContext(SDL_Window* window, bool& core)
{
    SetGlContextAttributes();
    SDL_GLContext context = SDL_GL_CreateContext(window);
    // Taken from the first attempt alone, so a fallback context is never reported as core,
    // whatever version the driver gives it.
    core = context != nullptr;
    if (context == nullptr) {
        // The driver has no 3.3 core profile: take whatever default context it
        // offers; the shaders' version line then decides whether it is enough.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, 0);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kLegacyMajorVersion);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kLegacyMinorVersion);
        context = SDL_GL_CreateContext(window);
        // Puts the 3.3 core request back, even when the fallback failed, so that a later window or
        // context does not inherit the legacy one.
        SetGlContextAttributes();
    }
    return context;
}

GlContext* CreateGlContext(const AppWindow& window, std::string* error)
{
    SDL_Window* sdl = SdlWindowOf(window);
    if (sdl == nullptr || !window.hwnd->openGl) {
        if (error != nullptr) {
            *error = "la ventana no tiene superficie OpenGL";
        }
        return nullptr;
    }
    bool core = false;
    SDL_GLContext context = CreateSdlGlContext(sdl, core);
    if (context == nullptr) {
        SetError(error, "no se pudo crear el contexto OpenGL");
        return nullptr;
    }
    if (SDL_GL_MakeCurrent(sdl, context) != 0) {
        SetError(error, "no se pudo activar el contexto OpenGL");
        // No GlContext owns the SDL context yet, so it has to be deleted here.
        SDL_GL_DeleteContext(context);
        return nullptr;
    }
    return new GlContext{sdl, context, core};
}

void DestroyGlContext(GlContext* context)
{
    if (context == nullptr) {
        return;
    }
    // Unbinds only when this context is the current one on the calling thread; another context
    // that is current stays bound.
    if (SDL_GL_GetCurrentContext() == context->context) {
        SDL_GL_MakeCurrent(context->window, nullptr);
    }
    SDL_GL_DeleteContext(context->context);
    delete context;
}

bool IsCoreGlContext(const GlContext* context)
{
    return context != nullptr && context->core;
}

bool MakeGlContextCurrent(const GlContext* context)
{
    // SDL releases a context through a window, so the current one is looked up. With none current
    // there is nothing to release, and that counts as success.
    if (context == nullptr) {
        SDL_Window* current = SDL_GL_GetCurrentWindow();
        return current == nullptr || SDL_GL_MakeCurrent(current, nullptr) == 0;
    }
    return SDL_GL_MakeCurrent(context->window, context->context) == 0;
}

void SwapGlBuffers(const GlContext* context)
{
    if (context != nullptr) {
        SDL_GL_SwapWindow(context->window);
    }
}

// Applies to the context current on this thread, so it fails when there is none.
bool SetGlSwapInterval(int interval)
{
    return SDL_GL_SetSwapInterval(interval) == 0;
}

void GetGlDrawableSize(const GlContext* context, int& width, int& height)
{
    // A null context reports 0 x 0. The size is in pixels, which can exceed the window's own size
    // on a high-density display.
    width = 0;
    height = 0;
    if (context != nullptr) {
        SDL_GL_GetDrawableSize(context->window, &width, &height);
    }
}

void* GetGlProcAddress(const char* name)
{
    // A null or empty name gets null without asking SDL. The caller casts the address to the
    // function's real type.
    if (name == nullptr || name[0] == '\0') {
        return nullptr;
    }
    return SDL_GL_GetProcAddress(name);
}

}  // namespace platform
