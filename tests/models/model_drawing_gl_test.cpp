// The model library and the item icons drawn by the OpenGL device on a display, probed pixel
// by pixel: built-in models, a recoloured copy, a mirrored mesh and icons at four sizes, also
// after the device resources were released and uploaded again to a new device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "models/builtin_models.h"
#include "models/draw/model_device_resources.h"
#include "models/assets/model_assets.h"
#include "platform/app_window.h"
#include "render/opengl_render_device.h"
#include "render/ui_batch.h"

namespace {

// Also the row length Frame::At counts with, so a captured frame must have exactly this size.
constexpr std::uint32_t kWidth = platform::kMainWindowWidth;
constexpr std::uint32_t kHeight = platform::kMainWindowHeight;
// The tests do not compare pixels with these floats: they read the clear colour back from an empty
// frame, as the device really shows it.
constexpr float kClear[3] = {0.2f, 0.4f, 0.6f};
// A far camera with a narrow view is nearly orthographic: a cell's front and back project
// to almost the same pixels, so the silhouette along z can be probed cell by cell.
constexpr float kCameraDistance = 1000.0f;
// In radians: at distance 1000 the view is 2 * 1000 * tan(0.018), about 36 cells high, which
// bounds the height of a model that can be probed with its ring of two cells.
constexpr float kFieldOfView = 0.036f;

bool HasDisplay()
{
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && display[0] != '\0';
}

// Created on the first call and shared by all tests of the process; a failed creation is
// remembered too, so later calls return null without trying again. A created window is never
// deleted here, which keeps it there for every device made on it.
platform::AppWindow* SharedWindow()
{
    static platform::AppWindow* window = [] {
        auto* created = new platform::AppWindow;
        if (!created->CreateMainWindow("Velk Orvane model test")) {
            delete created;
            return static_cast<platform::AppWindow*>(nullptr);
        }
        return created;
    }();
    return window;
}

struct Pixel {
    int r = 0;
    int g = 0;
    int b = 0;
};

struct Frame {
    std::vector<std::uint8_t> pixels;  // blue, green, red, 255; rows top-down

    // No bounds check: the caller keeps x and y inside the frame. Pixel (2, 1) starts at byte
    // (kWidth + 2) * 4, and red is the third byte there because the capture stores blue first.
    Pixel At(int x, int y) const
    {
        const std::size_t at = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
        return {pixels[at + 2], pixels[at + 1], pixels[at]};
    }
};

// The limit is inclusive and applies to each channel by itself: with tolerance 2, 100 matches 102
// but not 103.
bool Near(const Pixel& a, const Pixel& b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Looks along +z at the middle of the model's x and y extent from z = -1000. The model starts at z
// = 0, so it lies well between the near and far planes at 1 and 2000.
Camera TestCamera(const VoxelModel& model)
{
    Camera camera;
    camera.position = {model.sizeX / 2.0f, model.sizeY / 2.0f, -kCameraDistance};
    camera.yaw = 0.0f;
    camera.pitch = 0.0f;
    camera.fovY = kFieldOfView;
    camera.zNear = 1.0f;
    camera.zFar = 2000.0f;
    return camera;
}

// Used both to draw a model and to find the pixel of a cell, so that the probes hit what was
// drawn.
Matrix4 ViewProjection(const VoxelModel& model)
{
    return ComputeCameraViewProjection(TestCamera(model), static_cast<float>(kWidth) / static_cast<float>(kHeight));
}

class ModelDrawingTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!HasDisplay())
            GTEST_SKIP() << "no DISPLAY";
        window_ = SharedWindow();
        ASSERT_NE(window_, nullptr) << "the display gives no OpenGL window";
    }

    // Returns null when the device cannot start; each caller asserts on it.
    std::unique_ptr<OpenGLRenderDevice> MakeDevice()
    {
        auto device = std::make_unique<OpenGLRenderDevice>();
        if (!device->Initialize(window_, kWidth, kHeight, 0))
            return nullptr;
        GraphicsOptions options;
        std::fill_n(GraphicsOptionBytes(options), sizeof(GraphicsOptions), 0);
        device->SetShaderOptions(options);
        const std::uint8_t white = 255;
        device->CreateGlyphTexture(&white, 1, 1);
        return device;
    }

    // One frame: the models (id, mirrored) drawn with the model's camera, then the batch.
    static Frame Draw(IRenderDevice& device, const ModelLibrary& library, const VoxelModel& framing,
                      const std::vector<std::pair<std::uint16_t, bool>>& models, UiBatch* batch = nullptr)
    {
        Frame frame;
        DrawInto(frame, device, library, framing, models, batch);
        return frame;
    }

    // The same into a frame of an earlier drawing, whose pixel buffer is used again.
    static void DrawInto(Frame& frame, IRenderDevice& device, const ModelLibrary& library, const VoxelModel& framing,
                         const std::vector<std::pair<std::uint16_t, bool>>& models, UiBatch* batch = nullptr)
    {
        device.BeginFrame(kClear[0], kClear[1], kClear[2]);
        device.SetCamera(ViewProjection(framing), TestCamera(framing).position);
        // Set to the same value in every frame, like the lighting below, because the device switch
        // test compares whole frames byte for byte.
        device.SetTime(0.0f);
        SceneLighting lighting;
        // Models stand about 1000 away, far before the fog begins at 1900, so it does not tint the
        // probed pixels.
        lighting.fogStart = 1900.0f;
        lighting.fogEnd = 2000.0f;
        device.SetSceneLighting(lighting);
        device.SetModelLight(0.0f, 1.0f);
        for (const auto& [id, mirrored] : models)
            library.Draw(&device, id, mirrored, IdentityMatrix4());
        if (batch != nullptr)
            batch->Flush(&device);
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        EXPECT_TRUE(device.CaptureFrame(frame.pixels, width, height));
        EXPECT_EQ(width, kWidth);
        EXPECT_EQ(height, kHeight);
        device.EndFrame();
    }

    platform::AppWindow* window_ = nullptr;
};

