/*
 * Pushes a translated hint only once the hand's cool-down has run out, then restarts it; a hint
 * arriving earlier is dropped, not queued, and does not prolong the wait.
 */
#include "session/state/input/hand_hints.h"

#include "core/translation.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/input/hand_state.h"

void PushHandHint(HudMessageList& messages, SessionHand& hand, const std::string& text)
{
    PushHandHint(messages, hand, text, kHintSeconds);
}

void PushHandHint(HudMessageList& messages, SessionHand& hand, const std::string& text, float cooldownSeconds)
{
    if (hand.hintCooldown > 0.0f) return;
    PushHudMessage(messages, TranslateString(text));
    hand.hintCooldown = cooldownSeconds;
}
