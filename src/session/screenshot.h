#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Storing a captured frame under the data folder's "screenshots" folder.
// Least form: pictures are not stored yet, so the failure text comes back.

// The pixels as the render device's capture gives them; returns the text to show.
std::string SaveScreenshot(const std::string& dataFolder, const std::vector<std::uint8_t>& pixels,
                           std::uint32_t width, std::uint32_t height);
