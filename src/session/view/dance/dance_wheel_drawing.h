// The dance, gesture and sticker wheel on screen while its key is held: the group's name and
// page in a box at the centre, the page's entries in a circle round it (emotes as labels,
// stickers in square boxes), the entry pointed at in gold, and a chosen sticker's caption
// below the circle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/sticker_files.h"

struct DanceWheel;
struct UiBatch;

inline constexpr float kWheelStickerRadius = 150.0f;  // interface units from the centre
inline constexpr float kWheelEmoteRadius = 175.0f;

// The size of one sticker pixel in its wheel box: the picture fits the box less 14 units,
// and is never drawn larger than 1.6 when chosen or 1.3 otherwise.
float WheelStickerPixelSize(std::int32_t width, std::int32_t height, bool chosen);

// A caption on one line: every line break becomes a space.
std::string WheelCaptionLine(const std::string& caption);

// Draws the open wheel over a screen of `width` x `height` interface units; nothing when it
// is closed or its page is not one of its pages. The emote labels are the dance list's
// names; `stickers` is the sticker registry in the wheel's order.
void DrawDanceWheel(UiBatch& batch, const DanceWheel& wheel, const screens::StickerList& stickers, float width,
                    float height);
