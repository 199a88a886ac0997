/*
 * Draws small scenes through an OpenGL render device, reads the frames back and compares pixels
 * with colours computed on the CPU or with a second capture drawn another way. ShadeStone works
 * out the expected colour in double precision and ToByte turns it into the bytes a capture holds.
 * Tests build their own device on one shared window, open a frame with BeginScene or BeginFrame,
 * draw, and close it with CaptureAndEnd, so a draw has to sit between those two. Later tests check
 * uploads, index handling, refused input and start-up failures. The counted namespace slips
 * counting wrappers between device and driver, so a test can tell how much an action really sent.
 */
#include "render/opengl_render_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/gl_context.h"
#include "render/graphics_presets.h"
#include "render/shader_block_ids.h"
#include "render/world_palette.h"
#include "render_test_scene.h"

namespace {

using namespace render_test;

// The three channels differ on purpose of the checks: they become the bytes 51, 102 and 153, so a
// capture with red and blue swapped cannot pass for the clear colour.
constexpr float kClearR = 0.2f;
constexpr float kClearG = 0.4f;
constexpr float kClearB = 0.6f;
// Allowance per channel for the gap between the double arithmetic here and the device's own
// shading. Checks of flat colours, which need no lighting, pass 0 or 1 instead.
constexpr int kTolerance = 3;  // of 255
// With an even size the exact middle falls between pixels; this is the one to the right of it and
// below it.
constexpr std::uint32_t kCentreX = kWidth / 2;
constexpr std::uint32_t kCentreY = kHeight / 2;

// ---- a CPU evaluation of the world pixel shading for one lit, opaque block face ----

struct V3 {
    // Doubles keep the reference's own rounding far below one step of 255, so a mismatch points at
    // the device and not at this evaluation.
    double x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
// Works component by component, as a surface colour filters light. The scalar product is DotV.
V3 operator*(V3 a, V3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
V3 operator*(V3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double DotV(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double LengthV(V3 a) { return std::sqrt(DotV(a, a)); }
// Needs a non-zero vector: with length 0 the factor is infinite and the components become NaN,
// which would then run through every later term of the shading.
V3 NormalizeV(V3 a) { return a * (1.0 / LengthV(a)); }
V3 FromVector(const Vector3& v) { return {v.x, v.y, v.z}; }
double Sat(double v) { return std::clamp(v, 0.0, 1.0); }
double Mix(double a, double b, double t) { return a + (b - a) * t; }
V3 MixV(V3 a, V3 b, double t) { return a + (b - a) * t; }
// The weights add up to 1, so white has luminance 1. Dividing a colour by its Lum therefore
// changes its brightness to 1 and leaves its hue.
double Lum(V3 c) { return 0.2126 * c.x + 0.7152 * c.y + 0.0722 * c.z; }
double MaxOf(V3 c) { return std::max({c.x, c.y, c.z}); }

// Switches of the CPU formula. The tests pair the defaults with default GraphicsOptions and the
// four features set to false with AllOff, so a changed default on either side has to be followed
// on the other.
struct Shading {
    bool toneMapping = true;
    bool skyAmbient = true;
    bool blockLight = true;
    bool sunReflections = true;
    // Takes the early branch of ShadeStone, where the four switches above have no effect.
    bool minimal = false;
};

// The colour of a stone face pixel at worldPos with face normal n, given the vertex light
// levels, as the world pixel stage defines it (no fog, no sun rays towards this view).
V3 ShadeStone(const Shading& s, const SceneLighting& l, V3 worldPos, V3 n, double block, double sky, double ao,
              double shadow)
{
    // The callers pass block and sky as levels divided by 15, ao as a step up to 3, and shadow as
    // 1 for lit or 0 for shadowed. The normal n must have unit length, since the dot products use
    // it as it is.
    WorldPalette palette;
    BuildWorldPalette(palette);
    // Step 3 gives 0.50 + 0.4998 = 0.9998, practically the full palette colour, while step 0
    // halves it.
    const double aoMul = 0.50 + 0.1666 * ao;
    // A palette entry is four values wide; the first three are red, green and blue in that order.
    const V3 albedo = V3{palette[kStoneId * 4], palette[kStoneId * 4 + 1], palette[kStoneId * 4 + 2]} * aoMul;
    const V3 lightDir = NormalizeV(FromVector(l.lightDirection));
    const V3 lightColor = FromVector(l.lightColor);

    // Simple lighting straight on the stored colours, with no 2.2 curve. It ignores shadow, the
    // carried light and the highlight, so those arguments do not change the result here.
    if (s.minimal) {
        const double nDotL = std::max(DotV(n, lightDir), 0.0);
        // With the test lighting and n = -Z, nDotL is 0.8 / 0.99 = 0.808. Ambient 0.45 then gives
        // 0.45 + 0.55 * 0.808 = 0.894, and sky 12/15 scales that by 0.816 to about 0.73. A sky
        // level of 0 still leaves 0.08.
        V3 light = lightColor * ((l.ambient + (1 - l.ambient) * nDotL) * Mix(0.08, 1, sky));
        // These brightness weights are not the ones in Lum, so the two cannot be exchanged without
        // shifting the expected colour.
        const double lum = Sat(0.299 * light.x + 0.587 * light.y + 0.114 * light.z);
        // Block light fades as the scene gets brighter, down to a fifth at full luminance. For
        // block = 0.4 and lum = 0.696 the red part grows by 0.16 * 0.443, about 0.07.
        light = light + V3{1, 0.6, 0.3} * (block * block * (1 - 0.8 * lum));
        const V3 c = albedo * light;
        return {Sat(c.x), Sat(c.y), Sat(c.z)};
    }

    // With tone mapping the sums are done in linear light: light colours and albedo are raised to
    // 2.2 here and the result goes back through 1/2.2 at the end. Without it the values stay as
    // stored, so a colour that skips this helper is wrong only in one of the two modes.
    const auto toLinear = [&](V3 c) {
        return s.toneMapping ? V3{std::pow(c.x, 2.2), std::pow(c.y, 2.2), std::pow(c.z, 2.2)} : c;
    };
    V3 tint{1, 1, 1};
    if (s.skyAmbient) {
        V3 skyColor = FromVector(l.skyColor);
        // A practically black sky colour carries no hue, so the fog colour stands in for it. The
        // test sky adds up to 2.2 and does not take this path.
        if (skyColor.x + skyColor.y + skyColor.z <= 0.001) {
            skyColor = FromVector(l.fogColor);
        }
        // The hue is brought to a peak of 1 and mixed 35% into white, then scaled to luminance 1,
        // so the sky tints the ambient light without dimming it. For (0.5, 0.7, 1.0) the mix is
        // (0.825, 0.895, 1.0), and dividing by its luminance 0.888 gives about (0.93, 1.01, 1.13).
        // The 0.001 floors keep a black colour from dividing by zero.
        skyColor = MixV(V3{1, 1, 1}, skyColor * (1.0 / std::max(MaxOf(skyColor), 0.001)), 0.35);
        skyColor = skyColor * (1.0 / std::max(Lum(skyColor), 0.001));
        // The normal's y from -1 to 1 becomes a weight from 0 to 1: a downward face gets the warm
        // ground tint, an upward face the sky tint, and a side face such as -Z the even mix of
        // both.
        tint = MixV(V3{0.80, 0.74, 0.66}, skyColor * 1.18, n.y * 0.5 + 0.5);
    }
    V3 blockColor{0, 0, 0};
    if (s.blockLight) {
        // Each level below 15 multiplies the light by 0.78, and the 0.024 is roughly what is left
        // at level 0, subtracted so that darkness ends at about 0. Level 6 gives 0.78^9 = 0.107,
        // which becomes (0.107 - 0.024) / 0.976 = 0.085. Level 15 gives exactly 1.
        const double intensity = Sat((std::pow(0.78, 15 - 15 * block) - 0.024) / (1 - 0.024));
        blockColor = V3{1, 0.6, 0.3} * (intensity * 1.5);
    }
    // The ambient share has to follow the same curve as the colours: 0.45 becomes about 0.173 in
    // linear light. The direct part later takes the rest, 1 - a, so the two shares add up to 1.
    const double a = s.toneMapping ? std::pow(l.ambient, 2.2) : l.ambient;
    const double nDotL = Sat(DotV(n, lightDir)) * shadow;
    const double skyShare = Mix(0.08, 1, sky);
    // The shadow factor sits inside nDotL, so a shadowed face loses its direct light and keeps the
    // tinted ambient. The sky share dims both parts.
    V3 light = toLinear(lightColor) * (tint * a + V3{1, 1, 1} * ((1 - a) * nDotL)) * skyShare;
    light = light + blockColor * (1 - 0.8 * Sat(Lum(light)));

    // A radius of 0 means no carried light, and skipping it also avoids the division by the radius
    // below. The light position and worldPos must be measured from the same origin.
    if (l.carriedLightRadius > 0) {
        const V3 toLight = FromVector(l.carriedLightPosition) - worldPos;
        const double d = LengthV(toLight);
        const double level = Sat(1 - d / l.carriedLightRadius);
        // A face turned away from the carried light still receives 0.45 of it, one looking
        // straight at it the full amount. The floor on d covers a light sitting exactly on the
        // shaded point.
        const double facing = 0.45 + 0.55 * Sat(DotV(n, toLight * (1.0 / std::max(d, 0.001))));
        const V3 carried = toLinear(FromVector(l.carriedLightColor)) * (level * level * facing * 1.2);
        // The luminance here already includes sun, sky and block light, so the carried light has
        // to be added last: in another order the fading factors would differ.
        light = light + carried * (1 - 0.8 * Sat(Lum(light)));
    }
    V3 color = toLinear(albedo) * light;
    const V3 toEye = NormalizeV(FromVector(kCameraPosition) - worldPos);
    const V3 halfway = NormalizeV(lightDir + toEye);
    // The highlight is limited to faces turned to the light and vanishes in shadow. Sat(4 * y)
    // fades it out while the light's y is below 0.25; in the test lighting y is about 0.505, so
    // that factor is 1.
    if (s.sunReflections && DotV(n, lightDir) > 0) {
        color = color + toLinear(lightColor) *
                            (std::pow(Sat(DotV(n, halfway)), 28.0) * 0.22 * skyShare * Sat(4 * lightDir.y) * shadow);
    }
    if (s.toneMapping) {
        const double peak = MaxOf(color);
        // Peaks up to 0.72 pass unchanged and brighter ones bend towards 1 without reaching it: a
        // peak of 1.0 becomes 0.72 + 0.28 * (1 - 1/e) = 0.897. All three channels get the same
        // factor, which keeps the hue where clamping each channel would not.
        if (peak > 0.72) {
            const double mapped = 0.72 + 0.28 * (1 - std::exp(-(peak - 0.72) / 0.28));
            color = color * (mapped / peak);
        }
        return {std::pow(color.x, 1 / 2.2), std::pow(color.y, 1 / 2.2), std::pow(color.z, 1 / 2.2)};
    }
    // Without the tone curve nothing limits the sum of the lights, so each channel is cut at 1 on
    // its own.
    return {Sat(color.x), Sat(color.y), Sat(color.z)};
}

int ToByte(double value)
{
    // Clamps before rounding to the nearest byte, so an over-bright 200/255 * 1.35 = 1.059 becomes
    // 255 and does not run past the byte range.
    return static_cast<int>(std::lround(Sat(value) * 255.0));
}

// ---- the scene ----

SceneLighting TestLighting()
{
    SceneLighting l;
    // Not of unit length, about 0.99 long, so users normalise it first. Its negative z makes the
    // light fall on the -Z face that the camera sees.
    l.lightDirection = {0.3f, 0.5f, -0.8f};
    l.lightColor = {1.0f, 0.95f, 0.85f};
    l.skyColor = {0.5f, 0.7f, 1.0f};
    l.ambient = 0.45f;
    // ShadeStone has no fog term, so the fog must begin well beyond the block or the captured
    // colour would drift from the reference.
    l.fogStart = 100.0f;
    l.fogEnd = 300.0f;
    // Given for a scene at the world's origin; BeginScene shifts it when it moves the scene.
    l.carriedLightPosition = {4.0f, 4.0f, -6.0f};
    l.carriedLightRadius = 12.0f;
    return l;
}

// Levels out of 15. Both are in the middle of the range, so the light curves are tested away from
// their ends, where different formulas would agree.
constexpr std::uint32_t kBlockLight = 6;
constexpr std::uint32_t kSkyLight = 12;

GraphicsOptions AllOff()
{
    GraphicsOptions options;
    // Clears the options as raw bytes, so a field added to GraphicsOptions is switched off here
    // too. This counts on zero meaning off in each field; the sample count goes to 0 along with
    // the rest.
    std::fill_n(GraphicsOptionBytes(options), sizeof(GraphicsOptions), 0);
    return options;
}

class OpenGLDeviceTest : public testing::Test {
protected:
    // A skip or a fatal failure in SetUp keeps the test body from running, so the bodies can use
    // window_ without checking it. A machine with no display skips, whereas a display without an
    // OpenGL window is a real failure.
    void SetUp() override
    {
        if (!HasDisplay()) {
            GTEST_SKIP() << "no DISPLAY";
        }
        window_ = SharedWindow();
        ASSERT_NE(window_, nullptr) << "the display gives no OpenGL window";
    }

    // Gives null when the device does not initialise, which callers assert on before using it.
    // Each call builds a fresh device, so options, palettes and meshes do not carry over from one
    // test to the next.
    std::unique_ptr<OpenGLRenderDevice> MakeDevice(OpenGLDeviceSetup setup = {})
    {
        auto device = std::make_unique<OpenGLRenderDevice>(std::move(setup));
        if (!device->Initialize(window_, kWidth, kHeight, 0)) {
            return nullptr;
        }
        SendWhiteGlyphAtlas(*device);
        return device;
    }

    // Starts a frame looking at the scene's block with the test lighting. With an origin the
    // whole scene is moved there and drawn relative to it.
    static void BeginScene(IRenderDevice& device, const Vector3& origin = {})
    {
        device.BeginFrame(kClearR, kClearG, kClearB);
        SceneLighting lighting = TestLighting();
        // An origin of exactly zero uses the plain camera call, any other the call with a drawing
        // origin, so both entry points get exercised.
        if (origin.x == 0.0f && origin.y == 0.0f && origin.z == 0.0f) {
            device.SetCamera(SceneViewProjection(), kCameraPosition);
        } else {
            device.SetCameraWithOrigin(SceneViewProjection(), kCameraPosition + origin, origin);
            // The light travels with the camera. Left behind, it would be thousands of blocks from
            // a far scene, outside its radius of 12, and the face would come out darker than the
            // reference.
            lighting.carriedLightPosition = lighting.carriedLightPosition + origin;
        }
        device.SetTime(0.0f);
        device.SetSceneLighting(lighting);
    }

    // The capture has to happen while the frame is still open. The checks are EXPECT because a
    // fatal assertion cannot be used in a function returning a value, and because EndFrame should
    // run even after a failed capture.
    static std::vector<std::uint8_t> CaptureAndEnd(IRenderDevice& device)
    {
        std::vector<std::uint8_t> pixels;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        EXPECT_TRUE(device.CaptureFrame(pixels, width, height));
        EXPECT_EQ(width, kWidth);
        EXPECT_EQ(height, kHeight);
        device.EndFrame();
        return pixels;
    }

    static Pixel Centre(const std::vector<std::uint8_t>& pixels) { return PixelAt(pixels, kWidth, kCentreX, kCentreY); }

    // Compares colour only; tests that care about alpha check it themselves.
    static void ExpectNear(const Pixel& actual, const Pixel& expected, int tolerance = kTolerance)
    {
        EXPECT_NEAR(actual.r, expected.r, tolerance);
        EXPECT_NEAR(actual.g, expected.g, tolerance);
        EXPECT_NEAR(actual.b, expected.b, tolerance);
    }

    // Pixel lists blue first, so the clear colour reads 153, 102, 51 here.
    static Pixel ClearPixel() { return {ToByte(kClearB), ToByte(kClearG), ToByte(kClearR), 255}; }

    // Borrowed from SharedWindow; the fixture does not destroy it.
    platform::AppWindow* window_ = nullptr;
};

// Each case draws the same face under other settings and expects the colour ShadeStone gives for
// them. The cases share one device, so they also show that switching options and passes leaves
// nothing behind that alters the next frame.
TEST_F(OpenGLDeviceTest, StoneFaceMatchesTheShadingFormula)
{
    // kEmptyPass runs a shadow pass with nothing drawn into it, which must leave the face fully
    // lit; kCaster puts a block in the light's way.
    enum class Shadow { kNone, kEmptyPass, kCaster };
    struct Case {
        const char* name;
        GraphicsOptions options;
        bool minimal;
        Shadow shadow;
        Vector3 origin;
        Shading shading;
        std::uint32_t faceNormal;  // the normal index the -Z face is packed with
    };
    GraphicsOptions shadows;
    shadows.sunShadows = 1;
    const Shading full;
    Shading off;
    off.toneMapping = off.skyAmbient = off.blockLight = off.sunReflections = false;
    Shading minimal;
    minimal.minimal = true;
    const Case cases[] = {
        {"default options", GraphicsOptions{}, false, Shadow::kNone, {}, full, kFaceNegZ},
        {"every feature off", AllOff(), false, Shadow::kNone, {}, off, kFaceNegZ},
        {"minimal shading", GraphicsOptions{}, true, Shadow::kNone, {}, minimal, kFaceNegZ},
        {"normal index 7 reads as -Z", GraphicsOptions{}, false, Shadow::kNone, {}, full, 7},
        {"shadow pass without casters", shadows, false, Shadow::kEmptyPass, {}, full, kFaceNegZ},
        {"face in a caster's shadow", shadows, false, Shadow::kCaster, {}, full, kFaceNegZ},
        {"far drawing origin", GraphicsOptions{}, false, Shadow::kNone, {12288.5f, -64.0f, -40960.0f}, full, kFaceNegZ},
    };
    auto device = MakeDevice();
    ASSERT_NE(device, nullptr);
    const GpuMesh cube = device->CreateMesh(MakeCube(kStoneId, kBlockLight, kSkyLight));
    MeshData oddNormal = MakeCube(kStoneId, kBlockLight, kSkyLight);
    for (int corner = 0; corner < 4; ++corner) {  // the -Z face comes first
        // Setting all three bits turns the index into 7 whatever it was before. The six faces use
        // 0 to 5, so 7 lies outside them, and the case expects it to be shaded like -Z.
        oddNormal.vertices[corner].packed |= 7u << 18;
    }
    const GpuMesh oddCube = device->CreateMesh(oddNormal);
    ASSERT_NE(cube.indexCount, 0u);
    ASSERT_NE(oddCube.indexCount, 0u);
    const SceneLighting lighting = TestLighting();

    // The light looks down its direction at the face centre from 30 blocks away; a block
    // halfway along that line casts its shadow on the centre.
    const Vector3 towardLight = lighting.lightDirection.Normalized();
    Matrix4 orthographic = IdentityMatrix4();
    // The light's view reaches 20 blocks to either side of its axis. Distances along it are
    // divided by 60, so the face centre at 30 blocks scales to 0.5 and the caster at 15 to 0.25,
    // both well inside the range.
    orthographic.m[0] = orthographic.m[5] = 1.0f / 20.0f;
    orthographic.m[10] = 1.0f / 60.0f;
    const Matrix4 lightViewProjection =
        MultiplyMatrix4(LookAtMatrix(kFaceCentre + towardLight * 30.0f, kFaceCentre, Vector3(0, 1, 0)), orthographic);
    // A chunk mesh is placed by its corner, and the caster is drawn at scale 4. Taking 2 off each
    // axis puts its middle on the line between the light and the face centre.
    const Vector3 casterCorner = kFaceCentre + towardLight * 15.0f - Vector3(2, 2, 2);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both settings outlive a frame, so each case sets both; otherwise the minimal case would
        // spill into those after it.
        device->SetShaderOptions(c.options);
        device->SetMinimalShading(c.minimal);
        BeginScene(*device, c.origin);
        if (c.shadow != Shadow::kNone) {
            // The pass must be finished before the visible block is drawn: DrawChunkMesh calls
            // between Begin and End feed the shadow, not the picture.
            device->BeginShadowPass(lightViewProjection, 80.0f);
            if (c.shadow == Shadow::kCaster) {
                device->DrawChunkMesh(cube, casterCorner, 4.0f);
            }
            device->EndShadowPass();
        }
        const Vector3 position = c.origin;  // the block stands at the origin's offset
        device->DrawChunkMesh(c.faceNormal == kFaceNegZ ? cube : oddCube, position, kCubeScale);
        const std::vector<std::uint8_t> pixels = CaptureAndEnd(*device);

        const double shadow = c.shadow == Shadow::kCaster ? 0.0 : 1.0;
        // The reference uses the unmoved face centre even for the far origin. Block, camera and
        // carried light all shift by the same offset, so the distances and the expected colour
        // stay the same.
        const V3 colour = ShadeStone(c.shading, lighting, FromVector(kFaceCentre), V3{0, 0, -1}, kBlockLight / 15.0,
                                     kSkyLight / 15.0, 3, shadow);
        const Pixel expected{ToByte(colour.z), ToByte(colour.y), ToByte(colour.x), 255};
        for (int dy = -1; dy <= 1; ++dy) {
            // A dx of -1 becomes a huge unsigned number when added to kCentreX, and the sum wraps
            // round to the pixel on the left.
            for (int dx = -1; dx <= 1; ++dx) {
                ExpectNear(PixelAt(pixels, kWidth, kCentreX + dx, kCentreY + dy), expected);
            }
        }
        // Nothing is drawn in the corner: the clear colour stays.
        ExpectNear(PixelAt(pixels, kWidth, 4, 4), ClearPixel(), 1);
        ExpectNear(PixelAt(pixels, kWidth, kWidth - 5, kHeight - 5), ClearPixel(), 1);
    }
}

// Where the view ray through the centre of a pixel (top-down rows) meets the plane z.
V3 RayHitAtZ(std::uint32_t x, std::uint32_t y, double z)
{
    // Inverts the perspective projection for a camera that looks straight along +Z without
    // turning. The field of view is the default of Camera, which has to be the one
    // SceneViewProjection uses.
    const double f = 1.0 / std::tan(Camera{}.fovY / 2.0);
    const double aspect = static_cast<double>(kWidth) / kHeight;
    // Adding 0.5 aims at the middle of the pixel. Rows count downwards while y points up in view
    // space, so the next line flips the sign.
    const double ndcX = (x + 0.5) / kWidth * 2.0 - 1.0;
    const double ndcY = 1.0 - (y + 0.5) / kHeight * 2.0;
    const V3 camera = FromVector(kCameraPosition);
    // The offset from the axis grows linearly with the depth in front of the camera, so one ray
    // can be followed to the glass and then to the stone behind it.
    const double distance = z - camera.z;
    return {camera.x + ndcX * aspect / f * distance, camera.y + ndcY / f * distance, z};
}

TEST_F(OpenGLDeviceTest, GlassShowsWhatIsBehindItOutsideItsFrame)
{
    auto device = MakeDevice();
    ASSERT_NE(device, nullptr);
    const GpuMesh stone = device->CreateMesh(MakeCube(kStoneId, kBlockLight, kSkyLight));
    const GpuMesh glass = device->CreateMesh(MakeCube(48, kBlockLight, kSkyLight));
    // Between the camera and the stone, whose front face is at z = 0, so the view passes the glass
    // first.
    constexpr double kGlassZ = -4.0;
    BeginScene(*device);
    device->DrawChunkMesh(stone, {}, kCubeScale);
    device->DrawChunkMesh(glass, {0.0f, 0.0f, static_cast<float>(kGlassZ)}, kCubeScale);
    const std::vector<std::uint8_t> pixels = CaptureAndEnd(*device);

    // Half a block up and right of the centre the view crosses the middle of a pane: the
    // stone behind it shows.
    const std::uint32_t paneX = kCentreX + 16;
    const std::uint32_t paneY = kCentreY - 16;
    const V3 onGlass = RayHitAtZ(paneX, paneY, kGlassZ);
    // Checks the sample point itself: if the camera or the window size changes and the pixel no
    // longer falls in the middle of a pane, this fails instead of leaving a puzzling colour
    // mismatch.
    ASSERT_NEAR(onGlass.x - std::floor(onGlass.x), 0.5, 0.1);
    ASSERT_NEAR(onGlass.y - std::floor(onGlass.y), 0.5, 0.1);
    // The expected colour is that of bare stone at the point where the same ray goes on to hit it,
    // so the pane must add nothing of its own.
    const V3 colour = ShadeStone(Shading{}, TestLighting(), RayHitAtZ(paneX, paneY, 0.0), V3{0, 0, -1},
                                 kBlockLight / 15.0, kSkyLight / 15.0, 3, 1.0);
    const Pixel behind{ToByte(colour.z), ToByte(colour.y), ToByte(colour.x), 255};
    ExpectNear(PixelAt(pixels, kWidth, paneX, paneY), behind);
    // At the centre the view meets whole block coordinates, the frame, and the glass is drawn.
    const Pixel frame = Centre(pixels);
    // The threshold is far above the allowance of 3 per channel, so the frame cannot pass as stone
    // with rounding noise.
    EXPECT_GT(std::abs(frame.g - behind.g) + std::abs(frame.b - behind.b), 30);
}

// Runs each preset with normal and with minimal shading, since the two build different programs. A
// build failure shows in three ways: a message on stderr, options that differ from those
// requested, or an undrawn centre.
TEST_F(OpenGLDeviceTest, EveryPresetBuildsItsPrograms)
{
    auto device = MakeDevice();
    ASSERT_NE(device, nullptr);
    const GpuMesh cube = device->CreateMesh(MakeCube(kStoneId, 0, 15));
    // "Mínima" to "Dioses", then "Personalizada".
    for (unsigned preset = 0; preset <= kCustomGraphicsPreset; ++preset) {
        const GraphicsOptions options = GraphicsPresetOptions(preset).options;
        for (bool minimal : {false, true}) {
            SCOPED_TRACE(testing::Message() << "preset " << preset << (minimal ? " minimal" : ""));
            // Capturing starts before the options change because the programs are built there.
            // Only one capture can be active at a time, so each round has to collect it before the
            // next begins.
            testing::internal::CaptureStderr();
            device->SetShaderOptions(options);
            device->SetMinimalShading(minimal);
            BeginScene(*device);
            device->DrawChunkMesh(cube, {}, kCubeScale);
            const std::vector<std::uint8_t> pixels = CaptureAndEnd(*device);
            const std::string messages = testing::internal::GetCapturedStderr();
            EXPECT_EQ(messages.find("[GL"), std::string::npos) << messages;
            EXPECT_TRUE(SameStateKey(device->ShaderOptions(), options));
            EXPECT_EQ(device->MinimalShading(), minimal);
            const Pixel centre = Centre(pixels);
            // Fails only when both red and blue match the clear colour, meaning that nothing was
            // drawn; the exact shade does not matter here.
            EXPECT_FALSE(std::abs(centre.r - ClearPixel().r) <= 1 && std::abs(centre.b - ClearPixel().b) <= 1);
        }
    }
}

TEST_F(OpenGLDeviceTest, CaptureRowsRunTopDownInBlueGreenRedOrder)
{
    auto device = MakeDevice();
    ASSERT_NE(device, nullptr);
    device->BeginFrame(kClearR, kClearG, kClearB);
    // The three channels have different values and the rectangle touches one edge, so swapped
    // channels or an upside-down capture both fail. It ends before y = 100: row 99 is filled and
    // row 100 is clear.
    DrawUiRect(*device, 0, 0, static_cast<float>(kWidth), 100, 255, 40, 0);
    std::vector<std::uint8_t> pixels;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    ASSERT_TRUE(device->CaptureFrame(pixels, width, height));
    device->EndFrame();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kWidth) * kHeight * 4);
    // The rectangle at the top of the window is in the first rows of the capture.
    const Pixel top = PixelAt(pixels, kWidth, 10, 10);
    EXPECT_EQ(top.b, 0);
    EXPECT_EQ(top.g, 40);
    EXPECT_EQ(top.r, 255);
    EXPECT_EQ(top.a, 255);
    ExpectNear(PixelAt(pixels, kWidth, 10, 99), {0, 40, 255, 255}, 0);
    ExpectNear(PixelAt(pixels, kWidth, 10, 100), ClearPixel(), 1);
    // The opaque alpha also has to hold where only the clear colour was written.
    EXPECT_EQ(PixelAt(pixels, kWidth, 10, kHeight - 1).a, 255);
}

TEST_F(OpenGLDeviceTest, APictureShowsItsTexelsSharpAndItsClearTexelsShowWhatIsBelow)
{
    auto device = MakeDevice();
    ASSERT_NE(device, nullptr);
    const std::uint32_t red = PackRgba(255, 0, 0, 255);
    const std::uint32_t blue = PackRgba(0, 0, 255, 255);
    // Rows run from the top: red, clear, blue, then green, yellow, red. No two neighbours match,
    // so a shifted or flipped picture shows.
    UiPicture picture{3, 2, {red, 0, blue, PackRgba(0, 255, 0, 255), PackRgba(255, 255, 0, 255), red}, true};
    // Texels 20 pixels square from (30, 40).
    const UiVertex corners[4] = {
        {30.0f, 40.0f, 0.0f, 0.0f, 255, 255, 255, 255},
        {90.0f, 40.0f, 1.0f, 0.0f, 255, 255, 255, 255},
        {90.0f, 80.0f, 1.0f, 1.0f, 255, 255, 255, 255},
        {30.0f, 80.0f, 0.0f, 1.0f, 255, 255, 255, 255},
    };
    const auto frame = [&](const UiPicture& shown, bool reload) {
        device->BeginFrame(kClearR, kClearG, kClearB);
        // Grey goes underneath so that a clear texel can be told from one that wipes the frame
        // back to its clear colour.
        DrawUiRect(*device, 0, 0, static_cast<float>(kWidth), 100, 100, 100, 100);
        device->DrawUiPicture(shown, reload, corners);
        return CaptureAndEnd(*device);
    };
    // Captured pixels are blue, green, red, alpha.
    const Pixel grey{100, 100, 100, 255};
    const Pixel redPixel{0, 0, 255, 255};
    const Pixel bluePixel{255, 0, 0, 255};
    const Pixel greenPixel{0, 255, 0, 255};
    const Pixel yellowPixel{0, 255, 255, 255};
    std::vector<std::uint8_t> pixels = frame(picture, true);
    EXPECT_TRUE(IsNear(PixelAt(pixels, kWidth, 30, 40), redPixel, 0));
    // The middle of pixel 49 is (49.5 - 30) / 20 = 0.975 texels in, still texel 0. Blending
    // between texels would mix in its clear neighbour here.
    EXPECT_TRUE(IsNear(PixelAt(pixels, kWidth, 49, 59), redPixel, 0)) << "nearest texel up to its edge";
    EXPECT_TRUE(IsNear(PixelAt(pixels, kWidth, 50, 50), grey, 0)) << "a clear texel";
    EXPECT_TRUE(IsNear(PixelAt(pixels, kWidth, 70, 50), bluePixel, 0));
    EXPECT_TRUE(IsNear(PixelAt(pixels, kWidth, 40, 60), greenPixel, 0));
    EXPECT_TRUE(IsNear(PixelAt(pixels, kWidth, 60, 79), yellowPixel, 0));
    EXPECT_TRUE(IsNear(PixelAt(pixels, kWidth, 90, 60), grey, 0)) << "outside the quad";

    // The picture is changed in place, so the reload flag decides what shows: without it the
    // texture sent earlier remains, with it the new texel appears. A different picture is sent
    // even when the flag is false.
    picture.pixels[0] = blue;
    EXPECT_TRUE(IsNear(PixelAt(frame(picture, false), kWidth, 35, 45), redPixel, 0)) << "the kept pixels";
    EXPECT_TRUE(IsNear(PixelAt(frame(picture, true), kWidth, 35, 45), bluePixel, 0)) << "sent again";
    const UiPicture other{1, 1, {PackRgba(0, 255, 0, 255)}, false};
    EXPECT_TRUE(IsNear(PixelAt(frame(other, false), kWidth, 35, 45), greenPixel, 0)) << "another picture is sent";
}

TEST_F(OpenGLDeviceTest, APictureSendsOnlyItsChangedRegionsAndRepeatsPastItsEdges)
{
    auto device = MakeDevice();
    ASSERT_NE(device, nullptr);
    const std::uint32_t red = PackRgba(255, 0, 0, 255);
    const std::uint32_t blue = PackRgba(0, 0, 255, 255);
    const std::uint32_t green = PackRgba(0, 255, 0, 255);
    UiPicture picture{3, 2, {red, red, red, green, green, green}, true};
    // Texels 20 pixels square from (30, 40); the square from u0 across three texels.
    const auto frame = [&](bool reload, float u0) {
        const float u1 = u0 + 1.0f;
        const UiVertex corners[4] = {
            {30.0f, 40.0f, u0, 0.0f, 255, 255, 255, 255},
            {90.0f, 40.0f, u1, 0.0f, 255, 255, 255, 255},
            {90.0f, 80.0f, u1, 1.0f, 255, 255, 255, 255},
            {30.0f, 80.0f, u0, 1.0f, 255, 255, 255, 255},
        };
        device->BeginFrame(kClearR, kClearG, kClearB);
        device->DrawUiPicture(picture, reload, corners);
        return CaptureAndEnd(*device);
    };
    const Pixel redPixel{0, 0, 255, 255};
    const Pixel bluePixel{255, 0, 0, 255};
    const Pixel greenPixel{0, 255, 0, 255};
    ASSERT_TRUE(IsNear(PixelAt(frame(true, 0.0f), kWidth, 75, 45), redPixel, 0));

    // Texels 2 and 3 rewritten, only the region of texel 2 marked.
    picture.pixels[2] = blue;
    picture.pixels[3] = blue;
    // The region is x, y, width, height. Texel 3 turned blue as well but lies outside it, so the
    // green still seen at (35, 65) shows that the upload was limited to the region.
    picture.changedRegions = {{2, 0, 1, 1}};
    std::vector<std::uint8_t> pixels = frame(true, 0.0f);
    EXPECT_TRUE(IsNear(PixelAt(pixels, kWidth, 75, 45), bluePixel, 0)) << "the region is sent";
    EXPECT_TRUE(IsNear(PixelAt(pixels, kWidth, 35, 65), greenPixel, 0)) << "texels outside it are kept";
    EXPECT_TRUE(IsNear(PixelAt(pixels, kWidth, 55, 45), redPixel, 0));

    // From the middle texel on: texels 1, 2, then 0 again past the right edge.
    pixels = frame(false, 1.0f / 3.0f);
    EXPECT_TRUE(IsNear(PixelAt(pixels, kWidth, 35, 45), redPixel, 0));
    EXPECT_TRUE(IsNear(PixelAt(pixels, kWidth, 55, 45), bluePixel, 0));
    EXPECT_TRUE(IsNear(PixelAt(pixels, kWidth, 85, 45), redPixel, 0)) << "the picture repeats";
    EXPECT_TRUE(IsNear(PixelAt(pixels, kWidth, 85, 75), greenPixel, 0));

    // Another size is sent whole, whatever regions it lists.
    picture.width = 1;
    picture.height = 1;
    picture.pixels = {green};
    // The listed region is empty. Honouring it would leave the new 1 by 1 picture without its
    // pixel, so a change of size has to override the list.
    picture.changedRegions = {{0, 0, 0, 0}};
    EXPECT_TRUE(IsNear(PixelAt(frame(true, 0.0f), kWidth, 35, 45), greenPixel, 0));
}

// The filter is set once for both frames. The first leaves it out of the capture and must show the
// plain clear colour; the second asks for it after BeginFrame and must show the filtered one.
TEST_F(OpenGLDeviceTest, ColourFilterAppliesToTheCaptureOnlyWhenAsked)
{
    auto device = MakeDevice();
    ASSERT_NE(device, nullptr);
    device->SetColorFilter(1, 1.0f);

    device->BeginFrame(kClearR, kClearG, kClearB);
    const std::vector<std::uint8_t> plain = CaptureAndEnd(*device);
    ExpectNear(Centre(plain), ClearPixel(), 1);

    device->BeginFrame(kClearR, kClearG, kClearB);
    device->IncludeFilterInCapture();
    const std::vector<std::uint8_t> filtered = CaptureAndEnd(*device);
    // Deuteranopia: the colour as seen is simulated in LMS space and what is lost is pushed
    // into green and blue.
    const V3 c{ToByte(kClearR) / 255.0, ToByte(kClearG) / 255.0, ToByte(kClearB) / 255.0};
    const V3 lms{DotV({17.8824, 43.5161, 4.11935}, c), DotV({3.45565, 27.1554, 3.86714}, c),
                 DotV({0.0299566, 0.184309, 1.46709}, c)};
    // Only the middle component is replaced, by a mix of the other two: it stands for the cones a
    // deuteranope lacks.
    const V3 sim{lms.x, 0.494207 * lms.x + 1.24827 * lms.z, lms.z};
    const V3 seen{DotV({0.0809444479, -0.130504409, 0.116721066}, sim),
                  DotV({-0.0102485335, 0.0540193266, -0.113614708}, sim),
                  DotV({-0.000365296938, -0.00412161469, 0.693511405}, sim)};
    const V3 lost = c - seen;
    // Red stays as it was, and 0.7 of the red error moves into green and blue on top of their own
    // errors. The clear colour 51, 102, 153 comes out as about 51, 92, 127, far enough away for
    // the check to tell the two apart.
    const V3 out = c + V3{0, 0.7 * lost.x + lost.y, 0.7 * lost.x + lost.z};
    ExpectNear(Centre(filtered), {ToByte(out.z), ToByte(out.y), ToByte(out.x), 255});

    // Mode 7 is off and a strength of 0 runs no pass at all.
    for (auto [mode, strength] : {std::pair<std::uint8_t, float>{7, 1.0f}, {2, 0.0f}, {3, -1.0f}}) {
        device->SetColorFilter(mode, strength);
        device->BeginFrame(kClearR, kClearG, kClearB);
        device->IncludeFilterInCapture();
        ExpectNear(Centre(CaptureAndEnd(*device)), ClearPixel(), 1);
    }
}

TEST_F(OpenGLDeviceTest, ModelsWaitForTheirPaletteAndBatchesDrawLikeSingleModels)
{
    auto device = MakeDevice();
    ASSERT_NE(device, nullptr);
    const std::uint32_t paletteEntry = 5;
    const GpuMesh cube = device->CreateMesh(MakeCube(paletteEntry, 0, 15));
    // Scaling comes first and the translation second, so the offset is not scaled. The cubes cover
    // x from -2 to 2 and from 6 to 10, leaving a gap in the middle of the view that must keep the
    // clear colour.
    const Matrix4 left = MultiplyMatrix4(ScaleMatrix4(4.0f), TranslationMatrix4({-2.0f, 2.0f, 0.0f}));
    const Matrix4 right = MultiplyMatrix4(ScaleMatrix4(4.0f), TranslationMatrix4({6.0f, 2.0f, 0.0f}));

    const auto drawModels = [&](bool batched) {
        BeginScene(*device);
        device->SetModelLight(0.0f, 1.0f);
        if (batched) {
            device->BeginModelBatch();
        }
        device->DrawModel(cube, left, 77);
        device->DrawModel(cube, right, 77);
        if (batched) {
            device->EndModelBatch();
        }
        return CaptureAndEnd(*device);
    };
    const std::uint32_t leftX = kCentreX - 130;
    const std::uint32_t rightX = kCentreX + 130;
    // No palette has been set in slot 77 yet, so the models must not show at all, rather than
    // appear in leftover or black colours.
    const std::vector<std::uint8_t> before = drawModels(false);
    ExpectNear(PixelAt(before, kWidth, leftX, kCentreY), ClearPixel(), 1);

    std::vector<std::uint8_t> page(kPalettePageBytes, 0);
    page[paletteEntry * 4 + 0] = 200;
    page[paletteEntry * 4 + 1] = 30;
    page[paletteEntry * 4 + 2] = 90;
    page[paletteEntry * 4 + 3] = 255;  // glowing: the colour is final, unlit
    ASSERT_TRUE(device->SetModelPalette(77, page.data()));
    const std::vector<std::uint8_t> single = drawModels(false);
    const std::vector<std::uint8_t> batched = drawModels(true);
    // Comes to 1.35: 200 goes past 255 and saturates, while 30 and 90 rise to about 40 and 121.
    // The saturated channel is clamped by ToByte.
    const double glow = 0.85 + 0.5 * 1.0;
    const Pixel expected{ToByte(90 / 255.0 * glow), ToByte(30 / 255.0 * glow), ToByte(200 / 255.0 * glow), 255};
    for (std::uint32_t x : {leftX, rightX}) {
        ExpectNear(PixelAt(single, kWidth, x, kCentreY), expected);
        ExpectNear(PixelAt(batched, kWidth, x, kCentreY), expected);
    }
    ExpectNear(PixelAt(batched, kWidth, kCentreX, kCentreY), ClearPixel(), 1);
}

TEST_F(OpenGLDeviceTest, APaletteKeepsItsColoursWhenHigherSlotsAreSetLater)
{
    auto device = MakeDevice();
    ASSERT_NE(device, nullptr);
    const std::uint32_t paletteEntry = 5;
    const GpuMesh cube = device->CreateMesh(MakeCube(paletteEntry, 0, 15));
    const Matrix4 model = MultiplyMatrix4(ScaleMatrix4(4.0f), TranslationMatrix4({-2.0f, 2.0f, 0.0f}));
    const auto glowingPage = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        std::vector<std::uint8_t> page(kPalettePageBytes, 0);
        page[paletteEntry * 4 + 0] = r;
        page[paletteEntry * 4 + 1] = g;
        page[paletteEntry * 4 + 2] = b;
        page[paletteEntry * 4 + 3] = 255;  // the colour is final, unlit
        // Callers pass the data of this temporary straight to SetModelPalette. It is gone when
        // that statement ends, so the device has to take the bytes during the call.
        return page;
    };
    const auto drawnWith = [&](std::uint32_t slot) {
        BeginScene(*device);
        device->SetModelLight(0.0f, 1.0f);
        device->DrawModel(cube, model, slot);
        return PixelAt(CaptureAndEnd(*device), kWidth, kCentreX - 130, kCentreY);
    };
    const double glow = 0.85 + 0.5 * 1.0;
    const auto expected = [glow](double r, double g, double b) {
        return Pixel{ToByte(b / 255.0 * glow), ToByte(g / 255.0 * glow), ToByte(r / 255.0 * glow), 255};
    };

