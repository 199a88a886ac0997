#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/sticker_files.h"
#include "session/state/commands/chat_command.h"

// The shared chat: a line or sticker the local player sends, and every line or sticker
// shown, in the chat log and above the sender, unless its sender is blocked.

inline constexpr float kSpeechBubbleSeconds = 6.0f;
inline constexpr float kStickerShowSeconds = 3.2f;
inline constexpr std::size_t kChatLogMaxLines = 60;

// A sticker shown above a player while its age grows.
struct StickerShown {
    std::int32_t slot = 0;
    std::int32_t sticker = -1;  // index in the sticker registry
    float age = 0.0f;
};

struct SpeechBubble {
    std::int32_t slot = 0;
    std::string text;
    float seconds = kSpeechBubbleSeconds;       // left
    float totalSeconds = kSpeechBubbleSeconds;  // since the last text
};

struct ChatLogLine {
    std::string name;
    std::string text;
    std::uint32_t colour = 0;  // 0xAABBGGRR; 0 for a command reply
    float age = 0.0f;          // seconds since it was added
};

// What the chat shows: the lines of the chat log (the newest last), the stickers and the
// speech bubbles above the players.
struct ChatShowState {
    std::vector<ChatLogLine> log;
    std::vector<StickerShown> stickers;
    std::vector<SpeechBubble> bubbles;
};

// What one chat line is checked against and where it shows.
struct ChatLineContext {
    const std::vector<std::string>& blocked;     // the character's blocked names
    const screens::StickerList& stickers;        // the game's stickers, in their order
    ChatShowState& shown;
    CommandOutput output;
    bool dedicatedServer = false;
};

// One of eight colours, from the FNV-1a hash of the name: alike on every instance.
std::uint32_t ChatNameColour(std::string_view name);
// Appends a line to the log, keeping the newest 60.
void AppendChatLogLine(std::vector<ChatLogLine>& log, std::string_view name, std::string_view text,
                       std::uint32_t colour);

// The frame's time on every line, bubble and show; a bubble whose time runs out and a show
// 3.2 s old leave (the last one takes the place).
void AgeChatLines(std::vector<ChatLogLine>& log, float seconds);
void AgeSpeechBubbles(std::vector<SpeechBubble>& bubbles, float seconds);
void AgeStickerShows(std::vector<StickerShown>& stickers, float seconds);

// Shows one line (any kind but 1) or sticker (kind 1).
void AddChatLine(ChatLineContext& context, std::uint8_t kind, std::int32_t senderSlot, std::string_view senderName,
                 std::string_view text);
// Cleans what the local player typed or picked, shows it and sends it to the others.
void SendChatLine(ChatLineContext& context, const CommandNetwork& network, std::uint8_t kind,
                  std::string_view rawText, std::string_view ownName);
