/*
 * Draws block meshes, instanced meshes, swarms, single models and the interface through a table of
 * loaded OpenGL functions. Setters for camera, light and time store values and raise a dirty flag;
 * the next world or model draw uploads them, so the order of the setters does not matter.
 * Positions are made relative to a drawing origin on the CPU before they reach a shader. Much of
 * the state is a cache of what the driver already holds (current program, bound palette, sent
 * light and sway), and code that rebuilds or switches programs has to reset it. Initialize must
 * succeed before anything can be drawn, and interface draws come after the scene because the first
 * of them stretches a scaled scene to the window.
 */
#include "render/opengl_render_device.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "platform/gl_context.h"
#include "render/gl_shader_build.h"
#include "render/shader_block_ids.h"
#include "render/shared_quad_indices.h"
#include "render/world_palette.h"

using namespace gl;

namespace {

constexpr float kOriginWrapBlocks = 4096.0f;
constexpr GLuint kAttribPacked = 0;
constexpr GLuint kAttribInstance = 1;
constexpr GLuint kAttribLight = 2;
constexpr GLuint kAttribSwarmRotation = 3;
// Locations 4 to 7 take the four groups of four matrix floats and location 8 the light and glow
// values. DrawModelGroup walks this range as one run, so the numbers must stay consecutive.
constexpr GLuint kAttribModelRow0 = 4;
constexpr GLuint kAttribModelLight = 8;
constexpr GLsizei kChunkVertexStride = sizeof(ChunkVertex);
// Meshes of at most this many vertices store 16-bit indices.
constexpr std::size_t kShortIndexVertexLimit = 65536;
// One record is 16 matrix floats followed by block light, sky light, glow amount and glow colour:
// 20 floats, 80 bytes, read as five attributes of four floats.
constexpr GLsizei kModelRecordFloats = 20;
constexpr GLsizei kModelRecordStride = kModelRecordFloats * sizeof(float);
constexpr GLsizei kUiVertexStride = sizeof(UiVertex);
constexpr std::size_t kPaletteFloatsPerSlot = kPaletteColors * 4;
constexpr float kMinRenderScale = 0.5f;
constexpr float kMaxRenderScale = 1.0f;
constexpr float kRenderScaleEpsilon = 0.001f;
constexpr float kShadowMapTexel = 1.0f / 4096.0f;
constexpr float kShadowDepthBias = 0.0004f;
// Unit 0 is taken by the glyph and picture textures, so the shadow map can stay bound on its own
// unit.
constexpr GLint kShadowTextureUnit = 1;
constexpr const char* kWorldErrorPrefix = "[GL] ";
constexpr const char* kSwarmErrorPrefix = "[GL Swarm] ";

// With a buffer bound, OpenGL takes a byte offset into it where the signature asks for a pointer.
// The result is never dereferenced here.
const void* ByteOffset(std::size_t offset)
{
    return reinterpret_cast<const void*>(offset);
}

bool IsZero(const Vector3& v)
{
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

// Brings a coordinate into the range 0 to 4096. Rounding down, rather than toward zero, keeps
// negative input in that range too: 5000 gives 904, and -10 gives -10 + 4096 = 4086.
float WrapAxis(float value)
{
    return value - std::floor(value / kOriginWrapBlocks) * kOriginWrapBlocks;
}

// A model matrix with its translation row made origin-relative.
Matrix4 RelativeModel(const Matrix4& model, const Vector3& origin)
{
    Matrix4 relative = model;
    relative.m[12] -= origin.x;
    relative.m[13] -= origin.y;
    relative.m[14] -= origin.z;
    return relative;
}

// The surface treatments instances may need: ores, patterns, glass and magma only show at a
// scale above one half, as the vertex stage reads the scale.
// The treatments instanced faces need: those the mesh's faces need at half scale or less
// (facePaths), the lit-alone particles' and, when they bend, the plants' leaves. Every one when
// an instance is drawn above half scale, where the faces' own rules for glass, magma, ores and
// patterns take effect.
std::uint32_t InstanceSurfacePaths(const MeshInstance* instances, std::uint32_t count, float sway,
                                   std::uint32_t facePaths)
{
    // These four treatments show only above half scale, so they are dropped first. One larger
    // instance below brings them back by returning the full set.
    std::uint32_t paths = facePaths & ~(shader_blocks::kPathOre | shader_blocks::kPathPattern |
                                        shader_blocks::kPathGlass | shader_blocks::kPathMagma);
    if (sway > 0.0f) {
        paths |= shader_blocks::kPathLeaves;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        const float w = instances[i].w;
        // The scale is packed in w together with a mark. From -64 downwards it is what remains
        // past -64, so -64.25 means 0.25; otherwise it is the absolute value, so both 0.25 and
        // -0.25 mean 0.25.
        const float scale = w <= -64.0f ? -w - 64.0f : std::fabs(w);
        // Written as a negated comparison so that a NaN scale also lands here and gets the full
        // set of treatments.
        if (!(scale <= 0.5f)) {
            return shader_blocks::kAllSurfacePaths;
        }
        // Both negative encodings, -0.25 as well as -64.25, mark an instance lit alone. One such
        // instance is enough to need the path for the whole draw.
        if (w < 0.0f) {
            paths |= shader_blocks::kPathPrelit;
        }
    }
    return paths;
}

// Clearing the name makes a second release of the same variable do nothing, which lets the failure
// paths and Shutdown call this without tracking what was built.
void ReleaseShader(const GlApi& api, GLuint& shader)
{
    if (shader != 0) {
        api.glDeleteShader(shader);
        shader = 0;
    }
}

}  // namespace

OpenGLRenderDevice::OpenGLRenderDevice() : OpenGLRenderDevice(OpenGLDeviceSetup{}) {}

// Makes no OpenGL call: the context and the objects in it are first created by Initialize. The
// matrices start as identity so they hold defined values until a camera is set.
OpenGLRenderDevice::OpenGLRenderDevice(OpenGLDeviceSetup setup) : setup_(std::move(setup))
{
    viewProjection_ = IdentityMatrix4();
    lightViewProjection_ = IdentityMatrix4();
    savedViewProjection_ = IdentityMatrix4();
}

// Shutdown clears the context pointer, so after an explicit Shutdown there is no second context to
// destroy here.
OpenGLRenderDevice::~OpenGLRenderDevice()
{
    Shutdown();
}

// Works in strict order, since each step needs the one before: context, function table, fixed
// state, world programs, frame targets, buffers, interface program. A failure returns false and
// leaves what was already made to Shutdown. A device that holds a context refuses another
// Initialize, so a retry after a later step failed needs Shutdown first.
bool OpenGLRenderDevice::Initialize(platform::AppWindow* window, std::uint32_t width, std::uint32_t height,
                                    std::uint8_t vsync)
{
    vsync_ = vsync;
    window_ = window;
    width_ = width;
    height_ = height;
    if (window == nullptr || context_ != nullptr) {
        return false;
    }
    context_ = platform::CreateGlContext(*window, nullptr);
    if (context_ == nullptr) {
        return false;
    }
    // A lookup given in the setup takes the place of the platform's own.
    const GlProcLookup lookup = setup_.lookup ? setup_.lookup : GlProcLookup(platform::GetGlProcAddress);
    functionsLoaded_ = LoadGlFunctions(api_, lookup);
    if (!functionsLoaded_) {
        return false;
    }
    api_.glEnable(GL_DEPTH_TEST);
    api_.glDepthFunc(GL_LESS);
    api_.glEnable(GL_CULL_FACE);
    api_.glCullFace(GL_BACK);
    // Clockwise triangles count as front faces, the opposite of OpenGL's default. Meshes wound the
    // other way would be culled.
    api_.glFrontFace(GL_CW);
    platform::SetGlSwapInterval(vsync);
    api_.glViewport(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
    if (!BuildWorldPrograms()) {
        return false;
    }
    RebuildFrameTargets();
    api_.glGenBuffers(1, &instanceBuffer_);
    // The colours grow with the highest slot set, so the slots a game never sets cost nothing.
    paletteColors_.clear();
    // The list being non-empty is also what SetModelPalette takes as a sign that the device is
    // initialised.
    palettePresent_.assign(kModelPaletteSlots, 0);
    // -1 equals no slot number, so the first model draw has to upload its palette.
    boundPaletteSlot_ = -1;
    return BuildInterfaceProgram();
}

// Deletes the OpenGL objects while the context still exists, then resets the fields whether or not
// there was one. The fields must go back to zero because a later Initialize on the same device
// starts from them.
void OpenGLRenderDevice::Shutdown()
{
    if (HasContext()) {
        // Deletion acts on the context current on this thread, so this device's context has to be
        // current before the first delete.
        platform::MakeGlContextCurrent(context_);
        if (glyphTexture_ != 0) {
            api_.glDeleteTextures(1, &glyphTexture_);
        }
        if (pictureTexture_ != 0) {
            api_.glDeleteTextures(1, &pictureTexture_);
        }
        const GLuint uiBuffers[] = {uiVertexBuffer_, uiIndexBuffer_};
        // glDeleteBuffers ignores the name 0, so buffers that were never created need no test.
        api_.glDeleteBuffers(2, uiBuffers);
        if (uiVertexArray_ != 0) {
            api_.glDeleteVertexArrays(1, &uiVertexArray_);
        }
        if (uiProgram_ != 0) {
            api_.glDeleteProgram(uiProgram_);
        }
        ReleaseShader(api_, uiVertexShader_);
        ReleaseShader(api_, uiFragmentShader_);
        ReleaseFrameTargets();
        ReleaseShadowFramebuffer();
        for (auto& entry : meshes_) {
            api_.glDeleteVertexArrays(1, &entry.second.vertexArray);
            // A mesh that draws with the shared index list has 0 as its own index buffer. The
            // shared buffer is therefore deleted once, further down, and not with each mesh.
            const GLuint buffers[] = {entry.second.vertexBuffer, entry.second.indexBuffer};
            api_.glDeleteBuffers(2, buffers);
        }
        ReleaseColorFilter();
        ReleaseGpuTimer();
        ReleaseWorldPrograms();
        const GLuint instanceBuffers[] = {instanceBuffer_, swarmBuffer_, batchBuffer_, sharedQuadIndices_};
        api_.glDeleteBuffers(4, instanceBuffers);
    }
    meshes_.clear();
    glyphTexture_ = pictureTexture_ = uiVertexBuffer_ = uiIndexBuffer_ = uiVertexArray_ = uiProgram_ = 0;
    pictureShown_ = nullptr;
    uiScreenSizeLocation_ = uiFontTextureLocation_ = uiPictureLocation_ = -1;
    instanceBuffer_ = swarmBuffer_ = batchBuffer_ = sharedQuadIndices_ = 0;
    worldProgram_ = modelProgram_ = swarmProgram_ = Program{};
    worldVertexShader_ = modelVertexShader_ = swarmVertexShader_ = worldFragmentShader_ = 0;
    modelFragmentShader_ = swarmFragmentShader_ = 0;
    worldVariants_.clear();
    paletteColors_.clear();
    paletteColors_.shrink_to_fit();
    palettePresent_.clear();
    palettePresent_.shrink_to_fit();
    boundPaletteSlot_ = -1;
    batchQueue_.clear();
    batchOpen_ = false;
    if (context_ != nullptr) {
        // The context is released from the thread before it is destroyed, so none of the calls
        // that follow can still have it as current.
        platform::MakeGlContextCurrent(nullptr);
        platform::DestroyGlContext(context_);
        context_ = nullptr;
    }
    api_ = GlApi{};
    functionsLoaded_ = false;
}

// A size with a zero side, as a minimised window can report, is ignored and the last usable size
// kept. Frame targets depend on the size and are rebuilt with it.
void OpenGLRenderDevice::Resize(std::uint32_t width, std::uint32_t height)
{
    if (width == 0 || height == 0) {
        return;
    }
    width_ = width;
    height_ = height;
    if (!HasContext()) {
        return;
    }
    api_.glViewport(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
    RebuildFrameTargets();
}

void OpenGLRenderDevice::SetRenderScale(float scale)
{
    // Requests outside the range are pulled in: 0.3 becomes 0.5 and 2.0 becomes 1.0.
    scale = std::clamp(scale, kMinRenderScale, kMaxRenderScale);
    // Rebuilding the frame targets is costly, so tiny changes are dropped: going from 0.75 to
    // 0.7505 does nothing. The comparison is with the last accepted scale, so small steps add up
    // until they pass the threshold.
    if (std::fabs(scale - renderScale_) < kRenderScaleEpsilon) {
        return;
    }
    renderScale_ = scale;
    if (HasContext() && width_ != 0 && height_ != 0) {
        RebuildFrameTargets();
    }
}

// ---- camera, light and time ----

Vector3 OpenGLRenderDevice::OriginWrap() const
{
    // Each axis stays between 0 and 4096 however far the origin lies, which keeps the uniform's
    // precision. The origin itself is not sent to the shader.
    return {WrapAxis(drawingOrigin_.x), WrapAxis(drawingOrigin_.y), WrapAxis(drawingOrigin_.z)};
}

// Sets the drawing origin to zero, so the matrix must expect absolute positions. Instanced draws
// then upload the caller's array directly, without the shifted copy.
void OpenGLRenderDevice::SetCamera(const Matrix4& viewProjection, const Vector3& cameraPosition)
{
    drawingOrigin_ = Vector3{};
    carriedLightRelative_ = lighting_.carriedLightPosition;
    viewProjection_ = viewProjection;
    cameraRelative_ = cameraPosition;
    uniformsDirty_ = true;
}

// The matrix must be built for positions already relative to the origin, because the draws
// subtract it from what they send. With a camera at x = 100010 and an origin of 100000 the shader
// sees 10; near 100000 a float moves in steps of about 0.008, while near 10 the steps are far
// finer.
void OpenGLRenderDevice::SetCameraWithOrigin(const Matrix4& viewProjection, const Vector3& cameraPosition,
                                             const Vector3& origin)
{
    drawingOrigin_ = origin;
    cameraRelative_ = cameraPosition - origin;
    // The light is kept in absolute coordinates in lighting_, so its relative position is worked
    // out again whenever the origin moves.
    carriedLightRelative_ = lighting_.carriedLightPosition - origin;
    viewProjection_ = viewProjection;
    uniformsDirty_ = true;
}

void OpenGLRenderDevice::SetTime(float seconds)
{
    time_ = seconds;
    uniformsDirty_ = true;
}

void OpenGLRenderDevice::SetSceneLighting(const SceneLighting& lighting)
{
    lighting_ = lighting;
    // SetCameraWithOrigin does the same subtraction, so lighting and camera may be set in either
    // order.
    carriedLightRelative_ = lighting.carriedLightPosition - drawingOrigin_;
    uniformsDirty_ = true;
}

// Does not raise the dirty flag: these values belong to single models, not to the frame. DrawModel
// compares them with what was last sent, or copies them into the batch record.
void OpenGLRenderDevice::SetModelLight(float block, float sky)
{
    modelLight_ = block;
    modelSky_ = sky;
}

void OpenGLRenderDevice::SetModelGlow(float amount, std::uint32_t colour)
{
    modelGlowAmount_ = std::clamp(amount, 0.0f, 1.0f);
    // Keeping 24 bits drops anything above the colour and lets a batch record carry it as one
    // float without rounding.
    modelGlowColour_ = colour & 0xFFFFFFu;
}

// Stores the limited values only. No program uniform depends on them here, so nothing is marked
// dirty.
void OpenGLRenderDevice::SetColorFilter(std::uint8_t mode, float strength)
{
    filterMode_ = ClampColorFilterMode(mode);
    filterStrength_ = ClampColorFilterStrength(strength);
}

void OpenGLRenderDevice::IncludeFilterInCapture()
{
    filterInCapture_ = true;
}

// ---- programs ----

void OpenGLRenderDevice::LookUpUniforms(Program& program)
{
    // One list serves the world, model and swarm programs. A name that a program does not use
    // yields -1, and OpenGL ignores uniform calls at location -1, so most senders need no test.
    ProgramUniforms& u = program.uniforms;
    const auto find = [this, &program](const char* name) { return api_.glGetUniformLocation(program.id, name); };
    u.viewProjection = find("u_ViewProjection");
    u.cameraPos = find("u_CameraPos");
    u.fogStart = find("u_FogStart");
    u.fogEnd = find("u_FogEnd");
    u.time = find("u_Time");
    u.sway = find("u_Sway");
    u.originWrap = find("u_OriginWrap");
    u.palette = find("u_Palette");
    u.blockTraits = find("u_BlockTraits");
    u.ambient = find("u_Ambient");
    u.seasonTint = find("u_SeasonTint");
    u.snowCover = find("u_SnowCover");
    u.lightDirection = find("u_LightDirection");
    u.lightColor = find("u_LightColor");
    u.fogColor = find("u_FogColor");
    u.skyColor = find("u_SkyColor");
    u.carriedLight = find("u_CarriedLight");
    u.carriedLightColor = find("u_CarriedLightColor");
    u.shadowViewProj = find("u_ShadowViewProj");
    u.shadowParams = find("u_ShadowParams");
    u.shadowMap = find("u_ShadowMap");
    u.model = find("u_Model");
    u.modelPalette = find("u_ModelPalette");
    u.modelLight = find("u_ModelLight");
    u.modelSky = find("u_ModelSky");
    u.modelGlow = find("u_ModelGlow");
    u.modelInstanced = find("u_ModelInstanced");
}

// Uniform values belong to a program and last as long as it does, so this runs once after each
// link. It leaves the given program current, and callers must bind the one they want next.
void OpenGLRenderDevice::UploadWorldPalette(const Program& program)
{
    WorldPalette palette;
    BuildWorldPalette(palette);
    api_.glUseProgram(program.id);
    api_.glUniform4fv(program.uniforms.palette, static_cast<GLsizei>(kPaletteColors), palette.data());
    // The test spares building the table for programs that do not read it.
    if (program.uniforms.blockTraits >= 0) {
        BlockTraitTable traits;
        BuildBlockTraitTable(traits);
        api_.glUniform4fv(program.uniforms.blockTraits, static_cast<GLsizei>(kPaletteColors), traits.data());
    }
}

// The options, the minimal shading switch and the key all go into the source text. Changing one of
// them therefore means compiling again; no uniform can do it.
gl::GLuint OpenGLRenderDevice::CompileWorldStage(gl::GLenum stage, const std::string& text, const WorldProgramKey& key,
                                                 const char* errorPrefix)
{
    return CompileGlShader(api_, stage, AssembleGlslSource(text, options_, minimalShading_, key), errorPrefix);
}

// Builds the general world program, then the model and swarm programs. If one of the three fails,
// all are released, so the draw methods find id 0 and return. Success leaves the world program
// current.
bool OpenGLRenderDevice::BuildWorldPrograms()
{
    const GlslSourceSet& sources = setup_.sources;
    const WorldProgramKey general;
    worldFragmentShader_ = CompileWorldStage(GL_FRAGMENT_SHADER, sources.worldFragment, general, kWorldErrorPrefix);
    worldVertexShader_ = CompileWorldStage(GL_VERTEX_SHADER, sources.worldVertex, general, kWorldErrorPrefix);
    // The world program's own link failure is not reported.
    worldProgram_.id = LinkGlProgram(api_, worldVertexShader_, worldFragmentShader_, "");
    if (worldProgram_.id == 0) {
        ReleaseWorldPrograms();
        return false;
    }
    LookUpUniforms(worldProgram_);
    UploadWorldPalette(worldProgram_);
    sentSway_ = 0.0f;  // a new program starts with every uniform at 0

    // A model's colours are plain or glowing: it marks no other surface.
    const WorldProgramKey modelKey{shader_blocks::kPathPrelit, false, true};
    modelVertexShader_ = CompileWorldStage(GL_VERTEX_SHADER, sources.modelVertex, modelKey, kWorldErrorPrefix);
    modelFragmentShader_ = CompileWorldStage(GL_FRAGMENT_SHADER, sources.worldFragment, modelKey, kWorldErrorPrefix);
    modelProgram_.id = LinkGlProgram(api_, modelVertexShader_, modelFragmentShader_, kWorldErrorPrefix);
    if (modelProgram_.id == 0) {
        ReleaseWorldPrograms();
        return false;
    }
    LookUpUniforms(modelProgram_);
    // The glow amount is held between 0 and 1, so -1 never matches it and the first model draw
    // sends the glow. The cached values describe the old program and must be reset with each new
    // one.
    sentModelLight_ = -1.0f;
    sentModelSky_ = -1.0f;
    sentGlowAmount_ = -1.0f;
    boundPaletteSlot_ = -1;

    // Swarm models are always plain.
    const WorldProgramKey swarmKey{0, false, false};
    swarmVertexShader_ = CompileWorldStage(GL_VERTEX_SHADER, sources.swarmVertex, swarmKey, kSwarmErrorPrefix);
    swarmFragmentShader_ = CompileWorldStage(GL_FRAGMENT_SHADER, sources.worldFragment, swarmKey, kSwarmErrorPrefix);
    swarmProgram_.id = LinkGlProgram(api_, swarmVertexShader_, swarmFragmentShader_, kSwarmErrorPrefix);
    if (swarmProgram_.id == 0) {
        ReleaseWorldPrograms();
        return false;
    }
    LookUpUniforms(swarmProgram_);
    UploadWorldPalette(swarmProgram_);
    // The swarm and batch buffers do not depend on the shaders. They survive a release of the
    // programs, so a rebuild must not generate them again.
    if (swarmBuffer_ == 0) {
        api_.glGenBuffers(1, &swarmBuffer_);
    }
    if (batchBuffer_ == 0) {
        api_.glGenBuffers(1, &batchBuffer_);
    }
    api_.glUseProgram(worldProgram_.id);
    return true;
}

// Also used to clean up after a build that stopped halfway, so each name is tested or zeroed on
// the way. The swarm and batch buffers are left alone.
void OpenGLRenderDevice::ReleaseWorldPrograms()
{
    // A program in use is only marked for deletion until another one replaces it. Unbinding first
    // lets the deletes take effect at once.
    api_.glUseProgram(0);
    for (Program* program : {&worldProgram_, &modelProgram_, &swarmProgram_}) {
        if (program->id != 0) {
            api_.glDeleteProgram(program->id);
        }
        *program = Program{};
    }
    ReleaseShader(api_, worldVertexShader_);
    ReleaseShader(api_, modelVertexShader_);
    ReleaseShader(api_, swarmVertexShader_);
    ReleaseShader(api_, worldFragmentShader_);
    ReleaseShader(api_, modelFragmentShader_);
    ReleaseShader(api_, swarmFragmentShader_);
    // The variants were compiled with the same options as the general program, so they become
    // outdated together. They are built again when a draw next asks for them.
    for (auto& [number, variant] : worldVariants_) {
        if (variant.program.id != 0) {
            api_.glDeleteProgram(variant.program.id);
        }
        ReleaseShader(api_, variant.vertexShader);
        ReleaseShader(api_, variant.fragmentShader);
    }
    worldVariants_.clear();
    boundPaletteSlot_ = -1;
    modelProgramCurrent_ = false;
}

// Freshly linked programs hold none of the frame's values. Raising the dirty flag makes the next
// draw send camera, fog and light again, and the cleared palette slot makes the next model resend
// its colours.
void OpenGLRenderDevice::AfterProgramRebuild()
{
    modelProgramCurrent_ = false;
    uniformsDirty_ = true;
    boundPaletteSlot_ = -1;
    // The id is still 0 when the fallback build failed as well, and then there is nothing to bind.
    if (worldProgram_.id != 0) {
        api_.glUseProgram(worldProgram_.id);
    }
}

void OpenGLRenderDevice::SetShaderOptions(const GraphicsOptions& options)
{
    if (SameStateKey(options, options_)) {
        return;
    }
    // Compares only the leading bytes of the struct, so the feature flags have to stay first in
    // GraphicsOptions, one byte each. An option placed after them does not cause a recompile.
    const bool featuresUnchanged =
        std::memcmp(&options, &options_, static_cast<std::size_t>(kGraphicsFeatureFlagCount)) == 0;
    const bool msaaChanged = options.msaa != options_.msaa;
    // Stored before any rebuild, because CompileWorldStage and the frame targets read the member,
    // not the argument.
    options_ = options;
    if (!HasContext() || worldProgram_.id == 0) {
        return;  // applied when the programs are first built
    }
    // Multisampling affects the frame targets and not the shader text, so changing it alone
    // rebuilds the targets and returns just below.
    if (msaaChanged) {
        RebuildFrameTargets();
    }
    if (featuresUnchanged) {
        return;
    }
    ReleaseWorldPrograms();
    if (!BuildWorldPrograms()) {
        std::fputs("[GL] no compila la calidad pedida; se usa la baja\n", stderr);
        ReleaseWorldPrograms();
        // The fallback turns every option byte to zero except multisampling, whose frame targets
        // were already rebuilt above. options_ then describes what is running, not what was asked
        // for.
        std::uint8_t* bytes = GraphicsOptionBytes(options_);
        for (int i = 0; i < static_cast<int>(sizeof(GraphicsOptions)); ++i) {
            if (i != kGraphicsMsaaByte) {
                bytes[i] = 0;
            }
        }
        BuildWorldPrograms();
    }
    AfterProgramRebuild();
}

void OpenGLRenderDevice::SetMinimalShading(bool on)
{
    if (on == minimalShading_) {
        return;
    }
    // Must change before the rebuild, which reads it while assembling the sources. If the build
    // fails it is put back to false and the normal programs are built instead.
    minimalShading_ = on;
    if (!HasContext() || worldProgram_.id == 0) {
        return;
    }
    ReleaseWorldPrograms();
    if (!BuildWorldPrograms()) {
        std::fputs("[GL] el sombreado mínimo no compila; se vuelve al normal\n", stderr);
        minimalShading_ = false;
        ReleaseWorldPrograms();
        BuildWorldPrograms();
    }
    AfterProgramRebuild();
}

// Besides the program, sets up one vertex array that remembers the attribute layout and the index
// buffer. DrawUiWithTexture then only has to refill the two buffers.
bool OpenGLRenderDevice::BuildInterfaceProgram()
{
    // The interface program's errors are not reported; initialisation simply fails.
    uiVertexShader_ = CompileGlShader(api_, GL_VERTEX_SHADER, setup_.sources.uiVertex, "");
    uiFragmentShader_ = CompileGlShader(api_, GL_FRAGMENT_SHADER, setup_.sources.uiFragment, "");
    uiProgram_ = LinkGlProgram(api_, uiVertexShader_, uiFragmentShader_, "");
    if (uiProgram_ == 0) {
        return false;
    }
    uiScreenSizeLocation_ = api_.glGetUniformLocation(uiProgram_, "u_ScreenSize");
    uiFontTextureLocation_ = api_.glGetUniformLocation(uiProgram_, "u_FontTexture");
    uiPictureLocation_ = api_.glGetUniformLocation(uiProgram_, "u_Picture");
    api_.glGenVertexArrays(1, &uiVertexArray_);
    api_.glGenBuffers(1, &uiVertexBuffer_);
    api_.glGenBuffers(1, &uiIndexBuffer_);
    api_.glBindVertexArray(uiVertexArray_);
    api_.glBindBuffer(GL_ARRAY_BUFFER, uiVertexBuffer_);
    // The index buffer binding is recorded in the vertex array that is bound, so this must come
    // after glBindVertexArray.
    api_.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndexBuffer_);
    api_.glEnableVertexAttribArray(0);
    api_.glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kUiVertexStride, ByteOffset(offsetof(UiVertex, x)));
    api_.glEnableVertexAttribArray(1);
    api_.glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kUiVertexStride, ByteOffset(offsetof(UiVertex, u)));
    api_.glEnableVertexAttribArray(2);
    // The four colour bytes are normalised on the way in: 255 reaches the shader as 1.0 and 0 as
    // 0.0.
    api_.glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kUiVertexStride, ByteOffset(offsetof(UiVertex, r)));
    // Unbinding keeps later index buffer bindings from being recorded in the interface's vertex
    // array.
    api_.glBindVertexArray(0);
    return true;
}

