// The frame's glue to the dedicated server's console orders: each order's action reaches the
// room that carries it out (saving, the slash commands, the chat, the players, the sleep
// share and servidor.json, the flow).
#pragma once

struct GameSession;

// Takes every queued line and runs it, logging each answer (the log echoes it to the
// console). The stop when the console closed comes after the frame's world step
// (CloseOnConsoleFlag).
void RunServerOrders(GameSession& session);
// At a close the console asked for: the orders file is read a last time and what it held runs
// before the final save, so an order written just before the signal is not left for the next
// start.
void RunLastServerOrders(GameSession& session);
