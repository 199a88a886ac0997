// The look every in-game panel shares: one palette, one way of drawing tabs and
// buttons, and the two text functions that fit a line to a width or wrap a text
// into lines. Positions are interface pixels (window pixels over the UI scale).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/vector_math.h"

struct UiBatch;

namespace screens {

inline constexpr std::uint32_t kPanelFill = PackRgba(18, 22, 28, 205);
inline constexpr std::uint32_t kPanelEdge = PackRgba(120, 136, 152, 230);
inline constexpr std::uint32_t kRowFill = PackRgba(12, 15, 20, 170);
inline constexpr std::uint32_t kAccentGreen = PackRgba(124, 255, 0, 255);
inline constexpr std::uint32_t kButtonGreen = PackRgba(40, 58, 30, 230);
inline constexpr std::uint32_t kButtonHover = PackRgba(64, 96, 40, 240);
inline constexpr std::uint32_t kTabHover = PackRgba(30, 36, 44, 230);
inline constexpr std::uint32_t kTextGrey = PackRgba(150, 156, 164, 255);
inline constexpr std::uint32_t kDimGrey = PackRgba(96, 102, 110, 255);
inline constexpr std::uint32_t kHintGrey = PackRgba(90, 96, 104, 255);
inline constexpr std::uint32_t kGold = PackRgba(255, 210, 90, 255);
inline constexpr std::uint32_t kShadowBlack = PackRgba(0, 0, 0, 190);
inline constexpr std::uint32_t kPanelWhite = PackRgba(255, 255, 255, 255);

// The two dots that end a shortened line.
inline constexpr std::string_view kFitEllipsis = "..";

// Under the mouse: left and top edges inside, right and bottom edges outside.
constexpr bool IsUnderMouse(float mouseX, float mouseY, float left, float top, float width, float height)
{
    return mouseX >= left && mouseX < left + width && mouseY >= top && mouseY < top + height;
}

// A rectangle of a panel that tells whether the mouse is over it (IsUnderMouse).
struct PanelBox {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    bool Holds(float px, float py) const { return IsUnderMouse(px, py, x, y, w, h); }
};

// The batch's line height plus 2: the distance between two panel lines at scale 1.
float PanelLineStep(const UiBatch& batch);

// The translated text when it fits `maxWidth` at `scale`; else the longest head of it, cut at
// whole UTF-8 characters, that fits with `ellipsis` appended; the ellipsis alone when none does.
std::string FitPanelText(const UiBatch& batch, std::string_view text, float maxWidth, float scale,
                         std::string_view ellipsis = kFitEllipsis);

// The translated text broken at its spaces into lines no wider than `maxWidth`, filled
// greedily; a word wider than that stands alone on its line, unbroken. No lines for an empty text.
// The speech bubbles over the players wrap what they say with it.
std::vector<std::string> WrapPanelText(const UiBatch& batch, std::string_view text, float maxWidth, float scale);

// Panel background and its 1 px edge.
void DrawPanelFrame(UiBatch& batch, float x, float y, float width, float height);

// A tab: button green with a 2 px accent outline when selected, tab hover when under the
// mouse, row fill otherwise with a 1 px edge; the label centred, white when selected.
void DrawPanelTab(UiBatch& batch, float x, float y, float width, float height, std::string_view label, bool selected,
                  bool hovered);

// A button with its label centred. Active: button hover with a 2 px outline under the mouse,
// else button green with 1 px, the outline in `outline`, the label white. Disabled: row fill,
// a 1 px edge and a dim grey label.
void DrawPanelButton(UiBatch& batch, float x, float y, float width, float height, std::string_view label,
                     bool enabled, bool hovered, std::uint32_t outline = kAccentGreen);

}  // namespace screens
