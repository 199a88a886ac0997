// What the chat, the speech bubbles and the stickers over the players read each frame.
#pragma once

#include "content/sticker_files.h"
#include "session/state/commands/chat_lines.h"
#include "session/view/chat/chat_log_drawing.h"
#include "session/view/chat/over_head_view.h"

struct UiBatch;

struct ChatSurfaceView {
    const ChatShowState& shown;
    ChatDrawPlace place;
    OverHeadView overHead;
    bool ownStickerOnScreen = false;  // first person outside the dedicated server: own shows stand mid-screen
};

// The bubbles, then the stickers over the players, the local player's own sticker in first
// person, and the chat column over them.
void DrawChatSurface(UiBatch& batch, const ChatSurfaceView& view, const screens::StickerList& stickers);
