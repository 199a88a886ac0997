// Stickers over the players who sent them: a pop from 0.3 to 1.2 of the size and back to 1
// in 0.24 s, two hops, the caption under it, a fade over the last 0.5 s of its 3.2 s; drawn
// up to 40 blocks away at twice the pixel size within 10 blocks, shrinking to once at 20.
#pragma once

#include <cstdint>
#include <vector>

#include "content/sticker_files.h"
#include "session/state/commands/chat_lines.h"
#include "session/view/chat/over_head_view.h"

struct UiBatch;

inline constexpr float kStickerFarthest = 40.0f;  // blocks

// The picture's size factor at age `seconds`: 0.3 at the start, 1.2 at 0.12 s, 1 from 0.24 s.
float StickerPopSize(float seconds);
// Pixels over the anchor at age `seconds`: 22 at the top of the first hop, 10 of the second.
float StickerHop(float seconds);
// 1 up to 2.7 s, then down to 0 at 3.2 s.
float StickerOpacity(float seconds);

// The picture centred on `centreX` standing on `bottomY`, each pixel `pixelSize` wide, its
// alpha scaled by `alpha` (0..255). Nothing for an unknown index or alpha 0.
void DrawStickerImage(const screens::StickerList& stickers, UiBatch& batch, std::int32_t index, float centreX,
                      float bottomY, float pixelSize, int alpha);
// One show at its age, standing on the anchor at `scale` times the pixel size, with its caption.
void DrawStickerShow(UiBatch& batch, const screens::StickerList& stickers, const StickerShown& show, float anchorX,
                     float anchorY, float scale);
void DrawStickerShows(const std::vector<StickerShown>& shows, UiBatch& batch, const screens::StickerList& stickers,
                      const OverHeadView& view);
// The local player's own shows at a point of the screen, twice the size: its head is out of
// view in first person.
void DrawOwnSticker(const std::vector<StickerShown>& shows, UiBatch& batch, const screens::StickerList& stickers,
                    std::int32_t ownKey, float x, float y);