// Whether any cell of the column (x, y) along z is filled, outside the model false.
bool ColumnFilled(const VoxelModel& model, int x, int y, bool mirrored)
{
    if (x < 0 || y < 0 || x >= model.sizeX || y >= model.sizeY)
        return false;
    // The mirror image turns the columns around: with sizeX 6, column 0 of the picture shows cell
    // column 5.
    const int column = mirrored ? model.sizeX - 1 - x : x;
    for (int z = 0; z < model.sizeZ; ++z) {
        if (model.VoxelAt(column, y, z) != 0)
            return true;
    }
    return false;
}

// `wrong` counts misses of both kinds, and a cell whose centre does not project is in none of the
// counts.
struct SilhouetteProbes {
    int inside = 0;
    int outside = 0;
    int wrong = 0;
};

// Every cell column, and a ring of two around the model, must show the model (filled) or the
// clear colour (empty) at its centre: from this far a cell's front and back land less than a
// fifth of a cell apart. `colourTest` checks the filled pixels further.
SilhouetteProbes ProbeSilhouette(const Frame& frame, const Pixel& clear, const VoxelModel& model, bool mirrored,
                                 bool (*colourTest)(const Pixel&) = nullptr)
{
    SilhouetteProbes probes;
    const Matrix4 viewProjection = ViewProjection(model);
    for (int y = -2; y <= model.sizeY + 1; ++y) {
        for (int x = -2; x <= model.sizeX + 1; ++x) {
            const bool filled = ColumnFilled(model, x, y, mirrored);
            float sx = 0.0f;
            float sy = 0.0f;
            const Vector3 centre{x + 0.5f, y + 0.5f, model.sizeZ / 2.0f};
            if (!ProjectToScreen(viewProjection, centre, static_cast<float>(kWidth), static_cast<float>(kHeight), sx, sy))
                continue;
            const Pixel seen = frame.At(static_cast<int>(sx), static_cast<int>(sy));
            const bool isClear = Near(seen, clear, 2);
            if (filled) {
                ++probes.inside;
                if (isClear || (colourTest != nullptr && !colourTest(seen)))
                    ++probes.wrong;
            } else {
                ++probes.outside;
                if (!isClear)
                    ++probes.wrong;
            }
        }
    }
    return probes;
}

