// The OpenGL device's frame: where the scene is drawn (multisampled and reduced-resolution
// targets), the shadow pass, the frame's start and end with the upscale, the colour filter,
// the screen capture and the GPU timer.

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/gl_context.h"
#include "render/gl_shader_build.h"
#include "render/opengl_render_device.h"

using namespace gl;

namespace {

// Side in texels of the square depth texture that holds the shadow map; also the viewport of the
// shadow pass.
constexpr GLsizei kShadowMapSize = 4096;
// The two glPolygonOffset arguments of the shadow pass: the first scales with a triangle's slope
// in depth, the second is a constant in the smallest depth steps. Together they push the stored
// depth away from the light, so that a lit surface does not shadow itself.
constexpr float kShadowSlopeBias = 2.0f;
constexpr float kShadowConstantBias = 4.0f;
constexpr std::uint32_t kFilterMinWindowPixels = 16;
// Render scales from here up count as full size: 0.9995 builds no reduced target, 0.99 does.
constexpr float kScaledTargetThreshold = 0.999f;
constexpr double kNanosecondsPerMillisecond = 1e6;
constexpr const char* kFilterErrorPrefix = "[GL] filtro de color: ";

GLsizei AsSize(std::uint32_t value)
{
    return static_cast<GLsizei>(value);
}

}  // namespace

// ---- targets ----

bool OpenGLRenderDevice::BuildRenderTarget(RenderTarget& target, std::uint32_t samples, std::uint32_t width,
                                           std::uint32_t height)
{
    // A count of 0 asks for plain single-sampled storage. Both buffers get the same count, since a
    // framebuffer whose attachments differ in samples is not complete.
    const GLsizei sampleCount = samples > 1 ? static_cast<GLsizei>(samples) : 0;
    api_.glGenRenderbuffers(1, &target.color);
    api_.glBindRenderbuffer(GL_RENDERBUFFER, target.color);
    api_.glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount, GL_RGBA8, AsSize(width), AsSize(height));
    api_.glGenRenderbuffers(1, &target.depthStencil);
    api_.glBindRenderbuffer(GL_RENDERBUFFER, target.depthStencil);
    api_.glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount, GL_DEPTH24_STENCIL8, AsSize(width),
                                          AsSize(height));
    api_.glBindRenderbuffer(GL_RENDERBUFFER, 0);
    api_.glGenFramebuffers(1, &target.framebuffer);
    api_.glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    api_.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.color);
    api_.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.depthStencil);
    const bool complete = api_.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The window is left bound whether or not the build worked, so the caller has to bind the
    // scene target again afterwards.
    api_.glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        // Puts every name back to 0, which the rest of the frame code reads as "no such target".
        ReleaseRenderTarget(target);
    }
    return complete;
}

// Also accepts a target that was never built or only partly built: OpenGL ignores the name 0 when
// deleting renderbuffers.
void OpenGLRenderDevice::ReleaseRenderTarget(RenderTarget& target)
{
    if (target.framebuffer != 0) {
        api_.glDeleteFramebuffers(1, &target.framebuffer);
    }
    const GLuint renderbuffers[] = {target.color, target.depthStencil};
    api_.glDeleteRenderbuffers(2, renderbuffers);
    target = RenderTarget{};
}

void OpenGLRenderDevice::ReleaseFrameTargets()
{
    if (!api_.hasFramebuffers) {
        return;
    }
    // The window is bound first so that no target is deleted while it is the current framebuffer.
    api_.glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ReleaseRenderTarget(msaaTarget_);
    ReleaseRenderTarget(scaledTarget_);
    msaaSamples_ = 1;
}

