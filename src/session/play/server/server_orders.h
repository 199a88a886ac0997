// The dedicated server's console orders, taken once per frame: `help`, `list`, `say`, `save`,
// `kick`, `stop`, `dormir`, and the orders that run as slash commands (`hora`, `clima`,
// `invocar`, `op`); every other word is answered as unknown.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "session/play/commands/session_commands.h"
#include "session/play/server/server_sleep_order.h"

struct SessionFlow;

inline constexpr char kServerSaveReason[] = "orden save del servidor";

// What the orders reach in the session. The slash commands and the chat are rules of play
// and are called directly; the save waits for the disk in the frame's saving, so it is the
// one call handed up from there.
struct ServerOrderWorld {
    CommandWorld commands;  // the slash commands, the chat and the players (list, kick)
    SessionFlow& flow;      // the stop
    // The save seen through to the disk: empty when it was written, else why not.
    std::function<std::string(std::string_view reason)> save;
    ServerSleepSetting sleep;  // `dormir`
};

inline constexpr char kServerSayUsage[] = "Uso: say <texto>\n";
inline constexpr char kUnknownOrderPattern[] = "No conozco «{0}». Escribe help.\n";
inline constexpr char kServerOrdersHelp[] =
    "Órdenes: list (quién hay), say <texto> (hablar en el chat), save (guardar), kick <nombre> (echar), stop "
    "(guardar y cerrar)\n  hora <0-24|dia|noche>, clima <auto|despejado|lluvia|nieve|tormenta>, invocar <jugador> "
    "<bicho> [nivel] [cantidad] (junto a ese jugador)\n  dormir <1-100> (qué parte de los conectados tiene que "
    "dormir para pasar la noche)\n  op <jugador> [quitar] | op lista (operadores: vuelan, tp, dar, su creativo, "
    "hora, clima, echar y guardar)\n";

// One order line: the word before the first space, the rest its argument. What the console
// answers; empty for none.
std::string RunServerOrder(std::string_view line, const ServerOrderWorld& world);

// Puts an order's answer in the log line by line: the server's log echoes every line to its
// console, and an operator who writes the orders file from a script reads the answers there.
void LogServerOrderAnswer(std::string_view answer);

// When the terminal closed, Ctrl+C was pressed or the system shuts down and no stop is
// pending: logs the close and ends the session as a quit; true then.
bool CloseOnConsoleFlag(SessionFlow& flow);

// Ends the session as a quit (the exit value 1 after the final save).
void RequestQuit(SessionFlow& flow);