// Compares channels instead of one fixed value, so shading may darken the green: (0, 120, 0)
// passes and (90, 120, 90) does not, as 120 is not above 130.
bool IsGreen(const Pixel& p) { return p.g > p.r + 40 && p.g > p.b + 40; }

// The built-in models drawn into a fresh library, every one by its own silhouette.
TEST_F(ModelDrawingTest, BuiltInModelsCopiesAndMirroredMeshesShowTheirCellsAlsoAfterADeviceSwitch)
{
    auto device = MakeDevice();
    ASSERT_NE(device, nullptr);
    ModelAssets assets;
    std::vector<std::string> problems;
    const Frame empty = Draw(*device, assets.library, VoxelModel{}, {});
    const Pixel clear = empty.At(kWidth / 2, kHeight / 2);

    struct Shown {
        std::uint16_t id;
        std::uint16_t copy;
    };
    std::vector<Shown> shown;
    for (const BuiltinModelEntry& entry : CopyBuiltinModelTable()) {
        // The mirrored mesh is asked for at loading, since the same id is later drawn mirrored as
        // well.
        const std::uint16_t id = assets.library.GetOrLoad(entry.name, kModelRequestMirrored, problems);
        ASSERT_NE(id, kNoModel) << entry.name;
        std::vector<PaletteOverride> green;
        // Starts at 1 because index 0 is the empty cell; every other entry turns green, whatever
        // colours the model uses.
        for (int i = 1; i < 256; ++i)
            green.push_back({static_cast<std::uint8_t>(i), 0xFF00FF00u});
        shown.push_back({id, assets.library.DeriveRecoloured(id, 0, green)});
    }
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
    // Comes after the loop so that all the models and copies exist when the library uploads them.
    CreateModelGpuResources(assets, device.get());

    std::vector<Frame> firstFrames;
    int asymmetric = 0;
    Frame plain;
    Frame mirrored;
    Frame copy;
    for (const Shown& s : shown) {
        const VoxelModel& model = *assets.library.GetModel(s.id);
        SCOPED_TRACE(assets.library.records[s.id].name);
        DrawInto(plain, *device, assets.library, model, {{s.id, false}});
        DrawInto(mirrored, *device, assets.library, model, {{s.id, true}});
        DrawInto(copy, *device, assets.library, model, {{s.copy, false}});
        const SilhouetteProbes plainProbes = ProbeSilhouette(plain, clear, model, false);
        const SilhouetteProbes mirroredProbes = ProbeSilhouette(mirrored, clear, model, true);
        const SilhouetteProbes copyProbes = ProbeSilhouette(copy, clear, model, false, IsGreen);
        EXPECT_EQ(plainProbes.wrong, 0);
        EXPECT_EQ(mirroredProbes.wrong, 0);
        EXPECT_EQ(copyProbes.wrong, 0) << "the copy shows its own colours on the shared mesh";
        EXPECT_GT(plainProbes.inside, 0);
        EXPECT_GT(plainProbes.outside, 0);
        // The plain picture is held against the mirrored outline. Were every model symmetric, a
        // mirrored draw showing the plain mesh would pass the checks above unnoticed.
        if (ProbeSilhouette(plain, clear, model, true).wrong > 0)
            ++asymmetric;
        firstFrames.push_back(plain);
    }
    EXPECT_GT(asymmetric, 0) << "some model tells its mirror image apart";

    // Released and uploaded again on the same device: the same pictures.
    ReleaseModelGpuResources(assets, device.get());
    CreateModelGpuResources(assets, device.get());
    Frame again;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const VoxelModel& model = *assets.library.GetModel(shown[i].id);
        DrawInto(again, *device, assets.library, model, {{shown[i].id, false}});
        EXPECT_EQ(again.pixels, firstFrames[i].pixels) << assets.library.records[shown[i].id].name;
    }

    // A device switch: everything released on the old device, uploaded again to a new one.
    ReleaseModelGpuResources(assets, device.get());
    // With no page counted as uploaded, the next upload has to send the palette pages to the new
    // device again.
    EXPECT_EQ(assets.library.uploadedPages, 0u);
    // Release and shutdown come first, because the assignment below builds the new device before
    // it destroys the old one.
    device->Shutdown();
    device = MakeDevice();
    ASSERT_NE(device, nullptr);
    CreateModelGpuResources(assets, device.get());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const VoxelModel& model = *assets.library.GetModel(shown[i].id);
        DrawInto(again, *device, assets.library, model, {{shown[i].id, false}});
        EXPECT_EQ(again.pixels, firstFrames[i].pixels) << assets.library.records[shown[i].id].name;
        DrawInto(copy, *device, assets.library, model, {{shown[i].copy, false}});
        EXPECT_EQ(ProbeSilhouette(copy, clear, model, false, IsGreen).wrong, 0);
    }
    ReleaseModelGpuResources(assets, device.get());
    device->Shutdown();
}

