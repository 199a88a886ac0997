// The dedicated server's console orders, taken once per frame. Built: `save`, `stop`, `say`
// and the orders that run as slash commands (`hora`, `clima`, `invocar`, `op`); every other
// word is answered as unknown with the list of these, until `help`, `dormir`, `list` and
// `kick` come with «Multiplayer II: playing together and the dedicated server».
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "session/play/commands/session_commands.h"

struct SessionFlow;

inline constexpr char kServerSaveReason[] = "orden save del servidor";

// What the orders reach in the session. The slash commands and the chat are rules of play
// and are called directly; the save waits for the disk in the frame's saving, so it is the
// one call handed up from there.
struct ServerOrderWorld {
    CommandWorld commands;  // the slash commands and the chat
    SessionFlow& flow;      // the stop
    // The save seen through to the disk: empty when it was written, else why not.
    std::function<std::string(std::string_view reason)> save;
};

inline constexpr char kServerSayUsage[] = "Uso: say <texto>\n";
inline constexpr char kUnknownOrderPattern[] = "No conozco «{0}». Las órdenes que hay: {1}\n";

// The words of every order the server answers, in the order of the table, joined with ", ".
std::string ServerOrderList();
// The reply to a word that is no order, naming the orders that exist.
std::string UnknownServerOrderReply(std::string_view word);

// One order line: the word before the first space, the rest its argument. What the console
// answers; empty for none.
std::string RunServerOrder(std::string_view line, const ServerOrderWorld& world);

// When the terminal closed, Ctrl+C was pressed or the system shuts down and no stop is
// pending: logs the close and ends the session as a quit; true then.
bool CloseOnConsoleFlag(SessionFlow& flow);

// Ends the session as a quit (the exit value 1 after the final save).
void RequestQuit(SessionFlow& flow);