// ---- uniforms ----

void OpenGLRenderDevice::SendShadowUniforms(const Program& program)
{
    const ProgramUniforms& u = program.uniforms;
    // The last value works as a switch: 1 when the shadow map holds usable content, 0 when it does
    // not.
    const float params[4] = {kShadowMapTexel, kShadowDepthBias, shadowRadius_, shadowMapValid_ ? 1.0f : 0.0f};
    api_.glUniform4fv(u.shadowParams, 1, params);
    if (u.shadowViewProj >= 0) {
        api_.glUniformMatrix4fv(u.shadowViewProj, 1, GL_FALSE, lightViewProjection_.m);
    }
    if (u.shadowMap >= 0) {
        api_.glUniform1i(u.shadowMap, kShadowTextureUnit);
    }
}

// Sends the frame's camera, fog, time and light to the current program. The values only the
// world program reads (origin, season, snow) are sent when worldOnlyValues is set.
void OpenGLRenderDevice::SendFrameUniforms(const Program& program, bool worldOnlyValues)
{
    // Uniform calls write to the program that is current, so the caller must have bound this same
    // program first. The argument only supplies the locations.
    const ProgramUniforms& u = program.uniforms;
    const SceneLighting& l = lighting_;
    api_.glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, viewProjection_.m);
    api_.glUniform3f(u.cameraPos, cameraRelative_.x, cameraRelative_.y, cameraRelative_.z);
    api_.glUniform1f(u.fogStart, l.fogStart);
    api_.glUniform1f(u.fogEnd, l.fogEnd);
    api_.glUniform1f(u.time, time_);
    const Vector3 direction = l.lightDirection.Normalized();
    api_.glUniform3f(u.lightDirection, direction.x, direction.y, direction.z);
    api_.glUniform3f(u.lightColor, l.lightColor.x, l.lightColor.y, l.lightColor.z);
    api_.glUniform3f(u.fogColor, l.fogColor.x, l.fogColor.y, l.fogColor.z);
    api_.glUniform1f(u.ambient, l.ambient);
    api_.glUniform3f(u.skyColor, l.skyColor.x, l.skyColor.y, l.skyColor.z);
    // The light's radius travels as the fourth component of its origin-relative position.
    const float carried[4] = {carriedLightRelative_.x, carriedLightRelative_.y, carriedLightRelative_.z,
                              l.carriedLightRadius};
    api_.glUniform4fv(u.carriedLight, 1, carried);
    api_.glUniform3f(u.carriedLightColor, l.carriedLightColor.x, l.carriedLightColor.y, l.carriedLightColor.z);
    if (worldOnlyValues) {
        if (u.originWrap >= 0) {
            const Vector3 wrap = OriginWrap();
            api_.glUniform3f(u.originWrap, wrap.x, wrap.y, wrap.z);
        }
        const float season[4] = {l.seasonTintR, l.seasonTintG, l.seasonTintB, l.seasonAmount};
        api_.glUniform4fv(u.seasonTint, 1, season);
        api_.glUniform1f(u.snowCover, l.snowCover);
    }
    SendShadowUniforms(program);
}

