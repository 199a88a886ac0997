// The hand in the session's frame: the controls read from the window, then mining
// with the attack binding and, at the end of the item handling, placing.
#pragma once

struct GameSession;

void RunHandActions(GameSession& session);
void RunHandPlacing(GameSession& session);

// The mining part with the controls given: the frame reads them from the window.
struct HandInput;
void RunHandWithInput(GameSession& session, const HandInput& input);
