/*
 * Adds texts to the session's HUD messages: a hint goes in untranslated along with the hand's
 * state, a notice is translated here first.
 */
#include "session/use/use_messages.h"

#include "core/translation.h"
#include "session/game_session.h"
#include "session/hud/hud_messages.h"
#include "session/input/hand_world.h"

void PushUseHint(GameSession& session, const std::string& text)
{
    PushHandHint(session.panels.hudMessages, session.hand, text);
}

void PushUseNotice(GameSession& session, const std::string& text)
{
    PushHudMessage(session.panels.hudMessages, TranslateString(text));
}
