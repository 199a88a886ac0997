#pragma once

// A tiny scene for the render tests and the device benchmark: a window shared by the test
// program, one hand-made cube mesh in the packed vertex format, a fixed camera looking at its
// -Z face, and pixel helpers for captured frames.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "platform/app_window.h"
#include "render/mesh_data.h"
#include "render/render_device.h"

namespace render_test {

inline constexpr std::uint32_t kWidth = platform::kMainWindowWidth;
inline constexpr std::uint32_t kHeight = platform::kMainWindowHeight;
inline constexpr std::uint32_t kStoneId = 3;

inline bool HasDisplay()
{
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && display[0] != '\0';
}

// One OpenGL-capable window for the whole program; null without a display.
inline platform::AppWindow* SharedWindow()
{
    static platform::AppWindow* window = [] {
        if (!HasDisplay()) {
            return static_cast<platform::AppWindow*>(nullptr);
        }
        auto* created = new platform::AppWindow;
        if (!created->CreateMainWindow("Velk Orvane render test")) {
            delete created;
            return static_cast<platform::AppWindow*>(nullptr);
        }
        return created;
    }();
    return window;
}

// A unit cube (corners 0 and 1) of one colour, every face wound clockwise seen from outside.
inline MeshData MakeCube(std::uint32_t colorIndex, std::uint32_t blockLight, std::uint32_t skyLight,
                         std::uint32_t ao = 3)
{
    struct Face {
        std::uint32_t normal;
        std::uint32_t corners[4][3];
    };
    const Face faces[] = {
        {kFaceNegZ, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}},
        {kFacePosZ, {{1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 0, 1}}},
        {kFaceNegX, {{0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {0, 0, 0}}},
        {kFacePosX, {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}},
        {kFacePosY, {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}}},
        {kFaceNegY, {{0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {1, 0, 1}}},
    };
    MeshData mesh;
    for (const Face& face : faces) {
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const auto& c : face.corners) {
            mesh.vertices.push_back(MakeChunkVertex(c[0], c[1], c[2], face.normal, ao, colorIndex, blockLight, skyLight));
        }
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
            mesh.indices.push_back(base + i);
        }
    }
    return mesh;
}

// The scene's block spans [0, 8] on each axis (the cube at scale 8); the camera stands 20
// blocks in front of its -Z face and looks along +z at the face's centre.
inline constexpr float kCubeScale = 8.0f;
inline const Vector3 kCameraPosition{4.0f, 4.0f, -20.0f};
inline const Vector3 kFaceCentre{4.0f, 4.0f, 0.0f};

inline Matrix4 SceneViewProjection(const Vector3& cameraPosition = kCameraPosition)
{
    Camera camera;
    camera.position = cameraPosition;
    camera.yaw = 0.0f;
    camera.pitch = 0.0f;
    return ComputeCameraViewProjection(camera, static_cast<float>(kWidth) / static_cast<float>(kHeight));
}

struct Pixel {
    int b = 0;
    int g = 0;
    int r = 0;
    int a = 0;
};

// A pixel of a capture (top-down rows, blue, green, red, alpha).
inline Pixel PixelAt(const std::vector<std::uint8_t>& pixels, std::uint32_t width, std::uint32_t x, std::uint32_t y)
{
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

// Whether two pixels differ by at most `tolerance` in each of blue, green and red.
inline bool IsNear(const Pixel& a, const Pixel& b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A white 1 x 1 glyph atlas, so interface quads show their vertex colour.
inline bool SendWhiteGlyphAtlas(IRenderDevice& device)
{
    const std::uint8_t white = 255;
    return device.CreateGlyphTexture(&white, 1, 1);
}

// One solid interface rectangle in window pixels.
inline void DrawUiRect(IRenderDevice& device, float x0, float y0, float x1, float y1, std::uint8_t r,
                       std::uint8_t g, std::uint8_t b)
{
    const UiVertex vertices[4] = {
        {x0, y0, 0.5f, 0.5f, r, g, b, 255},
        {x1, y0, 0.5f, 0.5f, r, g, b, 255},
        {x1, y1, 0.5f, 0.5f, r, g, b, 255},
        {x0, y1, 0.5f, 0.5f, r, g, b, 255},
    };
    const std::uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
    device.DrawUi(vertices, 4, indices, 6);
}

// Writes a full-window capture as a binary PPM into the folder the environment variable names,
// for a look by eye; nothing when it is unset.
inline void SaveCaptureForInspection(const std::vector<std::uint8_t>& pixels, const char* folderVariable,
                                     const std::string& name)
{
    const char* folder = std::getenv(folderVariable);
    if (folder == nullptr || folder[0] == '\0') return;
    std::ofstream out(std::string(folder) + "/" + name + ".ppm", std::ios::binary);
    out << "P6\n" << kWidth << " " << kHeight << "\n255\n";
    for (std::uint32_t y = 0; y < kHeight; ++y) {
        for (std::uint32_t x = 0; x < kWidth; ++x) {
            const Pixel p = PixelAt(pixels, kWidth, x, y);
            const char rgb[3] = {static_cast<char>(p.r), static_cast<char>(p.g), static_cast<char>(p.b)};
            out.write(rgb, 3);
        }
    }
}

}  // namespace render_test