// Sends the frame's values to the general world program and the model program, then clears the
// dirty flag. It ends with the world program current, so a model draw has to bind its own program
// after calling this. The swarm program is not included; it takes the values at each of its draws.
void OpenGLRenderDevice::UploadUniforms()
{
    if (worldProgram_.id == 0) {
        return;
    }
    api_.glUseProgram(worldProgram_.id);
    SendFrameUniforms(worldProgram_, true);
    ++uniformRound_;  // the narrower world programs take the new values when next used
    if (modelProgram_.id != 0) {
        api_.glUseProgram(modelProgram_.id);
        SendFrameUniforms(modelProgram_, false);
        api_.glUseProgram(worldProgram_.id);
    }
    modelProgramCurrent_ = false;
    uniformsDirty_ = false;
}

// ---- meshes ----

GpuMesh OpenGLRenderDevice::CreateMesh(const MeshData& data)
{
    // The returned handle holds a device number, not an OpenGL name. Refused or failed meshes give
    // an empty handle with an index count of 0, which FindMesh turns into no draw.
    if (!HasContext() || data.vertices.empty() || data.indices.empty()) {
        return GpuMesh{};
    }
    // A request the handle cannot describe, or indices that point past the vertices, would
    // make the GPU read outside the mesh: such a mesh is not made.
    const std::size_t vertexCount = data.vertices.size();
    const std::size_t indexCount = data.indices.size();
    const std::size_t maxBytes = static_cast<std::size_t>(std::numeric_limits<GLsizeiptr>::max());
    // The limits are tested by dividing the maximum by the element size, so the byte sizes
    // multiplied further down cannot overflow. The GLsizei limit also lets draw calls cast the
    // count without loss.
    if (indexCount > std::numeric_limits<std::uint32_t>::max() ||
        indexCount > static_cast<std::size_t>(std::numeric_limits<GLsizei>::max()) ||
        vertexCount > maxBytes / sizeof(ChunkVertex) || indexCount > maxBytes / sizeof(std::uint32_t)) {
        return GpuMesh{};
    }
    const std::uint32_t largestIndex = *std::max_element(data.indices.begin(), data.indices.end());
    if (largestIndex >= vertexCount) {
        return GpuMesh{};
    }

    // Errors left by earlier calls are read out first. Otherwise an old out-of-memory error would
    // make the check at the end throw this mesh away.
    while (api_.glGetError() != GL_NO_ERROR) {
    }
    MeshObjects objects;
    // A mesh of the mesher's quads draws with the index list they all share: its vertices
    // alone go to the device, about a third less than with its own indices.
    const bool sharesIndices = ArrangeForSharedQuadIndices(data, arrangedVertices_) && EnsureSharedQuadIndices();
    api_.glGenVertexArrays(1, &objects.vertexArray);
    api_.glGenBuffers(1, &objects.vertexBuffer);
    // A sharing mesh keeps 0 as its own index buffer name, so deleting it cannot take away the
    // list other meshes draw with.
    if (!sharesIndices) {
        api_.glGenBuffers(1, &objects.indexBuffer);
    }
    api_.glBindVertexArray(objects.vertexArray);
    api_.glBindBuffer(GL_ARRAY_BUFFER, objects.vertexBuffer);
    api_.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(ChunkVertex)),
                      sharesIndices ? arrangedVertices_.data() : data.vertices.data(), GL_STATIC_DRAW);
    std::size_t indexBytesUploaded = 0;
    if (sharesIndices) {
        // Bound while the mesh's vertex array is bound, so the array remembers the shared list and
        // draws need not bind it again.
        api_.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, sharedQuadIndices_);
        objects.indexType = GL_UNSIGNED_SHORT;
        objects.indexBytes = sizeof(std::uint16_t);
    } else if (vertexCount <= kShortIndexVertexLimit) {
        api_.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, objects.indexBuffer);
        // Narrowing loses nothing: at most 65536 vertices, with each index already checked to be
        // below the vertex count, means the largest index is 65535.
        const std::vector<std::uint16_t> shortIndices(data.indices.begin(), data.indices.end());
        objects.indexType = GL_UNSIGNED_SHORT;
        objects.indexBytes = sizeof(std::uint16_t);
        api_.glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(std::uint16_t)),
                          shortIndices.data(), GL_STATIC_DRAW);
        indexBytesUploaded = indexCount * sizeof(std::uint16_t);
    } else {
        api_.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, objects.indexBuffer);
        api_.glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(std::uint32_t)),
                          data.indices.data(), GL_STATIC_DRAW);
        indexBytesUploaded = indexCount * sizeof(std::uint32_t);
    }
    api_.glEnableVertexAttribArray(kAttribPacked);
    // The integer form of the pointer call passes the packed bits to the shader unchanged. The
    // ordinary form would convert them to float and spoil the packing.
    api_.glVertexAttribIPointer(kAttribPacked, 1, GL_UNSIGNED_INT, kChunkVertexStride,
                                ByteOffset(offsetof(ChunkVertex, packed)));
    api_.glEnableVertexAttribArray(kAttribLight);
    api_.glVertexAttribIPointer(kAttribLight, 1, GL_UNSIGNED_INT, kChunkVertexStride,
                                ByteOffset(offsetof(ChunkVertex, light)));
    api_.glBindVertexArray(0);
    // A buffer that did not fit has no usable contents, so the objects are removed and the caller
    // gets an empty handle. The mesh is counted and registered only after this point.
    if (api_.glGetError() == GL_OUT_OF_MEMORY) {
        api_.glDeleteVertexArrays(1, &objects.vertexArray);
        const GLuint buffers[] = {objects.vertexBuffer, objects.indexBuffer};
        api_.glDeleteBuffers(2, buffers);
        return GpuMesh{};
    }
    objects.indexCount = static_cast<std::uint32_t>(indexCount);
    ++frameStats_.meshesCreated;
    // Index bytes stay at 0 for a mesh on the shared list, as nothing was uploaded for it.
    frameStats_.bytesUploaded += vertexCount * sizeof(ChunkVertex) + indexBytesUploaded;

    GpuMesh mesh;
    // Numbers count upwards instead of being reused as OpenGL names are, so an old copy of a
    // destroyed mesh's handle finds nothing rather than a newer mesh.
    mesh.vertexBuffer = nextMeshNumber_++;
    mesh.indexCount = objects.indexCount;
    meshes_.emplace(mesh.vertexBuffer, objects);
    return mesh;
}

