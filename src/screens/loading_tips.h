// Reads the loading tips of ui/tips.json for the loading screen; start-up reads them once.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace screens {

// A tip is a string of this many bytes at least and at most; others are skipped.
inline constexpr std::size_t kTipMinBytes = 1;
inline constexpr std::size_t kTipMaxBytes = 300;

// The loading tips of the data folder's "ui/tips.json" (list `tips`), in file
// order. A missing file or an empty folder path gives no tips and no problem;
// an unreadable, malformed or list-less file adds one problem line.
std::vector<std::string> LoadTips(const std::string& dataFolder, std::vector<std::string>& problems);

}  // namespace screens
