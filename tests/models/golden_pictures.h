#pragma once

// Pictures of the model drawing tests under a display: a window shared by the test program,
// captures shrunk to averaged 16 x 16 cells, and the goldens in tests/models/goldens they are
// compared with (written anew when VELK_WRITE_GOLDENS is set).

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/app_window.h"
#include "render/opengl_render_device.h"

namespace golden_test {

inline constexpr std::uint32_t kWidth = platform::kMainWindowWidth;
inline constexpr std::uint32_t kHeight = platform::kMainWindowHeight;
inline constexpr int kCell = 16;
inline constexpr int kCellsX = static_cast<int>(kWidth) / kCell;
inline constexpr int kCellsY = static_cast<int>(kHeight) / kCell;
// A cell is off when a channel of its average differs by more than this from the golden.
inline constexpr int kCellTolerance = 24;
inline constexpr double kMostOffCells = 0.02;

inline bool HasDisplay()
{
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && display[0] != '\0';
}

inline platform::AppWindow* SharedWindow()
{
    static platform::AppWindow* window = [] {
        auto* created = new platform::AppWindow;
        if (!created->CreateMainWindow("Velk Orvane model picture test")) {
            delete created;
            return static_cast<platform::AppWindow*>(nullptr);
        }
        return created;
    }();
    return window;
}

// The device on the shared window as the picture tests draw: no graphics options, a white
// glyph texture; false when it does not start.
inline bool StartPictureDevice(OpenGLRenderDevice& device, platform::AppWindow* window)
{
    if (window == nullptr || !device.Initialize(window, kWidth, kHeight, 0)) return false;
    GraphicsOptions options;
    std::fill_n(GraphicsOptionBytes(options), sizeof(GraphicsOptions), 0);
    device.SetShaderOptions(options);
    const std::uint8_t white = 255;
    device.CreateGlyphTexture(&white, 1, 1);
    return true;
}

// Average red, green, blue per cell, rows top-down.
using Picture = std::vector<std::uint8_t>;

inline Picture Shrink(const std::vector<std::uint8_t>& bgra)
{
    Picture picture(static_cast<std::size_t>(kCellsX * kCellsY * 3));
    for (int cy = 0; cy < kCellsY; ++cy) {
        for (int cx = 0; cx < kCellsX; ++cx) {
            int sum[3] = {0, 0, 0};
            for (int y = cy * kCell; y < (cy + 1) * kCell; ++y) {
                for (int x = cx * kCell; x < (cx + 1) * kCell; ++x) {
                    const std::size_t at = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
                    sum[0] += bgra[at + 2];
                    sum[1] += bgra[at + 1];
                    sum[2] += bgra[at];
                }
            }
            for (int c = 0; c < 3; ++c)
                picture[static_cast<std::size_t>((cy * kCellsX + cx) * 3 + c)] =
                    static_cast<std::uint8_t>(sum[c] / (kCell * kCell));
        }
    }
    return picture;
}

inline std::filesystem::path GoldenPath(const std::string& name)
{
    const char* source = std::getenv("VELK_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : "../..") / "tests/models/goldens" / (name + ".ppm");
}

inline void WriteGolden(const std::string& name, const Picture& picture)
{
    std::ofstream out(GoldenPath(name), std::ios::binary);
    out << "P6\n" << kCellsX << " " << kCellsY << "\n255\n";
    out.write(reinterpret_cast<const char*>(picture.data()), static_cast<std::streamsize>(picture.size()));
}

inline bool ReadGolden(const std::string& name, Picture& picture)
{
    std::ifstream in(GoldenPath(name), std::ios::binary);
    std::string magic;
    int width = 0;
    int height = 0;
    int top = 0;
    if (!(in >> magic >> width >> height >> top) || magic != "P6" || width != kCellsX || height != kCellsY)
        return false;
    in.get();
    picture.assign(static_cast<std::size_t>(kCellsX * kCellsY * 3), 0);
    in.read(reinterpret_cast<char*>(picture.data()), static_cast<std::streamsize>(picture.size()));
    return static_cast<std::size_t>(in.gcount()) == picture.size();
}

// Share of cells whose colour is off by more than the tolerance.
inline double OffCells(const Picture& a, const Picture& b)
{
    int off = 0;
    for (std::size_t cell = 0; cell < a.size() / 3; ++cell) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(int(a[cell * 3 + c]) - int(b[cell * 3 + c])) > kCellTolerance) {
                ++off;
                break;
            }
        }
    }
    return static_cast<double>(off) / static_cast<double>(a.size() / 3);
}

inline int ChangedCells(const Picture& a, const Picture& b)
{
    int changed = 0;
    for (std::size_t i = 0; i < a.size(); i += 3)
        changed += (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ? 1 : 0;
    return changed;
}

}  // namespace golden_test