// Builds the shared list at the first mesh that can use it and keeps it until Shutdown. On failure
// CreateMesh gives the mesh its own indices, and the next suitable mesh tries again.
bool OpenGLRenderDevice::EnsureSharedQuadIndices()
{
    if (sharedQuadIndices_ != 0) {
        return true;
    }
    // Filled through the vertex target, which no vertex array records, so that no mesh's
    // own index binding changes.
    const std::vector<std::uint16_t> indices = SharedQuadIndices(kSharedQuadLimit);
    api_.glGenBuffers(1, &sharedQuadIndices_);
    api_.glBindBuffer(GL_ARRAY_BUFFER, sharedQuadIndices_);
    api_.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                      indices.data(), GL_STATIC_DRAW);
    // Reading the error here also stops it from being taken for a failure of the mesh that
    // CreateMesh is about to upload.
    if (api_.glGetError() != GL_NO_ERROR) {
        api_.glDeleteBuffers(1, &sharedQuadIndices_);
        sharedQuadIndices_ = 0;
        return false;
    }
    return true;
}

// Clears the caller's handle as well as the device's entry. Other copies of the handle keep their
// number, but it is no longer in the map, so draws and queued batch entries that use it are
// skipped.
void OpenGLRenderDevice::DestroyMesh(GpuMesh& mesh)
{
    const auto found = meshes_.find(mesh.vertexBuffer);
    if (found != meshes_.end()) {
        if (HasContext()) {
            api_.glDeleteVertexArrays(1, &found->second.vertexArray);
            const GLuint buffers[] = {found->second.vertexBuffer, found->second.indexBuffer};
            api_.glDeleteBuffers(2, buffers);
        }
        meshes_.erase(found);
    }
    mesh.vertexBuffer = 0;
    mesh.indexCount = 0;
}

