/*
 * Builds a table of OpenGL function pointers, with the types and constants needed to call through
 * it. Each function list is a macro that takes another macro, X, and applies it to rows of return
 * type, name and arguments, so a signature is written once and X decides what a row becomes. GlApi
 * expands the lists into null pointers, and LoadGlFunctions fills them through the lookup it is
 * given. Calls through the table have to wait for a load that returned true, and calls to optional
 * functions also need their feature flag.
 */
#pragma once

// Render-internal: the OpenGL 3.3 core types, constants and entry points the OpenGL device
// uses, declared here from the API's documented values so nothing outside src/platform
// includes a system GL header. Every entry point is fetched at run time.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace gl {

using GLenum = unsigned int;
using GLboolean = unsigned char;
using GLbitfield = unsigned int;
using GLint = int;
using GLuint = unsigned int;
using GLsizei = int;
using GLfloat = float;
using GLdouble = double;
using GLchar = char;
using GLubyte = unsigned char;
using GLsizeiptr = std::ptrdiff_t;
using GLintptr = std::ptrdiff_t;
using GLint64 = std::int64_t;
using GLuint64 = std::uint64_t;

// One byte wide, while the glGet...iv calls report through GLint, so a status is compared as an
// integer.
inline constexpr GLboolean GL_FALSE = 0;
inline constexpr GLboolean GL_TRUE = 1;
// Given to glDrawBuffer and glReadBuffer it switches colour off, as a framebuffer with nothing but
// a depth attachment needs.
inline constexpr GLenum GL_NONE = 0;
// glGetError returns one recorded error and clears it, so several calls may be needed before this
// value comes back.
inline constexpr GLenum GL_NO_ERROR = 0;
// glTexImage2D and glBufferData return nothing, so a failed allocation shows only through
// glGetError. The contents of the object cannot be relied on afterwards.
inline constexpr GLenum GL_OUT_OF_MEMORY = 0x0505;

// These three are bits, not plain enumerants, and can be joined in one glClear or
// glBlitFramebuffer: depth and colour together are 0x4100.
inline constexpr GLbitfield GL_DEPTH_BUFFER_BIT = 0x00000100;
inline constexpr GLbitfield GL_STENCIL_BUFFER_BIT = 0x00000400;
inline constexpr GLbitfield GL_COLOR_BUFFER_BIT = 0x00004000;

