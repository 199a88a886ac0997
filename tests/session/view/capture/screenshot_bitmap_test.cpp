// The screenshot bitmap: its headers, a short buffer refused, and the file in the data
// root's screenshots folder.
#include "session/view/capture/screenshot_bitmap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "support/temp_folder.h"

namespace {

// The copy through memcpy allows offsets that are not multiples of four, such as the file size at
// 2. It reads in the host's byte order, so the expected values hold on a little-endian machine.
// The caller must leave four bytes after the offset.
std::uint32_t Read32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

TEST(ScreenshotBitmap, A1280By720CaptureHasTheFileSizeMagicAndATopDownHeight)
{
    std::vector<std::uint8_t> pixels(1280u * 720u * 4u, 0x5A);
    pixels[0] = 0x11;  // the first pixel of the top row comes first
    const auto bitmap = ScreenshotBitmapBytes(pixels, 1280, 720);
    ASSERT_TRUE(bitmap.has_value());
    // 1280 × 720 × 4 is 3,686,400 bytes of pixels, and the 54 bytes of headers bring it to
    // 3,686,454. It is an assert because the fixed offsets below index into the buffer.
    ASSERT_EQ(bitmap->size(), 3686454u);
    EXPECT_EQ((*bitmap)[0], 'B');
    EXPECT_EQ((*bitmap)[1], 'M');
    EXPECT_EQ(Read32(*bitmap, 2), 3686454u);
    EXPECT_EQ(Read32(*bitmap, 10), 54u) << "pixel offset";
    EXPECT_EQ(Read32(*bitmap, 14), 40u);
    EXPECT_EQ(Read32(*bitmap, 18), 1280u);
    // A negative height marks a bitmap whose rows run from top to bottom, so the field has to be
    // read as signed.
    EXPECT_EQ(static_cast<std::int32_t>(Read32(*bitmap, 22)), -720);
    EXPECT_EQ((*bitmap)[28], 32) << "bits per pixel";
    // The marked byte must follow the headers directly. With the rows flipped, 0x5A would stand
    // here.
    EXPECT_EQ((*bitmap)[54], 0x11);
}

TEST(ScreenshotBitmap, ABufferShorterThanTheImageIsRefusedAndNothingIsWritten)
{
    testing_support::TempFolder root;
    // 63 bytes, one less than a 4 by 4 picture needs.
    const std::vector<std::uint8_t> pixels(4u * 4u * 4u - 1u, 0);
    EXPECT_FALSE(ScreenshotBitmapBytes(pixels, 4, 4).has_value());
    std::string path;
    EXPECT_FALSE(SaveScreenshotBmp(root.Path().string(), pixels, 4, 4, path));
    // The refusal comes before any side effect: the path stays empty and the folder is not even
    // created.
    EXPECT_TRUE(path.empty());
    EXPECT_FALSE(std::filesystem::exists(root.Path() / "screenshots"));
    EXPECT_EQ(TakeScreenshotText(root.Path().string(), pixels, 4, 4), "No se pudo guardar la captura");
}

TEST(ScreenshotBitmap, TheFileGoesIntoTheScreenshotsFolderUnderTheReportedPath)
{
    testing_support::TempFolder root;
    const std::vector<std::uint8_t> pixels(2u * 3u * 4u, 0x7F);
    const std::string notice = TakeScreenshotText(root.Path().string(), pixels, 2, 3);
    ASSERT_EQ(notice.rfind("Captura guardada: screenshots/captura_", 0), 0u) << notice;
    const std::string relative = notice.substr(std::strlen("Captura guardada: "));
    // The time digits change from run to run, so only the length is compared with a sample name.
    EXPECT_EQ(relative.size(), std::strlen("screenshots/captura_20250101_120000_000.bmp"));
    // The path taken from the notice must lead to the real file under the root: 24 bytes of pixels
    // plus 54 of headers.
    EXPECT_EQ(std::filesystem::file_size(root.Path() / relative), 2u * 3u * 4u + 54u);
}

}  // namespace
