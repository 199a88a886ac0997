/*
 * Builds a bitmap file in memory and writes it to disk. ScreenshotBitmapBytes puts headers and
 * pixels into one buffer, and the two file writers take that finished buffer, so a single build
 * can serve both the screenshots folder and a report folder. SaveScreenshotBmp and
 * TakeScreenshotText chain the build and the first write for callers that want one step.
 */
#include "session/view/capture/screenshot_bitmap.h"

#include <cstdio>

#include "core/file_read.h"
#include "core/file_write.h"
#include "platform/file_system.h"

namespace {

constexpr std::uint16_t kBitmapMagic = 0x4D42;  // "BM"
constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint16_t kBitsPerPixel = 32;
constexpr std::uint64_t kBytesPerPixel = 4;
constexpr char kReportScreenshotName[] = "captura.bmp";

// Bitmap fields are stored low byte first whatever the machine's own order: 0x4D42 goes out as 42
// 4D, the letters BM.
void Put16(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Each field is padded with zeros to a fixed width (7 milliseconds gives 007), so sorting by name
// also sorts by local time.
std::string ScreenshotFileName()
{
    const platform::LocalDateTime now = platform::LocalDateTimeNow();
    char name[64];
    std::snprintf(name, sizeof name, "captura_%04u%02u%02u_%02u%02u%02u_%03u.bmp", static_cast<unsigned>(now.year),
                  static_cast<unsigned>(now.month), static_cast<unsigned>(now.day), static_cast<unsigned>(now.hour),
                  static_cast<unsigned>(now.minute), static_cast<unsigned>(now.second),
                  static_cast<unsigned>(now.millisecond));
    return name;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ScreenshotBitmapBytes(const std::vector<std::uint8_t>& pixels,
                                                               std::uint32_t width, std::uint32_t height)
{
    // Widened before multiplying: 40000 x 30000 x 4 is 4,800,000,000, which 32 bits would wrap to
    // 505,032,704 and let a short buffer pass the check below.
    const std::uint64_t pixelBytes = std::uint64_t{width} * height * kBytesPerPixel;
    // The header holds the file size in 32 bits, so a larger picture is refused. A frame of zero
    // width or height passes and gives the 54 header bytes alone.
    if (pixels.size() < pixelBytes || pixelBytes + kBitmapHeaderBytes > UINT32_MAX)
        return std::nullopt;
    std::vector<std::uint8_t> file;
    file.reserve(static_cast<std::size_t>(pixelBytes) + kBitmapHeaderBytes);
    Put16(file, kBitmapMagic);
    Put32(file, static_cast<std::uint32_t>(pixelBytes) + kBitmapHeaderBytes);
    Put16(file, 0);
    Put16(file, 0);
    Put32(file, kFileHeaderBytes + kInfoHeaderBytes);
    Put32(file, kInfoHeaderBytes);
    Put32(file, width);
    // Negated in 64 bits and then cut to the two's complement pattern: 1080 becomes 0xFFFFFBC8,
    // which is -1080.
    Put32(file, static_cast<std::uint32_t>(-static_cast<std::int64_t>(height)));
    Put16(file, 1);
    Put16(file, kBitsPerPixel);
    // These 24 bytes follow the 16 already written and complete the 40 of the information header.
    for (int field = 0; field < 6; ++field)  // compression, size, resolutions, colours: all 0
        Put32(file, 0);
    // Rows of 4-byte pixels need no padding, so they are copied in one block; bytes beyond width x
    // height x 4 are left out.
    file.insert(file.end(), pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(pixelBytes));
    return file;
}

bool WriteScreenshotFile(const std::string& dataRoot, const std::vector<std::uint8_t>& bitmap,
                         std::string& relativePath)
{
    const std::string folder = JoinPath(dataRoot.empty() ? std::string(".") : dataRoot, kScreenshotsFolder);
    if (!CreateFolders(folder))
        return false;
    const std::string name = ScreenshotFileName();
    const platform::WriteOutcome outcome =
        platform::WriteNewFileNoReplace(JoinPath(folder, name), bitmap.data(), bitmap.size());
    if (outcome.stage != platform::WriteStage::kDone)
        return false;
    // Set on success only; after a failure the caller's string is unchanged.
    relativePath = std::string(kScreenshotsFolder) + "/" + name;
    return true;
}

bool SaveScreenshotBmp(const std::string& dataRoot, const std::vector<std::uint8_t>& pixels, std::uint32_t width,
                       std::uint32_t height, std::string& relativePath)
{
    const std::optional<std::vector<std::uint8_t>> bitmap = ScreenshotBitmapBytes(pixels, width, height);
    return bitmap && WriteScreenshotFile(dataRoot, *bitmap, relativePath);
}

std::string TakeScreenshotText(const std::string& dataRoot, const std::vector<std::uint8_t>& pixels,
                               std::uint32_t width, std::uint32_t height)
{
    std::string relativePath;
    if (!SaveScreenshotBmp(dataRoot, pixels, width, height, relativePath))
        return kScreenshotFailedText;
    return kScreenshotSavedPrefix + relativePath;
}

// The error text stays here; the caller learns only whether the copy was written.
bool WriteReportScreenshot(const std::string& reportFolder, const std::vector<std::uint8_t>& bitmap)
{
    std::string error;
    return WriteFileAtomic(JoinPath(reportFolder, kReportScreenshotName), bitmap.data(), bitmap.size(), error);
}
