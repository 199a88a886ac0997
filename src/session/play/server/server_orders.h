#pragma once

#include <functional>
#include <string>
#include <string_view>

struct SessionFlow;

// The dedicated server's console orders, taken once per frame. Built: `save`, `stop`, `say`
// and the orders that run as slash commands (`hora`, `clima`, `invocar`, `op`); every other
// word is answered as unknown with the list of these, until `help`, `dormir`, `list` and
// `kick` come with «Multiplayer II: playing together and the dedicated server».

inline constexpr char kServerSaveReason[] = "orden save del servidor";

// What an order may do to the session, so the table can be tested without one.
struct ServerOrderActions {
    // The save seen through to the disk: empty when it was written, else why not.
    std::function<std::string(std::string_view reason)> save;
    std::function<void(std::string_view text)> reply;  // to the console
    std::function<void()> stop;                         // end the session as a quit
    std::function<void(std::string_view text)> say;     // a chat line from "Servidor"
    // "/" and the line as a slash command, with the world's cheats on for the call.
    std::function<void(std::string_view line)> worldCommand;
    std::function<void(std::string_view line)> operatorCommand;  // "/" and the line
    // The spawn command at a player's position; the console's answer, empty when it ran.
    std::function<std::string(std::string_view argument)> spawnNearPlayer;
};

inline constexpr char kServerSayUsage[] = "Uso: say <texto>\n";
inline constexpr char kUnknownOrderPattern[] = "No conozco «{0}». Las órdenes que hay: {1}\n";

// The words of every order the server answers, in the order of the table, joined with ", ".
std::string ServerOrderList();
// The reply to a word that is no order, naming the orders that exist.
std::string UnknownServerOrderReply(std::string_view word);

// One order line: the word before the first space, the rest its argument.
void RunServerOrder(std::string_view line, const ServerOrderActions& actions);

// When the terminal closed, Ctrl+C was pressed or the system shuts down and no stop is
// pending: logs the close and ends the session as a quit; true then.
bool CloseOnConsoleFlag(SessionFlow& flow);

// Ends the session as a quit (the exit value 1 after the final save).
void RequestQuit(SessionFlow& flow);
