/*
 * Forwards use texts to the HUD: hints are handed on as given, while notices are translated here
 * first.
 */
#include "session/play/use/use_messages.h"

#include "core/translation.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/input/hand_hints.h"

void PushUseHint(HudMessageList& messages, SessionHand& hand, const std::string& text)
{
    PushHandHint(messages, hand, text);
}

void PushUseNotice(HudMessageList& messages, const std::string& text)
{
    PushHudMessage(messages, TranslateString(text));
}