// Returns null for empty handles and for meshes since destroyed. Draws use the index count stored
// by the device, so a count altered in the handle cannot make them read too far. The pointer
// refers to the map's entry and must not be kept past DestroyMesh.
const OpenGLRenderDevice::MeshObjects* OpenGLRenderDevice::FindMesh(const GpuMesh& mesh) const
{
    if (mesh.indexCount == 0) {
        return nullptr;
    }
    const auto found = meshes_.find(mesh.vertexBuffer);
    if (found == meshes_.end() || found->second.indexCount == 0) {
        return nullptr;
    }
    return &found->second;
}

// ---- world draws ----

// The world program built for exactly this key, made at its first use; null when it does
// not build, and the general program draws instead (the same picture, with more code run).
OpenGLRenderDevice::WorldVariant* OpenGLRenderDevice::FindWorldVariant(const WorldProgramKey& key)
{
    // Packs the treatments and the bending flag into one map key, so the bending bit must lie
    // outside the treatment bits. The key's third field is left out because UseWorldProgram passes
    // false for it.
    const std::uint32_t number = key.surfacePaths | (key.bending ? kBendingKeyBit : 0u);
    auto found = worldVariants_.find(number);
    if (found == worldVariants_.end()) {
        WorldVariant variant;
        variant.vertexShader = CompileWorldStage(GL_VERTEX_SHADER, setup_.sources.worldVertex, key, kWorldErrorPrefix);
        variant.fragmentShader =
            CompileWorldStage(GL_FRAGMENT_SHADER, setup_.sources.worldFragment, key, kWorldErrorPrefix);
        variant.program.id = LinkGlProgram(api_, variant.vertexShader, variant.fragmentShader, kWorldErrorPrefix);
        if (variant.program.id != 0) {
            LookUpUniforms(variant.program);
            UploadWorldPalette(variant.program);
        } else {
            ReleaseShader(api_, variant.vertexShader);
            ReleaseShader(api_, variant.fragmentShader);
        }
        // A failed build is stored too, with program id 0. Without that entry every draw with this
        // key would compile and fail again.
        found = worldVariants_.emplace(number, variant).first;
    }
    return found->second.program.id != 0 ? &found->second : nullptr;
}

// Makes the world program current that fits the draw: a variant built for just these treatments,
// or the general one when the key is the default or the variant did not build. The frame's values
// and the sway are brought up to date on the way.
void OpenGLRenderDevice::UseWorldProgram(float sway, std::uint32_t surfacePaths)
{
    // Has to come first: the upload switches programs itself and raises the round number that the
    // variant is compared with below.
    if (uniformsDirty_) {
        UploadUniforms();
    }
    modelProgramCurrent_ = false;
    // Only whether there is any sway picks the program. Moving from 0.2 to 0.3 keeps the same
    // variant and changes a uniform; moving from 0 to 0.2 changes the variant.
    const WorldProgramKey key{surfacePaths & shader_blocks::kAllSurfacePaths, sway > 0.0f, false};
    WorldVariant* variant = key == WorldProgramKey{} ? nullptr : FindWorldVariant(key);
    if (variant == nullptr) {
        api_.glUseProgram(worldProgram_.id);
        // A uniform change costs the driver a new constant upload, so the sway is sent only when it changes.
        if (sway != sentSway_) {
            api_.glUniform1f(worldProgram_.uniforms.sway, sway);
            sentSway_ = sway;
        }
        return;
    }
    api_.glUseProgram(variant->program.id);
    // Each variant remembers the round of frame values it last received. One that sat out several
    // uploads gets just the latest values, and one already current is not sent anything.
    if (variant->uniformRound != uniformRound_) {
        SendFrameUniforms(variant->program, true);
        variant->uniformRound = uniformRound_;
    }
    if (sway != variant->sway) {
        api_.glUniform1f(variant->program.uniforms.sway, sway);
        variant->sway = sway;
    }
}

void OpenGLRenderDevice::PrepareChunkDraw(const MeshObjects& objects, const Vector3& position, float scale,
                                          std::uint32_t surfacePaths)
{
    // Chunk draws never sway, so they use a program without bending.
    UseWorldProgram(0.0f, surfacePaths);
    api_.glBindVertexArray(objects.vertexArray);
    const Vector3 relative = position - drawingOrigin_;
    // The instance attribute's array is disabled here, so this constant serves every vertex of the
    // draw. It carries the same four values that instanced draws read from their buffer.
    api_.glVertexAttrib4f(kAttribInstance, relative.x, relative.y, relative.z, scale);
    // Tells DrawUiWithTexture that there is a scene to stretch before the interface goes on top.
    sceneDrawn_ = true;
}

void OpenGLRenderDevice::DrawChunkMesh(const GpuMesh& mesh, const Vector3& position, float scale)
{
    const MeshObjects* objects = FindMesh(mesh);
    if (objects == nullptr || worldProgram_.id == 0) {
        return;
    }
    // Nothing is known here about which surfaces the mesh contains, so all treatments are
    // requested.
    PrepareChunkDraw(*objects, position, scale, shader_blocks::kAllSurfacePaths);
    api_.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(objects->indexCount), objects->indexType, nullptr);
    CountDraw(objects->indexCount, 0);
}