// Three indices make one triangle; one or two left over at the end of a draw are ignored.
inline constexpr GLenum GL_TRIANGLES = 0x0004;
// Passes strictly nearer fragments, so at equal depth the first one drawn stays. GL_LEQUAL lets
// the later one replace it, which a second pass over the same geometry needs.
inline constexpr GLenum GL_LESS = 0x0201;
inline constexpr GLenum GL_LEQUAL = 0x0203;
// Together with the next factor this is ordinary transparency: a source alpha of 0.25 takes a
// quarter of the new colour and three quarters of the old. The result depends on the order of
// drawing.
inline constexpr GLenum GL_SRC_ALPHA = 0x0302;
inline constexpr GLenum GL_ONE_MINUS_SRC_ALPHA = 0x0303;
inline constexpr GLenum GL_BACK = 0x0405;
// OpenGL takes counter-clockwise triangles as front-facing by default. Handing this to glFrontFace
// swaps the sides, and with them what GL_BACK culls.
inline constexpr GLenum GL_CW = 0x0900;
inline constexpr GLenum GL_CULL_FACE = 0x0B44;
// Switching the test off also stops depth writes, so a pass that must fill the depth buffer has to
// keep it on.
inline constexpr GLenum GL_DEPTH_TEST = 0x0B71;
inline constexpr GLenum GL_BLEND = 0x0BE2;
// An enabled scissor box also cuts glClear and glBlitFramebuffer, not just draws.
inline constexpr GLenum GL_SCISSOR_TEST = 0x0C11;
// Counted in pixels, not bytes, and 0 means rows as wide as the upload. With the two skip values
// it picks a rectangle out of a larger image: row length 256, 2 rows and 5 pixels skipped, starts
// at pixel 517. The setting stays for later uploads until it is changed back.
inline constexpr GLenum GL_UNPACK_ROW_LENGTH = 0x0CF2;
inline constexpr GLenum GL_UNPACK_SKIP_ROWS = 0x0CF3;
inline constexpr GLenum GL_UNPACK_SKIP_PIXELS = 0x0CF4;
// Each row is taken to start at a multiple of this many bytes, 4 by default. A one-byte image 5
// pixels wide would then be read as 8 bytes per row, so tightly packed data needs 1.
inline constexpr GLenum GL_UNPACK_ALIGNMENT = 0x0CF5;
// The same rule for glReadPixels. Rows of four-byte RGBA pixels meet the default of 4 at any
// width.
inline constexpr GLenum GL_PACK_ALIGNMENT = 0x0D05;
inline constexpr GLenum GL_TEXTURE_2D = 0x0DE1;
// Takes four floats through glTexParameterfv and shows only where a wrap mode is
// GL_CLAMP_TO_BORDER.
inline constexpr GLenum GL_TEXTURE_BORDER_COLOR = 0x1004;
inline constexpr GLenum GL_UNSIGNED_BYTE = 0x1401;
// As an index type it reaches vertices 0 to 65535; a larger mesh needs GL_UNSIGNED_INT. The type
// given to a draw has to match what the index buffer holds.
inline constexpr GLenum GL_UNSIGNED_SHORT = 0x1403;
inline constexpr GLenum GL_UNSIGNED_INT = 0x1405;
inline constexpr GLenum GL_FLOAT = 0x1406;
// The pixel format that goes with a depth texture. It has to be a depth format even when the data
// pointer is null and only storage is wanted.
inline constexpr GLenum GL_DEPTH_COMPONENT = 0x1902;
// One channel on the client side, the partner of GL_R8. Such a texture samples as (r, 0, 0, 1), so
// a shader has to read the value from red.
inline constexpr GLenum GL_RED = 0x1903;
inline constexpr GLenum GL_RGBA = 0x1908;
inline constexpr GLenum GL_RENDERER = 0x1F01;
// The one filter glBlitFramebuffer accepts when the mask includes depth or stencil.
inline constexpr GLenum GL_NEAREST = 0x2600;
inline constexpr GLenum GL_LINEAR = 0x2601;
inline constexpr GLenum GL_TEXTURE_MAG_FILTER = 0x2800;
// The default for this setting expects mipmaps, and a texture with level 0 alone then counts as
// incomplete. It therefore has to be set to GL_NEAREST or GL_LINEAR, the two filters declared
// here.
inline constexpr GLenum GL_TEXTURE_MIN_FILTER = 0x2801;
inline constexpr GLenum GL_TEXTURE_WRAP_S = 0x2802;
inline constexpr GLenum GL_TEXTURE_WRAP_T = 0x2803;
// Keeps the fraction of a coordinate, so 1.25 samples at 0.25. With linear filtering the texels at
// one edge blend with those at the opposite edge.
inline constexpr GLenum GL_REPEAT = 0x2901;
// glPolygonOffset has no effect on filled triangles until this is enabled. Offsetting depth this
// way is a common cure for surfaces that shadow themselves.
inline constexpr GLenum GL_POLYGON_OFFSET_FILL = 0x8037;
inline constexpr GLenum GL_RGBA8 = 0x8058;
// Samples outside the texture get the border colour. For a shadow map a border of depth 1 makes
// everything beyond its edge count as lit under a less-or-equal comparison.
inline constexpr GLenum GL_CLAMP_TO_BORDER = 0x812D;
// Repeats the outermost texels, which keeps the opposite edge from bleeding in as it does with
// GL_REPEAT.
inline constexpr GLenum GL_CLAMP_TO_EDGE = 0x812F;
inline constexpr GLenum GL_DEPTH_COMPONENT24 = 0x81A6;
// Attaches one image as depth and stencil at once, so it needs a packed format such as
// GL_DEPTH24_STENCIL8.
inline constexpr GLenum GL_DEPTH_STENCIL_ATTACHMENT = 0x821A;
inline constexpr GLenum GL_R8 = 0x8229;
// glActiveTexture takes this enumerant, but a sampler uniform set with glUniform1i takes the plain
// unit number: 1 for GL_TEXTURE1, not 0x84C1.
inline constexpr GLenum GL_TEXTURE0 = 0x84C0;
inline constexpr GLenum GL_TEXTURE1 = 0x84C1;
// Set to GL_COMPARE_REF_TO_TEXTURE, it makes a lookup return the outcome of a depth comparison
// instead of the depth. The shader's sampler has to be a shadow sampler to match, or the result is
// undefined.
inline constexpr GLenum GL_TEXTURE_COMPARE_MODE = 0x884C;
inline constexpr GLenum GL_TEXTURE_COMPARE_FUNC = 0x884D;
inline constexpr GLenum GL_COMPARE_REF_TO_TEXTURE = 0x884E;
// Reading the result waits for the GPU to finish; asking for GL_QUERY_RESULT_AVAILABLE first
// avoids that stall.
inline constexpr GLenum GL_QUERY_RESULT = 0x8866;
inline constexpr GLenum GL_QUERY_RESULT_AVAILABLE = 0x8867;
inline constexpr GLenum GL_ARRAY_BUFFER = 0x8892;
// This binding is stored in the bound vertex array, unlike GL_ARRAY_BUFFER, so binding an index
// buffer changes whichever vertex array is current.
inline constexpr GLenum GL_ELEMENT_ARRAY_BUFFER = 0x8893;
// Measured in nanoseconds, hence the 64-bit read: an unsigned 32-bit value would wrap after about
// 4.29 seconds. Queries of this target cannot be nested.
inline constexpr GLenum GL_TIME_ELAPSED = 0x88BF;
// The three usage values are hints to the driver about how often data changes; they do not
// restrict what may be done with the buffer.
inline constexpr GLenum GL_STREAM_DRAW = 0x88E0;
inline constexpr GLenum GL_STATIC_DRAW = 0x88E4;
inline constexpr GLenum GL_DYNAMIC_DRAW = 0x88E8;
inline constexpr GLenum GL_DEPTH24_STENCIL8 = 0x88F0;
inline constexpr GLenum GL_FRAGMENT_SHADER = 0x8B30;
inline constexpr GLenum GL_VERTEX_SHADER = 0x8B31;
// glCompileShader returns nothing, so failure shows only through this status, with the reason in
// the info log. Linking works the same way with GL_LINK_STATUS.
inline constexpr GLenum GL_COMPILE_STATUS = 0x8B81;
inline constexpr GLenum GL_LINK_STATUS = 0x8B82;
// A blit copies from the framebuffer bound here to the one bound at GL_DRAW_FRAMEBUFFER; binding
// to GL_FRAMEBUFFER sets both.
inline constexpr GLenum GL_READ_FRAMEBUFFER = 0x8CA8;
inline constexpr GLenum GL_DRAW_FRAMEBUFFER = 0x8CA9;
// With any other status, drawing into the framebuffer is an error, so the check belongs after the
// attachments are in place and before the first draw.
inline constexpr GLenum GL_FRAMEBUFFER_COMPLETE = 0x8CD5;
inline constexpr GLenum GL_COLOR_ATTACHMENT0 = 0x8CE0;
inline constexpr GLenum GL_DEPTH_ATTACHMENT = 0x8D00;
inline constexpr GLenum GL_FRAMEBUFFER = 0x8D40;
// Shaders cannot sample a renderbuffer, so a multisampled one has to be resolved with
// glBlitFramebuffer before its picture can be used as a texture.
inline constexpr GLenum GL_RENDERBUFFER = 0x8D41;
// Asking glRenderbufferStorageMultisample for more samples than this limit is an error, so a
// requested count has to be held to it.
inline constexpr GLenum GL_MAX_SAMPLES = 0x8D57;

