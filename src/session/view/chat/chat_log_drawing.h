// The chat column in the lower left: the input line while it is open and the newest lines
// above it. With the input closed a line fades from 9 s and is gone at 10 s, and so is every
// older one; with it open the newest 14 show whatever their age.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "session/state/commands/chat_lines.h"

struct UiBatch;

inline constexpr std::size_t kChatLinesClosed = 8;
inline constexpr std::size_t kChatLinesOpen = 14;
inline constexpr float kChatFadeFromSeconds = 9.0f;
inline constexpr float kChatGoneSeconds = 10.0f;

// The lines of a chat text no wider than `maxWidth` at scale 1, as it stands (untranslated):
// words go on a line while they fit; a word wider than a line is broken at whole UTF-8
// characters, at least one a line. No lines for an empty text.
std::vector<std::string> WrapChatText(const UiBatch& batch, std::string_view text, float maxWidth);

// Where and how the chat is drawn this frame.
struct ChatDrawPlace {
    float x = 10.0f;
    float bottom = 0.0f;  // the input box's bottom, the lines' bottom while it is closed
    float width = 0.0f;
    bool inputOpen = false;
    std::string_view inputText;
    double clock = 0.0;  // seconds; the caret shows in the first 0.55 of each second
};

// The session's place for it on an interface `uiWidth` × `uiHeight`.
ChatDrawPlace SessionChatPlace(float uiWidth, float uiHeight);

void DrawChat(const std::vector<ChatLogLine>& log, UiBatch& batch, const ChatDrawPlace& place);