// Builds the reduced-resolution target for the render scale and the multisampled target for
// the msaa option, both at the scene size. At initialisation, on resize and when either the
// scale or the msaa option changes.
void OpenGLRenderDevice::RebuildFrameTargets()
{
    ReleaseFrameTargets();
    // Without a reduced target the scene has the window's size. These values stand when the
    // function returns early or when the scaled build below fails.
    sceneWidth_ = width_;
    sceneHeight_ = height_;
    upscaled_ = false;
    if (!api_.hasFramebuffers || width_ == 0 || height_ == 0) {
        return;
    }
    if (renderScale_ < kScaledTargetThreshold) {
        const auto scaled = [this](std::uint32_t side) {
            // Rounds to the nearest pixel and never gives 0: a side of 1366 at scale 0.75 is
            // 1024.5, plus 0.5 is 1025.
            return std::max<std::uint32_t>(1, static_cast<std::uint32_t>(static_cast<float>(side) * renderScale_ + 0.5f));
        };
        // The scene size changes only once the target exists. If the build fails, the scene is
        // drawn at full size instead.
        if (BuildRenderTarget(scaledTarget_, 1, scaled(width_), scaled(height_))) {
            sceneWidth_ = scaled(width_);
            sceneHeight_ = scaled(height_);
        }
    }
    if (options_.msaa > 1) {
        GLint maxSamples = 0;
        api_.glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // Limits the option to what the driver offers: 8 asked with a maximum of 4 gives 4. The
        // inner max keeps a negative answer from turning into a huge unsigned count.
        const std::uint32_t samples = std::min<std::uint32_t>(options_.msaa, static_cast<std::uint32_t>(std::max(maxSamples, 0)));
        if (samples >= 2) {
            // Built after the scaled target because it takes the scene size settled above; Upscale
            // resolves one into the other, and a multisample resolve needs equal rectangles.
            if (BuildRenderTarget(msaaTarget_, samples, sceneWidth_, sceneHeight_)) {
                msaaSamples_ = samples;
            } else {
                std::fprintf(stderr, "[GL] el framebuffer del MSAA x%d no está completo; sin antialiasing\n",
                             static_cast<int>(samples));
            }
        }
    }
    BindSceneTarget();
}

// Before the upscale the scene goes to the multisampled target, else the reduced one, else
// the window; after it, to the window at full size.
void OpenGLRenderDevice::BindSceneTarget()
{
    // Without framebuffer objects the window is the only target, so just the viewport is set.
    if (!api_.hasFramebuffers) {
        api_.glViewport(0, 0, AsSize(width_), AsSize(height_));
        return;
    }
    GLuint framebuffer = 0;
    std::uint32_t width = width_;
    std::uint32_t height = height_;
    if (!upscaled_) {
        // When neither target exists this gives 0, the window, and the scene size is then the
        // window size too.
        framebuffer = msaaTarget_.framebuffer != 0 ? msaaTarget_.framebuffer : scaledTarget_.framebuffer;
        width = sceneWidth_;
        height = sceneHeight_;
    }
    api_.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    api_.glViewport(0, 0, AsSize(width), AsSize(height));
}

// Copies the multisampled scene to the window when the scene is drawn at full size.
void OpenGLRenderDevice::Resolve()
{
    // Nothing to do when the scene was drawn straight to the window; with a reduced target Upscale
    // does the resolve itself.
    if (msaaTarget_.framebuffer == 0 || scaledTarget_.framebuffer != 0) {
        return;
    }
    api_.glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaTarget_.framebuffer);
    api_.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Only colour is copied, so the window's depth buffer does not receive the scene's depth.
    api_.glBlitFramebuffer(0, 0, AsSize(width_), AsSize(height_), 0, 0, AsSize(width_), AsSize(height_),
                           GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The window now holds fresh unfiltered pixels, so a filter run made earlier in the frame, for
    // a capture, no longer counts.
    filterApplied_ = false;
    // Later drawing goes on in the multisampled target. Resolve can therefore run twice in a
    // frame, once for a capture and again in EndFrame, and the second copy includes what was drawn
    // in between.
    api_.glBindFramebuffer(GL_FRAMEBUFFER, msaaTarget_.framebuffer);
}