// Core entry points beyond the basics; the device cannot start without any of them.
#define VELK_GL_REQUIRED_FUNCTIONS(X)                                                                        \
    X(void, glGenBuffers, (GLsizei n, GLuint * buffers))                                                    \
    X(void, glDeleteBuffers, (GLsizei n, const GLuint* buffers))                                            \
    X(void, glBindBuffer, (GLenum target, GLuint buffer))                                                   \
    X(void, glBufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage))                 \
    X(void, glGenVertexArrays, (GLsizei n, GLuint * arrays))                                                \
    X(void, glDeleteVertexArrays, (GLsizei n, const GLuint* arrays))                                        \
    X(void, glBindVertexArray, (GLuint array))                                                              \
    X(void, glEnableVertexAttribArray, (GLuint index))                                                      \
    X(void, glVertexAttribIPointer, (GLuint index, GLint size, GLenum type, GLsizei stride, const void* p)) \
    X(void, glVertexAttribPointer,                                                                          \
      (GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride, const void* p))         \
    X(void, glActiveTexture, (GLenum texture))                                                              \
    X(void, glDisableVertexAttribArray, (GLuint index))                                                     \
    X(void, glVertexAttrib4f, (GLuint index, GLfloat x, GLfloat y, GLfloat z, GLfloat w))                   \
    X(void, glVertexAttribDivisor, (GLuint index, GLuint divisor))                                          \
    X(void, glDrawElementsInstanced,                                                                        \
      (GLenum mode, GLsizei count, GLenum type, const void* indices, GLsizei instancecount))                \
    X(GLuint, glCreateShader, (GLenum type))                                                                \
    X(void, glShaderSource, (GLuint shader, GLsizei count, const GLchar* const* string, const GLint* length)) \
    X(void, glCompileShader, (GLuint shader))                                                               \
    X(void, glGetShaderiv, (GLuint shader, GLenum pname, GLint * params))                                   \
    X(void, glGetShaderInfoLog, (GLuint shader, GLsizei bufSize, GLsizei * length, GLchar * infoLog))        \
    X(void, glDeleteShader, (GLuint shader))                                                                \
    X(GLuint, glCreateProgram, ())                                                                          \
    X(void, glAttachShader, (GLuint program, GLuint shader))                                                \
    X(void, glLinkProgram, (GLuint program))                                                                \
    X(void, glUseProgram, (GLuint program))                                                                 \
    X(void, glGetProgramiv, (GLuint program, GLenum pname, GLint * params))                                 \
    X(void, glGetProgramInfoLog, (GLuint program, GLsizei bufSize, GLsizei * length, GLchar * infoLog))      \
    X(void, glDeleteProgram, (GLuint program))                                                              \
    X(GLint, glGetUniformLocation, (GLuint program, const GLchar* name))                                    \
    X(void, glUniformMatrix4fv, (GLint location, GLsizei count, GLboolean transpose, const GLfloat* value)) \
    X(void, glUniform1f, (GLint location, GLfloat v0))                                                      \
    X(void, glUniform3f, (GLint location, GLfloat v0, GLfloat v1, GLfloat v2))                              \
    X(void, glUniform4fv, (GLint location, GLsizei count, const GLfloat* value))                            \
    X(void, glUniform2f, (GLint location, GLfloat v0, GLfloat v1))                                          \
    X(void, glUniform1i, (GLint location, GLint v0))

