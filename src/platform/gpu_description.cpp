/*
 * Fills a RendererProbe by asking OpenGL for its strings and memory figures, then turns it into
 * the GpuDescription that callers get. DescribeGpu makes a throwaway window and context for the
 * questions, while DescribeCurrentGpu uses the context already current; both go through
 * ReadCurrentRenderer and DescriptionOf. The GL and GLX functions are fetched by name at run time
 * and tested before use. A step that fails leaves the probe's defaults in place, so callers see
 * empty or zero fields instead of an error.
 */
#include "platform/gpu_description.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "platform/native_window.h"

namespace platform {
namespace {

// Enumerant values of the OpenGL and GLX interfaces, as their registries publish them.
constexpr unsigned kGlVendor = 0x1F00;
constexpr unsigned kGlRenderer = 0x1F01;
constexpr unsigned kGlDedicatedVideoMemoryNvx = 0x9047;  // in KiB
constexpr int kGlxScreen = 0x800C;
constexpr int kGlxRendererVendorIdMesa = 0x8183;
constexpr int kGlxRendererVideoMemoryMesa = 0x8187;  // in MiB
constexpr int kGlxRendererUnifiedMemoryMesa = 0x8188;
constexpr std::uint32_t kUnknownMesaVendorId = 0xFFFFFFFFu;

using GetStringFn = const unsigned char* (*)(unsigned name);
using GetIntegervFn = void (*)(unsigned name, int* value);
using GetCurrentDisplayFn = void* (*)();
using GetCurrentContextFn = void* (*)();
using QueryContextFn = int (*)(void* display, void* context, int attribute, int* value);
using QueryExtensionsStringFn = const char* (*)(void* display, int screen);
using QueryRendererIntegerFn = int (*)(int attribute, unsigned* value);

// The defaults describe a probe that read nothing. Even when `ok` is true, a memory size or vendor
// of 0 means that the driver gave none.
struct RendererProbe {
    bool ok = false;
    std::string renderer;
    std::string vendor;
    std::uint64_t videoMemoryMb = 0;
    std::uint32_t vendorId = 0;
    bool unifiedMemory = false;
};

template <typename Fn>
Fn LoadGl(const char* name)
{
    // Null when the function is not found, so callers test the pointer before they use it.
    return reinterpret_cast<Fn>(SDL_GL_GetProcAddress(name));
}

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Compares whole words, since a substring search would also accept a longer extension name that
// merely starts with `name`.
bool HasExtensionWord(const char* extensions, std::string_view name)
{
    if (extensions == nullptr) {
        return false;
    }
    std::string_view rest(extensions);
    while (!rest.empty()) {
        // After the last space find gives npos, so `end` is clipped to the length and the last
        // word is still compared. For "AB C" the first `end` is 2, three characters are dropped,
        // and "C" is left with `end` 1.
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name) {
            return true;
        }
        // Clipped again because the last word has no space behind it, and remove_prefix must not
        // go past the end.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

// Mesa's drivers answer the renderer query of GLX; it is only asked when the
// GLX extension list names it, so no unknown entry point is ever called.
void ReadMesaRendererQuery(RendererProbe& probe)
{
    const char* driver = SDL_GetCurrentVideoDriver();
    // The glX functions need an X11 display; with any other video driver the probe keeps its
    // defaults.
    if (driver == nullptr || std::strcmp(driver, "x11") != 0) {
        return;
    }
    auto getDisplay = LoadGl<GetCurrentDisplayFn>("glXGetCurrentDisplay");
    auto getContext = LoadGl<GetCurrentContextFn>("glXGetCurrentContext");
    auto queryContext = LoadGl<QueryContextFn>("glXQueryContext");
    auto queryExtensions = LoadGl<QueryExtensionsStringFn>("glXQueryExtensionsString");
    if (!getDisplay || !getContext || !queryContext || !queryExtensions) {
        return;
    }
    void* display = getDisplay();
    void* context = getContext();
    int screen = 0;
    // glXQueryContext returns 0 on success, and the screen it reports selects the extension list
    // to read.
    if (display == nullptr || context == nullptr || queryContext(display, context, kGlxScreen, &screen) != 0) {
        return;
    }
    // Testing the pointer alone would not do: GLX may return a non-null address even for a
    // function the driver does not support.
    if (!HasExtensionWord(queryExtensions(display, screen), "GLX_MESA_query_renderer")) {
        return;
    }
    auto queryRenderer = LoadGl<QueryRendererIntegerFn>("glXQueryCurrentRendererIntegerMESA");
    if (!queryRenderer) {
        return;
    }
    // One variable serves all three queries, so it is read only after a query that reported
    // success.
    unsigned value = 0;
    if (queryRenderer(kGlxRendererVideoMemoryMesa, &value)) {
        probe.videoMemoryMb = value;
    }
    if (queryRenderer(kGlxRendererUnifiedMemoryMesa, &value)) {
        probe.unifiedMemory = value != 0;
    }
    // The "unknown" marker is dropped so that vendorId stays 0, which lets ReadCurrentRenderer
    // fall back to the vendor string.
    if (queryRenderer(kGlxRendererVendorIdMesa, &value) && value != kUnknownMesaVendorId) {
        probe.vendorId = value;
    }
}

void ReadCurrentRenderer(RendererProbe& probe)
{
    auto getString = LoadGl<GetStringFn>("glGetString");
    auto getIntegerv = LoadGl<GetIntegervFn>("glGetIntegerv");
    if (!getString || !getIntegerv) {
        return;
    }
    const unsigned char* renderer = getString(kGlRenderer);
    const unsigned char* vendor = getString(kGlVendor);
    // glGetString gives null on failure, for example without a current context; `ok` then stays
    // false and the whole probe counts as empty.
    if (renderer == nullptr) {
        return;
    }
    probe.ok = true;
    probe.renderer = reinterpret_cast<const char*>(renderer);
    // A missing vendor becomes an empty string, because building a std::string from null is
    // undefined.
    probe.vendor = vendor != nullptr ? reinterpret_cast<const char*>(vendor) : "";
    if (SDL_GL_ExtensionSupported("GL_NVX_gpu_memory_info")) {
        int kibibytes = 0;
        getIntegerv(kGlDedicatedVideoMemoryNvx, &kibibytes);
        // KiB to MiB: 8388608 >> 10 gives 8192. The sign is tested before the cast, as a negative
        // count would turn into a huge unsigned one.
        probe.videoMemoryMb = kibibytes > 0 ? static_cast<std::uint64_t>(kibibytes) >> 10 : 0;
    } else {
        ReadMesaRendererQuery(probe);
    }
    // This is the usual path after the NVX branch, which reads memory only and leaves vendorId at
    // 0.
    if (probe.vendorId == 0) {
        probe.vendorId = VendorIdFromGlVendor(probe.vendor);
    }
}

// A hidden 1 x 1 window with its own context, dropped again; whatever context
// was current before is made current again.
RendererProbe ProbeOpenGlRenderer()
{
    RendererProbe probe;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // With neither variable set there is no display to open a window on, so SDL's video part is
    // not started at all.
    if ((x11 == nullptr || x11[0] == '\0') && (wayland == nullptr || wayland[0] == '\0')) {
        return probe;
    }
    if (!AcquireSdlVideo()) {
        return probe;
    }
    // Read before the probe window exists, because creating a context also makes it current and
    // the earlier pair could no longer be found.
    SDL_Window* previousWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext previousContext = SDL_GL_GetCurrentContext();
    // Must come before SDL_CreateWindow: SDL uses the GL attributes when it picks the window's
    // pixel format.
    SetGlContextAttributes();
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window != nullptr) {
        bool core = false;
        SDL_GLContext context = CreateSdlGlContext(window, core);
        if (context != nullptr) {
            if (SDL_GL_MakeCurrent(window, context) == 0) {
                ReadCurrentRenderer(probe);
            }
            // The context is released before it is deleted, and deleted before its window is
            // destroyed.
            SDL_GL_MakeCurrent(window, nullptr);
            SDL_GL_DeleteContext(context);
        }
        SDL_DestroyWindow(window);
    }
    if (previousContext != nullptr) {
        SDL_GL_MakeCurrent(previousWindow, previousContext);
    }
    // Pairs with AcquireSdlVideo above; the returns before this point happen without a successful
    // acquire and so need no release.
    ReleaseSdlVideo();
    return probe;
}

}  // namespace

bool IsSoftwareRenderer(std::string_view renderer)
{
    const std::string lower = LowerCase(renderer);
    // Markers are lower case to match the lowered text, and are searched anywhere in it because
    // drivers put further details around the name.
    for (const char* marker : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (lower.find(marker) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::uint32_t VendorIdFromGlVendor(std::string_view vendor)
{
    const std::string lower = LowerCase(vendor);
    if (lower.find("nvidia") != std::string::npos) {
        return kNvidiaVendorId;
    }
    if (lower.find("intel") != std::string::npos) {
        return kIntelVendorId;
    }
    // "ati" alone would be too short a marker: it also occurs inside "corporation".
    if (lower.find("amd") != std::string::npos || lower.find("ati technologies") != std::string::npos ||
        lower.find("advanced micro devices") != std::string::npos) {
        return kAmdVendorId;
    }
    return 0;
}

std::string CutUtf8(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes) {
        return std::string(text);
    }
    // text[end] is the first byte left out, and it exists because the text is longer than
    // maxBytes. For the bytes 61 C3 A9 and a limit of 2, text[2] is a continuation byte, so `end`
    // moves to 1 and only "a" is kept.
    std::size_t end = maxBytes;
    // Step back over continuation bytes to the start of the cut character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return std::string(text.substr(0, end));
}

namespace {

// The description of what a probe read; VELK_GPU_NAME stands in for the name.
GpuDescription DescriptionOf(const RendererProbe& probe)
{
    GpuDescription description;
    const char* overrideName = std::getenv("VELK_GPU_NAME");
    // The override makes the description found even when the probe failed; adapterName, memory and
    // vendor then stay empty or 0.
    if (overrideName != nullptr && overrideName[0] != '\0') {
        description.name = CutUtf8(overrideName, kGpuNameMaxBytes);
        description.found = true;
    } else if (probe.ok) {
        description.name = CutUtf8(probe.renderer, kGpuNameMaxBytes);
        description.found = true;
    }
    if (probe.ok) {
        description.adapterName = CutUtf8(probe.renderer, kGpuNameMaxBytes);
        // A software rasteriser, or a GPU that shares the system's memory, has
        // no memory of its own.
        const bool software = IsSoftwareRenderer(probe.renderer);
        // A software renderer also loses its vendor, so no hardware maker is reported for drawing
        // done on the CPU.
        description.dedicatedMb = software || probe.unifiedMemory ? 0 : probe.videoMemoryMb;
        description.vendorId = software ? 0 : probe.vendorId;
    }
    return description;
}

}  // namespace

GpuDescription DescribeGpu()
{
    return DescriptionOf(ProbeOpenGlRenderer());
}

GpuDescription DescribeCurrentGpu()
{
    RendererProbe probe;
    // glGetString needs a current context, so without one the probe is left empty and only the
    // override can supply a name.
    if (SDL_GL_GetCurrentContext() != nullptr) {
        ReadCurrentRenderer(probe);
    }
    return DescriptionOf(probe);
}

}  // namespace platform
