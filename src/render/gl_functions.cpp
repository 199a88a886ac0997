/*
 * Fills a GlApi with driver entry points by looking up each name in the function lists, then
 * records which optional groups came back complete. A miss in an optional group clears that
 * group's flag, while a miss among the required or basic functions makes the load return false.
 */
#include <cstdint>
#include <cstring>

#include "render/gl_api.h"

namespace gl {

namespace {

// Some drivers answer an unknown name with a small number instead of null.
bool IsMissingAnswer(void* address)
{
    // Read as a signed number, an all-ones address is -1; so -1, 0, 1, 2 and 3 count as missing
    // and 4 does not.
    const auto value = reinterpret_cast<std::intptr_t>(address);
    return value >= -1 && value <= 3;
}

// Stores the looked-up address in a typed function pointer; true when it was found.
template <typename Pointer>
bool Fetch(Pointer& slot, const GlProcLookup& lookup, const char* name)
{
    void* address = lookup ? lookup(name) : nullptr;
    if (IsMissingAnswer(address)) {
        slot = nullptr;
        return false;
    }
    // The byte copy stands in for a cast between object and function pointers, and needs both to
    // have the same size.
    static_assert(sizeof(Pointer) == sizeof(address));
    std::memcpy(&slot, &address, sizeof slot);
    return true;
}

}  // namespace

bool LoadGlFunctions(GlApi& api, const GlProcLookup& lookup)
{
    // Starts from a fresh table so that nothing from an earlier load survives.
    api = GlApi{};
    bool required = true;
    bool framebuffers = true;
    bool framebufferTexture = true;
    bool timers = true;
    bool multiDraw = true;
// Fetch stands before && so that it still runs once the flag is false; the other way round, one
// miss would leave the rest of the group unfetched.
#define VELK_GL_FETCH_REQUIRED(ret, name, args) required = Fetch(api.name, lookup, #name) && required;
#define VELK_GL_FETCH_FRAMEBUFFER(ret, name, args) framebuffers = Fetch(api.name, lookup, #name) && framebuffers;
#define VELK_GL_FETCH_FRAMEBUFFER_TEXTURE(ret, name, args) \
    framebufferTexture = Fetch(api.name, lookup, #name) && framebufferTexture;
#define VELK_GL_FETCH_TIMER(ret, name, args) timers = Fetch(api.name, lookup, #name) && timers;
#define VELK_GL_FETCH_MULTI_DRAW(ret, name, args) multiDraw = Fetch(api.name, lookup, #name) && multiDraw;
    VELK_GL_REQUIRED_FUNCTIONS(VELK_GL_FETCH_REQUIRED)
    VELK_GL_BASIC_FUNCTIONS(VELK_GL_FETCH_REQUIRED)
    VELK_GL_FRAMEBUFFER_FUNCTIONS(VELK_GL_FETCH_FRAMEBUFFER)
    VELK_GL_FRAMEBUFFER_TEXTURE_FUNCTIONS(VELK_GL_FETCH_FRAMEBUFFER_TEXTURE)
    VELK_GL_TIMER_FUNCTIONS(VELK_GL_FETCH_TIMER)
    VELK_GL_MULTI_DRAW_FUNCTIONS(VELK_GL_FETCH_MULTI_DRAW)
#undef VELK_GL_FETCH_REQUIRED
#undef VELK_GL_FETCH_FRAMEBUFFER
#undef VELK_GL_FETCH_FRAMEBUFFER_TEXTURE
#undef VELK_GL_FETCH_TIMER
#undef VELK_GL_FETCH_MULTI_DRAW
    api.hasFramebuffers = framebuffers;
    api.hasFramebufferTexture = framebufferTexture;
    api.hasTimerQueries = timers;
    api.hasMultiDraw = multiDraw;
    return required;
}

}  // namespace gl
