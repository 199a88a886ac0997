/*
 * Passes the use rooms' texts to the HUD: hints go by way of the hand's state, while notices are
 * translated and pushed directly.
 */
#include "session/frame/use/use_messages.h"

#include "core/translation.h"
#include "session/frame/game_session.h"
#include "session/state/hud/hud_messages.h"
#include "session/frame/input/hand_world.h"

void PushUseHint(GameSession& session, const std::string& text)
{
    PushHandHint(session.panels.hudMessages, session.hand, text);
}

void PushUseNotice(GameSession& session, const std::string& text)
{
    PushHudMessage(session.panels.hudMessages, TranslateString(text));
}
