// The frame's glue to the dedicated server's console orders: each order's action reaches the
// room that carries it out (saving, the slash commands, the chat, the flow).
#pragma once

struct GameSession;

// Takes every queued line and runs it; then, when the console closed and no stop is
// pending, logs the close and ends the session as a quit.
void RunServerOrders(GameSession& session);
