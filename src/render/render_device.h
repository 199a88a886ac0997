// The render device every drawing layer talks to: meshes, palettes, passes, the glyph
// texture and the UI draw. Backends implement it; nothing above it sees the graphics API.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "render/graphics_settings.h"
#include "render/mesh_data.h"

namespace platform {
struct AppWindow;
}

// Backend kinds: the value of the backend setting and of IRenderDevice::GetBackendKind.
inline constexpr std::uint8_t kBackendD3D11 = 0;
inline constexpr std::uint8_t kBackendOpenGL = 1;
inline constexpr std::uint8_t kBackendNull = 3;

inline constexpr std::uint32_t kModelPaletteSlots = 4096;
inline constexpr std::uint32_t kPaletteColors = 256;
inline constexpr std::uint32_t kPalettePageBytes = kPaletteColors * 4;  // r, g, b, glow per colour

// Limits of one DrawUi call; the UI batch flushes in chunks that stay inside them.
inline constexpr std::uint32_t kMaxUiVerticesPerDraw = 16384;
inline constexpr std::uint32_t kMaxUiIndicesPerDraw = 24576;

// The handle of one uploaded mesh. Callers copy it freely; an index count of 0 means no mesh.
struct GpuMesh {
    std::uint64_t vertexBuffer = 0;
    std::uint64_t indexBuffer = 0;
    std::uint32_t indexCount = 0;
    std::uint8_t shortIndices = 0;  // 1 when the indices are stored as 16-bit values
};

// A run of a mesh's indices: the first one and how many.
struct IndexRun {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

// One instance of DrawSwarmInstances, the model centred on voxel (4, 4, 4). sway > 0.001 swims
// (the tail sways), sway < -0.001 flies (the wings flap), otherwise the model is rigid.
struct SwarmInstance {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float scale = 1.0f;
    float yaw = 0.0f;    // radians about the vertical axis
    float pitch = 0.0f;  // radians about the model's x axis
    float phase = 0.0f;  // animation phase, radians
    float sway = 0.0f;
};
static_assert(sizeof(SwarmInstance) == 32);

// One interface vertex: window pixels from the top-left, glyph-atlas coordinates, colour.
struct UiVertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};
static_assert(sizeof(UiVertex) == 20);

// Texels [x, x + width) x [y, y + height) of a picture.
struct UiPictureRegion {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// An RGBA picture the interface draws at its texels' own colours, nearest texel, kept by its
// owner between frames so that a picture that did not change is not sent to the device again.
// The picture repeats: a texture square past 1 shows it again from its left or top edge, so
// an owner may scroll it by moving its quad's square and rewriting only the texels uncovered.
struct UiPicture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint32_t> pixels;  // PackRgba words, rows top-down
    bool changed = true;                // set by the owner on every rewrite, cleared by the flush
    // While `changed`: the texels rewritten since the last flush; none listed means all of them.
    std::vector<UiPictureRegion> changedRegions;
};

// Marks the whole picture for sending.
void MarkPictureChanged(UiPicture& picture);
// Marks the region for sending besides what is marked already.
void MarkPictureRegionChanged(UiPicture& picture, const UiPictureRegion& region);
// As the flush does once the device has the pixels.
void MarkPictureSent(UiPicture& picture);

// The frame's light, fog, season and carried light; 27 floats. Colours are display colours.
struct SceneLighting {
    Vector3 lightDirection{-0.35f, 0.85f, -0.4f};  // towards the sun or moon; the device normalises it
    Vector3 lightColor{1.0f, 1.0f, 1.0f};
    Vector3 fogColor{0.431f, 0.694f, 1.0f};
    Vector3 skyColor{0.0f, 0.0f, 0.0f};  // (0, 0, 0): use the fog colour
    float ambient = 0.45f;
    float fogStart = 40.0f;  // blocks
    float fogEnd = 200.0f;   // blocks
    Vector3 carriedLightPosition{0.0f, 0.0f, 0.0f};  // absolute world position
    float carriedLightRadius = 0.0f;                 // blocks; 0 switches it off
    Vector3 carriedLightColor{0.55f, 1.0f, 0.8f};
    float seasonTintR = 1.0f;
    float seasonTintG = 1.0f;
    float seasonTintB = 1.0f;
    float seasonAmount = 0.0f;
    float snowCover = 0.0f;
};
static_assert(sizeof(SceneLighting) == 27 * sizeof(float));

// Counters of the previous completed frame.
struct FrameStats {
    std::uint32_t drawCalls = 0;
    std::uint32_t instancedDraws = 0;
    std::uint32_t instances = 0;
    std::uint32_t meshesCreated = 0;
    std::uint64_t bytesUploaded = 0;
    std::uint64_t triangles = 0;
};
static_assert(sizeof(FrameStats) == 32);

// The only way the game draws. Every call comes from the main thread; devices take no lock.
// World positions are absolute: the device subtracts the drawing origin itself, and the
// view-projection matrix maps origin-relative positions.
class IRenderDevice {
public:
    virtual ~IRenderDevice() = default;

