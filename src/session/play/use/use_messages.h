// What the use links tell the player on the HUD: refusals under the hand's hint cool-down,
// results every time. Touches only the message list and the hand's cool-down.
#pragma once

#include <string>

struct HudMessageList;
struct SessionHand;

// A refusal hint, under the hand's shared hint cool-down.
void PushUseHint(HudMessageList& messages, SessionHand& hand, const std::string& text);
// A result the player is told every time (lying down, waking up).
void PushUseNotice(HudMessageList& messages, const std::string& text);