// The colours an icon pixel may show: the rectangle cells its centre touches (within a hair;
// at half scale a centre falls on the corner of four cells, and the rasteriser's rule picks one).
std::vector<std::uint32_t> CandidateIconColours(const std::vector<std::uint32_t>& grid, int base, float x0, float y0,
                                                float scale, int px, int py)
{
    // Turns the pixel centre into grid units. At scale 0.5 with x0 = 100, pixel 100 gives 0.5 /
    // 0.5 = 1.0, the border between cells 0 and 1, and the offsets of 0.02 pick up both. At scale
    // 2, pixel 101 gives 0.75, and both offsets stay in cell 0.
    const float gx = (px + 0.5f - x0) / scale;
    const float gy = (py + 0.5f - y0) / scale;
    std::vector<std::uint32_t> colours;
    for (float ox : {-0.02f, 0.02f}) {
        for (float oy : {-0.02f, 0.02f}) {
            // Uses floor, as a plain cast would turn -0.5 into cell 0 and give a pixel beside the
            // icon the colour of its edge.
            const int cx = static_cast<int>(std::floor(gx + ox));
            const int cy = static_cast<int>(std::floor(gy + oy));
            const std::uint32_t c =
                cx < 0 || cy < 0 || cx >= base || cy >= base ? 0u : grid[static_cast<std::size_t>(cy * base + cx)];
            // Equal colours are kept once, so a list of one means that all touched cells agree.
            if (std::find(colours.begin(), colours.end(), c) == colours.end())
                colours.push_back(c);
        }
    }
    return colours;
}

// The colour holds red in its lowest byte and alpha in its highest: opaque 0xFF3050D0 becomes
// (208, 80, 48), and 0 leaves the clear colour as it is.
Pixel OverClear(std::uint32_t color, const Pixel& clear)
{
    const double a = (color >> 24) / 255.0;
    return {static_cast<int>(std::lround((color & 255u) * a + clear.r * (1 - a))),
            static_cast<int>(std::lround(((color >> 8) & 255u) * a + clear.g * (1 - a))),
            static_cast<int>(std::lround(((color >> 16) & 255u) * a + clear.b * (1 - a)))};
}

// A small figure of four colours, one of them glowing, with a notch so rows differ.
VoxelModel IconFigure()
{
    VoxelModel model;
    model.Allocate(6, 5, 4, kModelMaxSide);
    model.palette[0] = 0;
    model.palette[1] = 0xFF3050D0u;
    model.palette[2] = 0xFF20C040u;
    model.palette[3] = 0xFFF0F0F0u;
    model.palette[4] = 0xFF1010A0u;
    model.materials[4] = 255;
    for (int z = 0; z < 4; ++z) {
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 6; ++x) {
                if (x >= 4 && y >= 3)
                    continue;
                // Always 1 to 4, so no cell outside the notch is empty, and direct neighbours
                // differ in colour: (5, 2, 3) gives 1 + 10 % 4 = 3, and (4, 2, 3) gives 2.
                model.SetVoxel(x, y, z, static_cast<std::uint8_t>(1 + (x + y + z) % 4));
            }
        }
    }
    return model;
}

