/*
 * Draws the chat's layers in a fixed order into one batch, with bubbles and stickers sharing the
 * same camera and speaker places.
 */
#include "session/view/chat/surface_panels.h"

#include <cmath>

#include "session/view/chat/speech_bubble_drawing.h"
#include "session/view/chat/sticker_drawing.h"

namespace {

constexpr float kOwnStickerHeightFraction = 0.3f;

}  // namespace

void DrawChatSurface(UiBatch& batch, const ChatSurfaceView& view, const screens::StickerList& stickers)
{
    const OverHeadView& overHead = view.overHead;
    DrawSpeechBubbles(view.shown.bubbles, batch, overHead);
    DrawStickerShows(view.shown.stickers, batch, stickers, overHead);
    // The point is the middle of the width and 30 % down: 640, 216 on an interface of 1280 × 720.
    if (view.ownStickerOnScreen)
        DrawOwnSticker(view.shown.stickers, batch, stickers, overHead.speakers.ownKey,
                       std::floor(overHead.width * 0.5f), std::floor(overHead.height * kOwnStickerHeightFraction));
    DrawChat(view.shown.log, batch, view.place);
}