// Stretches the reduced scene over the window (resolving the samples first) and moves the
// rest of the frame to the window with a cleared depth.
void OpenGLRenderDevice::Upscale()
{
    // Runs once per frame, until BeginFrame clears the flag. A second stretch would paint the old
    // scene over whatever has been drawn on the window since.
    if (scaledTarget_.framebuffer == 0 || upscaled_) {
        return;
    }
    upscaled_ = true;
    filterApplied_ = false;
    const GLsizei sceneWidth = AsSize(sceneWidth_);
    const GLsizei sceneHeight = AsSize(sceneHeight_);
    // A multisampled source cannot be stretched by a blit, so the samples are first resolved at
    // equal size into the reduced target.
    if (msaaTarget_.framebuffer != 0) {
        api_.glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaTarget_.framebuffer);
        api_.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scaledTarget_.framebuffer);
        api_.glBlitFramebuffer(0, 0, sceneWidth, sceneHeight, 0, 0, sceneWidth, sceneHeight, GL_COLOR_BUFFER_BIT,
                               GL_NEAREST);
    }
    api_.glBindFramebuffer(GL_READ_FRAMEBUFFER, scaledTarget_.framebuffer);
    api_.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    api_.glBlitFramebuffer(0, 0, sceneWidth, sceneHeight, 0, 0, AsSize(width_), AsSize(height_), GL_COLOR_BUFFER_BIT,
                           GL_LINEAR);
    // The blits left different framebuffers bound for reading and drawing; this binds the window
    // for both.
    api_.glBindFramebuffer(GL_FRAMEBUFFER, 0);
    api_.glViewport(0, 0, AsSize(width_), AsSize(height_));
    // The scene's depth stayed in its own target, so what follows on the window must start from an
    // empty depth buffer.
    api_.glClear(GL_DEPTH_BUFFER_BIT);
}

// Brings the scene to the window by whichever route the targets call for. After Upscale the window
// stays bound, after Resolve the multisampled target does.
void OpenGLRenderDevice::FinishScene()
{
    if (scaledTarget_.framebuffer != 0) {
        Upscale();
    } else {
        Resolve();
    }
}

// ---- frame ----

void OpenGLRenderDevice::BeginFrame(float r, float g, float b)
{
    if (!HasContext()) {
        return;
    }
    // Must be reset before BindSceneTarget, which would otherwise send the new frame to the window
    // at full size.
    upscaled_ = false;
    sceneDrawn_ = false;
    filterApplied_ = false;
    filterInCapture_ = false;
    BindSceneTarget();
    // A shadow map lasts one frame: it counts as valid again only when EndShadowPass has run after
    // this point.
    shadowMapValid_ = false;
    api_.glClearColor(r, g, b, 1.0f);
    api_.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    UploadUniforms();
    modelLight_ = 0.0f;
    modelSky_ = 1.0f;
    // Started after the clear and the uniform upload, so neither is part of the measured time.
    StartGpuTimer();
}

void OpenGLRenderDevice::EndFrame()
{
    if (!HasContext()) {
        return;
    }
    // Stopped before FinishScene, so the resolve or stretch done here, the filter and the buffer
    // swap stay out of the GPU time.
    StopGpuTimer();
    FinishScene();
    if (api_.hasFramebuffers) {
        // Resolve leaves the multisampled target bound, while the filter has to draw on the
        // window.
        api_.glBindFramebuffer(GL_FRAMEBUFFER, 0);
        api_.glViewport(0, 0, AsSize(width_), AsSize(height_));
    }
    ApplyColorFilter();
    platform::SwapGlBuffers(context_);
    filterApplied_ = false;
    filterInCapture_ = false;
    // Publishes the finished frame's counts and starts the next frame from zero.
    lastFrameStats_ = frameStats_;
    frameStats_ = FrameStats{};
}

// Clears the depth of whatever is bound: the scene target before the upscale, the window after it.
void OpenGLRenderDevice::ClearDepth()
{
    if (HasContext()) {
        api_.glClear(GL_DEPTH_BUFFER_BIT);
    }
}

// ---- shadow pass ----

