#pragma once

#include <cstdint>

#include "core/vector_math.h"

// The session's interface palette: the colours that the HUD, the inventory, the panels and
// the world map share, so a frame, a heading or a gold line looks the same wherever it is
// drawn. Each file keeps only the colours that are its own.

namespace palette {

inline constexpr std::uint32_t kPanelFill = PackRgba(18, 22, 28, 205);
inline constexpr std::uint32_t kOutline = PackRgba(120, 136, 152, 230);  // one unit wide
inline constexpr std::uint32_t kLime = PackRgba(124, 255, 0, 255);       // headings and highlights
inline constexpr std::uint32_t kGold = PackRgba(240, 200, 40, 255);      // gold text
inline constexpr std::uint32_t kDarkBox = PackRgba(12, 15, 20, 200);     // slots, bars and small boxes
inline constexpr std::uint32_t kWhite = PackRgba(255, 255, 255, 255);

// A row of a list or a tab: its fill idle and highlighted, and its idle text.
inline constexpr std::uint32_t kRowIdle = PackRgba(32, 40, 54, 200);
inline constexpr std::uint32_t kRowHighlighted = PackRgba(60, 78, 104, 235);
inline constexpr std::uint32_t kRowIdleText = PackRgba(200, 205, 215, 170);

}  // namespace palette