    // False leaves the object unusable: the owner deletes it and tries another kind.
    virtual bool Initialize(platform::AppWindow* window, std::uint32_t width, std::uint32_t height, std::uint8_t vsync) = 0;
    virtual void Resize(std::uint32_t width, std::uint32_t height) = 0;
    virtual void Shutdown() = 0;
    virtual void BeginFrame(float r, float g, float b) = 0;
    virtual void EndFrame() = 0;
    virtual void SetCamera(const Matrix4& viewProjection, const Vector3& cameraPosition) = 0;
    virtual void SetCameraWithOrigin(const Matrix4& viewProjection, const Vector3& cameraPosition,
                                     const Vector3& origin) = 0;
    virtual void ClearDepth() = 0;
    virtual void SetShaderOptions(const GraphicsOptions& options) = 0;
    virtual void SetMinimalShading(bool on) = 0;
    virtual void SetRenderScale(float scale) = 0;
    virtual void BeginShadowPass(const Matrix4& lightViewProjection, float radius) = 0;
    virtual void EndShadowPass() = 0;
    virtual void DrawChunkMesh(const GpuMesh& mesh, const Vector3& position, float scale) = 0;
    // Part of a chunk mesh: only the given runs of its indices, as DrawChunkMesh would draw
    // them. surfacePaths names the surface treatments the runs' faces need (the kPath bits
    // of render/shader_block_ids.h); the pixel stage skips the others. A device that cannot
    // draw part of a mesh draws all of it when any run holds an index, which gives the same
    // picture when the runs leave out only faces it culls.
    virtual void DrawChunkMeshRuns(const GpuMesh& mesh, const Vector3& position, float scale, const IndexRun* runs,
                                   std::uint32_t runCount, std::uint32_t surfacePaths);
    virtual void DrawInstanced(const GpuMesh& mesh, const MeshInstance* instances, std::uint32_t count,
                               float sway) = 0;
    // The same instances drawing only the given runs of the mesh's indices. surfacePaths names
    // the treatments the runs' faces need at the instances' scale (the device adds those the
    // instances themselves take: lit-alone particles, bending plants). A device that cannot
    // draw part of a mesh draws all of it when any run holds an index.
    virtual void DrawInstancedRuns(const GpuMesh& mesh, const MeshInstance* instances, std::uint32_t count, float sway,
                                   const IndexRun* runs, std::uint32_t runCount, std::uint32_t surfacePaths);
    virtual void DrawSwarmInstances(const GpuMesh& mesh, const SwarmInstance* instances, std::uint32_t count) = 0;
    virtual void DrawModel(const GpuMesh& mesh, const Matrix4& model, std::uint32_t paletteSlot) = 0;
    virtual void SetModelLight(float block, float sky) = 0;
    // A glow over the following model draws in the colour (0xRRGGBB) by the amount (0..1); an
    // amount of 0 ends it. Queued draws keep the glow they were queued with. A device that
    // cannot tint models draws them plain.
    virtual void SetModelGlow(float /*amount*/, std::uint32_t /*colour*/) {}
    virtual void BeginModelBatch() = 0;
    virtual void EndModelBatch() = 0;
    virtual bool SetModelPalette(std::uint32_t slot, const std::uint8_t* page) = 0;
    virtual void SetTime(float seconds) = 0;
    virtual void SetSceneLighting(const SceneLighting& lighting) = 0;
    virtual GpuMesh CreateMesh(const MeshData& data) = 0;
    virtual void DestroyMesh(GpuMesh& mesh) = 0;
    virtual bool CreateGlyphTexture(const std::uint8_t* pixels, std::uint32_t width, std::uint32_t height) = 0;
    virtual void DrawUi(const UiVertex* vertices, std::uint32_t vertexCount, const std::uint32_t* indices,
                        std::uint32_t indexCount) = 0;
    // One quad (four corners in the order the UI batch writes them) showing the picture times
    // the corners' colour. The device keeps the last picture it was given and sends the pixels
    // again when `reload` is set (only the picture's changed regions when it lists some and
    // the device holds this picture at its size) or the picture is another one.
    virtual void DrawUiPicture(const UiPicture& picture, bool reload, const UiVertex* corners) = 0;
    // Pixels of four bytes blue, green, red, 255, rows top-down.
    virtual bool CaptureFrame(std::vector<std::uint8_t>& pixels, std::uint32_t& width, std::uint32_t& height) = 0;
    virtual void SetColorFilter(std::uint8_t mode, float strength) = 0;
    virtual void IncludeFilterInCapture() = 0;
    virtual std::uint8_t GetBackendKind() = 0;
    virtual float GetGpuFrameMs() = 0;
    virtual FrameStats GetFrameStats() = 0;
    // The grid of samples the scene is drawn at, one per pixel, for judging on the CPU which
    // pixels a face covers; false when the device cannot tell or takes several per pixel.
    virtual bool SceneSampleGrid(std::uint32_t& /*width*/, std::uint32_t& /*height*/) { return false; }

    // The drawing origin subtracted from every world position; zero after SetCamera.
    const Vector3& DrawingOrigin() const { return drawingOrigin_; }

protected:
    Vector3 drawingOrigin_{0.0f, 0.0f, 0.0f};
};

// Colour-filter modes above 3 are off; the strength is clamped to 0-1.
inline constexpr std::uint8_t kColorFilterModeCount = 4;
std::uint8_t ClampColorFilterMode(std::uint8_t mode);
float ClampColorFilterStrength(float strength);