// Framebuffer functions; without them multisampling, shadows and the colour filter are off.
#define VELK_GL_FRAMEBUFFER_FUNCTIONS(X)                                                                     \
    X(void, glGenFramebuffers, (GLsizei n, GLuint * framebuffers))                                          \
    X(void, glDeleteFramebuffers, (GLsizei n, const GLuint* framebuffers))                                  \
    X(void, glBindFramebuffer, (GLenum target, GLuint framebuffer))                                         \
    X(GLenum, glCheckFramebufferStatus, (GLenum target))                                                    \
    X(void, glGenRenderbuffers, (GLsizei n, GLuint * renderbuffers))                                        \
    X(void, glDeleteRenderbuffers, (GLsizei n, const GLuint* renderbuffers))                                \
    X(void, glBindRenderbuffer, (GLenum target, GLuint renderbuffer))                                       \
    X(void, glRenderbufferStorageMultisample,                                                               \
      (GLenum target, GLsizei samples, GLenum internalformat, GLsizei width, GLsizei height))               \
    X(void, glFramebufferRenderbuffer,                                                                      \
      (GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer))                   \
    X(void, glBlitFramebuffer, (GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0, \
                                GLint dstX1, GLint dstY1, GLbitfield mask, GLenum filter))

// Attaching a texture to a framebuffer: needed by the shadow map and the colour filter.
#define VELK_GL_FRAMEBUFFER_TEXTURE_FUNCTIONS(X) \
    X(void, glFramebufferTexture2D,              \
      (GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level))

// Several runs of indices in one draw; without it each run is a draw of its own.
#define VELK_GL_MULTI_DRAW_FUNCTIONS(X) \
    X(void, glMultiDrawElements,        \
      (GLenum mode, const GLsizei* count, GLenum type, const void* const* indices, GLsizei drawcount))

