#pragma once

#include <string>

struct GameSession;

// A refusal hint, under the hand's shared hint cool-down.
void PushUseHint(GameSession& session, const std::string& text);
// A result the player is told every time (lying down, waking up).
void PushUseNotice(GameSession& session, const std::string& text);