// Draws selected parts of a mesh's index list. surfacePaths has to cover the treatments of the
// faces in those runs, as the chosen program may contain code for no others.
void OpenGLRenderDevice::DrawChunkMeshRuns(const GpuMesh& mesh, const Vector3& position, float scale,
                                           const IndexRun* runs, std::uint32_t runCount, std::uint32_t surfacePaths)
{
    const MeshObjects* objects = FindMesh(mesh);
    if (objects == nullptr || worldProgram_.id == 0) {
        return;
    }
    // Runs past the mesh's end are cut to it, so no draw reads outside the index buffer.
    if (!CollectRuns(runs, runCount, *objects)) {
        return;
    }
    PrepareChunkDraw(*objects, position, scale, surfacePaths & shader_blocks::kAllSurfacePaths);
    // Several runs go out in one call where the driver offers it, and count as one draw call in
    // the statistics. A single run gains nothing from that and takes the plain call below.
    if (api_.hasMultiDraw && runCounts_.size() > 1) {
        api_.glMultiDrawElements(GL_TRIANGLES, runCounts_.data(), objects->indexType, runOffsets_.data(),
                                 static_cast<GLsizei>(runCounts_.size()));
        std::uint64_t indices = 0;
        for (GLsizei count : runCounts_) indices += static_cast<std::uint64_t>(count);
        CountDraw(indices, 0);
        return;
    }
    for (std::size_t i = 0; i < runCounts_.size(); ++i) {
        api_.glDrawElements(GL_TRIANGLES, runCounts_[i], objects->indexType, runOffsets_[i]);
        CountDraw(static_cast<std::uint64_t>(runCounts_[i]), 0);
    }
}

// Keeps the runs that lie in the mesh's indices, cut to its end, as counts and byte offsets
// (of its index size) for the draw calls; false when none holds an index.
bool OpenGLRenderDevice::CollectRuns(const IndexRun* runs, std::uint32_t runCount, const MeshObjects& objects)
{
    // Results go into the shared members runCounts_ and runOffsets_, so they have to be used
    // before the next call overwrites them.
    const std::uint32_t indexCount = objects.indexCount;
    runCounts_.clear();
    runOffsets_.clear();
    if (runs == nullptr) {
        return false;
    }
    for (std::uint32_t i = 0; i < runCount; ++i) {
        if (runs[i].first >= indexCount) {
            continue;
        }
        // The skip above guarantees that first is below indexCount, so the subtraction cannot
        // wrap, and no sum of first and count is formed that could overflow. In a mesh of 600
        // indices, a run of 120 starting at 540 is cut to 60, with a byte offset of 540 * 2 = 1080
        // for 16-bit indices.
        const std::uint32_t count = std::min(runs[i].count, indexCount - runs[i].first);
        if (count == 0) {
            continue;
        }
        runCounts_.push_back(static_cast<GLsizei>(count));
        runOffsets_.push_back(ByteOffset(static_cast<std::size_t>(runs[i].first) * objects.indexBytes));
    }
    return !runCounts_.empty();
}

// Binds the mesh and its instances (made origin-relative) for instanced draws of the world program.
void OpenGLRenderDevice::PrepareInstancedDraw(const MeshObjects& objects, const MeshInstance* instances,
                                              std::uint32_t count, float sway, std::uint32_t facePaths)
{
    // The program is chosen from the instances' own scales and marks, so this looks at the
    // caller's array before any copy is made.
    UseWorldProgram(sway, InstanceSurfacePaths(instances, count, sway, facePaths));
    api_.glBindVertexArray(objects.vertexArray);
    const MeshInstance* data = instances;
    if (!IsZero(drawingOrigin_)) {
        // The caller's array is constant, so the shift is made in a scratch copy whose memory is
        // reused between draws. With a zero origin the copy is skipped.
        instanceScratch_.assign(instances, instances + count);
        for (MeshInstance& instance : instanceScratch_) {
            instance.x -= drawingOrigin_.x;
            instance.y -= drawingOrigin_.y;
            instance.z -= drawingOrigin_.z;
        }
        data = instanceScratch_.data();
    }
    api_.glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Replaces the buffer's whole contents on each draw; draws already issued still use the data
    // they were given.
    api_.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count) * static_cast<GLsizeiptr>(sizeof(MeshInstance)),
                      data, GL_DYNAMIC_DRAW);
    api_.glEnableVertexAttribArray(kAttribInstance);
    api_.glVertexAttribPointer(kAttribInstance, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance), nullptr);
    // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
    // FinishInstancedDraw undoes this.
    api_.glVertexAttribDivisor(kAttribInstance, 1);
    sceneDrawn_ = true;
}

// One draw call of `indices` indices; `instances` is 0 for a draw that is not instanced.
void OpenGLRenderDevice::CountDraw(std::uint64_t indices, std::uint32_t instances)
{
    // Triangles are counted as drawn, after instancing: 36 indices with 10 instances add 12 * 10 =
    // 120 triangles but one draw call.
    ++frameStats_.drawCalls;
    std::uint64_t triangles = indices / 3;
    if (instances > 0) {
        ++frameStats_.instancedDraws;
        frameStats_.instances += instances;
        triangles *= instances;
    }
    frameStats_.triangles += triangles;
}

void OpenGLRenderDevice::FinishInstancedDraw()
{
    // The enabled array and its divisor are recorded in the mesh's vertex array, so this must run
    // while that array is still bound. Left enabled, a later chunk draw of the same mesh would
    // read old instances instead of its constant position.
    api_.glVertexAttribDivisor(kAttribInstance, 0);
    api_.glDisableVertexAttribArray(kAttribInstance);
}

// Claims all treatments for the faces, which InstanceSurfacePaths narrows when the instances are
// at half scale or less.
void OpenGLRenderDevice::DrawInstanced(const GpuMesh& mesh, const MeshInstance* instances, std::uint32_t count,
                                       float sway)
{
    const MeshObjects* objects = FindMesh(mesh);
    if (objects == nullptr || instances == nullptr || count == 0 || worldProgram_.id == 0) {
        return;
    }
    PrepareInstancedDraw(*objects, instances, count, sway, shader_blocks::kAllSurfacePaths);
    api_.glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(objects->indexCount), objects->indexType, nullptr,
                                 static_cast<GLsizei>(count));
    CountDraw(objects->indexCount, count);
    FinishInstancedDraw();
}

void OpenGLRenderDevice::DrawInstancedRuns(const GpuMesh& mesh, const MeshInstance* instances, std::uint32_t count,
                                           float sway, const IndexRun* runs, std::uint32_t runCount,
                                           std::uint32_t surfacePaths)
{
    const MeshObjects* objects = FindMesh(mesh);
    // CollectRuns stands last because it needs the mesh found by the first test. When no run holds
    // an index, nothing is uploaded.
    if (objects == nullptr || instances == nullptr || count == 0 || worldProgram_.id == 0 ||
        !CollectRuns(runs, runCount, *objects)) {
        return;
    }
    // The instances go to the buffer once; every run draws them all.
    PrepareInstancedDraw(*objects, instances, count, sway, surfacePaths);
    for (std::size_t i = 0; i < runCounts_.size(); ++i) {
        api_.glDrawElementsInstanced(GL_TRIANGLES, runCounts_[i], objects->indexType, runOffsets_[i],
                                     static_cast<GLsizei>(count));
        // Each run is its own instanced call and is counted with the full number of instances.
        CountDraw(static_cast<std::uint64_t>(runCounts_[i]), count);
    }
    FinishInstancedDraw();
}

void OpenGLRenderDevice::DrawSwarmInstances(const GpuMesh& mesh, const SwarmInstance* instances, std::uint32_t count)
{
    const MeshObjects* objects = FindMesh(mesh);
    if (objects == nullptr || swarmProgram_.id == 0 || instances == nullptr || count == 0) {
        return;
    }
    // The swarm program is refreshed at each of its draws.
    api_.glUseProgram(swarmProgram_.id);
    modelProgramCurrent_ = false;
    // Sending the values each time means this program needs no dirty tracking. The shared dirty
    // flag stays as it is, since the world and model programs may still be waiting for their
    // values.
    SendFrameUniforms(swarmProgram_, false);
    api_.glBindVertexArray(objects->vertexArray);
    const SwarmInstance* data = instances;
    if (!IsZero(drawingOrigin_)) {
        swarmScratch_.assign(instances, instances + count);
        for (SwarmInstance& instance : swarmScratch_) {
            instance.x -= drawingOrigin_.x;
            instance.y -= drawingOrigin_.y;
            instance.z -= drawingOrigin_.z;
        }
        data = swarmScratch_.data();
    }
    api_.glBindBuffer(GL_ARRAY_BUFFER, swarmBuffer_);
    api_.glBufferData(GL_ARRAY_BUFFER,
                      static_cast<GLsizeiptr>(count) * static_cast<GLsizeiptr>(sizeof(SwarmInstance)), data,
                      GL_DYNAMIC_DRAW);
    api_.glEnableVertexAttribArray(kAttribInstance);
    api_.glVertexAttribPointer(kAttribInstance, 4, GL_FLOAT, GL_FALSE, sizeof(SwarmInstance),
                               ByteOffset(offsetof(SwarmInstance, x)));
    api_.glVertexAttribDivisor(kAttribInstance, 1);
    api_.glEnableVertexAttribArray(kAttribSwarmRotation);
    // Reads four consecutive floats starting at yaw, so the fields that follow yaw in
    // SwarmInstance must keep their order and stay floats.
    api_.glVertexAttribPointer(kAttribSwarmRotation, 4, GL_FLOAT, GL_FALSE, sizeof(SwarmInstance),
                               ByteOffset(offsetof(SwarmInstance, yaw)));
    api_.glVertexAttribDivisor(kAttribSwarmRotation, 1);
    api_.glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(objects->indexCount), objects->indexType, nullptr,
                                 static_cast<GLsizei>(count));
    CountDraw(objects->indexCount, count);
    // Both per-instance attributes are switched off while the mesh's vertex array is bound, so
    // that the same mesh can also be drawn as a chunk.
    api_.glVertexAttribDivisor(kAttribInstance, 0);
    api_.glDisableVertexAttribArray(kAttribInstance);
    api_.glVertexAttribDivisor(kAttribSwarmRotation, 0);
    api_.glDisableVertexAttribArray(kAttribSwarmRotation);
    sceneDrawn_ = true;
}