bool OpenGLRenderDevice::EnsureShadowFramebuffer()
{
    // Built on first use and kept. A failed build leaves the name at 0, so the next shadow pass
    // tries again.
    if (shadowFramebuffer_ != 0) {
        return true;
    }
    if (!api_.hasFramebuffers || !api_.hasFramebufferTexture) {
        return false;
    }
    api_.glGenTextures(1, &shadowTexture_);
    // Texture unit 1 belongs to the shadow map. Unit 0 is made active again afterwards, as the
    // other texture code here works on it.
    api_.glActiveTexture(GL_TEXTURE1);
    api_.glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    api_.glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(GL_DEPTH_COMPONENT24), kShadowMapSize, kShadowMapSize, 0,
                      GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    api_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(GL_LINEAR));
    api_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(GL_LINEAR));
    api_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(GL_CLAMP_TO_BORDER));
    api_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(GL_CLAMP_TO_BORDER));
    // Outside the map a lookup reads depth 1, the farthest value. With the less-or-equal
    // comparison below, points beyond the map's edge come out lit.
    const float border[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    api_.glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    // Makes the texture return the result of comparing a reference depth with the stored one,
    // instead of the depth itself.
    api_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, static_cast<GLint>(GL_COMPARE_REF_TO_TEXTURE));
    api_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, static_cast<GLint>(GL_LEQUAL));
    api_.glBindTexture(GL_TEXTURE_2D, 0);
    api_.glActiveTexture(GL_TEXTURE0);

    api_.glGenFramebuffers(1, &shadowFramebuffer_);
    api_.glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    api_.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    // There is no colour attachment, so the framebuffer is told to draw and read none; older
    // OpenGL versions call it incomplete otherwise.
    api_.glDrawBuffer(GL_NONE);
    api_.glReadBuffer(GL_NONE);
    const bool complete = api_.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Building bound the shadow framebuffer, so the scene target and its viewport are restored on
    // success and failure alike.
    BindSceneTarget();
    if (!complete) {
        std::fputs("[GL] el framebuffer de las sombras no está completo\n", stderr);
        ReleaseShadowFramebuffer();
    }
    return complete;
}

void OpenGLRenderDevice::ReleaseShadowFramebuffer()
{
    if (shadowFramebuffer_ != 0) {
        api_.glDeleteFramebuffers(1, &shadowFramebuffer_);
        shadowFramebuffer_ = 0;
    }
    if (shadowTexture_ != 0) {
        api_.glDeleteTextures(1, &shadowTexture_);
        shadowTexture_ = 0;
    }
    shadowMapValid_ = false;
}

// Redirects drawing to the shadow map, seen from the light, until EndShadowPass. When shadows are
// off, a pass is already open or the framebuffer cannot be built, no pass is opened.
void OpenGLRenderDevice::BeginShadowPass(const Matrix4& lightViewProjection, float radius)
{
    if (options_.sunShadows == 0 || inShadowPass_ || !HasContext() || !EnsureShadowFramebuffer()) {
        return;
    }
    inShadowPass_ = true;
    shadowMapValid_ = false;
    lightViewProjection_ = lightViewProjection;
    shadowRadius_ = radius;
    api_.glActiveTexture(GL_TEXTURE1);
    // The shadow texture is unbound from its unit first: sampling a texture while drawing into it
    // gives undefined results.
    api_.glBindTexture(GL_TEXTURE_2D, 0);
    api_.glActiveTexture(GL_TEXTURE0);
    api_.glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    api_.glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    api_.glClear(GL_DEPTH_BUFFER_BIT);
    api_.glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // With culling off, faces turned away from the light write depth too.
    api_.glDisable(GL_CULL_FACE);
    api_.glEnable(GL_POLYGON_OFFSET_FILL);
    api_.glPolygonOffset(kShadowSlopeBias, kShadowConstantBias);
    // The camera's matrix is set aside and the light's takes its place; the dirty flag marks the
    // uniforms as needing a new upload.
    savedViewProjection_ = viewProjection_;
    viewProjection_ = lightViewProjection;
    uniformsDirty_ = true;
}

void OpenGLRenderDevice::EndShadowPass()
{
    // Does nothing when BeginShadowPass declined, so callers can pair the two without checking.
    if (!inShadowPass_) {
        return;
    }
    inShadowPass_ = false;
    BindSceneTarget();
    api_.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    api_.glDisable(GL_POLYGON_OFFSET_FILL);
    api_.glEnable(GL_CULL_FACE);
    api_.glActiveTexture(GL_TEXTURE1);
    // The map can be sampled again now that it is no longer the drawing target.
    api_.glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    api_.glActiveTexture(GL_TEXTURE0);
    shadowMapValid_ = true;
    uniformsDirty_ = true;
    // The camera's matrix returns. A view set during the pass is overwritten here.
    viewProjection_ = savedViewProjection_;
}

// ---- colour filter ----

