// The OpenGL 3.3 backend of the render device; the only drawing code that calls the GL
// entry points, found through the platform's lookup.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "render/gl_api.h"
#include "render/glsl_sources.h"
#include "render/render_device.h"

namespace platform {
struct GlContext;
}

// What an OpenGL device is built from: the program texts and how entry points are found.
// The defaults are the built-in programs and the platform's lookup.
struct OpenGLDeviceSetup {
    GlslSourceSet sources = BuiltinGlslSources();
    gl::GlProcLookup lookup;  // empty: platform::GetGlProcAddress
};

// The OpenGL 3.3 core device. Besides drawing it gives the game what the options and the
// statistics need: the scene drawn at a reduced render scale and stretched to the window,
// multisampling, the colour-vision filter and the GPU time of a recent frame.
class OpenGLRenderDevice final : public IRenderDevice {
public:
    OpenGLRenderDevice();
    explicit OpenGLRenderDevice(OpenGLDeviceSetup setup);
    ~OpenGLRenderDevice() override;
    OpenGLRenderDevice(const OpenGLRenderDevice&) = delete;
    OpenGLRenderDevice& operator=(const OpenGLRenderDevice&) = delete;

    bool Initialize(platform::AppWindow* window, std::uint32_t width, std::uint32_t height,
                    std::uint8_t vsync) override;
    void Resize(std::uint32_t width, std::uint32_t height) override;
    void Shutdown() override;
    void BeginFrame(float r, float g, float b) override;
    void EndFrame() override;
    void SetCamera(const Matrix4& viewProjection, const Vector3& cameraPosition) override;
    void SetCameraWithOrigin(const Matrix4& viewProjection, const Vector3& cameraPosition,
                             const Vector3& origin) override;
    void ClearDepth() override;
    void SetShaderOptions(const GraphicsOptions& options) override;
    void SetMinimalShading(bool on) override;
    void SetRenderScale(float scale) override;
    void BeginShadowPass(const Matrix4& lightViewProjection, float radius) override;
    void EndShadowPass() override;
    void DrawChunkMesh(const GpuMesh& mesh, const Vector3& position, float scale) override;
    void DrawChunkMeshRuns(const GpuMesh& mesh, const Vector3& position, float scale, const IndexRun* runs,
                           std::uint32_t runCount, std::uint32_t surfacePaths) override;
    void DrawInstanced(const GpuMesh& mesh, const MeshInstance* instances, std::uint32_t count, float sway) override;
    void DrawInstancedRuns(const GpuMesh& mesh, const MeshInstance* instances, std::uint32_t count, float sway,
                           const IndexRun* runs, std::uint32_t runCount, std::uint32_t surfacePaths) override;
    void DrawSwarmInstances(const GpuMesh& mesh, const SwarmInstance* instances, std::uint32_t count) override;
    void DrawModel(const GpuMesh& mesh, const Matrix4& model, std::uint32_t paletteSlot) override;
    void SetModelLight(float block, float sky) override;
    void SetModelGlow(float amount, std::uint32_t colour) override;
    void BeginModelBatch() override;
    void EndModelBatch() override;
    bool SetModelPalette(std::uint32_t slot, const std::uint8_t* page) override;
    void SetTime(float seconds) override;
    void SetSceneLighting(const SceneLighting& lighting) override;
    GpuMesh CreateMesh(const MeshData& data) override;
    void DestroyMesh(GpuMesh& mesh) override;
    bool CreateGlyphTexture(const std::uint8_t* pixels, std::uint32_t width, std::uint32_t height) override;
    void DrawUi(const UiVertex* vertices, std::uint32_t vertexCount, const std::uint32_t* indices,
                std::uint32_t indexCount) override;
    void DrawUiPicture(const UiPicture& picture, bool reload, const UiVertex* corners) override;
    bool CaptureFrame(std::vector<std::uint8_t>& pixels, std::uint32_t& width, std::uint32_t& height) override;
    void SetColorFilter(std::uint8_t mode, float strength) override;
    void IncludeFilterInCapture() override;
    std::uint8_t GetBackendKind() override { return kBackendOpenGL; }
    float GetGpuFrameMs() override { return gpuMs_; }
    FrameStats GetFrameStats() override { return lastFrameStats_; }
    bool SceneSampleGrid(std::uint32_t& width, std::uint32_t& height) override;