    // Slot 3 is drawn once before the far slots are set and once after, so growing the palette
    // storage must carry over the pages already there. Slot 4095 is the highest one accepted.
    ASSERT_TRUE(device->SetModelPalette(3, glowingPage(200, 30, 90).data()));
    ExpectNear(drawnWith(3), expected(200, 30, 90));
    // Slots set after it, far above it, and one never set in between.
    ASSERT_TRUE(device->SetModelPalette(2000, glowingPage(20, 160, 40).data()));
    ASSERT_TRUE(device->SetModelPalette(4095, glowingPage(60, 60, 180).data()));
    ExpectNear(drawnWith(3), expected(200, 30, 90));
    ExpectNear(drawnWith(2000), expected(20, 160, 40));
    ExpectNear(drawnWith(4095), expected(60, 60, 180));
    // A slot that lies between used ones but was not set behaves like one with no palette: its
    // model does not show.
    ExpectNear(drawnWith(1000), ClearPixel(), 1);
}

TEST_F(OpenGLDeviceTest, AGlowingModelLeansTowardsItsGlowColourBatchedOrNot)
{
    auto device = MakeDevice();
    ASSERT_NE(device, nullptr);
    const std::uint32_t paletteEntry = 5;
    const GpuMesh cube = device->CreateMesh(MakeCube(paletteEntry, 0, 15));
    std::vector<std::uint8_t> page(kPalettePageBytes, 0);
    page[paletteEntry * 4 + 0] = 200;
    page[paletteEntry * 4 + 1] = 30;
    page[paletteEntry * 4 + 2] = 90;
    page[paletteEntry * 4 + 3] = 255;  // unlit, so the plain colour is known exactly
    ASSERT_TRUE(device->SetModelPalette(77, page.data()));
    const Matrix4 left = MultiplyMatrix4(ScaleMatrix4(4.0f), TranslationMatrix4({-2.0f, 2.0f, 0.0f}));
    const Matrix4 right = MultiplyMatrix4(ScaleMatrix4(4.0f), TranslationMatrix4({6.0f, 2.0f, 0.0f}));
    // b, g, r as the glowing palette colour shows, clamped to 1
    const double plain[3] = {90 / 255.0 * 1.35, 30 / 255.0 * 1.35, std::min(1.0, 200 / 255.0 * 1.35)};
    const double glow[3] = {0x40 / 255.0, 0xE0 / 255.0, 0x20 / 255.0};                  // of 0x20E040

    for (const bool batched : {false, true}) {
        for (const float amount : {1.0f, 0.5f}) {
            SCOPED_TRACE(testing::Message() << (batched ? "batched " : "single ") << amount);
            BeginScene(*device);
            device->SetModelLight(0.0f, 1.0f);
            if (batched) device->BeginModelBatch();
            device->SetModelGlow(amount, 0x20E040);
            device->DrawModel(cube, left, 77);
            // The glow stays set until it is changed. In a batch each model must keep the glow
            // that was current at its own DrawModel call, or this reset would also strip the left
            // cube of it.
            device->SetModelGlow(0.0f, 0);  // ends it for the next model
            device->DrawModel(cube, right, 77);
            if (batched) device->EndModelBatch();
            const std::vector<std::uint8_t> pixels = CaptureAndEnd(*device);
            // Amount 1 yields the glow colour itself and 0.5 the midpoint: blue goes from 0.476
            // halfway towards 0.251, which is 0.364 or byte 93.
            const auto lean = [&](int i) { return ToByte(plain[i] + (glow[i] - plain[i]) * amount); };
            ExpectNear(PixelAt(pixels, kWidth, kCentreX - 130, kCentreY), {lean(0), lean(1), lean(2), 255});
            ExpectNear(PixelAt(pixels, kWidth, kCentreX + 130, kCentreY),
                       {ToByte(plain[0]), ToByte(plain[1]), ToByte(plain[2]), 255});
        }
    }
}

TEST_F(OpenGLDeviceTest, InstancedParticlesTakeTheirOwnColourRule)
{
    auto device = MakeDevice();
    ASSERT_NE(device, nullptr);
    const GpuMesh cube = device->CreateMesh(MakeCube(kStoneId, 0, 15));
    WorldPalette palette;
    BuildWorldPalette(palette);
    const SceneLighting lighting = TestLighting();
    struct Case {
        float w;
        double level;  // the factor on the palette colour
    };
    // w = -72 is emissive at scale 8; w = -8 a weather particle of scale 8 lit by the ambient.
    const Case cases[] = {{-72.0f, 1.1}, {-8.0f, std::clamp(lighting.ambient * 1.7, 0.0, 1.0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        BeginScene(*device);
        const MeshInstance instance{0.0f, 0.0f, 0.0f, c.w};
        device->DrawInstanced(cube, &instance, 1, 0.0f);
        const std::vector<std::uint8_t> pixels = CaptureAndEnd(*device);
        const Pixel expected{ToByte(palette[kStoneId * 4 + 2] * c.level), ToByte(palette[kStoneId * 4 + 1] * c.level),
                             ToByte(palette[kStoneId * 4] * c.level), 255};
        ExpectNear(Centre(pixels), expected);
    }
}

// A camera above and in front of the scene's block, looking down at its top and -Z faces.
void BeginSceneFromAbove(IRenderDevice& device)
{
    Camera camera;
    camera.position = {4.0f, 16.0f, -8.0f};
    camera.pitch = 0.9f;
    device.BeginFrame(kClearR, kClearG, kClearB);
    device.SetCamera(ComputeCameraViewProjection(camera, static_cast<float>(kWidth) / static_cast<float>(kHeight)),
                     camera.position);
    // The time is a fixed value, so two captures of a moving surface show the same moment and can
    // be compared byte for byte.
    device.SetTime(1.5f);
    device.SetSceneLighting(TestLighting());
}

// The treatments the faces of a cube of one block need, as a chunk draw names them.
std::uint32_t CubeSurfacePaths(std::uint32_t block, float scale)
{
    // One draw covers all six faces, so the set is the union of what each face needs. A face left
    // out here would be drawn without its treatment.
    std::uint32_t paths = 0;
    for (std::uint32_t normal = 0; normal < 6; ++normal) {
        paths |= shader_blocks::SurfacePathsOfChunkFace(block, normal, scale);
    }
    return paths;
}

// Draws each block twice, first through the plain call and then naming only the needed treatments,
// and demands identical bytes. No tolerance is given, because leaving out unneeded work must not
// change a single pixel.
TEST_F(OpenGLDeviceTest, DrawingOnlyTheTreatmentsAFaceNeedsGivesTheSamePicture)
{
    auto device = MakeDevice();
    ASSERT_NE(device, nullptr);
    // Stone, a vein ore, planks, patterned runes, water, glass, magma and leaves, each at scales
    // on both sides of the limits of glass and magma (0.99) and of ores and patterns (0.5),
    // with every shading switch on.
    const std::uint32_t blocks[] = {kStoneId, 24, 214, 227, 8, 48, 132, 7};
    for (const float scale : {kCubeScale, 0.75f, 0.4f}) {
        for (const std::uint32_t block : blocks) {
            SCOPED_TRACE(testing::Message() << "block " << block << " at scale " << scale);
            const GpuMesh cube = device->CreateMesh(MakeCube(block, 4, 12));
            // The run spans every index, so the treatment set is the only thing that differs
            // between the two draws.
            const IndexRun whole{0, cube.indexCount};
            const Vector3 at{0.0f, 0.0f, 0.0f};
            BeginSceneFromAbove(*device);
            device->DrawChunkMesh(cube, at, scale);
            const std::vector<std::uint8_t> everything = CaptureAndEnd(*device);
            BeginSceneFromAbove(*device);
            device->DrawChunkMeshRuns(cube, at, scale, &whole, 1, CubeSurfacePaths(block, scale));
            const std::vector<std::uint8_t> needed = CaptureAndEnd(*device);
            EXPECT_TRUE(everything == needed);
            // DestroyMesh resets the handle it is given, so it needs a copy that can be changed.
            GpuMesh mesh = cube;
            device->DestroyMesh(mesh);
        }
    }
    // Leaving out a treatment the faces need does change them, so the picture above is the
    // treatments' own and not a draw that skips nothing.
    const GpuMesh magma = device->CreateMesh(MakeCube(132, 0, 15));
    const IndexRun whole{0, magma.indexCount};
    BeginSceneFromAbove(*device);
    device->DrawChunkMeshRuns(magma, {}, kCubeScale, &whole, 1, shader_blocks::kAllSurfacePaths);
    const std::vector<std::uint8_t> treated = CaptureAndEnd(*device);
    BeginSceneFromAbove(*device);
    device->DrawChunkMeshRuns(magma, {}, kCubeScale, &whole, 1, 0);
    EXPECT_FALSE(treated == CaptureAndEnd(*device));
}

TEST_F(OpenGLDeviceTest, InstancesDrawnWithTheTreatmentsTheirFacesNeedGiveTheSamePicture)
{
    auto device = MakeDevice();
    ASSERT_NE(device, nullptr);
    // Plants' sizes, bending or not, of stone, leaves, water and magma, lit or lit alone; and one
    // instance above half scale among them, where glass, magma, ores and patterns take effect.
    struct Case {
        std::uint32_t block;
        // Passed to both draw calls alike, so bent and unbent instances go through each path.
        float sway;
        float w;
        float secondW;
    };
    const Case cases[] = {
        {kStoneId, 0.0f, 0.5f, 0.25f}, {7, 1.0f, 0.5f, 0.5f},   {8, 0.7f, 0.5f, 0.4f},
        {8, 0.0f, -0.5f, 0.5f},        {132, 0.0f, 0.5f, 0.5f}, {132, 0.0f, 0.5f, 8.0f},
        {24, 0.25f, 0.5f, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "block " << c.block << " sway " << c.sway << " w " << c.w << ", "
                                        << c.secondW);
        const GpuMesh cube = device->CreateMesh(MakeCube(c.block, 4, 12));
        const IndexRun whole{0, cube.indexCount};
        const MeshInstance instances[2] = {{2.0f, 4.0f, 2.0f, c.w}, {5.0f, 4.0f, 3.0f, c.secondW}};
        BeginSceneFromAbove(*device);
        device->DrawInstanced(cube, instances, 2, c.sway);
        const std::vector<std::uint8_t> everything = CaptureAndEnd(*device);
        BeginSceneFromAbove(*device);
        // The set is worked out for scale 0.5, even in the cases whose second instance has w 8 or
        // 6. The pictures must match there as well, although the set was not derived from the
        // larger instance.
        device->DrawInstancedRuns(cube, instances, 2, c.sway, &whole, 1, CubeSurfacePaths(c.block, 0.5f));
        EXPECT_TRUE(everything == CaptureAndEnd(*device));
        GpuMesh mesh = cube;
        device->DestroyMesh(mesh);
    }
}

TEST_F(OpenGLDeviceTest, IndexRunsDrawOnlyTheirFaces)
{
    auto device = MakeDevice();
    ASSERT_NE(device, nullptr);
    // The cube's faces come -Z first (indices 0-5), +Z, -X, +X, +Y, -Y; the camera sees the -Z
    // face at the centre, and the top face only from above.
    const GpuMesh cube = device->CreateMesh(MakeCube(kStoneId, 0, 15));
    // A run is a first index and a count, with 6 indices to a face. {24, 12} covers faces 4 and 5,
    // and {30, 600} starts at the last face and asks for far more than the 36 indices there are.
    const IndexRun negativeZ{0, 6};
    const IndexRun topAndBottom{24, 12};
    const IndexRun pastTheEnd{30, 600};

    BeginScene(*device);
    device->DrawChunkMesh(cube, {}, kCubeScale);
    const std::vector<std::uint8_t> whole = CaptureAndEnd(*device);
    BeginScene(*device);
    device->DrawChunkMeshRuns(cube, {}, kCubeScale, &negativeZ, 1, shader_blocks::kAllSurfacePaths);
    EXPECT_TRUE(whole == CaptureAndEnd(*device));

    BeginScene(*device);
    // The runs are listed out of order, so the device cannot count on them being sorted.
    const IndexRun split[] = {topAndBottom, negativeZ};
    device->DrawChunkMeshRuns(cube, {}, kCubeScale, split, 2, shader_blocks::kAllSurfacePaths);
    EXPECT_TRUE(whole == CaptureAndEnd(*device));

    // Without the -Z face the centre shows the clear colour; a run past the end is cut to it.
    BeginScene(*device);
    device->DrawChunkMeshRuns(cube, {}, kCubeScale, &pastTheEnd, 1, shader_blocks::kAllSurfacePaths);
    // Cut to the mesh, the run leaves only the -Y face, which this camera does not see.
    ExpectNear(Centre(CaptureAndEnd(*device)), ClearPixel(), 0);

    const MeshInstance instance{0.0f, 0.0f, 0.0f, kCubeScale};
    BeginScene(*device);
    device->DrawInstanced(cube, &instance, 1, 0.0f);
    const std::vector<std::uint8_t> instanced = CaptureAndEnd(*device);
    BeginScene(*device);
    device->DrawInstancedRuns(cube, &instance, 1, 0.0f, &negativeZ, 1, CubeSurfacePaths(kStoneId, kCubeScale));
    EXPECT_TRUE(instanced == CaptureAndEnd(*device));
    BeginScene(*device);
    device->DrawInstancedRuns(cube, &instance, 1, 0.0f, &topAndBottom, 1, CubeSurfacePaths(kStoneId, kCubeScale));
    ExpectNear(Centre(CaptureAndEnd(*device)), ClearPixel(), 0);
}

// Meshes numbering up to 65536 vertices keep 16-bit indices, larger ones 32-bit: the cube
// placed at the end of meshes on both sides of that line draws, whole and by runs, as the
// bare cube does, so no index is cut short and every run starts where it should.
TEST_F(OpenGLDeviceTest, MeshesDrawTheSameWithShortOrLongIndices)
{
    auto device = MakeDevice();
    ASSERT_NE(device, nullptr);
    const MeshData bare = MakeCube(kStoneId, 0, 15);
    const IndexRun negativeZ{0, 6};
    // Starts with the two side faces at index 12. A non-zero start has to be turned into a byte
    // offset, which differs between 16-bit and 32-bit indices.
    const IndexRun sides[] = {{12, 12}, {0, 6}};
    const auto draw = [&](const GpuMesh& mesh, const IndexRun* runs, std::uint32_t runCount) {
        BeginScene(*device);
        if (runs == nullptr) {
            device->DrawChunkMesh(mesh, {}, kCubeScale);
        } else {
            device->DrawChunkMeshRuns(mesh, {}, kCubeScale, runs, runCount, shader_blocks::kAllSurfacePaths);
        }
        return CaptureAndEnd(*device);
    };
    const GpuMesh reference = device->CreateMesh(bare);
    const std::vector<std::uint8_t> whole = draw(reference, nullptr, 0);
    const std::vector<std::uint8_t> front = draw(reference, &negativeZ, 1);
    const std::vector<std::uint8_t> both = draw(reference, sides, 2);
    ExpectNear(Centre(whole), Centre(front), 0);

    const std::uint32_t cubeVertices = static_cast<std::uint32_t>(bare.vertices.size());
    // With the cube's 24 vertices the totals are 65536, 65537 and 100024. In the first the highest
    // index is 65535, the last that fits in 16 bits; one vertex more makes it 65536, which would
    // wrap to 0 if it were cut short.
    for (const std::uint32_t padding : {65536u - cubeVertices, 65537u - cubeVertices, 100000u}) {
        SCOPED_TRACE(padding + cubeVertices);
        MeshData padded;
        // Vertices no index names, before the cube's own.
        padded.vertices.assign(padding, MakeChunkVertex(0, 0, 0, kFaceNegZ, 3, kStoneId, 0, 15));
        padded.vertices.insert(padded.vertices.end(), bare.vertices.begin(), bare.vertices.end());
        // The cube's indices shift by the padding so that they name the copied vertices at the
        // end. The ones at the front are all at a single point, so an index that lost its upper
        // bits would make the cube collapse visibly.
        for (const std::uint32_t index : bare.indices) padded.indices.push_back(index + padding);
        GpuMesh mesh = device->CreateMesh(padded);
        ASSERT_NE(mesh.indexCount, 0u);
        EXPECT_TRUE(draw(mesh, nullptr, 0) == whole);
        EXPECT_TRUE(draw(mesh, &negativeZ, 1) == front);
        EXPECT_TRUE(draw(mesh, sides, 2) == both);
        device->DestroyMesh(mesh);
    }
}

// The cube as the voxel mesher writes it: each face its own four corners with their own
// shading, split along the brighter diagonal; the faces alternate between the two diagonals,
// the one facing the camera split along the turned one.
MeshData MesherCube()
{
    MeshData mesh = MakeCube(kStoneId, 0, 15);
    for (std::uint32_t face = 0; face < 6; ++face) {
        const std::uint32_t base = 4 * face;
        for (std::uint32_t corner = 0; corner < 4; ++corner) {
            ChunkVertex& vertex = mesh.vertices[base + corner];
            // Clears the two shading bits before writing new ones, as or-ing alone would keep the
            // old step. Corners get different steps, and the next line gives them light levels 0,
            // 3, 6 and 9, so choosing the wrong diagonal changes the blend across the face.
            vertex.packed = (vertex.packed & ~(3u << 21)) | (((corner + face) % 4) << 21);
            vertex.light = (vertex.light & ~0xFu) | (3 * corner);
        }
        const bool turned = face % 2 == 0;
        const std::uint32_t first = turned ? base + 1 : base;
        const std::uint32_t last = turned ? base : base + 3;
        // Even faces, including the -Z one, become 1 2 3, 3 0 1 and odd ones 0 1 2, 2 3 0, each
        // counted from the face's base. Both go round the corners in the same direction, so the
        // facing of the triangles does not change.
        const std::uint32_t split[] = {first, first + 1, first + 2, first + 2, last, turned ? base + 1 : base};
        std::copy(std::begin(split), std::end(split), mesh.indices.begin() + 6 * face);
    }
    return mesh;
}

// A quad mesh keeps only its vertices on the device and draws with the index list all quad
// meshes share: the same picture as with its own indices, whole or by runs, after another
// quad mesh is gone and after the device is shut down and started again.
TEST_F(OpenGLDeviceTest, QuadMeshesDrawTheirOwnTrianglesWithTheSharedIndices)
{
    auto device = MakeDevice();
    ASSERT_NE(device, nullptr);
    const MeshData quads = MesherCube();
    // One vertex no index names makes the same triangles a mesh of its own indices.
    MeshData ownIndices = quads;
    // The extra vertex breaks the pattern of four vertices to six indices, and the upload count
    // below confirms that this mesh sends its own index list.
    ownIndices.vertices.push_back(quads.vertices.front());
    // The first triangle of the face towards the camera, and the faces beside it.
    const IndexRun parts[] = {{0, 3}, {12, 12}};
    const auto draw = [&](const GpuMesh& mesh, bool byRuns) {
        BeginScene(*device, {0.5f, 0.25f, 0.0f});
        if (byRuns) {
            device->DrawChunkMeshRuns(mesh, {}, kCubeScale, parts, 2, shader_blocks::kAllSurfacePaths);
        } else {
            device->DrawChunkMesh(mesh, {}, kCubeScale);
        }
        return CaptureAndEnd(*device);
    };

    // The meshes are created inside a frame so that its statistics count their uploads.
    device->BeginFrame(0, 0, 0);
    GpuMesh reference = device->CreateMesh(ownIndices);
    GpuMesh other = device->CreateMesh(quads);
    GpuMesh shared = device->CreateMesh(quads);
    device->EndFrame();
    const std::uint64_t vertexBytes = quads.vertices.size() * sizeof(ChunkVertex);
    // The reference accounts for its vertices, the extra one and 36 indices of 2 bytes, 72 bytes
    // in all. The two quad meshes add only their vertices, so an index list uploaded for either of
    // them would break the sum.
    EXPECT_EQ(device->GetFrameStats().bytesUploaded,
              2 * vertexBytes + sizeof(ChunkVertex) + vertexBytes + ownIndices.indices.size() * sizeof(std::uint16_t));
    const std::vector<std::uint8_t> whole = draw(reference, false);
    const std::vector<std::uint8_t> runs = draw(reference, true);
    // Proves that the runs leave out something visible; otherwise the run comparison below could
    // pass with whole meshes drawn.
    EXPECT_FALSE(whole == runs);
    EXPECT_TRUE(draw(shared, false) == whole);
    EXPECT_TRUE(draw(shared, true) == runs);
    // Removing one quad mesh must not take away the index list that the remaining one still draws
    // with.
    device->DestroyMesh(other);
    EXPECT_TRUE(draw(shared, false) == whole);

    // Meshes do not outlive the shutdown, so both are created again before drawing. Comparing with
    // the picture from before shows that the shared indices were rebuilt too.
    device->Shutdown();
    ASSERT_TRUE(device->Initialize(window_, kWidth, kHeight, 0));
    SendWhiteGlyphAtlas(*device);
    shared = device->CreateMesh(quads);
    reference = device->CreateMesh(ownIndices);
    EXPECT_TRUE(draw(shared, false) == draw(reference, false));
    EXPECT_TRUE(draw(shared, false) == whole);
}

TEST_F(OpenGLDeviceTest, ReducedRenderScaleStretchesTheSceneAndKeepsTheInterfaceSharp)
{
    auto device = MakeDevice();
    ASSERT_NE(device, nullptr);
    const GpuMesh cube = device->CreateMesh(MakeCube(kStoneId, kBlockLight, kSkyLight));
    BeginScene(*device);
    device->DrawChunkMesh(cube, {}, kCubeScale);
    const Pixel fullScale = Centre(CaptureAndEnd(*device));

    struct Case {
        float scale;
        std::uint32_t width;
        std::uint32_t height;
        std::uint8_t msaa;
    };
    // 0.75 of 1280 by 720 is 960 by 540. A scale of 0.2 gives the same 640 by 360 as 0.5, so half
    // size is the lower limit, and 0.9995 ends up at full size.
    const Case cases[] = {{0.75f, 960, 540, 0}, {0.2f, 640, 360, 0}, {0.5f, 640, 360, 4}, {0.9995f, 1280, 720, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        GraphicsOptions options;
        options.msaa = c.msaa;
        device->SetShaderOptions(options);
        device->SetRenderScale(c.scale);
        EXPECT_EQ(device->SceneWidth(), c.width);
        EXPECT_EQ(device->SceneHeight(), c.height);
        BeginScene(*device);
        device->DrawChunkMesh(cube, {}, kCubeScale);
        // A one-pixel interface line drawn after the scene stays one pixel high.
        DrawUiRect(*device, 0, 200, static_cast<float>(kWidth), 201, 255, 255, 255);
        const std::vector<std::uint8_t> pixels = CaptureAndEnd(*device);
        ExpectNear(Centre(pixels), fullScale);
        ExpectNear(PixelAt(pixels, kWidth, 20, 200), {255, 255, 255, 255}, 0);
        ExpectNear(PixelAt(pixels, kWidth, 20, 201), ClearPixel(), 1);
    }
}

TEST_F(OpenGLDeviceTest, MultisamplingUsesAtMostTheContextsSampleCount)
{
    auto device = MakeDevice();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->MultisampleCount(), 1u);
    std::uint32_t previous = 1;
    for (std::uint8_t msaa : {2, 4, 8}) {
        GraphicsOptions options;
        options.msaa = msaa;
        device->SetShaderOptions(options);
        // Contexts differ in how many samples they offer, so the test fixes no exact count: it may
        // not exceed the request, nor drop when more is asked for.
        EXPECT_LE(device->MultisampleCount(), msaa);
        EXPECT_GE(device->MultisampleCount(), previous);
        previous = device->MultisampleCount();
    }
    device->SetShaderOptions(GraphicsOptions{});
    EXPECT_EQ(device->MultisampleCount(), 1u);
}

TEST_F(OpenGLDeviceTest, GpuTimeIsUnknownUntilMeasured)
{
    auto device = MakeDevice();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->GetGpuFrameMs(), -1.0f);
    // Reading the timer must not wait for the GPU: the time stays at -1 for the first frames and
    // only a later frame delivers it. The second loop gives it up to 20 more frames before the
    // test fails.
    for (int frame = 0; frame < 3; ++frame) {
        device->BeginFrame(0, 0, 0);
        device->EndFrame();
        EXPECT_EQ(device->GetGpuFrameMs(), -1.0f) << frame;
    }
    for (int frame = 0; frame < 20 && device->GetGpuFrameMs() < 0.0f; ++frame) {
        device->BeginFrame(0, 0, 0);
        device->EndFrame();
    }
    EXPECT_GE(device->GetGpuFrameMs(), 0.0f);
    const FrameStats stats = device->GetFrameStats();
    // Both counts are unsigned, so a sum of 0 means that each is 0.
    EXPECT_EQ(stats.drawCalls + stats.meshesCreated, 0u);
}

TEST_F(OpenGLDeviceTest, BadMeshAndPaletteRequestsAreRefused)
{
    auto device = MakeDevice();
    ASSERT_NE(device, nullptr);
    MeshData pastTheEnd = MakeCube(kStoneId, 0, 15);
    // The number of vertices is one past the highest valid index, the smallest value that has to
    // be refused.
    pastTheEnd.indices.back() = static_cast<std::uint32_t>(pastTheEnd.vertices.size());
    MeshData noIndices = MakeCube(kStoneId, 0, 15);
    noIndices.indices.clear();
    MeshData noVertices = MakeCube(kStoneId, 0, 15);
    noVertices.vertices.clear();
    for (const MeshData* bad : {&pastTheEnd, &noIndices, &noVertices}) {
        GpuMesh mesh = device->CreateMesh(*bad);
        // A refused mesh is an empty handle. Drawing and destroying it must do nothing, so callers
        // need not check the result of CreateMesh before using it.
        EXPECT_EQ(mesh.indexCount, 0u);
        EXPECT_EQ(mesh.vertexBuffer, 0u);
        BeginScene(*device);
        device->DrawChunkMesh(mesh, {}, kCubeScale);
        device->DrawModel(mesh, IdentityMatrix4(), 0);
        ExpectNear(Centre(CaptureAndEnd(*device)), ClearPixel(), 1);
        device->DestroyMesh(mesh);
    }

    const std::vector<std::uint8_t> page(kPalettePageBytes, 9);
    // 4095 is the last palette slot and 4096 the first refused one.
    EXPECT_TRUE(device->SetModelPalette(4095, page.data()));
    EXPECT_FALSE(device->SetModelPalette(4096, page.data()));
    EXPECT_FALSE(device->SetModelPalette(0, nullptr));
    EXPECT_FALSE(device->CreateGlyphTexture(nullptr, 4, 4));
    EXPECT_FALSE(device->CreateGlyphTexture(page.data(), 0, 4));
}

TEST_F(OpenGLDeviceTest, MeshNumbersAreNeverReused)
{
    auto device = MakeDevice();
    ASSERT_NE(device, nullptr);
    const MeshData data = MakeCube(kStoneId, 0, 15);
    GpuMesh first = device->CreateMesh(data);
    GpuMesh second = device->CreateMesh(data);
    EXPECT_EQ(first.indexCount, 36u);
    // This cube fits the shared quad index list, so it has no index buffer of its own.
    EXPECT_EQ(first.indexBuffer, 0u);
    EXPECT_EQ(first.shortIndices, 0);
    EXPECT_LT(first.vertexBuffer, second.vertexBuffer);
    // Saved first because DestroyMesh clears the handle. The third mesh must be numbered above the
    // destroyed one and not take over its number, so an old copy of that handle cannot come to
    // mean a newer mesh.
    const std::uint64_t secondNumber = second.vertexBuffer;
    device->DestroyMesh(second);
    EXPECT_EQ(second.vertexBuffer, 0u);
    EXPECT_EQ(second.indexCount, 0u);
    const GpuMesh third = device->CreateMesh(data);
    EXPECT_GT(third.vertexBuffer, secondNumber);
}

// Compiles, but hands the fragment stage its colour with the wrong type, so linking fails.
constexpr const char* kMismatchedVertex =
    "#version 330 core\nout vec2 v_Color;\nvoid main() { v_Color = vec2(0.0); gl_Position = vec4(0.0); }\n";

TEST_F(OpenGLDeviceTest, AProgramThatDoesNotCompileOrLinkFailsInitialisation)
{
    struct Case {
        const char* name;
        // Damages one source in an otherwise working set, so the failure can be traced to that
        // program. The lambdas capture nothing and therefore convert to plain function pointers.
        void (*spoil)(GlslSourceSet&);
        const char* prefix;
    };
    const Case cases[] = {
        {"world fragment does not compile",
         [](GlslSourceSet& s) { s.worldFragment = "#version 330 core\nthis is not a shader\n"; }, "[GL] "},
        {"model program does not link",
         [](GlslSourceSet& s) { s.modelVertex = kMismatchedVertex; },
         "[GL] "},
        {"swarm program does not link",
         [](GlslSourceSet& s) { s.swarmVertex = kMismatchedVertex; },
         "[GL Swarm] "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenGLDeviceSetup setup;
        c.spoil(setup.sources);
        OpenGLRenderDevice device(setup);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(device.Initialize(window_, kWidth, kHeight, 0));
        const std::string messages = testing::internal::GetCapturedStderr();
        // rfind with position 0 looks only at the start of the text, so this checks that the
        // output begins with the prefix.
        EXPECT_EQ(messages.rfind(c.prefix, 0), 0u) << messages;
        // Shutting down has to work after a failed Initialize as well.
        device.Shutdown();
    }
    // The interface program fails quietly, but it fails.
    OpenGLDeviceSetup setup;
    setup.sources.uiFragment = "#version 330 core\nnot glsl\n";
    OpenGLRenderDevice device(setup);
    EXPECT_FALSE(device.Initialize(window_, kWidth, kHeight, 0));
}

TEST_F(OpenGLDeviceTest, AMissingEntryPointFailsInitialisation)
{
    OpenGLDeviceSetup setup;
    setup.lookup = [](const char* name) -> void* {
        // Hides a single entry point and passes on the rest, so the start-up failure can only come
        // from that one.
        return std::string(name) == "glVertexAttribDivisor" ? nullptr : platform::GetGlProcAddress(name);
    };
    OpenGLRenderDevice device(setup);
    EXPECT_FALSE(device.Initialize(window_, kWidth, kHeight, 0));
    // What a failed device is still asked before it is deleted does no harm.
    EXPECT_EQ(device.CreateMesh(MakeCube(kStoneId, 0, 15)).indexCount, 0u);
    EXPECT_FALSE(device.SetModelPalette(0, std::vector<std::uint8_t>(kPalettePageBytes).data()));
    device.BeginFrame(0, 0, 0);
    device.EndFrame();
}

TEST_F(OpenGLDeviceTest, QualityThatDoesNotCompileFallsBackToTheLowOne)
{
    OpenGLDeviceSetup setup;
    // The added lines stop the compiler only while their macro is non-zero, so programs without
    // fancy water and without minimal shading still build and leave the device something to fall
    // back to.
    setup.sources.worldFragment += "#if FANCY_WATER\n#error no fancy water here\n#endif\n"
                                   "#if MINIMAL_SHADING\n#error no minimal shading here\n#endif\n";
    GraphicsOptions start;
    // Without this the first build would already hit the error and Initialize would not reach the
    // fallback under test.
    start.fancyWater = 0;
    OpenGLRenderDevice device(setup);
    device.SetShaderOptions(start);  // only stored before initialisation
    ASSERT_TRUE(device.Initialize(window_, kWidth, kHeight, 0));
    const GpuMesh cube = device.CreateMesh(MakeCube(kStoneId, 0, 15));

    GraphicsOptions wanted;
    wanted.msaa = 4;
    wanted.horizonKm = 2;
    wanted.farLife = 1;
    testing::internal::CaptureStderr();
    device.SetShaderOptions(wanted);
    std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("[GL] no compila la calidad pedida; se usa la baja\n"), std::string::npos) << messages;
    // The fallback drops the shading features but keeps the requested sample count, which does not
    // depend on whether a program compiles.
    GraphicsOptions low = AllOff();
    low.msaa = 4;
    EXPECT_TRUE(SameStateKey(device.ShaderOptions(), low));

    testing::internal::CaptureStderr();
    device.SetMinimalShading(true);
    messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("[GL] el sombreado mínimo no compila; se vuelve al normal\n"), std::string::npos)
        << messages;
    EXPECT_FALSE(device.MinimalShading());

    // The device still draws with what it fell back to.
    BeginScene(device);
    device.DrawChunkMesh(cube, {}, kCubeScale);
    const Pixel centre = Centre(CaptureAndEnd(device));
    EXPECT_GT(std::abs(centre.r - ClearPixel().r), 10);
}


// Counts the calls of a few entry points on their way to the driver, to see what an option
// change or a draw really sends.
namespace counted {
// Holds the driver's own functions, filled in by FetchReal during the device's lookup. They are
// shared by all devices in the process, and so are the counters below, which are not reset: tests
// compare the values before and after an action.
gl::GLuint (*realCreateShader)(gl::GLenum) = nullptr;
void (*realRenderbufferStorage)(gl::GLenum, gl::GLsizei, gl::GLenum, gl::GLsizei, gl::GLsizei) = nullptr;
void (*realUniform1f)(gl::GLint, gl::GLfloat) = nullptr;
int shadersCreated = 0;
int renderbuffersStored = 0;
int floatUniformsSent = 0;

gl::GLuint CreateShader(gl::GLenum stage)
{
    ++shadersCreated;
    return realCreateShader(stage);
}
void RenderbufferStorage(gl::GLenum target, gl::GLsizei samples, gl::GLenum format, gl::GLsizei width,
                         gl::GLsizei height)
{
    ++renderbuffersStored;
    realRenderbufferStorage(target, samples, format, width, height);
}
void Uniform1f(gl::GLint location, gl::GLfloat value)
{
    ++floatUniformsSent;
    realUniform1f(location, value);
}

template <typename Pointer>
void FetchReal(Pointer& slot, const char* name)
{
    void* address = platform::GetGlProcAddress(name);
    // Copies the address bytes into the function pointer, since converting between object and
    // function pointers is not guaranteed by the C++ standard. Both must have the same size.
    std::memcpy(&slot, &address, sizeof slot);
}

void* Lookup(const char* name)
{
    const std::string wanted(name);
    if (wanted == "glCreateShader") {
        // The real function has to be stored before the wrapper is handed out, or the wrapper's
        // first call would go through a null pointer. The wrapper must also keep the driver's
        // exact signature.
        FetchReal(realCreateShader, name);
        return reinterpret_cast<void*>(&CreateShader);
    }
    if (wanted == "glRenderbufferStorageMultisample") {
        FetchReal(realRenderbufferStorage, name);
        return reinterpret_cast<void*>(&RenderbufferStorage);
    }
    if (wanted == "glUniform1f") {
        FetchReal(realUniform1f, name);
        return reinterpret_cast<void*>(&Uniform1f);
    }
    return platform::GetGlProcAddress(name);
}
}  // namespace counted

TEST_F(OpenGLDeviceTest, OptionChangesRebuildOnlyWhatTheyTouch)
{
    OpenGLDeviceSetup setup;
    setup.lookup = counted::Lookup;
    auto device = MakeDevice(setup);
    ASSERT_NE(device, nullptr);
    const GraphicsOptions start = device->ShaderOptions();

    // Applies the options and compares whether shaders were compiled and multisample storage was
    // allocated with what the caller expects. Each call builds on the options of the one before,
    // so only the newly changed field counts.
    const auto change = [&](const char* what, const GraphicsOptions& options, bool programs, bool targets) {
        SCOPED_TRACE(what);
        const int shaders = counted::shadersCreated;
        const int renderbuffers = counted::renderbuffersStored;
        device->SetShaderOptions(options);
        EXPECT_TRUE(SameStateKey(device->ShaderOptions(), options));
        EXPECT_EQ(counted::shadersCreated > shaders, programs);
        // A context without multisampling has no multisampled target to rebuild.
        EXPECT_EQ(counted::renderbuffersStored > renderbuffers, targets && device->MultisampleCount() > 1);
    };
    change("the same options again", start, false, false);
    GraphicsOptions unusedBytes = start;
    unusedBytes.farLife = 1;
    unusedBytes.horizonKm = 3;
    change("only bytes the devices do not use", unusedBytes, false, false);
    GraphicsOptions multisampled = unusedBytes;
    multisampled.msaa = 4;
    change("only the sample count", multisampled, false, true);
    GraphicsOptions plainWater = multisampled;
    plainWater.fancyWater = 0;
    change("a shading feature", plainWater, true, false);

    const int shaders = counted::shadersCreated;
    device->SetMinimalShading(false);
    EXPECT_EQ(counted::shadersCreated, shaders) << "minimal shading was already off";
}

TEST_F(OpenGLDeviceTest, AModelWithTheSameLightSendsNoLightAgain)
{
    OpenGLDeviceSetup setup;
    setup.lookup = counted::Lookup;
    auto device = MakeDevice(setup);
    ASSERT_NE(device, nullptr);
    const GpuMesh cube = device->CreateMesh(MakeCube(5, 0, 15));
    const std::vector<std::uint8_t> page(kPalettePageBytes, 120);
    ASSERT_TRUE(device->SetModelPalette(3, page.data()));
    BeginScene(*device);
    device->SetModelLight(0.25f, 0.75f);
    // Brings the program's uniforms up to date, so the draws below count only what changes from
    // one model to the next.
    device->DrawModel(cube, IdentityMatrix4(), 3);  // sends the frame's values and both levels

    const struct {
        float block;
        float sky;
        int sent;
    } draws[] = {{0.25f, 0.75f, 0}, {0.5f, 0.75f, 1}, {0.5f, 0.25f, 1}, {0.0f, 1.0f, 2}, {0.0f, 1.0f, 0}};
    for (const auto& draw : draws) {
        SCOPED_TRACE(testing::Message() << draw.block << ", " << draw.sky);
        const int before = counted::floatUniformsSent;
        device->SetModelLight(draw.block, draw.sky);
        device->DrawModel(cube, IdentityMatrix4(), 3);
        // The model's transform must not go through glUniform1f, or even an unchanged light would
        // count.
        EXPECT_EQ(counted::floatUniformsSent - before, draw.sent);
    }
    device->EndFrame();
}

}  // namespace