bool OpenGLRenderDevice::BuildColorFilter()
{
    // Assumed failed until the last step succeeds. ApplyColorFilter checks this flag, so broken
    // shaders are not compiled again every frame.
    filterFailed_ = true;
    filterVertexShader_ = CompileGlShader(api_, GL_VERTEX_SHADER, setup_.sources.filterVertex, kFilterErrorPrefix);
    filterFragmentShader_ =
        CompileGlShader(api_, GL_FRAGMENT_SHADER, setup_.sources.filterFragment, kFilterErrorPrefix);
    filterProgram_ = LinkGlProgram(api_, filterVertexShader_, filterFragmentShader_, "");
    if (filterProgram_ == 0) {
        return false;
    }
    filterParamsLocation_ = api_.glGetUniformLocation(filterProgram_, "u_Params");
    api_.glUseProgram(filterProgram_);
    // The source image is read from texture unit 0, where ApplyColorFilter binds its copy of the
    // window.
    api_.glUniform1i(api_.glGetUniformLocation(filterProgram_, "u_Source"), 0);
    api_.glUseProgram(0);
    // No program is bound any more, so the model program must not be taken for the current one.
    modelProgramCurrent_ = false;
    // The filter draws without vertex buffers, but a core profile context still requires a vertex
    // array to be bound.
    api_.glGenVertexArrays(1, &emptyVertexArray_);
    filterFailed_ = false;
    return true;
}

// Each name is zeroed once deleted, so a second call finds nothing left to delete.
void OpenGLRenderDevice::ReleaseColorFilter()
{
    if (filterProgram_ != 0) {
        api_.glDeleteProgram(filterProgram_);
        filterProgram_ = 0;
    }
    if (filterVertexShader_ != 0) {
        api_.glDeleteShader(filterVertexShader_);
        filterVertexShader_ = 0;
    }
    if (filterFragmentShader_ != 0) {
        api_.glDeleteShader(filterFragmentShader_);
        filterFragmentShader_ = 0;
    }
    if (emptyVertexArray_ != 0) {
        api_.glDeleteVertexArrays(1, &emptyVertexArray_);
        emptyVertexArray_ = 0;
    }
    if (filterCopyFramebuffer_ != 0) {
        api_.glDeleteFramebuffers(1, &filterCopyFramebuffer_);
        filterCopyFramebuffer_ = 0;
    }
    if (filterCopyTexture_ != 0) {
        api_.glDeleteTextures(1, &filterCopyTexture_);
        filterCopyTexture_ = 0;
    }
    filterParamsLocation_ = -1;
    filterCopyWidth_ = filterCopyHeight_ = 0;
}

