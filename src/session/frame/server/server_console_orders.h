// The frame's glue to the dedicated server's console orders: each order's action reaches the
// room that carries it out (saving, the slash commands, the chat, the players, the sleep
// share and servidor.json, the flow).
#pragma once

struct GameSession;

// Takes every queued line and runs it, writing each answer to the console. The stop when
// the console closed comes after the frame's world step (CloseOnConsoleFlag).
void RunServerOrders(GameSession& session);