    // What the device is running with, for the options screen and checks.
    const GraphicsOptions& ShaderOptions() const { return options_; }
    bool MinimalShading() const { return minimalShading_; }
    std::uint32_t MultisampleCount() const { return msaaSamples_; }
    std::uint32_t SceneWidth() const { return sceneWidth_; }
    std::uint32_t SceneHeight() const { return sceneHeight_; }

private:
    // Uniform locations of one program; -1 where the program has no such uniform.
    struct ProgramUniforms {
        gl::GLint viewProjection = -1;
        gl::GLint cameraPos = -1;
        gl::GLint fogStart = -1;
        gl::GLint fogEnd = -1;
        gl::GLint time = -1;
        gl::GLint sway = -1;
        gl::GLint originWrap = -1;
        gl::GLint palette = -1;
        gl::GLint blockTraits = -1;
        gl::GLint ambient = -1;
        gl::GLint seasonTint = -1;
        gl::GLint snowCover = -1;
        gl::GLint lightDirection = -1;
        gl::GLint lightColor = -1;
        gl::GLint fogColor = -1;
        gl::GLint skyColor = -1;
        gl::GLint carriedLight = -1;
        gl::GLint carriedLightColor = -1;
        gl::GLint shadowViewProj = -1;
        gl::GLint shadowParams = -1;
        gl::GLint shadowMap = -1;
        gl::GLint model = -1;
        gl::GLint modelPalette = -1;
        gl::GLint modelLight = -1;
        gl::GLint modelSky = -1;
        gl::GLint modelGlow = -1;
        gl::GLint modelInstanced = -1;
    };

    struct Program {
        gl::GLuint id = 0;
        ProgramUniforms uniforms;
    };

    // A world program narrower than the general one: its shaders, and the uniform round and
    // sway it last got.
    struct WorldVariant {
        Program program;
        gl::GLuint vertexShader = 0;
        gl::GLuint fragmentShader = 0;
        std::uint64_t uniformRound = 0;
        float sway = 0.0f;
    };

    struct MeshObjects {
        gl::GLuint vertexArray = 0;
        gl::GLuint vertexBuffer = 0;
        gl::GLuint indexBuffer = 0;  // 0 when the mesh draws with the shared quad indices
        std::uint32_t indexCount = 0;
        // A mesh whose vertices 16 bits can number keeps its indices in 16 bits, half the memory.
        gl::GLenum indexType = gl::GL_UNSIGNED_INT;
        std::uint32_t indexBytes = sizeof(std::uint32_t);
    };

    // One queued model draw: the mesh, its palette and the 80-byte instance record (the four
    // matrix rows with the fourth made origin-relative, then block light, sky light, 0, 0).
    struct ModelBatchEntry {
        std::uint64_t meshNumber = 0;
        std::uint32_t paletteSlot = 0;
        std::array<float, 20> record{};
    };

    // A framebuffer with a colour and a depth-stencil renderbuffer.
    struct RenderTarget {
        gl::GLuint framebuffer = 0;
        gl::GLuint color = 0;
        gl::GLuint depthStencil = 0;
    };

    static constexpr int kTimerQueryCount = 4;