// ---- models ----

bool OpenGLRenderDevice::SetModelPalette(std::uint32_t slot, const std::uint8_t* page)
{
    // Refuses when the device is not initialised, since the presence list is empty then. DrawModel
    // skips models whose slot was never set.
    if (palettePresent_.empty() || page == nullptr || slot >= kModelPaletteSlots) {
        return false;
    }
    const std::size_t slotsHeld = paletteColors_.size() / kPaletteFloatsPerSlot;
    if (slot >= slotsHeld) {
        // Storage grows to reach the highest slot used. Setting slot 3 first makes room for four
        // slots; 0 to 2 are filled with zeros but stay marked absent.
        paletteColors_.resize((static_cast<std::size_t>(slot) + 1) * kPaletteFloatsPerSlot, 0.0f);
    }
    // Taken after the resize, which may move the storage.
    float* colors = paletteColors_.data() + static_cast<std::size_t>(slot) * kPaletteFloatsPerSlot;
    for (std::size_t i = 0; i < kPalettePageBytes; ++i) {
        colors[i] = static_cast<float>(page[i]) / 255.0f;
    }
    palettePresent_[slot] = 1;
    // New colours for the slot now in the program would otherwise be missed, because
    // BindModelPalette compares slot numbers and not contents.
    if (static_cast<std::int32_t>(slot) == boundPaletteSlot_) {
        boundPaletteSlot_ = -1;
    }
    return true;
}

// Saves a program switch between consecutive models. This holds only while code that binds another
// program also clears modelProgramCurrent_.
void OpenGLRenderDevice::UseModelProgram()
{
    if (!modelProgramCurrent_) {
        api_.glUseProgram(modelProgram_.id);
        modelProgramCurrent_ = true;
    }
}

void OpenGLRenderDevice::BindModelPalette(std::uint32_t slot)
{
    // Writes to the current program, so UseModelProgram must have run before. The slot must be one
    // that SetModelPalette has filled, which DrawModel checks before drawing or queueing.
    if (static_cast<std::int32_t>(slot) != boundPaletteSlot_) {
        api_.glUniform4fv(modelProgram_.uniforms.modelPalette, static_cast<GLsizei>(kPaletteColors),
                          paletteColors_.data() + static_cast<std::size_t>(slot) * kPaletteFloatsPerSlot);
        boundPaletteSlot_ = static_cast<std::int32_t>(slot);
    }
}

void OpenGLRenderDevice::DrawModel(const GpuMesh& mesh, const Matrix4& model, std::uint32_t paletteSlot)
{
    if (modelProgram_.id == 0 || paletteSlot >= palettePresent_.size() || palettePresent_[paletteSlot] == 0) {
        return;
    }
    const MeshObjects* objects = FindMesh(mesh);
    if (objects == nullptr) {
        return;
    }
    const Matrix4 relative = RelativeModel(model, drawingOrigin_);
    sceneDrawn_ = true;
    // With a batch open the model is only recorded and EndModelBatch draws it. If the shader lacks
    // the instancing switch, models are drawn at once even inside a batch.
    if (batchOpen_ && batchBuffer_ != 0 && modelProgram_.uniforms.modelInstanced >= 0) {
        // The record copies the light and glow as they are now, so later SetModelLight and
        // SetModelGlow calls affect later models only. The mesh is kept by number, so it may be
        // destroyed before the batch ends.
        ModelBatchEntry entry;
        entry.meshNumber = mesh.vertexBuffer;
        entry.paletteSlot = paletteSlot;
        std::copy(std::begin(relative.m), std::end(relative.m), entry.record.begin());
        entry.record[16] = modelLight_;
        entry.record[17] = modelSky_;
        entry.record[18] = modelGlowAmount_;
        entry.record[19] = static_cast<float>(modelGlowColour_);  // 24 bits: exact in a float
        batchQueue_.push_back(entry);
        return;
    }
    // Must come before UseModelProgram, because the upload leaves the world program current.
    if (uniformsDirty_) {
        UploadUniforms();
    }
    UseModelProgram();
    BindModelPalette(paletteSlot);
    const ProgramUniforms& u = modelProgram_.uniforms;
    api_.glUniformMatrix4fv(u.model, 1, GL_FALSE, relative.m);
    // Consecutive models often share their light, so it is sent only when it differs from what the
    // program holds.
    if (modelLight_ != sentModelLight_) {
        api_.glUniform1f(u.modelLight, modelLight_);
        sentModelLight_ = modelLight_;
    }
    if (modelSky_ != sentModelSky_) {
        api_.glUniform1f(u.modelSky, modelSky_);
        sentModelSky_ = modelSky_;
    }
    if (modelGlowAmount_ != sentGlowAmount_ || modelGlowColour_ != sentGlowColour_) {
        // Splits the packed colour with red in the highest byte: 0xFF8000 gives 1.0, about 0.502
        // and 0.0. The glow amount follows as the fourth value.
        const GLfloat glow[4] = {static_cast<float>((modelGlowColour_ >> 16) & 0xFFu) / 255.0f,
                                 static_cast<float>((modelGlowColour_ >> 8) & 0xFFu) / 255.0f,
                                 static_cast<float>(modelGlowColour_ & 0xFFu) / 255.0f, modelGlowAmount_};
        api_.glUniform4fv(u.modelGlow, 1, glow);
        sentGlowAmount_ = modelGlowAmount_;
        sentGlowColour_ = modelGlowColour_;
    }
    api_.glBindVertexArray(objects->vertexArray);
    api_.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(objects->indexCount), objects->indexType, nullptr);
    CountDraw(objects->indexCount, 0);
}

// Drops anything still queued from a batch that was not ended. The drawing origin must stay the
// same until EndModelBatch: queued matrices already have it subtracted, while the camera is sent
// when the batch is drawn. Palettes are also read at that point, so a slot changed in between
// shows its new colours.
void OpenGLRenderDevice::BeginModelBatch()
{
    batchOpen_ = true;
    batchQueue_.clear();
}

// Draws one mesh with one palette for count records. It leaves the shader's instancing switch on,
// which EndModelBatch turns off once after the last group.
void OpenGLRenderDevice::DrawModelGroup(const MeshObjects& mesh, std::uint32_t slot, const float* records,
                                        std::uint32_t count)
{
    if (uniformsDirty_) {
        UploadUniforms();
    }
    UseModelProgram();
    api_.glUniform1i(modelProgram_.uniforms.modelInstanced, 1);
    BindModelPalette(slot);
    api_.glBindVertexArray(mesh.vertexArray);
    api_.glBindBuffer(GL_ARRAY_BUFFER, batchBuffer_);
    api_.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count) * kModelRecordStride, records, GL_DYNAMIC_DRAW);
    // Five attributes at byte offsets 0, 16, 32, 48 and 64 cover the 80-byte record.
    for (GLuint i = 0; i <= kAttribModelLight - kAttribModelRow0; ++i) {
        const GLuint attribute = kAttribModelRow0 + i;
        api_.glEnableVertexAttribArray(attribute);
        api_.glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, kModelRecordStride,
                                   ByteOffset(i * 4 * sizeof(float)));
        api_.glVertexAttribDivisor(attribute, 1);
    }
    api_.glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.indexCount), mesh.indexType, nullptr,
                                 static_cast<GLsizei>(count));
    CountDraw(mesh.indexCount, count);
    // The mesh's vertex array also serves its chunk and single model draws, so the per-instance
    // arrays are switched off again before it is left.
    for (GLuint attribute = kAttribModelRow0; attribute <= kAttribModelLight; ++attribute) {
        api_.glVertexAttribDivisor(attribute, 0);
        api_.glDisableVertexAttribArray(attribute);
    }
}

