// The speech bubbles over the players who spoke in the last 6 s: they fade in over 0.16 s,
// out over the last 0.5 s, to 40 % between 24 and 28 blocks, and are not drawn beyond 28.
#pragma once

#include <vector>

#include "session/state/commands/chat_lines.h"
#include "session/view/chat/over_head_view.h"

struct UiBatch;

inline constexpr float kBubbleFarthest = 28.0f;  // blocks
inline constexpr float kBubbleWrapWidth = 300.0f;

// The bubble's opacity (0..1) at `distance` blocks with its times.
float SpeechBubbleOpacity(const SpeechBubble& bubble, float distance);

void DrawSpeechBubbles(const std::vector<SpeechBubble>& bubbles, UiBatch& batch, const OverHeadView& view);