    // Programs and their per-frame values.
    gl::GLuint CompileWorldStage(gl::GLenum stage, const std::string& text, const WorldProgramKey& key,
                                 const char* errorPrefix);
    bool BuildWorldPrograms();
    void ReleaseWorldPrograms();
    void AfterProgramRebuild();
    void LookUpUniforms(Program& program);
    void UploadUniforms();
    void SendFrameUniforms(const Program& program, bool worldOnlyValues);
    void SendShadowUniforms(const Program& program);
    void UploadWorldPalette(const Program& program);
    bool BuildInterfaceProgram();
    // The picture into the bound picture texture: all of it, or only its changed regions.
    void SendWholePicture(const UiPicture& picture);
    void SendPictureRegions(const UiPicture& picture);
    // The interface quads with the glyph atlas (coverage) or a picture (colour) bound.
    void DrawUiWithTexture(const UiVertex* vertices, std::uint32_t vertexCount, const std::uint32_t* indices,
                           std::uint32_t indexCount, gl::GLuint texture, bool picture);
    // The index list every quad mesh shares, made at its first use; false when it cannot be.
    bool EnsureSharedQuadIndices();
    const MeshObjects* FindMesh(const GpuMesh& mesh) const;
    WorldVariant* FindWorldVariant(const WorldProgramKey& key);
    void UseWorldProgram(float sway, std::uint32_t surfacePaths);
    void PrepareChunkDraw(const MeshObjects& objects, const Vector3& position, float scale, std::uint32_t surfacePaths);
    bool CollectRuns(const IndexRun* runs, std::uint32_t runCount, const MeshObjects& objects);
    void PrepareInstancedDraw(const MeshObjects& objects, const MeshInstance* instances, std::uint32_t count, float sway,
                              std::uint32_t facePaths);
    void FinishInstancedDraw();
    void CountDraw(std::uint64_t indices, std::uint32_t instances);
    void DrawModelGroup(const MeshObjects& mesh, std::uint32_t slot, const float* records, std::uint32_t count);
    void UseModelProgram();
    void BindModelPalette(std::uint32_t slot);
    Vector3 OriginWrap() const;

    // Frame targets and finishing.
    void RebuildFrameTargets();
    void ReleaseFrameTargets();
    bool BuildRenderTarget(RenderTarget& target, std::uint32_t samples, std::uint32_t width, std::uint32_t height);
    void ReleaseRenderTarget(RenderTarget& target);
    void BindSceneTarget();
    void Resolve();
    void Upscale();
    void FinishScene();
    void ApplyColorFilter();
    bool BuildColorFilter();
    void ReleaseColorFilter();
    bool EnsureShadowFramebuffer();
    void ReleaseShadowFramebuffer();
    void StartGpuTimer();
    void StopGpuTimer();
    bool CollectGpuTimer(int index);
    void ReleaseGpuTimer();
    bool HasContext() const { return context_ != nullptr && functionsLoaded_; }

    OpenGLDeviceSetup setup_;
    gl::GlApi api_;
    bool functionsLoaded_ = false;

    // window
    platform::AppWindow* window_ = nullptr;
    platform::GlContext* context_ = nullptr;
    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
    std::uint8_t vsync_ = 1;

    // options
    GraphicsOptions options_{};
    bool minimalShading_ = false;

    // per-frame values
    float time_ = 0.0f;
    SceneLighting lighting_{};
    Vector3 carriedLightRelative_{0.0f, 0.0f, 0.0f};
    Matrix4 viewProjection_{};
    Vector3 cameraRelative_{0.0f, 0.0f, 0.0f};
    bool uniformsDirty_ = true;
    bool modelProgramCurrent_ = false;
    float sentSway_ = 0.0f;  // the world program's sway uniform as last sent
    std::uint64_t uniformRound_ = 1;  // counts the sendings of the frame's values

    // programs: the general world program (every surface treatment, bending instances), the
    // narrower ones by key (surface paths, kBendingKeyBit), the model and swarm programs
    static constexpr std::uint32_t kBendingKeyBit = 1u << 8;
    Program worldProgram_;
    Program modelProgram_;
    Program swarmProgram_;
    std::unordered_map<std::uint32_t, WorldVariant> worldVariants_;
    gl::GLuint worldVertexShader_ = 0;
    gl::GLuint modelVertexShader_ = 0;
    gl::GLuint swarmVertexShader_ = 0;
    gl::GLuint worldFragmentShader_ = 0;
    gl::GLuint modelFragmentShader_ = 0;
    gl::GLuint swarmFragmentShader_ = 0;

