/*
 * Picks the player that world events centre on, moving along the list as turns run out.
 */
#include "session/play/server/event_focus.h"

#include "session/play/server/connected_players.h"

EventFocus RotateEventFocus(EventFocusTurn turn, float frameSeconds, const std::vector<ConnectedPlayer>& players)
{
    turn.timer -= frameSeconds;
    if (turn.timer <= 0.0f) {
        // The timer restarts in full, so one long frame advances a single turn.
        turn.timer = kFocusTurnSeconds;
        ++turn.counter;
    }
    if (players.empty())
        return {};
    // The remainder keeps the index in range as players come and go: counter 7 with 3 players
    // picks index 1.
    return {players[turn.counter % players.size()].position, true};
}
