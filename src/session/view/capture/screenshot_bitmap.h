#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One captured frame as a 32-bit bitmap file in the "screenshots" folder of the data root.

inline constexpr std::uint32_t kBitmapHeaderBytes = 54;
inline constexpr char kScreenshotsFolder[] = "screenshots";
inline constexpr char kScreenshotSavedPrefix[] = "Captura guardada: ";
inline constexpr char kScreenshotFailedText[] = "No se pudo guardar la captura";

// The whole file: the 14-byte file header, the 40-byte information header (the height
// negative, so rows run from the top) and the pixels as given (blue, green, red, alpha).
// Empty when the buffer holds fewer than width x height x 4 bytes.
std::optional<std::vector<std::uint8_t>> ScreenshotBitmapBytes(const std::vector<std::uint8_t>& pixels,
                                                               std::uint32_t width, std::uint32_t height);

// Writes a built bitmap into the screenshots folder (created when missing) under a name
// from the local time to the millisecond; an existing file is never replaced (a clash
// fails). `relativePath` becomes "screenshots/<name>".
bool WriteScreenshotFile(const std::string& dataRoot, const std::vector<std::uint8_t>& bitmap,
                         std::string& relativePath);
// Both steps for one capture.
bool SaveScreenshotBmp(const std::string& dataRoot, const std::vector<std::uint8_t>& pixels, std::uint32_t width,
                       std::uint32_t height, std::string& relativePath);
// The same, as the notice to show: "Captura guardada: <path>" or the failure text.
std::string TakeScreenshotText(const std::string& dataRoot, const std::vector<std::uint8_t>& pixels,
                               std::uint32_t width, std::uint32_t height);
// The same bytes written into a bug-report folder as captura.bmp, replacing an older one.
bool WriteReportScreenshot(const std::string& reportFolder, const std::vector<std::uint8_t>& bitmap);