// The basic functions a Windows program links directly; fetched here like the rest and
// required the same way.
#define VELK_GL_BASIC_FUNCTIONS(X)                                                                           \
    X(void, glClear, (GLbitfield mask))                                                                      \
    X(void, glClearColor, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha))                        \
    X(void, glClearDepth, (GLdouble depth))                                                                  \
    X(void, glEnable, (GLenum cap))                                                                          \
    X(void, glDisable, (GLenum cap))                                                                         \
    X(void, glDepthFunc, (GLenum func))                                                                      \
    X(void, glCullFace, (GLenum mode))                                                                       \
    X(void, glFrontFace, (GLenum mode))                                                                      \
    X(void, glViewport, (GLint x, GLint y, GLsizei width, GLsizei height))                                  \
    X(void, glDrawElements, (GLenum mode, GLsizei count, GLenum type, const void* indices))                 \
    X(void, glDrawArrays, (GLenum mode, GLint first, GLsizei count))                                        \
    X(void, glGetIntegerv, (GLenum pname, GLint * data))                                                     \
    X(GLenum, glGetError, ())                                                                                \
    X(void, glReadPixels,                                                                                    \
      (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels))           \
    X(void, glPixelStorei, (GLenum pname, GLint param))                                                      \
    X(void, glGenTextures, (GLsizei n, GLuint * textures))                                                   \
    X(void, glDeleteTextures, (GLsizei n, const GLuint* textures))                                          \
    X(void, glBindTexture, (GLenum target, GLuint texture))                                                  \
    X(void, glTexImage2D, (GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, \
                           GLint border, GLenum format, GLenum type, const void* pixels))                    \
    X(void, glTexSubImage2D, (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width,        \
                              GLsizei height, GLenum format, GLenum type, const void* pixels))               \
    X(void, glTexParameteri, (GLenum target, GLenum pname, GLint param))                                     \
    X(void, glTexParameterfv, (GLenum target, GLenum pname, const GLfloat* params))                          \
    X(void, glBlendFunc, (GLenum sfactor, GLenum dfactor))                                                   \
    X(void, glColorMask, (GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha))                  \
    X(void, glPolygonOffset, (GLfloat factor, GLfloat units))                                               \
    X(void, glDrawBuffer, (GLenum buf))                                                                      \
    X(void, glReadBuffer, (GLenum src))

// Timer queries for the GPU time of a frame; without them that time stays unknown.
#define VELK_GL_TIMER_FUNCTIONS(X)                                                      \
    X(void, glGenQueries, (GLsizei n, GLuint * ids))                                    \
    X(void, glDeleteQueries, (GLsizei n, const GLuint* ids))                            \
    X(void, glBeginQuery, (GLenum target, GLuint id))                                   \
    X(void, glEndQuery, (GLenum target))                                                \
    X(void, glGetQueryObjectiv, (GLuint id, GLenum pname, GLint * params))              \
    X(void, glGetQueryObjectui64v, (GLuint id, GLenum pname, GLuint64 * params))

// Turns a list row into a member: the glUseProgram row becomes a pointer of that name taking a
// GLuint and starting as null.
#define VELK_GL_DECLARE_POINTER(ret, name, args) ret(*name) args = nullptr;

// The fetched entry points of one device, filled at each initialisation.
struct GlApi {
    // A row added to one of these lists becomes a member with no further edit here. The order of
    // expansion does not matter to callers, which use the names.
    VELK_GL_REQUIRED_FUNCTIONS(VELK_GL_DECLARE_POINTER)
    VELK_GL_FRAMEBUFFER_FUNCTIONS(VELK_GL_DECLARE_POINTER)
    VELK_GL_FRAMEBUFFER_TEXTURE_FUNCTIONS(VELK_GL_DECLARE_POINTER)
    VELK_GL_BASIC_FUNCTIONS(VELK_GL_DECLARE_POINTER)
    VELK_GL_TIMER_FUNCTIONS(VELK_GL_DECLARE_POINTER)
    VELK_GL_MULTI_DRAW_FUNCTIONS(VELK_GL_DECLARE_POINTER)

    bool hasFramebuffers = false;        // the whole framebuffer set
    // Kept apart from hasFramebuffers because multisampling through renderbuffers does without it,
    // while drawing into a texture needs both flags.
    bool hasFramebufferTexture = false;  // glFramebufferTexture2D
    // While false, the query pointers may be null and must not be called.
    bool hasTimerQueries = false;
    // While false, a caller has to issue each run through glDrawElements, a basic function and so
    // present after a successful load.
    bool hasMultiDraw = false;  // glMultiDrawElements
};

#undef VELK_GL_DECLARE_POINTER

// Looks an entry point up by name; null when it is unknown.
using GlProcLookup = std::function<void*(const char* name)>;

// Fetches every entry point into a cleared table. False when a required or basic one is
// missing; a missing optional one only clears its feature flag.
bool LoadGlFunctions(GlApi& api, const GlProcLookup& lookup);

}  // namespace gl