// Runs the colour-vision filter over the finished window image, at most once per frame.
void OpenGLRenderDevice::ApplyColorFilter()
{
    if (filterMode_ == 0 || filterStrength_ <= 0.0f || filterFailed_ || filterApplied_ || !api_.hasFramebuffers ||
        !api_.hasFramebufferTexture || width_ < kFilterMinWindowPixels || height_ < kFilterMinWindowPixels) {
        return;
    }
    if (filterProgram_ == 0 && !BuildColorFilter()) {
        return;
    }
    // The copy must match the window pixel for pixel, so a resize discards it and the block below
    // makes a new one.
    if (filterCopyTexture_ != 0 && (filterCopyWidth_ != width_ || filterCopyHeight_ != height_)) {
        api_.glDeleteFramebuffers(1, &filterCopyFramebuffer_);
        api_.glDeleteTextures(1, &filterCopyTexture_);
        filterCopyFramebuffer_ = filterCopyTexture_ = 0;
    }
    if (filterCopyTexture_ == 0) {
        api_.glGenTextures(1, &filterCopyTexture_);
        api_.glActiveTexture(GL_TEXTURE0);
        api_.glBindTexture(GL_TEXTURE_2D, filterCopyTexture_);
        api_.glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(GL_RGBA8), AsSize(width_), AsSize(height_), 0, GL_RGBA,
                          GL_UNSIGNED_BYTE, nullptr);
        // Copy and window have the same size, so nearest sampling fetches exactly the matching
        // pixel.
        api_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(GL_NEAREST));
        api_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(GL_NEAREST));
        api_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(GL_CLAMP_TO_EDGE));
        api_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(GL_CLAMP_TO_EDGE));
        api_.glBindTexture(GL_TEXTURE_2D, 0);
        api_.glGenFramebuffers(1, &filterCopyFramebuffer_);
        api_.glBindFramebuffer(GL_FRAMEBUFFER, filterCopyFramebuffer_);
        api_.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, filterCopyTexture_, 0);
        const bool complete = api_.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        api_.glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            api_.glDeleteFramebuffers(1, &filterCopyFramebuffer_);
            api_.glDeleteTextures(1, &filterCopyTexture_);
            filterCopyFramebuffer_ = filterCopyTexture_ = 0;
            // Turns the filter off rather than retrying the allocation every frame.
            filterFailed_ = true;
            return;
        }
        filterCopyWidth_ = width_;
        filterCopyHeight_ = height_;
    }
    // A shader cannot sample the window's own buffer, so the image is copied to a texture and
    // drawn back from there.
    api_.glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    api_.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, filterCopyFramebuffer_);
    api_.glBlitFramebuffer(0, 0, AsSize(width_), AsSize(height_), 0, 0, AsSize(width_), AsSize(height_),
                           GL_COLOR_BUFFER_BIT, GL_NEAREST);
    api_.glBindFramebuffer(GL_FRAMEBUFFER, 0);
    api_.glViewport(0, 0, AsSize(width_), AsSize(height_));
    // The pass must reach every pixel and replace it, so depth, culling, blending and scissor are
    // off. Only depth testing and culling are enabled again below; later code that needs blending
    // or a scissor has to enable it.
    api_.glDisable(GL_DEPTH_TEST);
    api_.glDisable(GL_CULL_FACE);
    api_.glDisable(GL_BLEND);
    api_.glDisable(GL_SCISSOR_TEST);
    api_.glBindVertexArray(emptyVertexArray_);
    api_.glActiveTexture(GL_TEXTURE0);
    api_.glBindTexture(GL_TEXTURE_2D, filterCopyTexture_);
    api_.glUseProgram(filterProgram_);
    const float params[4] = {static_cast<float>(filterMode_), filterStrength_, 0.0f, 0.0f};
    api_.glUniform4fv(filterParamsLocation_, 1, params);
    // Three vertices with no attribute data: the vertex shader has to produce the positions
    // itself.
    api_.glDrawArrays(GL_TRIANGLES, 0, 3);
    api_.glEnable(GL_DEPTH_TEST);
    api_.glEnable(GL_CULL_FACE);
    api_.glBindTexture(GL_TEXTURE_2D, 0);
    api_.glBindVertexArray(0);
    api_.glUseProgram(0);
    modelProgramCurrent_ = false;
    filterApplied_ = true;
}

// ---- capture ----