void OpenGLRenderDevice::EndModelBatch()
{
    if (!batchOpen_) {
        return;
    }
    batchOpen_ = false;
    // Models sharing a mesh and a palette become one instanced draw, in queue order.
    std::stable_sort(batchQueue_.begin(), batchQueue_.end(), [](const ModelBatchEntry& a, const ModelBatchEntry& b) {
        // Brings equal pairs of mesh and palette next to each other. A queue of mesh 2, mesh 1,
        // mesh 2 with one palette becomes mesh 1, mesh 2, mesh 2: two draws instead of three.
        return a.meshNumber != b.meshNumber ? a.meshNumber < b.meshNumber : a.paletteSlot < b.paletteSlot;
    });
    bool drewGroup = false;
    for (std::size_t start = 0; start < batchQueue_.size();) {
        // The group runs from start up to but not including end, so it always holds at least one
        // entry and the outer loop moves on.
        std::size_t end = start + 1;
        while (end < batchQueue_.size() && batchQueue_[end].meshNumber == batchQueue_[start].meshNumber &&
               batchQueue_[end].paletteSlot == batchQueue_[start].paletteSlot) {
            ++end;
        }
        const auto found = meshes_.find(batchQueue_[start].meshNumber);
        // A mesh destroyed since it was queued is no longer in the map, and its group is passed
        // over.
        if (found != meshes_.end() && found->second.indexCount != 0) {
            batchRecords_.clear();
            for (std::size_t i = start; i < end; ++i) {
                // Records are laid end to end, 20 floats each, in the layout DrawModelGroup
                // uploads.
                batchRecords_.insert(batchRecords_.end(), batchQueue_[i].record.begin(), batchQueue_[i].record.end());
            }
            DrawModelGroup(found->second, batchQueue_[start].paletteSlot, batchRecords_.data(),
                           static_cast<std::uint32_t>(end - start));
            drewGroup = true;
        }
        start = end;
    }
    batchQueue_.clear();
    // Single model draws read the matrix from a uniform, so the switch must be off again before
    // the next one. It was turned on only if a group was drawn.
    if (drewGroup) {
        UseModelProgram();
        api_.glUniform1i(modelProgram_.uniforms.modelInstanced, 0);
    }
}

// ---- interface ----

bool OpenGLRenderDevice::CreateGlyphTexture(const std::uint8_t* pixels, std::uint32_t width, std::uint32_t height)
{
    if (pixels == nullptr || width == 0 || height == 0 || !HasContext()) {
        return false;
    }
    // A new glyph image replaces the old one; the device holds one at a time.
    if (glyphTexture_ != 0) {
        api_.glDeleteTextures(1, &glyphTexture_);
        glyphTexture_ = 0;
    }
    api_.glGenTextures(1, &glyphTexture_);
    api_.glActiveTexture(GL_TEXTURE0);
    api_.glBindTexture(GL_TEXTURE_2D, glyphTexture_);
    // The image has one byte per texel and no padding between rows. With the default alignment of
    // 4, a width of 10 would be read as rows of 12 bytes and the picture would slant.
    api_.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    api_.glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(GL_R8), static_cast<GLsizei>(width),
                      static_cast<GLsizei>(height), 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    // There is a single image level, and the default minifying filter expects a full chain of
    // smaller ones. Without this the texture would be incomplete.
    api_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(GL_LINEAR));
    api_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(GL_LINEAR));
    api_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(GL_CLAMP_TO_EDGE));
    api_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(GL_CLAMP_TO_EDGE));
    api_.glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

void OpenGLRenderDevice::DrawUi(const UiVertex* vertices, std::uint32_t vertexCount, const std::uint32_t* indices,
                                std::uint32_t indexCount)
{
    // Text needs the glyph texture, so nothing is drawn until CreateGlyphTexture has succeeded.
    if (vertices == nullptr || indices == nullptr || vertexCount == 0 || indexCount == 0 || uiProgram_ == 0 ||
        glyphTexture_ == 0) {
        return;
    }
    DrawUiWithTexture(vertices, vertexCount, indices, indexCount, glyphTexture_, false);
}

// Draws one picture on four corners. The texture is kept between calls and recognised by the
// picture's address and size, so a caller that changes the pixels in place must pass reload.
void OpenGLRenderDevice::DrawUiPicture(const UiPicture& picture, bool reload, const UiVertex* corners)
{
    // Multiplied as size_t, so large sides do not wrap in 32 bits before the pixel count is
    // checked against them.
    const std::size_t texels = static_cast<std::size_t>(picture.width) * picture.height;
    if (corners == nullptr || uiProgram_ == 0 || texels == 0 || picture.pixels.size() < texels || !HasContext()) {
        return;
    }
    if (pictureTexture_ == 0) {
        api_.glGenTextures(1, &pictureTexture_);
        // A new texture has no storage yet. Forgetting the last picture forces a whole upload,
        // which partial updates need to have happened first.
        pictureShown_ = nullptr;
    }
    const bool held = pictureShown_ == &picture && pictureWidth_ == picture.width && pictureHeight_ == picture.height;
    if (reload || !held) {
        api_.glActiveTexture(GL_TEXTURE0);
        api_.glBindTexture(GL_TEXTURE_2D, pictureTexture_);
        api_.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // Partial updates work only when the texture already holds this picture at this size.
        // Otherwise, or when no regions are listed, the whole picture is sent.
        if (held && !picture.changedRegions.empty())
            SendPictureRegions(picture);
        else
            SendWholePicture(picture);
        api_.glBindTexture(GL_TEXTURE_2D, 0);
        pictureShown_ = &picture;
        pictureWidth_ = picture.width;
        pictureHeight_ = picture.height;
    }
    // Two triangles, 0-1-2 and 2-3-0, sharing the diagonal, so the corners must be given in order
    // around the square.
    static constexpr std::uint32_t kQuadIndices[] = {0, 1, 2, 2, 3, 0};
    DrawUiWithTexture(corners, 4, kQuadIndices, 6, pictureTexture_, true);
}

void OpenGLRenderDevice::SendWholePicture(const UiPicture& picture)
{
    // PackRgba words are the bytes red, green, blue, alpha in memory.
    api_.glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(GL_RGBA8), static_cast<GLsizei>(picture.width),
                      static_cast<GLsizei>(picture.height), 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // Picks the nearest texel, so enlarged pictures keep hard edges. These settings belong to the
    // texture, which DrawUiPicture has bound.
    api_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(GL_NEAREST));
    api_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(GL_NEAREST));
    // The picture repeats, so a scrolled picture's square may run past its edges.
    api_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(GL_REPEAT));
    api_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(GL_REPEAT));
}

void OpenGLRenderDevice::SendPictureRegions(const UiPicture& picture)
{
    // Each region is read straight out of the whole picture's rows.
    api_.glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(picture.width));
    for (const UiPictureRegion& region : picture.changedRegions) {
        // Skipping regions that start outside also keeps the subtractions below from wrapping.
        if (region.x >= picture.width || region.y >= picture.height)
            continue;
        // In a picture 64 wide, a region at x = 60 with width 10 is cut to 4.
        const std::uint32_t width = std::min(region.width, picture.width - region.x);
        const std::uint32_t height = std::min(region.height, picture.height - region.y);
        // The skips move the reading position to the region's corner, which is why the call passes
        // the start of the whole picture.
        api_.glPixelStorei(GL_UNPACK_SKIP_PIXELS, static_cast<GLint>(region.x));
        api_.glPixelStorei(GL_UNPACK_SKIP_ROWS, static_cast<GLint>(region.y));
        api_.glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(region.x), static_cast<GLint>(region.y),
                             static_cast<GLsizei>(width), static_cast<GLsizei>(height), GL_RGBA, GL_UNSIGNED_BYTE,
                             picture.pixels.data());
    }
    // These settings apply to every later texture upload in the context. Left in place, the next
    // whole picture or glyph image would be read with the wrong row length and start.
    api_.glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    api_.glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    api_.glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
}

void OpenGLRenderDevice::DrawUiWithTexture(const UiVertex* vertices, std::uint32_t vertexCount,
                                           const std::uint32_t* indices, std::uint32_t indexCount, GLuint texture,
                                           bool picture)
{
    // The interface is drawn at full resolution over the stretched scene.
    if (scaledTarget_.framebuffer != 0 && sceneDrawn_ && !upscaled_) {
        // Happens at most once per stretched scene: it needs a scaled target, a scene drawn into
        // it and no earlier upscale. It runs before the interface binds its program and buffers,
        // since the upscale may use its own.
        Upscale();
    }
    api_.glUseProgram(uiProgram_);
    // The interface program has just replaced whichever was current, so the next model draw has to
    // bind its own again.
    modelProgramCurrent_ = false;
    api_.glBindVertexArray(uiVertexArray_);
    api_.glBindBuffer(GL_ARRAY_BUFFER, uiVertexBuffer_);
    api_.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount) * kUiVertexStride, vertices,
                      GL_STREAM_DRAW);
    api_.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndexBuffer_);
    api_.glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                      static_cast<GLsizeiptr>(indexCount) * static_cast<GLsizeiptr>(sizeof(std::uint32_t)), indices,
                      GL_STREAM_DRAW);
    api_.glUniform2f(uiScreenSizeLocation_, static_cast<float>(width_), static_cast<float>(height_));
    api_.glActiveTexture(GL_TEXTURE0);
    api_.glBindTexture(GL_TEXTURE_2D, texture);
    // A sampler takes the number of a texture unit, not a texture name; 0 matches the unit made
    // active above.
    api_.glUniform1i(uiFontTextureLocation_, 0);
    api_.glUniform1i(uiPictureLocation_, picture ? 1 : 0);
    // Interface triangles cover one another in the order they are listed, whatever depth the scene
    // left behind.
    api_.glDisable(GL_DEPTH_TEST);
    api_.glEnable(GL_BLEND);
    api_.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    api_.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr);
    // World draws expect depth testing on and blending off and do not set either themselves, so
    // both are put back here.
    api_.glDisable(GL_BLEND);
    api_.glEnable(GL_DEPTH_TEST);
    api_.glBindVertexArray(0);
    api_.glUseProgram(0);
}
