// The hand's mining and placing in the frame: it reads the hand's controls from the window
// and hands the hand room its world from the whole session.
#pragma once

struct GameSession;

// The hand in the session's frame: the controls read from the window, then mining
// with the attack binding and, at the end of the item handling, placing.
void RunHandActions(GameSession& session);
void RunHandPlacing(GameSession& session);

// The mining part with the controls given: the frame reads them from the window.
struct HandInput;
void RunHandWithInput(GameSession& session, const HandInput& input);
