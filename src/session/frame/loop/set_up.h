// The session's set-up before the first frame: the phases from joining to the host's
// start, each a call into its room with the whole session.
#pragma once

struct GameSession;

// The set-up phases in their order: join, character, character session state, world
// open, creature world and world rules, rule files, host start, each a call into its
// room (phases built later are empty calls). False when the world-open phase refused the
// world or its migration did not finish: the session then returns 0 at once, without a
// save or the exit steps. A phase that fails otherwise (the player left the column wait)
// sets `loadAborted`.
bool RunSetUpPhases(GameSession& session);
