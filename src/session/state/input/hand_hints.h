// The hand's refusal hints on the HUD, spaced by the hand's shared cool-down. Touches only
// the message list and the hand's cool-down.
#pragma once

#include <string>

struct HudMessageList;
struct SessionHand;

// Pushes a hint when none showed in the last 3 s (or the given seconds).
void PushHandHint(HudMessageList& messages, SessionHand& hand, const std::string& text);
void PushHandHint(HudMessageList& messages, SessionHand& hand, const std::string& text, float cooldownSeconds);