TEST_F(ModelDrawingTest, IconsDrawAtEightTwentyFortyAndSixtyFourPixelsOnEveryNewDevice)
{
    ModelAssets assets;
    const VoxelModel model = IconFigure();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto device = MakeDevice();
        ASSERT_NE(device, nullptr);
        // Built in the first round only: the icon is a list of rectangles kept in the assets, so
        // the second device draws it with nothing uploaded again.
        if (round == 0)
            BuildItemIcon(assets.itemIcons, 7, model, kIconViewAutomatic, true);
        ASSERT_TRUE(assets.itemIcons.icons[7].valid);
        const Frame empty = Draw(*device, assets.library, VoxelModel{}, {});
        const Pixel clear = empty.At(5, 5);

        struct Case {
            float size;
            int base;
            float scale;
        };
        // Each size goes with a base grid and a scale: 20 shows the 16 grid unscaled with 2 pixels
        // free on each side, 40 the 32 grid with 4, while 8 halves the 16 grid and 64 doubles the
        // 32 grid.
        for (const Case c : {Case{8, 16, 0.5f}, Case{20, 16, 1.0f}, Case{40, 32, 1.0f}, Case{64, 32, 2.0f}}) {
            SCOPED_TRACE(c.size);
            const float x = 100.0f;
            const float y = 60.0f;
            UiBatch batch;
            batch.BeginFrame();
            ASSERT_TRUE(DrawItemIcon(assets.itemIcons, batch, 7, x, y, c.size, 255));
            const Frame frame = Draw(*device, assets.library, VoxelModel{}, {}, &batch);

            const std::vector<IconRect>& rects = c.base == 32 ? assets.itemIcons.icons[7].rects32 : assets.itemIcons.icons[7].rects16;
            // The rectangles are painted back into a grid of cells, where 0 stands for no
            // rectangle, so a pixel's colour can be looked up by cell.
            std::vector<std::uint32_t> grid(static_cast<std::size_t>(c.base * c.base), 0);
            for (const IconRect& r : rects) {
                for (int gy = r.y; gy < r.y + r.height; ++gy) {
                    for (int gx = r.x; gx < r.x + r.width; ++gx)
                        grid[static_cast<std::size_t>(gy * c.base + gx)] = r.color;
                }
            }
            const float offset = (c.size - c.base * c.scale) * 0.5f;
            // Rounded to whole pixels: size 20 leaves (20 - 16) / 2 = 2, so the icon starts at 102
            // and 62.
            const float x0 = std::floor(x + offset + 0.5f);
            const float y0 = std::floor(y + offset + 0.5f);
            int probed = 0;
            int exact = 0;
            int coloured = 0;
            for (int py = static_cast<int>(y) - 4; py < static_cast<int>(y + c.size) + 4; ++py) {
                for (int px = static_cast<int>(x) - 4; px < static_cast<int>(x + c.size) + 4; ++px) {
                    const std::vector<std::uint32_t> colours =
                        CandidateIconColours(grid, c.base, x0, y0, c.scale, px, py);
                    const Pixel seen = frame.At(px, py);
                    bool matches = false;
                    for (std::uint32_t colour : colours)
                        matches = matches || Near(seen, OverClear(colour, clear), 3);
                    ++probed;
                    // Only a pixel with a single candidate pins down one colour; the counts make
                    // sure the loop did not pass mainly on ambiguous ones.
                    exact += colours.size() == 1 ? 1 : 0;
                    coloured += colours.size() == 1 && colours[0] != 0 ? 1 : 0;
                    EXPECT_TRUE(matches) << px << ", " << py << ": " << seen.r << " " << seen.g << " " << seen.b
                                         << " from " << colours.size() << " candidates";
                }
            }
            // At half scale every centre touches four cells; at whole scales most pixels are one cell.
            if (c.scale >= 1.0f) {
                // For size 20 this asks for more than 50 coloured pixels, and the next line for
                // more than 392 exact ones out of 784.
                EXPECT_GT(coloured, static_cast<int>(c.size * c.size / 8));
                EXPECT_GT(exact, probed / 2);
            }
            EXPECT_EQ(probed, static_cast<int>((c.size + 8) * (c.size + 8)));
        }
        device->Shutdown();
    }
}

}  // namespace