    // model state
    float modelLight_ = 0.0f;
    float modelSky_ = 1.0f;
    float sentModelLight_ = -1.0f;
    float sentModelSky_ = -1.0f;
    float modelGlowAmount_ = 0.0f;
    std::uint32_t modelGlowColour_ = 0;  // 0xRRGGBB
    float sentGlowAmount_ = -1.0f;
    std::uint32_t sentGlowColour_ = 0;
    std::int32_t boundPaletteSlot_ = -1;
    std::vector<float> paletteColors_;  // 256 r, g, b, glow floats for each slot up to the highest set
    std::vector<std::uint8_t> palettePresent_;

    // model batch
    bool batchOpen_ = false;
    std::vector<ModelBatchEntry> batchQueue_;
    std::vector<float> batchRecords_;

    // meshes, and the scratch of one draw of index runs
    std::unordered_map<std::uint64_t, MeshObjects> meshes_;
    gl::GLuint sharedQuadIndices_ = 0;  // made at the first quad mesh
    std::vector<ChunkVertex> arrangedVertices_;  // scratch: a quad mesh's vertices for the shared indices
    std::vector<gl::GLsizei> runCounts_;
    std::vector<const void*> runOffsets_;
    std::uint64_t nextMeshNumber_ = 1;

    // instance buffers and their origin-relative scratch copies
    gl::GLuint instanceBuffer_ = 0;
    gl::GLuint swarmBuffer_ = 0;
    gl::GLuint batchBuffer_ = 0;
    std::vector<MeshInstance> instanceScratch_;
    std::vector<SwarmInstance> swarmScratch_;

    // scene targets: multisampled and reduced-resolution, both at the scene size
    RenderTarget msaaTarget_;
    RenderTarget scaledTarget_;
    std::uint32_t msaaSamples_ = 1;
    float renderScale_ = 1.0f;
    std::uint32_t sceneWidth_ = 0;
    std::uint32_t sceneHeight_ = 0;
    bool sceneDrawn_ = false;
    bool upscaled_ = false;

    // counters of the frame being drawn and of the last one finished
    FrameStats frameStats_{};
    FrameStats lastFrameStats_{};

    // shadow
    gl::GLuint shadowFramebuffer_ = 0;
    gl::GLuint shadowTexture_ = 0;
    Matrix4 lightViewProjection_{};
    float shadowRadius_ = 80.0f;
    bool inShadowPass_ = false;
    bool shadowMapValid_ = false;
    Matrix4 savedViewProjection_{};

    // colour filter
    std::uint8_t filterMode_ = 0;
    float filterStrength_ = 1.0f;
    gl::GLuint filterProgram_ = 0;
    gl::GLuint filterVertexShader_ = 0;
    gl::GLuint filterFragmentShader_ = 0;
    gl::GLint filterParamsLocation_ = -1;
    gl::GLuint emptyVertexArray_ = 0;
    gl::GLuint filterCopyFramebuffer_ = 0;
    gl::GLuint filterCopyTexture_ = 0;
    std::uint32_t filterCopyWidth_ = 0;
    std::uint32_t filterCopyHeight_ = 0;
    bool filterFailed_ = false;
    bool filterApplied_ = false;
    bool filterInCapture_ = false;

    // GPU timer: four rotating queries read three frames after they were issued
    std::array<gl::GLuint, kTimerQueryCount> timerQueries_{};
    std::array<bool, kTimerQueryCount> timerPending_{};
    int timerIndex_ = 0;
    bool timerStarted_ = false;
    float gpuMs_ = -1.0f;

    // interface
    gl::GLuint uiProgram_ = 0;
    gl::GLuint uiVertexShader_ = 0;
    gl::GLuint uiFragmentShader_ = 0;
    gl::GLint uiScreenSizeLocation_ = -1;
    gl::GLint uiFontTextureLocation_ = -1;
    gl::GLint uiPictureLocation_ = -1;
    gl::GLuint uiVertexArray_ = 0;
    gl::GLuint uiVertexBuffer_ = 0;
    gl::GLuint uiIndexBuffer_ = 0;
    gl::GLuint glyphTexture_ = 0;
    gl::GLuint pictureTexture_ = 0;
    const UiPicture* pictureShown_ = nullptr;  // whose pixels the picture texture holds
    std::uint32_t pictureWidth_ = 0;           // and at what size
    std::uint32_t pictureHeight_ = 0;
};
