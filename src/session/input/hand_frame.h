#pragma once

struct GameSession;

// The hand in the session's frame: the controls read from the window, then mining
// with the attack binding and, at the end of the item handling, placing.
void RunHandActions(GameSession& session);
void RunHandPlacing(GameSession& session);