bool OpenGLRenderDevice::CaptureFrame(std::vector<std::uint8_t>& pixels, std::uint32_t& width,
                                      std::uint32_t& height)
{
    // On failure the pixel buffer and both sizes are left untouched.
    if (!HasContext() || width_ == 0 || height_ == 0) {
        return false;
    }
    width = width_;
    height = height_;
    // With a reduced target this ends the scaled part of the frame, and anything drawn after the
    // capture lands on the window at full size.
    FinishScene();
    if (api_.hasFramebuffers) {
        api_.glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // With a reduced target EndFrame will not filter a second time, since the applied flag stays
    // set. With only a multisampled one, Resolve copies the scene again and clears the flag, so
    // EndFrame filters the new copy.
    if (filterInCapture_) {
        ApplyColorFilter();
    }
    // Widened before multiplying, so the byte count is not computed in 32 bits.
    pixels.resize(static_cast<std::size_t>(width) * height * 4);
    // Reads the back buffer, so the capture has to come before EndFrame swaps it away.
    api_.glReadBuffer(GL_BACK);
    api_.glPixelStorei(GL_PACK_ALIGNMENT, 1);
    api_.glReadPixels(0, 0, AsSize(width), AsSize(height), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    BindSceneTarget();

    // OpenGL reads bottom-up; the capture is top-down blue, green, red, 255 like a 32-bit BMP.
    // The rows are swapped in place, top with bottom, a pixel at a time as one 4-byte word.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // For a height of 3 the pairs are 0 with 2, then 1 with itself. The middle row of an odd
    // height must be visited too, because its colours still need reordering.
    for (std::uint32_t top = 0, bottom = height - 1; top <= bottom; ++top, --bottom) {
        std::uint8_t* upper = pixels.data() + static_cast<std::size_t>(top) * rowBytes;
        std::uint8_t* lower = pixels.data() + static_cast<std::size_t>(bottom) * rowBytes;
        for (std::size_t at = 0; at < rowBytes; at += 4) {
            std::uint8_t fromUpper[4];
            std::uint8_t fromLower[4];
            // Both pixels are read before either is written. In the middle row they are the same
            // pixel, and both writes then store the same value.
            std::memcpy(fromUpper, upper + at, 4);
            std::memcpy(fromLower, lower + at, 4);
            // Red and blue trade places and alpha becomes opaque: 10, 20, 30, 0 is stored as 30,
            // 20, 10, 255.
            const std::uint8_t toUpper[4] = {fromLower[2], fromLower[1], fromLower[0], 255};
            const std::uint8_t toLower[4] = {fromUpper[2], fromUpper[1], fromUpper[0], 255};
            std::memcpy(upper + at, toUpper, 4);
            std::memcpy(lower + at, toLower, 4);
        }
        // Reached with a height of 1, where decrementing the unsigned row would wrap to 4294967295
        // and keep the loop running.
        if (bottom == 0) {
            break;
        }
    }
    return true;
}

// ---- GPU timer ----

void OpenGLRenderDevice::StartGpuTimer()
{
    if (!api_.hasTimerQueries || timerStarted_) {
        return;
    }
    // The queries are created on first use, and again after ReleaseGpuTimer has zeroed the names.
    if (timerQueries_[0] == 0) {
        api_.glGenQueries(kTimerQueryCount, timerQueries_.data());
        timerPending_.fill(false);
        timerIndex_ = 0;
    }
    // A query still waiting for its result must not be begun again, as that would discard the
    // result.
    if (timerPending_[timerIndex_] && !CollectGpuTimer(timerIndex_)) {
        return;  // the GPU has not finished that frame yet: this frame goes untimed
    }
    api_.glBeginQuery(GL_TIME_ELAPSED, timerQueries_[timerIndex_]);
    timerStarted_ = true;
}

// Ends this frame's query and reads the oldest one, issued three frames ago, without waiting.
void OpenGLRenderDevice::StopGpuTimer()
{
    if (!timerStarted_) {
        return;
    }
    api_.glEndQuery(GL_TIME_ELAPSED);
    timerPending_[timerIndex_] = true;
    timerStarted_ = false;
    // The queries form a ring: the next slot is both the oldest one issued and the one the next
    // frame will use.
    timerIndex_ = (timerIndex_ + 1) % kTimerQueryCount;
    if (timerPending_[timerIndex_]) {
        // The answer can be ignored: if the result is not ready the slot stays pending, and
        // StartGpuTimer asks again.
        CollectGpuTimer(timerIndex_);
    }
}

// Takes a pending query's time when the GPU has it; false while it is not ready.
bool OpenGLRenderDevice::CollectGpuTimer(int index)
{
    GLint available = 0;
    // Asking for availability first avoids a stall, since fetching an unfinished result makes the
    // CPU wait for the GPU.
    api_.glGetQueryObjectiv(timerQueries_[index], GL_QUERY_RESULT_AVAILABLE, &available);
    if (available == 0) {
        return false;
    }
    GLuint64 nanoseconds = 0;
    api_.glGetQueryObjectui64v(timerQueries_[index], GL_QUERY_RESULT, &nanoseconds);
    // Nanoseconds to milliseconds: 16600000 becomes 16.6. The value stays until another query
    // delivers.
    gpuMs_ = static_cast<float>(static_cast<double>(nanoseconds) / kNanosecondsPerMillisecond);
    timerPending_[index] = false;
    return true;
}

void OpenGLRenderDevice::ReleaseGpuTimer()
{
    if (timerQueries_[0] != 0) {
        api_.glDeleteQueries(kTimerQueryCount, timerQueries_.data());
    }
    // A zero first name makes StartGpuTimer create the queries anew.
    timerQueries_.fill(0);
    timerPending_.fill(false);
    timerStarted_ = false;
    timerIndex_ = 0;
}

// Gives the scene's size in pixels when each pixel has a single sample. It refuses during the
// shadow pass, where the bound target is the map, and with multisampling; the outputs are then
// left unchanged.
bool OpenGLRenderDevice::SceneSampleGrid(std::uint32_t& width, std::uint32_t& height)
{
    if (!HasContext() || inShadowPass_ || msaaSamples_ > 1 || sceneWidth_ == 0 || sceneHeight_ == 0) {
        return false;
    }
    width = sceneWidth_;
    height = sceneHeight_;
    return true;
}
